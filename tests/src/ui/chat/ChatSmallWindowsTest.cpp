// The small chat windows in the sample client: the announcement history
// opened by command 1458 and its web page button, the statue greeting of
// command 1886 and the talk line each greeting sends, and the chat bar's
// companion with its two buttons, and the chat display filter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/core/Shell.h"
#include "platform/data/DataLibraries.h"
#include "social/GuideManager.h"
#include "tests/support/ChatKit.h"
#include "ui/chat/DlgAnnounceHistory.h"
#include "ui/chat/DlgChatLogToggle.h"
#include "ui/chat/DlgChatShowFilter.h"
#include "ui/chat/DlgStatueGreet.h"

namespace {

using testkit::ChatRoad;

// Exercises four small chat windows: each is opened by a posted command, a click or a direct show,
// then its buttons are clicked and the resulting text, commands, talk lines or shell calls are
// compared. What was queued earlier is taken off before a click whose output is counted. The tests
// work on state outside the windows, such as the hero's text records, the guide info, the code
// table and the current chat channel, and they mostly put it back when done.
TEST(AnnounceHistory, ShowsTheLatestEightAnnouncementsOnceEachTime) {
    ChatRoad road;
    g_objHero.m_dequeTextRecord.clear();
    for (int i = 1; i <= 10; ++i) {
        g_objHero.AddTextRecord(8, ("announcement " + std::to_string(i)).c_str());
        g_objHero.AddTextRecord(3, "a trade line");
    }
    CDlgAnnounceHistory& dlg = GetDlgAnnounceHistory();
    road.Post(1458);
    ASSERT_TRUE(dlg.IsWindowVisible());
    // The records alternate between type 8 and type 3, so eight announcements span fifteen or more
    // records. If the skipped ones counted toward the limit, only four announcements would show.
    std::string strWant;
    for (int i = 1; i <= 8; ++i) strWant += "announcement " + std::to_string(i) + "\n";
    EXPECT_EQ(dlg.GetText(), strWant) << "other records are skipped and not counted";
    EXPECT_EQ(dlg.m_staText.GetWindowTextString(), strWant);

    // Shown again without hiding: the lines are not repeated.
    dlg.WindowProc(WM_SHOWWINDOW, 1, 0);
    EXPECT_EQ(dlg.GetText(), strWant);

    road.Click(dlg, CDlgAnnounceHistory::IDC_CLOSE);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // Closing empties the text, so the next opening starts from nothing.
    EXPECT_EQ(dlg.GetText(), "");
    g_objHero.m_dequeTextRecord.clear();
}

TEST(AnnounceHistory, TheHistoryButtonOpensOnlyWebAddresses) {
    ChatRoad road;
    std::vector<std::string> opened;
    // Records the file and show command instead of starting a browser. ShellExecute reports
    // success with a value above 32, hence 42. The lambda holds a reference to the local vector,
    // so the handler has to be removed before the test returns.
    platform::SetShellHandler([&](HWND, const char*, const char* pszFile, const char*, const char*, int nShow) {
        opened.push_back(std::string(pszFile ? pszFile : "") + " " + std::to_string(nShow));
        return 42;
    });
    struct Case {
        const char* pszAddress;
        bool bOpens;
    };
    const Case cases[] = {{"https://news.example.org/history", true}, {"file:///etc/passwd", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszAddress);
        // Writes a code table with a single row, 20016, whose text is the address under test. The
        // reload after it is needed for the new file to take effect.
        road.Kit().Shell().Folder().Write("data/roledataex/code.tsv",
                                          std::string("Code\tValue\tText\n20016\t0\t") + c.pszAddress + "\n");
        platform::data::ReloadDataLibraries();
        opened.clear();
        road.Post(1458);
        road.Click(GetDlgAnnounceHistory(), CDlgAnnounceHistory::IDC_HISTORY);
        // The shell call may come some frames after the click, so up to 200 frames are run until
        // it arrives. For addresses that must not open, the loop ends at once.
        for (int i = 0; i < 200 && opened.empty() && c.bOpens; ++i) road.Frames(1);
        // The 5 after the address is SW_SHOW.
        if (c.bOpens)
            EXPECT_EQ(opened, (std::vector<std::string>{std::string(c.pszAddress) + " 5"}));
        else
            EXPECT_TRUE(opened.empty());
        GetDlgAnnounceHistory().ShowWindow(SW_HIDE);
    }
    platform::SetShellHandler(nullptr);
}

TEST(StatueGreet, EachGreetingGoesToTheOwnerAsAPrivateLine) {
    ChatRoad road;
    // The owner's name set here comes back in the window's tip, as the receiver of the talk line
    // and inside its words.
    GetGuideManager()->SetGuideInfo(120, 7, 3, "Tamsin");
    const struct {
        int nButton;
        const char* pszWords;
    } cases[] = {
        {CDlgStatueGreet::IDC_WORSHIP, "Varn bows deeply before the statue of Tamsin."},
        {CDlgStatueGreet::IDC_PART, "Varn lingers at the statue of Tamsin, reluctant to part."},
        {CDlgStatueGreet::IDC_HANDSHAKE, "Varn shakes the hand of Tamsin's statue."},
    };
    CDlgStatueGreet& dlg = GetDlgStatueGreet();
    // The guide flag is off while the window is open and on again once a greeting has closed it.
    // Each pass opens the window anew because a greeting hides it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nButton);
        GetGuideManager()->SetFlags(CDlgStatueGreet::GUIDE_FLAG, 0);
        road.Post(1886);
        ASSERT_TRUE(dlg.IsWindowVisible());
        EXPECT_FALSE(GetGuideManager()->TestFlags(CDlgStatueGreet::GUIDE_FLAG)) << "the owner's mark is off";
        EXPECT_NE(dlg.m_staTip2.GetWindowTextString().find("Tamsin"), std::string::npos);
        road.TakeTalks();
        road.Click(dlg, c.nButton);
        const std::vector<testkit::SentTalk> talks = road.TakeTalks();
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].usChannel, 2001);
        EXPECT_EQ(talks[0].strReceiver, "Tamsin");
        EXPECT_EQ(talks[0].strWords, c.pszWords);
        EXPECT_FALSE(dlg.IsWindowVisible());
        EXPECT_TRUE(GetGuideManager()->TestFlags(CDlgStatueGreet::GUIDE_FLAG)) << "closing puts the mark back";
    }
    road.Post(1886);
    road.TakeTalks();
    // The indexes 3 and -1 lie just outside the three greetings. Neither sends a line, and the
    // window stays open, unlike after a valid greeting.
    dlg.Greet(3);
    dlg.Greet(-1);
    EXPECT_TRUE(road.TakeTalks().empty());
    EXPECT_TRUE(dlg.IsWindowVisible());
    dlg.ShowWindow(SW_HIDE);
    GetGuideManager()->SetGuideInfo(0, 0, 0, "");
}

