// The nobility manager: the donation table and ranking, the land records and
// requests, the floating number kinds, and the battle numbers drawn while a
// timed event runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "messages/MsgCastle.h"
#include "network/NetMsg.h"
#include "network/Network.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "role/GamePlayerSet.h"
#include "role/RoleStatus.h"
#include "social/NobilityManager.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/AniPainterRecorder.h"
#include "ui/main/DlgMain.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

// Set as the hero's interact role in the land test, so that it can be recognised in the data field
// of the castle requests that carry it.
constexpr OBJID kTalkerId = 1000333;

// Runs against the one manager that GetNobilityManager hands out, so its state would carry over
// from test to test. It is therefore reset on both sides of each test, inside the life of the
// HeroTest setup that provides the folder, the clock and the packets.
class NobilityManagerTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // Frames of the digits differ in width: digit d is 10 + d pixels wide.
        std::string digits;
        // The width of a frame encodes its digit, because the recorder reports rectangles and not
        // digits. Digit 7 becomes "Frame7=#FF808080 17x8", and Drawn() gets 7 back from 17 - 10.
        for (int d = 0; d < 10; ++d) digits += "Frame" + std::to_string(d) + "=#FF808080 " + std::to_string(10 + d) + "x8\n";
        // The sign is 40 pixels wide, outside the digits' 10 to 19, so it can't be mistaken for
        // one. The file has to be written before the reload below, or the new frames would not be
        // read.
        m_folder.Write("ani/control.ani", "[negative]\nFrame0=#FF000000 40x8\n[BattleNum]\n" + digits +
                                              "[TimeNum]\n" + digits);
        platform::data::ReloadDataLibraries();
        m_pNobility = GetNobilityManager();
        m_pNobility->Reset();
    }
    void TearDown() override {
        m_pNobility->Reset();
        // Several tests switch this bit on to make the battle numbers visible, and it isn't part
        // of the manager's own reset here.
        SetStatusBit(127, false);
        HeroTest::TearDown();
    }
    struct Digit {
        int nDigit, x, y;
    };
    // The digits drawn, by their frame widths; the sign as digit -1.
    static std::vector<Digit> Drawn(const testkit::AniPainterRecorder& rec) {
        std::vector<Digit> out;
        for (const auto& d : rec.Draws()) {
            // The width comes from the source rectangle, so it is that of the frame itself,
            // wherever it was drawn.
            const int nWidth = d.source.right - d.source.left;
            // A width of 40 gives -1 for the sign; a width of 15 gives digit 5.
            out.push_back({nWidth == 40 ? -1 : nWidth - 10, d.x, d.y});
        }
        return out;
    }

    // Takes raw packet bytes down the path of a received message: the message object is made from
    // them and then processed. The assertion leaves only this function, so a test goes on after a
    // failed creation and its own checks have to notice that nothing changed.
    static void Dispatch(const std::string& packet) {
        CNetMsg* pMsg = CreateMsg(packet.data(), static_cast<int>(packet.size()));
        ASSERT_NE(pMsg, nullptr);
        ProcessMsgGuarded(pMsg);
    }

    CNobilityManager* m_pNobility = nullptr;
};

TEST_F(NobilityManagerTest, DonationTableAndRanking) {
    // Indexes 6 and -1 lie outside the table. Both calls are dropped, so the table still counts as
    // not received, and reading index 6 gives 0.
    m_pNobility->SetDonationValue(6, 1, 1);
    m_pNobility->SetDonationValue(-1, 1, 1);
    EXPECT_FALSE(m_pNobility->HasDonationTable());
    EXPECT_EQ(m_pNobility->GetDonationValue(6), 0u);
    // The value arrives in two halves, low before high: 5 and 1 make 1 * 2^32 + 5 = 4294967301.
    m_pNobility->SetDonationValue(0, 5, 1);
    EXPECT_TRUE(m_pNobility->HasDonationTable());
    EXPECT_EQ(m_pNobility->GetDonationValue(0), (1ull << 32) + 5);

    m_pNobility->AddRankRecord(nullptr);
    EXPECT_EQ(m_pNobility->GetRankAmount(), 0);
    CNobilityManager::CRankRecord row;
    // The position is kept as given and isn't derived from the row's place: the row at index 0
    // reads back 3.
    row.nPosition = 3;
    m_pNobility->AddRankRecord(&row);
    EXPECT_EQ(m_pNobility->GetRankRecord(0)->nPosition, 3);
    EXPECT_EQ(m_pNobility->GetRankRecord(1), nullptr);

    m_pNobility->SetNobilityInfo({100, 4, 2});
    // The second record pushes the first one's position into the previous position, hence 4. Reset
    // clears the two together, so a later record isn't compared with an old session's.
    m_pNobility->SetNobilityInfo({200, 2, 3});
    EXPECT_EQ(m_pNobility->GetPreviousPosition(), 4);
    m_pNobility->Reset();
    EXPECT_EQ(m_pNobility->GetNobilityInfo()->nRank, 0);
    EXPECT_EQ(m_pNobility->GetPreviousPosition(), 0);
    EXPECT_EQ(m_pNobility->GetRankAmount(), 0);
    EXPECT_FALSE(m_pNobility->HasDonationTable());
}

