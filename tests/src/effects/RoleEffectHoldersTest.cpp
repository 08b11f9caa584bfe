/*
 * Exercises the holders that keep effects on a role: arrow sets, stamps, timed views, frame
 * animations, queued texts and pictures, and number texts. Time comes from a virtual clock that
 * the tests move by hand, so loops, pauses and countdowns can be checked to the millisecond. Calls
 * on the 3D effect objects are recorded by slot, and the tests read that record to see what a
 * holder really asked for. Several holders remove entries late, so the tests step or draw them
 * before they look at the amounts.
 */
#include "effects/RoleEffectHolders.h"

#include <gtest/gtest.h>

#include <string>

#include "effects/AniInfoView.h"
#include "effects/EffectAni.h"
#include "effects/EffectNumText.h"
#include "effects/InfoViewList.h"
#include "platform/data/DataLibraries.h"
#include "platform/scene3d/EffectLibrary.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/Recorded.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

namespace slot = platform::scene3d::effectslot;
using platform::scene3d::RecordedSlots;

// The effect object belongs to the fixture, which releases it in its destructor. Arrow sets are
// locals of the test bodies and are gone by then, so they do not outlive the object they were
// given.
class HolderTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the reload already sees the test's own folder.
    HolderTest() : m_clock(5000) { platform::data::ReloadDataLibraries(); }
    ~HolderTest() override {
        if (m_pObj) m_pObj->Release();
        platform::data::ReloadDataLibraries();
    }
    void WriteAni(const std::string& file, const std::string& text) {
        m_folder.Write(file, text);
        platform::data::ReloadDataLibraries();
    }
    // The names added to the arrows' effect object, in order.
    std::vector<std::string> AddedNames() const {
        std::vector<std::string> names;
        for (const auto& call : RecordedSlots(m_pObj)->Calls())
            if (call.slot == slot::kSlotAdd) names.push_back(call.text);
        return names;
    }

    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock;
    IGame3DEffect* m_pObj = Game3DEffectCreate(nullptr);
};

TEST_F(HolderTest, ArrowNamesClampOnlyForTurnedArrows) {
    CArrowSet arrows;
    arrows.AddRotated(1, 5, 0, 0, 0);  // no object yet: nothing
    EXPECT_TRUE(arrows.GetArrows().empty());
    arrows.SetObject(m_pObj);
    ASSERT_NE(RecordedSlots(m_pObj)->Last(slot::kSlotOption), nullptr);
    EXPECT_EQ(RecordedSlots(m_pObj)->Last(slot::kSlotOption)->args[0], 1);
    // A turned arrow has its number held within 0 to 5, so 9 becomes arrow_05 and -3 becomes
    // arrow_00. The moved arrow keeps its 9.
    arrows.AddRotated(9, 5, 90, 0, 0);
    arrows.AddMoved(9, 5, 1, 2, 3);
    arrows.AddRotated(-3, 5, 0, 0, 0);
    EXPECT_EQ(AddedNames(), (std::vector<std::string>{"arrow_05", "arrow_09", "arrow_00"}));
    const auto* pTurn = RecordedSlots(m_pObj)->Last(slot::kSlotRotation);
    ASSERT_NE(pTurn, nullptr);
    // Index 2 because the option call from SetObject is also in the record ahead of it. The angle
    // goes in as degrees and is passed on as radians: 90 becomes about 1.5708.
    EXPECT_NEAR(RecordedSlots(m_pObj)->Calls()[2].args[0], 90 * 0.017453292, 1e-5);  // the first turn
    const auto* pMove = RecordedSlots(m_pObj)->Last(slot::kSlotOffset);
    ASSERT_NE(pMove, nullptr);
    EXPECT_EQ(pMove->args[2], 3);
    EXPECT_EQ(RecordedSlots(m_pObj)->Count(slot::kSlotStartIndex), 3);
}

