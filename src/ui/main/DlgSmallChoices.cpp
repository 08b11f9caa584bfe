/*
 * Runs five independent windows that share one set-up: DoDataExchange ties the controls to their
 * ids, OnInitDialog adds them, and MessageMap links the buttons to their handlers. The choices
 * take effect through g_objHero or PostCmd, so the windows keep little state of their own. Some
 * need a call from outside first: the award tip gets its text from SetText, and the add-friend
 * choice acts on the id given to SetTarget. The award tip also closes by itself, through a timer
 * tied to its show and hide messages.
 */
#include "ui/main/DlgSmallChoices.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "ui/main/DlgMainPanelKit.h"

namespace {

constexpr DWORD kTextPlainNotice = 200168;
constexpr DWORD kTextNotInView = 300254;
constexpr DWORD kCmdInteractShop = 1101;
constexpr DWORD kCmdAwardTipClosed = 921;
constexpr DWORD kTextFamilyCalls = 127290;
constexpr DWORD kTextFamilyCallsAgain = 127291;

}  // namespace

// --- plain notice --------------------------------------------------------------------------

void CDlgPlainNotice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_OK, m_btnOk);
}

void CDlgPlainNotice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgPlainNotice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText, FALSE);
    AddCtrl(&m_btnOk);
    // The text is set once, when the dialog is set up, and nothing here changes it for later
    // showings.
    m_staText.SetWindowTextA(GameText(kTextPlainNotice));
    return TRUE;
}

// --- award tip -----------------------------------------------------------------------------

void CDlgAwardTip::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_OK, m_btnOk);
}

void CDlgAwardTip::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { Close(); });
}

// Our GUI library draws and clicks only the controls a dialog adds.
BOOL CDlgAwardTip::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText, FALSE);
    AddCtrl(&m_btnOk);
    return TRUE;
}

void CDlgAwardTip::SetText(int nKey) {
    IClientDataMgr* pData = QueryClientDataMgr();
    // Two keys together find the prize: the hero's dwLuckyTurn and the index nKey. Without a data
    // manager the result is null, as for an unknown prize.
    const platform::data::CAwardInfo* pAward =
        pData ? pData->GetTable86()->Find(static_cast<int>(g_objHero.m_server.dwLuckyTurn), nKey) : nullptr;
    if (!pAward) return;
    m_staText.SetWindowTextA(pAward->strText.c_str());
    // A flagged prize keeps the second background for later ones too.
    if (static_cast<WORD>(pAward->nFlag) != 0) m_nBackground = 2;
}

// Both the OK button and the timer end here. The visibility test lets the command go out once per
// showing, even if both of them fire.
void CDlgAwardTip::Close() {
    if (!IsWindowVisible()) return;
    ShowWindow(SW_HIDE);
    PostCmd(kCmdAwardTipClosed, 0);
}

BOOL CDlgAwardTip::Show() {
    // Loaded before the base class shows the window, and on each call, so a background changed by
    // SetText takes effect at the next Show.
    LoadBackGroundOffset(m_nBackground);
    return CKvDialog::Show();
}

void CDlgAwardTip::OnTimer(UINT_PTR id) {
    if (id == TIMER_CLOSE) Close();
    CKvDialog::OnTimer(id);
}

LRESULT CDlgAwardTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Showing starts the close timer and hiding stops it, whichever way the window was hidden, so
    // a leftover timer cannot cut the next showing short.
    if (message == WM_SHOWWINDOW) {
        if (wParam)
            SetTimer(TIMER_CLOSE, CLOSE_DELAY);
        else
            KillTimer(TIMER_CLOSE);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// --- add-friend choice ---------------------------------------------------------------------

void CDlgAddFriendChoice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FRIEND, m_btnFriend);
    DDX_Control(pDX, IDC_PARTNER, m_btnPartner);
}

void CDlgAddFriendChoice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_FRIEND, &CDlgAddFriendChoice::OnAddFriend);
    PushMsgMap(WM_COMMAND, IDC_PARTNER, &CDlgAddFriendChoice::OnAddPartner);
}

BOOL CDlgAddFriendChoice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // Clears the target, so SetTarget has to come after the dialog is set up; an id given earlier
    // is lost here.
    m_idTarget = 0;
    AddCtrl(&m_btnFriend);
    AddCtrl(&m_btnPartner);
    return TRUE;
}

void CDlgAddFriendChoice::OnAddFriend() {
    ShowWindow(SW_HIDE);
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    // The request needs a map, its player set, a nonzero target and that player in the set. If one
    // of them is missing, the hero gets a system line and no request goes out.
    if (pSet && m_idTarget && pSet->GetPlayer(m_idTarget, FALSE))
        g_objHero.ApplyAddFriend(m_idTarget, 0);
    else
        mainpanel::SystemLine(kTextNotInView);
}

// Makes the same call as OnAddFriend, with 1 instead of 0 as the second argument to ask for a
// partner. The player set is not consulted, so the target may be out of view.
void CDlgAddFriendChoice::OnAddPartner() {
    ShowWindow(SW_HIDE);
    g_objHero.ApplyAddFriend(m_idTarget, 1);
}

// --- portrait or hairstyle -----------------------------------------------------------------

void CDlgBuyFaceHair::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HEAD, m_btnHead);
    DDX_Control(pDX, IDC_HAIR, m_btnHair);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgBuyFaceHair::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_HEAD, [this] { OpenShop(HEAD_SELLER); });
    PushMsgMap(WM_COMMAND, IDC_HAIR, [this] { OpenShop(HAIR_SELLER); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgBuyFaceHair::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnHair);
    AddCtrl(&m_btnHead);
    AddCtrl(&m_btnClose);
    return TRUE;
}

// The command carries 0 and no seller, so the seller has to be set on the hero before it is
// posted. Both buttons come here and differ just in the id they pass.
void CDlgBuyFaceHair::OpenShop(OBJID idSeller) {
    g_objHero.SetInteractRoleId(idSeller, 0);
    PostCmd(kCmdInteractShop, 0);
    ShowWindow(SW_HIDE);
}

// --- family prompt -------------------------------------------------------------------------

void CDlgOkCancelPrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgOkCancelPrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgOkCancelPrompt::OnOK);
    // Cancel just hides the prompt; unlike OK it does not call AnswerFamilyNotice.
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgOkCancelPrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText, FALSE);
    AddCtrl(&m_btnOk);
    AddCtrl(&m_btnCancel);
    return TRUE;
}

void CDlgOkCancelPrompt::Open() {
    if (g_objHero.GetFamily().idFamily == 0) return;
    ShowWindow(SW_SHOW);
    // The wording is picked at each opening, so a change of m_dwFamilyWord while the prompt is up
    // shows at the next Open.
    m_staText.SetWindowTextA(GameText(g_objHero.m_dwFamilyWord > 0 ? kTextFamilyCallsAgain : kTextFamilyCalls));
}

void CDlgOkCancelPrompt::OnOK() {
    g_objHero.AnswerFamilyNotice();
    ShowWindow(SW_HIDE);
}
