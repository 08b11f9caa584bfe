// The main panel's drawing, frame by frame on the virtual clock: the message
// icon's blink, the two experience bars with their catch-up and shift, the
// usable cells of the skill bar, the battle power's digits and its change
// over the button, and the experience text over the bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "map/LeaveMsg.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "role/RoleStatus.h"
#include "shell/MyShellDlg.h"
#include "social/LeaveMsgManager.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgMain.h"
#include "tests/support/AniPainterRecorder.h"
#include "views/BattlePowerManager.h"

namespace {

HotkeyInfo SkillEntry(int nSlot, int nType, DWORD idOwner, DWORD idObject) {
    HotkeyInfo e;
    e.nSlot = nSlot;
    e.nType = nType;
    e.idOwner = idOwner;
    e.idObject = idObject;
    e.nKey = static_cast<DWORD>(nSlot + 1);
    return e;
}

// The digit row 500, 700, 120 wide, 18 a digit; the change's digits 18 wide.
constexpr const char* kLayoutTexts =
    "127901\t500\n127902\t700\n127903\t120\n127904\t18\n127905\t18\n127906\t0\n"
    "290342\tTop level reached\n290343\tGained %s\n";

testkit::GalleryKitSetup ShowSetup() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = kLayoutTexts;
    setup.prepare = [](testkit::ClientFolder& folder) {
        folder.Write("data/clientdata/level.tsv",
                     "Kind\tLevel\tExp\tPoint\tUnits\n0\t44\t5000\t0\t0\n0\t45\t3000000000\t0\t0\n0\t60\t900000\t0\t0\n");
    };
    return setup;
}

// The sample client in the game on the sample map, frames drawn as the
// player sees them.
class MainPanelShowTest : public ::testing::Test {
protected:
    MainPanelShowTest() : kit(ShowSetup()) {
        g_objHero.SetLevel(45);
        g_objHero.SetExp(0);
        g_objHero.m_i64BarExp = 0;
        g_objHero.m_dwBarExpStep = 0;
        Panel().ClearQueuedItems();
        // The change of power the new level made is over.
        Settle();
    }
    ~MainPanelShowTest() override {
        Panel().ClearQueuedItems();
        GetLeaveMsgManager()->Clear();
        g_objHero.ClearPackages();
    }
    CDlgMain& Panel() { return GetDlgMain(); }
    // The data of the commands posted since the last call with that id.
    std::vector<DWORD> Posted(DWORD dwCmd) {
        kit.Shell().Pump();
        std::vector<DWORD> out;
        auto& received = kit.Shell().Dlg().received;
        for (const auto& m : received)
            if (m.message == WM_MY_MESSAGE && static_cast<DWORD>(m.wParam) == dwCmd) out.push_back(static_cast<DWORD>(m.lParam));
        received.clear();
        return out;
    }

    void Settle() {
        kit.RunFrames(1);
        while (Panel().m_dwPowerChangeStart != 0) kit.RunFrames(1);
    }
    // Sets the hero's level so that the total battle power is the value.
    void SetPower(int nPower) {
        const int nOther = GetBattlePowerManager()->GetTotalPower() - g_objHero.GetLevel();
        g_objHero.SetLevel(nPower - nOther);
        ASSERT_EQ(GetBattlePowerManager()->GetTotalPower(), nPower);
    }
    // A frame of a control animation.
    static const void* ControlFrame(const char* pszTitle, int nFrame) {
        platform::data::IDataAni* pAni = GameDataSetQuery()->GetDataAni(g_szControlAni, pszTitle, 1, 30000);
        return pAni ? pAni->GetFrame(nFrame) : nullptr;
    }
    // The battle-power digits drawn since the last clear: (digit, x, y).
    std::vector<std::vector<int>> PowerDigits() const {
        std::vector<std::vector<int>> out;
        for (size_t i = 0; i < painter.Draws().size(); ++i)
            for (int d = 0; d < 10; ++d)
                if (painter.Frames()[i] == ControlFrame("BattlePower", d))
                    out.push_back({d, painter.Draws()[i].x, painter.Draws()[i].y});
        return out;
    }

    testkit::GalleryKit kit;
    testkit::AniPainterRecorder painter;
};

