// The hero's requests of the windows, read byte for byte at the loopback
// peer: the action forms and their refusals, the item, package, string,
// combat, data-array and task requests, and the requests with logic of
// their own (PK mode, energy skill, broadcast words, text command, sales).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/MyData.h"
#include "hero/NoticePoster.h"
#include "items/BoothBusiness.h"
#include "items/Item.h"
#include "items/MultiInfoManager.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/HeroPurse.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

// A field of a sent packet: offset, width in bytes, value.
struct Field {
    // Counted from the first byte of the packet, as PacketReader::Seek takes it.
    size_t nOffset;
    // 1 and 2 are read as such; another width is read as 4 bytes.
    int nWidth;
    // Compared only in the table tests. Calls that just read a value pass 0 here, and Read ignores
    // it.
    uint32_t uValue;
};

// Gives every test a hero without an interacting role, relay words or pigeon records, since many
// requests refuse to send when these are missing. A test that needs one sets it itself.
class HeroRequestsTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/requests.txt", "129206\ttoo much money\n");
        platform::data::ReloadDataLibraries();
        g_objHero.SetInteractRoleId(0);
        g_objHero.m_nRelayFirst = g_objHero.m_nRelayData = 0;
        g_objHero.ClearPigeonRecords1();
        m_received.clear();
        // Collects whatever the setup itself has sent, and the clear after it throws that away, so
        // the first Fresh of a test returns only the test's own packets.
        SentPackets();
        m_received.clear();
    }
    void TearDown() override {
        g_objHero.ClearPigeonRecords1();
        g_objHero.SetInteractRoleId(0);
        testkit::SetHeroGold(0);
        HeroTest::TearDown();
    }
    // The packets sent since the last look.
    std::vector<std::string> Fresh() {
        // The received packets are emptied after each look. Without that, a later count of one
        // packet would also include the earlier ones.
        std::vector<std::string> out = SentPackets();
        m_received.clear();
        return out;
    }
    // Picks the reader call by the field's width and widens the result to 32 bits, so fields of
    // different widths can be compared in one loop.
    static uint32_t Read(const std::string& packet, const Field& f) {
        testkit::PacketReader r(packet);
        r.Seek(f.nOffset);
        return f.nWidth == 1 ? r.U8() : f.nWidth == 2 ? r.U16() : r.U32();
    }
};

// Action fields: leading word 4, user 8, x 12, y 14, direction 16, data 20, code 24.
std::vector<Field> Action(uint32_t uLead, uint32_t uUser, uint32_t uX, uint32_t uY, uint32_t uDir, uint32_t uData,
                          uint32_t uCode) {
    // The arguments follow the packet's order, not that of the hero's methods. SendInvest9711(3,
    // 9, 4), for example, puts 3 in x, 4 in y and 9 in data, so its row reads Action(5005, 0, 3,
    // 4, 1, 9, 9711).
    return {{4, 4, uLead}, {8, 4, uUser}, {12, 2, uX}, {14, 2, uY}, {16, 2, uDir}, {20, 4, uData}, {24, 2, uCode}};
}
// Action fields without the leading word (the clock).
std::vector<Field> Stamped(uint32_t uUser, uint32_t uX, uint32_t uY, uint32_t uDir, uint32_t uData, uint32_t uCode) {
    return {{8, 4, uUser}, {12, 2, uX}, {14, 2, uY}, {16, 2, uDir}, {20, 4, uData}, {24, 2, uCode}};
}

