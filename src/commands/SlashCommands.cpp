// Client commands typed into the chat line by game masters.
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "effects/SkyLayerEffect.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "items/RolePercentSetting.h"
#include "items/TimingStore.h"
#include "map/GameMap.h"
#include "map/3DBattleMap.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "views/ScriptStreamMgr.h"
#include "views/WeddingMgr.h"

namespace {

// "BattleMapCamera <path> <battle id>" shows the battle map under the
// camera path's last key frame; without its arguments the world comes back.
void RunBattleMapCamera(const char* pszLine) {
    IRoleDataEx* pData = RoleDataQueryEx();
    if (!pData) return;
    char szWord[64] = "";
    char szPath[256] = "";
    unsigned int uBattle = 0;
    if (std::sscanf(pszLine, "%63s %255s %u", szWord, szPath, &uBattle) != 3) {
        CMyBitmap::GameCameraSetType(0);
        pData->QueryInfo93(0);
        return;
    }
    pData->QueryInfo93(0);
    pData->QueryInfo93(1);
    C3DBattleMap* pMap = GetBattleMap();
    if (!pMap) return;
    pMap->Create(uBattle);
    pMap->SetID(uBattle);
    pMap->SetDocID(uBattle);
    const std::vector<platform::data::CBattleCameraKey>* pPath = pData->QueryInfo89(szPath);
    if (pPath && !pPath->empty()) {
        const platform::data::CBattleCameraKey& key = pPath->back();
        // The key frame holds (p, q, r); the camera takes (p, r, q).
        pMap->SetCameraTarget(
            BattleCamera{key.fEyeP, key.fEyeR, key.fEyeQ, key.fLookP, key.fLookR, key.fLookQ, 0.0f, 0.0f, 0.0f}, 0);
    }
    CMyBitmap::GameCameraSetType(1);
    CMyBitmap::GameCameraSet(0.0f, -10.0f, 0.0f, 2);
    CMyBitmap::GameCameraSet(0.0f, -10.0f, -1000.0f, 1);
    pMap->ResetCameraPath();
}

// "script <name> <block> [<role name>]" plays a block of a script for the
// role of that name in view (nothing when there is none), else for the hero.
// The fields are read with widths: a long word cannot run past its buffer.
void RunScriptCommand(const char* pszLine) {
    char szWord[64] = "";
    char szName[256] = "";
    char szRole[64] = "";
    int nBlock = 0;
    if (std::sscanf(pszLine, "%63s %255s %d %63s", szWord, szName, &nBlock, szRole) < 2) return;
    OBJID idRole = g_objHero.GetID();
    if (szRole[0]) {
        CGameMap* pMap = GetGameMap();
        CPlayer* pRole = pMap && pMap->GetPlayerSet() ? pMap->GetPlayerSet()->GetPlayerByName(szRole) : nullptr;
        if (!pRole) return;
        idRole = pRole->GetID();
    }
    if (CScriptStreamMgr* pStreams = GetScriptStreamMgr()) pStreams->PlayScript(szName, nBlock, TRUE, idRole, 0, 0, 0, 0);
}

// "IntonePerform <type> <level>": the hero intones the magic on foot, ended
// by its role timer after the magic's intonation time.
void RunIntonePerform(const char* pszLine) {
    char szWord[64] = "";
    int nType = 0, nLevel = 0;
    if (std::sscanf(pszLine, "%63s %d %d", szWord, &nType, &nLevel) < 1) return;
    g_objHero.m_objIntone.Start(static_cast<DWORD>(nType), static_cast<DWORD>(nLevel), FALSE, FALSE);
    if (const MagicTypeRecord* pMagic = g_objMagicData.FindMagicType(static_cast<DWORD>(nType), static_cast<DWORD>(nLevel)))
        g_objHero.AddTimer(999999, pMagic->dwDelay);
}

void RunStopIntone(const char* pszLine) {
    char szWord[64] = "";
    int nReason = 0;
    if (std::sscanf(pszLine, "%63s %d", szWord, &nReason) == 2) g_objHero.m_objIntone.End(nReason);
}

// "RolePercent <role id> <percent> [<save>]": with save the percent is first
// stored for the role's look; then it is the role's action speed.
void RunRolePercent(const char* pszLine) {
    char szWord[64] = "";
    unsigned int uRole = 0;
    int nPercent = 0, nSave = 0;
    if (std::sscanf(pszLine, "%63s %u %d %d", szWord, &uRole, &nPercent, &nSave) < 3) return;
    CGameMap* pMap = GetGameMap();
    CPlayer* pRole = pMap && pMap->GetPlayerSet() ? pMap->GetPlayerSet()->GetPlayer(uRole, TRUE) : nullptr;
    if (!pRole) return;
    if (nSave != 0) g_objRolePercentSetting.SetPercent(pRole->m_Info.usLook, nPercent);
    pRole->SetActionSpeed(nPercent, nSave != 0);
}

// "AddSpSuit <id>", "DelSpSuit <id>", "ClrSpSuit": the hero's special suits.
void RunSpecialSuit(const char* pszWord, const char* pszLine) {
    char szWord[64] = "";
    unsigned int uSuit = 0;
    const bool bId = std::sscanf(pszLine, "%63s %u", szWord, &uSuit) == 2;
    CSuitQueue& queue = g_objHero.GetSuitQueue();
    if (std::strcmp(pszWord, "ClrSpSuit") == 0) queue.ClearSuits();
    else if (bId && std::strcmp(pszWord, "AddSpSuit") == 0) queue.AddSuit(uSuit, 0, 0);
    else if (bId) queue.DelSuit(uSuit);
}

// "TimeCount <n>": the timing store restarts off (0), on (1), or off and
// then on (any other n).
void RunTimeCount(const char* pszLine) {
    char szWord[64] = "";
    int n = 0;
    if (std::sscanf(pszLine, "%63s %d", szWord, &n) != 2) return;
    CTimingStore* pStore = GetTimingStore();
    if (n == 0 || n == 1) {
        pStore->Reset(n);
        return;
    }
    pStore->Reset(0);
    pStore->Reset(1);
}

// "leavemap", "tree", "endwedding": the ceremony's leave question, its tree
// and its end; the line still goes on to the server.
void RunWeddingCommand(const char* pszWord) {
    CWeddingMgr* pWedding = GetWeddingMgr();
    if (!pWedding) return;
    if (strcasecmp(pszWord, "leavemap") == 0) pWedding->AskLeaveMap();
    else if (strcasecmp(pszWord, "tree") == 0) pWedding->SendTree();
    else if (strcasecmp(pszWord, "endwedding") == 0) pWedding->SendEnd();
}

}  // namespace

