// Gallery rows of the creature depot, egg, hosting, score and talent windows.
#include <cstring>
#include <utility>

#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "creatures/PetDetail.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "tests/src/ui/gallery/GalleryCreatures.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "views/HeroDepot.h"
#include "tests/support/HeroPurse.h"

namespace creature_depot_rows {

// A stored creature of the open depot with its values, as the store answer brings it.
CItem* Stored(DWORD idItem, DWORD idType, const char* pszName, int nLevel, int nScore, int nIntimacy, int nRebirths) {
    // Fills the creature completely before it joins store 50. The returned pointer lets a caller
    // adjust it afterwards, as OpenDepot does with the heron.
    CItem* pItem = testkit::MakeBestion(idItem, idType, pszName);
    pItem->SetName(pszName);
    pItem->SetBstAttr(6, 900);
    pItem->SetBstAttr(7, 1000);
    pItem->SetBstAttr(8, static_cast<unsigned>(nIntimacy));
    pItem->SetBstAttr(10, static_cast<unsigned>(nLevel));
    pItem->SetBstAttr(13, 55);
    pItem->SetBstAttr(20, static_cast<unsigned>(nRebirths));
    // Attribute 23 is the identity card's number. It is derived from the item id so that the
    // creatures differ: item 501 gets 3507.
    pItem->SetBstAttr(23, idItem * 7 % 100000);
    pItem->SetBstAttr(25, static_cast<unsigned>(nScore));
    pItem->SetBstAttr(26, 1234);
    pItem->SetBstAttr(27, 1122);
    pItem->SetBstAttr(28, 1510);
    pItem->SetBstAttr(29, 320);
    // The fighting values grow with the level: at 57 attack 120 to 150,
    // defence 75, magic attack 60 to 80, magic defence 40.
    const unsigned uLevel = static_cast<unsigned>(nLevel);
    // Attributes 1 and 0 are the low and high attack, 3 and 2 the low and high magic attack, 4 and
    // 5 the two defences. For the last, the product is formed before the whole-number division: at
    // level 57, 114 / 3 + 2 gives 40. The first pair spells out its type so that the compiler can
    // deduce the type of the list.
    for (const auto& [nAttr, uValue] :
         {std::pair<int, unsigned>{1, 2 * uLevel + 6}, {0, 2 * uLevel + 36}, {4, uLevel + 18}, {3, uLevel + 3},
          {2, uLevel + 23}, {5, 2 * uLevel / 3 + 2}})
        pItem->SetBstAttr(nAttr, uValue);
    pItem->m_ucTalent[0] = 3;
    pItem->m_ucTalent[1] = 7;
    g_objHero.AddStoreItem(pItem, 50);
    return pItem;
}

// The depot of the creature windows' first tab, filled with five creatures and an egg.
CDlgBestionData& OpenDepot(testkit::GalleryKit& kit) {
    // The order matters: the command opens the window, the store kind is set to the 50 that the
    // items are added under, the store is filled, and command 1015 then tells the window that the
    // contents are there. Six entries are added, five creatures and an egg, one more than the
    // first page's five.
    kit.Command(875, 1);
    g_objHero.SetOpenStoreKind(50);
    gallery_creatures::FoxFacts(Stored(501, gallery_world::kFoxType, "Ember Fox", 57, 12345, 120, 2));
    // The heron has no identity card.
    Stored(502, gallery_creatures::kHeronType, "Reed Heron", gallery_world::kHeronLevel, gallery_creatures::kHeronStarScore, 80,
           0)
        ->SetBstAttr(23, 0);
    Stored(503, 10700010, "Stone Boar", 21, 2000, 55, 1);
    Stored(504, 10700033, "Mist Moth", 9, 0, 30, 0);
    CItem* pEgg = testkit::MakeBestion(505, 10800013, "Fox Egg");
    pEgg->SetName("Fox Egg");
    g_objHero.AddStoreItem(pEgg, 50);
    Stored(506, 10700015, "Tide Crab", 5, 0, 100, 0);
    g_objHero.GetItemValues().dwStoreValue = 10;
    kit.Command(1015, 0);
    // The store kind goes back to 0 once store 50 is empty, so a later row doesn't find this depot
    // still open.
    kit.AtEnd([] {
        GetDlgBestionData().ShowWindow(SW_HIDE);
        g_objHero.ClearStorage(50);
        g_objHero.SetOpenStoreKind(0);
    });
    return GetDlgBestionData();
}

}  // namespace creature_depot_rows

