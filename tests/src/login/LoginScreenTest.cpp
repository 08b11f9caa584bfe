// The login screen: the movie's variables and commands, entering the game,
// remembered and bound accounts, field input, the key request and the monitor.
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>

#include "base/ScrambledFile.h"
#include "gui/MfcDialogList.h"
#include "login/MonitorLink.h"
#include "platform/core/Files.h"
#include "platform/core/Process.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/core/Profile.h"
#include "platform/data/DataLibraries.h"
#include "platform/mfc/Paint.h"
#include "platform/mfc/WinApp.h"
#include "platform/partners/PartnerCalls.h"
#include "platform/ui/DirectInput.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"
#include "role/GameUI.h"
#include "shell/LoginStep.h"
#include "shell/MyShellDlg.h"
#include "tests/src/login/LoginFixture.h"
#include "tests/support/ScrambledData.h"
#include "views/ServerDelayProbe.h"

namespace {

using Sets = std::vector<std::pair<std::string, std::string>>;

// Every test starts on a freshly created movie with an empty set log, so a comparison of the log
// sees just what the test itself caused. The dialog behind Dlg() is shared between tests, which is
// why many of them reset its status, selection or binding by hand before and after use.
class LoginScreenTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // ASecondAttemptWaitsOutTheLoginDelay counts on this length: its 20000 ms step lies beyond
        // the 10000 ms delay and its 100 ms step well inside it.
        m_folder.Write("ini/GameSetup.Ini", "[LoginServer]\nLoginDelay=10000\n");
        Dlg().CreateMovie();
        ASSERT_NE(nullptr, Dlg().GetMovie());
        // Creating the movie may set variables of its own; without this clearing they would turn
        // up in tests that compare the whole log.
        Dlg().GetMovie()->ClearSetLog();
    }
    void TearDown() override {
        Dlg().DestroyMovie();
        // A test's process starter holds a reference to a local vector of that test, so it must
        // not outlive the test body.
        platform::SetProcessStarter(nullptr);
        LoginTest::TearDown();
    }
    // Dereferences the movie unchecked: a test that destroyed the movie has to create it again
    // before calling this or the helpers built on it.
    CMovieControl& Movie() { return *Dlg().GetMovie(); }
    // The values set of one variable, in order.
    std::vector<std::string> SetsOf(const std::string& name) {
        // Collects from the set log instead of asking for the current value, so repeated sets and
        // their order stay visible. Filling two regions, for instance, sets VAR_SERVER twice, and
        // GetVariable would give just the last value.
        std::vector<std::string> out;
        for (const auto& s : Movie().GetSetLog())
            if (s.first == name) out.push_back(s.second);
        return out;
    }
    // Raises the command on the movie control, so the matching of the command text is tested along
    // with the action behind it.
    void Command(const char* command, const char* args = "") { Movie().RaiseCommand(command, args); }
    // The anti-fraud warning's template (dialog 488).
    void WriteWarningTemplate() {
        // Written by the tests that need it and not in SetUp, because MonitorLink first checks
        // what happens while the template is absent.
        m_folder.Write("res/488.dlg", "DIALOG 488 0 0 360 164\nCTRL 1 button 150 120 60 24 \"OK\"\nEND\n");
    }
    // The login window's own window under a parent that stays for the run.
    static HWND EnsureWindow() {
        // The parent is kept in a static so that later tests find the same window; it is made anew
        // when the handle no longer names a live one.
        static HWND s_parent = nullptr;
        if (!s_parent || !::IsWindow(s_parent)) s_parent = platform::ui::CreateWindowHandle(nullptr);
        // Covers both a dialog that has no window yet and one whose stored handle has gone stale.
        // In the second case the dialog still holds the old handle and has to let go of it before
        // Create.
        if (!Dlg().GetSafeHwnd() || !::IsWindow(Dlg().GetSafeHwnd())) {
            // A window the kit's reset took away had no WM_DESTROY: its steps run here.
            if (Dlg().GetSafeHwnd()) Dlg().OnDestroy();
            Dlg().DestroyWindow();
            Dlg().Create(379, s_parent);
            // Destroying the login window destroys its movie too, so the new window needs a new
            // one before Movie() can be used.
            Dlg().CreateMovie();
        }
        // Done even when the window was kept: it may hang under another parent, while the callers
        // look for posted messages and for visibility at the returned one.
        SetParent(Dlg().GetSafeHwnd(), s_parent);
        return s_parent;
    }
};

// Group 2 has no section, so West is a region with no servers. Alpha carries a key address without
// a port and a delay limit of 70; Beta leaves out the key address, the bind address and the limit.
constexpr const char kEastWestList[] =
    "[Header]\nGroupAmount=2\nGroup1=East\nGroup2=West\n"
    "[Group1]\nServerAmount=2\nServer1=alpha-key\nServerName1=Alpha\nIp1=127.0.0.1:1\nKeyIp1=nocolon\n"
    "BindIp1=127.0.0.1:2\nMinDelay1=70\nServer2=beta-key\nServerName2=Beta\nIp2=127.0.0.1:3\n";

TEST_F(LoginScreenTest, ServerListTexts) {
    // LoadServerList expects the scrambled form, so the plain text is scrambled with the program's
    // own seed; LoadOemServerList further down takes the same text plain.
    m_folder.Write("server.dat", testkit::Scramble(kEastWestList, GetScrambleSeed()));
    ASSERT_TRUE(Dlg().LoadServerList(".\\server.dat"));
    Dlg().FillServerLists();
    Dlg().FillServerListsLegacy();
    EXPECT_EQ(SetsOf("VAR_REGION"), (std::vector<std::string>{"2#East%$West%"}));
    // The value reads region number, server count, then the names: region 1 has 2 servers, Alpha
    // and Beta. Region 2 still gets its entry, with count 0, so the movie is told that it is
    // empty.
    EXPECT_EQ(SetsOf("VAR_SERVER"), (std::vector<std::string>{"1#2#Alpha%$Beta%", "2#0#"}));
    EXPECT_EQ(SetsOf("VAR_SERVER_AREA"), (std::vector<std::string>{"2#East|West|"}));
    // The legacy form has no region number, so the order of the sets is all that ties an entry to
    // its region.
    EXPECT_EQ(SetsOf("VAR_SERVER_NAME"), (std::vector<std::string>{"2#Alpha|Beta|", "0#"}));

    Movie().ClearSetLog();
    // Loading a list that does not exist drops the one loaded before. With no region left, the
    // fill sets the region count 0 and no server variable at all, which the comparison of the
    // whole log proves.
    Dlg().LoadServerList("missing.dat");
    Dlg().FillServerLists();
    EXPECT_EQ(Movie().GetSetLog(), (Sets{{"VAR_REGION", "0#"}}));
}

