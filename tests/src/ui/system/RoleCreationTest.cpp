// Character creation as a new account meets it: the registration page and
// its movie's commands, the hand-over to the creation window and back, the
// look rows, the heads, the turning previews and the registration the last
// step sends (or, in a child client, hands to the main client).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "hero/KeyedDataMgr.h"
#include "login/CreateRoleData.h"
#include "login/DlgLogin.h"
#include "network/Network.h"
#include "network/ServerLogin.h"
#include "platform/gui/JxCtrl.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "shell/ClientState.h"
#include "shell/MProcessManager.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Packet.h"
#include "tests/support/SentPackets.h"
#include "tests/support/ShellKit.h"
#include "ui/system/DlgCreateRole.h"
#include "ui/system/DlgRoleRegist.h"

namespace {

// Fields of a packet or record by offset.
struct RecordFields {
    // Keeps its own copy of the bytes, and each getter starts a fresh reader on it, so fields can
    // be read in any order.
    explicit RecordFields(const std::string& bytes) : m_bytes(bytes) {}
    // Reads a text field of fixed width. The result ends before the zero padding, which is why a
    // 16-byte field can be compared with "Regist" directly.
    std::string Text(size_t nAt, size_t nWidth) const {
        testkit::PacketReader r(m_bytes);
        r.Seek(nAt);
        return r.Text(nWidth);
    }
    uint16_t U16(size_t nAt) const {
        testkit::PacketReader r(m_bytes);
        r.Seek(nAt);
        return r.U16();
    }
    uint32_t U32(size_t nAt) const {
        testkit::PacketReader r(m_bytes);
        r.Seek(nAt);
        return r.U32();
    }
    std::string m_bytes;
};

// Faction 10 offers five hair styles, 20 six, 30 none (but clothes).
constexpr const char* kCreateRoleIni =
    "[Common]\nHeadMale=1 2 3\nHeadFemale=101 102\nRoleZoom=140\n"
    "[10]\nWeapon=410001\nPet=2000101\nCoatMale=130001 130002\nHairMale=1 2 3 4 5\n"
    "[20]\nWeapon=420001\nPet=2000201\nPetZoom=90\nCoatMale=130201 130202 511\nHairMale=7 8 9 10 11 12\n"
    "[30]\nWeapon=430001\nPet=2000301\nCoatMale=130401 130402\nHairMale=\n";

// The creation data, the windows, g_nStatus and the process manager are shared by the whole test
// program, so the constructor sets a known start and the destructor restores it. Tests go through
// the real path: the account in the login window, command 3 for the page, the movie's commands for
// faction and sex, then its register command for the creation window.
class RoleCreationTest : public ::testing::Test {
protected:
    RoleCreationTest() {
        // The ini must be in the kit's folder before Load reads it. The data object is replaced by
        // an empty one in between, so that no offers of an earlier test remain.
        kit.Folder().Write("ini/CreateRole.ini", kCreateRoleIni);
        *GetCreateRoleData() = CCreateRoleData();
        GetCreateRoleData()->Load();
        g_nStatus = _STATUS_NONE;
        GetDlgLogin().ShowWindow(SW_HIDE);
    }
    // The body runs before the kit member is destroyed, so the windows can still be hidden
    // properly. Resetting the mode and the input matters to later tests: some tests here leave the
    // process as a child client or the left button held.
    ~RoleCreationTest() override {
        GetDlgCreateRole().ShowWindow(SW_HIDE);
        GetDlgRoleRegist().ShowWindow(SW_HIDE);
        GetDlgLogin().m_bLoginScreen = TRUE;
        CMProcessManager::Instance()->SetMode(0);
        platform::ui::ResetInput();
        g_nStatus = _STATUS_NONE;
        // Later tests read the sample's offers again.
        *GetCreateRoleData() = CCreateRoleData();
    }

