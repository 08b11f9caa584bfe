// The hero's data at world entry, the clock synchronisation and the
// answer-list channels of the talk message.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "base/ServerClock.h"
#include "creatures/PetHandbook.h"
#include "login/DlgLogin.h"
#include "messages/MsgUserAttrib.h"
#include "platform/core/Files.h"
#include "platform/data/DataLibraries.h"
#include "social/Tutor.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/partners/PartnerCalls.h"
#include "views/LoginAnswerList.h"
#include "social/RequestMgr.h"
#include "views/GameUtilitySet.h"
#include "tests/src/messages/WorldTestKit.h"

namespace {

constexpr OBJID kInfoHeroId = 1000555;

// The fixed part of a 1006 record with the fields the tests set.
struct UserInfo {
    DWORD dwId = kInfoHeroId;
    DWORD dwLook = 1005;
    WORD usHair = 0;
    DWORD dwMoney3 = 0, dwMoney = 0, dwExpLow = 0, dwExpHigh = 0;
    DWORD dwLife = 80, dwMaxLife = 100;
    WORD usMana = 30;
    // Equals the level that SetUp gives the hero, so a record with the defaults brings no level
    // change.
    BYTE ucLevel = 1;
    WORD usPetLimit = 0;
    // 2 leaves the hero's bare mark alone, so tests that do not deal with armour are not affected
    // by it.
    BYTE ucShowArmor = 2;
    BYTE ucFlags164 = 0;
    DWORD dwVip = 0;
    // A bit mask in two halves: 0x5 has bits 0 and 2 set and gives the handbook entries 41000 and
    // 41020.
    DWORD dwPage0Low = 0, dwPage0High = 0;
    // In order the hero, the mate and a third name. The list may be shorter, and the missing names
    // then come out empty.
    std::vector<std::string> names = {"Hero", ""};
};

// Offsets count from the start of the packet, with its 4-byte header. Each gap is written as the
// next offset minus the current one: the fields up to dwExpHigh end at 32, so Zeros(60 - 32)
// brings dwLife to 60. A field added in a gap must shorten that gap by its size, or everything
// behind it moves.
std::string UserInfoPacket(const UserInfo& u) {
    testkit::PacketWriter w(1006);
    w.U32(u.dwId).U32(u.dwLook).U16(u.usHair).U16(0).U32(u.dwMoney3).U32(u.dwMoney).U32(u.dwExpLow).U32(u.dwExpHigh);
    w.Zeros(60 - 32).U32(u.dwLife).U32(u.dwMaxLife).U16(u.usMana).Zeros(82 - 70).U8(u.ucLevel).Zeros(90 - 83);
    w.U16(u.usPetLimit).Zeros(108 - 92);
    w.U32(u.dwPage0Low).U32(u.dwPage0High).Zeros(148 - 116).U32(u.dwVip).Zeros(164 - 152).U8(u.ucFlags164);
    // The names follow the fixed part at 196, and their lengths change nothing before them.
    w.Zeros(180 - 165).U8(u.ucShowArmor).Zeros(196 - 181).Strings(u.names);
    return w.Build();
}

class MsgUserInfoTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        platform::partners::ResetForTest();
        g_objHero.SetLevel(1);
        // The server name becomes part of the character's folder when a record is handled, so it
        // has to be set before the packet runs.
        SafeStrCopy(g_szServerName, sizeof g_szServerName, "Server1");
    }
    void TearDown() override {
        SafeStrCopy(g_szServerName, sizeof g_szServerName, "");
        // The marks are global and follow the hero's name, so a name with [GM] must not leave its
        // mark to other tests.
        g_bHeroIsPM = g_bHeroIsGM = FALSE;
        WorldTest::TearDown();
    }
};

