// An item of the hero's packages and stores.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/ItemBestionAttr.h"
#include "items/ItemTipValues.h"
#include "items/ItemTypeData.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"

// The creature record a creature item carries.
struct CCreatureRecord {
    DWORD dwState;  // 1 preferred, 2 after a boost
    DWORD dwKey1;   // / 1,000: the level band
    DWORD dwKey2;
    DWORD dwKey3;
    // The growth value: the level times 1,000 plus the level's progress.
    DWORD dwGrowth = 0;
    // The creature's two skill bytes (role data skill records).
    BYTE ucSkill[2] = {};
    // Its flag word (flag 8: not plain) and its stored word.
    DWORD dwFlags = 0;
    DWORD dwStored = 0;
    // Not 0 while the creature is busy; the role id of its keeper; the
    // rebirth allowance added to its type's.
    DWORD dwLock = 0;
    DWORD idLocation = 0;
    DWORD dwExtraAllowance = 0;
    // The last fusion's gains: seven (the first in hundredths, the others in
    // thousandths), then seven whole numbers; cleared when its report closes.
    WORD usGain[14] = {};
    // The kind of level table of the creature's experience, the level-cap
    // word (/ 100,000 a level) and the luck value.
    DWORD dwLevelKind = 1;
    DWORD dwLevelCap = 0;
    DWORD dwLuck = 0;
};

// The sort code of a type id: 101 to 121 the equipment sorts, 0 for the
// eight-digit class-10 ids, -1 outside the table.
int ItemTypeToSort(DWORD idType);
inline BOOL IsEquipmentSort(int nSort) { return nSort > 100 && nSort <= 121; }
// The type code: the low six digits of the eight-digit class-10 ids, the low
// five of the classes 4, 5, 7, 8 and 10, else -1.
int ItemTypeCode(DWORD idType);
// Tests of the two digits idType / 10 % 100.
BOOL IsTypeTens98Or99(DWORD idType);
BOOL IsTypeTensSetA(DWORD idType);
BOOL IsTypeTensSetB(DWORD idType);
inline BOOL IsSmeltBallType(DWORD idType) { return idType == 2010020; }
inline BOOL IsSmeltLevelFull(int nLevel) { return nLevel == 12; }
inline BOOL IsEquipPosition(int nPosition) { return nPosition >= 20 && nPosition <= 34; }
// Membership of the client data's named item kind "Distillate".
BOOL IsDistillateType(DWORD idType);
// A picture of the interface's control animations (frame 0 of the title),
// sized as CItem::ShowIcon sizes the icon.
void ShowItemPicture(int x, int y, const char* pszTitle, BOOL bHalf, int nSize, int nSquare);

// The icon of an item type, drawn as CItem::ShowIcon draws it.
void ShowItemTypeIcon(DWORD idType, int x, int y, BOOL bHalf, int nWidth, int nEdge);

// The smelt level of an item type: for type classes 4 to 10 (type id /
// 100000) its last five digits, else -1; gems lie in 38000 to 38999.
inline int ItemTypeSmeltLevel(DWORD idType) {
    const DWORD dwClass = idType / 100000;
    return dwClass >= 4 && dwClass <= 10 ? static_cast<int>(idType % 100000) : -1;
}
// The quality of an item type: a last digit of 1 to 5, else 0.
inline int ItemTypeQuality(DWORD idType) {
    const int n = static_cast<int>(idType % 10);
    return n >= 1 && n <= 5 ? n : 0;
}
// The frame effect of a quality grade (entry of the quality-frame table); null
// while no table names one.
const char* GetQualityFrameName(int nEntry);

