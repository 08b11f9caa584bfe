// The commands that open the character window: 307 its equipment page, 308
// its skill page (both as the main bar's buttons do) and 144 its page 3.
#include "commands/CommandTable.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/main/DlgMain.h"

namespace {

void CmdOpenRolePage(CMyShellDlg&, DWORD) { GetDlgMain().OnBtnRole(); }
void CmdOpenSkillPage(CMyShellDlg&, DWORD) { GetDlgMain().OnBtnSkill(); }

// Page 3: a second toggle of it hides the frame.
void CmdOpenSkillTabs(CMyShellDlg&, DWORD) {
    CDlgRoleFrame& frame = GetDlgRoleFrame();
    if (frame.IsWindowVisible() && frame.m_ucPage == CDlgRoleFrame::PAGE_SKILL_TABS) {
        frame.ShowWindow(SW_HIDE);
        return;
    }
    if (!frame.IsWindowVisible()) {
        CDlgMain& main = GetDlgMain();
        main.ClosePanel(1);
        main.ClosePanel(2);
        main.SetPanelKind(1, 4);
        frame.ShowWindow(SW_SHOW);
    }
    frame.UncheckPageButton();
    frame.m_ucPage = CDlgRoleFrame::PAGE_SKILL_TABS;
    frame.m_chkStatistics.SetChecked(1);
}

}  // namespace

void RegisterCharacterCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 307, CmdOpenRolePage);
    table.SetBody(CMD_STAGE_MYMESSAGE, 308, CmdOpenSkillPage);
    table.SetBody(CMD_STAGE_MYMESSAGE, 144, CmdOpenSkillTabs);
}
