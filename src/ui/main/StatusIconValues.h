// Client-wide values that the status icons read. The features that own them
// write them: the action messages the toggle tick and value and the event,
// the fusion-order setting its flag, the flower gifts their side and flag,
// the rose ranking window its object, page and blink flag.
#pragma once

#include "platform/core/Types.h"

// The toggle state's start tick and its value (100 means none to show).
extern DWORD g_nToggleStartTick;
extern int g_nToggleValue;
// The Bestion fusion order is automatic.
extern BOOL g_bAutoFusionOrder;
// The flower-gift side (1 or 2) and whether the giving is open.
extern int g_nFlowerGiftSide;
extern BOOL g_bFlowerGiftOpen;
// A scheduled event runs (its role-data record id beside it).
extern int g_nStatusIconEvent;
extern DWORD g_nStatusIconEventId;
// The mode of icons L0x800000 and H0x20000000, and its level.
extern BOOL g_bStatusIconMode;
extern int g_nStatusIconModeLevel;
// The battle block that keeps the power-range icon from asking.
extern BOOL g_bPowerBlocked;
// Values shown in the tips of icons L132 to L135, L138, L159, L259, L262,
// L263 and L265.
extern int g_nStatusIconValue132;
extern int g_nStatusIconValue133;
extern int g_nStatusIconValue134;
extern int g_nStatusIconValue135;
extern int g_nStatusIconValue138;
extern int g_nStatusIconValue159;
extern int g_nStatusIconValue259A;
extern int g_nStatusIconValue259B;
extern int g_nStatusIconValue262A;
extern int g_nStatusIconValue262B;
extern int g_nStatusIconValue263A;
extern int g_nStatusIconValue263B;
extern int g_nStatusIconValue265;
// The rose ranking: the page its window shows and the blink of the rose icon.
extern int g_nRoseRankPage;
extern BOOL g_bRoseBlink;

// Every value back to its start (a new login).
void ResetStatusIconValues();