TEST_F(LoginScreenTest, SelectingAServerAsksForItsKeyAndSetsTheDelayLimit) {
    m_folder.Write("server.dat", testkit::Scramble(kEastWestList, GetScrambleSeed()));
    ASSERT_TRUE(Dlg().LoadServerList(".\\server.dat"));
    // Filled beforehand so that the emptiness checked below is the work of the server selection.
    Dlg().SetPassword("secret");
    // The letters around the name show that this command is found anywhere within the text.
    // CMD_EXITOK, tested below, has to match as a whole.
    Command("xCMD_SELECTGROUPx", "1");
    EXPECT_EQ(1, Dlg().GetGroupIndex());
    Command("CMD_SELECTSERVER", "1");
    // Group 1 and server 1 count from one, so they lead to the first entries of the list:
    // alpha-key in East, whose MinDelay1 becomes the probe's limit of 70.
    EXPECT_STREQ("alpha-key", Dlg().GetServerKeyText());
    EXPECT_STREQ("East", Dlg().GetGroupNameText());
    EXPECT_EQ(70, GetServerDelayProbe()->GetDelayLimit());
    EXPECT_EQ("0", Dlg().GetVariable("VAR_SHOWSOFTKB"));  // KeyIp without ":"
    EXPECT_EQ("1", Dlg().GetVariable("VAR_FOCUSTOFLASH"));
    EXPECT_TRUE(Dlg().GetPassword().IsEmpty());
    EXPECT_TRUE(Dlg().IsWarnArmed());
    // A dead key server.
    UseServer("127.0.0.1:1", DeadAddress(), "");
    // An address with a port that nobody listens on ends like one without a port. The value 1
    // needs a key server that takes the connection, as TheKeyRequestAndItsAnswer shows.
    EXPECT_EQ("0", Dlg().GetVariable("VAR_SHOWSOFTKB"));
}

TEST_F(LoginScreenTest, CommandsMatchAsTheMovieSendsThem) {
    HWND parent = EnsureWindow();
    std::vector<platform::ProcessRequest> starts;
    // Stands in for the real process start: the request is recorded and reported as successful, so
    // nothing is launched.
    platform::SetProcessStarter([&starts](const platform::ProcessRequest& r) {
        starts.push_back(r);
        return true;
    });

    Command("CMD_EXITOK");
    MSG msg{};
    // The exit goes out as posted message 1124 to the parent window, not as a direct call.
    // PM_REMOVE takes it off the queue, otherwise the check after CMD_EXITOKx would find this
    // first message again.
    ASSERT_TRUE(PeekMessageA(&msg, parent, 1124, 1124, PM_REMOVE));
    EXPECT_EQ(0u, msg.wParam);
    EXPECT_EQ(1, msg.lParam);
    Command("CMD_EXITOKx");
    EXPECT_FALSE(PeekMessageA(&msg, parent, 1124, 1124, PM_REMOVE));

    Command("CMD_RETURN");
    EXPECT_EQ(1u, CountCommands(4));
    ASSERT_EQ(1u, starts.size());
    EXPECT_NE(std::string::npos, starts[0].strProgram.find("Tovarn.exe"));

    // Mode 2 turns 0, a negative number and text that is no number into a backspace. Mode 1 keeps
    // a positive code such as 48 as the pending key, and mode 0 leaves nothing pending.
    struct Soft {
        int mode;
        const char* arg;
        const char* pending;
    } softs[] = {{2, "0", "backspace"}, {2, "-2", "backspace"}, {2, "x", "backspace"},
                 {1, "48", "48"},       {0, "48", ""}};
    for (const Soft& s : softs) {
        // Emptied for each case, or a key left from the case before could satisfy the expectation.
        Dlg().GetProtectedInput().SetSoftKey("");
        Dlg().SetSoftKeyMode(s.mode);
        Command("CMD_SOFTKEYDOWN", s.arg);
        EXPECT_STREQ(s.pending, Dlg().GetProtectedInput().GetSoftKey()) << s.mode << " " << s.arg;
    }
    Command("CMD_NOLONGERASK");
    EXPECT_EQ("0", Dlg().GetVariable("VAR_BINDACCOUNT"));
    Command("CMD_KEYDOWN");
}

TEST_F(LoginScreenTest, EnteringTheGameChecksTheFields) {
    // The cases follow the order of the checks: account, password, length of the code, digits of
    // the code. 12345 has five characters and gets text 230008; 12a456 has six but holds a letter
    // and gets 230009. An empty code passes, so the code is optional. A text of 0 means that the
    // login starts.
    struct Case {
        const char *account, *password, *code;
        DWORD text;
    } cases[] = {
        {"", "pw", "", 10013},         {"player", "", "", 10014},      {"player", "pw", "12345", 230008},
        {"player", "pw", "12a456", 230009}, {"player", "pw", "123456", 0}, {"player", "pw", "", 0},
    };
    m_folder.Write("data/text/enter.txt",
                   "10013\tno account\n10014\tno password\n230008\tsix digits\n230009\tdigits only\n10017\tLogin\n");
    // The texts written above take effect only after the libraries are read again; the box caption
    // checked below comes from entry 10017.
    platform::data::ReloadDataLibraries();
    // Gives the dialog an account address. Without a chosen server the two good cases would stay
    // at the login screen.
    UseServer("127.0.0.1:1", "", "");
    for (const Case& c : cases) {
        platform::ui::ClearMessageBoxes();
        g_nStatus = _STATUS_NONE;
        // A successful Enter hides the window and changes the status, so both are put back before
        // each case.
        Dlg().ShowWindow(SW_SHOW);
        Dlg().SetAccount(c.account);
        Dlg().SetPassword(c.password);
        Dlg().SetProtectCode(c.code);
        Command("CMD_ENTERGAME");
        if (c.text) {
            // Has to be an ASSERT, as the next line reads the first box and would index an empty
            // list if none was shown.
            ASSERT_EQ(1u, platform::ui::MessageBoxes().size()) << c.text;
            EXPECT_EQ("Login", platform::ui::MessageBoxes()[0].strCaption);
            EXPECT_EQ(_STATUS_NONE, g_nStatus);
        } else {
            EXPECT_TRUE(platform::ui::MessageBoxes().empty());
            EXPECT_EQ(_STATUS_ACCOUNT, g_nStatus);
            EXPECT_FALSE(Dlg().IsWindowVisible());
        }
    }
}

