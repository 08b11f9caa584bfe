// A creature's star rises, kept for the star-merge notice: the new and the
// old star and the creature kind (item type / 10), the latest last.
#pragma once

#include <vector>

class CStarUpNotice {
public:
    enum { MAX_RECORDS = 16 };
    struct CRise {
        int nNewStar;
        int nOldStar;
        int nKind;
    };
    // The oldest rise goes when the list is full.
    void Record(int nNewStar, int nOldStar, int nKind) {
        if (m_vecRise.size() >= MAX_RECORDS) m_vecRise.erase(m_vecRise.begin());
        m_vecRise.push_back({nNewStar, nOldStar, nKind});
    }
    const std::vector<CRise>& GetRises() const { return m_vecRise; }
    void Clear() { m_vecRise.clear(); }

private:
    std::vector<CRise> m_vecRise;
};

inline CStarUpNotice* GetStarUpNotice() {
    static CStarUpNotice s_objNotice;
    return &s_objNotice;
}