TEST_F(MainPanelShowTest, TheMessageIconBlinksEvery600MsWhileAMessageWaits) {
    const int nTop = CMyBitmap::GetScreenHeight() - 110;
    kit.RunFrames(1);
    EXPECT_TRUE(painter.DrawsOf(ControlFrame("Message", 0)).empty());
    EXPECT_TRUE(painter.DrawsOf(ControlFrame("Message", 1)).empty());

    CLeaveMsg* pMsg = CreateLeaveMsg();
    pMsg->SetSender("Wren");
    pMsg->SetSenderKind(1);
    GetLeaveMsgManager()->Add(pMsg);
    // The first frame toggles at once; then every 600 ms.
    std::vector<int> vecShown;
    for (int i = 0; i < 70; ++i) {
        painter.Clear();
        kit.RunFrames(1);
        const auto on = painter.DrawsOf(ControlFrame("Message", 1));
        const auto off = painter.DrawsOf(ControlFrame("Message", 0));
        ASSERT_EQ(on.size() + off.size(), 1u) << i;
        const platform::data::CFrameDraw& draw = on.empty() ? off[0] : on[0];
        EXPECT_EQ(draw.x, 20);
        EXPECT_EQ(draw.y, nTop);
        vecShown.push_back(on.empty() ? 0 : 1);
    }
    // 20 ms frames: 30 frames a state.
    for (int i = 0; i < 70; ++i) EXPECT_EQ(vecShown[static_cast<size_t>(i)], (i / 30) % 2 == 0 ? 1 : 0) << i;

    // Read: nothing drawn and the period starts afresh.
    GetLeaveMsgManager()->Clear();
    painter.Clear();
    kit.RunFrames(1);
    EXPECT_TRUE(painter.DrawsOf(ControlFrame("Message", 0)).empty());
    EXPECT_TRUE(painter.DrawsOf(ControlFrame("Message", 1)).empty());
    EXPECT_EQ(Panel().m_dwMessageToggle, 0u);
}

TEST_F(MainPanelShowTest, TheExperienceBarsShiftALargeNeedAndCatchUpWithTheRealValue) {
    CHero& hero = g_objHero;
    CKvProgress& bar = Panel().m_progressExp;
    CKvProgress& target = Panel().m_progressExp2;
    // 3,000,000,000 needs a shift of 10 bits on both bars.
    hero.SetExp(1500000000LL);
    hero.m_i64BarExp = 1000000000LL;
    hero.m_dwBarExpStep = 100000000;
    kit.RunFrames(1);
    EXPECT_EQ(bar.GetMax(), 2929687);
    EXPECT_EQ(target.GetMax(), 2929687);
    EXPECT_EQ(target.m_nValue, 1464843);
    EXPECT_EQ(bar.m_nValue, static_cast<int>(1100000000LL >> 10));
    EXPECT_TRUE(bar.TestBgEffect("XPJ01"));
    // Four more steps reach the real value and the fifth passes it.
    kit.RunFrames(4);
    EXPECT_EQ(hero.m_i64BarExp, 1500000000LL);
    EXPECT_EQ(bar.m_nValue, 1464843);
    EXPECT_TRUE(bar.TestBgEffect("XPJ01"));
    // Caught up: no catch-up any more, the bar shows the real value.
    kit.RunFrames(1);
    EXPECT_EQ(hero.m_i64BarExp, 0);
    EXPECT_FALSE(bar.TestBgEffect("XPJ01"));
    EXPECT_EQ(bar.m_nValue, 1464843);

    // A small need is not shifted; a shown value of 0 has no effect.
    hero.SetLevel(44);
    hero.SetExp(1234);
    kit.RunFrames(1);
    EXPECT_EQ(bar.GetMax(), 5000);
    EXPECT_EQ(bar.m_nValue, 1234);
    EXPECT_FALSE(bar.TestBgEffect("XPJ01"));
    // A step that passes the real value stops at it.
    hero.m_i64BarExp = 1000;
    hero.m_dwBarExpStep = 500;
    kit.RunFrames(1);
    EXPECT_EQ(hero.m_i64BarExp, 1234);
    EXPECT_EQ(target.m_nValue, 1234);
}

