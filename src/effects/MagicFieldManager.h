// The magic fields of the current scene. The bridge object creates it on the
// first request and runs its per-frame step.
#pragma once

class CMagicFieldManager {
public:
    CMagicFieldManager() = default;
    virtual ~CMagicFieldManager() = default;
    // Per-frame step.
    virtual void Process() { ++m_nFrames; }
    int GetProcessCount() const { return m_nFrames; }

private:
    int m_nFrames = 0;
};
