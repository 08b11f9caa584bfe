#include "platform/path/AStar.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/path/Path.h"

namespace {

using platform::path::DELTA_X;
using platform::path::DELTA_Y;

constexpr int COST_STRAIGHT = 10;
constexpr int COST_DIAGONAL = 14;

// Octile distance: never more than the real cost, so the first path taken
// from the open list to the target is a cheapest one.
int Heuristic(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    return COST_STRAIGHT * std::max(dx, dy) + (COST_DIAGONAL - COST_STRAIGHT) * std::min(dx, dy);
}

struct OpenEntry {
    int nG;
    int nIndex;
};

// The open list as buckets by f, the cost so far plus the estimate left. The
// estimate is consistent, so a step raises f by 0 to twice its cost and every
// open entry lies within kRing of the lowest f: a ring of buckets holds them.
// Each bucket is a stack, so among equal f the entry pushed last, a deeper
// one, is taken first, which reaches the target with fewer expansions.
constexpr int kRing = 32;
static_assert(kRing > 2 * COST_DIAGONAL, "a step's rise of f must stay inside the ring");

class CAStar : public IAStar {
public:
    CAStar(int nWidth, int nHeight)
        : m_nWidth(nWidth), m_nHeight(nHeight), m_nBudget(nWidth * nHeight) {
        for (int d = 0; d < 8; ++d) m_anStep[d] = DELTA_Y[d] * nWidth + DELTA_X[d];
    }

    void Release() override { delete this; }
    void SetNodeBudget(int nNodes) override { m_nBudget = nNodes > 0 ? nNodes : 1; }
    void Stop(BOOL bStop) override { m_bStop.store(bStop != FALSE, std::memory_order_relaxed); }

    int Search(IAStarCheck* pCheck, int nX0, int nY0, int nX1, int nY1, int /*nMode*/) override {
        m_vecResult.clear();
        if (!pCheck || !Inside(nX0, nY0) || !Inside(nX1, nY1) || Stopped())
            return 0;
        if (nX0 == nX1 && nY0 == nY1)
            return 0;
        Prepare();
        const int nStart = Index(nX0, nY0);
        const int nGoal = Index(nX1, nY1);
        for (auto& bucket : m_aOpen)
            bucket.clear();
        Touch(nStart, 0, -1);
        int nF = Heuristic(nX1 - nX0, nY1 - nY0);
        m_aOpen[nF % kRing].push_back(OpenEntry{0, nStart});
        size_t nOpen = 1;
        int nExpanded = 0;
        while (nOpen) {
            std::vector<OpenEntry>* pBucket = &m_aOpen[nF % kRing];
            while (pBucket->empty())
                pBucket = &m_aOpen[++nF % kRing];
            const OpenEntry cur = pBucket->back();
            pBucket->pop_back();
            --nOpen;
            const size_t nCur = static_cast<size_t>(cur.nIndex);
            if (IsClosed(nCur) || cur.nG != m_vecCell[nCur].nG)
                continue;  // a stale entry of a cell reached more cheaply since
            if (cur.nIndex == nGoal) {
                Collect(nStart, nGoal);
                return static_cast<int>(m_vecResult.size());
            }
            m_vecCell[nCur].nMark = ClosedMark();
            if (++nExpanded > m_nBudget || Stopped())
                break;
            const int x = cur.nIndex % m_nWidth;
            const int y = cur.nIndex / m_nWidth;
            // Away from the edges every neighbour lies inside the grid.
            const bool bInterior = x > 0 && y > 0 && x < m_nWidth - 1 && y < m_nHeight - 1;
            for (int d = 0; d < 8; ++d) {
                const int nx = x + DELTA_X[d];
                const int ny = y + DELTA_Y[d];
                if (!bInterior && !Inside(nx, ny))
                    continue;
                const int n = cur.nIndex + m_anStep[d];
                const Cell& cell = m_vecCell[static_cast<size_t>(n)];
                if (cell.nMark == ClosedMark())
                    continue;
                const int g = cur.nG + ((d & 1) ? COST_DIAGONAL : COST_STRAIGHT);
                if (cell.nMark == SeenMark() && g >= cell.nG)
                    continue;
                if (!pCheck->CanStep(x, y, nx, ny))
                    continue;
                Touch(n, g, d);
                m_aOpen[(g + Heuristic(nX1 - nx, nY1 - ny)) % kRing].push_back(OpenEntry{g, n});
                ++nOpen;
            }
        }
        return 0;
    }

    void FillPath(IPath* pPath) override {
        if (!pPath)
            return;
        pPath->SetStepCount(static_cast<int>(m_vecResult.size()));
        for (size_t i = 0; i < m_vecResult.size(); ++i)
            pPath->SetStep(static_cast<int>(i), m_vecResult[i]);
        pPath->Reset();
    }

private:
    bool Stopped() const { return m_bStop.load(std::memory_order_relaxed); }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }
    int Index(int x, int y) const { return y * m_nWidth + x; }

    // The per-cell tables are made on the first search and then reused: a
    // new stamp marks every cell unseen without clearing them. A cell's mark
    // is its search's stamp twice, plus one once it is closed.
    void Prepare() {
        const size_t n = static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight);
        if (m_vecCell.size() != n) {
            m_vecCell.assign(n, Cell{});
            m_vecDir.assign(n, -1);
            m_nStamp = 0;
        }
        if (++m_nStamp >= kStampLimit) {
            std::fill(m_vecCell.begin(), m_vecCell.end(), Cell{});
            m_nStamp = 1;
        }
    }
    uint32_t SeenMark() const { return m_nStamp << 1; }
    uint32_t ClosedMark() const { return (m_nStamp << 1) | 1u; }
    bool IsClosed(size_t n) const { return m_vecCell[n].nMark == ClosedMark(); }

    void Touch(int n, int g, int nDir) {
        m_vecCell[static_cast<size_t>(n)] = Cell{g, SeenMark()};
        m_vecDir[static_cast<size_t>(n)] = static_cast<int8_t>(nDir);
    }

    void Collect(int nStart, int nGoal) {
        for (int n = nGoal; n != nStart;) {
            const int d = m_vecDir[static_cast<size_t>(n)];
            m_vecResult.push_back(d);
            n = Index(n % m_nWidth - DELTA_X[d], n / m_nWidth - DELTA_Y[d]);
        }
        std::reverse(m_vecResult.begin(), m_vecResult.end());
    }

    int m_nWidth;
    int m_nHeight;
    int m_nBudget;
    int m_anStep[8];  // the cell number's change of each direction
    std::atomic<bool> m_bStop{false};
    // The cost to a cell and its mark side by side: a step reads both at once.
    struct Cell {
        int nG = 0;
        uint32_t nMark = 0;
    };
    static constexpr uint32_t kStampLimit = 1u << 31;
    uint32_t m_nStamp = 0;
    std::vector<Cell> m_vecCell;
    std::vector<int8_t> m_vecDir;
    std::vector<OpenEntry> m_aOpen[kRing];
    std::vector<int> m_vecResult;
};

}  // namespace

IAStar* AStarCreateNew(int nWidth, int nHeight) {
    if (nWidth <= 0 || nHeight <= 0 || nWidth > 65536 || nHeight > 65536)
        return nullptr;
    // Cells are numbered in an int, and so is the default node budget.
    if (static_cast<long long>(nWidth) * nHeight > INT_MAX)
        return nullptr;
    return new CAStar(nWidth, nHeight);
}
