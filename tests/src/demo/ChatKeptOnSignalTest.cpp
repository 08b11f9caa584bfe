// The program told to end in the middle of play: the demo road against the
// test server, headless on the real clock, gets SIGTERM once its chat line
// came back. It leaves by its own way out, and the chat history on disk holds
// the lines of the session, committed, with no journal left behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/ChildProcess.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TestServerProcess.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* kSignalRunPassword = "sig7pass";

std::string ReadSignalRunFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ChatKeptOnSignalTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_root = fs::temp_directory_path() / ("varnel-signal-" + std::to_string(rd()) + std::to_string(rd()));
        m_home = m_root / "home";
        fs::create_directories(m_root);
        fs::copy(VARNEL_SAMPLE_DIR, m_home, fs::copy_options::recursive);
        std::ofstream(m_root / "script.txt")
            << ReadSignalRunFile(VARNEL_DEMO_WORLD) << "account demo 4242 " << kSignalRunPassword << "\n";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    fs::path m_root;
    fs::path m_home;
};

TEST_F(ChatKeptOnSignalTest, SigtermDuringPlayKeepsTheLinesSaid) {
    testkit::TestServerProcess server(VARNEL_TESTSERVER, m_home.string(), (m_root / "script.txt").string(),
                                      (m_root / "server.log").string(), (m_home / "server.dat").string());
    ASSERT_TRUE(server.Started());
    const fs::path out = m_root / "client.out";
    testkit::BackgroundChild client({VARNEL_EXE, "--home", m_home.string(), "--virtual-clock", "--demo", "demo", "emberwake"},
                                    {std::string("VARNEL_DEMO_PASSWORD=") + kSignalRunPassword}, out.string(),
                                    (m_root / "client.err").string());
    ASSERT_TRUE(client.Started());
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (ReadSignalRunFile(out).find("chat heard: hello from the demo") == std::string::npos && client.Running() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(client.Signal(SIGTERM)) << ReadSignalRunFile(out) << ReadSignalRunFile(m_root / "client.err");
    // The client leaves by itself; a second signal would end it at once, so
    // it is only sent when the client has not left in a minute.
    const auto leave = std::chrono::steady_clock::now() + 60s;
    while (client.Running() && std::chrono::steady_clock::now() < leave) std::this_thread::sleep_for(10ms);
    client.Stop();
    const int nStatus = client.WaitStatus();
    ASSERT_TRUE(WIFEXITED(nStatus)) << "ended by signal " << WTERMSIG(nStatus);
    // The road did not come to its end: the signal ended it.
    EXPECT_EQ(std::string::npos, ReadSignalRunFile(out).find("exited\n")) << ReadSignalRunFile(out);

    // This week's file of the hero, and no journal beside it.
    fs::path file;
    int nJournals = 0;
    for (const auto& entry : fs::recursive_directory_iterator(m_home / "LOG")) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 3 && name.compare(name.size() - 3, 3, ".db") == 0 &&
            (file.empty() || name > file.filename().string()))
            file = entry.path();
        if (name.find("-journal") != std::string::npos) ++nJournals;
    }
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(0, nJournals);
    EXPECT_EQ("1", testkit::SqliteFile(file.string()).One(
                       "select count(*) from msgnormal where msg like '%hello from the demo%'"));
}

}  // namespace