// Enter before a server was chosen: no connection is tried and no state
// changes; the lists mark the first region (or the chosen region's first
// server) as the one to choose. The account and password refusals come
// first. A server chosen before keeps its address for the next attempt,
// also once the account request reset the server index.
TEST_F(LoginScreenTest, EnterBeforeAServerIsChosenTriesNoConnection) {
    // The mark is the text expected in VAR_LASTLOGIN, region and server counted from one: with
    // nothing chosen it is 1_1, with region 2 chosen it is 2_1. It stays empty when the account is
    // refused first and when the login goes ahead.
    struct Case {
        const char* name;
        std::function<void()> choose;
        const char* account;
        int status;
        const char* mark;
        size_t boxes;
    } cases[] = {
        {"nothing chosen", [this] { Dlg().SelectServer(0, 0); }, "player", _STATUS_NONE, "1_1", 0},
        {"a region only", [this] { Dlg().SelectGroup(2); }, "player", _STATUS_NONE, "2_1", 0},
        {"no account either", [this] { Dlg().SelectServer(0, 0); }, "", _STATUS_NONE, "", 1},
        {"a retry after a request",
         [this] {
             // UseServer stores the address; selecting the region afterwards drops the server
             // choice. That is the state a retry finds once the account request has reset the
             // index, and the stored address is enough to enter.
             UseServer("127.0.0.1:1", "", "");
             Dlg().SelectGroup(1);
         },
         "player", _STATUS_ACCOUNT, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ui::ClearMessageBoxes();
        g_nStatus = _STATUS_NONE;
        g_nLoginStep = 0;
        Dlg().ShowWindow(SW_SHOW);
        // Forgets the list and choice of the case before, so that just the case's own choose step
        // decides the outcome.
        Dlg().ClearServerList();
        c.choose();
        // Emptied so that a mark found afterwards was set by this Enter and not by a selection
        // made in choose.
        Dlg().SetVariable("VAR_LASTLOGIN", "");
        Dlg().SetAccount(c.account);
        Dlg().SetPassword("pw");
        Command("CMD_ENTERGAME");
        EXPECT_EQ(c.boxes, platform::ui::MessageBoxes().size());
        EXPECT_EQ(c.status, g_nStatus);
        // Compared with FALSE to turn the BOOL into a bool; the window must stay visible exactly
        // when the login did not start.
        EXPECT_EQ(c.status == _STATUS_NONE, Dlg().IsWindowVisible() != FALSE);
        EXPECT_EQ(0, g_nLoginStep);
        EXPECT_EQ(c.mark, Dlg().GetVariable("VAR_LASTLOGIN"));
    }
    // The status is a global and would otherwise carry the started login of the last case into the
    // next test.
    g_nStatus = _STATUS_NONE;
}

// Enter does not connect at once. It arranges the time of the last attempt so that StepLogin finds
// the delay over at the right moment: after a long pause that is one second ahead, soon after an
// attempt it is whatever remains.
TEST_F(LoginScreenTest, ASecondAttemptWaitsOutTheLoginDelay) {
    UseServer("127.0.0.1:1", "", "");
    Dlg().SetAccount("player");
    Dlg().SetPassword("pw");
    Dlg().ClearLoginAttempt();
    m_clock.Advance(20000);
    Dlg().OnEnterGame();
    // Long after the last attempt: it starts one second from now.
    EXPECT_EQ(timeGetTime() - Dlg().GetLoginDelay() + 1000, Dlg().GetLastAttempt());
    const DWORD last = timeGetTime();
    Dlg().ResetLoginState();  // an attempt now
    EXPECT_EQ(last, Dlg().GetLastAttempt());
    // The first Enter left the status at _STATUS_ACCOUNT; the second one has to start from the
    // login screen again.
    g_nStatus = _STATUS_NONE;
    m_clock.Advance(100);
    Dlg().OnEnterGame();
    EXPECT_EQ(last, Dlg().GetLastAttempt());  // the remaining delay stands
    // 100 of the 10000 ms have passed, so the step has to wait and returns 0.
    EXPECT_EQ(0, Dlg().StepLogin());
}

TEST_F(LoginScreenTest, RememberedAccounts) {
    // Eleven names for a list of ten: recording user11 pushes out user1, the oldest, so the front
    // is user2.
    for (int i = 1; i <= 11; ++i) Dlg().RecordAccount(("user" + std::to_string(i)).c_str());
    ASSERT_EQ(10u, Dlg().GetRememberedAccounts().size());
    EXPECT_EQ("user2", Dlg().GetRememberedAccounts().front());
    // A name already in the list moves to the back, where the latest account stands, and is not
    // added twice; the size stays 10.
    Dlg().RecordAccount("user5");
    EXPECT_EQ("user5", Dlg().GetRememberedAccounts().back());
    EXPECT_EQ(10u, Dlg().GetRememberedAccounts().size());
    Dlg().RecordAccount("");
    EXPECT_EQ("user5", Dlg().GetRememberedAccounts().back());
    EXPECT_EQ("user5", Dlg().GetVariable("VAR_LOGINUSER"));
    // The stored value is scrambled and never holds a bar.
    char stored[4096];
    GetPrivateProfileStringA("Account", "AccountRecord", "", stored, sizeof stored, "ini/GameSetup.Ini");
    // The bar separates the names in the plain record. Its absence from the stored value is what
    // lets the loader tell a scrambled record from a plain one.
    EXPECT_EQ(nullptr, std::strchr(stored, '|'));
    std::string plain;
    ASSERT_TRUE(CDlgLogin::UnscrambleAccountRecord(stored, plain));
    EXPECT_EQ("user2|user3|user4|user6|user7|user8|user9|user10|user11|user5|", plain);

    Dlg().ClearAccount("user5");
    // Clearing the latest account makes the one before it, user11, the current account in both the
    // dialog and the movie.
    EXPECT_EQ("user11", Dlg().GetVariable("VAR_LOGINUSER"));
    EXPECT_STREQ("user11", Dlg().GetAccount().Get());
    Dlg().ClearAccount("nobody");
    // Ten names less user5; clearing an unknown name removes nothing.
    EXPECT_EQ(9u, Dlg().GetRememberedAccounts().size());
}

// A value with bars is taken as a plain record, even with an empty name in it, and written back
// scrambled. A value without bars must unscramble to names that each end with a bar: x|y lacks the
// last one and is rejected whole, as are bytes above 0x7f and text that is not in the scrambled
// form.
TEST_F(LoginScreenTest, StoredRecordForms) {
    struct Case {
        std::string stored;
        std::vector<std::string> names;
        bool erased;
    } cases[] = {
        {"a|b|", {"a", "b"}, false},
        {"a||b|", {"a", "", "b"}, false},
        {CDlgLogin::ScrambleAccountRecord("x|y|"), {"x", "y"}, false},
        {CDlgLogin::ScrambleAccountRecord("no bar"), {}, true},
        {CDlgLogin::ScrambleAccountRecord("x|y"), {}, true},
        {CDlgLogin::ScrambleAccountRecord("\xc4\xe3|"), {}, true},
        {"ZZ-not-hex", {}, true},
    };
    for (const Case& c : cases) {
        WritePrivateProfileStringA("Account", "AccountRecord", c.stored.c_str(), "ini/GameSetup.Ini");
        Dlg().LoadAccountRecord();
        EXPECT_EQ(std::deque<std::string>(c.names.begin(), c.names.end()), Dlg().GetRememberedAccounts()) << c.stored;
        char stored[4096];
        // The default ? is returned when the key is missing, so an empty string here shows that
        // the key is still there with its value erased.
        GetPrivateProfileStringA("Account", "AccountRecord", "?", stored, sizeof stored, "ini/GameSetup.Ini");
        if (c.erased) {
            EXPECT_STREQ("", stored) << c.stored;
        } else {
            EXPECT_EQ(nullptr, std::strchr(stored, '|')) << c.stored;  // rewritten scrambled
        }
    }
    // The 2048-byte join leaves whole names out.
    for (int i = 0; i < 10; ++i) Dlg().RecordAccount((std::string(250, 'a' + i)).c_str());
    // Each of the ten names has 250 characters and takes 251 with its bar. Eight fit into 2048
    // bytes with 2008; a ninth would need 2259 and is left out whole.
    const std::string joined = Dlg().GetVariable("VAR_SETRECACCOUNT");
    EXPECT_LT(joined.size(), 2048u);
    // The joined text has no bar after its last name. Adding one makes the length a multiple of
    // 251, for eight names 2007 + 1 = 8 * 251; a name cut short would break this.
    EXPECT_EQ(0u, (joined.size() + 1) % 251);
}

TEST_F(LoginScreenTest, BoundAccounts) {
    // The binding maps an index to a code. The indexes may have gaps, here 1 and 2 between 0 and
    // 3.
    Dlg().SetLocalBinding("bound1", {{0, 111}, {3, 4444}});
    EXPECT_TRUE(Dlg().IsAccountBound("bound1"));
    EXPECT_FALSE(Dlg().IsAccountBound("other"));
    // The same name behind a path step must not find the binding of bound1.
    EXPECT_FALSE(Dlg().IsAccountBound("..\\bound1"));
    Dlg().SetAccount("bound1");
    // A gap below the highest index gives code 0, while an index past it or below zero gives -1.
    // The huge index checks that a number sent by the server is held against the range before it
    // is used.
    struct Case {
        int index;
        int code;
    } cases[] = {{0, 111}, {3, 4444}, {1, 0}, {4, -1}, {-1, -1}, {100000000, -1}};
    for (const Case& c : cases) {
        Dlg().OnBindAccepted(c.index);
        EXPECT_EQ(c.code, Dlg().GetBoundCode()) << c.index;
    }
    Dlg().SetAccount("other");
    EXPECT_EQ(-1, Dlg().GetBoundCode());
    // An empty map removes the binding; the tests use it to clean up after themselves.
    Dlg().SetLocalBinding("bound1", {});
    EXPECT_FALSE(Dlg().IsAccountBound("bound1"));
}

TEST_F(LoginScreenTest, FieldInput) {
    EnsureWindow();
    // Hidden first so that the following show is a real change of state, even if an earlier test
    // left the window visible.
    Dlg().ShowWindow(SW_HIDE);
    Dlg().ShowWindow(SW_SHOW);
    ASSERT_TRUE(Dlg().IsShown());
    // Drops key states noted by earlier tests, which would otherwise type into the first field.
    platform::ui::ResetDeviceKeys();
    // One full key stroke: a tick of timer 100 sees the key down and a second one sees it up.
    // Without the second tick the next press of the same key could pass for one held key.
    const auto type = [this](int scan) {
        platform::ui::NoteDeviceKey(scan, true);
        m_clock.Advance(20);
        Dlg().OnTimer(100);
        platform::ui::NoteDeviceKey(scan, false);
        m_clock.Advance(40);
        Dlg().OnTimer(100);
    };
    // The account field; another account clears password and code.
    Dlg().SetAccount("ab");
    Dlg().SetPassword("xyz");
    Dlg().SetProtectCode("123");
    Movie().SetVariable("VAR_FOCUS", "1");
    // An empty selection at 2 puts the caret behind ab, so scan code 46, the C key, gives abc and
    // moves the caret to 3.
    Dlg().SetSelection(2, 2);
    type(46);
    EXPECT_STREQ("abc", Dlg().GetAccount().Get());
    EXPECT_EQ("abc", Dlg().GetVariable("VAR_LOGINUSER"));
    EXPECT_TRUE(Dlg().GetPassword().IsEmpty());
    EXPECT_TRUE(Dlg().GetProtectCode().IsEmpty());
    EXPECT_EQ("3", Dlg().GetVariable("VAR_STARTTOFLASH"));

    // The protection code takes at most 6 characters.
    Movie().SetVariable("VAR_FOCUS", "3");
    Dlg().SetProtectCode("123456");
    Dlg().SetSelection(6, 6);
    // Scan code 2 is the 1 key, a valid digit, so the full length of the field is the one reason
    // left to refuse it.
    type(2);
    EXPECT_STREQ("123456", Dlg().GetProtectCode().Get());

    // The password field stores codes and shows stars only.
    Movie().SetVariable("VAR_FOCUS", "2");
    Dlg().SetSelection(0, 0);
    type(30);
    type(31);
    EXPECT_EQ(2, Dlg().GetPassword().GetLength());
    EXPECT_EQ("**", Dlg().GetVariable(CDlgLogin::GetPasswordVarName()));
    // Goes through every value ever set, because a character shown for a moment and then replaced
    // by a star would not show in the final value.
    for (const auto& s : Movie().GetSetLog())
        if (s.first == CDlgLogin::GetPasswordVarName()) {
            EXPECT_EQ(std::string::npos, s.second.find_first_not_of('*'));
        }

    // A bound account's password stops at 3 characters; Backspace still works.
    Dlg().SetLocalBinding("abc", {{0, 1}});
    // The field already holds two codes: the first of these four keys fills it to 3 and the other
    // three are refused.
    for (int scan : {32, 18, 33, 34}) type(scan);
    EXPECT_EQ(3, Dlg().GetPassword().GetLength());
    Dlg().SetSelection(3, 3);
    // Scan code 14 is Backspace; the limit for bound accounts must hold back additions, not
    // removals.
    type(14);
    EXPECT_EQ(2, Dlg().GetPassword().GetLength());
    Dlg().SetLocalBinding("abc", {});

    // Enter reports to the movie.
    Movie().SetVariable("VAR_FOCUS", "0");
    platform::ui::NoteDeviceKey(28, true);
    m_clock.Advance(40);
    Dlg().OnTimer(100);
    platform::ui::NoteDeviceKey(28, false);
    EXPECT_EQ("1", Dlg().GetVariable("VAR_SETKEYDOWN"));
    Dlg().ShowWindow(SW_HIDE);
}

// Keys that the desktop reports pressed and released between two of the
// window's ticks still reach the field that has the focus, once each; a key
// released after the focus moved types nothing more in the other field.
TEST_F(LoginScreenTest, KeysBetweenTicksReachTheFocusedFieldOnce) {
    EnsureWindow();
    Dlg().ShowWindow(SW_HIDE);
    Dlg().ShowWindow(SW_SHOW);
    platform::ui::ResetDeviceKeys();
    // Runs timer 100 with the clock moved on 20 ms each time, since several keys waiting together
    // may need more than one tick to be typed.
    const auto ticks = [this](int n) {
        for (int i = 0; i < n; ++i) {
            m_clock.Advance(20);
            Dlg().OnTimer(100);
        }
    };
    // Press and release come without a tick between them. A window that merely looked at the key
    // state at its ticks would find the key up both times and miss the stroke.
    const auto tap = [](int scan) {
        platform::ui::NoteDeviceKey(scan, true);
        platform::ui::NoteDeviceKey(scan, false);
    };
    Dlg().SetAccount("");
    Dlg().SetSelection(0, 0);
    Movie().SetVariable("VAR_FOCUS", "1");
    for (int scan : {32, 18, 50, 24}) tap(scan);  // d e m o, all before a tick
    ticks(20);
    EXPECT_STREQ("demo", Dlg().GetAccount().Get());
    // Held into the password field: the press went to the account only.
    platform::ui::NoteDeviceKey(30, true);
    // One tick while the account still has the focus is enough for the press to be typed there,
    // which gives the a of demoa. The release comes after the focus has moved and must add nothing
    // to the password.
    ticks(1);
    Movie().SetVariable("VAR_FOCUS", "2");
    platform::ui::NoteDeviceKey(30, false);
    ticks(5);
    EXPECT_STREQ("demoa", Dlg().GetAccount().Get());
    EXPECT_EQ(0, Dlg().GetPassword().GetLength());
    // Typed into the password field between ticks, with a decoy among them.
    for (int scan : {25, 30, 31, 31}) tap(scan);
    // Timer 102 runs while four strokes are waiting. It must neither use up nor add one: the
    // password still ends at exactly 4 characters, the doubled key included.
    Dlg().OnTimer(102);
    ticks(20);
    EXPECT_EQ(4, Dlg().GetPassword().GetLength());
    EXPECT_EQ("****", Dlg().GetVariable(CDlgLogin::GetPasswordVarName()));
    // Tab and Enter tapped between two ticks reach the movie.
    Dlg().SetVariable("VAR_SETKEYDOWN", "");
    tap(15);
    ticks(1);
    // Tab moves from the password field, 2, to the next one, 3.
    EXPECT_EQ("3", Dlg().GetVariable("VAR_FOCUSTOFLASH"));
    Movie().SetVariable("VAR_FOCUS", "0");
    tap(28);
    ticks(1);
    EXPECT_EQ("1", Dlg().GetVariable("VAR_SETKEYDOWN"));
    Dlg().ShowWindow(SW_HIDE);
}

TEST_F(LoginScreenTest, FullFieldWarnsOncePerServerSelection) {
    m_folder.Write("data/text/warn.txt", "110112\tfield full\n110100\tWarning\n");
    platform::data::ReloadDataLibraries();
    EnsureWindow();
    Dlg().ShowWindow(SW_HIDE);
    Dlg().ShowWindow(SW_SHOW);
    // Selecting a server arms the warning; it takes one full field to use it up, and it stays off
    // until another selection.
    Dlg().OnSelectServer("1");
    ASSERT_TRUE(Dlg().IsWarnArmed());
    Movie().SetVariable("VAR_FOCUS", "1");
    Dlg().SetAccount(std::string(128, 'q').c_str());
    // The key stays down through three ticks on a field of 128 characters. Each of them could find
    // the field full, yet one box may appear.
    platform::ui::NoteDeviceKey(30, true);
    for (int i = 0; i < 3; ++i) {
        m_clock.Advance(40);
        Dlg().OnTimer(100);
    }
    platform::ui::NoteDeviceKey(30, false);
    ASSERT_EQ(1u, platform::ui::MessageBoxes().size());
    EXPECT_EQ("field full", platform::ui::MessageBoxes()[0].strText);
    EXPECT_EQ("Warning", platform::ui::MessageBoxes()[0].strCaption);
    EXPECT_FALSE(Dlg().IsWarnArmed());
}

TEST_F(LoginScreenTest, TheKeyRequestAndItsAnswer) {
    // The peer plays the key server: selecting the server opens the connection by itself, and
    // login step 1 means that the key answer is awaited.
    testkit::LoopbackPeer key;
    UseServer("127.0.0.1:1", "127.0.0.1:" + std::to_string(key.Port()), "");
    EXPECT_EQ("1", Dlg().GetVariable("VAR_SHOWSOFTKB"));
    EXPECT_EQ(1, g_nLoginStep);
    ASSERT_TRUE(key.Accept());
    // The request waits in the client's send queue until it is flushed; receiving before that
    // would find nothing.
    g_objNetwork.Flush();
    const std::string sent = key.Receive(70);
    testkit::PacketReader r(sent);
    EXPECT_EQ(70, r.Size());
    EXPECT_EQ(1075, r.Type());
    // The answer.
    CMyShellDlg::OnLoginCallback(15, "a=b+c/");
    // The movie gets the key percent-encoded, with = as %3D, + as %2B and / as %2F, while the
    // dialog keeps the plain text for the login itself.
    EXPECT_EQ("a%3Db%2Bc%2F", Dlg().GetVariable("VAR_PICKEY"));
    EXPECT_EQ("a=b+c/", Dlg().GetPicKey());
    EXPECT_EQ(0, g_nLoginStep);
    // The key connection is closed by work that the message pump runs, not inside the callback, so
    // the socket is gone only after this call.
    platform::ui::Pump();
    EXPECT_EQ(nullptr, g_objNetwork.GetSocket());
}

TEST_F(LoginScreenTest, MonitorLink) {
    platform::partners::ResetForTest();
    // The manager may survive from an earlier test, which would hide whether OnInitDialog creates
    // one.
    Dlg().UnlinkMonitor();
    // Both switches off: never created.
    m_folder.Write("ini/common.ini", "[OpenAssist]\nState=0\n");
    Dlg().OnInitDialog();
    for (const std::string& call : platform::partners::PartnerCalls()) EXPECT_NE("Monitor Create", call);

    m_folder.Write("ini/common.ini", "[OpenAssist]\nState=1\n");
    Dlg().OnInitDialog();
    ASSERT_NE(nullptr, Dlg().m_pMonitorMgr);
    // Without its template the warning cannot be made: the report is dropped.
    platform::partners::RaiseMonitorNotify(0, 1);
    EXPECT_EQ(nullptr, g_pDlgAntiFraudWarn);
    WriteWarningTemplate();
    platform::partners::RaiseMonitorNotify(0, 1);
    ASSERT_NE(nullptr, g_pDlgAntiFraudWarn);
    EXPECT_EQ(1, g_pDlgAntiFraudWarn->GetKind());
    // Shown top-most in the middle of the screen with the kind's picture.
    HWND hWarn = g_pDlgAntiFraudWarn->GetSafeHwnd();
    ASSERT_NE(nullptr, hWarn);
    EXPECT_EQ(nullptr, ::GetParent(hWarn));
    EXPECT_TRUE(::IsWindowVisible(hWarn));
    EXPECT_TRUE(IsTopmost(hWarn));
    EXPECT_EQ(g_pDlgAntiFraudWarn->GetBrush(CDlgAntiFraudWarn::BRUSH_WARNING1), g_pDlgAntiFraudWarn->GetBackBrush());
    platform::partners::RaiseMonitorNotify(0, 3);  // the role data's switch is off
    // The report of kind 3 is ignored while its switch is off, so the open warning keeps kind 1.
    EXPECT_EQ(1, g_pDlgAntiFraudWarn->GetKind());

    Dlg().ReleaseMovie();
    Dlg().CreateMovie();
    // The earlier steps left calls in the record too; the comparison starts behind them.
    const size_t nBefore = platform::partners::PartnerCalls().size();
    Dlg().SetAccount("current");
    Dlg().RecordAccount("old1");
    Dlg().RecordAccount("old2");
    // Set again because recording accounts may change the current one. The report then holds three
    // accounts: the current one and the two remembered.
    Dlg().SetAccount("current");
    Dlg().ReportAccountsToMonitor();
    const std::vector<std::string> calls = platform::partners::PartnerCalls();
    EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<long>(nBefore), calls.end()),
              (std::vector<std::string>{"Monitor Stop", "Monitor Start", "Monitor AddAccount", "Monitor AddAccount",
                                        "Monitor AddAccount", "Monitor Submit"}));
    Dlg().UnlinkMonitor();
    EXPECT_EQ(nullptr, Dlg().m_pMonitorMgr);
    // Unlinking also takes down the warning, so no window is left that belongs to a manager
    // already gone.
    EXPECT_EQ(nullptr, g_pDlgAntiFraudWarn);
}

