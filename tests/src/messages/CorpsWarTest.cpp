// The corps war: the notice queue, the war's start and end, the countdown,
// the revive requests, the towers, tables, ranks, marks and notices, and
// the overlay drawn on war maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "messages/MsgActivity.h"
#include "social/SyndicateManager.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/VirtualClock.h"
#include "views/CorpsWarManager.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;
using Line = CCorpsWarManager::CLine;

// Drives one corps war manager through direct calls and received packets, then checks what comes
// out: commands posted to the window, packets sent to the server and the lines of the overlay.
// Reading posted commands or sent packets also drains them, so each check covers what happened
// since the last read, and the order of reads matters. Time comes from a virtual clock that moves
// when a test advances it, which lets delays be tested to the millisecond. The map flag decides
// whether the overlay draws, and the war state and countdown decide what it draws.
constexpr DWORD kWarMapFlag = 0x80;
constexpr DWORD kWhite = 0x00ffffff;
constexpr DWORD kRed = 0x00ff0000;

// The manager, the hero and the map are globals that outlive a test, so a test that changes the
// hero or the region tables puts them back itself; the fixture resets the manager and the map
// flag.
class CorpsWarTest : public interactkit::InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        m_folder.Write("data/text/corpswar.txt",
                       "10840\tnobody\n161055\trevive soon\n300078\tleft\n300079\t%d:%02d\n300080\t%d s\n"
                       "300081\t%d h %d m %d s\n300082\tover\n300083\tnew holder\n300084\tkept\n300085\tnext\n"
                       "300086\t%d-%d-%d\n300087\tnot yet\n300088\tholder\n300089\t%d vs %d\n300090\tpersons\n"
                       "300091\texp\n300092\tc1\n300093\tc2\n300094\theld by %s\n300095\t%d men\n300096\tfigure\n"
                       "300097\ttop\n160987\t#%d\n160998\t%s pts\n300178\t01000000\n145805\twait \n145806\t s\n");
        // The base set-up loaded its tables before this text file was written, so without a second
        // load the texts above would not be found.
        platform::data::ReloadDataLibraries();
        // Releasing first makes the next War() call build a new manager, with no state carried
        // over from an earlier test.
        ReleaseCorpsWarManager();
        War();  // made afresh: its reset posts 1879
        GetGameMap()->SetFlag(0, 0);
        // Drops the posts of the set-up, among them the 1879 of the fresh manager, so a test's
        // first TakePosted shows its own posts alone.
        TakePosted();
        Sent();
    }
    // The manager goes before the base class takes its world down, and the war flag is cleared
    // because the map is shared with later tests.
    void TearDown() override {
        ReleaseCorpsWarManager();
        GetGameMap()->SetFlag(0, 0);
        InteractTest::TearDown();
    }
    static CCorpsWarManager& War() { return *GetCorpsWarManager(); }
    // The 1033 actions sent, with the first record's value.
    std::vector<std::pair<int, DWORD>> SentActivities() {
        std::vector<std::pair<int, DWORD>> out;
        // Sent() hands over the packets and forgets them, so packets of other types are lost here
        // too. A test that needs both kinds must walk Sent() itself, as the thirty-second test
        // does.
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            if (r.Type() != 1033) continue;
            // Size and type fill the first four bytes; the action word is at 4, the record count
            // at 6 and the first record at 8.
            r.Seek(4);
            const int nAction = r.U16();
            r.Seek(8);
            out.emplace_back(nAction, r.U32());
        }
        return out;
    }
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> out;
        for (const Line& line : War().GetShownLines()) out.push_back(line.strText);
        return out;
    }
    // Matches the whole text, so "10" does not find "10 s". The pointer leads into the manager's
    // own list: look it up again after each Show, and test it for null before use.
    const Line* ShownLine(const std::string& text) const {
        for (const Line& line : War().GetShownLines())
            if (line.strText == text) return &line;
        return nullptr;
    }

    // As a member it is in place before SetUp runs, so the manager is created under virtual time.
    testkit::VirtualClock m_clock{100000};
};

