// The bestion main window's two multi-step actions: evolving every eligible
// called-out bestion one after the other, and feeding a bestion.
#include "base/GameTextFormat.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/DlgBestionMain.h"

namespace bv = bestion;

namespace bestion_batch {

constexpr DWORD kRegionBestionGround = 128;
constexpr DWORD kTextFirstStars = 290180, kTextSecondStars = 290181;

int WholeStars(const CItem& item) {
    const int nStar = bv::StarScore(item);
    return nStar >= 1000 ? nStar / 1000 : 0;
}
int NeededStars(DWORD idText, int nDefault) {
    const int n = GameTextNumber(idText);
    return n > 0 ? n : nDefault;
}

}  // namespace bestion_batch

namespace bb = bestion_batch;

BOOL CDlgBestionMain::InBestionGround() {
    const CGameMap* pMap = GetGameMap();
    return pMap && pMap->TestRegionType(g_objHero.GetPosX(), g_objHero.GetPosY(), bb::kRegionBestionGround);
}

int CDlgBestionMain::EvolveKindOf(const CItem& item) {
    const int nStars = bb::WholeStars(item);
    const DWORD dwStage = item.GetTypeID() % 10;
    if (dwStage == 0 && nStars >= bb::NeededStars(bb::kTextFirstStars, 10)) return 1;
    if (dwStage == 1 && nStars >= bb::NeededStars(bb::kTextSecondStars, 35)) return 2;
    return 0;
}

void CDlgBestionMain::CollectEvolveCandidates() {
    m_vecEvolve1.clear();
    m_vecEvolve2.clear();
    for (int i = 0; CPet* pPet = g_objHero.GetPetAt(i, 0); ++i) {
        const CItem* pItem = g_objHero.FindItem(pPet->GetItemId(), true);
        const int nKind = pItem ? EvolveKindOf(*pItem) : 0;
        if (nKind == 1)
            m_vecEvolve1.push_back(pPet->GetItemId());
        else if (nKind == 2)
            m_vecEvolve2.push_back(pPet->GetItemId());
    }
}

void CDlgBestionMain::UpdateEvolveAllButton() {
    if (!InBestionGround()) return;
    CollectEvolveCandidates();
    m_btnEvolveAll.ShowWindow(SW_HIDE);
    if (m_vecEvolve1.size() >= 2) {
        m_ucEvolveKind = 1;
        m_btnEvolveAll.SetBackGroundAni("PetEvoAll");
        m_btnEvolveAll.ShowWindow(SW_SHOW);
    } else if (m_vecEvolve2.size() >= 2) {
        m_ucEvolveKind = 2;
        m_btnEvolveAll.SetBackGroundAni("PetEvo2All");
        m_btnEvolveAll.ShowWindow(SW_SHOW);
    }
}