// What the loop takes for the login window or its movie passes the window
// first: typed characters and right clicks stop there, the rest goes on.
TEST_F(LoginScreenTest, TheWindowSwallowsCharactersAndRightClicks) {
    EnsureWindow();
    Dlg().CreateMovie();
    ASSERT_NE(nullptr, Dlg().GetMovie());
    CWinApp* pApp = AfxGetApp();
    ASSERT_NE(nullptr, pApp);
    struct Case {
        UINT message;
        BOOL bSwallowed;
    };
    const Case cases[] = {{WM_CHAR, TRUE}, {WM_RBUTTONDOWN, TRUE}, {WM_LBUTTONDOWN, FALSE}, {WM_KEYDOWN, FALSE},
                          {WM_RBUTTONUP, FALSE}};
    // The movie has a window of its own, so the filter must catch messages aimed at it as well as
    // those aimed at the dialog.
    for (HWND hTarget : {Dlg().GetMovie()->GetSafeHwnd(), Dlg().GetSafeHwnd()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            MSG msg{};
            msg.hwnd = hTarget;
            msg.message = c.message;
            msg.wParam = 'a';
            // TRUE tells the message loop that the message is dealt with and must not be
            // dispatched; FALSE lets it go on to its window.
            EXPECT_EQ(c.bSwallowed, pApp->PreTranslateMessage(&msg));
        }
    }
}

