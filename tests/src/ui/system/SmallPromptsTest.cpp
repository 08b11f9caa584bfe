// The small prompts as the game opens them: the sacrifice request of the
// server's message, the booth's shout input, the next-day notice, the emote
// picker with pages that the chat insert window opens at a place, the
// settings notice of the head portrait and the server confirmation's prompt.
#include <gtest/gtest.h>

#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/SacrificeRequester.h"
#include "network/NetMsg.h"
#include "network/Network.h"
#include "platform/data/RoleData.h"
#include "ui/system/DlgConfirm.h"
#include "platform/ui/Input.h"
#include "tests/src/ui/main/MainPanelFixture.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgStarProgressReward.h"
#include "ui/character/DlgHeads.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/system/DlgSmallPrompt.h"
#include "ui/system/SystemDialogs.h"
#include "views/WeddingMgr.h"
#include "tests/support/HeroPurse.h"
#include "tests/support/Packet.h"

namespace {

// 46 emotes: two pages, the second with one.
std::string ManyEmotes(int nCount) {
    // The header row is written even for a count of 0, which gives a table that exists but holds
    // no emotes.
    std::string strRows = "Name\tTitle\n";
    // The name carries the row index from 0 on, so 46 rows run from e0 to e45 and the last emote
    // has index 45.
    for (int i = 0; i < nCount; ++i) strRows += "e" + std::to_string(i) + "\tSmile\n";
    return strRows;
}

// Each test starts with the main panel and an emote table of the wanted size. The tests reach the
// windows, the hero and the managers through global accessors, so whatever a test changes there
// has to be put back by the test itself or by the destructor.
class SmallPromptsTest : public testkit::MainPanelFixture {
protected:
    // The count is a constructor parameter because the table is handed to the base while it is
    // being built; a derived fixture could not change it afterwards.
    explicit SmallPromptsTest(int nEmotes = 46)
        : MainPanelFixture("340013\tEmote %d\n", {{"data/roledata/78.tsv", ManyEmotes(nEmotes)}}) {
        // The kit read the role data before the emotes were written.
        if (IRoleData* pData = RoleDataQuery()) pData->Reload();
    }
    // Runs also after a failed ASSERT has left a test early, so the stones, the progress and the
    // cursor do not carry over into the next test.
    ~SmallPromptsTest() override {
        testkit::SetHeroStones(0);
        SetSacrificeProgress(0);
        platform::ui::ResetInput();
    }
    // The 20-star progress the sacrifice window took from the server's last word.
    static void SetSacrificeProgress(int nProgress) {
        // The value is set before the window is shown. The first hide makes the show a real change
        // from hidden to visible even if the window was left open, and the last one takes it off
        // the screen again.
        GetSacrificeMgr()->SetSecond(static_cast<DWORD>(nProgress));
        CDlgStarProgressReward& reward = GetDlgStarProgressReward();
        reward.ShowWindow(SW_HIDE);
        reward.ShowWindow(SW_SHOW);
        reward.ShowWindow(SW_HIDE);
    }
    // Command and data must both match in one entry; the order of the list and repeated entries do
    // not matter.
    static bool Has(const std::vector<std::pair<DWORD, DWORD>>& cmds, DWORD dwCmd, DWORD dwData) {
        return std::find(cmds.begin(), cmds.end(), std::make_pair(dwCmd, dwData)) != cmds.end();
    }
};

// Runs the same set-up with a table that has only its header row.
class NoEmotesTest : public SmallPromptsTest {
protected:
    NoEmotesTest() : SmallPromptsTest(0) {}
};

TEST_F(SmallPromptsTest, TheSacrificeWarnsAndRefusesShortOfTheFeeAndSendsItWithTheFee) {
    Connect();
    SetSacrificeProgress(7);
    struct Case {
        DWORD dwMoney;
        DWORD dwColour;
        bool bSent;
    };
    // The two cases sit on either side of the fee: 79 stones are one short and give the warning
    // colour, 80 are just enough and give white.
    for (const Case& c : {Case{79, 0xFF6040, false}, Case{80, 0xFFFFFF, true}}) {
        SCOPED_TRACE(c.dwMoney);
        testkit::SetHeroStones(c.dwMoney);
        // Posting does not open the window at once, so CommandsWithData() is called before the
        // window is checked, even where its list is dropped. The list holds only what came since
        // the last call, so a later check does not see earlier commands.
        PostCmd(1472, 0);
        CommandsWithData();
        CDlgSacrificeRequest& request = GetDlgSacrificeRequest();
        ASSERT_TRUE(request.IsWindowVisible());
        char szText[256] = "";
        FormatGameText(szText, sizeof szText, GameText(127539), {7});
        EXPECT_EQ(request.m_staText.GetWindowTextString(), szText);
        EXPECT_EQ(request.m_staText.GetFontColor(), c.dwColour);
        // A second request while it shows changes nothing.
        SetSacrificeProgress(9);
        // The progress is 9 by now, so a window that filled its text again would show 9 instead of
        // the 7 in szText.
        PostCmd(1472, 0);
        CommandsWithData();
        EXPECT_EQ(request.m_staText.GetWindowTextString(), szText);
        // The progress is set to 7 only once before the loop, so it has to be 7 again for the next
        // round's expected text.
        SetSacrificeProgress(7);
        Sent().Clear();
        kit.ClickCtrl(request, CDlgSacrificeRequest::IDC_HOLD);
        EXPECT_FALSE(request.IsWindowVisible());
        // The window closes in both cases, so the difference lies in what follows: 79 stones post
        // 1197 with the text id 127540 and send no packet, while 80 send one packet and post no
        // such command.
        EXPECT_EQ(Has(CommandsWithData(), 1197, 127540), !c.bSent);
        const std::vector<std::string> sent = Sent().OfType(1035);
        ASSERT_EQ(sent.size(), c.bSent ? 1u : 0u);
        if (c.bSent) {
            EXPECT_EQ(static_cast<unsigned char>(sent[0][4]), 5u);
        }
        GetDlgConfirm().ShowWindow(SW_HIDE);
    }
}

TEST_F(SmallPromptsTest, TheShoutTakesAHundredAndEightBytesSendsNothingEmptyAndComesBack) {
    Connect();
    PostCmd(96, 0);
    CommandsWithData();
    CDlgTextInput& input = GetDlgTextInput();
    ASSERT_TRUE(input.IsWindowVisible());
    EXPECT_EQ(input.m_staTitle.GetWindowTextString(), GameText(61064));
    // With nothing typed yet, OK must leave the window open.
    kit.ClickCtrl(input, CDlgTextInput::IDC_OK);
    EXPECT_TRUE(input.IsWindowVisible());
    // The click puts the focus into the edit field, so that the typed characters go there.
    kit.ClickCtrl(input, CDlgTextInput::IDC_TEXT);
    // One character more than the limit is typed: of 109, the first 108 stay and the last is
    // dropped.
    kit.TypeGui(std::string(109, 'a'));
    EXPECT_EQ(input.m_edtText.GetText(), std::string(108, 'a'));
    input.m_edtText.SetWindowTextA("Fine goods");
    Sent().Clear();
    kit.ClickCtrl(input, CDlgTextInput::IDC_OK);
    EXPECT_FALSE(input.IsWindowVisible());
    const std::vector<std::string> talks = Sent().OfType(1004);
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_NE(talks[0].find("Fine goods"), std::string::npos);
    EXPECT_NE(talks[0].find("\xB4\xF3\xBC\xD2"), std::string::npos) << "to everyone";
    // Opened again, the last shout is there to send once more.
    input.m_edtText.SetWindowTextA("");
    // The field was emptied while the window was closed, so the text found below can only have
    // been put back by the opening.
    PostCmd(96, 0);
    CommandsWithData();
    EXPECT_EQ(input.m_edtText.GetText(), "Fine goods");
    // Enter is swallowed, Esc closes.
    EXPECT_EQ(input.SendMessageA(WM_COMMAND, 1, 0), 1);
    EXPECT_TRUE(input.IsWindowVisible());
    input.SendMessageA(WM_COMMAND, 2, 0);
    EXPECT_FALSE(input.IsWindowVisible());
}

TEST_F(SmallPromptsTest, ThePickerOpensAtThePlacePagesAndPostsTheEmoteUnderTheCursor) {
    CDlgPageBar& bar = GetDlgPageBar();
    // The place is packed with x in the high word and y in the low word, the reverse of the usual
    // mouse message: 300 and 200 come back as left and top.
    PostCmd(665, (300u << 16) | 200u);
    CommandsWithData();
    ASSERT_TRUE(bar.IsWindowVisible());
    RECT rc{};
    bar.GetWindowRect(&rc);
    EXPECT_EQ(rc.left, 300);
    EXPECT_EQ(rc.top, 200);
    EXPECT_EQ(bar.GetMode(), CDlgPageBar::MODE_CHAT_INSERT);
    EXPECT_EQ(bar.m_staPage.GetWindowTextString(), "1/2");
    kit.ClickCtrl(bar, CDlgPageBar::IDC_RIGHT);
    EXPECT_EQ(bar.m_staPage.GetWindowTextString(), "2/2");
    // On the last page the button does nothing more. GetPage() counts from 0, so page 1 is the one
    // labelled 2/2.
    kit.ClickCtrl(bar, CDlgPageBar::IDC_RIGHT);
    EXPECT_EQ(bar.GetPage(), 1);
    // The second page's one emote lies in the first cell (the main window
    // draws the picker every frame; here the frame is its own).
    platform::ui::NoteCursor(rc.left + 10, rc.top + 10);
    // The hovered emote is worked out when the picker is drawn, so each move of the cursor needs a
    // Show() before GetHovered() is read.
    bar.Show();
    // The index counts through the whole table, not within the page: the first page holds 0 to 44,
    // so the first cell of the second is 45.
    EXPECT_EQ(bar.GetHovered(), 45);
    // 50 pixels in is past the first cell, and this page has no second emote, so nothing is
    // hovered.
    platform::ui::NoteCursor(rc.left + 50, rc.top + 10);
    bar.Show();
    EXPECT_EQ(bar.GetHovered(), -1);
    platform::ui::NoteCursor(rc.left + 10, rc.top + 10);
    bar.Show();
    // The message carries only zeros for its position. The cursor was therefore put back on the
    // cell and the picker drawn again first, which makes 45 the hovered emote once more.
    MSG msg{bar.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0, 0, {0, 0}};
    bar.PreTranslateMessage(&msg);
    // The chosen emote goes to the chat insert window, the picker closes.
    EXPECT_TRUE(Has(CommandsWithData(), 171, 45));
    EXPECT_FALSE(bar.IsWindowVisible());
    kit.ClickCtrl(bar, CDlgPageBar::IDC_LEFT);
    // Shown again, the same command closes it.
    PostCmd(665, 0);
    CommandsWithData();
    EXPECT_TRUE(bar.IsWindowVisible());
    PostCmd(665, 0);
    CommandsWithData();
    EXPECT_FALSE(bar.IsWindowVisible());
}

TEST_F(SmallPromptsTest, TheTrainingQuestionCountsItsTimeAndAnswersOkCancelAndEsc) {
    Connect();
    // The hero needs the same id as the packet built below, which names 4242 as the one it is
    // meant for.
    g_objHero.SetID(4242);
    CDlgOkCancelHelp& question = GetDlgOkCancelHelp();
    struct Case {
        const char* pszAnswer;
        DWORD dwAnswer;
    };
    // Cancel and Esc must give the same answer, 6; only OK gives 5.
    for (const Case& c : {Case{"ok", 5}, Case{"cancel", 6}, Case{"esc", 6}}) {
        SCOPED_TRACE(c.pszAnswer);
        // The server's action 9757 leaves the training time with the hero
        // and posts 1214 with 0.
        const std::string action = testkit::PacketWriter(1010).U32(0).U32(4242).U16(0).U16(0).U16(0).U16(0).U32(125)
                                       .U16(9757).U16(0).Build();
        ProcessMsgGuarded(CreateMsg(action.data(), static_cast<int>(action.size())));
        EXPECT_TRUE(Has(CommandsWithData(), 1214, 0));
        ASSERT_TRUE(question.IsWindowVisible());
        question.Show();
        char szTime[256] = "";
        // The packet's 125 seconds are shown as minutes and seconds: 125 = 2 * 60 + 5.
        FormatGameText(szTime, sizeof szTime, GameText(141126), {2, 5});
        const std::string strWanted = std::string(GameText(141123)) + GameText(141124) + GameText(141125) + szTime;
        EXPECT_EQ(question.m_staText.GetWindowTextString(), strWanted);
        EXPECT_EQ(question.SendMessageA(WM_COMMAND, 1, 0), 1);
        EXPECT_TRUE(question.IsWindowVisible());
        Sent().Clear();
        if (std::string(c.pszAnswer) == "ok")
            kit.ClickCtrl(question, CDlgOkCancelHelp::IDC_OK);
        else if (std::string(c.pszAnswer) == "cancel")
            kit.ClickCtrl(question, CDlgOkCancelHelp::IDC_CANCEL);
        else
            question.SendMessageA(WM_COMMAND, 2, 0);
        EXPECT_FALSE(question.IsWindowVisible());
        EXPECT_TRUE(Has(CommandsWithData(), 1214, c.dwAnswer));
        // OK alone tells the server the hero trains on (action 9757 with 1).
        bool bToggle = false;
        // The action is a 16-bit value with its low byte first. In the packet built above, 20
        // bytes of fields precede it, which after a head of four bytes puts it at 24. For 9757 the
        // bytes are 29 and 38, as 38 * 256 + 29 = 9757.
        for (const std::string& p : Sent().OfType(1010))
            bToggle = bToggle || (static_cast<unsigned char>(p[24]) | static_cast<unsigned char>(p[25]) << 8) == 9757;
        EXPECT_EQ(bToggle, c.dwAnswer == 5);
    }
    // The hero is global, so the training time and the id are cleared for the tests that follow.
    g_objHero.SetToggleValue(0);
    g_objHero.SetID(0);
}

TEST_F(SmallPromptsTest, TheSettingsNoticeFromTheHeadClosesOnEscAndItsModifyOpensTheSettingsPage) {
    CDlgOkModifyHelp& notice = GetDlgOkModifyHelp();
    CDlgRoleHead& head = M().m_dlgRoleHead;
    struct Case {
        const char* pszHow;
        int nCtrl;  // 0: Esc
        bool bSettings;
    };
    for (const Case& c : {Case{"ok", CDlgOkModifyHelp::IDC_OK, false}, Case{"esc", 0, false},
                          Case{"modify", CDlgOkModifyHelp::IDC_MODIFY, true}}) {
        SCOPED_TRACE(c.pszHow);
        // The menu is closed before each round, so that finding it open afterwards can only be due
        // to this round's button.
        M().m_dlgSystemMenu.ShowWindow(SW_HIDE);
        head.ShowWindow(SW_SHOW);
        kit.ClickCtrl(head, CDlgRoleHead::IDC_AUTO_MERGE);
        EXPECT_TRUE(Has(CommandsWithData(), 223, 1));
        ASSERT_TRUE(notice.IsWindowVisible());
        // The notice's lines take consecutive text ids, line i showing text 141254 + i.
        for (int i = 0; i < CDlgOkModifyHelp::LINE_COUNT; ++i)
            EXPECT_EQ(notice.m_staLine[i].GetWindowTextString(), GameText(141254 + i));
        EXPECT_EQ(notice.SendMessageA(WM_COMMAND, 1, 0), 1);
        EXPECT_TRUE(notice.IsWindowVisible()) << "Enter does nothing";
        if (c.nCtrl)
            kit.ClickCtrl(notice, c.nCtrl);
        else
            notice.SendMessageA(WM_COMMAND, 2, 0);
        EXPECT_FALSE(notice.IsWindowVisible());
        // Command 223 has two uses told apart by its data: 1 opened the notice above, and 2,
        // posted by the modify button alone, opens the settings.
        EXPECT_EQ(Has(CommandsWithData(), 223, 2), c.bSettings);
        EXPECT_EQ(M().m_dlgSystemMenu.IsWindowVisible() != 0, c.bSettings);
        if (c.bSettings) {
            EXPECT_EQ(M().m_dlgSystemMenu.GetPage(), CDlgSystemMenu::PAGE_ATTACH);
        }
    }
    M().m_dlgSystemMenu.ShowWindow(SW_HIDE);
}

TEST_F(SmallPromptsTest, TheServerConfirmationRunsTheTriggerOfThePairAndAccepts) {
    Connect();
    g_objHero.SetID(4242);
    CDlgTwoLinePrompt& prompt = GetDlgTwoLinePrompt();
    CWeddingMgr& confirm = *GetWeddingMgr();
    // Both lines are filled before the prompt has been opened by any command.
    EXPECT_EQ(prompt.m_staLine1.GetWindowTextString(), GameText(230231));
    EXPECT_EQ(prompt.m_staLine2.GetWindowTextString(), GameText(230232));
    struct Case {
        const char* pszWho;
        OBJID idFirst, idSecond;
        int nCtrl;
        bool bAccepted;
    };
    // The hero stands first in the pair, second, or not in it at all. Accepting must send the same
    // packet in all three cases, and cancel must send none.
    for (const Case& c : {Case{"first of the pair", 4242, 77, CDlgTwoLinePrompt::IDC_OK, true},
                          Case{"second of the pair", 77, 4242, CDlgTwoLinePrompt::IDC_OK, true},
                          Case{"a guest", 77, 78, CDlgTwoLinePrompt::IDC_OK, true},
                          Case{"cancel", 4242, 77, CDlgTwoLinePrompt::IDC_CANCEL, false}}) {
        SCOPED_TRACE(c.pszWho);
        // The pair has to be set before the command is posted and the prompt answered.
        confirm.SetCouple(c.idFirst, c.idSecond);
        ASSERT_TRUE(PostCmd1129(1011));
        CommandsWithData();
        ASSERT_TRUE(prompt.IsWindowVisible());
        Sent().Clear();
        kit.ClickCtrl(prompt, c.nCtrl);
        EXPECT_FALSE(prompt.IsWindowVisible());
        const std::vector<std::string> sent = Sent().OfType(2235);
        ASSERT_EQ(sent.size(), c.bAccepted ? 1u : 0u);
        if (c.bAccepted) {
            // The cast keeps a byte of 128 or more from turning negative where char is signed.
            EXPECT_EQ(static_cast<unsigned char>(sent[0][4]), 6);
        }
    }
    confirm.SetCouple(0, 0);
    g_objHero.SetID(0);
}

TEST_F(SmallPromptsTest, TheThrowPromptsButtonTakesTheClickAndStartsTheThrowMode) {
    PostCmd(4041, 1);
    kit.Pump();
    CDlgSmallPrompt& prompt = GetDlgSmallPrompt();
    ASSERT_TRUE(prompt.IsWindowVisible());
    kit.ClickCtrl(prompt, CDlgSmallPrompt::IDC_THROW);
    EXPECT_EQ(kit.Dlg().GetOperateMode(), 44);
    // The same command with 0 takes the prompt away and also ends the mode its button started: 44
    // goes back to 0.
    PostCmd(4041, 0);
    kit.Pump();
    EXPECT_FALSE(prompt.IsWindowVisible());
    EXPECT_EQ(kit.Dlg().GetOperateMode(), 0);
}

TEST_F(NoEmotesTest, WithoutEmotesThePickerHasOnePage) {
    CDlgPageBar& bar = GetDlgPageBar();
    PostCmd(665, 0);
    CommandsWithData();
    ASSERT_TRUE(bar.IsWindowVisible());
    // An empty table still counts as one page, so the label never reads 1/0 and the right button
    // has nowhere to go.
    EXPECT_EQ(bar.m_staPage.GetWindowTextString(), "1/1");
    kit.ClickCtrl(bar, CDlgPageBar::IDC_RIGHT);
    EXPECT_EQ(bar.m_staPage.GetWindowTextString(), "1/1");
    bar.Show();
    EXPECT_EQ(bar.GetHovered(), -1);
}

}  // namespace
