// The corps hall screen: what the panels show of the own and of a visited
// corps, the billboard's notice cut, the buttons each rank sees, the opening
// transition, and the scene figures the growth values choose, their hover
// effects and their click actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "platform/scene3d/Recorded.h"
#include "platform/ui/Input.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"
#include "tests/support/DialogControls.h"
#include "tests/support/ChatLines.h"
#include "tests/support/DialogKit.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/src/ui/organisation/CorpsFixture.h"
#include "ui/organisation/DlgCastleScene.h"
#include "ui/organisation/DlgCorpsRankList.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace castlescenetest {

constexpr DWORD kSynId = 900007;

// Level figures 1..3 and 4..9 (the second in the back), a member figure of
// 10..20 members, a totem altar that opens the totem hall, two extras and an
// effect figure.
const char kScene[] =
    "Table\tName\tX\tY\tValidLeft\tValidTop\tValidRight\tValidBottom\tMinValue\tMaxValue\tClickAction\tListKind\t"
    "Picture\tHoverPicture\tHoverEffects\tEffectName\tClickSound\n"
    "1\tsmall\t10\t10\t0\t0\t0\t0\t1\t3\t0\t0\tSceneWall\tnull\tnull\tnull\tnull\n"
    "1\thall\t380\t150\t380\t150\t640\t330\t4\t9\t1\t0\tSceneHall\tSceneHallLit\tglowA;glowB\tnull\tnull\n"
    "1\tback\t100\t100\t0\t0\t0\t0\t4\t9\t0\t1\tSceneTower\tnull\tnull\tnull\tnull\n"
    "2\tcrowd\t260\t340\t0\t0\t0\t0\t10\t20\t0\t0\tSceneCrowd\tnull\tnull\tnull\tnull\n"
    "3\taltar\t220\t180\t220\t180\t340\t330\t0\t100\t2\t0\tSceneAltar\tSceneAltarLit\tglowC\tnull\tnull\n"
    "4\tbanner\t170\t250\t0\t0\t0\t0\t1\t99\t0\t1\tSceneBanner\tnull\tnull\tnull\tnull\n"
    "4\ttree\t780\t260\t0\t0\t0\t0\t10\t20\t0\t2\tSceneTree\tnull\tnull\tnull\tnull\n"
    "4\tfar\t780\t260\t0\t0\t0\t0\t50\t60\t0\t2\tSceneTree\tnull\tnull\tnull\tnull\n"
    "5\tlanterns\t400\t140\t0\t0\t0\t0\t3\t99\t0\t1\tSceneLantern\tnull\tnull\tlantern\tnull\n"
    "5\tnone\t400\t140\t0\t0\t0\t0\t0\t99\t0\t1\tSceneLantern\tnull\tnull\tNULL\tnull\n";