TEST_F(NobilityManagerTest, RankingPageOfTenTakesPositionsOneToTen) {
    std::string rows;
    // One row is the 20-byte name, two 32-bit and two 16-bit values, then two more 32-bit values:
    // 40 bytes. Build puts four bytes in front, which substr(4) cuts off so that the rows can
    // follow each other without a gap.
    for (int i = 0; i < 10; ++i)
        rows += testkit::PacketWriter(0).Text("Name" + std::to_string(i), 20).U32(1).U32(2).U16(3).U16(0)
                    .U32(static_cast<uint32_t>(i)).U32(0).Build().substr(4);
    // The 500 comes back as the ranking's total and the 10 matches the number of rows appended.
    // The two are independent: the page holds ten of the 500.
    Dispatch(testkit::PacketWriter(2060).U16(2).U32(1).U32(500).U16(0).U16(10).U32(0).Bytes(rows).Build());
    ASSERT_EQ(m_pNobility->GetRankAmount(), 10);
    // The row numbered 0 gets position 1 and the row numbered 9 position 10, so positions count
    // from one while the record index counts from zero.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(m_pNobility->GetRankRecord(i)->nPosition, i + 1);
    EXPECT_STREQ(m_pNobility->GetRankRecord(9)->szName, "Name9");
    EXPECT_EQ(m_pNobility->GetRankTotal(), 500u);
}

TEST_F(NobilityManagerTest, FloatingNumberKindByRole) {
    struct Case {
        OBJID id;
        DWORD dwMarker;
        int nKind;
    };
    // With marker 0, ids from 1000000 to 3999999999 get kind 5, and the neighbours 999999 and
    // 4000000000 just outside get kind 2. The last two rows also lie outside the range but carry
    // marker 100 or 220, which gives kind 5 again.
    const Case cases[] = {{1000000, 0, 5},   {3999999999u, 0, 5}, {4000000000u, 0, 2},
                          {999999, 0, 2},    {4000000001u, 100, 5}, {999998, 220, 5}};
    for (const Case& c : cases) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(c.id);
        pRole->SetStatueNumber(c.dwMarker);
        ASSERT_TRUE(GetPlayerSet().AddPlayer(pRole, 20, 20));
        m_pNobility->ShowFloatingNumber(c.id, 77);
        // An assertion and not an expectation, because the next lines dereference entry 0.
        ASSERT_EQ(pRole->m_objNumber[0].GetAmount(), 1) << c.id;
        EXPECT_EQ(pRole->m_objNumber[0].Get(0)->nKind, c.nKind) << c.id;
        EXPECT_EQ(pRole->m_objNumber[0].Get(0)->dwColor, 0xff0000ffu);
        // Removal takes two steps, the request and then the processing of it. Doing both in each
        // round keeps the roles of earlier rows out of the next one.
        GetPlayerSet().DelPlayer(c.id, TRUE, TRUE);
        GetPlayerSet().ProcessDelPlayer();
    }
    m_pNobility->ShowFloatingNumber(4242, 1);  // not in view: nothing
    // Starts the hero's list from empty so that the single entry counted below can only come from
    // the call that follows.
    g_objHero.m_objNumber[0].Clear();
    m_pNobility->ShowFloatingNumber(kHeroId, 5);
    EXPECT_EQ(g_objHero.m_objNumber[0].GetAmount(), 1) << "the hero by its own id";
}