    // The commands the posted or raised ones led to, in order.
    std::vector<std::pair<DWORD, DWORD>> Pumped() {
        // The kit's log of received messages keeps growing, so the count before the pump marks
        // where the new ones begin. A command is therefore returned by one call only, and a test
        // that needs two checks on it must keep the result.
        const size_t nFrom = kit.Dlg().received.size();
        kit.Pump();
        std::vector<std::pair<DWORD, DWORD>> out;
        const auto& received = kit.Dlg().received;
        for (size_t i = nFrom; i < received.size(); ++i)
            if (received[i].message == WM_MY_MESSAGE)
                out.emplace_back(static_cast<DWORD>(received[i].wParam), static_cast<DWORD>(received[i].lParam));
        return out;
    }
    static bool Has(const std::vector<std::pair<DWORD, DWORD>>& cmds, DWORD dwCmd, DWORD dwData) {
        return std::find(cmds.begin(), cmds.end(), std::make_pair(dwCmd, dwData)) != cmds.end();
    }
    CMovieControl& Movie() {
        CMovieControl* pMovie = GetDlgRoleRegist().GetMovie();
        EXPECT_NE(pMovie, nullptr);
        // EXPECT does not leave the function and a reference has to be returned, so without a
        // movie the caller gets an empty control and the test fails without following a null
        // pointer.
        static CMovieControl s_none;
        return pMovie ? *pMovie : s_none;
    }
    // The login's "NEW_ROLE": the page on the account typed in the login window.
    void OpenRegistPage(const char* pszAccount = "walker") {
        // The account has to be in the login window before command 3 is handled, because the page
        // takes it from there. The pump's result is dropped, so the test's next Pumped starts
        // after the opening.
        GetDlgLogin().SetAccount(pszAccount);
        PostCmd(3, 0);
        Pumped();
    }
    // The movie's faction and sex, then its register command.
    void OpenCreation(int nFaction, int nSex = 1) {
        // The movie counts factions from 0 while the data holds tens: 0 becomes 10, 1 becomes 20
        // and 2 becomes 30, the one without hair. Both choices must be raised before the register
        // command, which opens the creation window on them.
        OpenRegistPage();
        Movie().RaiseCommand("CMD_FACTION", std::to_string(nFaction).c_str());
        Movie().RaiseCommand("CMD_SEX", std::to_string(nSex).c_str());
        Movie().RaiseCommand("RoleRigister", "");
        Pumped();
    }
    bool Shown(CJxDialog& dlg, int nId) {
        // An id without a control counts as not shown.
        CJxCtrl* pCtrl = dlg.GetCtrl(nId);
        return pCtrl && pCtrl->IsWindowVisible();
    }
    CDlgCreateRoleLook& Look() { return GetDlgCreateRole().m_dlgLook; }
    CDlgCreateRoleName& Names() { return GetDlgCreateRole().m_dlgName; }
    // The look notices (1124 with 756) queued for the creation window.
    int TakeLookNotices() {
        // Goes round the kit's pump: it takes each queued WM_MY_MESSAGE of this thread, whatever
        // its window, counts the look notices meant for the creation window and still dispatches
        // every message so that nothing is lost. Tests call it once after the opening to empty the
        // queue, then again to count what one action caused.
        int nCount = 0;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, WM_MY_MESSAGE, WM_MY_MESSAGE, PM_REMOVE)) {
            if (msg.wParam == CMD_CREATE_ROLE_LOOK && msg.hwnd == GetDlgCreateRole().GetSafeHwnd()) ++nCount;
            DispatchMessageA(&msg);
        }
        return nCount;
    }
    // Gives the point in the coordinates of GetWindowRect, as the input notes take it. Without a
    // control the rectangle stays zero and the result is 0, 0.
    POINT CentreOf(CJxDialog& dlg, int nId) {
        RECT rc{};
        if (CJxCtrl* pCtrl = dlg.GetCtrl(nId)) pCtrl->GetWindowRect(&rc);
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }

    testkit::ShellKit kit;
};

TEST_F(RoleCreationTest, TheLoginsNewRoleOpensTheMovieOnTheAccountAndItsMainPath) {
    const std::string strLong(200, 'a');
    OpenRegistPage(strLong.c_str());
    CDlgRoleRegist& regist = GetDlgRoleRegist();
    ASSERT_TRUE(regist.IsWindowVisible());
    ASSERT_NE(regist.GetMovie(), nullptr);
    // The account is kept to 127 bytes, the creation data gets the same.
    EXPECT_EQ(std::string(regist.GetAccount()), std::string(127, 'a'));
    EXPECT_STREQ(GetCreateRoleData()->GetAccountName(), regist.GetAccount());
    const std::string strPath = Movie().GetVariable("VAR_MAINPATH");
    EXPECT_EQ(strPath.find('\\'), std::string::npos);
    // Guards the next line: with a shorter path, size minus 12 would wrap round and substr would
    // throw. The ending compared is exactly 12 characters long.
    ASSERT_GE(strPath.size(), 12u);
    EXPECT_EQ(strPath.substr(strPath.size() - 12), "/data2/main/");
    EXPECT_NE(Movie().GetMovie().find("RoleRegist.dat"), std::string::npos);
}

