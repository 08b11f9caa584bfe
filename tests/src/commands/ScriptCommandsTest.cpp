/*
 * Sends the main window a second command that no handler takes and checks that the script command
 * log keeps its number, with the log cleared around each test.
 */
#include "commands/ScriptCommands.h"

#include <gtest/gtest.h>

#include "tests/support/ShellKit.h"

namespace {

class ScriptCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { GetScriptCommandLog().Clear(); }
    void TearDown() override { GetScriptCommandLog().Clear(); }
};

TEST_F(ScriptCommandsTest, TheMainWindowKeepsTheSecondCommandNoHandlerTakes) {
    testkit::ShellKit kit;
    kit.Dlg().OnCommand2(77001);
    EXPECT_EQ(GetScriptCommandLog().m_dwLastCommand2, 77001u);
}

}  // namespace
