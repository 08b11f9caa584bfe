/*
 * Checks the desktop at start-up, picks the control animation file and moves the main window
 * between windowed and full screen. The window's mode and its DEVMODEA are passed in by reference,
 * and the functions here keep the two in step: the settings are read before the display is
 * changed, so that RestoreScreenMode can put them back at the exit. The chosen mode is also
 * written to the setup file.
 */
#include "shell/ScreenMode.h"

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "platform/core/Profile.h"
#include "platform/data/GameDataSet.h"
#include "platform/mfc/WinApp.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr DWORD kScreenWidth = 1024;
constexpr DWORD kScreenHeight = 768;
constexpr int kQuitCodeDisplay = 18;
constexpr DWORD kCmdExitRequest = 0;
constexpr DWORD kExitAtOnce = 1;

const char* ScreenText(DWORD id) { return GameDataSetQuery()->GetStr(id); }

void WriteScreenModeRecord(const char* pszRecord) {
    WritePrivateProfileStringA("ScreenMode", "ScreenModeRecord", pszRecord, "ini/GameSetup.Ini");
}

// An exact match: a larger desktop, or one of 32 bits, does not count as full screen.
bool IsFullScreenMode(const DEVMODEA& devMode) {
    return devMode.dmBitsPerPel == 16 && devMode.dmPelsWidth == kScreenWidth && devMode.dmPelsHeight == kScreenHeight;
}

// TRUE when the settings hold the 1024x768 window; otherwise text 10113.
BOOL CheckScreenSize(const DEVMODEA& devMode) {
    if (devMode.dmPelsWidth >= kScreenWidth && devMode.dmPelsHeight >= kScreenHeight) return TRUE;
    char szText[1024];
    SafeStrCopy(szText, sizeof szText, ScreenText(10113));
    AfxMessageBox(FormatText(szText, 0), MB_OK);
    return FALSE;
}

DEVMODEA CurrentSettings() {
    DEVMODEA devMode{};
    // EnumDisplaySettingsA requires the size to be set before the call.
    devMode.dmSize = sizeof devMode;
    EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &devMode);
    return devMode;
}

}  // namespace

BOOL CheckStartDisplay(HWND hWnd, DEVMODEA& devMode) {
    devMode = CurrentSettings();
    if (devMode.dmBitsPerPel != 16 && devMode.dmBitsPerPel != 32) {
        AfxMessageBox(ScreenText(10022));
        PostQuitMessage(kQuitCodeDisplay);
        return FALSE;
    }
    if (devMode.dmPelsWidth < kScreenWidth || devMode.dmPelsHeight < kScreenHeight) {
        if (MessageBoxA(hWnd, ScreenText(10023), ScreenText(10040), MB_YESNO) != IDYES) {
            PostQuitMessage(kQuitCodeDisplay);
            return FALSE;
        }
        // Only the size is replaced, so depth and refresh rate stay as read: 800x600 at 32 bits
        // asks for 1024x768 at 32 bits.
        devMode.dmPelsWidth = kScreenWidth;
        devMode.dmPelsHeight = kScreenHeight;
        ChangeDisplaySettingsA(&devMode, 0);
    }
    return TRUE;
}

int ApplyInterfaceRecord(char* pszControlAni, int nSize) {
    const int nRecord =
        static_cast<int>(GetPrivateProfileIntA("Interface", "InterfaceRecord", -1, "ini/GameSetup.Ini"));
    // A record of 1 names "ani/Control2.Ani" and returns 1. A missing key reads as -1, passes both
    // tests and returns 0.
    if (nRecord > 0) {
        if (pszControlAni) FormatString(pszControlAni, nSize, "ani/Control%d.Ani", nRecord + 1);
        return nRecord;
    }
    if (nRecord == 0 && pszControlAni) SafeStrCopy(pszControlAni, nSize, "ani/Control.Ani");
    return 0;
}

void StartScreenMode(int& nScreenMode, DEVMODEA& devMode, HWND hWnd) {
    // Set before the switch, because ScreenModeSwitch does nothing while the mode is still 0.
    nScreenMode = 2;
    devMode = CurrentSettings();
    ScreenModeSwitch(nScreenMode, devMode, 2, TRUE, hWnd);
}

void ScreenModeSwitch(int& nScreenMode, DEVMODEA& devMode, BYTE mode, BOOL bInit, HWND hWnd) {
    if (mode == 1 && nScreenMode != 0 && nScreenMode != 1) {
        // Into full screen.
        if (!CheckScreenSize(CurrentSettings())) return;
        nScreenMode = 1;
        // Read before the change below, which works on a copy, so devMode keeps the desktop's own
        // settings for the exit.
        devMode = CurrentSettings();
        if (!IsFullScreenMode(devMode)) {
            DEVMODEA full = devMode;
            full.dmBitsPerPel = 16;
            full.dmPelsWidth = kScreenWidth;
            full.dmPelsHeight = kScreenHeight;
            ChangeDisplaySettingsA(&full, 0);
        }
        WriteScreenModeRecord("1");
    } else if (mode != 1 && nScreenMode == 1) {
        // Out of full screen: only by ending the client.
        if (!CheckScreenSize(devMode)) return;
        // The mode stays 1 on Yes as well, and RestoreScreenMode relies on that to bring the
        // desktop back when the client ends.
        if (MessageBoxA(hWnd, ScreenText(10112), ScreenText(10116), MB_YESNO) != IDYES) return;
        WriteScreenModeRecord("2");
        PostCmd(kCmdExitRequest, kExitAtOnce);
    } else if (mode != 1 && nScreenMode != 0) {
        // Windowed.
        if (!CheckScreenSize(CurrentSettings())) return;
        nScreenMode = mode;
        // At start-up the desktop was read a moment ago and is in use already, so nothing is
        // applied.
        if (!IsFullScreenMode(devMode) && !bInit) ChangeDisplaySettingsA(&devMode, 0);
        WriteScreenModeRecord("2");
    }
}

void CMyShellDlg::ScreenModeSwitch(BYTE mode, BOOL bInit) {
    ::ScreenModeSwitch(m_nScreenMode, m_devMode, mode, bInit, GetSafeHwnd());
}

void RestoreScreenMode(int nScreenMode, DEVMODEA& devMode) {
    if (nScreenMode == 1) ChangeDisplaySettingsA(&devMode, 0);
}
