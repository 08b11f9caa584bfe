// The mission lists in the game: the open list asks the server on showing
// and every five seconds, pages sixteen rows, builds each row's limit and
// fill texts and colours, marks privileged heroes' full missions, picks a
// row for the sign-up window by the hero's fit, and a row click opens the
// sign-up window on its mission.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgMissionLists.h"
#include "ui/activities/DlgMissionSignUp.h"
#include "views/BattlePowerManager.h"
#include "views/MissionManager.h"

namespace {

using testkit::PacketReader;
using testkit::PacketWriter;

// "Lv " and "Power " end in a blank because the numbers are joined straight on: "Lv " and 10-30
// give "Lv 10-30". The "+" closes a limit without a maximum, as in "Lv 20+".
constexpr char kListTexts[] =
    "280008\tUnder way\n280009\tFinishing\n280010\tGathering\n280089\tNot yet open\n280220\tLv \n280221\t+\n"
    "280222\tPower \n280223\t0\n280224\t0\n280225\t0\n280226\t0\n280227\t0\n";

// The members follow the order of the 2221 record. The start travels as seconds from now, while
// the manager keeps a clock time in dwTime, as the start time test reads it.
struct Entry {
    DWORD dwKey;
    DWORD dwType;
    DWORD dwStart;  // seconds ahead
    WORD usAmount;
    WORD usState;
};

// Plays server and player around the two lists. ReceiveList feeds rows in, PressRow and ClickCtrl
// act on them, and the outcome is read from GetRows, the posted commands and the sent queries. The
// hero and the power manager are global, and the rows depend on them, so their values are set
// before a list arrives.
class MissionListsTest : public ::testing::Test {
protected:
    MissionListsTest() : kit(ListSetup()), commands(kit) {
        g_objHero.SetVipLevel(0);
        // Level 20 lies inside type 1's range and exactly on type 2's minimum, which the automatic
        // choice relies on.
        g_objHero.SetLevel(20);
        kit.Sent();
        // Calling the object takes the commands posted so far, so Posted later returns new ones
        // alone.
        commands();
    }
    // VIP level and power go back to 0 for the next test. The level needs no reset here because
    // the constructor sets it.
    ~MissionListsTest() override {
        Vip().ShowWindow(SW_HIDE);
        Running().ShowWindow(SW_HIDE);
        GetDlgMissionSignUp().ShowWindow(SW_HIDE);
        g_objHero.SetVipLevel(0);
        GetBattlePowerManager()->SetCastlePower(0);
        ReleaseMissionManager();
    }
    static testkit::GalleryKitSetup ListSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = kListTexts;
        // Writes the mission records the rows are built from. MinCount is the number after the
        // slash, so type 5 shows "1/2" where the others show "1/4". A MaxLevel of 0 means no upper
        // limit and gives the "+" form.
        setup.prepare = [](testkit::ClientFolder& folder) {
            // 1 levels 10-30 or power 900, 2 level 20 up with power 5000, 3 power 900 only,
            // 4 nothing, 5 needs two members; 6 has no record.
            folder.Write("data/clientdata/55.tsv",
                         "Type\tName\tMinCount\tDuration\tMinLevel\tMaxLevel\tBattlePower\n"
                         "1\tKeep\t4\t600\t10\t30\t900\n2\tRavine\t4\t600\t20\t0\t5000\n"
                         "3\tTower\t4\t600\t0\t0\t900\n4\tGarden\t4\t600\t0\t0\t0\n5\tCrypt\t2\t600\t0\t0\t0\n");
        };
        return setup;
    }
    static CDlgVipMission& Vip() { return GetDlgVipMission(); }
    static CDlgMissionList& Running() { return GetDlgMissionList(); }
    // A 2221 answer of a kind to a new query (its first answer replaces the list).
    void ReceiveList(int nKind, const std::vector<Entry>& vecEntry) {
        // A query has to go out first, or the entries would not replace the old list. Kind 1, the
        // running list, is asked with true and kind 2 with false. The next line then drops this
        // query so that ListQueries does not count it.
        GetMissionManager()->SendListQuery(nKind == 1);
        kit.Sent();
        PacketWriter w(2221);
        w.U16(static_cast<uint16_t>(nKind)).U16(static_cast<uint16_t>(vecEntry.size()));
        for (const Entry& e : vecEntry)
            w.U32(e.dwKey).U32(e.dwType).U32(e.dwStart).U16(e.usAmount).U16(e.usState).U32(0).U32(0);
        kit.Receive(w.Build());
        kit.RunFrames(2);
    }
    // Gives the kinds in the order sent, 1 for the running list and 2 for the VIP list. Reading
    // them also empties the record, so a second call reports later queries.
    std::vector<int> ListQueries() {
        std::vector<int> out;
        for (const std::string& packet : kit.Sent(2221)) {
            PacketReader r(packet);
            r.Seek(4);
            out.push_back(r.U16());
        }
        return out;
    }
    std::vector<DWORD> Posted(DWORD dwCmd) { return commands.DataOf(dwCmd); }
    void OpenVip() {
        // ASSERT_TRUE returns from the function it stands in, which is why this helper has to be
        // void.
        kit.Command(3804);
        ASSERT_TRUE(Vip().IsWindowVisible());
    }
    // A press on row n of a list, as the player makes it.
    void PressRow(CDlgMissionRows& list, int nRow) {
        const POINT corner = list.AreaCorner();
        // Aims 5 pixels in and 3 pixels below the row's upper edge. Row 16 therefore falls just
        // under the sixteenth row, since rows count from 0.
        kit.Shell().ClickGui(corner.x + 5, corner.y + nRow * list.GetRowHeight() + 3);
        kit.RunFrames(1);
    }
    std::string Page(CJxDialog& dlg) { return dlg.GetCtrl(CDlgMissionRows::IDC_PAGE)->GetWindowTextString(); }

