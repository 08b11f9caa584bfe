// The totem hall opened by command 1835 and filled by the server's pillar
// lists: pillars of the shown type rise to their level with their marks, the
// scene scrolls only when it is wider than the view, and the pillars' and
// hall's buttons ask the server or open the neighbouring totem windows; the
// battle-power window shows the ranking page of a clicked pillar.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "base/ServerClock.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputDelivery.h"
#include "social/SyndicateManager.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/TotemLists.h"
#include "ui/creatures/DlgTotemBattlePower.h"
#include "ui/creatures/DlgTotemHall.h"

namespace totem_hall_test {

using Hall = CDlgTotemHall;
using Power = CDlgTotemBattlePower;
constexpr DWORD kSyn = 77, kOtherSyn = 91;
// A day in the middle of a month, so that "tomorrow" is the next day.
constexpr DWORD kNoon = 1781870400;  // 2026-06-19 12:00 UTC

using Pillar = testkit::TotemPillarRecord;

class TotemHallTest : public ::testing::Test {
protected:
    TotemHallTest() : commands(kit) {
        kit.DeclineStartOffer();
        SyncServerClock(kNoon, 0);
        CSyndicateManager& syn = *g_objHero.GetSynMgr();
        syn.SetSynId(kSyn);
        syn.SetRank(1000);
        syn.SetFund(0);
        GetPetTotemManager()->SetTotemState(0);
        kit.Sent();
    }
    ~TotemHallTest() override {
        Dlg().ShowWindow(SW_HIDE);
        GetDlgTotemBattlePower().ShowWindow(SW_HIDE);
        CSyndicateManager& syn = *g_objHero.GetSynMgr();
        syn.SetSynId(0);
        syn.SetRank(0);
        syn.SetFund(0);
        syn.SetSceneOrgId(0);
        GetPetTotemManager()->RebuildList();
        GetPetTotemManager()->ClearRank();
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        SyncServerClock(0, 0);
    }
    static Hall& Dlg() { return GetDlgTotemHall(); }
    static const CTotemPillar& At(int i) { return *Dlg().GetPillar(i); }
    static bool Shown(CJxDialog& dlg, int nId) { return dlg.GetCtrl(nId)->IsWindowVisible(); }
    static std::string Text(CJxDialog& dlg, int nId) { return dlg.GetCtrl(nId)->GetWindowTextString(); }
    static POINT Centre(const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }
    // The hall opened and the server's list of its type arrived; every pillar grown.
    void Open(int nMode, const std::vector<Pillar>& pillars, DWORD idSyn = kSyn) {
        kit.Command(1835, static_cast<DWORD>(nMode));
        Answer(1, idSyn, pillars);
    }
    void Answer(int nType, DWORD idSyn, const std::vector<Pillar>& pillars) {
        kit.Receive(testkit::TotemPillarList(nType, idSyn, pillars));
        kit.RunFrames(3);
        kit.RunFrames(140);
    }
    // The mouse moved to a screen point as the window system tells it.
    void MoveTo(int x, int y) {
        kit.Shell().MoveScreen(x, y);
        platform::ui::PostButtonMessage(WM_MOUSEMOVE, POINT{x, y});
        kit.Shell().PumpAsApplication();
    }
    void PressAt(POINT pt) {
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        kit.Shell().PressScreen(pt.x, pt.y);
        kit.RunFrames(1);
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        kit.Shell().ReleaseScreen(pt.x, pt.y);
        kit.RunFrames(1);
    }
    // The action codes and data words of the action messages sent since the last call.
    std::vector<std::pair<int, uint32_t>> Actions() {
        std::vector<std::pair<int, uint32_t>> out;
        for (const std::string& p : kit.Sent(1010)) {
            testkit::PacketReader r(p);
            r.Seek(24);
            const int nAction = r.U16();
            r.Seek(20);
            out.emplace_back(nAction, r.U32());
        }
        return out;
    }
    bool Posted(const std::vector<std::pair<DWORD, DWORD>>& got, DWORD dwCmd, DWORD dwData) {
        return std::find(got.begin(), got.end(), std::make_pair(dwCmd, dwData)) != got.end();
    }
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.prepare = [](testkit::ClientFolder& folder) {
            std::string strLayout = "TypeKey\tPillar\tName\tKey\tFacing\tHoverWidth\tHoverHeight\tModelX\tModelY\tStarHeight\n";
            for (int i = 0; i < 10; ++i)
                strLayout += "Warrior\t" + std::to_string(10700010 + i) + "\tPillar " + std::to_string(i) + "\t" +
                             std::to_string(7001 + i) + "\t2\t60\t120\t0\t-20\t140\n";
            strLayout += "Mage\t10700110\tOwl pillar\t7101\t2\t60\t120\t0\t-20\t140\n";
            strLayout += "Mage\t10700123\tMoth pillar\t7102\t2\t60\t120\t0\t-20\t140\n";
            folder.Write("data/roledataex/totempillar.tsv", strLayout);
        };
        setup.strTexts = "160657\t2\n160658\t400\n160659\t8\n129336\t3\n160665\t%s hall\n";
        return setup;
    }()};
    testkit::NewCommands commands;
};