// The login window is a framework dialog made from template 379: the window's
// own show and hide run those of the login screen, Enter and Escape end
// nothing, the window paints nothing under its movie and its destruction
// takes the movie with it.
TEST_F(LoginScreenTest, TheWindowIsADialogFromItsTemplate) {
    Dlg().ShowWindow(SW_HIDE);
    Dlg().DestroyWindow();
    m_folder.Remove("res/379.dlg");
    // Without the template the creation must fail cleanly and leave no handle, because
    // EnsureWindow below decides by the handle whether to create the window.
    EXPECT_FALSE(Dlg().Create(CDlgLogin::IDD, static_cast<HWND>(nullptr)));
    EXPECT_EQ(nullptr, Dlg().GetSafeHwnd());
    m_folder.Write("res/379.dlg", "DIALOG 379 0 0 1024 768\nEND\n");

    HWND parent = EnsureWindow();
    HWND hWnd = Dlg().GetSafeHwnd();
    ASSERT_NE(nullptr, hWnd);
    // The handle must lead back to the dialog object itself; a temporary wrapper would not route
    // messages to its handlers.
    EXPECT_EQ(static_cast<CWnd*>(&Dlg()), CWnd::FromHandle(hWnd));
    EXPECT_NE(nullptr, dynamic_cast<CMyDialog*>(CWnd::FromHandle(hWnd)));
    EXPECT_EQ(parent, ::GetParent(hWnd));
    // Its initialisation enters it once in the list of framework dialogs.
    const std::vector<CDialog*>& dialogs = GetMfcDialogs();
    // The window has been destroyed and created again in this test, so a list that was not tidied
    // up would hold the dialog twice.
    EXPECT_EQ(1, std::count(dialogs.begin(), dialogs.end(), static_cast<CDialog*>(&Dlg())));

    ::ShowWindow(hWnd, SW_SHOW);
    // The show came from the system call and not from the dialog's own method, so IsShown proves
    // that the screen's steps hang on the window message.
    EXPECT_TRUE(Dlg().IsShown());
    EXPECT_TRUE(Dlg().IsWindowVisible());
    EXPECT_EQ(hWnd, ::GetFocus());
    ::ShowWindow(hWnd, SW_HIDE);
    EXPECT_FALSE(Dlg().IsShown());
    EXPECT_FALSE(Dlg().IsWindowVisible());

    Dlg().ShowWindow(SW_SHOW);
    ::SendMessageA(hWnd, WM_COMMAND, IDOK, 0);
    ::SendMessageA(hWnd, WM_COMMAND, IDCANCEL, 0);
    // The default handlers of a framework dialog close it on IDOK and IDCANCEL; here both must
    // leave it open.
    EXPECT_TRUE(::IsWindowVisible(hWnd));
    EXPECT_TRUE(Dlg().IsShown());

    ::ShowWindow(parent, SW_SHOW);
    CMyBitmap::Init3DEx(parent, 1024, 768, 1, 0);
    CMyBitmap::ClearBuffer(TRUE, TRUE, 0xff000000);
    CMyBitmap::Flip(nullptr, nullptr, nullptr);
    // The window's own painting would cover the movie, which is drawn into the same area at Flip.
    EXPECT_FALSE(platform::mfc::HasPaintedPixels(hWnd));

    ASSERT_NE(nullptr, Dlg().GetMovie());
    Dlg().DestroyWindow();
    EXPECT_EQ(nullptr, Dlg().GetSafeHwnd());
    EXPECT_EQ(nullptr, Dlg().GetMovie());
    EXPECT_FALSE(::IsWindow(hWnd));
    Dlg().ShowWindow(SW_HIDE);
}

