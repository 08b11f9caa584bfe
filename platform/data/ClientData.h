// The client data library: about seventy tables of catalogue data, each read
// from data/clientdata/<slot>.tsv (or a named file) of the client folder (see
// docs/formats.md). The manager answers a table object for every slot, never
// null; a table answers a record, or null for a key it does not hold. Records
// stay valid for the whole run.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/data/BeginnerTaskTable.h"
#include "platform/data/ClientDataRecords.h"
#include "platform/data/RecordTable.h"

namespace platform::data {

// Find(type) is the first stage; GetStage the stage of a life percent.
class IClientDataTable06 : public CDataTable<CLifeStageInfo> {
public:
    const CLifeStageInfo* GetStage(DWORD type, int percent) const;
};
using IClientDataTable05 = CDataTable<CHitEffectInfo>;     // Find(class value)
using IClientDataTable07 = CDataTable<CFlyingInfo>;        // Find(look, index)
using IClientDataTable13 = CDataTable<CRebirthRuleInfo>;   // Find(type, grade)
using IClientDataTable14 = CDataTable<CCreatureStageInfo>; // Find(type / 10 * 10)
using IClientDataTable17 = CDataTable<CBuildingTypeInfo>;  // Find(type), List
using IClientDataTable18 = CDataTable<CCastleObjectInfo>;  // Find(type, variant), List
using IClientDataTable19 = CDataTable<CCastleObjectInfo>;
// Find(text, option); FindText(text) is the text's first option.
class IClientDataTable20 : public CDataTable<CCastleTalkInfo> {
public:
    const CCastleTalkInfo* FindText(DWORD text) const { return m_byText.Find(text); }
    CDataTable<CCastleTalkInfo> m_byText;
};
using IClientDataTable21 = CDataTable<CBuildingLookInfo>;  // Find(type)
using IClientDataTable22 = CDataTable<CCastleUpgradeInfo>;  // Find(level)
using IClientDataTable23 = CDataTable<CRegionEffectInfo>;  // Find(kind)
using IClientDataTable25 = CDataTable<CUseKindInfo>;       // Find(type)
using IClientDataTable26 = CDataTable<CGuideInfo>;         // FindAll(out, record id)
class IClientDataTable27 : public CDataTable<CItemKindInfo> {
public:
    // TRUE when the item type belongs to the named kind.
    BOOL IsKind(const char* name, DWORD type) const;
    // The item type ids of a kind; their number.
    int GetTypeList(const char* name, std::vector<DWORD>& out) const;
};
using IClientDataTable32 = CDataTable<CFriendTitleInfo>;   // Find(key)
using IClientDataTable33 = CDataTable<CRecommendInfo>;     // GetRecord(index)
class IClientDataTable35 : public CDataTable<CCounsellorInfo> {
public:
    // The row of (position, key); its value goes to `value` when given.
    const CCounsellorInfo* Query(int position, int key, int* value = nullptr) const;
};
// The portal control record the server last gave: a key and the hero's
// current values of the key's three conditions.
struct CPortalControlInfo {
    DWORD idKey;
    DWORD dwValue[3];
};
// Find(key) is the key's conditions; GetCurrent the server's last record.
class IClientDataTable37 : public CDataTable<CPortalConditionInfo> {
public:
    void SetPortalControl(DWORD idKey, DWORD dw1, DWORD dw2, DWORD dw3) {
        m_current = CPortalControlInfo{idKey, {dw1, dw2, dw3}};
        m_bCurrent = true;
    }
    // Null before the first record.
    const CPortalControlInfo* GetCurrent() const { return m_bCurrent ? &m_current : nullptr; }

private:
    CPortalControlInfo m_current{};
    bool m_bCurrent = false;
};
using IClientDataTable40 = CDataTable<CGarmentInfo>;       // Find(key)
using IClientDataTable41 = CDataTable<CSuitInfo>;          // Find(suit)
using IClientDataTable42 = CDataTable<CRegionInfo>;        // Find(region)
using IClientDataTable43 = CDataTable<CSpeechInfo>;        // Find(type, event)
class IClientDataTable44 : public CDataTable<CTimedNoticeInfo> {
public:
    // The notice whose match text equals `text`, or 0.
    DWORD FindByText(const char* text) const;
    CDataTable<CTimedNoticeInfo> m_byText;
};
using IClientDataTable45 = CDataTable<CClientEffectInfo>;  // Find(id)
class IClientDataTable46 : public CDataTable<CPowerPictureInfo> {
public:
    // The picture of the row with the highest lowest power that the power
    // reaches; null when it reaches none.
    const char* GetName(int nPower) const;
};
class IClientDataTable47 : public CDataTable<CDateTextInfo> {
public:
    // The date text: the row of the fourth byte (else of 0) with "{y}",
    // "{m}" and "{d}" replaced by the year, month and day; empty without a row.
    std::string GetText(BYTE year, BYTE month, BYTE day, BYTE extra) const;
};
class IClientDataTable52 : public CDataTable<CBannedPatternInfo> {
public:
    const std::vector<std::wstring>& GetPatterns() const { return m_patterns; }
    std::vector<std::wstring> m_patterns;
};
using IClientDataTable54 = CDataTable<CRoutePointInfo>;    // Find(point)
class IClientDataTable57 : public CDataTable<CStrDataInfo> {
public:
    // The text of a number, or null.
    const char* GetText(DWORD id) const;
};
class IClientDataTable58 : public CDataTable<CPairStyleInfo> {
public:
    // TRUE when the style's list of `place` (1 or 2) holds the action.
    BOOL TestTag(DWORD style, int place, DWORD action) const;
};
// The client action table: the actions by 1-based index and the layout record.
class CClientActionTable : public CDataTable<CClientActionInfo> {
public:
    const CClientActionInfo* GetAction(int index) const { return GetRecord(index - 1); }
    // The first layout row; zeros without one.
    const CClientActionLayout& GetLayout() const;
    CDataTable<CClientActionLayout> m_layout;
};
using IClientDataTable61 = CDataTable<CTypeNameInfo>;      // Find(type)
using IClientDataTable50 = CDataTable<CRankRequirementInfo>;  // Find(rank)
using IClientDataTable29 = CDataTable<CTutorRuleInfo>;     // Find(nobility rank + 1)
using IClientDataTable62 = CDataTable<CTitleBoardInfo>;    // Find(type)
using IClientDataTable66 = CDataTable<CTypeNameInfo>;      // Find(key): a request's named record
using IClientDataTable65 = CDataTable<CEffectValueInfo>;   // Find(name)
using IClientDataTable67 = CDataTable<CSkillEffectInfo>;   // Find(magic type, key)
using CMovieTable = CDataTable<CMovieInfo>;                // Find(name)
// The command menu entries of a map or of a sub-menu, in file order.
class CCommandMenuTable : public CDataTable<CCommandMenuInfo> {
public:
    enum { KIND_MAP = 0, KIND_SUBMENU = 1 };
    void QueryByMap(int idMap, std::vector<const CCommandMenuInfo*>& out) const { FindAll(out, KIND_MAP, idMap); }
    void QueryBySubMenu(int idSubMenu, std::vector<const CCommandMenuInfo*>& out) const {
        FindAll(out, KIND_SUBMENU, idSubMenu);
    }
};
using CFacilityTable = CDataTable<CFacilityInfo>;          // Find(facility)
class IClientDataTable69 : public CDataTable<CLuckSettingInfo> {
public:
    // The level of a value: the first threshold it does not pass (the last
    // level beyond them); -1 without the entry.
    int GetLevel(const char* name, int value) const;
    // The percentage of a level; 0 without the entry or the level.
    int GetPercent(const char* name, int level) const;
};
// Find(item type): whether the creature of an item type attacks physically or by magic.
class IAttackTypeTable : public CDataTable<CAttackTypeInfo> {
public:
    BOOL IsPhysical(DWORD type) const;
    BOOL IsMagic(DWORD type) const;
};
using IClientDataTable24 = IAttackTypeTable;
class IClientDataTable70 : public CDataTable<CMapCategoryInfo> {
public:
    BOOL Has(DWORD map, int kind) const { return Find(map, kind) ? TRUE : FALSE; }
};
using IClientDataTable76 = CDataTable<CSkillLevelInfo>;    // Find(magic, level)
using IClientDataTable77 = CDataTable<CSkillLevelInfo>;    // Find(magic, level)
// Find(magic type, level, kind) is one entry; QueryList the entries of a tree.
class CSkillTreeTable : public CDataTable<SkillTreeEntry> {
public:
    // The entries of a profession index's tree of a kind that a hero of the
    // level sees, in file order (`out` is emptied first); their count.
    int QueryList(int nHeroLevel, BYTE ucProfession, std::vector<const SkillTreeEntry*>& out, int nKind) const;
    const SkillTreeEntry* QueryEntry(DWORD idMagicType, int nLevel, int nKind) const {
        return Find(idMagicType, nLevel, nKind);
    }
    CDataTable<SkillTreeEntry> m_byTree;
};
using CSkillTreeLayoutTable = CDataTable<SkillTreeLayout>;  // Find(profession index)
using IClientDataTable78 = CDataTable<CCursorInfo>;        // Find(cursor)
using IClientDataTable79 = CDataTable<CFontInfo>;        // GetRecord(0): the title font
using IClientDataTable81 = CDataTable<CAttackMotionInfo>;  // Find(override)
using IClientDataTable72 = CDataTable<CBestionReviveInfo>;  // Find(level)
class IClientDataTable82 : public CDataTable<CStoreLimitInfo> {
public:
    int GetLimit(int value) const;   // by a hero value
    int GetVipLimit(int vip) const;  // by the VIP value
    // The most places a store can have: the largest limit by a hero value
    // plus the largest by a VIP value.
    int GetMostPlaces() const;
};
using IClientDataTable85 = CDataTable<CActionOffsetInfo>;  // Find(action, frame, dir)
using IClientDataTable86 = CDataTable<CAwardInfo>;        // Find(draw, index)
class IClientDataTable87 : public CDataTable<CSpiritLookInfo> {
public:
    // Fills `out` (zeroed, empty effect first); FALSE without a record.
    BOOL GetSpiritLook(int group, int side, int level, CSpiritLookInfo& out) const;
};
using IClientDataTable83 = CDataTable<CAreaMarkInfo>;      // GetRecord(index)
using IClientDataTable88 = CDataTable<CMissionSignInfo>;   // Find(role)
using IClientDataTable55 = CDataTable<CMissionTypeInfo>;   // Find(type)
using IClientDataTable80 = CDataTable<CInstanceInfo>;      // Find(instance)
using IClientDataTable84 = CDataTable<CMercLevelInfo>;     // Find(level)

// Find(item type); GetClass the creature class, 0 without a row.
class IClientDataTable11 : public CDataTable<CCreatureClassInfo> {
public:
    int GetClass(DWORD type) const;
};
// Find(key); GetText the bubble text, "" without a row.
class IClientDataTable12 : public CDataTable<CBubbleTextInfo> {
public:
    const char* GetText(int key) const;
};
// GetLines: the lines of a category in file order (`out` emptied first); their count.
class IClientDataTable34 : public CDataTable<CSecretBookLineInfo> {
public:
    int GetLines(int category, std::vector<const char*>& out) const;
};
// GetLines(row, out, flag): the guide lines of a source row and flag in file
// order; FALSE (and no lines) without one.
class IClientDataTable38 : public CDataTable<CGuideLineInfo> {
public:
    BOOL GetLines(int row, std::vector<std::string>& out, int flag) const;
};
// Find(id); GetName the name, null without a row.
class IClientDataTable36 : public CDataTable<CIdNameInfo> {
public:
    const char* GetName(DWORD id) const;
};
using IClientDataTable09 = CDataTable<CNumenInfo>;  // GetAmount, GetRecord(index)
// The quiz advertisements in file order, sorted into their three lists.
class IClientDataTable39 : public CDataTable<CQuizAdvertInfo> {
public:
    // The first record of list 0 (null without one) and the records of lists
    // 1 and 2 (both emptied first).
    void GetAdverts(const CQuizAdvertInfo*& pFixed, std::vector<const CQuizAdvertInfo*>& vecOnce,
                    std::vector<const CQuizAdvertInfo*>& vecRepeat) const;
};
using IClientDataTable51 = CDataTable<CSearchSiteInfo>;  // GetAmount, GetRecord(index)
// Find(star count); GetLevel the skill star level, 0 without a row.
class IClientDataTable71 : public CDataTable<CSkillStarInfo> {
public:
    int GetLevel(int star) const;
};

// The award wheel's table, by colour and index (both from 1).
class IVipAwardData : public CDataTable<CVipAwardInfo> {
public:
    // The cell's two 8-bit draw codes; FALSE without the cell.
    BOOL GetDrawCodes(int colour, int index, BYTE& code1, BYTE& code2) const;
    // The items of the cell (`out` emptied first); FALSE without the cell.
    BOOL GetItemList(int colour, int index, std::vector<DWORD>& out) const;
};

class CSetupTable : public CDataTable<CSetupInfo> {
public:
    // The first row, or a record of zeros and empty texts; never null.
    const CSetupInfo* GetCurrent() const;
    // The same record for the main window's start-up to complete (font and
    // language defaults); without a row, a record of the process's own.
    CSetupInfo* GetCurrentToFill();
};
// Find(kind, level); GetLastLevel(kind) the highest level of a kind and
// GetFirstLevel(kind) its lowest (0 for none).
class CLevelTable : public CDataTable<CLevelInfo> {
public:
    int GetLastLevel(int kind) const;
    int GetFirstLevel(int kind) const;
};
using CLuckAreaTable = CDataTable<CLuckAreaInfo>;  // Find(kind)
using CXiuZhenTable = CDataTable<CXiuZhenInfo>;    // Find(profession, level, stage)
using CSoulFormTable = CDataTable<CSoulFormInfo>;  // Find(profession, kind)
using CMapDocTable = CDataTable<CMapDocInfo>;      // Find(doc id)

// The task table: Find(task id) (its slot 6) and the records in file order;
// GetIdList the id lists of its slots 3, 4, 9 (by key) and 10; GetTypeName the
// name of a category number (its slot 8), null when unknown.
class CTaskTable : public CDataTable<CTaskInfo> {
public:
    const std::vector<DWORD>& GetIdList(int list, DWORD key = 0) const;
    const char* GetTypeName(DWORD type) const;
    CDataTable<CTaskListInfo> m_lists;
    CDataTable<CTaskTypeInfo> m_types;
};

}  // namespace platform::data

