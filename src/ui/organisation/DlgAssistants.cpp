/*
 * Lets the hero make one syndicate member, m_idMember, an assistant or a confidant. Fill writes
 * the member's name, the current assistant and the confidant count; clicking an option stores a
 * rank in m_nChosenRank, and OnOk acts on that rank. The assistant path sends its request at once,
 * while the confidant path first passes the quota and CheckConfidant. Hiding the window clears the
 * chosen rank, so whatever needs it must run before ShowWindow(SW_HIDE).
 */
#include "ui/organisation/DlgAssistants.h"

#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "messages/MsgSocialKit.h"
#include "role/GameUI.h"
#include "social/SyndicateManager.h"

namespace assistantsui {

constexpr WORD kConfidantPost = 603, kConfidant = 602, kHighestOrdinary = 400;
constexpr DWORD kTextAssistantLabel = 160551, kTextCurrent = 160552, kTextNone = 10075, kTextCount = 160539,
                kTextFull = 160540, kTextUnknown = 10775, kTextOffline = 160541, kTextAway = 160542,
                kTextListed = 160543, kTextNotListed = 160544, kTextOther = 160545;
constexpr DWORD kCmdMsgText = 1197, kCmdDemotion = 441, kCmdHolders = 495, kCmdRankQuestion = 399;
constexpr int kChannel = 2005;

CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }

// May be null, which both callers check for; the title depends on the syndicate's type as well as
// the post.
const char* ConfidantTitle() { return QueryRankName(kConfidantPost, Syn().GetSynType()); }

// The assistant rank the hero's own rank confers; 0 for none.
WORD AssistantRankOf(int nHeroRank) {
    switch (nHeroRank) {
    // The ranks returned here share a tens digit of 1, by which OnOk tells an assistant from a
    // confidant. A new rank in this table must keep to that.
    case 920: return 610;
    case 990: case 980: return 611;
    case 890: case 880: return 510;
    default: return 0;
    }
}

// The line goes to chat only if the formatting succeeds.
void NamedLine(DWORD idText, const char* pszName) {
    char szText[256] = "";
    if (FormatGameText(szText, sizeof szText, GameText(idText), {pszName}))
        g_objChatMsgManager.AddMsg(szText, kChannel, 0xff0000, 0, 0, 0);
}

}  // namespace assistantsui

void CDlgAssistants::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_ASSISTANT, m_chkAssistant);
    DDX_Control(pDX, IDC_ASSISTANT_LABEL, m_staAssistantLabel);
    DDX_Control(pDX, IDC_CONFIDANT, m_chkConfidant);
    DDX_Control(pDX, IDC_CONFIDANT_LABEL, m_staConfidantLabel);
    DDX_Control(pDX, IDC_CURRENT, m_staCurrent);
    DDX_Control(pDX, IDC_CONFIDANT_COUNT, m_staConfidantCount);
    DDX_Control(pDX, IDC_DISMISS, m_btnDismiss);
    DDX_Control(pDX, IDC_DETAILS, m_btnDetails);
    DDX_Control(pDX, IDC_FULL, m_imgFull);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgAssistants::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgFull.SetIconStyle("Full", 2, -1, nullptr);
}

void CDlgAssistants::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ASSISTANT, &CDlgAssistants::OnAssistant);
    PushMsgMap(WM_COMMAND, IDC_CONFIDANT, &CDlgAssistants::OnConfidant);
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgAssistants::OnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgAssistants::OnCancel);
    PushMsgMap(WM_COMMAND, IDC_DETAILS, &CDlgAssistants::OnDetails);
    PushMsgMap(WM_COMMAND, IDC_DISMISS, &CDlgAssistants::OnDismiss);
}

BOOL CDlgAssistants::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* p : {&m_staName, &m_staAssistantLabel, &m_staConfidantLabel, &m_staCurrent, &m_staConfidantCount})
        AddCtrl(p);
    AddCtrl(&m_chkAssistant);
    AddCtrl(&m_chkConfidant);
    for (CKvButton* p : {&m_btnDismiss, &m_btnDetails, &m_btnOk, &m_btnCancel}) AddCtrl(p);
    AddCtrl(&m_imgFull);
    // Set once, because Reset leaves this label alone. The confidant label is different: Reset
    // empties it and Fill writes it again.
    m_staAssistantLabel.SetWindowTextA(GameText(assistantsui::kTextAssistantLabel));
    Reset();
    return TRUE;
}

