// Task and script dialog lines, the hero's answer, task titles, done marks
// and the published task.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "hero/HeroTaskMgr.h"
#include "messages/MsgTaskDialog.h"
#include "messages/MsgTaskList2039.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/messages/InteractTestKit.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;

// Writes the layout shared by 2032 and 2070: line data at offset 8, index at 10, action at 11,
// then the string pack. A null text gives a pack of no strings, while "" gives one string of
// length 0. The fixed 11 and 12 come back as dwData1 and dwData2.
std::string DialogLine(WORD type, BYTE action, const char* pszText, BYTE index = 0, WORD lineData = 0) {
    testkit::PacketWriter w(type);
    w.U16(11).U16(12).U16(lineData).U8(index).U8(action);
    if (pszText) w.U8(1).U8(static_cast<uint8_t>(std::strlen(pszText))).Bytes(pszText);
    else w.U8(0);
    return w.Build();
}

class MsgTaskDialogTest : public interactkit::InteractTest {
protected:
    // The hero is global and keeps its lines and titles after a test, so they are cleared before
    // the next one counts them.
    void TearDown() override {
        g_objHero.ClearDialogLines();
        g_objHero.ClearTaskTitles();
        InteractTest::TearDown();
    }
    void UseLanguage(const char* language) {
        m_folder.Write("data/gamedata.ini", std::string("[GameData]\nLanguage=") + language + "\n");
        platform::data::ReloadGameDataSet();
    }
};

// Traces one dialog from its first line to the one that shows it. An unlisted action is ignored,
// the listed ones add a line of a fixed kind, and action 100 also posts 1017. After that the next
// line begins a new dialog without SetTaskDialogUpdated being called here.
TEST_F(MsgTaskDialogTest, TaskDialogLinesByActionAndTheShowingLine) {
    CHero& hero = g_objHero;
    const int nBefore = hero.GetTaskDialogLineAmount();
    Run(DialogLine(2032, 9, "odd"));
    EXPECT_EQ(hero.GetTaskDialogLineAmount(), nBefore) << "action 9 adds nothing";
    hero.SetTaskDialogUpdated();
    Run(DialogLine(2032, 1, "a~b", 3, 77));
    ASSERT_EQ(hero.GetTaskDialogLineAmount(), 1) << "the first line after a shown dialog starts again";
    const TaskDialogLine* pLine = hero.GetTaskDialogLine(0);
    EXPECT_EQ(pLine->dwKind, 0u);
    EXPECT_STREQ(pLine->szText, "a b");
    EXPECT_EQ(pLine->dwIndex, 3u);
    EXPECT_EQ(pLine->dwLineData, 77u);
    EXPECT_EQ(pLine->dwData1, 11u);
    EXPECT_EQ(pLine->dwData2, 12u);
    // Kinds by action.
    const struct {
        BYTE action;
        DWORD kind;
    } kinds[] = {{2, 1}, {3, 2}, {4, 3}, {5, 1}, {6, 6}, {7, 7}, {200, 8}};
    // Each new line is added at the end, so the last index is the one to read. Actions 2 and 5
    // share kind 1.
    for (const auto& k : kinds) {
        Run(DialogLine(2032, k.action, "x"));
        EXPECT_EQ(hero.GetTaskDialogLine(hero.GetTaskDialogLineAmount() - 1)->dwKind, k.kind) << int(k.action);
    }
    // Drops the commands posted so far, so that the next check sees only those of action 100.
    TakePosted();
    Run(DialogLine(2032, 100, nullptr));
    EXPECT_EQ(hero.GetTaskDialogLine(hero.GetTaskDialogLineAmount() - 1)->dwKind, 4u);
    EXPECT_EQ(TakePosted(), (Posts{{1017, 0}}));
    Run(DialogLine(2032, 201, ""));
    EXPECT_EQ(hero.GetTaskDialogLineAmount(), 2) << "the shown dialog gave way to the next; its kind-8 line stays";
    EXPECT_EQ(hero.GetTaskDialogLine(0)->dwKind, 8u);
    EXPECT_EQ(TakePosted(), (Posts{{1458, 0}}));
}

