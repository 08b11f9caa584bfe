/*
 * Checks that CMsgReader stays inside a message's declared size and inside the fixed buffer.
 * Packets from testkit::PacketWriter are laid over a dirty buffer, then numbers, raw bytes, texts,
 * record counts and string packs are read up to the boundary and past it. A number that does not
 * fit reads as zero, while bytes and texts keep the part that does.
 */
#include "messages/MsgReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/Packet.h"

namespace {

// A packet buffer as the factory's static object holds it: the new message
// over the bytes an earlier, longer one left behind.
struct StaleBuffer {
    char buf[CNetMsg::MSG_BUF_SIZE];
    explicit StaleBuffer(const std::string& packet) {
        // The filler is nonzero, so a zero read past the packet comes from the reader's bounds
        // check and not from empty memory.
        std::memset(buf, 0x5A, sizeof buf);
        std::memcpy(buf, packet.data(), packet.size());
    }
};

TEST(MsgReaderTest, FieldsBeyondTheSizeReadAsZero) {
    // The 4-byte header and 4 + 2 + 1 bytes of fields make 11, so offset 10 is the last valid one.
    StaleBuffer p(testkit::PacketWriter(1055).U32(0x11223344).U16(0x5566).U8(0x77).Build());
    CMsgReader reader(p.buf);
    EXPECT_EQ(11u, reader.GetSize());
    EXPECT_EQ(0x11223344u, reader.U32(4));
    EXPECT_EQ(0x5566u, reader.U16(8));
    EXPECT_EQ(0x77u, reader.U8(10));
    EXPECT_EQ(0u, reader.U8(11));
    EXPECT_EQ(0u, reader.U16(10));  // straddles the end
    EXPECT_EQ(0u, reader.U32(8));
    EXPECT_EQ(0u, reader.U32(0xFFFFFFF0u));
    EXPECT_EQ(0u, reader.U64(4));
    BYTE bytes[6];
    // Three of the six bytes exist (offsets 8 to 10); they are copied and the rest is zeroed.
    reader.Bytes(8, 6, bytes);
    EXPECT_EQ(0x66, bytes[0]);
    EXPECT_EQ(0x77, bytes[2]);
    EXPECT_EQ(0, bytes[3]);
    EXPECT_EQ(0, bytes[5]);
}

TEST(MsgReaderTest, SizeAboveTheBufferIsCutToTheBuffer) {
    char buf[CNetMsg::MSG_BUF_SIZE] = {};
    buf[0] = static_cast<char>(0xFF);
    buf[1] = static_cast<char>(0xFF);
    buf[1020] = 9;
    CMsgReader reader(buf);
    EXPECT_EQ(1024u, reader.GetSize());
    EXPECT_EQ(9u, reader.U32(1020));
    // Offset 1022 would need bytes up to 1025, past the 1024 kept.
    EXPECT_EQ(0u, reader.U32(1022));
    EXPECT_EQ(0u, CMsgReader(nullptr).U32(0));
}

TEST(MsgReaderTest, TextsEndInsideTheirFieldTheMessageAndTheBuffer) {
    struct Case {
        std::string field;  // the field's bytes on the wire
        unsigned width;     // the field's width
        int bufSize;        // the caller's buffer
        size_t cut;         // bytes of the packet kept (0: all)
        std::string expected;
    } cases[] = {
        {std::string("abc\0zz", 6), 6, 32, 0, "abc"},
        {"abcdefgh", 8, 32, 0, "abcdefgh"},  // full field, no terminator
        {"abcdefgh", 8, 5, 0, "abcd"},
        {"ab\xB0\xA1xy", 6, 4, 0, "ab"},  // a GBK pair is never split
        {"abcdefgh", 8, 32, 4 + 3, "abc"},  // the message ends inside the field
    };
    for (const Case& c : cases) {
        testkit::PacketWriter w(1052);
        w.Bytes(c.field);
        std::string packet = w.Build();
        // The cut includes the 4 header bytes: 7 leaves "abc", though the reader still asks for
        // width 8.
        if (c.cut) packet = testkit::PacketWriter(1052).Bytes(c.field.substr(0, c.cut - 4)).Build();
        StaleBuffer p(packet);
        CMsgReader reader(p.buf);
        char out[64];
        std::memset(out, 'X', sizeof out);
        const int len = reader.Text(4, c.width, out, c.bufSize);
        EXPECT_EQ(c.expected, std::string(out)) << c.field;
        EXPECT_EQ(static_cast<int>(c.expected.size()), len);
        // This overload has no caller's buffer to limit it, so just the common prefix is compared.
        EXPECT_EQ(c.expected, reader.Text(4, c.width).substr(0, c.expected.size()));
    }
}

TEST(MsgReaderTest, CountsAreCutToTheRecordsInsideAndTheCapacity) {
    // Records start at offset 6; the 41 bytes there hold three of 12 bytes, and the 5 left over do
    // not count.
    StaleBuffer p(testkit::PacketWriter(2036).U16(200).Zeros(12 * 3 + 5).Build());
    CMsgReader reader(p.buf);
    EXPECT_EQ(3u, reader.Count(200, 6, 12));
    EXPECT_EQ(2u, reader.Count(200, 6, 12, 2));
    EXPECT_EQ(1u, reader.Count(1, 6, 12));
    EXPECT_EQ(0u, reader.Count(5, 2000, 12));
}

TEST(MsgReaderTest, StringPackIsReadOnlyUpToTheSize) {
    const std::string whole = testkit::PacketWriter(1015).U32(7).Strings({"one", "", "three"}).Build();
    StaleBuffer p(whole);
    CMsgReader reader(p.buf);
    EXPECT_EQ(3u, reader.GetStrAmount(8));
    EXPECT_EQ("one", reader.GetString(8, 0));
    EXPECT_EQ("", reader.GetString(8, 1));
    EXPECT_EQ("three", reader.GetString(8, 2));
    char small[4];
    // "three" needs 6 bytes with its terminator: the call fails and empties the buffer instead of
    // shortening the text.
    EXPECT_FALSE(reader.GetString(8, 2, small, sizeof small));
    EXPECT_STREQ("", small);
    EXPECT_FALSE(reader.GetString(8, 3, small, sizeof small));

    // The same pack cut inside its last string: that string is missing.
    std::string cut = whole.substr(0, whole.size() - 2);
    cut[0] = static_cast<char>(cut.size());
    StaleBuffer q(cut);
    CMsgReader cutReader(q.buf);
    EXPECT_EQ("one", cutReader.GetString(8, 0));
    EXPECT_EQ("", cutReader.GetString(8, 2));
    char buf[16];
    EXPECT_FALSE(cutReader.GetString(8, 2, buf, sizeof buf));
}

}  // namespace
