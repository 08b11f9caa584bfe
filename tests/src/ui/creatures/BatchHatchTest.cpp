// The batch hatching window opened by an egg keeper (command 1416): the
// number pad and the identity card, pages and covered places, picking a main
// creature, identifying, comparing and exchanging eggs, and the guide tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "tests/support/HeroPurse.h"

namespace batch_hatch_test {

constexpr DWORD kTicketType = 2100001;
constexpr DWORD kEggType = 10700010;  // kind 10, code 1
// Kind matching ignores the last digit here: an egg 10700010 fits the main 10700013, and an egg
// 10700020 fits 10700023 but not 10700013.
constexpr DWORD kMainType = 10700013;

// One request of the egg store (1117): action, store kind, the words at 8, 14 and 18.
struct Request {
    int nAction;
    int nKind;
    DWORD dwOwner, dw14, dw18;
};

// An egg of the store with its life, first attack and luck, identified or not.
CItem* Egg(DWORD idItem, DWORD idType, int nLife, int nAttack, bool bIdentified) {
    CItem* pItem = testkit::MakeBestion(idItem, idType, "Egg");
    pItem->SetBstAttr(29, static_cast<DWORD>(nLife));
    // Attack 5 is stored as 5 * 100 + 10 = 510. A main creature that should equal an egg must be
    // given the same form, as the comparison test does.
    pItem->SetBstAttr(26, static_cast<DWORD>(nAttack * 100 + 10));
    pItem->SetIdentified(bIdentified ? 1 : 0);
    return pItem;
}

class BatchHatchTest : public ::testing::Test {
protected:
    BatchHatchTest() { kit.Sent(); }
    // The hero and the windows outlive the fixture, so the state these tests change is put back
    // here: store, packages, stones, level, store limit. The kit still exists at this point, since
    // members are destroyed after the body.
    ~BatchHatchTest() override {
        testkit::CloseBox();
        Hatch().ShowWindow(SW_HIDE);
        CHero& hero = g_objHero;
        hero.ClearStorage(CDlgBatchHatch::STORE_KIND);
        hero.SetOpenStoreKind(0);
        hero.ClearPackages();
        hero.SetHatchFreeRight(0);
        testkit::SetHeroStones(0);
        hero.m_nStoreLimitValue = 0;
        hero.SetLevel(1);
        GetDlgGuideEffectTip().ShowWindow(SW_HIDE);
    }
    static CDlgBatchHatch& Hatch() { return GetDlgBatchHatch(); }
    // The egg keeper opens the store; the eggs then arrive.
    void Open(int nCapacity, const std::vector<CItem*>& eggs) {
        kit.Command(1416, static_cast<DWORD>(nCapacity));
        ASSERT_TRUE(Hatch().IsWindowVisible());
        for (CItem* pEgg : eggs) g_objHero.AddStoreItem(pEgg, CDlgBatchHatch::STORE_KIND);
        kit.Command(1015, 0);
        kit.RunFrames(1);
        // Drops the opening's packets so that Requests() starts with the action under test.
        kit.Sent();
    }
    // A package creature taken as main creature (the creature panel's command 351).
    void TakeMain(DWORD idItem, DWORD idType) {
        testkit::PutBestion(idItem, idType, "Main", 1);
        // The creature has to be in the package first, since command 351 carries nothing but its
        // id.
        kit.Command(351, idItem);
    }
    // Sent(1117) hands over each packet once, so a second call returns just the requests made
    // since the first; the loops over cases depend on it.
    std::vector<Request> Requests() {
        std::vector<Request> out;
        for (const std::string& p : kit.Sent(1117)) {
            testkit::PacketReader r(p);
            r.Seek(8);
            const DWORD dwOwner = r.U32();
            // The layout read is owner at 8, action byte at 12, kind byte at 13, then the words at
            // 14 and 18. The words follow the bytes directly, so the read order matters: dw14 has
            // to be taken before the last U32() yields dw18.
            r.Seek(12);
            const int nAction = r.U8();
            const int nKind = r.U8();
            const DWORD dw14 = r.U32();
            out.push_back(Request{nAction, nKind, dwOwner, dw14, r.U32()});
        }
        return out;
    }
    void AddTickets(int nAmount) {
        CItem* pTicket = testkit::PutInPackage(9001, kTicketType, 0);
        pTicket->SetAmount(nAmount);
    }
    std::string Edit() { return Hatch().GetCtrl(CDlgBatchHatch::IDC_ID_EDIT)->GetWindowTextString(); }

