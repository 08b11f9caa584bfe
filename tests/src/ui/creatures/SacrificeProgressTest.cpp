// The sacrifice progress window: a creature carried onto a head is checked
// and offered for the fitting bar, the confirmations send the sacrifices, the
// server's gains fill the bars step by step, the last percent of the 20-star
// bar is paid in magic stones and the reward is claimed and taken away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemBestionAttr.h"
#include "items/SacrificeRequester.h"
#include "platform/gui/JxProgress.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/DlgStarProgressReward.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"
#include "tests/support/HeroPurse.h"

namespace sacrifice_test {

using Dlg = CDlgStarProgressReward;
constexpr DWORD kType = 10710981;  // of the sacrifice line
constexpr DWORD kOtherType = 10710501;
constexpr DWORD kCreature = 7300;
constexpr int kHeadUpperLeft = 3247;

// A request of message 1035: its action and the two values after it.
struct Request {
    int nAction;
    DWORD dwFirst;
    DWORD dwSecond;
    bool operator==(const Request& o) const { return nAction == o.nAction && dwFirst == o.dwFirst && dwSecond == o.dwSecond; }
};

class SacrificeProgressTest : public ::testing::Test {
protected:
    SacrificeProgressTest() {
        g_objHero.SetLevel(100);
        GetSacrificeMgr()->Clear();
        kit.Sent();
    }
    ~SacrificeProgressTest() override {
        testkit::CloseBox();
        W().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        CHero& hero = g_objHero;
        hero.ClearPets(0);
        hero.ClearPackages();
        testkit::SetHeroStones(0);
        hero.SetLevel(1);
        GetSacrificeMgr()->Clear();
        GetCounsellorManager()->ClearCounsellors();
    }
    static Dlg& W() { return GetDlgStarProgressReward(); }
    // A carried creature of the hero: its item in the creature package, its role in the roster.
    static CItem* Creature(int nStars, int nLevel = 80, DWORD idType = kType, DWORD idItem = kCreature) {
        CItem* pItem = testkit::PutBestion(idItem, idType, "Ash Wolf", 1);
        pItem->SetBstAttr(bestion::ATTR_STAR, static_cast<unsigned long long>(nStars * 1000 + 400));
        pItem->SetBstAttr(bestion::ATTR_LEVEL, static_cast<unsigned long long>(nLevel));
        pItem->SetBstAttr(bestion::ATTR_LIFE, 100);
        CPet* pPet = new CPet;
        pPet->SetID(2000000000u + idItem);
        pPet->SetItemId(idItem);
        g_objHero.AddPetRole(pPet, 0);
        return pItem;
    }
    // The server tells the progress (action 7), which opens the window.
    void Open(int n21, int n20) {
        Receive(7, kit.HERO_ID, static_cast<DWORD>(n21), static_cast<DWORD>(n20));
        ASSERT_TRUE(W().IsWindowVisible());
    }
    void Receive(int nAction, DWORD dwHero, DWORD dwFirst, DWORD dwSecond) {
        testkit::PacketWriter w(1035);
        w.U16(static_cast<uint16_t>(nAction)).U16(1).U32(dwHero).U32(dwFirst).U32(dwSecond);
        kit.Receive(w.Build());
        kit.RunFrames(2);
    }
    // The creature carried from the creature panel, put down on a head.
    void DropOn(int nHead, DWORD idItem = kCreature) {
        testkit::CloseBox();
        kit.Shell().Dlg().GetHeld().dwGridCode = 63;
        kit.Shell().Dlg().GetHeld().dwKey = idItem;
        g_bHoldingIcon = 1;
        kit.ClearCommands();
        kit.ClickCtrl(W(), nHead);
        kit.RunFrames(2);
    }
    std::vector<Request> Requests() {
        std::vector<Request> out;
        for (const std::string& packet : kit.Sent(1035)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            const int nAction = r.U16();
            r.Seek(8);
            const DWORD dwFirst = r.U32();
            out.push_back(Request{nAction, dwFirst, r.U32()});
        }
        return out;
    }
    void Answer(int nButton) {
        ASSERT_TRUE(testkit::BoxShown());
        kit.ClearCommands();
        kit.ClickCtrl(testkit::Box(), nButton);
        kit.RunFrames(2);
    }
    static std::string Status() { return W().GetCtrl(Dlg::IDC_STATUS)->GetWindowTextString(); }
    static bool ClaimShown() { return W().GetCtrl(Dlg::IDC_CLAIM)->IsWindowVisible() != FALSE; }

