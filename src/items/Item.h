// An item of the hero's packages and stores.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/ItemBestionAttr.h"
#include "items/ItemTipValues.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"

// The creature record a creature item carries.
struct CCreatureRecord {
    DWORD dwState;  // 1 preferred, 2 after a boost
    DWORD dwKey1;   // / 1,000: the level band
    DWORD dwKey2;
    DWORD dwKey3;
    // The creature's two skill bytes (role data skill records).
    BYTE ucSkill[2] = {};
    // Its flag word (flag 8: not plain) and its stored word.
    DWORD dwFlags = 0;
    DWORD dwStored = 0;
};

// The sort code of a type id: 101 to 121 the equipment sorts, 0 for the
// eight-digit class-10 ids, -1 outside the table.
int ItemTypeToSort(DWORD idType);
inline BOOL IsEquipmentSort(int nSort) { return nSort > 100 && nSort <= 121; }

// The icon of an item type, drawn as CItem::ShowIcon draws it.
void ShowItemTypeIcon(DWORD idType, int x, int y, BOOL bHalf, int nWidth, int nEdge);

// The quality grade of an item type: the last digit of its id.
inline int ItemTypeQuality(DWORD idType) { return static_cast<int>(idType % 10); }
// The frame effect of a quality grade (entry of the quality-frame table); null
// while no table names one.
const char* GetQualityFrameName(int nEntry);

// The creature extension of the items of type classes 107 and 108.
struct ItemPetInfo {
    // The twenty attributes of the item attribute message.
    WORD usAttr[20] = {};
    // The feeding count the exp-ball and feeding answers store.
    BYTE ucFeedCount = 0;
    // The mirror flag word of the hatching slot.
    DWORD dwMirrorFlag = 0;
    // The creature store record's values by their record offset.
    std::map<WORD, DWORD> mapValue;
    // Value 36 of the store record was 0.
    BOOL bZeroValue = FALSE;
    // Value 44 of the store record was 0; the tick it arrived.
    BOOL bNoValue44 = FALSE;
    DWORD dwValue44Tick = 0;
    // The creature's link value, carried over when the item is refreshed.
    DWORD dwLinkValue = 0;
    // The pending vendor sale: six words while one is pending, else none.
    std::vector<DWORD> vecSaleRecord;
    // The item power, counsellor value, grade and grade value the server sets.
    WORD usPower = 0;
    DWORD dwCounsellor = 0;
    int nGrade = 0;
    DWORD dwGradeValue = 0;
    // The extension's two gem bytes.
    BYTE ucGem[2] = {};
    // The creature's life and maximum life as its item keeps them.
    DWORD dwLife = 0;
    DWORD dwMaxLife = 0;
};

// An owned extension that a copy of the item duplicates.
template <typename T>
class CItemExt {
public:
    CItemExt() = default;
    CItemExt(const CItemExt& other) : m_p(other.m_p ? std::make_unique<T>(*other.m_p) : nullptr) {}
    CItemExt& operator=(const CItemExt& other) {
        m_p = other.m_p ? std::make_unique<T>(*other.m_p) : nullptr;
        return *this;
    }
    T* get() const { return m_p.get(); }
    T* operator->() const { return m_p.get(); }
    explicit operator bool() const { return m_p != nullptr; }
    void reset(T* p = nullptr) { m_p.reset(p); }

private:
    std::unique_ptr<T> m_p;
};

class CItem {
public:
    CItem() = default;
    CItem(DWORD id, DWORD idType) : m_id(id), m_idType(idType) {}
    CItem(const CItem& other) = default;
    CItem& operator=(const CItem&) = delete;
    virtual ~CItem() = default;
    // Deletes the item; 0.
    virtual int Release();
    // Looks the type up in the item type table: FALSE for an id or type 0 or
    // an unknown type (the item is left as it was). A creature type gets its
    // extension.
    BOOL Create(DWORD idItem, DWORD idType);
    DWORD GetID() const { return m_id; }
    DWORD GetTypeID() const { return m_idType; }
    void SetTypeID(DWORD idType) { m_idType = idType; }
    void SetID(DWORD id) { m_id = id; }
    // The role whose equipment the item is (a preview of another player's).
    OBJID GetOwnerId() const { return m_idOwner; }
    void SetOwnerId(OBJID id) { m_idOwner = id; }
    // The sort of the item type: its leading digits (type / 10,000).
    DWORD GetSort() const { return m_idType / 10000; }
    // Items of kinds 104 to 106 (type / 1000000): the type's thousands group
    // below a million; 0 for every other item.
    DWORD GetWeaponType() const {
        const DWORD dwKind = m_idType / 1000000;
        return dwKind >= 104 && dwKind <= 106 ? m_idType % 1000000 / 1000 : 0;
    }
    // The stack count.
    int GetAmount() const { return m_nAmount; }
    void SetAmount(int nAmount) { m_nAmount = nAmount; }
    // A mana item (kind "MagicWafer"); set by whoever knows the item's kind.
    BOOL IsMagicWafer() const { return m_bMagicWafer; }
    void SetMagicWafer(BOOL bWafer) { m_bMagicWafer = bWafer; }