namespace cdr = creature_depot_rows;

GALLERY_ROW(CDlgBestionData, "the first depot tab of the creature windows: five creatures and an egg, page 1 of 2") {
    CDlgBestionData& depot = cdr::OpenDepot(kit);
    kit.RunFrames(2);
    return &depot;
}

GALLERY_ROW(CDlgBestionInfoPanel, "the depot's details tab stepped on to its third creature: a wild one, locked and a totem") {
    CDlgBestionData& depot = cdr::OpenDepot(kit);
    // The boar is the third creature added. Its three changes make it wild, locked and a totem,
    // and they come before the tab is clicked so that the panel reads them when it reaches the
    // boar.
    CItem* pBoar = g_objHero.GetStorageItem(503, 50);
    pBoar->SetBstAttr(45, 10);
    pBoar->GetPetInfo()->dwTotem = 1;
    pBoar->GetPetInfo()->usBits = 2;
    kit.ClickCtrl(depot, CDlgBestionData::IDC_TAB_DETAIL);
    // The details tab starts at the first creature, so two clicks on the next button lead to the
    // third. The frame before each click lets the window finish the step before it.
    for (int n = 0; n < 2; ++n) {
        kit.RunFrames(1);
        kit.ClickCtrl(depot, CDlgBestionData::IDC_NEXT);
    }
    kit.RunFrames(2);
    return &depot.m_dlgAttrib;
}

GALLERY_ROW(CDlgBestionAttribCard, "the depot's details tab: the first creature's attribute card") {
    CDlgBestionData& depot = cdr::OpenDepot(kit);
    kit.ClickCtrl(depot, CDlgBestionData::IDC_TAB_DETAIL);
    kit.RunFrames(2);
    // The card is a window inside the details panel, which is itself inside the depot, so the row
    // returns the innermost one.
    return &depot.m_dlgAttrib.m_dlgAttribCard;
}

GALLERY_ROW(CDlgBestionSkill, "the depot's skills tab for a stored creature: the six skills it may learn") {
    CDlgBestionData& depot = cdr::OpenDepot(kit);
    // The tab's button is shown by hand first, so that the click has a visible control to land on.
    depot.GetCtrl(CDlgBestionData::IDC_TAB_SKILLS)->ShowWindow(SW_SHOW);
    kit.ClickCtrl(depot, CDlgBestionData::IDC_TAB_SKILLS);
    kit.RunFrames(2);
    return &depot;
}

GALLERY_ROW(CDlgBestionDepot, "a VIP 4 hero's storage view (command 4211 with 0): the creature depot tabs beside the creature window") {
    // The VIP level and the partner are set before the command, so that the storage view opens
    // with both known. Each is put back at the end.
    g_objHero.SetVipLevel(4);
    GetHeroDepot()->SetPartner(1000888, "Alt", TRUE, FALSE);
    kit.AtEnd([] {
        g_objHero.SetVipLevel(0);
        GetHeroDepot()->SetPartner(0, "", FALSE, FALSE);
    });
    kit.Command(4211, 0);
    kit.RunFrames(2);
    return &GetDlgBestionDepot(1);
}

