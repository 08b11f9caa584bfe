// Four small rank values of a player in two pairs (0: no rank), and the one
// badge picture that stands for the best of them.
#pragma once

#include "platform/core/Types.h"

class CRankBadge {
public:
    virtual void SetFirstPair(BYTE ucA, BYTE ucB);
    virtual void SetSecondPair(BYTE ucC, BYTE ucD);
    virtual bool HasRank() const;
    // The smallest value wins; on equal values a, then c, then b, then d.
    // 0 without a rank.
    virtual int GetBadgeId() const;
    virtual void Clear();
    virtual void GetRanks(BYTE& ucA, BYTE& ucB, BYTE& ucC, BYTE& ucD) const;
    virtual ~CRankBadge() = default;

private:
    BYTE m_ucA = 0;
    BYTE m_ucB = 0;
    BYTE m_ucC = 0;
    BYTE m_ucD = 0;
};

CRankBadge* CreateRankBadge();
