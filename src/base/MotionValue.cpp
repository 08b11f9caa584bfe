/*
 * Computes a moving float on demand from a base value, a speed, an acceleration and a start time.
 * A new motion that continues from the current value reads it first, makes it the new base and
 * restarts the clock. Readings also change state: they settle a timed motion that has run out and
 * complete queued steps. While a step runs, the queue drives the value and the motion formulas are
 * bypassed.
 */
#include "base/MotionValue.h"

#include <cmath>

#include "platform/core/Clock.h"

CMotionValue::CMotionValue(float fValue) { SetValue(fValue); }

DWORD CMotionValue::Elapsed() const { return timeGetTime() - m_dwStartTime; }

// With steps waiting the mode stays timed, and the finished flag tells RunSteps that the queue may
// start.
void CMotionValue::EndMotion() {
    m_bFinished = 1;
    if (m_queSteps.empty()) m_nMode = MODE_STILL;
}

float CMotionValue::GetValue() {
    if (m_bStepRunning || !m_queSteps.empty()) return RunSteps(ReadMotion());
    return ReadMotion();
}

float CMotionValue::ReadMotion() {
    if (m_bStepRunning) return m_fBase;
    const DWORD t = Elapsed();
    const double dt = t;
    switch (m_nMode) {
    case MODE_FREE:
        m_bFinished = 1;
        return static_cast<float>(m_fBase + m_fSpeed * dt + 0.5 * m_fAccel * dt * dt);
    case MODE_TIMED_ACCEL: {
        if (t <= m_dwDuration) {
            return static_cast<float>(m_fBase + m_fSpeed * dt + 0.5 * m_fAccel * dt * dt);
        }
        // Settles at the value for the full duration, however late the reading comes; speed and
        // acceleration are cleared only after this sum has used them.
        const double d = m_dwDuration;
        m_fBase = static_cast<float>(m_fBase + m_fSpeed * d + 0.5 * m_fAccel * d * d);
        m_fSpeed = 0.0f;
        m_fAccel = 0.0f;
        EndMotion();
        return m_fBase;
    }
    case MODE_TIMED_SPEED: {
        const float v = static_cast<float>(m_fBase + m_fSpeed * dt);
        // Ends as soon as the whole-number part equals the target's, even before the time is up: a
        // move from 10 to 0 in 100 ms, read at 95 ms, would give 0.5 and so settles on 0.
        if (t <= m_dwDuration && std::trunc(v) != std::trunc(m_fTarget)) {
            return v;
        }
        EndMotion();
        m_fBase = m_fTarget;
        return m_fTarget;
    }
    case MODE_FIXED:
        EndMotion();
        return m_fBase;
    default:
        m_bFinished = 1;
        return m_fBase;
    }
}

float CMotionValue::GetSpeed() {
    switch (m_nMode) {
    case MODE_STILL:
    case MODE_FIXED:
        return 0.0f;
    case MODE_TIMED_SPEED:
        return m_fSpeed;
    default: {
        const DWORD t = Elapsed();
        if (IsTimedAccelOver(t)) return 0.0f;
        return static_cast<float>(m_fSpeed + m_fAccel * static_cast<double>(t));
    }
    }
}

float CMotionValue::GetAccel() {
    switch (m_nMode) {
    case MODE_STILL:
    case MODE_FIXED:
    case MODE_TIMED_SPEED:
        return 0.0f;
    default:
        return IsTimedAccelOver(Elapsed()) ? 0.0f : m_fAccel;
    }
}

void CMotionValue::SetFixed(float fValue) {
    m_fBase = fValue;
    m_fTarget = fValue;
    m_fSpeed = 0.0f;
    m_fAccel = 0.0f;
    m_dwStartTime = 0;
    m_dwDuration = 0;
    m_bFinished = 0;
    m_nMode = MODE_FIXED;
}

void CMotionValue::SetValue(float fValue) {
    // Both are read first because they depend on the mode and the old start time. A timed motion
    // turns free here and no longer stops at its target.
    const float fSpeed = GetSpeed();
    const float fAccel = GetAccel();
    m_fBase = fValue;
    m_fTarget = fValue;
    m_fSpeed = fSpeed;
    m_fAccel = fAccel;
    m_dwStartTime = timeGetTime();
    if (m_nMode != MODE_STILL) m_nMode = MODE_FREE;
}

void CMotionValue::SetSpeed(float fSpeed) {
    // Read before the speed and start time are replaced; the reading may also end a timed motion,
    // whose acceleration is then 0.
    m_fBase = GetValue();
    m_fSpeed = fSpeed;
    m_fAccel = GetAccel();
    m_dwStartTime = timeGetTime();
    m_nMode = MODE_FREE;
}