TEST_F(TotemHallTest, ThePillarsRiseToTheirLevelWithTheMarksOfIt) {
    const DWORD dwToday = 20260619, dwTomorrow = 20260620, dwLater = 20260622;
    Open(0, {{7001, 8, 50, 0, 0, true},
             {7002, 3, 40, 2, dwLater, true},  // level 3 and two blessings: level 5
             {7003, 0, 10, 0, 0, true},
             {7004, 0, 0, 0, 0, false},
             {7006, 7, 120, 3, dwToday, true},  // a gap where 7005 has no record
             {7007, 2, 0, 1, dwTomorrow, true},
             {9999, 4, 0, 0, 0, true}});  // a key the layout lacks
    EXPECT_EQ(Actions(), (std::vector<std::pair<int, uint32_t>>{{9839, 1}})) << "the warrior list asked for";
    ASSERT_TRUE(Dlg().IsWindowVisible());
    EXPECT_EQ(Dlg().GetMode(), 0);
    EXPECT_EQ(Dlg().GetType(), Hall::TYPE_WARRIOR);
    EXPECT_STREQ(Dlg().GetTypeKey(), "Warrior");
    ASSERT_EQ(Dlg().GetPillarAmount(), 6);
    const struct {
        int nIndex, nX, nHeight;
        const char* pszLevel;
        bool bTop;
    } kPillars[] = {
        {0, 50, 400, "TJ03", true},   // level 8
        {1, 170, 250, "TJ02", false}, // 5 with its blessings
        {2, 290, 45, "TJ01", false},  // a creature at level 0
        {3, 410, 30, "TJ01", false},  // open, no creature
        {4, 650, 400, "TJ02", true},  // 7 + 3 = 10: at most 8 levels high
        {5, 770, 150, "TJ01", false},
    };
    for (const auto& p : kPillars) {
        SCOPED_TRACE(p.nIndex);
        EXPECT_EQ(At(p.nIndex).nX, p.nX);
        EXPECT_EQ(At(p.nIndex).nHeight, p.nHeight);
        EXPECT_EQ(At(p.nIndex).nDirection, 0);
        TotemPillarEffects& e = *Dlg().GetPillarEffects(p.nIndex);
        EXPECT_TRUE(e.effLevel.Test(p.pszLevel));
        EXPECT_EQ(e.effLevel.Test("TJ04") != 0, p.bTop);
    }
    EXPECT_EQ(Dlg().GetScene()->nWidth, 6 * 120 + 50);
    EXPECT_TRUE(Dlg().GetPillarEffects(4)->effStar.Test("hundredstar"));
    EXPECT_FALSE(Dlg().GetPillarEffects(0)->effStar.Test("hundredstar"));

    // Blessings ending today or tomorrow, and later; one mark each, inside the pillar.
    const struct {
        int nIndex, nMarks;
        const char* pszMark;
    } kMarks[] = {{1, 2, "current2"}, {4, 3, "current1"}, {5, 1, "current1"}, {0, 0, ""}};
    for (const auto& m : kMarks) {
        SCOPED_TRACE(m.nIndex);
        TotemPillarEffects& e = *Dlg().GetPillarEffects(m.nIndex);
        for (int k = 0; k < TotemPillarEffects::BLESS_MARKS; ++k)
            EXPECT_EQ(k < m.nMarks && e.effBless[k].Test(m.pszMark) != 0, k < m.nMarks) << k;
    }
    EXPECT_EQ(Text(Dlg(), Hall::IDC_HEADER), "Syndicate hall");
}

