// The rankings, orderings and filters of the bridge object. They need the
// player set's orderings and the item comparisons; until those exist they
// give the neutral answers below.
#include "role/GameUIImpl.h"

BOOL CGameUI::IsBestOfKind(CItem*) { return FALSE; }
int CGameUI::AutoUseOnRegion() { return 0; }
int CGameUI::AutoUseItem() { return 0; }
void CGameUI::BuildShareRanking() { m_vecShareRank.clear(); }
BOOL CGameUI::ShouldShowPowerHint() { return FALSE; }
int CGameUI::GetRemainingAllowance() { return 0; }
int CGameUI::BoostCreature(int, DWORD) { return 0; }
BOOL CGameUI::ShouldSimplifyRole(CRole*) { return FALSE; }
void CGameUI::MaskBannedWords(char*) {}
int CGameUI::GetLocationCodeByName(const char*) { return GetZero(); }
