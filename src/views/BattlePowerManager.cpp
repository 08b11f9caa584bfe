#include "views/BattlePowerManager.h"

CBattlePowerManager* GetBattlePowerManager() {
    static CBattlePowerManager s_objManager;
    return &s_objManager;
}
