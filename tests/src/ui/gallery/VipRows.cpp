// Gallery rows of the VIP windows.
#include "creatures/RebornBestionItem.h"
#include "creatures/RebornRecord.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "role/GameUI.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/VipKit.h"
#include "tests/support/Packet.h"
#include "ui/trade/DlgBuyUpgradeOffer.h"
#include "ui/trade/DlgEcoTimeBuy.h"
#include "ui/trade/DlgVip.h"
#include "ui/trade/DlgVipAward.h"
#include "ui/trade/DlgVipShop.h"
#include "ui/trade/DlgVipBar.h"
#include "ui/trade/DlgVipBarPage.h"
#include "ui/trade/DlgVipLevel.h"

GALLERY_ROW(CDlgVipBar, "shown at game start; a VIP level (command 1414) adds the VIP button, up shows a second row") {
    // The VIP level comes before command 895, so the VIP button is already among the bar's buttons
    // when the second row is asked for.
    kit.Command(1414, 3);
    kit.Command(895);
    kit.RunFrames(2);
    return &GetDlgVipBar();
}

// The bar lays itself out every frame and shows the page buttons while its
// buttons fill more than a row: the VIP button's coming and going shows and
// hides them.
GALLERY_ROW(CDlgVipBarPage, "a VIP level (command 1414) gives the bar more buttons than a row: its page buttons beside it") {
    // Shows or hides the page buttons by way of the VIP level: true sends 3, false sends 0. The
    // frame belongs to the step, because the window changes when the bar next lays itself out. It
    // holds the kit by reference, so it must not outlive it.
    auto vipButton = [&kit](bool bShow) {
        kit.Command(1414, bShow ? 3 : 0);
        kit.RunFrames(1);
    };
    vipButton(true);
    // The same lambda goes along with the window, so its showing and hiding can run through the
    // bar rather than through a direct ShowWindow.
    return testkit::GalleryWindow(&GetDlgVipBarPage(), vipButton);
}

GALLERY_ROW(CDlgBuyUpgradeOffer, "the level upgrade offered to a level-127 hero for two dragon pearls") {
    const int nLevel = g_objHero.GetLevel();
    g_objHero.SetLevel(127);
    // Two separate fields whose names differ in their first letters alone: a whole number here, a
    // fraction on the next line. Both are set before command 1825 opens the offer.
    g_objHero.GetItemValues().dwOfflineIncome = 1250;
    g_objHero.GetItemValues().dOfflineIncome = 1.5;
    kit.Command(1825);
    kit.RunFrames(1);
    // The old level is captured by value, because the local variable is gone by the time the
    // clean-up runs.
    kit.AtEnd([nLevel] {
        GetDlgBuyUpgradeOffer().ShowWindow(SW_HIDE);
        g_objHero.SetLevel(nLevel);
    });
    return &GetDlgBuyUpgradeOffer();
}

GALLERY_ROW(CDlgVip, "a VIP-5 hero presses the VIP level window's button (command 519 with 1)") {
    g_objHero.SetVipLevel(5);
    // The data picks the window: 1 leads to CDlgVip, while the next row sends 0 for CDlgVipLevel.
    // The hero's level is set first, so it is in place when the window opens.
    kit.Command(519, 1);
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgVip().ShowWindow(SW_HIDE);
        g_objHero.SetVipLevel(0);
    });
    return &GetDlgVip();
}

GALLERY_ROW(CDlgVipLevel, "a VIP-3 hero asks for the VIP level (command 519 with 0)") {
    g_objHero.SetVipLevel(3);
    kit.Command(519, 0);
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgVipLevel().ShowWindow(SW_HIDE);
        g_objHero.SetVipLevel(0);
    });
    return &GetDlgVipLevel();
}

GALLERY_ROW(CDlgVipAward, "a VIP-2 hero draws from the green wheel, re-rolls once and sees both awards") {
    CDlgVipAward& award = testkit::DrawAtVipWheel(kit, 7);
    // Waits for the result but gives up after 200 frames, so a wheel that never stops cannot hang
    // the gallery.
    for (int n = 0; n < 200 && award.GetState() != CDlgVipAward::STATE_RESULT; ++n) kit.RunFrames(1);
    kit.ClickCtrl(award, CDlgVipAward::IDC_REROLL);
    kit.Command(3217, 1060013);
    // This wait ends at once if the state is still STATE_RESULT, so it relies on the click and
    // command 3217 having moved the window out of the first result.
    for (int n = 0; n < 200 && award.GetState() != CDlgVipAward::STATE_RESULT; ++n) kit.RunFrames(1);
    return &award;
}

