// The hero's head portrait as it draws each frame of the game: its stamina
// bars, the low-life and PK alerts, the low-life warning lines, the level
// digits, the experience ball's fill, the effects the main window asks for,
// and the double click and the merge button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gfx/Surface.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgHeads.h"

namespace {

class RoleHeadTest : public ::testing::Test {
protected:
    static testkit::GalleryKitSetup HeadSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "127055\tYour life is low!\n340188\t8\n";
        return setup;
    }
    RoleHeadTest() : kit(HeadSetup()) {
        g_objHero.SetMaxLife(90);
        g_objHero.SetLife(90);
        kit.RunFrames(1);
    }
    ~RoleHeadTest() override {
        g_objHero.m_nEnergy = 0;
        g_objHero.m_nEnergyLimit = 100;
        g_objHero.m_idAttackTarget = 0;
        g_nPkMode = 0;
    }
    CDlgRoleHead& Head() { return GetDlgRoleHead(); }
    size_t LowLifeLines() {
        size_t n = 0;
        for (const CChatLine& line : testkit::ChatLines()) n += line.strText == "Your life is low!";
        return n;
    }
    // The life drops (or rises) to a value and a frame is drawn.
    void LifeTo(DWORD dwLife) {
        g_objHero.SetLife(dwLife);
        kit.RunFrames(1);
    }

    testkit::GalleryKit kit;
};

TEST_F(RoleHeadTest, StaminaUsesOneBarUpToAHundredAndThreeAbove) {
    const struct {
        int nStamina, nMax;
        int nFirst, nUpper, nBand;
        bool bThreeBars;
    } kCases[] = {
        {60, 100, 60, 0, 0, false},   // one bar, in percent
        {50, 80, 62, 0, 0, false},    // 50 of 80 is 62 %
        {120, 200, 100, 0, 120, true},
        {90, 200, 90, 0, 0, true},
        {250, 200, 100, 0, 200, true},  // above the maximum counts as the maximum
        {0, 101, 0, 0, 0, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nStamina << "/" << c.nMax);
        g_objHero.m_nEnergy = c.nStamina;
        g_objHero.m_nEnergyLimit = c.nMax;
        kit.RunFrames(1);
        EXPECT_EQ(Head().m_prgStamina.m_nValue, c.nFirst);
        EXPECT_EQ(Head().m_prgStamina.GetMax(), c.bThreeBars ? c.nMax : 100);
        EXPECT_EQ(Head().m_prgStaminaUpper.IsWindowVisible() != FALSE, c.bThreeBars);
        EXPECT_EQ(Head().m_prgStaminaBand.IsWindowVisible() != FALSE, c.bThreeBars);
        if (c.bThreeBars) {
            EXPECT_EQ(Head().m_prgStaminaUpper.m_nValue, c.nUpper);
            EXPECT_EQ(Head().m_prgStaminaBand.m_nValue, c.nBand);
        }
    }
    EXPECT_EQ(Head().m_staStaminaTip.GetTipText(), "SP:0/101");
}

TEST_F(RoleHeadTest, TheHerosStaminaComesWithItsAttributes) {
    // The server's attribute update of the hero (message 1017): stamina 40
    // (kind 9) of a maximum of 160 (kind 37).
    kit.Receive(testkit::PacketWriter(1017)
                    .U32(testkit::GalleryKit::HERO_ID)
                    .U32(2)
                    .U32(9).U32(40)
                    .U32(37).U32(160)
                    .Build());
    kit.RunFrames(1);
    EXPECT_EQ(Head().m_prgStamina.m_nValue, 40);
    EXPECT_EQ(Head().m_prgStamina.GetMax(), 160);
    EXPECT_TRUE(Head().m_prgStaminaUpper.IsWindowVisible()) << "a maximum above 100 takes the three bars";
    EXPECT_EQ(Head().m_staStaminaTip.GetTipText(), "SP:40/160");
}

TEST_F(RoleHeadTest, TheCounsellorsStaminaBonusBandsTheBarsAboveAHundred) {
    // The stamina counsellor (position 8) whose table row gives 30 more points.
    kit.Shell().Folder().Write("data/clientdata/35.tsv", "Position\tKey\tValue\tText\n80\t7\t30\tstamina\n");
    platform::data::ReloadDataLibraries();
    CCounsellorRecord record;
    record.nPosCode = 80;
    record.idItem = 9001;
    record.nValue = 7;
    GetCounsellorManager()->AddCounsellor(record);
    const struct {
        int nStamina;
        int nFirst, nUpper, nBand;
    } kCases[] = {
        {150, 100, 150, 130},  // above the band: the upper bar holds it all over the band
        {130, 100, 0, 130},    // up to 100 + bonus: the band bar alone
        {100, 100, 0, 0},
        {90, 90, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nStamina);
        g_objHero.m_nEnergy = c.nStamina;
        g_objHero.m_nEnergyLimit = 200;
        kit.RunFrames(1);
        EXPECT_EQ(Head().m_prgStamina.m_nValue, c.nFirst);
        EXPECT_EQ(Head().m_prgStaminaUpper.m_nValue, c.nUpper);
        EXPECT_EQ(Head().m_prgStaminaBand.m_nValue, c.nBand);
        EXPECT_TRUE(Head().m_prgStaminaBand.IsWindowVisible());
    }
    GetCounsellorManager()->ClearCounsellors();
}