TEST_F(RoleCreationTest, TheMoviesChoicesGoIntoTheCreationData) {
    OpenRegistPage();
    struct Case {
        const char* pszFaction;
        int nProfession;
    };
    // A number n from 0 to 3 gives (n + 1) * 10, so "3" gives 40. Numbers outside that range, 4
    // and -1, give 0, and "x" is read as 0 and so gives 10.
    for (const Case& c : {Case{"0", 10}, Case{"1", 20}, Case{"3", 40}, Case{"4", 0}, Case{"-1", 0}, Case{"x", 10}}) {
        Movie().RaiseCommand("CMD_FACTION", c.pszFaction);
        EXPECT_EQ(GetCreateRoleData()->GetFaction(), c.nProfession) << c.pszFaction;
    }
    Movie().RaiseCommand("CMD_SEX", "2");
    EXPECT_EQ(GetCreateRoleData()->GetSex(), 2);
    Movie().RaiseCommand("Unknown", "7");
    // Nothing has been pumped since the page opened, so this covers the faction and sex commands
    // too: they write to the data directly and post no command.
    EXPECT_TRUE(Pumped().empty());
}

TEST_F(RoleCreationTest, TheMoviesExitEndsTheClientAtOnce) {
    OpenRegistPage();
    Movie().RaiseCommand("ExitCOnfirm", "");
    // The exit arrives as command 0 with data 1, and handling it within the same pump already
    // takes the shell dialog away.
    EXPECT_TRUE(Has(Pumped(), 0, 1));
    EXPECT_TRUE(g_pShellDlg == nullptr);
}

TEST_F(RoleCreationTest, ReturnGoesBackToTheLoginInAMainClientAndReportsInAChild) {
    OpenRegistPage();
    Movie().RaiseCommand("RoleReturn", "");
    auto cmds = Pumped();
    EXPECT_TRUE(Has(cmds, 1194, 0));
    EXPECT_TRUE(Has(cmds, 7, 0));
    EXPECT_FALSE(GetDlgRoleRegist().IsWindowVisible());

    // The return has hidden the page, so it is opened again before the mode changes. In mode 1 the
    // same movie command leads to 3739 and not to 1194.
    OpenRegistPage();
    CMProcessManager::Instance()->SetMode(1);
    Movie().RaiseCommand("RoleReturn", "");
    cmds = Pumped();
    EXPECT_TRUE(Has(cmds, 3739, 0));
    EXPECT_FALSE(Has(cmds, 1194, 0));
}

TEST_F(RoleCreationTest, EscAndCloseOnlyTellTheMovieAndARightClickIsSwallowed) {
    OpenRegistPage();
    CDlgRoleRegist& regist = GetDlgRoleRegist();
    // Kept to show further down that neither message replaced the movie.
    CMovieControl* pMovie = regist.GetMovie();
    // IDCANCEL is what a dialog receives for Esc. The page does not close on it; it sets VAR_EXIT
    // to "0" and leaves the decision to the movie.
    regist.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(Movie().GetVariable("VAR_EXIT"), "0");
    // Cleared so that the second "0" can come from WM_CLOSE alone.
    Movie().SetVariable("VAR_EXIT", "");
    regist.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(Movie().GetVariable("VAR_EXIT"), "0");
    // IDOK is what Enter sends to a dialog. The answer 1 says it was handled, and the page must
    // stay open.
    EXPECT_EQ(regist.SendMessage(WM_COMMAND, IDOK, 0), 1);
    EXPECT_TRUE(regist.IsWindowVisible());
    EXPECT_EQ(regist.GetMovie(), pMovie);
    // Handed straight to PreTranslateMessage, where TRUE means the click is used up and is not
    // dispatched to the movie.
    MSG msg{regist.GetSafeHwnd(), WM_RBUTTONDOWN, MK_RBUTTON, 0, 0, {0, 0}};
    EXPECT_TRUE(regist.PreTranslateMessage(&msg));
    // Hidden, the movie goes; the next showing starts a new one.
    regist.ShowWindow(SW_HIDE);
    EXPECT_EQ(regist.GetMovie(), nullptr);
    // An exit request while no movie exists must do no harm and must not be remembered: the movie
    // started by the next showing has an empty VAR_EXIT.
    regist.RequestExit();
    regist.ShowWindow(SW_SHOW);
    ASSERT_NE(regist.GetMovie(), nullptr);
    EXPECT_EQ(Movie().GetVariable("VAR_EXIT"), "");
}

