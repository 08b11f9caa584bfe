/*
 * Works out distances, positions along a line, view angles and turned offsets from plain
 * coordinates, keeping no state. Differences are taken in double or long long so that far apart
 * points do not overflow an int, and results are cut back to whole numbers at the end. The two
 * CGameMap methods only forward to the free functions of the same name.
 */
#include "map/MapMotion.h"

#include <cmath>
#include <climits>
#include <cstdlib>

#include "map/GameMap.h"

namespace {
constexpr float kQuarterTurn = 1.570795f;

// Truncated toward 0 and kept inside the int range.
int MotionTruncToInt(double d) {
    // The negated test also catches a NaN, which compares false with everything and gives 0.
    if (!(d > -2147483648.0)) return d != d ? 0 : INT_MIN;
    if (d >= 2147483647.0) return INT_MAX;
    return static_cast<int>(d);
}

int MotionSignOf(double d) { return d > 0 ? 1 : d < 0 ? -1 : 0; }
}  // namespace

int GetDistance(int nX0, int nY0, int nX1, int nY1) {
    const double dx = static_cast<double>(nX0) - nX1, dy = static_cast<double>(nY0) - nY1;
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

int MoveAlongLine(int nSpeed, float fAcc, float fTime, CMyPos posFrom, CMyPos posTo, CMyPos* pOut) {
    CMyPos out = posTo;
    int nResult = 1;
    const int c = GetDistance(posFrom.x, posFrom.y, posTo.x, posTo.y);
    if (c != 0) {
        // Distance covered is speed times time plus half the acceleration times time squared.
        // Speed 100, acceleration 20 and time 2 give 240.
        const double s = std::trunc((nSpeed + static_cast<double>(fAcc) * fTime * 0.5) * fTime);
        if (s < c) {
            const long long ls = static_cast<long long>(s);
            // Multiplying before dividing keeps the precision: 240 of 500 on the way from (0, 0)
            // to (300, 400) is (144, 192).
            out.x = static_cast<int>(posFrom.x + (static_cast<long long>(posTo.x) - posFrom.x) * ls / c);
            out.y = static_cast<int>(posFrom.y + (static_cast<long long>(posTo.y) - posFrom.y) * ls / c);
            nResult = 0;
        }
    }
    if (pOut) *pOut = out;
    return nResult;
}

void GetAngles(const int* pFrom, const int* pTo, float* pOut) {
    if (!pFrom || !pTo || !pOut) return;
    const double dx = static_cast<double>(pTo[0]) - pFrom[0];
    const double dy = static_cast<double>(pTo[1]) - pFrom[1];
    const double dz = static_cast<double>(pTo[2]) - pFrom[2];
    const double d = dx != 0 ? dx : 1.0;
    // The acute angle to the x axis, which the branches turn into a yaw by quadrant: (1, 1) gives
    // about 0.785, (1, -1) 2.356, (-1, 1) -0.785 and (-1, -1) -2.356.
    const float theta = static_cast<float>(std::atan(std::fabs(dy / d)));
    float fYaw;
    if (dx > 0 && dy < 0)
        fYaw = kQuarterTurn + theta;
    else if (dx >= 0)
        fYaw = kQuarterTurn - theta;
    else if (dy >= 0)
        fYaw = theta - kQuarterTurn;
    else
        fYaw = -kQuarterTurn - theta;
    const double flat = std::sqrt(dx * dx + dy * dy);
    // Straight up or down: a quarter turn.
    float fPitch = flat > 0 ? static_cast<float>(std::atan(std::fabs(dz) / flat)) : (dz != 0 ? kQuarterTurn : 0.0f);
    if (dz < 0) fPitch = -fPitch;
    pOut[0] = fYaw;
    pOut[1] = fPitch;
}

void CGameMap::GetAngles(const int* pFrom, const int* pTo, float* pOut) { ::GetAngles(pFrom, pTo, pOut); }

BOOL CGameMap::MoveAlongLine(int nSpeed, float fAcc, float fTime, CMyPos posFrom, CMyPos posTo, CMyPos* pOut) {
    return ::MoveAlongLine(nSpeed, fAcc, fTime, posFrom, posTo, pOut);
}

void OrientOffset(int nDx, int nDy, CMyPos* pOffset) {
    if (!pOffset) return;
    const double dx = nDx, dy = nDy;
    float r = 0.0f;
    if (nDx == 0)
        r = 0.0f;
    else if (nDy == 0)
        r = 2.0f;
    else
        r = std::fabs(static_cast<float>(dx / dy));
    // The cap keeps the length e between 16 and 32.
    if (r > 2.0f) r = 2.0f;
    const float e = 8.0f * r + 16.0f;
    int g = 0, f = 0;
    if (nDx == 0) {
        f = MotionTruncToInt(e * MotionSignOf(dy));
    } else if (nDy == 0) {
        g = MotionTruncToInt(e * MotionSignOf(dx));
    } else {
        const float len = std::sqrt(static_cast<float>(dx * dx + dy * dy));
        g = MotionTruncToInt(e * dx / len);
        f = MotionTruncToInt(e * dy / len);
    }
    // The old x offset is the scale, so it is read before being overwritten; 0 makes both results
    // 0. With offset x 32 and direction (30, 40), e is 22 and the result is (13, 17).
    const float k = static_cast<float>(std::fabs(static_cast<double>(pOffset->x))) / 32.0f;
    pOffset->x = MotionTruncToInt(static_cast<double>(k) * g);
    pOffset->y = MotionTruncToInt(static_cast<double>(k) * f);
}
