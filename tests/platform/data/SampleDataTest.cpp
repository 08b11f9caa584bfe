// The demo's data set in data/sample must load without a single complaint.
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "tests/platform/data/DataTestKit.h"

namespace platform::data {
namespace {

// Points the data libraries at the sample folder for the length of one test. Members are built in
// the order they are declared, so log already exists when the constructor body reloads the
// libraries.
class SampleDataTest : public ::testing::Test {
protected:
    // The old home folder is read in the initializer, before the body replaces it.
    SampleDataTest() : m_oldHome(HomeFolder()) {
        SetHomeFolder(VARNEL_SAMPLE_DIR);
        ReloadDataLibraries();
    }
    // The second reload matters as much as the folder: without it, later tests would still get
    // answers loaded from the sample.
    ~SampleDataTest() override {
        SetHomeFolder(m_oldHome);
        ReloadDataLibraries();
    }
    datatest::LogCapture log;

private:
    std::string m_oldHome;
};

TEST_F(SampleDataTest, LoadsCleanlyAndAnswers) {
    IGameDataSet* data = GameDataSetQuery();
    EXPECT_STRNE("", data->GetStr(100116));
    EXPECT_STREQ("English", data->GetLanguage());
    EXPECT_NE(nullptr, data->GetDataAni("ani/Control.Ani", "PublicSelectD", 1, 30000));
    EXPECT_NE(nullptr, data->GetDataAni("ani/common.ani", "SimpleShadow", 0, 30000));
    EXPECT_NE(nullptr, RoleDataQuery()->QueryInfo10(400002));
    EXPECT_NE(nullptr, RoleDataQuery()->QueryAni68(1050001, 0));
    EXPECT_NE(nullptr, RoleDataQuery()->QueryInfo86("Icon_Poison", 0));
    EXPECT_NE(nullptr, RoleDataQuery()->QueryInfo79(0, 0));
    EXPECT_EQ(2, RoleDataQuery()->GetTipPageCount());
    EXPECT_EQ(1, RoleDataQueryEx()->QueryInfo37("10004"));
    EXPECT_STREQ("5", QueryClientDataMgr()->QueryStrData()->GetText(220188));
    EXPECT_TRUE(QueryClientDataMgr()->QueryItemKindData()->IsKind("Expcrystal", 1090001));
    EXPECT_EQ(12u, QueryClientDataMgr()->QuerySetupData()->GetCurrent()->dwWord3);
    // Read last, so that lines logged while the queries above run count too. Each line becomes its
    // own failure, which shows all complaints in one run.
    for (const std::string& line : log.Lines()) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace platform::data
