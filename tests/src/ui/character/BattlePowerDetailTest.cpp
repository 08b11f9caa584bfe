// The battle power breakdown as the player opens it: the main bar's button
// shows the hero's own power, following it every frame, with the creatures
// out, the guide and details buttons; the server's detail of an inspected
// player opens it in viewed mode, the final power drawn as digits.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "tests/support/DialogKit.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgBattlePowerDetail.h"
#include "ui/character/DlgBattlePowerOther.h"
#include "ui/main/DlgMain.h"

namespace {

using Posted = std::vector<std::pair<DWORD, DWORD>>;

// The viewed player's detail as the server sends it: the sixteen bytes in
// four words, then one creature record a text.
std::string ViewedDetail(const std::vector<int>& bytes, short sOthers, const std::vector<std::string>& creatures) {
    BYTE block[16] = {};
    for (size_t i = 0; i < bytes.size() && i < 13; ++i) block[i] = static_cast<BYTE>(bytes[i]);
    block[14] = static_cast<BYTE>(static_cast<unsigned short>(sOthers) & 0xFF);
    block[15] = static_cast<BYTE>(static_cast<unsigned short>(sOthers) >> 8);
    testkit::PacketWriter w(2061);
    w.U8(1).Zeros(7);
    for (int k = 0; k < 4; ++k)
        w.U32(static_cast<uint32_t>(block[4 * k]) | static_cast<uint32_t>(block[4 * k + 1]) << 8 |
              static_cast<uint32_t>(block[4 * k + 2]) << 16 | static_cast<uint32_t>(block[4 * k + 3]) << 24);
    w.Strings(creatures);
    return w.Build();
}

class BattlePowerDetailTest : public ::testing::Test {
protected:
    ~BattlePowerDetailTest() override {
        for (DWORD id : m_vecCreature) {
            g_objHero.RemoveAttachedPet(id);
            g_objHero.DelPackageItem(id, true);
        }
        g_objHero.SetLevel(1);
    }
    CDlgBattlePowerDetail& Detail() { return GetDlgBattlePowerDetail(); }
    std::string Text(int nId) { return Detail().Sta(nId)->GetWindowTextString(); }
    Posted Commands() { return m_newCommands(); }
    bool GotPosted(DWORD dwCmd, DWORD dwData) {
        for (const auto& c : Commands())
            if (c.first == dwCmd && c.second == dwData) return true;
        return false;
    }
    // A creature item of the package, out with the hero.
    CItem* CreatureOut(DWORD id, const char* pszName, int nGrade, bool bDead) {
        ItemTypeInfo info{};
        GetItemTypeData()->SetItemType(10700001, info);
        CItem* pItem = new CItem;
        pItem->Create(id, 10700001);
        pItem->SetPetName(pszName);
        pItem->SetGrade(nGrade);
        pItem->GetPetInfo()->dwDead = bDead ? 1 : 0;
        EXPECT_EQ(g_objHero.AddPackageItem(pItem, false, false), 1);
        g_objHero.AddAttachedPet(id);
        m_vecCreature.push_back(id);
        return pItem;
    }

