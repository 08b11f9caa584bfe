/*
 * Compares the packet cipher with a slow, plain model of the same algorithm, and send ciphers with
 * receive ciphers. A cipher is two 256-byte tables made from eight parameters, plus separate
 * 16-bit counters for enciphering and deciphering, so the bytes that come out depend on how many
 * went through before. Two objects agree only if they had the same parameters, the same key
 * changes and the same number of bytes in that direction. The tests therefore move both sides
 * forward together before they compare. The last test repeats the comparison for each choice of
 * kernels.
 */
#include "network/PacketCipher.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "network/NetSettings.h"

namespace {

// The cipher written out plainly from its definition, byte by byte.
struct Reference {
    // x and a are derived from t1 and t2 by Mix, which has to run again after any change to those
    // two.
    std::array<uint8_t, 256> t1{}, t2{}, x{}, a{};
    uint16_t enc = 0, dec = 0;

    explicit Reference(const uint8_t p[8]) {
        Fill(t1, p[0], p[1], p[2], p[3]);
        Fill(t2, p[4], p[5], p[6], p[7]);
        Mix();
    }
    // Stores the value before stepping it, so t[0] is the seed s itself. With 3, 7, 11 and seed
    // 200 the next entry is ((3 * 200 + 7) * 200 + 11) % 256 = 67.
    static void Fill(std::array<uint8_t, 256>& t, unsigned c1, unsigned c2, unsigned c3, unsigned s) {
        unsigned v = s;
        for (int i = 0; i < 256; ++i) {
            t[i] = static_cast<uint8_t>(v);
            v = ((c1 * v + c2) * v + c3) % 256;
        }
    }
    void Mix() {
        for (int i = 0; i < 256; ++i) {
            x[i] = t1[i] ^ t2[i];
            a[i] = t1[i] & t2[i];
        }
    }
    // The low byte of the counter picks from t1 and x, the high byte from t2 and a: at position
    // 258 (0x0102) these are entries 2 and 1. The order of XOR and addition matters, as additions
    // drop their carry. The counter moves on after both indexes are taken, wraps after 65536
    // bytes, and the two halves of the byte are swapped last.
    uint8_t Enc(uint8_t b) {
        const uint8_t lo = enc & 0xFF, hi = enc >> 8;
        b ^= t1[lo];
        b = static_cast<uint8_t>(b + x[lo]);
        b ^= t2[hi];
        b = static_cast<uint8_t>(b + a[hi]);
        ++enc;
        return static_cast<uint8_t>((b << 4) | (b >> 4));
    }
    // Squares each 16-bit half, which still fits 32 bits, and XORs the four bytes of the square,
    // lowest first, over every group of four entries. Key 3 gives 9 and 0: entries 0, 4, 8 and so
    // on of t1 change by XOR 9, and t2 stays. The counters are not touched.
    void Key(uint32_t key) {
        const uint32_t lo = key & 0xFFFF, hi = key >> 16;
        const uint32_t m1 = lo * lo, m2 = hi * hi;
        for (int w = 0; w < 64; ++w) {
            for (int i = 0; i < 4; ++i) {
                t1[w * 4 + i] ^= static_cast<uint8_t>(m1 >> (8 * i));
                t2[w * 4 + i] ^= static_cast<uint8_t>(m2 >> (8 * i));
            }
        }
        Mix();
    }
};

// Ciphers are given back through Release, so the smart pointer calls that instead of delete.
struct CipherDeleter {
    void operator()(CPacketCipher* p) const {
        if (p) p->Release();
    }
};
using CipherPtr = std::unique_ptr<CPacketCipher, CipherDeleter>;

const uint8_t kParams[8] = {0x56, 0x2B, 0x91, 0x5C, 0x7A, 0x0F, 0x3D, 0xE3};
const uint8_t kOtherParams[8] = {3, 7, 11, 200, 9, 250, 13, 1};

CipherPtr Make(const uint8_t p[8]) { return CipherPtr(CreatePacketCipher(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7])); }

