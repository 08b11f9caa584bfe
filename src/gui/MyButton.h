// The engine-drawn button and check box of the framework dialogs: real child
// button windows that Windows never paints; their owner draws them once per
// frame from pictures of the control animation file, with hover frames, a
// hover tip after 500 ms and hover effects.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "platform/mfc/Wnd.h"
#include "role/GameEffectSet.h"

// The hover tip shared by the button and the check: armed until a hover
// begins; drawn after 500 ms of hovering.
struct MyCtrlTip {
    std::string strText;
    DWORD dwColor = 0xffffffff;
    BOOL bArmed = TRUE;
    DWORD dwHoverStart = 0;
    RECT rcShown{0, 0, 0, 0};  // the text block of the last drawn tip, empty when none
};

class CMyButton : public CWnd {
public:
    enum { WM_MYBTN_HOVER = 1131, CMD_LINK = 68, TIP_DELAY_MS = 500, HOVER_EFFECT_MS = 3000 };

    // Takes the place from the window (after the layout configuration) and the
    // pictures; a "NULL" or null background is none. Press mode 0 or 2.
    BOOL SetSkin(int nDlgX, int nDlgY, const char* pszAni, const char* pszBackground, int nPressMode);
    // Draws the button at the owner's origin plus its place in the owner.
    void Show(int nDlgX, int nDlgY);
    // Takes the place again after the window moved (the owner at its origin).
    void RetakePlace(int nDlgX, int nDlgY);
    // "null" in any case leaves the tip as it is; the colour's alpha is forced to 0xff.
    void SetTipText(const char* pszText, DWORD dwColor);
    // Drawn as its window text only, in the colour (alpha forced to 0xff).
    void SetCaption(const char* pszText, DWORD dwColor);
    void SetAniName(const char* pszName);
    void SetOverlayName(const char* pszName);
    // Moves the button to (x, y) in its owner: its window and where it is drawn.
    void SetPosition(int x, int y);
    POINT GetPosition() const { return POINT{m_nCtrlX, m_nCtrlY}; }
    void SetTipOffset(int x, int y) { m_nTipOffsetX = x, m_nTipOffsetY = y; }
    void SetPictureOffset(int x, int y) { m_nPicOffsetX = x, m_nPicOffsetY = y; }
    void SetBackgroundOffset(int x, int y) { m_nBackOffsetX = x, m_nBackOffsetY = y; }
    // 1, 2 or 3: the hover effects "interface007".."interface009" (and after
    // 3 s "interface014" or "interface015" for 2 and 3).
    void SetEffectKind(BYTE ucKind) { m_ucEffectKind = ucKind; }
    void SetLinkFlag(BOOL bLink) { m_bLink = bLink; }
    BOOL IsCursorOver() const;

    const std::string& GetTipText() const { return m_tip.strText; }
    DWORD GetTipColor() const { return m_tip.dwColor; }
    const RECT& GetShownTip() const { return m_tip.rcShown; }
    BOOL IsCaptionMode() const { return m_bCaptionMode; }
    DWORD GetCaptionColor() const { return m_dwCaptionColor; }
    const char* GetAniName() const { return m_szAni; }
    int GetFrameIndex() const { return m_nFrame; }
    // The frame the last Show drew, -1 when none.
    int GetShownFrame() const { return m_nShownFrame; }
    CGameEffectSet& GetEffects() { return m_objEffect; }
    // Frames this button was asked to draw, and how often its tip and caption were set.
    int GetShowCount() const { return m_nShowCount; }
    int GetTipSetCount() const { return m_nTipSets; }
    int GetCaptionSetCount() const { return m_nCaptionSets; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int PictureFrames() const;
    void ShowTip();
    void ShowEffect();

    CGameEffectSet m_objEffect;
    int m_nDrawX = 0, m_nDrawY = 0;
    int m_nCtrlX = 0, m_nCtrlY = 0;
    int m_nTipOffsetX = 0, m_nTipOffsetY = 0;
    BOOL m_bCaptionMode = FALSE;
    DWORD m_dwCaptionColor = 0xffcaca00;
    int m_nCaptionFontSize = 0;
    int m_nWidth = 0, m_nHeight = 0;
    int m_nFrame = 0;
    int m_nShownFrame = -1;
    char m_szAni[64] = {};
    char m_szBackground[64] = "NULL";
    char m_szOverlay[64] = {};
    BYTE m_ucEffectKind = 0;
    DWORD m_dwEffectDeadline = 0;
    int m_nPicOffsetX = 0, m_nPicOffsetY = 0;
    int m_nBackOffsetX = 0, m_nBackOffsetY = 0;
    MyCtrlTip m_tip;
    BOOL m_bHoverNotice = FALSE;
    BOOL m_bLink = TRUE;
    int m_nPressMode = 0;
    int m_nShowCount = 0;
    int m_nTipSets = 0;
    int m_nCaptionSets = 0;
};

class CMyCheck : public CWnd {
public:
    BOOL SetSkin(int nDlgX, int nDlgY, const char* pszAni, int nStates, const char* pszBackground);
    void Show(int nDlgX, int nDlgY);
    int GetCheck() const { return m_ucCheck; }
    // Taken only below the state count.
    void SetCheck(int nState);
    void SetTipText(const char* pszText, DWORD dwColor);
    void SetCaption(const char* pszText, DWORD dwColor);
    void SetEffectKind(BYTE ucKind) { m_ucEffectKind = ucKind; }
    BOOL IsCursorOver() const;
    int GetShownFrame() const { return m_nShownFrame; }
    const RECT& GetShownTip() const { return m_tip.rcShown; }
    int GetFrameWidth() const { return m_nFrameWidth; }
    int GetFrameHeight() const { return m_nFrameHeight; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowTip();

    CGameEffectSet m_objEffect;
    BYTE m_ucEffectKind = 0;
    DWORD m_dwEffectDeadline = 0;
    char m_szAni[64] = {};
    char m_szBackground[64] = "NULL";
    int m_nCtrlX = 0, m_nCtrlY = 0;
    int m_nDrawX = 0, m_nDrawY = 0;
    int m_nWidth = 0, m_nHeight = 0;
    BYTE m_ucStates = 0;
    BYTE m_ucCheck = 0;
    int m_nShownFrame = -1;
    BOOL m_bHoverFrame = TRUE;
    BOOL m_bClickable = FALSE;
    int m_nFrameWidth = 0, m_nFrameHeight = 0;
    BOOL m_bCaptionMode = FALSE;
    DWORD m_dwCaptionColor = 0xffffff;
    MyCtrlTip m_tip;
};
