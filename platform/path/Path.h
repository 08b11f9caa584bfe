// A path of steps as the path library hands it back: one direction 0..7 per
// step, in the map's numbering (steps (0,1), (-1,1), (-1,0), (-1,-1), (0,-1),
// (1,-1), (1,0), (1,1)), read from the start with a cursor.
#pragma once

#include "platform/core/Types.h"

class IPath {
public:
    virtual void Release() = 0;
    // Puts the read cursor back on the first step; the steps stay.
    virtual void Reset() = 0;
    // The number of steps; new steps read as -1 until they are set.
    virtual void SetStepCount(int nCount) = 0;
    virtual int GetStepCount() = 0;
    // Out-of-range indexes are ignored (set) or give -1 (get).
    virtual void SetStep(int nIndex, int nDir) = 0;
    virtual int GetStep(int nIndex) = 0;
    // The step under the cursor, then the cursor moves on; -1 past the end.
    virtual int GetNextStep() = 0;

protected:
    virtual ~IPath() = default;
};

IPath* PathCreateNew();
