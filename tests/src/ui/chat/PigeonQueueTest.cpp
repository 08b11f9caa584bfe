// The broadcast queue windows in the sample client: the queue opened from
// the main panel and filled by the server's pages, its upcoming view with
// the published lines under the separator, the urgent buttons and their
// question, picking a sender, reporting and deleting, the tabs and pages,
// and the board queue opened by command 262.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "role/GameUI.h"
#include "tests/support/ChatKit.h"
#include "ui/character/DlgIntroMoviePrompt.h"
#include "ui/chat/DlgPigeonQueue.h"
#include "ui/main/DlgMain.h"
#include "tests/support/HeroPurse.h"

namespace {

using testkit::ChatRoad;
using testkit::PacketReader;
using testkit::PacketWriter;

// Rows whose sender has this id count as the hero's own and get the urgent buttons. The other
// sender ids in these tests differ from it on purpose.
constexpr OBJID kHeroId = 1000500;

// One queue row as the server describes it. usPos is the broadcast's place in the queue, which the
// urgent buttons count down from; it is independent of the row the entry is shown in.
struct Entry {
    DWORD id;
    WORD usPos;
    DWORD idSender;
    std::string strSender;
    std::string strText;
};

// Builds a server page of type 1128: an 8-byte head with page, mode and entry count, then the
// entries one after another. In each entry the two zero bytes after usPos move idSender to offset
// 8, and the name and text are written with widths of 16 and 120. The field order and the padding
// must stay in step with what the client reads, or every later field shifts.
std::string QueuePage(DWORD dwPage, WORD usMode, const std::vector<Entry>& entries) {
    PacketWriter w(1128);
    w.U32(dwPage).U16(usMode).U16(static_cast<uint16_t>(entries.size()));
    for (const Entry& e : entries)
        w.U32(e.id).U16(e.usPos).Zeros(2).U32(e.idSender).Text(e.strSender, 16).U16(5).Zeros(2).Text(e.strText, 120);
    return w.Build();
}

// The hero, the game UI and the queue windows are global and outlive a test, so this fixture puts
// them into a known state before each test and clears them again afterwards. A test that changes
// further global state needs a matching reset in the destructor.
class QueueRoad : public ChatRoad {
public:
    QueueRoad() {
        g_objHero.SetID(kHeroId);
        testkit::SetHeroStones(1000);
        g_objHero.SetStatus(0, 0, 0, 0);
        for (int i = 0; i < 2; ++i) g_objHero.ClearBroadcast(i);
        g_objHero.m_dequeBroadcastAll.clear();
        g_objHero.m_dequeBroadcastMine.clear();
        // The game's start shows the intro prompt over the queue's tabs.
        GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    }
    // A question still open is answered with Cancel first, so it cannot linger into the next test.
    // The mode values go back to 0 because the reporting test raises them, and the record list is
    // cleared because the board test adds to it.
    ~QueueRoad() {
        if (testkit::Box().IsWindowVisible()) AnswerCancel();
        for (int n = 1; n <= 3; ++n) GetDlgPigeonQueue(n).ShowWindow(SW_HIDE);
        for (int i = 0; i < 2; ++i) g_objHero.ClearBroadcast(i);
        g_objHero.m_dequeBroadcastAll.clear();
        g_objHero.m_dequeBroadcastMine.clear();
        g_objHero.ClearPigeonRecords1();
        if (IGameUI* pUI = GetGameUI()) {
            pUI->SetMode(0);
            pUI->SetModeByte1(0);
        }
        g_objHero.SetID(0);
    }
    CDlgPigeonQueue& Queue() { return GetDlgPigeonQueue(1); }
    // The queue opened with a server page of these entries.
    void Open(const std::vector<Entry>& entries) {
        // Opening through the main panel also sends the request for page 1, which tests either
        // check or discard with TakeActions. The entries travel in the mode 1 page; the mode 0
        // page before it is empty.
        GetDlgMain().OpenPigeonQueue();
        Frames();
        Kit().Receive(QueuePage(1, 0, {}));
        Kit().Receive(QueuePage(1, 1, entries));
        Frames();
    }
    // The action codes (type 1010) sent and their data words.
    std::vector<std::pair<int, DWORD>> TakeActions() {
        std::vector<std::pair<int, DWORD>> out;
        for (const std::string& packet : TakeSent(1010)) {
            PacketReader r(packet);
            // The data word lies at offset 20 and the action code directly behind it, so the data
            // is read first although the pair holds the code first. A request for page 1 of the
            // upcoming view thus comes out as {9698, 1}.
            r.Seek(20);
            const DWORD dwData = r.U32();
            out.push_back({r.U16(), dwData});
        }
        return out;
    }
};

TEST(PigeonQueue, TheUpcomingViewShowsSixQueuedThenThePublishedUnderTheSeparator) {
    QueueRoad road;
    // Five published lines are more than the three rows checked below the separator, so rows 7 to
    // 9 must be filled even though only two of the six queued rows are.
    for (int i = 5; i >= 1; --i) {
        CHero::BroadcastRecord line;
        line.idBroadcast = 900 + i;
        line.strSender = "Osric";
        line.strWords = "published " + std::to_string(i);
        g_objHero.PushBroadcastAll(line);
    }
    road.Open({{71, 3, kHeroId, "Varn", "my sword for sale"}, {72, 4, 1000600, "Tamsin", "meet at the bridge"}});
    CDlgPigeonQueue& queue = road.Queue();
    ASSERT_TRUE(queue.IsWindowVisible());
    EXPECT_EQ(queue.GetView(), CDlgPigeonQueue::VIEW_UPCOMING);
    EXPECT_EQ(road.TakeActions(), (std::vector<std::pair<int, DWORD>>{{9698, 1}})) << "the main panel asks page 1";
    EXPECT_TRUE(queue.m_btnUrgent5[0].IsWindowVisible()) << "the hero's own broadcast can be hurried";
    EXPECT_FALSE(queue.m_btnName[0].IsWindowVisible());
    EXPECT_TRUE(queue.m_btnName[1].IsWindowVisible()) << "another sender's name can be picked";
    EXPECT_FALSE(queue.m_btnUrgent5[1].IsWindowVisible());
    EXPECT_FALSE(queue.m_btnName[2].IsWindowVisible());
    EXPECT_FALSE(queue.m_btnName[6].IsWindowVisible()) << "row 6 is the separator";
    for (int r = 7; r <= 9; ++r) EXPECT_TRUE(queue.m_btnName[r].IsWindowVisible()) << r;
    EXPECT_FALSE(queue.m_staEmpty.IsWindowVisible());
    EXPECT_FALSE(queue.m_btnReport[1].IsWindowVisible()) << "reporting is not allowed";
}

TEST(PigeonQueue, UrgentAimsAtAPlaceAndAsksBeforeItPays) {
    QueueRoad road;
    struct Case {
        WORD usPos;
        int nButton;  // 5 or 15
        DWORD dwMoney;
        DWORD dwPosted;  // 0: nothing
    };
    // The posted value packs the button's number with the target place times 1000. Place 12
    // hurried by 5 gives 12 - 5 = 7, so 7005. Places 3 and 5 would land at -2 and 0 and are held
    // at 1, giving 1005. In the last case 14 does not cover the price of 15, so a notice appears
    // and no command is posted.
    const Case cases[] = {
        {3, 5, 1000, 5 + 1000 * 1}, {12, 5, 1000, 5 + 1000 * 7}, {12, 15, 1000, 15 + 1000 * 1},
        {5, 5, 1000, 5 + 1000 * 1}, {12, 15, 14, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.usPos) + " by " + std::to_string(c.nButton));
        road.Open({{71, c.usPos, kHeroId, "Varn", "my sword"}});
        testkit::SetHeroStones(c.dwMoney);
        road.Take();
        road.Click(road.Queue(), c.nButton == 5 ? CDlgPigeonQueue::IDC_URGENT5 : CDlgPigeonQueue::IDC_URGENT15);
        const std::vector<DWORD> posted = testkit::CommandData(road.TakeCommands(), 232);
        if (c.dwPosted == 0) {
            EXPECT_TRUE(posted.empty());
            EXPECT_EQ(testkit::LastChatLine(), "You have too little money to hurry the broadcast.");
        } else {
            EXPECT_EQ(posted, (std::vector<DWORD>{c.dwPosted}));
        }
        road.Queue().ShowWindow(SW_HIDE);
    }

