// The transformable skill's quick-bar cell (4117), the channel selector's
// instance button (4142), the spirit lesson offer (4149), the new-attribute
// badge (4230) and the scene hidden for a script (4233) of the second
// dispatcher; and of the message map the equipment binding asks and binds
// (689 to 693), the training ground's end (696), the title window (709), the
// detained-item window closed (719), string action 275 (723) and the bestion
// depots' pages (754).
#include "base/FunctionHideMgr.h"
#include "base/GameTextFormat.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionDepot.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgContinueGame.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/trade/DlgDetainedRedeem.h"
#include "views/TrainingGroundMgr.h"

namespace {

constexpr DWORD kSpiritLesson = 89024;
constexpr int kHideAllTrigger = 1802;
constexpr DWORD kTextBindAsk = 161422;
constexpr DWORD kCmdBindOne = 693, kCmdBindAll = 691;
constexpr int kDepots = 2;

void OnTransformSkillCell(CMyShellDlg&, DWORD) { GetDlgMain().SwapTransformSkill(FALSE); }

void OnInstanceButton(CMyShellDlg&, DWORD) { GetDlgChatBar().m_dlgChannelSel.RefreshInstanceButton(); }

// The lesson is offered once: not while the task runs or after it is done.
void OnSpiritLessonOffer(CMyShellDlg&, DWORD) {
    IGameUI* pUI = GetGameUI();
    CHeroTaskMgr* pTasks = GetHeroTask();
    if (!pUI || !pUI->IsLessonEnabled() || !pTasks) return;
    if (pTasks->FindTask(kSpiritLesson) || pTasks->IsTaskDone(kSpiritLesson)) return;
    GetDlgLessonTakeSkip().Open(kSpiritLesson);
}

void OnNewAttributeBadge(CMyShellDlg&, DWORD dwData) { GetDlgMain().SetTeamBadge(static_cast<int>(dwData)); }

// The scene hides while the script of trigger 1802 runs; without the script
// it shows again at once.
void OnHideForScript(CMyShellDlg&, DWORD) {
    CFunctionHideMgr* pHide = GetFunctionHideMgr();
    if (pHide) pHide->SetHideAll(1);
    if (g_objHero.ExecTrigger(kHideAllTrigger, 0, 0) != 0) return;
    if (pHide) pHide->SetHideAll(0);
    g_objHero.SetTriggerWord(0);
}

void OnAskBindOne(CMyShellDlg&, DWORD dwItem) {
    ShowConfirmBox(kCmdBindOne, GameText(kTextBindAsk), static_cast<int>(dwItem), 0, 0, 0);
}
void OnAskBindAll(CMyShellDlg&, DWORD) { ShowConfirmBox(kCmdBindAll, GameText(kTextBindAsk), 0, 0, 0, 0); }

void OnBindOne(CMyShellDlg&, DWORD dwItem) {
    if (dwItem != 0) GetEquipBindManager()->SendAction120(dwItem, 0);
}

// Every listed piece the hero still carries unbound is bound.
void OnBindAll(CMyShellDlg&, DWORD) {
    CEquipBindManager* pBind = GetEquipBindManager();
    const int nAmount = pBind->GetBindableAmount();
    std::vector<DWORD> vecItem;
    for (int i = 0; i < nAmount; ++i) vecItem.push_back(pBind->GetBindable(i));
    for (DWORD idItem : vecItem) {
        const CItem* pItem = g_objHero.FindItem(idItem, false);
        if (pItem && pItem->IsBindAllowed() && pItem->IsFreeOfBind()) pBind->SendAction120(idItem, 0);
    }
}

// -1 gives up the training ground; another value only closes its prompt.
void OnTrainingGroundOver(CMyShellDlg&, DWORD dwData) {
    GetDlgMain().SetMode(0);
    if (dwData == static_cast<DWORD>(-1)) GetTrainingGroundMgr()->SendAction251();
    else GetDlgContinueGame().ShowWindow(SW_HIDE);
    g_objHero.ClearStatusBit74();
}

void OnTitleWindow(CMyShellDlg&, DWORD) { GetDlgTitle().ShowWindow(SW_SHOW); }

void OnDetainedClosed(CMyShellDlg&, DWORD) {
    CDlgDetainedRedeem& redeem = GetDlgDetainedRedeem();
    if (redeem.IsWindowVisible()) redeem.ShowWindow(SW_HIDE);
}

void OnStringAction275(CMyShellDlg&, DWORD) {
    if (IGameUI* pUI = GetGameUI()) pUI->SendStringAction275();
}

// Data p x 1000 + n: depot p (1 or 2), while shown, turns to its page n.
void OnDepotPage(CMyShellDlg&, DWORD dwData) {
    const DWORD dwDepot = dwData / 1000, dwPage = dwData % 1000;
    if (dwDepot < 1 || dwDepot > kDepots || dwPage < 1 || dwPage > CDlgBestionDepot::TABS) return;
    CDlgBestionDepot& depot = GetDlgBestionDepot(static_cast<int>(dwDepot));
    if (depot.IsWindowVisible()) depot.SelectTab(static_cast<int>(dwPage) - 1);
}

}  // namespace

void RegisterPanelBindLessonCommandBodies(CCommandTable& table) {
    const struct {
        int nStage;
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {CMD_STAGE_DISPATCH2, 4117, OnTransformSkillCell}, {CMD_STAGE_DISPATCH2, 4142, OnInstanceButton},
        {CMD_STAGE_DISPATCH2, 4149, OnSpiritLessonOffer},  {CMD_STAGE_DISPATCH2, 4230, OnNewAttributeBadge},
        {CMD_STAGE_DISPATCH2, 4233, OnHideForScript},      {CMD_STAGE_MYMESSAGE, 689, OnAskBindOne},
        {CMD_STAGE_MYMESSAGE, 690, OnAskBindAll},          {CMD_STAGE_MYMESSAGE, 691, OnBindAll},
        {CMD_STAGE_MYMESSAGE, 693, OnBindOne},             {CMD_STAGE_MYMESSAGE, 696, OnTrainingGroundOver},
        {CMD_STAGE_MYMESSAGE, 709, OnTitleWindow},         {CMD_STAGE_MYMESSAGE, 719, OnDetainedClosed},
        {CMD_STAGE_MYMESSAGE, 723, OnStringAction275},     {CMD_STAGE_MYMESSAGE, 754, OnDepotPage},
    };
    for (const auto& row : kRows) table.SetBody(row.nStage, row.dwId, row.pBody);
}