TEST_F(MainPanelShowTest, FullXpWithTheXpStatusMarksTheFirstNineCells) {
    CHero& hero = g_objHero;
    auto marked = [this] {
        int n = 0;
        for (int i = 0; i < CDlgMain::QUICK_SLOT_AMOUNT; ++i) {
            const CGui3DEffect* pEffect = Panel().m_gridQuick.FindCellEffect(i);
            n += pEffect && pEffect->TestEffect("interface052");
        }
        return n;
    };
    hero.SetUserAttrib(35, 100);
    kit.RunFrames(1);
    EXPECT_EQ(marked(), 0);
    hero.AddStatus(StatusMask(102));
    hero.SetUserAttrib(35, 99);
    kit.RunFrames(1);
    EXPECT_EQ(marked(), 0);
    hero.SetUserAttrib(35, 100);
    kit.RunFrames(1);
    EXPECT_EQ(marked(), 9);
    hero.ClearStatus(StatusMask(102));
    hero.SetUserAttrib(35, 0);
}

TEST_F(MainPanelShowTest, ACreatureSkillWhoseItemLeftAsksForItsCellToGoUntilItIsGone) {
    // Cell 3 holds a creature skill of item 555, which the hero does not
    // have; cell 12 is off the page and is passed over, not the end.
    Panel().m_vecQuickSlot = {SkillEntry(12, 5, 556, 8001), SkillEntry(3, 5, 555, 8000)};
    Posted(235);
    kit.RunFrames(3);
    EXPECT_EQ(Posted(235), std::vector<DWORD>(1, 3u)) << "the command clears the cell, so it is asked once";
}

// --- the battle power --------------------------------------------------------------

TEST(MainPanelPowerTest, TheFirstPowerAfterEnteringStartsNothing) {
    // A power known from an earlier stay is forgotten.
    GetDlgMain().m_nLastPower = 12;
    testkit::GalleryKit kit;
    EXPECT_EQ(GetDlgMain().m_nLastPower, GetBattlePowerManager()->GetTotalPower());
    EXPECT_EQ(GetDlgMain().m_dwPowerChangeStart, 0u);
    EXPECT_FALSE(GetDlgMain().m_effPowerMain.Test("PowerUp"));
    EXPECT_FALSE(GetDlgMain().m_effPowerMain.Test("PowerDown"));
}

TEST_F(MainPanelShowTest, ARiseShowsItsDigitsOverTheButtonForTheTimeInsteadOfThePower) {
    CDlgMain& panel = Panel();
    SetPower(900);
    Settle();
    painter.Clear();
    kit.RunFrames(1);
    EXPECT_EQ(panel.m_nLastPower, 900);
    EXPECT_EQ(PowerDigits().size(), 3u);

    SetPower(1000);
    painter.Clear();
    kit.RunFrames(1);
    EXPECT_TRUE(panel.m_effPowerMain.Test("PowerUp"));
    EXPECT_TRUE(panel.m_effPowerSign.Test("PowerUpP"));
    EXPECT_TRUE(panel.m_effPowerDigit[0].Test("PowerUp1"));
    EXPECT_TRUE(panel.m_effPowerDigit[1].Test("PowerUp0"));
    EXPECT_TRUE(panel.m_effPowerDigit[2].Test("PowerUp0"));
    EXPECT_FALSE(panel.m_effPowerDigit[3].Test("PowerUp0"));
    EXPECT_EQ(panel.m_nPowerChangeDigits, 4 - 1);
    // 1,500 ms (text 127906 reads 0) without digits, then the digits again.
    const DWORD dwStart = panel.m_dwPowerChangeStart;
    ASSERT_NE(dwStart, 0u);
    EXPECT_TRUE(PowerDigits().empty());
    while (timeGetTime() - dwStart < 1480) kit.RunFrames(1);
    EXPECT_TRUE(PowerDigits().empty());
    kit.RunFrames(1);
    EXPECT_EQ(panel.m_dwPowerChangeStart, 0u);
    EXPECT_EQ(panel.m_nPowerChangeDigits, 0);
    EXPECT_TRUE(PowerDigits().empty());
    painter.Clear();
    kit.RunFrames(1);
    EXPECT_EQ(PowerDigits().size(), 4u);

    // A fall shows the falling names.
    SetPower(993);
    kit.RunFrames(1);
    EXPECT_TRUE(panel.m_effPowerMain.Test("PowerDown"));
    EXPECT_FALSE(panel.m_effPowerMain.Test("PowerUp"));
    EXPECT_TRUE(panel.m_effPowerSign.Test("PowerDownM"));
    EXPECT_TRUE(panel.m_effPowerDigit[0].Test("PowerDown7"));
}

