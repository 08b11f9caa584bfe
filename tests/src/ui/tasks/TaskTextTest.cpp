// The bracket tags of task texts in both renderings, the journal's
// description and the place of a task's next step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/ItemTypeData.h"
#include "platform/data/ClientData.h"
#include "tests/src/ui/tasks/TaskKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/tasks/TaskText.h"

namespace {

// The journal results expected below have the shape of these formats, for instance 240120 gives
// "<item id="1050">Herb</item> 3/5". A change to a format here has to be carried into the expected
// strings of the tests.
const char kTexts[] =
    "240013\t<path id=\"%s\" x=\"%s\" y=\"%s\">%s</path>\n"
    "240017\t<item id=\"%d\">%s</item>\n"
    "240019\t<path id=\"%d\" x=\"%d\" y=\"%d\">%s</path>\n"
    "240120\t<item id=\"%d\">%s</item> %d/%d\n";

// The item types, the hero's packages and the hero's tasks are reached through globals, not
// through the kit, so the constructor fills them after the kit is built and the destructor empties
// the packages and tasks again. Without that, one test's herbs or counters would alter the counts
// of the next.
class TaskTextTest : public ::testing::Test {
protected:
    TaskTextTest() : kit(FolderSetup()) {
        ItemTypeInfo herb;
        herb.idType = 1050;
        herb.SetName("Herb");
        GetItemTypeData()->SetItemType(1050, herb);
        // Herbs 7001 to 7003 are the three that give "3/5" for [chk_item 1050 5] and leave the
        // herb target of four one short.
        for (OBJID id = 1; id <= 3; ++id) testkit::PutInPackage(7000 + id, 1050);
        GetHeroTask()->ClearAll();
    }
    ~TaskTextTest() override {
        g_objHero.ClearPackages();
        GetHeroTask()->ClearAll();
    }
    static testkit::GalleryKitSetup FolderSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = kTexts;
        setup.prepare = [](testkit::ClientFolder& folder) {
            // Point 13 has a name of 40 bytes: 15 two-byte characters after 10
            // letters (the table is UTF-8 on disk).
            std::string strLong = "abcdefghij";
            // Each of these characters takes three bytes in UTF-8, so the name is 55 bytes in the
            // table and 40 once it is double-byte text. The cast is needed where u8 literals are
            // char8_t, which a std::string cannot append.
            for (int i = 0; i < 15; ++i) strLong += reinterpret_cast<const char*>(u8"河");
            folder.Write("data/clientdata/54.tsv", "Point\tMap\tCellX\tCellY\tName\n12\t1001\t5\t6\tGate\n13\t1001\t7\t8\t" +
                                                        strLong + "\n");
        };
        return setup;
    }
    testkit::GalleryKit kit;
};

