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

    // Step kinds of the queue: reach the target in the time, hold for the
    // time, hold and only call the callback.
    enum { STEP_REACH = 3, STEP_HOLD = 5, STEP_CALL = 7 };
    // Called when a step completes with its data id and the step's target
    // value, which it may rewrite; nonzero: the value takes the target.
    typedef int (*STEP_CALLBACK)(DWORD idData, float* pTarget);
    struct Step {
        int nKind;
        DWORD dwDuration;
        float fTarget;
        DWORD dwParam[3];
        DWORD idData;
        STEP_CALLBACK pfnCallback;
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
    // Appends a step. Steps run one after another once the motion in hand
    // is over, each from the end time of the one before, as the value is read;
    // a reading completes every step whose time has passed.
    void AddStep(int nKind, DWORD dwDuration, float fTarget, DWORD dwParam1, DWORD dwParam2, DWORD dwParam3,
                 DWORD idData, STEP_CALLBACK pfnCallback);
    // Steps not yet completed, the running one included.
    size_t GetQueuedSteps() const { return m_queSteps.size(); }
    bool IsStepRunning() const { return m_bStepRunning; }

private:
    // Ends the current motion; the mode returns to still unless steps wait.
    void EndMotion();
    bool IsTimedAccelOver(DWORD t) const { return m_nMode == MODE_TIMED_ACCEL && t > m_dwDuration; }
    DWORD Elapsed() const;
    float ReadMotion();
    // Runs the step queue from the value the motion reached.
    float RunSteps(float fValue);

    float m_fAccel = 0.0f;  // units per ms²
    float m_fBase = 0.0f;   // value at the start time
    float m_fTarget = 0.0f;
    float m_fSpeed = 0.0f;  // units per ms at the start time
    DWORD m_dwStartTime = 0;
    DWORD m_dwDuration = 0;
    int m_nMode = MODE_STILL;
    std::deque<Step> m_queSteps;
    bool m_bStepRunning = false;
    DWORD m_dwStepStart = 0;
    float m_fStepFrom = 0.0f;
    int m_bFinished = 0;
};
