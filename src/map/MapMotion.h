// Small geometry helpers of the map for skill effects and terrain effects.
#pragma once

#include "platform/gfx/MyPos.h"

// The integer part of the distance between two points.
int GetDistance(int nX0, int nY0, int nX1, int nY1);
// Where a move from `from` to `to` at a speed with an acceleration stands at
// time t: 1 (and the end) once it has arrived, else 0.
int MoveAlongLine(int nSpeed, float fAcc, float fTime, CMyPos posFrom, CMyPos posTo, CMyPos* pOut);
// Yaw and pitch from one 3D point (x, y, z) to another.
void GetAngles(const int* pFrom, const int* pTo, float* pOut);
// A terrain effect record's offset turned along (dx, dy): the direction's
// length grows from 16 (along y) to 32 (along x) and is scaled by
// |offset x| / 32. Both offsets are replaced.
void OrientOffset(int nDx, int nDy, CMyPos* pOffset);
