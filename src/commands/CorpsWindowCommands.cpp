// The corps windows' commands of the last dispatcher: the corps and family
// window's weave page (651), the appointment description child (661), the
// post holder's name handed to the post page (672), and the toggles of the
// corps post window (675) and of the corps member information (677).
#include "base/PostCmd.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "social/SyndicateManager.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace {

constexpr int kAppointChildPanelKind = 220;
constexpr DWORD kCmdPostPageWord = 547, kCmdRememberWhileAway = 471;

CSyndicateManager& CorpsSyn() { return *g_objHero.GetSynMgr(); }

void OnFamilyPage(CMyShellDlg&, DWORD) {
    CDlgCorpsFamily& family = GetDlgCorpsFamily();
    if (!family.IsWindowVisible()) GetDlgMain().OnBtnSyn();
    if (!family.IsWindowVisible()) return;
    if (family.GetPage() == -1)
        family.ShowWeavePage();
    else
        family.RefreshPage();
}

void OnAppointDescription(CMyShellDlg&, DWORD dwIndex) {
    CDlgCorpsAppointChild& child = GetDlgCorpsAppointChild();
    if (!child.IsWindowVisible()) {
        GetDlgMain().ClosePanel(2);
        GetDlgMain().SetPanelKind(1, kAppointChildPanelKind);
        child.ShowWindow(SW_SHOW);
    }
    child.SetDescription(static_cast<int>(dwIndex));
}

// 1: the chosen holder is the member the syndicate window's questions name;
// 2: the holder list's pending request goes to the post page.
void OnHolderToPostPage(CMyShellDlg&, DWORD dwWhat) {
    CDlgPostHolderList& holders = GetDlgPostHolderList();
    if (dwWhat == 1)
        GetDlgSyndicate().m_idKeptMember = holders.GetSelectedId();
    else if (dwWhat == 2)
        GetDlgSyndicate().m_dlgCorpsPost.SetPendingRequest(holders.GetPendingKind(), holders.GetPendingId());
}

void OnCorpsPostToggle(CMyShellDlg&, DWORD) {
    CDlgCorpsPost& post = GetDlgCorpsPost();
    if (post.IsWindowVisible()) {
        post.ShowWindow(SW_HIDE);
        return;
    }
    CSyndicateManager& syn = CorpsSyn();
    syn.m_nMemberPage = -1;
    syn.ResetMemberTables();
    syn.SendSynText(syn.GetSynId(), 1, 1);
    PostCmd(kCmdPostPageWord, 0);
}

// The ranking's first page of the own corps (0) or the visited corps (1).
void OnMemberInfoRequest(CMyShellDlg&, DWORD dwCorpsKind) {
    CDlgCorpsMemberInfo& info = GetDlgCorpsMemberInfo();
    if (info.IsWindowVisible()) {
        info.ShowWindow(SW_HIDE);
        return;
    }
    CSyndicateManager& syn = CorpsSyn();
    // Entries of an earlier ranking go before the first page comes.
    syn.ClearInfoList();
    if (dwCorpsKind == 0) {
        syn.SendSynAction(1, 0);
    } else if (dwCorpsKind == 1) {
        syn.ClearMemberList();
        syn.SendDataArrayAction(syn.GetViewId());
        syn.SendValueText(1, static_cast<int>(syn.GetViewId()), 0);
    }
    PostCmd(kCmdRememberWhileAway, 1);
}

}  // namespace

void RegisterCorpsWindowCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE2, 651, OnFamilyPage);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 661, OnAppointDescription);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 672, OnHolderToPostPage);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 675, OnCorpsPostToggle);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 677, OnMemberInfoRequest);
}
