// Gallery rows of the feeding window and the refining strip.
#include "hero/Hero.h"
#include "items/Distil.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/DlgBestionFeed.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/creatures/DlgPillRefine.h"

namespace {

constexpr DWORD kPillType = 1000100;

// Puts a pill into the bag and enters it in the distil manager, sorting again after each one so
// that the list is in order whichever pill came last. The tick is taken together with the seconds,
// so the countdown starts now.
CItem* GalleryPill(DWORD idItem, int nSeconds, int nPoints) {
    CItem* pItem = testkit::PutInPackage(idItem, kPillType, 0);
    pItem->SetKindName("Distillate");
    pItem->m_nSecondsLeft = nSeconds;
    pItem->m_dwLeftTick = timeGetTime();
    pItem->m_nDistilPoints = nPoints;
    GetDistil()->UpdateDistillate(pItem);
    GetDistil()->SortDistillates();
    return pItem;
}

// Both windows are hidden and the held icon is dropped before the items go, so nothing on screen
// still shows them.
void ClearPills() {
    GetDlgBestionFeed().ShowWindow(SW_HIDE);
    GetDlgBestionMain().ShowWindow(SW_HIDE);
    g_bHoldingIcon = 0;
    GetDistil()->Reset();
    g_objHero.ClearPackages();
}

}  // namespace

GALLERY_ROW(CDlgBestionFeed, "a refining demon pill used from the bag (command 3744), a creature of the creature window put in") {
    kit.AtEnd(ClearPills);
    GalleryPill(6101, 1800, 12);
    CItem* pCreature = testkit::PutBestion(6201, 10700001, "Moss Toad", 1);
    pCreature->SetBstAttr(bestion::ATTR_LEVEL, 24);
    pCreature->SetBstAttr(bestion::ATTR_TRANSFORM, 30);
    kit.Command(3744, 6101);
    kit.RunFrames(1);
    // Command 18 picks up the creature selected in the creature window, so the selection comes
    // first; the click on the model then puts it in.
    GetDlgBestionMain().m_nSelIndex = 0;
    kit.Command(18, 63);
    kit.ClickCtrl(GetDlgBestionFeed(), CDlgBestionFeed::IDC_MODEL);
    kit.RunFrames(2);
    return &GetDlgBestionFeed();
}

GALLERY_ROW(CDlgPillRefine, "three refining demon pills of four in the bag, two creatures digesting") {
    kit.AtEnd(ClearPills);
    GalleryPill(6101, 125, 0);
    GalleryPill(6102, 1800, 0);
    GalleryPill(6103, 61, 0);
    // No seconds left: this is the one pill of the four that is not refining.
    GalleryPill(6104, 0, 0);
    for (DWORD i = 0; i < 2; ++i) testkit::PutBestion(6201 + i, 10700001, "Moss Toad", 1)->SetPetTimeLeft(900);
    kit.RunFrames(2);
    // The frame shows the strip while a pill refines or a creature digests:
    // for the picture without it, nothing refines or digests for a moment.
    return testkit::GalleryWindow(&GetDlgPillRefine(), [](bool bShow) {
        static const int kSeconds[] = {125, 1800, 61};
        for (DWORD i = 0; i < 3; ++i)
            if (CItem* pPill = g_objHero.FindItem(6101 + i, true)) {
                pPill->m_nSecondsLeft = bShow ? kSeconds[i] : 0;
                // The tick is renewed with the seconds; otherwise the time passed since staging
                // would be taken off the restored value.
                pPill->m_dwLeftTick = timeGetTime();
            }
        for (DWORD i = 0; i < 2; ++i)
            if (CItem* pCreature = g_objHero.FindItem(6201 + i, true)) pCreature->SetPetTimeLeft(bShow ? 900 : 0);
        GetDlgPillRefine().ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    });
}
