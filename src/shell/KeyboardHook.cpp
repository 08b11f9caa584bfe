// The keyboard hook: every key of the GUI thread passes here before the windows.
#include "shell/KeyboardHook.h"

HHOOK g_hKeyboardHook = nullptr;
CDlgMain* g_pHookMainPanel = nullptr;
DWORD g_nLastHookKey = 0;
DWORD g_dwLastHookKeyTime = 0;
int g_bHookKeyUp = 0;
