// Links put into the quick-insert window and the chat bar, link copies to the
// clipboard, the quick-insert string actions, chat targets from lists and the
// counsellor star ranking, posted to the sample client as the game posts them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgAction.h"
#include "messages/MsgStringAction.h"
#include "platform/ui/Clipboard.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RelationKit.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/chat/DlgNameDropList.h"
#include "ui/creatures/CreatureDialogs.h"
#include "views/ChatLinkMgr.h"
#include "tests/support/HeroPurse.h"

namespace chatlinktest {

constexpr DWORD kSword = 900001, kCloth = 900002;
// Type 111003: an equipment of sort 101 and quality 3; 111000 has no quality.
constexpr DWORD kSwordType = 111003, kPlainType = 111000;

// Text table the expected strings are built from, with an id, a tab and a text per entry. Entry
// 127639 is the booth limit, and 127629 is a colour in hex digits, so ABCDEF comes back as
// 0xABCDEF. The blank at the end of "Fine " matters: the quality is put straight before the name,
// giving "Fine Sword".
testkit::GalleryKitSetup LinkTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "127639\t50\n127640\tNo such booth.\n127631\t[Booth %d]\n127629\tABCDEF\n"
        "10131\tFine \n127634\t%s: %s\n127628\tTwo-\n160231\tNot enough money.\n160201\tStars\n"
        "146049\tWarden of the gate\n";
    return setup;
}

// Holds the sample client for one test. The kit is a member, so it has its texts before the
// constructor body sets up the colours of the two link managers, and it still lives while the
// destructor body cleans up.
class ChatLinkCommandsTest : public ::testing::Test {
protected:
    ChatLinkCommandsTest() : kit(LinkTexts()) {
        GetChatLinkMgr()->InitColours();
        GetChatLinkMgrEx()->InitColours();
    }
    // The link managers, dialogs, hero and counsellor manager are reached through globals and
    // outlive the test. Without this clean-up, leftover links, bag items or gold could change the
    // next test's counts.
    ~ChatLinkCommandsTest() override {
        testkit::CloseBox();
        GetDlgChatInsert().ShowWindow(SW_HIDE);
        EmptyChatBar();
        GetChatLinkMgrEx()->ClearLinks();
        g_objHero.ClearPackages();
        testkit::SetHeroGold(0);
        GetCounsellorManager()->ClearCounsellors();
    }
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        kit.Command(dwCmd, dwData);
        kit.RunFrames(2);
    }
    // An empty input: a link the input no longer shows is dropped by the
    // next insertion, as when the player erased it.
    static void EmptyChatBar() {
        GetChatLinkMgr()->ClearLinks();
        if (GetDlgChatBar().GetLinkCount() > 0) GetChatLinkMgr()->AddLink(0, 0, "erased", 0, 1);
        GetDlgChatBar().SetInputText("");
    }
    // Returns the item itself, so a caller can set further fields, such as m_ucProperty or
    // m_usKind, before posting a command. The level is stored in a BYTE, so values above 255 would
    // wrap.
    CItem* Bag(DWORD idItem, DWORD idType, const char* pszName, int nLevel = 0) {
        CItem* pItem = testkit::PutInPackage(idItem, idType);
        pItem->SetName(pszName);
        pItem->m_ucAdditionLevel = static_cast<BYTE>(nLevel);
        return pItem;
    }
    void OpenInsert() {
        CDlgChatInsert& insert = GetDlgChatInsert();
        insert.ShowWindow(SW_HIDE);  // a fresh show forgets the links counted
        insert.ShowWindow(SW_SHOW);
        insert.m_edtText.SetWindowTextA("");
        GetChatLinkMgrEx()->ClearLinks();
    }
    testkit::GalleryKit kit;
};

