// The selected role's head portrait as the game shows it: its background by
// the bars and level it shows, the bar numbers under the cursor, hiding once
// the target is gone or off the screen, the player menu on a right click and
// the menu's trade, spar, family and cancel choices.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "role/GamePlayerSet.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "social/RelationRequestHelper.h"
#include "ui/system/DlgConfirm.h"
#include "ui/character/DlgHeads.h"

namespace {

using Posted = std::vector<std::pair<DWORD, DWORD>>;

class TargetHeadTest : public ::testing::Test {
protected:
    TargetHeadTest() { kit.RunFrames(1); }
    ~TargetHeadTest() override {
        g_objHero.m_nAccountLock = 0;
        g_objHero.ClearFamilyMembers();
        g_objHero.SetFamilyInfo(0, 0);
    }
    CDlgTargetHead& Head() { return GetDlgTargetHead(); }
    // The selector's choice reaches the head as command 4301 does.
    void Select(OBJID id) {
        PostCmd(4301, id);
        kit.RunFrames(1);
        Commands();
    }
    // The commands posted to the main window since the last call, with their data.
    Posted Commands() { return m_newCommands(); }
    bool GotPosted(DWORD dwCmd, DWORD dwData) {
        for (const auto& c : Commands())
            if (c.first == dwCmd && c.second == dwData) return true;
        return false;
    }
    // A menu choice as the menu reports it.
    void Choose(int nType) {
        Head().m_dlgMenu.OnItem(nType);
        kit.Shell().PumpAsApplication();
    }
    CPlayer* AddPlayer(OBJID id, int nLevel, DWORD dwMaxLife, DWORD dwMaxMana) {
        CPlayer* p = kit.AddPlayer(id, "Other", 22, 20);
        p->SetLevel(nLevel);
        p->SetMaxLife(dwMaxLife);
        p->SetLife(dwMaxLife);
        p->SetMaxMana(dwMaxMana);
        p->SetMana(dwMaxMana);
        return p;
    }

