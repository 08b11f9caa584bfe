/*
 * Builds invitation requests and passes received ones to the dungeon invite manager. Process reads
 * ten dwords from 8 onwards and lets the action byte decide what they mean; unknown actions do
 * nothing.
 */
#include "messages/MsgDungeonInvite2530.h"

#include <cstring>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "views/DungeonInviteMgr.h"

BOOL CMsgDungeonInvite2530::Create(int nAction, DWORD dwValue0, DWORD dwValue1) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    m_bufMsg[4] = static_cast<char>(nAction);
    msgbuild::PutDword(m_bufMsg + 8, dwValue0);
    msgbuild::PutDword(m_bufMsg + 12, dwValue1);
    return TRUE;
}

void CMsgDungeonInvite2530::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    DWORD dwValue[10];
    for (int i = 0; i < 10; ++i) dwValue[i] = reader.U32(8 + 4 * static_cast<unsigned>(i));
    CDungeonInviteMgr* pMgr = GetDungeonInviteMgr();
    switch (reader.U8(4)) {
        case 0: {
            DWORD dwNine[9];
            // The first value identifies the invitation, so the nine others move down by one:
            // value 1 becomes entry 0.
            for (int i = 0; i < 9; ++i) dwNine[i] = dwValue[i + 1];
            pMgr->AddInvite(dwValue[0], dwNine);
            break;
        }
        case 2: pMgr->PostRemove(dwValue[0]); break;
        case 3: {
            static const DWORD kResultText[] = {310138, 310152, 310151, 310150};
            // The value indexes the four texts, so anything above 3 has to leave before the
            // lookup.
            if (dwValue[1] > 3) break;
            g_objChatMsgManager.AddMsg(GameText(kResultText[dwValue[1]]), 2005, 0xff0000, 0, 0, 0);
            // Only result 0 removes the invitation; results 1 to 3 print their text and keep it.
            if (dwValue[1] == 0) pMgr->PostRemove(dwValue[0]);
            break;
        }
        case 5:
            pMgr->AddEntry(dwValue[0], dwValue[1], dwValue[2], dwValue[3]);
            pMgr->StartForming();
            break;
        case 6: pMgr->EndForming(); break;
        // The first value is multiplied by 1000 for the timer, so 30 becomes 30000.
        case 7: pMgr->SetTimer(dwValue[2], dwValue[0] * 1000); break;
        default: break;
    }
}
