/*
 * Loads the client's data tables from tab-separated files and answers the queries that need more
 * than a plain row lookup. One store struct holds the tables, and its Load describes the columns
 * of the files and fills the tables in turn. The manager returned by QueryClientDataMgr fetches
 * that store through a holder on each call and hands out pointers to its members, and
 * ReloadClientData acts on the same holder. The query methods work on rows from Find, FindAll or
 * GetRecord and turn a missing row into null, zero, an empty result or a default, depending on the
 * method.
 */
#include "platform/data/ClientData.h"

#include <algorithm>
#include <string>

#include "platform/core/Gbk.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/StoreHolder.h"

namespace platform::data {

// A type can have several rows, one per range of percent. Both ends of a range count, and the
// first row that fits wins: with ranges 0 to 50 and 50 to 100, a percent of 50 gives the first.
// The result is null for an unlisted type or a percent that falls between ranges.
const CLifeStageInfo* IClientDataTable06::GetStage(DWORD type, int percent) const {
    std::vector<const CLifeStageInfo*> stages;
    FindAll(stages, type);
    for (const CLifeStageInfo* s : stages) {
        if (percent >= s->nMinPercent && percent <= s->nMaxPercent) return s;
    }
    return nullptr;
}

// Walks the whole table, so the rows need no order: levels 1, 5 and 3 of a kind give 5. A kind
// without rows gives 0.
int CLevelTable::GetLastLevel(int kind) const {
    int last = 0;
    for (int i = 0; i < GetAmount(); ++i) {
        const CLevelInfo* r = GetRecord(i);
        if (r->nKind == kind && r->nLevel > last) last = r->nLevel;
    }
    return last;
}

// Here 0 doubles as the mark for no row seen yet, so the first row of the kind is taken as it is
// and later ones replace it when lower: 5, 3, 9 gives 3. This relies on levels starting above 0. A
// kind without rows gives 0.
int CLevelTable::GetFirstLevel(int kind) const {
    int first = 0;
    for (int i = 0; i < GetAmount(); ++i) {
        const CLevelInfo* r = GetRecord(i);
        if (r->nKind == kind && (first == 0 || r->nLevel < first)) first = r->nLevel;
    }
    return first;
}

// A null or unknown name is answered with FALSE, the same as a known kind that does not list the
// type.
BOOL IClientDataTable27::IsKind(const char* name, DWORD type) const {
    const CItemKindInfo* kind = name ? Find(name) : nullptr;
    if (!kind) return FALSE;
    return std::find(kind->vecType.begin(), kind->vecType.end(), type) != kind->vecType.end() ? TRUE : FALSE;
}

int IClientDataTable27::GetTypeList(const char* name, std::vector<DWORD>& out) const {
    // Cleared before the lookup, so an unknown name returns 0 with an empty list and not what the
    // caller's vector held before. On success the list is a copy that the caller may change
    // freely.
    out.clear();
    const CItemKindInfo* kind = name ? Find(name) : nullptr;
    if (kind) out = kind->vecType;
    return static_cast<int>(out.size());
}

BOOL IVipAwardData::GetDrawCodes(int colour, int index, BYTE& code1, BYTE& code2) const {
    const CVipAwardInfo* row = Find(colour, index);
    // On FALSE neither code is written, so the caller's values stay as they were.
    if (!row) return FALSE;
    // The cast keeps the low byte, so 300 in the file would come out as 44. Values from 0 to 255
    // pass unchanged.
    code1 = static_cast<BYTE>(row->nCode1);
    code2 = static_cast<BYTE>(row->nCode2);
    return TRUE;
}

// TRUE tells that the row exists, not that it has items: a row with an empty list gives TRUE and
// an empty vector. Unlike the codes above, the output is reset on failure too.
BOOL IVipAwardData::GetItemList(int colour, int index, std::vector<DWORD>& out) const {
    out.clear();
    const CVipAwardInfo* row = Find(colour, index);
    if (!row) return FALSE;
    out = row->vecItem;
    return TRUE;
}

const CCounsellorInfo* IClientDataTable35::Query(int position, int key, int* value) const {
    const CCounsellorInfo* row = Find(position, key);
    // value is optional, and it is written just when a row was found, so a caller can preset its
    // own default.
    if (row && value) *value = row->nValue;
    return row;
}

// Searches the second copy of the table, which is keyed by the text. Null and empty text skip the
// lookup, and 0 stands for no match, so a notice numbered 0 could not be told from none.
DWORD IClientDataTable44::FindByText(const char* text) const {
    const CTimedNoticeInfo* notice = text && *text ? m_byText.Find(text) : nullptr;
    return notice ? notice->idNotice : 0;
}

// The pointer leads into the row's own string and is good for as long as the row is. A missing
// number gives null, so callers have to check before using it as text.
const char* IClientDataTable57::GetText(DWORD id) const {
    const CStrDataInfo* row = Find(id);
    return row ? row->strText.c_str() : nullptr;
}

// The first row is the layout and further rows are not looked at. With no row, a zero-filled
// static is returned, so the reference is valid in both cases, but counts and cell sizes can be 0
// and should be checked before dividing by them.
const CClientActionLayout& CClientActionTable::GetLayout() const {
    static const CClientActionLayout s_none{};
    const CClientActionLayout* pFirst = m_layout.GetRecord(0);
    return pFirst ? *pFirst : s_none;
}

// place selects one of the two action lists of the style: 1 takes vecAction1 and 2 takes
// vecAction2. Other places, like an unknown style, give FALSE.
BOOL IClientDataTable58::TestTag(DWORD style, int place, DWORD action) const {
    const CPairStyleInfo* row = Find(style);
    if (!row || (place != 1 && place != 2)) return FALSE;
    const std::vector<DWORD>& list = place == 1 ? row->vecAction1 : row->vecAction2;
    return std::find(list.begin(), list.end(), action) != list.end() ? TRUE : FALSE;
}

// Thresholds are inclusive upper bounds and are expected in ascending order, because the first one
// that is not below the value decides. With 10, 20, 30 the value 10 gives level 0, 11 gives 1, and
// 35 is past the end and gets the last level, 2. An unknown name or an empty list gives -1.
int IClientDataTable69::GetLevel(const char* name, int value) const {
    const CLuckSettingInfo* row = name ? Find(name) : nullptr;
    if (!row || row->vecThreshold.empty()) return -1;
    for (size_t i = 0; i < row->vecThreshold.size(); ++i) {
        if (value <= row->vecThreshold[i]) return static_cast<int>(i);
    }
    return static_cast<int>(row->vecThreshold.size()) - 1;
}

// level is an index as returned by GetLevel. Its -1 falls under the range check and gives 0
// percent, so the two calls can be chained without a test between them. The negative test comes
// before the indexing, which has no check of its own.
int IClientDataTable69::GetPercent(const char* name, int level) const {
    const CLuckSettingInfo* row = name ? Find(name) : nullptr;
    if (!row || level < 0 || level >= static_cast<int>(row->vecPercent.size())) return 0;
    return row->vecPercent[level];
}

// Physical and magic are separate flags in the row, so a type may be both or neither; an unlisted
// type is neither.
BOOL IAttackTypeTable::IsPhysical(DWORD type) const {
    const CAttackTypeInfo* row = Find(type);
    return row && row->nPhysical != 0;
}

BOOL IAttackTypeTable::IsMagic(DWORD type) const {
    const CAttackTypeInfo* row = Find(type);
    return row && row->nMagic != 0;
}

// 0 means unlisted, and a row whose class is 0 reads the same.
int IClientDataTable11::GetClass(DWORD type) const {
    const CCreatureClassInfo* row = Find(type);
    return row ? row->nClass : 0;
}

// A missing key gives an empty string here, not null as in the tables above that return text, so
// the result can be used without a check.
const char* IClientDataTable12::GetText(int key) const {
    const CBubbleTextInfo* row = Find(key);
    return row ? row->strText.c_str() : "";
}

// Collects the lines of one category as pointers into the rows. They are not copies: they last as
// long as the table's rows do, and out must not be kept beyond that.
int IClientDataTable34::GetLines(int category, std::vector<const char*>& out) const {
    std::vector<const CSecretBookLineInfo*> rows;
    FindAll(rows, category);
    out.clear();
    for (const CSecretBookLineInfo* row : rows) out.push_back(row->strText.c_str());
    return static_cast<int>(out.size());
}

// Unlike the function before it, this one copies the strings, so the result does not depend on the
// table afterwards. The return value says whether there is at least one line.
BOOL IClientDataTable38::GetLines(int row, std::vector<std::string>& out, int flag) const {
    std::vector<const CGuideLineInfo*> rows;
    // The argument order has to follow the key order given for this table in Load, row first and
    // flag second.
    FindAll(rows, row, flag);
    out.clear();
    for (const CGuideLineInfo* line : rows) out.push_back(line->strText);
    return out.empty() ? FALSE : TRUE;
}

// Null for an unlisted id; otherwise a pointer into the row.
const char* IClientDataTable36::GetName(DWORD id) const {
    const CIdNameInfo* row = Find(id);
    return row ? row->strName.c_str() : nullptr;
}

void IClientDataTable39::GetAdverts(const CQuizAdvertInfo*& pFixed, std::vector<const CQuizAdvertInfo*>& vecOnce,
                                    std::vector<const CQuizAdvertInfo*>& vecRepeat) const {
    pFixed = nullptr;
    vecOnce.clear();
    vecRepeat.clear();
    for (int i = 0; i < GetAmount(); ++i) {
        const CQuizAdvertInfo* pRow = GetRecord(i);
        // The first row of list 0 becomes the fixed advert. A second one fails this test, matches
        // neither branch below and is passed over, as are rows of other list numbers. The two
        // vectors keep the order of the rows.
        if (pRow->nList == 0 && !pFixed) pFixed = pRow;
        else if (pRow->nList == 1) vecOnce.push_back(pRow);
        else if (pRow->nList == 2) vecRepeat.push_back(pRow);
    }
}

int IClientDataTable71::GetLevel(int star) const {
    const CSkillStarInfo* row = Find(star);
    return row ? row->nLevel : 0;
}

// Kind 0 rows are keyed by the plain value and kind 1 rows, used by the next function, by the vip
// level. The match is exact: a value between two listed keys finds no row and gives 0.
int IClientDataTable82::GetLimit(int value) const {
    const CStoreLimitInfo* row = Find(0, value);
    return row ? row->nLimit : 0;
}

int IClientDataTable82::GetVipLimit(int vip) const {
    const CStoreLimitInfo* row = Find(1, vip);
    return row ? row->nLimit : 0;
}

// Adds the highest limit of kind 0 to the highest of kind 1. Limits 20 and 40 of kind 0 with 10
// and 30 of kind 1 give 70, the largest sum the two lookups above can reach.
int IClientDataTable82::GetMostPlaces() const {
    int anMost[2] = {0, 0};
    for (int i = 0; i < GetAmount(); ++i) {
        const CStoreLimitInfo* row = GetRecord(i);
        // The kind is tested before it is used as an index into the two-element array, so this
        // order of conditions matters. Rows of other kinds do not count.
        if (row && (row->nKind == 0 || row->nKind == 1) && row->nLimit > anMost[row->nKind]) anMost[row->nKind] = row->nLimit;
    }
    return anMost[0] + anMost[1];
}

BOOL IClientDataTable87::GetSpiritLook(int group, int side, int level, CSpiritLookInfo& out) const {
    // Reset first, so a failed lookup leaves a default record in out and not the look of an
    // earlier call.
    out = CSpiritLookInfo{};
    const CSpiritLookInfo* row = Find(group, side, level);
    if (!row) return FALSE;
    out = *row;
    return TRUE;
}

// Returns a reference in both cases, to the row's list or to one shared empty vector, so callers
// can loop over it without a null check. A list that is missing and a list that is empty look the
// same.
const std::vector<DWORD>& CTaskTable::GetIdList(int list, DWORD key) const {
    static const std::vector<DWORD> s_empty;
    const CTaskListInfo* row = m_lists.Find(list, key);
    return row ? row->vecTask : s_empty;
}

// Looks in the separate type table, not in the task rows; null when the type has no name there.
const char* CTaskTable::GetTypeName(DWORD type) const {
    const CTaskTypeInfo* row = m_types.Find(type);
    return row ? row->strName.c_str() : nullptr;
}

// The setup is the first row of its table. Without one, callers get a constant record of default
// values, so the pointer is not null and need not be checked.
const CSetupInfo* CSetupTable::GetCurrent() const {
    static const CSetupInfo empty{};
    const CSetupInfo* first = GetRecord(0);
    return first ? first : &empty;
}

// Gives the same first row as GetCurrent, but writable, so changes made through it show up there.
// When the table has no row, the writes go to s_filled, one record shared by the callers and
// separate from the constant one of GetCurrent.
CSetupInfo* CSetupTable::GetCurrentToFill() {
    static CSetupInfo s_filled{};
    // The table's own storage is not const; only its accessors are.
    CSetupInfo* first = const_cast<CSetupInfo*>(GetRecord(0));
    return first ? first : &s_filled;
}

namespace {

// File("06") gives "data/clientdata/06.tsv", relative to the data root. The calls below pass
// c_str() of the temporary, which lives until the end of the full Load statement.
std::string File(const char* slot) { return std::string("data/clientdata/") + slot + ".tsv"; }

// Holds the tables by value, so their addresses stay fixed as long as the store object lives. That
// is what lets the manager return plain pointers to the members. A new table needs a member here,
// a block in Load and a getter in the manager.
struct CClientDataStore {
    CSetupTable setup;
    CLevelTable level;
    CMapDocTable mapDoc;
    CLuckAreaTable luckArea;
    CXiuZhenTable xiuZhen;
    CSoulFormTable soulForm;
    IClientDataTable05 t05;
    IClientDataTable06 t06;
    IClientDataTable07 t07;
    IClientDataTable13 t13;
    IClientDataTable14 t14;
    IClientDataTable17 t17;
    IClientDataTable18 t18;
    IClientDataTable19 t19;
    IClientDataTable20 t20;
    IClientDataTable21 t21;
    IClientDataTable22 t22;
    IClientDataTable23 t23;
    IClientDataTable25 t25;
    IClientDataTable26 t26;
    IClientDataTable27 t27;
    IClientDataTable32 t32;
    IClientDataTable33 t33;
    IClientDataTable35 t35;
    IClientDataTable37 t37;
    IClientDataTable40 t40;
    IClientDataTable41 t41;
    IClientDataTable42 t42;
    IClientDataTable43 t43;
    IClientDataTable44 t44;
    IClientDataTable45 t45;
    IClientDataTable46 t46;
    IClientDataTable47 t47;
    IClientDataTable52 t52;
    IClientDataTable54 t54;
    IClientDataTable57 t57;
    IClientDataTable58 t58;
    // Comes from the file "actions" and brings a layout table of its own; it is not the t58 above,
    // although its getter carries the same number.
    CClientActionTable actions;
    IClientDataTable61 t61;
    IClientDataTable62 t62;
    IClientDataTable29 t29;
    IClientDataTable50 t50;
    IClientDataTable65 t65;
    IClientDataTable66 t66;
    IClientDataTable67 t67;
    CFacilityTable tFacility;
    CMovieTable tMovies;
    CCommandMenuTable tCommandMenu;
    IClientDataTable69 t69;
    // Filled from file 24 and returned by GetTable24, despite the unnumbered type.
    IAttackTypeTable t24;
    IClientDataTable70 t70;
    IClientDataTable76 t76;
    IClientDataTable77 t77;
    CSkillTreeTable skillTree;
    CSkillTreeLayoutTable skillTreeLayout;
    IClientDataTable78 t78;
    IClientDataTable79 t79;
    IClientDataTable81 t81;
    IClientDataTable82 t82;
    IClientDataTable72 t72;
    IClientDataTable11 t11;
    IClientDataTable85 t85;
    IClientDataTable86 t86;
    IClientDataTable87 t87;
    IClientDataTable83 t83;
    IClientDataTable88 t88;
    IClientDataTable55 t55;
    IClientDataTable80 t80;
    IClientDataTable84 t84;
    // Spans three files: the task rows, the lists of task ids and the type names.
    CTaskTable task;
    // Has a loader of its own, because it joins two files into one structure.
    CBeginnerTaskTable beginner;
    IClientDataTable12 t12;
    IClientDataTable34 t34;
    IClientDataTable38 t38;
    IClientDataTable36 t36;
    IClientDataTable71 t71;
    IVipAwardData vipAward;
    IClientDataTable39 t39;
    IClientDataTable09 t09;
    IClientDataTable51 t51;

