// The connection wrapper: outside text bound as data, a file that is no
// database, and the connection closed by the destructor.
#include "items/SqliteDB.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/ClientFolder.h"

namespace {

TEST(SqliteDBWrapper, BoundTextIsStoredExactlyAndNeverRunAsAStatement) {
    testkit::ClientFolder folder;
    CSqliteDB db;
    ASSERT_TRUE(db.Open(folder.HostPath("bound.db")));
    ASSERT_EQ(0, db.Exec("create table x(a varchar(64))"));
    const std::string hostile = "'; DROP TABLE x;--";
    ASSERT_EQ(0, db.Exec("insert into x values(?)", {hostile}));
    ASSERT_EQ(0, db.Exec("insert into x values(?)", {std::string("\xb0\xa1\"quoted\"", 10)}));
    SqliteTable* pTable = db.GetTable("select a from x where a = ?", {hostile});
    ASSERT_NE(nullptr, pTable);
    ASSERT_EQ(1, pTable->nRow);
    EXPECT_EQ(hostile, pTable->Cell(0, 0));
    pTable = db.GetTable("select count(*) from x");
    ASSERT_NE(nullptr, pTable);
    EXPECT_EQ("2", pTable->Cell(0, 0)) << "the table is still there";
}

TEST(SqliteDBWrapper, AFileThatIsNoDatabaseFailsEveryCall) {
    testkit::ClientFolder folder;
    folder.Write("garbage.db", std::string(4096, '\x5a'));
    CSqliteDB db;
    EXPECT_FALSE(db.Open(folder.HostPath("garbage.db")));
    EXPECT_FALSE(db.GetError().empty());
    EXPECT_TRUE(db.IsClosed());
    EXPECT_EQ(-1, db.Exec("create table y(a integer)"));
    EXPECT_EQ(nullptr, db.GetTable("select 1"));
    EXPECT_EQ(TRUE, db.CloseIfOpen());
    EXPECT_EQ(std::string(4096, '\x5a'), folder.Read("garbage.db")) << "left untouched";
}

TEST(SqliteDBWrapper, TheDestructorClosesTheConnectionAndItsLocks) {
    testkit::ClientFolder folder;
    const std::string file = folder.HostPath("locked.db");
    {
        CSqliteDB setup;
        ASSERT_TRUE(setup.Open(file));
        ASSERT_EQ(0, setup.Exec("create table z(a integer)"));
    }
    auto pHolder = std::make_unique<CSqliteDB>();
    ASSERT_TRUE(pHolder->Open(file));
    ASSERT_EQ(0, pHolder->Exec("BEGIN EXCLUSIVE"));
    ASSERT_EQ(0, pHolder->Exec("insert into z values(1)"));
    CSqliteDB other;
    EXPECT_FALSE(other.Open(file)) << "locked while the first connection lives";
    pHolder.reset();  // an open transaction ends with the connection
    ASSERT_TRUE(other.Open(file));
    EXPECT_EQ(0, other.Exec("insert into z values(2)"));
    SqliteTable* pTable = other.GetTable("select count(*) from z");
    ASSERT_NE(nullptr, pTable);
    EXPECT_EQ("1", pTable->Cell(0, 0)) << "the uncommitted row went with the connection";
}

}  // namespace
