/*
 * Checks how values from the client's settings file replace the built-in ones, and that the code
 * using them follows. Each test makes its own client folder, writes a file if it needs one, and
 * reloads before reading, since the loaded settings are shared by the whole program. A value that
 * is absent, out of range or not a number leaves the default of that one field. Tests that wrote a
 * file end with an empty one and another reload.
 */
#include "network/NetSettings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "network/ServerLogin.h"
#include "tests/support/ClientFolder.h"

namespace {

TEST(NetSettingsTest, DefaultsWithoutAFile) {
    testkit::ClientFolder folder;
    ReloadNetSettings();
    const CNetSettings& s = GetNetSettings();
    EXPECT_EQ(0, std::memcmp(s.ucPacketCipher, NET_SETTINGS_DEFAULT.ucPacketCipher, 8));
    EXPECT_EQ(0, std::memcmp(s.ucRecordCipher, NET_SETTINGS_DEFAULT.ucRecordCipher, 8));
    EXPECT_STREQ(s.szRecordMarker, "./log/record/GameRecord.on");
    EXPECT_STREQ(NET_SETTINGS_FILE, "ini/network.ini");
}

TEST(NetSettingsTest, FileValuesReplaceTheDefaultsOneByOne) {
    testkit::ClientFolder folder;
    folder.Write("ini/Network.ini",
                 "[PacketCipher]\nParam1=1\nParam8=255\nParam3=256\nParam4=-1\n"
                 "[RecordCipher]\nParam2=9\n"
                 "[GameRecord]\nMarkerFile=./log/record/on.txt\n");
    ReloadNetSettings();
    const CNetSettings& s = GetNetSettings();
    EXPECT_EQ(s.ucPacketCipher[0], 1);
    EXPECT_EQ(s.ucPacketCipher[7], 255);
    // Out of the byte range: the default stays.
    EXPECT_EQ(s.ucPacketCipher[2], NET_SETTINGS_DEFAULT.ucPacketCipher[2]);
    // Refusing a value touches its own field only: Param1 and Param8 from the same section were
    // taken.
    EXPECT_EQ(s.ucPacketCipher[3], NET_SETTINGS_DEFAULT.ucPacketCipher[3]);
    EXPECT_EQ(s.ucPacketCipher[1], NET_SETTINGS_DEFAULT.ucPacketCipher[1]);
    EXPECT_EQ(s.ucRecordCipher[1], 9);
    EXPECT_EQ(s.ucRecordCipher[0], NET_SETTINGS_DEFAULT.ucRecordCipher[0]);
    EXPECT_STREQ(s.szRecordMarker, "./log/record/on.txt");

    // Both ends of a connection build their ciphers from these values.
    CPacketCipher* a = CreateNetworkCipher();
    // Built by hand from the defaults with just the first and last parameters replaced by 1 and
    // 255, which is what the file leaves in force. Both ciphers are new, so they start at the same
    // stream position and must give equal bytes.
    CPacketCipher* b = CreatePacketCipher(1, NET_SETTINGS_DEFAULT.ucPacketCipher[1],
                                          NET_SETTINGS_DEFAULT.ucPacketCipher[2],
                                          NET_SETTINGS_DEFAULT.ucPacketCipher[3],
                                          NET_SETTINGS_DEFAULT.ucPacketCipher[4],
                                          NET_SETTINGS_DEFAULT.ucPacketCipher[5],
                                          NET_SETTINGS_DEFAULT.ucPacketCipher[6], 255);
    char x[64], y[64];
    for (int i = 0; i < 64; ++i) x[i] = y[i] = static_cast<char>(i);
    a->Encrypt(x, 64);
    b->Encrypt(y, 64);
    EXPECT_EQ(0, std::memcmp(x, y, 64));
    a->Release();
    b->Release();
    folder.Write("ini/Network.ini", "");
    ReloadNetSettings();
}

}  // namespace

namespace {

TEST(NetSettingsTest, SessionKeyConstantsComeFromTheFile) {
    testkit::ClientFolder folder;
    ReloadNetSettings();
    const DWORD dwDefault = BuildSessionKey(4242, 0xABCD);
    // The unsigned product wraps modulo 2^32. The final OR sets the lowest bit, so a key is odd
    // and never 0.
    EXPECT_EQ(((4242u * 0x9E3779B1u + 0xABCDu) ^ 0x5A3C96E1u) | 1u, dwDefault);
    struct Case {
        const char* file;
        DWORD factor, mask;
    } cases[] = {
        {"[SessionKey]\nFactor=3\nMask=0x10\n", 3, 0x10},
        {"[SessionKey]\nFactor=0x1F\n", 0x1F, NET_SETTINGS_DEFAULT.dwSessionKeyMask},
        {"[SessionKey]\nFactor=4294967296\nMask=12abc\n", NET_SETTINGS_DEFAULT.dwSessionKeyFactor,
         NET_SETTINGS_DEFAULT.dwSessionKeyMask},  // out of range or not a number: defaults
    };
    for (const Case& c : cases) {
        folder.Write("ini/network.ini", c.file);
        ReloadNetSettings();
        EXPECT_EQ(c.factor, GetNetSettings().dwSessionKeyFactor) << c.file;
        EXPECT_EQ(c.mask, GetNetSettings().dwSessionKeyMask) << c.file;
        // For factor 3 and mask 0x10: 4242 * 3 + 43981 = 56707, which is 0xDD83. The mask turns it
        // into 0xDD93, and the lowest bit is already set.
        EXPECT_EQ(((4242u * c.factor + 0xABCDu) ^ c.mask) | 1u, BuildSessionKey(4242, 0xABCD)) << c.file;
    }
    folder.Write("ini/network.ini", "");
    ReloadNetSettings();
}

}  // namespace
