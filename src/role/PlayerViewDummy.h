// The preview of the player-view windows: the dummy they draw and the id of
// the player whose details they asked the server for.
#pragma once

#include "platform/core/Types.h"

class CDummy;

CDummy* GetPlayerViewDummy();
OBJID GetPlayerViewQueryId();
void SetPlayerViewQueryId(OBJID id);
