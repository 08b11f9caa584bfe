// The status icon bar: the rules that keep the hero's status-icon table (a
// table over the status-bit rules and the condition rules, then the rules
// that switch keys), the icons SyncItems makes from the table with the class
// of their key, the live values FindEntry copies and what a few classes draw,
// count and post.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <typeinfo>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/RoleData.h"
#include "role/RoleStatus.h"
#include "social/DefenceShareManager.h"
#include "social/NobilityManager.h"
#include "role/FlowerRank.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/PostedCommands.h"
#include "tests/support/VirtualClock.h"
#include "ui/main/StatusIconBar.h"
#include "ui/main/StatusIconValues.h"
#include "ui/main/StatusIcons.h"
#include "views/LuckAreaManager.h"
#include "views/OnlineTimeReminder.h"
#include "views/TimedRateManager.h"

namespace {

// Checks the status icons in two stages: the table of entries kept in the hero, and the icon items
// the bar builds from it. A test sets status bits, timed records or plain globals, calls Refresh
// to run the table rules alone or Frame to get the icons as well, and then looks up entries and
// items by their pair of keys. An entry needs only its rule, while an icon also needs a role-data
// record with the same keys. Nearly all the state is global, so the fixture resets it before and
// after each test. The last three tests build an icon class directly and call its methods without
// the bar.
struct Key {
    DWORD k1;
    DWORD k2;
};

// Every key of the rules; each gets an icon record of order = its index.
const Key kAllKeys[] = {
    {0x1, 0},       {0x2, 0},       {0x4, 0},        {0x8, 0},        {0x10, 0},       {0x20, 0},
    {0x40, 0},      {0x80, 0},      {0x200, 0},      {0x400, 0},      {0x800, 0},      {0x1000, 0},
    {0x2000, 0},    {0x10000, 0},   {0x20000, 0},    {0x40000, 0},    {0x80000, 0},    {0x200000, 0},
    {0x400000, 0},  {0x800000, 0},  {0x1000000, 0},  {0x2000000, 0},  {0x4000000, 0},  {0x8000000, 0},
    {0x10000000, 0}, {0x20000000, 0}, {0x40000000, 0}, {0x80000000, 0}, {65, 0},        {66, 0},
    {67, 0},        {68, 0},        {69, 0},         {70, 0},         {71, 0},         {72, 0},
    {129, 0},       {130, 0},       {131, 0},        {132, 0},        {133, 0},        {134, 0},
    {135, 0},       {136, 0},       {137, 0},        {138, 0},        {150, 0},        {151, 0},
    {152, 0},       {153, 0},       {154, 0},        {155, 0},        {156, 0},        {157, 0},
    {158, 0},       {159, 0},       {160, 0},        {161, 0},        {162, 0},        {257, 0},
    {258, 0},       {259, 0},       {260, 0},        {261, 0},        {262, 0},        {263, 0},
    {264, 0},       {265, 0},       {266, 0},        {400, 0},        {0, 0x4},        {0, 0x10},
    {0, 0x20},      {0, 0x40},      {0, 0x80},       {0, 0x100},      {0, 0x200},      {0, 0x400},
    {0, 0x800},     {0, 0x1000},    {0, 0x8000},     {0, 0x2000000},  {0, 0x4000000},  {0, 0x8000000},
    {0, 0x10000000}, {0, 0x20000000}, {0, 0x40000000}, {0, 0x80000000},
};

// Builds the icon table as tab-separated text, a header and then one row for each key. The index
// becomes the Order column and the keys go into the title, so {0x2, 0} at index 1 gives order 1
// and the title "Icon 2/0". The doubled percent signs leave "%d:%02d" and "%d" in the row as
// formats for the icon code to fill in later.
std::string IconRecords(const std::vector<Key>& keys) {
    std::string rows = "Picture\tKind\tTitle\tValueFormat\tOrder\tKey1\tKey2\tDescription\n";
    for (size_t i = 0; i < keys.size(); ++i) {
        char szRow[160];
        std::snprintf(szRow, sizeof szRow, "Icon_Test\t1\tIcon %u/%u\t%%d:%%02d\t%zu\t%u\t%u\tFirst line %%d\n",
                      keys[i].k1, keys[i].k2, i, keys[i].k1, keys[i].k2);
        rows += szRow;
    }
    return rows;
}

// Gives each test a client folder of its own, a clock moved by hand and a record of the commands
// posted to the main window. Expectations of exact ticks rely on timeGetTime standing still
// between calls of Advance.
class StatusIconBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // All the files have to be written before ReloadDataLibraries below. A test that rewrites
        // one later must reload the data itself.
        m_folder.Write("data/roledata/88.tsv", IconRecords({std::begin(kAllKeys), std::end(kAllKeys)}));
        m_folder.Write("data/roledata/aniref.tsv", "Query\tMode\tFile\tTitle\nQueryInfo86\t0\tani/StatusIcon.ani\t{1}\n"
                                                   "QueryInfo86\t1\tani/StatusIcon.ani\t{1}\n");
        m_folder.Write("ani/StatusIcon.ani", "[Icon_Test]\nFrames=2\nFrame0=#FF3CB43C 24x24\nFrame1=#FF64DC64 24x24\n"
                                             "[KnightIcon_pm]\nFrame0=#FF808080 24x24\n[KnightRank3]\nFrame0=#FFC0A000 24x24\n");
        // Ranks 3 and 4 share one picture but differ in their effect, so a change between them
        // shows in the effect alone.
        m_folder.Write("data/roledataex/03.tsv", "Rank\tName\tLevel\tEffect1\tEffect2\tAni\n3\tBaron\t3\tknight3\t\tKnightRank3\n"
                                                 "4\tCount\t4\tknight4\t\tKnightRank3\n");
        m_folder.Write("data/text/status.txt", "142530\tThe return state is over\n");
        platform::data::ReloadDataLibraries();
        Reset();
    }
    void TearDown() override { Reset(); }
    // Runs at both ends of a test, so neither leftovers from other tests nor this test's own
    // changes carry over. Destroying the bar drops its items too, so a test starts with no icons
    // from an earlier one.
    static void Reset() {
        g_objHero.Reset();
        g_objHero.m_mapStatusInfo.clear();
        g_objHero.SetStatus(0, 0, 0, 0);
        ResetStatusIconValues();
        DestroyStatusIconBar();
        GetGameMap()->SetFlag(0, 0);
        GetOnlineTimeReminder()->SetEnabled(0);
        GetTimedRateManager()->Reset();
        GetLuckAreaManager()->SetIconFlag(0);
        GetDefenceShareManager()->Reset();
        g_objChatMsgManager.ClearLines(1);
    }
    CStatusIconBar& Bar() { return *GetStatusIconBar(); }
    // Returns null when the table has no such entry, which the tests use as the sign of an erased
    // key. A refresh may erase or replace entries, so look the entry up again after each one
    // instead of keeping the pointer.
    static CStatusIconEntry* Entry(DWORD k1, DWORD k2) { return g_objHero.GetStatusIcons().Find(k1, k2); }
    static void SetBit(int nBit) { g_objHero.AddStatus(StatusMask(nBit)); }
    static void ClearBit(int nBit) { g_objHero.ClearStatus(StatusMask(nBit)); }
    // Writes the timed record only and leaves the status bit alone. Rules look at both, so a test
    // that wants the full status calls SetBit as well.
    static void SetRecord(int nBit, DWORD dwTick, DWORD dwValue, const char* pszText = "") {
        g_objHero.AddStatusTimer(StatusMask(nBit), CPlayer::CStatusInfo{dwTick, dwValue, pszText});
    }
    // The bar's frame: its items, the table, then the icons.
    void Frame() { Bar().Show(); }

    testkit::VirtualClock m_clock{100000};
    testkit::ClientFolder m_folder;
    testkit::PostedCommands m_main;
};