// A command line of the launcher word, an account, a password and a server
// key logs in by itself.
TEST_F(LoginScreenTest, ACommandLineLogsInByItself) {
    struct Case {
        const char* line;
        bool bOem;
        bool bAuto;
        int nGroup, nServer;  // the selection after the restart
        const char* user;     // VAR_LOGINUSER
        const char* passVar;  // the password variable
        bool bEntersAlone;    // timer 101 starts the login
    };
    // Two words are too few for a login. With a password the fields are filled; a fourth word that
    // names a server selects it and lets the window enter alone, while an unknown key keeps server
    // 1 and waits for the player. With the OEM setting the account is masked like the password.
    // The mask is longer than the six characters of s3cret and so does not give away their number.
    const Case cases[] = {
        {"emberwake demo", false, false, 1, 1, "", "", false},
        {"emberwake demo s3cret", false, true, 1, 1, "demo", "****************", false},
        {"emberwake demo s3cret beta-key", false, true, 1, 2, "demo", "****************", true},
        {"emberwake demo s3cret nosuch", false, true, 1, 1, "demo", "****************", false},
        {"emberwake demo s3cret", true, true, 1, 1, "****************", "****************", false},
    };
    CWinApp* pApp = AfxGetApp();
    ASSERT_NE(nullptr, pApp);
    const std::string saved = pApp->m_lpCmdLine ? pApp->m_lpCmdLine : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        m_folder.Write("ini/oem.dat", c.bOem ? "[AccountSetup]\nType=1\n[Oem]\nId=1009\n" : "[AccountSetup]\nType=0\n");
        m_folder.Write("ini/list.dat", kEastWestList);
        EnsureWindow();
        Dlg().ShowWindow(SW_HIDE);
        ASSERT_TRUE(Dlg().LoadOemServerList("ini/list.dat"));
        // Starts from server 1, so that ending on server 2 can come only from the beta-key word.
        Dlg().SelectServer(1, 1);
        Dlg().SetPartnerLogin(c.bOem ? TRUE : FALSE);
        pApp->SetCommandLine(c.line);
        // The dialog keeps what it has read from a command line; it has to forget that before
        // Restart reads the line of this case.
        Dlg().ForgetCommandLine();
        Dlg().DestroyMovie();
        g_nStatus = _STATUS_NONE;
        Dlg().Restart();
        EXPECT_EQ(c.bAuto, Dlg().IsAutoLogin() != FALSE);
        EXPECT_EQ(c.nGroup, Dlg().GetGroupIndex());
        EXPECT_EQ(c.nServer, Dlg().GetServerIndex());
        EXPECT_EQ(c.user, Dlg().GetVariable("VAR_LOGINUSER"));
        EXPECT_EQ(c.passVar, Dlg().GetVariable(CDlgLogin::GetPasswordVarName()));
        if (c.bAuto) {
            EXPECT_STREQ("demo", Dlg().GetAccount().Get());
            // The password as typing gives it: key codes, in the clear for OEM accounts.
            std::string want = "s3cret";
            // The key codes depend on the account name, so a second coder builds the table for
            // demo and gives the value that typing the password would have left in the field.
            if (!c.bOem) {
                CProtectedInput coder;
                coder.BuildCodeTable("demo");
                for (char& ch : want) ch = static_cast<char>(coder.EncodeKey(static_cast<BYTE>(CProtectedInput::CharToKey(ch))));
            }
            EXPECT_EQ(want, std::string(Dlg().GetPassword().Get()));
            EXPECT_EQ("1_" + std::to_string(c.nServer), Dlg().GetVariable("VAR_LASTLOGIN"));
            // The password word is gone from the argument memory.
            EXPECT_EQ(std::string::npos, std::string(pApp->m_lpCmdLine).find("s3cret"));
            // The password is overwritten in place with as many stars as it had characters, so the
            // words around it stay where they were.
            EXPECT_NE(std::string::npos, std::string(pApp->m_lpCmdLine).find("demo ******"));
        }
        // Shown, the window waits 2000 ms and enters by itself when a server was named.
        Dlg().ShowWindow(SW_SHOW);
        // 1990 ms is just short of the wait of 2000 ms, and the 20 ms added below step over it.
        // The two checks together pin down the moment of the login.
        m_clock.Advance(1990);
        platform::ui::Pump();
        EXPECT_EQ(_STATUS_NONE, g_nStatus);
        m_clock.Advance(20);
        platform::ui::Pump();
        EXPECT_EQ(c.bEntersAlone ? _STATUS_ACCOUNT : _STATUS_NONE, g_nStatus);
        EXPECT_EQ(!c.bEntersAlone, Dlg().IsWindowVisible() != FALSE);
    }
    Dlg().ShowWindow(SW_HIDE);
    Dlg().SetPartnerLogin(FALSE);
    // The application object outlives the test, so the original line is put back and the dialog
    // made to forget the last case.
    pApp->SetCommandLine(saved);
    Dlg().ForgetCommandLine();
    g_nStatus = _STATUS_NONE;
}