TEST_F(RoleCreationTest, RegisterShrinksThePageAndItsFirstBackBringsItWithoutANewMovie) {
    OpenCreation(1);
    CDlgRoleRegist& regist = GetDlgRoleRegist();
    CDlgCreateRole& create = GetDlgCreateRole();
    CMovieControl* pMovie = regist.GetMovie();
    ASSERT_TRUE(create.IsWindowVisible());
    EXPECT_TRUE(regist.IsWindowVisible());
    // The page is shrunk and not hidden, because hiding it would destroy the movie. That is why it
    // still counts as visible while the movie's client area is 0 wide.
    EXPECT_TRUE(regist.IsMinimized());
    RECT rc{};
    ::GetClientRect(pMovie->GetSafeHwnd(), &rc);
    EXPECT_EQ(rc.right - rc.left, 0);
    EXPECT_EQ(create.GetStep(), 1);
    EXPECT_TRUE(Look().IsWindowVisible());
    EXPECT_FALSE(Names().IsWindowVisible());
    // The faction's background and picture.
    EXPECT_STREQ(create.GetBackGroundAni(), "Sel_Background4Pic");
    EXPECT_STREQ(create.m_staFaction.GetBackGroundAni(), "Sel_FenglingPic");
    EXPECT_STREQ(create.m_btnNext.GetBackGroundAni(), "Sel_NextBtn");

    // The same button serves both steps: in step 1 it leads to step 2 and then changes its picture
    // to the create button, which sends the registration.
    kit.ClickCtrl(create, CDlgCreateRole::IDC_NEXT);
    EXPECT_EQ(create.GetStep(), 2);
    EXPECT_TRUE(Names().IsWindowVisible());
    EXPECT_FALSE(Look().IsWindowVisible());
    EXPECT_STREQ(create.m_btnNext.GetBackGroundAni(), "Sel_CreateBtn");
    // Back from step 2 stays within the window and posts no command; the back in step 1 below is
    // the one that leaves it.
    kit.ClickCtrl(create, CDlgCreateRole::IDC_PREV);
    EXPECT_EQ(create.GetStep(), 1);
    EXPECT_TRUE(Pumped().empty());

    // Empties the movie's record of variables set, so the VAR_PRESTEP of "0" found at the end must
    // have been written by the way back.
    Movie().ClearSetLog();
    kit.ClickCtrl(create, CDlgCreateRole::IDC_PREV);
    EXPECT_TRUE(Has(Pumped(), CDlgCreateRole::CMD_BACK_TO_REGIST, 0));
    EXPECT_FALSE(create.IsWindowVisible());
    EXPECT_FALSE(regist.IsMinimized());
    EXPECT_EQ(regist.GetMovie(), pMovie);
    ::GetClientRect(pMovie->GetSafeHwnd(), &rc);
    EXPECT_EQ(rc.right - rc.left, 1024);
    EXPECT_EQ(rc.bottom - rc.top, 768);
    const auto& log = Movie().GetSetLog();
    EXPECT_NE(std::find(log.begin(), log.end(), std::make_pair(std::string("VAR_PRESTEP"), std::string("0"))), log.end());
}

TEST_F(RoleCreationTest, TheRowsShowTheirArrowsWhileEntriesLieBeyondThem) {
    // The columns follow the right arrow before and after one step, then the first entry after a
    // second step. With five images shown, six entries allow a first entry of 0 or 1, so the
    // second step stays at 1; five entries allow only 0.
    struct Case {
        int nFaction;
        bool bRightAtStart;
        bool bRightAfterOne;
        int nFirstAfterTwo;
    };
    // Five entries fill the row; six scroll by one.
    for (const Case& c : {Case{0, false, false, 0}, Case{1, true, false, 1}}) {
        SCOPED_TRACE(c.nFaction);
        OpenCreation(c.nFaction);
        CDlgCreateRoleLook& look = Look();
        // The opening's random choice scrolls; start from the row's first entry.
        look.ScrollRow(0, -10);
        EXPECT_EQ(look.GetFirst(0), 0);
        EXPECT_FALSE(Shown(look, CDlgCreateRoleLook::kLeftIds[0]));
        EXPECT_EQ(Shown(look, CDlgCreateRoleLook::kRightIds[0]), c.bRightAtStart);
        if (c.bRightAtStart) kit.ClickCtrl(look, CDlgCreateRoleLook::kRightIds[0]);
        EXPECT_EQ(Shown(look, CDlgCreateRoleLook::kRightIds[0]), c.bRightAfterOne);
        look.ScrollRow(0, 1);
        EXPECT_EQ(look.GetFirst(0), c.nFirstAfterTwo);
        EXPECT_EQ(Shown(look, CDlgCreateRoleLook::kLeftIds[0]), c.nFirstAfterTwo > 0);
        // The clothes row's right arrow moves it to the right too (three: no arrows).
        EXPECT_FALSE(Shown(look, CDlgCreateRoleLook::kRightIds[1]));
        // Three coats fit into the five places, so the row cannot move and its first entry stays
        // 0.
        look.ScrollRow(1, 1);
        EXPECT_EQ(look.GetFirst(1), 0);
        // Hidden so that the next round's OpenCreation opens the window anew for the other
        // faction.
        GetDlgCreateRole().ShowWindow(SW_HIDE);
    }
}

