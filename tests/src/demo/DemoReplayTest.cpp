// The demo's session played back from its record: the program runs the road
// against the test server, headless on the virtual clock, recording; then,
// with the server gone, a fresh copy of the sample folder plays the record
// file back. Both runs list the hash of every flipped frame; the lists are
// the same. The record keeps no secret of the login.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "shell/RecordedInput.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RecordFile.h"
#include "tests/support/TestServerProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPassword = "road7pass";

std::string ReadRunFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteRunFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A hash file: the "frame <n> <hash>" lines and the "frames <n>" line.
struct FrameHashes {
    std::vector<std::string> frames;
    unsigned nLoopFrames = 0;
};

FrameHashes ReadFrameHashes(const fs::path& path) {
    FrameHashes hashes;
    std::istringstream in(ReadRunFile(path));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("frame ", 0) == 0) hashes.frames.push_back(line);
        if (line.rfind("frames ", 0) == 0) hashes.nLoopFrames = static_cast<unsigned>(std::stoul(line.substr(7)));
    }
    return hashes;
}

class DemoReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_root = fs::temp_directory_path() / ("varnel-replay-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_root);
    }
    void TearDown() override {
        unsetenv("VARNEL_DEMO_PASSWORD");
        unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    // A fresh copy of the sample client folder with the recorder set up.
    fs::path ClientCopy(const std::string& name, int nRecordStatus) {
        const fs::path home = m_root / name;
        fs::copy(VARNEL_SAMPLE_DIR, home, fs::copy_options::recursive);
        WriteRunFile(home / "log/record/GameRecord.on", "");
        WriteRunFile(home / "log/record/RecordSetup.ini",
                      "[GameRecord]\nRecordStatus=" + std::to_string(nRecordStatus) +
                          "\nRecordFile=./log/record/Record.dat\n");
        fs::create_directories(m_root / ("config-" + name));
        return home;
    }

    // The demo world's server with the demo account, writing its server list
    // into the client folder.
    std::unique_ptr<testkit::TestServerProcess> StartDemoServer(const fs::path& home) {
        WriteRunFile(m_root / "server/script.txt",
                     ReadRunFile(VARNEL_DEMO_WORLD) + "account demo 4242 " + kPassword + "\n");
        return std::make_unique<testkit::TestServerProcess>(
            VARNEL_TESTSERVER, home.string(), (m_root / "server/script.txt").string(),
            (m_root / "server/log.txt").string(), (home / "server.dat").string());
    }

    // The program on a client folder, its registry in a folder of the run.
    testkit::ChildResult RunClient(const fs::path& home, const std::string& name, std::vector<std::string> args) {
        for (const auto& entry : fs::recursive_directory_iterator(m_root))
            ::chown(entry.path().c_str(), testkit::ChildUid(), testkit::ChildGid());
        ::chown(m_root.c_str(), testkit::ChildUid(), testkit::ChildGid());
        setenv("XDG_CONFIG_HOME", (m_root / ("config-" + name)).c_str(), 1);
        args.insert(args.begin(), {VARNEL_EXE, "--home", home.string(), "--virtual-clock"});
        args.push_back("emberwake");
        return testkit::RunChild(args, std::chrono::seconds(240));
    }

    fs::path m_root;
};

TEST_F(DemoReplayTest, PlayingTheRecordBackDrawsTheSameFrames) {
    // The live run: the demo world's server, the road, recording.
    const fs::path live = ClientCopy("live", 1);
    auto server = StartDemoServer(live);
    ASSERT_TRUE(server->Started());
    setenv("VARNEL_DEMO_PASSWORD", kPassword, 1);
    const testkit::ChildResult liveRun =
        RunClient(live, "live", {"--demo", "demo", "--frame-hashes", (m_root / "live.txt").string()});
    unsetenv("VARNEL_DEMO_PASSWORD");
    ASSERT_TRUE(liveRun.bEnded);
    ASSERT_EQ(0, liveRun.nExitCode) << liveRun.strOut << liveRun.strErr;
    ASSERT_NE(std::string::npos, liveRun.strOut.find("walked to (16, 12)")) << liveRun.strOut;
    // A line typed into the chat and its echo: the record plays keys, the edit takes characters.
    ASSERT_NE(std::string::npos, liveRun.strOut.find("chat heard: hello from the demo")) << liveRun.strOut;
    // The program's road found every text it showed in the sample folder.
    for (const auto& entry : fs::directory_iterator(live / "debug")) {
        std::istringstream lines(ReadRunFile(entry.path()));
        std::string line, missing;
        while (std::getline(lines, line))
            if (line.find("GetStr: no text") != std::string::npos) missing += line + "\n";
        EXPECT_EQ("", missing) << entry.path();
    }
    // Without a server from here on.
    server.reset();

    // The playback: a fresh copy of the sample with the live run's server
    // list and record, as many frames as the live run took.
    const fs::path play = ClientCopy("play", 2);
    fs::copy_file(live / "server.dat", play / "server.dat", fs::copy_options::overwrite_existing);
    fs::copy_file(live / "log/record/Record.dat", play / "log/record/Record.dat");
    const FrameHashes liveHashes = ReadFrameHashes(m_root / "live.txt");
    ASSERT_GT(liveHashes.nLoopFrames, 0u);
    const testkit::ChildResult playRun =
        RunClient(play, "play", {"--frames", std::to_string(liveHashes.nLoopFrames), "--frame-hashes",
                                 (m_root / "play.txt").string()});
    ASSERT_TRUE(playRun.bEnded);
    ASSERT_EQ(0, playRun.nExitCode) << playRun.strErr;
    const FrameHashes playHashes = ReadFrameHashes(m_root / "play.txt");

    // Every flipped frame, from the login screen to the walk in the world.
    EXPECT_GT(liveHashes.frames.size(), 300u);
    ASSERT_EQ(liveHashes.frames.size(), playHashes.frames.size());
    size_t nFirstDifferent = liveHashes.frames.size();
    for (size_t i = 0; i < liveHashes.frames.size() && nFirstDifferent == liveHashes.frames.size(); ++i)
        if (liveHashes.frames[i] != playHashes.frames[i]) nFirstDifferent = i;
    EXPECT_EQ(liveHashes.frames.size(), nFirstDifferent)
        << "live " << liveHashes.frames[nFirstDifferent] << ", played " << playHashes.frames[nFirstDifferent];
    EXPECT_EQ(liveHashes.nLoopFrames, playHashes.nLoopFrames);
}

