// A page (a child dialog of another dialog) hears the mouse only through its
// owner's OnMouseMsg; a page that handles presses in PreTranslateMessage
// calls this from its OnMouseMsg to get the first look that the GUI manager
// gives a window of its own.
#pragma once

#include "platform/core/Types.h"

class CJxDialog;

// TRUE when the page took the message; FALSE (and no call) for a dialog
// that is not a page.
BOOL PreTranslatePageMouse(CJxDialog& page, UINT message, WPARAM wParam, LPARAM lParam);
