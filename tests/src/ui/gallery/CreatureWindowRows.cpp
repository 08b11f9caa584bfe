// Gallery rows of the bestion fusion, evolution, revival, crystal, discard,
// conversion, album, store and luck compose windows.
#include <cstring>

#include "creatures/Pet.h"
#include "creatures/PetHandbook.h"
#include "creatures/RebornBestionItem.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/core/Profile.h"
#include "shell/MyShellDlg.h"
#include "tests/src/ui/gallery/GalleryCreatures.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RebornCreatures.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionFusion.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"

namespace {

// A bestion of the hero, its type known by its name, called out when asked;
// the Ember Fox has the world's values whatever is asked.
CItem* GalleryBestion(DWORD idItem, const char* pszName, int nLevel, int nStars, bool bOut, DWORD idType = 10700011) {
    // The last argument is the package: bestions go in package 1, the one ForgetBestions clears.
    CItem* pItem = testkit::PutBestion(idItem, idType, pszName, 1);
    pItem->SetName(pszName);
    // These are defaults that a row may overwrite on the returned item. The revival row sets
    // attribute 6 back to 0, and the luck compose rows raise attribute 13 from 90 to 120.
    pItem->SetBstAttr(6, 800);
    pItem->SetBstAttr(7, 1000);
    pItem->SetBstAttr(8, 100);
    pItem->SetBstAttr(9, 2500);
    pItem->SetBstAttr(10, static_cast<unsigned>(nLevel));
    pItem->SetBstAttr(13, 90);
    pItem->SetBstAttr(25, static_cast<unsigned>(nStars));
    // Runs after the values above, so that the fox's own facts replace the level and stars the
    // caller passed. The test is on the name and not on the type.
    if (std::strcmp(pszName, gallery_world::kFoxName) == 0) gallery_creatures::FoxFacts(pItem);
    if (bOut) {
        // The pet id is 2000000000 plus the item id, so item 911 becomes pet 2000000911, and
        // SetItemId links the pet back to the item. The pet is handed to the hero and isn't
        // deleted here.
        CPet* pPet = new CPet;
        pPet->SetID(2000000000u + idItem);
        pPet->SetItemId(idItem);
        g_objHero.AddPetRole(pPet, 0);
        g_objHero.AddActivePet(2000000000u + idItem);
    }
    return pItem;
}

void ForgetBestions() {
    // The active ids are dropped before the pets they refer to, and the items go last. Package 0
    // isn't touched, so a row that puts something there has to clear it itself.
    g_objHero.ClearActivePets();
    g_objHero.ClearPets(0);
    if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
}

// Picks the bestion at a package index up in the bestion window.
void PickUpBestion(testkit::GalleryKit& kit, int nIndex) {
    // The command carries no bestion, so the selection must be set before it. Indexes follow the
    // order in which a row added its bestions, starting at 0.
    GetDlgBestionMain().m_nSelIndex = nIndex;
    kit.Command(18, 63);
}

}  // namespace

GALLERY_ROW(CDlgBestionFusion, "secondary attribute growth with both bestions dropped on the heads") {
    g_objHero.SetLevel(80);
    // Attribute 39 holds the pet limit. It is set before the bestions are called out, and 3 leaves
    // room for both.
    g_objHero.SetUserAttrib(39, 3);
    GalleryBestion(911, "Frost Fox", 75, 3000, true);
    GalleryBestion(912, "Marsh Heron", 62, 0, true, 10700010);
    kit.AtEnd([] {
        GetDlgBestionFusion().ShowWindow(SW_HIDE);
        ForgetBestions();
    });
    CDlgBestionFusion& fusion = GetDlgBestionFusion();
    fusion.ShowWindow(SW_SHOW);
    // The kind is chosen before anything is dropped, so that both heads are filled while the
    // window is on secondary attribute growth.
    kit.ClickCtrl(fusion, CDlgBestionFusion::IDC_KIND_SECOND);
    // Each head takes what is held at the moment of the click, so every click has its own pick-up
    // just before it: index 0 is the Frost Fox for the main head, index 1 the Marsh Heron for the
    // second.
    PickUpBestion(kit, 0);
    kit.ClickCtrl(fusion, CDlgBestionFusion::IDC_MAIN_HEAD);
    PickUpBestion(kit, 1);
    kit.ClickCtrl(fusion, CDlgBestionFusion::IDC_SECOND_HEAD);
    kit.RunFrames(2);
    return &fusion;
}

