// An item of the hero's packages and stores.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "role/RoleId.h"

// The creature record a creature item carries.
struct CCreatureRecord {
    DWORD dwState;  // 1 preferred, 2 after a boost
    DWORD dwKey1;   // / 1,000: the level band
    DWORD dwKey2;
    DWORD dwKey3;
};

// The quality grade of an item type: the last digit of its id.
inline int ItemTypeQuality(DWORD idType) { return static_cast<int>(idType % 10); }
// The frame effect of a quality grade (entry of the quality-frame table); null
// while no table names one.
const char* GetQualityFrameName(int nEntry);

class CItem {
public:
    CItem(DWORD id, DWORD idType) : m_id(id), m_idType(idType) {}
    virtual ~CItem() = default;
    DWORD GetID() const { return m_id; }
    DWORD GetTypeID() const { return m_idType; }
    // The role whose equipment the item is (a preview of another player's).
    OBJID GetOwnerId() const { return m_idOwner; }
    void SetOwnerId(OBJID id) { m_idOwner = id; }
    // The sort of the item type: its leading digits (type / 10,000).
    DWORD GetSort() const { return m_idType / 10000; }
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
    BOOL IsFullDurability() const { return m_nDurability >= m_nMaxDurability; }
    // The client data kind of the item's type ("MemoryStone", "Distillate" ...).
    void SetKindName(const char* pszKind) { m_strKind = pszKind ? pszKind : ""; }
    BOOL IsMemoryStone() const { return m_strKind == "MemoryStone"; }
    BOOL IsDistillate() const { return m_strKind == "Distillate"; }
    const char* GetName() const { return m_strName.c_str(); }
    void SetName(const char* pszName) { m_strName = pszName ? pszName : ""; }
    // The bound item's refusal text (1 sell, 5 trade).
    const char* GetFlagText(int nKind) const { return nKind == 1 ? "bound" : ""; }

    BYTE m_ucProperty = 0;
    BYTE m_ucMonopoly = 0;
    BYTE m_ucAdditionLevel = 0;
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

    // Null for items that carry no creature.
    CCreatureRecord* GetCreatureRecord() { return m_bCreature ? &m_creature : nullptr; }
    void SetCreatureRecord(const CCreatureRecord& record) {
        m_creature = record;
        m_bCreature = true;
    }

private:
    DWORD m_id;
    DWORD m_idType;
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
