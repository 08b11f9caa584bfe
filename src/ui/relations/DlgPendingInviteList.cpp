/*
 * Runs the notice about waiting invitations and the list that shows the first three of them. The
 * notice only posts a command to toggle the list. The list reads its names from the shared
 * invitation list on every showing, a click on a name sets m_nSelected, and Go or Delete acts on
 * the entry at that index. Row numbers and list indices are the same, so rows must be filled again
 * when entries move.
 */
#include "ui/relations/DlgPendingInviteList.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/gui/GuiDraw.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "social/InvitationList.h"
#include "ui/system/ConfirmRequests.h"

namespace {

// The ids do not form a run, so each row is looked up here; the order gives the row number, and
// row 1 is control 1477.
constexpr int kPendingNameIds[CDlgPendingInviteList::ROWS] = {1389, 1477, 1478};
constexpr DWORD kPendingTextPrompt = 230195, kPendingTextChooseGo = 230256, kPendingTextChooseDelete = 230257;
constexpr DWORD kPendingTripNotStarted = 1203;
constexpr const char* kPendingSelected = "HotkeySetSelect";

}  // namespace

// --- the notice ------------------------------------------------------------------------------

void CDlgPendingInviteTip::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 3069, m_btnOpen);
}

void CDlgPendingInviteTip::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 3069, [] { PostCmd(CMD_TOGGLE_LIST, 0); });
}

BOOL CDlgPendingInviteTip::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnOpen);
    return TRUE;
}

// --- the list --------------------------------------------------------------------------------

void CDlgPendingInviteList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 3237, m_staPrompt);
    for (int i = 0; i < ROWS; ++i) DDX_Control(pDX, kPendingNameIds[i], m_staName[i]);
    DDX_Control(pDX, 1114, m_btnGo);
    DDX_Control(pDX, 1115, m_btnDelete);
    DDX_Control(pDX, 1180, m_btnClose);
}

void CDlgPendingInviteList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1114, [this] { OnGo(); });
    PushMsgMap(WM_COMMAND, 1115, [this] { OnDelete(); });
    PushMsgMap(WM_COMMAND, 1180, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgPendingInviteList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staPrompt);
    for (CKvStatic& sta : m_staName) AddCtrl(&sta);
    for (CKvButton* pBtn : {&m_btnGo, &m_btnDelete, &m_btnClose}) AddCtrl(pBtn);
    m_staPrompt.SetWindowTextA(GameText(kPendingTextPrompt));
    return TRUE;
}

// Each name is blanked before the lookup, so a row without an entry, or a missing invitation list,
// shows no text. PreTranslateMessage relies on that to tell empty rows apart.
void CDlgPendingInviteList::Refresh() {
    m_nSelected = -1;
    CInvitationList* pList = GetInvitationList();
    for (int i = 0; i < ROWS; ++i) {
        m_staName[i].SetWindowTextA("");
        if (const CInvitationList::Pending* pEntry = pList ? pList->GetPending(i) : nullptr)
            m_staName[i].SetWindowTextA(pEntry->strInviter.c_str());
    }
}

// A row is selected when the left button is released over a name that has text. A click on an
// empty row or elsewhere keeps the earlier selection, and the message goes on to the base class in
// either case, so the buttons still get it.
BOOL CDlgPendingInviteList::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONUP) {
        for (int i = 0; i < ROWS; ++i) {
            if (!m_staName[i].HitTest(pMsg->pt) || m_staName[i].GetWindowTextString().empty()) continue;
            m_nSelected = i;
            break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgPendingInviteList::Show() {
    if (!CKvDialog::Show()) return FALSE;
    // The selected name's mark, stretched over the name's box (the picture is
    // narrower than the row, and the box keeps its frame).
    if (m_nSelected >= 0 && m_nSelected < ROWS) {
        RECT rc{0, 0, 0, 0};
        m_staName[m_nSelected].GetWindowRect(&rc);
        platform::gui::DrawPictureStretched(g_szControlAni, kPendingSelected, 0, rc);
    }
    return TRUE;
}

// Filling the rows on each showing also resets the selection, so a choice never outlives a closed
// window.
LRESULT CDlgPendingInviteList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) Refresh();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// An entry that needs preparing starts the trip trigger and leaves its inviter's id as the current
// one in the list; any other entry is answered at once. Both kinds are then removed from the
// pending list.
void CDlgPendingInviteList::OnGo() {
    if (m_nSelected < 0) {
        ShowMsgBox(GameText(kPendingTextChooseGo));
        return;
    }
    CInvitationList* pList = GetInvitationList();
    // The index is kept in a local, so the entry read here and the one removed at the end are the
    // same whatever happens to m_nSelected in between.
    const int nSelected = m_nSelected;
    if (const CInvitationList::Pending* pEntry = pList ? pList->GetPending(nSelected) : nullptr) {
        const OBJID id = pEntry->idInviter;
        if (pEntry->bNeedPrepare) {
            const int nResult = g_objHero.ExecTrigger(TRIP_TRIGGER, 0, 0);
            // Go is disabled whatever the trigger returned, and EnableGo turns it on again. A
            // result of 0 also posts the notice.
            m_btnGo.EnableWindow(FALSE);
            pList->SetCurrentId(id);
            if (nResult == 0) PostCmd1129(kPendingTripNotStarted);
        } else {
            pList->AnswerPending(id);
        }
    }
    if (pList) pList->RemovePending(nSelected);
}

// The rows are filled again after the removal because they stand for list indices. This also
// clears the selection, so another delete needs a new click.
void CDlgPendingInviteList::OnDelete() {
    if (m_nSelected < 0) {
        ShowMsgBox(GameText(kPendingTextChooseDelete));
        return;
    }
    if (CInvitationList* pList = GetInvitationList()) pList->RemovePending(m_nSelected);
    Refresh();
}
