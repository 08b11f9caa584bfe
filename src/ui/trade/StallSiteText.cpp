/*
 * Compares the hero's syndicate rank for equality with the leader rank; without a syndicate
 * manager the answer is FALSE.
 */
#include "ui/trade/StallSiteText.h"

#include "hero/Hero.h"
#include "social/SyndicateManager.h"

namespace stallsite {

BOOL HeroLeadsSyndicate() {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    return pSyn && pSyn->GetRank() == kLeaderRank ? TRUE : FALSE;
}

}  // namespace stallsite