// The hero, the map and the screen are globals that the tests share, so SetUp gives the corps
// known values and TearDown takes them back. A test changes the manager first and then sends the
// command that opens the screen, which makes the screen read the values again, even if it is
// already open.
class CastleSceneTest : public ::testing::Test {
protected:
    // Static because the constructor's default argument calls it, where no object exists yet. The
    // prepare step writes the scene table into the client folder and is handed to the kit at its
    // construction, before a test body can open the screen.
    static testkit::GalleryKitSetup SceneSetup() {
        testkit::GalleryKitSetup setup;
        setup.prepare = [](testkit::ClientFolder& folder) { folder.Write("data/roledataex/scene.tsv", kScene); };
        return setup;
    }
    explicit CastleSceneTest(const testkit::GalleryKitSetup& setup = SceneSetup()) : kit(setup) {}
    // Rank 200 lies below the bounds that the rank cases look for. Level 5 falls into the 4 to 9
    // of "hall" and "back", and 12 members into the 10 to 20 of "crowd", so these figures match
    // unless a test sets other values.
    void SetUp() override {
        kit.DeclineStartOffer();
        corpskit::JoinCorps(kSynId, 200);
        Syn().SetSynLevel(5);
        Syn().SetMemberAmount(12);
        Syn().SetLeaderName("Alder");
    }
    // The visited corps lives in m_synData[1] and is overwritten with an empty record, so that its
    // id and names do not reach the next test. The map flag is put back too, since it belongs to
    // the global map and not to this fixture.
    void TearDown() override {
        Scene().ShowWindow(SW_HIDE);
        CSyndicateManager& syn = Syn();
        syn.SetSynNotice("");
        syn.m_synData[1] = CSyndicateManager::CSynData{};
        syn.SetViewedNotice("");
        syn.SetFund(0);
        syn.SetSynLevel(0);
        syn.SetMemberAmount(0);
        syn.SetSynId(0);
        syn.SetRank(0);
        GetGameMap()->SetFlag(0, 0);
    }
    CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }
    CDlgCastleScene& Scene() { return GetDlgCastleScene(); }
    void OpenOwn() {
        kit.Command(1834, 0);
        kit.RunFrames(1);
        ASSERT_TRUE(Scene().IsWindowVisible());
    }
    bool Shown(int nCtrl) { return testkit::CtrlShown(Scene(), nCtrl); }
    std::string Text(int nCtrl) { return testkit::CtrlText(Scene(), nCtrl); }
    std::vector<std::string> Names(const std::vector<const platform::data::CSceneFigureInfo*>& figures) {
        std::vector<std::string> out;
        for (const auto* p : figures) out.push_back(p->strName);
        return out;
    }
    // The cursor over a point of the screen (dialog coordinates).
    void MoveTo(int nX, int nY) {
        kit.Shell().MoveAsApplication(nX, nY);
        kit.RunFrames(1);
    }
    // The position is packed with y in the high word and x in the low word: (500, 250) becomes 250
    // * 65536 + 500 = 16384500. The move goes first so that the cursor is over the point when the
    // button goes down. The button is not released here; a test that presses or clicks again has
    // to post WM_LBUTTONUP first.
    void Press(int nX, int nY) {
        const LPARAM lParam = static_cast<LPARAM>((nY << 16) | (nX & 0xFFFF));
        kit.Shell().Dlg().PostMessage(WM_MOUSEMOVE, 0, lParam);
        kit.Shell().Dlg().PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        kit.Shell().PumpAsApplication();
        kit.RunFrames(1);
    }
    // Returns -1 when there is no effect set or no record for it, so a missing set cannot pass for
    // a set to which nothing was added.
    static int Adds(CGameEffectSet* pSet) {
        const platform::scene3d::SlotLog* pLog = pSet ? platform::scene3d::RecordedSlots(pSet->GetEffect()) : nullptr;
        return pLog ? pLog->Count(platform::scene3d::effectslot::kSlotAdd) : -1;
    }
    bool ChatHas(DWORD idText) {
        for (const std::string& s : testkit::ChatLineTexts())
            if (s == GameText(idText)) return true;
        return false;
    }

    testkit::GalleryKit kit;
};

