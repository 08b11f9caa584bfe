// The window orders between 180 and 300 posted to the sample client as its
// windows post them: the team information's member talked to, the board
// queue's urgent answer and its windows put away, the chat area's size and
// the flower sender answered, and the creature panels opened and placed.
#include <gtest/gtest.h>

#include <string>

#include <cstdio>

#include "chat/ChatFaceManager.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/FamilyRows.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "tests/support/RelationPeople.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/chat/DlgChatContacts.h"
#include "ui/chat/DlgPigeonQueue.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/creatures/DlgBestionFusion.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/trade/DlgItemMall.h"
#include "ui/main/DlgChatAreaButtons.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/trade/DlgBillboardPublish.h"

namespace {

// Sends window commands through the kit and compares panels, chat lines, message boxes, posted
// commands and sent packets with the expected outcome. The kit starts with a string table whose
// rows reappear as expected texts, so a matching text also shows which row was read. The hero, the
// chat manager and the dialogs are global, so tests set the state they depend on and clean up
// together with the fixture's destructor. Packet and command records are emptied before a step
// that is to be measured, and frames are run where the result arrives later.
constexpr OBJID kMember = 1000512;

class PanelOrderCommandsTest : public ::testing::Test {
protected:
    // The kit is already built when this body runs. Old chat lines and start-up packets are
    // dropped here, so that a test's checks for empty lists and last lines concern its own
    // commands.
    PanelOrderCommandsTest() {
        g_objChatMsgManager.ClearLines(1);
        kit.Sent();
    }
    // Runs after a failed ASSERT too, so panels in slots 0 to 2, the team and the board records
    // are cleared even if a test stopped halfway. The package pointer may be null, hence the test
    // before Clear.
    ~PanelOrderCommandsTest() override {
        testkit::CloseBox();
        g_objHero.ClearTeam();
        g_objHero.ClearPigeonRecords1();
        for (int n = 0; n < 3; ++n) GetDlgMain().ClosePanel(n);
        GetDlgTalentCooldown().ShowWindow(SW_HIDE);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    // Action messages (1010) sent since the last call: (first word, action).
    std::vector<std::pair<DWORD, int>> Actions() {
        // Calling this uses up the recorded packets, so a second call returns just what was sent
        // in between. The first word is 32 bits at offset 4 and the action is 16 bits at offset
        // 24; the reader stands at 8 after the first read, so it has to seek again.
        std::vector<std::pair<DWORD, int>> out;
        for (const std::string& p : kit.Sent(1010)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            const DWORD dwFirst = r.U32();
            r.Seek(24);
            out.emplace_back(dwFirst, r.U16());
        }
        return out;
    }
    // The texts must be there when the kit is constructed, so a lambda builds the setup inside the
    // member's initializer.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        // Each row is an id, a tab and the text. The tests repeat these texts literally, so a row
        // and its expectation have to be changed together.
        setup.strTexts = "61169\tnot with yourself\n127022\treshape the affinity?\n160048\tthanks for the flowers\n"
                         "160049\tthanks for the kiss\n140010\tstars are lost\n140049\tgrowth is lost\n"
                         "140055\tuse the %s?\n140056\tgo on without the %s?\n160034\tthe %s curses\n"
                         "127580\tno such item\n142304\tstudy %s on %s?\n160139\tthe creature is tired\n"
                         "160140\tthe creature is asleep\n160147\t%s is locked\n160148\t%s is under contract\n"
                         "160243\tbound to an item\n160244\tnot bound\n160245\tno binder\n160246\talready bound\n";
        return setup;
    }()};
};