GALLERY_ROW(CDlgBestionEvolve, "the bestion window's evolve of a starred bestion, the result viewed") {
    GalleryBestion(921, "Ember Fox", 57, 12345, true, gallery_world::kFoxType);
    kit.AtEnd([] {
        GetDlgBestionEvolve().ShowWindow(SW_HIDE);
        ForgetBestions();
    });
    // This command takes the item id, unlike PickUpBestion, which goes by the package index.
    kit.Command(175, 921);
    CDlgBestionEvolve& evolve = GetDlgBestionEvolve();
    kit.ClickCtrl(evolve, CDlgBestionEvolve::IDC_VIEW);
    kit.RunFrames(2);
    return &evolve;
}

GALLERY_ROW(CDlgBestionRevive, "command 155: a dead bestion dropped in the revival frame") {
    CItem* pItem = GalleryBestion(931, "Reed Heron", gallery_world::kHeronLevel, gallery_creatures::kHeronStarScore, false,
                                  gallery_creatures::kHeronType);
    // Both marks of death are set, the life value and the dead flag. This has to come after
    // GalleryBestion, which gives every bestion 800 in attribute 6.
    pItem->SetBstAttr(6, 0);
    pItem->GetPetInfo()->dwDead = 1;
    // The keeper's face the revival window shows.
    g_objHero.m_vecLookRecord.push_back({3, 0});
    kit.AtEnd([] {
        GetDlgBestionRevive().ShowWindow(SW_HIDE);
        g_objHero.m_vecLookRecord.clear();
        ForgetBestions();
    });
    kit.Command(155, 0);
    CDlgBestionRevive& revive = GetDlgBestionRevive();
    // The window is already open here, so the click that follows has a frame to drop the picked-up
    // bestion in.
    PickUpBestion(kit, 0);
    kit.ClickCtrl(revive, CDlgBestionRevive::IDC_BESTION);
    kit.RunFrames(2);
    return &revive;
}

GALLERY_ROW(CDlgExpCrystal, "a four-grade helm with two holes dropped into the crystal frame") {
    // Lowers the required level to 1 before the window opens, so that the hero of level 50 meets
    // it.
    WritePrivateProfileStringA("ExpCrystal", "MinHeroLevel", "1", "ini/GameSetup.ini");
    g_objHero.SetLevel(50);
    CItem* pHelm = testkit::PutBestion(941, 111004, "Iron Helm", 0);
    pHelm->m_nDurability = 100;
    pHelm->m_ucAdditionLevel = 3;
    pHelm->m_ucAttr[0] = pHelm->m_ucAttr[1] = 1;
    kit.AtEnd([] {
        GetDlgExpCrystal().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        if (CItemPackage* pPackage = g_objHero.GetPackage(0)) pPackage->Clear(TRUE);
    });
    CDlgExpCrystal& crystal = GetDlgExpCrystal();
    crystal.ShowWindow(SW_SHOW);
    // The helm lies in package 0 and not among the bestions, so PickUpBestion can't fetch it. The
    // held state is written by hand instead: the flag, a grid code of 21 where bestions use 63,
    // and the item id as key.
    g_bHoldingIcon = 1;
    kit.Shell().Dlg().m_objHeld.dwGridCode = 21;
    kit.Shell().Dlg().m_objHeld.dwKey = 941;
    kit.ClickCtrl(crystal, CDlgExpCrystal::IDC_FRAME);
    kit.RunFrames(2);
    return &crystal;
}