GALLERY_ROW(CDlgBestionView, "the hosting keeper's view: two hosted creatures, one an hour and two minutes from home") {
    kit.Command(1802, 0);
    // Hosted creatures are kept under store kind 90, apart from the 50 of the depot rows. The
    // items are added, and cleared at the end, under the same number.
    g_objHero.SetOpenStoreKind(90);
    CDlgBestionView& view = GetDlgBestionView();
    for (int k = 0; k < 2; ++k) {
        CItem* pItem = testkit::MakeBestion(511 + static_cast<DWORD>(k),
                                            k == 0 ? gallery_world::kFoxType : gallery_creatures::kHeronType);
        if (k == 0) {
            gallery_creatures::FoxFacts(pItem);
        } else {
            pItem->SetName("Reed Heron");
            pItem->SetBstAttr(10, gallery_world::kHeronLevel);
            pItem->SetBstAttr(25, gallery_creatures::kHeronStarScore);
        }
        // 3725 seconds are one hour, two minutes and five seconds, so the display can lose a few
        // seconds and still read an hour and two minutes. The heron has 0 left.
        pItem->SetSecondsLeft(k == 0 ? 3725 : 0);
        g_objHero.AddStoreItem(pItem, 90);
    }
    kit.Command(1015, 0);
    // Every show empties the slots until the store's contents arrive again.
    // The times left count down while the cursor is over the window, a frame
    // after the filling: the player's cursor rests on the first creature's name.
    kit.SetAnswerOnShow([&kit] {
        GetDlgBestionView().Fill();
        kit.RunFrames(1);
    });
    kit.AtEnd([] {
        GetDlgBestionView().ShowWindow(SW_HIDE);
        g_objHero.ClearStorage(90);
        g_objHero.SetOpenStoreKind(0);
    });
    kit.MoveToCtrl(view, 1389);
    kit.RunFrames(2);
    return &view;
}

GALLERY_ROW(CDlgTalentCooldown, "a called-out creature's talent strip under its bar entry, one talent cooling down") {
    CItem* pItem = gallery_creatures::PutEmberFox(521);
    pItem->SetBstAttr(6, 100);
    pItem->m_ucTalent[0] = 3;
    pItem->m_ucTalent[1] = 7;
    // The called-out creature has two halves: the item in the bag, which holds the talents, and
    // this role in the world. SetItemId ties them together through 521, the id that is also listed
    // as attached below.
    CPet* pPet = new CPet;
    pPet->SetID(2000000521u);
    pPet->SetItemId(521);
    // Kind 3 is the creature's first talent, set just above. Its timer starts at the present time,
    // so the cooling has just begun, while talent 7 has no timer.
    pPet->SetKindTimer(3, timeGetTime(), 1);
    g_objHero.AddPetRole(pPet, 0);
    g_objHero.AddAttachedPet(521);
    kit.AtEnd([] {
        GetDlgTalentCooldown().ShowWindow(SW_HIDE);
        g_objHero.RemoveAttachedPet(521);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    });
    // The strip's place is posted for creature 521 at entry 0. The creature is then given again
    // whenever the window is shown, so a fresh show doesn't leave the strip without one.
    CDlgMain::PostTalentCooldownPlace({521, 0});
    kit.SetAnswerOnShow([] { GetDlgTalentCooldown().SetBestion(521); });
    kit.RunFrames(2);
    return &GetDlgTalentCooldown();
}

GALLERY_ROW(CDlgBestionStarQuery, "the star query the server opens, with a creature of the bag dropped on it") {
    gallery_creatures::PutEmberFox(531);
    // The hero gets 20,000 stones before the query opens; the clean-up sets them back to 0.
    testkit::SetHeroStones(20000);
    kit.AtEnd([] {
        testkit::SetHeroStones(0);
        GetDlgBestionStarQuery().ShowWindow(SW_HIDE);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    });
    kit.Command(1201, 1);
    // The drop is made once here and again on each later show, so the slot is filled however often
    // the window is shown.
    GetDlgBestionStarQuery().SetItem(531, 0, 0);
    kit.SetAnswerOnShow([] { GetDlgBestionStarQuery().SetItem(531, 0, 0); });
    kit.RunFrames(2);
    return &GetDlgBestionStarQuery();
}