    // The purse still holds 14 from the last case, which is enough for the 5 this button costs.
    road.Open({{71, 12, kHeroId, "Varn", "my sword"}});
    road.Take();
    road.Click(road.Queue(), CDlgPigeonQueue::IDC_URGENT5);
    road.Frames();
    const std::vector<testkit::RelationRoad::Question> asked = road.TakeQuestions();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].strText, "Pay 5 gold? Hurrying by 5 places moves the broadcast to place 7.");
    EXPECT_EQ(asked[0].nOkCmd, 233);
    // Drops the requests sent so far, so the single action counted after OK can only come from the
    // answer.
    road.TakeActions();
    road.AnswerOk();
    road.Frames();
    const std::vector<std::pair<int, DWORD>> sent = road.TakeActions();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 9697) << "the pay request for the row's broadcast";
}

TEST(PigeonQueue, ASenderPickedBecomesThePrivateTarget) {
    QueueRoad road;
    road.Open({{72, 4, 1000600, "Tamsin", "meet at the bridge"}});
    road.Take();
    road.Click(road.Queue(), CDlgPigeonQueue::IDC_NAME);
    EXPECT_EQ(road.Bar().GetTarget(), "Tamsin");
    EXPECT_EQ(road.Bar().GetChannel(), 5002);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 599), (std::vector<DWORD>{1}));
}