// Kind 3 needs the role data's switch: each report shows the warning, and
// the server hears of it once while the bridge's flag stays set.
TEST_F(LoginScreenTest, TwoKindThreeReportsSendOneWarningReport) {
    platform::partners::ResetForTest();
    Dlg().UnlinkMonitor();
    m_folder.Write("ini/common.ini", "[OpenAssist]\nState=0\n");
    // Entry 10005 with value 1 is the switch for kind 3. It alone makes OnInitDialog create the
    // manager, as the open-assist state is 0.
    m_folder.Write("data/roledataex/code.tsv", "Code\tValue\tText\n10005\t1\t\n");
    platform::data::ReloadDataLibraries();
    Dlg().OnInitDialog();
    ASSERT_NE(nullptr, Dlg().m_pMonitorMgr);
    WriteWarningTemplate();
    // The flag holds back the report to the server once it is set, so it must start at 0 for the
    // first report to go out.
    GetGameUI()->SetWordE(0);
    Connect();
    platform::partners::RaiseMonitorNotify(0, 3);
    ASSERT_NE(nullptr, g_pDlgAntiFraudWarn);
    // Acknowledged, the warning comes back with the next report.
    g_pDlgAntiFraudWarn->OnOK();
    EXPECT_FALSE(g_pDlgAntiFraudWarn->IsWindowVisible());
    platform::partners::RaiseMonitorNotify(0, 3);
    // The flag limits the packets and not the window: a warning already acknowledged is shown
    // again.
    EXPECT_TRUE(g_pDlgAntiFraudWarn->IsWindowVisible());
    EXPECT_EQ(3, g_pDlgAntiFraudWarn->GetKind());
    // The open-assist state is 0: kind 1 is not shown.
    platform::partners::RaiseMonitorNotify(0, 1);
    EXPECT_EQ(3, g_pDlgAntiFraudWarn->GetKind());
    EXPECT_EQ(1, GetGameUI()->GetWordE());
    g_objNetwork.Flush();
    // The four header bytes are read first because they carry the packet's size; the second read
    // then takes the remaining size - 4 bytes, 24 of the 28.
    const std::string header = m_peer.Receive(4);
    ASSERT_EQ(4u, header.size());
    testkit::PacketReader head(header);
    EXPECT_EQ(1032, head.Type());
    const std::string packet = header + m_peer.Receive(static_cast<size_t>(head.Size()) - 4);
    testkit::PacketReader r(packet);
    EXPECT_EQ(28u, packet.size());
    r.Seek(22);
    EXPECT_EQ(140, r.U16());
    g_objNetwork.Flush();
    // Both reports were made before the first flush, so a second packet would be waiting by now.
    EXPECT_EQ("", m_peer.ReceiveAvailable());
    Dlg().UnlinkMonitor();
    GetGameUI()->SetWordE(0);
    // The table and the flag are shared with the other tests; MonitorLink, for one, expects the
    // switch of kind 3 to be off.
    m_folder.Write("data/roledataex/code.tsv", "Code\tValue\tText\n");
    platform::data::ReloadDataLibraries();
}

