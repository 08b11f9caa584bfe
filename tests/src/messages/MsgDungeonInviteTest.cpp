// Dungeon invitations: timed invitations, team entries, countdowns and the
// results the server reports.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "messages/MsgDungeonInvite2530.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/ChatLines.h"
#include "views/DungeonInviteMgr.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;

// The values always go out as exactly ten DWORDs: resize fills a shorter list with zeros and would
// cut a longer one. With a 4-byte header and the 4 bytes before the values, a packet is 48 bytes,
// the size the test of SendAnswer expects.
std::string Invite(BYTE action, std::vector<DWORD> values) {
    testkit::PacketWriter w(2530);
    w.U8(action).U8(0).U16(0);
    values.resize(10, 0);
    for (DWORD v : values) w.U32(v);
    return w.Build();
}

// The invitation manager is reached through a global getter and outlives a test, so it is cleared
// on both sides of each one.
class MsgDungeonInviteTest : public interactkit::InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        m_folder.Write("data/text/dungeon.txt",
                       "310138\tentered\n310152\tfull\n310151\tlevel\n310150\tbusy\n310121\t%s starts in %d\n");
        // The three instances differ on purpose: 3 has no team count, 4 needs six, and 5 carries
        // the name NULL, which the countdown test expects to stay silent.
        m_folder.Write("data/clientdata/80.tsv",
                       "Instance\tName\tCount\tRelation\n3\tCrypt\t0\t2\n4\tTower\t6\t2\n5\tNULL\t0\t2\n");
        // The reload has to follow both writes, since the tests read names, counts and texts from
        // these two tables.
        platform::data::ReloadDataLibraries();
        Mgr().Clear();
        // Drops whatever the setup posted, so that a test's first TakePosted holds only its own
        // commands.
        TakePosted();
    }
    void TearDown() override {
        Mgr().Clear();
        InteractTest::TearDown();
    }
    static CDungeonInviteMgr& Mgr() { return *GetDungeonInviteMgr(); }
};

// Action 3 carries the key first and the result second. Only result 0 posts 4131 with the key; 1
// to 3 just print their text, and 4, which has no row here, does nothing.
TEST_F(MsgDungeonInviteTest, ResultsByTheSecondValue) {
    const struct {
        DWORD result;
        std::vector<std::string> lines;
        Posts posts;
    } rows[] = {{0, {"entered"}, {{4131, 77}}}, {1, {"full"}, {}}, {2, {"level"}, {}}, {3, {"busy"}, {}}, {4, {}, {}}};
    for (const auto& row : rows) {
        g_objChatMsgManager.ClearLines(1);
        TakePosted();
        Run(Invite(3, {77, row.result}));
        EXPECT_EQ(testkit::ChatLineTexts(), row.lines) << row.result;
        EXPECT_EQ(TakePosted(), row.posts) << row.result;
    }
    // Action 2 has no result value and posts the same command with its key at once.
    Run(Invite(2, {88}));
    EXPECT_EQ(TakePosted(), (Posts{{4131, 88}}));
}

TEST_F(MsgDungeonInviteTest, InvitationsEntriesAndTimers) {
    // The first value is the lifetime in seconds and the sixth, 55, is the key. The nine values
    // after the lifetime are stored with the key among them, so the last one, 9, is dwValue[8].
    Run(Invite(0, {30, 1, 2, 3, 4, 55, 6, 7, 8, 9}));
    EXPECT_EQ(Mgr().GetInvite(55).dwValue[8], 9u);
    EXPECT_EQ(Mgr().GetInvite(55).dwExpire, m_clock.Now() + 30000);
    EXPECT_EQ(Mgr().GetInvite(12345).dwValue[0], 0u) << "an unknown key gives zeros";
    // Here the key is the second value and the instance the third. This entry names the hero and
    // posts 4126 with the instance; the later one names role 999 and posts 4128 with its key.
    Run(Invite(5, {1, 21, 3, interactkit::kHeroId}));
    EXPECT_TRUE(Mgr().IsForming());
    EXPECT_EQ(Mgr().GetEntry(21).dwType, 3u);
    Run(Invite(7, {40, 0, 3}));
    EXPECT_EQ(Mgr().GetTimerAmount(), 1);
    EXPECT_EQ(TakePosted(), (Posts{{4127, 55}, {4126, 3}, {4142, 0}}));
    // An instance with a team count keeps what is still missing.
    Run(Invite(5, {2, 22, 4, 999}));
    // Tower needs 6 and the message's first value is 2, so 6 - 2 = 4 is kept.
    EXPECT_EQ(Mgr().GetEntry(22).dwValue, 4u);
    EXPECT_EQ(TakePosted(), (Posts{{4128, 22}, {4142, 0}}));
    // Action 6 drops entries and timers but not invitations: the answer for key 55 below still
    // needs the stored one.
    Run(Invite(6, {}));
    EXPECT_FALSE(Mgr().IsForming());
    EXPECT_EQ(Mgr().GetEntryAmount(), 0);
    EXPECT_EQ(Mgr().GetTimerAmount(), 0);
    EXPECT_EQ(TakePosted(), (Posts{{4129, 0}, {4142, 0}}));

    Sent();
    ASSERT_TRUE(Mgr().SendAnswer(55));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Size(), 48);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 1);
    // The values start at offset 8, after the header and the action block. The key moves to the
    // first place here, and the 2 behind it comes from the stored invitation, not from the caller.
    r.Seek(8);
    EXPECT_EQ(r.U32(), 55u);
    EXPECT_EQ(r.U32(), 2u) << "the third field: the second value after the expiry";
}

