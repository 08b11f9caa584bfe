// The hero's own card for the chat partner library.
#include "hero/Hero.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "shell/MyShellDlg.h"

void CMyShellDlg::SendHeroCard() {
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    if (!pChater) return;
    CHero& hero = g_objHero;
    pChater->ShowPlayerCard(hero.GetName(), hero.GetID(), hero.GetLevel(), static_cast<int>(hero.GetProfession()), 0,
                            hero.GetNobilityRank(), "", "", "", 1, 0, 0, 0, 0, 0);
}
