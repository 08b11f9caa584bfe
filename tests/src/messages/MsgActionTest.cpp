// The action message: its builders, the login-chain marker and the frame of
// its receive handler.
#include "messages/MsgAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "tests/src/network/NetFixture.h"
#include "tests/support/ChatLines.h"

namespace {

constexpr OBJID kHeroId = 1000123;

// The 28 bytes of a built message, read field by field.
struct Built {
    // Members stand by width, not in wire order, and the case table below fills them by position:
    // stamp, id, data, then size, type, x, y, dir, gap18, action, gap26. Moving one would shift
    // the expected values without a compile error.
    uint32_t stamp, id, data;
    uint16_t size, type, x, y, dir, gap18, action, gap26;
};

Built Read(const CMsgAction& msg) {
    // The length is passed because the buffer holds zero bytes, at which a plain C string would
    // stop.
    testkit::PacketReader r(std::string(msg.GetBuf(), CMsgAction::MSG_SIZE));
    Built b{};
    // The reader only moves forward, so the order of these reads is the wire layout: size at 0,
    // type 2, stamp 4, id 8, x 12, y 14, dir 16, gap 18, data 20, action 24, gap 26, which ends at
    // 28.
    b.size = r.U16();
    b.type = r.U16();
    b.stamp = r.U32();
    b.id = r.U32();
    b.x = r.U16();
    b.y = r.U16();
    b.dir = r.U16();
    b.gap18 = r.U16();
    b.data = r.U32();
    b.action = r.U16();
    b.gap26 = r.U16();
    return b;
}

// The hero and the chat manager are globals that outlive a test, so the fixture gives them known
// values before each test and resets id, name and lines after it.
class MsgActionTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        g_objHero.SetID(kHeroId);
        g_objHero.SetName("Hero");
        g_objHero.SetServerPos(0, 0, 0);
        g_objChatMsgManager.ClearLines(1);
    }
    void TearDown() override {
        g_objHero.SetID(0);
        g_objHero.SetName("");
        g_objChatMsgManager.ClearLines(1);
        NetTest::TearDown();
    }

    // Runs the packet through the factory and its Process, as the pump does.
    void Run(const std::string& packet) {
        CNetMsg* pMsg = CreateMsg(packet.data(), static_cast<int>(packet.size()));
        // A fatal assertion in a helper leaves only the helper: the calling test goes on after a
        // null message, but the handler is not run.
        ASSERT_NE(nullptr, pMsg);
        ProcessMsgGuarded(pMsg);
    }

    // The parameters follow what tests vary most, not the wire: data and action are written after
    // the cell, the direction and the first gap. The 24 bytes written here and the 4 of size and
    // type make the 28 of a full message. The stamp stays 0.
    static std::string Action(OBJID id, WORD action, DWORD data = 0, WORD x = 0, WORD y = 0, WORD dir = 0) {
        return testkit::PacketWriter(1010).U32(0).U32(id).U16(x).U16(y).U16(dir).U16(0).U32(data).U16(action).U16(0)
            .Build();
    }

    // The one action the client sent, and nothing after it.
    std::string SentOne() {
        // What the client sends waits in the network object until it is flushed, so the peer would
        // otherwise have nothing to read.
        g_objNetwork.Flush();
        std::string packet = m_peer.Receive(CMsgAction::MSG_SIZE);
        // EXPECT is needed here because a fatal gtest assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(NothingSent());
        return packet;
    }
    bool NothingSent() {
        g_objNetwork.Flush();
        return m_peer.ReceiveAvailable().empty();
    }
};

