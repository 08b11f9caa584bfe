// Fields of a player that messages fill and other code reads, and the objects
// a player creates on first request.
#define MY_SOURCE_FILE "3DROLE\\Player"
#include <algorithm>

#include "base/Assert.h"
#include "gui/TimeNow.h"
#include "map/GameMap.h"
#include "role/Player.h"
#include "social/SyndicateManager.h"

void CPlayer::SetBoothText(const char* pszText, int nDuration) {
    if (!pszText)
        return;
    m_strBoothText = pszText;
    m_nBoothEnd = nDuration > 0 ? static_cast<int>(GetTimeNow()) + nDuration : nDuration;
}

void CPlayer::BlockCells(int nSet, int nFront, int nBack, int nLeft, int nRight) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    if (nSet) {
        m_nBlockExtent[0] = nFront;
        m_nBlockExtent[1] = nBack;
        m_nBlockExtent[2] = nLeft;
        m_nBlockExtent[3] = nRight;
    } else if (m_nBlockExtent[0] == 0 && m_nBlockExtent[1] == 0 && m_nBlockExtent[2] == 0 &&
               m_nBlockExtent[3] == 0) {
        return;
    }
    const int d = ((m_Info.nDir % 8) + 8) % 8;
    const int nDirs[4] = {d, (d + 4) % 8, (d + 6) % 8, (d + 2) % 8};
    const CMyPos cell = m_Info.posCell;
    int nMinX = 0, nMaxX = 0, nMinY = 0, nMaxY = 0;
    for (int i = 0; i < 4; ++i) {
        const int x = cell.x + m_nBlockExtent[i] * _DELTA_X[nDirs[i]];
        const int y = cell.y + m_nBlockExtent[i] * _DELTA_Y[nDirs[i]];
        nMinX = i == 0 ? x : std::min(nMinX, x);
        nMaxX = i == 0 ? x : std::max(nMaxX, x);
        nMinY = i == 0 ? y : std::min(nMinY, y);
        nMaxY = i == 0 ? y : std::max(nMaxY, y);
    }
    for (int y = nMinY; y <= nMaxY; ++y)
        for (int x = nMinX; x <= nMaxX; ++x)
            pMap->SetCellBlock(x, y, nSet ? 1 : 0);
}

CSyndicateManager* CPlayer::GetSynMgr() {
    if (!m_pSynMgr) {
        m_pSynMgr = new (std::nothrow) CSyndicateManager;
        if (!m_pSynMgr) {
            ASSERT(m_pSynMgr);
            return nullptr;
        }
    }
    m_pSynMgr->SetOwnerId(m_Info.idOwner != 0 ? m_Info.idOwner : m_Info.id);
    return m_pSynMgr;
}

#undef MY_SOURCE_FILE
