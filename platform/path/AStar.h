// The path library's finder: an 8-neighbour A* over a grid of nWidth x nHeight
// cells. Which steps are allowed is the caller's: the finder asks the check
// object for every step it considers. Objects share nothing, so a worker
// thread may search with its own finder while the GUI thread uses another;
// Stop is the one call another thread may make on a finder that searches.
#pragma once

#include "platform/core/Types.h"

class IPath;

class IAStarCheck {
public:
    // May a walker step from one cell to the neighbouring cell?
    virtual BOOL CanStep(int nFromX, int nFromY, int nToX, int nToY) = 0;

protected:
    ~IAStarCheck() = default;
};

class IAStar {
public:
    virtual void Release() = 0;
    // The number of steps of the path found from (x0, y0) to (x1, y1), 0 when
    // there is none within the grid and the node budget. nMode is accepted
    // for the callers' sake; every mode searches the same way.
    virtual int Search(IAStarCheck* pCheck, int nX0, int nY0, int nX1, int nY1, int nMode) = 0;
    // Writes the steps of the last path found into the path.
    virtual void FillPath(IPath* pPath) = 0;
    // At most this many cells are expanded by one search; at least 1.
    virtual void SetNodeBudget(int nNodes) = 0;
    // TRUE: a search under way ends at its next cell with 0, and so does
    // every later one until Stop(FALSE). Safe to call from any thread.
    virtual void Stop(BOOL bStop) = 0;

protected:
    virtual ~IAStar() = default;
};

// Null for a non-positive size and for a grid of more cells than an int counts.
IAStar* AStarCreateNew(int nWidth, int nHeight);

namespace platform::path {
// The step of each direction.
constexpr int DELTA_X[8] = {0, -1, -1, -1, 0, 1, 1, 1};
constexpr int DELTA_Y[8] = {1, 1, 0, -1, -1, -1, 0, 1};
}  // namespace platform::path