TEST_F(PanelOrderCommandsTest, TheTeamInformationsMemberIsTalkedToButNotTheHeroHimself) {
    CHero& hero = g_objHero;
    // The team is emptied first so that the two members added next fill the two lines the test
    // looks at.
    hero.ClearTeam();
    hero.AddTeamMember(testkit::MakeTeamMember(kMember, "Tamsin", 55));
    hero.AddTeamMember(testkit::MakeTeamMember(hero.GetID(), hero.GetName(), 40));
    CDlgTeamInfo& info = GetDlgTeamInfo();
    info.ShowOwnTeam();
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetTargetText("");

    kit.Command(237);
    EXPECT_TRUE(testkit::ChatLines().empty()) << "no line chosen";
    EXPECT_EQ(bar.GetTarget(), "");

    const int nHeroLine = info.GetLineMember(1) == hero.GetID() ? 1 : CDlgTeamInfo::LEADER_LINE;
    const int nMemberLine = nHeroLine == 1 ? CDlgTeamInfo::LEADER_LINE : 1;
    ASSERT_EQ(info.GetLineMember(nMemberLine), kMember);
    info.OnBtnLine(nHeroLine);
    kit.Command(237);
    ASSERT_FALSE(testkit::ChatLines().empty());
    EXPECT_EQ(testkit::ChatLines().back().strText, "not with yourself");
    EXPECT_EQ(bar.GetTarget(), "");

    info.m_dlgMemberMenu.ShowWindow(SW_HIDE);
    info.OnBtnLine(nMemberLine);
    // Cleared so that the 5000 command found below must come from this second 237.
    kit.ClearCommands();
    kit.Command(237);
    EXPECT_EQ(bar.GetTarget(), "Tamsin");
    EXPECT_TRUE(kit.GotCommand(5000, 5002)) << "the private channel";
    info.ShowWindow(SW_HIDE);
}

TEST_F(PanelOrderCommandsTest, TheBoardUrgentAnswerMovesTheAskedEntryAndAShownDetailAsksAgain) {
    g_objHero.AddPigeonRecord1(CHero::CPigeonRecord{6006, 3, 0, 0, "Oriel", "wares"});
    CDlgPigeonQueue& board = GetDlgPigeonQueue(2);
    board.SetBoardNumber(2);
    GetDlgPigeonQueue(1).SetResetPending(0);
    // The hidden round comes first and leaves queue 3 shown after the second, which the check of
    // 269 further down relies on.
    for (bool bDetail : {false, true}) {
        SCOPED_TRACE(bDetail);
        GetDlgPigeonQueue(3).ShowWindow(bDetail ? SW_SHOW : SW_HIDE);
        kit.Command(260, 15);
        // Read once per round, since reading empties the record; the second round would otherwise
        // find nothing left to compare.
        const auto actions = Actions();
        ASSERT_EQ(actions.size(), bDetail ? 2u : 1u);
        // The first word is the board number 2, although the command's data was 15.
        EXPECT_EQ(actions[0], (std::pair<DWORD, int>{2, 9777})) << "led by the board number";
        if (bDetail) {
            EXPECT_EQ(actions[1], (std::pair<DWORD, int>{2, 9780}));
        }
    }

    // 269 puts the publish window and both board queues away.
    GetDlgBillboardPublish().ShowWindow(SW_SHOW);
    // Shown beforehand so that the hidden check after 269 proves that the command closed it.
    board.ShowWindow(SW_SHOW);
    kit.Command(269);
    EXPECT_FALSE(GetDlgBillboardPublish().IsWindowVisible());
    EXPECT_FALSE(board.IsWindowVisible());
    EXPECT_FALSE(GetDlgPigeonQueue(3).IsWindowVisible());
}

TEST_F(PanelOrderCommandsTest, TheChatAreaFitsItsLinesToTheStripAtTheWindowsFont) {
    CChatMsgManager& chat = g_objChatMsgManager;
    // Kept to be restored at the end, because the chat manager is global and this test changes its
    // line count.
    const int nLinesBefore = chat.GetVisibleLineCount();
    RECT rc{0, 0, 0, 0};
    GetDlgChatAreaButtons().GetWindowRect(&rc);
    const int nHeight = rc.bottom - rc.top;
    CChatMsgManager::ChatLayout layout;
    layout.sKey = CChatMsgManager::LAYOUT_WINDOW;
    for (WORD usFont : {WORD{12}, WORD{16}}) {
        SCOPED_TRACE(usFont);
        layout.usFontSize = usFont;
        chat.SetLayout(CChatMsgManager::LAYOUT_WINDOW, layout);
        // A limit this high keeps the cap out of the way, so the count is set by the strip's
        // height alone.
        chat.SetMaxVisibleLines(400);
        kit.Command(222, 9999);
        // 45 units of the height are not used for lines, and a line takes the font size plus 6. A
        // strip 225 high would give 180 / 18 = 10 lines at font 12 and 180 / 22 = 8 at font 16,
        // the division dropping the partial line. The 9999 in the data does not enter the count.
        EXPECT_EQ(chat.GetVisibleLineCount(), (nHeight - 45) / (usFont + 6));
    }
    // The layout still has font 16 here; just the limit changes, so a count of 3 is the cap at
    // work.
    chat.SetMaxVisibleLines(3);
    kit.Command(222, 9999);
    EXPECT_EQ(chat.GetVisibleLineCount(), 3) << "never past the manager's largest count";

    // The same command with 1 or -1 switches the expanded state, where 9999 refits the lines.
    kit.Command(222, 1);
    EXPECT_TRUE(chat.IsExpanded());
    kit.Command(222, static_cast<DWORD>(-1));
    EXPECT_FALSE(chat.IsExpanded());
    chat.SetMaxVisibleLines(20);
    chat.SetVisibleLineCount(nLinesBefore);
}

