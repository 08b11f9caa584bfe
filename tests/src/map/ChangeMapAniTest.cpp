// The map-change loading screen: its settings, its frame (bars, percentage,
// loading bar, text) on the virtual clock, and its drawing thread.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "map/ChangeMapAni.h"
#include "platform/core/Files.h"
#include "platform/core/Threads.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

// Expected values here come from pixels read out of the back buffer, from the screen's getters and
// from messages caught by a test window. The fixture writes the picture list and the map settings
// into a client folder, with a different flat colour for each picture, so one pixel tells which
// picture was drawn there. Tests of the picture load a map's settings, start and stop the screen
// to record its start time, advance the clock by hand and draw a frame themselves. Tests of the
// thread leave the screen running and wait on its frame counters. The last test works on the
// sample folder without the fixture.
constexpr uint32_t kBg = 0xFF101010;
constexpr uint32_t kBar1 = 0xFF00FF00;
constexpr uint32_t kBar2 = 0xFF0000FF;
constexpr uint32_t kPercent = 0xFFFFFF00;
constexpr uint32_t kLoadBg = 0xFF404040;
constexpr uint32_t kLoadFill = 0xFFFF00FF;
// The digit sits in the lowest byte, so 7 gives 0xFF800007. The frame lines written in ControlAni
// use the same formula and have to change together with this one.
constexpr uint32_t DigitColor(int d) { return 0xFF800000u + static_cast<uint32_t>(d); }

std::string ControlAni() {
    std::string s = "[ChangeMapAni]\nFrame0=#FF101010 8x8\n"
                    "[ChangeMap_LoadingBar1Pic]\nFrame0=#FF00FF00 512x20\n"
                    "[ChangeMap_LoadingBar2Pic]\nFrame0=#FF0000FF 100x20\n"
                    "[ChangeMap_PercentPic]\nFrame0=#FFFFFF00 16x16\n"
                    "[ChangeMap_SideUp1Pic]\nFrame0=#FF202020 32x32\n"
                    "[BarBg]\nFrame0=#FF404040 200x10\n[BarMask]\nFrame0=#FFFF00FF 200x10\n"
                    "[ChangeMap_NumPic]\nFrames=10\n";
    char line[64];
    for (int d = 0; d < 10; ++d) {
        std::snprintf(line, sizeof line, "Frame%d=#FF8000%02X 16x16\n", d, d);
        s += line;
    }
    return s;
}

class ChangeMapAniTest : public ::testing::Test {
protected:
    // The files are written before the libraries are reloaded, so that the reload finds them. Map
    // 2 has a text and a plain load time, map 3 a time over the limit and a loading bar, map 4 an
    // unreadable colour and a mask without its background. Map 99, used later, has no section at
    // all.
    ChangeMapAniTest() {
        m_folder.Write("ani/control.ani", ControlAni());
        m_folder.Write("ini/MapChangeText.ini",
                       "[2]\nText=Road-to-the-hills\nColor=ff80c0ff\nLoadTime=30\n"
                       "[3]\nLoadTime=250\nLBGTitle=BarBg\nMskTitle=BarMask\nHShow=1\nShowX=100\nShowY=100\n"
                       "ChangeTitle=Elsewhere\n"
                       "[4]\nColor=zz\nMskTitle=BarMask\n");
        m_folder.Write("data/gamedata.ini", "[GameData]\nLanguage=English\n");
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0);
        platform::ui::Reset();
        m_hwnd = platform::ui::CreateWindowHandle([this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
            // Both parameters are packed into one decimal number: 39521 is wParam 3952 with lParam
            // 1, the start notice, and 39520 is the stop notice. This stays readable only while
            // lParam is below 10.
            if (message == WM_MY_MESSAGE) m_posted.push_back(static_cast<DWORD>(wParam) * 10 + static_cast<DWORD>(lParam));
            return LRESULT{0};
        });
        g_hwnd = m_hwnd;
    }
    ~ChangeMapAniTest() override {
        // Cleared first, so that the global does not go on naming the test's window while the
        // windows are reset.
        g_hwnd = nullptr;
        platform::ui::Reset();
        platform::data::ReloadDataLibraries();
    }
    // Messages wait in the queue until the pump hands them to the window. The list is never
    // emptied within a test, so a later call returns the earlier messages again, followed by the
    // new ones.
    std::vector<DWORD> Posted() {
        platform::ui::Pump();
        return m_posted;
    }
    // Starts and stops the screen, so that a frame can be drawn here on the
    // test's thread at a chosen time after the start.
    void Started(CChangeMapAni& ani, int idMap) {
        ani.LoadText(idMap);
        ani.Begin(TRUE);
        // Once this returns, the screen's thread draws no more and the test has the back buffer to
        // itself. The start time recorded by the call before is kept, and Show measures from it.
        ani.Begin(FALSE);
    }
    static uint32_t At(int x, int y) { return platform::gfx::BackBuffer().At(x, y); }
    static void Draw(CChangeMapAni& ani) {
        // A failed ASSERT leaves only this helper, not the calling test, whose pixel checks still
        // run.
        ASSERT_TRUE(CMyBitmap::Begin3D());
        ani.Show();
        CMyBitmap::End3D();
    }

    testkit::VirtualClock m_clock{50000};
    testkit::ClientFolder m_folder;
    HWND m_hwnd = nullptr;
    std::vector<DWORD> m_posted;
};

