// Publishing a player task in the game: the form (329) opens by command 1100,
// its target forms check their entries and report the target (107), and OK
// refuses in order before it sends the task (2039) in the kind's form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/Item.h"
#include "tests/src/ui/tasks/TaskKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/tasks/DlgPlayerTaskSet.h"

namespace {

// Works the publishing form and its three target forms as a player would, by typed text and
// clicks, and judges the outcome by the system lines shown and the packet sent. Each refusal has
// its own short text here, so a line tells which check stopped the form. The constructor opens the
// form and drains packets and lines, so a test sees only what it caused itself. The forms are
// reached through a global accessor and keep their state between clicks, which lets a test correct
// one entry after another on the same form.
constexpr char kSetTexts[] =
    "10610\tno title\n10611\tno text\n10612\tno money\n10613\tno reward\n10614\tnot yourself\n10616\tno such item\n"
    "10617\tno monster\n10618\tno such monster\n10619\tno first\n10620\tno second\n10624\tno player\n"
    "10670\tbound to you\n10676\tcannot be a reward\n";

class PlayerTaskSetTest : public ::testing::Test {
protected:
    // The kit is built first with the texts above. The hero's name must be known before a test
    // names a target, since the form compares the two.
    PlayerTaskSetTest() : kit(SetSetup()) {
        g_objHero.SetName("Varn");
        kit.Command(1100);
        kit.Sent();
        g_objChatMsgManager.ClearLines(1);
    }
    ~PlayerTaskSetTest() override {
        // The list type is spelled out because the addresses point to different dialog classes,
        // from which no common element type could be deduced.
        for (CKvDialog* pDlg : std::initializer_list<CKvDialog*>{&Form().m_dlgEdit1, &Form().m_dlgEdit2,
                                                                &Form().m_dlgEdit3, &Form()})
            pDlg->ShowWindow(SW_HIDE);
        g_objChatMsgManager.ClearLines(1);
    }
    static testkit::GalleryKitSetup SetSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = kSetTexts;
        return setup;
    }
    static CDlgPlayerTaskSet& Form() { return GetDlgPlayerTaskSet(); }
    void Type(CJxDialog& dlg, int nCtrl, const char* pszText) { dlg.GetCtrl(nCtrl)->SetWindowTextA(pszText); }
    // The pump after the click handles what the click left queued, so the caller can check windows
    // and lines at once.
    void Click(CJxDialog& dlg, int nCtrl) {
        kit.ClickCtrl(dlg, nCtrl);
        kit.Shell().Pump();
    }
    // Sets only the three text fields. The chosen target and the reward cells stay as they were.
    void Fill(const char* pszTitle, const char* pszText, const char* pszMoney) {
        Type(Form(), CDlgPlayerTaskSet::IDC_TITLE, pszTitle);
        Type(Form(), CDlgPlayerTaskSet::IDC_TEXT, pszText);
        Type(Form(), CDlgPlayerTaskSet::IDC_MONEY, pszMoney);
    }
    // Reading also empties the channel, so a call returns only the lines added since the one
    // before, and a second call in a row returns none.
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines = taskkit::SystemLines();
        g_objChatMsgManager.ClearLines(1);
        return lines;
    }
    static bool Shown(CJxDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }

    testkit::GalleryKit kit;
};

