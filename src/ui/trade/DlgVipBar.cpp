/*
 * Lays the VIP bar's buttons out in rows, and runs the blink and the combat alert that two of them
 * can show. Relayout is the hub: the visibility setters, NextRow, OnInitDialog and OnShowWindow
 * run it, and it decides afresh which list buttons show, where they stand, whether the page dialog
 * is up and what shape the window has. Show times the blink. StartAlert begins the alert, OnTimer
 * ages it by the hero's status, and it ends either there or with a click in OnShop.
 */
#include "ui/trade/DlgVipBar.h"

#include <algorithm>
#include <cstdio>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/core/Clock.h"
#include "ui/trade/DlgVipBarPage.h"

namespace {

constexpr int kCtrlMarker = 2337;
constexpr int kCtrlAuction = 1615;
constexpr int kCtrlBooth = 5305;
constexpr int kCtrlExpIncome = 5306;
constexpr int kCtrlMulti = 5307;
constexpr int kCtrlVip = 5308;
constexpr int kCtrlExpBall = 3489;
constexpr int kCtrlShop = 5629;

constexpr DWORD kCmdItemMall = 1101;
constexpr DWORD kCmdExpBall = 827;

constexpr DWORD kBlinkMs = 30000;
constexpr UINT kAlertTickMs = 500;
// The GUI state the alert look keeps on, and the event that tells the dialogs.
constexpr int kGuiStateAlert = 4;
constexpr int kEventAlert = 22;
constexpr int kIdleEnds = 4;

constexpr const char* kShopLook = "Vip";
constexpr const char* kAlertLook = "PK_ReturnBtn";

int LayoutNumber(DWORD idText) {
    int n = 0;
    if (std::sscanf(GameText(idText), "%d", &n) != 1) return 0;
    return n;
}

BOOL HeroStatusIn(std::initializer_list<int> items) {
    for (int nItem : items)
        if (g_objHero.IsStatusEqual(nItem)) return TRUE;
    return FALSE;
}
// Fighting in melee or casting (kind 0), or the state of test 3 (kind 1).
BOOL InFightA() { return HeroStatusIn({118, 119, 120}); }
BOOL InFightB() { return HeroStatusIn({118, 119, 120, 202, 203, 204, 205, 121}); }
BOOL InFightC() { return HeroStatusIn({97, 98}); }

}  // namespace

void CDlgVipBar::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kCtrlMarker, m_staMarker);
    DDX_Control(pDX, kCtrlAuction, m_btnAuction);
    DDX_Control(pDX, kCtrlBooth, m_btnBooth);
    DDX_Control(pDX, kCtrlExpIncome, m_btnExpIncome);
    DDX_Control(pDX, kCtrlMulti, m_btnMulti);
    DDX_Control(pDX, kCtrlVip, m_btnVip);
    DDX_Control(pDX, kCtrlExpBall, m_btnExpBall);
    DDX_Control(pDX, kCtrlShop, m_btnShop);
}

void CDlgVipBar::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, kCtrlAuction, &CDlgVipBar::OnAuction);
    PushMsgMap(WM_COMMAND, kCtrlBooth, &CDlgVipBar::OnBooth);
    PushMsgMap(WM_COMMAND, kCtrlExpIncome, &CDlgVipBar::OnExpIncome);
    PushMsgMap(WM_COMMAND, kCtrlMulti, &CDlgVipBar::OnMulti);
    PushMsgMap(WM_COMMAND, kCtrlVip, &CDlgVipBar::OnVip);
    PushMsgMap(WM_COMMAND, kCtrlExpBall, &CDlgVipBar::OnExpBall);
    PushMsgMap(WM_COMMAND, kCtrlShop, &CDlgVipBar::OnShop);
}

BOOL CDlgVipBar::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staMarker);
    m_staMarker.SetWindowTextA("");
    struct Tip {
        CJxButton* pButton;
        DWORD idText;
    };
    const Tip tips[] = {{&m_btnAuction, 127908}, {&m_btnBooth, 127262},   {&m_btnExpIncome, 161234},
                        {&m_btnMulti, 240225},   {&m_btnExpBall, 340178}, {&m_btnVip, 0},
                        {&m_btnShop, 0}};
    for (const Tip& tip : tips) {
        AddCtrl(tip.pButton);
        if (tip.idText) tip.pButton->SetTipShow(GameText(tip.idText), static_cast<DWORD>(-1), nullptr);
    }
    Relayout();
    return TRUE;
}

