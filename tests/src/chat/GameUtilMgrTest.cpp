// The utility manager's card history, guide hints and parameters, and the
// text helpers: face codes, segments and local times.
#include <gtest/gtest.h>

#include <ctime>
#include <utility>
#include <vector>

#include "chat/ChatText.h"
#include "chat/GameUtilMgr.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"
#include "social/Tutor.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

// The manager, tutor, hero and g_hwnd are globals that outlive a test, so setup and teardown both
// clear the cards and the tutor. The hero's level goes back to 1 only in teardown.
class GameUtilMgrTest : public ::testing::Test {
protected:
    GameUtilMgrTest() {
        platform::ui::Reset();
        // The handler captures this fixture and keeps message 1126 as a (wParam, lParam) pair, the
        // form the tests compare hints in.
        m_hwnd = platform::ui::CreateWindowHandle([this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
            if (message == 1126) m_vecHints.emplace_back(static_cast<int>(wParam), static_cast<int>(lParam));
            return static_cast<LRESULT>(0);
        });
        g_hwnd = m_hwnd;
        GetGameUtilMgr()->ClearCards();
        GetTutor()->Reset();
    }
    ~GameUtilMgrTest() override {
        GetGameUtilMgr()->ClearCards();
        GetTutor()->Reset();
        g_objHero.SetLevel(1);
        g_hwnd = nullptr;
        platform::ui::Reset();
    }
    // Runs the hints at e ms after the start and answers what was posted.
    std::vector<std::pair<int, int>> HintsAt(DWORD dwElapsed) {
        // The offset counts from m_dwStart, not from the previous call, so calls in one test pass
        // growing values.
        m_clock.AdvanceTo(m_dwStart + dwElapsed);
        GetGameUtilMgr()->Process();
        // Process only posts. The handler fills m_vecHints while the pump runs, so pumping must
        // come before the list is read.
        platform::ui::Pump();
        // Emptying the list here lets each call answer its own hints only, which the "once" checks
        // rely on.
        return std::exchange(m_vecHints, {});
    }
    // The hints start over from now.
    void Restart() {
        // ClearCards also sets the start time and hint flags to 0, so it has to run before
        // SetStartTime or the new start would be lost.
        GetGameUtilMgr()->ClearCards();
        m_dwStart = m_clock.Now();
        GetGameUtilMgr()->SetStartTime(m_dwStart);
    }
    testkit::VirtualClock m_clock{50000};
    // Must equal the clock's first value above, or the first offsets would be wrong.
    DWORD m_dwStart = 50000;
    HWND m_hwnd = nullptr;
    std::vector<std::pair<int, int>> m_vecHints;
};

TEST_F(GameUtilMgrTest, CardsGoToTheFrontAndClearingResetsTheHints) {
    CGameUtilMgr& mgr = *GetGameUtilMgr();
    CCardRecord card;
    card.dwValue[0] = 1;
    EXPECT_EQ(mgr.AddCard(card), 1);
    // Changing and adding the same object again must not alter the stored card: index 1 still
    // reads 1 below. AddCard answers the new count.
    card.dwValue[0] = 2;
    card.vecText = {"a", "b"};
    EXPECT_EQ(mgr.AddCard(card), 2);
    ASSERT_NE(mgr.GetCard(0), nullptr);
    EXPECT_EQ(mgr.GetCard(0)->dwValue[0], 2u);
    EXPECT_EQ(mgr.GetCard(0)->vecText.size(), 2u);
    EXPECT_EQ(mgr.GetCard(1)->dwValue[0], 1u);
    EXPECT_EQ(mgr.GetCard(2), nullptr);
    EXPECT_EQ(mgr.GetCard(-1), nullptr);
    // A start time other than 0 gives ClearCards something to reset.
    mgr.SetStartTime(5);
    mgr.ClearCards();
    EXPECT_EQ(mgr.GetCardAmount(), 0);
    EXPECT_EQ(mgr.GetStartTime(), 0u);
    EXPECT_EQ(mgr.GetHintFlags(), 0u);
}

TEST_F(GameUtilMgrTest, TheParametersKeepFiveOrThreeNumbers) {
    CGameUtilMgr& mgr = *GetGameUtilMgr();
    mgr.SetParam5(1, 2, 3, 4, 5);
    mgr.SetParam3(7, 8, 9);
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    mgr.GetParam5(&a, &b, &c, &d, &e);
    // SetParam3 overwrites the first three of the five numbers, so 1 2 3 4 5 becomes 7 8 9 4 5.
    EXPECT_EQ((std::vector<int>{a, b, c, d, e}), (std::vector<int>{7, 8, 9, 4, 5}));
    EXPECT_TRUE(CGameUtilMgr::IsGmOrPm("Ann[PM]"));
    EXPECT_FALSE(CGameUtilMgr::IsGmOrPm("Ann"));
    EXPECT_FALSE(CGameUtilMgr::IsGmOrPm(nullptr));
}