void CDlgAssistants::Reset() {
    // Nothing to clear before the window exists.
    if (!GetSafeHwnd()) return;
    for (CKvStatic* p : {&m_staName, &m_staConfidantLabel, &m_staCurrent, &m_staConfidantCount})
        p->SetWindowTextA("");
    m_imgFull.ShowWindow(SW_HIDE);
    m_btnDismiss.ShowWindow(SW_HIDE);
    m_chkAssistant.SetCheck(0);
    m_chkConfidant.SetCheck(0);
}

void CDlgAssistants::Fill() {
    CSyndicateManager& syn = assistantsui::Syn();
    const CSyndicateManager::SynMemberInfo* pMember = syn.GetMember(m_idMember);
    // Returns before Reset, so an unknown member leaves the earlier contents standing.
    if (!pMember) return;
    Reset();
    char szName[16];
    SafeStrCopy(szName, sizeof szName, pMember->szName);
    m_staName.SetWindowTextA(szName);
    char szText[256] = "";
    // An empty name means the hero has no assistant; the dismiss button, hidden by Reset, then
    // stays hidden.
    const char* pszAssistant = syn.GetLinkedName();
    if (pszAssistant[0]) {
        FormatGameText(szText, sizeof szText, GameText(assistantsui::kTextCurrent), {pszAssistant});
        m_staCurrent.SetWindowTextA(szText);
        m_btnDismiss.ShowWindow(SW_SHOW);
    } else {
        m_staCurrent.SetWindowTextA(GameText(assistantsui::kTextNone));
    }
    if (const char* pszTitle = assistantsui::ConfidantTitle()) m_staConfidantLabel.SetWindowTextA(pszTitle);
    int nLimit = 0, nHolders = 0;
    // GetRankQuota gives the limit first, but the text takes the holders first: a limit of 5 with
    // 2 holders is passed on as 2, 5.
    syn.GetRankQuota(assistantsui::kConfidantPost, nLimit, nHolders);
    FormatGameText(szText, sizeof szText, GameText(assistantsui::kTextCount), {nHolders, nLimit});
    m_staConfidantCount.SetWindowTextA(szText);
}

