// A picture-number countdown (the hero's revive wait): a number that goes
// down by one every step, drawn at a screen position.
#pragma once

#include "platform/core/Types.h"

class CImgNumCounter {
public:
    // Starts at the number; the end value (-1: none) and the step in ms.
    void SetNumber(int nNumber, int nEnd, DWORD dwStep, int nValue);
    void Clear();
    // The number shown now (0 once it ran out or without a countdown).
    int GetNumber() const;
    BOOL IsRunning() const { return m_bRunning; }
    void SetPos(int nX, int nY) {
        m_nX = nX;
        m_nY = nY;
    }
    int GetX() const { return m_nX; }
    int GetY() const { return m_nY; }

private:
    BOOL m_bRunning = FALSE;
    int m_nNumber = 0;
    int m_nEnd = -1;
    DWORD m_dwStep = 1000;
    DWORD m_dwStart = 0;
    int m_nX = 0;
    int m_nY = 0;
};

// The hero's revive countdown.
CImgNumCounter* GetReviveNumCounter();
// The countdown of a timed status the server gives as an end time.
CImgNumCounter* GetStatusNumCounter();