TEST_F(PanelOrderCommandsTest, TheFlowerSenderIsAnsweredInPrivateOrThankedByKind) {
    CDlgFlowerReceived& notice = GetDlgFlowerReceived();
    CDlgChatBar& bar = GetDlgChatBar();
    notice.ShowNotice("Oriel", 0, 0);
    bar.SetTargetText("");
    // Data 0 prepares a private answer: it fills in the target and switches the channel, but
    // leaves the typing to the player.
    kit.Command(276, 0);
    EXPECT_EQ(bar.GetTarget(), "Oriel");
    EXPECT_EQ(bar.GetChannel(), 5002);
    EXPECT_TRUE(kit.Sent(1004).empty()) << "nothing said yet";

    // A null text marks a value that must send no talk packet. Value 3 is such a case even though
    // the notice has a sender.
    const struct {
        DWORD dwData;
        const char* pszSaid;
    } kCases[] = {{1, "thanks for the flowers"}, {2, "thanks for the kiss"}, {3, nullptr}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwData);
        kit.Command(276, c.dwData);
        const std::vector<std::string> talk = kit.Sent(1004);
        if (!c.pszSaid) {
            EXPECT_TRUE(talk.empty());
            continue;
        }
        ASSERT_EQ(talk.size(), 1u);
        // The name and the text are searched for anywhere in the packet, so the check does not
        // depend on where the fields lie.
        EXPECT_NE(talk[0].find("Oriel"), std::string::npos);
        EXPECT_NE(talk[0].find(c.pszSaid), std::string::npos);
    }
    notice.ShowNotice("", 0, 0);
    kit.Command(276, 1);
    EXPECT_TRUE(kit.Sent(1004).empty()) << "no sender, nobody to thank";
    notice.ShowWindow(SW_HIDE);
}

TEST_F(PanelOrderCommandsTest, TheCreaturePanelsOpenInTheirSlots) {
    CDlgMain& main = GetDlgMain();
    const struct {
        DWORD dwCmd;
        DWORD dwData;
        int nSlot;
        int nKind;
    } kCases[] = {{180, 0, 1, 88}, {207, 7, 1, 63}, {228, 0, 1, 107}, {300, 1, 2, 129}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwCmd);
        // Closing the slot first means the kind read afterwards was put there by this command.
        // Three of the cases share slot 1.
        main.ClosePanel(c.nSlot);
        kit.Command(c.dwCmd, c.dwData);
        EXPECT_EQ(main.GetPanelKind(c.nSlot), c.nKind);
    }
    // The contacts and the creature window on the same creature close again.
    kit.Command(180);
    // The loop closed slot 1 again after its own 180, so this 180 opens the contacts afresh.
    // Without the ASSERT, the hidden check after the next 180 could pass for a window that never
    // opened.
    ASSERT_TRUE(GetDlgChatContacts().IsWindowVisible());
    kit.Command(180);
    EXPECT_FALSE(GetDlgChatContacts().IsWindowVisible());
    kit.Command(207, 7);
    kit.Command(207, 7);
    // The second 207 carries the same creature, 7, which is what makes it close the window.
    EXPECT_FALSE(GetDlgBestionMain().IsWindowVisible());
}