GALLERY_ROW(CDlgBestionDiscard, "the bestion window's release of its selected bestion") {
    CItem* pItem = GalleryBestion(951, "Mist Moth", 33, 0, false, 10700010);
    pItem->SetBstAttr(12, 2);
    kit.AtEnd([] {
        GetDlgBestionDiscard().ShowWindow(SW_HIDE);
        ForgetBestions();
    });
    // The command's -1 becomes 0xFFFFFFFF as a DWORD and names no bestion, so the release goes by
    // this selection. Index 0 is the Mist Moth, the one bestion the row adds.
    GetDlgBestionMain().m_nSelIndex = 0;
    kit.Command(158, static_cast<DWORD>(-1));
    kit.RunFrames(2);
    return &GetDlgBestionDiscard();
}

GALLERY_ROW(CDlgStarBestionDiscard, "the fusion window's star bestion confirm (command 254)") {
    GalleryBestion(961, "Ember Fox", 57, 12345, false, gallery_world::kFoxType);
    GalleryBestion(962, "Reef Crab", 44, 12345, false, 10700015);
    kit.AtEnd([] {
        GetDlgStarBestionDiscard(2).ShowWindow(SW_HIDE);
        ForgetBestions();
    });
    // The 2 is also the argument of GetDlgStarBestionDiscard, here and in the cleanup; a different
    // number there could fetch another window than the one the command opened.
    kit.Command(254, 2);
    kit.RunFrames(2);
    return &GetDlgStarBestionDiscard(2);
}

GALLERY_ROW(CDlgBestionTagStrip, "the first row of the egg list: a locked star bestion reborn once") {
    CItem* pItem = GalleryBestion(971, "Reef Crab", 44, 12345, false, 10700015);
    pItem->SetBstAttr(20, 1);
    pItem->SetBstAttr(23, 88);
    pItem->GetPetInfo()->usBits = 2;
    // The row belongs to the shared egg list, so its source is put back to SOURCE for whoever uses
    // the list next.
    kit.AtEnd([] {
        GetDlgBestionEggList().ShowWindow(SW_HIDE);
        GetDlgBestionEggList().m_dlgRow[0].SetSource(CDlgBestionEggList::SOURCE);
        ForgetBestions();
    });
    CDlgBestionEggList& list = GetDlgBestionEggList();
    list.ShowWindow(SW_SHOW);
    CDlgBestionTagStrip& row = list.m_dlgRow[0];
    // A bestion of the bag, in the row of the egg list.
    row.SetSource(0);
    row.ShowWindow(SW_SHOW);
    row.SetBestion(pItem);
    kit.RunFrames(2);
    return &row;
}

namespace {

// A card of the egg list filled with the bestion at package index 0.
template <class Card>
Card& ShowCard(testkit::GalleryKit& kit, Card& card) {
    // Registers the cleanup for its callers, who must have added their bestion beforehand, because
    // the card is refreshed from index 0.
    kit.AtEnd([] {
        GetDlgBestionEggList().ShowWindow(SW_HIDE);
        ForgetBestions();
    });
    // The egg list's details tab puts its card below the tabs; this row's
    // card takes that place.
    CDlgBestionEggList& list = GetDlgBestionEggList();
    list.ShowWindow(SW_SHOW);
    list.ShowMode(CDlgBestionEggPages::MODE_DETAIL);
    // The card is positioned relative to the list, so the list's corner is subtracted from the
    // page's. With the list at (100, 80) and the page at (110, 130), the card goes to (10, 50).
    // The rectangles are read after ShowMode has laid out the details tab.
    RECT rcList, rcPage;
    list.GetWindowRect(&rcList);
    list.m_dlgBrief.GetWindowRect(&rcPage);
    // Hiding comes before the card is shown, because the card may be m_dlgBrief itself, as in the
    // brief card's row. In the reverse order that row would end with its own card hidden.
    list.m_dlgBrief.ShowWindow(SW_HIDE);
    card.SetWindowPos(rcPage.left - rcList.left, rcPage.top - rcList.top);
    card.ShowWindow(SW_SHOW);
    card.m_idBestion = 0;
    card.Refresh(0);
    kit.RunFrames(2);
    return card;
}

}  // namespace

