// Path search: which cells may be entered, the nearest usable cell to an
// unreachable target, the search rectangle and straight-line tests.
#include <climits>
#include <cstdlib>
#include <utility>

#include "base/Assert.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "map/GameMap.h"
#include "platform/data/GameDataSet.h"
#include "platform/path/AStar.h"
#include "platform/path/Path.h"

namespace {

constexpr int ALTITUDE_UNUSABLE = 1000;
constexpr int CLIMB_LIMIT = 25;
constexpr int NEAREST_RINGS = 15;
constexpr DWORD TEXT_CANNOT_CLIMB = 290335;
constexpr DWORD CHANNEL_SYSTEM = 2005;
constexpr DWORD COLOR_NOTICE = 0xff0000;
constexpr DWORD CMD_PATH_AT_START = 1607;

// The step test handed to the path finder for one search.
class AStarCellCheck : public IAStarCheck {
public:
    // Size and search rectangle are copied once here, so a later SetSearchRect does not affect a
    // check already made.
    AStarCellCheck(CGameMap* pMap, BOOL bClimb, BOOL bSameLevel, int nLimit)
        : m_pMap(pMap), m_bClimb(bClimb), m_bSameLevel(bSameLevel), m_nLimit(nLimit) {
        m_pMap->GetMapSize(&m_nWidth, &m_nHeight);
        m_pMap->GetSearchRect(&m_rectSearch);
    }

    // The last tests repeat the rules of IsCellUsable. Change both together, or
    // FindNearestUsableCell may pick a target that the search refuses to enter.
    BOOL CanStep(int nFromX, int nFromY, int nToX, int nToY) override {
        if (nToX < 0 || nToY < 0 || nToX > m_nWidth || nToY > m_nHeight)
            return FALSE;
        const int nFrom = FromAltitude(nFromX, nFromY);
        // The limit counts only when neither climbing nor same level is asked for, and 0 switches
        // it off. With a limit of 100, a masked cell at altitude 100 is refused, while one at 99
        // goes on to the tests below.
        if (m_nLimit && !m_bSameLevel && !m_bClimb) {
            if (m_pMap->GetMask(nToX, nToY) && m_pMap->GetAltitude(nToX, nToY) >= m_nLimit) {
                // The search asks about many cells; the walker hears it once.
                if (!m_bNoticed) {
                    // The flag belongs to this object and FindPath makes a new one for each
                    // search, so a new search can give the notice again.
                    m_bNoticed = true;
                    const char* pszText =
                        GameDataSetQuery() ? GameDataSetQuery()->GetStr(TEXT_CANNOT_CLIMB) : nullptr;
                    GetChatMsgManager().AddMsg(pszText ? pszText : "", CHANNEL_SYSTEM, COLOR_NOTICE, 0, 0, 0);
                }
                return FALSE;
            }
        }
        // The map's own usability rule, with the cell read once.
        if (nToX < m_rectSearch.left || nToX > m_rectSearch.right || nToY < m_rectSearch.top ||
            nToY > m_rectSearch.bottom)
            return FALSE;
        int nMask = 0, nAltitude = 0;
        if (!m_pMap->GetCellMaskAltitude(nToX, nToY, &nMask, &nAltitude) || nAltitude >= ALTITUDE_UNUSABLE)
            return FALSE;
        // Same level is tested before climbing, so it wins when both are set. The cell then needs
        // bit 2 of its mask and exactly the altitude stepped from.
        if (m_bSameLevel)
            return nAltitude == nFrom && (nMask & 2) ? TRUE : FALSE;
        if (m_bClimb)
            return nMask == 0 && std::abs(nFrom - nAltitude) <= CLIMB_LIMIT ? TRUE : FALSE;
        return TRUE;
    }

private:
    // The finder asks about the neighbours of one cell in a row: its
    // altitude is read once for them.
    int FromAltitude(int nFromX, int nFromY) {
        if (nFromX != m_nFromX || nFromY != m_nFromY) {
            m_nFromX = nFromX;
            m_nFromY = nFromY;
            m_nFromAltitude = static_cast<SHORT>(m_pMap->GetAltitude(nFromX, nFromY));
        }
        return m_nFromAltitude;
    }

    CGameMap* m_pMap;
    BOOL m_bClimb;
    BOOL m_bSameLevel;
    int m_nLimit;
    int m_nWidth = 0;  // the map does not change size or bounds during a search
    int m_nHeight = 0;
    RECT m_rectSearch{};
    bool m_bNoticed = false;
    // No real cell has this position, so the first call always reads the altitude.
    int m_nFromX = INT_MIN;
    int m_nFromY = INT_MIN;
    int m_nFromAltitude = 0;
};

}  // namespace

// A null rectangle lifts the restriction by using the full int range.
void CGameMap::SetSearchRect(const RECT* pRect) {
    if (pRect)
        m_rectSearch = *pRect;
    else
        m_rectSearch = RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
}

int CGameMap::GetSearchRect(RECT* pRect) const {
    if (!pRect)
        return 0;
    *pRect = m_rectSearch;
    return 1;
}

// All four edges belong to the rectangle: left 10 and right 12 allow x values 10, 11 and 12.
BOOL CGameMap::IsInSearchRect(CMyPos posCell) const {
    return posCell.x >= m_rectSearch.left && posCell.x <= m_rectSearch.right && posCell.y >= m_rectSearch.top &&
           posCell.y <= m_rectSearch.bottom;
}

