// The builders of the messages the hero sends, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "messages/MsgAction.h"
#include "messages/MsgMapRole2230.h"
#include "messages/MsgRoleAction2241.h"
#include "messages/MsgTalk.h"
#include "messages/MsgWalkData3007.h"
#include "messages/MsgWalkEx.h"
#include "tests/support/Packet.h"
#include "tests/support/VirtualClock.h"

namespace {

// Builds each outgoing message with Create and reads the packet back field by field, so a moved,
// resized or reordered field fails. The reader gets a copy of the bytes, so it must be taken anew
// after each Create. Each read moves on by the field's width, and Seek jumps to an offset from the
// packet's start. A virtual clock fixes the time stamps.
testkit::PacketReader ReaderOf(const CNetMsg& msg) { return testkit::PacketReader(std::string(msg.GetBuf(), msg.GetSize())); }

TEST(HeroRequestMessages, ActionFormsWriteTheirFields) {
    testkit::VirtualClock clock(4321);
    CMsgAction msg;
    EXPECT_FALSE(msg.Create(0, 1, 2, 3, 9528, 5));
    // The fields lie at 4 stamp, 8 id, 12 and 14 cell, 16 direction, 18 zero, 20 data and 24
    // action code. An id of 0 is refused before this.
    ASSERT_TRUE(msg.Create(1000001, 12, 14, 6, 9565, 77));
    auto r = ReaderOf(msg);
    EXPECT_EQ(r.Size(), 28);
    EXPECT_EQ(r.Type(), 1010);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 4321u);
    EXPECT_EQ(r.U32(), 1000001u);
    EXPECT_EQ(r.U16(), 12);
    EXPECT_EQ(r.U16(), 14);
    EXPECT_EQ(r.U16(), 6);
    EXPECT_EQ(r.U16(), 0);
    EXPECT_EQ(r.U32(), 77u);
    EXPECT_EQ(r.U16(), 9565);
    // The cell form: the data as two halves, a given stamp or the clock.
    ASSERT_TRUE(msg.Create(1000001, 1, 2, 3, actionChgMap, 40, 50, 1234));
    r = ReaderOf(msg);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 1234u);
    // The four data bytes at 20 hold 40 and 50 as two 16-bit halves in this form.
    r.Seek(20);
    EXPECT_EQ(r.U16(), 40);
    EXPECT_EQ(r.U16(), 50);
    // A stamp of 0 means none was given, so the clock's 4321 is written.
    ASSERT_TRUE(msg.Create(1000001, 1, 2, 3, actionChgMap, 40, 50, 0));
    r = ReaderOf(msg);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 4321u);
    // The short form clears what an earlier build wrote.
    ASSERT_TRUE(msg.Create(1000002, actionRevive));
    r = ReaderOf(msg);
    r.Seek(8);
    EXPECT_EQ(r.U32(), 1000002u);
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_EQ(r.U16(), actionRevive);
}

TEST(HeroRequestMessages, LoginChainCodesCarryTheMarkerNotTheData) {
    const OBJID idHero = 1000005;
    int nCarrying = 0;
    for (int nAction : {9541, 9542, 9543, 9554, 9555, 9557, 9605, 9716, 9636, 9834, 9638, 9639}) {
        const DWORD dw = ActionDataMarker(nAction, 77, idHero);
        EXPECT_TRUE(dw == 0 || dw == idHero) << nAction;
        // Adds 1 for a code that carries the hero's id, so the total shows that exactly one of the
        // twelve does and the others give 0. The data, 77, is given back for a code outside the
        // list.
        nCarrying += dw == idHero;
    }
    EXPECT_EQ(nCarrying, 1);
    EXPECT_EQ(ActionDataMarker(9565, 77, idHero), 77u);
}