TEST_F(MsgActionTest, BuildersWriteTheirFieldsAndRefuseZeroIdsAndValues) {
    m_clock.Advance(5000);
    // The test clock moves only when a test advances it, so this one reading matches the stamp of
    // every build below that takes the current time.
    const DWORD now = timeGetTime();
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        BOOL (*build)(CMsgAction&);
        BOOL ok;
        Built expected;  // size/type/gaps are checked for every case
    };
    // Values to trace: form 2 packs words 5 and 6 into data as 0x00060005, the first one low, and
    // takes the clock when its last argument is 0. Forms 12 and 13 split the key 0x00080009 into x
    // 9 (low word) and y 8 (high word). Form 8 with x 0 drops the whole cell, so y 7 is sent as 0.
    // Form 9 takes the id first and the stamp second.
    const Case cases[] = {
        {"form 1", [](CMsgAction& m) { return m.Create(7, 10, 11, 3, 9600, 77); }, TRUE,
         {now, 7, 77, 0, 0, 10, 11, 3, 0, 9600, 0}},
        {"form 1 id 0", [](CMsgAction& m) { return m.Create(0, 10, 11, 3, 9600, 77); }, FALSE, {}},
        {"form 2 clock", [](CMsgAction& m) { return m.Create(7, 1, 2, 4, 9559, WORD{5}, WORD{6}, 0); }, TRUE,
         {now, 7, 0x00060005, 0, 0, 1, 2, 4, 0, 9559, 0}},
        {"form 2 stamp", [](CMsgAction& m) { return m.Create(7, 1, 2, 4, 9559, WORD{5}, WORD{6}, 1234); }, TRUE,
         {1234, 7, 0x00060005, 0, 0, 1, 2, 4, 0, 9559, 0}},
        {"form 2 id 0", [](CMsgAction& m) { return m.Create(0, 1, 2, 4, 9559, WORD{5}, WORD{6}, 1234); }, FALSE, {}},
        {"form 3", [](CMsgAction& m) { return m.Create(7, 9600); }, TRUE, {now, 7, 0, 0, 0, 0, 0, 0, 0, 9600, 0}},
        {"form 3 id 0", [](CMsgAction& m) { return m.Create(0, 9600); }, FALSE, {}},
        {"form 4", [](CMsgAction& m) { return m.CreateValued(1, 7, 88, 9600); }, TRUE,
         {1, 7, 88, 0, 0, 0, 0, 0, 0, 9600, 0}},
        {"form 4 value 0", [](CMsgAction& m) { return m.CreateValued(0, 7, 88, 9600); }, FALSE, {}},
        {"form 4 id 0", [](CMsgAction& m) { return m.CreateValued(1, 0, 88, 9600); }, FALSE, {}},
        {"form 5", [](CMsgAction& m) { return m.CreateValuedDir(9, 5, 88, 9600); }, TRUE,
         {9, 0, 88, 0, 0, 0, 0, 5, 0, 9600, 0}},
        {"form 5 value 0", [](CMsgAction& m) { return m.CreateValuedDir(0, 5, 88, 9600); }, FALSE, {}},
        {"form 6 value 0 allowed", [](CMsgAction& m) { return m.CreateValuedMarked(0, 7, 88, 9600); }, TRUE,
         {0, 7, 88, 0, 0, 0, 0, 0, 0, 9600, 0}},
        {"form 6 id 0", [](CMsgAction& m) { return m.CreateValuedMarked(1, 0, 88, 9600); }, FALSE, {}},
        {"form 7", [](CMsgAction& m) { return m.CreateValuedMarked(3, 7, 9600); }, TRUE,
         {3, 7, 0, 0, 0, 0, 0, 0, 0, 9600, 0}},
        {"form 7 value 0", [](CMsgAction& m) { return m.CreateValuedMarked(0, 7, 9600); }, FALSE, {}},
        {"form 8", [](CMsgAction& m) { return m.CreateValuedCell(3, 7, 4, 7, 9600); }, TRUE,
         {3, 7, 0, 0, 0, 4, 7, 0, 0, 9600, 0}},
        {"form 8 x 0", [](CMsgAction& m) { return m.CreateValuedCell(3, 7, 0, 7, 9600); }, TRUE,
         {3, 7, 0, 0, 0, 0, 0, 0, 0, 9600, 0}},
        {"form 8 id 0", [](CMsgAction& m) { return m.CreateValuedCell(3, 0, 4, 7, 9600); }, FALSE, {}},
        {"form 9", [](CMsgAction& m) { return m.CreateValuedDirMarked(7, 3, 88, 2, 9600); }, TRUE,
         {3, 7, 88, 0, 0, 0, 0, 2, 0, 9600, 0}},
        {"form 9 data 0", [](CMsgAction& m) { return m.CreateValuedDirMarked(7, 3, 0, 2, 9600); }, FALSE, {}},
        {"form 9 value 0", [](CMsgAction& m) { return m.CreateValuedDirMarked(7, 0, 88, 2, 9600); }, FALSE, {}},
        {"form 10", [](CMsgAction& m) { return m.CreateValuedCellDir(3, 4, 5, 6, 9600, 88); }, TRUE,
         {3, 0, 88, 0, 0, 4, 5, 6, 0, 9600, 0}},
        {"form 10 value 0", [](CMsgAction& m) { return m.CreateValuedCellDir(0, 4, 5, 6, 9600, 88); }, FALSE, {}},
        {"form 11 id 0", [](CMsgAction& m) { return m.CreateUnstamped(0, 88, 9600); }, TRUE,
         {0, 0, 88, 0, 0, 0, 0, 0, 0, 9600, 0}},
        {"form 12", [](CMsgAction& m) { return m.CreateKeyed(7, 0x00080009, 9600); }, TRUE,
         {0, 7, 0, 0, 0, 9, 8, 0, 0, 9600, 0}},
        {"form 13", [](CMsgAction& m) { return m.CreateValuedKeyed(3, 7, 88, 9600, 0x00080009); }, TRUE,
         {3, 7, 88, 0, 0, 9, 8, 0, 0, 9600, 0}},
        {"form 13 id 0", [](CMsgAction& m) { return m.CreateValuedKeyed(3, 0, 88, 9600, 1); }, FALSE, {}},
    };
    for (const Case& c : cases) {
        CMsgAction msg;
        // A refused build writes nothing: an earlier build's bytes stay.
        ASSERT_TRUE(msg.CreateUnstamped(55, 66, 9999));
        // The earlier build also tests the successful cases: form 3 sets no data, so it must show
        // 0 and not the 66 left from before.
        const std::string before(msg.GetBuf(), CMsgAction::MSG_SIZE);
        EXPECT_EQ(c.ok, c.build(msg)) << c.name;
        if (!c.ok) {
            EXPECT_EQ(before, std::string(msg.GetBuf(), CMsgAction::MSG_SIZE)) << c.name;
            // A refused case has an empty expected value, so the field checks must be skipped.
            continue;
        }
        const Built b = Read(msg);
        EXPECT_EQ(28, b.size) << c.name;
        EXPECT_EQ(1010, b.type) << c.name;
        EXPECT_EQ(c.expected.stamp, b.stamp) << c.name;
        EXPECT_EQ(c.expected.id, b.id) << c.name;
        EXPECT_EQ(c.expected.x, b.x) << c.name;
        EXPECT_EQ(c.expected.y, b.y) << c.name;
        EXPECT_EQ(c.expected.dir, b.dir) << c.name;
        EXPECT_EQ(c.expected.data, b.data) << c.name;
        EXPECT_EQ(c.expected.action, b.action) << c.name;
        EXPECT_EQ(0, b.gap18) << c.name;
        EXPECT_EQ(0, b.gap26) << c.name;
    }
}

