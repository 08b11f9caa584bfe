/*
 * Runs four prompt dialogs. The first two hold one invitation each: Open stores the inviter, the
 * text and the opening time, showing the window writes the text, and ShowDialog tests the time-out
 * before it passes on to the base class. Their answers go through the invitation list, which may
 * be null and is tested at each use. The other two keep no invitation; the fly-task prompt needs
 * its kind set before it is shown, because its text, art and buttons are chosen at that moment.
 */
#include "ui/tasks/TravelPrompts.h"

#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgBeginnerTask.h"
#include "platform/core/Clock.h"
#include "platform/ui/Messages.h"
#include "social/InvitationList.h"

namespace {

constexpr DWORD kCmdShowMsgText = 1197, kCmdPendingNotice = 852, kRefusedHere = 220305, kNoticeRefusedHere = 220205;
constexpr DWORD kTextScriptFormat = 220304, kTextScriptPlace = 220321, kTextFormat = 230194;
constexpr DWORD kNoScriptAnswer = 1203;
constexpr int kTextMax = 512;

void ShowIf(CJxBaseWindow& wnd, bool bShow) { wnd.ShowWindow(bShow ? SW_SHOW : SW_HIDE); }

// The unsigned subtraction stays right when the millisecond clock wraps: opened at 0xFFFFFF00 and
// read at 0x100, the difference is 0x200, or 512 ms. A time-out of 0 has run out at once.
bool TimedOut(DWORD dwOpen, DWORD dwTimeout) { return timeGetTime() - dwOpen >= dwTimeout; }

}  // namespace

// --- travel prompt 909 ------------------------------------------------------------------

void CDlgGoNowPrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_GO, m_btnGo);
    DDX_Control(pDX, IDC_LATER, m_btnLater);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgGoNowPrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_GO, &CDlgGoNowPrompt::OnGo);
    PushMsgMap(WM_COMMAND, IDC_LATER, &CDlgGoNowPrompt::Defer);
    // Cancel is the one answer of this prompt that sends a decline to the inviter; Later and the
    // time-out keep the invitation as pending instead. The window closes even when there is no
    // list to send through.
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] {
        if (CInvitationList* pList = GetInvitationList()) pList->SendDecline(m_idInviter);
        ShowWindow(SW_HIDE);
    });
}

BOOL CDlgGoNowPrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText, TRUE);
    AddCtrl(&m_btnGo, TRUE);
    AddCtrl(&m_btnLater, TRUE);
    AddCtrl(&m_btnCancel, TRUE);
    return TRUE;
}

void CDlgGoNowPrompt::Open(DWORD idInviter, const char* pszText, BOOL bGoByScript, DWORD dwTimeout) {
    // Defer reads the inviter, text and script flag of the old invitation, so it must run before
    // the members below are overwritten. It also hides the window, so the show at the end starts
    // from a hidden one.
    if (IsWindowVisible()) Defer();
    m_bGoByScript = bGoByScript ? 1 : 0;
    m_idInviter = idInviter;
    m_dwOpenTime = timeGetTime();
    m_dwTimeout = dwTimeout;
    m_strText = pszText ? pszText : "";
    ShowWindow(SW_SHOW);
}

void CDlgGoNowPrompt::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (!bShow) return;
    char szText[kTextMax] = "";
    // The script form fills in a place text besides the invitation's own text; the other form
    // takes the invitation's text alone.
    if (m_bGoByScript)
        FormatGameText(szText, sizeof szText, GameText(kTextScriptFormat), {m_strText.c_str(), GameText(kTextScriptPlace)});
    else
        FormatGameText(szText, sizeof szText, GameText(kTextFormat), {m_strText.c_str()});
    m_staText.SetWindowTextA(szText);
}

