/*
 * Keeps the directions of a path in a vector and hands them out one at a time through a read
 * cursor.
 */
#include "platform/path/Path.h"

#include <vector>

namespace {

class CPath : public IPath {
public:
    void Release() override { delete this; }
    void Reset() override { m_nCursor = 0; }
    // Old steps are overwritten as well, and a negative count empties the path. The cursor keeps
    // its place, so a path refilled after reading needs Reset before GetNextStep starts at the
    // first step again.
    void SetStepCount(int nCount) override { m_vecStep.assign(nCount > 0 ? static_cast<size_t>(nCount) : 0, -1); }
    int GetStepCount() override { return static_cast<int>(m_vecStep.size()); }
    void SetStep(int nIndex, int nDir) override {
        if (nIndex >= 0 && nIndex < GetStepCount())
            m_vecStep[static_cast<size_t>(nIndex)] = nDir;
    }
    int GetStep(int nIndex) override {
        return nIndex >= 0 && nIndex < GetStepCount() ? m_vecStep[static_cast<size_t>(nIndex)] : -1;
    }
    int GetNextStep() override {
        const int nDir = GetStep(m_nCursor);
        if (m_nCursor < GetStepCount())
            ++m_nCursor;
        return nDir;
    }

private:
    std::vector<int> m_vecStep;
    int m_nCursor = 0;
};

}  // namespace

IPath* PathCreateNew() { return new CPath; }
