// What the step kinds of the beginner tasks share: their outcome and the
// look-ups of windows and controls by id.
#pragma once

#include "platform/core/Types.h"

class CBeginnerTask;
class CJxBaseWindow;
class CJxCtrl;
class CJxDialog;
struct BeginnerStepInfo;

namespace beginner {

// A step's outcome: go on to the common tail, hold (0 at once without the
// tail), fail, or not a kind of this table.
enum Outcome { TAIL, HOLD, FAIL, NOT_HANDLED };

CJxDialog* FindDialog(DWORD idDlg);
CJxCtrl* FindCtrl(DWORD idDlg, DWORD idCtrl);
POINT CentreOf(const CJxBaseWindow& wnd);
// Adds the foreground effect to the control unless it has it, or removes it
// when it has it.
void SetFgEffect(CJxCtrl& ctrl, const char* pszName, bool bOn);
// Glides the pointer to a found point for the next step; FALSE when not found.
BOOL GlideTo(CBeginnerTask& task, BOOL bFound, POINT pt);

// The kinds that act on windows and their controls; NOT_HANDLED for others.
Outcome RunWindowKind(CBeginnerTask& task, BeginnerStepInfo& step);
// The kinds on grids and their cells (the quick bar, the bag, the brooding
// window), the chat bar, the main window, the item mall and the creature
// bar; NOT_HANDLED for others.
Outcome RunGridKind(CBeginnerTask& task, BeginnerStepInfo& step);

// The kinds, conditions and actions on the hero's creatures, XP skill, team
// look and marks; NOT_HANDLED for others.
Outcome RunEquipKind(CBeginnerTask& task, BeginnerStepInfo& step);
BOOL TestEquipCondition(DWORD nCode);
Outcome RunEquipAction(DWORD nCode, DWORD dwData);

}  // namespace beginner
