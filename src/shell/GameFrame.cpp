#include "shell/GameFrame.h"

#include "base/CrashGuard.h"
#include "map/GameMap.h"

void GameProcess() {
    DEBUG_TRY
    GetGameMap()->Process(0);
    DEBUG_CATCH("GameProcess")
}

void GameShow() {
    DEBUG_TRY
    GetGameMap()->Show(FALSE);
    DEBUG_CATCH("GameShow")
}
