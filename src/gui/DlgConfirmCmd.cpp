/*
 * Asks the user to confirm a command and shows the countdown of an item from the hero's second
 * store. Show(DWORD) keeps a data value that later picks the tip texts and travels with the OK
 * command. Each drawn frame refreshes the tips through FindSoonestItem. The buttons post commands
 * directly, or pass them to a confirm box when another client is playing.
 */
#include "gui/DlgConfirmCmd.h"

#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/ui/Messages.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr DWORD kCmdCancel = 130;
constexpr DWORD kCmdOk = 129;
constexpr DWORD kCmdShown = 451;
constexpr DWORD kCmdSpecialConfirmed = 3742;
constexpr DWORD kCmdToggleOn = 1214;
constexpr DWORD kToggleOnData = 4;
constexpr DWORD kCmdTraining = 1484;
constexpr DWORD kTextOtherClients = 240193;
constexpr DWORD kTextTip2 = 143515;
constexpr DWORD kTextTimeLeft = 140029;
constexpr DWORD kTextTimeJoin = 140030;
constexpr DWORD kTextForFirst = 140031;
constexpr DWORD kTextForOther = 140032;
constexpr DWORD kTextTimeShort = 140033;
constexpr DWORD kTextNoItemFirst = 10410;
constexpr DWORD kTextNoItemSecond = 10411;

// Nothing is posted here: the command and its data are handed to the confirm box together with the
// question text.
void AskServerConfirm(DWORD dwOkCmd, DWORD dwData) {
    ShowConfirmBox(static_cast<int>(dwOkCmd), GameText(kTextOtherClients), static_cast<int>(dwData));
}

}  // namespace

CDlgConfirmCmd::CDlgConfirmCmd(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgConfirmCmd::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_SPECIAL, m_btnSpecial);
    DDX_Control(pDX, IDC_TRAINING, m_btnTraining);
    DDX_Control(pDX, IDC_PICTURE, m_btnPicture);
    DDX_Control(pDX, IDC_TIP1, m_staTip[0]);
    DDX_Control(pDX, IDC_TIP2, m_staTip[1]);
    DDX_Control(pDX, IDC_TIP3, m_staTip[2]);
    DDX_Control(pDX, IDC_TIP4, m_staTip[3]);
}

void CDlgConfirmCmd::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgConfirmCmd::OnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgConfirmCmd::OnCancel);
    PushMsgMap(WM_COMMAND, IDC_SPECIAL, &CDlgConfirmCmd::OnSpecial);
    PushMsgMap(WM_COMMAND, IDC_TRAINING, &CDlgConfirmCmd::OnTraining);
}

BOOL CDlgConfirmCmd::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton* pBtn : {&m_btnOk, &m_btnCancel, &m_btnSpecial, &m_btnTraining, &m_btnPicture}) AddCtrl(pBtn);
    for (CKvStatic& tip : m_staTip) AddCtrl(&tip);
    // The second tip is set once here; UpdateTips changes only the other three.
    m_staTip[1].SetWindowTextA(GameText(kTextTip2));
    return TRUE;
}

void CDlgConfirmCmd::Show(DWORD dwData) {
    // Stored before the window shows, so that whatever runs on showing already sees the new value.
    m_dwData = dwData;
    ShowWindow(SW_SHOW);
}

CItem* CDlgConfirmCmd::FindSoonestItem(int* pnRemaining) {
    CItem* pBest = nullptr;
    int nBest = 0;
    const DWORD dwNow = timeGetTime();
    for (int i = 0; i < g_objHero.GetStorage2Amount(); ++i) {
        CItem* pItem = g_objHero.GetStore2ItemByIndex(i);
        if (!pItem) continue;
        // The item holds its full time in seconds and the tick at which counting began. With 100
        // in m_dwData4 and 30500 ms gone, 30 whole seconds are taken off and 70 remain. The
        // unsigned tick difference stays right when timeGetTime wraps round to 0.
        const int nRemaining =
            static_cast<int>(pItem->m_dwData4) - static_cast<int>((dwNow - pItem->m_dwCountTick) / 1000);
        if (nRemaining <= 0) continue;
        // The strict comparison keeps the earlier item when two have the same time left.
        if (!pBest || nRemaining < nBest) {
            pBest = pItem;
            nBest = nRemaining;
        }
    }
    if (pnRemaining) *pnRemaining = pBest ? nBest : 0;
    return pBest;
}

