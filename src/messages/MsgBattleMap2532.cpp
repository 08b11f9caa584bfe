/*
 * Turns a received battle-map message into UI commands and fills the packet for a target-pick
 * answer. Process checks the size, takes the first text of the string pack and switches on the
 * action. Actions 3 and 4 first act on the role named in the message and then post window data
 * only if that role is the one the battle map follows. The data travels in a CMyData whose
 * numbered keys SetIndex spells.
 */
#include "messages/MsgBattleMap2532.h"

#include <cstddef>
#include <cstdio>
#include <string>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "map/GameMap.h"
#include "messages/MsgReader.h"
#include "role/GamePlayerSet.h"
#include "views/BattleMap.h"
#include "views/GameUtilitySet.h"

namespace {

constexpr DWORD kCmdTargetPick = 4047;
constexpr int kBattleMapCommand = 40;
constexpr int kMarkResult = 9;

// Null when there is no map, no player set or no such role, so callers need a single test.
CPlayer* RoleInScene(OBJID idRole) {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet ? pSet->GetPlayer(idRole, TRUE) : nullptr;
}

// The key is built from the number: index 4 writes "4_MY_DATA_INT_INDEX".
void SetIndex(CMyData& data, int nIndex, int nValue) {
    char szKey[32];
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", nIndex);
    data[szKey].SetInt(nValue);
}

}  // namespace

CMsgBattleMap2532::CMsgBattleMap2532() : m_pInfo(reinterpret_cast<MsgInfo*>(m_bufMsg)) {
    m_pInfo->unMsgSize = MSG_SIZE;
    m_pInfo->unMsgType = MSG_TYPE;
}

BOOL CMsgBattleMap2532::Create(const char* pBuf, unsigned short usLen) {
    return CreateOfType(pBuf, usLen, MSG_TYPE);
}

BOOL CMsgBattleMap2532::Create(int nAction, unsigned idRequest, unsigned idTarget) {
    m_pInfo->usAction = static_cast<WORD>(nAction);
    m_pInfo->dwValue20 = idRequest;
    m_pInfo->dwValue16 = idTarget;
    return TRUE;
}

void CMsgBattleMap2532::Process(void*) {
    // Fields behind the packet's own size are left over from an earlier one.
    if (GetSize() < offsetof(MsgInfo, ucStrings)) return;
    const CMsgReader reader(*this);
    const std::string strText = reader.GetString(PACK_AT, 0);
    switch (m_pInfo->usAction) {
    case 1:
        PostCmd(4048, 0);
        break;
    case 3: {
        CPlayer* pRole = RoleInScene(m_pInfo->idRole);
        int nFirst = 0, nSecond = 0, nValue = 0;
        char szName[128] = {};
        // All four parts must parse: "10 20 abc 3" gives 10, 20, the name abc and 3. A name with a
        // space in it makes the last %d fail, so sscanf returns 3 and nothing is done. The width
        // 127 leaves room for the terminator in szName.
        if (!pRole || std::sscanf(strText.c_str(), "%d %d %127s %d", &nFirst, &nSecond, szName, &nValue) != 4) break;
        pRole->SetCmdParam(0);
        CommandInfo cmd{};
        cmd.iType = kBattleMapCommand;
        cmd.nDir = -1;
        cmd.nParam = nValue;
        pRole->SetCommand(&cmd, 0);
        if (m_pInfo->idRole != GetBattleMap()->GetFollowedRoleId()) break;
        CMyData data;
        data["3_MY_DATA_INT_INDEX"].SetString(szName);
        SetIndex(data, 4, nFirst);
        SetIndex(data, 5, nSecond);
        PostCmdData(4049, data);
        break;
    }
    case 4: {
        CPlayer* pRole = RoleInScene(m_pInfo->idRole);
        if (!pRole) break;
        int nNumber = 0;
        // A text without a leading number leaves the role alone, but the followed role's window
        // data is still posted below.
        if (std::sscanf(strText.c_str(), "%d", &nNumber) == 1) {
            pRole->SetCmdParam(0);
            // The result is written only while the role still has the command that action 3 gave
            // it, so another command's parameter is not overwritten.
            if (pRole->m_Info.cmdProc.iType == kBattleMapCommand) pRole->m_Info.cmdProc.nParam2 = kMarkResult;
        }
        if (m_pInfo->idRole != GetBattleMap()->GetFollowedRoleId()) break;
        CMyData data;
        SetIndex(data, 6, m_pInfo->dwValue24 == 1 ? 1 : 0);
        PostCmdData(4050, data);
        break;
    }
    case 2:
        // Stored before the post, so the request is in place when the command is handled.
        GetGameUtilitySet()->GetTargetPickRequest().Set(m_pInfo->dwValue24, m_pInfo->dwValue20);
        PostCmd(kCmdTargetPick, 0);
        break;
    default:
        break;
    }
}