// Message 2070 uses the same layout as 2032 with other rules: the unlisted action 9 is kept as
// kind 0, and action 201 posts nothing. Only action 100 posts, and its command is 3501.
TEST_F(MsgTaskDialogTest, ScriptDialogTakesEveryActionAndPostsOnlyForTheShowingLine) {
    CHero& hero = g_objHero;
    hero.ResetExchangeLinesOnAdd();
    Run(DialogLine(2070, 9, "odd"));
    ASSERT_EQ(hero.GetExchangeLineAmount(), 1);
    EXPECT_EQ(hero.GetExchangeLine(0)->dwKind, 0u);
    TakePosted();
    Run(DialogLine(2070, 201, nullptr));
    EXPECT_TRUE(TakePosted().empty());
    Run(DialogLine(2070, 200, "eight"));
    EXPECT_EQ(hero.GetExchangeLineAmount(), 3) << "a kind-8 line clears only its own group";
    hero.ResetExchangeLinesOnAdd();
    Run(DialogLine(2070, 100, nullptr));
    EXPECT_EQ(hero.GetExchangeLineAmount(), 2) << "kinds 0 and 4 went, the kind-8 line stays";
    EXPECT_EQ(TakePosted(), (Posts{{3501, 0}}));
}

TEST_F(MsgTaskDialogTest, EnglishKeepsTheTilde) {
    UseLanguage("English");
    // The mark makes the next line start a fresh dialog, so index 0 is sure to be the line under
    // test.
    g_objHero.SetTaskDialogUpdated();
    Run(DialogLine(2032, 1, "a~b"));
    EXPECT_STREQ(g_objHero.GetTaskDialogLine(0)->szText, "a~b");
    UseLanguage("Chinese");
}

TEST_F(MsgTaskDialogTest, TheAnswerCarriesTheOptionAndTheText) {
    // The answer goes out as 2032 too, with the option at offset 10 and action 101 at 11. Its size
    // is 19: 15 fixed bytes, the string count, one length byte and the two characters of "42".
    ASSERT_TRUE(g_objHero.AnswerTaskDialog(2, "42"));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Type(), 2032);
    EXPECT_EQ(r.Size(), 15 + 1 + 1 + 2);
    r.Seek(10);
    EXPECT_EQ(r.U8(), 2);
    EXPECT_EQ(r.U8(), 101);
    EXPECT_EQ(r.U8(), 1);
    EXPECT_EQ(r.U8(), 2);
}

// The announced amount is only an upper limit. The second message claims 9 titles but holds 2
// entries of 40 bytes, and just those 2 replace the old list. Kind 0 changes nothing, so "old"
// survives the first message.
TEST_F(MsgTaskDialogTest, TaskTitlesReadOnlyWhatTheMessageHolds) {
    CHero& hero = g_objHero;
    hero.AddTaskTitle(5, "old", 1);
    auto titles = [](WORD kind, WORD amount, int entries) {
        testkit::PacketWriter w(2040);
        w.U16(kind).U16(amount);
        for (int i = 0; i < entries; ++i) {
            // A title field is always 35 bytes. The first one is filled with "T" to its end and
            // has no closing zero, so the reader must end the text itself; it keeps 31 characters.
            std::string title(35, '\0');
            const std::string text = i == 0 ? std::string(40, 'T') : "second";
            title.replace(0, std::min<size_t>(35, text.size()), text.substr(0, 35));
            w.U32(100 + i).U8(static_cast<uint8_t>(i + 1)).Bytes(title);
        }
        return w.Build();
    };
    Run(titles(0, 2, 2));
    ASSERT_EQ(hero.GetTaskTitles().size(), 1u) << "kind 0 keeps the old list";
    TakePosted();
    Run(titles(3, 9, 2));
    ASSERT_EQ(hero.GetTaskTitles().size(), 2u) << "only the entries inside the message";
    EXPECT_EQ(hero.m_usTaskTitleKind, 3);
    EXPECT_EQ(hero.GetTaskTitles()[0].idTask, 100u);
    EXPECT_EQ(std::string(hero.GetTaskTitles()[0].szTitle), std::string(31, 'T'));
    EXPECT_STREQ(hero.GetTaskTitles()[1].szTitle, "second");
    EXPECT_EQ(hero.GetTaskTitles()[1].ucValue, 2);
    EXPECT_EQ(TakePosted(), (Posts{{1094, 0}}));
}

