/*
 * Runs four ascension dialogs, which turn button presses into posted commands, invitation list
 * requests or a string action message. The prompt and the bar share the invite command and the
 * same confirm request to the invitation list. The joined players' window keeps no copy of the
 * guests: it reads the hero's invitation list each time it is shown and ties each row to a guest
 * by index. Sending a player away or choosing a line goes back through that index, so the guest is
 * looked up afresh.
 */
#include "ui/activities/DlgAscendPrompt.h"

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "platform/gui/GuiMessages.h"
#include "social/InvitationList.h"

namespace ascension {

constexpr DWORD kTextPrompt1 = 230221, kTextPrompt2 = 230222, kTextInviteTip = 230202, kTextAscendTip = 230203,
                kTextHostLine = 230198, kTextGuestLine = 230204, kTextSendAwayTip = 220311;
constexpr DWORD kCmdAscendBar = 849, kCmdInviteFriends = 850;
constexpr int kSliderRange = 10;

}  // namespace ascension

namespace asc = ascension;

// --- the host's prompt --------------------------------------------------------------------------

void CDlgAscendPrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT1, m_staText1);
    DDX_Control(pDX, IDC_TEXT2, m_staText2);
    DDX_Control(pDX, IDC_INVITE, m_btnInvite);
    DDX_Control(pDX, IDC_ASCEND, m_btnAscend);
    DDX_Control(pDX, IDC_READY, m_btnReady);
}

BOOL CDlgAscendPrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText1, FALSE);
    AddCtrl(&m_staText2, FALSE);
    for (CKvButton* pBtn : {&m_btnInvite, &m_btnAscend, &m_btnReady}) AddCtrl(pBtn, TRUE);
    m_staText1.SetWindowTextA(GameText(asc::kTextPrompt1));
    m_staText2.SetWindowTextA(GameText(asc::kTextPrompt2));
    return TRUE;
}

void CDlgAscendPrompt::MessageMap() {
    CKvDialog::MessageMap();
    // Closes the prompt, then posts the invite command ahead of the bar command; the ready button
    // does the same without the invite.
    PushMsgMap(WM_COMMAND, IDC_INVITE, [this] {
        ShowWindow(SW_HIDE);
        PostCmd(asc::kCmdInviteFriends, 1);
        PostCmd(asc::kCmdAscendBar, 1);
    });
    // The prompt is not hidden here, unlike with the other two buttons; the handler only passes
    // the request to the invitation list.
    PushMsgMap(WM_COMMAND, IDC_ASCEND, [] { GetInvitationList()->RequestNotifyConfirm(); });
    PushMsgMap(WM_COMMAND, IDC_READY, [this] {
        ShowWindow(SW_HIDE);
        PostCmd(asc::kCmdAscendBar, 1);
    });
}

// --- the invitation bar -------------------------------------------------------------------------

void CDlgAscendInvite::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INVITE, m_btnInvite);
    DDX_Control(pDX, IDC_ASCEND, m_btnAscend);
}

BOOL CDlgAscendInvite::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnInvite, TRUE);
    AddCtrl(&m_btnAscend, TRUE);
    m_btnInvite.SetTipShow(GameText(asc::kTextInviteTip));
    m_btnAscend.SetTipShow(GameText(asc::kTextAscendTip));
    return TRUE;
}

void CDlgAscendInvite::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_INVITE, [] { PostCmd(asc::kCmdInviteFriends, 1); });
    PushMsgMap(WM_COMMAND, IDC_ASCEND, [] { GetInvitationList()->RequestNotifyConfirm(); });
}

// Keeps the offer for IsAscendOffered and sets the button both ways on each call, so a bar
// reopened with FALSE hides the button that an earlier TRUE had shown.
void CDlgAscendInvite::Open(BOOL bAscend) {
    m_bAscend = bAscend;
    ShowWindow(SW_SHOW);
    m_btnAscend.ShowWindow(bAscend ? SW_SHOW : SW_HIDE);
}

// --- the joined players -------------------------------------------------------------------------

void CDlgAscendHostList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_lstGuest);
    DDX_Control(pDX, IDC_UP, m_btnUp);
    DDX_Control(pDX, IDC_DOWN, m_btnDown);
    DDX_Control(pDX, IDC_SLIDER, m_sldGuest);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_SEND_AWAY, m_btnSendAway);
}

void CDlgAscendHostList::PreSetParam() {
    CKvDialog::PreSetParam();
    m_sldGuest.PreSetParam(asc::kSliderRange, 1);
    // The list is given its scroll buttons and slider here; the link back from the slider to the
    // list is made by SetOwner in OnInitDialog.
    m_lstGuest.PreSetParam(1, &m_btnUp, &m_btnDown, 0, 1, &m_sldGuest);
}

BOOL CDlgAscendHostList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_lstGuest, TRUE);
    AddCtrl(&m_sldGuest, TRUE);
    AddCtrl(&m_btnUp, TRUE);
    AddCtrl(&m_btnDown, TRUE);
    AddCtrl(&m_staTitle, FALSE);
    AddCtrl(&m_btnSendAway, TRUE);
    m_lstGuest.SetParentCob(this);
    m_sldGuest.SetOwner(&m_lstGuest);
    m_sldGuest.SetWindowTextA("");
    return TRUE;
}