TEST_F(TotemHallTest, ANarrowSceneNeverScrollsAndAWideOneStopsShortOfItsEnds) {
    kit.Command(1835, 0);
    Answer(1, kSyn, {{7101, 1, 0, 0, 0, true}});
    kit.Sent();
    // Two mage pillars: the type's list is asked for, and the answer rebuilds the scene.
    kit.ClickCtrl(Dlg(), Hall::IDC_MAGE);
    EXPECT_EQ(Actions(), (std::vector<std::pair<int, uint32_t>>{{9839, 2}}));
    Answer(2, kSyn, {{7101, 1, 0, 0, 0, true}, {7102, 2, 0, 0, 0, true}});
    ASSERT_EQ(Dlg().GetPillarAmount(), 2);
    EXPECT_EQ(Dlg().GetScene()->nWidth, 290);
    RECT rc{};
    Dlg().GetWindowRect(&rc);
    const int yMiddle = (rc.top + rc.bottom) / 2;
    kit.Shell().MoveScreen(rc.right - 5, yMiddle);
    kit.RunFrames(5);
    EXPECT_EQ(Dlg().GetScene()->nScroll, 0) << "zone";
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    kit.Shell().PressScreen(rc.left + 400, yMiddle);
    MoveTo(rc.left + 100, yMiddle);
    MoveTo(rc.left + 700, yMiddle);
    kit.RunFrames(2);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    kit.Shell().ReleaseScreen(rc.left + 700, yMiddle);
    EXPECT_EQ(Dlg().GetScene()->nScroll, 0) << "drag";

    // Ten warrior pillars are wider than the view: the right zone scrolls by
    // the step until one more step would show past the end.
    kit.ClickCtrl(Dlg(), Hall::IDC_WARRIOR);
    std::vector<Pillar> warriors;
    for (int i = 0; i < 10; ++i) warriors.push_back(Pillar{static_cast<DWORD>(7001 + i), i % 9, 0, 0, 0, true});
    Answer(1, kSyn, warriors);
    const CTotemHallScene& s = *Dlg().GetScene();
    ASSERT_EQ(s.nWidth, 1250);
    kit.Shell().MoveScreen(rc.right - 5, yMiddle);
    kit.RunFrames(40);
    EXPECT_EQ(s.nScroll, 224) << "8 pixels a frame, never up to 1250 - 1024";
    EXPECT_GT(s.nBackOffset, 0);
    kit.Shell().MoveScreen(rc.left + 5, yMiddle);
    kit.RunFrames(40);
    EXPECT_EQ(s.nScroll, 8) << "a step that would reach 0 is not taken";
    // Dragging moves the scene by the mouse's way, kept inside it.
    kit.Shell().MoveScreen(rc.left + 400, yMiddle);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    kit.Shell().PressScreen(rc.left + 400, yMiddle);
    MoveTo(rc.left + 500, yMiddle);
    EXPECT_EQ(s.nScroll, 108);
    MoveTo(rc.left + 1000, yMiddle);
    EXPECT_EQ(s.nScroll, 226) << "kept inside the scene";
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    kit.Shell().ReleaseScreen(rc.left + 500, yMiddle);
}