TEST_F(LoginScreenTest, TheSampleMovieIsDrawnAtFlip) {
    std::string scene;
    ASSERT_TRUE(platform::ReadWholeFile(VARNEL_SAMPLE_DIR "/data2/main/login.dat", scene));
    m_folder.Write("data2/main/login.dat", scene);
    HWND parent = EnsureWindow();
    ::ShowWindow(parent, SW_SHOW);
    Dlg().ShowWindow(SW_SHOW);
    // The movie made in SetUp is older than the scene file written above, so it is created again
    // to load that scene.
    Dlg().CreateMovie();
    Dlg().SetVariable("VAR_LOGINUSER", "player");
    Dlg().ShowPasswordMask(6);
    Dlg().SetVariable("VAR_FOCUS", "2");
    CMyBitmap::Init3DEx(parent, 1024, 768, 1, 0);
    CMyBitmap::ClearBuffer(TRUE, TRUE, 0xff000000);
    // Nothing of the movie is expected on the screen image before Flip, which is why the pixels
    // are read after it.
    CMyBitmap::Flip(nullptr, nullptr, nullptr);
    const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
    EXPECT_EQ(0xff101c2cu, screen.At(10, 10));   // the scene's background
    EXPECT_EQ(0xff1e3048u, screen.At(320, 560));  // its panel
    // Saves the picture for a look by eye when the environment variable names a file; the result
    // of the test does not depend on it.
    if (const char* png = std::getenv("VARNEL_LOGIN_PNG")) platform::gfx::SavePng(screen, png);
}

}  // namespace
