/*
 * Lists booth places page by page and lets the hero walk to one by pressing on its row. Refresh
 * joins the entries of the game bridge with the place records of the role data and keeps copies in
 * m_vecRow, which Show draws. The mouse messages only set m_bPressed; the hit test is done in
 * Show, which calls Choose while the button is down over a filled row. Choose stores the name and
 * cell of the place and then posts the walk command, whose receiver can read them through the
 * getters.
 */
#include "ui/trade/DlgBoothTargetList.h"

#include <cstdio>
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"

namespace {

constexpr DWORD kTextTitle = 143485;
constexpr DWORD kTextRowHeight = 290209, kTextOffsetX = 290207, kTextOffsetY = 290208;
constexpr DWORD kTextOpen = 143483, kTextTaken = 143486, kTextSyndicate = 143487, kTextSyndicateOnly = 143488;
constexpr int kDefaultRowHeight = 30, kDefaultOffsetX = 35, kDefaultOffsetY = 10;
constexpr int kLeaderPosition = 1000;
constexpr DWORD kNameColour = 0xffffff;

// A layout number of a text, or the default when it is below 1.
int LayoutNumber(DWORD idText, int nDefault) {
    // Text that does not start with a number gives 0 and so also takes the default. It follows
    // that an offset of 0 cannot be set through these texts.
    const int nValue = std::atoi(GameText(idText));
    return nValue < 1 ? nDefault : nValue;
}

// The right and bottom edges are left out, so a cursor on the border between two rows hits only
// the lower one.
bool Inside(const RECT& rc, POINT pt) { return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom; }

}  // namespace

void CDlgBoothTargetList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_ANCHOR, m_btnAnchor);
    DDX_Control(pDX, IDC_PREVIOUS, m_btnPrevious);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBoothTargetList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_PREVIOUS, &CDlgBoothTargetList::OnPrevious);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgBoothTargetList::OnNext);
}

BOOL CDlgBoothTargetList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The anchor only places the rows: they take its place and the mouse.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_btnPrevious, &m_btnNext, &m_staPage,
                                                         &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    m_staTitle.SetWindowTextA(GameText(kTextTitle));
    // The window is moved by the hero's panel offset once, at creation; showing it again does not
    // add the offset a second time.
    const int nOffset = g_objHero.GetPanelOffsetY();
    if (nOffset != 0) OffsetWindow(0, nOffset);
    return TRUE;
}

// Without the bridge the count is 0, which leaves an empty page shown as 1 / 1. With 25 entries
// the last page is (25 - 1) / 10 = 2, and it holds entries 20 to 24.
void CDlgBoothTargetList::Refresh() {
    IGameUI* pUI = GetGameUI();
    const int nCount = pUI ? static_cast<WORD>(pUI->GetWndValueAmount()) : 0;
    m_nLastPage = nCount > 0 ? (nCount - 1) / ROWS : 0;
    if (m_nPage > m_nLastPage) m_nPage = m_nLastPage;
    m_vecRow.clear();
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    for (int i = m_nPage * ROWS; pUI && pRoleData && i < nCount && i < m_nPage * ROWS + ROWS; ++i) {
        const WND_VALUE* pEntry = pUI->GetWndValueByIndex(static_cast<WORD>(i));
        // An entry that is missing or has no place record is skipped, and the rows after it move
        // up. A row number is therefore an index into m_vecRow and not always an offset into the
        // bridge's list.
        if (!pEntry) continue;
        if (const platform::data::CBoothTargetInfo* pTarget = pRoleData->QueryBoothTarget(pEntry->dwKey))
            m_vecRow.push_back(Row{*pEntry, *pTarget});
    }
    char szPage[32];
    std::snprintf(szPage, sizeof szPage, " %d / %d", m_nPage + 1, m_nLastPage + 1);
    m_staPage.SetWindowTextA(szPage);
}

// Paging wraps around at both ends. Refresh then clamps the page, in case the list has shrunk
// since m_nLastPage was worked out.
void CDlgBoothTargetList::OnPrevious() {
    m_nPage = m_nPage > 0 ? m_nPage - 1 : m_nLastPage;
    Refresh();
}

void CDlgBoothTargetList::OnNext() {
    m_nPage = m_nPage < m_nLastPage ? m_nPage + 1 : 0;
    Refresh();
}