TEST_F(RoleHeadTest, ALifeFallingToAThirdAlertsAndOtherChangesRunThePkCheck) {
    const struct {
        DWORD dwTo;
        bool bAttackerPlayer;
        int nPkMode;
        const char* pszEffect;  // null: no alert effect
    } kCases[] = {
        {30, false, 0, "interface006"},  // 30 of 90 is a third
        {31, true, 1, "PK-Alert"},       // above a third: a player attacked a hero in safe mode
        {31, true, 0, nullptr},          // not in safe mode
        {31, false, 1, nullptr},         // the attacker is no player
    };
    CPlayer* pPlayer = kit.AddPlayer(1000555, "Raider");
    ASSERT_NE(pPlayer, nullptr);
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "to " << c.dwTo << ", pk mode " << c.nPkMode);
        LifeTo(90);
        Head().DelEffect("");
        g_objHero.m_idAttackTarget = c.bAttackerPlayer ? 1000555 : 0;
        g_nPkMode = c.nPkMode;
        LifeTo(c.dwTo);
        EXPECT_EQ(Head().m_objPortraitEffect.Test("interface006") != 0, c.pszEffect && c.pszEffect[0] == 'i');
        EXPECT_EQ(Head().m_objPortraitEffect.Test("PK-Alert") != 0, c.pszEffect && c.pszEffect[0] == 'P');
        EXPECT_EQ(Head().m_ucAlertKind, !c.pszEffect ? 0 : c.pszEffect[0] == 'i' ? 1 : 2);
        // The alert lives for one frame.
        kit.RunFrames(1);
        EXPECT_EQ(Head().m_ucAlertKind, 0);
    }
}

TEST_F(RoleHeadTest, LowLifeWarnsAtMostEveryThreeSecondsAndAgainAtOnceAfterAShow) {
    g_objChatMsgManager.ClearLines(1);
    LifeTo(20);
    EXPECT_GE(LowLifeLines(), 1u);
    EXPECT_TRUE(Head().m_objDangerEffect.Test("Danger"));
    const DWORD dwFirst = Head().m_dwNextLowLifeWarn;
    EXPECT_GT(dwFirst, timeGetTime() + 2900);
    kit.RunFrames(100);  // 2 s: no new warning yet
    EXPECT_EQ(Head().m_dwNextLowLifeWarn, dwFirst);
    kit.RunFrames(60);
    const DWORD dwSecond = Head().m_dwNextLowLifeWarn;
    EXPECT_GT(dwSecond, dwFirst);
    // Shown again, it warns on the next frame.
    Head().ShowWindow(SW_HIDE);
    Head().ShowWindow(SW_SHOW);
    EXPECT_EQ(Head().m_dwNextLowLifeWarn, 0u);
    kit.RunFrames(1);
    EXPECT_GT(Head().m_dwNextLowLifeWarn, dwSecond);
    // At 30 % or above nothing is said.
    g_objChatMsgManager.ClearLines(1);
    LifeTo(27);
    kit.RunFrames(200);
    EXPECT_EQ(LowLifeLines(), 0u);
}

TEST_F(RoleHeadTest, TheLevelIsRecordedFirstAndALaterChangeShowsTheLevelUpEffect) {
    g_objHero.SetLevel(41);
    kit.RunFrames(1);
    Head().DelEffect("");
    g_objHero.SetLevel(42);
    kit.RunFrames(1);
    Head().DelEffect("");
    EXPECT_FALSE(Head().m_objPortraitEffect.Test("interface005"));
    EXPECT_EQ(Head().m_nLastLevel, g_objHero.GetLevel());
    g_objHero.SetLevel(105);
    kit.RunFrames(1);
    EXPECT_TRUE(Head().m_objPortraitEffect.Test("interface005"));
    EXPECT_EQ(Head().m_nLastLevel, 105);
    // Three digits 8 pixels apart, centred in their box.
    testkit::AniPainterRecorder painter;
    Head().DrawLevel();
    ASSERT_EQ(painter.Draws().size(), 3u);
    RECT rcBox;
    Head().m_staLevel.GetWindowRect(&rcBox);
    const int nFirst = rcBox.left + (rcBox.right - rcBox.left - 3 * 8) / 2;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(painter.Draws()[static_cast<size_t>(i)].x, nFirst + 8 * i);
        EXPECT_EQ(painter.Draws()[static_cast<size_t>(i)].y, rcBox.top);
    }
}