    // The block scopes let each row type be called R without clashing with the next. DATA_KEY
    // marks the columns a row is looked up by and DATA_COL the rest. The order of the keys is the
    // order of the arguments that Find and FindAll get in the queries of this code, so swapping
    // two keys here would break lookups without a compile error where their types agree. The
    // blocks do not depend on one another and can stand in a different order.
    void Load() {
        {
            using R = CCreatureClassInfo;
            t11.Load(File("11").c_str(), CTableSpec<R>().DATA_KEY(idType).DATA_COL(nClass));
        }
        {
            using R = CBubbleTextInfo;
            t12.Load(File("12").c_str(), CTableSpec<R>().DATA_KEY(nKey).DATA_COL(strText));
        }
        {
            using R = CSecretBookLineInfo;
            // The category is a key shared by several rows; GetLines gathers them with FindAll.
            t34.Load(File("34").c_str(), CTableSpec<R>().DATA_KEY(nCategory).DATA_COL(strText));
        }
        {
            using R = CGuideLineInfo;
            t38.Load(File("38").c_str(), CTableSpec<R>().DATA_KEY(nRow).DATA_KEY(nFlag).DATA_COL(strText));
        }
        {
            using R = CIdNameInfo;
            t36.Load(File("36").c_str(), CTableSpec<R>().DATA_KEY(idKey).DATA_COL(strName));
        }
        {
            using R = CNumenInfo;
            // No column is marked as a key here, so rows are reached by position and not by a
            // value.
            t09.Load(File("09").c_str(), CTableSpec<R>()
                                            .DATA_COL(idModel).DATA_COL(nRing).DATA_COL(nAngle).DATA_COL(idNumen)
                                            .DATA_COL(strName).DATA_COL(strEffect).DATA_COL(strTitle)
                                            .DATA_COL(strEffect2).DATA_COL(strEffect3).DATA_COL(strEffect4));
        }
        {
            using R = CQuizAdvertInfo;
            // Unkeyed, because GetAdverts sorts the rows into its three outputs by nList in one
            // walk over the table.
            t39.Load(File("39").c_str(), CTableSpec<R>().DATA_COL(nList).DATA_COL(strMovie).DATA_COL(strPicture));
        }
        {
            using R = CSearchSiteInfo;
            t51.Load(File("51").c_str(), CTableSpec<R>().DATA_COL(strCaption).DATA_COL(strPrefix));
        }
        {
            using R = CSkillStarInfo;
            t71.Load(File("71").c_str(), CTableSpec<R>().DATA_KEY(nStar).DATA_COL(nLevel));
        }
        {
            using R = CVipAwardInfo;
            // Colour comes before index, as in the Find calls of the two award queries. vecItem
            // takes a whole list from one cell.
            vipAward.Load(File("vipaward").c_str(), CTableSpec<R>()
                                                        .DATA_KEY(nColour).DATA_KEY(nIndex).DATA_COL(nCode1)
                                                        .DATA_COL(nCode2).DATA_COL(vecItem));
        }
        {
            using R = CSetupInfo;
            // Without a key, as the first row is the one that GetCurrent uses.
            setup.Load(File("setup").c_str(), CTableSpec<R>()
                                                  .DATA_COL(dwWord0).DATA_COL(dwWord1).DATA_COL(dwWord2)
                                                  .DATA_COL(dwWord3).DATA_COL(dwWord4).DATA_COL(dwWord5)
                                                  .DATA_COL(dwWord6).DATA_COL(dwWord7).DATA_COL(dwWord8)
                                                  .DATA_COL(dwWord9).DATA_COL(strFontName)
                                                  .DATA_COL(strCaptionFont).DATA_COL(strLanguage));
        }
        {
            using R = CLevelInfo;
            // Both columns are needed to name a row, since level numbers repeat from kind to kind.
            // The first and last level queries walk the rows instead, because they know just the
            // kind.
            level.Load(File("level").c_str(), CTableSpec<R>()
                                                  .DATA_KEY(nKind).DATA_KEY(nLevel).DATA_COL(i64Exp)
                                                  .DATA_COL(nPoint).DATA_COL(nUnits).DATA_COL(nValue8)
                                                  .DATA_COL(nValue9));
        }
        {
            using R = CMapDocInfo;
            mapDoc.Load(File("mapdoc").c_str(), CTableSpec<R>().DATA_KEY(idDoc).DATA_COL(strName).DATA_COL(strFile));
        }
        {
            using R = CLuckAreaInfo;
            luckArea.Load(File("luckarea").c_str(), CTableSpec<R>()
                                                        .DATA_KEY(idKind).DATA_COL(strName).DATA_COL(strEffect)
                                                        .DATA_COL(dwFee).DATA_COL(nAddition));
        }
        {
            using R = CXiuZhenInfo;
            // Three keys together: a row stands for one stage of one level of one profession.
            xiuZhen.Load(File("xiuzhen").c_str(), CTableSpec<R>()
                                                      .DATA_KEY(nProfession).DATA_KEY(nLevel).DATA_KEY(nStage)
                                                      .DATA_COL(nFigure).DATA_COL(nLastStage).DATA_COL(usNeed)
                                                      .DATA_COL(strName).DATA_COL(nOpen).DATA_COL(nSecondFlag)
                                                      .DATA_COL(nTrainLimit));
        }
        {
            using R = CSoulFormInfo;
            soulForm.Load(File("soulform").c_str(), CTableSpec<R>()
                                                        .DATA_KEY(nProfession).DATA_KEY(nKind)
                                                        .DATA_COL(vecForm).DATA_COL(vecHair));
        }
        {
            using R = CLifeStageInfo;
            // Keyed by type alone, although a type has a row per range of percent. GetStage
            // fetches them together and picks by nMinPercent and nMaxPercent, so the order of rows
            // matters where ranges overlap.
            t06.Load(File("06").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idType).DATA_COL(nStage).DATA_COL(nMinPercent)
                                             .DATA_COL(nMaxPercent).DATA_COL(nTurn).DATA_COL(nEffectPlace)
                                             .DATA_COL(strAction).DATA_COL(nEffectFlag).DATA_COL(strEffect)
                                             .DATA_COL(idLook).DATA_COL(idGarment).DATA_COL(nHeight)
                                             .DATA_COL(nFront).DATA_COL(nSide));
        }
        {
            using R = CFlyingInfo;
            t07.Load(File("07").c_str(), CTableSpec<R>().DATA_KEY(idLook).DATA_KEY(nIndex).DATA_COL(strEffect));
        }
        {
            using R = CRebirthRuleInfo;
            t13.Load(File("13").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idType).DATA_KEY(nGrade).DATA_COL(nMaxDeputy)
                                             .DATA_COL(nMainMinLevel).DATA_COL(nDeputyMinLevel).DATA_COL(nScore1)
                                             .DATA_COL(nRaiseFlag).DATA_COL(nBonus1).DATA_COL(nBonus2)
                                             .DATA_COL(nScore2));
        }
        {
            using R = CCreatureStageInfo;
            t14.Load(File("14").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idType).DATA_COL(nStage).DATA_COL(strCallEffect)
                                             .DATA_COL(strRecallEffect).DATA_COL(idAction1).DATA_COL(nCount1)
                                             .DATA_COL(idAction2).DATA_COL(nCount2).DATA_COL(vecEffect)
                                             .DATA_COL(vecValue));
        }
        {
            using R = CBuildingTypeInfo;
            t17.Load(File("17").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idType).DATA_COL(nKind).DATA_COL(strName).DATA_COL(nHalfX)
                                             .DATA_COL(nHalfY).DATA_COL(strModel).DATA_COL(vecForbidden)
                                             .DATA_COL(strText1).DATA_COL(strText2).DATA_COL(strText3)
                                             .DATA_COL(strText4).DATA_COL(nPosX).DATA_COL(nPosY).DATA_COL(nValue1)
                                             .DATA_COL(nByte1).DATA_COL(nByte2).DATA_COL(nByte3).DATA_COL(nByte4)
                                             .DATA_COL(nByte5).DATA_COL(nValue2).DATA_COL(nValue3)
                                             .DATA_COL(nValue4).DATA_COL(nValue5));
        }
        {
            using R = CCastleObjectInfo;
            t18.Load(File("18").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idType).DATA_COL(strName).DATA_COL(nPicWidth)
                                             .DATA_COL(nPicHeight).DATA_COL(nHalfX).DATA_COL(nHalfY)
                                             .DATA_COL(nAreaX).DATA_COL(nAreaY).DATA_COL(strTitle)
                                             .DATA_COL(vecForbidden).DATA_COL(strDesc).DATA_COL(nLevel));
            // Shares the row type of table 18 but reads fewer columns: the picture size, the area
            // and the title are not named here, while strModel is named just here. Code that takes
            // a CCastleObjectInfo has to know which of the two tables it came from before using
            // those members.
            t19.Load(File("19").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idType).DATA_COL(strName).DATA_COL(nHalfX)
                                             .DATA_COL(nHalfY).DATA_COL(strModel).DATA_COL(vecForbidden)
                                             .DATA_COL(strDesc).DATA_COL(nLevel));
        }
        {
            using R = CCastleTalkInfo;
            // Keyed by talk and option, to find one particular line of a talk.
            t20.Load(File("20").c_str(),
                     CTableSpec<R>().DATA_KEY(idTalk).DATA_KEY(nOption).DATA_COL(strText).DATA_COL(nCommand)
                                    .DATA_COL(vecOptionText).DATA_COL(vecOptionValue));
            // The same file again with the talk as the single key and the option as a plain
            // column, for lookups that know the talk but not the option. The two tables hold rows
            // of their own, so a row pointer from one is not found in the other. A column added to
            // one layout belongs in the other as well.
            t20.m_byText.Load(File("20").c_str(), CTableSpec<R>()
                                                      .DATA_KEY(idTalk).DATA_COL(nOption).DATA_COL(strText)
                                                      .DATA_COL(nCommand).DATA_COL(vecOptionText)
                                                      .DATA_COL(vecOptionValue));
        }
        {
            using R = CBuildingLookInfo;
            t21.Load(File("21").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idType).DATA_COL(idLook).DATA_COL(strName)
                                             .DATA_COL(nHalfX).DATA_COL(nHalfY).DATA_COL(vecForbidden)
                                             .DATA_COL(nWalkWidth).DATA_COL(nWalkHeight).DATA_COL(vecTalk));
        }
        {
            using R = CCastleUpgradeInfo;
            t22.Load(File("22").c_str(), CTableSpec<R>()
                                             .DATA_KEY(nLevel).DATA_COL(dwGold).DATA_COL(dwStone)
                                             .DATA_COL(dwWood).DATA_COL(dwPopulation));
        }
        {
            using R = CRegionEffectInfo;
            t23.Load(File("23").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idKind).DATA_COL(strName).DATA_COL(nGroup)
                                             .DATA_COL(strPicture).DATA_COL(strTip).DATA_COL(nOrder)
                                             .DATA_COL(strText2).DATA_COL(vecTipLine));
        }
        {
            using R = CUseKindInfo;
            t25.Load(File("25").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idType).DATA_COL(idKind).DATA_COL(idLook)
                                             .DATA_COL(nRelation).DATA_COL(nWide).DATA_COL(nVariant));
        }
        {
            using R = CGuideInfo;
            // ucMaxNobility is named ahead of ucMinNobility, unlike the other pairs of limits
            // here; mind this when copying the pattern.
            t26.Load(File("26").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idRecord).DATA_COL(usMinLevel).DATA_COL(usMaxLevel)
                                             .DATA_COL(ucToggle).DATA_COL(ucMinVip).DATA_COL(ucMaxVip)
                                             .DATA_COL(ucCorpsWar).DATA_COL(ucFamily).DATA_COL(usMinSynRank)
                                             .DATA_COL(usMaxSynRank).DATA_COL(usMinLegionRank)
                                             .DATA_COL(usMaxLegionRank).DATA_COL(ucMaxNobility)
                                             .DATA_COL(ucMinNobility).DATA_COL(ucTarget).DATA_COL(ucBody)
                                             .DATA_COL(ucProfession).DATA_COL(ucClick).DATA_COL(usLink)
                                             .DATA_COL(strUrl).DATA_COL(strIcon).DATA_COL(strName)
                                             .DATA_COL(strName2).DATA_COL(strText).DATA_COL(dwFlags)
                                             .DATA_COL(dwStartCode).DATA_COL(dwEndCode));
        }
        {
            using R = CItemKindInfo;
            // The key is a string, and vecType holds the kind's types in one cell. IsKind searches
            // that list and GetTypeList copies it.
            t27.Load(File("27").c_str(), CTableSpec<R>().DATA_KEY(strName).DATA_COL(vecType));
        }
        {
            using R = CFriendTitleInfo;
            t32.Load(File("32").c_str(), CTableSpec<R>().DATA_KEY(idKey).DATA_COL(strTitle));
        }
        {
            using R = CRecommendInfo;
            // A row describes a range of levels and vip grades and has no single value that names
            // it, hence no key.
            t33.Load(File("33").c_str(), CTableSpec<R>()
                                             .DATA_COL(ucMinLevel).DATA_COL(ucMaxLevel).DATA_COL(ucToggle)
                                             .DATA_COL(ucMinVip).DATA_COL(ucMaxVip).DATA_COL(ucProfession)
                                             .DATA_COL(vecText));
        }
        {
            using R = CCounsellorInfo;
            // Position first and key second, the order in which Query passes them.
            t35.Load(File("35").c_str(),
                     CTableSpec<R>().DATA_KEY(nPosition).DATA_KEY(nKey).DATA_COL(nValue).DATA_COL(strText)
                         .DATA_COL(nCount).DATA_COL(nUseFlag).DATA_COL(nUseLimit));
        }
        {
            using R = CGarmentInfo;
            t40.Load(File("40").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idKey).DATA_COL(idHead).DATA_COL(idGarment)
                                             .DATA_COL(idPart2).DATA_COL(idPart3).DATA_COL(idPart4)
                                             .DATA_COL(idAlternate));
        }
        {
            using R = CSuitInfo;
            t41.Load(File("41").c_str(),
                     CTableSpec<R>().DATA_KEY(idSuit).DATA_COL(strName).DATA_COL(vecType).DATA_COL(strEffect));
        }
        {
            using R = CRegionInfo;
            t42.Load(File("42").c_str(),
                     CTableSpec<R>().DATA_KEY(idRegion).DATA_COL(nValue1).DATA_COL(nValue2).DATA_COL(nValue3));
        }
        {
            using R = CSpeechInfo;
            // The pair of type and event names a row; the weights and the texts are lists inside
            // it.
            t43.Load(File("43").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idType).DATA_KEY(nEvent).DATA_COL(nChance)
                                             .DATA_COL(nBaseWeight).DATA_COL(vecWeight).DATA_COL(vecText));
        }
        {
            using R = CTimedNoticeInfo;
            // Adds the nine columns that both layouts below have in common. The id and the match
            // text stay outside, because each of them is the key in one layout and a plain column
            // in the other.
            auto columns = [](CTableSpec<R>& layout) {
                layout.DATA_COL(strPicture).DATA_COL(strEnterEffect).DATA_COL(strLeaveEffect).DATA_COL(strFormat1)
                    .DATA_COL(strFormat2).DATA_COL(nText1X).DATA_COL(nText1Y).DATA_COL(nText2X).DATA_COL(nText2Y);
            };
            // Named variables are needed here: the lambda takes a non-const reference, which a
            // temporary spec could not bind to.
            CTableSpec<R> byId, byText;
            byId.DATA_KEY(idNotice).DATA_COL(strMatch);
            byText.DATA_COL(idNotice).DATA_KEY(strMatch);
            columns(byId);
            columns(byText);
            t44.Load(File("44").c_str(), byId);
            // The file is read a second time to get an index by text. FindByText answers from this
            // copy but returns the id and not the row, so callers can go on with the table keyed
            // by id.
            t44.m_byText.Load(File("44").c_str(), byText);
        }
        {
            using R = CHitEffectInfo;
            t05.Load(File("05").c_str(), CTableSpec<R>().DATA_KEY(idClass).DATA_COL(strEffect));
        }
        {
            using R = CAttackMotionInfo;
            t81.Load(File("81").c_str(), CTableSpec<R>().DATA_KEY(idOverride).DATA_COL(nMotion));
        }
        {
            using R = CClientEffectInfo;
            t45.Load(File("45").c_str(), CTableSpec<R>().DATA_KEY(idKey).DATA_COL(strEffect));
        }
        {
            using R = CPowerPictureInfo;
            // The key is the lower limit of a range. GetName does not look it up exactly but walks
            // the rows for the highest limit that still fits.
            t46.Load(File("46").c_str(), CTableSpec<R>().DATA_KEY(nMinPower).DATA_COL(strPicture));
        }
        {
            using R = CDateTextInfo;
            // The row with key 0 serves as the default that GetText falls back to, so removing it
            // from the file would leave other unlisted extras with an empty text.
            t47.Load(File("47").c_str(), CTableSpec<R>().DATA_KEY(idExtra).DATA_COL(strFormat));
        }
        {
            using R = CBannedPatternInfo;
            t52.Load(File("52").c_str(), CTableSpec<R>().DATA_COL(strPattern));
            // The patterns are converted once at load, so matching need not convert them each
            // time. Entry i belongs to row i. The loop appends without clearing, so Load is meant
            // to run once on a given store object; a second run would add the patterns again.
            for (int i = 0; i < t52.GetAmount(); ++i) t52.m_patterns.push_back(GbkToWide(t52.GetRecord(i)->strPattern));
        }
        {
            using R = CRoutePointInfo;
            t54.Load(File("54").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idPoint).DATA_COL(idMap).DATA_COL(nCellX).DATA_COL(nCellY)
                                             .DATA_COL(strName));
        }
        {
            using R = CStrDataInfo;
            t57.Load(File("57").c_str(), CTableSpec<R>().DATA_KEY(idNumber).DATA_COL(strText));
        }
        {
            using R = CPairStyleInfo;
            // vecAction1 and vecAction2 are the lists that TestTag chooses between by place.
            t58.Load(File("58").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idStyle).DATA_COL(idMotion1).DATA_COL(idMotion2)
                                             .DATA_COL(idMotion3).DATA_COL(vecAction1).DATA_COL(vecAction2));
        }
        {
            using R = CClientActionInfo;
            actions.Load(File("actions").c_str(), CTableSpec<R>()
                                                      .DATA_COL(dwWord1).DATA_COL(dwWord2).DATA_COL(dwWord3)
                                                      .DATA_COL(dwWord4).DATA_COL(dwWord5).DATA_COL(dwWord6)
                                                      .DATA_COL(strIcon).DATA_COL(strText));
        }
        {
            using R = CClientActionLayout;
            // A separate file, since the layout describes the grid as a whole and not a single
            // action. GetLayout reads the first row and no more.
            actions.m_layout.Load(File("actionlayout").c_str(), CTableSpec<R>()
                                                                    .DATA_COL(nCount).DATA_COL(nColumns)
                                                                    .DATA_COL(nGridX).DATA_COL(nGridY)
                                                                    .DATA_COL(nValue5).DATA_COL(nValue6)
                                                                    .DATA_COL(nCellWidth).DATA_COL(nCellHeight));
        }
        {
            using R = CTypeNameInfo;
            // Tables 61 and 66 have the same row type and the same columns but separate files, so
            // an id may carry a different name in each.
            t61.Load(File("61").c_str(), CTableSpec<R>().DATA_KEY(idType).DATA_COL(strName));
            t66.Load(File("66").c_str(), CTableSpec<R>().DATA_KEY(idType).DATA_COL(strName));
        }
        {
            using R = CRankRequirementInfo;
            t50.Load(File("50").c_str(), CTableSpec<R>().DATA_KEY(idRank).DATA_COL(dwRequirement).DATA_COL(strDescription));
        }
        {
            using R = CTutorRuleInfo;
            t29.Load(File("29").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idKey).DATA_COL(nCountLimit).DATA_COL(nLevelFactor)
                                             .DATA_COL(nValue).DATA_COL(nRequiredExp).DATA_COL(nMinLevel));
        }
        {
            using R = CTitleBoardInfo;
            t62.Load(File("62").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idType).DATA_COL(strFont).DATA_COL(nFontSize)
                                             .DATA_COL(dwFontColor).DATA_COL(nOffsetX).DATA_COL(nOffsetY)
                                             .DATA_COL(strBgTitle).DATA_COL(nTurnX).DATA_COL(nTurnY)
                                             .DATA_COL(nTurnZ).DATA_COL(nTextOffsetX).DATA_COL(nTextOffsetY));
        }
        {
            using R = CEffectValueInfo;
            // Keyed by name, so lookups pass a string and not a number.
            t65.Load(File("65").c_str(), CTableSpec<R>().DATA_KEY(strName).DATA_COL(nValue1).DATA_COL(nValue2));
        }
        {
            using R = CSkillEffectInfo;
            t67.Load(File("67").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idMagicType).DATA_KEY(dwKey).DATA_COL(nValue1)
                                             .DATA_COL(nValue2).DATA_COL(nValue3).DATA_COL(nValue4)
                                             .DATA_COL(nValue5).DATA_COL(nValue6).DATA_COL(nValue7));
        }
        {
            using R = CFacilityInfo;
            tFacility.Load(File("facility").c_str(),
                           CTableSpec<R>().DATA_KEY(idFacility).DATA_COL(nValue1).DATA_COL(nValue2));
        }
        {
            using R = CMovieInfo;
            tMovies.Load(File("movie").c_str(), CTableSpec<R>().DATA_KEY(strName).DATA_COL(strMovie));
        }
        {
            using R = CCommandMenuInfo;
            tCommandMenu.Load(File("commandmenu").c_str(),
                              CTableSpec<R>()
                                  .DATA_KEY(nKind).DATA_KEY(nOwner).DATA_COL(strName).DATA_COL(strTip)
                                  .DATA_COL(strCommand).DATA_COL(idSubMenu).DATA_COL(nData1).DATA_COL(nData2)
                                  .DATA_COL(nData3));
        }
        {
            using R = CLuckSettingInfo;
            // The two lists work together: GetLevel turns a value into an index by way of
            // vecThreshold, and GetPercent uses that index on vecPercent. They should be equally
            // long; with three thresholds and two percents, level 2 would give 0 percent.
            t69.Load(File("69").c_str(),
                     CTableSpec<R>().DATA_KEY(strName).DATA_COL(vecThreshold).DATA_COL(vecPercent)
                         .DATA_COL(strEffect1).DATA_COL(strEffect2));
        }
        {
            using R = CAttackTypeInfo;
            t24.Load(File("24").c_str(), CTableSpec<R>().DATA_KEY(idType).DATA_COL(nPhysical).DATA_COL(nMagic));
        }
        {
            using R = CMapCategoryInfo;
            // Both columns are keys and nothing else is read, so what the table tells is whether a
            // pair of map and kind is listed at all.
            t70.Load(File("70").c_str(), CTableSpec<R>().DATA_KEY(idMap).DATA_KEY(nKind));
        }
        {
            using R = CSkillLevelInfo;
            t76.Load(File("76").c_str(),
                     CTableSpec<R>().DATA_KEY(idMagic).DATA_KEY(dwLevel).DATA_COL(vecEntry));
            // Same row type and keys as table 76, but from a file of its own; a change to the
            // layout of one most likely belongs in the other too.
            t77.Load(File("77").c_str(),
                     CTableSpec<R>().DATA_KEY(idMagic).DATA_KEY(dwLevel).DATA_COL(vecEntry));
        }
        {
            using R = SkillTreeEntry;
            // The fourteen columns common to both layouts. The four left out, skill, level, kind
            // and profession, are keys in one layout or the other and so are given separately.
            auto columns = [](CTableSpec<R>& layout) {
                layout.DATA_COL(idEntry).DATA_COL(dwSpiritLevel).DATA_COL(dwHeroLevel).DATA_COL(dwGlint)
                    .DATA_COL(dwXiuZhenLevel).DATA_COL(usColumn).DATA_COL(usRow).DATA_COL(dwCost).DATA_COL(idTask)
                    .DATA_COL(idTask10).DATA_COL(idTask20).DATA_COL(idTask30).DATA_COL(idTask40)
                    .DATA_COL(dwListLevel);
            };
            CTableSpec<R> byEntry, byTree;
            // Finds one entry by skill, level and kind; the profession is plain data here.
            byEntry.DATA_KEY(idMagicType).DATA_KEY(ucLevel).DATA_KEY(ucKind).DATA_COL(ucProfession);
            // Finds the entries of one profession and kind. The profession has to come first, as
            // QueryList passes it first to FindAll. Skill and level are plain data here, so many
            // rows share a key.
            byTree.DATA_KEY(ucProfession).DATA_KEY(ucKind).DATA_COL(idMagicType).DATA_COL(ucLevel);
            columns(byEntry);
            columns(byTree);
            skillTree.Load(File("skilltree").c_str(), byEntry);
            // The second copy is what QueryList works on. Its rows are separate objects from those
            // in skillTree, so entries should be compared by their values and not by address.
            skillTree.m_byTree.Load(File("skilltree").c_str(), byTree);
        }
        {
            using R = SkillTreeLayout;
            skillTreeLayout.Load(File("skilltreelayout").c_str(),
                                 CTableSpec<R>()
                                     .DATA_KEY(idProfession).DATA_COL(nCellWidth).DATA_COL(nCellHeight)
                                     .DATA_COL(nQuickLeft).DATA_COL(nQuickTop).DATA_COL(nQuickRight)
                                     .DATA_COL(nQuickBottom).DATA_COL(nMarkerLeft).DATA_COL(nMarkerTop)
                                     .DATA_COL(nMarkerRight).DATA_COL(nMarkerBottom).DATA_COL(nUpgradeLeft)
                                     .DATA_COL(nUpgradeTop).DATA_COL(nUpgradeRight).DATA_COL(nUpgradeBottom)
                                     .DATA_COL(nTreeX).DATA_COL(nTreeY).DATA_COL(nTreeWidth).DATA_COL(nTreeHeight)
                                     .DATA_COL(strTitle).DATA_COL(vecCellPos));
        }
        {
            using R = CCursorInfo;
            t78.Load(File("78").c_str(), CTableSpec<R>().DATA_KEY(idCursor).DATA_COL(strName));
        }
        {
            using R = CFontInfo;
            t79.Load(File("79").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idFont).DATA_COL(strName).DATA_COL(nWidth)
                                             .DATA_COL(nHeight).DATA_COL(nBold));
        }
        {
            using R = CStoreLimitInfo;
            // nKind separates two sets of limits in one file, 0 and 1 in the queries above, so the
            // same nKey may appear once under each.
            t82.Load(File("82").c_str(), CTableSpec<R>().DATA_KEY(nKind).DATA_KEY(nKey).DATA_COL(nLimit));
        }
        {
            using R = CBestionReviveInfo;
            t72.Load(File("72").c_str(), CTableSpec<R>().DATA_KEY(nLevel).DATA_COL(dwCost));
        }
        {
            using R = CActionOffsetInfo;
            // An offset is found by action, frame and direction together, in that order.
            t85.Load(File("85").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idAction).DATA_KEY(nFrame).DATA_KEY(nDir)
                                             .DATA_COL(nOffsetX).DATA_COL(nOffsetY));
        }
        {
            using R = CAwardInfo;
            t86.Load(File("86").c_str(), CTableSpec<R>()
                                             .DATA_KEY(idDraw).DATA_KEY(nIndex).DATA_COL(nPrize)
                                             .DATA_COL(strPicture).DATA_COL(strText).DATA_COL(nFlag));
        }
        {
            using R = CSpiritLookInfo;
            // Group, side and level, in the order GetSpiritLook passes them.
            t87.Load(File("87").c_str(), CTableSpec<R>()
                                             .DATA_KEY(nGroup).DATA_KEY(nSide).DATA_KEY(nLevel).DATA_COL(idLook)
                                             .DATA_COL(idHair).DATA_COL(nValue3).DATA_COL(nValue4)
                                             .DATA_COL(strEffect));
        }
        {
            using R = CAreaMarkInfo;
            t83.Load(File("83").c_str(), CTableSpec<R>().DATA_COL(idMap).DATA_COL(nCellX).DATA_COL(nCellY)
                                             .DATA_COL(strText).DATA_COL(nWidth).DATA_COL(nHeight)
                                             .DATA_COL(strName).DATA_COL(strText2));
        }
        {
            using R = CMissionSignInfo;
            t88.Load(File("88").c_str(), CTableSpec<R>().DATA_KEY(idRole).DATA_COL(nOffsetX).DATA_COL(nOffsetY));
        }
        {
            using R = CMissionTypeInfo;
            t55.Load(File("55").c_str(), CTableSpec<R>().DATA_KEY(idType).DATA_COL(strName).DATA_COL(nMinCount)
                                             .DATA_COL(nDuration).DATA_COL(nMinLevel).DATA_COL(nMaxLevel)
                                             .DATA_COL(nBattlePower).DATA_COL(idRewardItem).DATA_COL(dwRewardGold)
                                             .DATA_COL(dwRewardExp).DATA_COL(strTypeText).DATA_COL(strBackground)
                                             .DATA_COL(strKeyPoints).DATA_COL(strBriefing));
        }
        {
            using R = CInstanceInfo;
            t80.Load(File("80").c_str(), CTableSpec<R>().DATA_KEY(idInstance).DATA_COL(strName).DATA_COL(nCount)
                                             .DATA_COL(nRelation).DATA_COL(nValue1).DATA_COL(nValue2)
                                             .DATA_COL(nValue3).DATA_COL(nValue4).DATA_COL(nSelector));
        }
        {
            using R = CPortalConditionInfo;
            // Three pairs of a kind and a text parameter, spread over numbered columns and not
            // kept as lists, so a fourth pair would need new members as well as new columns.
            t37.Load(File("37").c_str(), CTableSpec<R>().DATA_KEY(idKey).DATA_COL(nKind1).DATA_COL(strParam1)
                                             .DATA_COL(nKind2).DATA_COL(strParam2).DATA_COL(nKind3)
                                             .DATA_COL(strParam3));
        }
        {
            using R = CMercLevelInfo;
            t84.Load(File("84").c_str(), CTableSpec<R>().DATA_KEY(idLevel).DATA_COL(nLead).DATA_COL(nRequire1)
                                             .DATA_COL(nRequire2).DATA_COL(nRequire3).DATA_COL(nRequire4)
                                             .DATA_COL(nRequire5).DATA_COL(nRequire6));
        }
        {
            using R = CTaskInfo;
            // The id is the single key. The columns named with vec take a list from one cell, so a
            // task with several targets or award items still fills just one row.
            task.Load(File("task").c_str(),
                      CTableSpec<R>()
                          .DATA_KEY(idTask).DATA_COL(usType).DATA_COL(usSubType).DATA_COL(strName)
                          .DATA_COL(usMinLevel).DATA_COL(usMaxLevel).DATA_COL(ucPreMode).DATA_COL(ucHasPre)
                          .DATA_COL(vecPreTask).DATA_COL(usProfession).DATA_COL(ucSex).DATA_COL(idAcceptPath)
                          .DATA_COL(idFinishPath).DATA_COL(strDescribe).DATA_COL(vecTargetText)
                          .DATA_COL(vecTargetKind).DATA_COL(vecTargetIndex).DATA_COL(vecTargetItem)
                          .DATA_COL(vecTargetAmount).DATA_COL(vecTargetPath).DATA_COL(dwAward1)
                          .DATA_COL(dwAward2).DATA_COL(dwAward3).DATA_COL(vecAwardItem).DATA_COL(strAwardText)
                          .DATA_COL(idMap).DATA_COL(strContent).DATA_COL(nTimeLimit).DATA_COL(nXiuZhenLevel)
                          .DATA_COL(nRepeatClass).DATA_COL(usMinHandLevel).DATA_COL(usMaxHandLevel)
                          .DATA_COL(ucProfessionSort).DATA_COL(nMercenaryKind).DATA_COL(strMercenaryText)
                          .DATA_COL(nMercenaryValue).DATA_COL(nMercenaryLimit));
        }
        {
            using R = CTaskListInfo;
            // nList says which list is meant and idKey which entry of it; GetIdList passes them in
            // this order. The ids of a list share one cell, so a row holds the complete list.
            task.m_lists.Load(File("tasklist").c_str(),
                              CTableSpec<R>().DATA_KEY(nList).DATA_KEY(idKey).DATA_COL(vecTask));
        }
        {
            using R = CTaskTypeInfo;
            task.m_types.Load(File("tasktype").c_str(), CTableSpec<R>().DATA_KEY(idType).DATA_COL(strName));
        }
        // Takes the task file and the step file in this order; the loader attaches steps to tasks
        // that are already there.
        beginner.Load(File("15").c_str(), File("15steps").c_str());
    }
};

