#include "login/MachineId.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Adapters.h"
#include "platform/core/Library.h"
#include "platform/core/Volumes.h"
#include "tests/support/ClientFolder.h"

namespace {

void RestoreHelperLibrary() {
    platform::RegisterBuiltInModule("iphlpapi.dll",
                                    {{"GetAdaptersInfo", reinterpret_cast<FARPROC>(&GetAdaptersInfo)}});
}

class MachineIdTest : public ::testing::Test {
protected:
    void TearDown() override {
        RestoreHelperLibrary();
        platform::ResetAdaptersForTest();
        platform::ResetVolumesForTest();
        g_szMachineId[0] = '\0';
    }
};

TEST_F(MachineIdTest, LastAdapterAndBothSerialsMakeTheId) {
    platform::SetAdapterAddresses({{0x00, 0x11, 0x22, 0x33, 0x44, 0x55}, {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}});
    platform::SetVolumeSerial('c', 123);
    platform::SetVolumeSerial('d', 0);
    BuildMachineId();
    EXPECT_STREQ("001a2b3c4d5e-1230", g_szMachineId);
}

TEST_F(MachineIdTest, UnreadableAdaptersLeaveTheCallersBytes) {
    struct Case {
        const char* name;
        void (*arrange)();
    };
    const Case cases[] = {
        {"no helper library", [] { platform::RegisterBuiltInModule("iphlpapi.dll", {}); }},
        {"no GetAdaptersInfo",
         [] {
             platform::RegisterBuiltInModule("iphlpapi.dll",
                                             {{"GetNetworkParams", reinterpret_cast<FARPROC>(&GetAdaptersInfo)}});
         }},
        {"no adapter", [] { platform::SetAdapterAddresses({}); }},
        {"more than 10240 bytes of adapters",
         [] {
             std::vector<platform::AdapterAddress> many(30, platform::AdapterAddress{1, 2, 3, 4, 5, 6});
             platform::SetAdapterAddresses(many);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestoreHelperLibrary();
        platform::ResetAdaptersForTest();
        c.arrange();
        BYTE address[6] = {9, 8, 7, 6, 5, 4};
        ReadAdapterAddress(address);
        const BYTE expected[6] = {9, 8, 7, 6, 5, 4};
        EXPECT_EQ(0, std::memcmp(address, expected, 6));
    }
}

TEST_F(MachineIdTest, WithoutAdaptersTheAddressPartIsZeros) {
    platform::SetAdapterAddresses({});
    platform::SetVolumeSerial('c', 4294967295u);
    platform::SetVolumeSerial('d', 4294967295u);
    BuildMachineId();
    EXPECT_STREQ("000000000000-42949672954294967295", g_szMachineId);
    EXPECT_LT(std::strlen(g_szMachineId), sizeof g_szMachineId);
    EXPECT_EQ(40u, sizeof g_szMachineId);
}

TEST_F(MachineIdTest, AdaptersUpTo10240BytesAreRead) {
    const size_t nFit = 10240 / sizeof(IP_ADAPTER_INFO);
    std::vector<platform::AdapterAddress> list(nFit - 1, platform::AdapterAddress{1, 1, 1, 1, 1, 1});
    list.push_back({0xfe, 0xdc, 0xba, 0x98, 0x76, 0x54});
    platform::SetAdapterAddresses(list);
    BYTE address[6] = {};
    ReadAdapterAddress(address);
    const BYTE expected[6] = {0xfe, 0xdc, 0xba, 0x98, 0x76, 0x54};
    EXPECT_EQ(0, std::memcmp(address, expected, 6));
}

}  // namespace
