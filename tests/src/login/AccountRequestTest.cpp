// The account request the login window's settings choose, byte for byte, and
// the password block under the seed message's key table.
#include <gtest/gtest.h>

#include <set>

#include "commands/LoginCommands.h"
#include "login/PasswordBlock.h"
#include "login/ProtectedInput.h"
#include "shell/MyShellApp.h"
#include "tests/src/login/LoginFixture.h"
#include "ui/main/DlgMain.h"
#include "views/Rc5.h"
#include "views/GameUtilitySet.h"

namespace {

class AccountRequestTest : public LoginTest {
protected:
    // The login window connected to the peer as its account server, with the
    // settings of the case.
    void Prepare(const std::string& oemExtra, const std::string& setup) {
        UseServer(std::string("127.0.0.1:") + std::to_string(m_peer.Port()), "", "", oemExtra);
        m_folder.Write("ini/GameSetup.Ini", setup);
        Connect();
        BuildLoginKeyTable(777);
    }

    // What the client sent since the last call (the out buffer flushed): the
    // expected bytes waited for, or what has arrived when nothing is expected
    // (a loaded machine may not have delivered a loopback send yet).
    testkit::PacketReader Sent(size_t expected = 0) {
        g_objNetwork.Flush();
        return testkit::PacketReader(expected ? m_peer.Receive(expected) : m_peer.ReceiveAvailable());
    }

