/*
 * Ends the hero's defence share with both drop effects; a repeated Stop does nothing.
 */
#include "social/DefenceShare.h"

#include "hero/Hero.h"

void CDefenceShare::Stop() {
    if (!m_bActive) return;
    g_objHero.GetBodyEffect().Add("defencedown");
    g_objHero.GetBodyEffect().Add("mdefencedown");
    m_bActive = FALSE;
}

CDefenceShare* GetDefenceShare() {
    static CDefenceShare s_objShare;
    return &s_objShare;
}