TEST_F(MsgActionTest, LoginChainCodesCarryTheHeroIdOnExactlyOneStep) {
    // Twelve codes, and the marked one is picked by the hero id modulo 12, as the next test shows
    // with 1000008.
    const int chain[] = {9541, 9542, 9543, 9554, 9555, 9557, 9605, 9716, 9636, 9834, 9638, 9639};
    // These ids leave the remainders 4, 9, 7 and 3. The last one also needs unsigned arithmetic:
    // taken as a signed -1 it would have the remainder -1 and match no step.
    for (OBJID idHero : {OBJID{1000000}, OBJID{1000005}, OBJID{1999999999}, OBJID{0xFFFFFFFF}}) {
        g_objHero.SetID(idHero);
        int nMarked = 0;
        for (int nAction : chain) {
            CMsgAction msg;
            ASSERT_TRUE(msg.Create(idHero, 0, 0, 0, nAction, 77));
            const DWORD dwData = Read(msg).data;
            // The 77 handed to the builder must never come through: a chain code carries either 0
            // or the hero id.
            EXPECT_TRUE(dwData == 0 || dwData == idHero) << nAction;
            nMarked += dwData == idHero;
        }
        EXPECT_EQ(1, nMarked) << idHero;
    }
    // Other codes keep their data.
    g_objHero.SetID(kHeroId);
    CMsgAction msg;
    ASSERT_TRUE(msg.Create(kHeroId, 0, 0, 0, 9565, 77));
    // 9565 is not in the chain, so the caller's 77 survives, while 9542 below is and loses it.
    EXPECT_EQ(77u, Read(msg).data);
    ASSERT_TRUE(msg.Create(kHeroId, 0, 0, 0, 9542, 77));
    EXPECT_NE(77u, Read(msg).data);
}

TEST_F(MsgActionTest, TheMarkedStepFollowsTheOffsetSetting) {
    EXPECT_EQ(1000008u, ActionDataMarker(9541, 0, 1000008));  // 1000008 % 12 == 0: step 0
    EXPECT_EQ(0u, ActionDataMarker(9542, 0, 1000008));
    // An offset of 1 moves the mark one step on: 1000008 has remainder 0, so it now falls on step
    // 1, code 9542. The file counts only after the reload.
    m_folder.Write("ini/network.ini", "[LoginChain]\nOffset=1\n");
    ReloadNetSettings();
    EXPECT_EQ(0u, ActionDataMarker(9541, 0, 1000008));
    EXPECT_EQ(1000008u, ActionDataMarker(9542, 0, 1000008));
    // The settings stay loaded in the process, so the file is emptied and read again to give later
    // tests the default offset.
    m_folder.Write("ini/network.ini", "");
    ReloadNetSettings();
}