// Two records are at work: the queue of ids waiting to be posted, and the ids still pending.
// Posting empties the first but not the second, which is why 7 cannot be queued again until
// RemovePendingId.
TEST_F(CorpsWarTest, PendingIdsQueueTheirNoticeOnce) {
    War().QueuePendingId(7);
    War().QueuePendingId(7);
    EXPECT_EQ(TakePosted(), (Posts{{1845, 0}})) << "an id is queued once";
    War().PostNextPending();
    EXPECT_EQ(TakePosted(), (Posts{{1844, 7}}));
    EXPECT_TRUE(War().IsPendingEmpty());
    War().QueuePendingId(7);
    EXPECT_TRUE(TakePosted().empty()) << "posted but not removed: still pending";
    War().RemovePendingId(7);
    War().QueuePendingId(7);
    EXPECT_EQ(TakePosted(), (Posts{{1845, 0}}));
    // Id 7 was queued again just above and is still waiting, so the empty check after this shows
    // that sending a revive also clears the queue.
    War().SendRevive(1, 55);
    EXPECT_TRUE(War().IsPendingEmpty());
    EXPECT_EQ(SentActivities(), (std::vector<std::pair<int, DWORD>>{{8, 55}}));
}

TEST_F(CorpsWarTest, StartEndResultAndCountdown) {
    EXPECT_EQ(War().SendFullQuery(), -1) << "no war state yet";
    EXPECT_TRUE(Sent().empty());
    War().SetHolderSynId(12);
    // Ending a war that never started still sets a result and moves the state to 1; before this
    // call there is no state and the full query returns -1.
    War().OnWarEnd();
    EXPECT_EQ(War().GetWarResult(), 2) << "no start holder";
    EXPECT_EQ(War().GetState(), 1);

    War().OnWarStart();
    EXPECT_EQ(War().GetState(), 0);
    War().SetCountdown(3);
    // Of 3000 ms, 500 are left, and they read as 1: a part of a second counts as a whole one, so 0
    // appears when the time has really run out.
    m_clock.Advance(2500);
    EXPECT_EQ(War().GetRemainSeconds(), 1);
    m_clock.Advance(5000);
    EXPECT_EQ(War().GetRemainSeconds(), 0) << "never negative";
    // A fresh countdown with 100 s to go, so the 0 read afterwards comes from the war's end and
    // not from elapsed time.
    War().SetCountdown(100);
    War().OnWarEnd();
    EXPECT_EQ(War().GetRemainSeconds(), 0);

    ASSERT_EQ(War().SendFullQuery(), 0);
    std::vector<int> actions;
    // The order counts as well as the set: action 13 goes out before 14.
    for (const auto& a : SentActivities()) actions.push_back(a.first);
    EXPECT_EQ(actions, (std::vector<int>{13, 14}));
    EXPECT_STREQ(War().GetLeaderName(), "nobody") << "no holder: no leader query, text 10840";

    // Names keep 15 bytes and never half a GBK character.
    War().SetHolderSynName("ABCDEFGHIJKLMNOPQRST");
    EXPECT_STREQ(War().GetHolderSynName(), "ABCDEFGHIJKLMNO");
    // Fourteen letters and the lead byte b0 would fill the 15 bytes, with the trail byte a1 cut
    // off. The whole character is dropped instead, leaving 14. The X after a1 is no hex digit, so
    // the escape ends there.
    War().SetHolderSynName("ABCDEFGHIJKLMN\xb0\xa1XYZ");
    EXPECT_STREQ(War().GetHolderSynName(), "ABCDEFGHIJKLMN");
    War().SetHolderSynName("");
    EXPECT_STREQ(War().GetHolderSynName(), "ABCDEFGHIJKLMN") << "an empty name changes nothing";

    int nValue = 0, nLimit = 0;
    War().SetThirdValue(5);
    War().GetThirdValue(&nValue, &nLimit);
    EXPECT_EQ(nValue, 5);
    // With no usable number in the text, the limit falls back to this built-in figure instead of
    // becoming 0.
    EXPECT_EQ(nLimit, 200000000) << "text 220172 reads 0";
}

TEST_F(CorpsWarTest, TheZoneRequestSkipsTheBarredRegion) {
    War().SendZoneRequest();
    // This read also drains the first request, so the empty check further down speaks for the
    // second request alone.
    EXPECT_EQ(SentActivities().size(), 1u);
    CMyPos pos{0, 0};
    g_objHero.GetPos(&pos);
    // The region is one cell, placed on the hero's own cell and map by their current values, so it
    // covers the hero wherever the set-up put it. The type 32768 is bit 15 alone.
    m_folder.Write("ini/Region.ini", "[Region1]\nMapID=" + std::to_string(GetGameMap()->GetDocID()) + "\nX=" +
                                         std::to_string(pos.x) + "\nY=" + std::to_string(pos.y) +
                                         "\nCx=1\nCy=1\nRegionType=32768\n");
    GetGameMap()->GetRegionTables().LoadRegions("ini/Region.ini");
    War().SendZoneRequest();
    EXPECT_TRUE(SentActivities().empty());
    // The region tables belong to the shared map; left loaded, they would bar the zone request in
    // later tests too.
    GetGameMap()->GetRegionTables().Clear();
}

