// A global value pair kept for one swap back: the current value and the one
// saved before it changed.
#pragma once

#include "platform/core/Types.h"

class CSavedValue {
public:
    // The current value moves to the saved one; the new value becomes current.
    void Set(int nValue) {
        m_nSaved = m_nCurrent;
        m_nCurrent = nValue;
    }
    // The current value takes the saved one back.
    void Restore() { m_nCurrent = m_nSaved; }
    int GetValue() const { return m_nCurrent; }
    int GetSaved() const { return m_nSaved; }
    void Reset() { *this = CSavedValue{}; }

private:
    int m_nCurrent = 0;
    int m_nSaved = 0;
};

inline CSavedValue* GetSavedValue() {
    static CSavedValue s_objValue;
    return &s_objValue;
}
