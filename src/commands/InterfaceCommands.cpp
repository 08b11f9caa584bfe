// Interface commands of the message handler between 200 and 310: the battle
// power windows (205, 287, 288, 301), the quick bar cleared of a cell (235),
// the current creature used by package index (236), the questions of kinds
// 100058, 100059 and 100001 (238), the flower question gone (252), the
// target pick mode (253), action 9715 (255), the item held used on a target
// (265, 266), the item sounds (272 to 275), the family notice (286), the
// handbook button (299), the creature market's panels (302 to 306), the
// questions of kind 100012 (218) and of the memory stone (226); 261 does
// nothing.
#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/KvButton.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/trade/TradeDialogs.h"

namespace {

constexpr int kModePickTarget = 23;
constexpr int kButtonHandbook = 1012;

int HighWord(DWORD dwData) { return static_cast<int>(dwData >> 16); }
int LowWord(DWORD dwData) { return static_cast<int>(dwData & 0xFFFF); }

void OnPowerDetail(CMyShellDlg&, DWORD dwData) { GetDlgMain().ShowBattlePowerDetail(HighWord(dwData), LowWord(dwData)); }
void OnPowerOther(CMyShellDlg&, DWORD dwData) { GetDlgMain().ShowBattlePowerOther(HighWord(dwData), LowWord(dwData)); }
void OnPowerOtherShown(CMyShellDlg&, DWORD dwData) { GetDlgMain().ShowBattlePowerOther(TRUE, static_cast<int>(dwData)); }
void OnQuickCellCleared(CMyShellDlg& dlg, DWORD dwCell) { dlg.UpdateQuickSlot(static_cast<int>(dwCell), -2); }

void OnUseCreatureAt(CMyShellDlg&, DWORD dwIndex) {
    if (g_objHero.GetPackageItem(static_cast<int>(dwIndex), 1)) cmdreply::PostToSelf(159, 0);
}

void OnAskKind(CMyShellDlg&, DWORD dwData) {
    const DWORD dwKind = dwData == 72 ? 100058 : dwData == 73 ? 100059 : 100001;
    CMyData data;
    data["confirmTypeCFM"].SetInt(1);
    cmdreply::PostConfirmRequest(data, "", dwKind);
}

// 218: the question of kind 100012 with its text by data.
void OnAsk100012(CMyShellDlg&, DWORD dwData) {
    const DWORD idText = dwData == 0 ? 120147 : dwData == 1 ? 120148 : dwData == 3 ? 120149 : 0;
    char szText[512] = "";
    if (idText) SafeStrCopy(szText, sizeof szText, GameText(idText));
    CMyData data;
    data["targetIDCFM"].SetInt(static_cast<int>(dwData));
    cmdreply::PostConfirmRequest(data, szText, 100012);
}

// 226: 1 asks whether to store the place in the memory stone, 2 stores it.
void OnMemoryStone(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1) return ShowConfirmBox(226, GameText(141407), 2);
    if (dwData == 2) g_objHero.UseMemoryStone(g_objHero.m_idMemoryStone);
}

void OnFlowerQuestionGone(CMyShellDlg&, DWORD) { g_objHero.m_bFlowerPending = FALSE; }

void OnPickTargetMode(CMyShellDlg& dlg, DWORD) {
    dlg.SetOperateMode(kModePickTarget);
    dlg.m_idUseItem = 0;
}

void OnAction9715(CMyShellDlg&, DWORD) { g_objHero.SendAction9715(); }
void OnUseOnTarget(CMyShellDlg& dlg, DWORD idTarget) { g_objHero.UseItem(dlg.m_idUseItem, idTarget); }
void OnUseAgainOnCreature(CMyShellDlg& dlg, DWORD) { g_objHero.UseItem(dlg.m_idCreatureUseItem, dlg.m_idCreatureUse); }

void OnSound1(CMyShellDlg& dlg, DWORD dwKind) { dlg.PlayItemSound(1, dwKind, 0); }
void OnSound2(CMyShellDlg& dlg, DWORD dwKind) { dlg.PlayItemSound(2, dwKind, 0); }
void OnSound3(CMyShellDlg& dlg, DWORD dwKind) { dlg.PlayKindSound(3, dwKind); }
void OnSound6(CMyShellDlg& dlg, DWORD dwKind) { dlg.PlayItemSound(6, dwKind, 0); }

void OnFamilyNotice(CMyShellDlg&, DWORD dwValue) { GetDlgMain().OpenFamilyNotice(static_cast<int>(dwValue)); }

void OnHandbookShown(CMyShellDlg&, DWORD dwData) {
    if (dwData != 117 && dwData != 123) return;
    if (CKvHoverButton* pButton = GetDlgMain().GetMainButton(kButtonHandbook)) pButton->SetChecked(TRUE);
}


}  // namespace

void RegisterInterfaceCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {
        {205, OnPowerDetail},       {235, OnQuickCellCleared}, {236, OnUseCreatureAt},  {238, OnAskKind},
        {252, OnFlowerQuestionGone}, {253, OnPickTargetMode},  {255, OnAction9715},     {265, OnUseOnTarget},
        {266, OnUseAgainOnCreature}, {272, OnSound1},          {273, OnSound2},         {274, OnSound3},
        {275, OnSound6},            {286, OnFamilyNotice},     {287, OnPowerOther},     {288, OnPowerDetail},
        {299, OnHandbookShown},     {301, OnPowerOtherShown},
        {218, OnAsk100012},         {226, OnMemoryStone},      {261, NoCommandBody},
    };
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
}