TEST_F(CastleSceneTest, TheOwnCorpsFillsItsPanelsAndTheRankDecidesRecruitAndAppointments) {
    // Five thousand million is above 4,294,967,295, so the fund shown further down is right only
    // if it keeps more than 32 bits all the way to the text.
    Syn().SetFund(5000000000ULL);
    // The rows stand on both sides of each bound: appointments appear from rank 840 on (839 not
    // yet), recruiting from 880 on (879 not yet). The leader's 1000 has both.
    const struct {
        int nRank;
        bool bRecruit, bAppoint;
    } kCases[] = {{839, false, false}, {840, false, true}, {879, false, true}, {880, true, true}, {1000, true, true}};
    for (const auto& c : kCases) {
        Syn().SetRank(c.nRank);
        OpenOwn();
        EXPECT_EQ(c.bRecruit, Shown(CDlgCastleScene::IDC_RECRUIT)) << c.nRank;
        EXPECT_EQ(c.bAppoint, Shown(CDlgCastleScene::IDC_APPOINTMENTS)) << c.nRank;
    }
    EXPECT_EQ(std::string("Ember"), Text(CDlgCastleScene::IDC_CORPS_NAME));
    EXPECT_EQ(std::string("5"), Text(CDlgCastleScene::IDC_LEVEL));
    EXPECT_EQ(std::string("12"), Text(CDlgCastleScene::IDC_MEMBERS));
    EXPECT_EQ(std::string("Alder"), Text(CDlgCastleScene::IDC_LEADER));
    EXPECT_EQ(std::string("5,000,000,000"), Text(CDlgCastleScene::IDC_FUND));
    // Outside: the outside set and the building buttons, no hall buttons.
    EXPECT_TRUE(Shown(CDlgCastleScene::IDC_OUT_DETAIL));
    EXPECT_FALSE(Shown(CDlgCastleScene::IDC_HALL_DETAIL));
    EXPECT_FALSE(Shown(CDlgCastleScene::IDC_GO_OUT));
    EXPECT_TRUE(Shown(CDlgCastleScene::IDC_HALL));
}

TEST_F(CastleSceneTest, TheBillboardShowsFourLinesOfTheNoticeAndAVisitedCorpsTwo) {
    const std::string strMore = GameText(160734);
    // Text 160734 is the mark added behind a shortened notice. Three lines stay as they are. A
    // notice of exactly four lines already gets the mark although no line is dropped, and the
    // fifth line of the last row is cut away before the mark is added.
    const struct {
        const char* pszNotice;
        std::string strShown;
    } kOwn[] = {
        {"one\r\ntwo\r\nthree", "one\r\ntwo\r\nthree"},
        {"one\r\ntwo\r\nthree\r\nfour", "one\r\ntwo\r\nthree\r\nfour" + strMore},
        {"one\r\ntwo\r\nthree\r\nfour\r\nfive", "one\r\ntwo\r\nthree\r\nfour" + strMore},
    };
    for (const auto& c : kOwn) {
        Syn().SetSynNotice(c.pszNotice);
        OpenOwn();
        EXPECT_EQ(c.strShown, Text(CDlgCastleScene::IDC_NOTICE)) << c.pszNotice;
    }
    // Compares whether the two are empty, not their wording: the author line may be blank only
    // when text 160639 itself is blank.
    EXPECT_EQ(std::string(GameText(160639)).empty(), Text(CDlgCastleScene::IDC_AUTHOR).empty());
    // The notice shows in the editor even for one who may not edit it.
    EXPECT_TRUE(Shown(CDlgCastleScene::IDC_NOTICE));

    // The visited corps is written straight into its record, without a server packet. Command 1163
    // with 2 then opens the screen on it, and GetKind tells the two apart with 1 for a visited
    // corps.
    CSyndicateManager::CSynData& data = Syn().m_synData[1];
    data.idSyn = 900100;
    std::snprintf(data.szName, sizeof data.szName, "%s", "Harbor");
    std::snprintf(data.szLeaderName, sizeof data.szLeaderName, "%s", "Wren");
    // Here two lines are the limit. Unlike the own corps' notice at its limit of four, a notice of
    // exactly two lines gets no mark; the third line is what brings it.
    const struct {
        const char* pszNotice;
        std::string strShown;
    } kVisited[] = {
        {"one\r\ntwo", "one\r\ntwo"},
        {"one\r\ntwo\r\nthree", "one\r\ntwo" + strMore},
    };
    for (const auto& c : kVisited) {
        Syn().SetViewedNotice(c.pszNotice);
        kit.Command(1163, 2);
        kit.RunFrames(1);
        ASSERT_TRUE(Scene().IsWindowVisible());
        EXPECT_EQ(1, Scene().GetKind());
        EXPECT_EQ(c.strShown, Text(CDlgCastleScene::IDC_NOTICE)) << c.pszNotice;
    }
    EXPECT_EQ(std::string("Harbor"), Text(CDlgCastleScene::IDC_CORPS_NAME));
    // A visited corps always offers recruiting; the personal figures stay empty.
    EXPECT_TRUE(Shown(CDlgCastleScene::IDC_RECRUIT));
    EXPECT_EQ(std::string(""), Text(CDlgCastleScene::IDC_OUT_TOTAL));
}

