// The road's team: the main bar's team button opens the team window, its
// team button makes a team that the walking player joins and then opens the
// team information window with both members, and its leave button,
// confirmed, leaves the team again.
#include <memory>
#include <string>
#include <vector>

#include "demo/DemoSteps.h"
#include "hero/Hero.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/system/DlgConfirm.h"

namespace demo {
namespace {

constexpr int kBtnTeam = 1011;

// ClickCtrl takes a WindowOf, a plain function returning CJxBaseWindow&, so these wrappers give
// the dialogs that exact type. ClickCtrl calls them while the step runs, not while the list is
// built.
CJxBaseWindow& MainBar() { return GetDlgMain(); }
CJxBaseWindow& TeamWindow() { return GetDlgGroup(); }
CJxBaseWindow& ConfirmBox() { return GetDlgConfirm(); }
CJxBaseWindow& TeamInfoWindow() { return GetDlgTeamInfo(); }

}  // namespace

void AddTeamSteps(std::vector<RoadStep>& steps) {
    steps.push_back({"the team button", ClickCtrl(MainBar, kBtnTeam), false});
    steps.push_back({"the team window", [] { return GetDlgGroup().IsWindowVisible(); }, false});
    // Shared between the two steps below, which run long after this function has returned; a local
    // variable would be gone by then.
    auto pLineBefore = std::make_shared<ChatMark>();
    auto makeTeam = ClickCtrl(TeamWindow, CDlgGroup::IDC_BTN_TEAM);
    // The mark is taken anew on both frames of the click, so the last one dates from just before
    // the release. A refusal that the click brings then counts as newer than the mark.
    steps.push_back({"the make-team button", [pLineBefore, makeTeam] {
                         *pLineBefore = NewestRefusal();
                         return makeTeam();
                     },
                     false});
    // Made, or declined with the server's line: then there is nothing to leave.
    steps.push_back({"the team made", [pLineBefore] {
                         // Row 1 holding a member id ends the wait at once; otherwise only a
                         // refusal newer than the mark does. A refusal also counts as done, and
                         // the steps below then pass by themselves because the hero's member
                         // amount is 0.
                         if (GetDlgGroup().GetRowMemberId(1) != 0) return true;
                         const ChatMark line = NewestRefusal();
                         if (!line.IsAfter(*pLineBefore)) return false;
                         Say("refused: %s", line.strText);
                         return true;
                     },
                     true});
    steps.push_back({"the team seen", WaitFrames(kShowFrames), false});
    // In a team the team button opens the team information window.
    auto teamInfo = ClickCtrl(TeamWindow, CDlgGroup::IDC_BTN_TEAM);
    // The amount is tested first, so without a team the button is not pressed at all, which would
    // ask for a team again.
    steps.push_back({"the team information button",
                     [teamInfo] { return g_objHero.GetTeamMemberAmount() == 0 || teamInfo(); }, false});
    steps.push_back({"the team information window",
                     [] { return g_objHero.GetTeamMemberAmount() == 0 || GetDlgTeamInfo().IsWindowVisible(); },
                     false});
    steps.push_back({"the team information seen", WaitFrames(kShowFrames), false});
    steps.push_back({"the team saved", [] {
                         std::string strMembers;
                         // Names are joined with " and ", the separator being added only once the
                         // text holds a name: two members give "first and second". With no members
                         // the line is left out but the picture is still saved.
                         for (int i = 0; i < g_objHero.GetTeamMemberAmount(); ++i)
                             if (const CTeamMemberInfo* pMember = g_objHero.GetTeamMemberByIndex(i))
                                 strMembers += (strMembers.empty() ? "" : " and ") + std::string(pMember->szName);
                         if (!strMembers.empty()) Say("team of %s", strMembers);
                         Shoot("team.png");
                         return true;
                     },
                     false});
    auto closeInfo = ClickCtrl(TeamInfoWindow, CDlgTeamInfo::IDC_CLOSE);
    // Passes at once if the window never opened. After the release the window is tested again, and
    // if it still shows, the next frame starts another click.
    steps.push_back({"the team information closed", [closeInfo] {
                         return !GetDlgTeamInfo().IsWindowVisible() ||
                                (closeInfo() && !GetDlgTeamInfo().IsWindowVisible());
                     },
                     false});
    auto pbInTeam = std::make_shared<bool>(false);
    auto leave = ClickCtrl(TeamWindow, CDlgGroup::IDC_BTN_LEAVE);
    auto confirm = ClickCtrl(ConfirmBox, CDlgConfirm::IDC_OK);
    // Remembers whether there was a team to leave, since the member amount may already be 0 when
    // the later steps run. Without a team the confirm step must not wait for a box that nobody
    // opened.
    steps.push_back({"the leave button", [pbInTeam, leave] {
                         *pbInTeam = g_objHero.GetTeamMemberAmount() != 0;
                         return !*pbInTeam || leave();
                     },
                     false});
    steps.push_back({"the leave confirmed", [pbInTeam, confirm] { return !*pbInTeam || confirm(); }, false});
    // An amount of 0 ends the step in both cases; the remembered flag only decides whether leaving
    // is reported.
    steps.push_back({"the team left", [pbInTeam] {
                         if (g_objHero.GetTeamMemberAmount() != 0) return false;
                         if (*pbInTeam) Say("left the team");
                         return true;
                     },
                     true});
    auto esc = PressEsc();
    steps.push_back({"the team window closed",
                     [esc] { return !GetDlgGroup().IsWindowVisible() || (esc() && !GetDlgGroup().IsWindowVisible()); },
                     false});
}

}  // namespace demo
