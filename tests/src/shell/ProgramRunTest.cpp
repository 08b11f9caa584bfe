// The program run as a whole on a copy of the sample client folder: its
// command line, headless frames on the virtual clock, the frame dump.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/LoopbackPeer.h"

namespace fs = std::filesystem;

namespace {

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_root = fs::temp_directory_path() / ("varnel-run-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_root);
        fs::copy(VARNEL_SAMPLE_DIR, m_root / "home", fs::copy_options::recursive);
        fs::create_directories(m_root / "dump");
        for (const auto& entry : fs::recursive_directory_iterator(m_root))
            ::chown(entry.path().c_str(), testkit::ChildUid(), testkit::ChildGid());
        ::chown(m_root.c_str(), testkit::ChildUid(), testkit::ChildGid());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    testkit::ChildResult Run(std::vector<std::string> args, const std::string& input = "") const {
        args.insert(args.begin(), {VARNEL_EXE, "--home", (m_root / "home").string()});
        return testkit::RunChild(args, std::chrono::seconds(60), input);
    }
    fs::path m_root;
};

TEST_F(ProgramRunTest, FiftyVirtualFramesEndTheRun) {
    const testkit::ChildResult r = Run({"--virtual-clock", "--frames", "50", "emberwake"});
    ASSERT_TRUE(r.bEnded);
    EXPECT_FALSE(r.bSignalled) << r.nSignal;
    EXPECT_EQ(0, r.nExitCode) << r.strErr;
    EXPECT_EQ("", r.strErr);
    EXPECT_NE(std::string::npos, r.strOut.find("client folder")) << r.strOut;
}

TEST_F(ProgramRunTest, CommandLinesAndTheirEnds) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* errText;
    };
    const Case cases[] = {
        {{}, 1, "[Error] Please start the game from its launcher."},
        {{"--virtual-clock", "--frames", "3"}, 1, "Please start the game from its launcher."},
        {{"--virtual-clock", "--frames", "3", "Emberwake"}, 1, "Please start the game from its launcher."},
        {{"--virtual-clock", "--frames", "3", "emberwake", "--frames", "x"}, 0, ""},
        {{"--frames", "0", "emberwake"}, 2, "usage: varnel"},
        {{"--frames", "-4", "emberwake"}, 2, "usage: varnel"},
        {{"--frames", "12x", "emberwake"}, 2, "usage: varnel"},
        {{"--unknown", "emberwake"}, 2, "usage: varnel"},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const auto& a : c.args) name += a + " ";
        SCOPED_TRACE(name);
        const testkit::ChildResult r = Run(c.args);
        ASSERT_TRUE(r.bEnded);
        EXPECT_FALSE(r.bSignalled) << r.nSignal;
        EXPECT_EQ(c.exitCode, r.nExitCode) << r.strErr;
        if (*c.errText) {
            EXPECT_NE(std::string::npos, r.strErr.find(c.errText)) << r.strErr;
        } else {
            EXPECT_EQ("", r.strErr);
        }
    }
}

TEST_F(ProgramRunTest, ChildWhoseServerIsDeadEndsWithMinusOne) {
    uint16_t nDeadPort = 0;
    {
        testkit::LoopbackPeer peer;
        nDeadPort = peer.Port();
    }
    // The child line comes in the inherited input, as a main client leaves it.
    const testkit::ChildResult r =
        Run({"--virtual-clock", "--frames", "2"},
            "1 5 0 5 100 127.0.0.1 " + std::to_string(nDeadPort) + " 7 1 9 name 0 0 0 0 null 0");
    ASSERT_TRUE(r.bEnded);
    EXPECT_FALSE(r.bSignalled);
    EXPECT_EQ(255, r.nExitCode) << r.strErr;
    EXPECT_EQ("", r.strErr);
}

TEST_F(ProgramRunTest, WindowThatCannotOpenEndsTheRun) {
    // A video driver that does not exist: the window cannot open, in a build
    // with SDL2 as in one without.
    ::setenv("SDL_VIDEODRIVER", "varnel-none", 1);
    const testkit::ChildResult r = Run({"--window", "--virtual-clock", "--frames", "2", "emberwake"});
    ::unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(r.bEnded);
    EXPECT_EQ(1, r.nExitCode);
    EXPECT_NE(std::string::npos, r.strErr.find("window mode is not available")) << r.strErr;
    EXPECT_EQ("", r.strOut);
}

TEST_F(ProgramRunTest, DumpKeepsTheLastScreen) {
    const testkit::ChildResult r =
        Run({"--virtual-clock", "--frames", "2", "--dump", (m_root / "dump").string(), "emberwake"});
    ASSERT_TRUE(r.bEnded);
    EXPECT_EQ(0, r.nExitCode) << r.strErr;
    std::ifstream png(m_root / "dump/last.png", std::ios::binary);
    char magic[8] = {};
    png.read(magic, sizeof magic);
    EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), std::string(magic, 8));
}

}  // namespace
