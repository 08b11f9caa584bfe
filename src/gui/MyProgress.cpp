/*
 * Draws a bar whose length follows a value, as a stretch from the left, a row of tiles or a level
 * rising from the bottom. SetSkin stores place, style and picture, and SetRange turns the range
 * into pixels per unit. Show then draws the bar and its marker through ShowBars and lays the
 * looping effects over them. The pixel lengths drawn are recorded anew on each Show. Mouse moves
 * over the bar post a command to the parent if one is set.
 */
#include "gui/MyProgress.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "gui/ControlPicture.h"
#include "gui/GuiConfig.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"

extern CGuiConfig g_objGuiConfig;

namespace {

constexpr DWORD kNegativeColor = 0xffff0000;

}  // namespace

BOOL CMyProgress::SetSkin(int nDlgX, int nDlgY, const char* pszAni, int nMin, int nMax, int nStyle, BOOL bMarker,
                          int nMarkerX, int nMarkerY) {
    std::string strSkin;
    g_objGuiConfig.ApplyWindowLayout(this, GetDlgCtrlID(), strSkin);
    TakeCtrlPlace(this, nDlgX, nDlgY, m_nCtrlX, m_nCtrlY, m_nWidth, m_nHeight);
    m_bMarker = bMarker;
    if (bMarker) m_nMarkerX = nMarkerX, m_nMarkerY = nMarkerY;
    m_nStyle = nStyle;
    std::memset(m_szAni, 0, sizeof m_szAni);
    CopyDBCSString(m_szAni, strSkin.empty() ? (pszAni ? pszAni : "") : strSkin.c_str(), 63);
    // Comes last because SetRange reads the style and the size stored above.
    SetRange(nMin, nMax);
    return TRUE;
}

void CMyProgress::SetRange(int nMin, int nMax) {
    m_nMin = nMin;
    m_nMax = nMax;
    // Widened before subtracting, since the distance between two ints can exceed an int.
    const long long nRange = static_cast<long long>(nMax) - nMin;
    // An empty or reversed range draws nothing rather than dividing by it.
    if (nRange <= 0) {
        m_fScale = 0.0f;
        m_fMinStep = 0.0f;
        return;
    }
    if (m_nStyle == STYLE_VERTICAL) {
        m_fScale = static_cast<float>(m_nHeight) / static_cast<float>(nRange);
        // The smallest visible step is one percent of the height, or one unit when the range is
        // below 100. With height 200, a range of 1000 gives a scale of 0.2 and a step of 2 pixels;
        // a range of 50 gives 4 for both.
        m_fMinStep = nRange >= 100 ? m_nHeight * 0.01f : static_cast<float>(m_nHeight) / static_cast<float>(nRange);
    } else {
        m_fScale = static_cast<float>(m_nWidth) / static_cast<float>(nRange);
    }
}

void CMyProgress::SetAniName(const char* pszName) {
    // An empty name keeps the current picture.
    if (!pszName || !pszName[0]) return;
    std::memset(m_szAni, 0, sizeof m_szAni);
    CopyDBCSString(m_szAni, pszName, 63);
}

void CMyProgress::ShowFromBottom(int nFrame, int nUnits, int nAlpha, int nWidth) {
    platform::data::IDataAni* pAni = ControlPicture(m_szAni);
    // Capped at the bar's height; zero or negative units draw nothing. With height 200 and scale
    // 0.2, 300 units give 60 pixels.
    const int nPixels = std::min(m_nHeight, static_cast<int>(nUnits * m_fScale));
    if (!pAni || nPixels <= 0) return;
    // Source and target are cut by the same amount from the top, so the picture stands still while
    // its visible part grows upwards.
    const RECT rcPart{0, m_nHeight - nPixels, nWidth, m_nHeight};
    pAni->ShowEx(nFrame, m_nDrawX, m_nDrawY + m_nHeight - nPixels, &rcPart, nWidth, nPixels, nAlpha, 0);
    m_vecShown.push_back(nPixels);
}

void CMyProgress::Show(int nDlgX, int nDlgY, int nValue, int nSecondValue, int nAlpha, BOOL bKeepEnd) {
    m_vecShown.clear();
    m_nDrawX = nDlgX + m_nCtrlX;
    m_nDrawY = nDlgY + m_nCtrlY;
    ShowBars(nValue, nSecondValue, nAlpha, bKeepEnd);
    // Each effect loops through its picture's frames, ten a second, over the bar's place.
    for (const BackEffect& effect : m_vecEffect) {
        platform::data::IDataAni* pEffect = ControlPicture(effect.strName.c_str());
        const int nFrames = pEffect ? pEffect->GetFrameAmount() : 0;
        if (nFrames <= 0) continue;
        // Counted from the moment the effect was added: after 1250 ms an effect of 8 frames shows
        // 12 % 8 = frame 4. The unsigned subtraction stays right when the clock wraps.
        const int nFrame = static_cast<int>((timeGetTime() - effect.dwStart) / 100 % static_cast<DWORD>(nFrames));
        int nPicW = 0, nPicH = 0;
        pEffect->GetSize(nFrame, nPicW, nPicH);
        const RECT rcSource{0, 0, nPicW, nPicH};
        pEffect->ShowEx(nFrame, m_nDrawX, m_nDrawY, &rcSource, m_nWidth, m_nHeight, 0, 0);
    }
}

