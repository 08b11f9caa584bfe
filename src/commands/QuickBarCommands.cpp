// The commands of the main panel's quick bars: the settings texts the server
// keeps for them (stored, then loaded), the skills of a recalled creature
// parked and brought back, the tips of the bars' cells and the skill page
// opened by a drop on the skill bar.
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"

namespace {

// A settings text was stored: it is what the server has of that bar.
void OnSettingStored(CMyShellDlg&, DWORD dwIndex) {
    IGameUI* pUI = GetGameUI();
    const char* pszText = pUI ? pUI->GetText(static_cast<int>(dwIndex)) : nullptr;
    if (pszText) GetDlgMain().SetHotkeyCache(pszText, static_cast<int>(dwIndex));
}

// Both texts of the server's answer are stored: the bars are rebuilt.
void OnSettingsArrived(CMyShellDlg&, DWORD) { GetDlgMain().LoadHotkeyString(); }

// A creature was switched or recalled: the bar's selection follows and the
// creature's skills leave the quick bar.
void OnCreatureSwitched(CMyShellDlg&, DWORD idCreature) {
    GetDlgBestionBar().SetLastRecall(idCreature);
    GetDlgMain().ParkCurrentCreatureSkills();
}

// The bestions the bar called out come out again (after a map change).
void OnCallOutAgain(CMyShellDlg&, DWORD) { GetDlgBestionBar().CallOutAgain(); }

void OnCreatureCalledOut(CMyShellDlg&, DWORD idItem) { GetDlgMain().RestoreParkedSkills(idItem); }
void OnParkedSkillsDropped(CMyShellDlg&, DWORD) { GetDlgMain().ClearParkedSkills(); }

void OnSkillCellHovered(CMyShellDlg&, DWORD dwCell) { GetDlgMain().SetQuickBarTip2(static_cast<int>(dwCell)); }
void OnItemCellHovered(CMyShellDlg&, DWORD dwCell) { GetDlgMain().SetQuickBarTip1(static_cast<int>(dwCell)); }

// Something held was dropped on an empty cell of the skill bar: while the
// bar's tip shows, the character window opens on its skill page.
void OnSkillCellDrop(CMyShellDlg&, DWORD) {
    if (GetDlgRoleFrame().IsSkillPageShown()) return;
    CDlgMain& main = GetDlgMain();
    if (main.IsQuickBarTip2Shown()) main.OnBtnSkill();
}

}  // namespace

void RegisterQuickBarCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_DISPATCH2, 1642, OnSettingsArrived);
    table.SetBody(CMD_STAGE_DISPATCH2, 4122, OnCreatureSwitched);
    table.SetBody(CMD_STAGE_DISPATCH2, 4123, OnCallOutAgain);
    table.SetBody(CMD_STAGE_DISPATCH2, 4134, OnCreatureCalledOut);
    table.SetBody(CMD_STAGE_DISPATCH2, 4135, OnParkedSkillsDropped);
    table.SetBody(CMD_STAGE_DISPATCH2, 4140, OnSettingStored);
    table.SetBody(CMD_STAGE_MYMESSAGE, 907, OnSkillCellHovered);
    table.SetBody(CMD_STAGE_MYMESSAGE, 908, OnSkillCellDrop);
    table.SetBody(CMD_STAGE_MYMESSAGE, 922, OnItemCellHovered);
}