    // The item type's icon ("Item<type>" of "ani/ItemMinIcon.Ani", one frame
    // per 100 ms when it has more): scaled to nWidth when it is not -1, else
    // at half size when bHalf is set, else nEdge by nEdge.
    void ShowIcon(int x, int y, BOOL bHalf, int nWidth, int nEdge) const;
    // An experience ball's fill gauge and a seminar plant's mark, w by h
    // (0: the natural size). So far both draw the item's icon.
    void ShowExpBallFill(int x, int y, int w, int h) const;
    void ShowSeminarMark(int x, int y, int w, int h) const;

    // Tests the item actions make (property 1 and 64, monopoly 1, 8, 32, 64).
    BOOL TestProperty(DWORD dwMask) const {
        return (dwMask == 0 && m_ucProperty == 0) || (m_ucProperty & dwMask) != 0;
    }
    BOOL TestMonopoly(DWORD dwMask) const {
        return (dwMask == 0 && m_ucMonopoly == 0) || (m_ucMonopoly & dwMask) != 0;
    }
    // 1 for type class 107, 2 for class 108, else 0 (class = type / 100000).
    int GetUseClass() const {
        const DWORD dwClass = m_idType / 100000;
        return dwClass == 107 ? 1 : dwClass == 108 ? 2 : 0;
    }
    BOOL IsEquipment() const { return GetSort() >= 101 && GetSort() <= 121; }
    // The value that orders items of one sort (0: not compared).
    DWORD GetCompareValue() const { return m_dwCompareValue; }
    void SetCompareValue(DWORD dw) { m_dwCompareValue = dw; }
    DWORD m_dwCompareValue = 0;
    // Equipment by the sort code of the type id (ItemTypeToSort).
    BOOL IsEquipmentType() const { return IsEquipmentSort(ItemTypeToSort(m_idType)); }
    BOOL IsFullDurability() const { return m_nDurability >= m_nMaxDurability; }
    // The client data kind of the item's type ("MemoryStone", "Distillate" ...).
    void SetKindName(const char* pszKind) { m_strKind = pszKind ? pszKind : ""; }
    BOOL IsMemoryStone() const { return m_strKind == "MemoryStone" || IsKind("MemoryStone"); }
    // Mounts of which at most one may be called out at a time.
    BOOL IsSpecialMount() const { return m_strKind == "SpecialMount" || IsKind("SpecialMount"); }
    BOOL IsKillCounting() const { return m_strKind == "KillCounting" || IsKind("KillCounting"); }
    BOOL IsDistillate() const { return m_strKind == "Distillate" || IsKind("Distillate"); }
    BOOL IsInvitation() const { return m_strKind == "Invitation" || IsKind("Invitation"); }
    BOOL IsExpCrystal() const { return m_strKind == "Expcrystal" || IsKind("Expcrystal"); }
    // The cool-down count the server gives potions; with a positive count
    // types 1010000 to 1010999 show the hero's first cooling timer, types
    // 1011000 to 1011999 its second (-1: neither).
    int m_nCoolDownCount = 0;
    // The item-link group (1 to 4) whose record holds this item; 0 none.
    int GetLinkNumber() const { return m_objTip.nLinkNumber; }
    int GetCoolingTimerIndex() const {
        if (m_nCoolDownCount <= 0) return -1;
        if (m_idType > 1009999 && m_idType < 1011000) return 0;
        if (m_idType > 1010999 && m_idType < 1012000) return 1;
        return -1;
    }
    BOOL IsExpBall() const { return m_strKind == "Expball" || IsKind("Expball"); }
    // The kinds of items used on a role or a creature.
    BOOL IsMedicaAttribute() const { return IsKindNamed("MedicaAttribute"); }
    BOOL IsBstLock() const { return IsKindNamed("BstLock"); }
    BOOL IsAddBstRebornTimes() const { return IsKindNamed("AddBstRebornTimes"); }
    BOOL IsMoonBoxCommon() const { return IsKindNamed("MoonBoxCommon"); }
    BOOL IsMedicaBstStar() const { return IsKindNamed("MedicaBstStar"); }
    BOOL IsMedicaEletric() const { return IsKindNamed("MedicaEletric"); }
    BOOL IsMoonBoxEx() const { return IsKindNamed("MoonBoxEx"); }
    // The quality digit of the type id.
    int GetQuality() const { return ItemTypeQuality(m_idType); }
    // The attribute bytes A, B and E the account-security advice weighs.
    BYTE m_ucAttribA = 0;
    BYTE m_ucAttribB = 0;
    BYTE m_ucAttribE = 0;
    BOOL IsMedicaBstRelive() const { return IsKindNamed("MedicaBstRelive"); }
    BOOL IsKindNamed(const char* pszKind) const { return m_strKind == pszKind || IsKind(pszKind); }
    // The map a memory stone keeps (0 none); a creature item's grade byte.
    OBJID m_idMemoryMap = 0;
    BYTE m_ucGrade = 0;
    // TRUE when the client data's item kind of that name lists the item's type.
    BOOL IsKind(const char* pszKind) const;
    // The three gem bytes (255: an empty slot).
    BYTE m_ucGem[3] = {};
    // Values the server sets in the creature extension; nothing without one.
    void SetCreatureLife(DWORD dwLife, DWORD dwMaxLife) {
        if (!m_pPetInfo) return;
        m_pPetInfo->dwLife = dwLife;
        m_pPetInfo->dwMaxLife = dwMaxLife;
    }
    DWORD GetCreatureLife() const { return m_pPetInfo ? m_pPetInfo->dwLife : 0; }
    DWORD GetCreatureMaxLife() const { return m_pPetInfo ? m_pPetInfo->dwMaxLife : 0; }
    void SetPowerValue(WORD usValue) {
        if (m_pPetInfo) m_pPetInfo->usPower = usValue;
    }
    void SetCounsellorValue(DWORD dwValue) {
        if (m_pPetInfo) m_pPetInfo->dwCounsellor = dwValue;
    }
    void SetGrade(int nGrade) {
        if (m_pPetInfo) m_pPetInfo->nGrade = nGrade;
    }
    void SetGradeValue(DWORD dwValue) {
        if (m_pPetInfo) m_pPetInfo->dwGradeValue = dwValue;
    }
    // The display name: the creature's own name, else the name given, else the type's.
    const char* GetName() const;
    void SetName(const char* pszName) { m_strName = pszName ? pszName : ""; }
    // The bound item's refusal text (1 sell, 5 trade).
    const char* GetFlagText(int nKind) const { return nKind == 1 || nKind == 5 ? "bound" : ""; }

