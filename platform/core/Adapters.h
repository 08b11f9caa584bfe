// Network adapters as the system's helper library lists them: the host's
// interfaces with a hardware address (loopback left out), in name order.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Types.h"

constexpr DWORD ERROR_BUFFER_OVERFLOW = 111;
constexpr DWORD ERROR_NO_DATA = 232;
constexpr size_t MAX_ADAPTER_ADDRESS_LENGTH = 8;

struct IP_ADAPTER_INFO {
    IP_ADAPTER_INFO* Next;
    DWORD ComboIndex;
    char AdapterName[260];
    char Description[132];
    UINT AddressLength;
    BYTE Address[MAX_ADAPTER_ADDRESS_LENGTH];
    DWORD Index;
    UINT Type;
};

// Fills a chain of records in the caller's buffer; ERROR_BUFFER_OVERFLOW
// (and the size needed) when it is too small, ERROR_NO_DATA without adapters.
DWORD GetAdaptersInfo(IP_ADAPTER_INFO* pAdapterInfo, ULONG* pOutBufLen);

namespace platform {

using AdapterAddress = std::array<BYTE, 6>;
// The adapters listed from now on (tests); ResetAdaptersForTest goes back to
// the host's.
void SetAdapterAddresses(const std::vector<AdapterAddress>& addresses);
void ResetAdaptersForTest();

}  // namespace platform
