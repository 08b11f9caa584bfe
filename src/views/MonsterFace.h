// The monster-face view: faces of monsters the hero fights, each with an end time.
#pragma once

#include <map>

#include "platform/core/Types.h"

class CMonsterFace {
public:
    void AddFace(DWORD idMonster, DWORD dwExpire) { m_mapExpire[idMonster] = dwExpire; }
    // Every face entry expires 3,000 ms from now.
    void ExpireFaces();
    // 0 for a face not shown.
    DWORD GetExpireTime(DWORD idMonster) const;
    void Clear() { m_mapExpire.clear(); }

private:
    std::map<DWORD, DWORD> m_mapExpire;
};

CMonsterFace* GetMonsterFace();