TEST_F(RoleCreationTest, AClickOnAnImageChoosesItsEntryAndTellsTheWindowOnce) {
    OpenCreation(1);
    TakeLookNotices();
    CDlgCreateRoleLook& look = Look();
    // The random opening may have scrolled already, but the last possible first entry is 1, so one
    // step leads to 1 either way. The third image is then entry 1 + 2 = 3 of 7 8 9 10 11 12, which
    // is hair 10.
    look.ScrollRow(0, 1);
    look.SelectShown(0, 2);
    // Exactly one notice for scroll and selection together, so scrolling alone does not tell the
    // window.
    EXPECT_EQ(TakeLookNotices(), 1);
    EXPECT_EQ(look.GetSelected(0), 3);
    EXPECT_EQ(GetCreateRoleData()->GetHair(), 10);
    // The chosen entry is marked, the others not.
    for (int i = 0; i < CDlgCreateRoleLook::SHOWN; ++i)
        EXPECT_EQ(HasWindowEffect(&look.m_img[0][i], "choola"), i == 2) << i;
    // The clothes row's third image shows the third coat; outside a list nothing.
    kit.ClickCtrl(look, CDlgCreateRoleLook::kImageIds[1][2]);
    EXPECT_EQ(GetCreateRoleData()->GetCoat(), 511);
    EXPECT_FALSE(look.m_img[1][3].IsWindowVisible());
    // The row has three coats, so place 3 is past its end: the choice is ignored and the coat
    // stays 511.
    look.SelectShown(1, 3);
    EXPECT_EQ(GetCreateRoleData()->GetCoat(), 511);
}

TEST_F(RoleCreationTest, RandomWithoutHairStillPicksACoatAndTellsTheWindowOnce) {
    OpenCreation(2);
    TakeLookNotices();
    // Both values are set to 0 first, so a coat found afterwards was chosen by SelectRandom, while
    // the hair must stay 0 because this faction's list is empty.
    GetCreateRoleData()->SetHair(0);
    GetCreateRoleData()->SetCoat(0);
    Look().SelectRandom();
    EXPECT_EQ(TakeLookNotices(), 1);
    EXPECT_EQ(GetCreateRoleData()->GetHair(), 0);
    const int nCoat = GetCreateRoleData()->GetCoat();
    EXPECT_TRUE(nCoat == 130401 || nCoat == 130402) << nCoat;
    for (const CKvImage& img : Look().m_img[0]) EXPECT_FALSE(img.IsWindowVisible());
}

TEST_F(RoleCreationTest, TheRandomChoiceOfTheOpeningIsInViewAndMarked) {
    // The choice is random, so several openings are tried. Of six entries the last, index 5, is in
    // view only after scrolling to a first entry of 1, where it is image 4.
    for (int nRun = 0; nRun < 4; ++nRun) {
        OpenCreation(1);
        CDlgCreateRoleLook& look = Look();
        const int nSelected = look.GetSelected(0);
        const int nFirst = look.GetFirst(0);
        // These two are ASSERTs because the difference of both values indexes the image array
        // below.
        ASSERT_GE(nSelected, nFirst);
        ASSERT_LT(nSelected, nFirst + CDlgCreateRoleLook::SHOWN);
        EXPECT_EQ(GetCreateRoleData()->GetHair(), look.GetList(0)[static_cast<size_t>(nSelected)]);
        EXPECT_TRUE(HasWindowEffect(&look.m_img[0][nSelected - nFirst], "choola"));
        GetDlgCreateRole().ShowWindow(SW_HIDE);
    }
}

TEST_F(RoleCreationTest, TheHeadArrowsWrapAtBothEnds) {
    OpenCreation(1);
    kit.ClickCtrl(GetDlgCreateRole(), CDlgCreateRole::IDC_NEXT);
    CDlgCreateRoleName& names = Names();
    EXPECT_EQ(GetCreateRoleData()->GetHead(), 1);
    // The male heads are 1 2 3 and the window starts on index 0. Back wraps to index 2, head 3;
    // forward wraps to head 1, and once more gives head 2.
    kit.ClickCtrl(names, CDlgCreateRoleName::IDC_PREV_HEAD);
    EXPECT_EQ(names.GetHeadIndex(), 2);
    EXPECT_EQ(GetCreateRoleData()->GetHead(), 3);
    EXPECT_EQ(names.m_imgHead.GetIconData(), 3u);
    EXPECT_EQ(names.m_imgHead.GetIconData2(), 1u);
    kit.ClickCtrl(names, CDlgCreateRoleName::IDC_NEXT_HEAD);
    EXPECT_EQ(GetCreateRoleData()->GetHead(), 1);
    kit.ClickCtrl(names, CDlgCreateRoleName::IDC_NEXT_HEAD);
    EXPECT_EQ(GetCreateRoleData()->GetHead(), 2);
}

