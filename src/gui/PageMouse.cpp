#include "gui/PageMouse.h"

#include "platform/core/Clock.h"
#include "platform/gui/GuiMessages.h"
#include "platform/gui/JxDialog.h"

BOOL PreTranslatePageMouse(CJxDialog& page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!page.GetParentDlg()) return FALSE;
    MSG msg{page.GetSafeHwnd(), message, wParam, lParam, timeGetTime(), platform::gui::PointFromLParam(lParam)};
    return page.PreTranslateMessage(&msg);
}