TEST_F(TotemHallTest, PillarButtonsOpenBlessAndRankForAManagerOfTheOwnSyndicate) {
    Open(0, {{7001, 0, 0, 0, 0, false}, {7002, 3, 40, 0, 0, true}, {7003, 5, 40, 1, 20260630, true}});
    kit.Sent();
    const CTotemPillar open = At(0), plain = At(1), blessed = At(2);
    ASSERT_GT(open.rcTurnOn.right, open.rcTurnOn.left);
    EXPECT_EQ(open.rcParticular.right, 0) << "no ranking without a creature";
    ASSERT_GT(plain.rcAddHold.right, plain.rcAddHold.left);
    ASSERT_GT(plain.rcParticular.right, plain.rcParticular.left);

    // Opening a pillar costs the syndicate's fund: 5,000,000 below grade 8.
    commands();
    PressAt(Centre(open.rcTurnOn));
    auto got = commands();
    EXPECT_TRUE(Posted(got, 543, 0));
    EXPECT_FALSE(Posted(got, 414, 7001));
    g_objHero.GetSynMgr()->SetFund(5000000);
    PressAt(Centre(open.rcTurnOn));
    EXPECT_TRUE(Posted(commands(), 414, 7001));

    // Blessing: the first one asks to pay, further ones ask first.
    PressAt(Centre(plain.rcAddHold));
    EXPECT_TRUE(Posted(commands(), 431, 7002));
    PressAt(Centre(blessed.rcAddHold));
    EXPECT_TRUE(Posted(commands(), 430, 7003));

    // The pillar's ranking: the first page asked for and the battle-power window told.
    kit.Sent();
    PressAt(Centre(plain.rcParticular));
    EXPECT_EQ(Actions(), (std::vector<std::pair<int, uint32_t>>{{9840, 7002}}));
    EXPECT_TRUE(Posted(commands(), 546, 7002));
    EXPECT_EQ(GetDlgTotemBattlePower().m_nPillarKey, 7002);

    // A member below rank 900 sees no opening or blessing buttons.
    g_objHero.GetSynMgr()->SetRank(500);
    kit.RunFrames(1);
    EXPECT_EQ(At(0).rcTurnOn.right, 0);
    EXPECT_EQ(At(1).rcAddHold.right, 0);
    EXPECT_GT(At(1).rcParticular.right, 0);
}

TEST_F(TotemHallTest, TheSyndicateCityHidesRegistrationAndAsksForTheViewedSyndicate) {
    g_objHero.GetSynMgr()->SetSceneOrgId(kOtherSyn);
    Open(1, {{7001, 0, 0, 0, 0, false}, {7002, 3, 40, 0, 0, true}}, kOtherSyn);
    EXPECT_EQ(Actions(), (std::vector<std::pair<int, uint32_t>>{{9849, 1}}));
    ASSERT_EQ(Dlg().GetPillarAmount(), 2);
    EXPECT_FALSE(Shown(Dlg(), Hall::IDC_REGISTER));
    EXPECT_FALSE(Shown(Dlg(), Hall::IDC_REG_QUERY));
    EXPECT_EQ(At(0).rcTurnOn.right, 0) << "another syndicate's pillar is not opened from here";
    EXPECT_EQ(At(1).rcAddHold.right, 0);
    commands();
    kit.ClickCtrl(Dlg(), Hall::IDC_REGISTER);
    kit.ClickCtrl(Dlg(), Hall::IDC_REG_QUERY);
    auto got = commands();
    EXPECT_FALSE(Posted(got, 1421, 0));
    EXPECT_FALSE(Posted(got, 544, 0));
    kit.Sent();
    PressAt(Centre(At(1).rcParticular));
    const auto sent = kit.Sent(1010);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 1u) << "page 1";
    EXPECT_EQ(r.U32(), kOtherSyn);
    r.Seek(20);
    EXPECT_EQ(r.U32(), 7002u);
    r.Seek(24);
    EXPECT_EQ(r.U16(), 9850);
    // Closing the city's hall goes back through the main window.
    kit.ClickCtrl(Dlg(), Hall::IDC_CLOSE);
    EXPECT_TRUE(Posted(commands(), 469, 0));
}

