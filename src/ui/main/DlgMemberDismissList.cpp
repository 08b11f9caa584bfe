/*
 * Fills a list with the members the syndicate manager holds and turns the chosen row into a
 * dismissal command. Refresh builds the rows and stores each member's id with its row; a list
 * notification in WindowProc records the row and reveals the dismiss button; OnDismiss reads the
 * id back and posts it. The dialog changes no membership itself. It has to be visible before
 * Refresh does anything.
 */
#include "ui/main/DlgMemberDismissList.h"

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/gui/GuiMessages.h"
#include "social/SyndicateManager.h"

namespace {

constexpr int kMemberRank = 603;
constexpr int kDismissingRank = 1000;
constexpr DWORD kTextRow = 300141;
constexpr DWORD kCmdDismiss = 496;
constexpr DWORD kCmdRefused = 399;
constexpr int kRowColourType = 4;

}  // namespace

void CDlgMemberDismissList::PreSetParam() {
    CKvDialog::PreSetParam();
    m_lstMembers.PreSetParam(2, nullptr, nullptr, 0, 0, nullptr);
}

void CDlgMemberDismissList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_staHead[0]);
    DDX_Control(pDX, IDC_LEVEL, m_staHead[1]);
    DDX_Control(pDX, IDC_POST, m_staHead[2]);
    DDX_Control(pDX, IDC_LIST, m_lstMembers);
    DDX_Control(pDX, IDC_DISMISS, m_btnDismiss);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgMemberDismissList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_DISMISS, [this] { OnDismiss(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgMemberDismissList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic& head : m_staHead) AddCtrl(&head, FALSE);
    AddCtrl(&m_lstMembers);
    AddCtrl(&m_btnDismiss);
    AddCtrl(&m_btnClose);
    m_lstMembers.SetParentCob(this);
    m_btnDismiss.ShowWindow(SW_HIDE);
    return TRUE;
}

// Ranks outside the table give 0, and Refresh leaves the row out if that has no title.
int CDlgMemberDismissList::MapOwnRank(int nRank) {
    switch (nRank) {
    case 920: return 610;
    case 990:
    case 980: return 611;
    case 890:
    case 880: return 510;
    default: return 0;
    }
}

void CDlgMemberDismissList::Refresh() {
    if (!IsWindowVisible()) return;
    m_lstMembers.ResetContent();
    // The rebuilt list has no chosen row yet, so the button stays hidden until a notification
    // names one; m_nSelRow keeps its old value meanwhile.
    m_btnDismiss.ShowWindow(SW_HIDE);
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    // Any mode but 0 and 1 leaves the list empty.
    if (!pSyn || (m_nMode != 0 && m_nMode != 1)) return;
    const int nSynType = pSyn->GetSynType();
    const std::string strOwnName = pSyn->GetNameText();
    for (const CSyndicateManager::CListedMember& member : pSyn->GetListedMembers()) {
        const bool bOwn = m_nMode == 1 && !strOwnName.empty() && strOwnName == member.szName;
        const char* pszTitle = QueryRankName(bOwn ? MapOwnRank(pSyn->GetRank()) : kMemberRank, nSynType);
        if (!pszTitle) continue;
        char szRow[256] = "";
        FormatGameText(szRow, sizeof szRow, GameText(kTextRow), {member.szName, member.nValue, pszTitle});
        const int nRow = m_lstMembers.AddString(szRow);
        // Members without a title are skipped, so a row number need not match the member's
        // position; the id kept with the row does.
        m_lstMembers.SetItemData(nRow, member.id);
        m_lstMembers.SetItemColorType(nRow, kRowColourType);
    }
}

void CDlgMemberDismissList::OnDismiss() {
    // The id is stored before the rank is checked, so GetDismissedId changes on a refusal too.
    m_idDismissed = m_lstMembers.GetItemData(m_nSelRow);
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    if (pSyn && pSyn->GetRank() == kDismissingRank)
        PostCmd(kCmdDismiss, m_idDismissed);
    else
        PostCmd(kCmdRefused, 2);
}

LRESULT CDlgMemberDismissList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A row of -1 means no row and leaves the earlier choice standing.
    if (message == GUI_MSG_LIST_NOTIFY && (wParam == 0 || wParam == static_cast<WPARAM>(-1)) &&
        lParam != static_cast<LPARAM>(-1)) {
        if (!m_btnDismiss.IsWindowVisible()) m_btnDismiss.ShowWindow(SW_SHOW);
        m_nSelRow = static_cast<int>(lParam);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