    // The kit is built from a setup with its own texts and tables, so expected strings and prices
    // are fixed here: price 50 for egg type 10700010, for example, which the part exchange test
    // finds again as its total for one egg. The lambda runs at once, as the kit needs the finished
    // setup at construction.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "127286\tidentify %d for %d?\n161227\tup to %d\n161376\t%d swapped for %d\n";
        setup.prepare = [](testkit::ClientFolder& folder) {
            folder.Write("data/clientdata/27.tsv", "Name\tType\nSpellBstScore\t" + std::to_string(kTicketType) + "\n");
            folder.Write("data/roledata/118.tsv", "Key\tValue\n10700010\t50\n10700980\t70\n");
        };
        return setup;
    }()};
    // Stands after kit because members are built in declaration order and this one is given the
    // kit.
    testkit::NewCommands commands{kit};
};

TEST_F(BatchHatchTest, TheNumberPadTypesAtMostTenDigitsAndALoneZeroGoesNextFrame) {
    Open(20, {});
    CDlgHatchNumPad& pad = Hatch().m_dlgNumPad;
    kit.ClickCtrl(Hatch(), CDlgBatchHatch::IDC_NUM_PAD);
    ASSERT_TRUE(pad.IsWindowVisible());
    // Eleven digits are clicked and the edit keeps ten, so the final 5 is lost. The digit buttons'
    // ids must run on from IDC_DIGIT0 for this sum to hit them.
    for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 5}) kit.ClickCtrl(pad, CDlgHatchNumPad::IDC_DIGIT0 + d);
    kit.RunFrames(1);
    EXPECT_EQ(Edit(), "1234567890");
    Hatch().GetCtrl(CDlgBatchHatch::IDC_ID_EDIT)->SetWindowTextA("");
    kit.ClickCtrl(pad, CDlgHatchNumPad::IDC_DIGIT0);
    // Pump() lets the click arrive without the frames that clear a lone zero, so the 0 can be read
    // here before RunFrames(2) removes it.
    kit.Shell().Pump();
    EXPECT_EQ(Edit(), "0");
    kit.RunFrames(2);
    EXPECT_EQ(Edit(), "");
    kit.ClickCtrl(pad, CDlgHatchNumPad::IDC_CLOSE);
    EXPECT_FALSE(pad.IsWindowVisible());
}

TEST_F(BatchHatchTest, TheIdentityCardSendsAFittingNumberOnlyAndItsAnswerClearsTheMain) {
    Open(20, {});
    // 4294967295 is the largest value a 32-bit word holds and still goes out; 4294967296 is one
    // too many. Zero, a trailing letter and an empty edit send nothing.
    const struct {
        const char* pszTyped;
        bool bSent;
    } kCases[] = {{"12345", true}, {"0", false}, {"4294967295", true}, {"4294967296", false}, {"12x", false}, {"", false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszTyped);
        Hatch().GetCtrl(CDlgBatchHatch::IDC_ID_EDIT)->SetWindowTextA(c.pszTyped);
        kit.ClickCtrl(Hatch(), CDlgBatchHatch::IDC_ID_OK);
        const std::vector<Request> sent = Requests();
        ASSERT_EQ(sent.size(), c.bSent ? 1u : 0u);
        if (!c.bSent) continue;
        EXPECT_EQ(sent[0].nAction, 9);
        EXPECT_EQ(sent[0].nKind, 120);
        EXPECT_EQ(sent[0].dw14, 0u);
        EXPECT_EQ(std::to_string(sent[0].dw18), c.pszTyped);
    }
    // The answer names the card and lets the main creature go.
    TakeMain(7001, kMainType);
    ASSERT_EQ(Hatch().m_idMainBestion, 7001u);
    kit.Command(1437, 3);
    EXPECT_EQ(Hatch().m_idMainBestion, 0u);
    EXPECT_NE(Hatch().m_dwStatusTime, 0u);
    kit.Command(1437, 7);
    EXPECT_NE(Hatch().m_dwStatusTime, 0u);
}

