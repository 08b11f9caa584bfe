// The normal message box: a text in a dark box at a screen point, drawn in the
// frame it is asked for (callers ask every frame while it should show).
#pragma once

#include "platform/core/Types.h"

// nFontSize 12, nWidth -1 (as wide as the longest line), nFlag 0.
void ShowNormalMsgBox(const char* pszText, int x, int y, int nFontSize, int nWidth, int nFlag);