TEST_F(RoleCreationTest, TheSecondStepShowsTheFactionsCreatureByItsType) {
    // Pairs of the movie's faction number and the Pet value of its section in the ini above: 0
    // reads section 10, 1 reads section 20.
    for (const auto& c : {std::pair<int, DWORD>{0, 2000101}, {1, 2000201}}) {
        SCOPED_TRACE(c.first);
        OpenCreation(c.first);
        kit.ClickCtrl(GetDlgCreateRole(), CDlgCreateRole::IDC_NEXT);
        // The creature picture draws the type it is given as its second value.
        EXPECT_EQ(Names().m_imgPetHead.GetIconData2(), c.second);
        GetDlgCreateRole().ShowWindow(SW_HIDE);
    }
}

TEST_F(RoleCreationTest, TheLeftButtonHeldOverATurnButtonTurnsEightyDegreesASecond) {
    OpenCreation(1);
    CDlgCreateRole& create = GetDlgCreateRole();
    const POINT ptLeft = CentreOf(create, CDlgCreateRole::IDC_TURN_LEFT);
    const POINT ptRight = CentreOf(create, CDlgCreateRole::IDC_TURN_RIGHT);
    platform::ui::NoteCursor(ptLeft.x, ptLeft.y);
    // The cursor over the button without the mouse button held must leave the angle at 0.
    kit.RunFrame();
    EXPECT_FLOAT_EQ(create.GetAngle(), 0.0F);
    platform::ui::NoteKey(VK_LBUTTON, true);
    kit.RunFrames(50);
    // Fifty frames make up one second of the kit's time, so each frame turns 80 / 50 = 1.6
    // degrees, and the left button turns to the negative side.
    EXPECT_NEAR(create.GetAngle(), -80.0F, 0.01F);
    // Released, the tick goes on: pressing again after a pause does not jump.
    platform::ui::NoteKey(VK_LBUTTON, false);
    kit.RunFrames(100);
    platform::ui::NoteCursor(ptRight.x, ptRight.y);
    platform::ui::NoteKey(VK_LBUTTON, true);
    kit.RunFrame();
    // One frame to the right: -80 + 1.6 = -78.4. Had the time of the 100 released frames been
    // counted, the jump would have been 160 degrees more.
    EXPECT_NEAR(create.GetAngle(), -78.4F, 0.01F);
    // Held elsewhere, nothing turns.
    platform::ui::NoteCursor(ptRight.x + 200, ptRight.y);
    kit.RunFrames(10);
    EXPECT_NEAR(create.GetAngle(), -78.4F, 0.01F);
}

// Adds a server end to the creation tests: the client connects to a loopback peer, and the packets
// that arrive there are what the tests read as the registration.
class RoleRegisterTest : public RoleCreationTest {
protected:
    void Connect() {
        ASSERT_TRUE(g_objNetwork.Create(testkit::LoopbackPeer::Address(), peer.Port(), 5));
        ASSERT_TRUE(peer.Accept());
        // Whatever the connecting itself sent is dropped, so the packet counts start at the
        // registration.
        sent.Clear();
    }
    // Step 2 with the names typed, the head and the look chosen as given.
    void FillStep2(const std::string& role, const std::string& pet) {
        // The name boxes belong to step 2, so the step comes first. Each click gives its box the
        // focus that TypeGui types into.
        kit.ClickCtrl(GetDlgCreateRole(), CDlgCreateRole::IDC_NEXT);
        kit.ClickCtrl(Names(), CDlgCreateRoleName::IDC_ROLE_NAME);
        kit.TypeGui(role);
        kit.ClickCtrl(Names(), CDlgCreateRoleName::IDC_PET_NAME);
        kit.TypeGui(pet);
    }
    // Runs before the peer and the base fixture are destroyed, so the client's end closes while
    // the other end still exists.
    ~RoleRegisterTest() override { g_objNetwork.Destroy(); }
    // The peer must stay declared before the recorder, which is built on it and is destroyed
    // first.
    testkit::LoopbackPeer peer;
    testkit::SentPackets sent{peer};
};

