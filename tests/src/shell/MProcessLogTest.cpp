// The process manager's log file: its name by client kind, the "@@ " lines
// cut at 1,023 characters, and nothing while logging is off.
#include <gtest/gtest.h>

#include <string>

#include "hero/KeyedDataMgr.h"
#include "shell/MProcessManager.h"
#include "tests/support/ClientFolder.h"

namespace {

class MProcessLogTest : public ::testing::Test {
protected:
    // The manager, the keyed data and the child index are shared by the whole process, so logging
    // or a child identity left on would change the next test's file.
    void TearDown() override {
        CMProcessManager::Instance()->Reset();
        GetKeyedDataMgr()->SetMainClient(TRUE);
        g_nChildIndex = 0;
    }
    testkit::ClientFolder m_folder;
};

TEST_F(MProcessLogTest, WritesLinesOnlyWhileLogging) {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    pMgr->Log("off");
    EXPECT_FALSE(m_folder.Exists("MainAccount.log"));
    pMgr->SetLogging(1);
    // The percent signs must come out unchanged: Log takes a finished line, not a format.
    pMgr->Log("first %s %d");
    pMgr->Log("");
    pMgr->Log(nullptr);
    // The limit counts the text alone; "@@ " and the line end come on top of the 1,023 characters.
    pMgr->Log(std::string(1500, 'x').c_str());
    EXPECT_EQ(m_folder.Read("MainAccount.log"), "@@ first %s %d\n@@ " + std::string(1023, 'x') + "\n");
}

TEST_F(MProcessLogTest, ChildWritesItsOwnFile) {
    CCommandRecord record;
    record.nKind = 1;
    record.nChildIndex = 3;
    // The record itself switches logging on, so SetLogging is not called here.
    record.nLogging = 1;
    CMProcessManager::Instance()->SetCommandRecord(record);
    GetKeyedDataMgr()->SetMainClient(FALSE);
    CMProcessManager::Instance()->Log("child");
    EXPECT_EQ(m_folder.Read("ChildAccount_MP3.log"), "@@ child\n");
    EXPECT_FALSE(m_folder.Exists("MainAccount.log"));
}

}  // namespace
