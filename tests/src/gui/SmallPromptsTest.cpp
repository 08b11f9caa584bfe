// The timed portrait message, the agree prompt of a skill offer and the
// online-time reminder with its link.
#include "gui/SmallPrompts.h"
#include "gui/DlgContinuePrompt.h"
#include "hero/Hero.h"
#include "views/ScriptStreamMgr.h"

#include <gtest/gtest.h>

#include <string>

#include "base/PostCmd.h"
#include "hero/MagicData.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/DialogKit.h"
#include "tests/support/TextTrace.h"
#include "views/OnlineTimeReminder.h"

namespace {

// The reminder on, at play-time level 0, 1 or 2.
void PlayTimeLevel(int nLevel) {
    // The reminder is one object shared by the tests, so what is set here lasts until TearDown
    // resets it. The times 60, 10800 and 18000 stand for levels 0, 1 and 2, and any other level
    // passed in falls back to 60.
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    pReminder->SetEnabled(1);
    pReminder->SetOnlineTime(nLevel == 2 ? 18000 : nLevel == 1 ? 10800 : 60, 0);
}

// The text control lies at (76, 8) inside the dialog. The drawing test adds these offsets to the
// dialog's position, so both must change together.
constexpr char kPortraitTemplate[] =
    "DIALOG 1210 100 100 300 80\n"
    "CTRL 1438 static 4 4 64 64 \"face\"\n"
    "CTRL 5233 static 72 4 220 64 \"bg\"\n"
    "CTRL 3237 static 76 8 210 56 \"text\"\n"
    "END\n";
constexpr char kAgreeTemplate[] =
    "DIALOG 1519 100 100 300 120\n"
    "CTRL 5297 static 10 10 280 60 \"\"\n"
    "CTRL 1970 button 40 80 80 24 \"Agree\"\n"
    "CTRL 1258 button 180 80 80 24 \"Cancel\"\n"
    "END\n";
// Controls 3237 and 2283 are the two places where the link can appear, for the half gain and the
// no gain state. Control 5247 holds the message, and a press on it must not count as a press on
// the link.
constexpr char kLinkTemplate[] =
    "DIALOG 1405 100 100 300 140\n"
    "CTRL 5247 static 10 10 280 40 \"main\"\n"
    "CTRL 3237 static 10 60 120 20 \"half\"\n"
    "CTRL 2283 static 10 90 120 20 \"none\"\n"
    "CTRL 2234 button 200 110 80 24 \"OK\"\n"
    "END\n";

// One magic type line of "ini/MagicType.ini": type, name and level.
std::string MagicLine(DWORD idType, const char* pszName, DWORD dwLevel) {
    std::string line;
    // Columns count from 1 and are found by position, so all 61 are written and the unused ones
    // hold "0". They are parted by one blank, so pszName must not contain a blank itself.
    for (int col = 1; col <= 61; ++col) {
        std::string tok = "0";
        if (col == 1) tok = std::to_string(idType);
        if (col == 3) tok = pszName;
        if (col == 8) tok = std::to_string(dwLevel);
        if (col == 39) tok = "NULL";
        line += (col > 1 ? " " : "") + tok;
    }
    return line + "\n";
}

// Supplies the templates, texts and the one magic record the prompts read, and takes the shared
// state back afterwards.
class SmallPromptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_hwnd = m_kit.MainWnd();
        m_kit.Folder().Write("res/1210.dlg", kPortraitTemplate);
        m_kit.Folder().Write("res/1519.dlg", kAgreeTemplate);
        m_kit.Folder().Write("res/1405.dlg", kLinkTemplate);
        // Text 290350 takes days, skill name and level in that order. Text 300262 is no sentence
        // but the link colour in hex, which the reminder test expects as 0xff3366.
        m_kit.Folder().Write("data/text/prompts.txt",
                             "290350\t%d days of %s level %d\n300261\tsee why\n300262\tff3366\n"
                             "300263\tno gain\n300264\thalf gain\n300273\tall well\n");
        m_kit.Folder().Write("ini/MagicType.ini", MagicLine(4100, "Leap", 2));
        // The files must be written before the reload and the magic load, or the tests would run
        // on old data. The posted messages are cleared last, so that CommandCount starts from
        // nothing.
        platform::data::ReloadDataLibraries();
        g_objMagicData.Load();
        m_kit.ClearPosted();
    }
    void TearDown() override {
        // The magic data is global, so it is loaded again from an emptied file to keep the "Leap"
        // record out of later tests.
        m_kit.Folder().Write("ini/MagicType.ini", "");
        g_objMagicData.Load();
        GetOnlineTimeReminder()->Reset();
        g_hwnd = nullptr;
    }
    int CommandCount(WPARAM id) {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of posted client messages with
        // that command id.
        for (const auto& m : m_kit.Commands()) n += m.message == WM_MY_MESSAGE && m.wParam == id;
        return n;
    }
    testkit::DialogKit m_kit;
};