TEST_F(RoleRegisterTest, CreateSendsTheRegistrationOfTheChoices) {
    Connect();
    OpenCreation(1);
    g_idAccount = 4242;
    FillStep2("Abc", "Def");
    // One step back from head 1 wraps to head 3, which shows up as 30001 in the field at 116; the
    // child test leaves head 1 and gets 10001.
    kit.ClickCtrl(Names(), CDlgCreateRoleName::IDC_PREV_HEAD);
    GetCreateRoleData()->SetHair(7);
    // 0x1FF is 511, more than a byte holds. The packet carries the low byte 0xFF at 136, and the
    // three bytes after it stay zero.
    GetCreateRoleData()->SetCoat(0x1FF);
    kit.ClickCtrl(GetDlgCreateRole(), CDlgCreateRole::IDC_NEXT);
    EXPECT_EQ(g_nStatus, _STATUS_REGISTER);
    const std::vector<std::string> packets = sent.OfType(1001);
    ASSERT_EQ(packets.size(), 1u);
    const RecordFields p(packets[0]);
    ASSERT_EQ(packets[0].size(), 140u);
    EXPECT_EQ(p.U16(0), 140);
    EXPECT_EQ(p.Text(4, 16), "Regist");
    EXPECT_EQ(p.Text(20, 16), "Abc");
    EXPECT_EQ(p.Text(36, 16), "Def");
    EXPECT_EQ(p.Text(52, 16), "Regist");
    EXPECT_EQ(p.U32(112), 4242u);
    EXPECT_EQ(p.U32(116), 30001u);
    EXPECT_EQ(p.U32(120), 7u);
    EXPECT_EQ(p.U16(124), 20);
    // The length is given because the expected bytes contain a zero, at which a plain literal
    // would end.
    EXPECT_EQ(packets[0].substr(126, 3), std::string("\x01\x01\x00", 3));
    EXPECT_EQ(p.U32(132), 0u);
    EXPECT_EQ(static_cast<unsigned char>(packets[0][136]), 0xFFu);
    EXPECT_EQ(packets[0].substr(137, 3), std::string(3, '\0'));
    // The account id is global and the fixture does not restore it.
    g_idAccount = 0;
}

TEST_F(RoleRegisterTest, RefusedNamesAreToldInTheirOrderAndNothingIsSent) {
    Connect();
    OpenCreation(1);
    struct Case {
        const char* pszRole;
        const char* pszPet;
        DWORD idText;
    };
    // The entry also matches inside a longer name, as "xbadx" shows. It has to be written before
    // the first click on create checks a name.
    kit.Folder().Write("ini/BannedNames.txt", "bad\n");
    // The role's name passes all its checks before the pet's is looked at: "xbadx" with an empty
    // pet name is reported as refused, not as empty. "walker" is the account that OpenRegistPage
    // puts in by default.
    const Case cases[] = {
        {"", "", CDlgCreateRole::TEXT_NAME_EMPTY},
        {"xbadx", "", CDlgCreateRole::TEXT_NAME_REFUSED},
        {"walker", "Def", CDlgCreateRole::TEXT_NAME_IS_ACCOUNT},
        {"Abc", "", CDlgCreateRole::TEXT_NAME_EMPTY},
        {"Abc", "bad", CDlgCreateRole::TEXT_NAME_REFUSED},
        {"Abc", "walker", CDlgCreateRole::TEXT_NAME_IS_ACCOUNT},
    };
    // One click is enough for all rows, because a refused name leaves the window in step 2, where
    // the same button tries to create again.
    kit.ClickCtrl(GetDlgCreateRole(), CDlgCreateRole::IDC_NEXT);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszRole) + "/" + c.pszPet);
        Names().m_edtRoleName.SetWindowTextA(c.pszRole);
        Names().m_edtPetName.SetWindowTextA(c.pszPet);
        kit.ClickCtrl(GetDlgCreateRole(), CDlgCreateRole::IDC_NEXT);
        EXPECT_TRUE(Has(Pumped(), CDlgCreateRole::CMD_MESSAGE_BOX, c.idText));
        // The status must not move to registering on a refusal, or the client would count as
        // waiting for an answer to a request it did not send.
        EXPECT_EQ(g_nStatus, _STATUS_NONE);
        EXPECT_EQ(GetDlgCreateRole().GetStep(), 2);
    }
    EXPECT_TRUE(sent.OfType(1001).empty());
}