namespace creature_depot_rows {

// The quality page of a creature with a detail block, as command 1419 opens it.
CDlgBestionQuality& OpenQuality(testkit::GalleryKit& kit) {
    // The fox with its initial values and growth rates.
    gallery_creatures::PutEmberFox(541);
    // The reference is to the shared detail block, not to a copy, so the numbers written below are
    // what the quality page reads.
    PetDetailRecord& block = GetViewedPetDetail();
    // Writes 23 whole numbers, 10, 13, 16 and so on up to 76, four bytes apart. The last one
    // starts at byte 88, so the block has to hold at least 92 bytes. Each value is different,
    // which makes a number shown in the wrong place easy to spot.
    for (int i = 0; i < 23; ++i) {
        const int n = 10 + i * 3;
        std::memcpy(block.data + i * 4, &n, 4);
    }
    // The pages of the quality window are hidden before the window itself, since the growth and
    // initial rows leave one of them open.
    kit.AtEnd([] {
        GetDlgBestionQuality().HidePages();
        GetDlgBestionQuality().ShowWindow(SW_HIDE);
        GetDlgBestionStarQuery().ShowWindow(SW_HIDE);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    });
    // The star query shows the creature; the detail message opens the page for it.
    kit.Command(1201, 1);
    // The creature has to be in the star query before the second command: 1201 with 1 opens the
    // query, and 1201 with 0 opens the quality page for whatever creature the query holds.
    GetDlgBestionStarQuery().SetItem(541, 0, 0);
    kit.Command(1201, 0);
    return GetDlgBestionQuality();
}

}  // namespace creature_depot_rows

GALLERY_ROW(CDlgBestionQuality, "the quality page the detail message opens for the star query's creature (1201 with 0)") {
    CDlgBestionQuality& page = cdr::OpenQuality(kit);
    kit.RunFrames(2);
    return &page;
}

GALLERY_ROW(CDlgBestionGrowth, "the growth page, from the quality page's growth button") {
    CDlgBestionQuality& page = cdr::OpenQuality(kit);
    // The growth page is a member of the quality window, so it is reached through its button and
    // returned from there.
    kit.ClickCtrl(page, CDlgBestionQuality::IDC_GROWTH);
    kit.RunFrames(2);
    return &page.m_dlgGrowth;
}

GALLERY_ROW(CDlgBestionInitAttrib, "the initial-attribute page, from the quality page's initial button") {
    CDlgBestionQuality& page = cdr::OpenQuality(kit);
    kit.ClickCtrl(page, CDlgBestionQuality::IDC_INIT);
    kit.RunFrames(2);
    return &page.m_dlgInitAttrib;
}

GALLERY_ROW(CDlgBestionTalentTable, "the talent table from the battle-power rating's help button (command 300)") {
    kit.Command(300, 3);
    kit.AtEnd([] { GetDlgBestionTalentTable().ShowWindow(SW_HIDE); });
    kit.RunFrames(2);
    return &GetDlgBestionTalentTable();
}

