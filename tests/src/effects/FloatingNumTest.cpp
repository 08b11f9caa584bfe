/*
 * Drives a CFloatingNum list through its life on a clock that the tests advance by hand. Add
 * stores a record with a kind, a value and a start time; Show then brings the list up to the
 * current time, draws it and drops what has run out. Results are read from the list itself and
 * from the calls recorded by each text's 3D effect. The order is add, advance, Show, since fading,
 * counting and removal appear only after a Show.
 */
#include "effects/FloatingNum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/DataLibraries.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/Recorded.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

namespace slot = platform::scene3d::effectslot;

// The names keep the order of the recorded calls, so comparing whole vectors also checks that sign
// and digits are added from left to right.
std::vector<std::string> PictureNames(const FloatingNumRecord& rec) {
    std::vector<std::string> names;
    for (const auto& call : platform::scene3d::RecordedSlots(rec.pText->GetEffect())->Calls())
        if (call.slot == slot::kSlotAdd) names.push_back(call.text);
    return names;
}

// The alpha of the last colour the text gave its first character.
int LastAlpha(const FloatingNumRecord& rec) {
    // The cast to DWORD makes the shift unsigned, so the top byte comes out as 0 to 255 and -1 can
    // only mean that no colour was set.
    const auto* pCall = platform::scene3d::RecordedSlots(rec.pText->GetEffect())->Last(slot::kSlotColor);
    return pCall ? static_cast<int>(static_cast<DWORD>(pCall->args[0]) >> 24) : -1;
}

class FloatingNumTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the reload already finds the test's own folder
    // and clock in place.
    FloatingNumTest() : m_clock(20000) { platform::data::ReloadDataLibraries(); }
    ~FloatingNumTest() override { platform::data::ReloadDataLibraries(); }

    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock;
    CFloatingNum m_list;
};

TEST_F(FloatingNumTest, NumbersOfABurstStartFiftyMillisecondsApart) {
    const DWORD dwNow = timeGetTime();
    for (int i = 0; i < 5; ++i) m_list.Add(10 + i, 0, 0, 0, 1, 0, 0, 0, 1.0f);
    ASSERT_EQ(m_list.GetAmount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m_list.Get(i)->dwStartTime, dwNow + 50u * i) << i;
    m_list.Add(1, 0, 0, 0, 0, 0, 0, 0, 1.0f);   // kinds outside 1..9 add nothing
    m_list.Add(1, 0, 0, 0, 10, 0, 0, 0, 1.0f);
    EXPECT_EQ(m_list.GetAmount(), 5);
}

TEST_F(FloatingNumTest, EveryKindNamesItsPictures) {
    struct Case {
        const char* name;
        int nKind;
        int nValue;
        std::vector<std::string> pictures;
        const char* text;
    };
    // The picture and the text can differ: a miss draws one word but keeps the text "0". The sign
    // depends on the kind as well: kind 6 adds a plus, and kind 7 turns the value 30 into "-30".
    const Case cases[] = {
        {"life gained", 6, 120, {"blood_add", "blood_1", "blood_2", "blood_0"}, "+120"},
        {"second kind", 2, -5, {"sat-", "sat5"}, "-5"},
        {"miss", 1, 0, {"MISS"}, "0"},
        {"mana lost", 7, 30, {"mpeff-", "mpeff3", "mpeff0"}, "-30"},
        {"large kind", 3, 42, {"xat4", "xat2"}, "42"},
    };
    for (const Case& c : cases) {
        CFloatingNum list;
        list.Add(c.nValue, 0, 0, 0, c.nKind, 0, 0, 0, 1.0f);
        ASSERT_EQ(list.GetAmount(), 1) << c.name;
        EXPECT_EQ(PictureNames(*list.Get(0)), c.pictures) << c.name;
        EXPECT_STREQ(list.Get(0)->pText->GetText(), c.text) << c.name;
    }
}

