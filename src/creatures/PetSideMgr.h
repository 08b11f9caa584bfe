// The creature-side manager: pairings of creatures and their owners, and the
// paired actions that hold the hero. Until the creature subsystem fills it,
// the hero's tests answer neutrally: nothing is active, blocked or busy.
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
    // TRUE while the hero is held by a paired action (side 1 or 2, state 2 or 3).
    virtual int IsHeld() { return 0; }
    // The activity state for a side (state 2 refuses a move).
    virtual int GetActivityState(int /*nSide*/) { return 0; }
    // Nonzero refuses the request.
    virtual int TestBlock(int /*nA*/, int /*nB*/) { return 0; }
    // Nonzero while the manager is busy (a move shows a refusal line).
    virtual int IsBusy() { return 0; }
    // Nonzero refuses moves and facing.
    virtual int IsMoveLocked() { return 0; }
    // Nonzero: the hero's actions are sent as shared actions.
    virtual int IsSharedAction() { return 0; }
    virtual void SetActionValue(int /*nValue*/) {}
    virtual void SetActionMark(int /*nValue*/) {}
    // The game text of a carrier's pose effect: base + pose - 1 below pose 3,
    // base + pose - 2 from there.
    virtual int GetPoseTextId(int nBase, int nPose) { return nPose < 3 ? nBase + nPose - 1 : nBase + nPose - 2; }
    // The side flags of the creature modes (2, 4, 8, 16, 32): operation 0
    // sets the bits, 1 clears them.
    virtual void SetFlags(DWORD dwBits, int nOperation) {
        if (nOperation == 1) m_dwSideFlags &= ~dwBits;
        else if (nOperation == 0) m_dwSideFlags |= dwBits;
    }
    virtual DWORD GetFlags() { return m_dwSideFlags; }

protected:
    DWORD m_dwSideFlags = 0;
};

// The lazy singleton.
IPetSideMgr* GetPetSideMgr();
