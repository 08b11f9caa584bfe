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
// Glides the pointer to a found point for the next step; FALSE when not found.
BOOL GlideTo(CBeginnerTask& task, BOOL bFound, POINT pt);

// The kinds that point at, wait on or answer a particular window (the item
// bag, the creature window, the character's script dialog, the route panel).
Outcome RunWindowKind(CBeginnerTask& task, BeginnerStepInfo& step);

}  // namespace beginner
