/*
 * Holds the plain globals through which other features hand values to the status icons, and the
 * one function that puts them back. Nothing here notifies an icon: a new value shows when the icon
 * next reads it while it processes, draws or builds its tip.
 */
#include "ui/main/StatusIconValues.h"

DWORD g_nToggleStartTick = 0;
int g_nToggleValue = 0;
BOOL g_bAutoFusionOrder = FALSE;
int g_nFlowerGiftSide = 0;
BOOL g_bFlowerGiftOpen = FALSE;
int g_nStatusIconEvent = 0;
DWORD g_nStatusIconEventId = 0;
BOOL g_bStatusIconMode = FALSE;
int g_nStatusIconModeLevel = 0;
BOOL g_bPowerBlocked = FALSE;
int g_nStatusIconValue132 = 0;
int g_nStatusIconValue133 = 0;
int g_nStatusIconValue134 = 0;
int g_nStatusIconValue135 = 0;
int g_nStatusIconValue138 = 0;
int g_nStatusIconValue159 = 0;
int g_nStatusIconValue259A = 0;
int g_nStatusIconValue259B = 0;
int g_nStatusIconValue262A = 0;
int g_nStatusIconValue262B = 0;
int g_nStatusIconValue263A = 0;
int g_nStatusIconValue263B = 0;
int g_nStatusIconValue265 = 0;
int g_nRoseRankPage = 0;
BOOL g_bRoseBlink = FALSE;

// Repeats the starting values by hand, so a global added above needs its line here too. Without it
// the value of one login would carry over into the next.
void ResetStatusIconValues() {
    g_nToggleStartTick = 0;
    g_nToggleValue = 0;
    g_bAutoFusionOrder = FALSE;
    g_nFlowerGiftSide = 0;
    g_bFlowerGiftOpen = FALSE;
    g_nStatusIconEvent = 0;
    g_nStatusIconEventId = 0;
    g_bStatusIconMode = FALSE;
    g_nStatusIconModeLevel = 0;
    g_bPowerBlocked = FALSE;
    g_nStatusIconValue132 = g_nStatusIconValue133 = g_nStatusIconValue134 = g_nStatusIconValue135 = 0;
    g_nStatusIconValue138 = g_nStatusIconValue159 = 0;
    g_nStatusIconValue259A = g_nStatusIconValue259B = 0;
    g_nStatusIconValue262A = g_nStatusIconValue262B = 0;
    g_nStatusIconValue263A = g_nStatusIconValue263B = 0;
    g_nStatusIconValue265 = 0;
    g_nRoseRankPage = 0;
    g_bRoseBlink = FALSE;
}