TEST_F(NobilityManagerTest, BattleNumbersAtTheirDefaultPlacesUntilTheTimeRunsOut) {
    testkit::AniPainterRecorder rec;
    // The first arguments are the duration in milliseconds, the count and the start time. Here
    // 90000 ms give 90 seconds to show, beside a count of 57.
    m_pNobility->SetBattleNumbers(90000, 57, timeGetTime(), 5.7f);
    m_pNobility->ShowBattleNumbers();
    EXPECT_TRUE(rec.Draws().empty()) << "only with status bit 0x80000000";
    // Bit 127 is 3 * 32 + 31, so among 32-bit words it is the top bit of the fourth one, the
    // 0x80000000 named in the message above.
    SetStatusBit(127, true);
    m_pNobility->ShowBattleNumbers();
    const std::vector<Digit> drawn = Drawn(rec);
    ASSERT_EQ(drawn.size(), 5u);
    // The step between digits is a fixed 30 pixels and doesn't follow the frame width: 5 is 15
    // wide and 7 is 17 wide, yet they stand at 230 and 260. The 90 seconds go on their own line, 9
    // at 260 and 0 at 290, both at y 230.
    const Digit want[5] = {{-1, 200, 200}, {5, 230, 200}, {7, 260, 200}, {9, 260, 230}, {0, 290, 230}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(drawn[i].nDigit, want[i].nDigit) << i;
        EXPECT_EQ(drawn[i].x, want[i].x) << i;
        EXPECT_EQ(drawn[i].y, want[i].y) << i;
    }
    // The end is inclusive. After exactly 90000 ms the remaining time is 0 and is drawn as a
    // digit; one millisecond more ends the display.
    m_clock.Advance(90000);
    rec.Clear();
    m_pNobility->ShowBattleNumbers();
    EXPECT_EQ(Drawn(rec).back().nDigit, 0) << "0 s left is still drawn";
    m_clock.Advance(1);
    rec.Clear();
    m_pNobility->ShowBattleNumbers();
    EXPECT_TRUE(rec.Draws().empty()) << "nothing once the 90 s have passed";
    // The start time is fresh, so the time has not run out and only the zero count can keep the
    // numbers away.
    m_pNobility->SetBattleNumbers(90000, 0, timeGetTime(), 0.0f);
    m_pNobility->ShowBattleNumbers();
    EXPECT_TRUE(rec.Draws().empty()) << "a count of 0 draws nothing";
}

TEST_F(NobilityManagerTest, TheMainPanelsFrameDrawsTheBattleNumbers) {
    testkit::AniPainterRecorder rec;
    SetStatusBit(127, true);
    // One digit for each number, 4 and 9000 / 1000 = 9, keeps the expected list at three draws.
    m_pNobility->SetBattleNumbers(9000, 4, timeGetTime(), 0.4f);
    GetDlgMain().ProcessFrame();
    const std::vector<Digit> drawn = Drawn(rec);
    ASSERT_EQ(drawn.size(), 3u) << "the sign, the count and the seconds left";
    EXPECT_EQ(drawn[1].nDigit, 4);
    EXPECT_EQ(drawn[2].nDigit, 9);
    // One millisecond past the 9000, the first moment at which the panel's frame draws nothing.
    m_clock.Advance(9001);
    rec.Clear();
    GetDlgMain().ProcessFrame();
    EXPECT_TRUE(rec.Draws().empty());
}

TEST_F(NobilityManagerTest, TheOverlayOnScreen) {
    // Distinct colours: the sign red, count digits green, time digits blue.
    std::string count, time;
    for (int d = 0; d < 10; ++d) {
        count += "Frame" + std::to_string(d) + "=#FF00C000 20x24\n";
        time += "Frame" + std::to_string(d) + "=#FF0000C0 20x24\n";
    }
    // Replaces the file from SetUp, whose frames share one colour for both digit sets. The reload
    // must come before the drawing.
    m_folder.Write("ani/control.ani",
                   "[negative]\nFrame0=#FFC00000 24x24\n[BattleNum]\n" + count + "[TimeNum]\n" + time);
    platform::data::ReloadDataLibraries();
    platform::gfx::ResetForTest();
    CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1);
    SetStatusBit(127, true);
    m_pNobility->SetBattleNumbers(45000, 12, timeGetTime(), 1.2f);
    CMyBitmap::Begin3D();
    // The grey fill is what a pixel reads where no frame covers it, which the check at x 300
    // relies on.
    CMyBitmap::ClearBuffer(1, 1, 0xff303030);
    GetDlgMain().ProcessFrame();
    CMyBitmap::End3D();
    CMyBitmap::Flip(nullptr, nullptr, nullptr);
    // The image is taken after End3D and Flip, when the finished frame has been presented.
    const platform::gfx::Surface screen = platform::gfx::ScreenImage();
    // Each sample lies 10 pixels right of and below the corner of its frame, well inside the 20x24
    // and 24x24 sizes. The count's first digit covers x 230 to 249, so 240 hits it.
    EXPECT_EQ(screen.At(210, 210), 0xffc00000u) << "the sign at (200, 200)";
    EXPECT_EQ(screen.At(240, 210), 0xff00c000u) << "the count's first digit at 230";
    EXPECT_EQ(screen.At(270, 210), 0xff00c000u) << "its second at 260";
    // A third count digit would start at 290 and cover this pixel, so the background colour proves
    // there is none.
    EXPECT_EQ(screen.At(300, 210), 0xff303030u) << "two digits only";
    EXPECT_EQ(screen.At(270, 240), 0xff0000c0u) << "45 seconds from x 260 at y 230";
    EXPECT_EQ(screen.At(300, 240), 0xff0000c0u);
    ASSERT_TRUE(platform::gfx::SavePng(screen, m_folder.HostPath("battle_numbers.png")));
    // The second copy is written only when the variable is set; otherwise getenv returns null and
    // the picture stays in the test's folder alone.
    if (const char* pszOut = std::getenv("VARNEL_SOCIAL_PNG_DIR")) {
        EXPECT_TRUE(platform::gfx::SavePng(screen, std::string(pszOut) + "/battle_numbers.png"));
    }
}

