// The syndicate orders posted to the sample client as the organisation
// windows and the confirm box post them: the donations within the funds'
// limits, the rank questions, the alliance pick and its refusals, and the
// organisation windows put away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroStatus.h"
#include "tests/support/Packet.h"
#include "role/GameUI.h"
#include "social/CorpsManager.h"
#include "social/FamilyTerritoryManager.h"
#include "ui/character/DlgPointsOverview.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMemberDismissList.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/organisation/DlgMapFamilies.h"
#include "ui/organisation/DlgSynJobInfo.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/system/DlgConfirm.h"
#include "ui/trade/DlgSynAnnouncement.h"
#include "tests/support/HeroPurse.h"

namespace {

// Fixture for a hero in syndicate 77. A test sets funds, ranks or window fields, sends a command
// through the kit, and reads the result from the chat lines, the confirm box, the windows or the
// recorded packets. The syndicate manager and the dialogs are global, so what the destructor does
// not reset is put back by the test that changed it.
class SyndicateCommandsTest : public ::testing::Test {
protected:
    // The packets recorded so far are dropped last, so a test's first count does not include what
    // the start of the client or the new syndicate id sent.
    SyndicateCommandsTest() {
        g_objChatMsgManager.ClearLines(1);
        Syn().SetSynId(77);
        kit.Sent();
    }
    // Returns the syndicate, the purse and the shell's mode to neutral values while the kit is
    // still alive. The five waiting requests of the alliance test and the funds of the donation
    // tests are cleared here, not in those tests.
    ~SyndicateCommandsTest() override {
        testkit::CloseBox();
        CSyndicateManager& syn = Syn();
        syn.SetSynId(0);
        syn.SetFund1(0);
        syn.SetFund(0);
        syn.SetScaleValue(0);
        syn.m_setKeyedRecord.clear();
        testkit::SetHeroStones(m_dwMoney);
        testkit::SetHeroGold(0);
        kit.Shell().Dlg().SetOperateMode(0);
        GetDlgCorpsMoneyInput().ShowWindow(SW_HIDE);
    }
    static CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }
    // Gives an empty string when there is no line. A case that expects no line therefore compares
    // with "", which only works if the earlier lines were cleared first.
    std::string LastLine() {
        const auto lines = testkit::ChatLines();
        return lines.empty() ? "" : lines.back().strText;
    }
    // The syndicate messages (1107) sent since the last call, but for the
    // name queries (action 6) that the world's syndicate lines make.
    std::vector<std::string> SynRequests() {
        std::vector<std::string> out;
        // The action is a 16-bit value at offset 4, low byte first: bytes 06 00 give 6 and the
        // packet is left out. The casts to an unsigned byte keep a value of 0x80 or more from
        // turning negative before the two are joined. A packet too short to hold an action is
        // kept, and the size test must come first so that the bytes are not read past the end.
        for (std::string& packet : kit.Sent(1107))
            if (packet.size() < 6 || (static_cast<uint8_t>(packet[4]) | static_cast<uint8_t>(packet[5]) << 8) != 6)
                out.push_back(std::move(packet));
        return out;
    }
    // Counting also empties the record, so a second call counts only newer requests. Use
    // SynRequests instead when the contents matter as well.
    size_t SynSent() { return SynRequests().size(); }
    // Declared before the kit and therefore initialised before it: this is the hero's money from
    // before the client was set up, which the destructor gives back.
    const DWORD m_dwMoney = g_objHero.GetMoney();
    // The texts are set in a lambda because the kit takes its setup when it is constructed. Text
    // 160467 holds a number, the price that the naming test meets, while the others are messages
    // with %s places for names and titles.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "170012\tthe fund is full\n170013\tthe fund would overflow\n160292\tgive at least 50\n"
                         "340108\tgive at least 500\n160305\tthe store is full\n160306\tthe store would overflow\n"
                         "143168\traise %s to %s?\n143169\tlet %s go?\n160253\tnot now\n160254\ttoo many requests\n"
                         "160262\tpick a syndicate\n160426\tmove %s from %s to %s?\n160467\t5000\n"
                         "160468\tnaming costs 5000\n160555\tdismiss %s, %s?\n";
        return setup;
    }()};
};

