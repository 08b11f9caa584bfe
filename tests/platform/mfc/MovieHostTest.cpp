// The movie host: the sample login scene, its rules, buttons and fields,
// the timeline and bad scene files.
#include <gtest/gtest.h>

#include "platform/gfx/Device.h"
#include "platform/mfc/MovieHost.h"
#include "tests/support/ClientFolder.h"

namespace {

struct Raised {
    std::vector<std::pair<std::string, std::string>> commands;
    void Attach(CMovieHost& host) {
        host.SetCommandSink([this](const char* c, const char* a) { commands.emplace_back(c, a); });
    }
};

TEST(MovieHostTest, TheSampleLoginScene) {
    CMovieHost host;
    Raised raised;
    raised.Attach(host);
    ASSERT_TRUE(host.SetMovie(VARNEL_SAMPLE_DIR "/data2/main/login.dat"));
    host.SetVariable("VAR_SETKEYDOWN", "0");
    EXPECT_TRUE(raised.commands.empty());
    host.SetVariable("VAR_SETKEYDOWN", "1");
    ASSERT_EQ(1u, raised.commands.size());
    EXPECT_EQ("CMD_ENTERGAME", raised.commands[0].first);
    host.PressAt(470, 260);  // no server list yet: nothing there
    EXPECT_EQ(1u, raised.commands.size());
    host.SetVariable("VAR_REGION", "1#Demo%");
    host.SetVariable("VAR_SERVER", "1#1#Demo%");
    host.PressAt(470, 260);  // the first server
    EXPECT_EQ((std::pair<std::string, std::string>{"CMD_SELECTSERVER", "1"}), raised.commands.back());
    host.PressAt(500, 375);  // the password field
    EXPECT_EQ("2", host.GetVariable("VAR_FOCUS"));
    host.PressAt(5, 5);
    EXPECT_EQ(2u, raised.commands.size());
    EXPECT_EQ(5u, host.GetSetLog().size());
}

TEST(MovieHostTest, ListsShowTheEntriesOfTheChosenGroup) {
    testkit::ClientFolder folder;
    folder.Write("l.dat",
                 "scene 400 300\n"
                 "list 10 10 100 20 0 30 VAR_REGION CMD_GROUP\n"
                 "list 200 10 100 20 0 30 VAR_SERVER CMD_SERVER CMD_GROUP\n");
    CMovieHost host;
    Raised raised;
    raised.Attach(host);
    ASSERT_TRUE(host.SetMovie("l.dat"));
    host.SetVariable("VAR_REGION", "2#North%$South%");
    host.SetVariable("VAR_SERVER", "1#2#Ash%$Birch%");
    host.SetVariable("VAR_SERVER", "2#1#Cedar%");
    RECT r{};
    // Before a region is chosen the list shows the value set last.
    ASSERT_TRUE(host.FindItemRect("CMD_SERVER", "1", &r));
    EXPECT_FALSE(host.FindItemRect("CMD_SERVER", "2", &r));
    host.PressAt(20, 45);  // the second region
    EXPECT_EQ((std::pair<std::string, std::string>{"CMD_GROUP", "2"}), raised.commands.back());
    EXPECT_FALSE(host.FindItemRect("CMD_SERVER", "2", &r));
    host.RaiseCommand("CMD_GROUP", "1");
    ASSERT_TRUE(host.FindItemRect("CMD_SERVER", "2", &r));
    EXPECT_EQ(200, r.left);
    EXPECT_EQ(40, r.top);
    host.PressAt(250, 45);
    EXPECT_EQ((std::pair<std::string, std::string>{"CMD_SERVER", "2"}), raised.commands.back());
    // Values that are no lists, and empty entries, show no buttons.
    for (const char* value : {"", "#", "3#", "1#%$%$", "12345"}) {
        host.SetVariable("VAR_REGION", value);
        EXPECT_FALSE(host.FindItemRect("CMD_GROUP", "1", &r)) << value;
    }
    host.SetVariable("VAR_REGION", "2#One%$Two");
    EXPECT_TRUE(host.FindItemRect("CMD_GROUP", "2", &r));
    EXPECT_FALSE(host.FindItemRect("CMD_GROUP", "0", &r));
}

// A choice stands out while its command was last raised with its argument,
// by a press or by anything else that raised it; a plain button never does.
TEST(MovieHostTest, TheChoiceLastRaisedStandsOut) {
    testkit::ClientFolder folder;
    folder.Write("c.dat",
                 "scene 200 60\n"
                 "choice 10 10 40 20 CMD_SEX \"1\" \"M\"\n"
                 "choice 60 10 40 20 CMD_SEX \"2\" \"F\"\n"
                 "button 110 10 40 20 CMD_SEX \"2\" \"B\"\n");
    CMovieHost host;
    Raised raised;
    raised.Attach(host);
    ASSERT_TRUE(host.SetMovie("c.dat"));
    // The colour of an item's top-left corner, its frame, as the scene draws it.
    const auto frameAt = [&host](int x) {
        platform::gfx::DeviceLock lock(platform::gfx::DeviceMutex());
        platform::gfx::Surface pixels(200, 60, 0);
        platform::gfx::PushTarget(&pixels);
        host.ShowAt(0, 0);
        platform::gfx::PopTarget(&pixels);
        return pixels.At(x, 10);
    };
    const uint32_t plain = frameAt(10);
    EXPECT_EQ(plain, frameAt(60));
    host.PressAt(65, 15);
    EXPECT_EQ((std::pair<std::string, std::string>{"CMD_SEX", "2"}), raised.commands.back());
    const uint32_t chosen = frameAt(60);
    EXPECT_NE(plain, chosen);
    EXPECT_EQ(plain, frameAt(10));
    EXPECT_EQ(plain, frameAt(110));
    host.RaiseCommand("CMD_SEX", "1");
    EXPECT_EQ(chosen, frameAt(10));
    EXPECT_EQ(plain, frameAt(60));
}

TEST(MovieHostTest, TimelineCuesStopAndResume) {
    testkit::ClientFolder folder;
    folder.Write("m.dat", "scene 10 10\nframes 5\nat 2 CMD_TICK \"two\"\nstop 3\n");
    CMovieHost host;
    Raised raised;
    raised.Attach(host);
    ASSERT_TRUE(host.SetMovie("m.dat"));
    host.Play();
    for (int i = 0; i < 4; ++i) host.StepFrame();
    EXPECT_EQ(3, host.GetFrame());
    EXPECT_FALSE(host.IsPlaying());
    EXPECT_EQ(1u, raised.commands.size());
    host.Play();
    host.StepFrame();
    host.StepFrame();
    EXPECT_EQ(4, host.GetFrame());
    EXPECT_FALSE(host.IsPlaying());  // the end of a timeline that does not loop
    ASSERT_EQ(2u, raised.commands.size());
    EXPECT_EQ("MOVIEOVER", raised.commands[1].first);
}

TEST(MovieHostTest, BadScenesAndMaskedValues) {
    testkit::ClientFolder folder;
    folder.Write("bad.dat", "scene 10 10\nwobble 1 2\n");
    folder.Write("none.dat", "box 1 2 3 4 0xff\n");
    CMovieHost host;
    EXPECT_FALSE(host.SetMovie("bad.dat"));
    EXPECT_FALSE(host.SetMovie("none.dat"));
    EXPECT_FALSE(host.SetMovie("missing.dat"));
    EXPECT_FALSE(host.SetMovie(nullptr));
    host.SetMaskedVariable("VAR_LOGINPASS");
    host.SetVariable("VAR_LOGINPASS", "\x01\x02\x03");
    EXPECT_EQ("***", host.GetSetLog().back().second);
    // A rule that raises itself stops after a few levels.
    folder.Write("loop.dat", "scene 10 10\non VAR_A \"1\" CMD_LOOP \"\"\n");
    ASSERT_TRUE(host.SetMovie("loop.dat"));
    int n = 0;
    host.SetCommandSink([&host, &n](const char*, const char*) {
        ++n;
        host.SetVariable("VAR_A", "1");
    });
    host.SetVariable("VAR_A", "1");
    EXPECT_EQ(8, n);
}

}  // namespace
