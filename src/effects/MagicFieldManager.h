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
    // Clears the region-effect state (a new map).
    virtual void Reset() { ++m_nResets; }
    int GetResetCount() const { return m_nResets; }

private:
    int m_nFrames = 0;
    int m_nResets = 0;
};