namespace creature_depot_rows {

// An egg of the hero depot's lists with its values.
CItem* DepotEgg(DWORD idItem, DWORD idType, const char* pszName, int nStars) {
    // Unlike Stored, this helper adds the egg to no list. Each caller puts it where it wants it:
    // package B, package C or the depot list.
    CItem* pEgg = testkit::MakeBestion(idItem, idType);
    pEgg->SetName(pszName);
    pEgg->SetBstAttr(6, 300);
    pEgg->SetBstAttr(7, 300);
    pEgg->SetBstAttr(8, 60);
    pEgg->SetBstAttr(10, 1);
    // Gives each egg a different number, taken from its id: 601 becomes 7813.
    pEgg->SetBstAttr(23, idItem * 13 % 10000);
    pEgg->SetBstAttr(25, static_cast<unsigned>(nStars));
    // Attack 25 to 45, magic attack 30 to 50: the first number is the low one.
    for (const auto& [nAttr, uValue] :
         {std::pair<int, unsigned>{1, 25}, {0, 45}, {3, 30}, {2, 50}, {4, 40}, {5, 45}})
        pEgg->SetBstAttr(nAttr, uValue);
    // The three places hold talent 7, an open place marked by 255, and talent 3. The gap is in the
    // middle, so the window has to go on past it to show the second talent.
    pEgg->m_ucTalent[0] = 7;
    pEgg->m_ucTalent[1] = 255;
    pEgg->m_ucTalent[2] = 3;
    return pEgg;
}

// Shared by both egg rows, so it hides both windows. The depot is reset last, when neither window
// is showing its eggs any more.
void ForgetEggs() {
    GetDlgBestionEggList().ShowWindow(SW_HIDE);
    GetDlgBestionEggDetail().ShowWindow(SW_HIDE);
    GetHeroDepot()->Reset();
}

}  // namespace creature_depot_rows

GALLERY_ROW(CDlgBestionEggList, "the egg bag: six eggs on page 1 of 2, two brooding eggs in the grid") {
    // The clean-up is registered before the first egg is added, so it covers everything the row
    // does.
    kit.AtEnd(cdr::ForgetEggs);
    kit.Command(874, 1);
    const char* const kNames[] = {"Fox Egg", "Heron Egg", "Boar Egg", "Moth Egg", "Crab Egg", "Owl Egg"};
    // The types repeat every three eggs, 10700013, 10700023 and 10700033. The second egg alone
    // gets stars, 1200, so the list shows both cases.
    for (int i = 0; i < 6; ++i)
        GetHeroDepot()->AddToPackageB(cdr::DepotEgg(601 + static_cast<DWORD>(i), 10700013 + 10 * static_cast<DWORD>(i % 3),
                                                    kNames[i], i == 1 ? 1200 : 0));
    // Brooding eggs go to package C and the bag's eggs to package B; that is how the window tells
    // the grid from the list.
    for (DWORD id : {611u, 612u}) GetHeroDepot()->AddToPackageC(cdr::DepotEgg(id, 10700013, "Brooding Egg", 0));
    // The list mode is chosen after both packages are filled, so the page is built from the full
    // contents.
    GetDlgBestionEggList().ShowMode(CDlgBestionEggPages::MODE_LIST);
    kit.RunFrames(2);
    return &GetDlgBestionEggList();
}

GALLERY_ROW(CDlgBestionEggDetail, "the egg depot's details tab on its second egg: the card, two talents and an open place") {
    kit.AtEnd(cdr::ForgetEggs);
    // The same command with 1 opens the creature depot in OpenDepot; 1001 is the egg depot. The
    // three eggs are added next, and command 4216 follows when the list is complete.
    kit.Command(875, 1001);
    GetHeroDepot()->AddListItem(cdr::DepotEgg(621, 10700013, "Fox Egg", 0));
    GetHeroDepot()->AddListItem(cdr::DepotEgg(622, 10700023, "Heron Egg", 1500));
    GetHeroDepot()->AddListItem(cdr::DepotEgg(623, 10700010, "Boar Egg", 0));
    kit.Command(4216, 0);
    CDlgBestionEggDetail& depot = GetDlgBestionEggDetail();
    // The row index counts from 0, so 1 selects the second egg, 622 with 1500 stars. The message
    // is queued rather than handled at once, so the details appear during the frames run below.
    depot.PostMessageA(WM_MY_MESSAGE, CDlgBestionEggPages::ROW_DETAIL, 1);
    kit.RunFrames(2);
    return &depot;
}