// A function-local static is built at the first call, under the language's own guard against two
// threads doing it at once, and does not depend on the order in which other globals are set up.
CStoreHolder<CClientDataStore>& ClientDataHolder() {
    static CStoreHolder<CClientDataStore> holder;
    return holder;
}

// The getters below go through this on each call and do not keep the reference.
CClientDataStore& ClientDataStore() { return ClientDataHolder().Get(); }

// Has no members, so nothing in it can go stale: a getter asks the holder anew and answers from
// the store the holder gives at that moment. Pointers that callers saved from earlier calls are
// not tracked here, so after a reload it is best to ask again.
class CClientDataMgr final : public IClientDataMgr {
public:
    BOOL LoadData() override {
        // Called for its effect alone: the holder is built and asked for the store now and not at
        // the first query.
        ClientDataStore();
        // The result carries no news about single files; an absent table shows up later as lookups
        // that find nothing.
        return TRUE;
    }
    // Like the getters after it, this returns the address of a store member. It is not null, and
    // the caller must not delete it.
    CSetupTable* QuerySetupData() override { return &ClientDataStore().setup; }
    CLevelTable* QueryLevelData() override { return &ClientDataStore().level; }
    CMapDocTable* QueryMapDocData() override { return &ClientDataStore().mapDoc; }
    CLuckAreaTable* QueryLuckAreaData() override { return &ClientDataStore().luckArea; }
    CXiuZhenTable* QueryXiuZhenData() override { return &ClientDataStore().xiuZhen; }
    CSoulFormTable* QuerySoulFormData() override { return &ClientDataStore().soulForm; }
    IClientDataTable05* GetTable05() override { return &ClientDataStore().t05; }
    IClientDataTable06* GetTable06() override { return &ClientDataStore().t06; }
    IClientDataTable07* GetTable07() override { return &ClientDataStore().t07; }
    IClientDataTable13* GetTable13() override { return &ClientDataStore().t13; }
    IClientDataTable14* QueryCreatureStage() override { return &ClientDataStore().t14; }
    IClientDataTable17* QueryBuildingTypeData() override { return &ClientDataStore().t17; }
    IClientDataTable18* GetTable18() override { return &ClientDataStore().t18; }
    IClientDataTable19* GetTable19() override { return &ClientDataStore().t19; }
    IClientDataTable20* GetTable20() override { return &ClientDataStore().t20; }
    IClientDataTable21* GetTable21() override { return &ClientDataStore().t21; }
    IClientDataTable22* GetTable22() override { return &ClientDataStore().t22; }
    IClientDataTable23* GetTable23() override { return &ClientDataStore().t23; }
    IClientDataTable25* GetTable25() override { return &ClientDataStore().t25; }
    IClientDataTable26* QueryGuideData() override { return &ClientDataStore().t26; }
    IClientDataTable27* QueryItemKindData() override { return &ClientDataStore().t27; }
    IClientDataTable32* GetTable32() override { return &ClientDataStore().t32; }
    IClientDataTable33* GetTable33() override { return &ClientDataStore().t33; }
    IClientDataTable35* QueryCounsellorData() override { return &ClientDataStore().t35; }
    IClientDataTable37* GetTable37() override { return &ClientDataStore().t37; }
    IClientDataTable40* GetTable40() override { return &ClientDataStore().t40; }
    IClientDataTable41* QuerySuitData() override { return &ClientDataStore().t41; }
    IClientDataTable42* GetTable42() override { return &ClientDataStore().t42; }
    IClientDataTable43* GetTable43() override { return &ClientDataStore().t43; }
    IClientDataTable44* GetTable44() override { return &ClientDataStore().t44; }
    IClientDataTable45* GetTable45() override { return &ClientDataStore().t45; }
    IClientDataTable46* GetTable46() override { return &ClientDataStore().t46; }
    IClientDataTable47* GetTable47() override { return &ClientDataStore().t47; }
    IClientDataTable52* GetTable52() override { return &ClientDataStore().t52; }
    IClientDataTable54* GetTable54() override { return &ClientDataStore().t54; }
    IClientDataTable57* QueryStrData() override { return &ClientDataStore().t57; }
    IClientDataTable58* GetTable58() override { return &ClientDataStore().t58; }
    // Returns the action list from the file "actions"; the table read from file 58 is the one
    // GetTable58 returns.
    CClientActionTable* QueryInfo58() override { return &ClientDataStore().actions; }
    IClientDataTable61* GetTable61() override { return &ClientDataStore().t61; }
    IClientDataTable62* GetTable62() override { return &ClientDataStore().t62; }
    IClientDataTable29* GetTable29() override { return &ClientDataStore().t29; }
    IClientDataTable50* GetTable50() override { return &ClientDataStore().t50; }
    IClientDataTable65* GetTable65() override { return &ClientDataStore().t65; }
    IClientDataTable66* GetTable66() override { return &ClientDataStore().t66; }
    IClientDataTable67* GetTable67() override { return &ClientDataStore().t67; }
    CFacilityTable* GetFacilityTable() override { return &ClientDataStore().tFacility; }
    CMovieTable* GetMovieTable() override { return &ClientDataStore().tMovies; }
    CCommandMenuTable* QueryCommandMenuData() override { return &ClientDataStore().tCommandMenu; }
    // The lists and type names come along inside this table, through GetIdList and GetTypeName,
    // and have no getters here.
    CTaskTable* QueryTaskData() override { return &ClientDataStore().task; }
    CBeginnerTaskTable* QueryBeginnerTaskData() override { return &ClientDataStore().beginner; }
    IClientDataTable69* GetTable69() override { return &ClientDataStore().t69; }
    IAttackTypeTable* GetTable24() override { return &ClientDataStore().t24; }
    IClientDataTable70* GetTable70() override { return &ClientDataStore().t70; }
    IClientDataTable76* GetTable76() override { return &ClientDataStore().t76; }
    IClientDataTable77* GetTable77() override { return &ClientDataStore().t77; }
    CSkillTreeTable* QuerySkillTreeData() override { return &ClientDataStore().skillTree; }
    CSkillTreeLayoutTable* QuerySkillTreeLayout() override { return &ClientDataStore().skillTreeLayout; }
    IClientDataTable78* GetTable78() override { return &ClientDataStore().t78; }
    IClientDataTable79* GetTable79() override { return &ClientDataStore().t79; }
    IClientDataTable81* GetTable81() override { return &ClientDataStore().t81; }
    IClientDataTable82* GetTable82() override { return &ClientDataStore().t82; }
    IClientDataTable72* GetTable72() override { return &ClientDataStore().t72; }
    IClientDataTable11* GetTable11() override { return &ClientDataStore().t11; }
    IClientDataTable12* GetTable12() override { return &ClientDataStore().t12; }
    IClientDataTable34* GetTable34() override { return &ClientDataStore().t34; }
    IClientDataTable38* GetTable38() override { return &ClientDataStore().t38; }
    IClientDataTable36* GetTable36() override { return &ClientDataStore().t36; }
    IClientDataTable71* GetTable71() override { return &ClientDataStore().t71; }
    IVipAwardData* QueryVipAwardData() override { return &ClientDataStore().vipAward; }
    IClientDataTable39* QueryQuizAdvertData() override { return &ClientDataStore().t39; }
    IClientDataTable09* QueryNumenData() override { return &ClientDataStore().t09; }
    IClientDataTable51* QuerySearchSiteData() override { return &ClientDataStore().t51; }
    IClientDataTable85* GetTable85() override { return &ClientDataStore().t85; }
    IClientDataTable86* GetTable86() override { return &ClientDataStore().t86; }
    IClientDataTable87* GetTable87() override { return &ClientDataStore().t87; }
    IClientDataTable83* GetTable83() override { return &ClientDataStore().t83; }
    IClientDataTable88* GetTable88() override { return &ClientDataStore().t88; }
    IClientDataTable55* GetTable55() override { return &ClientDataStore().t55; }
    IClientDataTable80* GetTable80() override { return &ClientDataStore().t80; }
    IClientDataTable84* GetTable84() override { return &ClientDataStore().t84; }
};

}  // namespace