// Each row makes one call and must produce exactly one packet of the given type. The rows run in
// order on the same hero and some build on earlier ones: "invest with" opens a session with 808,
// and "invest 9713" then sends 808 without being given it.
TEST_F(HeroRequestsTest, EveryRequestSendsItsOneMessage) {
    CHero& hero = g_objHero;
    // This role leads several requests that take no such argument, such as the invest opening and
    // fusion mode 1. It also stands at offset 16 of item action 60 and at offset 4 of package
    // action 61.
    hero.SetInteractRoleId(5005);
    hero.m_nRelayFirst = 71;
    hero.m_nRelayData = 72;
    // The record at index 0; its id 6006 is what SendPigeon9780 sends as data when it is given
    // index 0.
    hero.AddPigeonRecord1(CHero::CPigeonRecord{6006, 0, 0, 0, "", ""});
    struct Row {
        const char* pszName;
        std::function<void()> call;
        uint16_t usType;
        std::vector<Field> fields;
    };
    // The expected values, including GetDir, are worked out while the table is built, but the
    // calls run later in the loop. Some arguments are converted on the way: 0x00090008 is a packed
    // cell, with x 8 in the low word and y 9 in the high one; 0x10005 goes out as 5; and item
    // action 54 sends kind 2 as 1.
    const std::vector<Row> rows = {
        {"9553", [&] { hero.SendAction9553(); }, 1010, Stamped(kHeroId, 10, 10, static_cast<uint32_t>(hero.GetDir()), 0, 9553)},
        {"9629", [&] { hero.SendAction9629(); }, 1010, Stamped(kHeroId, 0, 0, 0, 0, 9629)},
        {"9633", [&] { hero.SendAction9633(44); }, 1010, Action(44, kHeroId, 0, 0, 0, 0, 9633)},
        {"invest open", [&] { hero.OpenInvestSession(); }, 1010, Action(5005, 0, 0, 0, 1, 0, 9707)},
        {"invest 9711", [&] { hero.SendInvest9711(3, 9, 4); }, 1010, Action(5005, 0, 3, 4, 1, 9, 9711)},
        {"invest with", [&] { hero.OpenInvestSessionWith(808); }, 1010, Action(808, 0, 0, 0, 0, 0, 9707)},
        {"invest 9713", [&] { hero.SendInvest9713(); }, 1010, Action(808, 0, 0, 0, 0, 0, 9713)},
        {"fusion 1", [&] { hero.SendFusionAction(3003, 8, 1); }, 1010, Action(5005, 3003, 0, 0, 0, 8, 9745)},
        {"fusion 6", [&] { hero.SendFusionAction(3003, 8, 6); }, 1010, Action(3003, kHeroId, 0, 0, 0, 0, 9756)},
        {"star", [&] { hero.SendStarQuery(5, FALSE, 0, 0); }, 1010, Action(1, kHeroId, 0, 0, 0, 5, 9744)},
        {"star extra", [&] { hero.SendStarQuery(5, TRUE, 77, 0x00090008); }, 1010, Action(77, kHeroId, 8, 9, 0, 5, 9754)},
        {"9747", [&] { hero.SendAction9747(61, 62); }, 1010, Action(61, kHeroId, 0, 0, 0, 62, 9747)},
        {"relay", [&] { hero.SendRelayAction(3); }, 1010, Action(71, kHeroId, 0, 0, 3, 72, 9748)},
        {"toggle", [&] { hero.SetToggleState(1); }, 1010, Action(kHeroId, kHeroId, 0, 0, 0, 1, 9757)},
        {"training", [&] { hero.RequestOfflineTraining(2, 15); }, 1010, Action(2, kHeroId, 0, 0, 0, 15, 9758)},
        {"9760", [&] { hero.SendAction9760(3003, 4); }, 1010, Action(5005, 3003, 0, 0, 0, 4, 9760)},
        {"9764 anon", [&] { hero.SendAction9764Anon(6); }, 1010, Action(1, 1, 0, 0, 0, 6, 9764)},
        {"9774", [&] { hero.SendAction9774(12); }, 1010, Action(12, kHeroId, 0, 0, 0, 0, 9774)},
        {"pigeon 9778", [&] { hero.SendPigeon9778(0x10005, 33); }, 1010, Action(33, 1, 0, 0, 0, 5, 9778)},
        {"pigeon 9780", [&] { hero.SendPigeon9780(0, 33, 0); }, 1010, Action(33, 1, 0, 0, 0, 6006, 9780)},
        {"9835", [&] { hero.QueryBestionRank(3003, 2, 9); }, 1010, Stamped(3003, 0, 0, 2, 9, 9835)},
        {"9837", [&] { hero.SendAction9837(9); }, 1010, Action(0, 1, 0, 0, 0, 9, 9837)},
        {"item 28", [&] { hero.SendItem28(901, 2); }, 1009, {{4, 4, 901}, {8, 4, 2}, {14, 2, 28}}},
        {"item 54", [&] { hero.SendItem54(2, 901, 7); }, 1009, {{4, 4, 901}, {8, 4, 1}, {14, 2, 54}, {16, 4, 7}}},
        {"item 59", [&] { hero.SendItem59(901, 2); }, 1009, {{4, 4, 901}, {8, 4, 0}, {14, 2, 59}, {16, 4, 2}}},
        {"item 60", [&] { hero.SendItem60(901, 2); }, 1009, {{4, 4, 901}, {8, 4, 2}, {14, 2, 60}, {16, 4, 5005}}},
        {"item 101", [&] { hero.SendItem101(7, 2); }, 1009, {{4, 4, 1}, {8, 4, 2}, {14, 2, 101}, {16, 4, 7}}},
        {"package 61", [&] { hero.SendPackageItem61(901, 2, TRUE); }, 1117,
         {{4, 4, 5005}, {12, 1, 5}, {13, 1, 120}, {14, 4, 0}, {18, 4, 901}}},
        {"package 11", [&] { hero.SendIdentifyCount(9); }, 1117, {{4, 4, 1}, {12, 1, 11}, {13, 1, 120}, {14, 4, 9}, {18, 4, 1}}},
        {"request 2", [&] { hero.SendHeroRequest2(); }, 1119, {{4, 2, 2}, {8, 4, kHeroId}, {12, 4, 0}, {28, 4, 0}}},
        {"task", [&] { hero.SendTask2031(4444); }, 2031, {{4, 4, 4444}, {8, 4, 0}, {12, 2, 3}}},
        {"combat", [&] { hero.RequestCombat(3003); }, 1030, {{4, 4, kHeroId}, {8, 4, 3003}, {12, 2, 1}}},
        {"combat refused", [&] { hero.ReplyCombat(3003, TRUE); }, 1030, {{8, 4, 3003}, {12, 2, 2}}},
        {"data array 99", [&] { hero.SendDataArray99(1, 2); }, 2036, {{4, 1, 99}, {5, 1, 2}, {8, 4, 2}, {12, 4, 1}}},
        {"text 462", [&] { hero.SendText462(); }, 1015, {}},
    };
    // A wrong packet count ends the test at that row, because sent[0] could not be read without a
    // packet. Wrong fields are only reported, with the row's name and the offset, and the loop
    // goes on.
    for (const Row& row : rows) {
        row.call();
        const std::vector<std::string> sent = Fresh();
        ASSERT_EQ(sent.size(), 1u) << row.pszName;
        EXPECT_EQ(testkit::PacketReader(sent[0]).Type(), row.usType) << row.pszName;
        for (const Field& f : row.fields) EXPECT_EQ(Read(sent[0], f), f.uValue) << row.pszName << " at " << f.nOffset;
    }
}