// What the record keeps of the login: the account's keys as typed, the
// password's as stand-ins, the answers with their secret fields zeroed.
TEST_F(DemoReplayTest, TheRecordKeepsNoSecretOfTheLogin) {
    const fs::path live = ClientCopy("live", 1);
    auto server = StartDemoServer(live);
    ASSERT_TRUE(server->Started());
    setenv("VARNEL_DEMO_PASSWORD", kPassword, 1);
    const testkit::ChildResult run = RunClient(live, "live", {"--demo", "demo"});
    unsetenv("VARNEL_DEMO_PASSWORD");
    ASSERT_EQ(0, run.nExitCode) << run.strOut << run.strErr;

    const std::vector<testkit::FileRecord> records =
        testkit::ReadRecordFile(ReadRunFile(live / "log/record/Record.dat"));
    std::string typed;
    std::vector<uint16_t> types;
    for (const testkit::FileRecord& record : records) {
        if (record.type == 1) typed += static_cast<char>(record.data & 0xFF);
        if (record.type != 12) continue;
        ASSERT_GE(record.bytes.size(), 8u);
        const uint16_t usType = static_cast<uint16_t>(testkit::Le(record.bytes, 0) >> 16);
        types.push_back(usType);
        SCOPED_TRACE(usType);
        // The picture key, the password key's seed and the game key are zero.
        if (usType == 1075) {
            EXPECT_EQ(std::string(65, '\0'), record.bytes.substr(4, 65));
        }
        if (usType == 1059) {
            EXPECT_EQ(0u, testkit::Le(record.bytes, 4));
        }
        if (usType == 1055) {
            EXPECT_EQ(4242u, testkit::Le(record.bytes, 4));
            EXPECT_EQ(0u, testkit::Le(record.bytes, 8));
            EXPECT_EQ("127.0.0.1", std::string(record.bytes.c_str() + 20));
        }
        // No packet holds the password in any form.
        EXPECT_EQ(std::string::npos, record.bytes.find(kPassword));
    }
    for (uint16_t usType : {1075, 1059, 1055, 1052, 1006})
        EXPECT_NE(std::find(types.begin(), types.end(), usType), types.end()) << usType;
    // "demo" as typed; "road7pass" as stand-ins that keep only which key
    // repeats the one before it ("ss"); then the line said in the world and
    // the Esc of each window the road closes there (the game's keyboard hook
    // takes them, the record keeps them).
    EXPECT_EQ("DEMOABABABABBHELLO FROM THE DEMO" + std::string(12, '\x1B'), typed);
    EXPECT_EQ(std::string::npos, ReadRunFile(live / "log/record/Record.dat").find(kPassword));
}

// The stand-ins of a secret field's keys.
TEST(RecordedKeysTest, SecretFieldKeysBecomeStandIns) {
    CRecordedKeys keys;
    // Outside a secret field every key is itself.
    EXPECT_EQ('Q', keys.KeyDown('Q', false));
    EXPECT_EQ('Q', keys.KeyUp('Q', false));
    // In one, a character key is A or B: the same as the key before it
    // exactly when it is the same key; the key goes up as it went down.
    EXPECT_EQ('A', keys.KeyDown('X', true));
    EXPECT_EQ('A', keys.KeyUp('X', true));
    EXPECT_EQ('A', keys.KeyDown('X', true));
    EXPECT_EQ('B', keys.KeyDown('7', true));
    EXPECT_EQ('A', keys.KeyUp('X', true));
    EXPECT_EQ('B', keys.KeyUp('7', true));
    // Editing keys stay: backspace, shift, the arrows.
    for (int vk : {0x08, 0x10, 0x25, 0x27, 0x2E}) {
        EXPECT_EQ(vk, keys.KeyDown(vk, true)) << vk;
        EXPECT_EQ(vk, keys.KeyUp(vk, true)) << vk;
    }
    // A secret key is never kept as itself, also when it repeats the last
    // key typed outside the field.
    CRecordedKeys other;
    other.KeyDown('O', false);
    EXPECT_EQ('A', other.KeyDown('O', true));
    EXPECT_EQ('B', other.KeyDown('P', true));
    other.KeyDown('A', false);
    EXPECT_EQ('B', other.KeyDown('A', true));
    // A key already down when the field took the focus goes up as it went down.
    CRecordedKeys held;
    held.KeyDown('K', false);
    EXPECT_EQ('K', held.KeyUp('K', true));
    EXPECT_EQ('A', held.KeyUp('M', true));
}

}  // namespace
