#include "commands/ScriptCommands.h"

#include <gtest/gtest.h>

#include "commands/CommandTable.h"
#include "tests/support/ShellKit.h"

namespace {

class ScriptCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { GetScriptCommandLog().Clear(); }
    void TearDown() override { GetScriptCommandLog().Clear(); }
};

TEST_F(ScriptCommandsTest, TheMainWindowRunsTheDialogAndNameCommands) {
    testkit::ShellKit kit;
    for (DWORD dwCmd : {4005u, 4006u, 4040u})
        EXPECT_NE(GetCommandTable().FindBody(CMD_STAGE_MYMESSAGE, dwCmd), nullptr) << dwCmd;
    GetCommandTable().FindBody(CMD_STAGE_MYMESSAGE, 4040)(kit.Dlg(), 0);
    EXPECT_EQ(GetScriptCommandLog().m_nNameDisplay, 0);
    GetCommandTable().FindBody(CMD_STAGE_MYMESSAGE, 4005)(kit.Dlg(), 0);
    GetCommandTable().FindBody(CMD_STAGE_MYMESSAGE, 4006)(kit.Dlg(), 0);
    // A second command no handler takes is kept.
    kit.Dlg().OnCommand2(77001);
    EXPECT_EQ(GetScriptCommandLog().m_dwLastCommand2, 77001u);
}

}  // namespace
