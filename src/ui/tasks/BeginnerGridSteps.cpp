// The step kinds that act on grid cells (the skill quick bar's cell of a
// skill, the bag's cells of an item and its selected cell, the guide marks of
// the bag's and the brooding window's grids), and on the chat bar, the main
// window, the item mall and the creature bar.
#include "ui/tasks/BeginnerStepKit.h"

#include <cstdio>
#include <cstring>

#include "base/SharedHelpers.h"
#include "gui/KvGrid.h"
#include "hero/Hero.h"
#include "platform/gui/JxCtrl.h"
#include "platform/gui/JxDialog.h"
#include "shell/MyShellDlg.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/creatures/DlgBestionBrood.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgItemMall.h"

namespace beginner {

namespace {

constexpr DWORD kFlagBroodGrid = 1u << 2;
constexpr DWORD kFlagBagGrid = 1u << 3;
constexpr int kChatTextBytes = 128;
constexpr const char* kNumberedEffect = "teach_f";

// Adds the background effect to a cell unless it has it, or removes it when
// it has it; FALSE for a cell outside the grid.
BOOL SetCellBgEffect(CJxGrid& grid, int nCell, const char* pszName, bool bOn) {
    int nColumns = 0;
    grid.GetLineAndRow(&nColumns, nullptr);
    if (nCell < 0 || nCell >= grid.GetGridAmount() || nColumns <= 0) return FALSE;
    const int nColumn = nCell % nColumns, nRow = nCell / nColumns;
    const BOOL bHas = grid.TestBgEffect(nColumn, nRow, pszName);
    if (bOn && !bHas) grid.AddBgEffect(nColumn, nRow, pszName, TRUE);
    if (!bOn && bHas) grid.DeleteBgEffect(nColumn, nRow, pszName);
    return TRUE;
}

// Kinds 98 and 99: where the player has put the skill on the skill quick
// bar (99 the XP cell); one in the other part of the bar fails, none fails
// unless the skill page is open to drag it from.
Outcome FindQuickBarSkill(CBeginnerTask& task, const BeginnerStepInfo& step) {
    int nOther = 0, nSlot = -1;
    const bool bXpCell = step.nType == 99;
    if (!GetDlgMain().FindQuickEntry(&nOther, &nSlot, step.nValue, bXpCell ? TRUE : FALSE)) {
        const CDlgRoleFrame& frame = GetDlgRoleFrame();
        return frame.IsWindowVisible() && frame.m_dlgSkillTabs.IsWindowVisible() ? TAIL : FAIL;
    }
    if (nOther != 0) return FAIL;
    task.m_idItem = step.nValue;
    task.m_nCell = static_cast<DWORD>(nSlot);
    if (bXpCell) g_objHero.SetMagicMark(TRUE, step.nValue);
    task.NextStep();
    return TAIL;
}

// Kinds 100 and 101: the remembered cell of the skill quick bar; "teach_f"
// also names the effect of the cell's number ("teach_1" for the first).
void MarkQuickBarCell(CBeginnerTask& task, const BeginnerStepInfo& step, bool bOn) {
    if (bOn) g_objHero.SetMagicMark(TRUE, task.m_idItem);
    CKvGrid& grid = GetDlgMain().m_gridQuick;
    const int nCell = static_cast<int>(task.m_nCell);
    if (!SetCellBgEffect(grid, nCell, step.szText, bOn)) return;
    if (std::strcmp(step.szText, kNumberedEffect) == 0) {
        char szName[32];
        std::snprintf(szName, sizeof szName, "teach_%d", nCell + 1);
        SetCellBgEffect(grid, nCell, szName, bOn);
    }
}

// Kinds 102 and 103: the window, its child (when named, shown) and the
// control must be there; flag 8 marks the bag's grid, flag 4 the brooding
// window's grid of that control.
Outcome MarkGuideGrid(const BeginnerStepInfo& step, bool bOn) {
    CJxDialog* pDlg = FindDialog(step.idTargetDlg);
    if (!pDlg) return FAIL;
    if (step.idDlg != 0) {
        pDlg = pDlg->GetChildDlg(static_cast<int>(step.idDlg));
        if (!pDlg || !pDlg->IsWindowVisible()) return FAIL;
    }
    if (!pDlg->GetCtrl(static_cast<int>(step.idCtrl))) return FAIL;
    if (step.nValue & kFlagBagGrid) SetFgEffect(GetDlgItemBag().Grid(), step.szText, bOn);
    if (step.nValue & kFlagBroodGrid)
        GetDlgBestionMain().m_dlgBrood.SetGuideEffect(bOn, static_cast<int>(step.nValue), step.szText,
                                                      static_cast<int>(step.idCtrl));
    return TAIL;
}

// Kind 107: the step's name, or what the player typed (at most 128 bytes).
void SendChatText(const BeginnerStepInfo& step) {
    CDlgChatBar& bar = GetDlgChatBar();
    char szText[kChatTextBytes + 1] = {};
    CopyDBCSString(szText, step.bUseName ? (step.pszName ? step.pszName : "") : bar.GetInputText().c_str(),
                   kChatTextBytes);
    bar.SendText(szText);
}

}  // namespace

Outcome RunGridKind(CBeginnerTask& task, BeginnerStepInfo& step) {
    CDlgItemBag& bag = GetDlgItemBag();
    switch (step.nType) {
    case 98:
    case 99: return FindQuickBarSkill(task, step);
    case 100:
    case 101: MarkQuickBarCell(task, step, step.nType == 101); return TAIL;
    // The quick-bar search it calls has no effect of its own.
    case 104: return TAIL;
    // The bag's cell of an item: without one there is nothing to mark.
    case 128:
    case 129:
        SetCellBgEffect(bag.Grid(), bag.FindItemCell(step.nValue), step.pszName ? step.pszName : "", step.nType == 129);
        return TAIL;
    // The bag's selected cell, which must be there.
    case 140:
    case 141:
        return SetCellBgEffect(bag.Grid(), bag.GetSelectedCell(), step.szText, step.nType == 141) ? TAIL : FAIL;
    case 102:
    case 103: return MarkGuideGrid(step, step.nType == 103);
    case 107: SendChatText(step); return TAIL;
    case 111:
        if (g_pShellDlg) g_pShellDlg->RightClickWithoutTarget();
        return TAIL;
    // The bag's first (133, 134) and second (135, 136) marker on an item; the
    // bag has one page, so the page the flag asks for is always shown.
    case 133:
    case 134: bag.SelectItem1(static_cast<DWORD>(step.Param(1)), step.nType == 133); return TAIL;
    case 135:
    case 136: bag.SelectItem2(static_cast<DWORD>(step.Param(1)), step.nType == 135); return TAIL;
    case 115: bag.ShowTipText(step.szText); return TAIL;
    case 116: bag.ClearTipText(); return TAIL;
    case 125: GetDlgItemMall().ShowPage(static_cast<int>(step.idTargetDlg), static_cast<int>(step.nAmount)); return TAIL;
    // The creature bar's pointer at the call button of the tutorial's creature.
    case 154: GetDlgBestionBar().ClearBestionPointer(step.szText); return TAIL;
    case 155: GetDlgBestionBar().PointToBestion(step.szText); return TAIL;
    default: return NOT_HANDLED;
    }
}

}  // namespace beginner
