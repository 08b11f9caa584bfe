// The item and creature-book orders posted to the sample client as its
// windows post them: a box opened with an item, a purchase offer accepted,
// the book's effects of a studied entry and of a seminar item, the current
// creature's cell effect, the evolve-all question, magic 3000 previewed on
// the quick bar and the billboard author talked to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "creatures/PetHandbook.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "tests/support/BookKinds.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgBillboardList.h"
#include "tests/support/HeroPurse.h"

namespace {

constexpr DWORD kBox = 7401, kGem = 7402;

// The tests share one pattern: they bring the hero, the packages or a window into a known state,
// post a command number with its data through the kit, and read the outcome from the message box,
// the last chat line, the recorded commands or the sent packets. The hero, the chat log and the
// windows are globals that outlive a test, so the fixture tidies them at both ends.
class HeldItemAndBookCommandsTest : public ::testing::Test {
protected:
    // The kit is a member with its own initializer, so it is already built when this body runs.
    // The Sent call drains whatever was sent during the start, which would otherwise be counted by
    // the tests' size checks.
    HeldItemAndBookCommandsTest() {
        g_objHero.ClearPackages();
        g_objChatMsgManager.ClearLines(1);
        kit.Sent();
    }
    // This body runs before the members are destroyed, so the kit's shell can still be reached
    // here. The selection goes back to -1 because 0 is the index of a real cell.
    ~HeldItemAndBookCommandsTest() override {
        testkit::CloseBox();
        CHero& hero = g_objHero;
        hero.ClearPackages();
        hero.m_idOpenBox = 0;
        hero.m_nAccountLock = 0;
        kit.Shell().Dlg().m_idUseItem = 0;
        kit.Shell().Dlg().SetOperateMode(0);
        GetDlgBestionBook().ShowWindow(SW_HIDE);
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        GetDlgBestionMain().m_nSelIndex = -1;
    }
    // Gives an empty string when the log holds no line, so a test can compare with "" to state
    // that nothing was reported.
    std::string LastLine() {
        const auto lines = testkit::ChatLines();
        return lines.empty() ? "" : lines.back().strText;
    }
    // The lambda is called on the spot to fill the setup the kit is built from. Each text line is
    // an id, a tab and a short message, which lets the tests spell out the expected strings in
    // full, placeholders filled in.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "10130\t[fine]\n10131\t[rare]\n10132\t[epic]\n10133\t[myth]\n141415\topen the box with %s?\n"
                         "142212\topen the moon box with %s?\n129206\ttoo much money\n142306\tstudy more first\n"
                         "127580\tno such item\n160052\tevolve them all?\n160114\tnot enough to evolve\n";
        // Only creature type 1070101 gets an effect record here, which the list cell test relies
        // on. The second book kind is (12 + 1070500) * 10 = 10705120, and its 12 is the stored
        // experience the book test gives to its seminar item.
        setup.prepare = [](testkit::ClientFolder& folder) {
            folder.Write("data/roledata/57.tsv", "Key\tKind\tText\n1070101\t0\tcellglow\n");
            testkit::WriteBookKinds(folder, {{556, "Studied"}, {(12 + 1070500) * 10, "Seminar creature"}});
        };
        return setup;
    }()};
};

TEST_F(HeldItemAndBookCommandsTest, TheBoxAsksWithTheItemsQualityAndPlusLevelAndItsOkOpensIt) {
    CHero& hero = g_objHero;
    CMyShellDlg& dlg = kit.Shell().Dlg();
    CItem* pBox = testkit::PutInPackage(kBox, 1000001);
    // The last digit of the type is the quality. 1000013 ends in 3 and takes text 10131, "[rare]";
    // 1000015 ends in 5 and takes 10133, "[myth]"; 1000010 ends in 0 and gets no prefix. A plus
    // level of 0 leaves out the "(+n)" part.
    const struct {
        const char* pszCase;
        DWORD idType;
        int nPlus;
        bool bMoon;
        const char* pszAsked;
    } kCases[] = {
        {"plain", 1000010, 0, false, "open the box with Gem?"},
        {"quality 3 and plus 2", 1000013, 2, false, "open the box with [rare]Gem(+2)?"},
        {"quality 5 in a moon box", 1000015, 0, true, "open the moon box with [myth]Gem?"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // The packages start empty in each round, so the box and the gem are put in again and
        // their pointers taken anew.
        hero.ClearPackages();
        pBox = testkit::PutInPackage(kBox, 1000001);
        // The kind name of the box selects the question: "MoonBoxEx" leads to text 142212, the
        // other name to 141415.
        pBox->SetKindName(c.bMoon ? "MoonBoxEx" : "Box");
        CItem* pGem = testkit::PutInPackage(kGem, c.idType);
        pGem->SetName("Gem");
        pGem->m_ucAdditionLevel = static_cast<BYTE>(c.nPlus);
        hero.m_idOpenBox = kBox;
        dlg.m_idUseItem = kGem;
        // Mode 21 stands for the item being held over the box, and the question alone has to bring
        // it back to 0, before the player has answered.
        dlg.SetOperateMode(21);
        kit.Command(227, 1);
        EXPECT_EQ(dlg.GetOperateMode(), 0);
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), c.pszAsked);
        testkit::CloseBox();
    }
    kit.Sent();
    // The answer is posted directly as data -1, since the last box was closed without pressing its
    // OK. It works on the box and item ids that the last round left in the hero and the dialog.
    kit.Command(227, static_cast<DWORD>(-1));
    const auto sent = kit.Sent(1009);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), kBox);
    EXPECT_EQ(r.U32(), kGem);
    r.Seek(14);
    EXPECT_EQ(r.U16(), 59);
    EXPECT_EQ(hero.m_idOpenBox, 0u);

    // A box no longer held asks nothing and leaves the item mode.
    hero.m_idOpenBox = kBox + 5;
    // The id is now 7406, which no package holds, so the command has to end the mode without
    // reaching the question.
    dlg.SetOperateMode(21);
    kit.Command(227, 1);
    EXPECT_FALSE(testkit::BoxShown());
    EXPECT_EQ(dlg.GetOperateMode(), 0);
}

