// The normal message box: a text in the "DialogNorMsg" box at a screen point,
// drawn in the frame it is asked for (callers ask every frame while it shows).
#pragma once

#include "platform/core/Types.h"

// The text is split at nWidth double-byte characters a line. A colour without
// an alpha byte is opaque. Mode 0 puts the box above the point (below it when
// that would leave the screen), mode 1 at the point, any other at the top. The
// box opens to the left of the point near the right screen edge.
void ShowNormalMsgBox(const char* pszText, int x, int y, int nWidth, DWORD dwColor, int nMode);
