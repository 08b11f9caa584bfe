// The hero's three currencies, as the user attribute message leaves them:
// gold (kind 4), magic stones (kind 46) and tokens (kind 64).
#pragma once

#include "hero/Hero.h"

namespace testkit {

inline void SetHeroGold(DWORD dwGold) { g_objHero.m_dwMoney3 = dwGold; }
inline void SetHeroStones(DWORD dwStones) { g_objHero.m_dwMoney = dwStones; }
inline void SetHeroTokens(DWORD dwTokens) { g_objHero.m_dwMoney2 = dwTokens; }

inline void SetHeroPurse(DWORD dwGold, DWORD dwStones, DWORD dwTokens) {
    SetHeroGold(dwGold);
    SetHeroStones(dwStones);
    SetHeroTokens(dwTokens);
}

}  // namespace testkit
