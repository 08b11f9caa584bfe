// Gallery rows of the bestion fusion, evolution, revival, crystal, discard,
// conversion, album, store and luck compose windows.
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionFusion.h"
#include "ui/creatures/DlgBestionMain.h"

namespace {

// A bestion of the hero, called out when asked.
CItem* GalleryBestion(DWORD idItem, const char* pszName, int nLevel, int nStars, bool bOut, DWORD idType = 10700011) {
    CItem* pItem = testkit::PutBestion(idItem, idType, "Ember Fox", 1);
    pItem->SetName(pszName);
    pItem->SetBstAttr(6, 800);
    pItem->SetBstAttr(7, 1000);
    pItem->SetBstAttr(8, 100);
    pItem->SetBstAttr(9, 2500);
    pItem->SetBstAttr(10, static_cast<unsigned>(nLevel));
    pItem->SetBstAttr(13, 90);
    pItem->SetBstAttr(25, static_cast<unsigned>(nStars));
    if (bOut) {
        CPet* pPet = new CPet;
        pPet->SetID(2000000000u + idItem);
        pPet->SetItemId(idItem);
        g_objHero.AddPetRole(pPet, 0);
        g_objHero.AddActivePet(2000000000u + idItem);
    }
    return pItem;
}

void ForgetBestions() {
    g_objHero.ClearActivePets();
    g_objHero.ClearPets(0);
    if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
}

// Picks the bestion at a package index up in the bestion window.
void PickUpBestion(testkit::GalleryKit& kit, int nIndex) {
    GetDlgBestionMain().m_nSelection = nIndex;
    kit.Command(18, 63);
}

}  // namespace

GALLERY_ROW(CDlgBestionFusion, "secondary attribute growth with both bestions dropped on the heads") {
    g_objHero.SetLevel(80);
    g_objHero.m_nPetLimit = 3;
    GalleryBestion(911, "Ember Fox", 75, 3000, true);
    GalleryBestion(912, "Reed Heron", 62, 50, true);
    kit.AtEnd([] {
        GetDlgBestionFusion().ShowWindow(SW_HIDE);
        ForgetBestions();
    });
    CDlgBestionFusion& fusion = GetDlgBestionFusion();
    fusion.ShowWindow(SW_SHOW);
    kit.ClickCtrl(fusion, CDlgBestionFusion::IDC_KIND_SECOND);
    PickUpBestion(kit, 0);
    kit.ClickCtrl(fusion, CDlgBestionFusion::IDC_MAIN_HEAD);
    PickUpBestion(kit, 1);
    kit.ClickCtrl(fusion, CDlgBestionFusion::IDC_SECOND_HEAD);
    kit.RunFrames(2);
    return &fusion;
}

GALLERY_ROW(CDlgBestionEvolve, "the bestion window's evolve of a starred bestion, the result viewed") {
    GalleryBestion(921, "Ember Fox", 75, 12000, true, 10700010);
    kit.AtEnd([] {
        GetDlgBestionEvolve().ShowWindow(SW_HIDE);
        ForgetBestions();
    });
    kit.Command(175, 921);
    CDlgBestionEvolve& evolve = GetDlgBestionEvolve();
    kit.ClickCtrl(evolve, CDlgBestionEvolve::IDC_VIEW);
    kit.RunFrames(2);
    return &evolve;
}

GALLERY_ROW(CDlgBestionRevive, "command 155: a dead bestion dropped in the revival frame") {
    CItem* pItem = GalleryBestion(931, "Reed Heron", 40, 0, false);
    pItem->SetBstAttr(6, 0);
    pItem->GetPetInfo()->dwDead = 1;
    kit.AtEnd([] {
        GetDlgBestionRevive().ShowWindow(SW_HIDE);
        ForgetBestions();
    });
    kit.Command(155, 0);
    CDlgBestionRevive& revive = GetDlgBestionRevive();
    PickUpBestion(kit, 0);
    kit.ClickCtrl(revive, CDlgBestionRevive::IDC_BESTION);
    kit.RunFrames(2);
    return &revive;
}