    BYTE m_ucProperty = 0;
    BYTE m_ucMonopoly = 0;
    BYTE m_ucAdditionLevel = 0;
    // The cultivation-valid flag and the three special bytes of a creature item.
    BYTE m_ucXiuzhenValid = 0;
    // The item's cultivation mark: 0 while cultivation may not use it.
    BYTE GetXiuzhenFlag() const { return m_ucXiuzhenValid; }
    BYTE m_ucSpecial[3] = {};
    // Fighting values of the item record.
    short m_sDodge = 0;
    WORD m_usItemValue1 = 0;   // the first attribute value of the record (total 1)
    short m_sDefence = 0;
    WORD m_usMagicAttack = 0;
    WORD m_usMagicDefence = 0;
    DWORD m_dwItemValue5 = 0;  // the fifth attribute value (total 5)
    DWORD m_dwGrowth = 0;
    DWORD m_idLinkedType = 0;
    DWORD m_dwBound = 0;
    int m_nDurability = 0;
    int m_nMaxDurability = 0;
    // How often the item was noticed since the bag was last looked at.
    int GetNoticeCount() const { return m_nNoticeCount; }
    void SetNoticeCount(int nCount) { m_nNoticeCount = nCount; }
    // The mark byte of the bag.
    BYTE GetMark() const { return m_ucMark; }
    void SetMark(BYTE ucMark) { m_ucMark = ucMark; }

