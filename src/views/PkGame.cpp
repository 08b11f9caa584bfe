#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "PkGame"
#include "views/PkGame.h"

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"

namespace {

constexpr int kChannelSystem = 2005;

}  // namespace

CPkGame* GetPkGame() {
    static CPkGame s_game;
    return &s_game;
}

void CPkGame::Start() {
    g_objHero.QueryServerTime(1);
    m_nState = 1;
    m_idMap = 0;
    m_usKills = 0;
    m_bTimeOver = FALSE;
}

void CPkGame::SetRankName(int nIndex, const char* pszName, int nValue) {
    if (!(nIndex >= 0 && nIndex < 3 && pszName != nullptr)) {
        LogAssert("nIndex >=0 && nIndex < 3 && pszName != NULL", __LINE__, MY_SOURCE_FILE);
        return;
    }
    m_rank[nIndex].strName = pszName;
    m_rank[nIndex].nValue = nValue;
}

void CPkGame::ShowRankTip(const char* pszName, int nPlace) {
    DWORD idText = 0;
    if (nPlace <= 3)
        idText = 142430 + static_cast<DWORD>(RandomRange(0, 5));
    else if (nPlace > 10)
        idText = 142450 + static_cast<DWORD>(RandomRange(0, 4));
    else
        idText = 142440 + static_cast<DWORD>(RandomRange(0, 4));
    char szLine[256];
    if (FormatGameText(szLine, sizeof szLine, GameText(idText), {pszName ? pszName : ""}) && szLine[0])
        g_objChatMsgManager.AddMsg(szLine, kChannelSystem, 0xFFFFFF, 0, 0, 0);
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