    // The password bytes back out of a block.
    static std::string Open(const std::string& sent, size_t at, bool bound) {
        BYTE block[128];
        std::memcpy(block, sent.data() + at, 128);
        OpenPasswordBlock(block, g_bufLoginKeyTable, bound);
        return std::string(reinterpret_cast<char*>(block), 128);
    }
};

TEST(PasswordBlockTest, FiveCharactersAndZerosInSixteenBlocks) {
    BYTE key[16];
    for (int i = 0; i < 16; ++i) key[i] = static_cast<BYTE>(i * 17);
    BYTE block[128];
    BuildPasswordBlock("abcde", 5, key, FALSE, block);
    BYTE expected[128] = {'a', 'b', 'c', 'd', 'e'};
    DWORD table[RC5_TABLE_WORDS];
    Rc5KeySchedule(table, key);
    for (int b = 0; b < 16; ++b) Rc5EncryptBlock(table, expected + 8 * b);
    EXPECT_EQ(0, std::memcmp(expected, block, 128));
    // The bound form: only 32 bytes enciphered, the rest zero.
    BuildPasswordBlock(std::string(40, 'p').c_str(), 40, key, TRUE, block);
    EXPECT_EQ(std::string(96, '\0'), std::string(reinterpret_cast<char*>(block) + 32, 96));
    OpenPasswordBlock(block, key, TRUE);
    EXPECT_EQ(std::string(32, 'p'), std::string(reinterpret_cast<char*>(block), 32));
}

TEST_F(AccountRequestTest, FormsByTheSettings) {
    struct Case {
        const char* name;
        std::string oem;    // extra "ini/oem.dat" sections
        std::string setup;  // "ini/GameSetup.Ini"
        bool softKeys;
        bool bound;
        WORD type;          // 0: nothing sent
        int size;
    } cases[] = {
        {"bound", "", "", false, true, 1098, 440},
        {"soft keys", "", "", true, false, 1097, 440},
        {"kind form", "[AccountSetup]\nType=0\n", "", false, false, 1095, 340},
        {"oem text", "[AccountSetup]\nType=1\n", "", false, false, 1060, 276},
        {"other oem type", "[AccountSetup]\nType=2\n", "", false, false, 0, 0},
        {"plain", "", "[AccountServer]\nX7M=0\n", false, false, 1093, 288},
        {"plain with soft keys", "", "[AccountServer]\nX7M=0\n", true, false, 1093, 288},
        {"plain oem text", "[AccountSetup]\nType=1\n", "[AccountServer]\nX7M=0\n", false, false, 1060, 276},
    };
    for (const Case& c : cases) {
        Prepare(c.oem, c.setup);
        Dlg().SetAccount("bound1");
        Dlg().SetPassword("abcde");
        Dlg().GetProtectedInput().ClearSoftKeyMarks();
        if (c.softKeys) Dlg().GetProtectedInput().SetSoftKeyMark(2, TRUE);
        Dlg().SetLocalBinding("bound1", {{0, 8642}});
        Dlg().SetBoundLogin(c.bound);
        m_folder.Write("res.dat", "v1.2.3 more");
        EXPECT_TRUE(Dlg().SendAccountRequest());
        testkit::PacketReader r = Sent(static_cast<size_t>(c.size));
        if (c.type == 0) {
            EXPECT_EQ(0u, r.Left()) << c.name;
            continue;
        }
        EXPECT_EQ(c.type, r.Type()) << c.name;
        EXPECT_EQ(c.size, r.Size()) << c.name;
        r.Seek(0);
        const std::string sent = r.Bytes(static_cast<size_t>(c.size));
        switch (c.type) {
        case 1098:
            EXPECT_EQ("abcde", Open(sent, 132, true).substr(0, 5));
            EXPECT_EQ(std::string(96, '\0'), sent.substr(132 + 32, 96));
            r.Seek(260);
            EXPECT_EQ(8642u, r.U32()) << c.name;
            break;
        case 1097:
            r.Seek(4);
            EXPECT_EQ(5u, r.U32());
            EXPECT_EQ(std::string("\0\0\1", 3) + std::string(12, '\0') + std::string(17, '\0'), sent.substr(329, 32));
            EXPECT_EQ("srv-one", testkit::PacketReader(sent.substr(361)).Text(32));
            EXPECT_EQ("v1.2.3", testkit::PacketReader(sent.substr(393)).Text(32));
            EXPECT_EQ(std::string("abcde") + std::string(123, '\0'), Open(sent, 136, false));
            break;
        case 1095:
            EXPECT_EQ("v1.2.3", testkit::PacketReader(sent.substr(296)).Text(32));
            EXPECT_EQ(std::string("abcde") + std::string(123, '\0'), Open(sent, 136, false));
            break;
        case 1093:
            EXPECT_EQ("srv-one", testkit::PacketReader(sent.substr(260)).Text(16));
            EXPECT_EQ(std::string("abcde") + std::string(123, '\0'), Open(sent, 132, false));
            break;
        case 1060:
            EXPECT_EQ(std::string("abcde") + std::string(123, '\0'), sent.substr(132, 128)) << c.name;
            break;
        default:
            break;
        }
    }
}

TEST_F(AccountRequestTest, ProtectionCodeVersionAndAccountCase) {
    Prepare("[OemFunc]\nType=3\n", "");
    Dlg().SetAccount("MiXed");
    Dlg().SetPassword("pw");
    Dlg().SetProtectCode("123456");
    m_folder.Write("res.dat", "");
    Dlg().SendAccountRequest();
    testkit::PacketReader r = Sent(340);
    ASSERT_EQ(1095, r.Type());
    r.Seek(8);
    EXPECT_EQ("mixed", r.Text(128));
    r.Seek(296);
    EXPECT_EQ("ERROR", r.Text(32));
    EXPECT_EQ(123456u, r.U32());
    EXPECT_EQ(0u, r.U32());
    EXPECT_EQ(1u, r.U16());
    EXPECT_EQ("mixed", std::string(Dlg().GetAccount().Get()));

    Dlg().SetProtectCode("");
    Dlg().SendAccountRequest();
    r = Sent(340);
    r.Seek(328);
    EXPECT_EQ(0u, r.U32());
    EXPECT_EQ(0u, r.U32());
    EXPECT_EQ(0u, r.U16());
}

TEST_F(AccountRequestTest, LongTextsWithThePasswordTextForm) {
    Prepare("[AccountSetup]\nType=1\n", "");
    Dlg().SetAccount(std::string(129, 'a').c_str());
    Dlg().SetPassword("pw");
    Dlg().SendAccountRequest();
    EXPECT_EQ(0u, Sent().Left());
    EXPECT_TRUE(Logged("invalid Account(128) or Psw(128), size too large!"));
    m_folder.Write("ini/GameSetup.Ini", "[AccountServer]\nX7M=0\n");
    Dlg().SendAccountRequest();
    EXPECT_EQ(0u, Sent().Left());
    EXPECT_TRUE(Logged("invalid Account or Psw, size > 128!"));
    // 128 characters pass the check, and the message refuses them.
    Dlg().SetAccount(std::string(128, 'a').c_str());
    Dlg().SendAccountRequest();
    EXPECT_EQ(0u, Sent().Left());
}

TEST_F(AccountRequestTest, CommandRowSelectsTheGroupAroundTheRequest) {
    Prepare("", "");
    GetDlgMain().SetMode(3);
    Dlg().SetPassword("pw");
    DoAccountLoginStep();
    EXPECT_EQ(1095, Sent(340).Type());
    EXPECT_EQ(0, GetDlgMain().GetMode());
    EXPECT_EQ(1, Dlg().GetGroup());
    EXPECT_EQ(1, Dlg().GetChosenGroup());
    EXPECT_EQ(0, Dlg().GetServerIndex());
    // The application and the probe hear server 0.
    EXPECT_EQ(1, theApp.GetServerGroup());
    EXPECT_EQ(0, theApp.GetServer());
    EXPECT_EQ(0, GetGameUtilitySet()->GetScreenshotMgr().GetServer());
    EXPECT_EQ("player", GetGameUtilitySet()->GetScreenshotMgr().GetAccountName());
    EXPECT_STREQ("srv-one", g_szServerName);
    EXPECT_STREQ("First", g_szGroupName);
}

TEST(ProtectedInputTest, KeyCodesFollowTheAccountsTable) {
    CProtectedInput input;
    input.BuildCodeTable("player");
    std::set<int> codes;
    for (int k = 1; k <= 255; ++k) codes.insert(input.EncodeKey(static_cast<BYTE>(k)));
    EXPECT_EQ(255u, codes.size());  // a permutation of 1..255
    EXPECT_EQ(0, input.EncodeKey(0));
    EXPECT_EQ(30, CProtectedInput::CharToKey('a'));
    EXPECT_EQ(30 + 128, CProtectedInput::CharToKey('A'));
    EXPECT_EQ(2 + 128, CProtectedInput::CharToKey('1'));
    EXPECT_EQ(12, CProtectedInput::CharToKey('-'));
    EXPECT_EQ('A', CProtectedInput::KeyToChar(30 + 128));
    EXPECT_EQ(0, CProtectedInput::CharToKey('~'));
    EXPECT_FALSE(input.HasSoftKeyChars());
    input.SetSoftKeyMark(14, TRUE);
    EXPECT_TRUE(input.HasSoftKeyChars());
}

}  // namespace