TEST_F(PanelOrderCommandsTest, TheAffinityQuestionOpensTheReshapeWindowOnOk) {
    kit.Command(228, 1);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "reshape the affinity?");
    // Read while the box is still open, so that the panel seen later can be credited to the OK.
    EXPECT_NE(GetDlgMain().GetPanelKind(1), 107) << "not before the answer";
    testkit::Box().OnOk();
    kit.RunFrames(2);
    EXPECT_EQ(GetDlgMain().GetPanelKind(1), 107);
}

TEST_F(PanelOrderCommandsTest, TheTalentStripIsPlacedByItsRecordAndShownAgainForItsCreature) {
    CDlgTalentCooldown& strip = GetDlgTalentCooldown();
    // The creature must be in the hero's possession before the strip is asked to show its talents.
    testkit::PutBestion(9001, 10700010, "Ember Fox", 1);
    // The place is passed as a record, so it goes through this helper, while 230 below is sent
    // with a bare handle.
    ASSERT_TRUE(CDlgMain::PostTalentCooldownPlace({9001, 2}));
    kit.RunFrames(1);
    EXPECT_TRUE(strip.IsWindowVisible());
    EXPECT_EQ(strip.GetBestion(), 9001u);
    ASSERT_TRUE(CDlgMain::PostTalentCooldownPlace({9001, 2}));
    kit.RunFrames(1);
    EXPECT_FALSE(strip.IsWindowVisible()) << "the same creature again toggles it";
    kit.Command(230, 424242);
    EXPECT_FALSE(strip.IsWindowVisible()) << "an unknown handle places nothing";

    const struct {
        DWORD dwData;
        bool bShown;
    } kCases[] = {{9002, false}, {9001, false}, {0, true}};  // hidden, the strip forgot its creature
    for (const auto& c : kCases) {
        // Each case starts from a hidden strip. Because hiding makes it forget 9001, that id no
        // longer matches and 0 is the value that brings the strip back.
        SCOPED_TRACE(c.dwData);
        strip.ShowWindow(SW_HIDE);
        kit.Command(234, c.dwData);
        EXPECT_EQ(strip.IsWindowVisible() != FALSE, c.bShown);
    }
}

TEST_F(PanelOrderCommandsTest, TheFusionQuestionsNameTheGrassAndCarryTheirValue) {
    // Value 7 has no question of its own and still opens a box, reading ERROR.
    const struct {
        DWORD dwData;
        const char* pszAsked;
    } kCases[] = {{1, "stars are lost"},        {2, "growth is lost"}, {101, "use the %s?"},
                  {102, "go on without the %s?"}, {103, "the %s curses"}, {7, "ERROR"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwData);
        // Closes the previous question, so BoxShown cannot be satisfied by the box of the case
        // before.
        testkit::CloseBox();
        kit.Command(202, c.dwData);
        kit.RunFrames(1);
        ASSERT_TRUE(testkit::BoxShown());
        std::string strAsked = c.pszAsked;
        const size_t nAt = strAsked.find("%s");
        // The grass name is taken from the fusion window and not fixed here. With a name of Moss,
        // "use the %s?" would be expected as "use the Moss?"; cases without %s are compared
        // unchanged.
        if (nAt != std::string::npos) strAsked.replace(nAt, 2, GetDlgBestionFusion().GetGrassName());
        EXPECT_EQ(testkit::BoxMessage(), strAsked);
        // The box keeps the command's value, even for 7, so the answer can tell which question was
        // asked.
        EXPECT_EQ(testkit::BoxInt("targetIDCFM"), static_cast<int>(c.dwData));
    }
}

