// The main window's thread keyboard hook, installed by the first StartGame
// and removed by RealExit.
#pragma once

#include "platform/core/Types.h"
#include "platform/ui/Hook.h"

class CDlgMain;

extern HHOOK g_hKeyboardHook;
// The main panel the hook works on; set only when the hook was installed.
extern CDlgMain* g_pHookMainPanel;
// The virtual key and timeGetTime of the last key the hook handled.
extern DWORD g_nLastHookKey;
extern DWORD g_dwLastHookKeyTime;
// 1 while the key of the current hook call is up (a release).
extern int g_bHookKeyUp;