TEST_F(SmallPromptsTest, APortraitMessageStaysForItsDuration) {
    CDlgPortraitMessage dlg;
    m_kit.Add(dlg, false);
    // A null text leaves the dialog hidden, even with a valid duration.
    dlg.ShowMessage(50, 60, nullptr, 3, 1000);
    EXPECT_FALSE(dlg.IsWindowVisible());
    dlg.ShowMessage(50, 60, "well met", 3, 1000);
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetPos().x, 50);
    EXPECT_EQ(dlg.GetPos().y, 60);
    EXPECT_EQ(dlg.GetText(), "well met");
    EXPECT_EQ(dlg.GetPortrait(), 3);
    // The time is compared when the dialog is drawn, so each clock step needs a Show to take
    // effect. After 999 of 1000 it still stands, and after 1001 it hides itself.
    m_kit.Clock().Advance(999);
    dlg.Show();
    EXPECT_TRUE(dlg.IsWindowVisible());
    m_kit.Clock().Advance(2);
    dlg.Show();
    EXPECT_FALSE(dlg.IsWindowVisible());
    // A duration of 0 ends at the next drawing.
    dlg.ShowMessage(0, 0, "brief", 3, 0);
    // The clock has not moved since ShowMessage, so zero elapsed time is already enough.
    dlg.Show();
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(SmallPromptsTest, APortraitMessageDrawsItsText) {
    CDlgPortraitMessage dlg;
    m_kit.Add(dlg, false);
    dlg.ShowMessage(50, 60, "well met", 3, 1000);
    // The trace has to exist before Show, as it gathers the text drawn while it is alive.
    testkit::TextTrace trace;
    dlg.Show();
    const std::vector<testkit::DrawnText> drawn = trace.Find("well met");
    ASSERT_EQ(drawn.size(), 1u);
    // Only a lower bound is checked: the dialog's place plus the control's offset gives (126, 68),
    // and alignment inside the control may push the text further.
    EXPECT_GE(drawn[0].x, 50 + 76);
    EXPECT_GE(drawn[0].y, 60 + 8);
}