// Command 1163 with 0 while the screen and the post window are shown asks
// for the member list again from its first page, whichever page came last.
TEST_F(CastleSceneTest, TheMemberListIsAskedForAgainFromItsFirstPage) {
    OpenOwn();
    GetDlgCorpsPost().ShowWindow(SW_SHOW);
    // A page left at 3 makes the difference visible: a request that merely went on from the last
    // page would not carry page 0.
    Syn().m_nMemberPage = 3;
    kit.Sent(1015);
    kit.Command(1163, 0);
    int nRequests = 0;
    for (const std::string& p : kit.Sent(1015)) {
        const testkit::SentStringAction sent = testkit::ReadStringAction(p);
        // Other string actions travel in 1015 packets as well and are passed over; action 11 is
        // the list request. Its data holds the page in the low word and the list in the high word,
        // so the first page of list 1 is 65536, while page 3 would be 65539.
        if (sent.usAction != 11) continue;
        ++nRequests;
        EXPECT_EQ(sent.dwData & 0xFFFF, 0u) << "the first page";
        EXPECT_EQ(sent.dwData >> 16, 1u) << "the member list";
    }
    EXPECT_EQ(nRequests, 1);
    GetDlgCorpsPost().ShowWindow(SW_HIDE);
}

// The screen covers the game view; the windows it opens stay above it, also
// after a press on the screen itself.
TEST_F(CastleSceneTest, TheScreenStaysBeneathTheWindowsItOpens) {
    OpenOwn();
    kit.Command(548, 0);  // the corps rank list
    kit.RunFrames(1);
    CDlgCorpsRankList& list = GetDlgCorpsRankList();
    ASSERT_TRUE(list.IsWindowVisible());
    EXPECT_TRUE(testkit::IsStackedAbove(list, Scene()));
    RECT rcList{};
    list.GetWindowRect(&rcList);
    // The point has to hit the screen and not the list. If the list begins right of x = 20, the
    // press goes to x = 10, otherwise to x = 1010, which relies on the list ending before that. A
    // press on the list would prove nothing about the order of the two windows.
    Press(rcList.left > 20 ? 10 : 1010, 300);  // the screen beside the list
    EXPECT_TRUE(list.IsWindowVisible());
    EXPECT_TRUE(testkit::IsStackedAbove(list, Scene()));
    list.ShowWindow(SW_HIDE);
}

