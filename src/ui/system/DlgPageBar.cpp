/*
 * Draws the current page of the role data's emotes and turns a press on one of them into a command
 * posted to the main window. Show finds the emote under the cursor and keeps its index;
 * PreTranslateMessage later reads that index, so a press relies on the last frame drawn. The page
 * changes through PrevPage and NextPage, which stop at the ends and rewrite the label.
 */
#include "ui/system/DlgPageBar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"

namespace {

constexpr DWORD kPageBarTipText = 340013;
constexpr DWORD kPageBarHoverColour = 0x4E00FF00;
constexpr DWORD kPageBarTipBack = 0xFF000000;
constexpr int kPageBarTipBytes = 15;
constexpr DWORD kPageBarFrameMs = 200;

int EmoteCount() {
    IRoleData* pData = RoleDataQuery();
    // Missing role data and a negative count both give 0, for which PageCount still gives one
    // page.
    return pData ? std::max(0, pData->QueryInfo78()) : 0;
}

// The cursor in the main window's client pixels.
POINT PageBarCursor() {
    POINT pt{0, 0};
    GetCursorPos(&pt);
    if (HWND hMain = g_hwnd) ::ScreenToClient(hMain, &pt);
    return pt;
}

}  // namespace

void CDlgPageBar::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LEFT, m_btnLeft);
    DDX_Control(pDX, IDC_RIGHT, m_btnRight);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
}

void CDlgPageBar::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_LEFT, &CDlgPageBar::PrevPage);
    PushMsgMap(WM_COMMAND, IDC_RIGHT, &CDlgPageBar::NextPage);
}

BOOL CDlgPageBar::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnLeft, TRUE);
    AddCtrl(&m_btnRight, TRUE);
    AddCtrl(&m_staPage, FALSE);
    return TRUE;
}

void CDlgPageBar::UpdateLabel() {
    char szPage[32];
    std::snprintf(szPage, sizeof szPage, "%d/%d", m_nPage + 1, PageCount(EmoteCount()));
    m_staPage.SetWindowTextA(szPage);
}

void CDlgPageBar::PrevPage() {
    if (m_nPage > 0) --m_nPage;
    UpdateLabel();
}

void CDlgPageBar::NextPage() {
    // The count is read anew at each press. With 100 emotes there are (100 - 1) / 45 + 1 = 3
    // pages, so m_nPage stops at 2 and the label reads "3/3".
    if (m_nPage < PageCount(EmoteCount()) - 1) ++m_nPage;
    UpdateLabel();
}

LRESULT CDlgPageBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        UpdateLabel();
        if (wParam) BringWindowToTop();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgPageBar::PreTranslateMessage(MSG* pMsg) {
    // The press still goes on to the base class afterwards, whether or not an emote was hit.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && m_nHovered >= 0 && g_hwnd)
        ::PostMessageA(g_hwnd, WM_MY_MESSAGE, CMD_EMOTE_CHOSEN, static_cast<LPARAM>(m_nHovered));
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgPageBar::ShowEmoteTip(int nIndex, int x, int y) const {
    char szLine[kPageBarTipBytes + 1] = "";
    FormatGameText(szLine, sizeof szLine, GameText(kPageBarTipText), {nIndex});
    IRoleData* pData = RoleDataQuery();
    char szName[kPageBarTipBytes + 1] = "";
    SafeStrCopy(szName, sizeof szName, pData && pData->QueryInfo81(nIndex) ? pData->QueryInfo81(nIndex) : "");
    // The backing fits the longer text at 7 pixels a byte: 10 bytes make it run from x - 2 to x +
    // 70.
    const int nLonger = static_cast<int>(std::max(std::strlen(szLine), std::strlen(szName)));
    CMyBitmap::ShowBlock(x - 2, y - 35, x + 7 * nLonger, y - 3, kPageBarTipBack);
    CMyBitmap::ShowString(x, y - 19, 0xFFFFFFFF, szLine, nullptr, 0, 0, _TEXT_STYLE_OUTLINE);
    if (szName[0]) CMyBitmap::ShowString(x, y - 33, 0xFFFFFFFF, szName, nullptr, 0, 0, _TEXT_STYLE_OUTLINE);
}

BOOL CDlgPageBar::Show() {
    if (!IsWindowVisible()) return FALSE;
    const BOOL bShown = CKvDialog::Show();
    // Cleared before the role data is asked for, so a frame without data or without a hit leaves
    // no emote to press.
    m_nHovered = -1;
    IRoleData* pData = RoleDataQuery();
    if (!pData) return bShown;
    const int nCount = EmoteCount();
    RECT rc{};
    GetWindowRect(&rc);
    const POINT pt = PageBarCursor();
    const int nFirst = m_nPage * PER_PAGE;
    // The last page may be short: page 2 of 100 emotes runs from 90 to min(100, 135) = 100 and
    // draws ten.
    const int nLast = std::min(nCount, nFirst + PER_PAGE);
    int nTipX = 0, nTipY = 0;
    for (int nIndex = nFirst; nIndex < nLast; ++nIndex) {
        // Index 56 on page 1 gives i = 11, column 2 of row 1, so it is drawn at left + 66, top +
        // 35.
        const int i = nIndex - nFirst;
        const int x = rc.left + (i % COLUMNS) * CELL + 2;
        const int y = rc.top + (i / COLUMNS) * CELL + 3;
        if (platform::data::IDataAni* pAni = pData->QueryInfo79(nIndex, 0)) {
            // At least one frame, or the modulo below would divide by zero. The emotes share one
            // clock: at tick 1000 the step is 5, which is frame 1 of 4.
            const int nFrames = std::max(1, pAni->GetFrameAmount());
            pAni->Show(static_cast<int>((timeGetTime() / kPageBarFrameMs) % static_cast<DWORD>(nFrames)), x, y, 0, 0);
        }
        // Neighbouring areas share one pixel line; there the later index wins.
        if (pt.x > x - 2 && pt.x < x + CELL && pt.y > y - 2 && pt.y < y + CELL) {
            CMyBitmap::ShowBlock(x, y, x + CELL, y + CELL, kPageBarHoverColour);
            m_nHovered = nIndex;
            nTipX = x;
            nTipY = y;
        }
    }
    // Drawn after the loop so that no emote of the page covers the tip.
    if (m_nHovered >= 0) ShowEmoteTip(m_nHovered, nTipX, nTipY);
    return bShown;
}