// Repeatable test bytes: the same seed gives the same string, and a shorter one is the start of a
// longer one.
std::string Pattern(size_t n, unsigned seed = 1) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        s[i] = static_cast<char>(seed >> 16);
    }
    return s;
}

// Works on its own copy of the text, so the caller's string stays plain, but the cipher's counter
// moves on by its length.
std::string Encrypt(CPacketCipher* c, std::string s) {
    c->Encrypt(s.data(), static_cast<int>(s.size()));
    return s;
}

std::string Decrypt(CPacketCipher* c, std::string s) {
    c->Decrypt(reinterpret_cast<unsigned char*>(s.data()), static_cast<int>(s.size()));
    return s;
}

// Encipher in calls of these sizes, starting at these stream positions.
struct SplitCase {
    const uint8_t* params;
    size_t skip;   // bytes enciphered before
    size_t total;  // bytes compared
    size_t chunk;  // size of each Encrypt call
};

class CipherAgainstReference : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CipherAgainstReference, EveryByteMatchesTheDefinition) {
    const SplitCase& c = GetParam();
    CipherPtr cipher = Make(c.params);
    Reference ref(c.params);
    std::string skip = Pattern(c.skip, 7);
    Encrypt(cipher.get(), skip);
    // The model has to pass over the same bytes, or the two would be compared at different stream
    // positions.
    for (char ch : skip) ref.Enc(static_cast<uint8_t>(ch));

    const std::string plain = Pattern(c.total, 3);
    std::string got;
    // The last piece may be shorter: 777 bytes in pieces of 17 end with one of 12.
    for (size_t at = 0; at < plain.size(); at += c.chunk) got += Encrypt(cipher.get(), plain.substr(at, c.chunk));
    std::string want;
    for (char ch : plain) want.push_back(static_cast<char>(ref.Enc(static_cast<uint8_t>(ch))));
    ASSERT_EQ(got, want);
    // The counter keeps 16 bits: after 65530 + 300 bytes it stands at 294.
    EXPECT_EQ(cipher->GetEncryptCounter(), static_cast<uint16_t>(c.skip + c.total));
}

// The splits put call borders at odd places in the 256-byte runs. The start at 65275 lies 261
// bytes before the counter wraps, so one call of 600 bytes crosses both the last run border and
// the wrap.
INSTANTIATE_TEST_SUITE_P(Splits, CipherAgainstReference,
                         ::testing::Values(SplitCase{kParams, 0, 4096, 4096}, SplitCase{kParams, 0, 1000, 1},
                                           SplitCase{kParams, 3, 777, 17}, SplitCase{kParams, 65530, 300, 7},
                                           SplitCase{kParams, 65536 - 256 - 5, 600, 600},
                                           SplitCase{kOtherParams, 250, 70000, 1024},
                                           SplitCase{kOtherParams, 0, 513, 33}));

TEST(PacketCipherTest, ReceiveCipherGivesBackEveryByteAcrossTheCounterWrap) {
    CipherPtr send = Make(kParams);
    CipherPtr recv = Make(kParams);
    std::string stream;
    std::string plain;
    // Packets of varied sizes until past two wraps of the 16-bit counter.
    for (unsigned i = 0; plain.size() < 2 * 65536 + 1000; ++i) {
        // Sizes run from 4 to 1024 bytes. The receiver later takes the joined stream in a single
        // call, so packet borders must leave no mark on the bytes.
        std::string packet = Pattern(4 + (i * 37) % 1021, i + 1);
        plain += packet;
        stream += Encrypt(send.get(), packet);
    }
    EXPECT_NE(stream, plain);
    EXPECT_EQ(Decrypt(recv.get(), stream), plain);
}