void CDlgGoNowPrompt::ShowDialog() {
    // Running out of time counts as Later, so the invitation moves to the pending list. The base
    // call is left out because the window has just been hidden.
    if (IsWindowVisible() && TimedOut(m_dwOpenTime, m_dwTimeout)) {
        Defer();
        return;
    }
    CKvDialog::ShowDialog();
}

// Shared by the Later button, the time-out and Open when a newer invitation arrives. The notice is
// posted and the window hidden even when there is no list to keep the entry.
void CDlgGoNowPrompt::Defer() {
    if (CInvitationList* pList = GetInvitationList()) pList->AddPending(m_idInviter, m_strText.c_str(), m_bGoByScript ? 1 : 0);
    PostCmd(kCmdPendingNotice, 1);
    ShowWindow(SW_HIDE);
}

void CDlgGoNowPrompt::OnGo() {
    CInvitationList* pList = GetInvitationList();
    // A refusal leaves the prompt open, so the player can press Go again until the time-out puts
    // the invitation off.
    if (!pList || !pList->CanGoNow()) {
        PostCmd(kCmdShowMsgText, kRefusedHere);
        return;
    }
    if (m_bGoByScript) {
        const int nRan = g_objHero.ExecTrigger(TRAVEL_TRIGGER, 0, 0);
        // The going flag and the inviter are recorded whatever the trigger returned; a result of 0
        // only adds the kNoScriptAnswer command. In this branch SendGoNow is not called.
        pList->SetGoingFlag(1);
        pList->SetGoingTarget(m_idInviter);
        if (nRan == 0) PostCmd1129(kNoScriptAnswer);
    } else {
        pList->SendGoNow(m_idInviter);
    }
    ShowWindow(SW_HIDE);
}

// --- travel notice 920 ------------------------------------------------------------------

void CDlgGoNowNotice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_GO, m_btnGo);
    DDX_Control(pDX, IDC_LATER, m_btnLater);
}

void CDlgGoNowNotice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_GO, &CDlgGoNowNotice::OnGo);
    PushMsgMap(WM_COMMAND, IDC_LATER, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgGoNowNotice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText, TRUE);
    AddCtrl(&m_btnGo, TRUE);
    AddCtrl(&m_btnLater, TRUE);
    return TRUE;
}

void CDlgGoNowNotice::Open(DWORD idInviter, const char* pszText, DWORD dwTimeout) {
    m_idInviter = idInviter;
    m_dwOpenTime = timeGetTime();
    m_dwTimeout = dwTimeout;
    m_strText = pszText ? pszText : "";
    // A newer invitation replaces the shown one without keeping it as pending. When the window is
    // already visible its text is rewritten here, so the new text does not depend on OnShowWindow.
    if (IsWindowVisible()) ShowInviteText();
    ShowWindow(SW_SHOW);
}

void CDlgGoNowNotice::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (bShow) ShowInviteText();
}

void CDlgGoNowNotice::ShowInviteText() {
    char szText[kTextMax] = "";
    FormatGameText(szText, sizeof szText, GameText(kTextScriptFormat), {m_strText.c_str()});
    m_staText.SetWindowTextA(szText);
}

void CDlgGoNowNotice::ShowDialog() {
    // Unlike the prompt above, an expired notice is only hidden: nothing is added to the pending
    // list and nothing is sent.
    if (IsWindowVisible() && TimedOut(m_dwOpenTime, m_dwTimeout)) {
        ShowWindow(SW_HIDE);
        return;
    }
    CKvDialog::ShowDialog();
}

void CDlgGoNowNotice::OnGo() {
    CInvitationList* pList = GetInvitationList();
    // The notice closes after either outcome, so a player refused here gets the message text but
    // no second try from this window.
    if (pList && pList->CanGoNow())
        pList->SendGoNow(m_idInviter);
    else
        PostCmd(kCmdShowMsgText, kNoticeRefusedHere);
    ShowWindow(SW_HIDE);
}

// --- fly-task teleport prompt 764 ---------------------------------------------------------

