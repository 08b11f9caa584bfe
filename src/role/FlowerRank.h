// The flower rank a player may hold: two rank pairs of two bytes each and
// the title they give.
#pragma once

#include "platform/core/Types.h"

class CFlowerRank {
public:
    virtual ~CFlowerRank() = default;
    virtual void SetRankA(BYTE ucRank, BYTE ucKind) {
        m_ucRankA[0] = ucRank;
        m_ucRankA[1] = ucKind;
    }
    virtual void SetRankB(BYTE ucRank, BYTE ucKind) {
        m_ucRankB[0] = ucRank;
        m_ucRankB[1] = ucKind;
    }
    BYTE GetRankA(int nIndex) const { return nIndex == 0 ? m_ucRankA[0] : m_ucRankA[1]; }
    BYTE GetRankB(int nIndex) const { return nIndex == 0 ? m_ucRankB[0] : m_ucRankB[1]; }
    // The title id (0: none).
    virtual DWORD GetTitle() const { return m_dwTitle; }
    void SetTitle(DWORD dwTitle) { m_dwTitle = dwTitle; }

private:
    BYTE m_ucRankA[2] = {0, 0};
    BYTE m_ucRankB[2] = {0, 0};
    DWORD m_dwTitle = 0;
};