TEST_F(BatchHatchTest, ACapacityOf45GivesPageTwoFiveUsablePlacesAndCoversTheOthers) {
    g_objHero.m_nStoreLimitValue = 3;  // 45 places in the sample's table
    ASSERT_EQ(g_objHero.GetEggStoreCapacity(), 45);
    std::vector<CItem*> eggs;
    // 42 eggs on pages of 40 leave two for page 2, store indexes 40 and 41, so slots 0 and 1 there
    // have icons and slot 2 has none.
    for (DWORD i = 0; i < 42; ++i) eggs.push_back(Egg(8000 + i, kEggType, 10, 1, false));
    Open(45, eggs);
    EXPECT_EQ(Hatch().GetPageAmount(), 3);  // the table's most: 100 + 20 places
    // A first covered slot of 40 is one past the last slot: nothing on page 1 is covered. On page
    // 2 it is 45 - 40 = 5, and on page 3, where 45 - 80 is below zero, it is 0.
    EXPECT_EQ(Hatch().GetFirstCoveredSlot(), 40);
    kit.ClickCtrl(Hatch(), CDlgBatchHatch::IDC_PAGE_DOWN);
    EXPECT_EQ(Hatch().m_nPage, 1);
    EXPECT_EQ(Hatch().GetFirstCoveredSlot(), 5);
    EXPECT_EQ(Hatch().GetCtrl(CDlgBatchHatch::IDC_PAGE)->GetWindowTextString(), "2/3");
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(Hatch().m_pSlotIcon[s]->IsWindowVisible()) << s;
    EXPECT_TRUE(Hatch().m_pSlotIcon[1]->HasIcon());
    EXPECT_FALSE(Hatch().m_pSlotIcon[2]->HasIcon());
    // The last page stops the next button even with few items; a third page covers all.
    kit.ClickCtrl(Hatch(), CDlgBatchHatch::IDC_PAGE_DOWN);
    kit.ClickCtrl(Hatch(), CDlgBatchHatch::IDC_PAGE_DOWN);
    EXPECT_EQ(Hatch().m_nPage, 2);
    EXPECT_EQ(Hatch().GetFirstCoveredSlot(), 0);
    // A right click on page 2's second egg asks the main window for its menu.
    kit.ClickCtrl(Hatch(), CDlgBatchHatch::IDC_PAGE_UP);
    commands();
    kit.RightClickCtrl(Hatch(), CDlgBatchHatch::SlotIconId(1));
    // The low part is the store index, not the slot: page index 1 times 40 plus slot 1 gives 41.
    EXPECT_TRUE(kit.GotCommand(21, 41 | 0x900000));
    // Hiding goes back to page 1.
    Hatch().ShowWindow(SW_HIDE);
    EXPECT_EQ(Hatch().m_nPage, 0);
}

TEST_F(BatchHatchTest, AMainCreatureNeedsAnEggOfItsKindExceptInAnEmptyStore) {
    Open(20, {Egg(8101, 10700020, 10, 1, false)});
    commands();
    TakeMain(7001, kMainType);
    EXPECT_TRUE(kit.GotCommand(1197, 129238));
    EXPECT_EQ(Hatch().m_idMainBestion, 0u);
    TakeMain(7002, 10700023);
    EXPECT_EQ(Hatch().m_idMainBestion, 7002u);
    EXPECT_TRUE(Hatch().GetCtrl(CDlgBatchHatch::IDC_COMPARE_ALL)->IsWindowVisible());
    g_objHero.ClearStorage(CDlgBatchHatch::STORE_KIND);
    TakeMain(7003, kMainType);
    EXPECT_EQ(Hatch().m_idMainBestion, 7003u);
}

