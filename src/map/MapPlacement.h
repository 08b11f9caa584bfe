// The castle placement grid of a map. Until placement is built it holds no
// objects and no conflicts.
#pragma once

#include "platform/core/Types.h"

class CMapPlacement {
public:
    void UpdateConflicts() {}
    void Clear() {}
    void ShowOverlay() {}
    // 1 while no conflict rectangle is held.
    BOOL IsFree() const { return TRUE; }
};
