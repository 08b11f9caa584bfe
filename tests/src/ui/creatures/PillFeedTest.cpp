// Demon pills: the feeding window takes a pill and a creature carried from
// the creature window and sends the feeding; the refining strip shows the
// refining pills with their time and a mark for each creature digesting one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Distil.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/support/DialogKit.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/DlgBestionFeed.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/creatures/DlgPillRefine.h"

namespace pill_feed_test {

constexpr DWORD kPillType = 1000100;
constexpr DWORD kCreatureType = 10700001;
constexpr DWORD kPill = 6100, kCreature = 6200;

// An item request (1009): id, data, action and value.
using ItemRequest = testkit::SentItemRequest;

class PillFeedTest : public ::testing::Test {
protected:
    PillFeedTest() { kit.Sent(); }
    ~PillFeedTest() override {
        GetDlgBestionFeed().ShowWindow(SW_HIDE);
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        GetDistil()->Reset();
        g_objHero.ClearPets(0);
        g_objHero.ClearPackages();
        kit.RunFrames(1);
    }
    static CDlgBestionFeed& Feed() { return GetDlgBestionFeed(); }
    static CDlgPillRefine& Strip() { return GetDlgPillRefine(); }
    // A demon pill of the main package; with refining seconds it joins the
    // refining list as the item message does.
    static CItem* Pill(DWORD idItem, int nSeconds, int nPoints = 0) {
        CItem* pItem = testkit::PutInPackage(idItem, kPillType, 0);
        pItem->SetKindName("Distillate");
        pItem->m_nSecondsLeft = nSeconds;
        pItem->m_dwLeftTick = timeGetTime();
        pItem->m_nDistilPoints = nPoints;
        GetDistil()->UpdateDistillate(pItem);
        GetDistil()->SortDistillates();
        return pItem;
    }
    static CItem* Creature(DWORD idItem, int nTransform = 0) {
        CItem* pItem = testkit::PutBestion(idItem, kCreatureType, "Moss Toad", 1);
        pItem->SetBstAttr(bestion::ATTR_TRANSFORM, static_cast<unsigned long long>(nTransform));
        return pItem;
    }
    // The pill used from the bag: the feeding window opens with it.
    void OpenWith(DWORD idPill) {
        kit.Command(3744, idPill);
        kit.RunFrames(1);
        ASSERT_TRUE(Feed().IsWindowVisible());
    }
    // The creature chosen in the creature window, picked up and put into the model area.
    void PutCreature(int nIndex) {
        GetDlgBestionMain().m_nSelIndex = nIndex;
        kit.Command(18, 63);
        kit.ClearCommands();
        kit.ClickCtrl(Feed(), CDlgBestionFeed::IDC_MODEL);
        kit.RunFrames(2);
    }
    std::vector<ItemRequest> ItemRequests() { return testkit::ReadItemRequests(kit.Sent(1009)); }
    static std::string Result() { return Feed().GetCtrl(CDlgBestionFeed::IDC_RESULT)->GetWindowTextString(); }

    testkit::GalleryKit kit;
};

TEST_F(PillFeedTest, ACarriedCreaturePutInIsFedTheWindowsPill) {
    Pill(kPill, 600, 12);
    Creature(kCreature, 30);
    OpenWith(kPill);
    EXPECT_EQ(Feed().GetPill(), kPill);
    PutCreature(0);
    EXPECT_EQ(Feed().GetBestion(), kCreature);
    EXPECT_EQ(g_bHoldingIcon, 0) << "the carry ends";
    EXPECT_EQ(Result(), "Transform points: 42");
    kit.ClickCtrl(Feed(), CDlgBestionFeed::IDC_FEED);
    kit.RunFrames(1);
    EXPECT_EQ(ItemRequests(), (std::vector<ItemRequest>{{kPill, 0, 4, kCreature}}));
    EXPECT_FALSE(Feed().IsWindowVisible());
    // Hiding forgot the creature, the pill and the text.
    EXPECT_EQ(Feed().GetBestion(), 0u);
    EXPECT_EQ(Feed().GetPill(), 0u);
    EXPECT_EQ(Result(), "");
}

TEST_F(PillFeedTest, ACreatureThatMayNotEatKeepsTheWindowEmptyAndTheCarryGoesOn) {
    const struct {
        const char* pszCase;
        void (*mark)(CItem&);
        DWORD idText;
    } kCases[] = {
        {"fallen", [](CItem& item) { item.GetPetInfo()->dwDead = 1; }, 240261},
        {"still digesting", [](CItem& item) { item.SetPetTimeLeft(300); }, 240262},
        {"in use", [](CItem& item) { g_objHero.m_idPetItemInUse[0] = item.GetID(); }, 240256},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        g_objHero.ClearPackages();
        g_objHero.m_idPetItemInUse[0] = 0;
        GetDistil()->Reset();
        Feed().ShowWindow(SW_HIDE);
        Pill(kPill, 600);
        c.mark(*Creature(kCreature));
        OpenWith(kPill);
        PutCreature(0);
        EXPECT_TRUE(kit.GotCommand(1197, c.idText));
        EXPECT_FALSE(kit.GotCommand(19, 60));
        EXPECT_EQ(Feed().GetBestion(), 0u);
        EXPECT_EQ(g_bHoldingIcon, 1);
        g_bHoldingIcon = 0;
    }
    g_objHero.m_idPetItemInUse[0] = 0;
}

TEST_F(PillFeedTest, FeedingWithoutARefiningPillOrACreatureSendsNothing) {
    // The pill's refining ran out before the creature was fed.
    CItem* pPill = Pill(kPill, 600);
    Creature(kCreature);
    OpenWith(kPill);
    PutCreature(0);
    ASSERT_EQ(Feed().GetBestion(), kCreature);
    pPill->m_nSecondsLeft = 0;
    kit.ClearCommands();
    kit.ClickCtrl(Feed(), CDlgBestionFeed::IDC_FEED);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(1197, 240259));
    EXPECT_TRUE(ItemRequests().empty());
    EXPECT_FALSE(Feed().IsWindowVisible());
    // No creature put in.
    pPill->m_nSecondsLeft = 600;
    OpenWith(kPill);
    kit.ClickCtrl(Feed(), CDlgBestionFeed::IDC_FEED);
    kit.RunFrames(1);
    EXPECT_TRUE(ItemRequests().empty());
    EXPECT_FALSE(Feed().IsWindowVisible());
}

