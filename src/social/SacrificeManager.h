// The claim and sacrifice list: the number of pending claims.
// The rest comes with its own windows and messages.
#pragma once

#include "platform/core/Types.h"

class CSacrificeManager {
public:
    int GetPendingAmount() const { return m_nPending; }
    void SetPendingAmount(int value) { m_nPending = value; }
    // Back to the state before login.
    void Reset() { *this = CSacrificeManager{}; }

private:
    int m_nPending = 0;
};

inline CSacrificeManager* GetSacrificeManager() {
    static CSacrificeManager s_objMgr;
    return &s_objMgr;
}
