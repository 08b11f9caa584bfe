/*
 * Builds requests and handles answers for the sacrifice feature. Action 1 rebuilds the corps war
 * marks from a list of roles; the others mostly turn a result into a posted command, and all of
 * those but action 4 require the hero's id at 8.
 */
#include "messages/MsgSacrifice1035.h"

#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/SacrificeRequester.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "views/CorpsWarManager.h"

BOOL CMsgSacrifice1035::Create(int nAction, DWORD dwValue8, DWORD dwValue12) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, static_cast<WORD>(nAction));
    // Process reads this same word as the number of entries when the action is 1.
    msgbuild::PutWord(m_bufMsg + 6, 1);
    msgbuild::PutDword(m_bufMsg + 8, dwValue8);
    msgbuild::PutDword(m_bufMsg + 12, dwValue12);
    return TRUE;
}

void CMsgSacrifice1035::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const WORD usAction = reader.U16(4);
    const DWORD dwValue8 = reader.U32(8), dwValue12 = reader.U32(12), dwValue16 = reader.U32(16);
    // Has no meaning for action 1, whose first entry starts at 8.
    const bool bForHero = dwValue8 != 0 && dwValue8 == g_objHero.GetID();
    switch (usAction) {
        case 1: {
            CCorpsWarManager* pWar = GetCorpsWarManager();
            // Cleared before the entries are read, so each list replaces the last and an empty one
            // leaves no marks.
            pWar->ClearMarks();
            const OBJID idHeroSyn = g_objHero.GetSynInfo().idSyn;
            const unsigned nEntries = reader.Count(reader.U16(6), ENTRY_AT, ENTRY_SIZE);
            for (unsigned i = 0; i < nEntries; ++i) {
                const unsigned nAt = ENTRY_AT + i * ENTRY_SIZE;
                const OBJID idRole = reader.U32(nAt);
                const OBJID idSyn = reader.U32(nAt + 4);
                // Skips the hero and members of the hero's syndicate. The zero test keeps a hero
                // without one from skipping all others who have none.
                if (idRole == g_objHero.GetID() || (idHeroSyn != 0 && idSyn == idHeroSyn)) continue;
                // Tested after the skip, so skipped entries take no room from the limit.
                if (pWar->GetMarkCount() >= CCorpsWarManager::MAX_MARKS) break;
                const CCorpsWarManager::CMarkRecord mark{idRole, reader.U32(nAt + 8), 0, 0};
                pWar->AddMark(&mark);
            }
            break;
        }
        case 2:
            if (bForHero) PostCmd(1475, dwValue16);
            break;
        case 3:
            if (bForHero) PostCmd(1474, dwValue16);
            break;
        case 4: PostCmd(1472, 0); break;
        case 5:
        case 6:
            // Shares the command of action 3 but shifts the value by 1000: 7 is posted as 1007.
            if (bForHero) PostCmd(1474, dwValue16 + 1000);
            break;
        case 7:
            if (!bForHero) break;
            // Both values are stored before the command that announces them.
            GetSacrificeMgr()->SetFirst(dwValue12);
            GetSacrificeMgr()->SetSecond(dwValue16);
            PostCmd(1473, 0);
            break;
        case 8:
            if (!bForHero) break;
            // Both 1 and 0 show a text, but only 1 also posts the command, with all bits set in
            // place of the 0 used by action 7.
            if (dwValue12 == 1) {
                g_objChatMsgManager.AddMsg(GameText(127583), 2005, 0xffffff, 0, 0, 0);
                PostCmd(1473, static_cast<DWORD>(-1));
            } else if (dwValue12 == 0) {
                g_objChatMsgManager.AddMsg(GameText(127584), 2005, 0xffffff, 0, 0, 0);
            }
            break;
        default: break;
    }
}
