// The road's team: the main bar's team button opens the team window, its
// team button makes a team that the walking player joins, and its leave
// button, confirmed, leaves it again.
#include <memory>
#include <string>
#include <vector>

#include "demo/DemoSteps.h"
#include "hero/Hero.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgGroup.h"
#include "ui/system/DlgConfirm.h"

namespace demo {
namespace {

constexpr int kBtnTeam = 1011;

CJxBaseWindow& MainBar() { return GetDlgMain(); }
CJxBaseWindow& TeamWindow() { return GetDlgGroup(); }
CJxBaseWindow& ConfirmBox() { return GetDlgConfirm(); }

}  // namespace

void AddTeamSteps(std::vector<RoadStep>& steps) {
    steps.push_back({"the team button", ClickCtrl(MainBar, kBtnTeam), false});
    steps.push_back({"the team window", [] { return GetDlgGroup().IsWindowVisible(); }, false});
    steps.push_back({"the make-team button", ClickCtrl(TeamWindow, CDlgGroup::IDC_BTN_TEAM), false});
    steps.push_back({"the team made", [] { return GetDlgGroup().GetRowMemberId(1) != 0; }, true});
    steps.push_back({"the team seen", WaitFrames(kShowFrames), false});
    steps.push_back({"the team saved", [] {
                         std::string strMembers;
                         for (int i = 0; i < g_objHero.GetTeamMemberAmount(); ++i)
                             if (const CTeamMemberInfo* pMember = g_objHero.GetTeamMemberByIndex(i))
                                 strMembers += (strMembers.empty() ? "" : " and ") + std::string(pMember->szName);
                         Say("team of %s", strMembers);
                         Shoot("team.png");
                         return true;
                     },
                     false});
    steps.push_back({"the leave button", ClickCtrl(TeamWindow, CDlgGroup::IDC_BTN_LEAVE), false});
    steps.push_back({"the leave confirmed", ClickCtrl(ConfirmBox, CDlgConfirm::IDC_OK), false});
    steps.push_back({"the team left", [] {
                         if (g_objHero.GetTeamMemberAmount() != 0) return false;
                         Say("left the team");
                         return true;
                     },
                     true});
    auto esc = PressEsc();
    steps.push_back({"the team window closed",
                     [esc] { return !GetDlgGroup().IsWindowVisible() || (esc() && !GetDlgGroup().IsWindowVisible()); },
                     false});
}

}  // namespace demo
