// The handler classes of the confirm kinds: which class a kind makes, what
// its answers post, its checks of the hero and the typed amount or name, and
// the countdowns on the virtual clock.
#include <algorithm>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "tests/src/ui/system/ConfirmKit.h"
#include "tests/support/HeroPurse.h"

namespace {

using confirmkit::Answers;

// Opens one confirm kind after another and checks the handler class it makes, the commands its
// buttons post and how the hero's state changes them. Open sends the request and drops the posts
// it caused; Press clicks a button and returns what it posted, so a box that an answer closed has
// to be opened again before the next Press. Amount and countdown checks also need frames: the
// tests change the field or the virtual clock and then draw. The string holds the texts the
// handlers look up, one a line with the id before a tab.
constexpr const char* kHandlerTexts =
    "290454\ttoo much\n160492\tyour own syndicate\n140757\ttoo late\n61066\t%d left\n10003\taccept?\n"
    "10001\tOK accepts\n127052\tfrom the broadcast\n";

class ConfirmHandlersTest : public confirmkit::ConfirmTest {
protected:
    ConfirmHandlersTest() : ConfirmTest(kHandlerTexts) {}
    // Both values belong to the global hero; left set, a target of 1000500 would still count as
    // the hero in later tests.
    ~ConfirmHandlersTest() override {
        testkit::SetHeroStones(0);
        g_objHero.SetID(0);
    }
    void Open(int nKind, int nTarget, const char* pszText = "question") {
        CMyData data;
        data["strTextCFM"].SetString(pszText);
        data["targetIDCFM"].SetInt(nTarget);
        data["confirmTypeCFM"].SetInt(2);  // OK and cancel, unless the kind has its own layout
        Request(nKind, data);
        Posted();
    }
    Answers Press(int nCtrlId) {
        Click(nCtrlId);
        return Posted();
    }
};

TEST_F(ConfirmHandlersTest, EveryKindMakesItsClass) {
    const struct {
        int nKind;
        const char* pszClass;
    } rows[] = {
        {100001, "CConfirmHandler"}, {100002, "CConfirmDataCmdHandler"}, {100006, "CConfirmHalfCountHandler"},
        {100007, "CConfirmEmoteTextHandler"}, {100008, "CConfirmBestionSkillHandler"},
        {100009, "CConfirmCorpsWarHandler"}, {100010, "CConfirmMoneyAmountHandler"},
        {100011, "CConfirmCorpsMoneyHandler"}, {100012, "CConfirmGemInlayHandler"},
        {100013, "CConfirmBestionNameHandler"}, {100014, "CConfirmNameCmdHandler"},
        {100015, "CConfirmTextActionHandler"}, {100016, "CConfirmSynNameHandler"},
        {100017, "CConfirmCountdownHandler"}, {100018, "CConfirmAmount65Handler"},
        {100019, "CConfirmAmount52Handler"}, {100020, "CConfirmAmount92Handler"},
        {100021, "CConfirmAmount95Handler"}, {100022, "CConfirmUseItemHandler"},
        {100023, "CConfirmUseItemListHandler"}, {100024, "CConfirmUseItemWideHandler"},
        {100025, "CConfirmInviteTriggerHandler"}, {100026, "CConfirmInviteReplyHandler"},
        {100027, "CConfirmAmount136Handler"}, {100028, "CConfirmHeroTargetHandler"},
        {100029, "CConfirmBestionPackageHandler"}, {100030, "CConfirmMoneyCheckHandler"},
        {100031, "CConfirmTradeRequestHandler"}, {100032, "CConfirmPlayTimeNoticeHandler"},
        {100033, "CConfirmCmd27Handler"}, {100034, "CConfirmCmd27AltHandler"}, {100035, "CConfirmCmd297Handler"},
        {100036, "CConfirmStoreToPackageHandler"}, {100037, "CConfirmCmd622Handler"},
        {100038, "CConfirmCastleNameHandler"}, {100039, "CConfirmNobilityHandler"},
        {100040, "CConfirmStarRewardHandler"}, {100041, "CConfirmAmountInputHandler"},
        {100042, "CConfirmTrainingGroundHandler"}, {100043, "CConfirmCmd727Handler"},
        {100044, "CConfirmCmd728Handler"}, {100045, "CConfirmCmd729Handler"},
        {100046, "CConfirmMissionQueryHandler"}, {100047, "CConfirmCmd3913Handler"},
        {100048, "CConfirmCreatureItemHandler"}, {100049, "CConfirmCmd49Handler"},
        {100050, "CConfirmCmd66Handler"}, {100051, "CConfirmCmd67Handler"}, {100052, "CConfirmCmd110Handler"},
        {100053, "CConfirmCmd116Handler"}, {100054, "CConfirmText10415Handler"},
        {100055, "CConfirmTextByTargetHandler"}, {100056, "CConfirmCmd134Handler"},
        {100057, "CConfirmText10034Handler"}, {100058, "CConfirmText150001Handler"},
        {100059, "CConfirmText150002Handler"}, {100060, "CConfirmPlayTimeHintHandler"},
        {100061, "CConfirmPlayTimeCmd289Handler"}, {100062, "CConfirmPlayTimeNotice594Handler"},
        {100063, "CConfirmExpBallHandler"}, {100064, "CConfirmExpBall319Handler"},
        {100065, "CConfirmCmd400Handler"}, {100066, "CConfirmCmd396Handler"}, {100067, "CConfirmCmd499Handler"},
        {100068, "CConfirmCmd203Handler"}, {100069, "CConfirmExpBall439Handler"},
        {100070, "CConfirmExerciseHandler"}, {100071, "CConfirmSynNameInputHandler"},
        {100072, "CConfirmBoothBuyHandler"}, {100073, "CConfirmPlayTimeBuyHandler"},
        {100074, "CConfirmNobilityDonationHandler"}, {100075, "CConfirmNobilityAction214Handler"},
        {100076, "CConfirmPayChoiceHandler"}, {100077, "CConfirmPayChoice247Handler"},
        {100078, "CConfirmCmd236Handler"}, {100079, "CConfirmCultivationQueryHandler"},
        {100080, "CConfirmMissionQuery2Handler"}, {100081, "CConfirmOccupyHandler"},
        {100082, "CConfirmCmd211Handler"}, {100083, "CConfirmCmd658Handler"},
        {100084, "CConfirmFamilyRankHandler"}, {100085, "CConfirmHandler"}, {100086, "CConfirmCmd160Handler"},
        {100087, "CConfirmCmd161Handler"}, {100088, "CConfirmCmd850Handler"}, {100089, "CConfirmCmd120Handler"},
        {100090, "CConfirmCmd884Handler"}, {100091, "CConfirmCmd919Handler"},
    };
    std::vector<std::string> seen;
    for (const auto& row : rows) {
        std::unique_ptr<CConfirmHandler> pHandler = CreateConfirmHandler(row.nKind);
        ASSERT_NE(pHandler, nullptr) << row.nKind;
        EXPECT_STREQ(pHandler->GetClassName(), row.pszClass) << row.nKind;
        if (row.nKind != 100001 && row.nKind != 100085) seen.push_back(row.pszClass);
    }
    // The 88 rows less 100001 and 100085, which both get the base class, make 86. A new kind in
    // the table needs this number raised too.
    EXPECT_EQ(seen.size(), 86u) << "one class a kind";
    // These three kinds have no handler at all, while a number past the table, such as 100092,
    // still gets the base class, so null does not simply mean an unknown kind.
    for (int nKind : {100003, 100004, 100005}) EXPECT_EQ(CreateConfirmHandler(nKind), nullptr) << nKind;
    EXPECT_STREQ(CreateConfirmHandler(100092)->GetClassName(), "CConfirmHandler");
}

// The money is the hero's stones while the box is open, and the posts are compared in the order
// they were made.
struct PostRow {
    const char* pszName;
    int nKind;
    int nTarget;
    DWORD dwMoney;
    int nButton;
    Answers posts;
};

TEST_F(ConfirmHandlersTest, AnswersByKind) {
    // This id makes target 1000500 the hero himself, which the rows for the countdown and the hero
    // target need to post 46 and 48.
    g_objHero.SetID(1000500);
    // Some rows stand around a limit. With 49999 the money check gives only 3911; at 50000 the
    // answer is 3913 and 151. Target 8 posts 151 with no money at all, so the check belongs to
    // target 1. For the donation 3001 / 3000 is a little over 1 and is rounded up to 2 stones:
    // with 1 stone the answer is 1197, with 2 it is 714.
    const PostRow rows[] = {
        {"money check below the threshold", 100030, 1, 49999, CDlgConfirm::IDC_OK, {{3911, 290027}}},
        {"money check at the threshold", 100030, 1, 50000, CDlgConfirm::IDC_OK, {{3913, 1}, {151, 1}}},
        {"money check of another target", 100030, 8, 0, CDlgConfirm::IDC_OK, {{151, 8}}},
        // The mall's -5 and -6 ask for the amount again (27 with 3 and 4).
        {"command 27, first title", 100033, 0x10005, 0, CDlgConfirm::IDC_OK, {{27, static_cast<DWORD>(-5)}, {27, 3}}},
        {"command 27 cancelled", 100033, 0x10005, 0, CDlgConfirm::IDC_CANCEL, {{27, 101}}},
        {"command 27, other title", 100034, 5, 0, CDlgConfirm::IDC_OK, {{27, static_cast<DWORD>(-6)}, {27, 4}}},
        {"command 27, other title cancelled", 100034, 5, 0, CDlgConfirm::IDC_CANCEL, {{27, 100}}},
        {"star reward 2120", 100040, 2120, 0, CDlgConfirm::IDC_OK, {{660, 20}}},
        // 659 with -1 and an empty bar asks the star reward question of 20 again.
        {"star reward 2021 cancelled", 100040, 2021, 0, CDlgConfirm::IDC_CANCEL,
         {{659, static_cast<DWORD>(-1)}, {657, 20}}},
        {"use item: negative target", 100022, -5, 0, CDlgConfirm::IDC_OK, {{185, 20}}},
        {"use item list: negative target", 100023, -5, 0, CDlgConfirm::IDC_OK, {{111, static_cast<DWORD>(-5)}}},
        {"use item wide: negative target", 100024, -5, 0, CDlgConfirm::IDC_OK, {{111, static_cast<DWORD>(-5)}}},
        {"countdown to the hero", 100017, 1000500, 0, CDlgConfirm::IDC_OK, {{46, 10}}},
        {"countdown to the hero cancelled", 100017, 1000500, 0, CDlgConfirm::IDC_CANCEL, {{46, 1}}},
        {"hero target", 100028, 1000500, 0, CDlgConfirm::IDC_OK, {{48, 1}}},
        {"table: gem inlay of target 1", 100012, 1, 0, CDlgConfirm::IDC_OK, {{219, 1}}},
        {"table: gem inlay of another target", 100012, 2, 0, CDlgConfirm::IDC_OK, {}},
        {"table: two commands", 100037, 3, 0, CDlgConfirm::IDC_OK, {{622, 0}, {444, 0}}},
        {"table: cancel with the target", 100037, 3, 0, CDlgConfirm::IDC_CANCEL, {{1858, 3}}},
        {"table: cancel by default", 100053, 3, 0, CDlgConfirm::IDC_CANCEL, {}},
        {"command 203 cancelled", 100068, 103, 0, CDlgConfirm::IDC_CANCEL, {{203, static_cast<DWORD>(-103)}}},
        {"command 658 cancelled in the thousands", 100083, 1500, 0, CDlgConfirm::IDC_CANCEL, {{657, 20}}},
        {"booth buy's special button", 100072, 4, 0, CDlgConfirm::IDC_SPECIAL, {{243, 0}}},
        {"pay choice's special button", 100077, 0, 0, CDlgConfirm::IDC_SPECIAL, {{245, 0}}},
        // The price of the special button is the whole of T / 3000, rounded up.
        {"donation: 3001 needs 2, the money is 1", 100074, 3001, 1, CDlgConfirm::IDC_SPECIAL, {{1197, 190074}}},
        {"donation: 3001 needs 2, the money is 2", 100074, 3001, 2, CDlgConfirm::IDC_SPECIAL, {{714, 3001}}},
    };
    for (const PostRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        testkit::SetHeroStones(row.dwMoney);
        Open(row.nKind, row.nTarget);
        // A hidden button would make an empty answer look right in the rows that expect no posts,
        // so the test stops here.
        ASSERT_TRUE(Visible(row.nButton));
        EXPECT_EQ(Press(row.nButton), row.posts);
        // A posted 1197 or 3911 opens the box again with its text, 151 with 1 with the
        // tutor-leave question, 1858 with 3 with the castle's exit question, a
        // cancelled 203 with the fusion window's cancel notice, 219 short of
        // the inlay fee with its money notice, 657 with the star reward question,
        // 714 with the donation's gold question.
        const bool bTextBox = std::any_of(row.posts.begin(), row.posts.end(), [](const auto& p) {
            // Posts are unsigned, so the cancel of 203 is told by casting back: target 103 comes
            // as 0xFFFFFF99, which is -103. 151 counts only with 1, because with 8 the box stays
            // closed.
            return p.first == 1197 || p.first == 3911 || (p.first == 151 && p.second == 1) ||
                   (p.first == 1858 && p.second == 3) ||
                   (p.first == 203 && static_cast<int>(p.second) < 0) || p.first == 219 || p.first == 657 ||
                   p.first == 714;
        });
        // A box that was opened again is not closed here; the next row's Open puts its own request
        // in place.
        EXPECT_EQ(testkit::BoxShown(), bTextBox);
    }
}

TEST_F(ConfirmHandlersTest, AmountsAgainstTheMoney) {
    testkit::SetHeroStones(800);
    // 100010: more than the money is refused at once.
    Open(100010, 0);
    Draw();
    // 900 is above the 800 stones. By the end of the next frame the field is empty and the chat
    // has the red line, so OK finds no amount to post.
    Box().AmountEdit().SetWindowTextA("900");
    Draw();
    EXPECT_EQ(RedLines(), (std::vector<std::string>{"too much"}));
    EXPECT_EQ(Box().AmountEdit().GetText(), "");
    EXPECT_EQ(Press(CDlgConfirm::IDC_OK), Answers{}) << "an empty field posts nothing";

    // 100011: more than the money becomes the money; no amount posts 391 with 0.
    Open(100011, 0);
    // Kind 100011 takes an empty field as 0 and posts it, unlike 100010 above.
    EXPECT_EQ(Press(CDlgConfirm::IDC_OK), (Answers{{391, 0}}));
    Open(100011, 0);
    // 5000 is cut to 800 in the field itself, so OK posts the number the player sees.
    Box().AmountEdit().SetWindowTextA("5000");
    Draw();
    EXPECT_EQ(Box().AmountEdit().GetText(), "800");
    EXPECT_EQ(Press(CDlgConfirm::IDC_OK), (Answers{{391, 800}}));
    Open(100011, 0);
    // The negative amount must not be treated like an empty field, which would have posted 391
    // with 0.
    Box().AmountEdit().SetWindowTextA("-5");
    EXPECT_EQ(Press(CDlgConfirm::IDC_OK), Answers{}) << "a negative amount";

    // 100019 checks the money again on OK.
    Open(100019, 0);
    // No Draw call comes between the text and the click, so the refusal does not rest on a drawn
    // frame. One stone over is refused, the full 800 is posted.
    Box().AmountEdit().SetWindowTextA("801");
    EXPECT_EQ(Press(CDlgConfirm::IDC_OK), Answers{});
    Open(100019, 0);
    Box().AmountEdit().SetWindowTextA("800");
    EXPECT_EQ(Press(CDlgConfirm::IDC_OK), (Answers{{52, 800}}));
}

TEST_F(ConfirmHandlersTest, TheOwnSyndicateNameIsToldTwiceAndStillPassedOn) {
    GetPlayerSet().GetSynName(77);
    GetPlayerSet().SetSynNames(77, "Wolves", "");
    // The hero joins syndicate 77, whose name was just set, so the "Wolves" typed below is his own
    // syndicate's name.
    g_objHero.GetSynMgr()->SetSynId(77);
    Open(100016, 0);
    Draw();
    EXPECT_TRUE(Box().IsWaitingSynName()) << "a Shift click may give the name";
    Box().NameEdit().SetWindowTextA("Wolves");
    // The post carries 0; the name itself stays in the box and is read through GetInputText.
    EXPECT_EQ(Press(CDlgConfirm::IDC_OK), (Answers{{468, 0}}));
    // Told twice: the second time the chat flashes the line it shows.
    EXPECT_EQ(RedLines(), (std::vector<std::string>{"your own syndicate"}));
    EXPECT_STREQ(Box().GetInputText(), "Wolves");
    // Typed box 518 refuses it.
    g_objChatMsgManager.ClearLines(1);
    Box().ShowByType(518, nullptr, 0, 0, 0, 0);
    Box().NameEdit().ShowWindow(SW_SHOW);
    Box().NameEdit().SetWindowTextA("Wolves");
    EXPECT_EQ(Press(CDlgConfirm::IDC_OK), Answers{});
    EXPECT_EQ(RedLines(), (std::vector<std::string>{"your own syndicate"}));
    // The fixture's destructor resets the hero's id and stones but not the syndicate, so the test
    // does it.
    g_objHero.GetSynMgr()->SetSynId(0);
}

TEST_F(ConfirmHandlersTest, CountdownsRunOnTheSignedTimeLeft) {
    g_objHero.SetID(1000500);
    // Picks the countdown texts, made from "%d left", out of the frame just drawn and clears the
    // trace so that the next call does not collect them again.
    auto counted = [this](testkit::TextTrace& trace) {
        std::vector<std::string> out;
        for (const testkit::DrawnText& t : trace.Texts())
            if (t.text.find(" left") != std::string::npos) out.push_back(t.text);
        trace.Clear();
        return out;
    };
    // 100017, 3,500 ms ahead: 3, 2, 1, 0, then one cancel in the first frame after.
    CMyData data;
    data["targetIDCFM"].SetInt(7);
    // The request gives the end as a tick, not as a length. The frames see 3500, 2500, 1500 and
    // 500 ms left, shown in whole seconds as 3, 2, 1 and 0; the fifth, at -500, cancels.
    data["dwTimeCFM"].SetInt(static_cast<int>(kit.Clock().Now() + 3500));
    Request(100017, data);
    Posted();
    testkit::TextTrace trace;
    std::vector<std::string> shown;
    for (int i = 0; i < 5 && testkit::BoxShown(); ++i) {
        Draw();
        for (const std::string& s : counted(trace)) shown.push_back(s);
        kit.Clock().Advance(1000);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3 left", "2 left", "1 left", "0 left"}));
    EXPECT_FALSE(testkit::BoxShown());
    EXPECT_EQ(Posted(), Answers{}) << "target 7 is not the hero: the reply goes as talk";

    // Typed 2 with a target counts 4 to 0 and cancels once, never in its first frame.
    Box().ShowByType(2, "Ann", 1000500, 0, 0, 0);
    Posted();
    shown.clear();
    // Seven frames are more than the five numbers need, and the loop ends earlier when the box
    // closes. The limit makes a countdown that does not end fail the checks instead of hanging the
    // test.
    for (int i = 0; i < 7 && testkit::BoxShown(); ++i) {
        Draw();
        for (const std::string& s : counted(trace)) shown.push_back(s);
        kit.Clock().Advance(1000);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4 left", "3 left", "2 left", "1 left", "0 left"}));
    EXPECT_EQ(Posted(), (Answers{{46, 1}})) << "cancelled once";

    // 100031 past its tick: the late line and one cancel.
    CMyData trade;
    // The end lies 10 ms in the past. Taken as unsigned, the time left would be 4294967286 ms and
    // the box would wait for weeks; as signed it is -10 and the first frame cancels.
    trade["dwTimeCFM"].SetInt(static_cast<int>(kit.Clock().Now() - 10));
    trade["szTextEXCFM"].SetString("Ann");
    Request(100031, trade);
    Posted();
    Draw();
    EXPECT_FALSE(testkit::BoxShown());
    EXPECT_EQ(RedLines(), (std::vector<std::string>{"too late"}));
    EXPECT_EQ(Posted(), (Answers{{206, 2}}));
}

TEST_F(ConfirmHandlersTest, TheEmoteTextClosesItsLastLineAndAddsTheBroadcastLine) {
    SetLanguage("English");
    CMyData data;
    // The request sends one line without a line feed; the handler closes it with one and adds text
    // 127052. It also sets the emote flag and the width of 24, which the request does not give.
    data["strTextCFM"].SetString("buy now");
    data["PostCmdOkIdCFM"].SetInt(231);
    Request(100007, data);
    EXPECT_EQ(testkit::BoxText("strTextCFM"), "buy now\nfrom the broadcast");
    EXPECT_EQ(testkit::BoxInt("bEmotionTypeCFM"), 1);
    EXPECT_EQ(testkit::BoxInt("STextYCFM"), 0) << "fewer than five lines";
    EXPECT_EQ(testkit::BoxInt("STextWidthCFM"), 24);
    const Answers posts = Press(CDlgConfirm::IDC_OK);
    // The first element is read next, so an empty list must stop the test. The request gave only
    // the command 231 and no data, and the post still carries 1.
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts[0], (std::pair<DWORD, DWORD>{231, 1}));
}

}  // namespace
