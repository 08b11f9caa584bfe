// The frame values of the game state's steps (CMyShellDlg::GameProcess,
// BeginShow, GameShow and EndShow).
#pragma once

#include "platform/core/Types.h"

// OnTimer calls with a frame id, counted before any throttling; never reset.
extern DWORD g_nFrameCount;
// Set when BeginShow finds the device lost; roles rebuild what the device
// lost while it is set; the game state clears it.
extern int g_bDeviceLost;
// The camera slide: progress 0 to 100, direction +1 or -1, half the screen
// height taken when a slide starts.
extern int g_nSlidePercent;
extern int g_nSlideStep;
extern int g_nSlideRange;