TEST_F(MsgUserInfoTest, TheRecordFillsTheHeroAndAsksClockAndMap) {
    UserInfo u;
    u.dwLook = 123456789;
    // The two purses get different amounts, so a mix-up of the neighbouring fields would show.
    u.dwMoney = 500;
    u.dwMoney3 = 7;
    u.dwExpLow = 5;
    u.dwExpHigh = 1;
    u.ucLevel = 9;
    u.dwVip = 3;
    u.dwPage0Low = 0x5;
    u.usPetLimit = 3;
    u.names = {"Hero[GM]", "Mate"};
    Run(UserInfoPacket(u));
    CHero& hero = g_objHero;
    EXPECT_EQ(kInfoHeroId, hero.GetID());
    EXPECT_STREQ("Hero[GM]", hero.GetName());
    // The mark is read out of the name, and the name itself keeps it.
    EXPECT_TRUE(g_bHeroIsGM);
    EXPECT_FALSE(g_bHeroIsPM);
    EXPECT_EQ(kInfoHeroId, GetRequestMgr()->GetOwner());
    EXPECT_EQ(100u, hero.GetMaxLife());
    EXPECT_EQ(80u, hero.GetLife());
    EXPECT_EQ(30u, hero.GetMana());
    EXPECT_EQ(500u, hero.GetMoney());
    EXPECT_EQ(7u, hero.m_dwMoney3);
    // The halves 5 and 1 make 4294967296 + 5 = 4294967301.
    EXPECT_EQ((1LL << 32) + 5, hero.GetExp());
    EXPECT_EQ(9, hero.GetLevel());
    EXPECT_EQ(3, hero.GetPetLimit());
    // The look: body 6789, spirit face 345, sex 9, transformation 12.
    EXPECT_EQ(345u, hero.GetFaceFor(1));
    EXPECT_EQ(9, hero.m_ucSex);
    EXPECT_EQ(3u, hero.m_dwVipLevel);
    EXPECT_EQ(3, hero.GetGrade().Get());
    EXPECT_EQ(3u, hero.GetVipInfo().dwLevel);
    EXPECT_EQ((std::vector<DWORD>{41000, 41020}), GetPetHandbook()->GetPage(0));
    // Sex 9 is not 1: the mate is the wife.
    EXPECT_STREQ("Mate", hero.m_szWifeName);
    EXPECT_STREQ("", hero.m_szHusbandName);
    // Posted because the level rises from the 1 of SetUp to 9; a record with the level the hero
    // already has posts none, as a later test shows.
    EXPECT_EQ(1u, CountCommands(2027));
    EXPECT_EQ(1u, CountCommands(3728));
    EXPECT_EQ(1u, CountCommands(1414));
    // The clock query, then the map request with the marker.
    const std::vector<SentAction> sent = SentActions();
    // Stops the test unless there are exactly two, because the lines below index the list.
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(1123, sent[0].type);
    EXPECT_EQ(1010, sent[1].type);
    EXPECT_EQ(actionEnterMap, sent[1].action);
    EXPECT_EQ(kInfoHeroId, sent[1].id);
    EXPECT_EQ(ActionDataMarker(actionEnterMap, 0, kInfoHeroId), sent[1].data);
}

TEST_F(MsgUserInfoTest, NamesMarksAndEdgeValues) {
    struct Case {
        std::vector<std::string> names;
        DWORD dwLook;
        const char* name;
        const char* husband;
        const char* wife;
        const char* third;
        BOOL bPM, bGM;
    };
    // The last digit of the look picks the mate's place: 1001 makes the mate the husband, 1002 the
    // wife. The name of 19 letters is cut to its first 15. The rows without a mark follow the
    // marked ones, so they also show that both marks are taken back.
    const Case cases[] = {
        {{"A[PM]", "M"}, 1001, "A[PM]", "M", "", "", TRUE, FALSE},
        {{"A[GM]", "M"}, 1002, "A[GM]", "", "M", "", FALSE, TRUE},
        {{"ABCDEFGHIJKLMNOPQRS", "", "Third"}, 1001, "ABCDEFGHIJKLMNO", "", "", "Third", FALSE, FALSE},
        {{"A", "M", "T"}, 1001, "A", "M", "", "T", FALSE, FALSE},
        {{"A", "M"}, 1001, "A", "M", "", "", FALSE, FALSE},
        {{}, 1001, "", "", "", "", FALSE, FALSE},
    };
    for (const Case& c : cases) {
        CHero& hero = g_objHero;
        // The hero keeps its names from one row to the next. Without this a wife from the second
        // row could still stand where a later row expects an empty name.
        hero.m_szHusbandName[0] = hero.m_szWifeName[0] = hero.m_szThirdName[0] = '\0';
        UserInfo u;
        u.names = c.names;
        u.dwLook = c.dwLook;
        Run(UserInfoPacket(u));
        EXPECT_STREQ(c.name, hero.GetName()) << c.name;
        EXPECT_STREQ(c.husband, hero.m_szHusbandName) << c.name;
        EXPECT_STREQ(c.wife, hero.m_szWifeName) << c.name;
        EXPECT_STREQ(c.third, hero.m_szThirdName) << c.name;
        EXPECT_EQ(c.bPM, g_bHeroIsPM) << c.name;
        EXPECT_EQ(c.bGM, g_bHeroIsGM) << c.name;
    }
}