// Checks both sides of the limit of 50: 50 and 1 become links, 51 and -1 get the refusal text. -1
// travels as 0xFFFFFFFF in the command's DWORD. Zero is left out because it asks for a number
// instead of making a link.
TEST_F(ChatLinkCommandsTest, ABoothNumberUpToTheLimitBecomesALinkAndOthersAreRefused) {
    const struct {
        int nBooth;
        bool bLink;
    } kCases[] = {{50, true}, {1, true}, {51, false}, {-1, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nBooth);
        OpenInsert();
        // The row for 51 leaves its refusal box open. Closing it here makes sure the message read
        // for -1 comes from that row's own command.
        testkit::CloseBox();
        Post(667, static_cast<DWORD>(c.nBooth));
        const std::vector<ChatLink>& links = GetChatLinkMgrEx()->GetLinks();
        if (!c.bLink) {
            EXPECT_TRUE(links.empty());
            EXPECT_EQ(testkit::BoxMessage(), "No such booth.");
            continue;
        }
        EXPECT_FALSE(testkit::BoxShown());
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0].nType, 2);
        EXPECT_EQ(links[0].nId, c.nBooth);
        EXPECT_EQ(links[0].nColour, 0xABCDEF);
        EXPECT_EQ(GetDlgChatInsert().m_edtText.GetWindowTextString(), "[Booth " + std::to_string(c.nBooth) + "]");
    }
}

TEST_F(ChatLinkCommandsTest, BoothZeroOpensTheNumberQuestionAndClosesItWhenShown) {
    Post(667, 0);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxClass(), "CConfirmAmountInputHandler");
    Post(667, 0);
    EXPECT_FALSE(testkit::BoxShown());
}

// The link text is put together from quality, name and level: "Fine " + "Sword" + "(+2)". Level 0
// adds no suffix. Where the quality does not count, both the prefix and the quality colour fall
// away, leaving the plain name in colour 0.
TEST_F(ChatLinkCommandsTest, AnItemLinkNamesTheQualityOfEquipmentAndItsAdditionLevel) {
    GetDlgChatBar().ShowWindow(SW_SHOW);
    const struct {
        DWORD idType;
        BYTE ucProperty;
        int nLevel;
        const char* pszText;
        int nColourIndex;
    } kCases[] = {
        {kSwordType, 0, 2, "Fine Sword(+2)", 2},  // quality 3: text 10131, colour 2
        {kSwordType, 0, 0, "Fine Sword", 2},
        {kSwordType, 1, 0, "Sword", 0},  // property 1 keeps the plain name
        {kPlainType, 0, 1, "Sword(+1)", 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszText);
        EmptyChatBar();
        // The rounds reuse the id kSword, so the previous sword has to leave the bag first;
        // otherwise two items with one id but different types could be found.
        g_objHero.ClearPackages();
        Bag(kSword, c.idType, "Sword", c.nLevel)->m_ucProperty = c.ucProperty;
        Post(817, kSword);
        const std::vector<ChatLink>& links = GetChatLinkMgr()->GetLinks();
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0].strName, c.pszText);
        EXPECT_EQ(links[0].nType, 0);
        EXPECT_EQ(links[0].nId, static_cast<int>(kSword));
        EXPECT_EQ(static_cast<DWORD>(links[0].nColour), GetChatLinkMgr()->GetColour(c.nColourIndex));
        EXPECT_EQ(GetDlgChatBar().GetInputText(), c.pszText);
    }
}

TEST_F(ChatLinkCommandsTest, TheQuickInsertTakesItemLinksOnlyWhileShown) {
    Bag(kSword, kSwordType, "Sword", 3);
    GetDlgChatInsert().ShowWindow(SW_HIDE);
    Post(669, kSword);
    // The sword is in the bag at this point, so the hidden window is the one reason for the
    // missing link.
    EXPECT_TRUE(GetChatLinkMgrEx()->GetLinks().empty());
    OpenInsert();
    Post(669, kSword + 1);
    EXPECT_TRUE(GetChatLinkMgrEx()->GetLinks().empty()) << "not in the bag";
    const size_t nBarLinks = GetChatLinkMgr()->GetLinks().size();
    Post(669, kSword);
    ASSERT_EQ(GetChatLinkMgrEx()->GetLinks().size(), 1u);
    EXPECT_EQ(GetChatLinkMgrEx()->GetLinks()[0].strName, "Fine Sword(+3)");
    EXPECT_EQ(static_cast<DWORD>(GetChatLinkMgrEx()->GetLinks()[0].nColour), GetChatLinkMgrEx()->GetColour(2));
    EXPECT_EQ(GetChatLinkMgr()->GetLinks().size(), nBarLinks) << "the chat bar's links stay";
}