TEST_F(RoleHeadTest, TheExpBallFillsFromTheBottomAndAValueOutOfRangeDrawsEmpty) {
    CItem* pBall = new CItem(7001, 723000);
    pBall->SetKindName("Expball");
    g_objHero.SetEquipment(12, pBall);
    RECT rcBox;
    Head().m_staExpBall.GetWindowRect(&rcBox);
    // The ball's pixels near its top and its bottom on its middle column, as
    // drawn with a fill.
    auto pixels = [&](int nFill) {
        pBall->m_nStoredExp = nFill;
        kit.RunFrames(1);
        const platform::gfx::Surface& screen = kit.Shell().Screen();
        const int x = rcBox.left + 16;
        return std::make_pair(screen.Row(rcBox.top + 5)[x], screen.Row(rcBox.top + 27)[x]);
    };
    const auto empty = pixels(0);
    const auto full = pixels(100000);
    const auto half = pixels(50000);
    EXPECT_NE(full.first, empty.first);
    EXPECT_NE(full.second, empty.second);
    EXPECT_EQ(half.first, empty.first) << "half a ball leaves its top empty";
    EXPECT_EQ(half.second, full.second);
    EXPECT_EQ(pixels(100001), empty) << "a value above the full ball draws empty";
    EXPECT_EQ(pixels(-5), empty);
    g_objHero.SetEquipment(12, nullptr);
    delete pBall;
}

TEST_F(RoleHeadTest, EffectsComeOnceGoByNameOrAllAndWaitWhileNotAllowed) {
    Head().DelEffect("");
    Head().AddEffect("XPZD01", TRUE);
    Head().AddEffect("XPZD01", TRUE);
    EXPECT_TRUE(Head().m_objPortraitEffect.Test("XPZD01"));
    Head().DelEffect("XPZD01");
    EXPECT_FALSE(Head().m_objPortraitEffect.Test("XPZD01"));
    Head().m_bEffectsAllowed = FALSE;
    Head().AddEffect("autorun_end", FALSE);
    EXPECT_FALSE(Head().m_objPortraitEffect.Test("autorun_end"));
    // The soul effect does not ask.
    Head().ShowSoulEffect(TRUE);
    Head().ShowSoulEffect(FALSE);
    EXPECT_TRUE(Head().m_objPortraitEffect.Test("hunpo02"));
    EXPECT_TRUE(Head().m_objPortraitEffect.Test("hunpo01"));
    Head().DelEffect(nullptr);
    EXPECT_FALSE(Head().m_objPortraitEffect.Test("hunpo01"));
    Head().m_bEffectsAllowed = TRUE;
}

TEST_F(RoleHeadTest, TheTipsNameLifeManaAndStamina) {
    g_objHero.SetLife(45);
    g_objHero.m_nEnergy = 70;
    g_objHero.m_nEnergyLimit = 100;
    kit.RunFrames(1);
    EXPECT_EQ(Head().m_staLifeTip.GetTipText(), "HP:45/90");
    EXPECT_EQ(Head().m_staManaTip.GetTipText().rfind("MP:", 0), 0u);
    EXPECT_EQ(Head().m_staStaminaTip.GetTipText(), "SP:70/100");
    EXPECT_EQ(Head().m_prgLife.m_nValue, 45);
    EXPECT_EQ(Head().m_prgLife.GetMax(), 90);
    EXPECT_EQ(Head().m_staName.GetText(), g_objHero.GetName());
}

TEST_F(RoleHeadTest, ADoubleClickOnThePortraitOpensTheCharacterWindowAndTheMergeButtonPosts) {
    kit.Sent();
    kit.ClearCommands();
    RECT rc;
    Head().m_imgPortrait.GetWindowRect(&rc);
    const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
    kit.Shell().MoveGui(x, y);
    // The portrait is disabled: only its hover flag tells the dialog where the cursor is.
    Head().m_imgPortrait.m_bMouseOver = 1;
    MSG msg{};
    msg.message = WM_LBUTTONDBLCLK;
    Head().PreTranslateMessage(&msg);
    kit.Shell().Pump();
    EXPECT_TRUE(kit.GotCommand(4261, 0));
    const std::vector<std::string> sent = kit.Sent(2051);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U16(), 10);
    kit.ClickCtrl(Head(), CDlgRoleHead::IDC_AUTO_MERGE);
    kit.Shell().Pump();
    EXPECT_TRUE(kit.GotCommand(223, 1));
}

}  // namespace