TEST_F(MsgUserInfoTest, LevelAndArmourEdges) {
    // Equal to the level in the record, so no level change is posted.
    g_objHero.SetLevel(5);
    UserInfo u;
    u.ucLevel = 5;
    Run(UserInfoPacket(u));
    EXPECT_EQ(0u, CountCommands(2027));
    // 2 changes nothing, 0 marks the hero bare, 1 clears the mark.
    g_objHero.m_bBare = 7;
    u.ucShowArmor = 2;
    Run(UserInfoPacket(u));
    // 7 is a value the handling does not write for 0 or 1, so finding it again shows that the mark
    // was not touched.
    EXPECT_EQ(7, g_objHero.m_bBare);
    u.ucShowArmor = 0;
    Run(UserInfoPacket(u));
    EXPECT_EQ(1, g_objHero.m_bBare);
    u.ucShowArmor = 1;
    Run(UserInfoPacket(u));
    EXPECT_EQ(0, g_objHero.m_bBare);
    // 1 looks the spirit's armour up by its type and the spirit's face.
    m_folder.Write("data/clientdata/40.tsv",
                   "Key\tHead\tGarment\tPart2\tPart3\tPart4\tAlternate\n3000130\t77\t0\t0\t0\t0\t0\n");
    platform::data::ReloadDataLibraries();
    g_objHero.SetArmorFor(1, 130);
    // 31005 has body 1005 and spirit face 3. With armour type 130 the key is 3 * 1000000 + 130 =
    // 3000130, the record written above, and its Head column gives 77.
    u.dwLook = 31005;
    Run(UserInfoPacket(u));
    EXPECT_EQ(77u, g_objHero.GetArmorFor(1));
    // A type with no record keeps the stored armour.
    g_objHero.SetArmorFor(1, 131);
    Run(UserInfoPacket(u));
    // Face 3 with type 131 makes the key 3000131, which the table lacks.
    EXPECT_EQ(131u, g_objHero.GetArmorFor(1));
    u.dwLook = 1005;
    // Help tip 2 is run with the tips on: its condition (a teacher and the
    // nobility rank 0) holds.
    m_folder.Write("data/roledata/helptip.tsv", "Condition\tParam\tText\n2\t0\tteacher\n");
    platform::data::ReloadDataLibraries();
    // The teacher is one half of condition 2; the nobility rank set below matches the Param of 0
    // and is the other.
    CRoleListInfo* pTeacher = new CRoleListInfo;
    pTeacher->dwKind = CRoleListInfo::KIND_TUTOR;
    GetTutor()->AddMember(pTeacher);
    g_objHero.SetNobilityRank(0);
    g_objHero.m_bHelpTipsOn = TRUE;
    // Starts from 0, so the state of 1 expected below comes from this record.
    g_objHero.SetHelpTipState(0);
    Run(UserInfoPacket(u));
    EXPECT_TRUE(g_objHero.TestTipCondition(2));
    EXPECT_EQ(1, g_objHero.GetHelpTipState());
    g_objHero.m_bHelpTipsOn = FALSE;
    // The tutor is global, so the teacher must not stay behind for other tests.
    GetTutor()->ClearMembers();
    // Bit 2 of the flag byte posts 4025.
    u.ucFlags164 = 4;
    Run(UserInfoPacket(u));
    EXPECT_EQ(1u, CountCommands(4025));
}

