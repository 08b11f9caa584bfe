#include "gui/MyButton.h"

#include <strings.h>

void CMyButton::Show(int, int) { ++m_nShowCount; }

void CMyButton::SetTipText(const char* pszText, DWORD dwColor) {
    if (!pszText || strcasecmp(pszText, "null") == 0) return;
    m_strTip = pszText;
    m_dwTipColor = dwColor | 0xff000000;
    ++m_nTipSets;
}

void CMyButton::SetCaption(const char* pszText, DWORD dwColor) {
    SetWindowText(pszText ? pszText : "");
    m_bCaptionMode = TRUE;
    m_dwCaptionColor = dwColor | 0xff000000;
    ++m_nCaptionSets;
}