GALLERY_ROW(CDlgBestionDetail, "the detail card of a locked, ranked star bestion reborn once") {
    // Attack 120 to 150, magic attack 60 to 80: the first number is the low one.
    CItem* pItem = GalleryBestion(981, "Ember Fox", 57, 12345, false, gallery_world::kFoxType);
    // Set on the item before ShowCard runs, since the card reads its values when it is refreshed
    // there.
    pItem->GetPetInfo()->usBits = 2;
    pItem->GetPetInfo()->dwRankCode = 1;
    return &ShowCard(kit, GetDlgBestionEggList().m_dlgDetail);
}

GALLERY_ROW(CDlgBestionBrief, "the brief card of a common bestion with no identity card") {
    CItem* pItem = GalleryBestion(982, "Reed Heron", gallery_world::kHeronLevel, gallery_creatures::kHeronStarScore, false,
                                  gallery_creatures::kHeronType);
    // Gives attribute 0 the value 102 and attribute 1 the value 90. The lines below also replace
    // the 100 that GalleryBestion put in attribute 8 with 60.
    for (int nAttr : {0, 1}) pItem->SetBstAttr(nAttr, 102 - 12 * nAttr);
    pItem->SetBstAttr(2, 77);
    pItem->SetBstAttr(3, 64);
    pItem->SetBstAttr(4, 58);
    pItem->SetBstAttr(5, 51);
    pItem->SetBstAttr(8, 60);
    pItem->SetBstAttr(12, 3);
    pItem->SetBstAttr(26, 1822);
    pItem->SetBstAttr(27, 1520);
    pItem->SetBstAttr(28, 1916);
    pItem->SetBstAttr(29, 31);
    return &ShowCard(kit, GetDlgBestionEggList().m_dlgBrief);
}

GALLERY_ROW(CDlgBestionConvert, "a bestion dropped on the portrait, its rows compared with its counterpart") {
    // The counterpart needs a known type and name before the comparison is made. Its type lies
    // 10000 above the fox's: 10700013 becomes 10710013.
    ItemTypeInfo counterpart{};
    counterpart.SetName("Ember Vixen");
    GetItemTypeData()->SetItemType(10710013, counterpart);
    // The fox's values follow from its initial values and growths at level 57,
    // as the change panel beside the dialog compares them with the converted
    // ones: life 1000 of 320 + 56 x 12.15, the low attack 120 of 12 + 56 x 1.929.
    GalleryBestion(983, "Ember Fox", 57, 12345, false, gallery_world::kFoxType);
    // The counterpart's ranges of the initial life and of the low attack's
    // growth are wider: life 340 + 56 x 12.15, attack 12 + 56 x 2.358.
    kit.Shell().Folder().Write("ini/BestionScoreInfo.ini",
                               "[10700013]\n" + testkit::InfoLine({{300, 340, 1}, {}, {}, {1500, 2500, 1}}, 0) +
                                   "[10710013]\n" + testkit::InfoLine({{300, 380, 1}, {}, {}, {1500, 3500, 1}}, 0));
    // Drops tables loaded earlier, so that the ranges just written are read. The expected figures
    // keep a value's place within its range: 320 is halfway through 300 to 340, and halfway
    // through 300 to 380 is 340. The growth 1929 lies 0.429 of the way through 1500 to 2500, which
    // makes 2358 in 1500 to 3500.
    GetRebornBestionItem()->UnloadScoreTables();
    kit.AtEnd([] {
        GetRebornBestionItem()->UnloadScoreTables();
        GetDlgBestionConvert().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        ForgetBestions();
    });
    kit.Command(4265);
    CDlgBestionConvert& convert = GetDlgBestionConvert();
    convert.SetCandidate(983);
    // The candidate names the bestion, so the holding flag is enough to make the click count as a
    // drop. It is lowered again straight after, before the frames run.
    g_bHoldingIcon = 1;
    kit.ClickCtrl(convert, CDlgBestionConvert::IDC_PORTRAIT);
    g_bHoldingIcon = 0;
    kit.RunFrames(2);
    return &convert;
}

