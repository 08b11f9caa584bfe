// The main window's display: the checks of its start-up, the control
// animation file of the interface style, and the switch between windowed and
// full screen. Full screen switches the desktop to 1024x768 at 16 bits; the
// main window keeps its mode (0 after construction, 1 full screen, any other
// value windowed) and the desktop's own settings, which the exit restores.
#pragma once

#include "platform/core/Display.h"
#include "platform/core/Types.h"

// The start-up's display check, before the dialog's own initialisation. Reads
// the desktop into devMode. A depth other than 16 or 32 bits shows text 10022;
// a desktop smaller than 1024x768 asks text 10023 (caption 10040) and on Yes
// is changed to 1024x768. FALSE when the start-up must end: WM_QUIT with 18
// has been posted; the caller ends its dialog with 0.
BOOL CheckStartDisplay(HWND hWnd, DEVMODEA& devMode);

// "ini/GameSetup.Ini" [Interface] InterfaceRecord: above 0 the control
// animation file becomes "ani/Control<record + 1>.Ani", 0 "ani/Control.Ani";
// a missing key keeps the name. Returns the title bar's background number
// (the record above 0, else 0).
int ApplyInterfaceRecord(char* pszControlAni, int nSize);

// The start-up's screen mode: windowed (2), the desktop read again, the
// display left as it is.
void StartScreenMode(int& nScreenMode, DEVMODEA& devMode, HWND hWnd);
// Mode 1 asks for full screen, any other value for windowed; bInit is TRUE
// only at start-up. Leaving full screen asks first (text 10112, caption
// 10116) and on Yes ends the client with the exit request at once. Writes
// "ini/GameSetup.Ini" [ScreenMode] ScreenModeRecord "1" or "2".
void ScreenModeSwitch(int& nScreenMode, DEVMODEA& devMode, BYTE mode, BOOL bInit, HWND hWnd);
// The exit's step: in full screen the desktop's own settings come back.
void RestoreScreenMode(int nScreenMode, DEVMODEA& devMode);
