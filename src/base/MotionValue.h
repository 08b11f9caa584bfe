// A float that moves by itself over time: still, free drift with speed and
// acceleration, a timed move at constant speed, or a timed move with constant
// acceleration. Every reading computes the value from the time elapsed on the
// process clock, so nothing has to run between readings.
#pragma once

#include <deque>

#include "platform/core/Types.h"

class CMotionValue {
public:
    enum {
        MODE_STILL = 0,
        MODE_FREE = 1,
        MODE_TIMED_ACCEL = 3,
        MODE_TIMED_SPEED = 6,
        MODE_FIXED = 7,
    };

    // A pending step; steps are only queued and emptied. While the queue holds
    // steps, a motion that ends keeps its mode.
    struct Step {
        int nMode;
        DWORD dwDuration;
        float fTarget;
        DWORD dwParam[3];
        void* pContext;
        void (*pfnCallback)(void* pContext);
    };

    explicit CMotionValue(float fValue = 0.0f);

    float GetValue();
    float GetSpeed();
    float GetAccel();
    bool IsFinished() const { return m_bFinished != 0; }
    int GetMode() const { return m_nMode; }

    void SetFixed(float fValue);
    // Moves the value; a running motion goes on freely from it.
    void SetValue(float fValue);
    void SetSpeed(float fSpeed);
    // Reaches the target after dwDuration ms with constant acceleration:
    // from rest it starts slowly, otherwise it comes to rest at the target.
    void AccelerateTo(DWORD dwDuration, float fTarget, bool bFromRest, bool bEmptyQueue);
    // Reaches the target after dwDuration ms at constant speed.
    void MoveTo(DWORD dwDuration, float fTarget, bool bEmptyQueue);
    void QueueStep(int nMode, DWORD dwDuration, float fTarget, DWORD dwParam1, DWORD dwParam2, DWORD dwParam3,
                   void* pContext, void (*pfnCallback)(void*));
    size_t GetQueuedSteps() const { return m_queSteps.size(); }

private:
    // Ends the current motion; the mode returns to still unless steps wait.
    void EndMotion();
    bool IsTimedAccelOver(DWORD t) const { return m_nMode == MODE_TIMED_ACCEL && t > m_dwDuration; }
    DWORD Elapsed() const;

    float m_fAccel = 0.0f;  // units per ms²
    float m_fBase = 0.0f;   // value at the start time
    float m_fTarget = 0.0f;
    float m_fSpeed = 0.0f;  // units per ms at the start time
    DWORD m_dwStartTime = 0;
    DWORD m_dwDuration = 0;
    int m_nMode = MODE_STILL;
    std::deque<Step> m_queSteps;
    int m_bFinished = 0;
};