// One object is loaded four times in a row, so each load must also clear what the last one set:
// map 4 has no background title and must not keep "BarBg", and map 99 must fall back from
// "Elsewhere" to the default title.
TEST_F(ChangeMapAniTest, ReadsTheMapsSettingsWithTheirDefaults) {
    CChangeMapAni ani;
    ani.LoadText(2);
    EXPECT_EQ("Road-to-the-hills", ani.GetText());
    EXPECT_EQ(0xff80c0ffu, ani.GetTextColor());
    // The setting is in seconds, the getter in milliseconds.
    EXPECT_EQ(30000u, ani.GetLoadTime());
    EXPECT_EQ("ChangeMapAni", ani.GetAniTitle());
    EXPECT_EQ("", ani.GetBarBgTitle());
    ani.LoadText(3);
    EXPECT_EQ(100000u, ani.GetLoadTime());  // 250 s count as 100
    EXPECT_EQ("Elsewhere", ani.GetAniTitle());
    EXPECT_EQ("BarBg", ani.GetBarBgTitle());
    ani.LoadText(4);
    EXPECT_EQ(0u, ani.GetTextColor());  // not a number
    EXPECT_EQ("", ani.GetBarBgTitle());  // no background: no mask read either
    ani.LoadText(99);
    EXPECT_EQ("", ani.GetText());
    EXPECT_EQ(0u, ani.GetLoadTime());
    EXPECT_EQ("ChangeMapAni", ani.GetAniTitle());
}

// Without client texts the progress bar stands at x 0 (0 is kept) and y 650,
// the digits at (200, 580).
TEST_F(ChangeMapAniTest, WithoutALoadTimeBothBarsAndTheHundredShowAtOnce) {
    CChangeMapAni ani;
    Started(ani, 99);
    Draw(ani);
    EXPECT_EQ(kBg, At(500, 300));  // the background fills the screen
    EXPECT_EQ(0xFF202020u, At(5, 5));  // the upper side picture
    // Last column of the 512 wide first piece; the second piece follows at x 512 and its last
    // column is 512 + 99.
    EXPECT_EQ(kBar1, At(511, 660));
    EXPECT_EQ(kBar2, At(512 + 99, 660));
    // The digit places are 20 apart from x 200, and each check looks 5 pixels inside: 1, 0 and 0
    // at 200, 220 and 240, then the percent sign at 260.
    EXPECT_EQ(DigitColor(1), At(205, 585));
    EXPECT_EQ(DigitColor(0), At(225, 585));
    EXPECT_EQ(DigitColor(0), At(245, 585));
    EXPECT_EQ(kPercent, At(265, 585));
}