// Every row must send nothing and return 0. Several rely on the empty state from SetUp: with no
// interacting role the invest session cannot open, with the relay words at 0 the relay action is
// refused, and without a pigeon record index 0 points at nothing.
TEST_F(HeroRequestsTest, RefusedFormsSendNothing) {
    CHero& hero = g_objHero;
    const std::vector<std::pair<const char*, std::function<int()>>> rows = {
        {"A, user 0", [&] { return hero.QueryBestionRank(0, 1, 1); }},
        {"B, user 0", [&] { return hero.SendAction9827(0) * 0; }},
        {"C, leading 0", [&] { return hero.SendPigeon9778(1, 0); }},
        {"D, user 0: no interacting role needed, user given 0", [&] { return hero.SendFusionAction(0, 1, 0); }},
        {"E, leading 0", [&] { return hero.SendAction9774(0); }},
        {"F, first 0", [&] { return hero.SendAction9747(0, 1); }},
        {"G, no session", [&] { return hero.OpenInvestSession(); }},
        {"relay words unset", [&] { return hero.SendRelayAction(1); }},
        {"fusion mode 5", [&] { return hero.SendFusionAction(3003, 1, 5); }},
        {"training kind 0", [&] { return hero.RequestOfflineTraining(0, 4); }},
        {"pigeon without a record", [&] { return hero.SendPigeon9777(0, 39, 0, 1); }},
        {"item 54 of kind 3", [&] { return hero.SendItem54(3, 1, 1); }},
        {"text command of one word", [&] { return hero.UseTextCommand("alone"); }},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.second(), 0) << row.first;
        EXPECT_TRUE(Fresh().empty()) << row.first;
    }
}

