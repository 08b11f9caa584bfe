#include "shell/GameFrame.h"

#include "base/CrashGuard.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"

void GameProcess() {
    DEBUG_TRY
    // Map sounds are heard from where the hero stands.
    CMyPos pos{0, 0};
    g_objHero.GetCurPos(&pos);
    if (IRoleData* pRoleData = RoleDataQuery())
        pRoleData->SetSoundListener(pos.x, pos.y);
    GetGameMap()->Process(0);
    DEBUG_CATCH("GameProcess")
}

void GameShow() {
    DEBUG_TRY
    GetGameMap()->Show(FALSE);
    DEBUG_CATCH("GameShow")
}
