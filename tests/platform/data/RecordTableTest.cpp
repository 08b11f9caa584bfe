/*
 * Loads tab-separated files into CDataTable through a column spec and checks the records that come
 * back. The spec tells key members from plain columns, Load matches them to the names in the
 * header line, and Find looks a record up by its keys. A bad cell or an unknown column costs a log
 * line and not the table. ColumnName, tested last, derives a header name from a member name.
 */
#include "platform/data/RecordTable.h"

#include <gtest/gtest.h>

#include "tests/platform/data/DataTestKit.h"
#include "tests/support/Gbk.h"

namespace platform::data {
namespace {

// Header names are the member names without their type prefix, so idType is read from "Type". No
// file here has a column for nMissing, which shows that a column in the spec may be absent.
struct CItemRow {
    DWORD idType;
    int nLevel;
    std::string strName;
    TextList vecEffect;
    std::vector<int> vecValue;
    int nMissing;
};

CTableSpec<CItemRow> OneKey() {
    using R = CItemRow;
    return CTableSpec<R>().DATA_KEY(idType).DATA_COL(nLevel).DATA_COL(strName).DATA_COL(vecEffect)
        .DATA_COL(vecValue).DATA_COL(nMissing);
}

// Find takes its arguments in the order the keys are declared here: type, then level.
CTableSpec<CItemRow> TwoKeys() {
    using R = CItemRow;
    return CTableSpec<R>().DATA_KEY(idType).DATA_KEY(nLevel).DATA_COL(strName);
}

class RecordTableTest : public ::testing::Test {
protected:
    datatest::DataFolder folder;
    datatest::LogCapture log;
};

TEST_F(RecordTableTest, OneKeyAnswersRecordsAndNullForAbsentKeys) {
    folder.Write("t.tsv",
                 "Type\tLevel\tName\tEffect\tValue\n"
                 "# a comment line\n"
                 "100\t3\tsword\ta;b;c\t1;0x10;-2\n"
                 "0x65\t\t\t\t\n");
    CDataTable<CItemRow> table;
    ASSERT_TRUE(table.Load("t.tsv", OneKey()));
    ASSERT_EQ(2, table.GetAmount());
    const CItemRow* sword = table.Find(100);
    ASSERT_NE(nullptr, sword);
    EXPECT_EQ(3, sword->nLevel);
    EXPECT_EQ("sword", sword->strName);
    EXPECT_EQ((TextList{"a", "b", "c"}), sword->vecEffect);
    // List cells split at semicolons, and each element may be decimal, hexadecimal or negative:
    // 0x10 gives 16.
    EXPECT_EQ((std::vector<int>{1, 16, -2}), sword->vecValue);
    // The key cell 0x65 is 101. The row's empty cells read as 0, empty text and an empty list.
    const CItemRow* empty = table.Find(101u);
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0, empty->nLevel);
    EXPECT_EQ("", empty->strName);
    EXPECT_TRUE(empty->vecEffect.empty());
    EXPECT_EQ(nullptr, table.Find(102));
    EXPECT_EQ(sword, table.GetRecord(0));
    EXPECT_EQ(nullptr, table.GetRecord(2));
    EXPECT_EQ(nullptr, table.GetRecord(-1));
}

TEST_F(RecordTableTest, TwoKeysMatchOnlyTheWholePair) {
    folder.Write("t.tsv", "Type\tLevel\tName\n7\t1\tlow\n7\t2\thigh\n8\t1\tother\n");
    CDataTable<CItemRow> table;
    ASSERT_TRUE(table.Load("t.tsv", TwoKeys()));
    ASSERT_NE(nullptr, table.Find(7, 2));
    EXPECT_EQ("high", table.Find(7, 2)->strName);
    EXPECT_EQ("other", table.Find(8, 1)->strName);
    EXPECT_EQ(nullptr, table.Find(8, 2));
    EXPECT_EQ(nullptr, table.Find(71, 2));  // no confusion of "7","12" with "71","2"
    // Part of a key finds nothing, even though two rows start with 7.
    EXPECT_EQ(nullptr, table.Find(7));
}

TEST_F(RecordTableTest, MissingColumnReadsZeroAndUnknownColumnIsLogged) {
    folder.Write("t.tsv", "type\tNAME\tColour\n5\tfive\tred\n");
    CDataTable<CItemRow> table;
    ASSERT_TRUE(table.Load("t.tsv", OneKey()));
    const CItemRow* row = table.Find(5);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("five", row->strName);  // header names match case-insensitively
    EXPECT_EQ(0, row->nLevel);
    EXPECT_EQ(0, row->nMissing);
    EXPECT_EQ(1, log.Count("unknown column \"Colour\""));
}

TEST_F(RecordTableTest, BadNumberIsLoggedWithItsLineAndReadsZero) {
    folder.Write("t.tsv", "Type\tLevel\n1\t2\n2\tten\n");
    CDataTable<CItemRow> table;
    ASSERT_TRUE(table.Load("t.tsv", OneKey()));
    EXPECT_EQ(0, table.Find(2)->nLevel);
    EXPECT_EQ(1, log.Count("t.tsv:3: column Level"));
}

TEST_F(RecordTableTest, ShortRowsAndMissingFileAreHarmless) {
    folder.Write("t.tsv", "Type\tLevel\tName\n9\n");
    CDataTable<CItemRow> table;
    ASSERT_TRUE(table.Load("t.tsv", OneKey()));
    ASSERT_NE(nullptr, table.Find(9));
    EXPECT_EQ("", table.Find(9)->strName);

    // A table whose load failed is empty but can still be asked.
    CDataTable<CItemRow> none;
    EXPECT_FALSE(none.Load("no/such.tsv", OneKey()));
    EXPECT_EQ(0, none.GetAmount());
    EXPECT_EQ(nullptr, none.Find(9));
}

TEST_F(RecordTableTest, TextCellsAreGbkWithEscapes) {
    // The cell holds a backslash and a t, not a tab. Cells must be split at real tabs before
    // escapes are undone, or the name would break in two.
    folder.Write("t.tsv", std::string("Type\tName\n1\t") + u8"中文\\t1\\n2" + "\n");
    CDataTable<CItemRow> table;
    ASSERT_TRUE(table.Load("t.tsv", OneKey()));
    EXPECT_EQ(testkit::Hex("\xD6\xD0\xCE\xC4\t1\n2"), testkit::Hex(table.Find(1)->strName));
}

TEST_F(RecordTableTest, TextKeysAndGroupsKeepFileOrder) {
    struct CEffectRow {
        std::string strName;
        int nValue;
    };
    using R = CEffectRow;
    folder.Write("t.tsv", std::string("Name\tValue\nfire\t1\n") + u8"火" + "\t2\nfire\t3\n");
    CDataTable<R> table;
    ASSERT_TRUE(table.Load("t.tsv", CTableSpec<R>().DATA_KEY(strName).DATA_COL(nValue)));
    EXPECT_EQ(1, table.Find("fire")->nValue);  // the first row of a key answers Find
    EXPECT_EQ(2, table.Find(std::string("\xBB\xF0"))->nValue);
    std::vector<const R*> all;
    table.FindAll(all, "fire");
    ASSERT_EQ(2u, all.size());
    EXPECT_EQ(1, all[0]->nValue);
    EXPECT_EQ(3, all[1]->nValue);
    // The list still holds two rows from the last call, so a miss has to clear it.
    table.FindAll(all, "water");
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(nullptr, table.Find(static_cast<const char*>(nullptr)));
}

TEST(ColumnNameTest, DropsTheTypePrefix) {
    EXPECT_EQ("Kind", ColumnName("nKind"));
    EXPECT_EQ("Type", ColumnName("idType"));
    // Digits before the first capital go with the prefix, while a name without a capital stays
    // whole.
    EXPECT_EQ("Exp", ColumnName("i64Exp"));
    EXPECT_EQ("Description", ColumnName("vecDescription"));
    EXPECT_EQ("Word0", ColumnName("dwWord0"));
    EXPECT_EQ("plain", ColumnName("plain"));
}

}  // namespace
}  // namespace platform::data