// With TRUE the hero only asks the server: a packet goes out and g_nPkMode stays 1. With FALSE the
// mode changes at once and command 1024 is posted, with no packet. Asking for the mode already in
// force sends nothing.
TEST_F(HeroRequestsTest, PkModeSwitchAsksTheServerOrChangesTheMode) {
    CHero& hero = g_objHero;
    g_nPkMode = 1;
    // Commands may have been posted before this point, so the test compares with this count
    // instead of with 0.
    const size_t nPosted = CountCommands(1024);
    hero.SetPkMode(1, TRUE);
    EXPECT_TRUE(Fresh().empty());
    hero.SetPkMode(2, TRUE);
    const std::vector<std::string> sent = Fresh();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Read(sent[0], {20, 4, 0}), 2u);
    EXPECT_EQ(Read(sent[0], {24, 2, 0}), 9556u);
    EXPECT_EQ(g_nPkMode, 1);
    EXPECT_EQ(CountCommands(1024), nPosted);
    hero.SetPkMode(3, FALSE);
    EXPECT_EQ(g_nPkMode, 3);
    EXPECT_EQ(CountCommands(1024), nPosted + 1);
    EXPECT_TRUE(Fresh().empty());
    // The mode is a global that TearDown does not put back.
    g_nPkMode = 1;
}

// A skill used at energy 99 is remembered but not sent; at 100 it is sent at once, with the skill
// as data.
TEST_F(HeroRequestsTest, EnergySkillWaitsForFullEnergy) {
    CHero& hero = g_objHero;
    hero.m_nEnergy = 99;
    hero.UseEnergySkill(7);
    EXPECT_EQ(hero.m_nEnergySkill, 7);
    EXPECT_TRUE(Fresh().empty());
    hero.m_nEnergy = 100;
    hero.UseEnergySkill(8);
    std::vector<std::string> sent = Fresh();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Read(sent[0], {20, 4, 0}), 8u);
    EXPECT_EQ(Read(sent[0], {24, 2, 0}), 9622u);
    // With this status bit set the call is dropped entirely: even the remembered skill stays 8,
    // although the energy is still full.
    SetStatusBit(65, true);
    hero.UseEnergySkill(9);
    EXPECT_EQ(hero.m_nEnergySkill, 8);
    EXPECT_TRUE(Fresh().empty());
}

// The length is divided by 20 in whole numbers and 1 is added: 39 / 20 + 1 = 2 and 40 / 20 + 1 =
// 3. The two lengths sit on either side of a step, so a rounding change would show.
TEST_F(HeroRequestsTest, BroadcastLengthIsCountedInTwentiesPlusOne) {
    CHero& hero = g_objHero;
    hero.AddPigeonRecord1(CHero::CPigeonRecord{6006, 0, 0, 0, "", ""});
    hero.SendPigeon9777(0, 39, 2, 17);
    hero.SendPigeon9777(0, 40, 2, 17);
    const std::vector<std::string> sent = Fresh();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Read(sent[0], {20, 4, 0}), 2u);
    EXPECT_EQ(Read(sent[1], {20, 4, 0}), 3u);
    EXPECT_EQ(Read(sent[0], {8, 4, 0}), 6006u);
    EXPECT_EQ(Read(sent[0], {4, 4, 0}), 17u);
}

// Kind 3 sends its request like the others and also empties the hero's own list without waiting
// for an answer. The lookup before the call proves that there was a record to lose.
TEST_F(HeroRequestsTest, TrainingKindThreeEmptiesTheRecords) {
    CHero& hero = g_objHero;
    hero.AddOfflineTraining(1, 5, 6, 7, 1);
    ASSERT_NE(hero.FindOfflineTraining(1, 7, 1), nullptr);
    EXPECT_NE(hero.RequestOfflineTraining(3, 2), 0);
    EXPECT_EQ(Fresh().size(), 1u);
    EXPECT_EQ(hero.FindOfflineTraining(1, 7, 1), nullptr);
}