TEST_F(CastleSceneTest, TheHallButtonEntersOnceAndTheButtonsActByKind) {
    OpenOwn();
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_HALL);
    kit.RunFrames(1);
    // Mode 1 is the inside of the hall and mode 0 the outside. Each has its own set of buttons,
    // and the notice belongs to the outside, so it has to vanish here.
    EXPECT_EQ(1, Scene().GetMode());
    EXPECT_TRUE(Shown(CDlgCastleScene::IDC_GO_OUT));
    EXPECT_TRUE(Shown(CDlgCastleScene::IDC_HALL_DETAIL));
    EXPECT_FALSE(Shown(CDlgCastleScene::IDC_HALL_DONATE));
    EXPECT_FALSE(Shown(CDlgCastleScene::IDC_PERSONNEL));
    EXPECT_FALSE(Shown(CDlgCastleScene::IDC_NOTICE));
    // Inside the hall the hall button does nothing.
    Scene().OnHall();
    EXPECT_EQ(1, Scene().GetMode());
    kit.ClearCommands();
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_HOW_TO_RISE);
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_HALL_DETAIL);
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_ALL_CONTRIBUTIONS);
    EXPECT_TRUE(kit.GotCommand(540, 2));
    EXPECT_TRUE(kit.GotCommand(538, 0));
    EXPECT_TRUE(kit.GotCommand(677, 0));
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_GO_OUT);
    kit.RunFrames(1);
    EXPECT_EQ(0, Scene().GetMode());
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_CLOSE);
    kit.RunFrames(1);
    EXPECT_FALSE(Scene().IsWindowVisible());

    // A visited corps: the own-corps buttons do nothing, close asks to leave.
    Syn().m_synData[1].idSyn = 900100;
    kit.Command(1163, 2);
    kit.RunFrames(1);
    kit.ClearCommands();
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_OUT_BOOKS);
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_OUT_DETAIL);
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_DONATE);
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_CLOSE);
    kit.RunFrames(1);
    // Not every command is withheld in a visited corps: 540 and 391 must stay away, while 677 with
    // 0 still comes from these clicks.
    EXPECT_FALSE(kit.GotCommand(540));
    EXPECT_FALSE(kit.GotCommand(391));
    EXPECT_TRUE(kit.GotCommand(677, 0));
    EXPECT_TRUE(kit.GotCommand(469));
    // Closing the own corps' screen hides it at once, as checked above. For a visited corps the
    // close button sends command 469 and the screen stays up.
    EXPECT_TRUE(Scene().IsWindowVisible());
    // Esc does the same.
    kit.ClearCommands();
    // The call reports false although the key has its effect: command 469 is found after the next
    // frame.
    EXPECT_FALSE(g_pShellDlg->CloseTopWindow(0, 1));
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(469));
}

TEST_F(CastleSceneTest, OnlyTheLeaderEditsAndPublishesTheNotice) {
    Syn().SetSynNotice("Old notice");
    OpenOwn();
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_NOTICE);
    EXPECT_FALSE(Shown(CDlgCastleScene::IDC_PUBLISH));
    // A press elsewhere takes the focus from the editor.
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_CORPS_NAME);
    // The rank is changed while the screen is open, so it is opened again before the click. The
    // rank of 200 from SetUp brought no publish button; 1000 does.
    Syn().SetRank(1000);
    OpenOwn();
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_NOTICE);
    ASSERT_TRUE(Shown(CDlgCastleScene::IDC_PUBLISH));
    EXPECT_TRUE(Shown(CDlgCastleScene::IDC_CANCEL));
    g_objHero.SetName("Alder");
    kit.TypeInto(Scene(), CDlgCastleScene::IDC_NOTICE, " and a new line");
    kit.Sent();
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_PUBLISH);
    kit.RunFrames(1);
    bool bSent = false;
    // Looks for the typed words anywhere in the packet, so the test depends neither on where the
    // editor put them in the old notice nor on the packet's layout.
    for (const std::string& p : kit.Sent(1004)) bSent = bSent || p.find("and a new line") != std::string::npos;
    EXPECT_TRUE(bSent);
}

TEST_F(CastleSceneTest, TheWindowsItOpensLieAboveTheScreenEvenAfterAPressOnIt) {
    OpenOwn();
    // A press on the scene itself, then the donate button.
    MoveTo(700, 100);
    Press(700, 100);
    // Ends the press at the same point. Without it the button would still count as held when the
    // donate button is clicked.
    kit.Shell().Dlg().PostMessage(WM_LBUTTONUP, 0, static_cast<LPARAM>((100 << 16) | 700));
    kit.RunFrames(1);
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_DONATE);
    kit.RunFrames(1);
    CDlgCorpsMoneyInput& input = GetDlgCorpsMoneyInput();
    ASSERT_TRUE(input.IsWindowVisible());
    // This click is the real check of the order. The screen covers the game view, so the cancel
    // button can be reached only if the input window lies above it.
    kit.ClickCtrl(input, CDlgCorpsMoneyInput::IDC_CANCEL);
    kit.RunFrames(1);
    EXPECT_FALSE(input.IsWindowVisible());
    EXPECT_TRUE(Scene().IsWindowVisible());
}

