// What the confirm box's buttons do: a request's handler answers, a typed
// box answers from its type's row; Esc cancels, Enter does nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "platform/ui/Input.h"
#include "tests/src/ui/system/ConfirmKit.h"
#include "tests/support/HeroPurse.h"

namespace {

using confirmkit::Answers;

// Works the confirm box by clicks and keys and compares the commands it posts, whether it stays
// open and the red chat lines it adds. Posted hands over the commands gathered so far and drops
// them, so the tests call it after opening to clear the opening's own posts and again after the
// click to read the answer. The hero's stones, the chat lines and the key state are global, so
// they are set or cleared around the checks. The string holds one text a line, with the id before
// a tab.
constexpr const char* kButtonTexts =
    "145600\tname it first\n100500\tnot a valid text\n160253\tnot now\n160251\ttype a name\n160492\tyour own\n";

class ConfirmButtonsTest : public confirmkit::ConfirmTest {
protected:
    // The 1000 stones set the limits the rows test: 5000 for type 9 is too much and 500 is not,
    // and 801 can pay at most 1000 * 3000 = 3000000 gold. The destructor takes them back because
    // the hero is global.
    ConfirmButtonsTest() : ConfirmTest(kButtonTexts) { testkit::SetHeroStones(1000); }
    ~ConfirmButtonsTest() override { testkit::SetHeroStones(0); }
    // A typed box with an amount typed into its field.
    void OpenWithAmount(int nType, int nTarget, const std::string& amount) {
        // The frame after ShowByType brings up the amount field, which must have the focus for the
        // typed keys to reach it; the last call drops what this posted.
        Box().ShowByType(nType, nullptr, nTarget, 0, 0, 0);
        Draw();
        Box().AmountEdit().SetFocus();
        kit.TypeGui(amount);
        Posted();
    }
};

struct ButtonRow {
    const char* pszName;
    int nType;
    int nTarget;
    const char* pszAmount;  // typed into the amount field (null: none)
    // In spite of the name, the text is put in for whichever type gives one: 318, 36 and 1200.
    const char* pszName1200;  // put into the text field (null: none)
    int nButton;
    Answers posts;
    // True where the click itself leaves the box open. A box that a posted 1197 or 3911 opened
    // again is worked out in the loop, so such rows say false.
    bool bStaysOpen;
    std::vector<std::string> lines;
};

TEST_F(ConfirmButtonsTest, TypedRowsByButton) {
    // Type 29 keeps the low word 5 of target 0x00020005 and puts the amount 3 above it: 3 * 65536
    // + 5 = 0x00030005. For 801 one gold over 3000000 already needs a 1001st stone, which turns
    // the answer from 714 into 1197.
    const ButtonRow rows[] = {
        {"plain OK row", 22, 7, nullptr, nullptr, CDlgConfirm::IDC_OK, {{129, 7}}, false, {}},
        {"plain OK row with a constant", 47, 0, nullptr, nullptr, CDlgConfirm::IDC_OK, {{35, static_cast<DWORD>(-1)}},
         false, {}},
        // The amount above the target's low 16 bits, unsigned.
        {"computed: 29", 29, 0x00020005, "3", nullptr, CDlgConfirm::IDC_OK, {{136, 0x00030005}}, false, {}},
        {"computed: 29 without an amount", 29, 5, nullptr, nullptr, CDlgConfirm::IDC_OK, {}, false, {}},
        {"computed: 9 above the money", 9, 0, "5000", nullptr, CDlgConfirm::IDC_OK, {}, false, {}},
        {"computed: 9 within the money", 9, 0, "500", nullptr, CDlgConfirm::IDC_OK, {{52, 500}}, false, {}},
        {"computed: 455", 455, 2120, nullptr, nullptr, CDlgConfirm::IDC_OK, {{660, 20}}, false, {}},
        {"computed: 46 with the money", 46, 1, nullptr, nullptr, CDlgConfirm::IDC_OK, {{3911, 290027}}, false, {}},
        {"computed: 318 with blanks", 318, 9, nullptr, "  ", CDlgConfirm::IDC_OK, {}, true, {"name it first"}},
        {"computed: 318 with a name", 318, 9, nullptr, " Ann ", CDlgConfirm::IDC_OK, {{596, 9}}, false, {}},
        {"computed: 36 without a name", 36, 0, nullptr, "", CDlgConfirm::IDC_OK, {}, true, {"type a name"}},
        {"bad double-byte text", 1200, 0, nullptr, "ab\x81", CDlgConfirm::IDC_OK, {}, true, {"not a valid text"}},
        {"cancel row: 67", 67, 0x00010004, nullptr, nullptr, CDlgConfirm::IDC_CANCEL, {{27, 101}}, false, {}},
        {"cancel row: 45", 45, 7, nullptr, nullptr, CDlgConfirm::IDC_CANCEL, {{203, static_cast<DWORD>(-7)}}, false, {}},
        {"cancel without a row", 12, 3, nullptr, nullptr, CDlgConfirm::IDC_CANCEL, {}, false, {}},
        {"special row: 13", 13, 4, nullptr, nullptr, CDlgConfirm::IDC_SPECIAL, {{243, 0}}, false, {}},
        {"special row: 22 with the toggle off", 22, 4, nullptr, nullptr, CDlgConfirm::IDC_SPECIAL, {{1214, 4}}, false,
         {}},
        // 801 pays with magic stones at 3000 gold each; the hero has 1000.
        {"special row: 801 above the magic stones", 801, 3000001, nullptr, nullptr, CDlgConfirm::IDC_SPECIAL,
         {{1197, 190074}}, false, {}},
        // 714 asks the gold question in the box.
        {"special row: 801 within the magic stones", 801, 3000000, nullptr, nullptr, CDlgConfirm::IDC_SPECIAL,
         {{714, 3000000}}, true, {}},
        // 1484 opens the continue prompt, which stops the automatic walk (1607, 4031).
        {"training ground of 22", 22, 0, nullptr, nullptr, CDlgConfirm::IDC_TRAINING, {{1484, 0}, {1607, 2}, {4031, 15}}, false, {}},
    };
    for (const ButtonRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        g_objChatMsgManager.ClearLines(1);
        if (row.pszAmount) {
            OpenWithAmount(row.nType, row.nTarget, row.pszAmount);
        } else {
            Box().ShowByType(row.nType, row.nType == 801 ? "pay?" : nullptr, row.nTarget, 0, 0, 0);
            Draw();
        }
        if (row.pszName1200) {
            Box().NameEdit().ShowWindow(SW_SHOW);
            Box().NameEdit().SetWindowTextA(row.pszName1200);
        }
        if (row.nButton == CDlgConfirm::IDC_TRAINING) Box().TrainingButton().ShowWindow(SW_SHOW);
        // This drops what opening and showing posted; moved below the click it would swallow the
        // answer.
        Posted();
        Click(row.nButton);
        // Kept in a variable because a second Posted call would come back empty, and the posts are
        // needed again for the box check.
        const Answers posts = Posted();
        EXPECT_EQ(posts, row.posts);
        // A posted 1197 or 3911 opens the box again with its text.
        const bool bTextBox =
            std::any_of(posts.begin(), posts.end(), [](const auto& p) { return p.first == 1197 || p.first == 3911; });
        EXPECT_EQ(testkit::BoxShown(), row.bStaysOpen || bTextBox);
        EXPECT_EQ(RedLines(), row.lines);
        if (row.nType == 1200) {
            EXPECT_EQ(Box().NameEdit().GetText(), "") << "the bad text is emptied";
        }
        // The blanks around " Ann " are cut, and the name can still be read from the message after
        // the box has closed.
        if (row.nType == 318 && !row.bStaysOpen) {
            EXPECT_STREQ(Box().GetMessage(), "Ann");
        }
        testkit::CloseBox();
    }
}

TEST_F(ConfirmButtonsTest, ARequestsCommandsWinOverItsTypeNumber) {
    CMyData data;
    data["strTextCFM"].SetString("pay?");
    // A request with its own OK command posts that pair, 300 with 7; the type and target are still
    // stored and can be read back.
    data["PostCmdOkIdCFM"].SetInt(300);
    data["PostCmdOkDataCFM"].SetInt(7);
    data["uTypeCFM"].SetInt(29);  // a typed row that would post 136
    data["targetIDCFM"].SetInt(5);
    Request(100001, data);
    EXPECT_EQ(Box().GetConfirmType(), 29);
    EXPECT_EQ(Box().GetTarget(), 5);
    Posted();
    Click(CDlgConfirm::IDC_OK);
    EXPECT_EQ(Posted(), (Answers{{300, 7}}));
    // Cancel of a request without a cancel command posts nothing.
    Request(100001, data);
    Posted();
    Click(CDlgConfirm::IDC_CANCEL);
    EXPECT_EQ(Posted(), Answers{});
    EXPECT_FALSE(testkit::BoxShown());
}

TEST_F(ConfirmButtonsTest, EscCancelsAndEnterDoesNothing) {
    kit.Dlg().StartGame();
    // The key is noted as down while the message is handled and let go after it. The 300 ms on the
    // virtual clock keep two presses apart.
    auto key = [this](int vk) {
        platform::ui::NoteKey(vk, true);
        kit.Dlg().PostMessage(WM_KEYDOWN, static_cast<WPARAM>(vk), 0);
        kit.Pump();
        platform::ui::NoteKey(vk, false);
        kit.Clock().Advance(300);
    };
    ShowConfirmBox(7950, "sure?", 1, 7951, 2);
    kit.Pump();
    Posted();
    key(VK_RETURN);
    EXPECT_TRUE(testkit::BoxShown());
    EXPECT_EQ(Posted(), Answers{});
    key(VK_ESCAPE);
    EXPECT_FALSE(testkit::BoxShown());
    EXPECT_EQ(Posted(), (Answers{{7951, 2}}));
    // A typed box: cancel's row.
    Box().ShowByType(67, nullptr, 0x00010004, 0, 0, 0);
    Posted();
    key(VK_ESCAPE);
    EXPECT_EQ(Posted(), (Answers{{27, 101}}));
    // The key state is global; without the reset it would reach the next test.
    platform::ui::ResetInput();
}

TEST_F(ConfirmButtonsTest, IdentityPartnerAndCloseButtons) {
    // 1103 posts 592; it closes the box only for type 540 and layouts 14 and 15.
    CMyData data;
    data["confirmTypeCFM"].SetInt(13);
    Request(100001, data);
    Posted();
    Click(CDlgConfirm::IDC_REGISTER);
    EXPECT_EQ(Posted(), (Answers{{592, 0}}));
    EXPECT_TRUE(testkit::BoxShown()) << "layout 13 stays";
    data["confirmTypeCFM"].SetInt(14);
    Request(100001, data);
    Click(CDlgConfirm::IDC_REGISTER);
    EXPECT_FALSE(testkit::BoxShown());
    // Here the close button is pressed, not the identity button: type 540 shows it without a
    // layout number.
    Box().ShowByType(540, "limit", 0, 0, 0, 0);
    EXPECT_TRUE(Visible(CDlgConfirm::IDC_CLOSE));
    Click(CDlgConfirm::IDC_CLOSE);
    EXPECT_FALSE(testkit::BoxShown());
    // 1105 asks for the target as business partner and posts 35 with -1.
    CMyData partner;
    partner["confirmTypeCFM"].SetInt(16);
    partner["btnAddBuiFriendShow"].SetInt(1);
    partner["targetIDCFM"].SetInt(1000123);
    Request(100001, partner);
    Posted();
    Click(CDlgConfirm::IDC_PARTNER);
    EXPECT_EQ(Posted(), (Answers{{35, static_cast<DWORD>(-1)}}));
    EXPECT_FALSE(testkit::BoxShown());
}

}  // namespace
