/*
 * Hands out one utility set; the static pointer owns it, so callers must not delete it.
 */
#include "views/GameUtilitySet.h"

#include <memory>
#include <new>

CGameUtilitySet* GetGameUtilitySet() {
    static std::unique_ptr<CGameUtilitySet> s_pSet;
    if (!s_pSet) s_pSet.reset(new (std::nothrow) CGameUtilitySet);
    return s_pSet.get();
}
