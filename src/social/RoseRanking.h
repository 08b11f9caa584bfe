// The rose ranking of the rose ranking window (dialog 614): the hero's four
// ranks as the ranking answers gave them (red rank, then its second value,
// the white rank and its second value; 0 when unranked).
#pragma once

class CRoseRanking {
public:
    void GetRanks(int& n1, int& n2, int& n3, int& n4) const {
        n1 = m_anRank[0], n2 = m_anRank[1], n3 = m_anRank[2], n4 = m_anRank[3];
    }
    void SetRanks(int n1, int n2, int n3, int n4) {
        m_anRank[0] = n1, m_anRank[1] = n2, m_anRank[2] = n3, m_anRank[3] = n4;
    }

private:
    int m_anRank[4] = {};
};
