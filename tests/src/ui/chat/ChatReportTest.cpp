// The chat report in the sample client: six lines a page, the reasons from
// the game texts, the single line picked, the refusals of a report without a
// reason or a line, and the string action it sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/MsgStringAction.h"
#include "role/GameUI.h"
#include "tests/support/ChatKit.h"
#include "ui/chat/DlgChatReport.h"
#include "views/BattlePowerManager.h"

namespace {

using testkit::ChatRoad;

// Drives the chat report window by clicks and reads back its controls, the questions it asks and
// the packets it sends. Report() gives every test the same access to the dialog, and OpenReport
// fills it with numbered lines before opening it. A ChatRoad must exist first, as it carries the
// posted commands, clicks and frames. The level, the battle power and the game UI's mode are set
// outside the window's own opening, so the tests that change them set them back to zero at the
// end.
CDlgChatReport& Report() { return GetDlgChatReport(); }

std::vector<std::string> Lines(int nCount) {
    std::vector<std::string> out;
    for (int i = 0; i < nCount; ++i) out.push_back("Osric says: line " + std::to_string(i));
    return out;
}

// Mode, name and lines go in before command 3100, whose data is the line count. If the command
// leaves the window hidden, it is shown and opened directly, so callers get an open window either
// way.
void OpenReport(ChatRoad& road, int nMode, int nLines) {
    Report().SetMode(nMode);
    Report().SetName("Osric");
    Report().SetLines(Lines(nLines));
    road.Post(3100, static_cast<DWORD>(nLines));
    if (!Report().IsWindowVisible()) {
        Report().ShowWindow(SW_SHOW);
        Report().Open(nLines);
    }
    road.Frames(1);
}

TEST(ChatReport, EightLinesMakeTwoPages) {
    ChatRoad road;
    OpenReport(road, 0, 8);
    EXPECT_FALSE(Report().m_btnPrev.IsWindowVisible());
    EXPECT_TRUE(Report().m_btnNext.IsWindowVisible());
    EXPECT_TRUE(Report().m_staLine[5].IsWindowVisible());
    road.Click(Report(), CDlgChatReport::IDC_NEXT);
    EXPECT_EQ(Report().GetFirstLine(), 6);
    EXPECT_TRUE(Report().m_btnPrev.IsWindowVisible());
    EXPECT_FALSE(Report().m_btnNext.IsWindowVisible());
    EXPECT_TRUE(Report().m_staLine[1].IsWindowVisible());
    EXPECT_FALSE(Report().m_staLine[2].IsWindowVisible());
    Report().ShowWindow(SW_HIDE);
}

TEST(ChatReport, TheLevelAndBattlePowerShowOnlyWhenKnown) {
    ChatRoad road;
    const struct {
        int nLevel, nPower;
        const char *pszLevel, *pszPower;
    } kCases[] = {{47, 3520, "47", "3520"}, {0, 0, "", ""}, {12, 0, "12", ""}};
    // Zero stands for unknown and shows as empty text, each value on its own: level 12 with power
    // 0 gives "12" and "". Both are set before the window opens.
    for (const auto& c : kCases) {
        Report().SetLevel(c.nLevel);
        GetBattlePowerManager()->SetPlayerPower(c.nPower);
        OpenReport(road, 0, 2);
        EXPECT_EQ(Report().m_staLevel.GetWindowTextString(), c.pszLevel) << c.nLevel;
        EXPECT_EQ(Report().m_staPower.GetWindowTextString(), c.pszPower) << c.nPower;
        Report().ShowWindow(SW_HIDE);
    }
    GetBattlePowerManager()->SetPlayerPower(0);
    Report().SetLevel(0);
}

TEST(ChatReport, TheReasonsEndAtTheFirstMissingText) {
    ChatRoad road;
    EXPECT_EQ(CDlgChatReport::ReasonTexts(0), (std::vector<std::string>{"Insults", "Advertising", "Cheating", "Spam"}));
}

// The first submit lacks both a reason and a line, yet only the reason is asked for, so the reason
// is checked first. Both modes must behave alike.
TEST(ChatReport, RefusalsThenTheReportOfTheLineAfterItsSpeaker) {
    ChatRoad road;
    IGameUI* pUI = GetGameUI();
    pUI->SetMode(1);
    pUI->SetModeByte1(1);
    for (int nMode : {0, static_cast<int>(CDlgChatReport::MODE_ADMIN)}) {
        SCOPED_TRACE(nMode);
        OpenReport(road, nMode, 3);
        road.Take();
        road.Click(Report(), CDlgChatReport::IDC_SUBMIT);
        std::vector<testkit::RelationRoad::Question> asked = road.TakeQuestions();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].strText, "Pick a reason first.");
        road.AnswerOk();
        // The second reason, then no line.
        road.Click(Report(), CDlgChatReport::IDC_REASON_BUTTON);
        ASSERT_TRUE(Report().m_dlgReportDropList.IsWindowVisible());
        CKvList& lst = Report().m_dlgReportDropList.GetList();
        road.Click(Report().m_dlgReportDropList, CDlgNameDropList::IDC_LIST);
        // The row the click hit is read back instead of assumed. The assertion after it keeps a
        // negative index, meaning no selection, away from GetText.
        const int nRow = lst.GetCurSel();
        ASSERT_GE(nRow, 0);
        EXPECT_EQ(Report().GetReasonIndex(), nRow);
        EXPECT_STREQ(Report().m_edtReason.GetWindowTextString().c_str(), lst.GetText(nRow));
        EXPECT_FALSE(Report().m_dlgReportDropList.IsWindowVisible());
        road.Click(Report(), CDlgChatReport::IDC_SUBMIT);
        asked = road.TakeQuestions();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].strText, "Pick the line to report.");
        road.AnswerOk();
        // Line 2 picked: the report goes and the window hides.
        road.Click(Report(), 1465);
        // Line controls follow row order: 1465 is index 2, and 1464 is index 1.
        EXPECT_EQ(Report().GetSelectedLines(), (std::vector<int>{2}));
        road.Click(Report(), 1464);
        EXPECT_EQ(Report().GetSelectedLines(), (std::vector<int>{1})) << "one line at a time";
        // Drops earlier packets, so the count below covers this submit alone.
        road.TakeSent();
        road.Click(Report(), CDlgChatReport::IDC_SUBMIT);
        EXPECT_FALSE(Report().IsWindowVisible());
        const std::vector<std::string> sent = road.TakeSent(CMsgStringAction::MSG_TYPE);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(sent[0].find("Osric"), std::string::npos);
        EXPECT_NE(sent[0].find("line 1"), std::string::npos);
        EXPECT_EQ(sent[0].find("says"), std::string::npos) << "the speaker is left out";
    }
    pUI->SetMode(0);
    pUI->SetModeByte1(0);
}

TEST(ChatReport, MarkedLinesGoFirstInAStrictOrder) {
    const std::string a = "x【b】", b = "y【a】", c = "plain";
    EXPECT_TRUE(CDlgChatReport::LineGoesFirst(a, b));
    EXPECT_FALSE(CDlgChatReport::LineGoesFirst(b, a));
    EXPECT_TRUE(CDlgChatReport::LineGoesFirst(b, c));
    EXPECT_FALSE(CDlgChatReport::LineGoesFirst(c, b));
    // A comparator for std::sort must answer false for equal elements, so both a plain and a
    // marked line are compared with themselves.
    EXPECT_FALSE(CDlgChatReport::LineGoesFirst(c, c));
    EXPECT_FALSE(CDlgChatReport::LineGoesFirst(a, a)) << "irreflexive";
}

}  // namespace
