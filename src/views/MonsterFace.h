// The monster-face view: the kill counts the hero holds per monster key, and
// the faces of monsters the hero fights, each with an end time.
#pragma once

#include <map>

#include "platform/core/Types.h"

class CMonsterFace {
public:
    // Back to the state before login.
    void Reset() { Clear(); }
    // The kill count held for the key, -1 when none is held (the count of a
    // key the client does not hold comes with the monster-face message).
    int AddFace(DWORD idKey, int nAsk) const;
    void SetFaceCount(DWORD idKey, int nCount) { m_mapCount[idKey] = nCount; }
    // Shows the key's face with the count for 3,000 ms.
    void ShowFace(DWORD idKey, int nCount);
    int GetShownCount(DWORD idKey) const;
    // Every face entry expires 3,000 ms from now.
    void ExpireFaces();
    // 0 for a face not shown.
    DWORD GetExpireTime(DWORD idMonster) const;
    void Clear() {
        m_mapExpire.clear();
        m_mapCount.clear();
        m_mapShown.clear();
    }

private:
    std::map<DWORD, DWORD> m_mapExpire;
    std::map<DWORD, int> m_mapCount;
    std::map<DWORD, int> m_mapShown;
};

CMonsterFace* GetMonsterFace();