    testkit::GalleryKit kit;
    testkit::NewCommands m_newCommands{kit};
    std::vector<DWORD> m_vecCreature;
    CItem* m_pMoss = nullptr;
};

TEST_F(BattlePowerDetailTest, TheMainBarButtonShowsTheHerosOwnPowerAndFollowsIt) {
    g_objHero.SetLevel(30);
    kit.ClickCtrl(GetDlgMain(), 1615);
    kit.RunFrames(1);
    ASSERT_TRUE(Detail().IsWindowVisible());
    EXPECT_NE(Detail().GetMode(), 0);
    EXPECT_EQ(Text(CDlgBattlePowerDetail::IDC_LEVEL_TEXT), "Lv. 30");
    EXPECT_EQ(Text(CDlgBattlePowerDetail::IDC_LEVEL_VALUE), "+30");
    EXPECT_EQ(Text(CDlgBattlePowerDetail::IDC_CREATURE_TOTAL), "+0") << "no creature out";
    EXPECT_EQ(Text(2171), "");
    EXPECT_EQ(Text(CDlgBattlePowerDetail::IDC_MINIMUM_TEXT), "Incomplete") << "nothing is worn";
    EXPECT_TRUE(Detail().Btn(CDlgBattlePowerDetail::IDC_GUIDE_OTHERS)->IsWindowVisible());
    EXPECT_EQ(Text(CDlgBattlePowerDetail::IDC_FINAL_VALUE), std::to_string(Detail().GetPower()));
    // Every frame follows the hero.
    g_objHero.SetLevel(31);
    kit.RunFrames(1);
    EXPECT_EQ(Text(CDlgBattlePowerDetail::IDC_LEVEL_VALUE), "+31");

    const struct {
        int nButton;
        DWORD dwCmd, dwData;
    } kButtons[] = {
        {CDlgBattlePowerDetail::IDC_GUIDE_BASICS, 653, 0},
        {CDlgBattlePowerDetail::IDC_GUIDE_EQUIPMENT, 653, 0x00001}, {CDlgBattlePowerDetail::IDC_GUIDE_CREATURES, 653, 0x10001},
        {CDlgBattlePowerDetail::IDC_GUIDE_OTHERS, 653, 0x90001},
    };
    for (const auto& b : kButtons) {
        SCOPED_TRACE(b.nButton);
        Commands();
        // The guide the last button opened lies over the breakdown: the player closes it first.
        testkit::CloseWindowsOver(Detail(), b.nButton);
        kit.ClickCtrl(Detail(), b.nButton);
        EXPECT_TRUE(GotPosted(b.dwCmd, b.dwData));
    }
    // Closing clears the values and the guide buttons.
    testkit::CloseWindowsOver(Detail(), CDlgBattlePowerDetail::IDC_CLOSE);
    kit.ClickCtrl(Detail(), CDlgBattlePowerDetail::IDC_CLOSE);
    EXPECT_FALSE(Detail().IsWindowVisible());
    EXPECT_EQ(Detail().GetPower(), 0);
    EXPECT_EQ(Text(CDlgBattlePowerDetail::IDC_LEVEL_VALUE), "");
    EXPECT_FALSE(Detail().Btn(CDlgBattlePowerDetail::IDC_GUIDE_OTHERS)->IsWindowVisible());

    // The details button opens the other sources in the breakdown's place.
    kit.ClickCtrl(GetDlgMain(), 1615);
    kit.RunFrames(1);
    Commands();
    kit.ClickCtrl(Detail(), CDlgBattlePowerDetail::IDC_DETAILS);
    EXPECT_TRUE(GotPosted(287, 0x10001));
    kit.RunFrames(1);
    EXPECT_FALSE(Detail().IsWindowVisible());
    EXPECT_TRUE(GetDlgBattlePowerOther().IsWindowVisible());
}

TEST_F(BattlePowerDetailTest, TheDetailsPanelsCommandTogglesTheBreakdownInOwnMode) {
    kit.Command(903);
    kit.RunFrames(1);
    ASSERT_TRUE(Detail().IsWindowVisible());
    EXPECT_EQ(Detail().GetMode(), 1);
    kit.Command(903);
    kit.RunFrames(1);
    EXPECT_FALSE(Detail().IsWindowVisible());
}

TEST_F(BattlePowerDetailTest, OnlyThreeCreaturesGetLinesButEveryOneCountsTheDeadToo) {
    CreatureOut(810001, "Ember", 3000, false);
    CreatureOut(810002, "Ash", 2000, true);
    m_pMoss = CreatureOut(810003, "Moss", 0, false);
    CreatureOut(810004, "Flint", 4000, false);
    kit.ClickCtrl(GetDlgMain(), 1615);
    kit.RunFrames(1);
    ASSERT_TRUE(Detail().IsWindowVisible());
    const struct {
        int nLine;
        const char *pszName, *pszState, *pszValue;
    } kLines[] = {{0, "Ember", "3 stars", "+3"}, {1, "Ash", "Dead", "+2"}, {2, "Moss", nullptr, "+0"}};
    for (const auto& l : kLines) {
        SCOPED_TRACE(l.pszName);
        EXPECT_EQ(Text(CDlgBattlePowerDetail::s_aCreatureName[l.nLine]), l.pszName);
        // Without stars the line shows the item's own star text.
        EXPECT_EQ(Text(CDlgBattlePowerDetail::s_aCreatureState[l.nLine]),
                  l.pszState ? l.pszState : m_pMoss->GetTypeDesc());
        EXPECT_EQ(Text(CDlgBattlePowerDetail::s_aCreatureValue[l.nLine]), l.pszValue);
    }
    EXPECT_EQ(Text(CDlgBattlePowerDetail::IDC_CREATURE_TOTAL), "+9") << "the fourth counts without a line";
    // The final power holds the bonuses listed above it: level 1 and the creatures' 9.
    EXPECT_EQ(Detail().GetPower(), 1 + 9);
}

TEST_F(BattlePowerDetailTest, TheServersDetailOpensTheViewedModeAndANegativePowerDrawsItsDigitsOnly) {
    // level, base, quality, fit count, fit, minimum value, minimum, holes, hole power, gems, gem power,
    // quality gems, quality-gem power; other sources -3.
    kit.Receive(ViewedDetail({40, 40, 5, 3, 6, 2, 4, 1, 2, 2, 3, 1, 1}, -3,
                             {"Ember 2000 10 1 12", "Ash 0 0 0 7"}));
    kit.RunFrames(2);
    ASSERT_TRUE(Detail().IsWindowVisible()) << "command 1632 opens the breakdown";
    EXPECT_EQ(Detail().GetMode(), 0);
    EXPECT_EQ(Text(2171), "Ember");
    EXPECT_EQ(Text(2176), "2000 stars");
    EXPECT_EQ(Text(2177), "Dead");
    EXPECT_EQ(Text(CDlgBattlePowerDetail::IDC_CREATURE_TOTAL), "+19");
    EXPECT_EQ(Text(CDlgBattlePowerDetail::IDC_LEVEL_TEXT), "Lv. 40");
    EXPECT_EQ(Text(CDlgBattlePowerDetail::IDC_MINIMUM_TEXT), "Incomplete") << "the viewed dummy wears nothing";
    EXPECT_EQ(Text(CDlgBattlePowerDetail::IDC_MINIMUM_VALUE), "+4");
    EXPECT_EQ(Text(CDlgBattlePowerDetail::IDC_OTHERS_VALUE), "-3");
    EXPECT_EQ(Text(CDlgBattlePowerDetail::IDC_EQUIPMENT_TOTAL), "+21");
    EXPECT_EQ(Detail().GetPower(), 77);
    EXPECT_FALSE(Detail().Btn(CDlgBattlePowerDetail::IDC_GUIDE_OTHERS)->IsWindowVisible()) << "own mode only";
    // The details button asks the server for the other sources.
    kit.Sent();
    kit.ClickCtrl(Detail(), CDlgBattlePowerDetail::IDC_DETAILS);
    EXPECT_EQ(kit.Sent(1015).size(), 1u);

    // -5: the digit 5 alone, placed as if the text were two characters wide.
    Detail().ShowWindow(SW_HIDE);
    kit.Receive(ViewedDetail({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -5, {}));
    kit.RunFrames(1);
    ASSERT_EQ(Detail().GetPower(), -5);
    testkit::AniPainterRecorder painter;
    Detail().Show();
    RECT rc{};
    Detail().GetWindowRect(&rc);
    std::vector<int> vecDigitX;
    for (const auto& draw : painter.Draws())
        if (draw.y == rc.top + 328) vecDigitX.push_back(draw.x);
    EXPECT_EQ(vecDigitX, std::vector<int>{rc.left + 160 + (140 - 2 * 13) / 2});
}

}  // namespace