    // The values of the item records (the item messages name them by the
    // offsets of the full item record).
    DWORD m_dwAmountLimit = 0;
    BYTE m_ucAttr[5] = {};       // sockets, two attribute bytes, the addition level
    BYTE m_ucPosition = 0;       // package or equipment position of the record
    DWORD m_dwBoothPrice = 0;    // booth price in money
    int m_nBoothEMoney = 0;      // booth price in magic stones
    int m_nData1 = 0;            // the value word (28)
    DWORD m_dwData2 = 0;         // value 36
    DWORD m_dwData3 = 0;         // value 40
    DWORD m_dwData4 = 0;         // value 44
    // A creature item: its creature is a ghost, and the value a ghost's
    // item receives from the interaction handler.
    void SetPetDead(BOOL bDead) { m_bPetDead = bDead; }
    BOOL IsPetDead() const { return m_bPetDead; }
    BOOL m_bPetDead = FALSE;
    DWORD m_dwGhostValue = 0;
    int m_nData5 = 0;            // value 56
    DWORD m_dwLock = 0;          // the state word: 0 free, 1 locked, else the unlock time
    DWORD m_dwData6 = 0;         // value 68
    DWORD m_dwValue[4] = {};     // the four small values (48 to 51)
    BYTE m_ucData10 = 0;         // value 52
    int m_nData8 = 0;            // value 74
    int m_nStoredExp = 0;        // the stored amount of exp balls and creatures
    DWORD m_dwFlags = 0;         // status flags
    BOOL m_bGuideFlag = FALSE;   // a press on it in the bag is a beginner event
    int m_nSecondsLeft = 0;      // remaining time in seconds (negative: over)
    DWORD m_dwLeftTick = 0;      // the tick a positive remaining time arrived
    // The list a detained item is in (1 to 4).
    int m_nDetainedList = 0;
    // The state word: 0 free, 1 locked, other values unlocking.
    DWORD QueryState() const { return m_dwLock; }
    BOOL TestStatus(DWORD dwBits) const { return (m_dwFlags & dwBits) != 0; }
    // Free, valuable equipment that asks for care before it leaves the hero.
    BOOL IsPrecious() const;
    // The remaining time; above 0 also stamps the current tick.
    void SetSecondsLeft(int nSeconds);

    // The 16-byte text of use class 0 and the creature's own name (15 characters kept).
    const char* GetEngrave() const { return m_szEngrave; }
    void SetEngrave(const char* pszText);
    const char* GetPetName() const { return m_szPetName; }
    void SetPetName(const char* pszName);

    // Smelt level: the level count is the unbroken run of levels 1, 2 ... the
    // item type table has; the maximum is the smaller of it and the type's top
    // level. A level above the maximum is refused (FALSE, nothing changes); a
    // level at the maximum stores experience 0.
    BOOL SetSmelt(int nLevel, int nExp);
    int GetSmeltLevel() const { return m_nSmeltLevel; }
    int GetSmeltExp() const { return m_nSmeltExp; }
    int GetSmeltMax() const { return m_nSmeltMax; }

    // The invitation item's code and texts.
    void SetInvitation(DWORD dwCode, const char* pszText1, const char* pszText2);
    DWORD GetInviteCode() const { return m_dwInviteCode; }
    const std::string& GetInviteText(int n) const { return n == 0 ? m_strInvite1 : m_strInvite2; }
    BOOL m_bInvitation = FALSE;

    // The creature extension (type classes 107 and 108), null for other items.
    ItemPetInfo* GetPetInfo() { return m_pPetInfo.get(); }
    const ItemPetInfo* GetPetInfo() const { return m_pPetInfo.get(); }
    void SetPetAttr(int nIndex, WORD usValue) {
        if (m_pPetInfo && nIndex >= 0 && nIndex < 20) m_pPetInfo->usAttr[nIndex] = usValue;
    }
    WORD GetPetAttr(int nIndex) const {
        return m_pPetInfo && nIndex >= 0 && nIndex < 20 ? m_pPetInfo->usAttr[nIndex] : 0;
    }
    // The pending vendor sale of a creature item (24 bytes: the third word is
    // its time stamp), kept in the creature extension; an item without the
    // extension ignores it. Null while none is pending.
    void SetPetTimer(const DWORD* pRecord) {
        if (m_pPetInfo && pRecord) m_pPetInfo->vecSaleRecord.assign(pRecord, pRecord + 6);
    }
    const DWORD* GetPetTimer() const {
        return m_pPetInfo && !m_pPetInfo->vecSaleRecord.empty() ? m_pPetInfo->vecSaleRecord.data() : nullptr;
    }
    void ClearPetTimer() {
        if (m_pPetInfo) m_pPetInfo->vecSaleRecord.clear();
    }
    DWORD GetMirrorFlag() const { return m_pPetInfo ? m_pPetInfo->dwMirrorFlag : 0; }
    void SetMirrorFlag(DWORD dwFlag) {
        if (m_pPetInfo) m_pPetInfo->dwMirrorFlag = dwFlag;
    }

