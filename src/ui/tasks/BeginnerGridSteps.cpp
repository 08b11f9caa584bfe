// The step kinds that act on grid cells (the bag's cells of an item and its
// selected cell), and on the chat bar, the main window, the item mall and
// the creature bar.
#include "ui/tasks/BeginnerStepKit.h"

#include "gui/KvGrid.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/DlgItemBag.h"

namespace beginner {

namespace {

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

}  // namespace

Outcome RunGridKind(CBeginnerTask& task, BeginnerStepInfo& step) {
    (void)task;
    CDlgItemBag& bag = GetDlgItemBag();
    switch (step.nType) {
    // The bag's cell of an item: without one there is nothing to mark.
    case 128:
    case 129:
        SetCellBgEffect(bag.Grid(), bag.FindItemCell(step.nValue), step.pszName ? step.pszName : "", step.nType == 129);
        return TAIL;
    // The bag's selected cell, which must be there.
    case 140:
    case 141:
        return SetCellBgEffect(bag.Grid(), bag.GetSelectedCell(), step.szText, step.nType == 141) ? TAIL : FAIL;
    default: return NOT_HANDLED;
    }
}

}  // namespace beginner