void CDlgAscendHostList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_SEND_AWAY, [this] { OnSendAway(); });
}

// Rebuilds the rows from nothing. The host's lines carry name, value, category and the number of
// guests in that category; a guest's lines carry only name and value.
void CDlgAscendHostList::Refresh() {
    CInvitationList* pList = GetInvitationList();
    const BOOL bHost = pList->IsSender(g_objHero.GetID());
    m_lstGuest.ResetContent();
    for (int i = 0; i < pList->GetGuestAmount(); ++i) {
        const CInvitationList::Guest* pGuest = pList->GetInvitation(i);
        // An index without a guest is skipped, so row numbers can fall behind list indexes.
        if (!pGuest) continue;
        char szLine[256];
        if (bHost) {
            // The values fill the text's placeholders, so their order and types must agree with
            // text 230198.
            FormatGameText(szLine, sizeof szLine, GameText(asc::kTextHostLine),
                           {pGuest->name.c_str(), pGuest->nValue, GameText(CInvitationList::GetCategoryText(pGuest->nCategory)),
                            pList->GetGuestCategoryCount(pGuest->nCategory)});
        } else {
            FormatGameText(szLine, sizeof szLine, GameText(asc::kTextGuestLine), {pGuest->name.c_str(), pGuest->nValue});
        }
        const int nRow = m_lstGuest.AddString(szLine);
        // Stores the list index because the row may differ from it: with entries 0 and 2 present
        // and 1 missing, rows 0 and 1 hold 0 and 2.
        m_lstGuest.SetItemData(nRow, static_cast<DWORD>(i));
    }
}

// Goes from the selected row to the stored index and then to the guest's id. The row itself is not
// removed here; it stays until the next Refresh.
void CDlgAscendHostList::OnSendAway() {
    const int nRow = m_lstGuest.GetCurSel();
    // A negative row means that nothing is selected.
    if (nRow < 0) return;
    const DWORD dwIndex = m_lstGuest.GetItemData(nRow);
    const CInvitationList::Guest* pGuest = GetInvitationList()->GetInvitation(static_cast<int>(dwIndex));
    // The list may have changed since the rows were built, so the guest is checked again before
    // the request.
    if (pGuest) GetInvitationList()->SendAskToLeave(pGuest->id);
}

// Hands the chosen guest's name to whoever handles command 854. The name is stored as a string
// although the key says INT, so the reader must take it as a string under this same key.
void CDlgAscendHostList::OnLineChosen(int nLine) {
    const DWORD dwIndex = m_lstGuest.GetItemData(nLine);
    const CInvitationList::Guest* pGuest = GetInvitationList()->GetInvitation(static_cast<int>(dwIndex));
    if (!pGuest) return;
    CMyData data;
    data["0_MY_DATA_INT_INDEX"].SetString(pGuest->name.c_str());
    PostCmdData(CMD_GUEST_CHOSEN, data);
}

// Refills the window when it is about to be shown and passes on list choices. Both messages still
// reach the base class afterwards.
LRESULT CDlgAscendHostList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // For WM_SHOWWINDOW a nonzero wParam means showing; hiding needs no refill.
    if (message == WM_SHOWWINDOW && wParam != 0) {
        // Comes before Refresh, whose lines print categories and their counts, so that they are
        // built after the update.
        g_objHero.UpdateInvitationKinds();
        Refresh();
        CInvitationList* pList = GetInvitationList();
        m_staTitle.SetWindowTextA(pList->GetHostName());
        // Decided only on showing; a call to Refresh alone leaves the button as it is.
        m_btnSendAway.ShowWindow(pList->IsSender(g_objHero.GetID()) ? SW_SHOW : SW_HIDE);
    } else if (message == GUI_MSG_LIST_CHOSEN) {
        OnLineChosen(static_cast<int>(lParam));
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgAscendHostList::ShowFlyTip() {
    CKvDialog::ShowFlyTip();
    // The button is hidden from anyone who is not the host, so the visibility test keeps the tip
    // from them as well.
    if (!m_btnSendAway.IsWindowVisible() || !m_btnSendAway.IsMouseIntersect()) return;
    RECT rc{};
    m_btnSendAway.GetWindowRect(&rc);
    ShowNormalMsgBox(GameText(asc::kTextSendAwayTip), rc.left, rc.top, 21, 0xFFFFFFFF, 0);
}

// --- the magic-stone prompt ---------------------------------------------------------------------

void CDlgGetMagicStone::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GET, m_btnGet);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

BOOL CDlgGetMagicStone::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnGet, TRUE);
    AddCtrl(&m_btnClose, TRUE);
    return TRUE;
}

void CDlgGetMagicStone::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_GET, [this] {
        CMsgStringAction msg;
        // The cast settles the argument's type, since a bare 0 also converts to a null pointer.
        if (msg.Create(ACTION_GET_STONES, static_cast<DWORD>(0))) msg.Send();
        // The prompt closes whether or not the message could be created.
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}