// The manager needs no word of this, as it goes through the same holder on its next call.
void ReloadClientData() { ClientDataHolder().Reload(); }

}  // namespace platform::data

// One manager object for the whole process, built at the first call and owned by this function.
// Fetching it loads nothing by itself; the store is first asked for by LoadData or a getter.
IClientDataMgr* QueryClientDataMgr() {
    static platform::data::CClientDataMgr manager;
    return &manager;
}

namespace platform::data {

const char* IClientDataTable46::GetName(int nPower) const {
    const CPowerPictureInfo* pBest = nullptr;
    for (int i = 0; i < GetAmount(); ++i) {
        const CPowerPictureInfo* pRow = GetRecord(i);
        // Keeps the highest limit that is not above nPower, whatever the order of the rows. With
        // limits 0, 100 and 500, a power of 250 takes the row of 100 and exactly 500 takes the
        // last one. Of two rows with equal limits the first stays. A power below the lowest limit
        // finds nothing, and the result is null.
        if (pRow->nMinPower <= nPower && (!pBest || pRow->nMinPower > pBest->nMinPower)) pBest = pRow;
    }
    return pBest ? pBest->strPicture.c_str() : nullptr;
}

int CSkillTreeTable::QueryList(int nHeroLevel, BYTE ucProfession, std::vector<const SkillTreeEntry*>& out,
                               int nKind) const {
    // out first receives the complete list for the profession and kind, and is then thinned out in
    // place.
    m_byTree.FindAll(out, ucProfession, nKind);
    size_t nKept = 0;
    // Entries that pass move to the front. nKept is at most the position being read, so the write
    // does not overtake the loop, and the order is kept. With list levels 10, 50, 20 and hero
    // level 30, the entries of 10 and 20 remain. The widening cast makes the comparison signed, so
    // a negative hero level does not turn into a large unsigned number.
    for (const SkillTreeEntry* pEntry : out)
        if (static_cast<I64>(pEntry->dwListLevel) <= nHeroLevel) out[nKept++] = pEntry;
    // Cuts off what the loop left behind the kept entries.
    out.resize(nKept);
    return static_cast<int>(nKept);
}

std::string IClientDataTable47::GetText(BYTE year, BYTE month, BYTE day, BYTE extra) const {
    const CDateTextInfo* pRow = Find(static_cast<DWORD>(extra));
    // An extra without a row of its own uses row 0; without that one too, the text is empty.
    if (!pRow) pRow = Find(static_cast<DWORD>(0));
    if (!pRow) return std::string();
    std::string out;
    const std::string& f = pRow->strFormat;
    for (size_t i = 0; i < f.size(); ++i) {
        // Near the end of the format fewer than three characters are compared, which cannot match,
        // so a cut-off "{y" is copied as it stands. The same goes for other letters in braces.
        if (f.compare(i, 3, "{y}") == 0 || f.compare(i, 3, "{m}") == 0 || f.compare(i, 3, "{d}") == 0) {
            const char c = f[i + 1];
            // The byte is passed to to_string as an int, so it prints as digits and not as a
            // character, with no padding: "{y}-{m}-{d}" with 24, 3, 9 gives "24-3-9".
            out += std::to_string(c == 'y' ? year : (c == 'm' ? month : day));
            // Two characters here and one from the loop step over the three of the placeholder.
            i += 2;
        } else {
            out += f[i];
        }
    }
    return out;
}

}  // namespace platform::data