    testkit::GalleryKit kit;
};

TEST_F(SacrificeProgressTest, ACarriedCreatureIsOfferedForTheBarItFitsOrRefusedWithItsReason) {
    const struct {
        const char* pszCase;
        int nHead;
        int nStars, nLevel;
        DWORD idType;
        int n21, n20;
        DWORD dwCmd, dwData;  // 1197: a refusal text
        const char* pszBox;   // the confirmation asked, or none
    } kCases[] = {
        {"21 stars on a 20-star head go to the 21-star bar first", kHeadUpperLeft, 21, 80, kType, 40, 30, 657, 2021,
         "This 21-star creature also fits the 21-star progress (0% to 100%). Sacrifice it there?"},
        {"20 stars at 90 percent: the payment first", kHeadUpperLeft, 20, 80, kType, 40, 90, 659, 1090,
         "Pay 150 magic stones and fill the 20-star progress from 90%?"},
        {"at 84 the next value is capped", kHeadUpperLeft, 20, 80, kType, 40, 84, 657, 20,
         "Sacrifice this 20-star creature? The 20-star progress goes from 84% to 100%."},
        {"at 79", kHeadUpperLeft, 20, 80, kType, 40, 79, 657, 20,
         "Sacrifice this 20-star creature? The 20-star progress goes from 79% to 99%."},
        {"21 stars with the 21-star bar full", 3249, 21, 80, kType, 100, 30, 657, 20, nullptr},
        {"the 20-star bar full", kHeadUpperLeft, 20, 80, kType, 40, 100, 1197, 127532, nullptr},
        {"25 stars on a 20-star head", kHeadUpperLeft, 25, 80, kType, 40, 30, 1197, 127534, nullptr},
        {"25 stars on the top head", Dlg::IDC_HEAD21, 25, 80, kType, 40, 30, 1197, 127534, nullptr},
        {"level 79 on a 20-star head", kHeadUpperLeft, 20, 79, kType, 40, 30, 1197, 127533, nullptr},
        {"level 79 on the top head", Dlg::IDC_HEAD21, 21, 79, kType, 40, 30, 1197, 127537, nullptr},
        {"another line", kHeadUpperLeft, 20, 80, kOtherType, 40, 30, 1197, 127533, nullptr},
        {"19 stars", kHeadUpperLeft, 19, 80, kType, 40, 30, 1197, 127533, nullptr},
        {"20 stars on the top head go to the 20-star bar", Dlg::IDC_HEAD21, 20, 80, kType, 40, 30, 657, 2120,
         "This creature has 20 stars: sacrifice it for the 20-star progress instead (30% to 50%)?"},
        {"22 stars on the top head", Dlg::IDC_HEAD21, 22, 80, kType, 40, 30, 657, 21,
         "Sacrifice this 22-star creature? The 21-star progress goes from 0% to 100%."},
        {"the 21-star bar full", Dlg::IDC_HEAD21, 22, 80, kType, 100, 30, 1197, 127536, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        g_objHero.ClearPets(0);
        g_objHero.ClearPackages();
        W().ShowWindow(SW_HIDE);
        Creature(c.nStars, c.nLevel, c.idType);
        Open(c.n21, c.n20);
        DropOn(c.nHead);
        EXPECT_TRUE(kit.GotCommand(c.dwCmd, c.dwData));
        EXPECT_EQ(W().GetDropItemId(), kCreature);
        // A refusal shows its text in the message box.
        ASSERT_TRUE(testkit::BoxShown());
        if (c.dwCmd == 1197) {
            EXPECT_EQ(testkit::BoxMessage(), GameText(c.dwData));
        }
        if (c.pszBox) {
            EXPECT_EQ(testkit::BoxMessage(), c.pszBox);
            EXPECT_EQ(testkit::BoxInt("targetIDCFM"), static_cast<int>(c.dwData));
        }
        EXPECT_EQ(g_bHoldingIcon, 0) << "the carry ends";
    }
    EXPECT_TRUE(Requests().empty());
}

TEST_F(SacrificeProgressTest, MarkedPactLockedTotemAndCounsellorCreaturesAreRefused) {
    const struct {
        const char* pszCase;
        void (*mark)(CItem&);
        DWORD idText;
    } kCases[] = {
        {"suspicious", [](CItem& item) { item.SetProperty(64); }, 127611},
        {"soul pact", [](CItem& item) { CItemBestionAttr a; a.ucF18 = 8; item.SetBestionAttr(a); }, 127612},
        {"locked", [](CItem& item) { CItemBestionAttr a; a.ucF18 = 2; item.SetBestionAttr(a); }, 127615},
        {"totem", [](CItem& item) { item.GetPetInfo()->dwTotem = 3; }, 127613},
        {"counsellor",
         [](CItem& item) {
             CCounsellorRecord record;
             record.idItem = item.GetID();
             GetCounsellorManager()->AddCounsellor(record);
         },
         127614},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        g_objHero.ClearPets(0);
        g_objHero.ClearPackages();
        GetCounsellorManager()->ClearCounsellors();
        W().ShowWindow(SW_HIDE);
        c.mark(*Creature(20));
        Open(40, 30);
        DropOn(kHeadUpperLeft);
        EXPECT_TRUE(kit.GotCommand(1197, c.idText));
        EXPECT_FALSE(kit.GotCommand(657));
        EXPECT_EQ(testkit::BoxMessage(), GameText(c.idText));
    }
    // A creature the hero does not have is ignored without a word.
    W().ShowWindow(SW_HIDE);
    Open(40, 30);
    DropOn(kHeadUpperLeft, 9999);
    EXPECT_FALSE(kit.GotCommand(1197));
    EXPECT_FALSE(kit.GotCommand(657));
}

TEST_F(SacrificeProgressTest, TheConfirmationsSendTheSacrificeOrLeadToTheNextOffer) {
    Creature(21);
    Open(40, 30);
    // Cancelling the 21-star offer leads to the 20-star one, which is accepted.
    DropOn(kHeadUpperLeft);
    Answer(CDlgConfirm::IDC_CANCEL);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Sacrifice this 21-star creature? The 20-star progress goes from 30% to 50%.");
    Answer(CDlgConfirm::IDC_OK);
    EXPECT_EQ(Requests(), (std::vector<Request>{{3, kit.HERO_ID, kCreature}}));
    // Accepting the 21-star offer sends it to that bar.
    DropOn(kHeadUpperLeft);
    Answer(CDlgConfirm::IDC_OK);
    EXPECT_EQ(Requests(), (std::vector<Request>{{2, kit.HERO_ID, kCreature}}));
    // A 20-star creature at 90 percent: cancelling the payment offer opens the sacrifice.
    g_objHero.ClearPets(0);
    g_objHero.ClearPackages();
    W().ShowWindow(SW_HIDE);
    Creature(20);
    Open(40, 90);
    DropOn(kHeadUpperLeft);
    Answer(CDlgConfirm::IDC_CANCEL);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Sacrifice this 20-star creature? The 20-star progress goes from 90% to 100%.");
    Answer(CDlgConfirm::IDC_CANCEL);
    EXPECT_FALSE(testkit::BoxShown());
    // Accepting the payment offer pays.
    DropOn(kHeadUpperLeft);
    Answer(CDlgConfirm::IDC_OK);
    EXPECT_EQ(Requests(), (std::vector<Request>{{6, 0, 0}}));
}

TEST_F(SacrificeProgressTest, TheClaimButtonPaysTheRestOrClaimsTheRewardWithRoomInTheBag) {
    CHero& hero = g_objHero;
    // 85 percent: 225 stones are not more than the cost, yet enough to pay.
    testkit::SetHeroStones(225);
    Open(40, 85);
    EXPECT_EQ(Status(), "Pay 225 magic stones for the rest.");
    EXPECT_TRUE(ClaimShown());
    EXPECT_EQ(W().GetCtrl(Dlg::IDC_STATUS)->GetFontColor(), 0xFF6040u);
    kit.ClickCtrl(W(), Dlg::IDC_CLAIM);
    kit.RunFrames(2);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Pay 225 magic stones for the rest of the progress?");
    Answer(CDlgConfirm::IDC_OK);
    EXPECT_EQ(Requests(), (std::vector<Request>{{6, 0, 0}}));
    testkit::SetHeroStones(224);
    kit.ClearCommands();
    kit.ClickCtrl(W(), Dlg::IDC_CLAIM);
    kit.RunFrames(2);
    EXPECT_TRUE(kit.GotCommand(1197, 127621));
    EXPECT_EQ(testkit::BoxMessage(), "Not enough magic stones.");
    // Below 85 nothing can be paid or claimed.
    Open(40, 84);
    EXPECT_FALSE(ClaimShown());
    EXPECT_EQ(Status(), "Sacrifice creatures of 20 stars or more.");
    // Both full: a full bag refuses, room in it claims.
    Open(100, 100);
    EXPECT_TRUE(ClaimShown());
    EXPECT_TRUE(W().IsRewardShown());
    EXPECT_EQ(Status(), "Both bars are full: claim the reward.");
    for (DWORD i = 0; i < 40; ++i) testkit::PutInPackage(8000 + i, 1000000 + i, 0);
    kit.ClearCommands();
    kit.ClickCtrl(W(), Dlg::IDC_CLAIM);
    kit.RunFrames(2);
    EXPECT_TRUE(kit.GotCommand(1197, 127570));
    EXPECT_TRUE(Requests().empty());
    hero.GetPackage(0)->DelItem(8000, TRUE);
    kit.ClickCtrl(W(), Dlg::IDC_CLAIM);
    kit.RunFrames(2);
    EXPECT_EQ(Requests(), (std::vector<Request>{{8, kit.HERO_ID, 0}}));
}

TEST_F(SacrificeProgressTest, AGainFillsItsBarAPercentEveryFiftyMillisecondsUpToAHundred) {
    Open(40, 90);
    // A gain of 30 on 90 moves only 10 percent.
    Receive(3, kit.HERO_ID, 0, 30);
    EXPECT_TRUE(W().IsAnimating());
    EXPECT_EQ(W().GetProgress20(TRUE), 100);
    const int nStart = W().GetShown20();
    // Each bar fills as far as its shown percentage.
    const auto Filled = [](int nBar) { return dynamic_cast<CJxProgress&>(*W().GetCtrl(nBar)).m_nValue; };
    kit.RunFrames(10);  // 200 ms
    EXPECT_GT(W().GetShown20(), nStart);
    EXPECT_LT(W().GetShown20(), 100);
    EXPECT_NEAR(Filled(Dlg::IDC_BAR20), W().GetShown20(), 1) << "the frame drawn last";
    EXPECT_EQ(Filled(Dlg::IDC_BAR21), 40);
    kit.RunFrames(30);
    EXPECT_FALSE(W().IsAnimating());
    EXPECT_EQ(W().GetShown20(), 100);
    EXPECT_EQ(Filled(Dlg::IDC_BAR20), 100);
    EXPECT_EQ(W().GetProgress20(FALSE), 100);
    EXPECT_TRUE(W().GetCtrl(Dlg::IDC_GAIN)->IsWindowVisible());
    EXPECT_EQ(W().GetCtrl(Dlg::IDC_GAIN)->GetWindowTextString(), "+10");
    for (int i = 0; i < Dlg::HEADS20; ++i) EXPECT_EQ(W().GetHead20(i).GetIconData2(), Dlg::HEAD_TYPE) << i;
    kit.RunFrames(85);  // the "+N" text goes after 1600 ms
    EXPECT_FALSE(W().GetCtrl(Dlg::IDC_GAIN)->IsWindowVisible());
    // A gain that leaves the bar at 85 or more ends with the payment offer.
    W().ShowWindow(SW_HIDE);
    Open(40, 80);
    kit.ClearCommands();
    Receive(3, kit.HERO_ID, 0, 6);
    kit.RunFrames(25);
    EXPECT_TRUE(kit.GotCommand(659, 2086));
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Pay 210 magic stones and fill the 20-star progress from 86%?");
    // Cancelling an offer made after a gain does nothing.
    Answer(CDlgConfirm::IDC_CANCEL);
    EXPECT_FALSE(kit.GotCommand(657));
    // Another player's gain is not the hero's.
    Receive(3, 5, 0, 6);
    EXPECT_FALSE(W().IsAnimating());
}

TEST_F(SacrificeProgressTest, TheHeadBeingFilledGlowsAndLightsAfterItsEffect) {
    Open(40, 0);
    Receive(3, kit.HERO_ID, 0, 20);
    kit.RunFrames(1);
    EXPECT_TRUE(W().GetHead20(0).TestFgEffect("interspaceshine1"));
    EXPECT_EQ(W().GetHead20(0).GetIconData2(), 0u);
    kit.RunFrames(50);  // 1000 ms: the gain is done, the head's effect plays
    EXPECT_TRUE(W().GetHead20(0).TestFgEffect("achievenohead"));
    EXPECT_FALSE(W().GetHead20(1).TestFgEffect("interspaceshine1"));
    kit.RunFrames(45);  // the head effect time of 800 ms
    EXPECT_EQ(W().GetHead20(0).GetIconData2(), Dlg::HEAD_TYPE);
    EXPECT_EQ(W().GetHead20(1).GetIconData2(), 0u);
    // A 21-star gain that fills the top head lights it after the effect.
    Receive(2, kit.HERO_ID, 0, 60);
    EXPECT_TRUE(W().GetHead21().TestFgEffect("interspaceshine1"));
    kit.RunFrames(155);  // 60 steps of 50 ms
    EXPECT_EQ(W().GetProgress21(), 100);
    EXPECT_TRUE(W().GetHead21().TestFgEffect("achievenohead"));
    kit.RunFrames(45);
    EXPECT_EQ(W().GetHead21().GetIconData2(), Dlg::HEAD_TYPE);
}

TEST_F(SacrificeProgressTest, AClaimedRewardIsTakenAwayAndTheBarsStartAgain) {
    Open(100, 100);
    ASSERT_TRUE(W().IsRewardShown());
    Receive(8, kit.HERO_ID, 1, 0);
    EXPECT_EQ(testkit::ChatLineTexts().back(), "The reward creature is yours.");
    EXPECT_TRUE(W().GetCentre().TestFgEffect("takepet"));
    kit.ClearCommands();
    kit.RunFrames(155);  // 3000 ms
    EXPECT_EQ(W().GetProgress20(FALSE), 0);
    EXPECT_EQ(W().GetProgress21(), 0);
    EXPECT_EQ(GetSacrificeMgr()->GetSecond(), 0u);
    EXPECT_TRUE(W().IsRewardShown());
    kit.RunFrames(105);  // 2000 ms more
    EXPECT_FALSE(W().IsRewardShown());
    EXPECT_TRUE(kit.GotCommand(1197, 127688));
    // A refused claim leaves the window as it was.
    Open(100, 100);
    Receive(8, kit.HERO_ID, 0, 0);
    EXPECT_EQ(testkit::ChatLineTexts().back(), "The reward could not be claimed.");
    kit.RunFrames(155);
    EXPECT_EQ(W().GetProgress20(FALSE), 100);
    EXPECT_TRUE(W().IsRewardShown());
}

TEST_F(SacrificeProgressTest, BelowHeroLevelAHundredTheWindowHidesAgain) {
    g_objHero.SetLevel(99);
    Receive(7, kit.HERO_ID, 40, 30);
    EXPECT_FALSE(W().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(0), 222);
}

}  // namespace sacrifice_test