void CMyProgress::ShowBars(int nValue, int nSecondValue, int nAlpha, BOOL bKeepEnd) {
    nSecondValue = std::max(nSecondValue, m_nMin);
    // Capped at the top alone, so a negative value reaches the horizontal style's own branch.
    nValue = std::min(nValue, m_nMax);
    // A zero scale marks an empty range; leaving here also protects the division by m_fScale
    // further down.
    if (m_fScale <= 0.0f) return;
    platform::data::IDataAni* pAni = ControlPicture(m_szAni);
    if (m_nStyle == STYLE_HORIZONTAL) {
        if (nValue > 0 && pAni) {
            // A positive value shows at least one pixel: 3 of 1000 on a 100-pixel bar would
            // otherwise round down to nothing.
            const int nPixels = std::max(1, static_cast<int>(nValue * m_fScale));
            const RECT rcPart{0, 0, nPixels, m_nHeight};
            pAni->ShowEx(0, m_nDrawX, m_nDrawY, &rcPart, nPixels, m_nHeight, nAlpha, 0);
            m_vecShown.push_back(nPixels);
        } else if (nValue < 0) {
            // Widened before the sign change, because the lowest int has no positive counterpart.
            // The length is recorded as negative to tell it from a normal bar.
            const int nPixels = std::min(m_nWidth, static_cast<int>(-static_cast<long long>(nValue) * m_fScale));
            CMyBitmap::ShowBlock(m_nDrawX, m_nDrawY, m_nDrawX + nPixels, m_nDrawY + m_nHeight, kNegativeColor);
            m_vecShown.push_back(-nPixels);
        }
    } else if (m_nStyle == STYLE_TILES) {
        if (nValue > 0 && pAni) {
            const int nPixels = static_cast<int>(nValue * m_fScale);
            int x = m_nDrawX;
            for (int i = 0; i < nPixels / TILE_WIDTH; ++i, x += TILE_WIDTH) {
                pAni->Show(0, x, m_nDrawY, nAlpha, 0);
                m_vecShown.push_back(TILE_WIDTH);
            }
            // The kept end is that of the last whole tile, relative to the bar; the partial tile
            // drawn next is not included.
            if (bKeepEnd) m_nEndX = x - m_nDrawX;
            if (const int nRest = nPixels % TILE_WIDTH) {
                const RECT rcPart{0, 0, nRest, m_nHeight};
                pAni->ShowEx(0, x, m_nDrawY, &rcPart, nRest, m_nHeight, nAlpha, 0);
                m_vecShown.push_back(nRest);
            }
        }
    } else if (m_nStyle == STYLE_VERTICAL) {
        const int nFrame = m_nSubMode == 0 ? 0 : 2;
        const int nWidth = m_nSubMode == 1 ? m_nSecondFrameWidth : m_nWidth;
        // Sub-mode 2 shows the whole of frame 2 whatever the value is.
        if (m_nSubMode == 2) {
            if (pAni) pAni->Show(2, m_nDrawX, m_nDrawY, nAlpha, 0);
        } else if (nSecondValue < nValue) {
            // The larger value is drawn first at alpha 99 and the second value over it, so the
            // difference stays visible as a faint part on top.
            ShowFromBottom(nFrame, nValue, 99, nWidth);
            // Turns the smallest step back into units, rounded. With height 200 and range 1000 it
            // is 10 units, so a second value of 300 is drawn as 310, or 62 pixels.
            const int nStepUnits = static_cast<int>(m_fMinStep / m_fScale + 0.5f);
            ShowFromBottom(nFrame, nSecondValue + nStepUnits, nAlpha, nWidth);
        } else {
            ShowFromBottom(nFrame, nValue, nAlpha, nWidth);
        }
    }
    // The marker is frame 1 of the same picture, so a picture with a single frame has none. Its
    // offset is subtracted, moving it left and up.
    if (m_bMarker && pAni && pAni->GetFrameAmount() > 1) pAni->Show(1, m_nDrawX - m_nMarkerX, m_nDrawY - m_nMarkerY, 255, 0);
}

BOOL CMyProgress::HasEffect(const char* pszEffect) const {
    if (!pszEffect) return FALSE;
    for (const BackEffect& effect : m_vecEffect)
        if (effect.strName == pszEffect) return TRUE;
    return FALSE;
}

BOOL CMyProgress::AddEffect(const char* pszEffect) {
    // Adding an effect that is already there fails and leaves its start time alone, so its
    // animation does not jump back.
    if (!pszEffect || !pszEffect[0] || HasEffect(pszEffect)) return FALSE;
    m_vecEffect.push_back(BackEffect{pszEffect, timeGetTime()});
    return TRUE;
}

void CMyProgress::DelEffect(const char* pszEffect) {
    if (!pszEffect || !pszEffect[0]) {
        m_vecEffect.clear();
        return;
    }
    m_vecEffect.erase(std::remove_if(m_vecEffect.begin(), m_vecEffect.end(),
                                     [&](const BackEffect& effect) { return effect.strName == pszEffect; }),
                      m_vecEffect.end());
}

LRESULT CMyProgress::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Posted for every move, not just the first; a command of 0 means none is set.
    if (message == WM_MOUSEMOVE && m_dwHoverCmd != 0)
        if (CWnd* pParent = GetParent()) pParent->PostMessage(WM_MY_MESSAGE, m_dwHoverCmd, 0);
    return CWnd::WindowProc(message, wParam, lParam);
}
