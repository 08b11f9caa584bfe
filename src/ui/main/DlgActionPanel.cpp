/*
 * Shows the role data's actions a page at a time and turns a button position into an action id
 * through ActionAt, which the drawing, click and tip code share. Refresh fills the buttons from
 * m_usPage, so each change of page is followed by it. Clicks and tips find their button by the
 * cursor, through ButtonUnderCursor. The tip takes two steps in a frame: Show notes the button
 * pointed at in m_nTipButton, and ShowPendingTip later draws the tip and clears the note.
 */
#include "ui/main/DlgActionPanel.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr DWORD kTextTipLine1 = 340014;
constexpr DWORD kTextTipLine2 = 340015;
constexpr DWORD kNameColour = 0xFFFF00;
constexpr DWORD kLineColour = 0xFFFFFF;
constexpr UINT kMsgActionToSelector = 1223;
constexpr int kLineSize = 64;

}  // namespace

void CDlgActionPanel::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < BUTTONS; ++i) DDX_Control(pDX, IDC_FIRST_ACTION + i, m_btnAction[i]);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
}

void CDlgActionPanel::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgActionPanel::OnPrevPage);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgActionPanel::OnNextPage);
    for (int i = 0; i < BUTTONS; ++i) PushMsgMap(WM_COMMAND, IDC_FIRST_ACTION + i, &CDlgActionPanel::OnActionClick);
}

BOOL CDlgActionPanel::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < BUTTONS; ++i) {
        AddCtrl(&m_btnAction[i]);
        const char* pszFace = m_btnAction[i].GetBackGroundAni();
        // Kept so that Refresh can undo a picture set by an earlier page. A null face is stored as
        // an empty string, which Refresh takes as nothing to put back.
        m_strDefaultFace[i] = pszFace ? pszFace : "";
        // The action's picture says what the button does.
        m_btnAction[i].SetWindowTextA("");
    }
    AddCtrl(&m_btnPrev);
    AddCtrl(&m_btnNext);
    AddCtrl(&m_staPage, FALSE);
    m_staPage.m_nBgShowMode = 6;
    return TRUE;
}

// The index runs over the whole action list: button 3 on page 2 is 2 * 8 + 3 = 19. Without role
// data, or with a negative button, the answer is 0.
DWORD CDlgActionPanel::ActionAt(int nButton) const {
    IRoleData* pData = RoleDataQuery();
    return pData && nButton >= 0 ? pData->GetActionIdByIndex(m_usPage * BUTTONS + nButton) : 0;
}

void CDlgActionPanel::Refresh() {
    IRoleData* pData = RoleDataQuery();
    const int nAmount = pData ? pData->GetActionAmount() : 0;
    // Every button is hidden and given its layout face first, because the next loop touches only
    // those that have an action; a short last page would otherwise keep buttons of the page
    // before.
    for (int i = 0; i < BUTTONS; ++i) {
        m_btnAction[i].ShowWindow(SW_HIDE);
        if (!m_strDefaultFace[i].empty()) m_btnAction[i].SetBackGroundAni(m_strDefaultFace[i].c_str());
    }
    // Without role data nAmount is 0, so the body, which uses pData unchecked, is not entered.
    for (int i = 0; i < BUTTONS && m_usPage * BUTTONS + i < nAmount; ++i) {
        const platform::data::CActionInfo* pAction = pData->QueryInfo53(ActionAt(i));
        // The button stays hidden and leaves a gap. Later buttons do not move up, since their
        // position must still match ActionAt.
        if (!pAction) continue;
        m_btnAction[i].ShowWindow(SW_SHOW);
        // An action without a picture flag, or whose picture is named "NULL" in upper or lower
        // case, keeps the layout face.
        if (pAction->nAniFlag && strcasecmp(pAction->strAni.c_str(), "NULL") != 0)
            m_btnAction[i].SetBackGroundAni(pAction->strAni.c_str());
    }
    char szPage[32];
    // 17 actions give 16 / 8 + 1 = 3 pages, and 16 give 15 / 8 + 1 = 2. With none, -1 / 8 is cut
    // to 0, so the text reads "1/1".
    FormatGameText(szPage, sizeof szPage, "%d/%d", {m_usPage + 1, (nAmount - 1) / BUTTONS + 1});
    m_staPage.SetWindowTextA(szPage);
}

void CDlgActionPanel::OnPrevPage() {
    if (m_usPage == 0) return;
    --m_usPage;
    Refresh();
}

void CDlgActionPanel::OnNextPage() {
    IRoleData* pData = RoleDataQuery();
    // Stops on the last page: with 16 actions, page 1 gives 8 + 8 >= 16.
    if (!pData || m_usPage * BUTTONS + BUTTONS >= pData->GetActionAmount()) return;
    ++m_usPage;
    Refresh();
}

int CDlgActionPanel::ButtonUnderCursor() const {
    // Hidden buttons of the last page hold no action.
    for (int i = 0; i < BUTTONS; ++i)
        if (m_btnAction[i].IsWindowVisible() && m_btnAction[i].IsMouseIntersect()) return i;
    return -1;
}

DWORD CDlgActionPanel::GetActionUnderCursor() const {
    const int nButton = ButtonUnderCursor();
    return nButton < 0 ? 0 : ActionAt(nButton);
}

