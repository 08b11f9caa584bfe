// Gallery rows of the player context menu, the team invitation and board
// windows, the pending invitations and the tutor and student windows.
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "role/Player.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RelationPeople.h"
#include "ui/character/DlgHeads.h"
#include "ui/relations/DlgPlayerMenu.h"
#include "ui/relations/DlgTeamInvite.h"

namespace {

GALLERY_ROW(CDlgPlayerMenu, "a right click on a team-less player's portrait while the hero leads a team") {
    g_objHero.SetName("Varn");
    g_objHero.ClearTeam();
    g_objHero.AddTeamMember(testkit::MakeTeamMember(g_objHero.GetID(), "Varn"));
    g_objHero.AddTeamMember(testkit::MakeTeamMember(1001001, "Osric"));
    kit.AtEnd([] { g_objHero.ClearTeam(); });
    CPlayer* pOther = kit.AddPlayer(1000321, "Mira", 22, 20);
    pOther->SetLevel(30);
    PostCmd(4301, 1000321);
    kit.RunFrames(2);
    kit.RightClickCtrl(GetDlgTargetHead(), CDlgTargetHead::IDC_NAME);
    kit.RunFrames(2);
    return &GetDlgTargetHead().m_dlgMenu;
}

GALLERY_ROW(CDlgTeamInvite, "a level-37 leader's invitation from the board, the team 1 h 2 min old") {
    g_objHero.SetTeamRequester(1000777, "Fenna");
    g_objHero.SetTeamRequesterInfo(1000777, 10, 37, 3725, 0, 5, "Fenna");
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

}  // namespace
