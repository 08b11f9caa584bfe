#include "ui/tasks/MouseEffectMgr.h"

CMouseEffectMgr* GetMouseEffectMgr() {
    static CMouseEffectMgr s_objMgr;
    return &s_objMgr;
}
