// The luck compose confirm: its advice lines in the information mode, the
// request of the compose mode and the drops its frames ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"

namespace luck_compose_confirm_test {

// Package indices: the item for composing goes into 0, the bestions into 1.
constexpr int kBag = 0, kBestions = 1;

// Opens the confirm for every test with nothing placed and no notice. The window, the holding
// flag, the role and the packages are global, so the destructor puts them back.
class LuckComposeConfirmTest : public ::testing::Test {
protected:
    LuckComposeConfirmTest() {
        // The window keeps its contents between uses, so the pair and the notice are cleared
        // before it is shown.
        Confirm().Clear();
        Confirm().SetNotice(FALSE);
        Confirm().ShowWindow(SW_SHOW);
        kit.RunFrames(1);
        kit.Sent();
    }
    ~LuckComposeConfirmTest() override {
        Confirm().ShowWindow(SW_HIDE);
        // The constructor does not choose a mode, so a test that leaves the information mode on
        // would change the tests that press OK without setting one.
        Confirm().SetMode(CDlgLuckComposeConfirm::MODE_COMPOSE);
        g_bHoldingIcon = 0;
        g_objHero.SetInteractRoleId(0);
        for (int nKind : {kBag, kBestions})
            if (CItemPackage* pPackage = g_objHero.GetPackage(nKind)) pPackage->Clear(TRUE);
    }
    static CDlgLuckComposeConfirm& Confirm() { return GetDlgLuckComposeConfirm(); }
    static CItem* Bestion(DWORD idItem, int nLuck) {
        CItem* pItem = testkit::PutBestion(idItem, 10700010, "Tide Crab", kBestions);
        // Slot 13 holds the luck that the advice is chosen by.
        pItem->SetBstAttr(13, static_cast<unsigned>(nLuck));
        return pItem;
    }
    std::vector<std::string> Advice() {
        const char* pszFirst = "";
        const char* pszSecond = "";
        // GetAdvice returns the number of lines and hands the texts out through the pointers, so
        // only the first n are taken.
        const int n = Confirm().GetAdvice(&pszFirst, &pszSecond);
        std::vector<std::string> lines;
        if (n >= 1) lines.push_back(pszFirst);
        if (n >= 2) lines.push_back(pszSecond);
        return lines;
    }

    testkit::GalleryKit kit;
};

TEST_F(LuckComposeConfirmTest, TheInformationModeAdvisesByLuck) {
    Confirm().SetMode(CDlgLuckComposeConfirm::MODE_INFORMATION);
    using Lines = std::vector<std::string>;
    EXPECT_EQ(Advice(), Lines{}) << "no bestion";
    struct Case {
        int luck;
        Lines lines;
    };
    DWORD idItem = 100;
    // The limits are 70 and 100: luck 69 gives no line, 70 and 99 give one, and 100 adds a second.
    for (const Case& c : {Case{69, {}}, Case{70, {GameText(141202)}}, Case{99, {GameText(141202)}},
                          Case{100, {GameText(141202), GameText(141203)}}}) {
        // A new id each round, since the earlier bestions stay in the package.
        Bestion(++idItem, c.luck);
        Confirm().PlaceBestion(idItem);
        EXPECT_EQ(Advice(), c.lines) << c.luck;
    }
    // The last bestion placed has luck 100, yet the notice's two lines appear in place of its
    // advice, so the notice takes precedence over luck.
    Confirm().SetNotice(TRUE);
    EXPECT_EQ(Advice(), (Lines{GameText(141200), GameText(141201)}));
    kit.RunFrames(1);  // the lines drawn
}

TEST_F(LuckComposeConfirmTest, OkSendsTheComposeOnlyWithBothPlacedAndARole) {
    Bestion(201, 80);
    testkit::PutInPackage(301, 1037179, kBag);
    // Set before the first press, so that only the missing item can hold the request back; the
    // second press then takes the role away with both placed.
    g_objHero.SetInteractRoleId(555);
    Confirm().PlaceBestion(201);
    kit.ClickCtrl(Confirm(), CDlgLuckComposeConfirm::IDC_OK);
    EXPECT_TRUE(kit.Sent(1010).empty());
    EXPECT_TRUE(Confirm().IsWindowVisible()) << "only the bestion: the window stays";
    Confirm().PlaceItem(301);
    g_objHero.SetInteractRoleId(0);
    kit.ClickCtrl(Confirm(), CDlgLuckComposeConfirm::IDC_OK);
    EXPECT_TRUE(kit.Sent(1010).empty());
    EXPECT_TRUE(Confirm().IsWindowVisible()) << "nobody to compose with: the window stays";
    g_objHero.SetInteractRoleId(555);
    kit.ClickCtrl(Confirm(), CDlgLuckComposeConfirm::IDC_OK);
    const std::vector<std::string> sent = kit.Sent(1010);
    // Checked with an assertion, because the reader below takes the first packet.
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // Offset 4 holds the role, 8 the bestion, 20 the composing item and 24 the 16-bit action 9760.
    r.Seek(4);
    EXPECT_EQ(r.U32(), 555u);
    EXPECT_EQ(r.U32(), 201u);
    r.Seek(20);
    EXPECT_EQ(r.U32(), 301u);
    EXPECT_EQ(r.U16(), 9760);
    EXPECT_FALSE(Confirm().IsWindowVisible());
}

TEST_F(LuckComposeConfirmTest, FramesAskForTheHeldItemOnlyInTheComposeMode) {
    struct Case {
        int mode;
        bool holding;
        bool posted;
    };
    for (const Case& c : {Case{CDlgLuckComposeConfirm::MODE_COMPOSE, true, true},
                          Case{CDlgLuckComposeConfirm::MODE_COMPOSE, false, false},
                          Case{CDlgLuckComposeConfirm::MODE_INFORMATION, true, false}}) {
        // Both frames must behave alike, so each case is tried on the head and on the item frame.
        for (int nFrame : {CDlgLuckComposeConfirm::IDC_HEAD, CDlgLuckComposeConfirm::IDC_ITEM}) {
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << " holding " << c.holding << " frame " << nFrame);
            Confirm().SetMode(c.mode);
            g_bHoldingIcon = c.holding ? 1 : 0;
            // Removes the command of the round before, which would otherwise be found again where
            // none is expected.
            kit.ClearCommands();
            kit.ClickCtrl(Confirm(), nFrame);
            kit.RunFrames(1);
            EXPECT_EQ(kit.GotCommand(19, 102), c.posted);
        }
    }
}

TEST_F(LuckComposeConfirmTest, CancelForgetsThePairAndHides) {
    Bestion(401, 120);
    testkit::PutInPackage(402, 1037179, kBag);
    Confirm().PlaceBestion(401);
    Confirm().PlaceItem(402);
    kit.ClickCtrl(Confirm(), CDlgLuckComposeConfirm::IDC_CANCEL);
    EXPECT_FALSE(Confirm().IsWindowVisible());
    Confirm().ShowWindow(SW_SHOW);
    // With a role set, the forgotten pair is the only thing left that can keep OK from sending.
    g_objHero.SetInteractRoleId(555);
    kit.ClickCtrl(Confirm(), CDlgLuckComposeConfirm::IDC_OK);
    EXPECT_TRUE(kit.Sent(1010).empty()) << "nothing placed any more";
    EXPECT_EQ(Confirm().GetCtrl(CDlgLuckComposeConfirm::IDC_NAME)->GetWindowTextString(), "");
}

}  // namespace luck_compose_confirm_test