// The flag matters only for kinds 1 and 3. A kind not listed here reads the same as kind 1 without
// its flag.
DWORD CDlgBoothTargetList::StatusText(DWORD dwKind, DWORD dwFlag) {
    switch (dwKind) {
    case 1: return dwFlag ? kTextOpen : kTextTaken;
    case 2: return kTextSyndicate;
    case 3:
        if (dwFlag && g_objHero.GetSynMgr()->GetRank() == kLeaderPosition) return kTextSyndicateOnly;
        return dwFlag ? kTextOpen : kTextSyndicateOnly;
    default: return kTextTaken;
    }
}

int CDlgBoothTargetList::RowHeight() const { return LayoutNumber(kTextRowHeight, kDefaultRowHeight); }

void CDlgBoothTargetList::Choose(const platform::data::CBoothTargetInfo& target) {
    const DWORD dwNow = timeGetTime();
    // Show calls this again and again while the button is held, so walks are limited to one every
    // 500 ms: a press at 1000 posts at once and next at 1500 or later. The unsigned difference
    // stays right when the clock wraps, and m_bChosenOnce lets the first press through whatever
    // the clock reads.
    if (m_bChosenOnce && dwNow - m_dwChosenTime < WALK_INTERVAL_MS) return;
    m_bChosenOnce = TRUE;
    m_dwChosenTime = dwNow;
    m_strChosenName = target.strName;
    m_nChosenX = target.nCellX;
    m_nChosenY = target.nCellY;
    PostCmd(CMD_WALK, WALK_DATA);
}

BOOL CDlgBoothTargetList::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    RECT rcWindow{}, rcAnchor{};
    GetWindowRect(&rcWindow);
    m_btnAnchor.GetWindowRect(&rcAnchor);
    // The anchor and the cursor are both made relative to the window, so they can be compared. The
    // window position is added back when drawing.
    ScreenToClient(&rcAnchor);
    POINT pt{0, 0};
    if (CDiZarMgr* pMgr = GetGuiMgr()) pt = pMgr->GetCursor();
    pt.x -= rcWindow.left;
    pt.y -= rcWindow.top;
    const int nHeight = RowHeight();
    const int nWidth = rcAnchor.right - rcAnchor.left;
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, "Booth_target", 1, 30000) : nullptr;
    // All ten row backgrounds are drawn, even on a short page, with frame 1 under the cursor and
    // frame 2 while pressed. Only rows with an entry can be chosen, hence the size check.
    for (int i = 0; i < ROWS; ++i) {
        const RECT rcRow{rcAnchor.left, rcAnchor.top + i * nHeight, rcAnchor.right, rcAnchor.top + (i + 1) * nHeight};
        int nFrame = 0;
        if (Inside(rcRow, pt)) {
            nFrame = m_bPressed ? 2 : 1;
            if (m_bPressed && i < static_cast<int>(m_vecRow.size())) Choose(m_vecRow[static_cast<size_t>(i)].target);
        }
        if (pAni) pAni->ShowEx(nFrame, rcWindow.left + rcRow.left, rcWindow.top + rcRow.top, nullptr, nWidth, nHeight, 255, 0);
    }
    const int nOffsetX = LayoutNumber(kTextOffsetX, kDefaultOffsetX);
    const int nOffsetY = LayoutNumber(kTextOffsetY, kDefaultOffsetY);
    // With the default layout the text of row 3 starts 3 * 30 + 10 = 100 pixels below the top of
    // the anchor.
    for (size_t i = 0; i < m_vecRow.size(); ++i) {
        const Row& row = m_vecRow[i];
        char szLine[256];
        std::snprintf(szLine, sizeof szLine, "%s%s", row.target.strName.c_str(),
                      GameText(StatusText(row.entry.dwValueA, row.entry.dwValueB)));
        CMyBitmap::ShowString(rcWindow.left + rcAnchor.left + nOffsetX,
                              rcWindow.top + rcAnchor.top + static_cast<int>(i) * nHeight + nOffsetY, kNameColour, szLine);
    }
    return TRUE;
}

LRESULT CDlgBoothTargetList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // A press is forgotten on showing, since the button may have been released while the window
    // was hidden. Otherwise a row under the cursor would start a walk by itself.
    case WM_SHOWWINDOW:
        if (wParam) {
            m_bPressed = FALSE;
            m_nPage = 0;
            Refresh();
        }
        break;
    case WM_LBUTTONDOWN: m_bPressed = TRUE; break;
    case WM_LBUTTONUP: m_bPressed = FALSE; break;
    default: break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
