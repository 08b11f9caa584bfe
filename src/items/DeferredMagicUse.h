// One magic use of the hero kept while the hero's current action makes it
// wait, run once later (command 4044, the position correction 9869).
#pragma once

#include "platform/core/Types.h"

class CDeferredMagicUse {
public:
    // A CHero::UseMagicEx call; a later store replaces it.
    void SetUseMagicEx(int a1, int a2, int a3, int a4, int a5, int a6);
    // A CHero::UseMagic call; its sixth argument is not kept.
    void SetUseMagic(int a1, int a2, int a3, int a4, int a5, int a6, int a7);
    // Clears the pending use and makes its call once: that call's result, 0
    // when nothing is pending.
    int Fire();
    BOOL IsPending() const { return m_bPending; }
    // Forgets the pending use without making its call.
    void Clear() { m_bPending = FALSE; }

private:
    BOOL m_bPending = FALSE;
    BOOL m_bEx = FALSE;
    int m_nArg[6] = {};
};
