// The XP skill and revive bar as the game reaches it: the XP skills shown when
// the XP is full (command 1037), the revive pictures of a dead hero and the
// requests their presses and the 50 s timer send, the protection mode.
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "platform/gfx/MyBitmap.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgXpBar.h"
#include "ui/main/DlgMain.h"
#include "views/PkGame.h"

namespace {

// The tests put skills into the hero's list, bring the bar up in its XP, revive or protection
// mode, and check the slots, the posted commands and the action packets that follow. XP mode needs
// the skills and a full charge in place before command 1037; the revive pictures depend on hero
// state set before ShowRevive. Bar, hero and PK state are global, so the fixture resets them after
// a test. The helper hands a new skill to the hero and returns what the hero finds under that
// type.
CMagic* GiveXpMagic(DWORD idType, DWORD dwKind = 1, DWORD dwWeapon = 0) {
    MagicTypeRecord info{};
    info.idMagicType = idType;
    info.dwKind = dwKind;
    info.dwWeaponType = dwWeapon;
    g_objHero.InsertMagic(new CMagic(info), 0);
    return g_objHero.GetMagic(idType);
}

class XpBarTest : public ::testing::Test {
protected:
    // Starts with no skills, so the slots hold just what a test gives. Profession 20 is one for
    // which a skill's weapon class is not checked.
    XpBarTest() {
        g_objHero.ClearMagic();
        g_objHero.SetProfession(20);
    }
    ~XpBarTest() override {
        Bar().ShowRevive(0);
        Bar().ShowWindow(SW_HIDE);
        Bar().m_bXpActive = FALSE;
        g_objHero.ClearMagic();
        g_objHero.m_ucReviveReady = 0;
        g_objHero.m_nToggleState = 0;
        g_objHero.SetVipLevel(0);
        GetPkGame()->SetState(0);
        for (int nPos : {4, 5}) {
            CItem* pItem = g_objHero.GetEquipment(nPos);
            // The slot is emptied before the item is deleted, so the hero does not keep a pointer
            // to freed memory. An empty slot yields null, which delete accepts.
            g_objHero.SetEquipment(nPos, nullptr);
            delete pItem;
        }
    }
    CDlgXpBar& Bar() { return GetDlgXpBar(); }
    // The action codes of the action messages the client sent.
    std::vector<int> SentActions() {
        std::vector<int> out;
        // Reading empties the record, so a second call returns only what was sent since the first.
        for (const std::string& packet : kit.Sent(1010)) {
            testkit::PacketReader r(packet);
            r.Seek(24);
            out.push_back(r.U16());
        }
        return out;
    }

    testkit::GalleryKit kit;
    // Declared after the kit because it is built from it, and members are constructed in order of
    // declaration.
    testkit::NewCommands commands{kit};
};

TEST_F(XpBarTest, AFullChargeShowsTheXpSkillsAndAPressAsksForOne) {
    for (DWORD t : {1401u, 1402u, 1403u}) GiveXpMagic(t);
    g_objHero.SetUserAttrib(35, 100);
    kit.Command(1037);
    kit.RunFrames(1);
    ASSERT_TRUE(Bar().IsWindowVisible());
    EXPECT_EQ(Bar().GetMode(), CDlgXpBar::MODE_XP);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Bar().Slot(i).IsWindowVisible()) << i;
    EXPECT_FALSE(Bar().Slot(3).IsWindowVisible());
    commands();
    // Controls 1186, 1187 and 1188 are slots 0, 1 and 2, so this press falls on the third skill
    // given, 1403.
    kit.ClickCtrl(Bar(), 1188);  // slot 2, taken on the press
    bool bAsked = false;
    for (const auto& c : commands()) bAsked = bAsked || (c.first == 78 && c.second == 1403);
    EXPECT_TRUE(bAsked);
    // The main window's choice shrinks the bar to that skill.
    Bar().SelectXpSkill(1403);
    RECT rc{};
    Bar().GetWindowRect(&rc);
    // A left edge 105 from the right and a width of 50 leave 55 pixels free at the right, the same
    // margin as the wide revive bar: 205 - 150 = 55.
    EXPECT_EQ(rc.left, CMyBitmap::GetScreenWidth() - 105);
    EXPECT_EQ(rc.right - rc.left, 50);
    EXPECT_EQ(Bar().m_idSelected, 1403u);
    EXPECT_EQ(Bar().GetSlotType(0), 1403u);
    // Enter and Escape on the bar do nothing.
    EXPECT_EQ(Bar().WindowProc(WM_COMMAND, IDCANCEL, 0), 1);
    EXPECT_TRUE(Bar().IsWindowVisible());
}

