// An item of the hero's packages and stores.
#pragma once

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
};