// Walks through the answers in turn: no war gives false and a notice, a war without a dead
// creature gives true and another notice, and a dead creature starts a twenty-second wait that
// Process ends by sending action 8.
TEST_F(CorpsWarTest, ACreatureReviveWaitsTwentySecondsOnce) {
    CHero& hero = g_objHero;
    EXPECT_FALSE(War().RequestRevive()) << "no war";
    EXPECT_EQ(TakePosted(), (Posts{{1197, 241000}}));
    GetGameMap()->SetFlag(kWarMapFlag, 0);
    War().OnWarStart();
    TakePosted();
    EXPECT_TRUE(War().RequestRevive());
    EXPECT_EQ(TakePosted(), (Posts{{1197, 161057}})) << "no creature to revive";

    ItemTypeInfo type;
    type.idType = 10700100;
    GetItemTypeData()->SetItemType(10700100, type);
    CItem* pItem = new CItem;
    // The item id 8800001 ties the parts together: the creature is created with it, the item's pet
    // info holds the dead mark, and the same id is sent in the revive request.
    ASSERT_TRUE(pItem->Create(8800001, 10700100));
    ASSERT_TRUE(hero.AddPackageItem(pItem, false, false));
    ASSERT_NE(pItem->GetPetInfo(), nullptr);
    pItem->GetPetInfo()->dwDead = 1;
    CPet* pPet = CreatePet(interactkit::kPetId, 0, 8800001);
    ASSERT_TRUE(hero.AddPet(pPet, 0));
    // Clears earlier chat lines, so the comparison below can demand exactly one announcement from
    // two requests.
    g_objChatMsgManager.ClearLines(1);
    EXPECT_TRUE(War().RequestRevive());
    EXPECT_TRUE(War().IsRevivePending());
    // The second request comes at 15 s and Process sends at 20 s. Had the second request restarted
    // the wait, nothing would be due before 35 s.
    m_clock.Advance(15000);
    EXPECT_TRUE(War().RequestRevive());
    EXPECT_EQ(testkit::ChatLineTexts(), std::vector<std::string>{"revive soon"}) << "announced once";
    War().Process();
    EXPECT_TRUE(SentActivities().empty());
    m_clock.Advance(5000);
    War().Process();
    EXPECT_EQ(SentActivities(), (std::vector<std::pair<int, DWORD>>{{8, 8800001}})) << "the first start counts";
    EXPECT_FALSE(War().IsRevivePending());

    // The hero's own revive needs the ready flag.
    hero.SetStatus(0, 0, 4, 0);  // bit 66: dead
    TakePosted();
    War().RequestRevive();
    EXPECT_EQ(TakePosted(), (Posts{{1197, 160756}}));
    War().SetReviveReady(TRUE);
    War().RequestRevive();
    // Sends were last drained before both of the hero's requests, so this single entry also proves
    // that the request without the ready flag sent nothing.
    EXPECT_EQ(SentActivities(), (std::vector<std::pair<int, DWORD>>{{9, 0}}));
    // The hero is global: a dead status, the creature or the item left behind would change the
    // revive path of later tests.
    hero.SetStatus(0, 0, 0, 0);
    hero.ClearPets(0);
    hero.ClearPackages();
}

TEST_F(CorpsWarTest, DelayedRevivesSendTheirForm) {
    const struct {
        bool kind;
        bool variant;
        std::pair<int, DWORD> sent;
    } rows[] = {{false, false, {8, 31}}, {true, false, {6, 31}}, {true, true, {7, 0}}};
    for (const auto& row : rows) {
        War().StartDelayedRevive(31, row.kind, row.variant);
        // Ignored while 31 waits, as the id sent below shows. Sending frees the slot, or the next
        // row could not start.
        War().StartDelayedRevive(99, false, false);  // one at a time
        // Stops 1 ms short of the 20000 ms delay, then steps onto it, which pins the limit as
        // reached at exactly twenty seconds.
        m_clock.Advance(19999);
        War().ProcessDelayedRevive();
        EXPECT_TRUE(SentActivities().empty());
        m_clock.Advance(1);
        War().ProcessDelayedRevive();
        EXPECT_EQ(SentActivities(), (std::vector<std::pair<int, DWORD>>{row.sent})) << row.kind << row.variant;
    }
    War().StartDelayedRevive(31, false, false);
    EXPECT_EQ(War().CancelDelayedRevive(), 0);
    m_clock.Advance(30000);
    War().ProcessDelayedRevive();
    EXPECT_TRUE(SentActivities().empty());
}