TEST(PacketCipherTest, DecipheringInOneCallOrThreeGivesTheSameBytes) {
    CipherPtr send = Make(kParams);
    const std::string plain = Pattern(3000);
    const std::string sealed = Encrypt(send.get(), plain);
    CipherPtr whole = Make(kParams);
    CipherPtr parts = Make(kParams);
    const std::string one = Decrypt(whole.get(), sealed);
    std::string three;
    // Each call goes on from the counter the last one left. A cipher that started over with each
    // call would get only the first thousand bytes right.
    for (int i = 0; i < 3; ++i) three += Decrypt(parts.get(), sealed.substr(i * 1000, 1000));
    EXPECT_EQ(one, plain);
    EXPECT_EQ(three, plain);
}

// The squares of two zero halves are zero, and XOR with zero leaves the tables as they were.
TEST(PacketCipherTest, KeyWithBothHalvesZeroChangesNothing) {
    CipherPtr keyed = Make(kParams);
    CipherPtr plain = Make(kParams);
    keyed->ChangeKey(0);
    const std::string data = Pattern(1500);
    EXPECT_EQ(Encrypt(keyed.get(), data), Encrypt(plain.get(), data));
}

TEST(PacketCipherTest, KeyMixesTheSquaresOfItsHalvesIntoTheTables) {
    // The first key has only its high half set and the second only its low half, so each table is
    // also tested alone. 66000 bytes go past the wrap and so reach every entry of both tables.
    for (uint32_t key : {0x00010000u, 0x00000003u, 0x12345678u, 0xFFFFFFFFu}) {
        CipherPtr cipher = Make(kParams);
        Reference ref(kParams);
        cipher->ChangeKey(key);
        ref.Key(key);
        const std::string data = Pattern(66000, key);
        std::string want;
        for (char ch : data) want.push_back(static_cast<char>(ref.Enc(static_cast<uint8_t>(ch))));
        EXPECT_EQ(Encrypt(cipher.get(), data), want) << std::hex << key;
    }
}

// A second key is XORed onto tables that hold the first. Here the low halves 7 and 0x200 have the
// squares 0x31 and 0x40000, so t1 changes by 0x40031 in all.
TEST(PacketCipherTest, KeysAddUp) {
    CipherPtr twice = Make(kParams);
    Reference ref(kParams);
    twice->ChangeKey(0x00050007);
    twice->ChangeKey(0x01000200);
    ref.Key(0x00050007);
    ref.Key(0x01000200);
    const std::string data = Pattern(300);
    std::string want;
    for (char ch : data) want.push_back(static_cast<char>(ref.Enc(static_cast<uint8_t>(ch))));
    EXPECT_EQ(Encrypt(twice.get(), data), want);
}

TEST(PacketCipherTest, KeyOnTheSendCipherOnlyLeavesTheReceiveSideWorking) {
    // The client keys its send cipher; the server keys its receive cipher the
    // same way and keeps its send cipher as it was.
    CipherPtr clientSend = Make(kParams), clientRecv = Make(kParams);
    CipherPtr serverSend = Make(kParams), serverRecv = Make(kParams);
    clientSend->ChangeKey(0xBEEF1234);
    serverRecv->ChangeKey(0xBEEF1234);
    const std::string up = Pattern(2000, 5), down = Pattern(2000, 6);
    EXPECT_EQ(Decrypt(serverRecv.get(), Encrypt(clientSend.get(), up)), up);
    EXPECT_EQ(Decrypt(clientRecv.get(), Encrypt(serverSend.get(), down)), down);
}

TEST(PacketCipherTest, CloneContinuesIdentically) {
    CipherPtr cipher = Make(kParams);
    cipher->ChangeKey(77);
    // The two directions move by different amounts, 12345 and 999, so a clone that mixed up the
    // counters would be noticed.
    Encrypt(cipher.get(), Pattern(12345));
    Decrypt(cipher.get(), Pattern(999));
    CipherPtr clone(cipher->Clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetEncryptCounter(), cipher->GetEncryptCounter());
    EXPECT_EQ(clone->GetDecryptCounter(), cipher->GetDecryptCounter());
    const std::string next = Pattern(70000, 9);
    // Had the clone shared its state with the original, the second of these calls would start
    // 70000 bytes further on and differ.
    EXPECT_EQ(Encrypt(clone.get(), next), Encrypt(cipher.get(), next));
    EXPECT_EQ(Decrypt(clone.get(), next), Decrypt(cipher.get(), next));
}

