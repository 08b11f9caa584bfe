// Small helpers of the main window's input handlers.
#pragma once

// Rounds to the nearest integer; halves go towards zero (2.5 gives 2, -2.5 gives -2).
int RoundToNearest(float fValue);
// The larger of the absolute x and y differences.
int ChebyshevDistance(int nX1, int nY1, int nX2, int nY2);
