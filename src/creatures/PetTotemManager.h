// The creature totem manager of the hero's syndicate.
#pragma once

#include "platform/core/Types.h"

class CPetTotemManager {
public:
    // Back to the state before login.
    void Reset() { *this = CPetTotemManager{}; }
    // Set once the hero's data has been asked for at world entry.
    void SetQueryFlag(int nFlag) { m_nQueryFlag = nFlag; }
    int GetQueryFlag() const { return m_nQueryFlag; }
    int GetTotemLevel() const { return m_nTotemLevel; }
    void SetTotemLevel(int nLevel) { m_nTotemLevel = nLevel; }
    // The result of a creature's totem registration: kind, then two values;
    // posts 1422 with the kind.
    void SetRegisterResult(const DWORD* pRecord);
    const DWORD* GetRegisterResult() const { return m_dwRegisterResult; }
    // The totem battle values of the hero's syndicate and of another one.
    void SetOwnBattleValue(DWORD dwValue) { m_dwOwnBattleValue = dwValue; }
    void SetOtherBattleValue(DWORD dwValue) { m_dwOtherBattleValue = dwValue; }
    DWORD GetOwnBattleValue() const { return m_dwOwnBattleValue; }
    DWORD GetOtherBattleValue() const { return m_dwOtherBattleValue; }

private:
    DWORD m_dwRegisterResult[3] = {};
    DWORD m_dwOwnBattleValue = 0;
    DWORD m_dwOtherBattleValue = 0;
    int m_nQueryFlag = 0;
    int m_nTotemLevel = 0;
};

inline CPetTotemManager* GetPetTotemManager() {
    static CPetTotemManager s_objMgr;
    return &s_objMgr;
}
