/*
 * Shows a syndicate's notice and lets the leader of the hero's own syndicate rewrite it. The
 * opener sets the mode and then calls Refresh, which clears the board and fills it from the hero's
 * syndicate manager. OnPublish works in two presses: the first opens the text for editing, the
 * second sends it. Hiding the window by any route goes through WindowProc, which drops the mode
 * and reports the close.
 */
#include "ui/trade/DlgSynAnnouncement.h"

#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "social/SyndicateManager.h"

namespace {

constexpr DWORD kSynTextTitle = 160638, kSynTextAuthor = 160639, kSynTextEditColour = 160754;
constexpr int kSynTopRank = 9999;

}  // namespace

void CDlgSynAnnouncement::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_TEXT, m_edtText);
    DDX_Control(pDX, IDC_AUTHOR, m_staAuthor);
    DDX_Control(pDX, IDC_TIME, m_staTime);
    DDX_Control(pDX, IDC_PUBLISH, m_btnPublish);
    DDX_Control(pDX, IDC_BACK, m_btnBack);
}

void CDlgSynAnnouncement::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PUBLISH, &CDlgSynAnnouncement::OnPublish);
    PushMsgMap(WM_COMMAND, IDC_BACK, &CDlgSynAnnouncement::OnBack);
}

void CDlgSynAnnouncement::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtText.PreSetParam(TRUE, 0, 0);
}

BOOL CDlgSynAnnouncement::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_edtText, &m_staAuthor, &m_staTime,
                                                         &m_btnPublish, &m_btnBack})
        AddCtrl(pCtrl);
    m_edtText.SetFontColor(0);
    m_edtText.SetLimitText(TEXT_LIMIT);
    Reset();
    return TRUE;
}

BOOL CDlgSynAnnouncement::IsEditFocused() { return IsWindowVisible() && m_edtText.IsFocus(); }

BOOL CDlgSynAnnouncement::IsOwnLeader() const {
    // Only the low 16 bits of the rank are compared with 1000.
    return static_cast<WORD>(g_objHero.GetSynMgr()->GetRank()) == LEADER_POSITION;
}

void CDlgSynAnnouncement::Reset() {
    // While the window is hidden nothing is cleared, the editing flag included.
    if (!IsWindowVisible()) return;
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_edtText, &m_staAuthor, &m_staTime})
        pCtrl->SetWindowTextA("");
    m_edtText.ShowWindow(SW_HIDE);
    m_btnPublish.ShowWindow(SW_HIDE);
    m_bEditing = FALSE;
    // The button wears one of two pictures: this one offers editing, the one set in OnPublish
    // offers sending.
    m_btnPublish.SetBackGroundAni("amendBtn");
    m_edtText.SetFontColor(0);
}

void CDlgSynAnnouncement::ShowNotice(const char* pszNotice, int nSynType, const char* pszLeader, const char* pszTime) {
    // The text shows read-only after a refresh; the leader's first press edits it.
    m_edtText.SetWindowTextA(pszNotice);
    m_edtText.ShowWindow(SW_SHOW);
    char szAuthor[256];
    FormatGameText(szAuthor, sizeof szAuthor, GameText(kSynTextAuthor),
                   {QueryRankName(LEADER_POSITION, nSynType), pszLeader});
    m_staAuthor.SetWindowTextA(szAuthor);
    m_staTime.SetWindowTextA(pszTime);
}

// Mode 0 reads the hero's own syndicate, mode 1 the viewed one; with any other mode the board is
// only cleared.
void CDlgSynAnnouncement::Refresh() {
    Reset();
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    char szTitle[256];
    if (m_nMode == 0) {
        // A hero without a syndicate gets an empty board with no publish button.
        if (syn.GetSynId() == 0) return;
        FormatGameText(szTitle, sizeof szTitle, GameText(kSynTextTitle), {QueryRankName(kSynTopRank, syn.GetSynType())});
        m_staTitle.SetWindowTextA(szTitle);
        const std::string strNotice = std::string(syn.GetSynNotice()).substr(0, TEXT_LIMIT);
        if (!strNotice.empty())
            ShowNotice(strNotice.c_str(), syn.GetSynType(), syn.GetLeaderName(), syn.GetSynNoticeTime());
        // This stands outside the test for an empty notice, so a leader can write the first one.
        if (IsOwnLeader()) m_btnPublish.ShowWindow(SW_SHOW);
    } else if (m_nMode == 1) {
        FormatGameText(szTitle, sizeof szTitle, GameText(kSynTextTitle),
                       {QueryRankName(kSynTopRank, syn.GetViewedSynType())});
        m_staTitle.SetWindowTextA(szTitle);
        const std::string strNotice = std::string(syn.GetViewedNotice()).substr(0, TEXT_LIMIT);
        // An empty notice leaves just the title: the text box stays hidden after Reset.
        if (strNotice.empty()) return;
        ShowNotice(strNotice.c_str(), syn.GetViewedSynType(), syn.GetViewedLeaderName(), syn.GetViewedNoticeTime());
    }
}

void CDlgSynAnnouncement::OnPublish() {
    // The viewed syndicate's notice cannot be edited, even by a hero who leads his own.
    if (m_nMode != 0 || !IsOwnLeader()) return;
    if (!m_bEditing) {
        m_edtText.ShowWindow(SW_SHOW);
        m_bEditing = TRUE;
        m_btnPublish.SetBackGroundAni("issuanceBtn");
        m_edtText.SetFocus();
        // The colour is kept in the game texts as a hexadecimal string, hence base 16.
        m_edtText.SetFontColor(static_cast<DWORD>(std::strtoul(GameText(kSynTextEditColour), nullptr, 16)));
        return;
    }
    // The length is cut again here, so that no more than TEXT_LIMIT characters are sent whatever
    // the edit holds. m_bEditing stays set until the next Reset, so a further press sends again.
    const std::string strText = m_edtText.GetWindowTextString().substr(0, TEXT_LIMIT);
    g_objHero.GetSynMgr()->Talk(strText.c_str());
    m_edtText.SetFontColor(0);
}

// Hiding tells the castle scene (563).
void CDlgSynAnnouncement::OnBack() { ShowWindow(SW_HIDE); }

LRESULT CDlgSynAnnouncement::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The mode is dropped before the command is posted, so a second hide message finds -1 and
    // posts nothing. Once the window is hidden, SetMode is needed before the next Refresh.
    if (message == WM_SHOWWINDOW && !wParam && m_nMode != -1) {
        m_nMode = -1;
        PostCmd(CMD_CLOSED, 0);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgSynAnnouncement::PreTranslateMessage(MSG* pMsg) {
    // The text cannot be right-clicked while it is not being edited.
    if (pMsg && pMsg->message == WM_RBUTTONDOWN && !m_bEditing) {
        RECT rc{};
        m_edtText.GetWindowRect(&rc);
        const POINT pt = pMsg->pt;
        // The right and bottom edges lie outside: with left 100 and right 300, x = 299 is
        // swallowed and x = 300 goes on to the base class.
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom) return TRUE;
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}