// The kind picks the colour and the prefix: kind 0 gives colour 6 and no prefix, kind 1 gives
// colour 5 and text 127628. With the pattern "%s: %s" the second row reads "Cloth: Two-" followed
// by the item's description.
TEST_F(ChatLinkCommandsTest, ADescriptionLinkOfTheSecondKindTakesItsPrefixAndColour) {
    OpenInsert();
    const struct {
        WORD usKind;
        int nColourIndex;
        std::string strPrefix;
    } kCases[] = {{0, 6, ""}, {1, 5, "Two-"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.usKind);
        OpenInsert();
        g_objHero.ClearPackages();
        CItem* pItem = Bag(kCloth, kPlainType, "Cloth");
        pItem->m_usKind = c.usKind;
        const std::string strDesc = pItem->GetTypeDesc();
        Post(670, kCloth);
        const std::vector<ChatLink>& links = GetChatLinkMgrEx()->GetLinks();
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0].nType, 1);
        EXPECT_EQ(links[0].strName, "Cloth: " + c.strPrefix + strDesc);
        EXPECT_EQ(static_cast<DWORD>(links[0].nColour), GetChatLinkMgrEx()->GetColour(c.nColourIndex));
    }
}

TEST_F(ChatLinkCommandsTest, ACopiedLinkReachesTheClipboardAndWaitsOnTheChatBar) {
    Bag(kSword, kSwordType, "Sword", 1);
    platform::ui::SetClipboardText("old");
    GetChatLinkMgr()->AddLink(0, 5, "Earlier", 0, 1);
    Post(819, kSword);
    EXPECT_EQ(platform::ui::GetClipboardText(), "Fine Sword(+1)");
    const std::vector<ChatLink>& links = GetChatLinkMgr()->GetLinks();
    ASSERT_EQ(links.size(), 1u) << "the earlier link is cleared first";
    EXPECT_EQ(links[0].strName, "Fine Sword(+1)");
    EXPECT_EQ(static_cast<DWORD>(links[0].nColour), GetChatLinkMgr()->GetColour(2));
    const CDlgChatBar::ItemLink* pCopied = GetDlgChatBar().GetCopiedLink();
    ASSERT_NE(pCopied, nullptr);
    EXPECT_EQ(pCopied->dwValueB, kSword);
    EXPECT_EQ(pCopied->strText, "Fine Sword(+1)");
}

TEST_F(ChatLinkCommandsTest, ALinkIsCopiedToTheChatBarEvenWhenTheClipboardIsHeldElsewhere) {
    Bag(kSword, kSwordType, "Sword");
    platform::ui::SetClipboardText("theirs");
    int nOther = 0;
    // The address of a local serves as a window handle that is not null and is not one of the
    // client's windows, so the clipboard counts as held by someone else while the command runs.
    ASSERT_TRUE(OpenClipboard(reinterpret_cast<HWND>(&nOther)));
    Post(819, kSword);
    CloseClipboard();
    EXPECT_EQ(platform::ui::GetClipboardText(), "theirs");
    ASSERT_NE(GetDlgChatBar().GetCopiedLink(), nullptr);
    EXPECT_EQ(GetDlgChatBar().GetCopiedLink()->strText, "Fine Sword");
    EXPECT_EQ(GetChatLinkMgr()->GetLinks().size(), 1u);
}