TEST_F(BatchHatchTest, IdentificationAsksWhatTicketsAndStonesCoverAndSendsAtMostThat) {
    // A ticket pays for one egg and a stone for two: 1 ticket and 1 stone cover 1 + 2 = 3 eggs, 1
    // stone covers 2 of 5. Command 558 comes when the whole number is covered, 561 when stones
    // cover a part and 559 when tickets do; with neither, message 129235 appears.
    const struct {
        const char* pszCase;
        int nEggs, nTickets;
        DWORD dwStones;
        DWORD idCmd, dwData;
    } kCases[] = {
        {"3 eggs, 1 ticket, 1 stone", 3, 1, 1, 558, 3},
        {"5 eggs, 1 stone", 5, 0, 1, 561, 2},
        {"5 eggs, 1 ticket, no stone", 5, 1, 0, 559, 1},
        {"2 eggs, 2 tickets", 2, 2, 0, 558, 2},
        {"nothing to pay with", 2, 0, 0, 1197, 129235},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // Cases reuse the item ids 9001, 7001 and 8200 onwards, so packages and storage are
        // emptied before the new items go in.
        g_objHero.ClearPackages();
        testkit::SetHeroStones(c.dwStones);
        if (c.nTickets > 0) AddTickets(c.nTickets);
        std::vector<CItem*> eggs;
        for (int i = 0; i < c.nEggs; ++i) eggs.push_back(Egg(8200 + static_cast<DWORD>(i), kEggType, 10, 1, false));
        g_objHero.ClearStorage(CDlgBatchHatch::STORE_KIND);
        Open(20, eggs);
        TakeMain(7001, kMainType);
        commands();
        kit.ClickCtrl(Hatch(), CDlgBatchHatch::IDC_IDENTIFY_ALL);
        EXPECT_TRUE(kit.GotCommand(c.idCmd, c.dwData));
        if (c.idCmd == 1197) continue;
        // The main window asks; its OK sends the count, then one egg request each.
        kit.RunFrames(2);
        ASSERT_TRUE(testkit::BoxShown());
        if (c.idCmd == 558 && c.nEggs == 3) {
            EXPECT_EQ(testkit::BoxMessage(), "identify 3 for 2?");
        }
        testkit::Box().OnOk();
        kit.RunFrames(2);
        const std::vector<Request> sent = Requests();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0].nAction, 11);
        EXPECT_EQ(sent[0].dw14, c.dwData);
        EXPECT_EQ(sent[0].dw18, 1u);
        int nEggRequests = 0;
        // After the count request come pairs, action 4 and then action 8, one pair per egg. For
        // three eggs that makes 1 + 3 * 2 = 7 requests. The bound i + 1 keeps the second of a pair
        // inside the vector.
        for (size_t i = 1; i + 1 < sent.size(); i += 2) {
            EXPECT_EQ(sent[i].nAction, 4);
            EXPECT_EQ(sent[i].dw14, 13u);
            EXPECT_EQ(sent[i].dwOwner, testkit::GalleryKit::HERO_ID);
            EXPECT_EQ(sent[i + 1].nAction, 8);
            ++nEggRequests;
        }
        EXPECT_EQ(nEggRequests, static_cast<int>(c.dwData));
        Hatch().ShowWindow(SW_HIDE);
    }
}

TEST_F(BatchHatchTest, IdentifyingForTheMainCreatureAsksForItFirstAndComparesAfterTheAnswers) {
    testkit::SetHeroStones(10);
    Open(20, {Egg(8301, kEggType, 30, 1, false), Egg(8302, 10700020, 30, 1, false)});
    TakeMain(7001, kMainType);
    Hatch().m_bIdentifyAll = FALSE;
    EXPECT_EQ(Hatch().CountEggsToIdentify(), 1);  // only the matching egg
    Hatch().SendIdentify();
    std::vector<Request> sent = Requests();
    // Five requests are the count, a pair for the main creature (dw14 12) and a pair for egg 8301
    // (dw14 13). Egg 8302 is of another kind and gets none.
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[1].nAction, 4);
    EXPECT_EQ(sent[1].dw14, 12u);
    EXPECT_EQ(sent[1].dw18, 7001u);
    EXPECT_EQ(sent[3].dw14, 13u);
    EXPECT_EQ(sent[3].dw18, 8301u);
    // Both answers in (the main creature identified too): the egg is compared and marked.
    g_objHero.FindItem(7001, true)->SetIdentified(1);
    g_objHero.GetStorageItem(8301, -1)->SetIdentified(1);
    // Two creatures were asked about, so two answers are awaited. After the first one the compare
    // word is still 0, although both items are marked identified already.
    Hatch().OnIdentifyAnswer();
    EXPECT_EQ(Hatch().GetCompareWord(0), 0u);
    Hatch().OnIdentifyAnswer();
    EXPECT_EQ(Hatch().GetCompareWord(0), static_cast<DWORD>(CDlgBatchHatch::BETTER_INITIAL));
    EXPECT_TRUE(Hatch().m_pSlotMark[0]->IsWindowVisible());
}