BOOL CMyShellDlg::ProcessSlashCmd(const char* pszLine) {
    if (!pszLine) return FALSE;
    char szWord[64] = "";
    if (std::sscanf(pszLine, "%63s", szWord) != 1) return FALSE;
    if (std::strcmp(szWord, "BattleMapCamera") == 0) {
        RunBattleMapCamera(pszLine);
        return TRUE;
    }
    if (std::strcmp(szWord, "script") == 0) {
        RunScriptCommand(pszLine);
        return TRUE;
    }
    // The intonation commands let the line go on.
    if (strcasecmp(szWord, "IntonePerform") == 0) RunIntonePerform(pszLine);
    if (strcasecmp(szWord, "stopIntone") == 0) RunStopIntone(pszLine);
    if (std::strcmp(szWord, "RolePercent") == 0) RunRolePercent(pszLine);
    if (std::strcmp(szWord, "AddSpSuit") == 0 || std::strcmp(szWord, "DelSpSuit") == 0 ||
        std::strcmp(szWord, "ClrSpSuit") == 0)
        RunSpecialSuit(szWord, pszLine);
    if (std::strcmp(szWord, "TimeCount") == 0) RunTimeCount(pszLine);
    RunWeddingCommand(szWord);
    // Toggles the drifting sky effects; the line still goes on.
    if (std::strcmp(szWord, "skymap") == 0) {
        CSkyLayerEffect* pSky = GetSkyLayerEffect();
        pSky->SetEnable(pSky->IsSwitchedOn() ? 0 : 1);
        return FALSE;
    }
    return FALSE;
}