TEST_F(MsgActionTest, CodesWithoutHandlerChangeNothing) {
    Connect();
    // 0 and 65535 are the ends of the code's range. Each code is sent for the hero and for the
    // unknown role 4242, so the checks below also show that these codes do not query an unknown
    // role.
    for (WORD action : {WORD{9529}, WORD{9500}, WORD{9929}, WORD{0}, WORD{65535}}) {
        Run(Action(kHeroId, action, 5, 40, 41, 3));
        Run(Action(4242, action, 5, 40, 41, 3));
    }
    EXPECT_TRUE(NothingSent());
    EXPECT_TRUE(Commands().empty());
    // A code without a handler gives null, so a caller must test the result before calling it.
    EXPECT_EQ(nullptr, CMsgAction::GetHandler(9527));
    EXPECT_EQ(nullptr, CMsgAction::GetHandler(9929));
}

TEST_F(MsgActionTest, UnknownRoleIsQueriedOnceFromTheConfirmedCell) {
    Connect();
    // This cell differs from the 40, 41 in the packets, so the query shows which of the two it was
    // built from.
    g_objHero.SetServerPos(61, 62, 0);
    // The same unknown id is asked for again with each code: there is one query per packet, not
    // one per role.
    for (WORD action : {WORD{9528}, WORD{9530}, WORD{9546}, WORD{9563}}) {
        Run(Action(1234567, action, 5, 40, 41, 3));
        testkit::PacketReader r(SentOne());
        EXPECT_EQ(1010, r.Type());
        // Offset 8 is the id, past size, type and stamp. It holds the hero as the asker, while the
        // unknown role travels in data at offset 20.
        r.Seek(8);
        EXPECT_EQ(kHeroId, r.U32());
        EXPECT_EQ(61, r.U16());
        EXPECT_EQ(62, r.U16());
        EXPECT_EQ(static_cast<uint16_t>(g_objHero.GetDir()), r.U16());
        r.Seek(20);
        EXPECT_EQ(1234567u, r.U32());
        EXPECT_EQ(9565, r.U16());
    }
    // The hero's name has no PM in it here, so the queries leave no chat line. The next test
    // covers the other case.
    EXPECT_TRUE(testkit::ChatLines().empty());
    // Another code about an unknown role is ignored.
    Run(Action(1234567, 9600));
    EXPECT_TRUE(NothingSent());
}

TEST_F(MsgActionTest, QueryShowsAChatLineForAPmHero) {
    Connect();
    // PM in the middle of the name is enough. The chat line comes on top of the query, which is
    // still sent.
    g_objHero.SetName("xPMx");
    Run(Action(1234567, 9528));
    EXPECT_EQ(28u, SentOne().size());
    const auto& lines = testkit::ChatLines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("QueryPlayer: 1234567", lines[0].strText);
    EXPECT_EQ(2005u, lines[0].dwChannel);
    EXPECT_EQ(0xff0000u, lines[0].dwColor);
}

TEST_F(MsgActionTest, ShortAndBadPacketsReadZerosAndNeverCrash) {
    Connect();
    struct Case {
        const char* name;
        std::string packet;
    };
    // The id lies at offsets 8 to 11 and the code at 24 and 25. A cut at 10 therefore halves the
    // id, one at 24 drops the code and one at 25 leaves half of it.
    const std::string full = Action(1234567, 9528, 9);
    const Case cases[] = {
        {"header only", testkit::PacketWriter(1010).Build()},
        {"id cut", full.substr(0, 10)},
        {"code missing", full.substr(0, 24)},
        {"code half", full.substr(0, 25)},
    };
    for (const Case& c : cases) {
        std::string packet = c.packet;
        // The size field must match the shortened length or CreateMsg would refuse the packet
        // before any field is read. The longest cut has 25 bytes, so the low byte holds it and the
        // high byte is 0.
        packet[0] = static_cast<char>(packet.size());
        packet[1] = 0;
        // An earlier full message leaves its bytes in the static object.
        Run(full);
        // This takes the full message's query off the wire. If the cut packet then read the
        // leftover id and code 9528, a second query would show up below.
        ASSERT_EQ(28u, SentOne().size());
        Run(packet);
        EXPECT_TRUE(NothingSent()) << c.name;
    }
    // A size field that disagrees with the length is refused.
    EXPECT_EQ(nullptr, CreateMsg(full.data(), 20));
}

}  // namespace