    testkit::GalleryKit kit;
    testkit::NewCommands m_newCommands{kit};
};

TEST_F(TargetHeadTest, TheBackgroundSectionCountsTheBarsAndALevel) {
    const struct {
        const char* pszCase;
        OBJID id;
        int nLevel;
        DWORD dwMaxLife, dwMaxMana;
        int nSection;
        bool bMonsterHead;
    } kCases[] = {
        {"a player with life, mana and a level", 1000123, 30, 500, 200, 2, false},
        {"a monster with life only and no level", 400123, 0, 900, 0, 4, true},
        {"a role with no bars and no level", 900123, 0, 0, 0, 3, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        CPlayer* pRole = AddPlayer(c.id, c.nLevel, c.dwMaxLife, c.dwMaxMana);
        EXPECT_EQ(Head().SetupHead(*pRole), c.nSection);
        EXPECT_EQ(Head().m_imgMonster.IsWindowVisible() != FALSE, c.bMonsterHead);
        EXPECT_EQ(Head().m_imgPerson.IsWindowVisible() != FALSE, !c.bMonsterHead);
        EXPECT_EQ(Head().m_imgLevelBk.IsWindowVisible() != FALSE, c.nLevel > 0);
        EXPECT_EQ(Head().m_prgMana.IsWindowVisible() != FALSE, c.dwMaxMana > 0);
        EXPECT_FALSE(Head().m_prgStamina.IsWindowVisible()) << "only the hero's stamina is known";
    }
    // The hero has all three bars: with its level that is section 3.
    g_objHero.SetLevel(40);
    g_objHero.SetMaxLife(400);
    g_objHero.SetMaxMana(100);
    g_objHero.m_nEnergyLimit = 150;
    g_objHero.m_nEnergy = 170;
    EXPECT_EQ(Head().SetupHead(g_objHero), 3);
    EXPECT_EQ(Head().m_prgStamina.m_nValue, 150) << "stamina above its maximum shows full";
    g_objHero.m_nEnergy = 0;
    g_objHero.m_nEnergyLimit = 100;
}

TEST_F(TargetHeadTest, ATargetShowsUntilItIsGoneOrOffTheScreen) {
    AddPlayer(1000123, 30, 500, 200);
    Select(1000123);
    ASSERT_TRUE(Head().IsWindowVisible());
    EXPECT_EQ(Head().GetTargetId(), 1000123u);
    EXPECT_EQ(Head().m_staName.GetWindowTextString(), "Other");
    EXPECT_EQ(Head().GetLevel(), 30);
    // Far away on the map: off the screen.
    CPlayer* pRole = GetPlayerSet().GetPlayer(1000123, TRUE);
    pRole->CRole::SetCellPos(200, 200);
    testing::internal::CaptureStderr();
    kit.RunFrames(1);
    const std::string strErr = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Head().IsWindowVisible());
    EXPECT_NE(strErr.find("[HeadAttack] CheckDistance Fail!"), std::string::npos) << strErr;
    // Id 0 hides the head too.
    pRole->CRole::SetCellPos(22, 20);
    Select(1000123);
    EXPECT_TRUE(Head().IsWindowVisible());
    Select(0);
    EXPECT_FALSE(Head().IsWindowVisible());
}

TEST_F(TargetHeadTest, TheManaBarUnderTheCursorShowsItsNumbersAlone) {
    AddPlayer(1000123, 30, 500, 200);
    Select(1000123);
    RECT rc{};
    Head().m_prgMana.GetWindowRect(&rc);
    POINT pt{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ::ClientToScreen(kit.Shell().Dlg().GetSafeHwnd(), &pt);
    SetCursorPos(pt.x, pt.y);
    kit.RunFrames(1);
    EXPECT_TRUE(Head().m_staManaText.IsWindowVisible());
    EXPECT_EQ(Head().m_staManaText.GetWindowTextString(), "MP:200/200");
    EXPECT_FALSE(Head().m_staLifeText.IsWindowVisible());
    EXPECT_FALSE(Head().m_staStaminaText.IsWindowVisible());
}

TEST_F(TargetHeadTest, ARightClickOpensThePlayerMenuForPlayersOnly) {
    AddPlayer(400123, 5, 900, 0);
    Select(400123);
    kit.RightClickCtrl(Head(), CDlgTargetHead::IDC_NAME);
    EXPECT_FALSE(Head().IsMenuOpen());
    AddPlayer(1000123, 30, 500, 200);
    Select(1000123);
    kit.RightClickCtrl(Head(), CDlgTargetHead::IDC_NAME);
    EXPECT_TRUE(Head().IsMenuOpen());
    EXPECT_TRUE(Head().m_dlgMenu.IsWindowVisible());
    kit.RightClickCtrl(Head(), CDlgTargetHead::IDC_NAME);
    EXPECT_FALSE(Head().IsMenuOpen());
}

TEST_F(TargetHeadTest, MenuChoicesTradeSparInviteAndCancel) {
    AddPlayer(1000123, 30, 500, 200);
    Select(1000123);
    kit.Sent();
    // Trade under the account lock only asks for the lock's window.
    g_objHero.m_nAccountLock = 1;
    Choose(CDlgTargetHead::MENU_TRADE);
    EXPECT_TRUE(GotPosted(3204, 0));
    EXPECT_TRUE(kit.Sent().empty());
    g_objHero.m_nAccountLock = 0;

    // Spar: the combat request (hero, target, 1), then 191 with 271.
    Choose(CDlgTargetHead::MENU_SPAR);
    const std::vector<std::string> sent = kit.Sent(1030);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), g_objHero.GetRoleId());
    EXPECT_EQ(r.U32(), 1000123u);
    EXPECT_EQ(r.U16(), 1u);
    EXPECT_TRUE(GotPosted(191, 271));

    // A family leader with six counted members is told the family is full.
    g_objHero.SetFamilyInfo(77, 100);
    for (OBJID id = 1; id <= 6; ++id) {
        CFamilyMemberInfo member{};
        member.idRole = 2000 + id;
        g_objHero.AddFamilyMember(&member);
    }
    kit.Sent();
    Choose(CDlgTargetHead::MENU_FAMILY);
    EXPECT_TRUE(GotPosted(1086, 0));
    EXPECT_TRUE(kit.Sent().empty()) << "nobody is invited";

    // A player who asked not to be bothered again today gets the confirm box instead.
    g_objHero.ClearFamilyMembers();
    GetRelationRequestHelper()->OwnedCache().AddToListB(1000123, 5);
    kit.Sent();
    Choose(CDlgTargetHead::MENU_TRADE);
    EXPECT_TRUE(GetDlgConfirm().IsWindowVisible());
    EXPECT_EQ(GetDlgConfirm().GetConfirmType(), 999999);
    EXPECT_TRUE(kit.Sent().empty());
    GetRelationRequestHelper()->OwnedCache().RemoveFromListB(1000123, 5);
    GetDlgConfirm().ShowWindow(SW_HIDE);

    // Cancel: the head goes and the selection with it.
    g_objHero.GetTargetSelector().SetTargetIdRaw(1000123);
    Choose(CDlgTargetHead::MENU_CANCEL);
    EXPECT_FALSE(Head().IsWindowVisible());
    EXPECT_EQ(g_objHero.GetTargetSelector().GetTargetId(), 0u);
}

}  // namespace
