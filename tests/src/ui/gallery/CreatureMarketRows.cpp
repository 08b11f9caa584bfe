// Gallery rows of the creature market menu and the sale window.
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/src/ui/gallery/GalleryCreatures.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "tests/support/HeroPurse.h"

// Stages the creature market's windows by building their state in the global hero and then sending
// each window the commands, clicks or packets that bring it up. A creature is put in the hero's
// package first, because the drop or packet that follows names it by its item id. The rows for the
// sale and the platform also call the creature out and mark it as held before command 19 drops it.
// Cleanup is registered before the window opens, and works on the shared hero and dialogs, not on
// the row's locals.
GALLERY_ROW(CDlgBestionMarketMenu, "the creature market's menu: publish, sell, own requests, auction warehouse") {
    kit.AtEnd([] { GetDlgBestionMarketMenu().ShowWindow(SW_HIDE); });
    kit.Command(337, 0);
    kit.RunFrames(2);
    return &GetDlgBestionMarketMenu();
}

GALLERY_ROW(CDlgBestionSale, "a called-out creature dropped on the sale window and the market's quote of 100,000") {
    CHero& hero = g_objHero;
    testkit::SetHeroGold(50000);
    CItem* pItem = gallery_creatures::PutEmberFox(6401);
    pItem->SetPetName(gallery_world::kFoxName);
    pItem->m_dwSalePermit = 1;
    // The pet is tied to the bag item by SetItemId, and its own id is 2000000000 plus the item id:
    // 6401 gives 2000006401. AddActivePet takes that same id, so it follows AddPetRole.
    CPet* pPet = new CPet;
    pPet->SetID(2000006401u);
    pPet->SetItemId(6401);
    hero.AddPetRole(pPet, 0);
    hero.AddActivePet(2000006401u);
    kit.AtEnd([] {
        CHero& h = g_objHero;
        GetDlgBestionSale().ShowWindow(SW_HIDE);
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        h.ClearActivePets();
        h.ClearPets(0);
        h.ClearPackages();
        testkit::SetHeroGold(0);
    });
    kit.Command(340, 0);
    // Stands in for picking the creature up by hand: the grid code, the item id as key and the
    // holding flag must be set before command 19 makes the drop.
    kit.Shell().Dlg().GetHeld().dwGridCode = 63;
    kit.Shell().Dlg().GetHeld().dwKey = 6401;
    g_bHoldingIcon = 1;
    kit.Command(19, 126);
    kit.ClickCtrl(GetDlgBestionSale(), CDlgBestionSale::IDC_OK);
    testkit::PacketWriter w(2036);
    // The quote is the fifth of the six numbers after the four leading bytes.
    w.U8(100).U8(6).Zeros(2).U32(7).U32(21).U32(22).U32(23).U32(100000).U32(0);
    kit.Receive(w.Build());
    kit.RunFrames(3);
    return &GetDlgBestionSale();
}

GALLERY_ROW(CDlgBestionSellConfirm, "another player's offer of 1,234,567 for a creature of the hero") {
    CItem* pItem = testkit::PutBestion(6402, 10700015, "Sable Fox", 1, {{10, 36}, {25, 4200}});  // level 36, score 4200
    pItem->SetPetName("Sable");
    kit.AtEnd([] {
        GetDlgBestionSellConfirm().ShowWindow(SW_HIDE);
        g_objHero.ClearPackages();
    });
    testkit::PacketWriter w(2036);
    // The third number is the creature's item id, so 6402 must be in the bag before the packet
    // arrives; the fifth is the price.
    w.U8(97).U8(6).Zeros(2).U32(31).U32(32).U32(6402).U32(34).U32(1234567).U32(0);
    kit.Receive(w.Build());
    kit.RunFrames(3);
    return &GetDlgBestionSellConfirm();
}

GALLERY_ROW(CDlgBestionBuyPlatform, "the purchase-request platform's publishing page with a called-out creature dropped on it") {
    CHero& hero = g_objHero;
    CItem* pFox = gallery_creatures::PutEmberFox(6403);
    pFox->SetPetName(gallery_world::kFoxName);
    CPet* pPet = new CPet;
    pPet->SetID(2000006403u);
    pPet->SetItemId(6403);
    hero.AddPetRole(pPet, 0);
    hero.AddActivePet(2000006403u);
    kit.AtEnd([] {
        CHero& h = g_objHero;
        GetDlgBestionBuyPlatform().ShowWindow(SW_HIDE);
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        h.ClearActivePets();
        h.ClearPets(0);
        h.ClearPackages();
    });
    kit.Command(338, 0);
    kit.Shell().Dlg().GetHeld().dwGridCode = 63;
    kit.Shell().Dlg().GetHeld().dwKey = 6403;
    g_bHoldingIcon = 1;
    kit.Command(19, CDlgBestionBuyPlatform::DROP_KIND);
    // Raised last, so that the creature window, which the cleanup also hides, can't cover the
    // page.
    GetDlgBestionBuyPlatform().BringWindowToTop();
    kit.RunFrames(3);
    return &GetDlgBestionBuyPlatform();
}