class IClientDataMgr {
public:
    virtual ~IClientDataMgr() = default;
    virtual BOOL LoadData() = 0;

    virtual platform::data::CSetupTable* QuerySetupData() = 0;
    virtual platform::data::CLevelTable* QueryLevelData() = 0;
    virtual platform::data::CMapDocTable* QueryMapDocData() = 0;
    virtual platform::data::CLuckAreaTable* QueryLuckAreaData() = 0;
    virtual platform::data::CXiuZhenTable* QueryXiuZhenData() = 0;
    virtual platform::data::CSoulFormTable* QuerySoulFormData() = 0;

    virtual platform::data::IClientDataTable05* GetTable05() = 0;
    virtual platform::data::IClientDataTable06* GetTable06() = 0;
    virtual platform::data::IClientDataTable07* GetTable07() = 0;
    virtual platform::data::IClientDataTable13* GetTable13() = 0;
    virtual platform::data::IClientDataTable14* QueryCreatureStage() = 0;
    virtual platform::data::IClientDataTable17* QueryBuildingTypeData() = 0;
    virtual platform::data::IClientDataTable18* GetTable18() = 0;
    virtual platform::data::IClientDataTable19* GetTable19() = 0;
    virtual platform::data::IClientDataTable20* GetTable20() = 0;
    virtual platform::data::IClientDataTable21* GetTable21() = 0;
    virtual platform::data::IClientDataTable22* GetTable22() = 0;
    virtual platform::data::IClientDataTable23* GetTable23() = 0;
    virtual platform::data::IClientDataTable25* GetTable25() = 0;
    virtual platform::data::IClientDataTable26* QueryGuideData() = 0;
    virtual platform::data::IClientDataTable27* QueryItemKindData() = 0;
    virtual platform::data::IClientDataTable32* GetTable32() = 0;
    virtual platform::data::IClientDataTable33* GetTable33() = 0;
    virtual platform::data::IClientDataTable35* QueryCounsellorData() = 0;
    virtual platform::data::IClientDataTable37* GetTable37() = 0;
    virtual platform::data::IClientDataTable40* GetTable40() = 0;
    virtual platform::data::IClientDataTable41* QuerySuitData() = 0;
    virtual platform::data::IClientDataTable42* GetTable42() = 0;
    virtual platform::data::IClientDataTable43* GetTable43() = 0;
    virtual platform::data::IClientDataTable44* GetTable44() = 0;
    virtual platform::data::IClientDataTable45* GetTable45() = 0;
    virtual platform::data::IClientDataTable46* GetTable46() = 0;
    virtual platform::data::IClientDataTable47* GetTable47() = 0;
    virtual platform::data::IClientDataTable52* GetTable52() = 0;
    virtual platform::data::IClientDataTable54* GetTable54() = 0;
    virtual platform::data::IClientDataTable57* QueryStrData() = 0;
    virtual platform::data::IClientDataTable58* GetTable58() = 0;
    virtual platform::data::CClientActionTable* QueryInfo58() = 0;
    virtual platform::data::IClientDataTable61* GetTable61() = 0;
    virtual platform::data::IClientDataTable62* GetTable62() = 0;
    virtual platform::data::IClientDataTable29* GetTable29() = 0;
    virtual platform::data::IClientDataTable50* GetTable50() = 0;
    virtual platform::data::IClientDataTable65* GetTable65() = 0;
    virtual platform::data::IClientDataTable66* GetTable66() = 0;
    virtual platform::data::IClientDataTable67* GetTable67() = 0;
    virtual platform::data::CFacilityTable* GetFacilityTable() = 0;
    virtual platform::data::IClientDataTable69* GetTable69() = 0;
    virtual platform::data::IAttackTypeTable* GetTable24() = 0;
    virtual platform::data::IClientDataTable70* GetTable70() = 0;
    virtual platform::data::IClientDataTable76* GetTable76() = 0;
    virtual platform::data::IClientDataTable77* GetTable77() = 0;
    virtual platform::data::CSkillTreeTable* QuerySkillTreeData() = 0;
    virtual platform::data::CSkillTreeLayoutTable* QuerySkillTreeLayout() = 0;
    virtual platform::data::IClientDataTable78* GetTable78() = 0;
    virtual platform::data::IClientDataTable79* GetTable79() = 0;
    virtual platform::data::IClientDataTable81* GetTable81() = 0;
    virtual platform::data::IClientDataTable82* GetTable82() = 0;
    virtual platform::data::IClientDataTable72* GetTable72() = 0;
    virtual platform::data::IClientDataTable11* GetTable11() = 0;
    virtual platform::data::IClientDataTable85* GetTable85() = 0;
    virtual platform::data::IClientDataTable86* GetTable86() = 0;
    virtual platform::data::IClientDataTable87* GetTable87() = 0;
    virtual platform::data::IClientDataTable83* GetTable83() = 0;
    virtual platform::data::IClientDataTable88* GetTable88() = 0;
    virtual platform::data::IClientDataTable55* GetTable55() = 0;
    virtual platform::data::IClientDataTable80* GetTable80() = 0;
    virtual platform::data::IClientDataTable84* GetTable84() = 0;
    virtual platform::data::CMovieTable* GetMovieTable() = 0;
    virtual platform::data::CTaskTable* QueryTaskData() = 0;
    // Slot 15: the beginner tasks and their steps.
    virtual platform::data::CBeginnerTaskTable* QueryBeginnerTaskData() = 0;
    virtual platform::data::CCommandMenuTable* QueryCommandMenuData() = 0;
    virtual platform::data::IClientDataTable12* GetTable12() = 0;
    virtual platform::data::IClientDataTable34* GetTable34() = 0;
    virtual platform::data::IClientDataTable38* GetTable38() = 0;
    virtual platform::data::IClientDataTable36* GetTable36() = 0;
    virtual platform::data::IClientDataTable71* GetTable71() = 0;
    virtual platform::data::IVipAwardData* QueryVipAwardData() = 0;
    virtual platform::data::IClientDataTable39* QueryQuizAdvertData() = 0;
    virtual platform::data::IClientDataTable09* QueryNumenData() = 0;
    virtual platform::data::IClientDataTable51* QuerySearchSiteData() = 0;
};

IClientDataMgr* QueryClientDataMgr();
