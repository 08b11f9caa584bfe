#include "platform/core/Display.h"

#include <mutex>

namespace {

constexpr platform::DisplayMode kDisplayDefault{1280, 1024, 32};

struct DisplayGlobals {
    std::mutex lock;
    platform::DisplayMode desktop = kDisplayDefault;
    platform::DisplayMode current = kDisplayDefault;
    unsigned changes = 0;
};

DisplayGlobals& Display() {
    static DisplayGlobals s_globals;
    return s_globals;
}

}  // namespace

BOOL EnumDisplaySettingsA(const char*, DWORD iModeNum, DEVMODEA* pDevMode) {
    if (!pDevMode || iModeNum != ENUM_CURRENT_SETTINGS) return FALSE;
    std::lock_guard<std::mutex> lock(Display().lock);
    const platform::DisplayMode& m = Display().current;
    pDevMode->dmSize = sizeof(DEVMODEA);
    pDevMode->dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    pDevMode->dmBitsPerPel = m.dwBitsPerPel;
    pDevMode->dmPelsWidth = m.dwWidth;
    pDevMode->dmPelsHeight = m.dwHeight;
    pDevMode->dmDisplayFrequency = 60;
    return TRUE;
}

LONG ChangeDisplaySettingsA(DEVMODEA* pDevMode, DWORD) {
    std::lock_guard<std::mutex> lock(Display().lock);
    DisplayGlobals& g = Display();
    if (!pDevMode) {
        g.current = g.desktop;
        ++g.changes;
        return DISP_CHANGE_SUCCESSFUL;
    }
    const DWORD bpp = pDevMode->dmBitsPerPel;
    if (pDevMode->dmPelsWidth < 640 || pDevMode->dmPelsHeight < 480 || pDevMode->dmPelsWidth > 16384 ||
        pDevMode->dmPelsHeight > 16384 || (bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32))
        return DISP_CHANGE_BADMODE;
    g.current = platform::DisplayMode{pDevMode->dmPelsWidth, pDevMode->dmPelsHeight, bpp};
    ++g.changes;
    return DISP_CHANGE_SUCCESSFUL;
}

namespace platform {

void SetDesktopMode(DisplayMode mode) {
    std::lock_guard<std::mutex> lock(Display().lock);
    Display().desktop = mode;
    Display().current = mode;
}

DisplayMode CurrentDisplayMode() {
    std::lock_guard<std::mutex> lock(Display().lock);
    return Display().current;
}

unsigned DisplayChangeCount() {
    std::lock_guard<std::mutex> lock(Display().lock);
    return Display().changes;
}

void ResetDisplayForTest() {
    std::lock_guard<std::mutex> lock(Display().lock);
    Display().desktop = kDisplayDefault;
    Display().current = kDisplayDefault;
    Display().changes = 0;
}

}  // namespace platform