TEST_F(CastleSceneTest, RecruitingIsRefusedOnAMapThatForbidsIt) {
    Syn().SetRank(880);
    OpenOwn();
    // The flag is set after the screen was opened and cleared again without reopening it. The
    // answer changes each time, so the recruit button has to read the map's flag at the click and
    // not at the opening. Rank 880 is the lowest that shows the button.
    GetGameMap()->SetFlag(0x80, 0);
    kit.ClearCommands();
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_RECRUIT);
    EXPECT_TRUE(ChatHas(161342));
    EXPECT_FALSE(kit.GotCommand(539));
    GetGameMap()->SetFlag(0, 0);
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_RECRUIT);
    EXPECT_TRUE(kit.GotCommand(539));
}

TEST_F(CastleSceneTest, GrowthValuesAtTheirBoundsChooseTheFiguresAndTheExtrasArePrefixes) {
    // The level bounds are 1 to 3 and 4 to 9, the member bounds 10 to 20, both ends included. The
    // rows take the last value below, the first inside, the last inside and the first above: level
    // 10 has no figure left, and 21 members no longer bring the crowd. The altar's 0 to 100 holds
    // in every row.
    const struct {
        int nLevel;
        int nMembers;
        std::vector<std::string> front, back;
    } kCases[] = {
        {3, 9, {"small", "altar"}, {}},
        {4, 10, {"hall", "crowd", "altar"}, {"back"}},
        {9, 20, {"hall", "crowd", "altar"}, {"back"}},
        {10, 21, {"altar"}, {}},
    };
    for (const auto& c : kCases) {
        Syn().SetSynLevel(static_cast<BYTE>(c.nLevel));
        Syn().SetMemberAmount(c.nMembers);
        Scene().ShowWindow(SW_HIDE);  // extras come back at every new opening
        OpenOwn();
        std::vector<std::string> front = Names(Scene().GetFrontFigures());
        // The extras follow the growth figures: a prefix of the matching ones.
        const std::vector<std::string> kExtras =
            c.nMembers >= 10 && c.nMembers <= 20 ? std::vector<std::string>{"banner", "tree"}
                                                 : std::vector<std::string>{"banner"};
        // Guards the split below, which takes as many figures off the front as the row expects;
        // with fewer figures the iterators would run past the end.
        ASSERT_GE(front.size(), c.front.size()) << c.nLevel;
        const std::vector<std::string> extras(front.begin() + static_cast<long>(c.front.size()), front.end());
        front.resize(c.front.size());
        EXPECT_EQ(c.front, front) << c.nLevel;
        EXPECT_EQ(c.back, Names(Scene().GetBackFigures())) << c.nLevel;
        // How many extras appear is left open; their order is not. With 10 to 20 members none,
        // "banner" alone, or "banner" and "tree" are accepted, but not "tree" alone. "far" needs
        // at least 50 and matches in no row.
        ASSERT_LE(extras.size(), kExtras.size()) << c.nLevel;
        EXPECT_TRUE(std::equal(extras.begin(), extras.end(), kExtras.begin())) << c.nLevel;
        // "lanterns" starts at 3, which each of the four levels reaches. "none" would match by its
        // range of 0 to 99 too, but its effect name is NULL, so it must not be listed.
        EXPECT_EQ(c.nLevel >= 3 ? std::vector<std::string>{"lanterns"} : std::vector<std::string>{},
                  Names(Scene().GetEffectFigures()));
    }
    // After moving between the scenes the extras stay out.
    kit.ClickCtrl(Scene(), CDlgCastleScene::IDC_HALL);
    kit.RunFrames(1);
    // Level 10 and 21 members still stand from the last row, where the altar is the one growth
    // figure in front. "banner" would match as well, so its absence shows that the extras are
    // gone.
    EXPECT_EQ((std::vector<std::string>{"altar"}), Names(Scene().GetFrontFigures()));
}

