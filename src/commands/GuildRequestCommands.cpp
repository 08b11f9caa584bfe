// The guild requests of the message handler: the guild window (53), the
// member-pick modes of the family window (57, 58), the answers to another
// guild's request (63, 64, 66), the post of the selected member (67) and
// the leader's own orders (162, 164, 166).
#include "base/BaseFunc.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/organisation/DlgSyndicate.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/system/ConfirmRequests.h"

namespace {

// Ten message commands pass the player's guild choices on to the guild manager, to the shell
// dialog's operate mode or to a confirm box. Several first compare the hero's rank with a
// threshold, and those that start a pick mode put the related windows away before setting it. The
// manager is fetched anew in each body and may be null, in which case nothing is sent through it.
constexpr int kRankPicksMembers = 880, kRankNamesPosts = 920, kRankLeader = 1000;
constexpr int kModeLeaderPick = 22;
constexpr DWORD kTextRankTooLow = 160307;
constexpr int kModePickMember = 9, kModePickGuild = 8;

// Without a guild manager the rank is 0, which fails each rank test in these commands.
int HeroGuildRank() {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    return pSyn ? pSyn->GetRank() : 0;
}

// The window and the main dialog's panel slot 1 are changed together, so the slot does not keep a
// kind for a hidden window.
void HideFamilyWindow() {
    GetDlgCorpsFamily().ShowWindow(SW_HIDE);
    GetDlgMain().SetPanelKind(1, -1);
}

void OnGuildWindow(CMyShellDlg&, DWORD) { GetDlgMain().OnBtnSyn(); }

void OnPickMember(CMyShellDlg& dlg, DWORD) {
    // Rank 879 gets the refusal line, 880 passes.
    if (HeroGuildRank() < kRankPicksMembers) {
        cmdreply::SystemLine(kTextRankTooLow);
        return;
    }
    if (GetDlgCorpsFamily().IsWindowVisible()) HideFamilyWindow();
    dlg.SetOperateMode(kModePickMember);
}

void OnPickGuild(CMyShellDlg& dlg, DWORD) {
    if (g_objHero.OpenXiuzhen()) return;
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    // Goes on only from the visible family window and only for a hero without a guild, meaning no
    // manager or a guild id of 0.
    if (!GetDlgCorpsFamily().IsWindowVisible() || (pSyn && pSyn->GetSynId() != 0)) return;
    HideFamilyWindow();
    dlg.SetOperateMode(kModePickGuild);
}

void OnAnswer1(CMyShellDlg&, DWORD) {
    if (CSyndicateManager* pSyn = g_objHero.GetSynMgr()) pSyn->AnswerWithAction1();
}
void OnAnswer2(CMyShellDlg&, DWORD) {
    if (CSyndicateManager* pSyn = g_objHero.GetSynMgr()) pSyn->AnswerWithAction2();
}
void OnAnswer3(CMyShellDlg& dlg, DWORD) {
    // The sound plays even when there is no manager to send the answer.
    dlg.PlayUISound(10006);
    if (CSyndicateManager* pSyn = g_objHero.GetSynMgr()) pSyn->SendSynAction3();
}

void OnNamePost(CMyShellDlg&, DWORD) {
    if (HeroGuildRank() < kRankNamesPosts) {
        cmdreply::SystemLine(kTextRankTooLow);
        return;
    }
    char szName[16] = "";
    // The syndicate window's member page names the chosen member.
    SafeStrCopy(szName, sizeof szName, GetDlgSyndicate().m_dlgCorpsPost.GetSelectedName().c_str());
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    // With no member selected the name stays empty and nothing is sent, without a message to the
    // player.
    if (szName[0] != '\0' && pSyn) pSyn->SendSynAction4(szName);
}

// The leader's orders: nothing for any other rank.
bool LeaderOnly() { return (HeroGuildRank() & 0xFFFF) == kRankLeader; }

void HideGuildWindows() {
    cmdreply::HideIfShown(GetDlgSyndicate());
    cmdreply::HideIfShown(GetDlgCastleScene());
}

void OnLeaderPick(CMyShellDlg& dlg, DWORD) {
    // The leader test compares just the low 16 bits of the rank and needs exactly 1000, so 0x103E8
    // passes and 1001 does not. Other ranks are turned away silently, unlike the refusal line of
    // the member commands.
    if (!LeaderOnly()) return;
    HideGuildWindows();
    cmdreply::SystemLine(160255);
    dlg.SetOperateMode(kModeLeaderPick);
}

void OnLeaderQuestion(CMyShellDlg&, DWORD) {
    if (!LeaderOnly()) return;
    HideGuildWindows();
    ShowConfirmBoxEx("", 100071);
}

void OnLeaderAction21(CMyShellDlg&, DWORD dwValue) {
    if (!LeaderOnly()) return;
    if (CSyndicateManager* pSyn = g_objHero.GetSynMgr()) pSyn->SendAction21(dwValue);
}

}  // namespace

void RegisterGuildRequestCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {{53, OnGuildWindow}, {57, OnPickMember}, {58, OnPickGuild}, {63, OnAnswer1},
                   {64, OnAnswer2},     {66, OnAnswer3},    {67, OnNamePost},   {162, OnLeaderPick},
                   {164, OnLeaderQuestion}, {166, OnLeaderAction21}};
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
}