TEST_F(MsgUserInfoTest, ThePerCharacterFolderStaysInsideTheClientFolder) {
    struct Case {
        std::string server, hero, folder;
    };
    const std::string longServer(300, 'S');
    // A slash, a backslash or a colon becomes an underscore, and so does a dot at the start of a
    // name. "../../x" turns into "_._.._x", one folder name that leads nowhere upwards. In the
    // last row 0x5c is the second byte of a GBK pair and not a backslash, so it stays.
    const Case cases[] = {
        {"Server1", "Hero", "LOG/Server1/Hero/"},
        {"Server1", "../../x", "LOG/Server1/_._.._x/"},
        {"/etc", "a\\b:c", "LOG/_etc/a_b_c/"},
        {"..", ".", "LOG/_./_/"},
        {"S", "\xb1\x5c\xb1\x5c", "LOG/S/\xb1\x5c\xb1\x5c/"},
    };
    for (const Case& c : cases) {
        SafeStrCopy(g_szServerName, sizeof g_szServerName, c.server.c_str());
        UserInfo u;
        u.names = {c.hero, ""};
        Run(UserInfoPacket(u));
        EXPECT_EQ(c.folder, ChaterInfoMgrQuery()->GetUserFolder()) << c.hero;
    }
    // Nothing was made above the client folder.
    EXPECT_FALSE(platform::FileExists("../x"));
    // A GBK hero name is one folder on disk, in UTF-8, shared with the chat history.
    SafeStrCopy(g_szServerName, sizeof g_szServerName, "G");
    UserInfo gbk;
    // These two bytes are one GBK character; its UTF-8 form is the three bytes e5 95 8a looked for
    // below.
    gbk.names = {"\xb0\xa1", ""};
    Run(UserInfoPacket(gbk));
    EXPECT_TRUE(m_folder.Exists("LOG/G/\xe5\x95\x8a/CHAT"));
    // Counts the folders under the server's name: a second one with the raw GBK bytes would make
    // it 2.
    int nFolders = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.HostPath("LOG/G"))) nFolders += entry.is_directory();
    EXPECT_EQ(nFolders, 1);
    // Cut at 255 bytes without splitting a GBK pair.
    std::string gbkServer = "S";
    while (gbkServer.size() < 300) gbkServer += "\xb0\xa1";
    // The string built above is one letter and 150 pairs, 301 bytes, so the folder cannot hold all
    // of it.
    SafeStrCopy(g_szServerName, sizeof g_szServerName, gbkServer.c_str());
    UserInfo u;
    Run(UserInfoPacket(u));
    const std::string folder = ChaterInfoMgrQuery()->GetUserFolder();
    EXPECT_LE(folder.size(), 255u);
    // Starts behind "LOG/S", at the first pair, and steps two bytes at a time. A split pair would
    // leave one byte over, and the walk would end one short of the size. At 255 bytes there is
    // room for (255 - 5) / 2 = 125 whole pairs.
    size_t i = 5;
    while (i + 1 < folder.size() && static_cast<unsigned char>(folder[i]) >= 0x81) i += 2;
    EXPECT_EQ(folder.size(), i);
    // "Log/" of the security set-up and "LOG/" are one folder.
    SafeStrCopy(g_szServerName, sizeof g_szServerName, "Server1");
    u.names = {"Hero", ""};
    Run(UserInfoPacket(u));
    // The two spellings differ only in case and must lead to the same place on disk, also where
    // the file system tells case apart.
    EXPECT_EQ(platform::ResolvePath("LOG/Server1/Hero/"), platform::ResolvePath("Log/Server1/Hero/"));
    EXPECT_EQ(m_folder.HostPath("LOG/Server1/Hero"), platform::ResolvePath("Log/Server1/Hero/"));
    const std::vector<std::string> calls = platform::partners::PartnerCalls();
    // Guards the call to back() below, which needs a list that is not empty.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ("Chater ApplyUserFolder", calls.back());
}

TEST_F(MsgUserInfoTest, TheCharactersKeyBindingsComeFromItsSettingsFile) {
    // The binding is looked up by its second and third numbers and answers with the last:
    // FindCommand(2, 65) gives 7.
    m_folder.Write("ini/GameSetUp.ini", "[HotKey]\nhotKeyAmount=1\nHotKeyVersion=2\nHotKey0=1001+2+65+7\n");
    SafeStrCopy(g_szServerName, sizeof g_szServerName, "Server1");
    UserInfo u;
    u.names = {"Hero", ""};
    Run(UserInfoPacket(u));
    CHotKeyTable& table = GetGameUtilitySet()->GetHotKeyTable();
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_EQ(table.FindCommand(2, 65), 7);
    // The defaults went into the character's own file.
    EXPECT_NE(m_folder.Read("LOG/Server1/Hero/Setup.ini").find("HotKey0=1001+2+65+7"), std::string::npos);
    // The table belongs to a global object, so the binding is removed for the tests that follow.
    table.Clear();
}

