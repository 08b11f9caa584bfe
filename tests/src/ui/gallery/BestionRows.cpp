// Gallery rows of the bestion windows.
#include <initializer_list>
#include <utility>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "tests/src/ui/gallery/GalleryCreatures.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"

// Puts made-up bestions into the hero's package, opens the real bestion windows over them and
// hands the window to the gallery. The rows share the state in g_objHero (package 1, the attached
// pets, the active pets), so each one, itself or through OpenDetailView, registers a cleanup with
// kit.AtEnd. The data has to be in place before a window opens, and frames run afterwards before
// the window is returned. The bar and main rows build their lists from local tables, while the
// last two rows share GiveDetailedBestion and OpenDetailView and differ in the page they end on.
GALLERY_ROW(CDlgBestionBar, "five bestions: a full one, a joined one with a talent, one wanted by a buyer, a dead one; page 1 of 2") {
    struct Shown {
        DWORD id;
        const char* name;
        unsigned level, life, stars;
    };
    const Shown shown[] = {{901, gallery_world::kFoxName, gallery_world::kFoxLevel, 1000, gallery_world::kFoxStarScore},
                           {902, gallery_world::kHeronName, gallery_world::kHeronLevel, 250, gallery_creatures::kHeronStarScore},
                           {903, "Stone Boar", 21, 80, 2000},
                           {904, "Mist Moth", 9, 640, 0},
                           {905, "Tide Crab", 5, 1000, 0}};
    for (const Shown& s : shown) {
        // Only 901 gets the fox's type; the other four share one type and are told apart by name
        // and attributes.
        CItem* pItem = testkit::PutInPackage(s.id, s.id == 901 ? gallery_world::kFoxType : 1070010, 1);
        pItem->SetName(s.name);
        pItem->SetBstAttr(6, s.life);
        // Attributes 7 and 8 are the same for all five, so the bestions differ here only in life,
        // level and stars.
        pItem->SetBstAttr(7, 1000);
        pItem->SetBstAttr(8, 100);
        pItem->SetBstAttr(10, s.level);
        pItem->SetBstAttr(25, s.stars);
        pItem->m_dwTypeFlags = 1 | 4;
    }
    // Runs after the loop, so the loop's general values cannot overwrite what it sets on the fox.
    gallery_creatures::FoxFacts(g_objHero.FindItem(901, true));
    // The heron is joined and has a talent; the boar is wanted by a buyer and
    // under an elixir; the moth lies dead with its soul on the bar.
    g_objHero.m_vecAttachedPet.push_back(902);
    // The lookups from here on are used without a null check, so their ids must stay in step with
    // the table above.
    CItem* pHeron = g_objHero.FindItem(902, true);
    pHeron->m_ucTalent[0] = 3;
    CItem* pBoar = g_objHero.FindItem(903, true);
    // The third value is the millisecond tick at the time of the run, so the offer is as old as
    // the row and not tied to a fixed moment.
    const DWORD adwOffer[6] = {1, 2, timeGetTime(), 0, 0, 0};
    pBoar->SetSaleOffer(adwOffer);
    // The time is absolute, 600 past the present clock; widening before the addition keeps the sum
    // in 64 bits.
    pBoar->SetBstAttr(47, static_cast<unsigned long long>(platform::clock::Now()) + 600);
    CItem* pMoth = g_objHero.FindItem(904, true);
    // Replaces the 640 the loop wrote from the table, so it must come after the loop for the moth
    // to count as dead.
    pMoth->SetBstAttr(6, 0);
    pMoth->m_dwSoulValue = 380;
    // The bar is hidden before the package is emptied, so it does not stay up over items that are
    // gone.
    kit.AtEnd([] {
        g_objHero.m_vecAttachedPet.clear();
        GetDlgBestionBar().ShowWindow(SW_HIDE);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    });
    CDlgBestionBar& bar = GetDlgBestionBar();
    // Hiding first makes the next call a real change from hidden to shown, even if the bar was
    // already open before the data was staged.
    bar.ShowWindow(SW_HIDE);
    bar.ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    return &bar;
}