// Task 902 is marked done beforehand to show that a value of 0 takes a mark away, just as 1 sets
// it. The count of 50 with only two entries checks that reading stops at the end of the message.
TEST_F(MsgTaskDialogTest, DoneMarksOnlyInModeOneAndInsideTheMessage) {
    auto marks = [](WORD mode, DWORD count, std::vector<std::pair<DWORD, WORD>> entries) {
        testkit::PacketWriter w(2210);
        w.U16(mode).U16(0).U32(0).U32(count);
        for (const auto& e : entries) w.U32(e.first).U16(e.second).U16(0);
        return w.Build();
    };
    CHeroTaskMgr* pTask = GetHeroTask();
    pTask->SetTaskDone(902);
    Run(marks(2, 1, {{901, 1}}));
    EXPECT_FALSE(pTask->IsTaskDone(901));
    Run(marks(1, 50, {{901, 1}, {902, 0}}));
    EXPECT_TRUE(pTask->IsTaskDone(901));
    EXPECT_FALSE(pTask->IsTaskDone(902));
    pTask->ClearTaskDone(901);
}

// Create both builds and sends, so a refused call must leave Sent empty. The five rewards take 8
// bytes each from offset 20, which puts the second at 28. The 63 fixed bytes are the 60 before the
// strings and 3 after them.
TEST_F(MsgTaskDialogTest, PublishedTaskBuildersAndItsConfirmation) {
    const DWORD reward[5] = {1, 2, 3, 4, 5};
    CMsgTaskList2039 msg;
    EXPECT_FALSE(msg.Create(nullptr, "t", "d", 7, 1, reward));
    EXPECT_TRUE(Sent().empty());
    ASSERT_TRUE(msg.Create("Bob", "t", "d", 0x12345, 1, reward));
    std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Size(), 63 + 1 + 2 + 2 + 4);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 0x12345u);
    r.Seek(18);
    EXPECT_EQ(r.U8(), 0);
    EXPECT_EQ(r.U8(), 1);
    r.Seek(28);
    EXPECT_EQ(r.U32(), 2u);
    ASSERT_TRUE(msg.Create("typed", "t", "d", 2, 9, 3, 4, 0x12345, 1, reward));
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r2(sent[0]);
    r2.Seek(4);
    // 0x12345 keeps only its low 16 bits here, whereas the first builder wrote it whole.
    EXPECT_EQ(r2.U32(), 0x2345u) << "16 bits in the second builder";
    EXPECT_EQ(r2.U32(), 0u);
    EXPECT_EQ(r2.U32(), 9u);
    EXPECT_EQ(r2.U8(), 3);
    EXPECT_EQ(r2.U8(), 4);
    EXPECT_EQ(r2.U8(), 2);
    // The confirmation keeps the value and its two bytes only in mode 1.
    auto confirm = [](BYTE mode) {
        testkit::PacketWriter w(2039);
        w.U32(6).U32(88).U32(99).U8(1).U8(2).U8(mode).U8(5);
        for (int i = 0; i < 5; ++i) w.U32(10 + i).U16(20).U8(3).U8(4);
        w.U8(3).U8(1).Bytes("T").U8(1).Bytes("D").U8(1).Bytes("N");
        return w.Build();
    };
    CHero::PublishedTask& task = g_objHero.m_objPublishedTask;
    // The published task is global, so it is reset first. Otherwise a value left by an earlier
    // confirmation could hide that mode 2 does not store the 99.
    task = CHero::PublishedTask{};
    TakePosted();
    Run(confirm(2));
    EXPECT_EQ(task.idTask, 88u);
    EXPECT_EQ(task.dwValue, 0u);
    EXPECT_EQ(task.strTarget, "N");
    EXPECT_EQ(task.reward[4].dwValue, 14u);
    EXPECT_EQ(TakePosted(), (Posts{{1095, 0}}));
    Run(confirm(1));
    EXPECT_EQ(task.dwValue, 99u);
    EXPECT_EQ(task.ucValue1, 1);
    EXPECT_EQ(task.ucValue2, 2);
}

}  // namespace
