// The 3D start-up of the main window and the one-line black screen.
#pragma once

#include "platform/core/Types.h"

// The screen size: 800 x 600 until the main window sets 1,024 x 768.
extern int g_nScreenWidth;
extern int g_nScreenHeight;
// The window the graphics code draws into.
extern HWND g_hGameWnd;

// Brings up the device, post effects, adjustment configuration, game font,
// the hero's view and the chat display. FALSE when the client must stop.
BOOL GameMain(HWND hWnd);
// The device start's result: shows its message box (none for 1) and tells
// whether the start-up goes on (1, and the warning -3).
BOOL ReportDeviceStart(int nResult);
// One line centred on a black screen; with bPresent the frame is shown.
void ShowScreenText(const char* pszText, int bPresent);