GALLERY_ROW(CDlgBestionMain, "six bestions, page 1 of 2: a gold star one called out, a joined one, a selected one, a gift") {
    struct Shown {
        DWORD id, type;
        const char* name;
        unsigned level, stars, identity, intimacy;
    };
    const Shown shown[] = {{911, gallery_world::kFoxType, gallery_world::kFoxName, gallery_world::kFoxLevel,
                            gallery_world::kFoxStarScore, gallery_world::kFoxIdentity, 120},
                           {912, gallery_creatures::kHeronType, gallery_world::kHeronName, gallery_world::kHeronLevel,
                            gallery_creatures::kHeronStarScore, 0, 85},
                           {913, 10700010, "Stone Boar", 21, 2000, 3, 60},
                           {914, 10700010, "Mist Moth", 9, 0, 0, 30},
                           {915, 10700010, "Tide Crab", 5, 0, 0, 100},
                           {916, 10700010, "Dune Lark", 3, 0, 0, 100}};
    for (const Shown& s : shown) {
        CItem* pItem = testkit::PutBestion(s.id, s.type, s.name, 1);
        pItem->SetName(s.name);
        // Life is not in this table: all six get 700 here, and intimacy varies instead through
        // attribute 8.
        pItem->SetBstAttr(6, 700);
        pItem->SetBstAttr(7, 1000);
        pItem->SetBstAttr(8, s.intimacy);
        pItem->SetBstAttr(10, s.level);
        pItem->SetBstAttr(23, s.identity);
        pItem->SetBstAttr(25, s.stars);
        pItem->m_dwTypeFlags = 1 | 4;
    }
    gallery_creatures::FoxFacts(g_objHero.FindItem(911, true));
    g_objHero.m_vecAttachedPet.push_back(912);
    g_objHero.FindItem(914, true)->m_dwGiftFlag = 1;
    // Written straight into the item's own record; 6 is the count that GiveDetailedBestion below
    // treats as full.
    g_objHero.FindItem(913, true)->GetPetInfo()->dwCrystal = 6;
    // The fox is out.
    CPet* pFox = new CPet;
    // The pet has a role id of its own, 2000000000 + 911, and SetItemId ties it to item 911.
    // AddActivePet below takes the role id, not the item id.
    pFox->SetID(2000000911u);
    pFox->SetItemId(911);
    // The row never deletes pFox itself; it is left with the hero, and the cleanup calls ClearPets
    // with the same 0.
    g_objHero.AddPetRole(pFox, 0);
    g_objHero.AddActivePet(2000000911u);
    kit.AtEnd([] {
        // The active ids go before the pets they name, and the items go last.
        g_objHero.ClearActivePets();
        g_objHero.ClearPets(0);
        g_objHero.m_vecAttachedPet.clear();
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    });
    CDlgBestionMain& main = GetDlgBestionMain();
    main.ShowWindow(SW_HIDE);
    // Opens the window through the main window's own pet button handler, which is why it is hidden
    // just before.
    GetDlgMain().OnBtnPet();
    kit.RunFrames(1);
    // Index 2 is the third row, counted from zero. The frame before the click lets the newly
    // opened window settle.
    kit.ClickCtrl(main, CDlgBestionMain::s_idRowBg[2]);
    kit.RunFrames(2);
    return &main;
}

namespace bestion_rows {

// A bestion with every mark the detail view shows: stars, a crystal count
// that is full, a totem, a lock, a wild origin and a buyer's request.
CItem* GiveDetailedBestion() {
    CItem* pItem = gallery_creatures::PutEmberFox(921);
    pItem->SetBstAttr(8, 85);
    pItem->m_ucTalent[0] = 3;
    pItem->m_ucTalent[1] = 7;
    pItem->m_ucOrigin = 10;
    ItemPetInfo* pRecord = pItem->GetPetInfo();
    pRecord->dwCrystal = 6;
    pRecord->dwTotem = 2;
    // Assigned and not or-ed in, so this is the only bit left set.
    pRecord->usBits = 2;
    const DWORD adwOffer[6] = {1, 2, timeGetTime(), 0, 0, 0};
    pItem->SetSaleOffer(adwOffer);
    return pItem;
}

// Opens the bestion window and presses its detail button, with the cleanup registered first. No
// row is clicked, so the window must settle on a bestion by itself; both callers therefore put
// theirs in beforehand. Returns the main window, from which the callers reach the nested
// m_dlgMenu.
CDlgBestionMain& OpenDetailView(testkit::GalleryKit& kit) {
    kit.AtEnd([] {
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    });
    CDlgBestionMain& main = GetDlgBestionMain();
    main.ShowWindow(SW_HIDE);
    GetDlgMain().OnBtnPet();
    kit.RunFrames(1);
    kit.ClickCtrl(main, CDlgBestionMain::IDC_DETAIL);
    kit.RunFrames(2);
    return main;
}

}  // namespace bestion_rows

GALLERY_ROW(CDlgBestionMenu, "the bestion window's detail button: a twelve-star bestion with its marks and attributes") {
    bestion_rows::GiveDetailedBestion();
    return &bestion_rows::OpenDetailView(kit).m_dlgMenu;
}

GALLERY_ROW(CDlgBestionAttrib, "the detail view's introduction tab") {
    bestion_rows::GiveDetailedBestion();
    CDlgBestionMain& main = bestion_rows::OpenDetailView(kit);
    // The introduction tab belongs to a dialog two levels inside the main window, so the click
    // goes to that inner dialog.
    kit.ClickCtrl(main.m_dlgMenu.m_dlgAttrib, CDlgBestionAttrib::IDC_TAB_INTRO);
    kit.RunFrames(2);
    return &main.m_dlgMenu.m_dlgAttrib;
}
