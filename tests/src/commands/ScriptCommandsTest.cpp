#include "commands/ScriptCommands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/MyData.h"
#include "commands/CommandTable.h"
#include "tests/support/ShellKit.h"

namespace {

CMyData& Key(CMyData& data, int nIndex) {
    char szKey[32];
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", nIndex);
    return data[szKey];
}

class ScriptCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { GetScriptCommandLog().Clear(); }
    void TearDown() override { GetScriptCommandLog().Clear(); }
};

TEST_F(ScriptCommandsTest, WindowRequestsKeepTheirKeysAndTexts) {
    struct Case {
        DWORD dwCmd;
        int nTextKey;
        const char* pszText;
        int nIntKey;
        int nValue;
    };
    const Case cases[] = {
        {4032, 0, "intro", 3, 640},     // movie: the name, then position and size
        {4034, 8, "Go on?", 5, 1001},  // step confirmation
        {4035, 8, "Hello", 10, 3003},  // talk window: the look
    };
    for (const Case& c : cases) {
        CMyData data;
        Key(data, c.nTextKey).SetString(c.pszText);
        Key(data, c.nIntKey).SetInt(c.nValue);
        EXPECT_TRUE(OnScriptDataCommand(c.dwCmd, data)) << c.dwCmd;
        const ScriptWindowRequest* pLast = GetScriptCommandLog().GetLast();
        ASSERT_NE(pLast, nullptr);
        EXPECT_EQ(pLast->dwCmd, c.dwCmd);
        EXPECT_EQ(pLast->strText, c.pszText);
        EXPECT_EQ(pLast->nKey[c.nIntKey], c.nValue);
        EXPECT_EQ(pLast->nKey[c.nTextKey], 0) << "the text key is no number";
    }
    CMyData other;
    EXPECT_FALSE(OnScriptDataCommand(4027, other));
    EXPECT_EQ(GetScriptCommandLog().GetAmount(), 3);
}

TEST_F(ScriptCommandsTest, TheRequestListKeepsOnlyTheNewest) {
    for (int i = 0; i < CScriptCommandLog::MAX_REQUESTS + 8; ++i) {
        CMyData data;
        Key(data, 5).SetInt(i);
        Key(data, 9).SetInt(0);
        OnScriptDataCommand(4033, data);  // no dialog of that id: only kept
    }
    EXPECT_EQ(GetScriptCommandLog().GetAmount(), CScriptCommandLog::MAX_REQUESTS);
    EXPECT_EQ(GetScriptCommandLog().GetLast()->nKey[5], CScriptCommandLog::MAX_REQUESTS + 7);
}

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