// The creature extension of the items of type classes 107 and 108.
struct ItemPetInfo {
    // The twenty attributes of the item attribute message.
    WORD usAttr[20] = {};
    // The feeding count the exp-ball and feeding answers store.
    BYTE ucFeedCount = 0;
    // 1 once the egg is identified.
    DWORD dwIdentified = 0;
    // The creature store record's values by their record offset.
    std::map<WORD, DWORD> mapValue;
    // Value 36 of the store record was 0.
    BOOL bZeroValue = FALSE;
    // The creature's link value, carried over when the item is refreshed.
    DWORD dwLinkValue = 0;
    // The pending vendor sale: six words while one is pending, else none.
    std::vector<DWORD> vecSaleRecord;
    // The item power, counsellor value, grade and grade value the server sets.
    WORD usPower = 0;
    DWORD dwCounsellor = 0;
    int nGrade = 0;
    DWORD dwGradeValue = 0;
    // The extension's two further socket bytes.
    BYTE ucGem[2] = {};
    // The creature's life and maximum life as its item keeps them.
    DWORD dwLife = 0;
    DWORD dwMaxLife = 0;
    // The creature's mark byte, dead flag and bits word.
    BYTE ucMark = 0;
    DWORD dwDead = 0;
    WORD usBits = 0;
    // Values the creature messages store.
    WORD usValue28 = 0;
    DWORD dwValue32 = 0;
    DWORD dwTag = 0;
    DWORD dwValue200 = 0;
    // The creature value: its level times 1,000 and the level's progress.
    DWORD dwCreatureValue = 0;
    // Class bits 16, 32, ... 16384 give the class index 1 to 11.
    WORD usClassBits = 0;
    // The 32-bit value groups: three after the bits word and five cleared
    // on reset. The initial values, growths and agility are the creature
    // attribute message's numbers 26 to 36, 48 and 49 (GetBstAttr).
    DWORD dwBitsValue[3] = {};
    DWORD dwClearedValue[5] = {};
    // 1 after a reset.
    DWORD dwResetFlag = 1;
    // The feeding end, seconds since 1970 (0: none).
    DWORD dwFeedEnd = 0;
    // Not 0 while the creature is registered as totem.
    DWORD dwTotem = 0;
    // The ranking code (ranked while its low 16 bits are not 0) and the
    // ranking effect's record key; the soul contract period's end (0: none).
    DWORD dwRankCode = 0;
    DWORD dwRankEffect = 0;
    DWORD dwContractEnd = 0;
    // What the bestion window reads of the record: the sealed value, the
    // second rebirth value, the crown (index, 0 none, and its record key),
    // the magic crystals fed, the lock value and the flag byte (bits 2, 8).
    DWORD dwSealed = 0;
    DWORD dwSecondRebirth = 0;
    WORD usCrownIndex = 0;
    DWORD dwCrownRecord = 0;
    DWORD dwCrystal = 0;
    DWORD dwLockValue = 0;
    BYTE ucRecordFlag = 0;
    // The rebirth counts the creature has taken today (at most 30 a day).
    int nRebornToday = 0;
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

// Empties the creature description cache whenever an item is built or
// destroyed, so the cache only serves lookups between two such events.
struct CPetDescribeReset {
    CPetDescribeReset();
    CPetDescribeReset(const CPetDescribeReset&);
    CPetDescribeReset& operator=(const CPetDescribeReset&) = default;
    ~CPetDescribeReset();
};

class CItem {
public:
    CItem() = default;
    CItem(DWORD id, DWORD idType) : m_idItem(id), m_idType(idType) {}
    CItem(const CItem& other) = default;
    CItem& operator=(const CItem&) = delete;
    // Deletes the item; 0.
    virtual int Release();
    virtual DWORD GetID() const { return m_idItem; }
    virtual ~CItem() = default;
    // Looks the type up in the item type table: FALSE for an id or type 0 or
    // an unknown type (the item is left as it was). A creature type gets its
    // extension.
    BOOL Create(DWORD idItem, DWORD idType);
    DWORD GetTypeID() const { return m_idType; }
    void SetTypeID(DWORD idType) { m_idType = idType; }
    void SetID(DWORD id) { m_idItem = id; }
    // The role whose equipment the item is (a preview of another player's).
    OBJID GetOwnerId() const { return m_idOwner; }
    void SetOwnerId(OBJID id) { m_idOwner = id; }
    // Derived from the type id.
    int GetSort() const { return ItemTypeToSort(m_idType); }
    int GetTypeCode() const { return ItemTypeCode(m_idType); }
    int GetQuality() const { return ItemTypeQuality(m_idType); }
    // A last digit of 2 to 9 gives 1 to 8, else 0.
    int GetQualityRank() const {
        const int n = static_cast<int>(m_idType % 10);
        return n >= 2 ? n - 1 : 0;
    }
    // Sorts 104 to 106: idType % 1000000 / 1000; else 0.
    int GetWeaponKind() const {
        const int nSort = GetSort();
        return nSort >= 104 && nSort <= 106 ? static_cast<int>(m_idType % 1000000 / 1000) : 0;
    }
    BOOL IsSmeltBall() const { return IsSmeltBallType(m_idType); }
    BOOL IsGiftBall() const { return m_idType == 2010030; }
    BOOL IsExpBallKind() const { return m_idType == 723000 || m_idType == 723001 || m_idType == 810010; }
    // Classes 1, 4 and 9 and the smelt ball, never types 190000 to 190999.
    BOOL IsSmeltable() const;
    BOOL IsSort0Or4() const { return GetSort() == 0 || GetSort() == 4; }
    // The sort code; side 0 for sorts 101 to 112, 1 for 113 to 121, else -1.
    int GetEquipSide(int& nSide) const;
    // 3 for sort-0 items whose type code / 1000 is 31 to 38; else 0.
    int GetTypeCodeGroup() const;
    // The type record as Create copied it.
    const ItemTypeInfo& GetInfo() const { return m_info; }
    ItemTypeInfo& GetInfo() { return m_info; }
    // Clears the creature extension's values (see the source for which).
    void ResetPetInfo();
    // The stack count.
    int GetAmount() const { return m_nAmount; }
    void SetAmount(int nAmount) { m_nAmount = nAmount; }
    // Marks the item as a mana item without asking the client data.
    void SetMagicWafer(BOOL bWafer) { m_bMagicWafer = bWafer; }