TEST_F(ChangeMapAniTest, TheBarsFillInAFifteenthOfTheLoadTime) {
    CChangeMapAni ani;
    Started(ani, 2);
    // A fifteenth of 30000 ms is 2000 ms, and 140 of 2000 is 7 %.
    m_clock.Advance(140);  // 7 %
    Draw(ani);
    // A single digit keeps the second place and leaves the first empty; the percent sign follows
    // at 240. Only at 100 does it move on to 260.
    EXPECT_EQ(kBg, At(205, 585));  // no tens digit
    EXPECT_EQ(DigitColor(7), At(225, 585));
    EXPECT_EQ(kPercent, At(245, 585));
    m_clock.Advance(1000 - 140);  // half of the two-piece bar's time
    Draw(ani);
    EXPECT_EQ(kBar1, At(340, 660));  // 512 x 0.5 x 4 / 3 = 341 wide
    EXPECT_EQ(kBg, At(342, 660));
    EXPECT_EQ(DigitColor(5), At(205, 585));
    EXPECT_EQ(DigitColor(0), At(225, 585));
    m_clock.Advance(1000);
    Draw(ani);
    EXPECT_EQ(kBar2, At(512 + 99, 660));
    EXPECT_EQ(kPercent, At(265, 585));
}

TEST_F(ChangeMapAniTest, TheLoadingBarFillsOverTheWholeLoadTime) {
    // Written again without reloading the libraries, so LoadText has to read the file at the time
    // of the call. Map 6 differs from map 5 only in lacking HShow, which makes its bar fill
    // downwards.
    m_folder.Write("ini/MapChangeText.ini",
                   "[5]\nLoadTime=30\nLBGTitle=BarBg\nMskTitle=BarMask\nHShow=1\nShowX=100\nShowY=100\n"
                   "[6]\nLoadTime=30\nLBGTitle=BarBg\nMskTitle=BarMask\nShowX=100\nShowY=100\n");
    CChangeMapAni ani;
    Started(ani, 5);
    Draw(ani);
    EXPECT_EQ(kLoadBg, At(101, 105));  // nothing of the fill at the start
    m_clock.Advance(15000);
    Draw(ani);
    // 15000 of 30000 ms fill half of the 200 columns, x 100 to 199.
    EXPECT_EQ(kLoadFill, At(199, 105));
    EXPECT_EQ(kLoadBg, At(201, 105));
    Started(ani, 6);  // vertical
    m_clock.Advance(15000);
    Draw(ani);
    // Half of the 10 rows is 100 to 104. At x 290 a bar filling sideways would still show its
    // background at half time, so this pixel also proves the direction.
    EXPECT_EQ(kLoadFill, At(290, 104));
    EXPECT_EQ(kLoadBg, At(290, 106));
    // Now 45000 ms after the start, past the load time: the fill stops at the full bar, whose last
    // row is 109.
    m_clock.Advance(30000);
    Draw(ani);
    EXPECT_EQ(kLoadFill, At(290, 109));
}

TEST_F(ChangeMapAniTest, ProgressIsKeptWithinItsRange) {
    CChangeMapAni ani;
    ani.SetProgress(-5);
    EXPECT_EQ(0, ani.GetProgress());
    ani.SetProgress(130);
    EXPECT_EQ(100, ani.GetProgress());
    ani.SetProgress(42);
    EXPECT_EQ(42, ani.GetProgress());
}

