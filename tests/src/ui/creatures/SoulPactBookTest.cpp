// The soul pact selection, opened by using a binder from the bag, and the
// counsellor secret book, opened from a counsellor post's book button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemBestionAttr.h"
#include "tests/support/DialogControls.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"

namespace soul_pact_test {

// Feeds the client the commands a player's action would produce, clicks dialog controls, then
// reads back window state, recorded commands and packets. In the pact tests, Creature fills the
// bag first, UseBinder opens the selection, and clicks lead through a question box to a packet or
// a refusal. The book tests supply their own text and line table when the fixture is built, so
// page counts follow from known numbers. The dialogs and the hero are globals that outlive a test,
// which is why the fixtures hide windows and the pact fixture also empties the packages.
constexpr DWORD kBinder = 1200020, kReleaseBinder = 1200021;
// The high word of the parameter that command 21 gets; the low word is the cell of the item being
// used.
constexpr DWORD kBagCode = 21;

// A creature of the bag with a score; a pact and a release under way when asked.
CItem* Creature(DWORD idItem, int nScore, bool bPact = false, DWORD dwRelease = 0) {
    char szName[16];
    // The name keeps the id's last three digits, so 5016 becomes "Beast16" and 5000 "Beast0". At
    // most nine bytes are needed with the terminator, which fits the buffer.
    std::snprintf(szName, sizeof szName, "Beast%u", idItem % 1000);
    CItem* pItem = testkit::PutBestion(idItem, 10700013);
    pItem->SetName(szName);
    // Attribute 25 carries the score by which the tests expect the entries to be ordered, highest
    // first.
    pItem->SetBstAttr(25, static_cast<unsigned>(nScore));
    CItemBestionAttr attr;
    // The value 8 marks a creature under a pact. A nonzero dwBinding next to it means that its
    // release is already running, and the two together decide which buttons an entry shows.
    attr.ucF18 = bPact ? 8 : 0;
    attr.dwBinding = dwRelease;
    pItem->SetBestionAttr(attr);
    return pItem;
}

class SoulPactTest : public ::testing::Test {
protected:
    SoulPactTest() : commands(kit) { kit.DeclineStartOffer(); }
    ~SoulPactTest() override {
        // This body runs before the kit member is destroyed, so the window and the question box
        // are closed while the client still exists.
        Select().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        for (int k : {0, 1})
            if (CItemPackage* pPackage = g_objHero.GetPackage(k)) pPackage->Clear(TRUE);
    }
    static CDlgBestionSelect& Select() { return GetDlgBestionSelect(); }
    static bool Shown(CJxDialog& dlg, int nId) { return testkit::CtrlShown(dlg, nId); }
    static std::string Text(CJxDialog& dlg, int nId) { return testkit::CtrlText(dlg, nId); }
    // Uses the binder of that type from the bag's first cell.
    void UseBinder(DWORD idType) {
        // The sign binder gets id 9900 and the release binder 9901. Nothing is added once 9900 is
        // in the bag, so a test should stay with one binder type.
        if (!g_objHero.FindItem(9900, 0)) testkit::PutInPackage(9900 + (idType == kBinder ? 0 : 1), idType, 0);
        // For cell 0 the parameter is 21 * 65536 + 0 = 1376256.
        kit.Command(21, (kBagCode << 16) | 0);
        kit.RunFrames(1);
        // A failed ASSERT leaves this helper but not the calling test, which goes on with the
        // window closed.
        ASSERT_TRUE(Select().IsWindowVisible());
    }
    int ShownEntries() {
        int n = 0;
        // Counts name controls visible on the current page, so the result can be lower than the
        // size of GetEntries.
        for (int id : CDlgBestionSelect::kNameId) n += Shown(Select(), id) ? 1 : 0;
        return n;
    }
    // The kit must stay declared before commands: members are initialised in declaration order,
    // and commands is built from the kit.
    testkit::GalleryKit kit;
    testkit::NewCommands commands;
};

TEST_F(SoulPactTest, SeventeenCreaturesMakeThreePagesBestScoreFirst) {
    // Scores run from 0 for 5000 to 1600 for 5016, so the order shown is the reverse of the order
    // of insertion. At eight entries a page, 17 creatures split into 8, 8 and 1.
    for (DWORD i = 0; i < 17; ++i) Creature(5000 + i, static_cast<int>(100 * i));
    UseBinder(kBinder);
    EXPECT_EQ(Select().GetMode(), CDlgBestionSelect::MODE_SIGN);
    ASSERT_EQ(Select().GetEntries().size(), 17u);
    EXPECT_EQ(Select().GetEntries().front().first, 5016u);
    EXPECT_EQ(Text(Select(), CDlgBestionSelect::kNameId[0]), "Beast16");
    EXPECT_FALSE(Shown(Select(), CDlgBestionSelect::IDC_PREV));
    const struct {
        int nPage;
        int nEntries;
        bool bNext;
    } kPages[] = {{0, 8, true}, {1, 8, true}, {2, 1, false}};
    for (const auto& p : kPages) {
        SCOPED_TRACE(p.nPage);
        EXPECT_EQ(Select().GetPage(), p.nPage);
        EXPECT_EQ(ShownEntries(), p.nEntries);
        EXPECT_EQ(Shown(Select(), CDlgBestionSelect::IDC_NEXT), p.bNext);
        // Next is clicked only where another page follows, so the loop ends on page 2, where the
        // lowest score, creature 5000, stands alone.
        if (p.bNext) kit.ClickCtrl(Select(), CDlgBestionSelect::IDC_NEXT);
    }
    EXPECT_TRUE(Shown(Select(), CDlgBestionSelect::IDC_PREV));
    EXPECT_EQ(Text(Select(), CDlgBestionSelect::kNameId[0]), "Beast0");
    // Hiding starts the next opening on page 0.
    Select().ShowWindow(SW_HIDE);
    EXPECT_EQ(Select().GetPage(), 0);
}

TEST_F(SoulPactTest, TheReleaseModeListsOnlyPactsButPagesByEveryCreature) {
    // The pacts are 5103 and 5107. Both fit on page 0, but nine creatures at eight a page still
    // make a second page, so Next is offered and leads to a page with no entries.
    for (DWORD i = 0; i < 9; ++i) Creature(5100 + i, 50, i == 3 || i == 7);
    UseBinder(kReleaseBinder);
    EXPECT_EQ(Select().GetMode(), CDlgBestionSelect::MODE_RELEASE);
    EXPECT_EQ(Select().GetEntries().size(), 2u);
    EXPECT_EQ(ShownEntries(), 2);
    EXPECT_TRUE(Shown(Select(), CDlgBestionSelect::kReleaseId[0]));
    EXPECT_STREQ(Select().GetCtrl(CDlgBestionSelect::kReleaseId[0])->GetBackGroundAni(), "PetReli");
    EXPECT_TRUE(Shown(Select(), CDlgBestionSelect::IDC_NEXT));
    kit.ClickCtrl(Select(), CDlgBestionSelect::IDC_NEXT);
    EXPECT_EQ(ShownEntries(), 0);
}

TEST_F(SoulPactTest, SigningAsksThenSendsThePactWithTheBinderAndSaysSo) {
    Creature(5201, 3000);
    UseBinder(kBinder);
    EXPECT_STREQ(Select().GetCtrl(CDlgBestionSelect::kSignId[0])->GetBackGroundAni(), "PetAnimasign");
    kit.ClickCtrl(Select(), CDlgBestionSelect::kSignId[0]);
    EXPECT_EQ(Select().GetSelected(), 5201u);
    // The question comes up while frames run, so the box can't be checked straight after the
    // click.
    kit.RunFrames(2);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), GameText(160239));
    // Empties the record of sent packets, so that what is counted below was sent after the OK.
    kit.Sent();
    testkit::Box().OnOk();
    kit.RunFrames(2);
    const auto sent = kit.Sent(1009);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // The creature id is read as 32 bits at offset 4, and the value 108 as 16 bits at offset 14.
    r.Seek(4);
    EXPECT_EQ(r.U32(), 5201u);
    r.Seek(14);
    EXPECT_EQ(r.U16(), 108);
    EXPECT_FALSE(Select().IsWindowVisible());
}