    // The type's icon (role data picture of the type, one frame per 100 ms
    // when it has more): scaled to nSize percent of its width when nSize is
    // not -1, else halved, else nSquare by nSquare; then its smelt mark.
    void ShowIcon(int x, int y, BOOL bHalf, int nSize, int nSquare) const;
    // An experience ball's fill picture and a seminar plant's mark, scaled to
    // nSize when nSize and nScale are given.
    void ShowExpBallFill(int x, int y, int nSize, int nScale) const;
    void ShowSeminarMark(int x, int y, int nSize, int nScale) const;

    // Tests the item actions make (property 1 and 64, monopoly 1, 8, 32, 64).
    BOOL TestProperty(DWORD dwMask) const {
        return (dwMask == 0 && m_ucProperty == 0) || (m_ucProperty & dwMask) != 0;
    }
    BOOL TestMonopoly(DWORD dwMask) const {
        return (dwMask == 0 && m_ucMonopoly == 0) || (m_ucMonopoly & dwMask) != 0;
    }
    // Sort 0 only: 1 for type class 107, 2 for class 108, else 0.
    int GetUseClass() const {
        if (GetSort() != 0) return 0;
        const DWORD dwClass = m_idType / 100000;
        return dwClass == 107 ? 1 : dwClass == 108 ? 2 : 0;
    }
    // Mask 0 asks whether the bits are 0; else whether every mask bit is set.
    BOOL TestTargetBits(WORD usMask) const {
        return usMask == 0 ? m_info.usTarget == 0 : (m_info.usTarget & usMask) == usMask;
    }
    // The rule of TestProperty on the extension's bits word; FALSE without one.
    BOOL TestPetBits(WORD usMask) const {
        if (!m_pPetInfo) return FALSE;
        return (usMask == 0 && m_pPetInfo->usBits == 0) || (m_pPetInfo->usBits & usMask) != 0;
    }
    // 1 free, 2 locked, 4 unlocking; any other query FALSE.
    BOOL QueryLock(int nQuery) const {
        switch (nQuery) {
        case 1: return m_dwLock == 0;
        case 2: return m_dwLock == 1;
        case 4: return m_dwLock != 0 && m_dwLock != 1;
        default: return FALSE;
        }
    }
    DWORD GetLock() const { return m_dwLock; }
    // The state word as a mask: 1 free (0), 2 locked (1), 4 any other word
    // (an unlock time).
    BOOL QueryState(int nMask) const {
        const int nState = m_dwLock == 0 ? 1 : m_dwLock == 1 ? 2 : 4;
        return (nState & nMask) != 0;
    }
    // The unlock date of a lock word written yyMMddhhmm.
    void GetLockDate(int& nYear, int& nMonth, int& nDay) const {
        nYear = static_cast<int>(m_dwLock / 100000000);
        nMonth = static_cast<int>(m_dwLock / 10000 % 10000 / 100);
        nDay = static_cast<int>(m_dwLock / 10000 % 100);
    }
    BOOL HasSocketGem(WORD usGem) const;
    BOOL HasSocketValue() const;
    int GetSocketCount() const { return (m_ucAttr[0] != 0) + (m_ucAttr[1] != 0); }
    // Class 108: status 16; class 107: status 0x10000000; else TRUE.
    BOOL IsBindAllowed() const;
    BOOL IsFreeOfBind() const { return m_ucBindState / 10 % 10 != 1 && m_ucBindState / 10 % 10 != 2; }
    BOOL GetBindTextId(DWORD& idText) const;
    // TRUE for every item that is no chat effect; a chat effect is expired
    // once its date (data 4, yyyymmdd) lies before the server's date.
    BOOL IsChatEffectExpired() const;
    // Column 48 bit 64 of the type (looked up afresh) and an amount limit.
    BOOL IsAmountTyped() const;
    DWORD GetRepairCost() const;
    DWORD GetSellPrice() const;
    // Addition values 1, 3, 4, 6 of (type, addition level); 0 without a record.
    int GetAddition1() const { return GetAdditionValue(1); }
    int GetAddition3() const { return GetAdditionValue(3); }
    int GetAddition4() const { return GetAdditionValue(4); }
    int GetAddition6() const { return GetAdditionValue(6); }
    int GetAdditionValue(int nIndex) const;
    WORD GetBaseAttr31() const { return m_info.usBase31; }
    // The seconds left counted from the tick they arrived; 0 once over.
    int GetSecondsLeft() const;
    // The role-data score of the item (its third socket byte and grade for
    // creature items, sockets and addition level for equipment).
    int GetRoleDataInfo() const;
    // Description 0 to 5 of "ini/PetDescribe.ini" for the type into the
    // buffer (at least 256 bytes); "NULL" for index 6 or more.
    char* GetPetDescribe(int nIndex, char* pszBuffer) const;
    // The smelt mark: "+", a tens digit for levels 10 to 19, the units digit.
    void ShowSmeltMark(int x, int y, int nWidth, int nHeight) const;
    // The creature extension's values (0 and no effect without one).
    void SetPetMark(BYTE uc) {
        if (m_pPetInfo) m_pPetInfo->ucMark = uc;
    }
    BYTE GetPetMark() const { return m_pPetInfo ? m_pPetInfo->ucMark : 0; }
    void SetPetValue28(WORD us) {
        if (m_pPetInfo) m_pPetInfo->usValue28 = us;
    }
    WORD GetPetValue28() const { return m_pPetInfo ? m_pPetInfo->usValue28 : 0; }
    void SetPetValue32(DWORD dw) {
        if (m_pPetInfo) m_pPetInfo->dwValue32 = dw;
    }
    DWORD GetPetValue32() const { return m_pPetInfo ? m_pPetInfo->dwValue32 : 0; }
    void SetPetTag(DWORD dw) {
        if (m_pPetInfo) m_pPetInfo->dwTag = dw;
    }
    DWORD GetPetTag() const { return m_pPetInfo ? m_pPetInfo->dwTag : 0; }
    void SetPetValue200(DWORD dw) {
        if (m_pPetInfo) m_pPetInfo->dwValue200 = dw;
    }
    DWORD GetPetValue200() const { return m_pPetInfo ? m_pPetInfo->dwValue200 : 0; }
    // Stores now + seconds as the feeding end (seconds since 1970).
    void SetPetTimeLeft(int nSeconds);
    BOOL IsPetTimeRunning() const;
    int GetPetTimeLeft() const;
    // The first set class bit of 16, 32, ... 16384 as 1 to 11; 0 for none.
    int GetPetClassIndex() const;
    // Stores the dead flag; a dead class-107 creature may post the help
    // command and the corps-war list learns of it in a war map.
    int SetPetDead(int nDead);
    int GetPetDead() const { return m_pPetInfo ? static_cast<int>(m_pPetInfo->dwDead) : 0; }
    // Smelt values.
    BOOL IsSmeltBelowMax() const { return m_nSmeltLevel < m_nSmeltMax; }
    BOOL IsSmeltAtMax() const { return m_nSmeltLevel == m_nSmeltMax; }
    BOOL IsSmeltFull() const { return m_nSmeltLevel == 12; }
    double GetSmeltProgress() const;
    double GetSmeltProgressWith(int nAdd) const;
    int GetSmeltLevelExp() const;
    int GetSmeltBase() const;
    // The experience a level needs (0 outside levels 0 to 11), and the share
    // of it that experience plus an addition fills, at most 1 (level 12
    // counts as needing 2147483647, so nothing fills it).
    static int SmeltLevelExpOf(int nLevel);
    static double SmeltProgressOf(int nLevel, int nExp, int nAdd);
    static BOOL CanAbsorb(const CItem& item, const CItem& other);
    static BOOL PreviewAbsorb(const CItem& item, const CItem& other, int& nLevel, int& nExp, double& dProgress);
    // Text 261000 + type id % 1000000 / 10000 with the required level and
    // the top, or text 260093.
    void GetSmeltText(char* pszBuffer, int nSize) const;
    // The booth prices, the invitation flag and the dialogs' value.
    DWORD GetBoothPrice() const { return m_dwBoothPrice; }
    void SetBoothPrice(DWORD dw) { m_dwBoothPrice = dw; }
    int GetBoothEMoney() const { return m_nBoothEMoney; }
    void SetBoothEMoney(int n) { m_nBoothEMoney = n; }
    BOOL IsInviteValid() const { return m_bInviteValid; }
    void SetInviteValid(BOOL b) { m_bInviteValid = b; }
    DWORD GetExtra() const { return m_dwExtra; }
    void SetExtra(DWORD dw) { m_dwExtra = dw; }
    void SetProperty(BYTE uc) { m_ucProperty = uc; }
    DWORD m_dwData9 = 0;           // set by the syndicate and detained messages
    BOOL m_bInviteValid = TRUE;
    DWORD m_dwExtra = 0;
    DWORD m_dwGhostValue = 0;      // a ghost creature's restored value
    // Amount and amount limit right after Create (a creature item's maximum
    // life in the limit).
    WORD m_usOrigAmount = 0;
    DWORD m_dwOrigAmountLimit = 0;
    // The own store's countdown state.
    DWORD m_dwCountTick = 0;
    int m_nCountShown = 0;
    BOOL m_bCountDone = FALSE;
    BOOL IsEquipment() const { return IsEquipmentSort(GetSort()); }
    // The value that orders items of one sort (0: not compared).
    DWORD GetCompareValue() const { return m_dwCompareValue; }
    void SetCompareValue(DWORD dw) { m_dwCompareValue = dw; }
    DWORD m_dwCompareValue = 0;
    BOOL IsFullDurability() const { return m_nDurability >= m_nMaxDurability; }
    // The client data kind of the item's type ("MemoryStone", "Distillate" ...).
    void SetKindName(const char* pszKind) { m_strKind = pszKind ? pszKind : ""; }
    // Column 47 above 0 puts types 1010000 to 1010999 into the first cooling
    // group, 1011000 to 1011999 into the second.
    BOOL IsCoolingGroup1() const { return m_info.sCoolingGroup > 0 && m_idType >= 1010000 && m_idType <= 1010999; }
    BOOL IsCoolingGroup2() const { return m_info.sCoolingGroup > 0 && m_idType >= 1011000 && m_idType <= 1011999; }
    // The hero's cooling timer of the group (0 or 1); -1 for neither.
    int GetCoolingTimerIndex() const { return IsCoolingGroup1() ? 0 : IsCoolingGroup2() ? 1 : -1; }
    // The item-link group (1 to 4) whose record holds this item; 0 none.
    int GetLinkNumber() const { return m_objTip.nLinkNumber; }
    // The 32-bit alchemy value its tooltip shows (text 240110).
    DWORD GetAlchemyValue() const { return m_objTip.dwValue240110; }
    // Named item kinds of the client data: each passes its kind name and the
    // type id to the item-kind table.
    BOOL IsEquipBinder() const { return IsKindNamed("EquipBinder"); }
    BOOL IsChatEffect() const { return IsKindNamed("ChatEffect"); }
    BOOL IsKillCounting() const { return IsKindNamed("KillCounting"); }
    BOOL IsExpBall() const { return IsKindNamed("Expball"); }
    BOOL IsSpecialExpBall() const { return IsKindNamed("SpecialExpball"); }
    BOOL IsExpBallGift() const { return IsKindNamed("ExpBallGift"); }
    BOOL IsExpCrystal() const { return IsKindNamed("Expcrystal"); }
    BOOL IsExpCrystalGift() const { return IsKindNamed("ExpcrystalGift"); }
    BOOL IsMedicaBstStar() const { return IsKindNamed("MedicaBstStar"); }
    BOOL IsMoonBoxCommon() const { return IsKindNamed("MoonBoxCommon"); }
    BOOL IsMoonBoxEx() const { return IsKindNamed("MoonBoxEx"); }
    BOOL IsMedicaAttribute() const { return IsKindNamed("MedicaAttribute"); }
    BOOL IsMedicaEletric() const { return IsKindNamed("MedicaEletric"); }
    // The attribute bytes A, B and E the account-security advice weighs.
    BYTE m_ucAttribA = 0;
    BYTE m_ucAttribB = 0;
    BYTE m_ucAttribE = 0;
    BOOL IsMedicaBstRelive() const { return IsKindNamed("MedicaBstRelive"); }
    BOOL IsPlantBstSminar() const { return IsKindNamed("PlantBstSminar"); }
    BOOL IsSpecialExpBallGift() const { return IsKindNamed("SpecialExpBallGift"); }
    BOOL IsBstLock() const { return IsKindNamed("BstLock"); }
    BOOL IsBstBinder() const { return IsKindNamed("BstBinder"); }
    BOOL IsReleaseBstBinder() const { return IsKindNamed("ReleaseBstBinder"); }
    BOOL IsDragonPearl() const { return IsKindNamed("DragonPearl"); }
    BOOL IsShootingStar() const { return IsKindNamed("ShootingStar"); }
    BOOL IsSoulStone() const { return IsKindNamed("SoulStone"); }
    BOOL IsDragonHeart() const { return IsKindNamed("DragonHeart"); }
    BOOL IsMagicSoulHeart() const { return IsKindNamed("MagicSoulHeart"); }
    BOOL IsAddBstRebornTimes() const { return IsKindNamed("AddBstRebornTimes"); }
    BOOL IsMemoryStone() const { return IsKindNamed("MemoryStone"); }
    BOOL IsMagicWafer() const { return m_bMagicWafer || IsKindNamed("MagicWafer"); }
    BOOL IsGuardBaby() const { return IsKindNamed("GuardBaby"); }
    BOOL IsRebuildCurseGrass() const { return IsKindNamed("RebuildCurseGrass"); }
    BOOL IsRebuildLuckGrass() const { return IsKindNamed("RebuildLuckGrass"); }
    BOOL IsSpellBstScore() const { return IsKindNamed("SpellBstScore"); }
    BOOL IsSpellEquipIdenty() const { return IsKindNamed("SpellEquipIdenty"); }
    BOOL IsSpellQueryTrade() const { return IsKindNamed("SpellQueryTrade"); }
    BOOL Is2ExpDrug() const { return IsKindNamed("2ExpDrug"); }
    BOOL Is3ExpDrug() const { return IsKindNamed("3ExpDrug"); }
    BOOL IsSynWarRebornItem() const { return IsKindNamed("SynWarRebornItem"); }
    BOOL IsAliveSoulStone() const { return IsKindNamed("AliveSoulStone"); }
    BOOL IsImproveSoulStone() const { return IsKindNamed("ImproveSoulStone"); }
    BOOL IsChipItem() const { return IsKindNamed("ChipItem"); }
    BOOL IsFlower() const { return IsKindNamed("Flower"); }
    BOOL IsFirework() const { return IsKindNamed("Firework"); }
    BOOL IsKnowledgeGained() const { return IsKindNamed("KnowledgeGained"); }
    BOOL IsMoneyBag() const { return IsKindNamed("MoneyBag"); }
    BOOL IsInvitation() const { return IsKindNamed("Invitation"); }
    BOOL IsHsExpBall() const { return IsKindNamed("HsExpBall"); }
    BOOL IsLimitHsExpBall() const { return IsKindNamed("LimitHsExpBall"); }
    BOOL IsEquipReleaseBind() const { return IsKindNamed("EquipReleaseBind"); }
    BOOL IsVirtualMTExpball() const { return IsKindNamed("VirtualMTExpball"); }
    BOOL IsDistillate() const { return m_strKind == "Distillate" || IsDistillateType(m_idType); }
    // 1 "PrimaryBstPlantbook", else 2 "AdvancedBstPlantbook", else 0.
    int IsBstPlantbook() const { return IsKindNamed("PrimaryBstPlantbook") ? 1 : IsKindNamed("AdvancedBstPlantbook") ? 2 : 0; }
    // Mounts of which at most one may be called out at a time (by type id).
    BOOL IsSpecialMount() const;
    // The kind set by SetKindName, else the client data's answer.
    BOOL IsKindNamed(const char* pszKind) const { return m_strKind == pszKind || IsKind(pszKind); }
    // The map a memory stone keeps (0 none): its value G1.
    OBJID GetMemoryMap() const { return static_cast<OBJID>(m_nData1); }
    // A creature item's grade byte.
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
    // 0 without creature data.
    DWORD GetCreatureValue() const { return m_pPetInfo ? m_pPetInfo->dwCreatureValue : 0; }
    DWORD GetCreatureMaxLife() const { return m_pPetInfo ? m_pPetInfo->dwMaxLife : 0; }
    // A bestion's agility: initial agility (attribute 48) + agility growth
    // (attribute 49, in thousandths) x (level - 1); 0 without the extension.
    int GetBestionAgility() const {
        if (!m_pPetInfo) return 0;
        const int nInitial = static_cast<WORD>(GetBstAttr(48)), nGrowth = static_cast<WORD>(GetBstAttr(49));
        return nInitial + nGrowth * (static_cast<int>(GetBstAttr(10)) - 1) / 1000;
    }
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
    // The status text of a kind 1 to 11 (a shared 512-byte text).
    const char* GetFlagText(int nKind) const;