TEST_F(GameUtilMgrTest, TheLevelHintComesOnceAfterThirtySeconds) {
    g_objHero.SetLevel(18);
    // A start time of 0 means not started: the clock reads 50010 here, more than thirty seconds
    // from 0, yet nothing is posted.
    EXPECT_TRUE(HintsAt(10).empty()) << "nothing before a start time";
    GetGameUtilMgr()->SetStartTime(m_dwStart);
    EXPECT_TRUE(HintsAt(30000).empty());
    // The limit is strict: 30000 ms gives nothing, 30001 ms gives hint 2.
    EXPECT_EQ(HintsAt(30001), (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_TRUE(HintsAt(40000).empty());
}

TEST_F(GameUtilMgrTest, TheTutorHintComesOnlyInItsWindowAndWithoutADisciple) {
    g_objHero.SetLevel(53);
    GetGameUtilMgr()->SetStartTime(m_dwStart);
    EXPECT_TRUE(HintsAt(60000).empty());
    EXPECT_EQ(HintsAt(60001), (std::vector<std::pair<int, int>>{{5, 0}}));
    EXPECT_TRUE(HintsAt(60002).empty()) << "once";
    Restart();
    // Restart cleared the flags, so the empty answer comes from the time and not from the hint
    // having been shown. The exact end of the window, somewhere up to 60035, is not pinned.
    EXPECT_TRUE(HintsAt(60035).empty()) << "60035 is past the window";
    Restart();
    CRoleListInfo* pDisciple = new CRoleListInfo;
    pDisciple->idRole = 9;
    pDisciple->dwKind = CRoleListInfo::KIND_APPRENTICE;
    ASSERT_TRUE(GetTutor()->AddMember(pDisciple));
    // Checked first, so that the silence at 60010 can be put down to the disciple and not to a
    // failed add.
    EXPECT_TRUE(GetTutor()->HasKind8Member());
    EXPECT_TRUE(HintsAt(60010).empty());
}

class ChatTextTest : public ::testing::Test {
protected:
    ChatTextTest() {
        m_folder.Write("data/roledata/78.tsv", "Name\tTitle\nsmile\tSmile\n");
        m_folder.Write("data/roledata/aniref.tsv", "Query\tMode\tFile\tTitle\nQueryInfo79\t0\tani/Emote.ani\t{1}\n");
        m_folder.Write("ani/Emote.ani", "[Smile]\nFrames=2\nFrame0=#FFF0D23C 20x20\nFrame1=#FFF0C828 20x20\n");
        // The reload has to follow the writes for the libraries to pick up these files.
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
    }
    ~ChatTextTest() override {
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
    }
    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{1000};
};

TEST_F(ChatTextTest, AKnownFaceCodeIsAPictureAndAnUnknownOneIsText) {
    testkit::AniPainterRecorder recorder;
    // "ab" 16 pixels at size 16, the face 32, "cd" 16.
    EXPECT_EQ(ShowChatText(10, 50, 0xFFFFFF, "ab#00cd", nullptr, 32, 30, nullptr, 16, 1, 0), 64);
    ASSERT_EQ(recorder.Draws().size(), 1u);
    EXPECT_EQ(recorder.Draws()[0].x, 26);
    // The picture is taller than the 16 pixel text, so it moves up by half the difference: 50 - 7
    // = 43.
    EXPECT_EQ(recorder.Draws()[0].y, 50 - (30 - 16) / 2);
    // The size comes from the 32 and 30 passed in, not from the 20x20 frames in the file.
    EXPECT_EQ(recorder.Draws()[0].width, 32);
    EXPECT_EQ(recorder.Draws()[0].height, 30);
    recorder.Clear();
    // All seven characters count as text at 8 pixels each, 56 in all.
    EXPECT_EQ(ShowChatText(10, 50, 0xFFFFFF, "ab#07cd", nullptr, 32, 30, nullptr, 16, 1, 0), 7 * 8);
    EXPECT_TRUE(recorder.Draws().empty());
    // Measuring draws nothing; a line feed starts a line; null gives 0.
    EXPECT_EQ(ShowChatText(0, 0, 0, "abcd\nab#00", nullptr, 32, 30, nullptr, 16, 0, 0), 48);
    // The 48 above is the widest line, not the sum: "abcd" takes 32, "ab#00" takes 16 + 32.
    EXPECT_TRUE(recorder.Draws().empty());
    EXPECT_EQ(ShowChatText(0, 0, 0, nullptr, nullptr, 32, 30, nullptr, 16, 1, 0), 0);
}

TEST_F(ChatTextTest, SegmentsDrawFromTheStartOffsetAndUnderlineInWhite) {
    // Each segment holds its end offset, its colour and an underline flag. From offset 6, "gh"
    // falls in the one ending at 8 and "ijkl" in the one ending at 12.
    const std::vector<CTextSegment> segments = {{4, 0xFF0000, 0}, {8, 0x00FF00, 1}, {12, 0x0000FF, 0}};
    // The text starts at offset 6: the first segment is skipped, two bytes of
    // the second are underlined, then the third.
    ShowTextSegments(segments, "ghijkl", 0, 0, 6);
    const platform::gfx::Surface& frame = platform::gfx::BackBuffer();
    int nWhite = 0;
    // The segment colours are pure green and blue, so full white on this row can only be the
    // underline.
    for (int x = 0; x < 40; ++x) nWhite += (frame.At(x, 12) & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_GE(nWhite, 10) << "the underline of the first two bytes";
    for (int x = 14; x < 40; ++x) EXPECT_NE(frame.At(x, 12) & 0xFFFFFF, 0xFFFFFFu) << x;
}

TEST(MakeLocalTimeTest, TheCalendarTimeComesBackFromTheSeconds) {
    // A leap day also checks the day count of February.
    const time_t t = MakeLocalTime(2024, 2, 29, 13, 45, 10);
    std::tm tm{};
    // Converting back in the same local zone makes the test independent of the machine's time
    // zone.
    localtime_r(&t, &tm);
    // tm_year counts from 1900 and tm_mon from 0, so 2024 reads as 124 and February as 1.
    EXPECT_EQ(tm.tm_year, 124);
    EXPECT_EQ(tm.tm_mon, 1);
    EXPECT_EQ(tm.tm_mday, 29);
    EXPECT_EQ(tm.tm_hour, 13);
    EXPECT_EQ(tm.tm_min, 45);
    EXPECT_EQ(tm.tm_sec, 10);
}

}  // namespace
