// The talk object that keeps the idle-time hint timers.
#pragma once

class CTalkHint {
public:
    // The idle-time hint timers start again.
    void Reset() { m_nFrames = 0; }
    // Per-frame step.
    void Process() { ++m_nFrames; }
    int GetProcessCount() const { return m_nFrames; }

private:
    int m_nFrames = 0;
};

CTalkHint* GetTalkHint();
