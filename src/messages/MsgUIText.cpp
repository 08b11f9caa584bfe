/*
 * Builds a message of one number, two words and a bounded text, and on receipt passes the same
 * fields to the game UI. Both directions share the offsets 4, 8, 10 and 12, so they must change
 * together.
 */
#include "messages/MsgUIText.h"

#include "base/PostCmd.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "role/GameUI.h"

namespace {
constexpr DWORD kCmdShowRoleSelectInfo = 1933;
}  // namespace

BOOL CMsgUIText::Create(DWORD dwData, WORD usData1, WORD usData2, const char* pszText) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, dwData);
    msgbuild::PutWord(m_bufMsg + 8, usData1);
    msgbuild::PutWord(m_bufMsg + 10, usData2);
    msgbuild::PutBounded(m_bufMsg + 12, TEXT_SIZE, pszText);
    return TRUE;
}

void CMsgUIText::Process(void*) {
    const CMsgReader reader(*this);
    char szText[TEXT_SIZE];
    reader.Text(12, TEXT_SIZE, szText, sizeof szText);
    if (IGameUI* pUI = GetGameUI())
        pUI->SetUIText(static_cast<int>(reader.U32(4)), szText, reader.U16(8), reader.U16(10));
    // Posted even when there is no game UI to take the text.
    PostCmd(kCmdShowRoleSelectInfo, 0);
}