TEST_F(CorpsWarTest, TowersTablesRanksMarksAndNotices) {
    War().SetTower1Name("North");
    War().SetTower1Entry(0, 9, "Reds");
    War().SetTower1Name("North");
    EXPECT_EQ(War().GetTower1Entry(0)->nValue, 9) << "the same name keeps the table";
    War().SetTower1Name("South");
    EXPECT_TRUE(War().GetTower1Entry(0)->strName.empty()) << "a new name empties it";
    // An index past the table is ignored on writing and gives null on reading, so callers must
    // check the pointer.
    War().SetTower1Entry(5, 1, "x");
    EXPECT_EQ(War().GetTower1Entry(5), nullptr);
    // Starts at 3 so that the 0 read back shows the call wrote the index even though it found no
    // entry.
    int nIndex = 3;
    EXPECT_EQ(War().FindOwnTower1Entry(&nIndex), nullptr);
    EXPECT_EQ(nIndex, 0);

    for (int i = 1; i <= 16; ++i) War().AddNotice(("n" + std::to_string(i)).c_str());
    ASSERT_EQ(War().GetNotices().size(), 15u);
    EXPECT_EQ(War().GetNotices().front(), "n2") << "the 16th drops the first";

    const CCorpsWarManager::CMarkRecord mark{5, 1, 0, 0};
    War().AddMark(&mark);
    // 65536 is 0x10000, whose low 16 bits are 0: the index is cut to 16 bits and reads mark 0.
    // Index 1 stays 1 and finds nothing.
    ASSERT_NE(War().GetMark(65536), nullptr);
    EXPECT_EQ(War().GetMark(65536)->idRole, 5u);
    EXPECT_EQ(War().GetMark(1), nullptr);

    EXPECT_TRUE(War().AddRank("3 alpha beta 9"));
    // A rank line is a number, two words and a number. A word of 64 bytes refuses the whole line
    // and one of 63 is taken, so two of the three lines are stored.
    EXPECT_FALSE(War().AddRank(("4 " + std::string(64, 'w') + " b 1").c_str())) << "a word over 63 bytes";
    EXPECT_TRUE(Logged("corps war rank refused"));
    EXPECT_TRUE(War().AddRank(("4 " + std::string(63, 'w') + " b 1").c_str()));
    EXPECT_EQ(War().GetRankCount(), 2);
    EXPECT_EQ(War().GetRank(0)->nTail, 9);
    EXPECT_EQ(War().GetRank(0)->strFirst, "alpha");
    EXPECT_EQ(War().GetRank(2), nullptr);

    int nFunds = 0, nLimit = 0;
    War().SetTower2Funds(70);
    EXPECT_EQ(War().GetTower2Funds(&nFunds, &nLimit), 200000000);
    EXPECT_EQ(nFunds, 70);
}

// Builds a packet for its field encoding and cuts off the four header bytes, leaving a bare record
// of 4 + 16 = 20 bytes.
std::string WarRecord(DWORD id, const char* name) {
    return testkit::PacketWriter(0).U32(id).Text(name, 16).Build().substr(4);
}

// The hero's record and role 2 of corps 77 are dropped and take no place; 3 to 7 fill the five
// places, role 4 without a corps included, and 8 comes too late.
TEST_F(CorpsWarTest, MarksLeaveOutTheHeroAndItsCorps) {
    g_objHero.GetSynInfo().idSyn = 77;
    testkit::PacketWriter w(1035);
    w.U16(1).U16(9);
    for (const auto& rec : std::vector<std::pair<OBJID, OBJID>>{
             {interactkit::kHeroId, 1}, {2, 77}, {3, 1}, {4, 0}, {5, 2}, {6, 3}, {7, 4}, {8, 5}})
        w.U32(rec.first).U32(rec.second).U32(5);
    Run(w.Build());
    std::vector<DWORD> ids;
    for (int i = 0; i < War().GetMarkCount(); ++i) ids.push_back(War().GetMark(i)->idRole);
    EXPECT_EQ(ids, (std::vector<DWORD>{3, 4, 5, 6, 7})) << "at most five, never the hero or its corps";
    g_objHero.GetSynInfo().idSyn = 0;

    // Towers take their names from exactly three records.
    Run(testkit::PacketWriter(1033).U16(17).U16(3).Bytes(WarRecord(1, "T1") + WarRecord(2, "T2") +
                                                          WarRecord(3, "T3")).Build());
    EXPECT_STREQ(War().GetTower2Name(), "T2");
}

