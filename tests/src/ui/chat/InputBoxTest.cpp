// The input boxes in the sample client: the word typed twice and its checks,
// the string action the main window sends for command 722, the one-line box,
// and the secret word kept masked, wiped and away from the input recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/MsgStringAction.h"
#include "tests/support/ChatKit.h"
#include "ui/chat/DlgInputBox.h"

namespace {

using testkit::ChatRoad;

// Fills both fields before pressing OK, because the checks run on the click and look at the pair
// together. Nothing is read back here, so the caller has to collect the commands, packets and chat
// line itself.
void TypeTwice(ChatRoad& road, const std::string& strFirst, const std::string& strSecond) {
    CDlgInputTwiceBox& box = GetDlgInputTwiceBox();
    road.Kit().TypeInto(box, CDlgInputTwiceBox::IDC_FIRST, strFirst);
    road.Kit().TypeInto(box, CDlgInputTwiceBox::IDC_SECOND, strSecond);
    road.Click(box, CDlgInputTwiceBox::IDC_OK);
}

TEST(InputTwiceBox, TheWordMustMatchAndHoldSixToSixteenBytes) {
    ChatRoad road;
    struct Case {
        const char* pszFirst;
        const char* pszSecond;
        const char* pszNotice;  // null: accepted
    };
    // Each refused pair isolates one rule. "abcde" matches itself, so only its five bytes can be
    // at fault, while the sixteen-letter word sits exactly on the upper bound and passes. The pair
    // "" and "abcdef" also differs, yet the expected notice is the one for a missing word, so the
    // empty check has to come before the comparison.
    const Case cases[] = {
        {"abcdef", "abcdef", nullptr},
        {"abcde", "abcde", "The word needs 6 to 16 characters."},
        {"abcdef", "abcdeg", "The two words differ."},
        {"", "abcdef", "Type the word in both fields."},
        {"abcdefghijklmnop", "abcdefghijklmnop", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszFirst) + "/" + c.pszSecond);
        road.Post(3220);
        CDlgInputTwiceBox& box = GetDlgInputTwiceBox();
        ASSERT_TRUE(box.IsWindowVisible());
        road.Take();
        TypeTwice(road, c.pszFirst, c.pszSecond);
        road.Frames(2);
        const std::vector<DWORD> done = testkit::CommandData(road.TakeCommands(), 722);
        if (c.pszNotice) {
            EXPECT_TRUE(done.empty());
            EXPECT_EQ(testkit::LastChatLine(), c.pszNotice);
            EXPECT_TRUE(box.IsWindowVisible());
            // A refused box stays open. It is hidden by hand so that the visibility check of the
            // next case proves that command 3220 opened it again.
            box.ShowWindow(SW_HIDE);
        } else {
            // The data word tells the main window which box was answered: 1 for the box with two
            // fields, 0 for the one-line box tested further down.
            EXPECT_EQ(done, (std::vector<DWORD>{1}));
            EXPECT_FALSE(box.IsWindowVisible()) << "the main window hides it";
            const std::vector<std::string> sent = road.TakeSent(CMsgStringAction::MSG_TYPE);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_NE(sent[0].find(c.pszFirst), std::string::npos);
            EXPECT_EQ(box.m_edtFirst.GetWindowTextString(), "") << "the word is wiped";
            EXPECT_EQ(box.m_edtSecond.GetWindowTextString(), "");
        }
    }
}

TEST(InputTwiceBox, TheWordIsMaskedAndHiddenBoxesGiveNothing) {
    ChatRoad road;
    road.Post(3220);
    CDlgInputTwiceBox& box = GetDlgInputTwiceBox();
    EXPECT_TRUE(box.m_edtFirst.IsPassword());
    EXPECT_TRUE(box.m_edtSecond.IsPassword());
    road.Kit().TypeInto(box, CDlgInputTwiceBox::IDC_FIRST, "secret1");
    EXPECT_TRUE(box.IsEditFocused()) << "the recorder leaves keys of a focused secret field out";
    road.Kit().TypeInto(box, CDlgInputTwiceBox::IDC_SECOND, "secret1");
    char szText[CDlgInputBox::TEXT_BYTES] = {};
    EXPECT_TRUE(box.GetInputText(szText));
    EXPECT_STREQ(szText, "secret1");
    // The box is visible and both fields still hold matching words, as the successful call just
    // before shows, so the null buffer alone causes this refusal.
    EXPECT_FALSE(box.GetInputText(nullptr));
    road.Click(box, CDlgInputTwiceBox::IDC_CANCEL);
    EXPECT_FALSE(box.IsWindowVisible());
    // Only the return value counts here, since the buffer was filled by the earlier call. Callers
    // must test the result before using the text.
    EXPECT_FALSE(box.GetInputText(szText));
    EXPECT_EQ(box.m_edtFirst.GetWindowTextString(), "");
    EXPECT_TRUE(testkit::CommandData(road.TakeCommands(), 722).empty());
}

TEST(InputBox, OkSendsTheLineAndAnEmptyOneIsRefused) {
    ChatRoad road;
    road.Post(3115);
    CDlgInputBox& box = GetDlgInputBox();
    ASSERT_TRUE(box.IsWindowVisible());
    road.Take();
    road.Click(box, CDlgInputBox::IDC_OK);
    EXPECT_EQ(testkit::LastChatLine(), "Type the text first.");
    EXPECT_TRUE(box.IsWindowVisible());
    // A refused line posts no 722 at all, so the main window never has to deal with an empty text.
    EXPECT_TRUE(testkit::CommandData(road.TakeCommands(), 722).empty());

    road.Kit().TypeInto(box, CDlgInputBox::IDC_TEXT, "Osric");
    road.Click(box, CDlgInputBox::IDC_OK);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 722), (std::vector<DWORD>{0}));
    EXPECT_FALSE(box.IsWindowVisible());
    const std::vector<std::string> sent = road.TakeSent(CMsgStringAction::MSG_TYPE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("Osric"), std::string::npos);

    // Cancel tells the main window that nothing comes.
    road.Post(3115);
    road.Click(box, CDlgInputBox::IDC_CANCEL);
    EXPECT_FALSE(box.IsWindowVisible());
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 3117), 1);
}

}  // namespace