TEST_F(FloatingNumTest, ANumberFadesFromStepFourteenAndIsGoneAfterThirtyEightSteps) {
    m_list.Add(77, 0, 0, 0, 1, 0, 0, 0, 1.0f);
    const FloatingNumRecord& rec = *m_list.Get(0);
    // A step lasts 30 ms, so this is 420 ms. The alpha has just dropped to 244 and reaches 0 at
    // step 38, where the record is still listed; step 39, at 1170 ms, removes it.
    m_clock.Advance(14 * 30);
    m_list.Show(100, 100, 0);
    EXPECT_EQ(LastAlpha(rec), 244);
    m_clock.Advance(24 * 30);  // step 38
    m_list.Show(100, 100, 0);
    ASSERT_EQ(m_list.GetAmount(), 1);
    EXPECT_EQ(LastAlpha(*m_list.Get(0)), 0);
    m_clock.Advance(30);
    m_list.Show(100, 100, 0);
    EXPECT_EQ(m_list.GetAmount(), 0);  // about 1.17 s
}

TEST_F(FloatingNumTest, TheStepTimeComesFromTheEffectRecordExceptZero) {
    // Kind 2 with value 7 reads the row sat7, kind 1 the row at7. The zero row is tried first, so
    // the 30 seen after it is the starting value.
    m_folder.Write("data/roledata/14.tsv", "Name\tStepTime\nat7\t40\nsat7\t0\n");
    platform::data::ReloadDataLibraries();
    m_list.Add(7, 0, 0, 0, 2, 0, 0, 0, 1.0f);
    EXPECT_EQ(m_list.GetStepMs(), 30);  // 0 would divide by zero: kept
    m_list.Add(7, 0, 0, 0, 1, 0, 0, 0, 1.0f);
    EXPECT_EQ(m_list.GetStepMs(), 40);
}

TEST_F(FloatingNumTest, ACountdownCountsDownShowsZeroOnceAndHidesOlderNumbers) {
    m_list.Add(5, 0, 0, 0, 1, 0, 0, 0, 1.0f);
    m_list.Add(10, 0, 0, 0, 8, 10, 0, 0, 1.0f);
    ASSERT_EQ(m_list.GetAmount(), 2);
    const FloatingNumRecord& older = *m_list.Get(0);
    const int nOlderShows = platform::scene3d::RecordedSlots(older.pText->GetEffect())->Count(slot::kSlotColor);
    // Both numbers were added at the same instant, so the second one, the countdown, starts 50 ms
    // after the first.
    m_clock.Advance(50);  // the countdown has started
    m_list.Show(0, 0, 0);
    // Nothing older than the countdown is drawn.
    EXPECT_EQ(platform::scene3d::RecordedSlots(older.pText->GetEffect())->Count(slot::kSlotColor), nOlderShows);
    std::vector<std::string> texts{m_list.Get(1)->pText->GetText()};
    for (int s = 1; s < 10; ++s) {
        m_clock.Advance(1000);
        m_list.Show(0, 0, 0);
        // The countdown is the newest record, so it is found from the end; its index falls from 1
        // to 0 when the older number expires.
        texts.push_back(m_list.Get(m_list.GetAmount() - 1)->pText->GetText());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    ASSERT_EQ(m_list.GetAmount(), 1);  // the older number expired meanwhile
    m_clock.Advance(1000);
    m_list.Show(0, 0, 0);  // the hold runs out in this frame: 0 shows, then it goes
    EXPECT_EQ(m_list.GetAmount(), 0);

    // A one-second countdown still has steps to run when it reaches 0.
    CFloatingNum shortList;
    shortList.Add(1, 0, 0, 0, 8, 1, 0, 0, 1.0f);
    // With 30 ms steps, 1000 ms is step 33 of 38, so the record stays to show its 0. The 200 ms
    // below bring it to step 40, past the end.
    m_clock.Advance(1000);
    shortList.Show(0, 0, 0);
    ASSERT_EQ(shortList.GetAmount(), 1);
    EXPECT_STREQ(shortList.Get(0)->pText->GetText(), "0");
    EXPECT_EQ(PictureNames(*shortList.Get(0)).back(), "zenzai_dis_0");
    m_clock.Advance(200);
    shortList.Show(0, 0, 0);
    EXPECT_EQ(shortList.GetAmount(), 0);

    // With the stop flag the countdown itself is not drawn.
    CFloatingNum list;
    list.Add(3, 0, 0, 0, 8, 3, 0, 0, 1.0f);
    const int nShows = platform::scene3d::RecordedSlots(list.Get(0)->pText->GetEffect())->Count(slot::kSlotColor);
    list.Show(0, 0, 1);
    EXPECT_EQ(platform::scene3d::RecordedSlots(list.Get(0)->pText->GetEffect())->Count(slot::kSlotColor), nShows);
}

}  // namespace
