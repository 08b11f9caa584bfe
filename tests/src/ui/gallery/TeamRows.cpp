// Gallery rows of the player context menu, the team invitation and board
// windows, the pending invitations and the tutor and student windows.
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "role/Player.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RelationPeople.h"
#include "ui/character/DlgHeads.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgPlayerMenu.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/relations/DlgTeamInvite.h"
#include "ui/relations/DlgTeamSearch.h"
#include "social/InvitationList.h"
#include "social/TeamRecruitManager.h"
#include "ui/relations/DlgPendingInviteList.h"

namespace {

// Shows the windows for meeting and inviting other players by first filling the data they read:
// the hero's team, his requester, the recruit board or the list of pending invitations. A posted
// command, a click or a direct call then opens the window, and frames are run so that posted
// commands are handled before the next step. The data lives in shared objects, so the team, board
// and invitation helpers clear it before filling it and again at the end.
GALLERY_ROW(CDlgPlayerMenu, "a right click on a team-less player's portrait while the hero leads a team") {
    g_objHero.SetName("Varn");
    g_objHero.ClearTeam();
    g_objHero.SetLevel(40);
    g_objHero.AddTeamMember(testkit::MakeHeroTeamMember());
    g_objHero.AddTeamMember(testkit::MakeTeamMember(1001001, "Osric"));
    kit.AtEnd([] { g_objHero.ClearTeam(); });
    CPlayer* pOther = kit.AddPlayer(1000321, "Mira", 22, 20);
    pOther->SetLevel(30);
    // The command carries the id given to AddPlayer above and makes that player the target. The
    // frames after it have to run before the click, as the target's portrait is not up until then.
    PostCmd(4301, 1000321);
    kit.RunFrames(2);
    kit.RightClickCtrl(GetDlgTargetHead(), CDlgTargetHead::IDC_NAME);
    kit.RunFrames(2);
    return &GetDlgTargetHead().m_dlgMenu;
}

GALLERY_ROW(CDlgTeamInvite, "a level-37 leader's invitation from the board, the team 1 h 2 min old") {
    g_objHero.SetTeamRequester(1000777, "Fenna");
    // 3725 is the team's age in seconds: 3600 + 120 + 5, shown as 1 h 2 min. The id and the name
    // repeat those of the call above, so change them together.
    g_objHero.SetTeamRequesterInfo(1000777, 10, 37, 3725, 1090001, 5, "Fenna");
    GetDlgTeamInvite().ShowWindow(SW_SHOW);
    GetDlgTeamInvite().BringWindowToTop();
    kit.RunFrames(2);
    return &GetDlgTeamInvite();
}

GALLERY_ROW(CDlgTeamBenefit, "the prompt on entering a map that offers team help") {
    GetDlgTeamBenefit().ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    return &GetDlgTeamBenefit();
}

// The hero leads a team of three.
void LeadATeam(testkit::GalleryKit& kit) {
    g_objHero.SetName("Varn");
    g_objHero.ClearTeam();
    g_objHero.SetLevel(40);
    g_objHero.AddTeamMember(testkit::MakeHeroTeamMember());
    g_objHero.AddTeamMember(testkit::MakeTeamMember(1001001, "Osric", 44));
    g_objHero.AddTeamMember(testkit::MakeTeamMember(1001002, "Tamsin", 51));
    // The cleanup is registered here, so a row that calls this helper need not clear the team
    // itself.
    kit.AtEnd([] { g_objHero.ClearTeam(); });
}

GALLERY_ROW(CDlgTeamMemberMenu, "a right click on a member's head in the team column of the leader") {
    LeadATeam(kit);
    CDlgGroup& group = GetDlgGroup();
    group.SetGroupContain();
    group.ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    // The menu is opened by the member's index, without a real click, so the column must already
    // be filled and shown.
    group.OpenMemberMenu(1);
    kit.RunFrames(2);
    return &group.m_dlgMemberMenu;
}

GALLERY_ROW(CDlgTeamLootBar, "the loot button of the team information, opened by the leader") {
    LeadATeam(kit);
    PostCmd(42, 100);
    kit.RunFrames(2);
    // The loot button sits on the team information window, which the posted command opens during
    // the frames before this click.
    kit.ClickCtrl(GetDlgTeamInfo(), CDlgTeamInfo::IDC_LOOT);
    kit.RunFrames(2);
    return &GetDlgTeamInfo().m_dlgLootBar;
}

GALLERY_ROW(CDlgTeamSearch, "the board's answer of six teams looking for members (command 1456)") {
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    pBoard->ClearRecruits();
    const char* const kLeaders[] = {"Fenna", "Osric", "Maud", "Wren", "Ysolde", "Corin"};
    // The values vary with i to give a mixed list: 32 to 47 in steps of 3, then 1, 2, 3, 4, 1, 2,
    // and the last flag set for i = 0 and 3, Fenna and Wren. The loop's 6 must match the number of
    // names. The board is handed the new objects and nothing here deletes them.
    for (int i = 0; i < 6; ++i)
        pBoard->AddRecruit(new CTeamRecruit{5000001u + static_cast<OBJID>(i), kLeaders[i], 32 + 3 * i, 1 + i % 4, 5, 0,
                                            static_cast<BYTE>(i % 3 == 0 ? 1 : 0)});
    kit.AtEnd([] { GetTeamRecruitManager()->ClearRecruits(); });
    PostCmd(1456, 1);
    kit.RunFrames(2);
    return &GetDlgTeamSearch();
}

GALLERY_ROW(CDlgTeamInviteList, "the board's answer of twelve players looking for a team (command 1457)") {
    LeadATeam(kit);
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    pBoard->ClearApplies();
    const char* const kSeekers[] = {"Aldric", "Brenna", "Cedric", "Delia", "Edwin", "Freya",
                                    "Gareth", "Hilda", "Ivor", "Jessa", "Kester", "Linnet"};
    // The numbers run from 20 to 42 in steps of 2, and the flag is set for i = 0, 4 and 8: Aldric,
    // Edwin and Ivor. The 12 must match the names above.
    for (int i = 0; i < 12; ++i)
        pBoard->AddApply(new CTeamApply{1004001u + static_cast<OBJID>(i), kSeekers[i], 20 + 2 * i,
                                        static_cast<BYTE>(i % 4 == 0 ? 1 : 0)});
    kit.AtEnd([] { GetTeamRecruitManager()->ClearApplies(); });
    PostCmd(1457, 1);
    kit.RunFrames(2);
    return &GetDlgTeamInviteList();
}

// Four invitations put off for later.
void PutOffFour(testkit::GalleryKit& kit) {
    CInvitationList* pList = GetInvitationList();
    pList->ClearPending();
    // The four entries share one id and differ in their text alone, so the list has to keep them
    // apart without going by the id.
    for (const char* pszHost : {"Fenna's ascension", "Osric's ascension", "Maud's ascension", "Wren's ascension"})
        pList->AddPending(1005001, pszHost, FALSE);
    kit.AtEnd([] { GetInvitationList()->ClearPending(); });
}

GALLERY_ROW(CDlgPendingInviteTip, "an invitation put off for later (command 852 with 1)") {
    PutOffFour(kit);
    PostCmd(852, 1);
    kit.RunFrames(2);
    return &GetDlgPendingInviteTip();
}

GALLERY_ROW(CDlgPendingInviteList, "the notice's button with four invitations waiting, the second chosen") {
    PutOffFour(kit);
    PostCmd(852, 1);
    kit.RunFrames(2);
    // The notice has to be up before its button can open the list, hence the command and the
    // frames first.
    kit.ClickCtrl(GetDlgPendingInviteTip(), 3069);
    kit.RunFrames(2);
    kit.ClickCtrl(GetDlgPendingInviteList(), 1477);
    kit.RunFrames(1);
    return &GetDlgPendingInviteList();
}

}  // namespace