    BYTE m_ucProperty = 0;
    BYTE m_ucMonopoly = 0;
    BYTE m_ucAdditionLevel = 0;
    // The cultivation-valid flag and the three special bytes of a creature item.
    BYTE m_ucXiuzhenValid = 0;
    // The item's cultivation mark: 0 while cultivation may not use it.
    BYTE GetXiuzhenFlag() const { return m_ucXiuzhenValid; }
    // The flag a finished syndicate job sets on its item.
    void SetSignFlag(BYTE ucFlag) { m_ucSignFlag = ucFlag; }
    BYTE GetSignFlag() const { return m_ucSignFlag; }
    BYTE m_ucSignFlag = 0;
    BYTE m_ucSpecial[3] = {};
    // Fighting values of the type record, to which the addition values 1, 3,
    // 4 and 6 of the item's addition level add.
    WORD GetAttack() const { return m_info.usBase15; }
    short GetDefence() const { return m_info.sBase17; }
    WORD GetMagicAttack() const { return m_info.usBase30; }
    WORD GetMagicDefence() const { return m_info.usBase31; }
    short m_sDodge = 0;
    DWORD m_dwItemValue5 = 0;  // the fifth attribute value (total 5)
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
    // The four general values, read by the item's kind: G1 the value word
    // (28: an exp ball's experience, a memory stone's map, a kill counter's
    // start count), G2 value 36 (equipment growth, a kill counter's monster
    // kind, a stone's first place value; a creature's life), G3 value 40 (the
    // linked type of equipment, a stone's second place value), G4 value 44
    // (a countdown in seconds from m_dwCountTick, a chat effect's yyyymmdd
    // date, a kill counter's target).
    int m_nData1 = 0;
    DWORD m_dwData2 = 0;
    DWORD m_dwData3 = 0;
    DWORD m_dwData4 = 0;
    int m_nData5 = 0;            // value 56
    DWORD m_dwLock = 0;          // the state word: 0 free, 1 locked, else the unlock time
    DWORD m_dwData6 = 0;         // value 68
    DWORD m_dwValue[4] = {};     // the four small values (48 to 51)
    BYTE m_ucData10 = 0;         // value 52
    int m_nData8 = 0;            // value 74
    int m_nStoredExp = 0;        // the stored amount of exp balls and creatures
    DWORD m_dwFlags = 0;         // status flags
    BOOL m_bGuideFlag = FALSE;   // a press on it in the bag is a beginner event
    BOOL m_bClientItem = FALSE;  // made by the client itself (a tutorial item)
    int m_nSecondsLeft = 0;      // remaining time in seconds (negative: over)
    // A demon pill's points, added to the transform points of the creature fed.
    int m_nDistilPoints = 0;
    DWORD m_dwLeftTick = 0;      // the tick a positive remaining time arrived
    // The list a detained item is in (1 to 4).
    int m_nDetainedList = 0;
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
    // The sale offer of a creature item (six words: 0 its key, 2 the tick it
    // arrived, 4 the price, 5 the money kind), kept in the creature
    // extension, which the first offer makes when the item has none. Null
    // while none is pending.
    void SetSaleOffer(const DWORD* pRecord) {
        if (!pRecord) return;
        if (!m_pPetInfo) m_pPetInfo.reset(new ItemPetInfo);
        m_pPetInfo->vecSaleRecord.assign(pRecord, pRecord + 6);
    }
    const DWORD* GetSaleOffer() const {
        return m_pPetInfo && !m_pPetInfo->vecSaleRecord.empty() ? m_pPetInfo->vecSaleRecord.data() : nullptr;
    }
    void ClearSaleOffer() {
        if (m_pPetInfo) m_pPetInfo->vecSaleRecord.clear();
    }
    // The creature attribute message's values by attribute type (0 to 49),
    // stored at the widths the message gives.
    void SetBstAttr(int nType, unsigned long long value) { m_mapBstAttr[nType] = value; }
    unsigned long long GetBstAttr(int nType) const {
        auto it = m_mapBstAttr.find(nType);
        return it != m_mapBstAttr.end() ? it->second : 0;
    }
    std::map<int, unsigned long long> m_mapBstAttr;
    // 1 once the egg's attributes are known (identified).
    DWORD IsIdentified() const { return m_pPetInfo ? m_pPetInfo->dwIdentified : 0; }
    void SetIdentified(DWORD dwFlag) {
        if (m_pPetInfo) m_pPetInfo->dwIdentified = dwFlag;
    }