TEST_F(ChangeMapAniTest, TheTextIsRevealedWithTheProgress) {
    const char* pszText = "one two three";
    const int nLen = 13;
    EXPECT_EQ(1, CChangeMapAni::VisibleBytes(pszText, nLen, 5, false));  // 0.65 bytes: the first one
    EXPECT_EQ(0, CChangeMapAni::VisibleBytes(pszText, nLen, 0, false));
    EXPECT_EQ(13, CChangeMapAni::VisibleBytes(pszText, nLen, 100, false));
    // English stops at the end of the word reached, its last byte left out.
    EXPECT_EQ(6, CChangeMapAni::VisibleBytes(pszText, nLen, 50, true));
    EXPECT_EQ(12, CChangeMapAni::VisibleBytes(pszText, nLen, 70, true));

    CChangeMapAni ani;
    const std::string str100(100, 'a');
    // The result is the number of lines shown. With a text of 100 bytes the percentage equals the
    // bytes revealed: 17 just fill one line of 17, and 20 need a second.
    EXPECT_EQ(1, ani.ShowText(str100.c_str(), 0, 0, 17, 5, FALSE, 0));
    EXPECT_EQ(1, ani.ShowText(str100.c_str(), 0, 0, 17, 17, FALSE, 0));
    EXPECT_EQ(2, ani.ShowText(str100.c_str(), 0, 0, 17, 20, FALSE, 0));
    EXPECT_EQ(0, ani.ShowText("", 0, 0, 17, 100, FALSE, 0));
    EXPECT_EQ(0, ani.ShowText(nullptr, 0, 0, 17, 100, FALSE, 0));
    const std::string strLong(2000, 'b');  // copied into 511 bytes
    // 511 bytes make lines of 300 and 211; the whole 2000 would need seven.
    EXPECT_EQ(2, ani.ShowText(strLong.c_str(), 0, 0, 300, 100, FALSE, 0));
}

