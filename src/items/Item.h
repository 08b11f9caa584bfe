// An item of the hero's packages and stores.
#pragma once

#include "platform/core/Types.h"

// The creature record a creature item carries.
struct CCreatureRecord {
    DWORD dwState;  // 1 preferred, 2 after a boost
    DWORD dwKey1;   // / 1,000: the level band
    DWORD dwKey2;
    DWORD dwKey3;
};

class CItem {
public:
    CItem(DWORD id, DWORD idType) : m_id(id), m_idType(idType) {}
    virtual ~CItem() = default;
    DWORD GetID() const { return m_id; }
    DWORD GetTypeID() const { return m_idType; }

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
};