    // What the creature tips read: the type's name and description, the
    // creature's level, extra value, fields I1 to I9, trait ids T1 to T3 and
    // its attribute record (null for items without one).
    const char* GetTypeName() const;
    const char* GetTypeDesc() const;
    // A bestion: a star one has a star score of 1000 or more and a type id
    // not ending in 0; its star text is text 120107 with the whole stars, the
    // grade text of a lower score, text 140001 without an extension.
    BOOL IsStarBestion() const;
    const char* GetStarText() const;
    DWORD GetTotemValue() const { return m_pPetInfo ? m_pPetInfo->dwTotem : 0; }
    // The type class ((type id / 10) % 100): 98, 99; 46, 70, 71; 46, 56, 70 to 73.
    BOOL InTypeClassSetA() const;
    BOOL InTypeClassSetB() const;
    BOOL InTypeClassSetC() const;
    int m_nCreatureLevel = 0;
    // An item that counts down its use (run out: value 0 or less of a total above 0).
    int m_nCountdownValue = 0;
    int m_nCountdownTotal = 0;
    // The two marks a moon box leaves on an equipment item.
    BYTE m_ucMoonMarkA = 0;
    BYTE m_ucMoonMarkB = 0;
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
    // A family item's parameters: the family territory record, its first
    // flag, a value and the family id; null for any other item.
    struct CFamilyParams {
        BYTE ucTerritory[32] = {};
        BOOL bFirst = FALSE;
        DWORD dwValue = 0;
        DWORD idFamily = 0;
    };
    const CFamilyParams* GetFamilyParams() const { return m_pFamilyParams.get(); }
    void SetFamilyParams(const CFamilyParams& params) { m_pFamilyParams.reset(new CFamilyParams(params)); }
    // F19 + F20 x (creature level - 1) / 1000; 0 without the attribute record.
    int GetLevelledValue() const;
    // What only the item tooltip shows.
    ItemTipValues m_objTip;
    WORD m_usKind = 0;
    BOOL TestKind(WORD usMask) const { return (m_usKind & usMask) != 0; }
    BYTE m_ucReqLevel = 0;
    BOOL IsStackable() const { return m_dwAmountLimit > 1; }
    // The item's own check of its state byte: a tens digit of 2 refuses with
    // 310069, a units digit of 1 with 220195; FALSE with the text id out.
    BYTE m_ucBindState = 0;  // binding state: tens and units digits
    // Not 0 while the creature may be sold to the market.
    DWORD m_dwSalePermit = 0;
    BOOL CheckAllowed(DWORD* pidText) const {
        DWORD idText = 0;
        if (m_ucBindState / 10 % 10 == 2) idText = 310069;
        else if (m_ucBindState % 10 == 1) idText = 220195;
        if (pidText) *pidText = idText;
        return idText == 0;
    }
    // The type record's flag byte (column 3; bit 8 sends the item through
    // command 370) and its restriction value (column 12; above 0 restricted).
    BYTE GetTypeFlagByte() const { return m_info.ucValue3; }
    int GetTypeRestriction() const { return m_info.usValue12; }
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
    // What the bestion bar reads of a bestion item: its five talent bytes
    // (0 and 255 mean none), the purchase request another player made (three
    // words, the third its time stamp in ms; empty: none), the soul value its
    // role gives while it is dead, when it died (ms) and its revive counter.
    BYTE m_ucTalent[5] = {};
    BOOL HasTalent() const {
        for (BYTE uc : m_ucTalent)
            if (uc != 0 && uc != 255) return TRUE;
        return FALSE;
    }
    // The bestion's origin (tens digit 1 wild, 2 native) and gift flag.
    BYTE m_ucOrigin = 0;
    DWORD m_dwGiftFlag = 0;
    DWORD m_dwSoulValue = 0;
    DWORD m_dwDeathTime = 0;
    DWORD m_dwReviveCount = 0;
    // The timed elixir effect: its end (seconds since 1970) is attribute 47,
    // else the creature extension's feeding end.
    BOOL IsFeedEffectActive() const { return GetElixirSeconds() > 0; }
    int GetElixirSeconds() const;
    // Null for items that carry no creature.
    CCreatureRecord* GetCreatureRecord() { return m_bCreature ? &m_creature : nullptr; }
    void SetCreatureRecord(const CCreatureRecord& record) {
        m_creature = record;
        m_bCreature = true;
    }

private:
    int GetAdditionLevel() const { return m_ucAttr[4]; }

    CPetDescribeReset m_objDescribeReset;
    DWORD m_idItem = 0;
    DWORD m_idType = 0;
    ItemTypeInfo m_info;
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
    CItemExt<CFamilyParams> m_pFamilyParams;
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