TEST_F(CorpsWarTest, NothingOffAWarMap) {
    War().OnWarStart();
    // Longer than the thirty-second query interval, so a query would be due here if the map
    // carried the war flag.
    m_clock.Advance(40000);
    War().Show();
    EXPECT_TRUE(War().GetShownLines().empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(CorpsWarTest, TheCountdownLineByTheTimeLeft) {
    GetGameMap()->SetFlag(kWarMapFlag, 0);
    War().OnWarStart();
    const struct {
        int seconds;
        std::string text;
        // 3725 s is 3600 + 2 × 60 + 5, and 481 s is 8 × 60 + 1. Red begins at 480 s itself, and
        // below a minute the text changes to plain seconds.
        DWORD colour;
    } rows[] = {{3725, "1 h 2 m 5 s", kWhite}, {481, "8:01", kWhite}, {480, "8:00", kRed}, {59, "59 s", kRed}};
    for (const auto& row : rows) {
        War().SetCountdown(row.seconds);
        War().Show();
        const Line* pLine = ShownLine(row.text);
        ASSERT_NE(pLine, nullptr) << row.seconds;
        EXPECT_EQ(pLine->dwColour, row.colour) << row.seconds;
    }
    // The last row left the time red, so this shows that the label beside it keeps its own colour.
    EXPECT_EQ(ShownLine("left")->dwColour, kWhite);
}

TEST_F(CorpsWarTest, TheOverlayAsksEveryThirtySeconds) {
    GetGameMap()->SetFlag(kWarMapFlag, 0);
    War().OnWarStart();
    Sent();
    m_clock.Advance(30000);
    War().Show();
    int nActivity14 = 0, nTowerQueries = 0;
    // Adds to the running totals and drains the packets, so the sums go 2, 2, 4: a pair at 30 s,
    // none 1 ms before 60 s, a pair at 60 s.
    auto count = [&] {
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            r.Seek(4);
            const int nWord = r.U16();
            if (r.Type() == 1033 && nWord == 14) ++nActivity14;
            if (r.Type() == 1015) {
                r.Seek(8);
                if (r.U16() == 200) ++nTowerQueries;
            }
        }
    };
    count();
    EXPECT_EQ(nActivity14, 1);
    EXPECT_EQ(nTowerQueries, 1);
    m_clock.Advance(29999);
    War().Show();
    count();
    EXPECT_EQ(nActivity14 + nTowerQueries, 2);
    m_clock.Advance(1);
    War().Show();
    count();
    EXPECT_EQ(nActivity14 + nTowerQueries, 4);
}

TEST_F(CorpsWarTest, TheFullOverlayListsTheTopTable) {
    GetGameMap()->SetFlag(kWarMapFlag, 0);
    War().OnWarStart();
    War().SetOverlayMode(2);
    War().SetHolderSynName("Reds");
    // An entry with a value but no name gets no line, while the table's heading is still drawn.
    War().SetTopEntry(0, 1500, "");
    War().Show();
    std::vector<std::string> shown = ShownTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "top"), shown.end());
    for (const std::string& text : shown) EXPECT_EQ(text.find("pts"), std::string::npos) << "no entry line";

    War().SetTopEntry(0, 1500, "Ann");
    War().SetTopEntry(1, 20, "Bob");
    War().SetPersonCount(1234);
    War().SetWarExp(5);
    War().SetTotal2(1000000);
    War().Show();
    char szLine[64];
    // Three left-aligned columns of 8, 16 and 20 characters; entry 0 is shown as rank 1. The
    // padding is part of the text, so the match needs it.
    std::snprintf(szLine, sizeof(szLine), "%-8s%-16s%-20s", "#1", "Ann", "1,500 pts");
    EXPECT_NE(ShownLine(szLine), nullptr);
    EXPECT_NE(ShownLine("1,000,005"), nullptr) << "total 2 and the war experience, grouped";
    EXPECT_NE(ShownLine("1234 men"), nullptr);
    EXPECT_NE(ShownLine("held by Reds"), nullptr) << "the holder's name";

    // Figures past 32 bits are written whole.
    War().SetTotal2(5000000000ull);
    // Cut to 32 bits, 5000000000 would be 705032704 and the line would read 705,032,709.
    War().SetTopEntry(0, 2000000000, "Ann");
    War().Show();
    EXPECT_NE(ShownLine("5,000,000,005"), nullptr);
    std::snprintf(szLine, sizeof(szLine), "%-8s%-16s%-20s", "#1", "Ann", "2,000,000,000 pts");
    EXPECT_NE(ShownLine(szLine), nullptr);
}

