// The program's own resources: the icon (128), the cursors (144 and 353),
// string 102 ("0", the test-tool flag) and the stock null brush. Dialog
// templates are files ("res/<id>.dlg", see CDialog).
#pragma once

#include "platform/mfc/Wnd.h"

constexpr int NULL_BRUSH = 5;

// Null for an id the program does not carry.
HICON AfxLoadIcon(UINT nID);
HCURSOR AfxLoadCursor(UINT nID);
// The standard arrow (IDC_ARROW) and the others the framework offers.
HCURSOR AfxLoadStandardCursor(int nID);
// Copies the string (cut, terminated); its length, 0 for an unknown id.
int AfxLoadString(UINT nID, char* pszBuffer, int nBufferMax);
void* GetStockObject(int nIndex);
// The class name of a window class registered with these parts.
const char* AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                                HICON hIcon = nullptr);
