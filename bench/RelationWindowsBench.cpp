// The relation windows in the game (the gallery kit's sample client): one
// frame of both friend panels and the player information window with a page
// of friends each (goal: within 1 ms), and the invitation window's confirm of
// six ticked relations of 100 online members each (goal: within 5 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "social/InvitationList.h"
#include "social/Tutor.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgFriendAmityPanel.h"
#include "ui/relations/DlgFriendPanel.h"
#include "ui/relations/DlgInvite.h"
#include "ui/relations/DlgPlayerInfo.h"
#include "ui/relations/InviteRelations.h"

namespace {

using testkit::RelationPerson;

std::string Name(const char* pszPrefix, int n) { return pszPrefix + std::to_string(n); }

void BM_FriendPanelsFrame(benchmark::State& state) {
    testkit::GalleryKit kit;
    kit.RunFrames(2);
    testkit::ClearRelations();
    g_objHero.SetName("Varn");
    // Six of the nine friends are online (all but 0, 3 and 6) and five of the nine partners (the
    // even ones), so the panels draw both states. Partner ids start 100 higher and cannot meet a
    // friend's.
    for (int i = 0; i < 9; ++i) {
        const std::string name = Name("Friend", i);
        testkit::AddFriend(RelationPerson{static_cast<OBJID>(3100000 + i), name.c_str(), i % 3 != 0});
        // The temporary string from Name lives until the end of the statement, which covers the
        // call that reads it.
        testkit::AddFriend(RelationPerson{static_cast<OBJID>(3100100 + i), Name("Partner", i).c_str(), i % 2 == 0}, 1);
    }
    // Command 73 opens the friend panel on its first tab.
    PostCmd(73, 0);
    // PostCmd only queues the command, so frames must run before the panel is used.
    kit.RunFrames(2);
    CDlgFriendPanel& panel = GetDlgFriendPanel();
    panel.ShowFriendList();
    CDlgFriendAmityPanel& amity = GetDlgFriendAmityPanel();
    amity.ShowWindow(SW_SHOW);
    amity.ShowFriendList();
    CDlgPlayerInfo& info = GetDlgPlayerInfo();
    info.ShowWindow(SW_SHOW);
    // The name has to match one made in the loop above; Friend1 is among those online.
    info.SetPlayerInfo("Friend1", CDlgPlayerInfo::KIND_FRIEND);
    kit.RunFrames(2);
    // There is no return here: after SkipWithError the loop below makes no iterations, and the
    // cleanup still runs.
    if (!panel.IsWindowVisible() || !amity.IsWindowVisible() || !info.IsWindowVisible())
        state.SkipWithError("a window is not shown");
    for (auto _ : state) {
        panel.Show();
        amity.Show();
        info.Show();
        benchmark::DoNotOptimize(info.GetRoleId());
    }
    state.counters["friends"] = g_objHero.GetFriendAmount(0);
    for (CKvDialog* pDlg : std::initializer_list<CKvDialog*>{&panel, &amity, &info}) pDlg->ShowWindow(SW_HIDE);
    testkit::ClearRelations();
}
BENCHMARK(BM_FriendPanelsFrame)->Unit(benchmark::kMicrosecond);

// Six relations of 100 online members: friends, partners, contacts, family,
// students and fellow students.
void FillRelations() {
    testkit::ClearRelations();
    g_objHero.ClearFamilyMembers();
    for (int i = 0; i < 100; ++i) {
        // The relations lie 1000 apart and hold 100 ids each, so nobody is in two of them: i = 5
        // gives friend 3200005 and fellow student 3205005.
        const OBJID idBase = static_cast<OBJID>(3200000 + i);
        testkit::AddFriend(RelationPerson{idBase, Name("F", i).c_str(), TRUE});
        testkit::AddFriend(RelationPerson{idBase + 1000, Name("P", i).c_str(), TRUE}, 1);
        testkit::AddContact(RelationPerson{idBase + 2000, Name("C", i).c_str(), TRUE});
        // The braces zero every field that is not set below.
        CFamilyMemberInfo member{};
        member.idRole = idBase + 3000;
        SafeStrCopy(member.szName, sizeof member.szName, Name("M", i).c_str());
        member.nState = 4;
        g_objHero.AddFamilyMember(&member);
        testkit::AddTutorMember(RelationPerson{idBase + 4000, Name("S", i).c_str(), TRUE}, CRoleListInfo::KIND_APPRENTICE);
        testkit::AddTutorMember(RelationPerson{idBase + 5000, Name("Y", i).c_str(), TRUE}, CRoleListInfo::KIND_SECT);
    }
}

void BM_InviteSixRelations(benchmark::State& state) {
    testkit::GalleryKit kit;
    kit.RunFrames(2);
    FillRelations();
    CDlgInvite& invite = GetDlgInvite();
    const int kCodes[] = {invite::REL_FRIEND, invite::REL_PARTNER, invite::REL_CONTACT,
                          invite::REL_FAMILY, invite::REL_TUTOR,   invite::REL_FELLOW};
    int nMembers = 0;
    // Adds up the online members that the window's own relations report, 600 when all six are
    // filled. It becomes the members counter, so a relation left short shows in the result.
    for (int nCode : kCodes) nMembers += invite::CountOnline(nCode);
    for (auto _ : state) {
        // Only OnOK is timed. Marks, window and ticks are set anew off the clock for each
        // iteration, so that every confirm starts from the same state and has all six relations to
        // go through.
        state.PauseTiming();
        // Every member not invited yet: the marks 4030 clears.
        for (int nCode : kCodes)
            for (int i = 0; i < invite::CountOnline(nCode); ++i) invite::SetMarks(nCode, i, 0, 0);
        invite.ShowWindow(SW_SHOW);
        for (int nCode : kCodes) {
            // The box is ticked and its handler then called directly with the same state, since no
            // click is made here.
            invite.RelationBox(nCode)->SetChecked(1);
            invite.OnRelationCheck(1, nCode);
        }
        state.ResumeTiming();
        invite.OnOK();
    }
    state.counters["members"] = nMembers;
    // Draining the peer comes after the loop and so adds nothing to the time. The invitation
    // groups and the hero's lists are global and are emptied for whatever runs next.
    kit.Peer().ReceiveAvailable();
    GetInvitationList()->ClearGroups();
    g_objHero.ClearFamilyMembers();
    testkit::ClearRelations();
}
BENCHMARK(BM_InviteSixRelations)->Unit(benchmark::kMicrosecond);

}  // namespace