TEST_F(NobilityManagerTest, PlacesFromTheDataSetTexts) {
    // The first three numbers are the sign's x, its y and the step to the count; the last three do
    // the same for the time. The count so starts at 10 + 5 = 15 and the time at 300 + 7 = 307.
    m_folder.Write("data/text/nobility.txt", "121016\t10\n121017\t20\n121018\t5\n121019\t300\n121020\t310\n121021\t7\n");
    platform::data::ReloadDataLibraries();
    testkit::AniPainterRecorder rec;
    SetStatusBit(127, true);
    m_pNobility->SetBattleNumbers(5000, 3, timeGetTime(), 0.0f);
    m_pNobility->ShowBattleNumbers();
    const std::vector<Digit> drawn = Drawn(rec);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].x, 10);
    EXPECT_EQ(drawn[1].x, 15);
    EXPECT_EQ(drawn[1].y, 20);
    EXPECT_EQ(drawn[2].x, 307);
    EXPECT_EQ(drawn[2].y, 310);
    EXPECT_EQ(drawn[2].nDigit, 5);
}

TEST_F(NobilityManagerTest, LandRecordsAndRequests) {
    g_objHero.SetInteractRoleId(kTalkerId);
    // Empties what setup has sent, so that the three requests below are the only ones found.
    SentPackets();
    m_received.clear();
    // Only the low byte of the argument travels: 0x1234 is expected as 0x34 in the y field.
    m_pNobility->SendCastleAction5(0x1234);
    m_pNobility->SendCastleAction8(9000, 7);
    m_pNobility->SendCastleAction17();
    struct Want {
        uint16_t action, y;
        uint32_t value, data;
    };
    // Action 8 puts its first argument in the value and its second in y. Action 17 has neither and
    // also leaves the data field 0 instead of naming the talker.
    const Want want[] = {{5, 0x34, 0, kTalkerId}, {8, 7, 9000, kTalkerId}, {17, 0, 0, 0}};
    const std::vector<std::string> sent = SentOfType(CMsgCastle::MSG_TYPE);
    ASSERT_EQ(sent.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        testkit::PacketReader r(sent[i]);
        // The value is at byte 8 and the hero's id follows at 12; y is at 18 and the data field at
        // 24.
        r.Seek(8);
        EXPECT_EQ(r.U32(), want[i].value) << i;
        EXPECT_EQ(r.U32(), kHeroId) << i;
        r.Seek(18);
        EXPECT_EQ(r.U16(), want[i].y) << i;
        r.Seek(24);
        EXPECT_EQ(r.U32(), want[i].data) << i;
    }

    CNobilityManager::CLandRecordB landB;
    // Ownership is decided by comparing this id with the hero's.
    landB.idOwner = kHeroId;
    m_pNobility->SetLandRecordB(&landB);
    EXPECT_TRUE(m_pNobility->IsLandOwner());
    m_pNobility->SetLandRecordB(nullptr);
    EXPECT_TRUE(m_pNobility->IsLandOwner()) << "a null record is ignored";
    const CMyPos cell{4, 5};
    m_pNobility->SetCell(&cell);
    m_pNobility->SetValue(9);
    m_pNobility->SetLandText({"lot", 3});
    // The setters above post a single 1448 command between them, not one each.
    EXPECT_EQ(CountCommands(1448), 1u);
    // Drops the records together with the cell, the value and the text, so ownership ends as well.
    m_pNobility->ResetLand();
    EXPECT_FALSE(m_pNobility->IsLandOwner());
    EXPECT_EQ(m_pNobility->GetCell().x, 0);
    EXPECT_EQ(m_pNobility->GetValue(), 0u);
    EXPECT_EQ(m_pNobility->GetLandText().strText, "");
    EXPECT_EQ(m_pNobility->GetLandRecordA(), nullptr);
}

}  // namespace