TEST(PigeonQueue, ReportAndDeleteNeedTheRightsAndSpareGameMasters) {
    QueueRoad road;
    IGameUI* pUI = GetGameUI();
    ASSERT_NE(pUI, nullptr);
    // Bit 2 (0x4) goes with reporting and bit 3 (0x8) with deleting. Both are set here, and
    // dropping 0x8 later removes the delete button while the report button stays.
    pUI->SetMode(0x4 | 0x8);
    pUI->SetModeByte1(1);
    road.Open({{72, 4, 1000600, "Tamsin", "cheap gold"}, {73, 5, 1000601, "[GM]Ada", "server news"}});
    CDlgPigeonQueue& queue = road.Queue();
    ASSERT_TRUE(queue.m_btnReport[0].IsWindowVisible());
    ASSERT_TRUE(queue.m_btnDelete[0].IsWindowVisible());
    road.Take();
    road.Click(queue, CDlgPigeonQueue::IDC_REPORT);
    road.Click(queue, CDlgPigeonQueue::DeleteCtrlId(0));
    std::vector<testkit::WindowMessage> commands = road.TakeCommands();
    // Both commands carry the broadcast's id, 72, and not its row, so they still name the right
    // entry if the rows move.
    EXPECT_EQ(testkit::CommandData(commands, 724), (std::vector<DWORD>{72}));
    EXPECT_EQ(testkit::CommandData(commands, 725), (std::vector<DWORD>{72}));

    // Row 1 belongs to the sender whose name starts with [GM]. Its click is answered with a
    // notice, and no report command is posted.
    road.Click(queue, CDlgPigeonQueue::IDC_REPORT + 1);
    commands = road.TakeCommands();
    EXPECT_TRUE(testkit::CommandData(commands, 724).empty());
    EXPECT_EQ(testkit::LastChatLine(), "A game master's broadcast cannot be reported or deleted.");

    pUI->SetMode(0x4);
    road.Frames();
    EXPECT_TRUE(queue.m_btnReport[0].IsWindowVisible());
    EXPECT_FALSE(queue.m_btnDelete[0].IsWindowVisible()) << "bit 3 allows deleting";
}

