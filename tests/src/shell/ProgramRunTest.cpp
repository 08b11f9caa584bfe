// The program run as a whole on a copy of the sample client folder: its
// command line, headless frames on the virtual clock, the frame dump.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/LoopbackPeer.h"

namespace fs = std::filesystem;

namespace {

// Runs the real program as a child process on a private copy of the sample client folder and
// judges it from outside, by exit code, output, debug logs, argument memory and dumped picture.
// Run() serves the tests whose program ends by itself and puts the home folder before the caller's
// arguments. Tests that must watch or signal a living program start a BackgroundChild and poll its
// output file until the start-up is done. The copy is handed to the child's user before each test
// and removed after it.
class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random numbers in the name keep test processes that run side by side out of each
        // other's folders.
        m_root = fs::temp_directory_path() / ("varnel-run-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_root);
        fs::copy(VARNEL_SAMPLE_DIR, m_root / "home", fs::copy_options::recursive);
        // Must exist before the loop below, which hands over only what it finds. The loop doesn't
        // visit m_root itself, hence the separate chown after it.
        fs::create_directories(m_root / "dump");
        for (const auto& entry : fs::recursive_directory_iterator(m_root))
            ::chown(entry.path().c_str(), testkit::ChildUid(), testkit::ChildGid());
        ::chown(m_root.c_str(), testkit::ChildUid(), testkit::ChildGid());
    }
    void TearDown() override {
        // With an error code, a removal that fails doesn't throw out of the clean-up.
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    // A run gets at most 60 seconds. Callers check bEnded first, since the exit code means
    // something only for a run that ended.
    testkit::ChildResult Run(std::vector<std::string> args, const std::string& input = "") const {
        args.insert(args.begin(), {VARNEL_EXE, "--home", (m_root / "home").string()});
        return testkit::RunChild(args, std::chrono::seconds(60), input);
    }
    // A file that can't be opened gives an empty text, so the polling loops may ask for an output
    // file before it exists. Binary mode keeps NUL bytes, which the argument check needs.
    static std::string ReadText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every debug log of the run, one after the other.
    std::string DebugLogs() const {
        std::string strLogs;
        // Without a debug folder the error code leaves an empty iteration and the result is "".
        // The files come in no fixed order, so only a search within the text makes sense.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(m_root / "home/debug", ec)) strLogs += ReadText(entry.path());
        return strLogs;
    }
    fs::path m_root;
};

// Told to end on the login screen, the program leaves by its own way out:
// the exit page and the settings, then a normal end.
TEST_F(ProgramRunTest, EndSignalsLeaveByTheClientsOwnWayOut) {
    using namespace std::chrono_literals;
    for (int nSignal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(nSignal);
        // One output file per signal, so that the marker text of an earlier client can't end the
        // wait below too soon.
        const fs::path out = m_root / ("out-" + std::to_string(nSignal));
        testkit::BackgroundChild client(
            {VARNEL_EXE, "--home", (m_root / "home").string(), "--virtual-clock", "emberwake"}, {}, out.string(),
            (m_root / "err").string());
        ASSERT_TRUE(client.Started());
        // Up once it has told where its debug log goes (after the start-up).
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        // The wait ends on the marker, on the client's death or after 30 seconds. The checks that
        // follow tell these cases apart.
        while (ReadText(out).find("debug consoles:") == std::string::npos && client.Running() &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        ASSERT_TRUE(client.Signal(nSignal)) << ReadText(m_root / "err");
        // At most 500 * 20 ms, so 10 seconds, to leave.
        for (int i = 0; i < 500 && client.Running(); ++i) std::this_thread::sleep_for(20ms);
        ASSERT_FALSE(client.Running());
        const int nStatus = client.WaitStatus();
        // Separates a return by the program itself from a death by the signal; WEXITSTATUS is
        // valid only for the former.
        ASSERT_TRUE(WIFEXITED(nStatus)) << "ended by signal " << WTERMSIG(nStatus);
        EXPECT_EQ(0, WEXITSTATUS(nStatus)) << ReadText(m_root / "err");
        EXPECT_NE(std::string::npos, DebugLogs().find("received: the client leaves the game")) << DebugLogs();
    }
}

// The client's own line (the token, an account and its password) leaves the
// argument memory, which the user's other programs read for the whole run.
TEST_F(ProgramRunTest, TheClientsLineLeavesTheArgumentMemory) {
    using namespace std::chrono_literals;
    const std::string strHome = (m_root / "home").string();
    const fs::path out = m_root / "out";
    testkit::BackgroundChild client(
        {VARNEL_EXE, "--home", strHome, "--virtual-clock", "emberwake", "demo", "Arg7Secret"}, {}, out.string(),
        (m_root / "err").string());
    ASSERT_TRUE(client.Started());
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (ReadText(out).find("debug consoles:") == std::string::npos && client.Running() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    // The client: the process whose arguments name this run's folder.
    std::string strArguments;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        // Under /proc the purely numeric names are the processes; other entries are skipped.
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        // The kernel separates the arguments with NUL bytes. The searches work on a std::string
        // with its own length, so they see past them.
        const std::string strLine = ReadText(entry.path() / "cmdline");
        if (strLine.find(strHome) != std::string::npos && strLine.find("--virtual-clock") != std::string::npos)
            strArguments = strLine;
    }
    // Without a match the two searches below would succeed on an empty text and prove nothing.
    ASSERT_FALSE(strArguments.empty());
    EXPECT_EQ(std::string::npos, strArguments.find("Arg7Secret"));
    EXPECT_EQ(std::string::npos, strArguments.find("emberwake"));
    // The client must still be alive here, so that the words are gone during the run and not
    // because the process ended.
    ASSERT_TRUE(client.Running()) << ReadText(m_root / "err");
}

TEST_F(ProgramRunTest, FiftyVirtualFramesEndTheRun) {
    // The frame limit alone ends this run; no signal or input is sent.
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
    // Exit code 1 stands for a missing or wrong token, and "Emberwake" shows that case counts.
    // Code 2 stands for a bad option or frame count. Options are read only up to the token, so the
    // "--frames x" behind it does no harm and that run ends with 0.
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
        // An empty errText is a demand too: the error output must then be empty.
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
        // The peer lives only in this block. Its port was free to bind a moment ago and has no
        // listener once the block ends, so a connection to it is refused.
        testkit::LoopbackPeer peer;
        nDeadPort = peer.Port();
    }
    // The child line comes in the inherited input, as a main client leaves it.
    const testkit::ChildResult r =
        Run({"--virtual-clock", "--frames", "2"},
            "1 5 0 5 100 127.0.0.1 " + std::to_string(nDeadPort) + " 7 1 9 name 0 0 0 0 null 0");
    ASSERT_TRUE(r.bEnded);
    EXPECT_FALSE(r.bSignalled);
    // An exit status keeps only the low eight bits, so -1 is seen as 255.
    EXPECT_EQ(255, r.nExitCode) << r.strErr;
    EXPECT_EQ("", r.strErr);
}

TEST_F(ProgramRunTest, WindowThatCannotOpenEndsTheRun) {
    // A video driver that does not exist: the window cannot open, in a build
    // with SDL2 as in one without.
    ::setenv("SDL_VIDEODRIVER", "varnel-none", 1);
    // The child inherits the driver name from the environment. It is unset right after the run,
    // before an ASSERT can leave the test, so that later runs don't inherit it.
    const testkit::ChildResult r = Run({"--window", "--virtual-clock", "--frames", "2", "emberwake"});
    ::unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(r.bEnded);
    EXPECT_EQ(1, r.nExitCode);
    EXPECT_NE(std::string::npos, r.strErr.find("window mode is not available")) << r.strErr;
    // No output at all means the run stopped before the "client folder" line that a normal start
    // prints.
    EXPECT_EQ("", r.strOut);
}

TEST_F(ProgramRunTest, DumpKeepsTheLastScreen) {
    const testkit::ChildResult r =
        Run({"--virtual-clock", "--frames", "2", "--dump", (m_root / "dump").string(), "emberwake"});
    ASSERT_TRUE(r.bEnded);
    EXPECT_EQ(0, r.nExitCode) << r.strErr;
    std::ifstream png(m_root / "dump/last.png", std::ios::binary);
    // Zeroed, so a missing or short file leaves bytes that can't match the PNG signature. The
    // array has no terminating NUL, hence the explicit length of 8 in the comparison.
    char magic[8] = {};
    png.read(magic, sizeof magic);
    EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), std::string(magic, 8));
}

}  // namespace