TEST_F(PanelOrderCommandsTest, TheBookPlaysAnItemsLevelUpWhileShownAndTheSeminarAsksOverACreatureType) {
    CHero& hero = g_objHero;
    // With empty packages, item 7301 cannot be found, which is what 289 has to report in the chat.
    hero.ClearPackages();
    CDlgBestionBook& book = GetDlgBestionBook();
    kit.Command(289, 7301);
    ASSERT_FALSE(testkit::ChatLines().empty());
    EXPECT_EQ(testkit::ChatLines().back().strText, "no such item");

    // The shown book's pillar of the item's kind shakes (CreatureBookTest).
    book.ShowWindow(SW_HIDE);

    CMyShellDlg& dlg = kit.Shell().Dlg();
    const DWORD idType = 1070542;
    // Three conditions are added one by one: first neither mode nor item, then mode 21 without the
    // item, then both. The box may appear in the last case alone.
    kit.Command(292, idType);
    EXPECT_FALSE(testkit::BoxShown()) << "outside the item use mode";
    dlg.SetOperateMode(21);
    kit.Command(292, idType);
    EXPECT_FALSE(testkit::BoxShown()) << "without a seminar item";
    // A refused attempt leaves mode 21 on, while the successful one below sets it back to 0.
    EXPECT_EQ(dlg.GetOperateMode(), 21);
    CItem* pSeminar = testkit::PutInPackage(7302, 1080001);
    pSeminar->SetKindName("PlantBstSminar");
    pSeminar->SetName("Seminar");
    kit.Command(292, idType);
    EXPECT_EQ(dlg.GetOperateMode(), 0);
    ASSERT_TRUE(testkit::BoxShown());
    // rfind from position 0 tests for a beginning, because the creature type's name after "on" is
    // not fixed by this test.
    EXPECT_EQ(testkit::BoxMessage().rfind("study Seminar on ", 0), 0u) << testkit::BoxMessage();
    kit.ClearCommands();
    testkit::Box().OnOk();
    kit.RunFrames(2);
    // OK has to pass on the same type id that 292 was sent with.
    EXPECT_TRUE(kit.GotCommand(290, idType));
    hero.ClearPackages();
}

TEST_F(PanelOrderCommandsTest, TheChatPartnerNamedByTheFaceStripGoesToTheChatSettings) {
    ChaterEventData event{};
    // snprintf cuts the name to the field's size and ends it with a zero.
    std::snprintf(event.szName, sizeof event.szName, "%s", "Oriel");
    // The event is given to the face manager directly instead of sending a window command, so the
    // step from the event to the settings window is tested as well.
    GetChatFaceManager().OnChaterEvent(205, 0, &event);
    kit.RunFrames(2);
    CDlgSystemMenu& menu = GetDlgSystemMenu();
    EXPECT_TRUE(menu.IsWindowVisible());
    EXPECT_EQ(menu.m_dlgSetupChat.m_edtName.GetWindowTextString(), "Oriel");
    menu.ShowWindow(SW_HIDE);
}

TEST_F(PanelOrderCommandsTest, TheCreatureNoticesTellTheirTextsAndNameTheItemInRed) {
    // Command 320 picks its text by the data, 0 for tired and 1 for asleep; the other three are
    // sent with 0.
    const struct {
        DWORD dwCmd;
        DWORD dwData;
        const char* pszText;
    } kBoxes[] = {{320, 0, "the creature is tired"}, {320, 1, "the creature is asleep"},
                  {368, 0, "not bound"},              {370, 0, "no binder"},
                  {378, 0, "already bound"}};
    for (const auto& c : kBoxes) {
        SCOPED_TRACE(c.dwData);
        testkit::CloseBox();
        kit.Command(c.dwCmd, c.dwData);
        kit.RunFrames(1);
        EXPECT_EQ(testkit::BoxMessage(), c.pszText);
    }

    g_objHero.ClearPackages();
    // The item carries a name of its own because both notices put it in place of %s.
    testkit::PutInPackage(7401, 1070101)->SetName("Ember");
    const struct {
        DWORD dwCmd;
        const char* pszText;
    } kNotices[] = {{324, "Ember is locked"}, {325, "Ember is under contract"}};
    for (const auto& c : kNotices) {
        SCOPED_TRACE(c.dwCmd);
        testkit::CloseBox();
        // 7402 is not in the bag, so no box may open; it comes before 7401 so that no earlier box
        // confuses the check.
        kit.Command(c.dwCmd, 7402);
        EXPECT_FALSE(testkit::BoxShown()) << "no such item";
        kit.Command(c.dwCmd, 7401);
        kit.RunFrames(1);
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), c.pszText);
        // The name is also stored apart from the message, as the first entry of the box's special
        // texts, which lets it be drawn differently.
        EXPECT_EQ(testkit::BoxArrayText("SSpecTextCFM", 0), "Ember");
        // Emptied after the notice's own command, so what is recorded from here on results from
        // the OK.
        kit.ClearCommands();
        testkit::Box().OnOk();
        kit.RunFrames(2);
        EXPECT_FALSE(kit.GotCommand(0)) << "an information box posts nothing";
    }
    g_objHero.ClearPackages();
}

