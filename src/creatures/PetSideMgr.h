// The creature-side manager: pairings of creatures and their owners.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"

// The current pairing: the first word is the first role id.
struct CPetPairRecord {
    OBJID idFirst;
    OBJID idSecond;
    DWORD dwValue[2];
};

class IPetSideMgr {
public:
    virtual ~IPetSideMgr() = default;
    // Per-frame step.
    virtual void Process() = 0;
    // The pairing mode: 1 or 2 while paired, 0 otherwise.
    virtual int GetMode() = 0;
    virtual void SetMode(int nMode, OBJID idPartner) = 0;
    virtual CPetPairRecord* GetPairRecord() = 0;
    // TRUE for mode 1 and the partner's id, or mode 2 and the own creature's id.
    virtual BOOL IsPartner(OBJID idRole) = 0;
    // (0, 0, 0, -1) takes both ids from the current pairing.
    virtual void EndPartnership(int nA, int nB, int nC, int nD) = 0;
    virtual void SendEndReport() = 0;
    virtual void SetWaiting(BYTE ucWaiting) = 0;
    virtual BYTE GetWaiting() = 0;
    virtual void SetStateWord(int nValue) = 0;
    virtual int GetStateWord() = 0;
    // The number of pairings ended (for the bookkeeping of tests and views).
    virtual int GetEndCount() = 0;
};

// The lazy singleton.
IPetSideMgr* GetPetSideMgr();