TEST_F(CastleSceneTest, HoverEffectsStartOncePerFigureAndAPressedFigureActs) {
    OpenOwn();
    const platform::data::CSceneFigureInfo* pHall = nullptr;
    for (const auto* p : Scene().GetFrontFigures())
        if (p->strName == "hall") pHall = p;
    ASSERT_NE(nullptr, pHall);
    MoveTo(500, 250);
    CGameEffectSet* pSet = Scene().GetHoverEffects(pHall);
    ASSERT_NE(nullptr, pSet);
    EXPECT_TRUE(pSet->Test("glowA"));
    // One add for each name in the hall's "glowA;glowB". The moves that follow stay inside its
    // rectangle, x 380 to 640 and y 150 to 330, and so must add nothing.
    EXPECT_EQ(2, Adds(pSet));
    // Moving within the figure keeps its effects running.
    MoveTo(520, 260);
    MoveTo(600, 300);
    EXPECT_EQ(2, Adds(pSet));
    // The altar's rectangle, then back: the hall's effects start again.
    MoveTo(300, 200);
    MoveTo(500, 250);
    // The point (300, 200) lies in the altar's rectangle and outside the hall's. Coming back
    // starts both effects a second time in the same set, 2 + 2 = 4; the set is kept while the
    // cursor is away.
    EXPECT_EQ(4, Adds(pSet));
    EXPECT_EQ(2, Scene().GetHoverEffectSetCount());

    // A press over the hall enters it; the reset clears the press and the effects.
    Press(500, 250);
    EXPECT_EQ(1, Scene().GetMode());
    // Entering the hall drops the effect sets, so pSet must not be used from here on.
    EXPECT_EQ(0, Scene().GetHoverEffectSetCount());
    // A press over the totem altar opens the totem hall and hides the screen.
    kit.Shell().Dlg().PostMessage(WM_LBUTTONUP, 0, static_cast<LPARAM>((250 << 16) | 500));
    // The release has to be handled before the next press, because Press sends no release of its
    // own and the first press would still be open.
    kit.Shell().PumpAsApplication();
    kit.RunFrames(1);
    kit.ClearCommands();
    MoveTo(300, 200);
    Press(300, 200);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(1835, 0));
    EXPECT_FALSE(Scene().IsWindowVisible());
}

// The opening transition switched on, with a delay of 800 ms.
class CastleSceneTransitionTest : public CastleSceneTest {
protected:
    // Starts from the scene setup instead of an empty one, so the scene table is still written and
    // just the texts are added.
    static testkit::GalleryKitSetup TransitionSetup() {
        testkit::GalleryKitSetup setup = CastleSceneTest::SceneSetup();
        // Rows of text id and text. They replace three texts for this fixture: the switch, the
        // name of the effect that the hero's body has to carry, and the delay in milliseconds.
        setup.strTexts = "160679\t1\n160680\tCorpsEnter\n160685\t800\n";
        return setup;
    }
    CastleSceneTransitionTest() : CastleSceneTest(TransitionSetup()) {}
};

TEST_F(CastleSceneTransitionTest, TheOpeningTransitionFillsTheScreenAfterItsDelay) {
    kit.Command(1834, 0);
    kit.RunFrames(1);
    ASSERT_TRUE(Scene().IsWindowVisible());
    EXPECT_TRUE(Scene().IsTransitionPending());
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("CorpsEnter"));
    // The screen is already visible while the transition is pending, but its panels are not filled
    // yet, so the corps name is still empty.
    EXPECT_EQ(std::string(""), Text(CDlgCastleScene::IDC_CORPS_NAME));
    // Time moves only by hand: 700 ms is short of the 800 ms delay, and the 200 ms added later
    // make 900 ms, which is past it. The frames after each step give the screen the chance to
    // notice.
    kit.Shell().Clock().Advance(700);
    kit.RunFrames(2);
    EXPECT_TRUE(Scene().IsTransitionPending());
    kit.Shell().Clock().Advance(200);
    kit.RunFrames(2);
    EXPECT_FALSE(Scene().IsTransitionPending());
    EXPECT_EQ(std::string("Ember"), Text(CDlgCastleScene::IDC_CORPS_NAME));
}

}  // namespace castlescenetest
