// The engine-drawn button of the framework dialogs: a real child button
// window that Windows never paints; its owner draws it once per frame. So
// far: the draw call, the tip text and the caption.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "platform/mfc/Wnd.h"

class CMyButton : public CWnd {
public:
    // Draws the button at the owner's origin plus its place in the owner.
    void Show(int nDlgX, int nDlgY);
    // "null" in any case leaves the tip as it is; the colour's alpha is forced to 0xff.
    void SetTipText(const char* pszText, DWORD dwColor);
    // Drawn as its window text only, in the colour (alpha forced to 0xff).
    void SetCaption(const char* pszText, DWORD dwColor);

    const std::string& GetTipText() const { return m_strTip; }
    DWORD GetTipColor() const { return m_dwTipColor; }
    BOOL IsCaptionMode() const { return m_bCaptionMode; }
    DWORD GetCaptionColor() const { return m_dwCaptionColor; }
    // Frames this button was drawn in, and how often its tip and caption were set.
    int GetShowCount() const { return m_nShowCount; }
    int GetTipSetCount() const { return m_nTipSets; }
    int GetCaptionSetCount() const { return m_nCaptionSets; }

private:
    std::string m_strTip;
    DWORD m_dwTipColor = 0xffffffff;
    BOOL m_bCaptionMode = FALSE;
    DWORD m_dwCaptionColor = 0xffcaca00;
    int m_nShowCount = 0;
    int m_nTipSets = 0;
    int m_nCaptionSets = 0;
};