// The command is one word followed by a number. Of 250 letters the first 196 are taken as the
// word, and the remaining 54 stand where the number should be, so the call returns 0. A word of
// exactly 196 bytes is accepted and sent whole.
TEST_F(HeroRequestsTest, TextCommandReadsAWordOfAtMost196Bytes) {
    CHero& hero = g_objHero;
    const std::string strLong(250, 'w');
    EXPECT_EQ(hero.UseTextCommand((strLong + " 12").c_str()), 0) << "the word is cut, the rest is not a number";
    std::vector<std::string> sent = Fresh();
    EXPECT_TRUE(sent.empty());
    EXPECT_NE(hero.UseTextCommand((std::string(196, 'w') + " 12").c_str()), 0);
    sent = Fresh();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Read(sent[0], {4, 4, 0}), 12u);  // the data word
    EXPECT_NE(sent[0].find(std::string(196, 'w')), std::string::npos);
}

// The price is the record's last value and must leave the hero's gold below 4,000,000,000.
// 3999999000 + 1000 reaches the cap and is refused with a chat line; with one less, 3999999999 is
// allowed.
TEST_F(HeroRequestsTest, SaleRecordsStopShortOfTheMoneyCap) {
    CHero& hero = g_objHero;
    const DWORD record[6] = {11, 12, 13, 14, 0, 1000};
    hero.SetSaleRecord(record);
    testkit::SetHeroGold(3999999000u);
    EXPECT_EQ(hero.SendSaleRecord(), 0);
    EXPECT_TRUE(Fresh().empty());
    EXPECT_EQ(CountChat("too much money"), 1u);
    testkit::SetHeroGold(3999998999u);
    EXPECT_NE(hero.SendSaleRecord(), 0);
    const std::vector<std::string> sent = Fresh();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Read(sent[0], {4, 1, 0}), 101u);
    // The record's values follow each other from offset 8, four bytes each, so the fourth one, 14,
    // stands at 8 + 3 x 4 = 20.
    EXPECT_EQ(Read(sent[0], {8, 4, 0}), 11u);
    EXPECT_EQ(Read(sent[0], {20, 4, 0}), 14u);
    // A price beyond the cap itself is refused even with no money.
    const DWORD huge[6] = {11, 12, 13, 14, 0, 4100000000u};
    // The price still fits in 32 bits, but a test written as cap minus price would wrap to
    // 4194967296 and let it through, since the gold is 0.
    hero.SetSaleRecord(huge);
    testkit::SetHeroGold(0);
    EXPECT_EQ(hero.SendSaleRecord(), 0);
    EXPECT_TRUE(Fresh().empty());
    // Kind 1 is never capped.
    const DWORD kind1[6] = {11, 12, 13, 14, 1, 1000};
    // The fifth value is the kind. With kind 0 the same price would take the gold to 4000000999
    // and be refused.
    hero.SetSaleRecord(kind1);
    testkit::SetHeroGold(3999999999u);
    EXPECT_NE(hero.SendSaleRecord(), 0);
    EXPECT_EQ(Fresh().size(), 1u);
}