    testkit::GalleryKit kit;
    // Built from kit, so it must stay declared after it: members are constructed in the order of
    // declaration.
    testkit::NewCommands commands;
};

TEST_F(MissionListsTest, TheOpenListAsksOnShowingAndEveryFiveSeconds) {
    OpenVip();
    EXPECT_EQ(ListQueries(), (std::vector<int>{2}));
    kit.RunFrames(240);  // 4.8 s
    EXPECT_TRUE(ListQueries().empty());
    // 240 and 15 frames of 20 ms make 5.1 seconds, just past the five-second mark.
    kit.RunFrames(15);
    EXPECT_EQ(ListQueries(), (std::vector<int>{2}));
    Vip().ShowWindow(SW_HIDE);
    // Six seconds would be long enough for another query if the window were open.
    kit.RunFrames(300);
    EXPECT_TRUE(ListQueries().empty()) << "a hidden list asks nothing";

    kit.Command(3829);
    EXPECT_TRUE(Running().IsWindowVisible());
    EXPECT_EQ(ListQueries(), (std::vector<int>{1}));
}

TEST_F(MissionListsTest, SeventeenEntriesMakeTwoPagesAndTheSecondHoldsOne) {
    OpenVip();
    std::vector<Entry> vecEntry;
    // Type 4 has no limits, so the rows differ by key alone. Keys run from 100 to 116, which
    // leaves 116 for the second page.
    for (DWORD i = 0; i < 17; ++i) vecEntry.push_back({100 + i, 4, 60, 1, 1});
    ReceiveList(2, vecEntry);
    EXPECT_EQ(Page(Vip()), "1/2");
    EXPECT_EQ(Vip().GetRows().size(), 16u);
    kit.ClickCtrl(Vip(), CDlgMissionRows::IDC_NEXT);
    kit.RunFrames(1);
    EXPECT_EQ(Page(Vip()), "2/2");
    ASSERT_EQ(Vip().GetRows().size(), 1u);
    EXPECT_EQ(Vip().GetRows()[0].strKey, "116");
    kit.ClickCtrl(Vip(), CDlgMissionRows::IDC_NEXT);
    kit.RunFrames(1);
    // GetPage counts from 0 while the page text counts from 1, so page 1 is "2/2".
    EXPECT_EQ(Vip().GetPage(), 1) << "no page past the last";

    ReceiveList(2, {});  // an empty answer keeps the page text
    EXPECT_EQ(Page(Vip()), "2/2");
    EXPECT_TRUE(Vip().GetRows().empty());
}