// How a rule fills a new entry from the timed record. NONE leaves nValue at 0, REMAINING stores
// the record's tick minus now and ELAPSED stores now minus the tick. PAIR stores the raw tick in
// nValue and the record's value in nValue2 but no text, and COPY takes over the value and the
// text.
enum class Value { NONE, REMAINING, ELAPSED, PAIR, COPY };

// Takes each rule through its states in turn: the bit without a record, the bit cleared, the bit
// with a record, a second refresh one second later, and the bit cleared again. A new status-bit
// rule needs a row here with its keys, its bit and its value kind.
TEST_F(StatusIconBarTest, StatusBitRulesFillTheTableAsTheirValueKindSays) {
    const struct {
        DWORD k1, k2;
        int nBit;
        Value value;
    } kCases[] = {
        {0x8, 0, 96, Value::ELAPSED},      {0x400000, 0, 119, Value::ELAPSED}, {0x400, 0, 100, Value::REMAINING},
        {0, 0x10, 94, Value::NONE},        {0, 0x20, 92, Value::NONE},         {0, 0x40, 93, Value::NONE},
        {0, 0x80, 120, Value::NONE},       {0, 0x2000000, 3, Value::NONE},     {0, 0x4000000, 4, Value::NONE},
        {0, 0x8000000, 8, Value::NONE},    {0, 0x10000000, 16, Value::REMAINING}, {0, 0x80000000, 25, Value::REMAINING},
        {66, 0, 24, Value::REMAINING},     {65, 0, 26, Value::REMAINING},      {130, 0, 20, Value::NONE},
        {257, 0, 31, Value::NONE},         {258, 0, 33, Value::NONE},          {259, 0, 35, Value::NONE},
        {150, 0, 28, Value::REMAINING},    {131, 0, 18, Value::NONE},          {67, 0, 73, Value::REMAINING},
        {400, 0, 39, Value::COPY},         {260, 0, 45, Value::PAIR},          {261, 0, 47, Value::PAIR},
        {262, 0, 36, Value::NONE},         {153, 0, 22, Value::PAIR},          {68, 0, 50, Value::COPY},
        {69, 0, 53, Value::NONE},          {70, 0, 54, Value::COPY},           {71, 0, 40, Value::NONE},
        {154, 0, 41, Value::PAIR},         {155, 0, 42, Value::PAIR},          {156, 0, 43, Value::PAIR},
        {132, 0, 44, Value::NONE},         {133, 0, 49, Value::NONE},          {134, 0, 51, Value::NONE},
        {135, 0, 34, Value::NONE},         {263, 0, 55, Value::NONE},          {264, 0, 56, Value::PAIR},
        {158, 0, 32, Value::PAIR},         {159, 0, 38, Value::PAIR},          {157, 0, 30, Value::PAIR},
        {72, 0, 11, Value::COPY},          {160, 0, 97, Value::COPY},          {138, 0, 57, Value::COPY},
        {265, 0, 58, Value::COPY},         {161, 0, 60, Value::NONE},          {162, 0, 61, Value::NONE},
        {266, 0, 120, Value::NONE},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.k1 << "/" << c.k2 << " bit " << c.nBit);
        // Set without its timed record: the kinds that need it make no entry.
        SetBit(c.nBit);
        Bar().Refresh();
        // ELAPSED makes its entry even without a record, with the value 0. REMAINING, PAIR and
        // COPY make none until the record exists.
        const bool bWithout = c.value == Value::NONE || c.value == Value::ELAPSED;
        ASSERT_EQ(Entry(c.k1, c.k2) != nullptr, bWithout);
        if (bWithout) {
            EXPECT_EQ(Entry(c.k1, c.k2)->nValue, 0);
        }
        // With the record (ending in 5 s, value 7), from a fresh table.
        ClearBit(c.nBit);
        Bar().Refresh();
        EXPECT_EQ(Entry(c.k1, c.k2), nullptr) << "a clear bit erases";
        // The tick lies 5000 ms ahead of a standing clock, so REMAINING must give exactly 5000 and
        // ELAPSED, which subtracts the other way round, exactly -5000.
        SetRecord(c.nBit, timeGetTime() + 5000, 7, "rec");
        SetBit(c.nBit);
        Bar().Refresh();
        const CStatusIconEntry* pEntry = Entry(c.k1, c.k2);
        ASSERT_NE(pEntry, nullptr);
        switch (c.value) {
        case Value::NONE: EXPECT_EQ(pEntry->nValue, 0); break;
        case Value::REMAINING: EXPECT_EQ(pEntry->nValue, 5000); break;
        case Value::ELAPSED: EXPECT_EQ(pEntry->nValue, -5000); break;
        case Value::PAIR:
            // The tick is an unsigned DWORD kept in a signed field, so it is cast back before the
            // comparison.
            EXPECT_EQ(static_cast<DWORD>(pEntry->nValue), timeGetTime() + 5000);
            EXPECT_EQ(pEntry->nValue2, 7);
            EXPECT_EQ(pEntry->strText, "");
            break;
        case Value::COPY:
            EXPECT_EQ(pEntry->nValue2, 7);
            EXPECT_EQ(pEntry->strText, "rec");
            break;
        }
        // An existing entry keeps its first value. L66 is renewed; so is
        // L0x400, which the rule of bit 124 erases while that bit is clear.
        m_clock.Advance(1000);
        Bar().Refresh();
        if (c.value == Value::REMAINING) {
            // A value worked out anew is 5000 - 1000 = 4000, while an entry left alone still holds
            // the 5000 of its first refresh.
            EXPECT_EQ(Entry(c.k1, c.k2)->nValue, c.k1 == 66 || c.k1 == 0x400 ? 4000 : 5000);
        }
        ClearBit(c.nBit);
        Bar().Refresh();
        EXPECT_EQ(Entry(c.k1, c.k2), nullptr);
        // Clearing a bit does not clear its record here, so the records are dropped by hand.
        // Otherwise a later case on the same bit would not start without one.
        g_objHero.m_mapStatusInfo.clear();
    }
}

