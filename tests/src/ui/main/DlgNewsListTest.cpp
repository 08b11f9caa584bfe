// The news list as the news button opens it: the 16 newest items eight a
// page, titles cut to 25 bytes on a whole character, a read click that opens
// only an allowed web link, and customise opening the options page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Shell.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgNewsList.h"
#include "ui/main/DlgOptions.h"

namespace {

// Feeds hand-made news records to the list, opens it through the main window and reads back the
// visible labels, page buttons and opened links. Item lays out one record: the title from byte 0
// and the link from NEWS_LINK_OFFSET. The record starts zeroed and each copy stops one byte short
// of its field's end, so both texts stay null-terminated and longer ones are cut. The list is
// reached through a global getter, and the fixture's destructor hides both it and the options
// page.
CDlgNewsList::NewsItem Item(const std::string& title, const std::string& link) {
    CDlgNewsList::NewsItem item{};
    std::strncpy(item.data(), title.c_str(), NEWS_LINK_OFFSET - 1);
    std::strncpy(item.data() + NEWS_LINK_OFFSET, link.c_str(), NEWS_ITEM_SIZE - NEWS_LINK_OFFSET - 1);
    return item;
}

class NewsListTest : public ::testing::Test {
protected:
    // The data files are written in the prepare callback, which has to be part of the setup handed
    // to the kit's constructor.
    NewsListTest()
        : kit([] {
              testkit::GalleryKitSetup setup;
              setup.prepare = [](testkit::ClientFolder& folder) {
                  folder.Write("data/roledataex/36.tsv", "Name\tUrl\nWorld\t\n");
                  folder.Write("data/roledataex/code.tsv", "Code\tValue\tText\nNewsSites\t0\tnews.example.org\n");
              };
              return setup;
          }()) {}
    ~NewsListTest() override {
        List().ShowWindow(SW_HIDE);
        GetDlgOptions().ShowWindow(SW_HIDE);
    }
    CDlgNewsList& List() { return GetDlgNewsList(); }
    // Numbering carries on between calls, so titles stay unique: Add(9) gives News 0 to News 8,
    // and a following Add(8) gives News 9 to News 16. The record is a temporary, so its pointer is
    // good only during the AddNews call.
    void Add(int nCount) {
        for (int i = 0; i < nCount; ++i) {
            const int n = m_nAdded++;
            List().AddNews(Item("News " + std::to_string(n), "http://news.example.org/" + std::to_string(n)).data());
        }
    }
    // Hidden labels are skipped, so the result also tells how many rows the page shows.
    std::vector<std::string> Numbers() {
        std::vector<std::string> out;
        for (CKvStatic& number : List().m_staNumber)
            if (number.IsWindowVisible()) out.push_back(number.GetWindowTextString());
        return out;
    }
    void Open() {
        GetDlgMain().OpenNewsList();
        kit.RunFrames(1);
        ASSERT_TRUE(List().IsWindowVisible());
    }
    testkit::GalleryKit kit;
    int m_nAdded = 0;
};

TEST_F(NewsListTest, SixteenNewestItemsEightAPage) {
    Add(9);
    Open();
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 163);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(List().m_staTitle[0].GetWindowTextString(), "News 8") << "newest first";
    EXPECT_FALSE(List().m_btnPrev.IsWindowVisible());
    kit.ClickCtrl(List(), CDlgNewsList::IDC_NEXT);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"9"}));
    EXPECT_FALSE(List().m_btnRead[1].IsWindowVisible());
    EXPECT_FALSE(List().m_btnNext.IsWindowVisible());
    // A new item while shown moves the rows down at once; the 17th drops the oldest.
    Add(8);
    // 9 + 8 = 17 items were added, one over the limit, so News 0 has gone and News 1 is the
    // oldest.
    EXPECT_EQ(List().GetItems().size(), 16u);
    EXPECT_STREQ(List().GetItems().back().data(), "News 1");
    // Page 2 starts with the ninth newest item: News 16 heads page 1, so 16 - 8 gives News 8.
    EXPECT_EQ(List().m_staTitle[0].GetWindowTextString(), "News 8");
    EXPECT_FALSE(List().m_btnNext.IsWindowVisible()) << "page 2 of 2";
    kit.ClickCtrl(List(), CDlgNewsList::IDC_PREV);
    EXPECT_EQ(List().m_staTitle[0].GetWindowTextString(), "News 16");
}

TEST_F(NewsListTest, TitlesAreCutOnAWholeCharacter) {
    const struct {
        std::string strTitle;
        std::string strShown;
    } cases[] = {
        {std::string(25, 'a'), std::string(25, 'a')},
        {std::string(26, 'a'), std::string(25, 'a') + "..."},
        // The 25th byte would start a two-byte character: 24 bytes are shown.
        {std::string(24, 'a') + "\xd0\xc2\xce\xc5", std::string(24, 'a') + "..."},
    };
    for (const auto& c : cases) {
        // Items from earlier cases stay in the list, but the newest comes first, so row 0 is this
        // case's title.
        List().AddNews(Item(c.strTitle, "http://news.example.org/").data());
        Open();
        EXPECT_EQ(List().m_staTitle[0].GetWindowTextString(), c.strShown);
    }
}

TEST_F(NewsListTest, ReadOpensOnlyAllowedWebLinksAndCustomiseOpensTheOptions) {
    std::vector<std::string> opened;
    // Stands in for the system's shell call and records what would be opened. By the ShellExecute
    // convention a result above 32, such as 42, means success.
    platform::SetShellHandler([&](HWND, const char*, const char* file, const char*, const char*, int) {
        opened.push_back(file);
        return 42;
    });
    List().AddNews(Item("Bad", "file:///etc/passwd").data());
    List().AddNews(Item("Good", "https://news.example.org/good").data());
    Open();
    // Newest first puts Good in row 0 and Bad in row 1. Both are clicked, yet just one link may be
    // recorded.
    kit.ClickCtrl(List(), CDlgNewsList::s_anReadId[0]);
    kit.ClickCtrl(List(), CDlgNewsList::s_anReadId[1]);
    // The handler holds a reference to the local vector, so it must be removed before the test
    // returns.
    platform::SetShellHandler(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://news.example.org/good"}));

    kit.ClickCtrl(List(), CDlgNewsList::IDC_CUSTOMISE);
    kit.RunFrames(1);
    EXPECT_FALSE(List().IsWindowVisible());
    EXPECT_TRUE(GetDlgOptions().IsWindowVisible());
}

}  // namespace
