// A number that changes by a step every interval, shown as digit pictures
// through its own number view (the hero's revive wait, timed statuses).
#pragma once

#include "effects/RoleNumberView.h"
#include "platform/core/Types.h"

class CImgNumCounter {
public:
    // Start and current value, the step (may be negative), the interval in
    // ms and the flag (0 normal, 1 no corps-war warnings); a number that is
    // not positive is logged and taken.
    void SetNumber(int nNumber, int nStep, DWORD dwInterval, int nFlag);
    // The counter stops showing.
    void Clear() { m_dwStartTick = 0; }
    // Draws the current value; TRUE when it has run out or is not running.
    bool Show();
    // The value now (0 below zero or when not running).
    int GetNumber() const;
    BOOL IsRunning() const { return m_nStart != 0 && m_dwStartTick != 0 && m_dwInterval != 0; }
    int GetFlag() const { return m_nFlag; }
    void SetPos(int nX, int nY) {
        m_objView.m_nX = nX;
        m_objView.m_nY = nY;
    }
    int GetX() const { return m_objView.m_nX; }
    int GetY() const { return m_objView.m_nY; }
    CRoleNumberView& GetView() { return m_objView; }

private:
    int m_nStart = 0;
    int m_nValue = 0;
    int m_nStep = 0;
    DWORD m_dwStartTick = 0;
    DWORD m_dwInterval = 0;
    CRoleNumberView m_objView;
    int m_nFlag = 0;  // -1 once finished
};

// The hero's revive countdown.
CImgNumCounter* GetReviveNumCounter();
// The countdown of a timed status the server gives as an end time.
CImgNumCounter* GetStatusNumCounter();