TEST_F(PlayerTaskSetTest, TheTargetFormsCheckTheirEntries) {
    ASSERT_TRUE(Form().IsWindowVisible());
    CDlgPlayerTaskEdit3& monster = Form().m_dlgEdit3;
    Click(Form(), CDlgPlayerTaskSet::IDC_MONSTER);
    ASSERT_TRUE(monster.IsWindowVisible());
    EXPECT_EQ(Form().GetKind(), CDlgPlayerTaskSet::KIND_MONSTER);
    struct Case {
        const char *pszName, *pszFirst, *pszSecond, *pszLine;
    };
    // Both number fields are filled in each row, so only the name can be the reason for the
    // refusal. A refused form stays open and unset, ready for another try.
    for (const Case& c : {Case{"", "1", "2", "no monster"}, Case{"Nobody at all", "1", "2", "no such monster"}}) {
        Type(monster, CDlgPlayerTaskEdit3::IDC_NAME, c.pszName);
        Type(monster, CDlgPlayerTaskEdit3::IDC_FIRST, c.pszFirst);
        Type(monster, CDlgPlayerTaskEdit3::IDC_SECOND, c.pszSecond);
        Click(monster, CDlgPlayerTaskEdit3::IDC_OK);
        EXPECT_EQ(Lines(), (std::vector<std::string>{c.pszLine})) << c.pszName;
        EXPECT_TRUE(monster.IsWindowVisible());
        EXPECT_FALSE(monster.IsSet());
    }

    // The player form: an empty name is refused; a name sets it and leaves only its button.
    Click(Form(), CDlgPlayerTaskSet::IDC_PLAYER);
    EXPECT_FALSE(monster.IsWindowVisible()) << "the open form closes first";
    CDlgPlayerTaskEdit2& player = Form().m_dlgEdit2;
    Click(player, CDlgPlayerTaskEdit2::IDC_OK);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"no player"}));
    Type(player, CDlgPlayerTaskEdit2::IDC_NAME, "Orrel");
    Click(player, CDlgPlayerTaskEdit2::IDC_OK);
    kit.Shell().Pump();
    EXPECT_TRUE(player.IsSet());
    EXPECT_FALSE(player.IsWindowVisible());
    EXPECT_TRUE(Shown(Form(), CDlgPlayerTaskSet::IDC_PLAYER));
    EXPECT_FALSE(Shown(Form(), CDlgPlayerTaskSet::IDC_ITEM));
    EXPECT_FALSE(Shown(Form(), CDlgPlayerTaskSet::IDC_MONSTER));

    // The item form sets its flag and hides even for an unknown name.
    Form().m_dlgEdit1.ShowWindow(SW_SHOW);
    // The form was shown directly, because the player target set above has hidden the item button
    // that would open it.
    Type(Form().m_dlgEdit1, CDlgPlayerTaskEdit1::IDC_NAME, "Nothing");
    Click(Form().m_dlgEdit1, CDlgPlayerTaskEdit1::IDC_OK);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"no such item"}));
    EXPECT_TRUE(Form().m_dlgEdit1.IsSet());
    EXPECT_FALSE(Form().m_dlgEdit1.IsWindowVisible());
}

TEST_F(PlayerTaskSetTest, OkRefusesInOrderThenSendsAKillTask) {
    struct Case {
        const char *pszTitle, *pszText, *pszMoney, *pszLine;
    };
    // Each row passes the checks before its own, which fixes their order: title, text, money,
    // reward. An empty money field and a 0 are different cases: the 0 is refused only because no
    // reward lies in the cells.
    for (const Case& c : {Case{"", "text", "5", "no title"}, Case{"Wolves", "", "5", "no text"},
                          Case{"Wolves", "text", "", "no money"}, Case{"Wolves", "text", "0", "no reward"}}) {
        Fill(c.pszTitle, c.pszText, c.pszMoney);
        Click(Form(), CDlgPlayerTaskSet::IDC_OK);
        EXPECT_EQ(Lines(), (std::vector<std::string>{c.pszLine})) << c.pszLine;
    }
    Fill("Wolves", "Bring me his sword.", "300");
    Click(Form(), CDlgPlayerTaskSet::IDC_OK);
    // All fields are valid now, yet without a target OK sends nothing and leaves the form open.
    EXPECT_TRUE(kit.Sent(2039).empty()) << "no target chosen: nothing happens";
    EXPECT_TRUE(Form().IsWindowVisible());

    Click(Form(), CDlgPlayerTaskSet::IDC_PLAYER);
    // This is the hero's own name from the constructor, so the task would be aimed at its
    // publisher.
    Type(Form().m_dlgEdit2, CDlgPlayerTaskEdit2::IDC_NAME, "Varn");
    Click(Form().m_dlgEdit2, CDlgPlayerTaskEdit2::IDC_OK);
    Click(Form(), CDlgPlayerTaskSet::IDC_OK);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"not yourself"}));
    EXPECT_TRUE(kit.Sent(2039).empty());

    // The player button is still shown after a target is set, so it opens the form again and the
    // new name replaces the refused one.
    Click(Form(), CDlgPlayerTaskSet::IDC_PLAYER);
    Type(Form().m_dlgEdit2, CDlgPlayerTaskEdit2::IDC_NAME, "Orrel");
    Click(Form().m_dlgEdit2, CDlgPlayerTaskEdit2::IDC_OK);
    // Cleared just before OK, so the command 102 found at the end must come from this click.
    kit.ClearCommands();
    Click(Form(), CDlgPlayerTaskSet::IDC_OK);
    const std::vector<std::string> sent = kit.Sent(2039);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 300u) << "the money";
    // The money is the four bytes at 4. The kind is the byte at 18, and reading it moves the
    // reader on to the grade at 19.
    r.Seek(18);
    EXPECT_EQ(r.U8(), 0u) << "a kill task";
    EXPECT_EQ(r.U8(), 0u) << "grade D";
    EXPECT_NE(sent[0].find("Orrel"), std::string::npos);
    EXPECT_NE(sent[0].find("Bring me his sword."), std::string::npos);
    EXPECT_FALSE(Form().IsWindowVisible());
    EXPECT_TRUE(kit.GotCommand(102, 0));
}