TEST_F(PillFeedTest, TheStripShowsFiveOfTheBagsPillsWithTheRefiningTimesAndMarksTheDigestingCreatures) {
    Pill(kPill, 125);
    Pill(kPill + 1, 3600);
    Pill(kPill + 2, 61);
    for (DWORD i = 3; i < 7; ++i) Pill(kPill + i, 0);
    for (DWORD i = 0; i < 7; ++i) Creature(kCreature + i)->SetPetTimeLeft(900);
    // Frames without time passing: the clock moves only where the test says.
    kit.Shell().RunFrames(2, 0);
    ASSERT_TRUE(Strip().IsWindowVisible());
    // The refining list runs from the least time left.
    const struct {
        bool bShown;
        DWORD idIcon;
        const char* pszTime;
    } kEntries[] = {{true, kPill + 2, "01:01"}, {true, kPill, "02:05"}, {true, kPill + 1, "60:00"}, {true, 0, ""},
                    {true, 0, ""}};
    for (int i = 0; i < CDlgPillRefine::ENTRIES; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Strip().GetPillImage(i).IsWindowVisible() != FALSE, kEntries[i].bShown);
        EXPECT_EQ(Strip().GetPillImage(i).GetIconData(), kEntries[i].idIcon);
        EXPECT_EQ(Strip().GetPillText(i).GetText(), kEntries[i].pszTime);
        EXPECT_TRUE(Strip().GetRefineMark(i).IsWindowVisible());
        EXPECT_TRUE(Strip().GetRefineMark(i).TestFgEffect("bsteat_sme"));
    }
    // The times count down; one that runs out keeps its last value until the rebuild hides it.
    kit.Shell().Clock().Advance(60000);
    kit.Shell().RunFrames(1, 0);
    EXPECT_EQ(Strip().GetPillText(1).GetText(), "01:05");
    EXPECT_EQ(Strip().GetPillText(0).GetText(), "00:01");
    kit.Shell().Clock().Advance(2000);
    kit.Shell().RunFrames(1, 0);
    EXPECT_EQ(Strip().GetPillText(0).GetText(), "00:01");
    kit.Command(4031, 12);
    kit.RunFrames(1);
    EXPECT_FALSE(Strip().GetPillImage(0).IsWindowVisible());
}

TEST_F(PillFeedTest, AClickOnARefiningPillOfTheStripOpensItForFeeding) {
    Pill(kPill, 300);
    kit.RunFrames(2);
    ASSERT_TRUE(Strip().IsWindowVisible());
    kit.ClearCommands();
    kit.ClickCtrl(Strip(), 3583);
    kit.RunFrames(2);
    EXPECT_TRUE(kit.GotCommand(3744, kPill));
    EXPECT_TRUE(Feed().IsWindowVisible());
    EXPECT_EQ(Feed().GetPill(), kPill);
    // With no pill refining, a creature still digesting keeps the strip, whose clicks do nothing.
    GetDistil()->Reset();
    g_objHero.ClearPackages();
    Feed().ShowWindow(SW_HIDE);
    Pill(kPill, 0);
    Creature(kCreature)->SetPetTimeLeft(900);
    kit.RunFrames(2);
    ASSERT_TRUE(Strip().IsWindowVisible());
    // The creature list the feeding opened lies over the strip: the player closes it first.
    testkit::CloseWindowsOver(Strip(), 3583);
    kit.ClearCommands();
    kit.ClickCtrl(Strip(), 3583);
    kit.RunFrames(2);
    EXPECT_FALSE(kit.GotCommand(3744));
}

}  // namespace pill_feed_test