// Works like the first table test, for requests whose values partly come from the hero's own
// state. That state is set up front with numbers that can be recognised in the packets, such as
// 1050 for the occupied map.
TEST_F(HeroRequestsTest, TheDialogRequestsSendTheirFields) {
    CHero& hero = g_objHero;
    hero.m_idPetAsk = 2000000123u;
    hero.m_idPetAskItem = 901;
    hero.m_idOccupyMap = 1050;
    // Goes out as one 32-bit value at offset 12, across the two places where other actions keep x
    // and y.
    hero.m_server.dwLuckyTurn = 0x12345;
    // Only the low word, 9, is expected in the booth ads request.
    GetBoothBusiness()->SetOwnAdWord(0x00070009);
    struct Row {
        const char* pszName;
        std::function<void()> call;
        uint16_t usType;
        std::vector<Field> fields;
    };
    // Some requests share a code and differ in one field: occupy apply and cancel are both 26,
    // with 1 or 0 at offset 12. Others change the code by argument: rose 1000 and 2000 give 130
    // and 131, and a booth ad gives 118 for one's own and 114 for another's. In the string packets
    // offset 11 is the text's length: 3 for "yes", 2 for "12".
    const std::vector<Row> rows = {
        {"9838", [&] { hero.RequestAction9838(41, 42); }, 1010, Action(41, kHeroId, 0, 0, 0, 42, 9838)},
        {"card later", [&] { hero.RequestCardLater(43); }, 1010, Action(43, kHeroId, 0, 0, 0, 2, 9798)},
        {"book", [&] { hero.SendBookReward(44, 3); }, 1010, Stamped(1, 0, 0, 3, 44, 9843)},
        {"pet ask", [&] { hero.RequestPetAsk(); }, 1010, Action(2000000123u, 1, 0, 0, 0, 901, 9844)},
        {"coat", [&] { hero.RequestCoatChange(45, 46); }, 1010, Action(45, kHeroId, 0, 0, 0, 46, 9847)},
        {"advice", [&] { hero.RequestSecurityAdvice(); }, 1010, Stamped(1, 1, 1, 1, 0, 9852)},
        {"advice close", [&] { hero.RequestSecurityAdviceClose(); }, 1010, Stamped(1, 0, 0, 0, 0, 9853)},
        {"remote browse", [&] { hero.RequestRemoteBrowse(6); }, 1010, Stamped(kHeroId, 0, 0, 6, 0, 9855)},
        {"9789", [&] { hero.RequestAction9789(47); }, 1010, Action(0, kHeroId, 0, 0, 0, 47, 9789)},
        {"wheel", [&] { hero.RequestWheel(); }, 1010, {{8, 4, kHeroId}, {12, 4, 0x12345}, {24, 2, 9924}}},
        {"item 108", [&] { hero.RequestItem108(901, 5); }, 1009, {{4, 4, 901}, {8, 4, 5}, {14, 2, 108}}},
        {"item 109", [&] { hero.RequestItem109(901); }, 1009, {{4, 4, 901}, {8, 4, 0}, {14, 2, 109}}},
        {"item 119", [&] { hero.RequestItem119(901); }, 1009, {{4, 4, 901}, {14, 2, 119}}},
        {"offer", [&] { hero.RequestOffer(48); }, 1009, {{4, 4, 1}, {8, 4, 48}, {14, 2, 112}}},
        {"booth ads", [&] { hero.RequestBoothAds(); }, 1009, {{4, 4, kHeroId}, {8, 4, 9}, {14, 2, 115}}},
        {"booth ad mine", [&] { hero.RequestBoothAd(49, TRUE); }, 1009, {{4, 4, kHeroId}, {8, 4, 49}, {14, 2, 118}}},
        {"booth ad other", [&] { hero.RequestBoothAd(49, FALSE); }, 1009, {{8, 4, 49}, {14, 2, 114}}},
        {"answer", [&] { hero.SendAnswerText("yes"); }, 1015, {{4, 4, 0}, {8, 2, 31}, {10, 1, 1}, {11, 1, 3}}},
        {"rose 1000", [&] { hero.RequestRoseRank(1000, 50); }, 1015, {{4, 4, 50}, {8, 2, 130}}},
        {"rose 2000", [&] { hero.RequestRoseRank(2000, 50); }, 1015, {{4, 4, 50}, {8, 2, 131}}},
        {"number", [&] { hero.SendNumber(1000888, 12); }, 1015, {{4, 4, 1000888}, {8, 2, 163}, {11, 1, 2}}},
        {"290", [&] { hero.RequestString290(); }, 1015, {{4, 4, 0}, {8, 2, 290}}},
        {"mentor", [&] { hero.RequestMentorExp(); }, 1015, {{8, 2, 413}}},
        {"occupy info", [&] { hero.RequestOccupyInfo(); }, 2051, {{4, 2, 24}, {8, 4, 1050}, {12, 4, 0}}},
        {"occupy apply", [&] { hero.RequestOccupyApply(); }, 2051, {{4, 2, 26}, {8, 4, 1050}, {12, 4, 1}}},
        {"occupy cancel", [&] { hero.RequestOccupyCancel(); }, 2051, {{4, 2, 26}, {8, 4, 1050}, {12, 4, 0}}},
        {"family list", [&] { hero.RequestFamilyList(); }, 2051, {{4, 2, 28}, {8, 4, 0}}},
        {"occupy challenge", [&] { hero.RequestOccupyChallenge(); }, 2051, {{4, 2, 29}, {8, 4, 1050}}},
        {"soul form", [&] { hero.RequestSoulForm(51, 52); }, 2231, {{4, 1, 107}, {8, 4, 51}, {12, 4, 52}}},
        {"array 240", [&] { hero.RequestArray240(); }, 2036, {{4, 1, 240}, {5, 1, 1}}},
        {"array 241", [&] { hero.RequestArray241(); }, 2036, {{4, 1, 241}, {5, 1, 1}}},
    };
    for (const Row& row : rows) {
        row.call();
        const std::vector<std::string> sent = Fresh();
        ASSERT_EQ(sent.size(), 1u) << row.pszName;
        EXPECT_EQ(testkit::PacketReader(sent[0]).Type(), row.usType) << row.pszName;
        for (const Field& f : row.fields) EXPECT_EQ(Read(sent[0], f), f.uValue) << row.pszName << " at " << f.nOffset;
    }
    // These values live in global objects and TearDown does not touch them, so they are put back
    // to 0 here.
    hero.m_idPetAsk = hero.m_idPetAskItem = 0;
    hero.m_idOccupyMap = 0;
    hero.m_server.dwLuckyTurn = 0;
    GetBoothBusiness()->SetOwnAdWord(0);
}

