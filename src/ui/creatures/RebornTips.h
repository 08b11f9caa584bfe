// Hover tips shared by the rebirth windows: a creature's rebirth tip beside
// a control, kept on the screen, and the short hint at the cursor.
#pragma once

#include "platform/core/Types.h"

class CJxBaseWindow;
class CPetTip;
class CRebornRecord;
class CTipBox;

// The creature tip left of the control (right of it when there is no room),
// its top at the control's and kept above the screen's bottom edge, then
// raised by nRaise pixels.
void ShowRebornPetTip(CPetTip& tip, CRebornRecord& record, CJxBaseWindow& anchor, int nRaise);
// A rich-text line in a box at the cursor, 18 pixels up.
void ShowRebornCursorTip(CTipBox& tip, CJxBaseWindow& wnd, DWORD idText);

// Where a rebirth figure is drawn so that it stands centred on the bottom
// edge of its control (the figure's feet lie 60 right and 94 below the point).
POINT RebornFigurePoint(const RECT& rcCtrl);