void CDlgFlyTaskTeleport::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_TITLE, m_btnTitle);
    DDX_Control(pDX, IDC_ICON, m_btnIcon);
    DDX_Control(pDX, IDC_TELEPORT, m_btnTeleport);
    DDX_Control(pDX, IDC_CUT, m_btnCut);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

// The three buttons do no more than hide the window; no teleport request is sent from these
// handlers.
void CDlgFlyTaskTeleport::MessageMap() {
    CKvDialog::MessageMap();
    // The beginner task manager reads which button was released.
    for (int nCtrl : {IDC_TELEPORT, IDC_CUT, IDC_CLOSE})
        PushMsgMap(WM_COMMAND, static_cast<UINT>(nCtrl), [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgFlyTaskTeleport::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staText, &m_btnTitle, &m_btnIcon, &m_btnTeleport, &m_btnCut,
                                                          &m_btnClose})
        AddCtrl(pCtrl, TRUE);
    return TRUE;
}

// The kind is read only here, so SetKind on a visible window shows no effect until the next
// showing.
void CDlgFlyTaskTeleport::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (!bShow) return;
    // An earlier showing may have hidden one of the two buttons, so both come back before the kind
    // decides which one goes.
    m_btnCut.ShowWindow(SW_SHOW);
    m_btnTeleport.ShowWindow(SW_SHOW);
    // With another kind, such as the initial 0, both buttons stay and the text and art are left as
    // they were.
    if (m_nKind != KIND_TELEPORT && m_nKind != KIND_CUT_SCREEN) return;
    const bool bTeleport = m_nKind == KIND_TELEPORT;
    m_staText.SetWindowTextA(GameText(bTeleport ? 310003 : 310015));
    // The button of the other kind goes: KIND_TELEPORT hides Cut and keeps Teleport,
    // KIND_CUT_SCREEN the reverse.
    ShowIf(bTeleport ? m_btnCut : m_btnTeleport, false);
    m_btnTitle.SetBackGroundAni(bTeleport ? "Fly_TaskTitle" : "Fly_CutScreenTitle");
    m_btnIcon.SetBackGroundAni(bTeleport ? "Fly_TaskIco" : "Fly_CutScreenIco");
}

// --- task teleport offer 765 --------------------------------------------------------------

void CDlgTaskTeleport::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_TITLE, m_imgTitle);
    DDX_Control(pDX, IDC_TELEPORT, m_btnTeleport);
    DDX_Control(pDX, IDC_REFUSE, m_btnRefuse);
    DDX_Control(pDX, IDC_OK, m_btnOk);
}

void CDlgTaskTeleport::MessageMap() {
    CKvDialog::MessageMap();
    // The offer closes before the request is built, so it is gone even when Create fails and
    // nothing is sent. Refuse and OK send no message.
    PushMsgMap(WM_COMMAND, IDC_TELEPORT, [this] {
        ShowWindow(SW_HIDE);
        CMsgBeginnerTask msg;
        if (msg.Create(TELEPORT_TASK, 0, 2)) msg.Send();
    });
    PushMsgMap(WM_COMMAND, IDC_REFUSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTaskTeleport::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staText, &m_imgTitle, &m_btnTeleport, &m_btnRefuse, &m_btnOk})
        AddCtrl(pCtrl, TRUE);
    // Text and title do not vary with any state, so they are set once here and not at each
    // showing.
    m_staText.SetWindowTextA(GameText(310002));
    m_imgTitle.SetIconStyle("Fly_TaskTitle", 0, -1, nullptr);
    return TRUE;
}

// The main window's two offers live as long as it does.
CDlgFlyTaskTeleport& GetDlgFlyTaskTeleport() {
    // Built at the first call, not at program start; later calls return the same dialog.
    static CDlgFlyTaskTeleport s_dlg;
    return s_dlg;
}

CDlgTaskTeleport& GetDlgTaskTeleport() {
    static CDlgTaskTeleport s_dlg;
    return s_dlg;
}
