// The creature states that stop teaming: a blocking state (a creature busy
// with an action that keeps the hero) and a second state with a refusal
// text. So far: the two states and the value, as the creature windows that
// set them (the creature state manager) will keep them.
#pragma once

#include "platform/core/Types.h"

class CPetStateManager {
public:
    // The state value; non-zero refuses teaming actions.
    int GetStateValue() const { return m_nStateValue; }
    // TRUE in the blocking state (kind 0 matches any kind).
    BOOL TestState(int nKind) const { return m_nBlockingKind != 0 && (nKind == 0 || nKind == m_nBlockingKind); }
    // Non-zero while the second state applies; with the flag set it shows
    // its refusal (command 1197 with the text) and posts 1972.
    int TestStateEx(BOOL bTell, int nKind);

    // The action grid's questions: a state under way with its value, and the
    // refusal text of an action kind in a state (its text id offset by the
    // kind until the creature state windows give their own).
    BOOL IsStateActive() const { return TestState(0); }
    int GetActiveStateValue() const { return m_nStateValue; }
    DWORD GetRefusalText(int nKind, DWORD idStateText) const { return idStateText + static_cast<DWORD>(nKind); }

    void SetStateValue(int nValue) { m_nStateValue = nValue; }
    void SetBlockingKind(int nKind) { m_nBlockingKind = nKind; }
    void SetSecondState(int nKind, DWORD idText) {
        m_nSecondKind = nKind;
        m_idSecondText = idText;
    }

private:
    int m_nStateValue = 0;
    int m_nBlockingKind = 0;
    int m_nSecondKind = 0;
    DWORD m_idSecondText = 0;
};

CPetStateManager* GetPetStateManager();