BOOL CDlgAssistants::Show() {
    if (!IsWindowVisible()) return FALSE;
    CKvDialog::Show();
    // Asked again on each Show of the visible window, so the mark follows the quota without
    // another Fill.
    m_imgFull.ShowWindow(assistantsui::Syn().IsRankFull(assistantsui::kConfidantPost) ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CDlgAssistants::ShowFlyTip() {
    CKvDialog::ShowFlyTip();
    // The tip explains a full post, so it needs the confidant option on screen, at whose top left
    // corner it is placed.
    if (!IsWindowVisible() || !assistantsui::Syn().IsRankFull(assistantsui::kConfidantPost) || !m_chkConfidant.IsWindowVisible()) return;
    const char* pszTitle = assistantsui::ConfidantTitle();
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(assistantsui::kTextFull), {pszTitle ? pszTitle : ""});
    RECT rc{};
    m_chkConfidant.GetWindowRect(&rc);
    ShowNormalMsgBox(szText, rc.left, rc.top, 21, 0xffffff, 1);
}

// The two options are separate check boxes, so each handler unchecks the other by hand. A hero
// rank without an assistant rank stores 0, and OnOk then does nothing.
void CDlgAssistants::OnAssistant() {
    m_chkConfidant.SetCheck(0);
    m_chkAssistant.SetCheck(1);
    m_nChosenRank = assistantsui::AssistantRankOf(assistantsui::Syn().GetRank());
}

void CDlgAssistants::OnConfidant() {
    m_chkAssistant.SetCheck(0);
    m_chkConfidant.SetCheck(1);
    m_nChosenRank = assistantsui::Syn().GetAppointableRank();
}

void CDlgAssistants::OnOk() {
    if (m_nChosenRank == 0) return;
    CSyndicateManager& syn = assistantsui::Syn();
    const CSyndicateManager::SynMemberInfo* pMember = syn.GetMember(m_idMember);
    if (!pMember) {
        PostCmd(assistantsui::kCmdMsgText, assistantsui::kTextUnknown);
        return;
    }
    const WORD usChosen = static_cast<WORD>(m_nChosenRank);
    // The tens digit picks the path: 611 / 10 % 10 is 1, an assistant, while 602 gives 0. The
    // request carries rank 0 rather than the chosen rank, which serves here only to choose the
    // path.
    if (usChosen / 10 % 10 == 1) {
        syn.AppointMember(m_idMember, 0);
        return;
    }
    // CheckConfidant stands last because it writes chat lines: a full or uncounted rank is turned
    // down before it, without a line. A refusal leaves the window open.
    if (syn.IsRankFull(usChosen) || !IsCountedRank(usChosen) || !CheckConfidant()) return;
    // CheckConfidant has passed only members of rank 400 or below, so this branch needs a chosen
    // rank lower still. Choosing 602 for a member of rank 200 goes to DoAppoint.
    if (usChosen < pMember->usRank)
        PostCmd(assistantsui::kCmdDemotion, m_idMember);
    else
        DoAppoint();
    ShowWindow(SW_HIDE);
}

void CDlgAssistants::DoAppoint() {
    // Must come before the hide, which resets m_nChosenRank through WindowProc.
    assistantsui::Syn().AppointMember(m_idMember, static_cast<WORD>(m_nChosenRank));
    ShowWindow(SW_HIDE);
}

// The tests run in order and the first that fails writes the one line the player sees: status,
// then presence in view, then rank.
BOOL CDlgAssistants::CheckConfidant() const {
    CSyndicateManager& syn = assistantsui::Syn();
    const CSyndicateManager::SynMemberInfo* pMember = syn.GetMember(m_idMember);
    if (!pMember) return FALSE;
    if (pMember->nStatus == 0) {
        g_objChatMsgManager.AddMsgById(static_cast<int>(assistantsui::kTextOffline), assistantsui::kChannel, 0xff0000);
        return FALSE;
    }
    if (!msgsocial::PlayerInView(m_idMember)) {
        g_objChatMsgManager.AddMsgById(static_cast<int>(assistantsui::kTextAway), assistantsui::kChannel, 0xff0000);
        return FALSE;
    }
    // Above this rank the answer is FALSE in any case; what follows only picks the line that gives
    // the reason.
    if (pMember->usRank <= assistantsui::kHighestOrdinary) return TRUE;
    if (syn.FindListedMember(m_idMember))
        assistantsui::NamedLine(assistantsui::kTextListed, pMember->szName);
    else if (IsCountedRank(pMember->usRank))
        assistantsui::NamedLine(assistantsui::kTextNotListed, pMember->szName);
    else
        assistantsui::NamedLine(assistantsui::kTextOther, pMember->szName);
    return FALSE;
}

// The confidants are listed: the one count this window shows.
void CDlgAssistants::OnDetails() {
    assistantsui::Syn().QuerySynMembers();
    // The post set here and the one the command carries must be the same.
    if (IGameUI* pUI = GetGameUI()) pUI->SetRetainerOwner(assistantsui::kConfidantPost);
    PostCmd(assistantsui::kCmdHolders, assistantsui::kConfidantPost);
    ShowWindow(SW_HIDE);
}

// Dismisses nobody by itself: it posts the command for the question and leaves this window open.
void CDlgAssistants::OnDismiss() { PostCmd(assistantsui::kCmdRankQuestion, 2); }

LRESULT CDlgAssistants::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Only hiding, with wParam 0, drops the choice; a reopened window needs a new click on an
    // option before OnOk acts.
    if (message == WM_SHOWWINDOW && !wParam) m_nChosenRank = 0;
    return CKvDialog::WindowProc(message, wParam, lParam);
}