// The limit is 2147483647. From 2147483600 a gift of 47 reaches it exactly and is sent, while 48
// would pass it. A full fund is reported as full and not as overflowing, even for 900000.
TEST_F(SyndicateCommandsTest, MoneyDonationsStopAtTheFirstFundsLimitWhateverTheAmount) {
    CDlgCorpsMoneyInput& input = GetDlgCorpsMoneyInput();
    // One less than the amount of the last case, which is refused with neither a chat line nor a
    // packet.
    testkit::SetHeroStones(1000000);
    const struct {
        const char* pszCase;
        DWORD dwFund;
        unsigned long long u64Amount;
        const char* pszLine;
        bool bSent;
    } kCases[] = {
        {"the fund is at its limit", 2147483647u, 1, "the fund is full", false},
        {"the fund at its limit, even a large amount", 2147483647u, 900000, "the fund is full", false},
        {"the sum would pass the limit", 2147483600u, 48, "the fund would overflow", false},
        {"the sum reaches the limit", 2147483600u, 47, "", true},
        {"more than the hero has", 0, 1000001, "", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // Without this the line of the previous case would still be the last one, and a case
        // expecting no line would fail.
        g_objChatMsgManager.ClearLines(1);
        Syn().SetFund1(c.dwFund);
        input.m_u64Money = c.u64Amount;
        // Data 2 gives the money amount, taken straight from the window's field; the test never
        // has to show the window or type into it.
        kit.Command(391, 2);
        EXPECT_EQ(LastLine(), c.pszLine);
        EXPECT_EQ(SynSent(), c.bSent ? 1u : 0u);
    }
}

// Below scale 300000 the minimum is 50, from there on it is 500. A gift below the minimum is
// answered by a box, a store that is full or would overflow by a chat line, and one above the
// balance by neither.
TEST_F(SyndicateCommandsTest, SecondAmountDonationsCheckTheMinimumFirstThenTheBalanceAndTheStore) {
    CDlgCorpsMoneyInput& input = GetDlgCorpsMoneyInput();
    // The hero's balance for this second amount; the case with 100001 asks for one more than that.
    testkit::SetHeroGold(100000);
    // The store's limit is 100000000000. With 60 of room, 70 overflows and 60 just fits. The store
    // cases use scale 0 and at least 60, so the minimum of 50 cannot be what refuses them.
    const struct {
        const char* pszCase;
        DWORD dwScale;
        unsigned long long u64Fund, u64Amount;
        const char* pszBox;
        const char* pszLine;
        bool bSent;
    } kCases[] = {
        {"49 below a small scale's minimum", 299999, 0, 49, "give at least 50", "", false},
        {"50 goes on", 299999, 0, 50, nullptr, "", true},
        {"499 below a large scale's minimum", 300000, 0, 499, "give at least 500", "", false},
        {"above the balance", 0, 0, 100001, nullptr, "", false},
        {"the store 60 below the limit and 70 given", 0, 100000000000ull - 60, 70, nullptr, "the store would overflow", false},
        {"the store full", 0, 100000000000ull, 60, nullptr, "the store is full", false},
        {"the store just fits", 0, 100000000000ull - 60, 60, nullptr, "", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // A box left open by the previous case would be read as this case's answer.
        testkit::CloseBox();
        g_objChatMsgManager.ClearLines(1);
        Syn().SetScaleValue(c.dwScale);
        Syn().SetFund(c.u64Fund);
        input.m_u64Second = c.u64Amount;
        // Data 1 gives the second amount, which has its own field beside the money.
        kit.Command(391, 1);
        EXPECT_EQ(testkit::BoxShown() ? testkit::BoxMessage() : "", c.pszBox ? c.pszBox : "");
        EXPECT_EQ(LastLine(), c.pszLine);
        EXPECT_EQ(SynSent(), c.bSent ? 1u : 0u);
    }
}

// Data 0 opens the window. Sent again while it is up, it prepares the window anew and does not
// close it.
TEST_F(SyndicateCommandsTest, TheDonationWindowOpensPreparedAndAShownOneIsShownAgain) {
    CDlgCorpsMoneyInput& input = GetDlgCorpsMoneyInput();
    kit.Command(391, 0);
    EXPECT_TRUE(input.IsWindowVisible());
    // Both controls get text that the command would not write, so the checks below can tell a
    // fresh fill from one left alone.
    input.GetCtrl(CDlgCorpsMoneyInput::IDC_TEXT)->SetWindowTextA("stale");
    input.GetCtrl(CDlgCorpsMoneyInput::IDC_MONEY)->SetWindowTextA("12");
    kit.Command(391, 0);
    EXPECT_TRUE(input.IsWindowVisible());
    // Shown again: the description written anew, the amounts back to 0.
    EXPECT_EQ(input.GetCtrl(CDlgCorpsMoneyInput::IDC_TEXT)->GetWindowTextString(), GameText(160290));
    EXPECT_EQ(input.GetCtrl(CDlgCorpsMoneyInput::IDC_MONEY)->GetWindowTextString(), "0");
}

// No member is chosen here, so the name is empty and the message keeps two spaces where it would
// stand. A missing title is replaced by the word "unknow", spelled that way in the expected text.
TEST_F(SyndicateCommandsTest, TheRankQuestionsNameTheMemberAndTheTitleOrUnknow) {
    kit.Command(399, 1);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "raise  to Deputy leader?") << "no member chosen";
    testkit::CloseBox();
    // A syndicate type without a title for rank 990.
    Syn().SetSynType(1, FALSE);
    kit.Command(399, 1);
    EXPECT_EQ(testkit::BoxMessage(), "raise  to unknow?");
    testkit::CloseBox();
    // Back to the type that has titles before the other data values are tried; data 2 without a
    // pending name and the unhandled 7 both leave the box closed.
    Syn().SetSynType(0, FALSE);
    kit.Command(399, 2);
    EXPECT_FALSE(testkit::BoxShown()) << "no pending name";
    kit.Command(399, 7);
    EXPECT_FALSE(testkit::BoxShown());
}

// The two refusals answer in different places: the busy hero gets a chat line, the full request
// list a box. Five waiting requests are too many and four are not, so deleting one record is
// enough to enter pick mode 27.
TEST_F(SyndicateCommandsTest, TheAlliancePickIsRefusedWhileBusyOrWithFiveRequestsWaiting) {
    CMyShellDlg& dlg = kit.Shell().Dlg();
    testkit::SetHeroStatusBit(65, true);
    kit.Command(386, 0);
    EXPECT_EQ(LastLine(), "not now");
    // Taken off again before the records are added; otherwise the busy refusal could answer in
    // place of the one for waiting requests.
    testkit::SetHeroStatusBit(65, false);
    for (DWORD id = 1; id <= 5; ++id) Syn().AddKeyedRecord(id);
    kit.Command(386, 0);
    EXPECT_EQ(testkit::BoxMessage(), "too many requests");
    // The refusal must also leave the shell out of pick mode, not just show its message.
    EXPECT_NE(dlg.GetOperateMode(), 27);
    testkit::CloseBox();
    Syn().DelKeyedRecord(5);
    kit.Command(386, 0);
    EXPECT_EQ(dlg.GetOperateMode(), 27);
    EXPECT_EQ(LastLine(), "pick a syndicate");
}

TEST_F(SyndicateCommandsTest, TheOrganisationWindowsAreAllPutAway) {
    CJxBaseWindow* windows[] = {&GetDlgCorpsRankList(), &GetDlgCorpsPost(), &GetDlgCorpsMoneyInput(),
                                &GetDlgCorpsContribution(), &GetDlgCorpsTotemRank(), &GetDlgSynAnnouncement()};
    // Shown first, so that the hidden state checked below is the work of command 554 and not
    // simply how the windows started.
    for (CJxBaseWindow* pWnd : windows) pWnd->ShowWindow(SW_SHOW);
    kit.Command(554, 0);
    for (CJxBaseWindow* pWnd : windows) EXPECT_FALSE(pWnd->IsWindowVisible());
}

// The member is looked up by the id in the command's data, while the new rank comes from the
// appointment window's field. If either the member or the new rank's title cannot be found, no
// question is asked.
TEST_F(SyndicateCommandsTest, TheAppointmentWindowOpensForAMemberAndADemotionIsAskedWithBothTitles) {
    CDlgMain& main = GetDlgMain();
    CDlgCorpsAppoint& appoint = GetDlgCorpsAppoint();
    // The record carries the syndicate id 77 set by the fixture, the name, rank 610 and the member
    // id 1000321, by which the commands below find Ann.
    ASSERT_TRUE(Syn().AddMember("77 Ann 610 1 1000321 30"));
    kit.Command(435, 1000321);
    EXPECT_TRUE(appoint.IsWindowVisible());
    EXPECT_EQ(appoint.m_idMember, 1000321u);
    EXPECT_EQ(appoint.GetCtrl(CDlgCorpsAppoint::IDC_MEMBER)->GetWindowTextString(), "Appoint Ann to a post")
        << "filled for the member";
    // Opening the window claims two slots of the main window at once, the first and the third,
    // with the same kind.
    EXPECT_EQ(main.GetPanelKind(0), 155);
    EXPECT_EQ(main.GetPanelKind(2), 155);

    const struct {
        const char* pszCase;
        DWORD idMember;
        int nChosen;
        const char* pszBox;
    } kCases[] = {
        {"a vice leader made an elder", 1000321, 611, "move Ann from Vice leader to Elder?"},
        {"a chosen rank without a title", 1000321, 920, nullptr},
        {"a member the syndicate does not know", 1000322, 611, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        testkit::CloseBox();
        // Set before each command, since the question reads the chosen rank from here: 611 gives
        // Elder, while 920 has no title and so gives no box.
        appoint.m_nChosenRank = c.nChosen;
        kit.Command(441, c.idMember);
        EXPECT_EQ(testkit::BoxShown() ? testkit::BoxMessage() : "", c.pszBox ? c.pszBox : "");
    }
    // The dialog is shared with other tests, so the rank chosen last must not remain in it.
    appoint.m_nChosenRank = 0;
    appoint.ShowWindow(SW_HIDE);
}

// Only one window takes the confirmed demotion. The appointment window goes first when it is
// shown, and the assistants window then stays as it was; alone, the assistants window takes it and
// closes. With neither shown, nothing opens.
TEST_F(SyndicateCommandsTest, AConfirmedDemotionIsAppliedByTheShownAppointmentWindow) {
    CDlgCorpsAppoint& appoint = GetDlgCorpsAppoint();
    CDlgAssistants& assistants = GetDlgAssistants();
    const struct {
        const char* pszCase;
        bool bAppoint, bAssistants;
        bool bAppointAfter, bAssistantsAfter;
    } kCases[] = {
        {"both shown: the appointment window", true, true, false, true},
        {"the assistants alone", false, true, false, false},
        {"neither", false, false, false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // Both windows are put into the state of the case explicitly, because the command of the
        // previous round may have closed one of them.
        appoint.ShowWindow(c.bAppoint ? SW_SHOW : SW_HIDE);
        // The deputy's post, which needs no level.
        appoint.m_nChosenRank = 990;
        assistants.ShowWindow(c.bAssistants ? SW_SHOW : SW_HIDE);
        kit.Command(442, 0);
        EXPECT_EQ(appoint.IsWindowVisible() != 0, c.bAppointAfter);
        EXPECT_EQ(assistants.IsWindowVisible() != 0, c.bAssistantsAfter);
    }
}

// Data 1 names the syndicate selected in the window, data 0 first asks for a typed name, and
// command 468 sends the name typed. The price is the number held by text 160467, so 4999 is
// refused and 5000 is just enough.
TEST_F(SyndicateCommandsTest, NamingCostsTheTextsMoneyAndSendsTheChosenOrTypedName) {
    CDlgSyndicate& syndicate = GetDlgSyndicate();
    syndicate.m_strSelectedSynName = "Oakfold";
    syndicate.ShowWindow(SW_SHOW);
    // Its information page asks for the war data when shown.
    kit.Sent();
    testkit::SetHeroStones(4999);
    kit.Command(467, 1);
    EXPECT_EQ(testkit::BoxMessage(), "naming costs 5000");
    // A refusal changes nothing: the window stays open and no packet leaves.
    EXPECT_TRUE(syndicate.IsWindowVisible());
    EXPECT_TRUE(kit.Sent(1015).empty());
    testkit::CloseBox();

    testkit::SetHeroStones(5000);
    kit.Command(467, 1);
    EXPECT_FALSE(syndicate.IsWindowVisible());
    const auto names = kit.Sent(1015);
    ASSERT_EQ(names.size(), 2u);
    // One naming sends two packets of type 1015, with action 110 and then 133, both carrying the
    // name. The action stands at offset 8.
    const int kActions[] = {110, 133};
    for (size_t i = 0; i < names.size(); ++i) {
        testkit::PacketReader r(names[i]);
        r.Seek(8);
        EXPECT_EQ(r.U16(), kActions[i]);
        EXPECT_NE(names[i].find("Oakfold"), std::string::npos);
    }

    kit.Command(467, 0);
    ASSERT_TRUE(testkit::BoxShown());
    // The box stores 468 as the command to follow and shows its edit field, so the typed name
    // comes back through the commands tried below.
    EXPECT_EQ(testkit::BoxInt("uTypeCFM"), 468);
    EXPECT_EQ(testkit::BoxInt("bEdtDataShowCFM"), 1);
    EXPECT_EQ(testkit::BoxClass(), "CConfirmSynNameHandler");
    EXPECT_TRUE(kit.Sent(1015).empty()) << "nothing goes before a name is typed";
    testkit::CloseBox();

    // Command 468 reads the name from the box's input, even after the box was closed. The input is
    // therefore set directly here, first empty and then with a name.
    testkit::Box().SetInputText("");
    kit.Command(468, 0);
    EXPECT_TRUE(kit.Sent(1015).empty()) << "an empty name";
    testkit::Box().SetInputText("Elmreach");
    kit.Command(468, 0);
    const auto typed = kit.Sent(1015);
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_NE(typed[0].find("Elmreach"), std::string::npos);
    // The box and the window keep these names between tests, so both are emptied.
    testkit::Box().SetInputText("");
    syndicate.m_strSelectedSynName.clear();
}

// Command 495 opens the holder list for the rank in its data, 496 asks about a dismissal and 497
// carries it out through a window that is shown.
TEST_F(SyndicateCommandsTest, PostHoldersOpenForARankAndADismissalGoesToTheShownList) {
    kit.DeclineStartOffer();
    CDlgPostHolderList& holders = GetDlgPostHolderList();
    kit.Command(495, 610);
    EXPECT_TRUE(holders.IsWindowVisible());
    EXPECT_EQ(holders.GetRank(), 610);
    EXPECT_EQ(GetDlgMain().GetPanelKind(1), 170);
    kit.Command(495, 611);
    EXPECT_TRUE(holders.IsWindowVisible()) << "a shown list is filled again";
    EXPECT_EQ(holders.GetRank(), 611);

    // The leader's one confidant, chosen and dismissed in the list.
    kit.Receive(testkit::PacketWriter(1015)
                    .U32(0)
                    .U16(115)
                    .Strings({std::to_string(testkit::GalleryKit::HERO_ID), "1000555 Dara 40"})
                    .Build());
    kit.RunFrames(1);
    // Opened for rank 603 only after the confidant has arrived and a frame has run, so the list
    // has a row to click.
    kit.Command(495, 603);
    CJxList* pList = dynamic_cast<CJxList*>(holders.GetCtrl(CDlgPostHolderList::IDC_LIST));
    RECT rcRow{};
    // Stops the test here if the control is not a list or has no first row; the rectangle would
    // otherwise stay zero and the click would miss.
    ASSERT_TRUE(pList && pList->GetItemRect(0, &rcRow));
    // The middle of the first row. The dismiss button acts on the chosen row, so this click must
    // come before the one on the button.
    kit.ClickAtPoint(POINT{(rcRow.left + rcRow.right) / 2, (rcRow.top + rcRow.bottom) / 2});
    kit.RunFrames(1);
    kit.ClickCtrl(holders, CDlgPostHolderList::IDC_DISMISS);
    kit.RunFrames(1);
    EXPECT_EQ(testkit::BoxMessage(), "dismiss Dara, Member?");
    testkit::CloseBox();
    // With the holder list still open, two windows could now answer command 497. The first 497
    // goes to the holder list alone and closes it, so the second one reaches this window.
    GetDlgMemberDismissList().ShowWindow(SW_SHOW);
    kit.Command(497, 0);
    const auto sent = SynRequests();
    ASSERT_EQ(sent.size(), 1u);
    // 1000555 is 0x000F446B, sent low byte first as 6B 44 0F 00. The length 4 is given because the
    // string would otherwise end at its zero byte.
    EXPECT_NE(sent[0].find(std::string("\x6B\x44\x0F\x00", 4)), std::string::npos) << "the holder 1000555";
    EXPECT_FALSE(holders.IsWindowVisible());
    EXPECT_TRUE(GetDlgMemberDismissList().IsWindowVisible()) << "only the holder list answers";
    kit.Command(497, 0);
    // The record was emptied by the earlier read, so this one request belongs to the second
    // window.
    EXPECT_EQ(SynRequests().size(), 1u);
    EXPECT_FALSE(GetDlgMemberDismissList().IsWindowVisible());
    Syn().ClearListedMembers();

    kit.Command(496, 7955);
    EXPECT_FALSE(testkit::BoxShown()) << "no such confidant";
}

// When no member has the id, the retainer records are searched, and the question uses the name
// found there. The dismissal sent by command 437 also carries the name Bryn.
TEST_F(SyndicateCommandsTest, ARetainerIsAskedAboutAndDismissedByItsNameWhenNoMemberHasTheId) {
    IGameUI* pUI = GetGameUI();
    ASSERT_NE(pUI, nullptr);
    pUI->SetRetainerOwner(603);
    // The record holds the name Bryn, the owner 603 set just above and the id 7955 that the
    // command asks for. It has to be accepted, or the checks below would have nobody to find.
    ASSERT_EQ(pUI->AddRetainerRecord("1 Bryn 603 610 7955 x 0 0 0 0"), 1u);
    kit.Command(496, 7955);
    EXPECT_EQ(testkit::BoxMessage(), "dismiss Bryn, Member?");
    // OK in this box would post 497, the same command that the holder list test sends by hand. The
    // box is closed here instead, so nobody is dismissed yet.
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 497);
    testkit::CloseBox();

    // Command 437 carries no id; it takes the member kept by the syndicate window. Rank 990 is
    // refused without a request and 1000 is let through.
    GetDlgSyndicate().m_idKeptMember = 7955;
    Syn().SetRank(990);
    kit.Command(437, 0);
    EXPECT_TRUE(SynRequests().empty()) << "only the leader dismisses";
    Syn().SetRank(1000);
    kit.Command(437, 0);
    const auto sent = SynRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("Bryn"), std::string::npos);
    Syn().SetRank(0);
    GetDlgSyndicate().m_idKeptMember = 0;
    // Undoes the retainer setup in the shared game UI and drops the packets recorded up to then.
    pUI->RequestRetainers(0);
    kit.Sent();
}

// With an empty notice queue both 502 and 504 close the window. With a notice waiting, 504 leaves
// it open and keeps the notice, while 502 takes the notice from the queue and shows it.
TEST_F(SyndicateCommandsTest, TheJobWindowGoesWhenNoNoticeWaits) {
    CDlgSynJobInfo& job = GetDlgSynJobInfo();
    CCorpsManager* pCorps = GetCorpsManager();
    pCorps->ClearNotices();
    job.ShowWindow(SW_SHOW);
    kit.Command(502, 0);
    EXPECT_FALSE(job.IsWindowVisible());
    // The first command closed the window, so it is shown again; the second check would otherwise
    // prove nothing.
    job.ShowWindow(SW_SHOW);
    kit.Command(504, 0);
    EXPECT_FALSE(job.IsWindowVisible());

    job.ShowWindow(SW_SHOW);
    CCorpsManager::CTextRecord text;
    text.nNumber = 3;
    pCorps->AddTextRecordWithNotice(text);
    // Handles whatever adding the notice has posted and then clears the log, so that the two
    // commands below act on a settled client.
    kit.Shell().Pump();
    kit.ClearCommands();
    kit.Command(504, 0);
    EXPECT_TRUE(job.IsWindowVisible()) << "a notice waits";
    kit.Command(502, 0);
    // The notice is taken and shown while the posted commands are worked off, so the queue and the
    // window's kind are checked only after this.
    kit.Shell().Pump();
    EXPECT_TRUE(pCorps->IsNoticeQueueEmpty());
    EXPECT_EQ(job.GetKind(), CCorpsManager::NOTICE_TEXT) << "the waiting notice is shown";
    job.ShowWindow(SW_HIDE);
    pCorps->ClearTextRecords();
}

// Both commands act only while their window is hidden: 471 stores its data if the points window is
// away, and 537 asks the server if the map families window is away.
TEST_F(SyndicateCommandsTest, ThePointsValueIsKeptAndTheMapFamiliesAskedWhileTheirPageIsAway) {
    CDlgPointsOverview& points = GetDlgPointsOverview();
    kit.Command(462, 7);
    EXPECT_EQ(points.m_nValue, 7);
    points.ShowWindow(SW_SHOW);
    kit.Command(471, 9);
    EXPECT_EQ(points.m_nValue, 7) << "a shown window keeps its value";
    // The same data 9 that was ignored a moment ago is now taken, so the window's visibility alone
    // makes the difference.
    points.ShowWindow(SW_HIDE);
    kit.Command(471, 9);
    EXPECT_EQ(points.m_nValue, 9);
    points.m_nValue = 0;

    GetDlgMapFamilies().ShowWindow(SW_SHOW);
    // Sent with the window shown first, to prove that no request leaves; the one packet found
    // later then belongs to the second command.
    kit.Command(537, 0);
    EXPECT_TRUE(kit.Sent(2051).empty());
    GetDlgMapFamilies().ShowWindow(SW_HIDE);
    kit.Command(537, 0);
    const auto sent = kit.Sent(2051);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // The action of this packet type stands at offset 4, directly behind the first four bytes.
    r.Seek(4);
    EXPECT_EQ(r.U16(), 27);
}

}  // namespace
