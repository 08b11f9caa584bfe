// The machine id: "%02x%02x%02x%02x%02x%02x-%u%u" of a network adapter's
// hardware address and the volume serial numbers of "c:\" and "d:\", built
// once at start-up; the bind check, the hand-over and the character
// registration carry it.
#pragma once

#include "platform/core/Types.h"

enum { MACHINE_ID_SIZE = 40 };

extern char g_szMachineId[MACHINE_ID_SIZE];

// The six address bytes of the last adapter the system's helper library
// lists. Without the library, its function or an adapter list the buffer
// keeps what it held.
void ReadAdapterAddress(BYTE* pAddress);
// The text of the six address bytes and two serials into the buffer (at most
// nSize - 1 characters).
void FormatMachineId(const BYTE* pAddress, DWORD dwSerialC, DWORD dwSerialD, char* pszId, int nSize);
// g_szMachineId from the adapter address (zeros when it cannot be read) and
// the serials of "c:\" and "d:\" (0 for a volume that cannot be queried).
void BuildMachineId();