TEST_F(RoleRegisterTest, LongNamesAreCutAtFifteenBytesBetweenCharactersSoTheRequestBuilds) {
    Connect();
    OpenCreation(1);
    kit.ClickCtrl(GetDlgCreateRole(), CDlgCreateRole::IDC_NEXT);
    // Seven double-byte characters and a single byte, then one more pair.
    const std::string strTyped = std::string("\xC4\xE3\xBA\xC3\xC4\xE3\xBA\xC3\xC4\xE3\xBA\xC3\xC4\xE3") + "a\xBA\xC3";
    // Seven pairs are 14 bytes and the single byte makes 15, so the cut falls exactly before the
    // last pair. The pet name loses its last two of 17 letters. A 16-byte field thus keeps room
    // for the closing zero.
    Names().m_edtRoleName.SetWindowTextA(strTyped.c_str());
    Names().m_edtPetName.SetWindowTextA("abcdefghijklmnopq");
    kit.ClickCtrl(GetDlgCreateRole(), CDlgCreateRole::IDC_NEXT);
    const std::vector<std::string> packets = sent.OfType(1001);
    ASSERT_EQ(packets.size(), 1u);
    const RecordFields p(packets[0]);
    EXPECT_EQ(p.Text(20, 16), strTyped.substr(0, 15));
    EXPECT_EQ(p.Text(36, 16), "abcdefghijklmno");
}

TEST_F(RoleRegisterTest, AChildHandsTheRecordToTheMainClientAndSendsNothing) {
    Connect();
    CMProcessManager* pMgr = CMProcessManager::Instance();
    // The record plays the part of what the main client gave the child. It must be set before
    // create is clicked, since the account id and the hidden value of the registration come from
    // it and not from g_idAccount.
    CCommandRecord record;
    record.idAccount = 777;
    record.dwHiddenValue = 55;
    record.nKind = 2;
    pMgr->SetCommandRecord(record);
    pMgr->SetMode(1);
    OpenCreation(1);
    FillStep2("Abc", "Def");
    GetCreateRoleData()->SetHair(7);
    GetCreateRoleData()->SetCoat(0x1FF);
    kit.ClickCtrl(GetDlgCreateRole(), CDlgCreateRole::IDC_NEXT);
    EXPECT_EQ(g_nStatus, _STATUS_REGISTER);
    // Where a main client sends the packet, the child raises 2016 and the peer must not have
    // received anything yet.
    EXPECT_TRUE(Has(Pumped(), 2016, 0));
    EXPECT_TRUE(sent.OfType(1001).empty());
    BYTE bytes[CDlgCreateRole::RECORD_SIZE];
    // Built from the current creation data with the same id and hidden value, to check the layout:
    // texts of 16, 128, 128 and 16 bytes end at 288, eight 32-bit words follow up to 320, then the
    // coat's low byte and three zero bytes.
    BuildCreateRoleRecord(bytes, 777, 55);
    const std::string strRecord(reinterpret_cast<const char*>(bytes), sizeof bytes);
    const RecordFields r(strRecord);
    EXPECT_EQ(r.Text(0, 16), "walker");
    EXPECT_EQ(r.Text(16, 128), "Abc");
    EXPECT_EQ(r.Text(144, 128), "Def");
    EXPECT_EQ(r.Text(272, 16), "Regist");
    // In order of the fields: the look word of head 1, the hair, the faction, the account id,
    // three ones and the hidden value.
    const DWORD words[] = {10001, 7, 20, 777, 1, 1, 1, 55};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(r.U32(288 + 4 * i), words[i]) << i;
    EXPECT_EQ(bytes[320], 0xFF);
    EXPECT_EQ(strRecord.substr(321), std::string(3, '\0'));
    // What the child keeps is what goes to the server when it is asked (2023).
    ASSERT_TRUE(pMgr->SendRegistration());
    const std::vector<std::string> packets = sent.OfType(1001);
    ASSERT_EQ(packets.size(), 1u);
    const RecordFields p(packets[0]);
    // Here the child's packet has the account name where the main client's own registration has
    // "Regist". The names, 128 bytes wide in the record, are back in fields of 16.
    EXPECT_EQ(p.Text(4, 16), "walker");
    EXPECT_EQ(p.Text(20, 16), "Abc");
    EXPECT_EQ(p.Text(36, 16), "Def");
    EXPECT_EQ(p.Text(52, 16), "Regist");
    EXPECT_EQ(p.U32(112), 777u);
    EXPECT_EQ(p.U32(116), 10001u);
    EXPECT_EQ(p.U32(132), 55u);
    EXPECT_EQ(static_cast<unsigned char>(packets[0][136]), 0xFFu);
    // The process manager outlives the test, so an empty record replaces the one set above.
    pMgr->SetCommandRecord(CCommandRecord());
}

}  // namespace