    // What the creature tips read: the type's name and description, the
    // creature's level, extra value, fields I1 to I9, trait ids T1 to T3 and
    // its attribute record (null for items without one).
    const char* GetTypeName() const;
    const char* GetTypeDesc() const;
    int m_nCreatureLevel = 0;
    // A counting item of the second store: its countdown in seconds from its
    // start time (ms).
    DWORD m_dwCountdown = 0;
    DWORD m_dwCountStart = 0;
    DWORD m_dwExtraValue = 0;
    WORD m_usI1 = 0;
    WORD m_usI2 = 0;
    WORD m_usI3 = 0;
    short m_sI4 = 0;
    WORD m_usI5 = 0;
    WORD m_usI6 = 0;
    DWORD m_dwI7 = 0;
    DWORD m_dwI8 = 0;
    DWORD m_dwI9 = 0;
    BYTE m_ucTrait[3] = {};
    CItemBestionAttr* GetBestionAttr() const { return m_pBestionAttr.get(); }
    void SetBestionAttr(const CItemBestionAttr& attr) { m_pBestionAttr.reset(new CItemBestionAttr(attr)); }
    // F19 + F20 x (creature level - 1) / 1000; 0 without the attribute record.
    int GetLevelledValue() const;
    // What only the item tooltip shows.
    ItemTipValues m_objTip;
    // The item actions' tests: the state query (1 state 0, 2 state 1, 4 any
    // other), the 16-bit kind word, the required level and stacking.
    BOOL QueryState(DWORD dwQuery) const {
        return ((dwQuery & 1) && m_dwLock == 0) || ((dwQuery & 2) && m_dwLock == 1) || ((dwQuery & 4) && m_dwLock > 1);
    }
    WORD m_usKind = 0;
    BOOL TestKind(WORD usMask) const { return (m_usKind & usMask) != 0; }
    BYTE m_ucReqLevel = 0;
    BOOL IsStackable() const { return m_dwAmountLimit > 1; }
    // The item's own check of its state byte: a tens digit of 2 refuses with
    // 310069, a units digit of 1 with 220195; FALSE with the text id out.
    BYTE m_ucCheckState = 0;
    BOOL CheckAllowed(DWORD* pidText) const {
        DWORD idText = 0;
        if (m_ucCheckState / 10 % 10 == 2) idText = 310069;
        else if (m_ucCheckState % 10 == 1) idText = 220195;
        if (pidText) *pidText = idText;
        return idText == 0;
    }
    // The creature attribute record's restriction value (above 0: restricted).
    int GetRestrictionValue() const { return m_nRestriction; }
    int m_nRestriction = 0;

    // The pet item values of the mount requests: the item's level, its
    // 16-bit amount word (at least 100 to mount), the in-use word of its
    // creature record and the type flags (4 mountable, 8 rideable).
    WORD m_usLevel = 0;
    // The pet item's attach value (the automatic attach order's score).
    short m_sAttachValue = 0;
    // The item's three skill bytes (role data skill records).
    BYTE m_ucSkill[3] = {};
    // The required profession byte (0: any) and the time limit: a limited
    // item is not expired before its end time.
    BYTE m_ucReqProfession = 0;
    BOOL m_bTimeLimited = FALSE;
    DWORD m_dwLimitEnd = 0;
    BOOL IsNotExpired(DWORD dwNow) const { return m_bTimeLimited && dwNow < m_dwLimitEnd; }
    WORD m_usPetAmount = 0;
    DWORD m_dwPetInUse = 0;
    DWORD m_dwTypeFlags = 0;
    BOOL TestTypeFlag(DWORD dwFlag) const { return (m_dwTypeFlags & dwFlag) != 0; }
    // Null for items that carry no creature.
    CCreatureRecord* GetCreatureRecord() { return m_bCreature ? &m_creature : nullptr; }
    void SetCreatureRecord(const CCreatureRecord& record) {
        m_creature = record;
        m_bCreature = true;
    }

private:
    DWORD m_id = 0;
    DWORD m_idType = 0;
    char m_szEngrave[16] = {};
    char m_szPetName[16] = {};
    int m_nSmeltLevel = 0;
    int m_nSmeltExp = 0;
    int m_nSmeltMax = 12;
    DWORD m_dwInviteCode = 0;
    std::string m_strInvite1;
    std::string m_strInvite2;
    CItemExt<ItemPetInfo> m_pPetInfo;
    CItemExt<CItemBestionAttr> m_pBestionAttr;
    CCreatureRecord m_creature{};
    bool m_bCreature = false;
    int m_nAmount = 1;
    OBJID m_idOwner = 0;
    BOOL m_bMagicWafer = FALSE;
    std::string m_strKind;
    std::string m_strName;
    int m_nNoticeCount = 0;
    BYTE m_ucMark = 0;
};
