/*
 * Checks that CIniRowData turns a text table into rows of fields, from scrambled and from plain
 * files. A test writes the file, opens it with a mode and a separator, and then reads rows and
 * fields by zero-based index. Indexes out of range give a null row or the caller's default.
 */
#include "base/IniRowData.h"

#include <gtest/gtest.h>

#include "base/ScrambledFile.h"

#include <string>
#include <vector>

#include "tests/src/base/ReaderTestKit.h"
#include "tests/support/ClientFolder.h"

namespace {

// The row must not be null. A "?" in the result would mean that a field inside the count could not
// be read.
std::vector<std::string> Fields(const CIniRow* row) {
    std::vector<std::string> fields;
    for (int i = 0; i < row->GetFieldCount(); ++i) fields.push_back(row->GetString(i, "?"));
    return fields;
}

TEST(IniRowDataTest, SplitsAtEverySeparator) {
    testkit::ClientFolder folder;
    folder.Write("ini/itemtype.dat", testkit::Scramble("; id name price\n"
                                                         "1  2\n"
                                                         "100 sword 20 \r\n"
                                                         "\n"
                                                         "//x\n"
                                                         "7\n",
                                                         GetScrambleSeed()));
    CIniRowData rows;
    ASSERT_TRUE(rows.Open("ini/itemtype.dat", CIniLineReader::MODE_SCRAMBLED, ' '));
    // Six lines give three rows, because the ';' line, the blank line and the '//' line are
    // skipped.
    ASSERT_EQ(rows.GetRowCount(), 3);
    // Separators are not merged: the two blanks in "1  2" enclose an empty field.
    EXPECT_EQ(Fields(rows.GetRow(0)), (std::vector<std::string>{"1", "", "2"}));
    // The blank before the line end opens a fourth, empty field, and the carriage return does not
    // become part of it.
    EXPECT_EQ(Fields(rows.GetRow(1)), (std::vector<std::string>{"100", "sword", "20", ""}));
    EXPECT_EQ(Fields(rows.GetRow(2)), (std::vector<std::string>{"7"}));
    EXPECT_EQ(rows.GetRow(3), nullptr);

    const CIniRow* row = rows.GetRow(1);
    EXPECT_EQ(row->GetInt(0, -1), 100);
    // The row has four fields, 0 to 3, so index 4 is the first one past the end.
    EXPECT_EQ(row->GetInt(4, -1), -1);
    EXPECT_EQ(row->GetInt(-1, -1), -1);
    EXPECT_STREQ(row->GetString(9, "dflt"), "dflt");
}

TEST(IniRowDataTest, TrailBytesAreNotSeparators) {
    testkit::ClientFolder folder;
    // 0x81 0x7C is one character whose trail byte is '|'.
    folder.Write("t.txt", "a|\x81\x7C|b\n");
    CIniRowData rows;
    ASSERT_TRUE(rows.Open("t.txt", CIniLineReader::MODE_PLAIN, '|'));
    ASSERT_EQ(rows.GetRowCount(), 1);
    EXPECT_EQ(Fields(rows.GetRow(0)), (std::vector<std::string>{"a", "\x81\x7C", "b"}));
}

TEST(IniRowDataTest, MissingFileFails) {
    testkit::ClientFolder folder;
    CIniRowData rows;
    EXPECT_FALSE(rows.Open("nothing.txt", CIniLineReader::MODE_PLAIN, ' '));
    EXPECT_EQ(rows.GetRowCount(), 0);
}

}  // namespace