// The order here is the order in which places are filled, so the last entry is the first to be
// folded away. The auction and booth buttons are not in the list, and Relayout does not move them.
CJxButton* CDlgVipBar::ListButton(int i) {
    CJxButton* list[LIST] = {&m_btnShop, &m_btnVip, &m_btnMulti, &m_btnExpIncome, &m_btnExpBall};
    return i >= 0 && i < LIST ? list[i] : nullptr;
}

void CDlgVipBar::ShowListButtons() {
    // Everything is shown first because Relayout hides the buttons that do not fit; without this
    // they would not be counted again. The two flags are applied afterwards and have the last
    // word.
    for (int i = 0; i < LIST; ++i)
        if (!ListButton(i)->IsWindowVisible()) ListButton(i)->ShowWindow(SW_SHOW);
    m_btnVip.ShowWindow(m_bVipButton ? SW_SHOW : SW_HIDE);
    m_btnMulti.ShowWindow(m_bMultiButton ? SW_SHOW : SW_HIDE);
}

int CDlgVipBar::CountVisibleList() const {
    int n = 0;
    for (int i = 0; i < LIST; ++i)
        if (const_cast<CDlgVipBar*>(this)->ListButton(i)->IsWindowVisible()) ++n;
    return n;
}

void CDlgVipBar::Relayout() {
    ShowListButtons();
    CDlgVipBarPage& page = GetDlgVipBarPage();
    // All five list buttons must be visible for this to hold, so with either flag off the page is
    // hidden.
    const BOOL bPaged = CountVisibleList() > ROW;
    if (bPaged != page.IsWindowVisible()) page.ShowWindow(bPaged ? SW_SHOW : SW_HIDE);

    const int nShown = ROW * m_nRowsShown;
    const int nWidth = LayoutNumber(290376);
    const int nGap = LayoutNumber(290375);
    const int nRowGap = LayoutNumber(340209);
    const int nHeight = LayoutNumber(340210);
    const POINT ptMarker = m_staMarker.GetPos();

    RECT rcBar{};
    GetWindowRect(&rcBar);
    m_vecRegion.assign(1, RECT{0, 0, rcBar.right - rcBar.left, rcBar.bottom - rcBar.top});
    int nIndex = 0;
    for (int i = 0; i < LIST; ++i) {
        CJxButton* pButton = ListButton(i);
        if (!pButton->IsWindowVisible()) continue;
        if (nIndex >= nShown) {
            pButton->ShowWindow(SW_HIDE);
            continue;
        }
        // With ROW 4, index 4 gives column 0 and row 1, straight above index 0, because each row
        // is subtracted from the marker's top. The gap starts counting at column 2: with width 40
        // and gap 5 the columns lie at 0, 40, 85 and 130 from the marker.
        const int c = nIndex % ROW;
        const int r = nIndex / ROW;
        const int nLeft = ptMarker.x + c * nWidth + std::max(c - 1, 0) * nGap;
        const int nTop = ptMarker.y - r * (nRowGap + nHeight);
        pButton->MoveWindow(nLeft, nTop, nWidth, nHeight, FALSE);
        m_vecRegion.push_back(RECT{nLeft, nTop, nLeft + nWidth, nTop + nHeight});
        ++nIndex;
    }
    SetWindowRgn(m_vecRegion);
}

void CDlgVipBar::SetVipButtonVisible(BOOL bVisible) {
    m_bVipButton = bVisible ? TRUE : FALSE;
    if (IsWindowVisible()) Relayout();
}

void CDlgVipBar::SetMultiButtonVisible(BOOL bVisible) {
    m_bMultiButton = bVisible ? TRUE : FALSE;
    if (IsWindowVisible()) Relayout();
}

void CDlgVipBar::SetCovered(BOOL bCovered) {
    if (bCovered) {
        // Only a bar that was showing is marked as covered, so uncovering does not open one that
        // was already hidden.
        if (!IsWindowVisible()) return;
        m_bCovered = TRUE;
        ShowWindow(SW_HIDE);
        GetDlgVipBarPage().ShowWindow(SW_HIDE);
    } else if (m_bCovered) {
        m_bCovered = FALSE;
        // The page is not shown here; it returns through OnShowWindow, whose Relayout shows it if
        // the list still needs it.
        ShowWindow(SW_SHOW);
    }
}

void CDlgVipBar::NextRow() {
    // Folded buttons must be visible again before the count, or n would cover only the open rows.
    ShowListButtons();
    const int n = CountVisibleList();
    // With five buttons one row holds 4, so the count goes to 2; two rows hold 8, so the next call
    // returns to 1. With four or fewer it stays at 1.
    if (n < ROW * (m_nRowsShown + 1) && ROW * m_nRowsShown >= n)
        m_nRowsShown = 1;
    else
        ++m_nRowsShown;
    Relayout();
}

