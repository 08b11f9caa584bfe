// The player's own character: the one role that the user drives. A static
// object, never allocated from the role heap.
#pragma once

#include <set>

#include "role/Player.h"

class CHero : public CPlayer {
public:
    CHero();
    ~CHero() override;

    // One of the hero's creatures by role id (list 0: the called-out ones).
    CPlayer* FindPetRole(OBJID idRole, int nList);
    void AddPetRole(CPlayer* pPet, int nList);
    void RemovePetRole(OBJID idRole);
    // The hero's reaction to entering a map region.
    int OnEnterRegion(int nValue2, int nValue3, int nValue1);
    // TRUE while the cell-snap byte is 0; SetCellSnap(0) turns the switch off.
    BOOL IsCellSnapOn() const { return m_ucCellSnap == 0; }
    void SetCellSnap(int nFlag) { m_ucCellSnap = nFlag == 0 ? 1 : 0; }
    // Removes the id from the table of bound roles.
    void ForgetBoundRole(OBJID id) { m_setBoundRole.erase(id); }
    void AddBoundRole(OBJID id) { m_setBoundRole.insert(id); }
    BOOL IsBoundRole(OBJID id) const { return m_setBoundRole.count(id) != 0; }

    OBJID m_idLockTarget;  // locked-target id, 0 = none
    OBJID m_idAutoTarget;  // automatic-target id, 0 = none
    BYTE m_ucCellSnap;
    int m_nRegionEntries;   // region entries seen, with the last record's values
    int m_nRegionValue[3];

private:
    std::set<OBJID> m_setBoundRole;
    std::set<CPlayer*> m_setPet;
};

extern CHero g_objHero;
