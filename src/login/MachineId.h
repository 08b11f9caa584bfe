// The machine id: "%02x%02x%02x%02x%02x%02x-%u%u" of a network adapter's
// hardware address and the volume serial numbers of "c:\" and "d:\", built
// once at start-up; the bind check, the hand-over and the character
// registration carry it.
#pragma once

#include "platform/core/Types.h"

enum { MACHINE_ID_SIZE = 41 };

extern char g_szMachineId[MACHINE_ID_SIZE];

// The text of the six address bytes and two serials into the buffer (at most
// nSize - 1 characters).
void FormatMachineId(const BYTE* pAddress, DWORD dwSerialC, DWORD dwSerialD, char* pszId, int nSize);