TEST_F(TotemHallTest, TheHallsButtonsReachTheOtherTotemWindowsAndHidingFreesTheScene) {
    Open(0, {{7001, 2, 0, 0, 0, true}});
    commands();
    kit.ClickCtrl(Dlg(), Hall::IDC_REGISTER);
    kit.ClickCtrl(Dlg(), Hall::IDC_REG_QUERY);
    kit.ClickCtrl(Dlg(), Hall::IDC_SECRET);
    auto got = commands();
    EXPECT_TRUE(Posted(got, 1421, 0));
    EXPECT_TRUE(Posted(got, 544, 0));
    EXPECT_TRUE(Posted(got, 540, 0));
    kit.Sent();
    kit.ClickCtrl(Dlg(), Hall::IDC_RANKING);
    got = commands();
    EXPECT_TRUE(Posted(got, 471, 5));
    EXPECT_TRUE(Posted(got, 555, 0));
    bool bRankingAsked = false;
    for (const std::string& p : kit.Sent()) bRankingAsked |= testkit::PacketReader(p).Type() != 1010;
    EXPECT_TRUE(bRankingAsked);
    // A type already held is shown again without asking.
    kit.ClickCtrl(Dlg(), Hall::IDC_WARRIOR);
    EXPECT_TRUE(Actions().empty());
    EXPECT_EQ(Dlg().GetPillarAmount(), 1);
    kit.ClickCtrl(Dlg(), Hall::IDC_CLOSE);
    got = commands();
    EXPECT_FALSE(Dlg().IsWindowVisible());
    EXPECT_EQ(Dlg().GetScene(), nullptr);
    EXPECT_TRUE(Posted(got, 554, 0));
    EXPECT_TRUE(Posted(got, 633, 0));
}

TEST_F(TotemHallTest, AnOpenedPillarRisesWithTheNextListAndAnUnchangedOneStays) {
    Open(0, {{7001, 0, 0, 0, 0, false}, {7002, 3, 0, 0, 0, true}});
    g_objHero.GetSynMgr()->SetFund(5000000);
    kit.Command(415, 7001);
    EXPECT_TRUE(Dlg().m_bLevelChanged);
    EXPECT_EQ(Dlg().GetRisingPillar(), 10700010);
    EXPECT_TRUE(At(0).bFlash);
    // The answer registers a creature on the opened pillar: it starts again from the ground.
    kit.Receive(testkit::TotemPillarList(1, kSyn, {{7001, 2, 0, 0, 0, true}, {7002, 3, 0, 0, 0, true}}));
    kit.RunFrames(2);
    EXPECT_FALSE(Dlg().m_bLevelChanged);
    EXPECT_LT(At(0).nHeight, 30);
    EXPECT_EQ(At(0).nTarget, 100);
    EXPECT_TRUE(Dlg().GetPillarEffects(0)->effLevel.Test("bstbook_uplev"));
    kit.RunFrames(60);
    EXPECT_EQ(At(0).nHeight, 100);
    EXPECT_EQ(At(1).nHeight, 150) << "the other pillar is not rebuilt";
    // A level that dropped lets the pillar fall.
    kit.Command(550, 7002);
    Dlg().m_bLevelChanged = TRUE;
    Answer(1, kSyn, {{7001, 2, 0, 0, 0, true}, {7002, 1, 0, 0, 0, true}});
    EXPECT_EQ(At(1).nHeight, 50);
}

