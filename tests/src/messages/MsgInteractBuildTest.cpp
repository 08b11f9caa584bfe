// The interaction builders: their refusals, the layout on the wire and the
// level scrambled with the sender's clock.
#include <gtest/gtest.h>

#include <string>

#include "messages/MsgInteract.h"
#include "network/MsgScramble.h"
#include "network/NetSettings.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/Packet.h"
#include "tests/support/VirtualClock.h"

namespace {

// Takes the length from the message, because the packet contains zero bytes that would end a plain
// C string.
std::string Bytes(const CMsgInteract& msg) { return std::string(msg.GetBuf(), msg.GetSize()); }

// Settings are read again in SetUp, when the folder member already exists. The clock starts at a
// fixed value because its low byte, 0xAB at first, goes into the scrambled level.
class MsgInteractBuildTest : public ::testing::Test {
protected:
    void SetUp() override { ReloadNetSettings(); }
    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{0x0102ABu};
};

TEST_F(MsgInteractBuildTest, RefusedIdsWriteNothing) {
    struct Case {
        const char* name;
        int form;  // 0 magic, 1 data, 2 cell
        OBJID sender, target;
        bool ok;
    };
    // A sender is needed in all three forms. Target 0 is allowed in the magic form alone, where a
    // cell can be given without a target.
    const Case cases[] = {
        {"magic, sender 0", 0, 0, 5, false},     {"magic, target 0", 0, 5, 0, true},
        {"data, sender 0", 1, 0, 5, false},      {"data, target 0", 1, 5, 0, false},
        {"cell, sender 0", 2, 0, 5, false},      {"cell, target 0", 2, 5, 0, false},
        {"cell, both given", 2, 5, 6, true},     {"data, both given", 1, 5, 6, true},
    };
    for (const Case& c : cases) {
        CMsgInteract msg;
        BOOL ok = FALSE;
        // The overload is chosen by the number and type of the arguments, hence the unsigned
        // suffix on 77u and 0u below.
        if (c.form == 0) ok = msg.Create(INTERACT_MAGICATTACK, c.sender, c.target, 1, 2, 1001, 3, 4);
        if (c.form == 1) ok = msg.Create(INTERACT_RANGEDATTACK, c.sender, c.target, 77u);
        if (c.form == 2) ok = msg.Create(INTERACT_MELEEATTACK, c.sender, c.target, 1, 2, 0u);
        EXPECT_EQ(ok != FALSE, c.ok) << c.name;
        // A refused call must leave the message empty, with size 0, so that no half-built packet
        // can be sent.
        EXPECT_EQ(msg.GetSize(), c.ok ? 32 : 0) << c.name;
    }
}

TEST_F(MsgInteractBuildTest, TheThreeFormsLayTheirFields) {
    {
        CMsgInteract msg;
        ASSERT_TRUE(msg.Create(INTERACT_MELEEATTACK, 1000123, 400100, 33, 44, 9u));
        // The layout adds up to 32 bytes: header, time stamp, sender, target, two cell words,
        // action, a zero word and two double words.
        EXPECT_EQ(Bytes(msg), testkit::PacketWriter(1022).U32(m_clock.Now()).U32(1000123).U32(400100).U16(33).U16(44)
                                  .U16(2).U16(0).U32(9).U32(0).Build());
    }
    {
        CMsgInteract msg;
        // The data value fills the place of the two cell words. Its low half goes first, so
        // 0x00500040 reads as 0x40 and then 0x50.
        ASSERT_TRUE(msg.Create(INTERACT_RANGEDATTACK, 1000123, 400100, 0x00500040u));
        EXPECT_EQ(Bytes(msg), testkit::PacketWriter(1022).U32(m_clock.Now()).U32(1000123).U32(400100).U16(0x40)
                                  .U16(0x50).U16(25).U16(0).U32(0).U32(0).Build());
    }
    {
        // A builder call on a used object writes only its own fields.
        CMsgInteract msg;
        // All bits are set in the double word that the magic form reuses for type and level, so a
        // part not rewritten by the next call would show.
        ASSERT_TRUE(msg.Create(INTERACT_MELEEATTACK, 1, 2, 3, 4, 0xFFFFFFFFu));
        m_clock.Advance(0x21);
        ASSERT_TRUE(msg.Create(INTERACT_SKILLCMD, 1000123, 0, 7, 8, 1190, 3, 6));
        // The stamp's low byte goes into the high byte and the level is added: after the advance
        // the clock ends in 0xCC, so level 3 gives 0xCC03 before the mask. The call's last
        // argument, 6, does not appear in the expected bytes.
        const WORD level = static_cast<WORD>(((m_clock.Now() & 0xFF) << 8) + 3) ^ GetNetSettings().scramble.usLevelMask;
        EXPECT_EQ(Bytes(msg), testkit::PacketWriter(1022).U32(m_clock.Now()).U32(1000123).U32(0).U16(7).U16(8)
                                  .U16(20).U16(0).U16(1190).U16(level).U32(0).Build());
        WORD back = 0;
        // Undoing it needs the very stamp and magic type that were sent, since both take part in
        // the scrambling.
        EXPECT_TRUE(UnscrambleMagicLevel(m_clock.Now(), 1190, level, &back));
        EXPECT_EQ(back, 3);
    }
}

TEST_F(MsgInteractBuildTest, AMagicAttackRoundTripsThroughTheServersUnscrambling) {
    const OBJID idSender = 1000123;
    // Taken from the settings' own list, because a type found there gets a second mask on its
    // level. Type 1190 above was expected with the first mask only.
    const WORD type = static_cast<WORD>(GetNetSettings().scramble.dwMaskedType[0]);
    CMsgInteract msg;
    // Create does not scramble the target or the cell. The caller does it beforehand, keyed by the
    // sender's id, while the level is scrambled inside Create.
    ASSERT_TRUE(msg.Create(INTERACT_MAGICATTACK, idSender, ScrambleTargetId(idSender, 400100),
                           ScramblePosX(idSender, 61), ScramblePosY(idSender, 62), type, 7, 5));
    testkit::PacketReader r(Bytes(msg));
    r.Seek(4);
    // Kept for later, as the level can be recovered only with the stamp in this packet. The reads
    // that follow depend on their order, each moving the reader on.
    const DWORD stamp = r.U32();
    EXPECT_EQ(r.U32(), idSender);
    EXPECT_EQ(UnscrambleTargetId(idSender, r.U32()), 400100u);
    EXPECT_EQ(UnscramblePosX(idSender, r.U16()), 61);
    EXPECT_EQ(UnscramblePosY(idSender, r.U16()), 62);
    EXPECT_EQ(r.U16(), INTERACT_MAGICATTACK);
    // Steps over the zero word between the action and the magic type.
    r.U16();
    EXPECT_EQ(r.U16(), type);
    const WORD wire = r.U16();
    // With a stamp ending in 0xAB, level 7 becomes 0xAB07 and is then combined with both masks.
    // The cast cuts the result to the 16 bits on the wire.
    EXPECT_EQ(wire, static_cast<WORD>((((stamp & 0xFF) << 8) + 7) ^ GetNetSettings().scramble.usLevelMask ^
                                      GetNetSettings().scramble.usLevelMask2));
    WORD level = 0;
    EXPECT_TRUE(UnscrambleMagicLevel(stamp, type, wire, &level));
    EXPECT_EQ(level, 7);
}

}  // namespace
