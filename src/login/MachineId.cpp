#include "login/MachineId.h"

#include <vector>

#include "base/BaseFunc.h"
#include "platform/core/Adapters.h"
#include "platform/core/Library.h"
#include "platform/core/Registry.h"
#include "platform/core/Volumes.h"

char g_szMachineId[MACHINE_ID_SIZE] = "";

namespace {

typedef DWORD (*GetAdaptersInfoFn)(IP_ADAPTER_INFO*, ULONG*);

constexpr ULONG kAdapterBufferSize = 10240;

DWORD VolumeSerial(const char* pszRoot) {
    DWORD dwSerial = 0;
    if (!GetVolumeInformationA(pszRoot, nullptr, 0, &dwSerial, nullptr, nullptr, nullptr, 0)) return 0;
    return dwSerial;
}

}  // namespace

void ReadAdapterAddress(BYTE* pAddress) {
    if (!pAddress) return;
    HMODULE hLib = LoadLibraryA("iphlpapi.dll");
    if (!hLib) return;
    auto pfnGetAdaptersInfo = reinterpret_cast<GetAdaptersInfoFn>(GetProcAddress(hLib, "GetAdaptersInfo"));
    if (!pfnGetAdaptersInfo) {
        FreeLibrary(hLib);
        return;
    }
    // Whole records, so the chain is aligned; the size passed is 10240 bytes.
    std::vector<IP_ADAPTER_INFO> buffer((kAdapterBufferSize + sizeof(IP_ADAPTER_INFO) - 1) / sizeof(IP_ADAPTER_INFO));
    ULONG ulSize = kAdapterBufferSize;
    if (pfnGetAdaptersInfo(buffer.data(), &ulSize) == ERROR_SUCCESS) {
        const IP_ADAPTER_INFO* const pEnd = buffer.data() + buffer.size();
        for (const IP_ADAPTER_INFO* p = buffer.data(); p && p >= buffer.data() && p < pEnd; p = p->Next) {
            for (int i = 0; i < 6; ++i) pAddress[i] = p->Address[i];
        }
    }
    FreeLibrary(hLib);
}

void FormatMachineId(const BYTE* pAddress, DWORD dwSerialC, DWORD dwSerialD, char* pszId, int nSize) {
    if (!pAddress || !pszId || nSize < 1) return;
    FormatString(pszId, nSize, "%02x%02x%02x%02x%02x%02x-%u%u", pAddress[0], pAddress[1], pAddress[2], pAddress[3],
                 pAddress[4], pAddress[5], dwSerialC, dwSerialD);
}

void BuildMachineId() {
    BYTE address[6] = {0, 0, 0, 0, 0, 0};
    ReadAdapterAddress(address);
    FormatMachineId(address, VolumeSerial("c:\\"), VolumeSerial("d:\\"), g_szMachineId, sizeof g_szMachineId);
}
