#include "hero/KeyedDataMgr.h"

CKeyedDataMgr* GetKeyedDataMgr() {
    static CKeyedDataMgr* s_pMgr = new CKeyedDataMgr;
    return s_pMgr;
}
