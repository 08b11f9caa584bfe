/*
 * Checks the two text sources that place a dialog: templates, which list a dialog and its
 * controls, and layout files, whose sections override positions and sizes. Template tests parse
 * text directly or load it from a temporary client folder, and use a captured log to prove which
 * lines were refused. Layout tests write an ini file, load it and look sections up by number or by
 * name. The last group joins both halves by applying a layout record to a template rectangle. Log
 * sink and missing-file count are shared by the whole process, so tests that depend on them set
 * them up first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/GuiLayout.h"
#include "platform/gui/LayoutPlace.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/Gbk.h"

namespace {

using namespace platform::gui;

// Collects log lines for as long as it lives. The sink holds this object's address, so the object
// must stay where it is until its destructor clears the sink. Clearing does not bring back an
// earlier sink, so two captures must not overlap.
class LogCapture {
public:
    LogCapture() {
        platform::SetLogSink([this](const char* text) { lines.push_back(text); });
    }
    ~LogCapture() { platform::SetLogSink(nullptr); }
    std::vector<std::string> lines;
};

TEST(DialogTemplate, ReadsDialogAndControls) {
    DialogTemplate t;
    // The four numbers are x, y, width and height, while the result holds edges: the dialog's
    // bottom is 20 + 200 = 220 and the button's right edge is 5 + 70 = 75. Captions are written in
    // UTF-8 and stored as GBK.
    ASSERT_TRUE(ParseDialogTemplate(u8"DIALOG 7 10 20 300 200\n"
                                    u8"CTRL 1 button 5 6 70 20 \"确定 OK\"\n"
                                    "CTRL 2 edit 5 30 100 18\n"
                                    "END\n",
                                    "t", t));
    EXPECT_EQ(7, t.nId);
    EXPECT_EQ(10, t.rect.left);
    EXPECT_EQ(220, t.rect.bottom);
    ASSERT_EQ(2u, t.vecCtrl.size());
    EXPECT_EQ(JX_CTRL_BUTTON, t.vecCtrl[0].nKind);
    EXPECT_EQ(75, t.vecCtrl[0].rect.right);
    EXPECT_EQ(testkit::Gbk(u8"确定 OK"), t.vecCtrl[0].strCaption);
    EXPECT_EQ("", t.vecCtrl[1].strCaption);
    // The look-up returns the address of the entry inside the vector, not a copy, so the pointer
    // is only good until the vector reallocates or drops the entry.
    EXPECT_EQ(&t.vecCtrl[1], t.FindCtrl(2));
    EXPECT_EQ(nullptr, t.FindCtrl(3));
}

// Takes each word to its kind and back, so both directions must agree when a kind is added. Kind
// words are case-sensitive: "Button" is refused.
TEST(DialogTemplate, EveryKindWordIsKnown) {
    const char* words[] = {"button", "check",  "static", "image",      "edit",  "list",    "grid",
                           "progress", "slider", "scroll", "richstatic", "movie", "browser", "media"};
    for (const char* word : words) {
        JX_CTRL_KIND kind;
        ASSERT_TRUE(ParseCtrlKind(word, &kind)) << word;
        EXPECT_STREQ(word, CtrlKindName(kind));
    }
    JX_CTRL_KIND kind;
    EXPECT_FALSE(ParseCtrlKind("Button", &kind));
    EXPECT_FALSE(ParseCtrlKind("combo", &kind));
}

struct BadLineCase {
    const char* line;
};

class DialogTemplateBadLines : public ::testing::TestWithParam<BadLineCase> {};

// The faulty line stands second, between a good dialog line and a good control. Parsing must still
// succeed, keep control 9, and name the source and line as "bad:2" in the first log line.
TEST_P(DialogTemplateBadLines, AreLoggedAndSkipped) {
    LogCapture log;
    DialogTemplate t;
    std::string text = std::string("DIALOG 1 0 0 10 10\n") + GetParam().line + "\nCTRL 9 static 0 0 5 5\nEND\n";
    ASSERT_TRUE(ParseDialogTemplate(text, "bad", t));
    ASSERT_EQ(1u, t.vecCtrl.size());
    EXPECT_EQ(9, t.vecCtrl[0].nId);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(std::string::npos, log.lines[0].find("bad:2"));
}

// The cases are an unknown kind, a missing number, an id that is no number, a number in exponent
// form, an unknown first word, and a second dialog line.
INSTANTIATE_TEST_SUITE_P(Table, DialogTemplateBadLines,
                         ::testing::Values(BadLineCase{"CTRL 5 combo 0 0 1 1"}, BadLineCase{"CTRL 5 button 0 0 1"},
                                           BadLineCase{"CTRL x button 0 0 1 1"}, BadLineCase{"CTRL 5 button 0 0 1e9 1"},
                                           BadLineCase{"WINDOW 3"}, BadLineCase{"DIALOG 2 0 0 1 1"}));

TEST(DialogTemplate, AControlIdGivenTwiceKeepsTheFirst) {
    LogCapture log;
    DialogTemplate t;
    ASSERT_TRUE(ParseDialogTemplate("DIALOG 1 0 0 9 9\nCTRL 4 button 0 0 1 1\nCTRL 4 edit 0 0 2 2\nEND\n", "t", t));
    ASSERT_EQ(1u, t.vecCtrl.size());
    EXPECT_EQ(JX_CTRL_BUTTON, t.vecCtrl[0].nKind);
    EXPECT_EQ(1u, log.lines.size());
}

TEST(DialogTemplate, IdLookUpsMatchTheListInAnyOrderAndAfterChanges) {
    // Ids out of order, with gaps and negatives, as large templates have them.
    std::string text = "DIALOG 7 0 0 400 400\n";
    const int ids[] = {5000, 12, -3, 700, 13, 1, 4999, 0};
    for (int id : ids) text += "CTRL " + std::to_string(id) + " static 1 2 3 4\n";
    // This second control 12 is dropped, which is why eight entries are expected and the later
    // look-up of 12 gives the static.
    text += "CTRL 12 button 9 9 9 9\nEND\n";
    DialogTemplate t;
    LogCapture log;
    ASSERT_TRUE(ParseDialogTemplate(text, "t", t));
    ASSERT_EQ(8u, t.vecCtrl.size());
    // Entries stay in file order, so the position in the ids array is also the position in the
    // vector, whatever order the look-up uses internally.
    for (size_t i = 0; i < t.vecCtrl.size(); ++i) EXPECT_EQ(&t.vecCtrl[i], t.FindCtrl(ids[i])) << ids[i];
    EXPECT_EQ(JX_CTRL_STATIC, t.FindCtrl(12)->nKind);  // the first of a doubled id
    // Most of these lie right beside an id that exists, or just outside the smallest and largest,
    // where a search that is off by one would return a neighbour.
    for (int absent : {2, 11, 14, 5001, -4, 699}) EXPECT_EQ(nullptr, t.FindCtrl(absent)) << absent;

    // A copy looks up in its own list.
    DialogTemplate copy = t;
    // Comparing addresses matters here: an index that still pointed into the original's list would
    // find an equal entry, but the wrong one.
    EXPECT_EQ(&copy.vecCtrl[3], copy.FindCtrl(700));

    // Entries added to the list directly are still found, and indexed by the next AddCtrl.
    t.vecCtrl.push_back(CtrlTemplate{42, JX_CTRL_EDIT, RECT{0, 0, 1, 1}, std::string()});
    EXPECT_EQ(&t.vecCtrl.back(), t.FindCtrl(42));
    // The duplicate check must also see entries that bypassed AddCtrl, so the button is refused
    // and 42 stays an edit.
    EXPECT_FALSE(t.AddCtrl(CtrlTemplate{42, JX_CTRL_BUTTON, RECT{0, 0, 1, 1}, std::string()}));
    EXPECT_TRUE(t.AddCtrl(CtrlTemplate{43, JX_CTRL_BUTTON, RECT{0, 0, 1, 1}, std::string()}));
    EXPECT_EQ(JX_CTRL_EDIT, t.FindCtrl(42)->nKind);
    EXPECT_EQ(&t.vecCtrl.back(), t.FindCtrl(43));
    // The vector may have moved while growing, so the addresses are taken afresh here rather than
    // kept from the earlier loop.
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(&t.vecCtrl[i], t.FindCtrl(ids[i])) << ids[i];
}

TEST(DialogTemplate, TextAfterEndIsLogged) {
    LogCapture log;
    DialogTemplate t;
    // A control after END does not make the parse fail; it is left out of the list and costs one
    // log line.
    ASSERT_TRUE(ParseDialogTemplate("DIALOG 1 0 0 9 9\nEND\nCTRL 4 button 0 0 1 1\n", "t", t));
    EXPECT_TRUE(t.vecCtrl.empty());
    EXPECT_EQ(1u, log.lines.size());
}

TEST(DialogTemplate, CommentsBlankLinesAndCrLfAreFine) {
    LogCapture log;
    DialogTemplate t;
    // The text starts with a UTF-8 byte order mark, which must not become part of the first line.
    // Lines starting with # or ; are skipped without a log entry.
    ASSERT_TRUE(ParseDialogTemplate("\xEF\xBB\xBF# head\r\n\r\n; note\r\nDIALOG 3 1 2 3 4\r\nEND\r\n", "t", t));
    EXPECT_EQ(3, t.nId);
    EXPECT_TRUE(log.lines.empty());
}

TEST(DialogTemplate, AnyWhiteSpaceSeparatesWordsAndTheLastLineNeedsNoNewline) {
    LogCapture log;
    DialogTemplate t;
    // A plus sign is accepted, a vertical tab separates words, and extra words after the dialog's
    // numbers are ignored without logging. The bottom edge is 2 + 4 = 6.
    ASSERT_TRUE(ParseDialogTemplate("  DIALOG\t3 +1 2\v3 4 trailing words\n"
                                    "\tCTRL 8\tcheck 1  2   3 4 \"a \"b\" c\"\f\n"
                                    "CTRL 9 static 1 2 3 4\"x\"\n"
                                    "END",
                                    "t", t));
    EXPECT_EQ(1, t.rect.left);
    EXPECT_EQ(6, t.rect.bottom);
    ASSERT_EQ(1u, t.vecCtrl.size());
    EXPECT_EQ(JX_CTRL_CHECK, t.vecCtrl[0].nKind);
    EXPECT_EQ("a \"b\" c", t.vecCtrl[0].strCaption);  // from the first quote to the last
    ASSERT_EQ(1u, log.lines.size());  // the caption touching a number spoils it
    EXPECT_NE(std::string::npos, log.lines[0].find("t:3: bad CTRL line"));
}

TEST(DialogTemplate, NegativeSizesGiveEmptyRectangles) {
    DialogTemplate t;
    // A negative size counts as zero, so the right edge stays at 10 instead of becoming 5, and the
    // rectangle is never turned inside out.
    ASSERT_TRUE(ParseDialogTemplate("DIALOG 3 10 10 -5 -5\nCTRL 1 static 1 1 -2 4\nEND\n", "t", t));
    EXPECT_EQ(t.rect.left, t.rect.right);
    EXPECT_EQ(t.vecCtrl[0].rect.left, t.vecCtrl[0].rect.right);
}

TEST(DialogTemplate, MissingFileGivesAnEmptyTemplateAndALogLine) {
    testkit::ClientFolder folder;
    // The count outlives a single test, and it decides whether a missing file is logged; without
    // the reset, earlier misses could silence the line expected below.
    ResetMissingTemplateCount();
    LogCapture log;
    DialogTemplate t;
    EXPECT_FALSE(LoadDialogTemplate(77, t));
    // Even a failed load leaves the requested id in the template.
    EXPECT_EQ(77, t.nId);
    EXPECT_TRUE(t.vecCtrl.empty());
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_NE(std::string::npos, log.lines[0].find("res/77.dlg"));
}

// Hundreds of windows without a template at every game start name only the
// first few, then say how many are missing at 10, 100, 1000 ...
TEST(DialogTemplate, MissingFilesFollowTheFloodRule) {
    testkit::ClientFolder folder;
    ResetMissingTemplateCount();
    LogCapture log;
    DialogTemplate t;
    for (int id = 1; id <= 1000; ++id) EXPECT_FALSE(LoadDialogTemplate(id, t));
    EXPECT_EQ(1000, MissingTemplateCount());
    // The six lines are ids 1, 2 and 3 by name, then the totals at 10, 100 and 1000. That puts the
    // tenth miss at index 3 and the thousandth at index 5.
    ASSERT_EQ(6u, log.lines.size());
    EXPECT_NE(std::string::npos, log.lines[2].find("res/3.dlg"));
    EXPECT_NE(std::string::npos, log.lines[3].find("10 dialog templates missing so far, the last res/10.dlg"));
    EXPECT_NE(std::string::npos, log.lines[5].find("1000 dialog templates missing"));
    // A template that is there is neither counted nor logged.
    folder.Write("res/5000.dlg", "DIALOG 5000 0 0 10 10\nEND\n");
    EXPECT_TRUE(LoadDialogTemplate(5000, t));
    EXPECT_EQ(1000, MissingTemplateCount());
    EXPECT_EQ(6u, log.lines.size());
}

TEST(DialogTemplate, FileWithoutDialogLineIsRefused) {
    testkit::ClientFolder folder;
    folder.Write("res/78.dlg", "CTRL 1 button 0 0 1 1\n");
    LogCapture log;
    DialogTemplate t;
    // The file exists and its control line is well formed, but without a dialog line the load
    // fails and no control is kept.
    EXPECT_FALSE(LoadDialogTemplate(78, t));
    EXPECT_TRUE(t.vecCtrl.empty());
}

TEST(GuiLayout, SectionsAndKeysIgnoreCaseTheFirstWinsAndTextsBecomeGbk) {
    testkit::ClientFolder folder;
    folder.Write("ini/newGui.ini",
                 u8"\uFEFF[500]\nX=5\nx=6\nAniSection = Skin \n[500]\ny=9\n; c\n[500-1]\nTip=中\n");
    CJxLayoutFile file;
    // The path differs in case from the file written above and must still open it.
    ASSERT_TRUE(file.Load("ini/NEWGUI.INI"));
    auto layout = file.GetWindowLayout(500);
    ASSERT_TRUE(layout);
    // Of the repeated keys "X" and "x" in one section the first value, 5, counts. The blanks
    // around the AniSection value are trimmed.
    EXPECT_EQ(5, layout->GetInt("x", 0));
    EXPECT_STREQ("Skin", layout->GetAniSection());
    EXPECT_EQ(nullptr, layout->GetValue("y"));  // the second section of the name is not read
    EXPECT_EQ(-1, layout->GetInt("y", -1));
    EXPECT_STREQ("\xD6\xD0", file.GetCtrlLayout(500, 1)->GetValue("tip"));
    EXPECT_EQ(nullptr, file.GetCtrlLayout(500, 2));
}

TEST(GuiLayout, NumbersAndOffsets) {
    testkit::ClientFolder folder;
    folder.Write("ini/newGui.ini", "[1]\nOffsetX=-3\nOffsetY=70000\nFontColor=ff8800\nBad=abc\n");
    CJxLayoutFile file;
    ASSERT_TRUE(file.Load("ini/newGui.ini"));
    auto layout = file.GetWindowLayout(1);
    EXPECT_EQ(-3, layout->GetOffsetX());
    // Offsets are narrowed to a short, so a value too large wraps: 70000 becomes 70000 - 65536 =
    // 4464.
    EXPECT_EQ(static_cast<short>(70000), layout->GetOffsetY());
    EXPECT_EQ(0xff8800u, layout->GetHex("FontColor", 0));
    // "abc" is no decimal number, so the caller's default comes back, just as it does for a key
    // that is absent. Colours are read as hexadecimal without a prefix.
    EXPECT_EQ(7, layout->GetInt("Bad", 7));
    EXPECT_EQ(7u, layout->GetHex("Missing", 7));
}

TEST(GuiLayout, MissingFileHasNoSections) {
    testkit::ClientFolder folder;
    LogCapture log;
    CJxLayoutFile file;
    EXPECT_FALSE(file.Load("ini/newGui.ini"));
    EXPECT_EQ(nullptr, file.GetWindowLayout(500));
}

TEST(GuiLayout, RecordsStayValidAfterAReload) {
    testkit::ClientFolder folder;
    folder.Write("ini/newGui.ini", "[1]\nx=4\n");
    CJxLayoutFile file;
    file.Load("ini/newGui.ini");
    // The record is held by a shared pointer, so a reload gives later look-ups a new record while
    // this one keeps its old value. A holder must ask again to see the change.
    auto kept = file.GetWindowLayout(1);
    folder.Write("ini/newGui.ini", "[1]\nx=8\n");
    file.Load("ini/newGui.ini");
    EXPECT_EQ(4, kept->GetInt("x", 0));
    EXPECT_EQ(8, file.GetWindowLayout(1)->GetInt("x", 0));
}

// Windows and controls are found by number; they must find exactly the
// sections their written names ("<id>", "<dialog>-<control>") would.
TEST(GuiLayout, NumberedLookUpsFindTheSectionsTheirNamesName) {
    testkit::ClientFolder folder;
    folder.Write("ini/newGui.ini",
                 "[7]\nk=a\n[0]\nk=zero\n[-4]\nk=neg\n[007]\nk=padded\n[7-3]\nk=b\n[7--3]\nk=c\n"
                 "[-7-3]\nk=d\n[7-03]\nk=e\n[7-]\nk=f\n[ 8 ]\nk=g\n[9-1-2]\nk=h\n[12345678901]\nk=i\n"
                 "[2147483647-0]\nk=j\n[-0]\nk=m\n[7-3]\nk=second\n");
    CJxLayoutFile file;
    ASSERT_TRUE(file.Load("ini/newGui.ini"));
    // Turns a section that was not found into "(none)". Each section in these files needs a k key,
    // because a null value could not be made into a string.
    auto value = [](std::shared_ptr<const CJxLayout> layout) -> std::string {
        return layout ? layout->GetValue("k") : "(none)";
    };
    EXPECT_EQ("a", value(file.GetWindowLayout(7)));
    EXPECT_EQ("zero", value(file.GetWindowLayout(0)));
    EXPECT_EQ("neg", value(file.GetWindowLayout(-4)));
    EXPECT_EQ("g", value(file.GetWindowLayout(8)));  // names are trimmed
    EXPECT_EQ("b", value(file.GetCtrlLayout(7, 3)));  // the first section of the name
    // The first dash after the dialog number separates, and a second one is the sign of the
    // control, so "7--3" is dialog 7, control -3. In "-7-3" the leading dash belongs to the
    // dialog.
    EXPECT_EQ("c", value(file.GetCtrlLayout(7, -3)));
    EXPECT_EQ("d", value(file.GetCtrlLayout(-7, 3)));
    EXPECT_EQ("j", value(file.GetCtrlLayout(2147483647, 0)));
    EXPECT_EQ("(none)", value(file.GetCtrlLayout(7, 0)));  // "[7-]" names no control
    // "9-1-2" has one part too many and must not be taken for control 1 of dialog 9.
    EXPECT_EQ("(none)", value(file.GetCtrlLayout(9, 1)));
    EXPECT_EQ("(none)", value(file.GetWindowLayout(1)));
    // The names no look-up writes are still found by name.
    EXPECT_EQ("padded", value(file.GetSection("007")));
    EXPECT_EQ("e", value(file.GetSection("7-03")));
    EXPECT_EQ("i", value(file.GetSection("12345678901")));
    EXPECT_EQ("m", value(file.GetSection("-0")));
    // A reload forgets the numbers of the old file.
    folder.Write("ini/newGui.ini", "[8-1]\nk=n\n");
    ASSERT_TRUE(file.Load("ini/newGui.ini"));
    EXPECT_EQ("(none)", value(file.GetWindowLayout(7)));
    EXPECT_EQ("(none)", value(file.GetCtrlLayout(7, 3)));
    EXPECT_EQ("n", value(file.GetCtrlLayout(8, 1)));
    file.Clear();
    // Clearing drops the loaded sections as well, so even the one just found is gone.
    EXPECT_EQ("(none)", value(file.GetCtrlLayout(8, 1)));
}

struct PlaceCase {
    const char* keys;
    RECT expected;
};

class LayoutPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(LayoutPlace, KeysReplaceTheTemplateValues) {
    testkit::ClientFolder folder;
    folder.Write("ini/newGui.ini", std::string("[1]\n") + GetParam().keys);
    CJxLayoutFile file;
    file.Load("ini/newGui.ini");
    // The template rectangle is 100 by 50 and relative to the origin, which is added after the
    // keys are applied. The raw pointer is good for this call because the temporary shared pointer
    // lives until the statement ends.
    RECT place = PlaceFromLayout(RECT{10, 20, 110, 70}, file.GetWindowLayout(1).get(), POINT{1000, 2000});
    EXPECT_EQ(GetParam().expected.left, place.left);
    EXPECT_EQ(GetParam().expected.top, place.top);
    EXPECT_EQ(GetParam().expected.right, place.right);
    EXPECT_EQ(GetParam().expected.bottom, place.bottom);
}

// For x, w and h, -1 keeps the template's value, while 0 is a real position. Setting x or y moves
// the rectangle without changing its size: y=30 gives 2030 to 2080. Other negative sizes become
// zero, so w=-7 puts the right edge on the left one at 1010.
INSTANTIATE_TEST_SUITE_P(Table, LayoutPlace,
                         ::testing::Values(PlaceCase{"", RECT{1010, 2020, 1110, 2070}},
                                           PlaceCase{"x=-1\ny=30\n", RECT{1010, 2030, 1110, 2080}},
                                           PlaceCase{"x=0\ny=0\n", RECT{1000, 2000, 1100, 2050}},
                                           PlaceCase{"w=40\nh=-1\n", RECT{1010, 2020, 1050, 2070}},
                                           PlaceCase{"w=-7\n", RECT{1010, 2020, 1010, 2070}},
                                           PlaceCase{"h=-8\n", RECT{1010, 2020, 1110, 2020}}));

}  // namespace
