// The chat record box in the sample client: opened from the chat bar's
// records command, twenty lines a page with the older page shown only when a
// twenty-first record exists, the channel pages, the person list without the
// system's and the hero's names, a bracketed name opening that person's
// lines, and the deletion of today's records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatRecordStore.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "tests/support/ChatKit.h"
#include "ui/character/DlgIntroMoviePrompt.h"
#include "ui/chat/DlgMessageRecord.h"

namespace {

using testkit::ChatRoad;

class RecordRoad : public ChatRoad {
public:
    RecordRoad() {
        m_pStore = GetChatRecordStore();
        m_pStore->Close();
        Kit().Shell().Folder().Write("LOG/CHAT/folder", "");  // the store's folder
        m_pStore->Open("LOG/CHAT/record_test");
        // The game's start shows the intro prompt over the box's buttons.
        GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
        m_tNow = platform::clock::Now();
    }
    ~RecordRoad() {
        GetDlgMessageRecord().ShowWindow(SW_HIDE);
        m_pStore->Close();
    }
    void Add(int nAgo, const std::string& strSender, const std::string& strReceiver, int nChannel,
             const std::string& strMsg, BOOL bSystem = FALSE) {
        ChatRecord record;
        record.nTime = static_cast<int>(m_tNow) - nAgo;
        record.nChannel = nChannel;
        record.strSender = strSender;
        record.strReceiver = strReceiver;
        record.strMsg = strMsg;
        m_pStore->AddRecord(&record, bSystem, 0);
    }
    CDlgMessageRecord& Box() { return GetDlgMessageRecord(); }
    IChatRecordStore* m_pStore = nullptr;
    std::time_t m_tNow = 0;
};

TEST(MessageRecord, PagesHoldTwentyAndTheOlderButtonNeedsATwentyFirst) {
    RecordRoad road;
    for (int i = 0; i < 20; ++i) road.Add(100 + i, "Tamsin", "Varn", 2001, "line " + std::to_string(i));
    road.Post(37);
    CDlgMessageRecord& box = road.Box();
    ASSERT_TRUE(box.IsWindowVisible());
    EXPECT_EQ(box.GetCategory(), CDlgMessageRecord::CATEGORY_NORMAL);
    EXPECT_EQ(box.GetPageTexts().size(), 20u);
    EXPECT_FALSE(box.m_btnNormalOlder.IsWindowVisible()) << "exactly twenty: no older page";
    EXPECT_FALSE(box.m_btnNormalNewer.IsWindowVisible());
    ASSERT_FALSE(box.GetPageTexts().empty());
    EXPECT_EQ(box.GetPageTexts()[0].find("[Private] [Tamsin] to [Varn]: line 0"), 0u) << box.GetPageTexts()[0];

    road.Add(200, "Osric", "", 2007, "an older line");
    road.Click(box, CDlgMessageRecord::CHANNEL_BUTTON_IDS[0]);
    EXPECT_TRUE(box.m_btnNormalOlder.IsWindowVisible());
    road.Click(box, CDlgMessageRecord::IDC_NORMAL_OLDER);
    EXPECT_EQ(box.GetPage(), 1);
    ASSERT_EQ(box.GetPageTexts().size(), 1u);
    EXPECT_NE(box.GetPageTexts()[0].find("an older line"), std::string::npos);
    EXPECT_TRUE(box.m_btnNormalNewer.IsWindowVisible());

    // Page "3" shows the public channel, page "9" only selects its button.
    road.Click(box, CDlgMessageRecord::CHANNEL_BUTTON_IDS[2]);
    EXPECT_EQ(box.GetChannel(), 2007);
    ASSERT_EQ(box.GetPageTexts().size(), 1u);
    road.Click(box, CDlgMessageRecord::CHANNEL_BUTTON_IDS[8]);
    EXPECT_EQ(box.GetChannel(), 2007);
    EXPECT_EQ(box.GetPageTexts().size(), 1u) << "the pane keeps the previous lines";
    EXPECT_EQ(box.m_btnChannel[8].GetCheckValue(), 1);
    EXPECT_EQ(box.m_btnChannel[2].GetCheckValue(), 0);

    road.Post(37);
    EXPECT_FALSE(box.IsWindowVisible()) << "the records command closes a shown box";
}

TEST(MessageRecord, ThePanesBarScrollsThePageAndANewPageStartsAtItsTop) {
    RecordRoad road;
    // Long lines: each record takes a few lines of the pane.
    const std::string strLong(150, 'w');
    for (int i = 0; i < 21; ++i) road.Add(100 + i, "Tamsin", "Varn", 2001, "line " + std::to_string(i) + " " + strLong);
    road.Post(37);
    CDlgMessageRecord& box = road.Box();
    ASSERT_TRUE(box.m_sldNormal.IsWindowVisible());
    EXPECT_FALSE(box.m_sldOther.IsWindowVisible());
    const int nLines = static_cast<int>(box.GetPageLines().size());
    ASSERT_GE(nLines, 60);
    EXPECT_EQ(box.GetFirstLine(), 0);
    // Half way down the bar: half the page's lines scrolled past.
    box.m_sldNormal.SetSliderValue(50, TRUE);
    EXPECT_EQ(box.GetFirstLine(), 50 * nLines / 100);
    // At its end the last lines fill the pane instead of nothing.
    box.m_sldNormal.SetSliderValue(100, TRUE);
    EXPECT_GT(box.GetFirstLine(), 0);
    EXPECT_LT(box.GetFirstLine(), nLines);
    // Another page shows from its first line with the bar at the top.
    road.Click(box, CDlgMessageRecord::IDC_NORMAL_OLDER);
    EXPECT_EQ(box.GetPage(), 1);
    EXPECT_EQ(box.GetFirstLine(), 0);
    EXPECT_EQ(box.m_sldNormal.GetSliderValue(), 0);
    // The other categories scroll with their own bar.
    road.Click(box, CDlgMessageRecord::IDC_PERSON);
    EXPECT_TRUE(box.m_sldOther.IsWindowVisible());
    EXPECT_TRUE(box.m_sldNames.IsWindowVisible());
    EXPECT_FALSE(box.m_sldNormal.IsWindowVisible());
}

TEST(MessageRecord, ThePersonListLeavesOutTheSystemAndTheHero) {
    RecordRoad road;
    road.Add(10, "Tamsin", "Varn", 2001, "hello");
    road.Add(20, "SYSTEM", "Osric", 2000, "a notice");
    road.Add(30, "System", "everyone", 2007, "another");
    road.Post(37);
    CDlgMessageRecord& box = road.Box();
    road.Click(box, CDlgMessageRecord::IDC_PERSON);
    EXPECT_EQ(box.GetCategory(), CDlgMessageRecord::CATEGORY_PERSON);
    EXPECT_EQ(box.GetNames(), (std::vector<std::string>{"Osric", "Tamsin"}));
    EXPECT_EQ(CDlgMessageRecord::FormatName("SYSTEM"), "System");

    // In the normal lines a bracketed name opens that person's lines.
    road.Click(box, CDlgMessageRecord::IDC_NORMAL);
    ASSERT_FALSE(box.GetPageTexts().empty());
    const std::string& strFirst = box.GetPageTexts()[0];
    const size_t nAt = strFirst.find("[Tamsin]");
    ASSERT_NE(nAt, std::string::npos) << strFirst;
    RECT rcPane{0, 0, 0, 0};
    box.m_edtNormalPane.GetWindowRect(&rcPane);
    road.Kit().Shell().ClickAsApplication(rcPane.left + static_cast<int>(nAt + 3) * 6, rcPane.top + 6);
    road.Frames();
    EXPECT_EQ(box.GetCategory(), CDlgMessageRecord::CATEGORY_PERSON);
    EXPECT_EQ(box.GetPerson(), "Tamsin");
    EXPECT_EQ(CDlgMessageRecord::FormatName("Osric"), "[Osric]");
}

TEST(MessageRecord, DeleteRemovesOnlyTodaysRecordsAfterTheQuestion) {
    RecordRoad road;
    struct tm local = platform::clock::LocalNow();
    const int nSinceMidnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    road.Add(nSinceMidnight / 2, "Tamsin", "Varn", 2001, "today");
    road.Add(nSinceMidnight + 3600, "Tamsin", "Varn", 2001, "yesterday");
    road.Post(37);
    CDlgMessageRecord& box = road.Box();
    ASSERT_EQ(box.GetPageTexts().size(), 2u);
    road.Take();
    road.Click(box, CDlgMessageRecord::IDC_DELETE);
    road.Frames();
    const std::vector<testkit::RelationRoad::Question> asked = road.TakeQuestions();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].dwKind, static_cast<DWORD>(CDlgMessageRecord::CONFIRM_DELETE_TODAY));
    EXPECT_EQ(box.GetPageTexts().size(), 2u) << "nothing goes before the answer";
    road.AnswerOk();
    road.Frames();
    ASSERT_EQ(box.GetPageTexts().size(), 1u);
    EXPECT_NE(box.GetPageTexts()[0].find("yesterday"), std::string::npos);
}

}  // namespace