TEST_F(MissionListsTest, RowsCarryTheirLimitsColoursAndFill) {
    // An amount above the requirement is cut to it, so 9 of 4 reads "4/4", and a full mission
    // turns its state 0xFFFF0000. Type 1 turns grey outside its levels. Type 2 is greyed only when
    // level and power both fall short: level 19 with power 6000 stays white, with power 0 it does
    // not. Type 3 keeps its limit white though the hero's power is 0.
    const struct {
        const char* pszCase;
        DWORD dwType;
        int nLevel;
        int nCastlePower;
        WORD usAmount;
        const char* pszLimit;
        DWORD dwLimitColour;
        BOOL bGrey;
        const char* pszState;
        DWORD dwStateColour;
    } kCases[] = {
        {"levels, inside", 1, 20, 0, 1, "Lv 10-30", 0xFFFFFFFF, FALSE, "1/4", 0xFFFFFFFF},
        {"levels, above", 1, 31, 0, 1, "Lv 10-30", 0xFF888888, TRUE, "1/4", 0xFFFFFFFF},
        {"level and power both short", 2, 19, 0, 4, "Lv 20+", 0xFFFF0000, TRUE, "4/4", 0xFFFF0000},
        {"level short, power met", 2, 19, 6000, 9, "Lv 20+", 0xFFFFFFFF, FALSE, "4/4", 0xFFFF0000},
        {"exactly the minimum", 2, 20, 0, 1, "Lv 20+", 0xFFFFFFFF, FALSE, "1/4", 0xFFFFFFFF},
        {"power only", 3, 5, 0, 1, "Power 900+", 0xFFFFFFFF, FALSE, "1/4", 0xFFFFFFFF},
        {"no limit", 4, 5, 0, 1, "", 0xFFFFFFFF, FALSE, "1/4", 0xFFFFFFFF},
    };
    OpenVip();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        g_objHero.SetLevel(c.nLevel);
        // Level and power are both set before the list arrives, because the row's colours are
        // worked out from them.
        GetBattlePowerManager()->SetCastlePower(c.nCastlePower);
        ReceiveList(2, {{7, c.dwType, 60, c.usAmount, 1}});
        ASSERT_EQ(Vip().GetRows().size(), 1u);
        const MissionRow& row = Vip().GetRows()[0];
        EXPECT_EQ(row.strLimit, c.pszLimit);
        EXPECT_EQ(row.dwLimitColour, c.dwLimitColour);
        EXPECT_EQ(row.bGrey, c.bGrey);
        EXPECT_EQ(row.strState, c.pszState);
        EXPECT_EQ(row.dwStateColour, c.dwStateColour);
        // At VIP level 0 the marker stays hidden, for the full missions too.
        EXPECT_FALSE(Vip().Marker(0).IsWindowVisible());
    }
}