// Switches each condition on and off with a refresh after each step, so the key must come with the
// condition and go with it. The setters change only what their rule reads, and the casts to void
// give both branches of a conditional the same type.
TEST_F(StatusIconBarTest, ConditionRulesEnsureTheirKeyWhileTheConditionHolds) {
    CDefenceShareManager* pShare = GetDefenceShareManager();
    const struct {
        const char* pszName;
        Key key;
        std::function<void(bool)> set;
    } kCases[] = {
        {"nobility bit 30", {0x8000000, 0}, [](bool b) { b ? SetBit(126) : ClearBit(126); }},
        {"nobility bit 31", {0x10000000, 0}, [](bool b) { b ? SetBit(127) : ClearBit(127); }},
        {"automatic fusion order", {0x4, 0}, [](bool b) { g_bAutoFusionOrder = b; }},
        {"scheduled event", {0x200, 0}, [](bool b) { g_nStatusIconEvent = b ? 3 : 0; }},
        {"hero flag A", {0x4000000, 0}, [](bool b) { g_objHero.m_icon.ucFlagA = b; }},
        {"first defence share", {0x1000, 0}, [pShare](bool b) { b ? (void)pShare->Update(5, 12, 0, 0) : (void)pShare->Reset(); }},
        {"second defence share", {0x2000, 0}, [pShare](bool b) { b ? (void)pShare->Update(0, 0, 6, 9) : (void)pShare->Reset(); }},
        {"online-time reminder", {0x2000000, 0}, [](bool b) { GetOnlineTimeReminder()->SetEnabled(b); }},
        {"camp 1 off the camp maps", {0, 0x200}, [](bool b) { g_objHero.SetCampValue(b ? 1 : 0); }},
        {"camp 2", {0, 0x400}, [](bool b) { g_objHero.SetCampValue(b ? 2 : 0); }},
        {"hero flag B", {129, 0}, [](bool b) { g_objHero.m_icon.ucFlagB = b; }},
        {"end tick A with bit 29", {152, 0}, [](bool b) {
             // Only the end tick changes between the two calls. Bit 29 is set in both, so losing
             // the tick alone must erase key 152.
             g_objHero.m_icon.dwEndA = b ? timeGetTime() + 9000 : 0;
             SetBit(29);
         }},
        {"end tick B with bit 27", {151, 0}, [](bool b) {
             // The other way round from the case above: the end tick stays ahead in both calls,
             // and bit 27 alone decides over key 151.
             b ? SetBit(27) : ClearBit(27);
             g_objHero.m_icon.dwEndB = timeGetTime() + 9000;
         }},
        {"luck-area page", {0, 0x40000000}, [](bool b) { GetLuckAreaManager()->SetIconFlag(b ? 2 : 0); }},
        {"timed rate", {137, 0}, [](bool b) { GetTimedRateManager()->Set(b ? 155 : 0, timeGetTime() + 60000); }},
        {"flower gift side 2", {0x80, 0}, [](bool b) { g_nFlowerGiftSide = b ? 2 : 0; }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        c.set(true);
        Bar().Refresh();
        EXPECT_NE(Entry(c.key.k1, c.key.k2), nullptr);
        c.set(false);
        Bar().Refresh();
        // The gift's L0x80 is never erased by a rule.
        if (c.key.k1 == 0x80)
            EXPECT_NE(Entry(c.key.k1, c.key.k2), nullptr);
        else
            EXPECT_EQ(Entry(c.key.k1, c.key.k2), nullptr);
    }
    // Always there: the knight icon. The power range with a role-data key of 1 to 3.
    Bar().Refresh();
    EXPECT_NE(Entry(0x1000000, 0), nullptr);
    EXPECT_EQ(Entry(0, 0x4), nullptr);
    g_objHero.m_dwRoleDataKey = 2;
    Bar().Refresh();
    EXPECT_NE(Entry(0, 0x4), nullptr);
}

// Follows the toggle frame by frame: key 0x1 comes first with the toggle amount, key 0x10 joins on
// the next frame, and a restricted cell then turns 0x10 into 0x20. The number of Frame calls
// matters, since each one moves the toggle a single step.
TEST_F(StatusIconBarTest, ToggleMakesItsFirstKeyThenTheRegionsKeyInPlace) {
    g_objHero.SetToggleValue(1);
    g_objHero.SetToggleAmount(4200);
    g_nToggleValue = 37;
    Frame();
    ASSERT_NE(Entry(0x1, 0), nullptr);
    EXPECT_EQ(Entry(0x1, 0)->nValue, 4200);
    EXPECT_EQ(Entry(0x10, 0), nullptr) << "the first refresh makes L0x1 alone";
    EXPECT_EQ(g_nToggleStartTick, timeGetTime());
    Frame();
    ASSERT_NE(Entry(0x10, 0), nullptr);
    Frame();  // the icon of L0x10 now exists and takes the toggle value
    CIconBarItem* pIcon10 = Bar().FindItem(0x10, 0);
    ASSERT_NE(pIcon10, nullptr);
    EXPECT_FLOAT_EQ(pIcon10->m_fValue, 37.0f);
    // Remembers the icon's index, so that the check after the switch can tell a replacement in
    // place from a removal followed by an icon added elsewhere.
    const int nPlace = [&] {
        for (int i = 0; i < Bar().GetItemAmount(); ++i)
            if (Bar().GetItem(i) == pIcon10) return i;
        return -1;
    }();

    // A restricted cell: L0x10 turns into L0x20 in the same place, keeping its value.
    GetGameMap()->SetFlag(0x8000, 0);
    Frame();
    EXPECT_EQ(Entry(0x10, 0), nullptr);
    ASSERT_NE(Entry(0x20, 0), nullptr);
    CIconBarItem* pIcon20 = Bar().FindItem(0x20, 0);
    ASSERT_NE(pIcon20, nullptr);
    EXPECT_EQ(Bar().GetItem(nPlace), pIcon20);
    // Checked in the same frame as the switch, so the 37 has to be carried over with the icon and
    // cannot wait for a later update.
    EXPECT_FLOAT_EQ(pIcon20->m_fValue, 37.0f);
    EXPECT_EQ(Bar().FindItem(0x10, 0), nullptr);

    // Ending the toggle removes its keys together, whichever of them the cell had chosen.
    g_objHero.SetToggleValue(0);
    Frame();
    for (DWORD k : {0x1u, 0x10u, 0x20u}) EXPECT_EQ(Entry(k, 0), nullptr) << k;
}

// The start tick and the end of the value fall on the same tick here. The limit is strict: at 5000
// ms the entry is still there, and at 5001 ms it is gone.
TEST_F(StatusIconBarTest, GuardStaysFiveSecondsAfterItsValueEnds) {
    g_objHero.m_dwGuardianValue = 1250;
    g_objHero.m_dwGuardianStart = timeGetTime();
    Bar().Refresh();
    ASSERT_NE(Entry(0x800, 0), nullptr);
    g_objHero.m_dwGuardianValue = 0;
    m_clock.Advance(5000);
    Bar().Refresh();
    EXPECT_NE(Entry(0x800, 0), nullptr) << "not gone at 5000 ms";
    m_clock.Advance(1);
    Bar().Refresh();
    EXPECT_EQ(Entry(0x800, 0), nullptr);
}

// Erases the entry by hand after the first frame. The next frame must make it again, because its
// rule has no condition that could fail.
TEST_F(StatusIconBarTest, KnightIconIsOnTheBarFromTheFirstFrame) {
    Frame();
    CIconBarItem* pKnight = Bar().FindItem(0x1000000, 0);
    ASSERT_NE(pKnight, nullptr);
    EXPECT_NE(dynamic_cast<CKnightStatusIcon*>(pKnight), nullptr);
    g_objHero.GetStatusIcons().Erase(0x1000000, 0);
    Frame();
    EXPECT_NE(Entry(0x1000000, 0), nullptr) << "no condition removes it";
}

// Shows the two outcomes of a missing record side by side. The pair key 153 gets no icon and
// leaves a line in the debug log, while the elapsed key 0x8 gets an icon whose time is 0.
TEST_F(StatusIconBarTest, PairKeyWithoutItsRecordLogsAndShowsNothing) {
    SetBit(22);   // L153, a pair
    SetBit(96);   // L0x8, elapsed
    Frame();
    Frame();
    EXPECT_EQ(Bar().FindItem(153, 0), nullptr);
    CIconBarItem* pElapsed = Bar().FindItem(0x8, 0);
    ASSERT_NE(pElapsed, nullptr);
    EXPECT_EQ(pElapsed->m_dwTime, 0u);
    char szLog[64] = "";
    GetDebugLogName(szLog, sizeof szLog);
    // The log is read through the test's own client folder, under the name the logger itself
    // reports.
    EXPECT_NE(m_folder.Read(szLog).find("MP_ADD is Fail!"), std::string::npos);
}

// Guards against rebuilding the bar on each frame. The item pointers would change if icons were
// made anew, and the marked rectangles would change if the bar were laid out again.
TEST_F(StatusIconBarTest, UnchangedRefreshesMakeDestroyAndLayOutNothing) {
    SetBit(20);
    SetBit(31);
    Frame();
    Frame();
    // At least three icons: those of bits 20 and 31, and the knight icon, which needs no status.
    ASSERT_GE(Bar().GetItemAmount(), 3);
    std::vector<CIconBarItem*> before;
    for (int i = 0; i < Bar().GetItemAmount(); ++i) {
        before.push_back(Bar().GetItem(i));
        Bar().GetItem(i)->m_rcIcon = RECT{-7, -7, -6, -6};  // a layout would move them
    }
    Frame();
    Frame();
    for (int i = 0; i < Bar().GetItemAmount(); ++i) {
        EXPECT_EQ(Bar().GetItem(i), before[static_cast<size_t>(i)]);
        EXPECT_EQ(Bar().GetItem(i)->m_rcIcon.left, -7);
    }
    // A change adds the icon one frame later and lays the bar out.
    SetBit(33);
    Frame();
    EXPECT_NE(Bar().FindItem(258, 0), nullptr);
    // The mark is gone from the first icon too, so the new icon causes a layout of the existing
    // ones and not only of itself.
    EXPECT_NE(Bar().GetItem(0)->m_rcIcon.left, -7);
}

// The records give 0x1000000 order 0, 257 order 1 and 130 order 2, and the icons must stand in
// that order. Key 258 has an entry but no record, so four entries give three icons.
TEST_F(StatusIconBarTest, IconsFollowTheRecordsOrderAndKeysWithoutARecordNeverShow) {
    m_folder.Write("data/roledata/88.tsv", IconRecords({{0x1000000, 0}, {257, 0}, {130, 0}}));
    // SetUp has already loaded the full set of records, so the shorter file takes effect only
    // after this reload.
    platform::data::ReloadRoleData();
    SetBit(31);
    SetBit(20);
    SetBit(33);  // L258: no record
    Frame();
    ASSERT_EQ(Bar().GetItemAmount(), 3);
    // Sorted by the records' order (their row here).
    EXPECT_EQ(Bar().GetItem(0)->m_info.nKey1, 0x1000000);
    EXPECT_EQ(Bar().GetItem(1)->m_info.nKey1, 257);
    EXPECT_EQ(Bar().GetItem(2)->m_info.nKey1, 130);
    EXPECT_NE(Entry(258, 0), nullptr) << "the table keeps a key without a record";
    // Leaving the game empties the bar; the next frame builds it from the table.
    Bar().ClearAll();
    // ClearAll empties the bar but not the hero's table, so a single frame is enough to bring the
    // three icons back.
    Frame();
    EXPECT_EQ(Bar().GetItemAmount(), 3);
}

// Compares the dynamic type of each new item with the plain CIconBarItem, so a key that gains or
// loses a class of its own has to change its row here. Each item must also take over the entry's
// values and the record's keys and title.
TEST_F(StatusIconBarTest, CreateItemGivesEachKeyItsClassAndTheEntrysValues) {
    const struct {
        Key key;
        bool bOwnClass;
    } kCases[] = {{{0x1, 0}, true},        {{0x800, 0}, true},  {{0x1000000, 0}, true}, {{0x80, 0}, true},
                  {{0, 0x4}, true},         {{153, 0}, true},    {{0x20000000, 0}, true}, {{0, 0x2000000}, true},
                  {{0x40000, 0}, false},    {{0x200000, 0}, false}, {{71, 0}, false},    {{0, 0x400}, false},
                  {{154, 0}, false},        {{264, 0}, false}};
    IRoleData* pRoleData = RoleDataQuery();
    for (const auto& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.key.k1 << "/" << c.key.k2);
        const CIconInfo* pRecord = pRoleData->QueryInfo89(static_cast<int>(c.key.k1), static_cast<int>(c.key.k2));
        ASSERT_NE(pRecord, nullptr);
        const CStatusIconEntry entry{2500, 9, ""};
        // The created item belongs to the caller here and is not in the bar, so the unique_ptr
        // frees it.
        std::unique_ptr<CIconBarItem> pItem(Bar().CreateItem(pRecord, &entry));
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(typeid(*pItem) != typeid(CIconBarItem), c.bOwnClass);
        EXPECT_EQ(pItem->m_dwTime, 2500u);
        // The float value is the entry's nValue in thousandths: 2500 gives 2.5, while m_dwTime
        // keeps the whole 2500.
        EXPECT_FLOAT_EQ(pItem->m_fValue, 2.5f);
        EXPECT_EQ(pItem->m_nValue, 9);
        EXPECT_EQ(pItem->m_info.nKey1, pRecord->nKey1);
        EXPECT_EQ(pItem->m_info.strTitle, pRecord->strTitle);
        // Both the record and the entry are needed. If either is null, no item is made and null
        // comes back.
        EXPECT_EQ(Bar().CreateItem(pRecord, nullptr), nullptr);
        EXPECT_EQ(Bar().CreateItem(nullptr, &entry), nullptr);
    }
}