TEST_F(HolderTest, ASixthArrowReplacesTheOneWithFewestSecondsAndCountdownRemoves) {
    CArrowSet arrows;
    arrows.SetObject(m_pObj);
    // Five entries fill the set. The last one, with 0 seconds, has the fewest and is the one the
    // sixth arrow pushes out.
    const int seconds[5] = {4, 2, 7, 2, 0};
    for (int s : seconds) arrows.AddMoved(1, s, 0, 0, 0);
    ASSERT_EQ(arrows.GetArrows().size(), 5u);
    // Saved now because the new arrow overwrites entry 4, and the delete call must carry the old
    // index.
    const int idxOfZero = arrows.GetArrows()[4].nIndex;
    arrows.AddMoved(2, 9, 0, 0, 0);
    ASSERT_EQ(arrows.GetArrows().size(), 5u);
    EXPECT_EQ(arrows.GetArrows()[4].nSeconds, 9);
    EXPECT_EQ(RecordedSlots(m_pObj)->Last(slot::kSlotDeleteByIndex)->args[0], idxOfZero);

    // Once a second: 0 leaves (-1), the others count down; removed ones stay listed.
    arrows.Process();
    // The first Process counts down at once, without waiting a second: entry 1 goes from 2 to 1.
    EXPECT_EQ(arrows.GetArrows()[1].nSeconds, 1);
    m_clock.Advance(999);
    arrows.Process();
    EXPECT_EQ(arrows.GetArrows()[1].nSeconds, 1);
    // Entry 1 goes from 1 to 0 in the first round and is removed in the second, so an arrow stays
    // for one more tick after it reaches 0. Entry 3 started with the same 2 seconds and follows
    // it.
    for (int i = 0; i < 2; ++i) {
        m_clock.Advance(1000);
        arrows.Process();
    }
    EXPECT_EQ(arrows.GetArrows()[1].nIndex, -1);
    EXPECT_EQ(arrows.GetArrows()[3].nIndex, -1);
    EXPECT_EQ(arrows.GetArrows().size(), 5u);
    // The next arrow takes the first removed entry with the fewest seconds.
    const int nDeletes = RecordedSlots(m_pObj)->Count(slot::kSlotDeleteByIndex);
    arrows.AddMoved(3, 1, 0, 0, 0);
    EXPECT_EQ(RecordedSlots(m_pObj)->Count(slot::kSlotDeleteByIndex), nDeletes);  // nothing left to remove
    // Entries 1 and 3 are both removed and tie on seconds; the lower position is taken, and a
    // valid index shows it is in use again.
    EXPECT_GE(arrows.GetArrows()[1].nIndex, 0);
    arrows.Reset();
    EXPECT_TRUE(arrows.GetArrows().empty());
    EXPECT_EQ(arrows.GetObject(), nullptr);
}

