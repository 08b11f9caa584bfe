#include "ui/creatures/CreatureDialogs.h"

#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemBestionAttr.h"
#include "ui/creatures/DlgBestionMain.h"

BOOL CDlgBestionMain::CanFeed() const {
    int nMinStars = std::atoi(GameText(290181));
    if (nMinStars <= 0) nMinStars = 35;
    int nCandidates = 0;
    CHero& hero = g_objHero;
    for (int i = 0; i < 64; ++i) {
        CPet* pPet = hero.GetPetAt(i, 0);
        if (!pPet) break;
        const CItem* pItem = hero.FindItem(pPet->GetItemId(), false);
        const CItemBestionAttr* pAttr = pItem ? pItem->GetBestionAttr() : nullptr;
        const int nScore = pAttr ? static_cast<int>(pAttr->dwF5) : 0;
        const int nStars = nScore >= 1000 ? nScore / 1000 : 0;
        if (pItem && pItem->GetTypeID() % 10 == 1 && nStars >= nMinStars) ++nCandidates;
    }
    return nCandidates >= 2;
}

BOOL CDlgBestionMain::CheckFeedCrystal() const {
    int nMinLevel = 20;
    GetLevelData().GetLevel("ROLE", "FeedExpcrystal_MinLevel", &nMinLevel);
    if (g_objHero.GetLevel() >= nMinLevel) return TRUE;
    g_objChatMsgManager.AddMsgById(140864, 2005, 0xFF0000, 0, 0, 0);
    return FALSE;
}

void CDlgBatchHatch::SubmitHatch() {
    if (m_idItem == 0) {
        PostCmd(1197, 161482);
        m_idShownItem = 0;
        return;
    }
    m_nSubmitted = 0;
}