TEST_F(PanelOrderCommandsTest, TheCreatureWindowAndTheMarketMenuOpen) {
    CDlgBestionMain& pets = GetDlgBestionMain();
    pets.ShowWindow(SW_HIDE);
    kit.Command(326);
    EXPECT_TRUE(pets.IsWindowVisible());
    // Unlike 207, which closes the window when sent twice for one creature, 326 must leave an open
    // window open.
    kit.Command(326);
    EXPECT_TRUE(pets.IsWindowVisible()) << "shown stays shown";

    // The mall is shown first because 337 is expected to replace it with the market menu, which
    // takes slot 2.
    GetDlgItemMall().ShowWindow(SW_SHOW);
    kit.Command(337);
    EXPECT_TRUE(GetDlgBestionMarketMenu().IsWindowVisible());
    EXPECT_FALSE(GetDlgItemMall().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 143);

    GetDlgBestionMarketMenu().ShowWindow(SW_HIDE);

    CDlgBestionBook& book = GetDlgBestionBook();
    book.ShowWindow(SW_SHOW);
    kit.Command(380);
    EXPECT_FALSE(book.IsWindowVisible());

    kit.Command(511);
    EXPECT_TRUE(GetDlgTotemRegister().IsWindowVisible());
    GetDlgTotemRegister().ShowWindow(SW_HIDE);

    // Both windows are opened by hand so that 0 can be seen to leave the first alone and -1 to
    // close the two.
    GetDlgCounsellor().ShowWindow(SW_SHOW);
    GetDlgCandidate().ShowWindow(SW_SHOW);
    kit.Command(640, 0);
    EXPECT_TRUE(GetDlgCounsellor().IsWindowVisible()) << "only -1 puts them away";
    kit.Command(640, static_cast<DWORD>(-1));
    EXPECT_FALSE(GetDlgCounsellor().IsWindowVisible());
    EXPECT_FALSE(GetDlgCandidate().IsWindowVisible());
}

TEST_F(PanelOrderCommandsTest, APrivateChatOpensWithTheNameTheSourceWindowChose) {
    CHero& hero = g_objHero;
    hero.AddTeamMember(testkit::MakeTeamMember(kMember, "Tamsin", 55));
    hero.AddTeamMember(testkit::MakeTeamMember(hero.GetID(), hero.GetName(), 40));
    CDlgTeamInfo& info = GetDlgTeamInfo();
    info.ShowOwnTeam();
    info.OnBtnLine(info.GetLineMember(1) == kMember ? 1 : CDlgTeamInfo::LEADER_LINE);
    CFamilyMemberInfo member{};
    // The id differs from the team member's, 1000513 against 1000512, so the two sources cannot be
    // mistaken for each other.
    member.idRole = kMember + 1;
    std::snprintf(member.szName, sizeof member.szName, "%s", "Oriel");
    hero.AddFamilyMember(&member);
    testkit::ChooseFamilyRow(0);

    CDlgChatBar& bar = GetDlgChatBar();
    // The data says which window to ask: 89 takes the member chosen in the team information and
    // 138 the chosen family row. 5 yields no name, yet the channel still changes.
    const struct {
        DWORD dwSource;
        const char* pszName;
    } kCases[] = {{89, "Tamsin"}, {138, "Oriel"}, {5, "someone"}};  // the bar keeps its target for no name
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwSource);
        bar.SetTargetText("someone");
        // Set to a different channel each round, so that 5002 must come from the command.
        bar.SetChannel(5001);
        kit.Command(335, c.dwSource);
        EXPECT_EQ(bar.GetTarget(), c.pszName);
        EXPECT_EQ(bar.GetChannel(), 5002);
    }
    // The fixture's destructor clears the team but not the family list or its chosen row, so both
    // are reset here.
    hero.ClearFamilyMembers();
    testkit::ChooseFamilyRow(-1);
    info.m_dlgMemberMenu.ShowWindow(SW_HIDE);
    info.ShowWindow(SW_HIDE);
}

}  // namespace