TEST_F(HolderTest, AStampLoopsWithPausesAndEndsCountedFromItsCreation) {
    // Ten frames of 100 ms make a loop of 1000 ms. With the pause of 500 ms one round takes 1500
    // ms, and three rounds take 4500 ms.
    WriteAni("ani/effect.ani", "[Star]\nFrames=10\nFrame0=#FFFFFFFF 8x8\n[Empty]\nFrames=0\n");
    struct Case {
        const char* name;
        DWORD dwDelay;
    };
    // Both cases use the same times below: a delay of 700 does not move the end, which is counted
    // from Create.
    for (const Case& c : {Case{"no delay", 0}, Case{"delay 700", 700}}) {
        CEffectAni stamp;
        const DWORD dwStart = timeGetTime();
        ASSERT_TRUE(stamp.Create("Star", 3, 100, 0xFFFFFFFF, 500, 0, 0, 0, c.dwDelay)) << c.name;
        EXPECT_TRUE(stamp.Process()) << c.name;
        // 1750 ms is one full round of 1500 plus 250, and 250 / 100 gives frame 2.
        m_clock.AdvanceTo(dwStart + 1500 + 250);  // second loop, frame 2
        EXPECT_TRUE(stamp.Process()) << c.name;
        EXPECT_EQ(stamp.GetFrame(), 2) << c.name;
        EXPECT_FALSE(stamp.IsHidden()) << c.name;
        // 1200 ms into the round is past the 1000 ms of frames, so the stamp is hidden but not
        // over.
        m_clock.AdvanceTo(dwStart + 1500 + 1200);  // the pause of the second loop
        EXPECT_TRUE(stamp.Process()) << c.name;
        EXPECT_TRUE(stamp.IsHidden()) << c.name;
        // The last millisecond of the third round; one more and Process reports the end.
        m_clock.AdvanceTo(dwStart + 4499);
        EXPECT_TRUE(stamp.Process()) << c.name;
        m_clock.AdvanceTo(dwStart + 4500);
        EXPECT_FALSE(stamp.Process()) << c.name;
    }
    CEffectAni bad;
    // Create refuses a missing title pointer and a loop count of 0.
    EXPECT_FALSE(bad.Create(nullptr, 1, 100, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(bad.Create("Star", 0, 100, 0, 0, 0, 0, 0, 0));
    // A frame time of 0 or no frames ends the stamp instead of dividing by zero.
    ASSERT_TRUE(bad.Create("Star", 2, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(bad.Process());
    ASSERT_TRUE(bad.Create("Empty", 2, 100, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(bad.Process());
    // A missing title keeps the stamp until it is stopped.
    ASSERT_TRUE(bad.Create("Nowhere", 2, 100, 0, 0, 0, 0, 0, 0));
    m_clock.Advance(100000);
    EXPECT_TRUE(bad.Process());
    bad.Reset();
    EXPECT_FALSE(bad.Process());
}

TEST_F(HolderTest, TimedViewLoopsItsCounterUntilDeleted) {
    CAniTimedView view;
    view.Create("glow", 0, 10);
    view.Process();
    EXPECT_EQ(view.GetCounter(), 0);  // not 30 ms yet
    // The clock stands still during the loop below, yet the counter moves on at each call. The 30
    // ms are a wait before the first step, not a gap between steps.
    m_clock.Advance(31);
    std::vector<int> counts;
    for (int i = 0; i < 11; ++i) {
        view.Process();
        counts.push_back(view.GetCounter());
    }
    // After 9 the counter goes back to 1, not 0, and it does not reach the end value 10 while the
    // view loops.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}));
    // Delete does not end the view at once. It stops the looping: the counter runs on from 2 to 10
    // in eight steps, and the ninth call reports the end.
    view.Delete("glow");
    // Counted before the nine further Process calls, so the later check covers them as well as the
    // final Show.
    const int nFrames = RecordedSlots(view.GetEffect())->Count(slot::kSlotFrame);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(view.Process());
    EXPECT_EQ(view.GetCounter(), 10);
    EXPECT_TRUE(view.Process());  // past its range: over
    view.Show(0, 0, -1);
    EXPECT_EQ(RecordedSlots(view.GetEffect())->Count(slot::kSlotFrame), nFrames);  // no frame set any more
    view.Restart();
    EXPECT_EQ(view.GetCounter(), 0);
    EXPECT_FALSE(view.IsStopped());
}

TEST_F(HolderTest, RoleEffectListRestartsByNameAndPrunesStoppedViews) {
    CRoleEffectList list;
    list.AddOrRestart("glow", 0, 3);
    list.AddOrRestart("spark", 0, 3);
    m_clock.Advance(31);
    // Prune also steps the views, so two calls bring both counters to 2. The restart below sets
    // glow back to 0 and leaves spark alone.
    list.Prune();
    list.Prune();
    list.AddOrRestart("glow", 0, 3);  // restarted, not added
    ASSERT_EQ(list.GetAmount(), 2);
    EXPECT_EQ(list.GetView(0)->GetCounter(), 0);
    EXPECT_EQ(list.GetView(1)->GetCounter(), 2);
    list.SetScale(1.45f, 1.45f, 1.45f);
    EXPECT_FLOAT_EQ(RecordedSlots(list.GetView(1)->GetEffect())->Last(slot::kSlotScale)->args[0], 1.45f);
    // Marks spark as stopped but leaves it in the list. Its counter stands at 2 with an end of 3,
    // so it goes from 2 to 3 in one drawing and is dropped in the next.
    list.DelByName("spark");
    EXPECT_TRUE(list.Has("spark"));
    m_clock.Advance(31);
    BOOL bEmpty = FALSE;
    // The result tells whether the list is empty; glow still loops, so it stays FALSE.
    for (int i = 0; i < 3; ++i) bEmpty = list.ShowAt(10, 10);
    EXPECT_FALSE(bEmpty);
    EXPECT_EQ(list.GetAmount(), 1);
    EXPECT_FALSE(list.Has("spark"));
    list.Clear();
    EXPECT_TRUE(list.Prune());
}

TEST_F(HolderTest, AFrameAnimationRequestedTwiceKeepsOnlyTheSecond) {
    // Eleven frames put the last position at 10, the bound used in the checks below.
    m_folder.Write("data/effect.ini", "[wave]\nFrames=11\n");
    platform::scene3d::ReloadEffects();
    CFrameAniList list;
    for (int i = 0; i < 2; ++i) {
        // Freeze comes before Add so that it hits the earlier view of that name and not the new
        // one. In the first round there is nothing to freeze.
        list.Freeze("wave");
        CFrameAniView* pView = new CFrameAniView;
        pView->Create("wave", 1000, false);
        list.Add(pView);
    }
    // The frozen view is still listed here; it goes when the list is next shown.
    ASSERT_EQ(list.GetAmount(), 2);
    m_clock.Advance(500);
    list.Show(0, 0);
    ASSERT_EQ(list.GetAmount(), 1);
    CFrameAniView* pLeft = list.Find("wave");
    ASSERT_NE(pLeft, nullptr);
    EXPECT_GT(pLeft->GetFramePos(), 0.0f);
    EXPECT_LT(pLeft->GetFramePos(), 10.0f);
    // 1100 ms in all, past the 1000 ms given to Create, so this drawing removes the view.
    m_clock.Advance(600);
    list.Show(0, 0);
    EXPECT_EQ(list.GetAmount(), 0);  // arrived at its last frame

    CFrameAniView back;
    // Played backwards, the view starts at its last position 10 and stops at 0 even when the time
    // runs over.
    back.Create("wave", 1000, true);
    EXPECT_FLOAT_EQ(back.GetFramePos(), 10.0f);
    m_clock.Advance(1100);
    EXPECT_NEAR(back.GetFramePos(), 0.0f, 1e-3);
    // Without the removal and reload the wave entry would stay in the effect library for later
    // tests.
    m_folder.Remove("data/effect.ini");
    platform::scene3d::ReloadEffects();
}

TEST_F(HolderTest, InfoViewsRefuseLongTextsAndTheListEmptiesWhenDrawn) {
    // 127 characters is the longest text accepted; 128 or a null pointer gives no view.
    const std::string s127(127, 'a');
    CStringInfoView* pView = CreateStringInfoView(s127.c_str(), CMyPos{1, 2}, 0xFFFFFF);
    ASSERT_NE(pView, nullptr);
    // The caller owns a view it creates itself; views made through the list are not deleted by the
    // test.
    delete pView;
    EXPECT_EQ(CreateStringInfoView(std::string(128, 'a').c_str(), CMyPos{1, 2}, 0), nullptr);
    EXPECT_EQ(CreateStringInfoView(nullptr, CMyPos{1, 2}, 0), nullptr);
    EXPECT_EQ(CreateAniFrameView(nullptr, "T", CMyPos{0, 0}, 0), nullptr);

    WriteAni("ani/common.ani", "[Title1]\nFrames=2\nFrame0=#FFFFFFFF 16x16\nFrame1=#FFFFFFFF 8x16\n");
    testkit::AniPainterRecorder painter;
    CInfoViewList list;
    list.AddString("name", CMyPos{5, 6}, 0xFF00FF);
    list.AddAni("ani/common.ani", "Title1", CMyPos{30, 40}, 1);
    list.AddString(std::string(200, 'x').c_str(), CMyPos{0, 0}, 0);  // refused: not queued
    ASSERT_EQ(list.GetAmount(), 2);
    EXPECT_NE(dynamic_cast<const CStringInfoView*>(list.GetView(0)), nullptr);
    EXPECT_NE(dynamic_cast<const CAniFrameView*>(list.GetView(1)), nullptr);
    list.Show();
    EXPECT_EQ(list.GetAmount(), 0);
    ASSERT_EQ(painter.Draws().size(), 1u);
    EXPECT_EQ(painter.Draws()[0].x, 30);
    // Frame 1 is 8 wide and frame 0 is 16 wide, so the width tells which frame was drawn.
    EXPECT_EQ(painter.Draws()[0].source.right - painter.Draws()[0].source.left, 8);  // frame 1
}

TEST_F(HolderTest, InfoViewsKeptFromAnEarlierFrameTakeTheNewTextWhole) {
    CInfoViewList list;
    const std::string s127(127, 'w');
    // Frame one fills the views, frame two reuses them with other lengths.
    list.AddString(s127.c_str(), CMyPos{1, 2}, 0xFFFFFF);
    list.AddString("long enough name", CMyPos{3, 4}, 0xFFFFFF);
    list.Show();
    // Show sets the amount to 0 but the views are used again. A short text over a long one must
    // not leave the old tail, and a long one over a short one must not be cut.
    list.AddString("ab", CMyPos{7, 8}, 0x00FF00);
    list.AddString(s127.c_str(), CMyPos{9, 10}, 0xFF0000);
    list.AddString("", CMyPos{0, 0}, 0);  // nothing to draw: not queued
    ASSERT_EQ(list.GetAmount(), 2);
    const auto* pShort = dynamic_cast<const CStringInfoView*>(list.GetView(0));
    const auto* pFull = dynamic_cast<const CStringInfoView*>(list.GetView(1));
    ASSERT_NE(pShort, nullptr);
    ASSERT_NE(pFull, nullptr);
    EXPECT_STREQ(pShort->m_szText, "ab");
    EXPECT_EQ(pShort->m_nX, 7);
    EXPECT_EQ(pShort->m_dwColor, 0x00FF00u);
    EXPECT_EQ(std::string(pFull->m_szText), s127);
    EXPECT_EQ(pFull->m_nY, 10);
    list.Clear();
}

TEST_F(HolderTest, EffectTextAddsItsCharacterEffectsOnce) {
    CEffectNumText text;
    const std::vector<std::string> names{"at1", "at2", "at3"};
    text.SetText("123", names);
    // Setting the same text again changes nothing: the count stays at 3 instead of growing to 6.
    text.SetText("123", names);
    EXPECT_EQ(RecordedSlots(text.GetEffect())->Count(slot::kSlotAdd), 3);
    text.SetText("45", names);  // two characters, three names: nothing
    EXPECT_STREQ(text.GetText(), "123");
    // Text and names both count 32 here, so it is the length that gets this refused, not a
    // mismatch as above.
    text.SetText(std::string(32, '1').c_str(), std::vector<std::string>(32, "at1"));
    EXPECT_STREQ(text.GetText(), "123");
}

}  // namespace
