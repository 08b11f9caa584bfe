// The client in its real window on a virtual X server, played with real X
// input: the test starts its own Xvfb on a free display, the test server
// with the demo world, and the client on a copy of the sample client folder
// as `scripts/run --interactive` does; xdotool clicks the region, the server,
// the fields and the Enter button, types the account and the password at
// 10 ms a key with editing keys among them, then clicks on the map. The
// server's log tells what arrived (the account, the password it checks, the
// world, the hero's steps); the screen is read back with xwd.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "login/DlgLogin.h"
#include "login/ProtectedInput.h"
#include "platform/core/Files.h"
#include "platform/gfx/Screen.h"
#include "platform/gfx/Surface.h"
#include "platform/mfc/MovieHost.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestServerProcess.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string ReadFileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An X window dump (xwd's format, 24 or 32 bits a pixel) as a surface.
bool ReadXwd(const std::string& bytes, platform::gfx::Surface& image) {
    if (bytes.size() < 100) return false;
    const auto word = [&](size_t i) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * i;
        return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    };
    const uint32_t nHeader = word(0), nWidth = word(4), nHeight = word(5), nByteOrder = word(7);
    const uint32_t nBits = word(11), nLine = word(12), nColors = word(19);
    if (nBits != 32 || nWidth == 0 || nHeight == 0 || nWidth > 8192 || nHeight > 8192) return false;
    const size_t nStart = size_t{nHeader} + size_t{nColors} * 12;
    if (nStart + size_t{nLine} * nHeight > bytes.size()) return false;
    image.Resize(static_cast<int>(nWidth), static_cast<int>(nHeight));
    for (uint32_t y = 0; y < nHeight; ++y) {
        for (uint32_t x = 0; x < nWidth; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + nStart + size_t{y} * nLine + 4 * x;
            const uint32_t v = nByteOrder == 0 ? (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0]
                                               : (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
            image.pixels[size_t{y} * nWidth + x] = 0xff000000u | (v & 0xffffff);
        }
    }
    return true;
}

// How many separate marks of ink (bright columns) a row band holds.
int InkRuns(const platform::gfx::Surface& image, const RECT& r) {
    int nRuns = 0;
    bool bInk = false;
    for (int x = r.left; x < r.right && x < image.width; ++x) {
        bool bColumn = false;
        for (int y = r.top; y < r.bottom && y < image.height && !bColumn; ++y) {
            const uint32_t px = image.pixels[static_cast<size_t>(y) * image.width + x];
            bColumn = ((px >> 16) & 0xff) > 0xa0 && ((px >> 8) & 0xff) > 0xa0 && (px & 0xff) > 0xa0;
        }
        if (bColumn && !bInk) ++nRuns;
        bInk = bColumn;
    }
    return nRuns;
}

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class WindowSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_root = fs::temp_directory_path() / ("varnel-window-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_root);
        for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
            m_tools.push_back(testkit::FindProgram(tool));
            ASSERT_FALSE(m_tools.back().empty())
                << "the window test needs " << tool << " (Debian's xvfb, xdotool and x11-apps): run scripts/setup";
        }
        StartDisplay();
    }
    void TearDown() override {
        m_client.reset();
        m_server.reset();
        m_display.reset();
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    // Xvfb picks a free display number itself and writes it to descriptor 3.
    void StartDisplay() {
        int fds[2];
        ASSERT_EQ(0, ::pipe(fds));
        m_display = std::make_unique<testkit::BackgroundChild>(
            std::vector<std::string>{m_tools[0], "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                                     "-noreset"},
            std::vector<std::string>{}, (m_root / "xvfb.out").string(), (m_root / "xvfb.err").string(), fds[1]);
        ::close(fds[1]);
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd p{fds[0], POLLIN, 0};
            if (::poll(&p, 1, 200) > 0) {
                char buf[32];
                const ssize_t n = ::read(fds[0], buf, sizeof buf);
                if (n <= 0) break;
                number.append(buf, static_cast<size_t>(n));
            }
        }
        ::close(fds[0]);
        ASSERT_NE(std::string::npos, number.find('\n'))
            << "no X server could start here (Xvfb said: " << ReadFileText(m_root / "xvfb.err") << ")";
        m_strDisplay = ":" + number.substr(0, number.find('\n'));
    }

    std::vector<std::string> XEnv() const { return {"DISPLAY=" + m_strDisplay}; }

    testkit::ChildResult Tool(std::vector<std::string> args) {
        return testkit::RunTool(args, XEnv(), 30s);
    }
    void Xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), m_tools[1]);
        const testkit::ChildResult r = Tool(args);
        ASSERT_TRUE(r.bEnded && r.nExitCode == 0) << args[1] << ": " << r.strErr;
    }
    void Click(POINT pt) {
        Xdotool({"mousemove", "--window", m_strWindow, std::to_string(pt.x), std::to_string(pt.y), "click", "1"});
        std::this_thread::sleep_for(300ms);
    }
    // The window's picture as X shows it.
    bool Screen(platform::gfx::Surface& image) {
        const testkit::ChildResult r = Tool({m_tools[2], "-silent", "-id", m_strWindow});
        return r.bEnded && r.nExitCode == 0 && ReadXwd(r.strOut, image);
    }
    // Waits (bounded) until the part of the window has looked the same for a second.
    bool AwaitSteady(const RECT& r) {
        std::vector<uint32_t> last;
        int nSame = 0;
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(250ms);
            platform::gfx::Surface image;
            if (!Screen(image)) continue;
            std::vector<uint32_t> part;
            for (int y = r.top; y < r.bottom && y < image.height; ++y)
                for (int x = r.left; x < r.right && x < image.width; ++x)
                    part.push_back(image.pixels[static_cast<size_t>(y) * image.width + x]);
            nSame = part == last ? nSame + 1 : 0;
            if (nSame >= 4) return true;
            last = part;
        }
        return false;
    }
    // Waits (bounded) until the server's log holds the text.
    bool AwaitServerLog(const std::string& text, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (ReadFileText(m_root / "server.log").find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(200ms);
        }
        return false;
    }

    // The cells of the hero's steps that the server confirmed, in order.
    std::vector<std::pair<int, int>> HeroSteps() {
        std::vector<std::pair<int, int>> steps;
        std::istringstream log(ReadFileText(m_root / "server.log"));
        std::string line;
        while (std::getline(log, line)) {
            int x = 0, y = 0;
            if (std::sscanf(line.c_str(), "game: hero step at %d,%d", &x, &y) == 2) steps.emplace_back(x, y);
        }
        return steps;
    }

    fs::path m_root;
    std::vector<std::string> m_tools;
    std::string m_strDisplay;
    std::string m_strWindow;
    std::unique_ptr<testkit::BackgroundChild> m_display;
    std::unique_ptr<testkit::TestServerProcess> m_server;
    std::unique_ptr<testkit::BackgroundChild> m_client;
};