GALLERY_ROW(CDlgBestionAlbum, "the album command, the butterflies chosen: page 1 of 2") {
    // 0x1F sets the five lowest bits of the first mask. The handbook is filled before the album
    // opens on it.
    GetPetHandbook()->SetUnlocked(0x1F, 0, 0);
    kit.AtEnd([] {
        GetDlgBestionAlbum().ShowWindow(SW_HIDE);
        GetPetHandbook()->Clear();
    });
    kit.Command(294);
    CDlgBestionAlbum& album = GetDlgBestionAlbum();
    kit.ClickCtrl(album, CDlgBestionAlbum::CATEGORY_IDS[0]);
    // The cursor only rests on the second icon, without a click.
    kit.MoveToCtrl(album, CDlgBestionAlbum::ICON_IDS[1]);
    kit.RunFrames(2);
    return &album;
}

GALLERY_ROW(CDlgStoreCheckIn, "a keeper's egg store holding two eggs, one bag item dropped on it; the hero's two creatures beside") {
    GalleryBestion(8621, "Ember Fox", 57, 12345, false, gallery_world::kFoxType);
    GalleryBestion(8622, "Reed Heron", gallery_world::kHeronLevel, gallery_creatures::kHeronStarScore, false,
                   gallery_creatures::kHeronType);
    kit.AddPlayer(70001, "Keeper");
    // The keeper is added first, so that id 70001 belongs to a player in the scene. The 40 is the
    // store kind under which the two eggs are then filed.
    GetDlgMain().OpenBestionFace(70001, 40);
    for (DWORD id : {8601u, 8602u}) g_objHero.AddStoreItem(new CItem(id, 10800013), 40);
    testkit::PutInPackage(8611, 10800013, 0);
    kit.AtEnd([] {
        GetDlgStoreCheckIn().ShowWindow(SW_HIDE);
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        g_objHero.ClearStorage(-1);
        ForgetBestions();
        if (CItemPackage* pPackage = g_objHero.GetPackage(0)) pPackage->Clear(TRUE);
    });
    kit.Command(1015);
    CDlgStoreCheckIn& store = GetDlgStoreCheckIn();
    // The egg is dropped by its item id, so it must already lie in the bag; it is in package 0,
    // apart from the two creatures in package 1.
    store.DropItem(8611);
    kit.RunFrames(2);
    return &store;
}

namespace {

// The luck compose confirm with a bestion of luck 120 and a shooting star.
CDlgLuckComposeConfirm& ShowLuckConfirm(testkit::GalleryKit& kit, int nMode) {
    GalleryBestion(984, "Mist Moth", 33, 0, false, 10700010)->SetBstAttr(13, 120);
    testkit::KnowItemType(1037179, "Star Shard");
    testkit::PutInPackage(8711, 1037179, 0);
    kit.AtEnd([] {
        GetDlgLuckComposeConfirm().ShowWindow(SW_HIDE);
        // Both luck compose rows share this one window, so the mode is put back and the
        // information row leaves no trace in it.
        GetDlgLuckComposeConfirm().SetMode(CDlgLuckComposeConfirm::MODE_COMPOSE);
        ForgetBestions();
        if (CItemPackage* pPackage = g_objHero.GetPackage(0)) pPackage->Clear(TRUE);
    });
    CDlgLuckComposeConfirm& confirm = GetDlgLuckComposeConfirm();
    confirm.ShowWindow(SW_SHOW);
    // The mode is set before the bestion and the item are placed, so that both are placed in the
    // mode the caller asked for.
    confirm.SetMode(nMode);
    confirm.PlaceBestion(984);
    confirm.PlaceItem(8711);
    kit.RunFrames(2);
    return confirm;
}

// The information mode's row of the same window.
using CDlgLuckComposeConfirmAdvice = CDlgLuckComposeConfirm;

}  // namespace

GALLERY_ROW(CDlgLuckComposeConfirm, "opened by nothing: the compose mode with a bestion and an item") {
    return &ShowLuckConfirm(kit, CDlgLuckComposeConfirm::MODE_COMPOSE);
}

// The alias gives this row a name apart from the compose row's, while the window and its type stay
// the same.
GALLERY_ROW(CDlgLuckComposeConfirmAdvice, "opened by nothing: the information mode on a bestion of luck 120") {
    return &ShowLuckConfirm(kit, CDlgLuckComposeConfirm::MODE_INFORMATION);
}
