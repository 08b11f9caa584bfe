// Gallery rows of the batch hatching window, its number pad and the guide
// effect tip.
#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MProcessManager.h"
#include "social/GuideManager.h"
#include "tests/src/ui/gallery/GalleryCreatures.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"

namespace creature_egg_rows {

// The egg keeper's store of 45 places with a main creature taken and the
// eggs compared: two better, one worse, one counting down, one offered.
CDlgBatchHatch& OpenHatch(testkit::GalleryKit& kit) {
    CHero& hero = g_objHero;
    // The main creature is in the bag before the keeper opens the store, so the
    // creature window that opens with it lists it.
    CItem* pMain = gallery_creatures::PutEmberFox(6100);
    pMain->SetBstAttr(29, 20);
    hero.m_nStoreLimitValue = 3;
    kit.Command(1416, 45);
    const struct {
        DWORD idType;
        int nLife;
        bool bIdentified;
        int nSeconds;
    } kEggs[] = {{10700010, 30, true, 0}, {10700010, 10, true, 0}, {10700010, 25, true, 0},
                 {10700020, 12, false, 0}, {10800010, 0, false, 3600}, {10700010, 5, false, 0}};
    DWORD idItem = 6101;
    for (const auto& e : kEggs) {
        CItem* pEgg = testkit::MakeBestion(idItem++, e.idType, "Egg");
        pEgg->SetName(e.idType / 100000 == 108 ? "Warm Egg" : "Fox Egg");
        pEgg->SetBstAttr(29, static_cast<DWORD>(e.nLife));
        pEgg->SetIdentified(e.bIdentified ? 1 : 0);
        if (e.nSeconds) pEgg->SetSecondsLeft(e.nSeconds);
        hero.AddStoreItem(pEgg, CDlgBatchHatch::STORE_KIND);
    }
    kit.Command(351, 6100);
    kit.Command(1015, 0);
    CDlgBatchHatch& hatch = GetDlgBatchHatch();
    hatch.OnBtnCompareAll();
    kit.AtEnd([] {
        CHero& h = g_objHero;
        GetDlgBatchHatch().ShowWindow(SW_HIDE);
        h.ClearStorage(CDlgBatchHatch::STORE_KIND);
        h.SetOpenStoreKind(0);
        h.ClearPackages();
        h.m_nStoreLimitValue = 0;
    });
    return hatch;
}

}  // namespace creature_egg_rows

namespace cer = creature_egg_rows;

GALLERY_ROW(CDlgBatchHatch, "an egg keeper's store of 45 places: the main creature taken, the eggs compared and marked") {
    CDlgBatchHatch& hatch = cer::OpenHatch(kit);
    kit.RunFrames(2);
    return &hatch;
}

GALLERY_ROW(CDlgHatchNumPad, "the hatching window's number pad opened in its corner, the card number half typed") {
    CDlgBatchHatch& hatch = cer::OpenHatch(kit);
    kit.ClickCtrl(hatch, CDlgBatchHatch::IDC_NUM_PAD);
    for (int d : {4, 0, 7}) kit.ClickCtrl(hatch.m_dlgNumPad, CDlgHatchNumPad::IDC_DIGIT0 + d);
    kit.RunFrames(2);
    return &hatch.m_dlgNumPad;
}

GALLERY_ROW(CDlgGuideEffectTip, "the guide tip of a level 40 hero with guide points in stock, its effect on the guide button") {
    g_objHero.SetLevel(40);
    GetGuideManager()->SetBonusStock(120);
    kit.AtEnd([] {
        GetGuideManager()->SetBonusStock(0);
        g_objHero.SetLevel(1);
        GetDlgGuideEffectTip().ShowWindow(SW_HIDE);
    });
    kit.Command(1887, 0);
    kit.RunFrames(2);
    return &GetDlgGuideEffectTip();
}

GALLERY_ROW(CDlgBestionBrood, "the bestion window's egg panel: two brooding eggs of a four-place store, an egg carried") {
    CHero& hero = g_objHero;
    hero.SetOwnStoreLimit(4);
    kit.AtEnd([] {
        CHero& h = g_objHero;
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        h.ClearOwnStore();
        h.ClearPackages();
        h.SetOwnStoreLimit(0);
    });
    // The hero's two creatures are listed beside the egg panel.
    CItem* pFox = gallery_creatures::PutEmberFox(6211);
    CItem* pHeron = testkit::PutBestion(6212, gallery_creatures::kHeronType, gallery_world::kHeronName, 1,
                                        {{10, gallery_world::kHeronLevel}, {25, gallery_creatures::kHeronStarScore}});
    pHeron->SetName(gallery_world::kHeronName);
    for (CItem* pItem : {pFox, pHeron}) {
        pItem->SetBstAttr(6, 700);
        pItem->SetBstAttr(7, 1000);
    }
    GetDlgMain().OnBtnPet();
    // The brooding eggs count down from their receipt: an hour and an hour
    // and a minute left (an egg without a countdown has hatched, and the
    // panel asks for the store again).
    for (DWORD i = 0; i < 2; ++i) {
        CItem* pEgg = testkit::MakeBestion(6201 + i, 10800010, "Warm Egg");
        pEgg->m_dwData4 = 3600 + 60 * i;
        pEgg->m_dwCountTick = timeGetTime();
        hero.AddOwnStoreItem(pEgg);
    }
    testkit::PutInPackage(testkit::MakeBestion(6301, 10700010, "Fox Egg"), 2);
    kit.Command(1003, 0);
    kit.Command(1015, 0);
    kit.RunFrames(2);
    return &GetDlgBestionMain().m_dlgBrood;
}

GALLERY_ROW(CDlgBestionAffinityReshape, "a reshaping item used on a creature of affinity 2: the three other affinities") {
    kit.AtEnd([] { GetDlgBestionAffinityReshape().ShowWindow(SW_HIDE); });
    GetDlgBestionAffinityReshape().SetTarget(311, 2000000311u, 2);
    kit.Command(228, 0);
    kit.RunFrames(2);
    return &GetDlgBestionAffinityReshape();
}

// Two clients of the user play when the hatching window opens over the
// creature window; the main window hears command 866 with -1.
GALLERY_ROW(CDlgCompareTabs, "the hatching window over the creature window with two clients: the client tabs, this one's ticked") {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    pMgr->AddOrTouch(MP_CLIENT_ENTRY{nullptr, 0, testkit::GalleryKit::HERO_ID, "Varn"});
    pMgr->AddOrTouch(MP_CLIENT_ENTRY{nullptr, 0, 1000801, "Fern"});
    kit.AtEnd([pMgr] { pMgr->Clear(); });
    cer::OpenHatch(kit);
    kit.Command(866, static_cast<DWORD>(-1));
    kit.RunFrames(2);
    return &GetDlgBestionMain().m_dlgCompareTabs;
}