TEST_F(WindowSessionTest, APlayerLogsInAtTypingSpeedAndWalksByClicking) {
    // The run's password, as scripts/run makes one.
    std::string password;
    std::mt19937 random(std::random_device{}());
    const std::string kChars = "abcdefghijkmnpqrstuvwxyz23456789";
    while (password.size() < 10) password += kChars[random() % kChars.size()];

    const fs::path home = m_root / "client";
    fs::copy(VARNEL_SAMPLE_DIR, home, fs::copy_options::recursive);
    fs::create_directories(home / "log/record");
    std::ofstream(home / "log/record/GameRecord.on").close();
    std::ofstream(home / "log/record/RecordSetup.ini")
        << "[GameRecord]\nRecordStatus=1\nRecordFile=./log/record/Record.dat\n";
    std::ofstream(m_root / "script.txt") << ReadFileText(VARNEL_DEMO_WORLD) << "account demo 4242 " << password << "\n";
    std::ofstream(m_root / "server.log").close();
    m_server = std::make_unique<testkit::TestServerProcess>(VARNEL_TESTSERVER, home.string(),
                                                            (m_root / "script.txt").string(),
                                                            (m_root / "server.log").string(),
                                                            (home / "server.dat").string());
    ASSERT_TRUE(m_server->Started());
    m_client = std::make_unique<testkit::BackgroundChild>(
        std::vector<std::string>{VARNEL_EXE, "--home", home.string(), "--window", "emberwake"},
        std::vector<std::string>{"DISPLAY=" + m_strDisplay, "SDL_VIDEODRIVER=x11"}, (m_root / "client.out").string(),
        (m_root / "client.err").string());
    ASSERT_TRUE(m_client->Started());

    // Where the login movie has its lists, fields and buttons.
    platform::SetHomeFolder(home.string());
    CMovieHost movie;
    ASSERT_TRUE(movie.SetMovie("data2/main/login.dat"));
    movie.SetVariable("VAR_REGION", "1#Demo%");
    movie.SetVariable("VAR_SERVER", "1#1#Demo%");
    RECT region{}, server{}, account{}, secret{}, enter{};
    ASSERT_TRUE(movie.FindItemRect("CMD_SELECTGROUP", "1", &region));
    ASSERT_TRUE(movie.FindItemRect("CMD_SELECTSERVER", "1", &server));
    ASSERT_TRUE(movie.FindItemRect("VAR_LOGINUSER", nullptr, &account));
    ASSERT_TRUE(movie.FindItemRect(CDlgLogin::GetPasswordVarName(), nullptr, &secret));
    ASSERT_TRUE(movie.FindItemRect("CMD_ENTERGAME", "", &enter));

    // The window, titled by the data set, once the login screen shows in it.
    platform::gfx::Surface image;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline) {
        const testkit::ChildResult r = Tool({m_tools[1], "search", "--name", "^varnel$"});
        if (r.nExitCode == 0 && !r.strOut.empty()) {
            m_strWindow = r.strOut.substr(0, r.strOut.find('\n'));
            if (Screen(image) && image.width == 1024 && image.pixels[Centre(account).y * 1024 + account.left + 1] != 0xff000000u)
                break;
        }
        ASSERT_TRUE(m_client->Running()) << ReadFileText(m_root / "client.err");
        std::this_thread::sleep_for(200ms);
    }
    ASSERT_FALSE(m_strWindow.empty()) << "the client's window did not appear\n" << ReadFileText(m_root / "client.err");
    Xdotool({"windowfocus", "--sync", m_strWindow});

    Click(Centre(region));
    Click(Centre(server));
    // The account with typing mistakes mended: Home, End, Up and Down do
    // nothing in the login fields; Left, Right, Backspace and Delete edit.
    Click(Centre(account));
    Xdotool({"type", "--delay", "10", "dxemoqq"});
    Xdotool({"key", "--delay", "10", "BackSpace", "BackSpace", "Home", "Left", "Left", "Left", "BackSpace", "End", "Up",
             "Down", "Right", "Right", "Right", "Delete"});
    // The field takes a queued key a tick: it catches up before the next field.
    ASSERT_TRUE(AwaitSteady(account));
    Click(Centre(secret));
    const std::string typed = password.substr(0, 4) + "X" + password.substr(4) + "Z";
    Xdotool({"type", "--delay", "10", typed});
    std::vector<std::string> keys = {"key", "--delay", "10", "Left", "Delete"};
    for (size_t i = 4; i < password.size(); ++i) keys.push_back("Left");
    keys.insert(keys.end(), {"BackSpace", "End"});
    Xdotool(keys);
    ASSERT_TRUE(AwaitSteady(secret));

    // The fields: the password shows one star a character.
    ASSERT_TRUE(Screen(image));
    const RECT secretText{secret.left + 2, secret.top + 4, secret.right - 2, secret.bottom - 4};
    EXPECT_EQ(static_cast<int>(password.size()), InkRuns(image, secretText));
    EXPECT_GT(InkRuns(image, RECT{account.left + 2, account.top + 4, account.right - 2, account.bottom - 4}), 0);

    Click(Centre(enter));
    // The account server checked the account and the password as typed.
    ASSERT_TRUE(AwaitServerLog("account: 1095 from demo accepted", 30s)) << ReadFileText(m_root / "server.log");
    ASSERT_TRUE(AwaitServerLog("game: map 1001 entered", 30s)) << ReadFileText(m_root / "server.log");
    std::this_thread::sleep_for(2s);

    // Ten cells east of the hero: the camera puts the hero's cell (6, 12) at
    // (512, 300) of the window; a cell east lies 32 pixels right, 16 down.
    // The world may still be setting up its screen: a player clicks again.
    std::vector<std::pair<int, int>> steps;
    for (int nClick = 0; nClick < 4 && steps.size() < 5; ++nClick) {
        Click(POINT{512 + 10 * 32, 300 + 10 * 16});
        std::this_thread::sleep_for(6s);
        steps = HeroSteps();
    }
    // The server confirms each step at the cell it starts from: runs of two
    // cells east from (6, 12), the last of them ending on the clicked cell.
    ASSERT_EQ(5u, steps.size()) << ReadFileText(m_root / "server.log");
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(6 + 2 * static_cast<int>(i), steps[i].first) << i;
        EXPECT_EQ(12, steps[i].second) << i;
    }
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(Screen(image));
    const fs::path shot = fs::path(VARNEL_SCREENS_DIR) / "window-session.png";
    fs::create_directories(shot.parent_path());
    EXPECT_TRUE(platform::gfx::SavePng(image, shot.string())) << shot;
    EXPECT_TRUE(std::any_of(image.pixels.begin(), image.pixels.end(), [&](uint32_t p) { return p != image.pixels[0]; }));
    ASSERT_TRUE(m_client->Running()) << ReadFileText(m_root / "client.err");
    m_client->Stop();

    // No output of the run holds the password or the codes the field kept.
    CProtectedInput coder;
    coder.BuildCodeTable("demo");
    std::string codes;
    for (char ch : password) codes += static_cast<char>(coder.EncodeKey(static_cast<BYTE>(CProtectedInput::CharToKey(ch))));
    int nFiles = 0;
    for (const auto& entry : fs::recursive_directory_iterator(m_root)) {
        if (!entry.is_regular_file() || entry.path() == m_root / "script.txt") continue;
        const std::string name = entry.path().string();
        const bool bOutput = name.find("/debug/") != std::string::npos || name.find("/log/") != std::string::npos ||
                             entry.path().parent_path() == m_root;
        if (!bOutput) continue;
        ++nFiles;
        const std::string bytes = ReadFileText(entry.path());
        EXPECT_EQ(std::string::npos, bytes.find(password)) << name;
        EXPECT_EQ(std::string::npos, bytes.find(codes)) << name;
        // Every text the screens showed on the way is in the sample folder.
        if (name.find("/debug/") != std::string::npos) {
            std::istringstream lines(bytes);
            std::string line, missing;
            while (std::getline(lines, line))
                if (line.find("GetStr: no text") != std::string::npos) missing += line + "\n";
            EXPECT_EQ("", missing) << name;
        }
    }
    EXPECT_GE(nFiles, 5);
}

}  // namespace