TEST_F(SoulPactTest, WithoutABinderTheConfirmedPactIsRefusedInChat) {
    Creature(5202, 3000);
    UseBinder(kReleaseBinder);
    Select().ShowWindow(SW_HIDE);
    // The release binder left, the sign window opened the player's way needs a
    // binder: without one the pact is refused after the question.
    if (CItemPackage* pPackage = g_objHero.GetPackage(0)) pPackage->Clear(TRUE);
    // Opens the window directly, because UseBinder would first put a binder back into the emptied
    // bag.
    GetDlgMain().OpenBestionSelect(CDlgBestionSelect::MODE_SIGN);
    kit.ClickCtrl(Select(), CDlgBestionSelect::kSignId[0]);
    kit.RunFrames(2);
    ASSERT_TRUE(testkit::BoxShown());
    kit.Sent();
    testkit::Box().OnOk();
    kit.RunFrames(2);
    // The question is asked even without a binder; the refusal comes after OK, as a chat line with
    // text 160247 and no 1009 packet.
    EXPECT_TRUE(kit.Sent(1009).empty());
    const std::vector<std::string> lines = testkit::ChatLineTexts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(GameText(160247))), lines.end());
}

TEST_F(SoulPactTest, APactWithoutAReleaseDoesNotReactInTheSignMode) {
    Creature(5301, 900, true);
    // The scores fix the rows used below: 5301 with 900 is row 0, and 5302 with 800 and a running
    // release is row 1.
    Creature(5302, 800, true, 12345);
    UseBinder(kBinder);
    EXPECT_STREQ(Select().GetCtrl(CDlgBestionSelect::kSignId[0])->GetBackGroundAni(), "PetAnimasubscriber");
    EXPECT_FALSE(Shown(Select(), CDlgBestionSelect::kReleaseId[0]));
    // Reading the new commands also discards them, so those from opening the window don't count as
    // a reaction to the clicks.
    commands();
    kit.ClickCtrl(Select(), CDlgBestionSelect::kHeadId[0]);
    kit.ClickCtrl(Select(), CDlgBestionSelect::kSignId[0]);
    // Zero means that no creature is selected; clicking the head or the sign button of row 0 must
    // leave it so.
    EXPECT_EQ(Select().GetSelected(), 0u);
    const auto none = commands();
    EXPECT_EQ(std::count_if(none.begin(), none.end(), [](const auto& c) { return c.first == 366 || c.first == 616; }), 0);
    // The one whose release is under way offers the re-sign, which posts 616.
    ASSERT_TRUE(Shown(Select(), CDlgBestionSelect::kResignId[1]));
    EXPECT_STREQ(Select().GetCtrl(CDlgBestionSelect::kReleaseId[1])->GetBackGroundAni(), "PetTrerel");
    kit.ClickCtrl(Select(), CDlgBestionSelect::kResignId[1]);
    const auto got = commands();
    // A recorded command is a pair of command id and parameter, here 616 with the creature of row
    // 1.
    EXPECT_NE(std::find(got.begin(), got.end(), std::make_pair(616u, 5302u)), got.end());
    EXPECT_TRUE(Select().GetCtrl(CDlgBestionSelect::kHeadId[1])->TestFgEffect("Bst_GC_Select"));
}