TEST(HeroRequestMessages, WalkAndPathMessages) {
    testkit::VirtualClock clock(99);
    CMsgWalkEx walk;
    EXPECT_FALSE(walk.Create(0, 1, 2, 3, 0));
    // 8 * 30 + 5 is 245, which fits the one byte it is written to and is kept whole, not reduced
    // to 5. The cell's 300 and 301 need 16 bits.
    ASSERT_TRUE(walk.Create(1000001, 300, 301, 8 * 30 + 5, 20));
    auto r = ReaderOf(walk);
    EXPECT_EQ(r.Size(), 20);
    EXPECT_EQ(r.Type(), 3005);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 99u);
    EXPECT_EQ(r.U32(), 1000001u);
    EXPECT_EQ(r.U16(), 300);
    EXPECT_EQ(r.U16(), 301);
    EXPECT_EQ(r.U8(), 245);
    EXPECT_EQ(r.U8(), 20);

    // Just three bytes long, so the oversized count at the end must be refused before a step is
    // read.
    const BYTE steps[3] = {1, 2, 7};
    CMsgWalkData3007 path;
    ASSERT_TRUE(path.Create(1000001, 10, 11, 3, 0, steps));
    r = ReaderOf(path);
    // 20 bytes come before the steps, then 3 steps and 3 zero bytes.
    EXPECT_EQ(r.Size(), 26);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 1000001u);
    EXPECT_EQ(r.U16(), 10);
    EXPECT_EQ(r.U16(), 11);
    EXPECT_EQ(r.U16(), 3);
    r.Seek(20);
    EXPECT_EQ(r.Bytes(3), std::string("\x01\x02\x07", 3));
    EXPECT_EQ(r.Bytes(3), std::string(3, '\0'));
    // A count past one packet is refused and the packet stays untouched.
    EXPECT_FALSE(path.Create(1000001, 10, 11, CMsgWalkData3007::MAX_STEPS + 1, 0, steps));
    EXPECT_EQ(path.GetSize(), 26);
}

TEST(HeroRequestMessages, RoleActionAndMapRole) {
    CMsgRoleAction2241 jump;
    ASSERT_TRUE(jump.Create(1000001, 5, 6));
    auto r = ReaderOf(jump);
    EXPECT_EQ(r.Size(), 24);
    EXPECT_EQ(r.Type(), 2241);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 3);
    r.Seek(12);
    EXPECT_EQ(r.U32(), 1000001u);
    r.Seek(20);
    EXPECT_EQ(r.U16(), 5);
    EXPECT_EQ(r.U16(), 6);
    CMsgMapRole2230 move;
    // A first argument of 0 is accepted here, unlike in the action and walk messages, and goes out
    // as the byte at 8. The other two are written as full 32-bit values.
    ASSERT_TRUE(move.Create(0, 31, 32));
    r = ReaderOf(move);
    EXPECT_EQ(r.Size(), 20);
    r.Seek(8);
    EXPECT_EQ(r.U8(), 0);
    r.Seek(12);
    EXPECT_EQ(r.U32(), 31u);
    EXPECT_EQ(r.U32(), 32u);
}

TEST(HeroRequestMessages, TalkRefusesBadTexts) {
    CMsgTalk talk;
    // Each length sits on or just past a limit: 16 bytes pass for a name and 17 fail; 255 pass for
    // the text and 256 fail.
    const std::string s16(16, 'a'), s17(17, 'a'), w255(255, 'w'), w256(256, 'w'), w257(257, 'w');
    EXPECT_TRUE(talk.Create(s16.c_str(), "b", w255.c_str(), nullptr, 0, 0, 2007, -1));
    EXPECT_FALSE(talk.Create("a", "b", w256.c_str(), nullptr, 0, 0, 2007, -1));  // past a pack string
    EXPECT_FALSE(talk.Create(s17.c_str(), "b", "w", nullptr, 0, 0, 2007, -1));
    EXPECT_FALSE(talk.Create("a", s17.c_str(), "w", nullptr, 0, 0, 2007, -1));
    EXPECT_FALSE(talk.Create("a", "b", w257.c_str(), nullptr, 0, 0, 2007, -1));
    EXPECT_FALSE(talk.Create("a", "b", "w", s17.c_str(), 0, 0, 2007, -1));
    // Null is refused as the first name, though the fourth argument may be null, as the first call
    // shows.
    EXPECT_FALSE(talk.Create(nullptr, "b", "w", nullptr, 0, 0, 2007, -1));
    // The same text with a line feed is refused for 2017 and accepted for 2018, so the check
    // depends on that argument.
    EXPECT_FALSE(talk.Create("a", "b", "line\nfeed", nullptr, 0, 0, 2017, -1));
    EXPECT_TRUE(talk.Create("a", "b", "line\nfeed", nullptr, 0, 0, 2018, -1));
}

}  // namespace