TEST_F(BatchHatchTest, ComparisonMarksBetterAndWorseAndThePartExchangeTakesOnlyTheWorse) {
    testkit::SetHeroStones(1000);
    // Main: life 20, attack 5. Eggs: equal, better life, better attack.
    Open(20, {Egg(8401, kEggType, 20, 5, true), Egg(8402, kEggType, 21, 5, true), Egg(8403, kEggType, 20, 6, true)});
    testkit::PutBestion(7001, kMainType, "Main", 1);
    CItem* pMain = g_objHero.FindItem(7001, true);
    pMain->SetBstAttr(29, 20);
    pMain->SetBstAttr(26, 5 * 100 + 10);
    kit.Command(351, 7001);
    kit.ClickCtrl(Hatch(), CDlgBatchHatch::IDC_COMPARE_ALL);
    EXPECT_TRUE(Hatch().m_bCompareOn);
    // An egg equal to the main counts as worse: a better mark needs some higher value, and 8401
    // has none. So the part exchange takes one egg at the price of 50.
    EXPECT_EQ(Hatch().GetCompareWord(0), static_cast<DWORD>(CDlgBatchHatch::WORSE));
    EXPECT_EQ(Hatch().GetCompareWord(1), static_cast<DWORD>(CDlgBatchHatch::BETTER_INITIAL));
    EXPECT_EQ(Hatch().GetCompareWord(2), static_cast<DWORD>(CDlgBatchHatch::BETTER_INITIAL));
    EXPECT_TRUE(Hatch().GetCtrl(CDlgBatchHatch::IDC_EXCHANGE_PART)->IsWindowVisible());
    commands();
    kit.ClickCtrl(Hatch(), CDlgBatchHatch::IDC_EXCHANGE_PART);
    EXPECT_TRUE(kit.GotCommand(662, 3));
    EXPECT_EQ(Hatch().GetPriceInfo().nEggCount, 1);
    EXPECT_EQ(Hatch().GetPriceInfo().nTotalPrice, 50);
    kit.RunFrames(2);
    ASSERT_TRUE(testkit::BoxShown());
    testkit::Box().OnOk();
    kit.RunFrames(2);
    const std::vector<Request> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].nAction, 6);
    EXPECT_EQ(sent[0].dw18, 8401u);
    EXPECT_EQ(Hatch().m_nExchangeSent, 1);
}

TEST_F(BatchHatchTest, AMainOfCode70AgainstAnEggOfCode98SkipsTheMagicAttackCriteria) {
    // Only the first magic attack and the fifth growth are better: skipped in attack mode 1.
    CItem* pMain = testkit::MakeBestion(7001, 10700703, "Main");
    CItem* pEgg = testkit::MakeBestion(8501, 10700980, "Egg");
    pEgg->SetBstAttr(27, 9 * 100);
    pEgg->SetBstAttr(32, 9);
    CDlgBatchHatch& hatch = Hatch();
    // The word is cleared before each comparison so that marks from the previous one cannot pass
    // for its result.
    hatch.m_dwCompare[0] = 0;
    hatch.CompareEgg(pMain, pEgg, 0, TRUE);
    EXPECT_EQ(hatch.GetCompareWord(0), static_cast<DWORD>(CDlgBatchHatch::WORSE));
    // The same values against a main of code 1 count.
    CItem* pPlain = testkit::MakeBestion(7002, 10700013, "Main");
    hatch.m_dwCompare[0] = 0;
    hatch.CompareEgg(pPlain, pEgg, 0, TRUE);
    EXPECT_EQ(hatch.GetCompareWord(0), static_cast<DWORD>(CDlgBatchHatch::BETTER_INITIAL | CDlgBatchHatch::BETTER_GROWTH));
    // A store index past the comparison words is skipped.
    hatch.CompareEgg(pPlain, pEgg, CDlgBatchHatch::COMPARE_WORDS, TRUE);
    EXPECT_EQ(hatch.GetCompareWord(CDlgBatchHatch::COMPARE_WORDS), 0u);
    // These creatures were never put into a store or package, so the test itself has to delete
    // them.
    for (CItem* p : {pMain, pEgg, pPlain}) delete p;
}