TEST_F(CorpsWarTest, TextsUsedAsFormatsTakeOnlyTheirArguments) {
    std::string strTexts;
    // Each text asks for more arguments than the code has, and %n would write through a pointer
    // nobody passed. Handing such a text to printf as it stands would be undefined behaviour.
    for (const char* pszId : {"300079", "300080", "300081", "300086", "300089", "300094", "300095", "160987", "160998"})
        strTexts += std::string(pszId) + "\t%s%s%s%s%n\n";
    m_folder.Write("data/text/corpswar.txt", strTexts);
    platform::data::ReloadDataLibraries();
    GetGameMap()->SetFlag(kWarMapFlag, 0);
    War().SetOverlayMode(2);
    War().SetHolderSynName("Reds");
    War().SetTopEntry(0, 1500, "Ann");
    auto expectNoConversions = [this](const char* pszWhen) {
        War().Show();
        // Without this, an overlay with no lines would pass the loop below without testing
        // anything.
        EXPECT_FALSE(War().GetShownLines().empty()) << pszWhen;
        for (const std::string& text : ShownTexts()) EXPECT_EQ(text.find('%'), std::string::npos) << pszWhen;
    };
    expectNoConversions("before the war");
    War().OnWarStart();
    // One value for each countdown form: hours, minutes with seconds, and seconds alone, so each
    // of those texts is used.
    for (int nSeconds : {3725, 481, 59}) {
        War().SetCountdown(nSeconds);
        expectNoConversions("counting down");
    }
    War().OnWarEnd();
    expectNoConversions("after the war");
}

TEST_F(CorpsWarTest, TheCountersFlashAndTheColourWrapsAtItsLimit) {
    GetGameMap()->SetFlag(kWarMapFlag, 0);
    War().OnWarStart();
    War().SetOverlayMode(1);
    War().ParseCounters("3 20 10");
    War().StartCounterFlash();
    War().Show();  // adds the effect
    EXPECT_EQ(War().GetFlashPhase(), 0);
    // The effect plays its frames, one per overlay step.
    for (int i = 0; i < 40 && War().GetFlashPhase() != 2; ++i) War().Show();
    ASSERT_EQ(War().GetFlashPhase(), 2);
    DWORD dwLast = War().GetFlashColour();
    bool bWrapped = false;
    for (int i = 0; i < 300 && !bWrapped; ++i) {
        War().Show();
        const DWORD dwColour = War().GetFlashColour();
        EXPECT_LE(dwColour, 0xff00ff00u);
        // White alone is no proof, since the colour may begin there; the frame before must have
        // been near the top, above 0xfe000000.
        bWrapped = dwColour == 0x00ffffffu && dwLast > 0xfe000000u;
        dwLast = dwColour;
    }
    EXPECT_TRUE(bWrapped) << "past 0xff00ff00 the colour is white again that frame";
    const Line* pCounter = ShownLine("10");
    ASSERT_NE(pCounter, nullptr);
    EXPECT_EQ(pCounter->dwColour, War().GetFlashColour()) << "the counters take the flash colour";
    // No time has passed since the flash began, so this single step goes 1 ms beyond three seconds
    // and ends it.
    m_clock.Advance(3001);
    War().Show();
    EXPECT_EQ(War().GetFlashPhase(), -1);
    EXPECT_EQ(ShownLine("10"), nullptr) << "left out on the last frame";
}

TEST_F(CorpsWarTest, TheReviveBoxNeverCountsBelowZero) {
    GetGameMap()->SetFlag(kWarMapFlag, 0);
    War().OnWarStart();
    War().StartDelayedRevive(3, false, false);
    m_clock.Advance(5000);
    War().Show();
    EXPECT_NE(ShownLine("wait 15 s"), nullptr);
    // 5000 + 16000 = 21000 ms, one second past the delay, with the request still waiting: the box
    // must show 0 and not -1.
    m_clock.Advance(16000);
    War().Show();  // the request is sent by the hero's step, not here
    EXPECT_NE(ShownLine("wait 0 s"), nullptr);
}

}  // namespace
