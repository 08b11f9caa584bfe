/*
 * Checks the application object from start-up to exit: the command line gate, a child client's
 * login, frame pacing in OnIdle, the text and registry helpers, the starting of programs and the
 * page opened on leaving. Tests write their settings into a client folder of their own and replace
 * process start, shell, exit and clock with recording or virtual ones. Much of the state is shared
 * by the process, such as the status, the network object, the last frame time and the message box
 * list, so fixtures reset it around each test. Text and role tables are reloaded after their files
 * are written.
 */
#include "shell/MyShellApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/Version.h"
#include "hero/KeyedDataMgr.h"
#include "network/Network.h"
#include "platform/core/Clock.h"
#include "platform/core/Exit.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Process.h"
#include "platform/core/Registry.h"
#include "platform/core/Shell.h"
#include "platform/data/DataLibraries.h"
#include "platform/partners/PartnerCalls.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Pump.h"
#include "shell/ClientState.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Packet.h"
#include "tests/support/VirtualClock.h"

namespace {

// Leaves a child line where a main client leaves it: in an inherited pipe
// that the environment names.
void GiveChildLine(const std::string& line) {
    // The read end, fds[0], stays open on purpose: its number goes into the environment and the
    // start-up code reads the line from it.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Nobody reads yet, so the line has to fit into the pipe's buffer or this write would block.
    ASSERT_EQ(write(fds[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    // With the write end closed, the reader meets the end of input right after the line.
    close(fds[1]);
    setenv("VARNEL_INHERITED_INPUT", std::to_string(fds[0]).c_str(), 1);
}

// The first check holds only while no earlier test in the same process has changed the status; the
// child login test leaves it at _STATUS_LOGIN.
TEST(ClientStateTest, StartsAtTheLoginScreen) {
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    EXPECT_EQ(_STATUS_NONE, 1000);
    EXPECT_EQ(_STATUS_ACCOUNT, 1001);
    EXPECT_EQ(_STATUS_WAITING, 1008);
    EXPECT_EQ(_STATUS_NORMAL, 1010);
    EXPECT_EQ(_STATUS_CONFIRM_RESTORE_ACCOUNT, 1015);
    EXPECT_EQ(_STATUS_EXIT, 1100);
}

TEST(MyShellAppTest, VersionTextHasFourParts) {
    CMyShellApp app;
    char text[64];
    ASSERT_TRUE(app.GetVersionText(text));
    EXPECT_TRUE(std::regex_match(text, std::regex("\\d+\\.\\d+\\.\\d+\\.\\d+"))) << text;
    // rfind with position 0 can match only at the start, so this asks whether the full version
    // begins with the client's version text.
    EXPECT_EQ(std::string(text).rfind(ClientVersionText(), 0), 0u);
    EXPECT_FALSE(app.GetVersionText(nullptr));
}

TEST(MyShellAppTest, MovieHostIsPresentAndServedByTheProgram) {
    CMyShellApp app;
    // The buffer carries four texts, 256 bytes apart: the third, at 512, is a four-part version
    // and the fourth, at 768, the path of a file that exists.
    char info[1024] = {};
    ASSERT_TRUE(app.IsFlashInstalled(info));
    EXPECT_STRNE("", info);
    EXPECT_STREQ("0", info + 256);
    EXPECT_TRUE(std::regex_match(info + 512, std::regex("\\d+\\.\\d+\\.\\d+\\.\\d+"))) << info + 512;
    EXPECT_TRUE(platform::FileExists(info + 768)) << info + 768;
    EXPECT_FALSE(app.IsFlashInstalled(nullptr));
}

// The texts the start-up shows, in a client folder of the test's own.
class ShellAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("data/text/shell.txt", "10017\tError\n10047\tlauncher please\n65000\tno movie host\n");
        // The texts may already be loaded from elsewhere, so they are read again after the file is
        // written.
        platform::data::ReloadGameDataSet();
        platform::ui::Reset();
        platform::ui::ClearMessageBoxes();
    }
    // Several tests install hooks that capture their local variables by reference; passing null
    // here removes them before a later test could call into a dead frame.
    void TearDown() override {
        platform::SetProcessStarter(nullptr);
        platform::SetShellHandler(nullptr);
        platform::SetExitHook(nullptr);
        platform::ui::Reset();
        platform::ui::ClearMessageBoxes();
        GetKeyedDataMgr()->SetMainClient(1);
        g_objNetwork.Destroy();
        platform::data::ReloadDataLibraries();
    }
    std::string DebugLog() const {
        char name[64];
        GetDebugLogName(name, sizeof name);
        return m_folder.Read(name);
    }

    // Declared before the application, the folder is there when the application is built and goes
    // after it.
    testkit::ClientFolder m_folder;
    CMyShellApp m_app;
};

TEST_F(ShellAppTest, CommandLineNeedsTheLauncherTokenFirst) {
    struct Case {
        const char* line;
        BOOL passes;
    };
    // The first word has to equal the token exactly, letter case included. Blanks before it are
    // skipped and whatever follows is ignored.
    const Case cases[] = {
        {"emberwake", TRUE},
        {"emberwake 1", TRUE},
        {"emberwake anything at all, and more", TRUE},
        {"  emberwake   second", TRUE},
        {"", FALSE},
        {"   ", FALSE},
        {"Emberwake", FALSE},
        {"emberwakes", FALSE},
        {"emberwak", FALSE},
        {"other emberwake", FALSE},
        // Sixteen fields are no child line.
        {"1 5 0 5 100 127.0.0.1 9 7 1 9 name 0 0 0 0 null", FALSE},
        // Nor is a full one in the command line: children get theirs by pipe.
        {"1 5 0 5 100 127.0.0.1 9 7 1 9 name 0 0 0 0 null 0", FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        platform::ui::ClearMessageBoxes();
        m_app.SetCommandLine(c.line);
        // The preset shows that neither a passing nor a refused launcher line touches the show
        // command.
        int nShowCmd = SW_SHOW;
        EXPECT_EQ(c.passes, m_app.CheckCommandLine(&nShowCmd));
        EXPECT_EQ(SW_SHOW, nShowCmd);
        const auto boxes = platform::ui::MessageBoxes();
        if (c.passes) {
            EXPECT_TRUE(boxes.empty());
        } else {
            // This has to stop the test when the list is empty, as the next checks read boxes[0].
            ASSERT_EQ(1u, boxes.size());
            EXPECT_EQ("launcher please", boxes[0].strText);
            EXPECT_EQ("Error", boxes[0].strCaption);
            EXPECT_EQ(MB_ICONERROR, boxes[0].uType);
            EXPECT_EQ(nullptr, boxes[0].hWnd);
        }
    }
}

TEST_F(ShellAppTest, LauncherTokenIsASetting) {
    // The setting replaces the built-in token instead of adding a second one, so "emberwake" is
    // refused while the file exists. Both the change and the removal count at the next call, with
    // no reload between.
    m_folder.Write("ini/GameSetup.ini", "[Launcher]\nToken=quillmark\n");
    EXPECT_STREQ("quillmark", GetLauncherToken());
    m_app.SetCommandLine("quillmark go");
    EXPECT_TRUE(m_app.CheckCommandLine(nullptr));
    m_app.SetCommandLine("emberwake go");
    EXPECT_FALSE(m_app.CheckCommandLine(nullptr));
    m_folder.Remove("ini/GameSetup.ini");
    EXPECT_STREQ("emberwake", GetLauncherToken());
}

TEST_F(ShellAppTest, ChildLineConnectsAndTakesItsShowCommand) {
    testkit::LoopbackPeer peer;
    // The line has 17 fields and the words after the last are ignored. Field 2 (5), field 8
    // (4242), field 3 (77) and field 10 (9) come back in that order in the login packet; field 7
    // is the port the peer listens on and field 17 (12345) the main window.
    const std::string line = "2 5 77 0 100 127.0.0.1 " + std::to_string(peer.Port()) +
                             " 4242 1 9 Hero 1 3 0 0 null 12345 and more";
    m_app.SetCommandLine("");
    GiveChildLine(line);
    int nShowCmd = SW_SHOW;
    ASSERT_TRUE(m_app.CheckCommandLine(&nShowCmd));
    // The 0 comes from the child line and replaces the SW_SHOW set above.
    EXPECT_EQ(0, nShowCmd);
    // It logs straight in: 1052 with the account, the session value, the
    // hidden child's value, the role id, 1 and the version as text.
    ASSERT_TRUE(peer.Accept());
    // Sends what the network object may still hold queued, so that the peer can receive the whole
    // packet.
    g_objNetwork.Flush();
    testkit::PacketReader login(peer.Receive(40));
    EXPECT_EQ(1052, login.Type());
    // Skips the four header bytes. Four 32-bit values, one byte and 16 bytes of text follow, so
    // the reads end at 37 of the 40 bytes.
    login.Seek(4);
    EXPECT_EQ(5u, login.U32());
    EXPECT_EQ(4242u, login.U32());
    EXPECT_EQ(77u, login.U32());
    EXPECT_EQ(9u, login.U32());
    EXPECT_EQ(1u, login.U8());
    EXPECT_EQ("3", login.Text(16));
    EXPECT_EQ(_STATUS_LOGIN, g_nStatus);
    EXPECT_FALSE(GetKeyedDataMgr()->IsMainClient());
    EXPECT_TRUE(g_objNetwork.IsConnected());
    EXPECT_EQ(4242u, g_objNetwork.GetServerId());
    const CCommandRecord& record = CMProcessManager::Instance()->GetCommandRecord();
    EXPECT_EQ(2, record.nKind);
    EXPECT_STREQ("Hero", record.szName);
    EXPECT_EQ(12345u, record.dwMainWnd);
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

TEST_F(ShellAppTest, ChildWhoseServerIsDeadEndsWithMinusOne) {
    // The port is taken from a real listener that closes at the end of the block, so it is a valid
    // number on which nobody answers.
    uint16_t nDeadPort = 0;
    {
        testkit::LoopbackPeer peer;
        nDeadPort = peer.Port();
    }
    // Throwing in place of ending the process brings the exit code to the catch below and lets the
    // loop go on to the next line.
    platform::SetExitHook([](int code) { throw platform::ExitCalled{code}; });
    const std::vector<std::string> lines = {
        "1 5 0 5 100 127.0.0.1 " + std::to_string(nDeadPort) + " 7 1 9 name 0 0 0 0 null 0",
        // An address longer than a dotted one, or no port, cannot connect either.
        "1 5 0 5 100 1234567890.1234567890 7000 7 1 9 name 0 0 0 0 null 0",
        "1 5 0 5 100 127.0.0.1 0 7 1 9 name 0 0 0 0 null 0",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        // An empty command line makes sure that the child line can come from the pipe alone.
        m_app.SetCommandLine("");
        GiveChildLine(line);
        try {
            m_app.CheckCommandLine(nullptr);
            // Reached only when CheckCommandLine returns, which a child without a connection must
            // not do.
            ADD_FAILURE() << "no exit";
        } catch (const platform::ExitCalled& e) {
            EXPECT_EQ(-1, e.code);
        }
        // A child ends silently: the launcher message is for a client started without a token.
        EXPECT_TRUE(platform::ui::MessageBoxes().empty());
    }
}

TEST(CommandRecordTest, OverlongTextFieldsMakeNoChildLine) {
    const std::string ip(40, '1');
    const std::string name(30, 'n');
    const std::string text(200, 't');
    // Each line makes one field too long, the address, the name or the sixteenth field, and keeps
    // the others valid, so each limit is tested by itself.
    const std::vector<std::string> lines = {
        "1 2 3 4 5 " + ip + " 6 7 8 9 abc 10 11 12 13 null 14",
        "1 2 3 4 5 10.0.0.1 6 7 8 9 " + name + " 10 11 12 13 null 14",
        "1 2 3 4 5 10.0.0.1 6 7 8 9 abc 10 11 12 13 " + text + " 14",
    };
    for (const std::string& line : lines) {
        CCommandRecord record;
        EXPECT_FALSE(ParseCommandRecord(line.c_str(), record)) << line;
        // The address is empty even where it was valid and a later field failed, so a refused line
        // leaves no half-filled address behind.
        EXPECT_STREQ("", record.szServerIp);
    }
    CCommandRecord record;
    EXPECT_FALSE(ParseCommandRecord(nullptr, record));
    // The counterpart with short fields parses, which ties the refusals above to the length and
    // not to the number of fields.
    ASSERT_TRUE(ParseCommandRecord("1 2 3 4 5 10.0.0.1 6 7 8 9 abc 10 11 12 13 null 14", record));
    EXPECT_STREQ("10.0.0.1", record.szServerIp);
    EXPECT_EQ(6u, record.dwServerPort);
    EXPECT_STREQ("null", record.szText16);
    EXPECT_EQ(14u, record.dwMainWnd);
}

// Frame pacing on the virtual clock, with a main window whose frames take
// the time a test gives them.
class TimedShellDlg : public CMyShellDlg {
public:
    // Stands in for a frame: it notes the timer id and moves the virtual clock by the chosen
    // duration. The throw comes last, so a crashing frame is still recorded and still takes its
    // time.
    void OnTimer(UINT_PTR nIDEvent) override {
        ids.push_back(nIDEvent);
        platform::clock::Advance(dwFrameMs);
        if (bThrow) throw std::runtime_error("frame");
    }
    std::vector<UINT_PTR> ids;
    DWORD dwFrameMs = 0;
    bool bThrow = false;
};

class FramePacingTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::Reset();
        // A last frame time of 0 makes the first frame due at once on a clock that starts at 20 or
        // later.
        g_dwLastFrameTime = 0;
        // Building the window also sets g_pShellDlg, which the first pacing test asserts; it must
        // exist before OnIdle is called.
        m_dlg.reset(new TimedShellDlg);
    }
    void TearDown() override {
        m_dlg.reset();
        g_dwLastFrameTime = 0;
        platform::ui::Reset();
    }
    testkit::ClientFolder m_folder;
    CMyShellApp m_app;
    std::unique_ptr<TimedShellDlg> m_dlg;
};

TEST_F(FramePacingTest, LongFrameIsFollowedAtOnceShortOneWaitsTheRest) {
    testkit::VirtualClock clock(1000);
    ASSERT_EQ(m_dlg.get(), g_pShellDlg);
    m_dlg->dwFrameMs = 35;
    // 1000 ms have passed since time 0, so the frame runs. The time stored is its start, 1000, not
    // its end, 1035.
    EXPECT_TRUE(m_app.OnIdle(0));
    EXPECT_EQ(std::vector<UINT_PTR>{1}, m_dlg->ids);
    EXPECT_EQ(1000u, g_dwLastFrameTime);
    EXPECT_EQ(1035u, clock.Now());

    m_dlg->dwFrameMs = 5;
    // 35 ms since the last start is more than the 20 ms interval, so this frame follows without a
    // sleep and runs from 1035 to 1040.
    EXPECT_TRUE(m_app.OnIdle(1));
    EXPECT_EQ(2u, m_dlg->ids.size()) << "no sleep after a 35 ms frame";
    EXPECT_EQ(1035u, g_dwLastFrameTime);
    EXPECT_EQ(1040u, clock.Now());

    // Only 5 of the 20 ms are over. The call sleeps the other 15 and returns without a frame; the
    // next call runs it at 1055.
    EXPECT_TRUE(m_app.OnIdle(2));
    EXPECT_EQ(2u, m_dlg->ids.size());
    EXPECT_EQ(1055u, clock.Now()) << "a 5 ms frame is followed by a 15 ms sleep";
    EXPECT_TRUE(m_app.OnIdle(3));
    EXPECT_EQ(3u, m_dlg->ids.size());
    EXPECT_EQ(1055u, g_dwLastFrameTime);
    // Four idle calls made three frames; the one that slept does not count.
    EXPECT_EQ(3u, m_app.GetFrameCount());
}

TEST_F(FramePacingTest, IntervalHoldsAcrossTheClockWrap) {
    // The last time plus 20 wraps to 4, and the current 0xFFFFFFF5 is far above that, so comparing
    // with the sum would start a frame too early. The unsigned difference is 5, which leaves a
    // sleep of 15 that ends at 4.
    testkit::VirtualClock clock(0xFFFFFFF5u);
    g_dwLastFrameTime = 0xFFFFFFF0u;
    // 5 ms after the last frame, with last + 20 past the wrap.
    EXPECT_TRUE(m_app.OnIdle(0));
    EXPECT_TRUE(m_dlg->ids.empty());
    EXPECT_EQ(0x00000004u, clock.Now());
    EXPECT_TRUE(m_app.OnIdle(1));
    EXPECT_EQ(1u, m_dlg->ids.size());
    EXPECT_EQ(0x00000004u, g_dwLastFrameTime);
    // One millisecond short of the interval: the call sleeps from 0x17 to 0x18 and still runs no
    // frame.
    clock.Advance(19);
    EXPECT_TRUE(m_app.OnIdle(0));
    EXPECT_EQ(1u, m_dlg->ids.size());
    EXPECT_EQ(0x00000018u, clock.Now());
}

TEST_F(FramePacingTest, CrashInAFrameIsLoggedAndTheLoopGoesOn) {
    testkit::VirtualClock clock(100);
    // Without the sink the crash line would not reach the debug log that is read below; it is
    // taken out again at the end.
    InstallDebugLogSink();
    m_dlg->bThrow = true;
    EXPECT_TRUE(m_app.OnIdle(0));
    m_dlg->bThrow = false;
    // The interval counts from the start of the crashed frame, at 100, so the second frame is due
    // at 120.
    clock.Advance(20);
    EXPECT_TRUE(m_app.OnIdle(0));
    EXPECT_EQ(2u, m_dlg->ids.size());
    char name[64];
    GetDebugLogName(name, sizeof name);
    EXPECT_NE(std::string::npos, m_folder.Read(name).find("{CMyShellApp::OnIdle} crash!")) << m_folder.Read(name);
    platform::SetLogSink(nullptr);
}

TEST_F(FramePacingTest, FrameLimitEndsTheLoop) {
    testkit::VirtualClock clock(0);
    m_app.SetFrameLimit(3);
    // Each round is one call that sleeps 20 ms and one that runs a frame, as frames take no time
    // here. They run at 20, 40 and 60, which gives the final clock value; the bound of 5 stops the
    // loop if frames fail to come.
    for (int i = 0; i < 5 && m_app.GetFrameCount() < 3; ++i) {
        // No quit may be posted before the third frame has run.
        EXPECT_FALSE(platform::ui::QuitPosted());
        m_app.OnIdle(0);
        m_app.OnIdle(0);
    }
    EXPECT_EQ(3u, m_app.GetFrameCount());
    int code = -1;
    EXPECT_TRUE(platform::ui::QuitPosted(&code));
    EXPECT_EQ(0, code);
    EXPECT_EQ(60u, clock.Now());
}

TEST(FormatTextTest, ModesTable) {
    struct Case {
        const char* in;
        int mode;
        const char* out;
    };
    // Mode 0 turns backslash with n, t or r into the control character and leaves other pairs
    // alone, mode 1 turns tildes into spaces, mode 2 groups digits and mode 3 changes nothing.
    // Grouping sets two commas at most, so 1234567890 becomes 1234,567,890. In double-byte text
    // the second byte belongs to its lead byte, so 0x5C or 0x7E there is left as it is.
    const Case cases[] = {
        {"1234567", 2, "1,234,567"},
        {"123", 2, "123"},
        {"12", 2, "12"},
        {"", 2, ""},
        {"1234", 2, "1,234"},
        {"123456", 2, "123,456"},
        {"1234567890", 2, "1234,567,890"},
        {"1234", 0x102, "1,234"},  // the low 8 bits count
        {"\\n", 0, "\n"},
        {"a\\tb\\nc\\rd", 0, "a\tb\nc\rd"},
        {"\\x\\", 0, "\\x\\"},
        {"\\\\n", 0, "\\\n"},
        // A trail byte 0x5C is no backslash.
        {"\xD5\x5Cn", 0, "\xD5\x5Cn"},
        {"a~b~~c", 1, "a b  c"},
        {"no tilde", 1, "no tilde"},
        {"\xA1\x7E~", 1, "\xA1\x7E "},
        {"a~\\n", 3, "a~\\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.in) + " mode " + std::to_string(c.mode));
        // The text is changed in place and the same pointer returned, so a literal is copied into
        // a writable buffer first. Grouping makes the text longer, which the 64 bytes leave room
        // for.
        char text[64];
        std::strcpy(text, c.in);
        EXPECT_EQ(text, FormatText(text, c.mode));
        EXPECT_STREQ(c.out, text);
    }
    EXPECT_EQ(nullptr, FormatText(nullptr, 0));
}

TEST_F(ShellAppTest, MachineValuesGoToTheRegistry) {
    // Nothing has created the key yet, so the call fails; once the key exists, a missing value
    // alone is no failure.
    EXPECT_FALSE(RegGetMachineValue("SOFTWARE\\Zrdigital\\Varnel", "Path", nullptr, 0));
    const char path[] = "/opt/client";
    EXPECT_TRUE(RegSetMachineValue("SOFTWARE\\Zrdigital\\Varnel", "Path", path, sizeof path, REG_SZ));
    char buffer[64] = "";
    EXPECT_TRUE(RegGetMachineValue("SOFTWARE\\Zrdigital\\Varnel", "Path", buffer, sizeof buffer));
    EXPECT_STREQ(path, buffer);
    // The key opened; the missing value leaves the buffer to the caller.
    char other[8] = "keep";
    EXPECT_TRUE(RegGetMachineValue("SOFTWARE\\Zrdigital\\Varnel", "Missing", other, sizeof other));
    EXPECT_STREQ("keep", other);
}

TEST_F(ShellAppTest, SingletonsGoAtTheEnd) {
    g_pScreenEffect = Game3DEffectCreate();
    ASSERT_NE(nullptr, g_pScreenEffect);
    m_app.DestroySingletons();
    EXPECT_EQ(nullptr, g_pScreenEffect);
    // The second call meets a pointer that is already null and must leave it so.
    m_app.DestroySingletons();
    EXPECT_EQ(nullptr, g_pScreenEffect);
}

// A window that takes the character messages before dispatch.
class CharTakingWnd : public CWnd {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override { return pMsg->message == WM_CHAR ? TRUE : FALSE; }
};

TEST_F(ShellAppTest, ChatPartnerSeesEveryMessageFirst) {
    CharTakingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Test", "Test", 0, RECT{0, 0, 10, 10}, nullptr, 0));
    // The window itself takes only WM_CHAR, so a TRUE for WM_KEYDOWN can come only from the
    // partner. WM_KEYUP is wanted by neither, and WM_CHAR gets past the partner to the window.
    platform::partners::SetChaterConsumes(WM_KEYDOWN);
    MSG msg{};
    msg.hwnd = wnd.GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    EXPECT_TRUE(m_app.PreTranslateMessage(&msg));
    msg.message = WM_KEYUP;
    EXPECT_FALSE(m_app.PreTranslateMessage(&msg));
    msg.message = WM_CHAR;
    EXPECT_TRUE(m_app.PreTranslateMessage(&msg));
    // With the partner's interest cleared, the same key message goes through; this also restores
    // the setting for later tests.
    platform::partners::SetChaterConsumes(0);
    msg.message = WM_KEYDOWN;
    EXPECT_FALSE(m_app.PreTranslateMessage(&msg));
    wnd.DestroyWindow();
}

TEST_F(ShellAppTest, PlayCountComesFromTheSetUpFile) {
    // No file has been written yet, and a missing count reads as 0.
    EXPECT_EQ(0, m_app.GetPlayCount());
    m_folder.Write("ini/GameSetUp.ini", "[GameTimes]\nCounts=3\n");
    EXPECT_EQ(3, m_app.GetPlayCount());
    m_folder.Write("ini/GameSetUp.ini", "[GameTimes]\nCounts=123456789012\n");
    // The text is cut to nine digits before it becomes a number, which keeps the result inside an
    // int.
    EXPECT_EQ(123456789, m_app.GetPlayCount());
}

TEST_F(ShellAppTest, DumpRequestIsLoggedAndNothingIsRead) {
    // The file names an address range and a target file, yet the request must leave nothing but a
    // line in the debug log.
    m_folder.Write("Dump.Dat", "[DumpInfo]\nAmount=1\nBaseAdd0=4096\nLastAdd0=8192\nDumpFile0=dump0.bin\n");
    m_app.DumpMemory();
    EXPECT_FALSE(m_folder.Exists("dump0.bin"));
    EXPECT_NE(std::string::npos, DebugLog().find("Dump.Dat")) << DebugLog();
}

TEST_F(ShellAppTest, ProgramsStartFromTheClientFolderOnly) {
    std::vector<platform::ProcessRequest> started;
    // Records the request and reports success, so no program is started.
    platform::SetProcessStarter([&started](const platform::ProcessRequest& r) {
        started.push_back(r);
        return true;
    });
    struct Case {
        const char* name;
        bool starts;
    };
    // A plain file name is the only form accepted. Either slash, a drive colon and two dots in a
    // row are refused, even where the dots sit inside a name, as in a..b.exe.
    const Case cases[] = {
        {"pelk.exe", true}, {"Nurvesk.exe", true}, {"../pelk.exe", false}, {"bin/pelk.exe", false},
        {"bin\\pelk.exe", false}, {"..", false}, {"C:pelk.exe", false}, {"/bin/sh", false},
        {"", false}, {"a..b.exe", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        started.clear();
        EXPECT_EQ(c.starts ? TRUE : FALSE, StartClientProgram(c.name, "emberwake"));
        ASSERT_EQ(c.starts ? 1u : 0u, started.size());
        if (c.starts) {
            EXPECT_EQ(m_folder.HostPath(c.name), started[0].strProgram);
            EXPECT_EQ(std::vector<std::string>{"emberwake"}, started[0].vecArgs);
            EXPECT_EQ(platform::HomeFolder(), started[0].strDirectory);
        }
    }
    EXPECT_FALSE(StartClientProgram(nullptr));
}

TEST_F(ShellAppTest, ProcessStartRunsTheIntroAndTheCompanion) {
    std::vector<std::string> started;
    platform::SetProcessStarter([&started](const platform::ProcessRequest& r) {
        started.push_back(r.strProgram);
        EXPECT_TRUE(r.vecArgs.empty());
        return true;
    });
    struct Case {
        const char* startgame;  // ini/Startgame.ini
        std::string registry;   // "zratml"
        std::vector<std::string> programs;
    };
    const std::string home = platform::HomeFolder();
    // The intro comes from the ini file or, in rows where that is empty, from the registry. A full
    // path passes when the file lies directly in the client folder; a refused intro is left out
    // and pelk.exe starts all the same.
    const Case cases[] = {
        {"[Read]\nFlashName=intro.exe\n", "", {"intro.exe", "pelk.exe"}},
        {"[Read]\nFlashName=../intro.exe\n", "", {"pelk.exe"}},
        {"", home + "/intro2.exe", {"intro2.exe", "pelk.exe"}},
        {"", "intro3.exe", {"intro3.exe", "pelk.exe"}},
        {"", "/usr/bin/intro.exe", {"pelk.exe"}},
        {"", home + "/../intro.exe", {"pelk.exe"}},
        {"", "", {"pelk.exe"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startgame + c.registry);
        started.clear();
        m_folder.Write("ini/Startgame.ini", c.startgame);
        // Removes the value stored for an earlier row, which would otherwise supply an intro to a
        // row that expects none.
        m_folder.Remove("user/registry.ini");
        if (!c.registry.empty())
            RegSetMachineValue("SOFTWARE\\Varnel1.0\\Varnel1.0", "zratml", c.registry.c_str(),
                               static_cast<DWORD>(c.registry.size() + 1), REG_SZ);
        m_app.BeginProcess();
        std::vector<std::string> expected;
        for (const std::string& p : c.programs) expected.push_back(m_folder.HostPath(p));
        EXPECT_EQ(expected, started);
    }
}

class ExitPageTest : public ShellAppTest {
protected:
    void SetUp() override {
        // The base comes first: it creates the texts and clears the user interface state before
        // this class adds its hook and tables.
        ShellAppTest::SetUp();
        platform::SetShellHandler([this](HWND, const char* op, const char* file, const char*, const char*, int show) {
            m_opened.push_back(file ? file : "");
            EXPECT_STREQ("open", op);
            EXPECT_EQ(SW_SHOW, show);
            // The Windows shell call reports success with a value above 32, so 42 counts as
            // opened.
            return 42;
        });
        m_folder.Write("data/roledata/weblink.tsv", "Key\tText\n6\thttps://exit.test/bye\n");
        m_folder.Write("data/roledata/serverlink.tsv",
                       "Group\tServer\tUrl\n1\t2\thttp://server.test/12\n1\t3\tNULL\n2\t1\tfile:///etc/passwd\n");
        platform::data::ReloadRoleData();
        // The virtual clock has to be in place before the start time is read, so that both lie on
        // the same time line.
        m_clock.reset(new testkit::VirtualClock(5000));
        g_dwStartTime = timeGetTime();
    }
    void TearDown() override {
        m_clock.reset();
        g_dwStartTime = 0;
        ShellAppTest::TearDown();
    }
    std::vector<std::string> m_opened;
    std::unique_ptr<testkit::VirtualClock> m_clock;
};

TEST_F(ExitPageTest, PageByAccountTypeServerAndRunTime) {
    struct Case {
        const char* name;
        const char* oem;
        const char* setup;
        BOOL entered;
        int group;
        int server;
        DWORD runMs;
        bool child;
        const char* opened;  // null: nothing
    };
    // With account type 0 a page opens for a main client with a play count below 3 and a run of
    // less than 20 hours, which is 72,000,000 ms. Once the game is entered the server's own page
    // comes first; a missing one or NULL falls back to the common page, while one that is no web
    // address opens nothing. With type 1 the configured link alone decides, whatever the play
    // count, and a child opens nothing there either.
    const Case cases[] = {
        {"type 0 before the game", "", "", FALSE, 1, 2, 0, false, "https://exit.test/bye"},
        {"type 0 in the game: the server's page", "", "", TRUE, 1, 2, 0, false, "http://server.test/12"},
        {"server page NULL: the common page", "", "", TRUE, 1, 3, 0, false, "https://exit.test/bye"},
        {"server without a page", "", "", TRUE, 9, 9, 0, false, "https://exit.test/bye"},
        {"not a web address", "", "", TRUE, 2, 1, 0, false, nullptr},
        {"play count 2", "", "[GameTimes]\nCounts=2\n", FALSE, 0, 0, 0, false, "https://exit.test/bye"},
        {"play count 3", "", "[GameTimes]\nCounts=3\n", FALSE, 0, 0, 0, false, nullptr},
        {"20 hours", "", "", FALSE, 0, 0, 72000000, false, nullptr},
        {"just under 20 hours", "", "", FALSE, 0, 0, 71999999, false, "https://exit.test/bye"},
        {"child client", "", "", FALSE, 0, 0, 0, true, nullptr},
        {"type 1 exit link", "[AccountSetup]\nType=1\n[ExitLink]\nAddress=https://oem.test/x\n", "", FALSE, 0, 0,
         0, false, "https://oem.test/x"},
        {"type 1 ignores the play count", "[AccountSetup]\nType=1\n[ExitLink]\nAddress=https://oem.test/x\n",
         "[GameTimes]\nCounts=9\n", FALSE, 0, 0, 0, false, "https://oem.test/x"},
        {"type 1 null", "[AccountSetup]\nType=1\n[ExitLink]\nAddress=null\n", "", FALSE, 0, 0, 0, false, nullptr},
        {"type 1 NULL is no web address", "[AccountSetup]\nType=1\n[ExitLink]\nAddress=NULL\n", "", FALSE, 0, 0, 0,
         false, nullptr},
        {"type 1 program path", "[AccountSetup]\nType=1\n[ExitLink]\nAddress=C:\\x.exe\n", "", FALSE, 0, 0, 0,
         false, nullptr},
        {"type 1 no link", "[AccountSetup]\nType=1\n", "", FALSE, 0, 0, 0, false, nullptr},
        {"type 1 child", "[AccountSetup]\nType=1\n[ExitLink]\nAddress=https://oem.test/x\n", "", FALSE, 0, 0, 0,
         true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_opened.clear();
        m_folder.Write("ini/oem.dat", c.oem);
        m_folder.Write("ini/GameSetUp.ini", c.setup);
        GetKeyedDataMgr()->SetMainClient(c.child ? 0 : 1);
        // A new application for each row keeps the entered flag and the server of the row before
        // out of this one.
        CMyShellApp app;
        app.SetGameEntered(c.entered);
        app.SetServer(c.group, c.server);
        // The clock stands near 5000, so subtracting 72,000,000 wraps below zero; the unsigned
        // difference taken later still gives exactly the run time.
        g_dwStartTime = timeGetTime() - c.runMs;
        app.ExitInstance();
        if (c.opened) {
            EXPECT_EQ(std::vector<std::string>{c.opened}, m_opened);
        } else {
            // The message reads m_opened[0], which is evaluated only on failure, when the list has
            // an entry.
            EXPECT_TRUE(m_opened.empty()) << m_opened[0];
        }
    }
}

TEST_F(ShellAppTest, OpenerTakesOnlyWebAddresses) {
    std::vector<std::string> opened;
    platform::SetShellHandler([&opened](HWND, const char*, const char* file, const char*, const char*, int) {
        opened.push_back(file);
        return 42;
    });
    EXPECT_TRUE(OpenWebPage("http://a.test/"));
    // The scheme is matched without regard to case, and the address is passed on as it was
    // written.
    EXPECT_TRUE(OpenWebPage("HTTPS://b.test/"));
    EXPECT_FALSE(OpenWebPage("ftp://c.test/"));
    EXPECT_FALSE(OpenWebPage("javascript:alert(1)"));
    EXPECT_FALSE(OpenWebPage("pelk.exe"));
    EXPECT_FALSE(OpenWebPage(""));
    EXPECT_FALSE(OpenWebPage(nullptr));
    EXPECT_EQ((std::vector<std::string>{"http://a.test/", "HTTPS://b.test/"}), opened);
}

TEST(MyShellAppTest, StartUpRecordsVersionAndFileTimeAndInstallsTheLog) {
    testkit::ClientFolder folder;
    folder.Write("data/text/shell.txt", "10017\tError\n10047\tlauncher please\n");
    platform::data::ReloadGameDataSet();
    platform::ui::ClearMessageBoxes();
    CMyShellApp app;
    // Without the token the start-up stops after its records.
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(std::regex_match(g_szFileVersion, std::regex("\\d+\\.\\d+\\.\\d+\\.\\d+"))) << g_szFileVersion;
    EXPECT_TRUE(std::regex_match(g_szFileTime, std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d")))
        << g_szFileTime;
    // Goes through the sink that InitInstance installed before it refused to start; the sink is
    // then removed so that later tests do not log through it.
    platform::Log("through the sink");
    platform::SetLogSink(nullptr);
    EXPECT_TRUE(folder.Exists("debug"));
    // The one box is the refusal for the missing token.
    EXPECT_EQ(1u, platform::ui::MessageBoxes().size());
    // The program's folder for the launcher and other tools.
    char path[260] = "";
    EXPECT_TRUE(RegGetMachineValue("SOFTWARE\\Zrdigital\\Varnel", "Path", path, sizeof path));
    char exe[260];
    // The stored path is the folder of the running program, so the file name is cut off at the
    // last slash before comparing.
    GetModuleFileNameA(nullptr, exe, sizeof exe);
    *std::strrchr(exe, '/') = '\0';
    EXPECT_STREQ(exe, path);
    platform::ui::ClearMessageBoxes();
    platform::data::ReloadGameDataSet();
}

}  // namespace
