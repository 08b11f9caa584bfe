// The engine-drawn progress bar of the framework dialogs: a real child
// progress window drawn by its owner each frame from a picture, vertically
// (style 0), horizontally (10) or in 36-pixel tiles (11), with an optional
// marker picture.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include <string>

#include "platform/mfc/Wnd.h"

class CMyProgress : public CWnd {
public:
    enum { STYLE_VERTICAL = 0, STYLE_HORIZONTAL = 10, STYLE_TILES = 11, TILE_WIDTH = 36 };

    BOOL SetSkin(int nDlgX, int nDlgY, const char* pszAni, int nMin, int nMax, int nStyle, BOOL bMarker, int nMarkerX,
                 int nMarkerY);
    // An empty range gives scale 0: nothing is drawn.
    void SetRange(int nMin, int nMax);
    // Ignored when empty.
    void SetAniName(const char* pszName);
    void SetSubMode(int nMode, int nSecondFrameWidth) { m_nSubMode = nMode, m_nSecondFrameWidth = nSecondFrameWidth; }
    void SetHoverCommand(DWORD dwCmd) { m_dwHoverCmd = dwCmd; }
    // Draws the bar, then its background effects over its place.
    void Show(int nDlgX, int nDlgY, int nValue, int nSecondValue, int nAlpha, BOOL bKeepEnd);
    // A background effect of the bar, a looping picture of the control
    // animation file: FALSE for an empty name or one present.
    BOOL AddEffect(const char* pszEffect);
    // An empty name removes them all.
    void DelEffect(const char* pszEffect);
    BOOL HasEffect(const char* pszEffect) const;

    const char* GetAniName() const { return m_szAni; }
    float GetScale() const { return m_fScale; }
    // The widths of the frame pieces and blocks the last Show drew, in order
    // (a negative width is a red block).
    const std::vector<int>& GetShownPieces() const { return m_vecShown; }
    int GetEndX() const { return m_nEndX; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowBars(int nValue, int nSecondValue, int nAlpha, BOOL bKeepEnd);
    void ShowFromBottom(int nFrame, int nUnits, int nAlpha, int nWidth);

    char m_szAni[64] = {};
    int m_nStyle = STYLE_HORIZONTAL;
    int m_nSubMode = 0;
    int m_nSecondFrameWidth = 0;
    int m_nCtrlX = 0, m_nCtrlY = 0;
    int m_nWidth = 0, m_nHeight = 0;
    float m_fScale = 0.0f;
    float m_fMinStep = 0.0f;
    int m_nMin = 0, m_nMax = 0;
    BOOL m_bMarker = FALSE;
    int m_nMarkerX = 0, m_nMarkerY = 0;
    int m_nEndX = 0;
    DWORD m_dwHoverCmd = 0;
    int m_nDrawX = 0, m_nDrawY = 0;
    std::vector<int> m_vecShown;
    struct BackEffect {
        std::string strName;
        DWORD dwStart;
    };
    std::vector<BackEffect> m_vecEffect;
};
