// The cool-down of one group of potion items, shown as an animated effect
// over the item's icon in the item grids. The server starts it with the
// cooling-failure message; the hero owns two.
#pragma once

#include "platform/core/Types.h"
#include "role/GameEffectSet.h"

class CCoolingTimer {
public:
    CCoolingTimer() = default;
    virtual ~CCoolingTimer() = default;
    CCoolingTimer(const CCoolingTimer&) = delete;
    CCoolingTimer& operator=(const CCoolingTimer&) = delete;

    // Stores the start time (now for 0), then Set(nValue).
    void Start(DWORD dwStartTime, int nValue);
    // 0 shows the ready effect; a positive value is the remaining cool-down
    // in seconds, shown as the elapsed part of the whole animation.
    void Set(int nValue);
    BOOL IsActive() const { return m_nValue >= 0; }
    // Steps and draws the effect at a screen point while active (the cell's
    // size is not used).
    void Show(int x, int y, int nWidth, int nHeight);

    DWORD GetStartTime() const { return m_dwStartTime; }
    int GetValue() const { return m_nValue; }
    CGameEffectSet& GetEffectSet() { return m_objEffect; }

private:
    void coolingTime(int nRemain, int nIndex);

    DWORD m_dwStartTime = 0;
    int m_nValue = -1;
    CGameEffectSet m_objEffect;
};