void CMotionValue::AccelerateTo(DWORD dwDuration, float fTarget, bool bFromRest, bool bEmptyQueue) {
    if (bEmptyQueue) {
        m_queSteps.clear();
        m_bStepRunning = false;
    }
    // No time to accelerate in: the value is at the target at once.
    if (dwDuration == 0) {
        SetFixed(fTarget);
        return;
    }
    const float x = GetValue();
    m_fBase = x;
    // d² in double, so long durations do not overflow.
    const double d = dwDuration;
    // k is the acceleration that covers the distance from rest; the other case starts at speed k *
    // d and brakes with -k down to 0. From 0 to 100 in 1000 ms, k is 0.0002, and at 500 ms the
    // value is 25 from rest or 75 when braking.
    const double k = (static_cast<double>(fTarget) - x) * 2.0 / (d * d);
    if (bFromRest) {
        m_fSpeed = 0.0f;
        m_fAccel = static_cast<float>(k);
    } else {
        m_fSpeed = static_cast<float>(k * d);
        m_fAccel = static_cast<float>(-k);
    }
    m_dwDuration = dwDuration;
    m_fTarget = fTarget;
    m_bFinished = 0;
    m_dwStartTime = timeGetTime();
    m_nMode = MODE_TIMED_ACCEL;
}

void CMotionValue::MoveTo(DWORD dwDuration, float fTarget, bool bEmptyQueue) {
    if (bEmptyQueue) {
        m_queSteps.clear();
        m_bStepRunning = false;
    }
    if (dwDuration == 0) {
        SetFixed(fTarget);
        return;
    }
    m_fBase = GetValue();
    m_fAccel = 0.0f;
    m_fSpeed = static_cast<float>((static_cast<double>(fTarget) - m_fBase) / dwDuration);
    m_dwDuration = dwDuration;
    m_fTarget = fTarget;
    m_dwStartTime = timeGetTime();
    m_bFinished = 0;
    m_nMode = MODE_TIMED_SPEED;
}

void CMotionValue::AddStep(int nKind, DWORD dwDuration, float fTarget, DWORD dwParam1, DWORD dwParam2,
                           DWORD dwParam3, DWORD idData, STEP_CALLBACK pfnCallback) {
    m_queSteps.push_back(Step{nKind, dwDuration, fTarget, {dwParam1, dwParam2, dwParam3}, idData, pfnCallback});
    // An idle value starts the step now, not at its next reading.
    if (!m_bStepRunning && m_queSteps.size() == 1) RunSteps(ReadMotion());
}

float CMotionValue::RunSteps(float fValue) {
    const DWORD dwNow = timeGetTime();
    if (!m_bStepRunning) {
        // A timed motion in hand finishes first.
        if ((m_nMode == MODE_TIMED_ACCEL || m_nMode == MODE_TIMED_SPEED) && !m_bFinished) return fValue;
        // The first step counts from this reading, and still mode makes speed and acceleration
        // read as 0 while steps run.
        m_bStepRunning = true;
        m_dwStepStart = dwNow;
        m_fStepFrom = fValue;
        m_fBase = fValue;
        m_nMode = MODE_STILL;
    }
    // Each pass completes one step; the queue is finite, so is the loop.
    while (!m_queSteps.empty()) {
        Step& step = m_queSteps.front();
        const DWORD dwElapsed = dwNow - m_dwStepStart;
        // A step of duration 0 fails this test and completes at once, so the division below has no
        // zero divisor.
        if (dwElapsed < step.dwDuration) {
            if (step.nKind == STEP_REACH)
                m_fBase = static_cast<float>(m_fStepFrom + (static_cast<double>(step.fTarget) - m_fStepFrom) *
                                                               dwElapsed / step.dwDuration);
            return m_fBase;
        }
        float fTarget = step.nKind == STEP_REACH ? step.fTarget : m_fBase;
        if (step.nKind == STEP_REACH) m_fBase = fTarget;
        if (step.pfnCallback && step.pfnCallback(step.idData, &fTarget)) m_fBase = fTarget;
        // Advances by the step's length, not to the present, so a late reading loses no time: with
        // steps of 100 and 200 ms read at 150 ms, the second is already 50 ms in.
        m_dwStepStart += step.dwDuration;
        m_fStepFrom = m_fBase;
        m_queSteps.pop_front();
    }
    m_bStepRunning = false;
    m_fTarget = m_fBase;
    m_fSpeed = 0.0f;
    m_fAccel = 0.0f;
    m_nMode = MODE_STILL;
    m_bFinished = 1;
    return m_fBase;
}