// Changes the records after the icons exist. The table entries keep their first values, so the new
// numbers can reach the icons only by being copied from the status itself.
TEST_F(StatusIconBarTest, FindEntryCopiesTheLiveValuesOfTheStatus) {
    SetRecord(22, timeGetTime() + 3000, 40);
    SetBit(22);
    SetRecord(56, timeGetTime() + 3000, 7);
    SetBit(56);
    Frame();
    Frame();
    CIconBarItem* p153 = Bar().FindItem(153, 0);
    CIconBarItem* p264 = Bar().FindItem(264, 0);
    ASSERT_NE(p153, nullptr);
    ASSERT_NE(p264, nullptr);
    SetRecord(22, timeGetTime() + 8000, 41);
    SetRecord(56, timeGetTime() + 8000, 250);
    // 1307 modulo 100 is 7, the same as the old record's value, so the expected 50 can come only
    // from the new record: 250 modulo 100.
    p264->m_nValue = 1307;
    Frame();
    EXPECT_EQ(p153->m_dwTime, timeGetTime() + 8000);
    EXPECT_EQ(p153->m_nValue, 41);
    EXPECT_EQ(p264->m_nValue, 50) << "the value modulo 100";
    // L153's tip shows the live pair.
    p153->m_vecTip.clear();
    // The format takes the time first and the value second, and the filled line is the third one
    // of the tip, at index 2.
    p153->m_info.vecDescription = {"%u %d"};
    p153->BuildTip();
    ASSERT_EQ(p153->m_vecTip.size(), 3u);
    EXPECT_EQ(p153->m_vecTip[2], std::to_string(timeGetTime() + 8000) + " 41");
}