TEST(ChatLogToggle, TheAssistButtonTogglesItsTwoButtons) {
    ChatRoad road;
    CDlgChatLogToggle& dlg = GetDlgChatLogToggle();
    // The assist button toggles, so the window starts hidden: the first click then shows it and
    // the last one hides it.
    dlg.ShowWindow(SW_HIDE);
    road.Click(road.Bar(), CDlgChatBar::IDC_ASSIST);
    road.Frames();
    ASSERT_TRUE(dlg.IsWindowVisible());
    // Drops the commands queued by the opening, so 37 and 180 are counted from the two buttons
    // alone.
    road.Take();
    road.Click(dlg, CDlgChatLogToggle::IDC_RECORDS);
    road.Click(dlg, CDlgChatLogToggle::IDC_NEARBY);
    const std::vector<DWORD> ids = road.TakeCommandIds();
    EXPECT_EQ(testkit::CountOf(ids, 37), 1);
    EXPECT_EQ(testkit::CountOf(ids, 180), 1);
    road.Click(road.Bar(), CDlgChatBar::IDC_ASSIST);
    road.Frames();
    EXPECT_FALSE(dlg.IsWindowVisible());
}

}  // namespace

namespace {

TEST(ChatShowFilter, EachButtonShowsItsChannelAndUnchecksTheOthers) {
    ChatRoad road;
    CDlgChatShowFilter& filter = GetDlgChatShowFilter();
    filter.ShowWindow(SW_SHOW);
    CChatMsgManager& chat = g_objChatMsgManager;
    const struct {
        int nCtrlId;
        short sShown;
        // Data of the 204 commands one click posts, in order: the all button posts 1 and then 2,
        // the others in this table just 2.
        std::vector<DWORD> vec204;
    } cases[] = {
        {CDlgChatShowFilter::IDC_TEAM, 2003, {2}},    {CDlgChatShowFilter::IDC_ALL, 2000, {1, 2}},
        {CDlgChatShowFilter::IDC_MINE, 2015, {2}},    {CDlgChatShowFilter::IDC_PUBLIC, 2007, {2}},
        {CDlgChatShowFilter::IDC_SYSTEM, 2005, {2}},  {CDlgChatShowFilter::IDC_LEGION, 2004, {2}},
        {CDlgChatShowFilter::IDC_FRIEND, 2009, {2}},  {CDlgChatShowFilter::IDC_PRIVATE, 2001, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCtrlId);
        road.Take();
        road.Click(filter, c.nCtrlId);
        EXPECT_EQ(chat.GetCurrentChannel(), c.sShown);
        EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 204), c.vec204);
        // Goes over the whole button array, so channels without a row in the table must be
        // unchecked as well.
        for (const CKvButton& btn : filter.m_btnChannel) {
            if (btn.GetCtrlID() != c.nCtrlId) {
                EXPECT_EQ(btn.GetCheckValue(), 0) << btn.GetCtrlID();
            }
        }
        EXPECT_EQ(filter.GetCtrl(c.nCtrlId)->GetCheckValue(), 1) << "the pressed button keeps its check";
    }

    // The public button stores its check; the system button leaves it alone.
    road.Click(filter, CDlgChatShowFilter::IDC_PUBLIC);
    // The loop ended on the private button, which left the public one unchecked, so this press
    // checks it and stores 1.
    EXPECT_EQ(chat.GetChannelSetting(2007), 1);
    road.Click(filter, CDlgChatShowFilter::IDC_PUBLIC);  // pressed again it unchecks: 0 stored
    EXPECT_EQ(chat.GetChannelSetting(2007), 0);
    road.Click(filter, CDlgChatShowFilter::IDC_SYSTEM);
    EXPECT_EQ(chat.GetChannelSetting(2007), 0) << "the system button stores nothing";
    road.Click(filter, CDlgChatShowFilter::IDC_PUBLIC);
    // The system button had unchecked the public one, so pressing it again checks it and stores 1.
    EXPECT_EQ(chat.GetChannelSetting(2007), 1);

    road.Click(filter, CDlgChatShowFilter::IDC_AUCTION);
    // The auction button does not keep its check; the player gets a chat line instead.
    EXPECT_EQ(filter.GetCtrl(CDlgChatShowFilter::IDC_AUCTION)->GetCheckValue(), 0);
    EXPECT_EQ(testkit::LastChatLine(), "The auction channel is closed.");

    filter.ShowWindow(SW_HIDE);
    // Channel 2003 differs from the 2000 that the all button selects, so a wrongly handled command
    // would show. The command goes straight to WindowProc since a hidden strip cannot be clicked.
    chat.SetCurrentChannel(2003);
    road.Take();
    filter.WindowProc(WM_COMMAND, CDlgChatShowFilter::IDC_ALL, 0);
    road.Frames();
    EXPECT_EQ(chat.GetCurrentChannel(), 2003) << "the all button does nothing while the strip is hidden";
    EXPECT_TRUE(testkit::CommandData(road.TakeCommands(), 204).empty());
    chat.SetCurrentChannel(2000);
}

}  // namespace
