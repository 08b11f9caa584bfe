#include "platform/core/Adapters.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <mutex>
#include <optional>
#include <string>

namespace {

std::mutex& AdapterLock() {
    static std::mutex s_lock;
    return s_lock;
}

std::optional<std::vector<platform::AdapterAddress>>& AdapterOverride() {
    static std::optional<std::vector<platform::AdapterAddress>> s_list;
    return s_list;
}

struct HostAdapter {
    std::string name;
    platform::AdapterAddress address;
};

std::vector<HostAdapter> HostAdapters() {
    std::vector<HostAdapter> out;
    DIR* dir = opendir("/sys/class/net");
    if (!dir) return out;
    // A machine has a handful of interfaces; more than this is not read.
    for (dirent* e; (e = readdir(dir)) && out.size() < 64;) {
        std::string name = e->d_name;
        if (name == "." || name == ".." || name == "lo") continue;
        FILE* f = std::fopen(("/sys/class/net/" + name + "/address").c_str(), "r");
        if (!f) continue;
        unsigned b[6];
        const bool ok = std::fscanf(f, "%2x:%2x:%2x:%2x:%2x:%2x", &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]) == 6;
        std::fclose(f);
        if (!ok) continue;
        HostAdapter a{name, {}};
        bool zero = true;
        for (int i = 0; i < 6; ++i) {
            a.address[i] = static_cast<BYTE>(b[i]);
            zero = zero && b[i] == 0;
        }
        if (!zero) out.push_back(a);
    }
    closedir(dir);
    std::sort(out.begin(), out.end(), [](const HostAdapter& x, const HostAdapter& y) { return x.name < y.name; });
    return out;
}

}  // namespace

DWORD GetAdaptersInfo(IP_ADAPTER_INFO* pAdapterInfo, ULONG* pOutBufLen) {
    if (!pOutBufLen) return ERROR_BUFFER_OVERFLOW;
    std::vector<HostAdapter> adapters;
    {
        std::lock_guard<std::mutex> lock(AdapterLock());
        if (AdapterOverride()) {
            int n = 0;
            for (const auto& a : *AdapterOverride()) adapters.push_back({"eth" + std::to_string(n++), a});
        }
    }
    if (adapters.empty() && !AdapterOverride()) adapters = HostAdapters();
    if (adapters.empty()) return ERROR_NO_DATA;
    const ULONG need = static_cast<ULONG>(adapters.size() * sizeof(IP_ADAPTER_INFO));
    if (!pAdapterInfo || *pOutBufLen < need) {
        *pOutBufLen = need;
        return ERROR_BUFFER_OVERFLOW;
    }
    std::memset(pAdapterInfo, 0, need);
    for (size_t i = 0; i < adapters.size(); ++i) {
        IP_ADAPTER_INFO& info = pAdapterInfo[i];
        info.Next = i + 1 < adapters.size() ? &pAdapterInfo[i + 1] : nullptr;
        info.ComboIndex = static_cast<DWORD>(i + 1);
        info.Index = static_cast<DWORD>(i + 1);
        std::snprintf(info.AdapterName, sizeof info.AdapterName, "%s", adapters[i].name.c_str());
        std::snprintf(info.Description, sizeof info.Description, "%s", adapters[i].name.c_str());
        info.AddressLength = 6;
        std::memcpy(info.Address, adapters[i].address.data(), 6);
        info.Type = 6;  // ethernet
    }
    return 0;
}

namespace platform {

void SetAdapterAddresses(const std::vector<AdapterAddress>& addresses) {
    std::lock_guard<std::mutex> lock(AdapterLock());
    AdapterOverride() = addresses;
}

void ResetAdaptersForTest() {
    std::lock_guard<std::mutex> lock(AdapterLock());
    AdapterOverride().reset();
}

}  // namespace platform