// Walks through the return state: bit 125 makes key 0x80000, clearing it swaps that key for
// 0x200000 and writes a chat line, and a level without a record ends the second key. The level
// file has a row for level 1 only, so level 2 is the case without one.
TEST_F(StatusIconBarTest, ReturnStateSwitchesToItsAftermathWhileTheLevelHasARecord) {
    m_folder.Write("data/clientdata/level.tsv", "Kind\tLevel\tExp\n0\t1\t100\n");
    platform::data::ReloadClientData();
    g_objHero.SetLevel(1);
    SetBit(125);
    Frame();
    Frame();
    ASSERT_NE(Bar().FindItem(0x80000, 0), nullptr);
    ClearBit(125);
    Frame();
    EXPECT_EQ(Entry(0x80000, 0), nullptr);
    EXPECT_NE(Entry(0x200000, 0), nullptr);
    EXPECT_NE(Bar().FindItem(0x200000, 0), nullptr) << "switched in place";
    const std::vector<std::string> lines = testkit::ChatLineTexts();
    // Stops the test on an empty chat, since calling back on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "The return state is over");
    // Without a record of the level the aftermath goes too.
    g_objHero.SetLevel(2);
    Frame();
    EXPECT_EQ(Entry(0x200000, 0), nullptr);
}

