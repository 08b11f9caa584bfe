/*
 * Keeps one shared dummy, built on first request, and one player id that is 0 until set.
 */
#include "role/PlayerViewDummy.h"

#include "role/Dummy.h"

namespace {
OBJID s_idPlayerViewQuery = 0;
}  // namespace

CDummy* GetPlayerViewDummy() {
    static CDummy s_objDummy;
    return &s_objDummy;
}

OBJID GetPlayerViewQueryId() { return s_idPlayerViewQuery; }

void SetPlayerViewQueryId(OBJID id) { s_idPlayerViewQuery = id; }
