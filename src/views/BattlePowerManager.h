// The hero's battle power as the monster battle line reads it.
#pragma once

#include "platform/core/Types.h"

class CBattlePowerManager {
public:
    int GetBattleValue() const { return m_nBattleValue; }
    void SetBattleValue(int nValue) { m_nBattleValue = nValue; }

private:
    int m_nBattleValue = 0;
};

CBattlePowerManager* GetBattlePowerManager();