TEST_F(MsgUserInfoTest, TheServerTimeAnswerSetsTheClockAndTheOffset) {
    g_objHero.QueryServerTime(0);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(1u, sent.size());
    // The first two bytes are the size, 0x0010 = 16, and the next two the type, 0x0463 = 1123,
    // both little-endian.
    EXPECT_EQ(std::string("\x10\x00\x63\x04", 4), sent[0].substr(0, 4));
    // Taken before the clock moves on, so it is the local time at which the query went out.
    const DWORD dwNow = static_cast<DWORD>(platform::clock::Now());
    // The answer arrives 4000 milliseconds after the query. Half of that, 2 seconds, counts as the
    // way back, and the server's time lies 100 seconds behind the local time of the query, which
    // makes the offset 2 + 100 = 102.
    m_clock.Advance(4000);
    Run(testkit::PacketWriter(1123).U16(0).U16(0).U32(dwNow - 100).U32(3600).Build());
    EXPECT_EQ(dwNow - 100, GetServerTime());
    EXPECT_EQ(2 + 100, g_objHero.GetServerTimeOffset());
    // Another action changes nothing.
    Run(testkit::PacketWriter(1123).U16(1).U16(0).U32(5).U32(0).Build());
    // The packet with action 1 carries a time of 5, which would have changed the offset greatly.
    EXPECT_EQ(2 + 100, g_objHero.GetServerTimeOffset());
    // A short answer is refused.
    EXPECT_EQ(nullptr, CreateMsg(testkit::PacketWriter(1123).U16(0).Build().data(), 6));
}

TEST_F(MsgUserInfoTest, TalkGivesOnlyItsAnswerChannels) {
    struct Case {
        WORD channel;
        size_t login, reg;
    };
    // Channel 2101 fills only the login list and 2100 only the register list; the other two
    // channels reach neither.
    const Case cases[] = {{2101, 1, 0}, {2100, 0, 1}, {2005, 0, 0}, {2000, 0, 0}};
    for (const Case& c : cases) {
        // Both lists are global and keep their answers, so they are emptied for each row.
        g_objLoginAnswer.Clear();
        g_objRegisterAnswer.Clear();
        Run(testkit::PacketWriter(1004).U32(0xffffff).U16(0).U16(c.channel).U32(0).U32(0).U32(0)
                .Strings({"SYSTEM", "ALLUSERS", "", "ANSWER_OK"}).Build());
        EXPECT_EQ(c.login, static_cast<size_t>(g_objLoginAnswer.m_queue.GetAmount())) << c.channel;
        EXPECT_EQ(c.reg, static_cast<size_t>(g_objRegisterAnswer.GetAmount())) << c.channel;
        // Only the login row has an answer to take out; the value 0 is what ANSWER_OK stands for
        // in that list.
        if (c.login) {
            EXPECT_STREQ("ANSWER_OK", g_objLoginAnswer.GetNext());
            EXPECT_EQ(0, g_objLoginAnswer.GetValue());
        }
    }
    // A cut pack gives an empty text, never a read past the packet.
    g_objLoginAnswer.Clear();
    std::string packet = testkit::PacketWriter(1004).U32(0).U16(0).U16(2101).U32(0).U32(0).U32(0)
                             .Strings({"SYSTEM", "ALLUSERS", "", "ANSWER_OK"}).Build();
    // The strings start at 24, each with a length byte after one byte for their number. "SYSTEM"
    // ends at 32 and "ALLUSERS" would end at 41, so a cut at 40 takes its last letter and leaves
    // the answer text out altogether.
    packet = packet.substr(0, 40);
    // The size byte is set to the shortened length, so the packet agrees with its own header and
    // only the strings run out.
    packet[0] = 40;
    Run(packet);
    const char* pszNext = g_objLoginAnswer.GetNext();
    // Either no answer or an empty one is accepted; what must not appear is text from behind the
    // end of the packet.
    EXPECT_TRUE(pszNext == nullptr || std::string(pszNext).empty());
}

}  // namespace
