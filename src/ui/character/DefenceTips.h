// The tips of the character pages' defence and magic defence values: the
// own part, the equipment's, the effects' bonus and the total.
#pragma once

#include <cstddef>

// Text 340010 for the defence and 340011 for the magic defence, each with
// (own, equipment, effect bonus, total); empty when a text does not fit.
void FormatDefenceTip(char* pszBuf, int nSize, int nOwn, int nEquip, int nBonus, int nTotal);
void FormatMagicDefenceTip(char* pszBuf, int nSize, int nOwn, int nEquip, int nBonus, int nTotal);
// Both tips of the hero, each part truncated to an integer.
void FormatHeroDefenceTips(char* pszDefence, char* pszMagic, int nSize);
