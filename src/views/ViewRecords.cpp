/*
 * Holds the single instances behind three accessors, each made on first call and returned by
 * reference, so callers share changes.
 */
#include "views/KeyedRecords.h"
#include "views/MiniMapTarget.h"
#include "views/XpBurstList.h"

CKeyedRecords& GetKeyedRecords() {
    static CKeyedRecords s_objRecords;
    return s_objRecords;
}

CMiniMapTarget& GetMiniMapTarget() {
    static CMiniMapTarget s_objTarget;
    return s_objTarget;
}

std::vector<DWORD>& GetXpBurstList() {
    static std::vector<DWORD> s_vecRole;
    return s_vecRole;
}
