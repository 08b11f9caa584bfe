// The tutorial manager. So far: the guide lock of a guided step, which holds
// the cursor and lets through only the mouse input the step allows.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Types.h"

class CBeginnerTaskManager {
public:
    // What a guided step lets through while it holds the cursor.
    enum { GUIDE_ALLOW_LEFT = 1, GUIDE_ALLOW_RIGHT = 2, GUIDE_ALLOW_MOVE = 4 };

    // TRUE while a guided step is active and holds the cursor.
    BOOL IsGuideHoldingCursor() const { return m_bGuideActive && m_bHoldCursor; }
    void SetGuideLock(BOOL bActive, BOOL bHoldCursor, DWORD dwAllow) {
        m_bGuideActive = bActive;
        m_bHoldCursor = bHoldCursor;
        m_dwAllow = dwAllow;
    }
    BOOL IsAllowed(DWORD dwWhat) const { return (m_dwAllow & dwWhat) != 0; }
    // A click that was let through uses up its allowance.
    void ClearAllowance(DWORD dwWhat) { m_dwAllow &= ~dwWhat; }
    // Esc ends the guided step that holds the cursor.
    void EndGuideStep() { SetGuideLock(FALSE, FALSE, 0); }
    // The per-login reset: no guided step any more.
    void Reset() {
        SetGuideLock(FALSE, FALSE, 0);
        m_bStarted = FALSE;
    }
    // Started at each game start.
    void Start() { m_bStarted = TRUE; }
    BOOL IsStarted() const { return m_bStarted; }

    // A left click of a button or a left press on an image cell (dialog id,
    // control id), and the guide events of the game.
    // Least form (recorded): the tutorial steps of CBeginnerTaskManager fill it.
    void OnControlClick(int nDialogId, int nCtrlId) { m_vecClick.emplace_back(nDialogId, nCtrlId); }
    void OnGuideClick(int nDialogId, int nCtrlId) { m_vecGuideClick.emplace_back(nDialogId, nCtrlId); }
    void NotifyEvent(int nEvent, int nValue) { m_vecEvent.emplace_back(nEvent, nValue); }
    // A trigger event of a role.
    void OnTriggerEvent(int nEvent) { m_vecTrigger.push_back(nEvent); }
    std::vector<int> m_vecTrigger;
    int GetCurrentStep() const { return m_nCurrentStep; }
    // TRUE at the creature-skill steps 20175 and 20992.
    BOOL IsSelectStep() const { return m_nCurrentStep == 20175 || m_nCurrentStep == 20992; }
    void SetCurrentStep(int nStep) { m_nCurrentStep = nStep; }
    std::vector<std::pair<int, int>> m_vecClick;
    std::vector<std::pair<int, int>> m_vecGuideClick;
    std::vector<std::pair<int, int>> m_vecEvent;

private:
    BOOL m_bGuideActive = FALSE;
    BOOL m_bHoldCursor = FALSE;
    DWORD m_dwAllow = 0;
    int m_nCurrentStep = 0;
    BOOL m_bStarted = FALSE;
};

CBeginnerTaskManager& GetBeginnerTaskManager();