TEST(PigeonQueue, TabsAndPagesAskForWhatTheyShow) {
    QueueRoad road;
    road.Open({{72, 4, 1000600, "Tamsin", "meet at the bridge"}});
    CDlgPigeonQueue& queue = road.Queue();
    road.TakeActions();
    road.Click(queue, CDlgPigeonQueue::IDC_TAB_UPCOMING);
    EXPECT_TRUE(queue.m_btnTab[0].GetCheckValue()) << "a checked tab stays checked";
    EXPECT_TRUE(road.TakeActions().empty());

    road.Click(queue, CDlgPigeonQueue::IDC_TAB_MINE);
    EXPECT_EQ(queue.GetView(), CDlgPigeonQueue::VIEW_MINE);
    EXPECT_FALSE(queue.m_btnTab[0].GetCheckValue());
    // The hero's own broadcasts are asked for with 9699, the upcoming ones with 9698; the data
    // word is the page wanted.
    EXPECT_EQ(road.TakeActions(), (std::vector<std::pair<int, DWORD>>{{9699, 1}}));
    road.Click(queue, CDlgPigeonQueue::IDC_PAGE_UP);
    EXPECT_TRUE(road.TakeActions().empty()) << "no page before the first";
    road.Click(queue, CDlgPigeonQueue::IDC_PAGE_DOWN);
    EXPECT_EQ(road.TakeActions(), (std::vector<std::pair<int, DWORD>>{{9699, 2}}));
    EXPECT_EQ(queue.GetPage(), 1) << "the page moves when the answer comes";
    // Even a page without entries counts as the answer and moves the window to page 2.
    road.Kit().Receive(QueuePage(2, 1, {}));
    road.Frames();
    EXPECT_EQ(queue.GetPage(), 2);

    road.Click(queue, CDlgPigeonQueue::IDC_TAB_PUBLISHED);
    EXPECT_EQ(queue.GetView(), CDlgPigeonQueue::VIEW_PUBLISHED);
    road.Frames();
    EXPECT_TRUE(queue.m_staEmpty.IsWindowVisible());
    EXPECT_EQ(queue.m_staEmpty.GetWindowTextString(), "Nothing was published yet.");
}

TEST(PigeonQueue, RowTextsAreCutWithoutSplittingACharacter) {
    // A text of 32 bytes is shown whole, while 33 bytes are cut to 28 plus three dots. In the
    // fourth case a cut at 28 would keep only the first byte of the pair that starts after 27
    // letters, so the cut falls back to 27. A line break ends the shown text without dots.
    const struct {
        std::string strText, strShown;
    } cases[] = {
        {std::string(32, 'a'), std::string(32, 'a')},
        {std::string(33, 'a'), std::string(28, 'a') + "..."},
        {"first line\nsecond", "first line"},
        {std::string(27, 'a') + "\xc4\xe3" + std::string(10, 'b'), std::string(27, 'a') + "..."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CDlgPigeonQueue::ShownText(c.strText.c_str()), c.strShown) << c.strText;
    EXPECT_EQ(CDlgPigeonQueue::ShownText(nullptr), "");
}

TEST(PigeonQueue, CommandTwoSixtyTwoOpensTheBoardQueueOfItsNumber) {
    QueueRoad road;
    road.TakeActions();
    // The low word, 4, comes back as the board number. The high word, 2, matches the window that
    // opens, so queue window 1 is left to the broadcasts.
    road.Post(262, 4 | (2u << 16));
    CDlgPigeonQueue& board = GetDlgPigeonQueue(2);
    ASSERT_TRUE(board.IsWindowVisible());
    EXPECT_EQ(board.GetMode(), CDlgPigeonQueue::MODE_BOARD);
    EXPECT_EQ(board.GetBoardNumber(), 4);
    EXPECT_EQ(board.GetView(), CDlgPigeonQueue::VIEW_BOARD);
    EXPECT_EQ(board.m_staTitle.GetWindowTextString(), "Board 4");
    EXPECT_EQ(road.TakeActions().size(), 1u) << "the board's first page";

    // A board entry of the hero's, hurried while barred.
    CHero::CPigeonRecord record{81, 9, 5, kHeroId, "Varn", "a board line"};
    g_objHero.AddPigeonRecord1(record);
    board.SetDataReady(1);
    road.Frames();
    // Status number 65 lies in the third word, since 65 / 32 is 2, at bit 65 % 32 = 1. While it is
    // set, the click yields a notice and no command.
    g_objHero.SetStatus(0, 0, 1u << (65 % 32), 0);
    road.Take();
    road.Click(board, CDlgPigeonQueue::IDC_URGENT5);
    EXPECT_TRUE(testkit::CommandData(road.TakeCommands(), 259).empty());
    EXPECT_EQ(testkit::LastChatLine(), "You cannot hurry board entries now.");
    g_objHero.SetStatus(0, 0, 0, 0);
    road.Click(board, CDlgPigeonQueue::IDC_URGENT5);
    // The entry stands at place 9, so hurrying by 5 aims at 4 and the packed value is 4005. Board
    // entries post 259 where broadcasts post 232.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 259), (std::vector<DWORD>{5 + 1000 * 4}));
}

}  // namespace
