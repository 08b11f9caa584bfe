// The arrows stuck in a role's body: each lives in the body's "arrows" part
// under its id and is taken out once its count has run down, one a second.
#pragma once

#include <vector>

#include "platform/core/Types.h"

class IGame3DEffect;

class CArrowHolder {
public:
    // The body's "arrows" part (null: no arrows can stick).
    void Bind(IGame3DEffect* pArrows) {
        m_pArrows = pArrows;
        m_vecArrow.clear();
    }
    IGame3DEffect* GetBound() const { return m_pArrows; }
    // An arrow of an id stuck for a count of seconds, with its three place values.
    void Shoot(int idArrow, int nCount, int nA, int nB, int nC);
    // The same arrow set by the second form (its place values replace the first's).
    void Shoot2(int idArrow, int nCount, int nA, int nB, int nC);
    // Once every 1000 ms each arrow's count goes down by one; an arrow whose
    // count is already 0 or less leaves the part and is marked -1.
    void Process();

    struct CArrow {
        int idArrow;  // -1 once taken out
        int nCount;
        int nValue[3];
    };
    const std::vector<CArrow>& GetArrows() const { return m_vecArrow; }

private:
    IGame3DEffect* m_pArrows = nullptr;
    std::vector<CArrow> m_vecArrow;
    DWORD m_dwLast = 0;
    BOOL m_bStarted = FALSE;
};
