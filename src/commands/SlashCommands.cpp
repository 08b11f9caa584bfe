// Client commands typed into the chat line by game masters.
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "effects/SkyLayerEffect.h"
#include "map/3DBattleMap.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"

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

}  // namespace

BOOL CMyShellDlg::ProcessSlashCmd(const char* pszLine) {
    if (!pszLine) return FALSE;
    char szWord[64] = "";
    if (std::sscanf(pszLine, "%63s", szWord) != 1) return FALSE;
    if (std::strcmp(szWord, "BattleMapCamera") == 0) {
        RunBattleMapCamera(pszLine);
        return TRUE;
    }
    // Toggles the drifting sky effects; the line still goes on.
    if (std::strcmp(szWord, "skymap") == 0) {
        CSkyLayerEffect* pSky = GetSkyLayerEffect();
        pSky->SetEnable(pSky->IsSwitchedOn() ? 0 : 1);
        return FALSE;
    }
    return FALSE;
}