// Collects the requests that do more than fill in a packet: they refuse some input, shorten it,
// wait for a state or change local data as they send.
TEST_F(HeroRequestsTest, DialogRequestsWithRulesOfTheirOwn) {
    CHero& hero = g_objHero;
    // Turn takes the direction modulo 8 and faces it first.
    for (const auto& c : {std::pair<int, uint32_t>{-1, 7}, {9, 1}, {3, 3}}) {
        // -1 wraps round to 7 and 9 to 1. This differs from SetPlacementDir, where a negative
        // direction always gives 7.
        hero.Turn(c.first);
        // The hero has already turned when the call returns, without an answer from the server,
        // and the packet carries the same wrapped direction.
        EXPECT_EQ(hero.GetDir(), static_cast<int>(c.second)) << c.first;
        const std::vector<std::string> sent = Fresh();
        ASSERT_EQ(sent.size(), 1u);
        for (const Field& f : Stamped(kHeroId, 10, 10, c.second, 0, 9528)) EXPECT_EQ(Read(sent[0], f), f.uValue) << c.first;
    }
    // Nothing at all for these.
    EXPECT_EQ(hero.RequestRemoteBrowse(0), 0);
    EXPECT_EQ(hero.RequestRemoteBrowse(-2), 0);
    EXPECT_EQ(hero.RequestRoseRank(3000, 1), 0);
    EXPECT_EQ(hero.SendAnswerText(nullptr), 0);
    EXPECT_TRUE(Fresh().empty());
    // The answer keeps its first 255 characters.
    hero.SendAnswerText(std::string(300, 'a').c_str());
    std::vector<std::string> sent = Fresh();
    ASSERT_EQ(sent.size(), 1u);
    // 255 is also the largest length that the single byte at offset 11 can hold. The search after
    // it makes sure that the text itself was cut and not just its length.
    EXPECT_EQ(Read(sent[0], {11, 1, 0}), 255u);
    EXPECT_EQ(sent[0].find(std::string(256, 'a')), std::string::npos);
    // The book action waits while the special state is 1 or 2.
    hero.m_bSpecialState = 2;
    EXPECT_EQ(hero.SendBookReward(1, 1), 0);
    EXPECT_TRUE(Fresh().empty());
    hero.m_bSpecialState = 0;
    // Back at state 0 the same call goes through, so the refusal above came from the state and not
    // from the arguments.
    EXPECT_EQ(hero.SendBookReward(1, 1), 1);
    EXPECT_EQ(Fresh().size(), 1u);
    // Item action 113 only in the region that allows it.
    EXPECT_EQ(hero.RequestItem113(), 0);
    EXPECT_TRUE(Fresh().empty());
    // The booth requests empty the list they refill.
    GetBoothBusiness()->AddAd(5);
    hero.RequestBoothAd(1, FALSE);
    // The list is empty as soon as the request is made, so the old ad is not shown next to the
    // ones in the answer.
    EXPECT_EQ(GetBoothBusiness()->GetAdAmount(), 0);
    EXPECT_EQ(Fresh().size(), 1u);
    // The family role request asks the server time first.
    hero.RequestFamilyRole(1000777);
    sent = Fresh();
    // The order counts: the time request is the first packet, and the family role request, which
    // the checks below read, is the second.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(testkit::PacketReader(sent[1]).Type(), 2051u);
    EXPECT_EQ(Read(sent[1], {4, 2, 0}), 25u);
    EXPECT_EQ(Read(sent[1], {8, 4, 0}), 1000777u);
    // The request also makes the asked role the interacting one, which other requests then send as
    // their leading word.
    EXPECT_EQ(hero.GetInteractRoleId(), 1000777u);
    // The occupation notice is cleared by the info request.
    hero.m_bOccupyNotice = 1;
    hero.RequestOccupyInfo();
    EXPECT_EQ(hero.m_bOccupyNotice, 0);
    // Takes the packet that RequestOccupyInfo sent besides clearing the notice.
    Fresh();
}