// The key, the start within the hour as the local clock ("%2d:%02d:%02d")
// and the fill of each row, and the page text.
TEST_F(MissionListsTest, RowsShowTheKeyTheLocalStartAndTheFill) {
    OpenVip();
    // 4000000000 is above the largest signed 32-bit value, 2147483647, so the key must be printed
    // unsigned. 3599 seconds is the last start within the hour and still shows a clock. Amounts 12
    // and 7 exceed their requirements and are cut to "4/4" and "2/2".
    const std::vector<Entry> vecEntry = {{7, 4, 60, 0, 1},      {4000000000u, 4, 607, 3, 1}, {123, 4, 3599, 12, 1},
                                         {90210, 5, 1800, 1, 1}, {0, 5, 1, 7, 1}};
    ReceiveList(2, vecEntry);
    ASSERT_EQ(Vip().GetRows().size(), vecEntry.size());
    const char* const kKeys[] = {"7", "4000000000", "123", "90210", "0"};
    const char* const kFill[] = {"0/4", "3/4", "4/4", "1/2", "2/2"};
    for (size_t i = 0; i < vecEntry.size(); ++i) {
        SCOPED_TRACE(i);
        const CMissionManager::CListEntry* pEntry = GetMissionManager()->GetListEntry(static_cast<int>(i), false);
        ASSERT_NE(pEntry, nullptr);
        // Takes the stored time and not the seconds sent, as the clock moves on while frames run.
        // Both sides then convert the same moment in the machine's own time zone.
        const time_t tStart = static_cast<time_t>(pEntry->dwTime);
        std::tm local{};
        ASSERT_NE(localtime_r(&tStart, &local), nullptr);
        char szClock[32];
        std::snprintf(szClock, sizeof szClock, "%2d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
        const MissionRow& row = Vip().GetRows()[i];
        EXPECT_EQ(row.strKey, kKeys[i]);
        EXPECT_EQ(row.strTime, szClock);
        EXPECT_EQ(row.strState, kFill[i]);
    }
    EXPECT_EQ(Page(Vip()), "1/1");
}

TEST_F(MissionListsTest, AFullMissionMarksAPrivilegedHeroAndAFarStartIsGrey) {
    OpenVip();
    g_objHero.SetVipLevel(4);
    // Type 5 needs two members, so an amount of 3 is over full. 7200 seconds is past the hour.
    // Type 6 has no record, and its row must stay so that row numbers still match entry numbers.
    ReceiveList(2, {{7, 5, 60, 3, 1}, {8, 5, 7200, 0, 1}, {9, 6, 60, 1, 1}});
    ASSERT_EQ(Vip().GetRows().size(), 3u);
    EXPECT_EQ(Vip().GetRows()[0].strState, "2/2") << "the requirement over itself";
    EXPECT_EQ(Vip().GetRows()[0].dwStateColour, 0xFFFFFFFFu);
    EXPECT_TRUE(Vip().Marker(0).IsWindowVisible());
    EXPECT_TRUE(Vip().Marker(0).TestFgEffect("VIP_signup1"));
    EXPECT_EQ(Vip().GetRows()[1].strState, "Not yet open") << "more than an hour ahead";
    EXPECT_EQ(Vip().GetRows()[1].dwStateColour, 0xFFFF0000u);
    EXPECT_TRUE(Vip().GetRows()[1].bGrey);
    EXPECT_TRUE(Vip().GetRows()[2].bEmpty) << "a type without a record keeps its row";

    // Level 3 is the last without the privilege: the same full mission loses its marker and turns
    // 0xFFFF0000.
    g_objHero.SetVipLevel(3);
    ReceiveList(2, {{7, 5, 60, 3, 1}});
    EXPECT_FALSE(Vip().Marker(0).IsWindowVisible());
    EXPECT_EQ(Vip().GetRows()[0].dwStateColour, 0xFFFF0000u);

    kit.Command(3829);
    // The four entries share type and amount, so the text follows the state alone. State 9 is
    // unknown and leaves it empty.
    ReceiveList(1, {{7, 5, 60, 3, 2}, {8, 5, 60, 3, 3}, {9, 5, 60, 3, 1}, {10, 5, 60, 3, 9}});
    ASSERT_EQ(Running().GetRows().size(), 4u);
    EXPECT_EQ(Running().GetRows()[0].strState, "Under way");
    EXPECT_EQ(Running().GetRows()[1].strState, "Finishing");
    EXPECT_EQ(Running().GetRows()[2].strState, "Gathering");
    EXPECT_EQ(Running().GetRows()[3].strState, "");
}

TEST_F(MissionListsTest, ARowClickOpensTheSignUpWindowOnItsMission) {
    OpenVip();
    // 0x20007 has 2 in its high word and 7 in its low word; the posted command carries just the 7.
    ReceiveList(2, {{0x20007, 5, 60, 1, 1}, {8, 5, 60, 1, 1}});
    commands();
    PressRow(Vip(), 0);
    EXPECT_EQ(Posted(3821), (std::vector<DWORD>{7})) << "the key's low word";
    EXPECT_EQ(Vip().GetSelect(), 0);
    PressRow(Vip(), 5);
    // The selection moves to an empty row even though no command follows.
    EXPECT_EQ(Vip().GetSelect(), 5);
    EXPECT_TRUE(Posted(3821).empty()) << "a row without an entry posts nothing";
    PressRow(Vip(), 16);
    EXPECT_EQ(Vip().GetSelect(), 5) << "below the sixteenth row nothing is picked";

    kit.Command(3829);
    ReceiveList(1, {{11, 5, 60, 1, 2}});
    commands();
    PressRow(Running(), 0);
    // The running list posts 3830 where the VIP list posts 3821.
    EXPECT_EQ(Posted(3830), (std::vector<DWORD>{11}));
    EXPECT_TRUE(GetDlgMissionSignUp().IsWindowVisible());
}

TEST_F(MissionListsTest, TheAutomaticChoiceTakesASuitableMissionThatIsNotFull) {
    // The choice falls in steps: a suitable mission with room, else a suitable full one, else the
    // first row that has a record. In the first case row 1 suits but has 4 of 4, so row 2 wins. In
    // the last one row 0 has no record, so row 1 is taken although it does not suit.
    const struct {
        const char* pszCase;
        std::vector<Entry> vecEntry;
        int nSelect;
    } kCases[] = {
        // Level 20 suits type 1 (10-30); type 2 needs power 5000.
        {"suitable and not full first", {{1, 2, 60, 1, 1}, {2, 1, 60, 4, 1}, {3, 1, 60, 2, 1}}, 2},
        {"only full suitable ones", {{1, 2, 60, 1, 1}, {2, 1, 60, 4, 1}}, 1},
        {"nothing suits", {{1, 2, 60, 1, 1}, {2, 2, 60, 4, 1}}, 0},
        {"no record first", {{1, 6, 60, 1, 1}, {2, 2, 60, 4, 1}}, 1},
    };
    GetBattlePowerManager()->SetCastlePower(0);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // The choice belongs to an opening, so each case hides the window and shows it again
        // before its list comes.
        Vip().ShowWindow(SW_HIDE);
        GetDlgMissionSignUp().ShowWindow(SW_HIDE);
        OpenVip();
        ReceiveList(2, c.vecEntry);
        EXPECT_EQ(Vip().GetSelect(), c.nSelect);
    }
    // The hero exactly at a minimum level does not suit a mission with a maximum.
    g_objHero.SetLevel(10);
    Vip().ShowWindow(SW_HIDE);
    OpenVip();
    ReceiveList(2, {{1, 2, 60, 1, 1}, {2, 1, 60, 1, 1}});
    EXPECT_EQ(Vip().GetSelect(), 0);
    g_objHero.SetLevel(11);
    Vip().ShowWindow(SW_HIDE);
    OpenVip();
    ReceiveList(2, {{1, 2, 60, 1, 1}, {2, 1, 60, 1, 1}});
    EXPECT_EQ(Vip().GetSelect(), 1);
}

TEST_F(MissionListsTest, TheOwnSignUpShowsItsMissionAndItsButtons) {
    OpenVip();
    ReceiveList(2, {{7, 5, 60, 1, 1}});
    EXPECT_FALSE(Vip().GetCtrl(CDlgVipMission::IDC_GIVE_UP)->IsWindowVisible());
    // Key 7 leads to the entry received above, and its type 5 to the name "Crypt". The list
    // therefore has to come before the sign-up.
    GetMissionManager()->SetTeleport(1, 0, 7);
    kit.Command(3824);
    EXPECT_TRUE(Vip().GetCtrl(CDlgVipMission::IDC_GIVE_UP)->IsWindowVisible());
    EXPECT_TRUE(Vip().GetCtrl(CDlgVipMission::IDC_SEATS)->IsWindowVisible());
    EXPECT_EQ(Vip().GetCtrl(CDlgVipMission::IDC_SIGNED_NAME)->GetWindowTextString(), "Crypt");
    // Clears the sign-up again.
    GetMissionManager()->SetTeleport(0, 0, 0);
}

}  // namespace