// Switches between two layouts: without a counting item only the fourth tip carries a message,
// otherwise the first and third tips and the picture show the countdown. Each branch also hides
// the controls of the other, because the item can run out while the box is open.
void CDlgConfirmCmd::UpdateTips() {
    int nRemaining = 0;
    CItem* pItem = FindSoonestItem(&nRemaining);
    if (!pItem) {
        m_staTip[0].ShowWindow(SW_HIDE);
        m_staTip[2].ShowWindow(SW_HIDE);
        m_btnPicture.ShowWindow(SW_HIDE);
        const DWORD idText = m_dwData == 0 ? kTextNoItemFirst : m_dwData == 1 ? kTextNoItemSecond : 0;
        m_staTip[3].SetWindowTextA(GameText(idText));
        m_staTip[3].ShowWindow(SW_SHOW);
        return;
    }
    const int nMinutes = nRemaining % 3600 / 60;
    const int nSeconds = nRemaining % 60;
    char szTime[256] = "";
    FormatGameText(szTime, sizeof szTime, GameText(kTextTimeLeft), {nMinutes, nSeconds});
    // The first tip is joined from three texts: the time left, a linking text and an ending that
    // depends on whether the data value is 0.
    std::string strTip1 = szTime;
    strTip1 += GameText(kTextTimeJoin);
    strTip1 += GameText(m_dwData == 0 ? kTextForFirst : kTextForOther);
    m_staTip[0].SetWindowTextA(strTip1.c_str());
    char szShort[256] = "";
    FormatGameText(szShort, sizeof szShort, GameText(kTextTimeShort), {nMinutes, nSeconds});
    m_staTip[2].SetWindowTextA(szShort);
    m_staTip[0].ShowWindow(SW_SHOW);
    m_staTip[2].ShowWindow(SW_SHOW);
    m_btnPicture.ShowWindow(SW_SHOW);
    m_staTip[3].ShowWindow(SW_HIDE);
    const POINT pos = GetPos();
    const POINT pic = m_btnPicture.GetPos();
    // The picture button's position is relative to the dialog, so the dialog's own position is
    // added to get the place of the icon.
    pItem->ShowIcon(pos.x + pic.x, pos.y + pic.y, TRUE, 0, 0);
}

BOOL CDlgConfirmCmd::Show() {
    if (!IsWindowVisible()) return FALSE;
    // Refreshing on every draw keeps the countdown running without a timer.
    UpdateTips();
    return CKvDialog::Show();
}

LRESULT CDlgConfirmCmd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        PostCmd(kCmdShown, 0);
        SetShowGuard(FALSE);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgConfirmCmd::OnCancel() {
    PostCmd(kCmdCancel, 0);
    ShowWindow(SW_HIDE);
}

void CDlgConfirmCmd::OnOk() {
    // Both ways use the same command and data; only the extra question differs. The box hides at
    // once, without waiting for the answer.
    if (GetKeyedDataMgr()->IsOtherClientPlaying())
        AskServerConfirm(kCmdOk, m_dwData);
    else
        PostCmd(kCmdOk, m_dwData);
    ShowWindow(SW_HIDE);
}

// Takes one of three ways. While another client plays, the confirm box gets the command with data
// 0 and the data value is kept in the hero's pending target. Otherwise a toggle that is on is
// switched off and the target is kept likewise. With the toggle off, only the toggle command is
// posted and the pending target stays as it was.
void CDlgConfirmCmd::OnSpecial() {
    if (GetKeyedDataMgr()->IsOtherClientPlaying()) {
        AskServerConfirm(kCmdSpecialConfirmed, 0);
        g_objHero.m_dwPendingExerciseTarget = m_dwData;
    } else if (g_objHero.GetToggleState()) {
        g_objHero.SetToggleState(0);
        g_objHero.m_dwPendingExerciseTarget = m_dwData;
    } else {
        PostCmd(kCmdToggleOn, kToggleOnData);
    }
    ShowWindow(SW_HIDE);
}

void CDlgConfirmCmd::OnTraining() {
    // With a data value other than 0 or 1 the click does nothing and the box stays open.
    if (m_dwData != 0 && m_dwData != 1) return;
    ShowWindow(SW_HIDE);
    PostCmd(kCmdTraining, 0);
}

CDlgConfirmCmd& GetDlgConfirmCmd() {
    // Built on the first call and shared by all callers until the program ends.
    static CDlgConfirmCmd s_dlg;
    return s_dlg;
}
