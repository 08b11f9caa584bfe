// The hot-key manager: the number of entries of its lists.
// The rest comes with its own windows and messages.
#pragma once

#include "platform/core/Types.h"

class CHotKeyManager {
public:
    int GetEntryAmount() const { return m_nEntries; }
    void SetEntryAmount(int value) { m_nEntries = value; }
    // Back to the state before login.
    void Reset() { *this = CHotKeyManager{}; }

private:
    int m_nEntries = 0;
};

inline CHotKeyManager* GetHotKeyManager() {
    static CHotKeyManager s_objMgr;
    return &s_objMgr;
}