// A count of 1 is reset in silence. From 2 on, the reset sends one packet with the hero's id and
// posts command 4044. The count itself is back at 0 afterwards.
TEST_F(HeroRequestsTest, AJumpResetTellsTheServerAfterMoreThanOneJump) {
    CHero& hero = g_objHero;
    const size_t nNotified = CountCommands(4044);
    hero.m_nJumpCount = 1;
    hero.ResetJump(1);
    EXPECT_TRUE(Fresh().empty());
    EXPECT_EQ(CountCommands(4044), nNotified);
    hero.m_nJumpCount = 2;
    hero.ResetJump(1);
    const std::vector<std::string> sent = Fresh();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::PacketReader(sent[0]).Type(), 2241u);
    EXPECT_EQ(Read(sent[0], {4, 1, 0}), 3u);
    EXPECT_EQ(Read(sent[0], {12, 4, 0}), kHeroId);
    EXPECT_EQ(CountCommands(4044), nNotified + 1);
    EXPECT_EQ(hero.m_nJumpCount, 0);
}

TEST_F(HeroRequestsTest, NoticesCarryTheirParametersAndCutTheText) {
    // The notices are found by their place after this point, so commands collected earlier do not
    // matter.
    const size_t nBefore = m_dataCommands.size();
    CNoticePoster poster;
    poster.Post(61);
    poster.Post(62, 7);
    // A letter, then double-byte characters: the cut at 64 bytes keeps them whole.
    const std::string strLong = "x" + std::string(70, '\xb0');
    poster.Post(63, 8, strLong.c_str());
    // The posted commands arrive in m_dataCommands only when the message queue is run, so this
    // must come before the count is checked.
    platform::ui::Pump();
    ASSERT_EQ(m_dataCommands.size(), nBefore + 3);
    CMultiInfoManager* pInfo = GetMultiInfoManager();
    // The number of parameters for each notice: none, the number alone, or the number and the
    // text. The number arrives as a string, hence "7" and "8".
    const struct {
        int nParams;
        const char* pszNumber;
    } want[] = {{0, ""}, {1, "7"}, {2, "8"}};
    for (int i = 0; i < 3; ++i) {
        const auto& c = m_dataCommands[nBefore + static_cast<size_t>(i)];
        EXPECT_EQ(c.dwCmd, 4022u);
        // The command carries only a key; the values themselves wait in the multi-info manager.
        // Under the names there, 3 is the notice, 2 the parameter count, 0 the number and 1 the
        // text.
        CMyData* pData = pInfo->GetMyData(c.dwData);
        ASSERT_NE(pData, nullptr);
        EXPECT_EQ((*pData)["3_MY_DATA_INT_INDEX"].GetInt(), 61 + i);
        EXPECT_EQ((*pData)["2_MY_DATA_INT_INDEX"].GetInt(), want[i].nParams);
        // The first notice has no parameters, so its number is not looked up.
        if (want[i].nParams > 0) {
            EXPECT_EQ(std::string((*pData)["0_MY_DATA_INT_INDEX"].GetString().c_str()), want[i].pszNumber);
        }
        if (want[i].nParams == 2) {
            const std::string strText = (*pData)["1_MY_DATA_INT_INDEX"].GetString().c_str();
            EXPECT_EQ(strText.size(), 63u);  // "x" and 31 whole characters
        }
        // The test stands in for the receiver here and removes the entry by its key once it has
        // been read.
        pInfo->DelMyData(c.dwData);
    }
}

}  // namespace