void CDlgVipBar::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (bShow) Relayout();
}

void CDlgVipBar::StartBlink(BOOL bBlink) {
    m_bBlink = bBlink;
    if (!bBlink) return;
    m_dwBlinkStart = timeGetTime();
    m_btnExpBall.SetPressedOnce(FALSE);
}

void CDlgVipBar::OnExpBall() {
    m_bBlink = FALSE;
    PostCmd(kCmdExpBall);
}

BOOL CDlgVipBar::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!IsWindowVisible()) return bShown;
    if (m_bBlink) {
        m_btnExpBall.Process();
        if (timeGetTime() - m_dwBlinkStart >= kBlinkMs) m_bBlink = FALSE;
    } else {
        m_dwBlinkStart = 0;
        m_btnExpBall.SetPressedOnce(TRUE);
    }
    for (int i = 0; i < LIST; ++i) {
        CJxButton* pButton = ListButton(i);
        if (pButton->IsWindowVisible() && pButton->IsMouseIntersect()) {
            pButton->ShowTip();
            break;
        }
    }
    return bShown;
}

void CDlgVipBar::SetShopLook(BOOL bShop) {
    m_bShopLook = bShop;
    m_btnShop.SetBackGroundAni(bShop ? kShopLook : kAlertLook);
    m_btnShop.SetTipShow(bShop ? "" : GameText(280200), static_cast<DWORD>(-1), nullptr);
    if (CDiZarMgr* pMgr = GetGuiMgr()) pMgr->SetGuiState(bShop ? 0 : 1, kGuiStateAlert);
}

void CDlgVipBar::StartAlert(DWORD dwData) {
    m_ucAlertActive = 1;
    if (InFightA() || InFightB())
        m_nAlertKind = 0;
    else if (InFightC())
        m_nAlertKind = 1;
    // A start time of 0 means no alert look is on, and enough idle ticks mean the last fight is
    // over, so both start anew. Calls in between only refresh the active flag and the kind.
    if (m_tAlertStart == 0 || m_nAlertIdle >= kIdleEnds) {
        SetTimer(TIMER_ALERT, kAlertTickMs);
        SetShopLook(FALSE);
        m_tAlertStart = platform::clock::Now();
        BroadcastEvent(kEventAlert);
    }
    if (dwData != 0 && g_nPkMode == 1) g_objHero.SetPkMode(3, TRUE);
}

void CDlgVipBar::EndAlertLook() {
    SetShopLook(TRUE);
    m_tAlertStart = 0;
}

void CDlgVipBar::OnTimer(UINT_PTR id) {
    // Ticks are ignored while the bar is hidden, so the alert does not age then.
    if (id != TIMER_ALERT || !IsWindowVisible()) return;
    if (m_ucAlertActive) {
        const BOOL bStill = m_nAlertKind == 0 ? (InFightA() || InFightB()) : InFightC();
        if (!bStill) m_ucAlertActive = 0;
    }
    if (!m_ucAlertActive)
        ++m_nAlertIdle;
    else if (m_nAlertIdle >= 1)
        m_nAlertIdle = 0;
    // Four idle ticks of 500 ms, about two seconds, count as the end of the fight. The start time
    // is moved to this moment once, so the wait from text 280201 runs from here and not from the
    // start of the alert.
    if (m_nAlertIdle == kIdleEnds) m_tAlertStart = platform::clock::Now();
    if (m_nAlertIdle >= kIdleEnds && platform::clock::Now() - m_tAlertStart >= GameTextNumber(280201)) {
        EndAlertLook();
        m_nAlertIdle = 0;
        KillTimer(TIMER_ALERT);
    }
}

void CDlgVipBar::OnShop() {
    if (m_bShopLook) {
        PostCmd(kCmdItemMall, 1);
        return;
    }
    const time_t s = platform::clock::Now() - m_tAlertStart;
    // The alert can be clicked away while the fight lasts or has just ended, but only once s
    // reaches 30. The timer keeps running here; OnTimer goes on counting idle ticks and stops it
    // later.
    if (m_nAlertIdle < 2 && s >= 30) {
        EndAlertLook();
        m_ucAlertActive = 0;
    } else if (m_nAlertIdle >= kIdleEnds) {
        EndAlertLook();
        m_ucAlertActive = 0;
        KillTimer(TIMER_ALERT);
    }
}