// Items of the bag dropped on the reward cells: each once, no monopoly item;
// money 0 with a reward is a task, and the rewards go out by item type.
TEST_F(PlayerTaskSetTest, BagItemsDroppedOnTheRewardCellsAreSentByType) {
    // The three items fill bag cells 0, 1 and 2 in this order, with the monopoly item in the
    // middle.
    testkit::PutInPackage(8200001, 1050001);
    testkit::PutInPackage(8200002, 1090001)->m_ucMonopoly = 1;
    testkit::PutInPackage(8200003, 1060002);
    GetDlgItemBag().ShowWindow(SW_SHOW);
    kit.AtEnd([] { GetDlgItemBag().ShowWindow(SW_HIDE); });
    // The first click lifts the item from the bag, the second puts it down on the reward control.
    // No reward cell is named: the form fills the next free one, so the item from bag cell 2 lands
    // in reward cell 1.
    auto drop = [&](int nBagCell) {
        kit.ClickCtrlCell(GetDlgItemBag(), 1131, nBagCell);
        kit.ClickCtrl(Form(), CDlgPlayerTaskSet::IDC_REWARDS);
        // Past the double-click time: the next press on the bag lifts again.
        kit.RunFrames(80);
    };
    drop(0);
    EXPECT_EQ(Form().GetRewardType(0), 1050001u);
    EXPECT_TRUE(Lines().empty());
    drop(2);
    EXPECT_EQ(Form().GetRewardType(1), 1060002u);
    // A reward already in a cell, or an item the hero does not hold, is refused.
    EXPECT_FALSE(Form().CanPutRewardItem(8200001));
    EXPECT_FALSE(Form().CanPutRewardItem(8299999));
    drop(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"bound to you"}));
    // The refused item takes no cell, so the third one stays empty.
    EXPECT_EQ(Form().GetRewardType(2), 0u);

    // The same 0 that was refused without rewards is accepted here, because two cells are filled.
    Fill("Pelts", "Three wolf pelts.", "0");
    Click(Form(), CDlgPlayerTaskSet::IDC_PLAYER);
    Type(Form().m_dlgEdit2, CDlgPlayerTaskEdit2::IDC_NAME, "Orrel");
    Click(Form().m_dlgEdit2, CDlgPlayerTaskEdit2::IDC_OK);
    Click(Form(), CDlgPlayerTaskSet::IDC_OK);
    const std::vector<std::string> sent = kit.Sent(2039);
    ASSERT_EQ(sent.size(), 1u) << testing::PrintToString(Lines());
    testkit::PacketReader r(sent[0]);
    // Rewards start at 20 and take 8 bytes each with the type in front, so the second type lies at
    // 20 + 8 = 28. These are the types of the items, not the ids they were put in the bag with.
    r.Seek(20);
    EXPECT_EQ(r.U32(), 1050001u);
    r.Seek(28);
    EXPECT_EQ(r.U32(), 1060002u);
    // The next showing starts without rewards.
    kit.Command(1100);
    EXPECT_EQ(Form().GetRewardType(0), 0u);
}

}  // namespace
