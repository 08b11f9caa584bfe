/*
 * Writes the defence tips into caller-supplied buffers, either from given numbers or from the
 * hero's current values.
 */
#include "ui/character/DefenceTips.h"

#include "base/GameTextFormat.h"
#include "hero/Hero.h"

void FormatDefenceTip(char* pszBuf, int nSize, int nOwn, int nEquip, int nBonus, int nTotal) {
    FormatGameText(pszBuf, nSize, GameText(340010), {nOwn, nEquip, nBonus, nTotal});
}

void FormatMagicDefenceTip(char* pszBuf, int nSize, int nOwn, int nEquip, int nBonus, int nTotal) {
    FormatGameText(pszBuf, nSize, GameText(340011), {nOwn, nEquip, nBonus, nTotal});
}

// Both buffers must hold nSize bytes. The totals come from the hero's own getters and are not
// summed here, so truncated parts need not add up to them.
void FormatHeroDefenceTips(char* pszDefence, char* pszMagic, int nSize) {
    const int nBonus = static_cast<int>(g_objHero.GetEffectDefenceBonus());
    FormatDefenceTip(pszDefence, nSize, g_objHero.m_nOwnDefence, static_cast<int>(g_objHero.GetEquipDefence()), nBonus,
                     g_objHero.GetDefence());
    FormatMagicDefenceTip(pszMagic, nSize, g_objHero.m_nOwnMagicDefence,
                          static_cast<int>(g_objHero.GetEquipMagicDefence()), nBonus, g_objHero.GetMagicDefence());
}
