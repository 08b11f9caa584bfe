/*
 * Draws a short text as a row of digit pictures. SetName builds one animation state per character
 * for the current type and then stores the text, so the type has to be set before the text. Show
 * picks the drawing routine by that same type, and the routines for types 2, 4, 5 and 7 advance
 * the states while they draw, so each state is both input and result of a draw. The strips and the
 * delayed flipping digits also read the public start tick, and the strips the duration.
 */
#include "effects/RoleNumberView.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/SharedHelpers.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"

namespace {

// Null when there is no data set; the drawing routines then draw nothing and leave their states as
// they are.
platform::data::IDataAni* DigitAni(const char* pszFile, const char* pszTitle) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData ? pData->GetDataAni(pszFile, pszTitle, 0, 30000) : nullptr;
}

// A character that is not a digit counts as 0, so "1-2" is drawn as 1, 0, 2.
int DigitOf(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace

void CRoleNumberView::SetName(const char* pszText) {
    if (!pszText) return;
    const size_t nLen = std::strlen(pszText);
    // The buffer has 16 bytes, so 15 characters and the terminator fit. A longer text is dropped
    // before any state changes.
    if (nLen >= 16) return;
    switch (m_ucType) {
    // Only the digits that changed grow again: from "120" to "125" just index 2 goes back to value
    // 0. States beyond a shorter text stay, and the drawing loop stops at the text's length.
    case 2:
        while (m_vecDigit.size() < nLen) m_vecDigit.push_back(NumDigitState{128, 0.0, 1.0});
        for (size_t i = 0; i < nLen && i < m_vecDigit.size(); ++i) {
            // Positions past the old text compare as '\0', so digits added by a longer text start
            // from zero.
            const char cOld = i < std::strlen(m_szText) ? m_szText[i] : '\0';
            if (cOld != pszText[i]) m_vecDigit[i] = NumDigitState{m_vecDigit[i].ucPicture, 0.0, 1.0};
        }
        break;
    case 4:
        m_vecDigit.clear();
        m_nAlpha = 255;
        // The step is the position, so digits further right roll faster; ShowStrip drives digit 0
        // by the clock instead.
        for (size_t i = 0; i < nLen; ++i) m_vecDigit.push_back(NumDigitState{128, 0.0, static_cast<double>(i)});
        break;
    case 5:
        // Negative steps make this strip run the opposite way to type 4.
        m_vecDigit.clear();
        for (size_t i = 0; i < nLen; ++i)
            m_vecDigit.push_back(NumDigitState{128, static_cast<double>(DigitOf(pszText[i])), -static_cast<double>(i)});
        break;
    // The value is the tick of the next flip and the step its period. The random part keeps the
    // digits from flipping in unison.
    case 7:
        m_vecDigit.clear();
        for (size_t i = 0; i < nLen; ++i)
            m_vecDigit.push_back(
                NumDigitState{128, static_cast<double>(timeGetTime()), 60.0 + RandomInt(10, FALSE)});
        break;
    default:
        break;
    }
    // Copied last because type 2 above compares the new text with the old one.
    std::memcpy(m_szText, pszText, nLen + 1);
}

// The pointer goes into the vector, so a later SetName or an appending SetDigit can make it
// dangle.
NumDigitState* CRoleNumberView::GetDigit(BYTE ucIndex) {
    return ucIndex < m_vecDigit.size() ? &m_vecDigit[ucIndex] : nullptr;
}

void CRoleNumberView::SetDigit(double dValue, double dStep, BYTE ucIndex) {
    if (ucIndex == 128) {
        m_vecDigit.push_back(NumDigitState{128, dValue, dStep});
        return;
    }
    // The picture is kept, and an index out of range changes nothing.
    if (NumDigitState* pState = GetDigit(ucIndex)) {
        pState->dValue = dValue;
        pState->dStep = dStep;
    }
}

void CRoleNumberView::Show() {
    if (!m_szText[0]) return;
    switch (m_ucType) {
    case 1: ShowPlain(m_nX, true); break;
    case 6:
    case 8: ShowPlain(m_nX, false); break;
    case 2: ShowGrowing(); break;
    case 4: ShowStrip(false); break;
    case 5: ShowStrip(true); break;
    case 7: ShowRolling(); break;
    default: break;
    }
}

// Types 1, 6 and 8: each digit stretched to the scaled size; centred or
// left-aligned.
void CRoleNumberView::ShowPlain(int nX, bool bCentred) {
    const char* pszFile = m_ucSub == 2 || m_ucSub == 3 ? "ani/control.ani" : "ani/common.ani";
    const char* pszTitle = m_ucSub == 2 ? "num02" : m_ucSub == 3 ? "XpTotal" : "Num";
    platform::data::IDataAni* pAni = DigitAni(pszFile, pszTitle);
    if (!pAni) return;
    int cx = 0, cy = 0;
    // The size of frame 0 stands for all ten digits.
    pAni->GetSize(0, cx, cy);
    // The scale is a percentage: a picture 20 wide at scale 150 becomes 30.
    const int w = cx * m_nScale / 100, h = cy * m_nScale / 100;
    const int n = static_cast<int>(std::strlen(m_szText));
    const int x0 = bCentred ? nX - w * n / 2 : nX;
    for (int i = 0; i < n; ++i) {
        const int nFrame = DigitOf(m_szText[i]);
        if (IMyBitmap* pFrame = pAni->GetFrame(nFrame))
            pFrame->SetColor(static_cast<BYTE>(m_nAlpha), static_cast<BYTE>(m_dwColor >> 16),
                             static_cast<BYTE>(m_dwColor >> 8), static_cast<BYTE>(m_dwColor));
        // Digits advance by three fifths of their width, so cells 20 wide start 12 apart and
        // overlap. m_nY is the vertical middle.
        pAni->ShowEx(nFrame, x0 + i * w * 3 / 5, m_nY - h / 2, nullptr, w, h, m_nAlpha, 0);
    }
}

// Type 2: each digit grows from the bottom to its full height.
void CRoleNumberView::ShowGrowing() {
    platform::data::IDataAni* pAni = DigitAni("ani/common.ani", "Num");
    if (!pAni) return;
    int cx = 0, cy = 0;
    pAni->GetSize(0, cx, cy);
    const int n = static_cast<int>(std::strlen(m_szText));
    for (int i = 0; i < n && i < static_cast<int>(m_vecDigit.size()); ++i) {
        NumDigitState& st = m_vecDigit[static_cast<size_t>(i)];
        const int nFrame = DigitOf(m_szText[i]);
        const int x = m_nX + i * cx * 3 / 5;
        // The value is the percentage of the full height and rises by one per draw, so growth
        // takes 100 draws whatever the time between them. With cy 40 and value 50 the height is 20
        // and the top is m_nY + 20, which keeps the bottom edge fixed at m_nY + 40.
        if (st.dValue < 100) {
            st.dValue += 1;
            int h = static_cast<int>(cy * st.dValue / 100);
            // Early values can round down to zero height: 1 percent of 40 is 0.4.
            if (h < 1) h = 1;
            pAni->ShowEx(nFrame, x, m_nY + cy - h, nullptr, cx, h, m_nAlpha, 0);
        } else {
            pAni->Show(nFrame, x, m_nY, m_nAlpha, 0);
        }
    }
}

// Types 4 and 5: windows cut from a vertical strip of digit cells.
void CRoleNumberView::ShowStrip(bool bType5) {
    platform::data::IDataAni* pAni = DigitAni("ani/control.ani", bType5 ? "CountP" : "CountP01");
    if (!pAni) return;
    int cx = 0, cy = 0;
    pAni->GetSize(0, cx, cy);
    // Each strip holds ten cells. Values count tenths of a cell, hence the factors 3.2 and 2.4
    // pixels below.
    const int nCell = bType5 ? 32 : 24;
    const int nStrip = nCell * 10;
    const DWORD dwNow = timeGetTime();
    const bool bRolling = dwNow <= m_dwStartTick + m_dwDuration;
    const int n = static_cast<int>(std::strlen(m_szText));
    for (int i = 0; i < n && i < static_cast<int>(m_vecDigit.size()); ++i) {
        NumDigitState& st = m_vecDigit[static_cast<size_t>(i)];
        const int nDigit = DigitOf(m_szText[i]);
        // The duration test prevents a division by zero, since a zero duration still counts as
        // rolling at the start tick itself.
        if (bRolling && m_dwDuration > 0) {
            if (i == 0) {
                // Type 4 uses the elapsed time and type 5 the time left. For digit 6, a duration
                // of 2000 and 500 ms gone, type 4 gets 500 * 60 / 2000 = 15, which is offset 36;
                // type 5 gets 1500 * 60 / 2000 + 10 = 55, which is offset 176 - 32 = 144.
                const double dPart = static_cast<double>(bType5 ? m_dwStartTick + m_dwDuration - dwNow
                                                                : dwNow - m_dwStartTick);
                st.dValue = dPart * nDigit * 10 / m_dwDuration + (bType5 ? 10 : 0);
            } else {
                st.dValue += st.dStep;
            }
        } else {
            // At rest type 4 stands on its digit's cell (7 gives 70, offset 168 = 7 * 24), while
            // type 5 stands on the first cell whatever the digit.
            st.dValue = bType5 ? 10 : nDigit * 10;
        }
        if (!bType5 && st.dValue >= 100) st.dValue = 0;
        if (bType5 && st.dValue < 1) st.dValue = 100;
        int nOffset = static_cast<int>(st.dValue * (bType5 ? 3.2 : 2.4)) - (bType5 ? 32 : 0);
        nOffset %= nStrip;
        // The remainder keeps the sign in C++. Type 5 at value 5 gives 16 - 32 = -16, which
        // becomes 304: the last 16 rows of the strip are drawn first and the top 16 rows below
        // them.
        if (nOffset < 0) nOffset += nStrip;
        const int x = bType5 ? m_nX + i * cx * 3 / 5 : m_nX - cx * n / 2 + i * cx * 3 / 5;
        const int y = m_nY - nCell / 2;
        // The window, wrapping past the strip's end to its top.
        const int nFirst = nOffset + nCell <= nStrip ? nCell : nStrip - nOffset;
        RECT src{0, nOffset, cx, nOffset + nFirst};
        pAni->ShowEx(0, x, y, &src, cx, nFirst, m_nAlpha, 0);
        if (nFirst < nCell) {
            RECT rest{0, 0, cx, nCell - nFirst};
            pAni->ShowEx(0, x, y + nFirst, &rest, cx, nCell - nFirst, m_nAlpha, 0);
        }
    }
}

// Type 7: flipping digits, left-aligned and unscaled.
void CRoleNumberView::ShowRolling() {
    char szTitle[16];
    std::snprintf(szTitle, sizeof(szTitle), "num%02d", m_ucSub);
    platform::data::IDataAni* pAni = DigitAni("ani/control.ani", szTitle);
    if (!pAni) return;
    int cx = 0, cy = 0;
    pAni->GetSize(0, cx, cy);
    const DWORD dwNow = timeGetTime();
    const int n = static_cast<int>(std::strlen(m_szText));
    for (int i = 0; i < n && i < static_cast<int>(m_vecDigit.size()); ++i) {
        NumDigitState& st = m_vecDigit[static_cast<size_t>(i)];
        const int nDigit = DigitOf(m_szText[i]);
        // With a nonzero sub type the digits appear from right to left, 500 ms apart: in "123" the
        // 3 comes after 500 ms, the 2 after 1000 and the 1 after 1500. Until then a digit is
        // neither drawn nor advanced.
        if (m_ucSub != 0 && dwNow <= m_dwStartTick + static_cast<DWORD>(n - i) * 500) continue;
        int nShown = st.ucPicture == 128 ? nDigit : st.ucPicture;
        // A step of exactly 999999 ends the flipping: the real digit is shown, or 0 for sub type 0
        // when no picture was set yet.
        if (st.dStep == 999999) {
            nShown = m_ucSub == 0 && st.ucPicture == 128 ? 0 : nDigit;
        } else if (dwNow >= st.dValue) {
            // The next flip is counted from the last due tick, not from now, so a late digit flips
            // on successive draws until it has caught up.
            st.dValue += st.dStep;
            // Sub type 0 starts at the real digit and counts down, 0 going to 9; the others start
            // at 0 and count up, 9 going to 0.
            if (m_ucSub == 0)
                nShown = st.ucPicture == 128 ? nDigit : (st.ucPicture + 9) % 10;
            else
                nShown = st.ucPicture == 128 ? 0 : (st.ucPicture + 1) % 10;
            st.ucPicture = static_cast<BYTE>(nShown);
        }
        pAni->Show(nShown, m_nX + i * cx * 3 / 5, m_nY - cy / 2, m_nAlpha, 0);
    }
}