TEST_F(BatchHatchTest, TheTipOfAComparisonWordNamesWhatIsBetter) {
    // The seven non-zero combinations of the three low bits have a text each; 8 shares its text
    // with 0.
    const struct {
        DWORD dwWord, idText;
    } kCases[] = {{7, 161360}, {3, 129231}, {5, 161361}, {1, 129232}, {6, 161362}, {2, 129233}, {4, 161358}, {8, 129234}, {0, 129234}};
    for (const auto& c : kCases) EXPECT_EQ(CDlgBatchHatch::CompareTipText(c.dwWord), c.idText) << c.dwWord;
}

TEST_F(BatchHatchTest, ARefusedExchangeLeavesBothCountsAndTheSummaryCountsTheAnswered) {
    Open(20, {Egg(8601, kEggType, 1, 1, true), Egg(8602, kEggType, 1, 1, true), Egg(8603, kEggType, 1, 1, true)});
    Hatch().m_objPriceInfo = {150, 3};
    Hatch().m_nChosenKind = 13;
    Hatch().DoExchange(2);
    EXPECT_EQ(Hatch().m_nExchangeSent, 3);
    EXPECT_EQ(Requests().size(), 3u);
    // 1417 with 1 is an accepted exchange and with 0 a refused one. Three are sent; after one of
    // each, sent is 2 and answered 1, so the exchange runs on. The next 1 makes both 2, which ends
    // it, resets sent to 0 and writes the summary.
    kit.Command(1417, 1);
    kit.Command(1417, 0);
    EXPECT_EQ(Hatch().m_nExchangeSent, 2);
    EXPECT_EQ(Hatch().m_nExchangeAnswered, 1);
    EXPECT_TRUE(Hatch().IsExchangeRunning());
    commands();
    kit.ClickCtrl(Hatch(), CDlgBatchHatch::IDC_BACK);
    EXPECT_TRUE(kit.GotCommand(1086, 0));
    EXPECT_STREQ(g_objHero.GetWorkName(), GameText(129250));
    kit.Command(1417, 1);
    EXPECT_EQ(Hatch().m_nExchangeSent, 0);
    EXPECT_STREQ(g_objHero.GetWorkName(), "2 swapped for 150");
}

TEST_F(BatchHatchTest, TheGuideTipLastsItsTimeAndNamesTheLevelItAsksFor) {
    const struct {
        int nLevel;
        const char* pszLine;
    } kCases[] = {{70, "up to 100"}, {85, "up to 105"}};
    CDlgGuideEffectTip& tip = GetDlgGuideEffectTip();
    EXPECT_EQ(tip.GetDuration(), static_cast<DWORD>(CDlgGuideEffectTip::DEFAULT_DURATION));
    for (const auto& c : kCases) {
        g_objHero.SetLevel(c.nLevel);
        kit.Command(1887, 0);
        ASSERT_TRUE(tip.IsWindowVisible());
        EXPECT_EQ(tip.GetCtrl(CDlgGuideEffectTip::IDC_TIP2)->GetWindowTextString(), c.pszLine);
    }
    // A frame takes 20 ms of test time: the first leaves 80 ms of the duration, the six after it
    // go past the end.
    kit.Shell().Clock().Advance(CDlgGuideEffectTip::DEFAULT_DURATION - 100);
    kit.RunFrames(1);
    EXPECT_TRUE(tip.IsWindowVisible());
    kit.RunFrames(6);
    EXPECT_FALSE(tip.IsWindowVisible());
}

}  // namespace batch_hatch_test
