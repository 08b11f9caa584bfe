/*
 * Keeps the arguments of one UseMagic or UseMagicEx call in a shared array, with a flag that tells
 * Fire which of the two to make.
 */
#include "items/DeferredMagicUse.h"

#include "hero/Hero.h"

void CDeferredMagicUse::SetUseMagicEx(int a1, int a2, int a3, int a4, int a5, int a6) {
    const int nArg[6] = {a1, a2, a3, a4, a5, a6};
    for (int i = 0; i < 6; ++i) m_nArg[i] = nArg[i];
    m_bEx = TRUE;
    m_bPending = TRUE;
}

void CDeferredMagicUse::SetUseMagic(int a1, int a2, int a3, int a4, int a5, int /*a6*/, int a7) {
    // The seventh argument takes the last slot; Fire passes 0 for the sixth.
    const int nArg[6] = {a1, a2, a3, a4, a5, a7};
    for (int i = 0; i < 6; ++i) m_nArg[i] = nArg[i];
    m_bEx = FALSE;
    m_bPending = TRUE;
}

int CDeferredMagicUse::Fire() {
    if (!m_bPending) return 0;
    // Cleared before the call, so that a use stored again during it stays pending.
    m_bPending = FALSE;
    const int* a = m_nArg;
    if (m_bEx)
        return g_objHero.UseMagicEx(static_cast<DWORD>(a[0]), a[1], a[2], a[3], static_cast<OBJID>(a[4]),
                                    static_cast<OBJID>(a[5]));
    return g_objHero.UseMagic(static_cast<DWORD>(a[0]), static_cast<OBJID>(a[1]), a[2], a[3], a[4], 0, a[5]);
}
