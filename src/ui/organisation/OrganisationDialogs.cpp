// The steps of the organisation windows' least forms that reach the
// syndicate and totem managers or the role data.
#include "ui/organisation/OrganisationDialogs.h"

#include <string>

#include "base/GameTextFormat.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "social/SyndicateManager.h"

namespace {

CSyndicateManager* HeroSyndicate() { return g_objHero.GetSynMgr(); }

}  // namespace

void CDlgCorpsTotemRank::DoDeregister() {
    CSyndicateManager* pSyn = HeroSyndicate();
    if (!pSyn) return;
    pSyn->ShowTotemEntry(m_nRemovalRow);
    pSyn->QueryTotemList(static_cast<DWORD>(m_nPageIndex));
}

