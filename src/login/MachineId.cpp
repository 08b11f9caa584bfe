#include "login/MachineId.h"

#include "base/BaseFunc.h"

char g_szMachineId[MACHINE_ID_SIZE] = "";

void FormatMachineId(const BYTE* pAddress, DWORD dwSerialC, DWORD dwSerialD, char* pszId, int nSize) {
    if (!pAddress || !pszId || nSize < 1) return;
    FormatString(pszId, nSize, "%02x%02x%02x%02x%02x%02x-%u%u", pAddress[0], pAddress[1], pAddress[2], pAddress[3],
                 pAddress[4], pAddress[5], dwSerialC, dwSerialD);
}