TEST_F(TotemHallTest, TheBattlePowerPageShowsThePillarItsBlessingsAndTheRankingRows) {
    Open(0, {{7002, 6, 40, 3, 20260705, true}});
    PressAt(Centre(At(0).rcParticular));
    Power& power = GetDlgTotemBattlePower();
    EXPECT_FALSE(power.IsWindowVisible()) << "shown when the page arrives";
    kit.Receive(testkit::TotemRankPage(1, 3, kSyn, {{1, 4, 300, 6200, "Ember Fox", "Aldo"}, {2, 9, 150, 5100, "Ash Wolf", "Brin"}}));
    kit.RunFrames(2);
    ASSERT_TRUE(power.IsWindowVisible());
    EXPECT_EQ(power.m_nPage, 1);
    EXPECT_EQ(Text(power, Power::IDC_POWER), "8") << "level 6 and 3 blessings: at most 8";
    EXPECT_NE(Text(power, Power::IDC_BLESS_INFO).find("battle power 8"), std::string::npos)
        << Text(power, Power::IDC_BLESS_INFO);
    EXPECT_EQ(Text(power, Power::IDC_BLESS_END), "Blessed until 7/5");
    const std::vector<std::string> kFirst = {"1", "4", "300", "Ember Fox", "62", "Aldo"};
    for (int c = 0; c < Power::COLUMNS; ++c) {
        EXPECT_EQ(Text(power, Power::CELL_IDS[0][c]), kFirst[static_cast<size_t>(c)]) << c;
        EXPECT_TRUE(Shown(power, Power::HEADER_IDS[c])) << c;
        for (int r = 2; r < Power::ROWS; ++r) EXPECT_EQ(Text(power, Power::CELL_IDS[r][c]), "") << r << c;
    }
    EXPECT_FALSE(Shown(power, Power::IDC_PREV)) << "page 1";
    EXPECT_TRUE(Shown(power, Power::IDC_NEXT));
    EXPECT_TRUE(Shown(power, Power::IDC_BLESS));

    // The next page is asked for; the page moves only when it arrives.
    kit.Sent();
    kit.ClickCtrl(power, Power::IDC_NEXT);
    EXPECT_EQ(Actions(), (std::vector<std::pair<int, uint32_t>>{{9840, 7002}}));
    EXPECT_EQ(power.m_nPage, 1);
    kit.Receive(testkit::TotemRankPage(3, 3, kSyn, {{11, 30, 10, 5000, "Moss Toad", "Cai"}}));
    kit.RunFrames(2);
    EXPECT_EQ(power.m_nPage, 3);
    EXPECT_TRUE(Shown(power, Power::IDC_PREV));
    EXPECT_FALSE(Shown(power, Power::IDC_NEXT)) << "the last page";
    EXPECT_EQ(Text(power, Power::CELL_IDS[1][3]), "") << "the second page's rows are gone";
    commands();
    kit.ClickCtrl(power, Power::IDC_BLESS);
    EXPECT_TRUE(Posted(commands(), 430, 7002)) << "blessed already: asks first";

    // Another syndicate's list never offers the blessing; its pages go by the viewed syndicate.
    g_objHero.GetSynMgr()->SetSceneOrgId(kOtherSyn);
    kit.Receive(testkit::TotemRankPage(2, 3, kOtherSyn, {}));
    kit.RunFrames(2);
    EXPECT_FALSE(Shown(power, Power::IDC_BLESS));
    EXPECT_EQ(Text(power, Power::CELL_IDS[0][0]), "") << "an empty page";
    kit.Sent();
    kit.ClickCtrl(power, Power::IDC_PREV);
    EXPECT_EQ(Actions(), (std::vector<std::pair<int, uint32_t>>{{9850, 7002}}));

    // The introduction mode shows only its text.
    power.m_nPageMode = Power::MODE_INTRO;
    power.ShowPage();
    EXPECT_EQ(Text(power, Power::IDC_TITLE), "The totem hall");
    EXPECT_FALSE(Text(power, Power::IDC_INTRO).empty());
    EXPECT_FALSE(Shown(power, Power::HEADER_IDS[0]));
    EXPECT_EQ(Text(power, Power::IDC_POWER), "");
    commands();
    kit.ClickCtrl(power, Power::IDC_HELP);
    EXPECT_TRUE(Posted(commands(), 653, 0x00060001));
}

}  // namespace totem_hall_test
