// Display settings of the desktop. There is one virtual desktop: 1280x1024 at
// 32 bits unless a test or the window driver says otherwise. Changing it
// changes only what the functions answer; the host's display is never touched.
#pragma once

#include "platform/core/Types.h"

constexpr DWORD ENUM_CURRENT_SETTINGS = 0xFFFFFFFF;
constexpr DWORD DM_BITSPERPEL = 0x00040000;
constexpr DWORD DM_PELSWIDTH = 0x00080000;
constexpr DWORD DM_PELSHEIGHT = 0x00100000;
constexpr LONG DISP_CHANGE_SUCCESSFUL = 0;
constexpr LONG DISP_CHANGE_BADMODE = -2;
constexpr DWORD CDS_FULLSCREEN = 0x00000004;

struct DEVMODEA {
    WORD dmSize;
    DWORD dmFields;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmDisplayFrequency;
};

// Only ENUM_CURRENT_SETTINGS is answered.
BOOL EnumDisplaySettingsA(const char* pszDeviceName, DWORD iModeNum, DEVMODEA* pDevMode);
// A null record goes back to the desktop's own settings. Width and height
// must be at least 640x480 and the depth 8, 16, 24 or 32.
LONG ChangeDisplaySettingsA(DEVMODEA* pDevMode, DWORD dwFlags);

namespace platform {

struct DisplayMode {
    DWORD dwWidth;
    DWORD dwHeight;
    DWORD dwBitsPerPel;
};
// The desktop's own settings (what a null change restores), and the current ones.
void SetDesktopMode(DisplayMode mode);
DisplayMode CurrentDisplayMode();
// How many changes took since the last reset.
unsigned DisplayChangeCount();
void ResetDisplayForTest();

}  // namespace platform
