// Gallery rows of the batch hatching window, its number pad and the guide
// effect tip.
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/CreatureDialogs.h"

namespace creature_egg_rows {

// The egg keeper's store of 45 places with a main creature taken and the
// eggs compared: two better, one worse, one counting down, one offered.
CDlgBatchHatch& OpenHatch(testkit::GalleryKit& kit) {
    CHero& hero = g_objHero;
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
        pEgg->GetPetInfo()->dwResetValue[3] = static_cast<DWORD>(e.nLife);
        pEgg->SetIdentified(e.bIdentified ? 1 : 0);
        if (e.nSeconds) pEgg->SetSecondsLeft(e.nSeconds);
        hero.AddStoreItem(pEgg, CDlgBatchHatch::STORE_KIND);
    }
    CItem* pMain = testkit::PutBestion(6100, 10700013, "Ember Fox", 1);
    pMain->GetPetInfo()->dwResetValue[3] = 20;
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

GALLERY_ROW(CDlgHatchNumPad, "the hatching window's number pad opened over the grid, the card number half typed") {
    CDlgBatchHatch& hatch = cer::OpenHatch(kit);
    kit.ClickCtrl(hatch, CDlgBatchHatch::IDC_NUM_PAD);
    for (int d : {4, 0, 7}) kit.ClickCtrl(hatch.m_dlgNumPad, CDlgHatchNumPad::IDC_DIGIT0 + d);
    kit.RunFrames(2);
    return &hatch;
}

GALLERY_ROW(CDlgGuideEffectTip, "the guide tip of a level 40 hero, its effect on the guide button") {
    g_objHero.SetLevel(40);
    kit.AtEnd([] {
        g_objHero.SetLevel(1);
        GetDlgGuideEffectTip().ShowWindow(SW_HIDE);
    });
    kit.Command(1887, 0);
    kit.RunFrames(2);
    return &GetDlgGuideEffectTip();
}
