/*
 * Gives check boxes a picture that follows their state, either by swapping a background animation
 * or by choosing a frame.
 */
#include "chat/KvStateCheck.h"

void CKvStateCheck::SetAnis(const char* pszOn, const char* pszOff) {
    if (!pszOn || !pszOn[0] || !pszOff || !pszOff[0]) return;
    m_strOn = pszOn;
    m_strOff = pszOff;
}

void CKvStateCheck::SetState(int nState) {
    // SetAnis does not touch the picture, so new names show only at the next change of state.
    if (nState == m_nState) return;
    m_nState = nState;
    SetBackGroundAni(nState != 0 ? m_strOn.c_str() : m_strOff.c_str());
    m_nShown = nState != 0 ? 1 : 0;
}

void CKvFrameCheck::AdjustFrame() {
    if (!m_bAdjustStatus || !m_bEnabled) return;
    const int nChecked = GetCheckValue() ? 1 : 0;
    SetCurFrame(m_bPressed ? 4 + nChecked : nChecked);
}

BOOL CKvFrameCheck::EnableWindow(BOOL bEnable) {
    SetCurFrame(bEnable ? GetCheckValue() : GetCheckValue() + 6);
    return CJxCheck::EnableWindow(bEnable);
}