TEST(PacketCipherTest, ResetStartsBothCountersAgain) {
    CipherPtr cipher = Make(kParams);
    const std::string data = Pattern(100);
    const std::string first = Encrypt(cipher.get(), data);
    Decrypt(cipher.get(), first);
    cipher->Reset();
    EXPECT_EQ(cipher->GetEncryptCounter(), 0);
    EXPECT_EQ(cipher->GetDecryptCounter(), 0);
    // Back at position 0 the same plain bytes must give the same result as the first time.
    EXPECT_EQ(Encrypt(cipher.get(), data), first);
    // A null buffer and the reserved call have to return without harm; nothing else is expected of
    // them here.
    cipher->EncryptEx(nullptr, 5);
    cipher->Reserved(3);
    std::string viaEx = data;
    CipherPtr other = Make(kParams);
    other->EncryptEx(viaEx.data(), static_cast<int>(viaEx.size()));
    EXPECT_EQ(viaEx, first);
}

TEST(PacketCipherTest, DefaultParametersMakeTablesOfDistinctBytes) {
    // A table with repeated bytes would leave stream positions that encipher
    // alike; the chosen defaults give full-period generators.
    for (const BYTE* p : {NET_SETTINGS_DEFAULT.ucPacketCipher, NET_SETTINGS_DEFAULT.ucRecordCipher}) {
        for (int half = 0; half < 2; ++half) {
            std::array<uint8_t, 256> t{};
            // The first four parameters make one table and the last four the other. 256 different
            // bytes in 256 entries mean that each byte value occurs exactly once.
            Reference::Fill(t, p[half * 4], p[half * 4 + 1], p[half * 4 + 2], p[half * 4 + 3]);
            EXPECT_EQ(std::set<uint8_t>(t.begin(), t.end()).size(), 256u);
        }
    }
}

}  // namespace

namespace {

// The portable kernels and the widest ones of this processor give the bytes
// of the definition, at every start offset within a run and every length
// around the vector widths.
TEST(PacketCipherKernels, PortableAndWidestMatchTheDefinition) {
    for (BOOL bWidest : {FALSE, TRUE}) {
        // The text returned for the chosen kernels is added to failure messages, which tells the
        // two rounds apart.
        SCOPED_TRACE(UsePacketCipherKernels(bWidest));
        // The last start, 65465, leaves 71 bytes before the wrap: lengths up to 65 stay below it,
        // those from 255 on cross it.
        for (size_t skip : {0, 1, 15, 31, 63, 200, 255, 65535 - 70}) {
            for (size_t len : {1, 15, 16, 17, 31, 32, 33, 63, 64, 65, 255, 256, 257, 1000}) {
                CipherPtr send = Make(kParams);
                CipherPtr recv = Make(kParams);
                Reference ref(kParams);
                const std::string lead = Pattern(skip, 9);
                const std::string sent = Encrypt(send.get(), lead);
                // Brings the receive counter to the same position as the send counter before the
                // part under test.
                Decrypt(recv.get(), sent);
                for (char ch : lead) ref.Enc(static_cast<uint8_t>(ch));
                const std::string plain = Pattern(len, 5);
                std::string want;
                for (char ch : plain) want.push_back(static_cast<char>(ref.Enc(static_cast<uint8_t>(ch))));
                const std::string got = Encrypt(send.get(), plain);
                ASSERT_EQ(got, want) << skip << "+" << len;
                ASSERT_EQ(Decrypt(recv.get(), got), plain) << skip << "+" << len;
            }
        }
    }
    UsePacketCipherKernels(TRUE);
}

}  // namespace