TEST_F(ChangeMapAniTest, LinesBreakAtTheWidthAtSpacesInEnglishAndAtNewlines) {
    struct Case {
        const char* pszText;
        int nMaxLine;
        bool bEnglish;
        std::vector<std::string> lines;
    } cases[] = {
        {"abcdefghij", 4, false, {"abcd", "efgh", "ij"}},
        {"hello world foo", 8, true, {"hello ", "world ", "foo"}},
        {"hello world foo", 8, false, {"hello wo", "rld foo"}},
        {"ab\ncd", 10, false, {"ab", "cd"}},
        {"\n\nx", 10, false, {"x"}},
        // A double-byte character is never split: the line runs one over.
        {"a\xc4\xe3\xba\xc3z", 4, false, {"a\xc4\xe3\xba\xc3", "z"}},
        {"\xc4\xe3\xba\xc3\xc4\xe3", 4, false, {"\xc4\xe3\xba\xc3", "\xc4\xe3"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        // The length passed, 100, is more than each text holds, so breaking has to stop at the
        // terminating zero. In English the line goes back to the last space and keeps it: "hello
        // wo" becomes "hello ". Empty lines are dropped, as "\n\nx" shows.
        CChangeMapAni::BreakLines(c.pszText, 100, c.nMaxLine, c.bEnglish, lines);
        EXPECT_EQ(c.lines, lines) << c.pszText;
    }
    // At most 63 lines.
    std::vector<std::string> lines;
    // Two characters a line would make 200 lines; those past the limit are dropped.
    CChangeMapAni::BreakLines(std::string(400, 'x').c_str(), 400, 2, false, lines);
    EXPECT_EQ(63u, lines.size());
}

TEST_F(ChangeMapAniTest, OneDrawingThreadRunsWhileTheScreenIsShown) {
    CChangeMapAni ani;
    ani.Begin(FALSE);  // stopped already: only the notice
    EXPECT_EQ((std::vector<DWORD>{39520}), Posted());
    ani.LoadText(2);
    ani.Begin(TRUE);
    // A second start while running posts nothing: the list at the end holds a single 39521.
    ani.Begin(TRUE);
    EXPECT_TRUE(ani.IsRunning());
    EXPECT_TRUE(ani.IsThreadRunning());
    // The thread draws frames of its own (a hand-shake, not a timing).
    HANDLE hTick = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // The event is never set, so each wait is just a pause of 1 ms. The loop ends with the first
    // frame counted, and its limit turns a thread that never draws into a failed check instead of
    // a hang.
    for (int i = 0; i < 5000 && ani.GetFrameCount() == 0; ++i) WaitForSingleObject(hTick, 1);
    CloseHandle(hTick);
    EXPECT_GT(ani.GetFrameCount(), 0);
    ani.Begin(FALSE);
    EXPECT_FALSE(ani.IsRunning());
    EXPECT_FALSE(ani.IsThreadRunning());
    const int nFrames = ani.GetFrameCount();
    EXPECT_EQ(nFrames, ani.GetFrameCount());  // joined: no frame after the stop
    EXPECT_EQ((std::vector<DWORD>{39520, 39521, 39520}), Posted());
}

// The threads of this process, from the kernel's count.
int ProcessThreads() {
    std::FILE* pFile = std::fopen("/proc/self/status", "r");
    if (!pFile) return -1;
    char szLine[256];
    int nThreads = -1;
    while (std::fgets(szLine, sizeof szLine, pFile))
        if (std::sscanf(szLine, "Threads: %d", &nThreads) == 1) break;
    std::fclose(pFile);
    return nThreads;
}

// Map changes refused right after they began (a flood of them from a server)
// start no thread each: the one drawing thread waits between screens.
TEST_F(ChangeMapAniTest, ScreensStoppedAtOnceShareOneDrawingThread) {
    CChangeMapAni ani;
    ani.Begin(TRUE);
    ani.Begin(FALSE);
    // Counted after the first stop, so that the waiting thread is already included. If a later
    // start made another thread, the count would rise above this.
    const int nThreads = ProcessThreads();
    ASSERT_GT(nThreads, 0);
    for (int i = 0; i < 200; ++i) {
        ani.Begin(TRUE);
        EXPECT_LE(ProcessThreads(), nThreads) << i;
        ani.Begin(FALSE);
    }
    EXPECT_FALSE(ani.IsThreadRunning());
    // One pair before the loop and 200 in it, with a start and a stop notice each: 402.
    EXPECT_EQ(Posted().size(), 2u * 201);
}

TEST_F(ChangeMapAniTest, ALostDeviceSkipsFrames) {
    // Set before the start, so that the thread cannot finish a single frame and the frame count
    // must stay 0.
    platform::gfx::SetDeviceLost(1);
    CChangeMapAni ani;
    ani.Begin(TRUE);
    HANDLE hTick = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    for (int i = 0; i < 5000 && ani.GetSkippedFrameCount() == 0; ++i) WaitForSingleObject(hTick, 1);
    CloseHandle(hTick);
    EXPECT_GT(ani.GetSkippedFrameCount(), 0);
    ani.SetProgress(10);  // the GUI thread releases the tile cache here
    ani.Begin(FALSE);
    EXPECT_EQ(0, ani.GetFrameCount());
    platform::gfx::SetDeviceLost(0);
}

// The sample client folder's loading screen, saved beside the test program.
TEST(ChangeMapAniSampleTest, TheSampleScreenIsDrawn) {
    const std::string strOldHome = platform::HomeFolder();
    platform::SetHomeFolder(VARNEL_SAMPLE_DIR);
    platform::data::ReloadDataLibraries();
    platform::gfx::ResetForTest();
    {
        // The clock is declared before the screen and so outlives it; both are gone before the
        // home folder is put back.
        testkit::VirtualClock clock{10000};
        CChangeMapAni ani;
        ani.LoadText(1001);
        ani.Begin(TRUE);
        ani.Begin(FALSE);
        clock.Advance(1200);
        ani.SetProgress(60);
        ASSERT_TRUE(CMyBitmap::Begin3D());
        ani.Show();
        CMyBitmap::End3D();
        EXPECT_FALSE(ani.GetText().empty());
    }
    char szProgram[4096];
    ASSERT_GT(GetModuleFileNameA(nullptr, szProgram, sizeof szProgram), 0u);
    std::string strShot = szProgram;
    // Keeps the folder with its slash. Without a slash, rfind gives npos, which wraps to 0 when 1
    // is added, and the picture goes to the current folder.
    strShot = strShot.substr(0, strShot.rfind('/') + 1) + "change-map-screen.png";
    EXPECT_TRUE(platform::gfx::SavePng(platform::gfx::BackBuffer(), strShot));
    platform::SetHomeFolder(strOldHome);
    platform::data::ReloadDataLibraries();
}

}  // namespace