TEST_F(HeldItemAndBookCommandsTest, APurchaseOfferIsAcceptedUnlessTheMoneyWouldOverflowOrTheAccountIsLocked) {
    CHero& hero = g_objHero;
    const DWORD dwMoney = hero.GetMoneyAmount();
    CItem* pItem = testkit::PutInPackage(7410, 1000010);
    // The price is 500 and the sum must stay below 4000000000. Holding 3999999500 gives exactly
    // that sum and is refused, while 3999999499 gives 3999999999 and passes. The second case holds
    // the refused amount but pays in kind 1, which skips the limit.
    const struct {
        const char* pszCase;
        DWORD dwMoneyKind, dwMoney;
        int nLock;
        bool bSent;
        const char* pszLine;
        bool bUnlock;
    } kCases[] = {
        {"money would reach four billion", 0, 4000000000u - 500, 0, false, "too much money", false},
        {"paid in another currency", 1, 4000000000u - 500, 0, true, nullptr, false},
        {"just below the cap", 0, 4000000000u - 501, 0, true, nullptr, false},
        {"locked account", 0, 10, 1, false, nullptr, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        g_objChatMsgManager.ClearLines(1);
        kit.ClearCommands();
        // Words 0, 1 and 3 come back in the acceptance packet as 11, 22 and 44, with the item's
        // own id between them. Word 4 is the price and word 5 the kind of money.
        const DWORD adwOffer[6] = {11, 22, 33, 44, 500, c.dwMoneyKind};
        pItem->SetSaleOffer(adwOffer);
        testkit::SetHeroGold(c.dwMoney);
        hero.m_nAccountLock = c.nLock;
        kit.Command(268, 7410);
        const auto sent = kit.Sent(2036);
        ASSERT_EQ(sent.size(), c.bSent ? 1u : 0u);
        if (c.bSent) {
            testkit::PacketReader r(sent[0]);
            r.Seek(4);
            EXPECT_EQ(r.U8(), 98u);
            r.Seek(8);
            EXPECT_EQ(r.U32(), 11u);
            EXPECT_EQ(r.U32(), 22u);
            EXPECT_EQ(r.U32(), 7410u);
            EXPECT_EQ(r.U32(), 44u);
        }
        EXPECT_EQ(LastLine(), c.pszLine ? c.pszLine : "");
        // A locked account is reported by posting command 2002 and not by a chat line, so both are
        // checked in each round.
        EXPECT_EQ(kit.GotCommand(2002, 0), c.bUnlock);
    }
    testkit::SetHeroGold(dwMoney);
    pItem->ClearSaleOffer();
    kit.Command(268, 7410);
    EXPECT_TRUE(kit.Sent(2036).empty()) << "no offer on the item";
}

TEST_F(HeldItemAndBookCommandsTest, TheBookPlaysAStudiedEntryFromLevelSeventyAndASeminarItemsCreature) {
    CDlgBestionBook& book = GetDlgBestionBook();
    g_objHero.SetProfession(10);
    book.Open();
    ASSERT_EQ(book.GetEntryAmount(), 2);
    // Reads the flag before rebuilding the list, so the value returned is the one the command
    // left, and the next round works on a rebuilt list.
    auto shaking = [&](int nIndex) {
        const bool bShake = book.GetEntry(nIndex)->bShake;
        book.BuildList();
        return bShake;
    };
    kit.Command(290, 556);
    EXPECT_TRUE(testkit::ChatLines().empty()) << "no seminar item held";
    CItem* pSeminar = testkit::PutInPackage(7420, 1080001);
    pSeminar->SetKindName("PlantBstSminar");
    // The two levels lie on either side of the limit: 69 is refused with a line, 70 plays the
    // entry and stays silent.
    const struct {
        const char* pszCase;
        DWORD dwLevel;
        bool bPlayed;
    } kCases[] = {{"level 69", 69, false}, {"level 70", 70, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        g_objChatMsgManager.ClearLines(1);
        GetPetHandbook()->SetSkill(556, c.dwLevel, 0, 0);
        kit.Command(290, 556);
        EXPECT_EQ(shaking(0), c.bPlayed);
        EXPECT_EQ(LastLine(), c.bPlayed ? "" : "study more first");
    }

    kit.Command(291, 7499);
    EXPECT_EQ(LastLine(), "no such item");
    // With 12 stored, the creature's kind works out as 10705120, the second entry of the book. The
    // flag is checked first so that a shake seen afterwards comes from command 291.
    pSeminar->m_nStoredExp = 12;
    EXPECT_FALSE(book.GetEntry(1)->bShake);
    kit.Command(291, 7420);
    EXPECT_TRUE(book.GetEntry(1)->bShake) << "the studied creature's kind";
    GetPetHandbook()->Clear();
    g_objHero.SetProfession(0);
}

TEST_F(HeldItemAndBookCommandsTest, TheCurrentCreatureShowsItsTypesEffectOnItsListCell) {
    CDlgBestionMain& pets = GetDlgBestionMain();
    testkit::PutBestion(7430, 1070100, "Plain", 1);
    testkit::PutBestion(7431, 1070101, "Glowing", 1);
    // Effects are taken off both cells beforehand, so a glow found later is the work of command
    // 225.
    for (int nCell : {0, 1}) DelWindowEffect(&pets.ListCell(nCell), nullptr);
    pets.m_nSelIndex = 0;
    kit.Command(225, 0);
    EXPECT_FALSE(HasWindowEffect(&pets.ListCell(0), "cellglow")) << "no record for that type";
    pets.m_nSelIndex = 1;
    kit.Command(225, 0);
    EXPECT_TRUE(HasWindowEffect(&pets.ListCell(1), "cellglow"));
    // Index 9 lies past the two creatures put in, and the command only has to return from it.
    pets.m_nSelIndex = 9;
    kit.Command(225, 0);
}

TEST_F(HeldItemAndBookCommandsTest, TheEvolveAllQuestionAsksAndTooFewCandidatesShowTheWindowAgain) {
    kit.Command(296, 1);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "evolve them all?");
    // Forgets the commands recorded so far, so the 297 found below was posted by the OK.
    kit.ClearCommands();
    testkit::Box().OnOk();
    kit.RunFrames(2);
    EXPECT_TRUE(kit.GotCommand(297, 0));
    testkit::CloseBox();

    CDlgBestionMain& pets = GetDlgBestionMain();
    // Hidden first, so that finding it visible afterwards shows the command's doing.
    pets.ShowWindow(SW_HIDE);
    kit.Command(296, 2);
    EXPECT_EQ(LastLine(), "not enough to evolve");
    EXPECT_TRUE(pets.IsWindowVisible());
    EXPECT_FALSE(testkit::BoxShown());

    // Outside the bestion ground the batch does not start: no line, and the
    // window stays hidden.
    pets.ShowWindow(SW_HIDE);
    kit.Command(297, 0);
    EXPECT_FALSE(pets.IsBatchRunning());
    EXPECT_FALSE(pets.IsWindowVisible()) << "the hero stands outside the creature ground";
}

TEST_F(HeldItemAndBookCommandsTest, TheMagicPreviewLeavesTheHeldThingAndThePanelsModeAsTheyWere) {
    CMyShellDlg& dlg = kit.Shell().Dlg();
    CDlgMain& main = GetDlgMain();
    // Both values differ from the resting state of 0, so a preview that cleared them instead of
    // putting them back would be noticed.
    dlg.GetHeld().idHeld = 4242;
    main.SetMode(1);
    kit.Command(256, 0);
    EXPECT_EQ(dlg.GetHeld().idHeld, 4242u);
    EXPECT_EQ(main.GetMode(), 1);
    main.SetMode(0);
    dlg.GetHeld().idHeld = 0;
}

TEST_F(HeldItemAndBookCommandsTest, TheBillboardAuthorUnderTheMouseBecomesThePrivateTarget) {
    CDlgBillboardList& list = GetDlgBillboardList();
    list.ShowWindow(SW_SHOW);
    list.SetBoard("Oriel", "fine swords for sale", 2);
    kit.RunFrames(2);
    const RECT rc = list.GetAuthorRect(2);
    // An empty rectangle would make the centre below a meaningless point, so the test stops here
    // if the author's name has no width.
    ASSERT_GT(rc.right, rc.left);
    SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    kit.Command(258, 0);
    EXPECT_EQ(GetDlgChatBar().GetTarget(), "Oriel");
    // A point 200 pixels beyond the right and lower edges is off the name, and the publisher is
    // then an empty string, not a null pointer.
    SetCursorPos(rc.right + 200, rc.bottom + 200);
    EXPECT_STREQ(list.GetPublisherName(), "");
    list.ShowWindow(SW_HIDE);
}

}  // namespace
