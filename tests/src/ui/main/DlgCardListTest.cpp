// The card list as the card-history button opens it (command 688): eight
// rows a page with the page text from two pages on, a chosen row's picture
// with the texts placed on it, and the formats filled from the card's strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/GameUtilMgr.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgCardList.h"
#include "ui/main/DlgMain.h"

namespace {

// Runs the card list in a gallery client whose folder holds a small card table. A test adds
// records to the card manager, opens the window by command and reads its controls back, clicking
// rows and page buttons as a player would. The records live in the manager and not in the window,
// so they are added before the command that shows them, and the fixture clears them around each
// test.
testkit::GalleryKitSetup CardSetup() {
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        // The types differ in how many strings they take: type 1 none, type 2 one in the row and
        // two in the description, type 3 three in both. Picture and positions are the same
        // throughout.
        folder.Write("data/clientdata/44.tsv",
                     "Notice\tMatch\tPicture\tEnterEffect\tLeaveEffect\tFormat1\tFormat2\tText1X\tText1Y\tText2X\tText2Y\n"
                     "1\t\tTimedNotice_Gate\tin\tout\tPlain\tNo strings here\t10\t20\t30\t40\n"
                     "2\t\tTimedNotice_Gate\tin\tout\tOne %s\tGot %s and %s\t10\t20\t30\t40\n"
                     "3\t\tTimedNotice_Gate\tin\tout\t%s %s %s\t%s%s%s\t10\t20\t30\t40\n");
    };
    return setup;
}

class CardListTest : public ::testing::Test {
protected:
    CardListTest() : kit(CardSetup()) { GetGameUtilMgr()->ClearCards(); }
    ~CardListTest() override {
        GetGameUtilMgr()->ClearCards();
        List().ShowWindow(SW_HIDE);
    }
    static CDlgCardList& List() { return GetDlgCardList(); }
    static void AddCard(DWORD idType, std::vector<std::string> vecText) {
        CCardRecord card;
        // The first value picks the table line by its Notice column: 1 gives the row format
        // "Plain".
        card.dwValue[0] = idType;
        card.vecText = std::move(vecText);
        GetGameUtilMgr()->AddCard(card);
    }
    void Open() {
        kit.Command(688);
        kit.RunFrames(1);
        ASSERT_TRUE(List().IsWindowVisible());
    }
    void ClickRow(int nRow) {
        RECT rc{};
        List().m_staRow[nRow].GetWindowRect(&rc);
        kit.Shell().ClickGui((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    testkit::GalleryKit kit;
};

TEST_F(CardListTest, EightCardsMakeOnePageAndANinthASecond) {
    for (int i = 0; i < 8; ++i) AddCard(1, {});
    Open();
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 228);
    EXPECT_EQ(List().m_staPage.GetText(), "");
    EXPECT_FALSE(List().m_btnNext.IsWindowVisible());
    EXPECT_FALSE(List().m_btnPrev.IsWindowVisible());
    EXPECT_EQ(List().m_staRow[7].GetText(), "8. Plain");
    AddCard(1, {});
    // Sent again with the list still open: the pages are worked out anew, nine cards over eight
    // rows giving two.
    kit.Command(688);
    EXPECT_EQ(List().m_staPage.GetText(), "1/2");
    EXPECT_TRUE(List().m_btnNext.IsWindowVisible());
    kit.ClickCtrl(List(), CDlgCardList::IDC_NEXT);
    EXPECT_EQ(List().GetPage(), 1);
    EXPECT_EQ(List().m_staPage.GetText(), "2/2");
    // Row numbers start again on each page, so the ninth card reads 1 and not 9.
    EXPECT_EQ(List().m_staRow[0].GetText(), "1. Plain");
    EXPECT_FALSE(List().m_staRow[1].IsWindowVisible());
    EXPECT_FALSE(List().m_btnNext.IsWindowVisible());
    EXPECT_TRUE(List().m_btnPrev.IsWindowVisible());
}

TEST_F(CardListTest, AChosenRowShowsItsPictureTextsAndDescription) {
    // A placeholder without a string becomes empty and a string without a placeholder is dropped:
    // {"gold"} in "Got %s and %s" leaves "Got gold and " with its last space, and {"gold", "fame"}
    // in "One %s" gives "One gold".
    const struct {
        DWORD idType;
        std::vector<std::string> vecText;
        const char* pszRow;
        const char* pszText;
        std::vector<std::string> vecExtra;  // the texts on the picture
    } cases[] = {
        {1, {}, "1. Plain", "No strings here", {"", ""}},
        {2, {"gold"}, "1. One gold", "Got gold and ", {"gold", ""}},
        {2, {"gold", "fame"}, "1. One gold", "Got gold and fame", {"gold", "fame"}},
        // Three strings: nothing on the picture; three "%s" give empty texts.
        {3, {"a", "b", "c"}, "1. ", "", {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszRow);
        GetGameUtilMgr()->ClearCards();
        AddCard(c.idType, c.vecText);
        Open();
        ClickRow(0);
        EXPECT_EQ(List().m_staRow[0].GetText(), c.pszRow);
        EXPECT_EQ(List().m_staText.GetText(), c.pszText);
        EXPECT_STREQ(List().m_imgCard.GetTitle(), "TimedNotice_Gate");
        for (int i = 0; i < 2; ++i) EXPECT_EQ(List().m_staExtra[i].GetText(), c.vecExtra[i]);
        if (!c.vecExtra[0].empty()) {
            const POINT ptPicture = List().m_imgCard.GetPos();
            EXPECT_EQ(List().m_staExtra[0].GetPos().x, ptPicture.x + 10);
            EXPECT_EQ(List().m_staExtra[0].GetPos().y, ptPicture.y + 20);
        }
        // Hidden so that the visibility check in the next round's Open() depends on the command.
        List().ShowWindow(SW_HIDE);
    }
}

TEST_F(CardListTest, TurningThePageClearsTheChoice) {
    // Nine cards, since eight would leave no second page to turn to.
    for (int i = 0; i < 9; ++i) AddCard(2, {"x"});
    Open();
    ClickRow(2);
    EXPECT_STREQ(List().m_imgCard.GetTitle(), "TimedNotice_Gate");
    kit.ClickCtrl(List(), CDlgCardList::IDC_NEXT);
    EXPECT_FALSE(List().m_imgCard.HasIcon());
    EXPECT_EQ(List().m_staExtra[0].GetText(), "");
    kit.ClickCtrl(List(), CDlgCardList::IDC_PREV);
    EXPECT_FALSE(List().m_imgCard.HasIcon()) << "nothing is chosen until a row is";
}

TEST(CardListFormat, PlaceholdersAreCountedWithoutOverlap) {
    // The counts take "%s" as plain text, not as printf does: "%%s" still holds one, and the
    // second s of "%ss" adds nothing.
    const struct {
        const char* pszFormat;
        int nCount;
    } cases[] = {{"", 0}, {"plain", 0}, {"%s", 1}, {"%s%s", 2}, {"%%s", 1}, {"a %s b %s c %s", 3}, {"%ss", 1}};
    for (const auto& c : cases) EXPECT_EQ(CDlgCardList::CountPlaceholders(c.pszFormat), c.nCount) << c.pszFormat;
}

}  // namespace