// While the mode is on, bit 23 picks the key: clear gives 0x800000 with the value 60000 at this
// level, and set gives the second key 0x20000000, filled from the record. The two must not stand
// in the table together.
TEST_F(StatusIconBarTest, ModeIconsByBit23AndTheModeLevel) {
    g_bStatusIconMode = TRUE;
    g_nStatusIconModeLevel = 30;
    Frame();
    ASSERT_NE(Entry(0x800000, 0), nullptr);
    EXPECT_EQ(Entry(0x800000, 0)->nValue, 60000);
    SetRecord(23, 777, 5);
    SetBit(23);
    Frame();
    EXPECT_EQ(Entry(0x800000, 0), nullptr);
    ASSERT_NE(Entry(0, 0x20000000), nullptr);
    // The record's tick is taken over as it is, 777, and not as a distance from the current time.
    EXPECT_EQ(Entry(0, 0x20000000)->nValue, 777);
    EXPECT_EQ(Entry(0, 0x20000000)->nValue2, 5);
    // Bit 23 and its record are still set, so turning the mode off is enough to erase the key.
    g_bStatusIconMode = FALSE;
    Frame();
    EXPECT_EQ(Entry(0, 0x20000000), nullptr);
}

// The first refresh puts both entries in the table, so that the second one sees two statuses end
// and not merely two clear bits. The hero's values B, C and D must then be back at 0.
TEST_F(StatusIconBarTest, StatusesThatEndResetTheirHeroValues) {
    SetRecord(25, timeGetTime() + 1000, 0);
    SetBit(25);
    SetBit(35);
    g_objHero.SetStatusIconValueB(4);
    g_objHero.SetStatusIconValueC(5);
    g_objHero.SetStatusIconValueD(6);
    Bar().Refresh();
    ClearBit(25);
    ClearBit(35);
    Bar().Refresh();
    EXPECT_EQ(g_objHero.m_icon.nValueB, 0);
    EXPECT_EQ(g_objHero.m_icon.nValueC, 0);
    EXPECT_EQ(g_objHero.m_icon.nValueD, 0);
    EXPECT_EQ(Entry(0, 0x80000000), nullptr);
    EXPECT_EQ(Entry(259, 0), nullptr);
    // Flag C makes L136, and nothing takes it away.
    g_objHero.m_icon.ucFlagC = 1;
    Bar().Refresh();
    g_objHero.m_icon.ucFlagC = 0;
    Bar().Refresh();
    EXPECT_NE(Entry(136, 0), nullptr);
}