TEST_F(TaskTextTest, TagsResolveInBothRenderingsOrStayAsWritten) {
    // A tag that cannot be resolved must come back whole in both renderings, brackets included, so
    // a wrong tag stays visible. A path tag with two words after its number still resolves, but
    // falls back to the table's name.
    struct Row {
        const char* pszName;
        std::string text;
        std::string journal;
        std::string trace;
    };
    const Row rows[] = {
        {"a map by its id", "[map 1001 120 80]", "<path id=\"1001\" x=\"120\" y=\"80\">Sample</path>", "Sample"},
        {"a map with its own name", "[map Town 1001 120 80]", "<path id=\"1001\" x=\"120\" y=\"80\">Town</path>", "Town"},
        {"a map without its y", "[map 1001 120]", "[map 1001 120]", "[map 1001 120]"},
        {"an unknown map", "[map 4242 1 1]", "[map 4242 1 1]", "[map 4242 1 1]"},
        {"a character", "[npc 100 0 1001 12 15]", "<path id=\"1001\" x=\"12\" y=\"15\">Elder</path>", "Elder"},
        {"a character of five tokens", "[npc 300 1001 120 80]", "[npc 300 1001 120 80]", "[npc 300 1001 120 80]"},
        {"an item", "[item 1050]", "<item id=\"1050\">Herb</item>", "Herb"},
        {"an item count", "[chk_item 1050 5]", "<item id=\"1050\">Herb</item> 3/5", "Herb 3/5"},
        {"a counter of a task not taken", "[chk_quest 777 2 10]", "0/10", "0/10"},
        {"a path point by its own name", "[path 12]", "<path id=\"1001\" x=\"5\" y=\"6\">Gate</path>", "Gate"},
        {"a path point with a name", "[path 12 Door]", "<path id=\"1001\" x=\"5\" y=\"6\">Door</path>", "Door"},
        {"a path point with two words", "[path 12 Old Door]", "<path id=\"1001\" x=\"5\" y=\"6\">Gate</path>", "Gate"},
        {"a bracket opening the tag", "[[map 1001 120 80]", "[[map 1001 120 80]", "[[map 1001 120 80]"},
        {"a lone bracket", "go [ there", "go [ there", "go [ there"},
        {"an unclosed tag", "x [map 1001 1 1", "x [map 1001 1 1", "x [map 1001 1 1"},
        {"words round two tags", "to [map 1001 1 2], then [path 12]!",
         "to <path id=\"1001\" x=\"1\" y=\"2\">Sample</path>, then <path id=\"1001\" x=\"5\" y=\"6\">Gate</path>!",
         "to Sample, then Gate!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        // EXPECT lets the later rows run after a failure, and the scoped trace names the row that
        // failed.
        EXPECT_EQ(ExpandTaskTags(row.text, TASK_TEXT_JOURNAL), row.journal);
        EXPECT_EQ(ExpandTaskTags(row.text, TASK_TEXT_TRACE), row.trace);
    }
}

TEST_F(TaskTextTest, CountsFollowTheHeroAndTheJournalCutsLongNamesWhole) {
    // The counters of a tag count from 1: [chk_quest 777 2 10] reads the second one, 4, and takes
    // the 10 from the tag itself.
    taskkit::GiveTask(777, 0, {0, 4});
    EXPECT_EQ(ExpandTaskTags("[chk_quest 777 2 10]", TASK_TEXT_TRACE), "4/10");
    // 31 bytes of the name: ten letters and ten whole characters, the eleventh
    // would need the 32nd byte.
    std::string strCut = "abcdefghij";
    // This literal has to be two bytes a character in the build as well: 10 + 10 * 2 = 30 bytes,
    // and an eleventh would make 32.
    for (int i = 0; i < 10; ++i) strCut += "河";
    EXPECT_EQ(ExpandTaskTags("[path 13]", TASK_TEXT_JOURNAL), "<path id=\"1001\" x=\"7\" y=\"8\">" + strCut + "</path>");
    EXPECT_EQ(ExpandTaskTags("[path 13]", TASK_TEXT_TRACE).size(), 40u) << "the trace keeps the whole name";
    // A bracket that is the trail byte of a double-byte character opens no tag.
    const std::string strTrail = std::string("\x81") + "[map 1001 1 1]";
    // A search byte by byte would find the bracket and return the lead byte followed by "Sample".
    EXPECT_EQ(ExpandTaskTags(strTrail, TASK_TEXT_TRACE), strTrail);
}

TEST_F(TaskTextTest, TheNextPlaceIsTakenThenTheFirstUnmetTargetThenTheHandIn) {
    platform::data::CTaskInfo task{};
    task.idTask = 900;
    task.idAcceptPath = 12;
    task.idFinishPath = 13;
    task.vecTargetText = {"first", "second"};
    // The first target compares counter 1 with 2, the second the herbs carried with 4. The places
    // are compared as bare numbers: 21 and 22 have no row in the point table.
    task.vecTargetKind = {1, 2};
    task.vecTargetIndex = {1, 0};
    task.vecTargetItem = {0, 1050};
    task.vecTargetAmount = {2, 4};
    task.vecTargetPath = {21, 22};
    EXPECT_EQ(GetTaskNextPlace(task), 12u) << "not taken yet";
    taskkit::GiveTask(900, 0, {1});
    EXPECT_EQ(GetTaskNextPlace(task), 21u) << "the counter is short";
    taskkit::GiveTask(900, 0, {2});
    EXPECT_EQ(GetTaskNextPlace(task), 22u) << "three herbs of four";
    testkit::PutInPackage(7010, 1050);
    EXPECT_EQ(GetTaskNextPlace(task), 0u) << "every target met, the task not complete";
    // GiveTask has no argument for completion, so the flag is set on the hero's own record.
    GetHeroTask()->FindTask(900)->bComplete = 1;
    EXPECT_EQ(GetTaskNextPlace(task), 13u);
    // The target records and lines are walked as far as the shorter list.
    task.vecTargetText = {"first"};
    // One line now stands against two entries in the other lists. Counter 1 is at its 2 and the
    // task is incomplete again, so no place is left to go to.
    GetHeroTask()->FindTask(900)->bComplete = 0;
    taskkit::GiveTask(900, 0, {2});
    EXPECT_EQ(GetTaskNextPlace(task), 0u);
}

TEST_F(TaskTextTest, TheDescriptionJoinsItsLinesAndTargetLines) {
    platform::data::CTaskInfo task{};
    task.strDescribe = "Go to [map 1001 3 4].[n]Then wait.";
    task.vecTargetText = {"Wolves: [chk_quest 901 1 6]"};
    // Task 901 is not held, hence 0/6. Target lines follow the description after a line break, and
    // without them no break is left at the end.
    EXPECT_EQ(PrepareTaskDescription(task),
              "Go to <path id=\"1001\" x=\"3\" y=\"4\">Sample</path>.\nThen wait.\nWolves: 0/6");
    task.vecTargetText.clear();
    EXPECT_EQ(PrepareTaskDescription(task), "Go to <path id=\"1001\" x=\"3\" y=\"4\">Sample</path>.\nThen wait.");
    // Marks next to each other each give a break, and an unclosed one stays as text.
    EXPECT_EQ(ReplaceTaskLineMarks("a[n]b[n][n]c[n"), "a\nb\n\nc[n");
}

}  // namespace
