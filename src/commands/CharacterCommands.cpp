// The commands of the character window: 307 opens its equipment page, 308
// its skill page (both as the main bar's buttons do) and 144 its page 3; 825
// puts the skill a side bar chose on a quick-bar key, 3963 marks a skill just
// learned on the shown skill tree.
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "shell/MyShellDlg.h"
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

// The side bar's key (1 to 8) takes the skill whose quick button opened it.
void CmdPutSkillOnKey(CMyShellDlg& dlg, DWORD dwKey) {
    CDlgSkillTreeBase* pPage = GetDlgSkillTabs().GetCurrentPageDlg();
    const DWORD idType = pPage ? pPage->GetPendingQuickSkill() : 0;
    if (idType == 0) return;
    for (int i = 0; i < g_objHero.GetMagicAmount(); ++i) {
        const CMagic* pMagic = g_objHero.GetMagicByIndex(i);
        if (!pMagic || pMagic->GetType() != idType) continue;
        dlg.GetHeld().idHeld = idType;
        if (!pMagic->IsKeyable()) continue;
        dlg.GetHeld().dwGridCode = 29;
        dlg.UpdateQuickSlot(0, static_cast<int>(dwKey));
    }
}

void CmdMarkLearnedSkill(CMyShellDlg&, DWORD idMagicType) {
    CDlgSkillTabs& tabs = GetDlgSkillTabs();
    if (!tabs.IsWindowVisible()) return;
    CDlgSkillTreeBase* pPage = tabs.GetCurrentPageDlg();
    if (pPage && pPage->IsWindowVisible()) pPage->SetLearnedMark(idMagicType);
}

}  // namespace

void RegisterCharacterCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 307, CmdOpenRolePage);
    table.SetBody(CMD_STAGE_MYMESSAGE, 308, CmdOpenSkillPage);
    table.SetBody(CMD_STAGE_MYMESSAGE, 144, CmdOpenSkillTabs);
    table.SetBody(CMD_STAGE_MYMESSAGE, 825, CmdPutSkillOnKey);
    table.SetBody(CMD_STAGE_DISPATCH2, 3963, CmdMarkLearnedSkill);
}