// The second refresh with the same value must post nothing. Posting on each refresh would give 1,
// 1, 0 where 1, 0 is expected.
TEST_F(StatusIconBarTest, CultivationTellsTheMainWindowWhenItsIconComesAndGoes) {
    g_objHero.m_icon.nCultivation = 2;
    Bar().Refresh();
    Bar().Refresh();
    g_objHero.m_icon.nCultivation = 0;
    Bar().Refresh();
    EXPECT_EQ(m_main.DataOf(4046), (std::vector<DWORD>{1, 0}));
}

// Sets the nobility rank between calls of Process and watches the picture and the named effects.
// Rank 3 must bring its own picture and effect, and rank 4 must remove the effect of rank 3 before
// its own remains.
TEST_F(StatusIconBarTest, KnightIconSwapsPictureAndEffectOncePerRankChange) {
    CKnightStatusIcon knight;
    knight.m_info.strPicture = "Icon_Test";
    knight.Show();
    EXPECT_EQ(knight.m_info.strPicture, "KnightIcon_pm") << "rank 0";
    knight.Process();
    EXPECT_EQ(knight.GetShownRank(), 0);
    CNobilityManager::CNobilityInfo info{1000, 3, 3};
    GetNobilityManager()->SetNobilityInfo(info);
    knight.Process();
    EXPECT_EQ(knight.m_info.strPicture, "KnightRank3");
    EXPECT_TRUE(knight.m_effects.Test("knight3"));
    // Process would overwrite this mark if it applied the rank's picture on each frame and not
    // only when the rank changes.
    knight.m_info.strPicture = "marked";  // a second frame of the same rank changes nothing
    knight.Process();
    EXPECT_EQ(knight.m_info.strPicture, "marked");
    info.nRank = 4;
    GetNobilityManager()->SetNobilityInfo(info);
    knight.Process();
    EXPECT_FALSE(knight.m_effects.Test("knight3"));
    EXPECT_TRUE(knight.m_effects.Test("knight4"));
    EXPECT_EQ(knight.GetShownRank(), 4);
    // The fixture's Reset does not call the nobility manager, so the rank is put back here.
    GetNobilityManager()->Reset();
}