TEST_F(SmallPromptsTest, TheAgreePromptNamesTheOfferedSkillOnlyWhenItsRecordExists) {
    CDlgAgreePrompt dlg;
    m_kit.Add(dlg, false);
    // The call returns 1 although no record matches, so its result does not tell whether the skill
    // was found. The empty text does.
    EXPECT_EQ(dlg.SetOffer(4100, 9, 3), 1);  // no record of level 9
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(dlg.GetText(), "");
    dlg.ShowWindow(SW_HIDE);
    // The arguments are type, level and days. The prompt shows the level plus one, so a stored
    // level 2 reads as "level 3".
    dlg.SetOffer(4100, 2, 3);
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(dlg.GetText(), "3 days of Leap level 3");
    // Event 31 reads the record again.
    dlg.SetOffer(4100, 9, 5);
    // The new offer has no record, so the refresh keeps the earlier text, days included, rather
    // than clearing it.
    CKvDialog::BroadcastEvent(CDlgAgreePrompt::EVENT_REFRESH);
    EXPECT_EQ(dlg.GetText(), "3 days of Leap level 3");
    m_kit.ClickCtrl(dlg, 1258);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(SmallPromptsTest, TheReminderShowsTheTextAndLinkOfTheReminderState) {
    CDlgLinkMessage dlg;
    m_kit.Add(dlg, false);
    EXPECT_EQ(dlg.GetLinkColor(), 0xff3366u);
    EXPECT_GT(dlg.GetLinkSize().iWidth, 0);
    struct Case {
        int nState;
        const char* pszText;
        bool bHalf;
        bool bNone;
    };
    // The order matters: going from 1 to 2 to 0, each refresh must also hide the link place that
    // the state before had shown.
    for (const Case& c : {Case{1, "half gain", true, false}, Case{2, "no gain", false, true},
                          Case{0, "all well", false, false}}) {
        PlayTimeLevel(c.nState);
        dlg.Refresh();
        EXPECT_EQ(dlg.GetText(), c.pszText) << c.nState;
        EXPECT_EQ(dlg.LinkPlace(0).IsWindowVisible() != FALSE, c.bHalf) << c.nState;
        EXPECT_EQ(dlg.LinkPlace(1).IsWindowVisible() != FALSE, c.bNone) << c.nState;
    }
}

// At level 2 the link sits on control 2283. One press there posts command 592 once and closes the
// dialog.
TEST_F(SmallPromptsTest, APressOnTheShownLinkOpensItAndHidesTheReminder) {
    CDlgLinkMessage dlg;
    m_kit.Add(dlg, true);
    PlayTimeLevel(2);
    dlg.Refresh();
    // A press beside the link does nothing.
    m_kit.ClickCtrl(dlg, 5247);
    EXPECT_EQ(CommandCount(592), 0);
    EXPECT_TRUE(dlg.IsWindowVisible());
    m_kit.ClickCtrl(dlg, 2283);
    EXPECT_EQ(CommandCount(592), 1);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

}  // namespace

namespace {

// SetUp does not write this template, so the test has to do it before the dialog is added.
constexpr char kContinueTemplate[] =
    "DIALOG 1209 100 100 300 100\n"
    "CTRL 5231 static 10 10 280 50 \"\"\n"
    "CTRL 5230 button 110 66 80 24 \"Continue\"\n"
    "END\n";

TEST_F(SmallPromptsTest, TheContinuePromptLetsItsWaitingStreamGoOn) {
    m_kit.Folder().Write("res/1209.dlg", kContinueTemplate);
    CDlgContinuePrompt dlg;
    m_kit.Add(dlg, false);
    dlg.SetText(nullptr);
    EXPECT_FALSE(dlg.IsWindowVisible());
    dlg.SetText("the bridge is out");
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetText(), "the bridge is out");
    CScriptStreamMgr* pStreams = GetScriptStreamMgr();
    // The resumed list belongs to the shared stream manager, so it is cleared before use and again
    // at the end.
    pStreams->m_vecResumed.clear();
    // Without a waiting stream the prompt only hides.
    m_kit.ClickCtrl(dlg, 5230);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(pStreams->m_vecResumed.empty());
    // The stream is named before the text is shown. The click then resumes it once, with the
    // stream's name and the hero's id as the recorded pair.
    dlg.SetWaitingStream("bridge");
    dlg.SetText("again");
    m_kit.ClickCtrl(dlg, 5230);
    ASSERT_EQ(pStreams->m_vecResumed.size(), 1u);
    EXPECT_EQ(pStreams->m_vecResumed[0].first, "bridge");
    EXPECT_EQ(pStreams->m_vecResumed[0].second, g_objHero.GetID());
    pStreams->m_vecResumed.clear();
}

}  // namespace