BOOL CGameMap::IsCellUsable(CMyPos posCell, int nAltitudeFrom, BOOL bClimb, BOOL bSameLevel) {
    if (!IsInSearchRect(posCell))
        return FALSE;
    if (!GetCell(posCell.x, posCell.y))
        return FALSE;
    const int nAltitude = GetAltitude(posCell.x, posCell.y);
    if (nAltitude >= ALTITUDE_UNUSABLE)
        return FALSE;
    const int nMask = GetMask(posCell.x, posCell.y);
    if (bSameLevel)
        return nAltitude == nAltitudeFrom && (nMask & 2) ? TRUE : FALSE;
    // Climbing needs a cell with no mask bits and a height difference of at most 25 either way:
    // from altitude 10, a cell at 35 passes and one at 36 does not.
    if (bClimb) {
        if (nMask)
            return FALSE;
        return std::abs(nAltitudeFrom - nAltitude) > CLIMB_LIMIT ? FALSE : TRUE;
    }
    return TRUE;
}

// Moves posTarget to a replacement when the wanted cell is unusable. If nothing is found it stays
// as it was and the result is FALSE.
BOOL CGameMap::FindNearestUsableCell(CMyPos posFrom, CMyPos& posTarget, BOOL bClimb, BOOL bSameLevel) {
    const int nFrom = static_cast<SHORT>(GetAltitude(posFrom.x, posFrom.y));
    if (IsCellUsable(posTarget, nFrom, bClimb, bSameLevel))
        return TRUE;
    for (int r = 1; r <= NEAREST_RINGS; ++r) {
        for (int d = 0; d < _MAP_DIRECTIONS; ++d) {
            // Each ring tries only the cells straight out in the map's directions at distance r,
            // not its whole border. Smaller rings come first, so the first hit is the nearest of
            // those tried.
            const CMyPos c{posTarget.x + r * _MAP_DELTA_X[d], posTarget.y + r * _MAP_DELTA_Y[d]};
            if (!GetCell(c.x, c.y) || !IsInSearchRect(c))
                continue;
            if (static_cast<SHORT>(GetAltitude(c.x, c.y)) >= ALTITUDE_UNUSABLE)
                continue;
            const int nMask = GetMask(c.x, c.y);
            // Height difference to the start is not compared here, since a cell rings away may be
            // reached by many small steps. The search itself judges each step.
            if ((bSameLevel && (nMask & 2)) || nMask == 0 || !bClimb) {
                posTarget = c;
                return TRUE;
            }
        }
    }
    return FALSE;
}

// Returns the step count of the search and fills the path when it is above 0. posTo is changed to
// the cell really aimed at, so the caller sees a moved target.
int CGameMap::FindPath(IPath* pPath, CMyPos posFrom, CMyPos& posTo, int nMode, IAStar* pAStar, BOOL bClimb,
                       BOOL bSameLevel, int nLimit) {
    if (!pAStar) {
        pAStar = m_pAStar;
        ASSERT(m_pAStar);
    }
    if (!pPath || !pAStar)
        return 0;
    pPath->Reset();
    // Standing on the target counts as a path of one step, without testing whether the cell is
    // usable.
    if (posFrom.x == posTo.x && posFrom.y == posTo.y) {
        pPath->SetStepCount(1);
        return 1;
    }
    if (!FindNearestUsableCell(posFrom, posTo, bClimb, bSameLevel))
        return 0;
    if (posTo.x == posFrom.x && posTo.y == posFrom.y)
        PostCmd(CMD_PATH_AT_START, 5);
    AStarCellCheck check(this, bClimb, bSameLevel, nLimit);
    const int n = pAStar->Search(&check, posFrom.x, posFrom.y, posTo.x, posTo.y, nMode);
    pPath->SetStepCount(n);
    pPath->Reset();
    if (n > 0)
        pAStar->FillPath(pPath);
    return n;
}

// Searches with climbing on and no altitude limit. posTo is a copy here, so a moved target does
// not reach the caller.
int CGameMap::GetPathLength(CMyPos posFrom, CMyPos posTo, int nMode) {
    IPath* pPath = PathCreateNew();
    const int n = FindPath(pPath, posFrom, posTo, nMode, nullptr, TRUE, FALSE, 0);
    pPath->Release();
    return n;
}

// Walks the line with whole-number error steps along its longer axis. From (0,0) to (4,2), nD is
// 4, nd is 2 and nErr starts at 2, so the cells tested are (0,0), (1,0), (2,1) and (3,1).
BOOL CGameMap::IsLinePassable(int nX0, int nY0, int nX1, int nY1) {
    if (nX0 == nX1 && nY0 == nY1)
        return TRUE;
    const bool bSteep = std::abs(nY1 - nY0) > std::abs(nX1 - nX0);
    // (major, minor) of each end.
    int a0 = bSteep ? nY0 : nX0, b0 = bSteep ? nX0 : nY0;
    int a1 = bSteep ? nY1 : nX1, b1 = bSteep ? nX1 : nY1;
    // The loop only counts upwards, so the ends trade places when needed; both coordinates must be
    // swapped together.
    if (a0 > a1) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    const int nD = a1 - a0;
    const int nd = std::abs(b1 - b0);
    const int nStep = b1 > b0 ? 1 : -1;
    int nErr = nD / 2;
    int b = b0;
    for (int a = a0; a < a1; ++a) {
        const int x = bSteep ? b : a;
        const int y = bSteep ? a : b;
        // Only the low eight bits of the mask block the line.
        if (GetMask(x, y) & 0xFF)
            return FALSE;
        nErr -= nd;
        if (nErr < 0) {
            b += nStep;
            nErr += nD;
        }
    }
    return TRUE;
}