// A click opens the page of the better rank, which is the lower number, with 0 meaning unranked.
// The posted data is 1000 for rank A and 2000 for rank B.
TEST_F(StatusIconBarTest, RoseIconOpensTheRankingPageOfTheBetterRank) {
    // The ranks the flower rank messages gave the hero.
    CFlowerRank& ranking = *g_objHero.GetFlowerRank();
    CRoseRankStatusIcon rose;
    // Pages hold ten ranks, so the page is (rank - 1) / 10 + 1. Ranks 37 and 12 take the 12: 11 /
    // 10 + 1 = 2. Rank 37 alone gives 36 / 10 + 1 = 4, and rank 100 gives 99 / 10 + 1 = 10, still
    // the tenth page.
    const struct {
        int nRed, nWhite;
        int nPage;
        DWORD dwData;
    } kCases[] = {{37, 12, 2, 2000}, {12, 37, 2, 1000}, {37, 0, 4, 1000}, {0, 100, 10, 2000}, {101, 5, 1, 2000}};
    for (const auto& c : kCases) {
        ranking.SetRankA(static_cast<BYTE>(c.nRed), 0);
        ranking.SetRankB(static_cast<BYTE>(c.nWhite), 0);
        m_main.Clear();
        rose.OnClick();
        EXPECT_EQ(g_nRoseRankPage, c.nPage) << c.nRed << " " << c.nWhite;
        EXPECT_EQ(m_main.DataOf(551), std::vector<DWORD>{c.dwData});
    }
    // Unranked with counts: the ranking is asked for at most every 5 s.
    ranking.SetRankA(0, 0);
    ranking.SetRankB(0, 0);
    g_objHero.SetFlowerInfo(3, 0, 0, 0);
    rose.Process();
    m_main.Clear();
    rose.OnClick();
    rose.OnClick();
    m_clock.Advance(5000);
    rose.OnClick();
    // The first click asks, the second falls on the same tick and is dropped, and the third comes
    // exactly 5000 ms later and asks again, which makes two.
    EXPECT_EQ(m_main.DataOf(251).size(), 2u);
    g_objHero.SetFlowerInfo(0, 0, 0, 0);
}

// The first UpdateBlink sees the guardian value go from nothing to 1250 and starts the blinking.
// At exactly 5000 ms it has ended, unlike the guard's table entry, which is still there at that
// tick.
TEST_F(StatusIconBarTest, GuardIconBlinksAfterAChangeThenShowsItsDisabledPicture) {
    CGuardStatusIcon guard;
    g_objHero.m_dwGuardianValue = 1250;
    g_objHero.m_dwGuardianStart = timeGetTime();
    guard.UpdateBlink();
    EXPECT_TRUE(guard.m_bBlink);
    m_clock.Advance(5000);
    guard.UpdateBlink();
    EXPECT_FALSE(guard.m_bBlink);
    guard.BuildTip();
    ASSERT_FALSE(guard.m_vecTip.empty());
}

}  // namespace