TEST_F(MsgDungeonInviteTest, LookingUpAStrayKeyStoresNothing) {
    // Fills both maps to the brim with the same keys. The later steps rely on MAX_RECORD being at
    // least 7 and below 1000, so that key 7 is present while 1000 to 1099 and 5000 are new.
    for (DWORD key = 1; key <= CDungeonInviteMgr::MAX_RECORD; ++key) {
        Run(Invite(0, {30, 1, 2, 3, 4, key}));
        Run(Invite(5, {1, key, 3, 0}));
    }
    ASSERT_EQ(Mgr().GetInviteAmount(), CDungeonInviteMgr::MAX_RECORD);
    ASSERT_EQ(Mgr().GetEntryAmount(), CDungeonInviteMgr::MAX_RECORD);
    for (DWORD key = 1000; key < 1100; ++key) {
        // A lookup that inserted a default record, as operator[] of a std::map does, would also
        // return zeros; only the amounts checked after the loop tell the difference.
        EXPECT_EQ(Mgr().GetInvite(key).dwExpire, 0u);
        EXPECT_EQ(Mgr().GetEntry(key).dwKey, 0u);
    }
    EXPECT_EQ(Mgr().GetInviteAmount(), CDungeonInviteMgr::MAX_RECORD);
    EXPECT_EQ(Mgr().GetEntryAmount(), CDungeonInviteMgr::MAX_RECORD);
    // A full map still takes updates of its own keys and refuses new ones.
    Run(Invite(0, {30, 9, 2, 3, 4, 7}));
    EXPECT_EQ(Mgr().GetInvite(7).dwValue[0], 9u);
    Run(Invite(0, {30, 9, 2, 3, 4, 5000}));
    EXPECT_EQ(Mgr().GetInviteAmount(), CDungeonInviteMgr::MAX_RECORD);
}

// The clock advances after Process, so pass s sees 55 - s seconds left: s = 5 gives 50, s = 25
// gives 30, s = 45 gives 10 and s = 54 gives 1. Passes 55 and 56 cover zero and the time after it.
TEST_F(MsgDungeonInviteTest, CountdownsAnnounceTheirLastSeconds) {
    Run(Invite(7, {55, 0, 3}));
    Run(Invite(7, {55, 0, 5}));
    std::vector<int> announced;
    for (int s = 0; s <= 56; ++s) {
        g_objChatMsgManager.ClearLines(1);
        Mgr().Process();
        for (const std::string& line : testkit::ChatLineTexts()) {
            int n = -1;
            // A line for the second timer would fail here already, because its instance is not
            // Crypt.
            ASSERT_EQ(std::sscanf(line.c_str(), "Crypt starts in %d", &n), 1) << line;
            announced.push_back(n);
        }
        m_clock.Advance(1000);
    }
    EXPECT_EQ(announced, (std::vector<int>{50, 30, 20, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}))
        << "the instance named NULL is never announced, nothing after the end";
}

TEST_F(MsgDungeonInviteTest, TheCountdownTextTakesOnlyTheNameAndTheSeconds) {
    // The usual text takes a string and then a number. This one asks for the number first, for a
    // second string and for %n, so its placeholders do not fit the two arguments.
    m_folder.Write("data/text/dungeon.txt", "310121\t%d%s%s%n\n");
    platform::data::ReloadDataLibraries();
    Run(Invite(7, {55, 0, 3}));
    // Leaves 50 seconds, one of the announced marks, so Process has a reason to build the text.
    // Showing no line at all also passes.
    m_clock.Advance(5000);
    g_objChatMsgManager.ClearLines(1);
    Mgr().Process();
    for (const std::string& line : testkit::ChatLineTexts()) EXPECT_EQ(line.find('%'), std::string::npos) << line;
}

TEST_F(MsgDungeonInviteTest, ASecondIsAnnouncedOnceHoweverManyFramesItLasts) {
    Run(Invite(7, {55, 0, 3}));
    int nLines = 0;
    // The 40 frames of 20 ms run from 50.5 s down to 49.72 s. Whether the rest is rounded up or
    // down, second 50 spans many of them, and a check without memory would repeat the line.
    m_clock.Advance(4500);  // 50.5 s left
    for (int nFrame = 0; nFrame < 40; ++nFrame) {
        g_objChatMsgManager.ClearLines(1);
        Mgr().Process();
        nLines += static_cast<int>(testkit::ChatLineTexts().size());
        m_clock.Advance(20);
    }
    EXPECT_EQ(nLines, 1) << "50 s, once, over 40 frames";
}

}  // namespace