TEST_F(ChatLinkCommandsTest, TheQuickInsertStringActionsGoOutOnlyWithAValue) {
    const struct {
        DWORD dwCmd;
        WORD usAction;
    } kCases[] = {{727, 35}, {728, 34}, {729, 33}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwCmd);
        // The result is dropped on purpose: the call takes out packets sent earlier, so the next
        // check sees this round's alone.
        kit.Sent();
        Post(c.dwCmd, 0);
        EXPECT_TRUE(kit.Sent(CMsgStringAction::MSG_TYPE).empty());
        Post(c.dwCmd, 4321);
        const std::vector<std::string> sent = kit.Sent(CMsgStringAction::MSG_TYPE);
        ASSERT_EQ(sent.size(), 1u);
        // In the packet the value stands at offset 4 and the action at offset 8.
        EXPECT_EQ(testkit::Word(sent[0], 8), c.usAction);
        EXPECT_EQ(testkit::Dword(sent[0], 4), 4321u);
    }
}

TEST_F(ChatLinkCommandsTest, ARecentTargetGoesToTheChatReportAndEndsThePickMode) {
    CDlgChatReportList& list = GetDlgChatReportList();
    list.GetList().ResetContent();
    list.GetList().AddString("Alder");
    list.GetList().AddString("Birch");
    testkit::RecordingShellDlg& dlg = kit.Shell().Dlg();
    dlg.m_nOperateMode = 35;
    // Rows count from zero, so 1 is "Birch". The later row 7 does not exist and must empty the
    // name, not keep the old one.
    Post(730, 1);
    EXPECT_EQ(GetDlgChatReport().GetName(), "Birch");
    EXPECT_EQ(dlg.m_nOperateMode, 0);
    Post(730, 7);
    EXPECT_EQ(GetDlgChatReport().GetName(), "") << "no row 7";
    list.GetList().ResetContent();
}

TEST_F(ChatLinkCommandsTest, ATrainingMemberBecomesThePrivateChatTarget) {
    GetDlgTrainingMembers().PickName("Rowan");
    Post(697);
    EXPECT_EQ(GetDlgChatBar().m_edtTarget.GetWindowTextString(), "Rowan");
    EXPECT_EQ(GetDlgChatBar().GetChannel(), 5002);
    GetDlgTrainingMembers().PickName("");
}

TEST_F(ChatLinkCommandsTest, ACounsellorsStarRankingAsksOnlyWithTenThousandInHand) {
    CCounsellorRecord record;
    record.nPosCode = 20;  // position 2
    record.idItem = 777;
    // The rank is expected to be what dwTime holds above 360000, here 150. The item id 777 comes
    // back as m_idBestion.
    record.dwTime = 360000 + 150;
    GetCounsellorManager()->AddCounsellor(record);
    const struct {
        DWORD dwMoney;
        bool bAsked;
    } kCases[] = {{9999, false}, {10000, true}};
    // The poor row runs first: 9999 gives one chat line and no packet, while 10000, exactly the
    // limit, gives a packet and fills the ranking dialog.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwMoney);
        testkit::SetHeroGold(c.dwMoney);
        kit.Sent();
        const size_t nLines = testkit::ChatLineTexts().size();
        Post(644, 2);
        const std::vector<std::string> sent = kit.Sent(CMsgAction::MSG_TYPE);
        if (!c.bAsked) {
            EXPECT_TRUE(sent.empty());
            ASSERT_EQ(testkit::ChatLineTexts().size(), nLines + 1);
            EXPECT_EQ(testkit::ChatLineTexts().back(), "Not enough money.");
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        const CDlgBestionStarRank& rank = GetDlgBestionStarRank();
        EXPECT_EQ(rank.GetRank(), 150);
        EXPECT_EQ(rank.GetKind(), 60);
        EXPECT_EQ(rank.GetColumn(), "Stars");
        EXPECT_EQ(rank.GetPage(), 9) << "a place above 100 is on the tenth page";
        EXPECT_EQ(rank.m_idBestion, 777u);
    }
    // The hero still has the 10000 of the last row, so it is the empty position and not the money
    // that stops this request.
    Post(644, 3);
    EXPECT_TRUE(kit.Sent(CMsgAction::MSG_TYPE).empty()) << "no counsellor in position 3";
}

}  // namespace chatlinktest