TEST_F(MainPanelShowTest, AFiveDigitChangeAddsOnlyTheMainEffectAndTheDigitsStay) {
    CDlgMain& panel = Panel();
    SetPower(900);
    Settle();
    SetPower(900 + 12345);
    painter.Clear();
    kit.RunFrames(1);
    EXPECT_TRUE(panel.m_effPowerMain.Test("PowerUp"));
    EXPECT_FALSE(panel.m_effPowerSign.Test("PowerUpP"));
    EXPECT_EQ(panel.m_dwPowerChangeStart, 0u);
    EXPECT_EQ(panel.m_nPowerChangeDigits, 0);
    // 13245 in the same frame, centred in the row: 500 + (120 - 5 x 18) / 2.
    const std::vector<std::vector<int>> expected = {
        {1, 515, 700}, {3, 533, 700}, {2, 551, 700}, {4, 569, 700}, {5, 587, 700}};
    EXPECT_EQ(PowerDigits(), expected);
    // The button's picture is the table's for the power.
    EXPECT_STREQ(panel.m_btnBattlePower.GetBackGroundAni(), "BattlePower_Btn2");
}

// --- the experience text -------------------------------------------------------------

TEST_F(MainPanelShowTest, TwoClicksOnTheExperienceBarShowThenHideTheText) {
    CDlgMain& panel = Panel();
    RECT rcPanel{0, 0, 0, 0};
    panel.GetWindowRect(&rcPanel);
    const int nX = rcPanel.left + (panel.m_rcExpBar.left + panel.m_rcExpBar.right) / 2;
    const int nY = rcPanel.top + (panel.m_rcExpBar.top + panel.m_rcExpBar.bottom) / 2;
    kit.RunFrames(1);

    kit.Shell().ClickScreen(nX, nY);
    kit.RunFrames(1);
    EXPECT_TRUE(panel.m_staExpValue.IsWindowVisible());
    EXPECT_EQ(panel.m_staExpValue.GetText(), "Gained 0");
    kit.RunFrames(10);
    kit.Shell().ClickScreen(nX, nY);
    kit.RunFrames(1);
    EXPECT_FALSE(panel.m_staExpValue.IsWindowVisible());

    // Asked again later and left alone, it hides about a second after it showed.
    kit.RunFrames(100);
    kit.Shell().ClickScreen(nX, nY);
    kit.RunFrames(2);
    EXPECT_TRUE(panel.m_staExpValue.IsWindowVisible());
    kit.RunFrames(45);
    EXPECT_TRUE(panel.m_staExpValue.IsWindowVisible());
    kit.RunFrames(10);
    EXPECT_FALSE(panel.m_staExpValue.IsWindowVisible());
}

TEST_F(MainPanelShowTest, TheGainShowsWithCommasAndIsTakenAsSeenBelowTheTopLevel) {
    CDlgMain& panel = Panel();
    CHero& hero = g_objHero;
    panel.ToggleExpText(0);
    hero.SetExp(1000);
    hero.SetShownExp(1000);
    kit.RunFrames(1);
    hero.SetExp(1235567);
    kit.RunFrames(1);
    EXPECT_TRUE(panel.m_staExpValue.IsWindowVisible());
    EXPECT_EQ(panel.m_staExpValue.GetText(), "Gained 1,234,567");
    EXPECT_EQ(hero.GetShownExp(), 1235567);
    // The text goes a second after the gain.
    kit.RunFrames(51);
    EXPECT_FALSE(panel.m_staExpValue.IsWindowVisible());

    // At the top level the gain stays unseen and the text says so.
    hero.SetLevel(60);
    hero.SetExp(1300000);
    kit.RunFrames(1);
    EXPECT_EQ(panel.m_staExpValue.GetText(), "Top level reached");
    EXPECT_EQ(hero.GetShownExp(), 1235567);
}

}  // namespace