// The secret book of a post with a fixture of lines by category.
class SecretBookTest : public ::testing::Test {
protected:
    static testkit::GalleryKitSetup Setup(const std::string& strRows) {
        testkit::GalleryKitSetup setup;
        setup.strTexts = strRows;
        setup.prepare = [](testkit::ClientFolder& folder) {
            std::string table = "Category\tText\n";
            // At 15 rows a page, the 31 lines of category 3 leave one line for a third page, while
            // the 15 lines of category 4 fill exactly one. Category 9 gets no lines and serves as
            // the empty case.
            for (int i = 1; i <= 31; ++i) table += "3\tline " + std::to_string(i) + "\n";
            for (int i = 1; i <= 15; ++i) table += "4\tfour " + std::to_string(i) + "\n";
            folder.Write("data/clientdata/34.tsv", table);
        };
        return setup;
    }
    // The row text goes into the kit's setup, so it has to be chosen at construction; a test that
    // needs another value derives a fixture. Setup is static and can therefore run before the
    // members exist.
    explicit SecretBookTest(const std::string& strRows = "161281\t15\n") : kit(Setup(strRows)) {
        kit.DeclineStartOffer();
    }
    ~SecretBookTest() override { Book().ShowWindow(SW_HIDE); }
    static CDlgBestionSkillBook& Book() { return GetDlgBestionSkillBook(); }
    static bool Shown(int nId) { return testkit::CtrlShown(Book(), nId); }
    static std::string Text(int nId) { return Book().GetCtrl(nId)->GetWindowTextString(); }
    testkit::GalleryKit kit;
};