TEST_F(XpBarTest, AWeaponSkillOfAWarriorNeedsItsWeaponClass) {
    g_objHero.SetProfession(10);
    // The skill's weapon class 400 is not matched literally: the cases accept types 410001 and
    // 420999 but refuse 400001.
    CMagic* pMagic = GiveXpMagic(1401, 1, 400);
    ASSERT_NE(pMagic, nullptr);
    const struct {
        DWORD idWeapon4, idWeapon5;
        bool bUsable;
    } kCases[] = {
        {410001, 0, true}, {420999, 0, true}, {400001, 0, false}, {0, 410500, true}, {0, 0, false},
        {400001, 410500, false},  // only the first item found is tested
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.idWeapon4 << " " << c.idWeapon5);
        const std::pair<int, DWORD> worn[] = {{4, c.idWeapon4}, {5, c.idWeapon5}};
        for (const auto& w : worn) {
            // The old item is freed and its slot overwritten at once, so the test can go through
            // the cases without leaking items.
            delete g_objHero.GetEquipment(w.first);
            g_objHero.SetEquipment(w.first, w.second ? new CItem(700000 + w.second, w.second) : nullptr);
        }
        EXPECT_EQ(Bar().IsXpUsable(*pMagic) != 0, c.bUsable);
    }
    // The hero still wears the last case's pair, which was refused for profession 10.
    g_objHero.SetProfession(20);
    EXPECT_TRUE(Bar().IsXpUsable(*pMagic)) << "other professions need no weapon";
}

TEST_F(XpBarTest, AVipHeroGetsThreeRevivePicturesThatAskForTheirKinds) {
    // These four settings must precede ShowRevive, which chooses the pictures from them. With only
    // the ready flag set, as in the next test, the plain picture takes slot 0.
    g_objHero.SetVipLevel(5);
    GetPkGame()->SetState(1);
    g_objHero.m_nToggleState = 1;
    g_objHero.m_ucReviveReady = 1;
    Bar().ShowRevive(1);
    kit.RunFrames(1);
    RECT rc{};
    Bar().GetWindowRect(&rc);
    EXPECT_EQ(rc.left, CMyBitmap::GetScreenWidth() - 205);
    EXPECT_EQ(rc.right - rc.left, 150);
    EXPECT_EQ(rc.bottom - rc.top, 150);
    EXPECT_STREQ(Bar().Slot(0).GetTitle(), "viprelive1");
    EXPECT_STREQ(Bar().Slot(1).GetTitle(), "relive");
    EXPECT_STREQ(Bar().Slot(2).GetTitle(), "Image140");
    kit.Sent();
    kit.ClickCtrl(Bar(), 1186);
    kit.ClickCtrl(Bar(), 1187);
    EXPECT_EQ(SentActions(), (std::vector<int>{9859, 9687}));
    // Slot 2 asks only of a hero dead long enough: the timer runs on and asks
    // for the plain revive.
    kit.ClickCtrl(Bar(), 1188);
    EXPECT_TRUE(SentActions().empty());
    // A timer id other than zero means the countdown survived the press.
    EXPECT_NE(Bar().m_idReviveTimer, 0u);
    kit.Shell().Clock().Advance(51000);
    kit.RunFrames(2);
    EXPECT_EQ(SentActions(), std::vector<int>{9552});
}

TEST_F(XpBarTest, FiftySecondsWithoutAChoiceAskForThePlainRevive) {
    g_objHero.m_ucReviveReady = 1;
    Bar().ShowRevive(1);
    EXPECT_STREQ(Bar().Slot(0).GetTitle(), "Image140");
    kit.Sent();
    // 49 s stays just short of the limit and 2 s more makes 51 s, so the request is pinned between
    // the two.
    kit.Shell().Clock().Advance(49000);
    kit.RunFrames(1);
    EXPECT_TRUE(SentActions().empty());
    kit.Shell().Clock().Advance(2000);
    kit.RunFrames(2);
    EXPECT_EQ(SentActions(), std::vector<int>{9552});
    // Longer than another full period, so a timer still running would ask again.
    kit.Shell().Clock().Advance(60000);
    kit.RunFrames(2);
    EXPECT_TRUE(SentActions().empty()) << "asked once";
}

TEST_F(XpBarTest, ProtectionHidesTheChosenSkillAndBringsItBackWhileTheXpLasts) {
    for (DWORD t : {1401u, 1402u}) GiveXpMagic(t);
    g_objHero.SetUserAttrib(35, 100);
    kit.Command(1037);
    Bar().SelectXpSkill(1402);
    ASSERT_EQ(Bar().m_idSelected, 1402u);
    commands();
    // Command 1609 starts the protection and 1608 ends it. The chosen skill must survive in
    // between, as ending it posts 3934 and 78 with that skill's type.
    kit.Command(1609);
    EXPECT_EQ(Bar().GetMode(), CDlgXpBar::MODE_PROTECTION);
    EXPECT_STREQ(Bar().Slot(0).GetTitle(), "ReliveEgis");
    commands();
    kit.Command(1608);
    const std::vector<std::pair<DWORD, DWORD>> posted = commands();
    bool b3934 = false, b78 = false;
    for (const auto& c : posted) {
        b3934 = b3934 || (c.first == 3934 && c.second == 1402);
        b78 = b78 || (c.first == 78 && c.second == 1402);
    }
    EXPECT_TRUE(b3934);
    EXPECT_TRUE(b78);
    EXPECT_EQ(Bar().GetMode(), CDlgXpBar::MODE_XP);
    EXPECT_TRUE(Bar().IsWindowVisible());
    // After the XP period: protection ends with the bar hidden.
    kit.Command(1609);
    // Clearing the flag by hand plays the end of the XP period during protection, so 1608 finds no
    // skill to bring back.
    Bar().m_bXpActive = FALSE;
    kit.Command(1608);
    EXPECT_FALSE(Bar().IsWindowVisible());
}

}  // namespace