// All action buttons share this handler, which gets no button id, so the cursor decides which one
// was meant.
void CDlgActionPanel::OnActionClick() {
    const int nButton = ButtonUnderCursor();
    if (nButton >= 0) g_objHero.PlayAction(static_cast<int>(ActionAt(nButton)), nullptr);
}

void CDlgActionPanel::OnRButtonUp(UINT nFlags, POINT pt) {
    CKvDialog::OnRButtonUp(nFlags, pt);
    const int nButton = ButtonUnderCursor();
    if (nButton < 0) return;
    const DWORD idAction = ActionAt(nButton);
    PostCmd(24, idAction);
    if (CJxBaseWindow* pParent = GetParentWnd()) pParent->PostMessageA(WM_MY_MESSAGE, kMsgActionToSelector, idAction);
    POINT ptCursor{0, 0};
    if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&ptCursor);
    // Packs the cursor with y in the upper and x in the lower 16 bits: (300, 200) becomes 200 *
    // 65536 + 300 = 13107500. The mask keeps a negative x from spilling into y.
    PostCmd(25, (static_cast<DWORD>(ptCursor.y) << 16) | (static_cast<DWORD>(ptCursor.x) & 0xFFFF));
    PostCmd(18, 28);
}

LRESULT CDlgActionPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        BringWindowToTop();
        m_usPage = 0;
        Refresh();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgActionPanel::Show() {
    CKvDialog::Show();
    // Only the index is noted here; a hidden panel notes -1, so no tip is left pending.
    m_nTipButton = IsWindowVisible() ? ButtonUnderCursor() : -1;
    return TRUE;
}

void CDlgActionPanel::ShowPendingTip() {
    const int nButton = m_nTipButton;
    // Cleared before the checks, so one call of Show leads to one tip at most.
    m_nTipButton = -1;
    if (nButton < 0 || !IsWindowVisible()) return;
    RECT rc{0, 0, 0, 0};
    m_btnAction[nButton].GetWindowRect(&rc);
    ShowActionTip(ActionAt(nButton), rc.left, rc.top);
}

int CDlgActionPanel::ShowActionTip(DWORD idAction, int x, int y) {
    IRoleData* pData = RoleDataQuery();
    const platform::data::CActionInfo* pAction = pData ? pData->QueryInfo53(idAction) : nullptr;
    if (!pAction) return 0;
    // Room for the optional name and three fixed lines. Unused lines stay empty and add nothing to
    // the longest length.
    char szLine[4][kLineSize] = {};
    DWORD dwColour[4] = {kLineColour, kLineColour, kLineColour, kLineColour};
    int nLines = 0;
    if (pAction->nNameFlag) {
        SafeStrCopy(szLine[nLines], kLineSize, pAction->strName.c_str());
        dwColour[nLines++] = kNameColour;
    }
    // Ids below ten get a leading zero: 7 gives "#a07", 123 gives "#a123".
    FormatGameText(szLine[nLines++], kLineSize, "#a%02d", {static_cast<int>(idAction)});
    SafeStrCopy(szLine[nLines++], kLineSize, GameText(kTextTipLine1));
    SafeStrCopy(szLine[nLines++], kLineSize, GameText(kTextTipLine2));

    CMySize font{0, 0};
    CMyBitmap::GetFontSize(font);
    int nLongest = 0;
    for (const char* pszLine : szLine) nLongest = std::max(nLongest, static_cast<int>(std::strlen(pszLine)));
    const int nStep = font.iHeight + 2;
    const int nHeight = std::max(nLines * nStep + 12, 40);
    const int nTextWidth = nLongest * font.iWidth;
    // Left of the point and below it; to the right when there is no room on
    // the left, above it when it would run off the bottom.
    const bool bLeftMisfit = x - nTextWidth - 54 < 0;
    const bool bBelowMisfit = y + nHeight >= CMyBitmap::GetScreenHeight() - 40;
    // The frame starts 5 to the left of nX and is nTextWidth + 54 wide, so its right edge falls
    // exactly on x.
    int nX = x - nTextWidth - 49;
    int nY = y + 5;
    if (bLeftMisfit) nX = x + 40;
    // With four lines and a step of 14, nY is y - 8 * 14 + 28 = y - 84. The frame then runs from y
    // - 89 to y - 21, clear of the point.
    if (bBelowMisfit) nY = y - (nLines + 4) * nStep + 28;
    nX = std::max(nX, 0);
    nY = std::max(nY, 0);
    m_rcTip = RECT{nX - 5, nY - 5, nX - 5 + nTextWidth + 54, nY - 5 + nHeight};
    // This pair of coordinates asks for the layout only: m_rcTip is already set, but nothing is
    // drawn.
    if (x == -10000 && y == -10000) return 0;

    IGameDataSet* pSet = GameDataSetQuery();
    if (platform::data::IDataAni* pFrame = pSet ? pSet->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr)
        pFrame->ShowEx(0, nX - 5, nY - 5, nullptr, nTextWidth + 54, nHeight, 255, 0);
    else
        pData->QueryInfo91(nX - 5, nY - 5, nTextWidth + 14, nLines * nStep * 2 + 12);
    if (platform::data::IDataAni* pIcon = pData->QueryAni80(idAction, 0)) pIcon->Show(0, nX + 5, nY + 5, 0, 0);
    for (int i = 0; i < nLines; ++i) CMyBitmap::ShowString(nX + 42, nY + 2 + i * nStep, dwColour[i], szLine[i]);
    return nTextWidth + 14;
}
