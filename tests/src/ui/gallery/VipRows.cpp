// Gallery rows of the VIP windows.
#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "ui/trade/DlgBuyUpgradeOffer.h"
#include "ui/trade/DlgVipBar.h"

GALLERY_ROW(CDlgVipBar, "shown at game start; a VIP level (command 1414) adds the VIP button, up shows a second row") {
    kit.Command(1414, 3);
    kit.Command(895);
    kit.RunFrames(2);
    return &GetDlgVipBar();
}

GALLERY_ROW(CDlgBuyUpgradeOffer, "the level upgrade offered to a level-127 hero for two dragon pearls") {
    const int nLevel = g_objHero.GetLevel();
    g_objHero.SetLevel(127);
    g_objHero.GetItemValues().dwOfflineIncome = 1250;
    g_objHero.GetItemValues().dOfflineIncome = 1.5;
    kit.Command(1825);
    kit.RunFrames(1);
    kit.AtEnd([nLevel] {
        GetDlgBuyUpgradeOffer().ShowWindow(SW_HIDE);
        g_objHero.SetLevel(nLevel);
    });
    return &GetDlgBuyUpgradeOffer();
}
