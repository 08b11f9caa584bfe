/*
 * Builds the request to enter or leave an instance mission and handles its result. Process looks
 * up the dungeon in the client tables and the mission in the join list, so that list must have
 * been received first. For the hero's own result it updates teleport and mission type in the
 * manager and writes a chat line, then posts the window commands. A result for another role posts
 * only one command.
 */
#include "messages/MsgDungeon2223.h"

#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "platform/data/ClientData.h"
#include "views/MissionManager.h"

namespace {

constexpr DWORD kChannelSystem = 2005;
constexpr DWORD kColourRed = 0xff0000;

struct ResultText {
    int nResult;
    DWORD idText;
    DWORD dwWindowCmd;  // 0: none
};
// Each row ties a result to its chat text and, for 0 to 2, to a window command. A result with no
// row prints nothing.
constexpr ResultText kResultText[] = {{0, 280016, 41},  {1, 280017, 40},  {2, 280018, 41},  {-1, 280011, 0},
                                      {-2, 280012, 0},  {-3, 280013, 0},  {-4, 280014, 0},  {-5, 280015, 0},
                                      {-6, 280110, 0},  {-7, 280111, 0}};

void AddLine(const char* pszText) { g_objChatMsgManager.AddMsg(pszText, kChannelSystem, kColourRed, 0, 0, 0); }

}  // namespace

BOOL CMsgDungeon2223::Create(int nAction, WORD usMission, OBJID idRole, int nResult) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, static_cast<WORD>(nAction));
    msgbuild::PutWord(m_bufMsg + 6, usMission);
    msgbuild::PutDword(m_bufMsg + 12, idRole);
    msgbuild::PutDword(m_bufMsg + 20, static_cast<DWORD>(nResult));
    return TRUE;
}

void CMsgDungeon2223::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const WORD usAction = reader.U16(4);
    const WORD usMission = reader.U16(6);
    const WORD usDungeon = reader.U16(8);
    const OBJID idRole = reader.U32(12);
    const int nResult = reader.I32(20);
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CInstanceInfo* pDungeon = pData ? pData->GetTable80()->Find(DWORD{usDungeon}) : nullptr;
    CMissionManager* pMgr = GetMissionManager();
    // The join list (list 2) holds the missions the hero may enter.
    const CMissionManager::CListEntry* pEntry = pMgr->FindListEntry(usMission, false);
    // Both pointers are used below without further checks. As this comes before the role check, an
    // unknown dungeon or mission posts no command even for another role.
    if (!pDungeon || !pEntry) return;
    if (idRole != g_objHero.GetID()) {
        PostCmd(3820, 0);
        return;
    }
    // Action 2 resets teleport and mission type whatever the result is; the result just chooses
    // the text.
    if (usAction == 2) {
        pMgr->SetTeleport(0, 0, 0);
        pMgr->SetMissionType(0);
        AddLine(GameText(nResult == 1 ? 280019 : 280020));
    } else {
        for (const ResultText& row : kResultText) {
            if (row.nResult != nResult) continue;
            char szLine[256] = {};
            // Text 280017 takes three arguments with the VIP level first, the others take the
            // hero's name and the dungeon's name. The lists must match the placeholders of the
            // texts.
            const BOOL bFormatted =
                row.idText == 280017
                    ? FormatGameText(szLine, sizeof(szLine), GameText(row.idText),
                                     {static_cast<unsigned>(g_objHero.GetVipInfo().dwLevel), g_objHero.GetName(),
                                      pDungeon->strName.c_str()})
                    : FormatGameText(szLine, sizeof(szLine), GameText(row.idText),
                                     {g_objHero.GetName(), pDungeon->strName.c_str()});
            // A failed or empty format drops the line, but the window command of the row is still
            // posted.
            if (bFormatted && szLine[0]) AddLine(szLine);
            if (row.dwWindowCmd) PostCmd1126(row.dwWindowCmd, 0);
            break;
        }
        // Results 0 to 2 store the entry's time and the mission. Negative results leave teleport
        // and mission type as they were.
        if (nResult >= 0 && nResult <= 2) {
            pMgr->SetTeleport(1, static_cast<int>(pEntry->dwTime), static_cast<int>(usMission));
            pMgr->SetMissionType(usDungeon);
        }
    }
    PostCmd(3824, 0);
    PostCmd(3820, 0);
}