GALLERY_ROW(CDlgVipShop, "a VIP-2 hero of level 120 opens the VIP shop with two six-star creatures bought; the cursor on one") {
    const int nLevel = g_objHero.GetLevel();
    g_objHero.SetLevel(120);
    g_objHero.SetVipLevel(2);
    g_objHero.SetToggleValue(1);
    GetKeyedDataMgr()->SetMainClient(1);
    // Received before command 1495, so the shop opens on a client that has already handled the
    // packet.
    kit.Receive(testkit::PacketWriter(1015).U32(2000000).U16(254).Strings({}).Build());
    kit.Command(1495);
    kit.RunFrames(1);
    CDlgVipShop& shop = GetDlgVipShop();
    // FindGoods gives an index into GOODS_TABLE, and that entry names the icon's control. The
    // cursor moves after the window's first frame, and a second frame lets the window respond to
    // it.
    kit.MoveToCtrl(shop, CDlgVipShop::GOODS_TABLE[CDlgVipShop::FindGoods(2, 3)].idIcon);
    kit.RunFrames(1);
    kit.AtEnd([nLevel] {
        GetDlgVipShop().ShowWindow(SW_HIDE);
        g_objHero.SetLevel(nLevel);
        g_objHero.SetVipLevel(0);
        g_objHero.SetToggleValue(0);
        GetKeyedDataMgr()->SetMainClient(0);
        if (IGameUI* pUI = GetGameUI()) pUI->SetDigits(0);
    });
    return &shop;
}

GALLERY_ROW(CDlgEcoTimeBuy, "a level-50 hero and two creatures back from 75 minutes of offline training with a blessing, 90 minutes offered") {
    const int nLevel = g_objHero.GetLevel();
    const long long i64Exp = g_objHero.GetExp();
    g_objHero.SetLevel(50);
    // Half of the figure CheckLevelData gives for level 50: a figure of 1000 would leave the hero
    // at 500.
    g_objHero.SetExp(g_objHero.CheckLevelData(0, 50) / 2);
    g_objHero.m_server.nOfflineY = 12;
    g_objHero.AddOfflineTraining(90, 51250, 0, 999, 0);
    // The creatures train along; the server's settlement names their levels too.
    static const struct {
        // The table is static, so the clean-up lambda can still walk it after the row has
        // returned, without capturing it.
        DWORD id;
        const char* pszName;
        int nLevel;
        DWORD dwAfter;
    } kCreatures[] = {{861201, "Dune Hare", 38, 39400}, {861202, "Moss Tortoise", 24, 25800}};
    for (const auto& c : kCreatures) {
        testkit::PutBestion(c.id, 10700001, "Fox", 1)->SetPetName(c.pszName);
        // The level is set only where a record exists for the creature; the training entry below
        // is added either way.
        if (CRebornRecord* pRecord = GetRebornBestionItem()->GetRecord(c.id)) pRecord->SetAmount(c.nLevel);
        g_objHero.AddOfflineTraining(90, c.dwAfter, 0, c.id, 1);
    }
    // Takes the 75 minutes trained and the 90 offered, after the hero's and the creatures' entries
    // have been added.
    GetDlgEcoTimeBuy().Open(75, 90);
    kit.Command(1214, 1);
    kit.RunFrames(1);
    kit.AtEnd([nLevel, i64Exp] {
        GetDlgEcoTimeBuy().ShowWindow(SW_HIDE);
        g_objHero.SetLevel(nLevel);
        g_objHero.SetExp(i64Exp);
        g_objHero.ClearOfflineTraining();
        g_objHero.m_server.nOfflineY = 0;
        // Takes the two creatures out by the same ids they were put in with.
        for (const auto& c : kCreatures) g_objHero.GetPackage(1)->DelItem(c.id, TRUE);
    });
    return &GetDlgEcoTimeBuy();
}