TEST_F(SecretBookTest, ThirtyOneLinesAtFifteenRowsMakeThreePages) {
    kit.Command(1898, 3);
    ASSERT_TRUE(Book().IsWindowVisible());
    EXPECT_EQ(Book().GetCategory(), 3);
    // Tab indexes are one below the category: kTabId[2] belongs to category 3 and kTabId[8] to
    // category 9.
    EXPECT_EQ(Book().GetCtrl(CDlgBestionSkillBook::kTabId[2])->GetCheckValue(), 1);
    EXPECT_EQ(Book().GetCtrl(CDlgBestionSkillBook::kTabId[3])->GetCheckValue(), 0);
    EXPECT_EQ(Text(CDlgBestionSkillBook::IDC_PAGE), "1/3");
    EXPECT_EQ(Text(CDlgBestionSkillBook::IDC_TITLE), GameText(161258));
    EXPECT_FALSE(Shown(CDlgBestionSkillBook::IDC_PREV));
    EXPECT_TRUE(Shown(CDlgBestionSkillBook::IDC_NEXT));
    ASSERT_EQ(Book().GetPageLines().size(), 15u);
    EXPECT_STREQ(Book().GetPageLines().front(), "line 1");
    kit.ClickCtrl(Book(), CDlgBestionSkillBook::IDC_NEXT);
    kit.ClickCtrl(Book(), CDlgBestionSkillBook::IDC_NEXT);
    EXPECT_EQ(Text(CDlgBestionSkillBook::IDC_PAGE), "3/3");
    ASSERT_EQ(Book().GetPageLines().size(), 1u);
    EXPECT_STREQ(Book().GetPageLines().front(), "line 31");
    EXPECT_FALSE(Shown(CDlgBestionSkillBook::IDC_NEXT));
    EXPECT_TRUE(Shown(CDlgBestionSkillBook::IDC_PREV));
    // Another tab starts on its first page: 15 lines show no page number and no arrows.
    kit.ClickCtrl(Book(), CDlgBestionSkillBook::kTabId[3]);
    // GetPage counts from 0, whereas the page text counts from 1.
    EXPECT_EQ(Book().GetPage(), 0);
    EXPECT_EQ(Text(CDlgBestionSkillBook::IDC_PAGE), "");
    EXPECT_FALSE(Shown(CDlgBestionSkillBook::IDC_NEXT));
    EXPECT_FALSE(Shown(CDlgBestionSkillBook::IDC_PREV));
    // A post without lines keeps the title and shows no arrows.
    kit.ClickCtrl(Book(), CDlgBestionSkillBook::kTabId[8]);
    EXPECT_EQ(Book().GetCategory(), 9);
    EXPECT_TRUE(Book().GetPageLines().empty());
    EXPECT_FALSE(Shown(CDlgBestionSkillBook::IDC_NEXT));
    // The window must also get through its frames with an empty list.
    kit.RunFrames(2);
}

TEST_F(SecretBookTest, TheCounsellorWindowsBookButtonOpensItsPost) {
    // Level and role data are set before command 1467 opens the counsellor window, whose third
    // book button is then clicked.
    g_objHero.SetLevel(75);
    g_objHero.SetRoleDataKey(1, FALSE);
    kit.Command(1467, 0);
    kit.ClickCtrl(GetDlgCounsellor(), CDlgCounsellor::kSecretId[2]);
    kit.RunFrames(2);
    EXPECT_TRUE(Book().IsWindowVisible());
    EXPECT_EQ(Book().GetCategory(), 3);
    GetDlgCounsellor().ShowWindow(SW_HIDE);
    // Puts the role data key back, since the hero is shared with later tests. The checks above use
    // EXPECT, so a failed one doesn't skip this line.
    g_objHero.SetRoleDataKey(0, FALSE);
}

class SecretBookZeroRowsTest : public SecretBookTest {
protected:
    SecretBookZeroRowsTest() : SecretBookTest("161281\t0\n") {}
};

TEST_F(SecretBookZeroRowsTest, ARowTextOfZeroMeansFifteenRows) {
    kit.Command(1898, 3);
    // A row text of 0 falls back to 15 rows, which gives the 31 lines the same three pages as the
    // explicit 15 of the base fixture.
    EXPECT_EQ(Book().GetRowsPerPage(), 15);
    EXPECT_EQ(Text(CDlgBestionSkillBook::IDC_PAGE), "1/3");
}

}  // namespace soul_pact_test
