// Gallery rows of the castle windows: the castle window on its three tabs,
// the placement bar, the buildings that hold the upgrade back, the castle
// upgrade and creation, the castle entry and the crystal notice.
#include <cstdio>

#include "hero/Hero.h"
#include "social/CastleManager.h"
#include "tests/support/GalleryKit.h"
#include "ui/organisation/DlgCastleBuildingList.h"
#include "ui/organisation/DlgCastleEnter.h"
#include "ui/organisation/DlgCastleOverview.h"
#include "ui/organisation/DlgCastlePlacement.h"
#include "ui/organisation/DlgCastlePlot.h"
#include "social/NobilityManager.h"
#include "ui/organisation/DlgCastleUpgrade.h"
#include "ui/organisation/DlgCreateCastle.h"
#include "ui/organisation/DlgHolyCrystalTip.h"
#include "tests/support/HeroPurse.h"

namespace {

// The hero's castle "Ashford" at level 2 with the sample's buildings (the
// town hall, a cottage, a farm, the theatre, a well), three placed
// facilities and a purse that pays most things.
void StageCastle(testkit::GalleryKit& kit) {
    CCastleManager* pCastle = GetCastleManager();
    // Starts from an empty castle, so nothing an earlier row placed is mixed into this one.
    pCastle->Reset();
    pCastle->SetCastleState(0);
    pCastle->SetCastleData(0, 7001);
    pCastle->SetCastleData(3, 2);
    pCastle->SetCastleData(4, 82);
    pCastle->SetCastleData(7, 46);
    pCastle->SetCastleData(8, 80);
    pCastle->SetCastleData(9, 12400);
    pCastle->SetCastleData(10, 30);
    pCastle->SetCastleData(12, 6);
    pCastle->SetCastleText(0, "Ashford");
    pCastle->PlaceBuildingsByDigits(1, 9112);
    pCastle->PlaceBuildingsByDigits(2, 1);
    // PlaceObject takes the four-digit number second, while AddPlacementIfMissing in the placement
    // row takes it first, so arguments cannot be copied from one to the other.
    pCastle->PlaceObject(500, 1011, 22, 21);
    pCastle->PlaceObject(501, 1021, 24, 22);
    pCastle->PlaceObject(502, 1001, 23, 24);
    testkit::SetHeroGold(20000);
    testkit::SetHeroStones(400);
    g_objHero.SetUserAttrib(52, 600);
    g_objHero.SetLevel(80);
    // Registered here, so the rows that call StageCastle need no cleanup of their own. It sets the
    // purse and attribute 52 to zero and does not bring back earlier values.
    kit.AtEnd([] {
        GetCastleManager()->Reset();
        testkit::SetHeroGold(0);
        testkit::SetHeroStones(0);
        g_objHero.SetUserAttrib(52, 0);
    });
}

// Sends the main window the command of its castle button and gives the castle window two frames.
// SendMessage returns only once the command has been handled, so the frames run after it. The rows
// call StageCastle first, so that there is a castle to show.
CDlgCastleOverview& OpenCastle(testkit::GalleryKit& kit) {
    kit.Shell().Dlg().SendMessage(WM_COMMAND, 1619, 0);
    kit.RunFrames(2);
    return GetDlgCastleOverview();
}

// Walks the castle's buildings and returns the role id of the first one of the given type. With
// several of that type the later ones are ignored, and 0 means there is none.
OBJID BuildingOf(DWORD idType) {
    CCastleManager* pCastle = GetCastleManager();
    for (int i = 0; i < pCastle->GetBuildingAmount(); ++i)
        if (pCastle->GetBuildingByIndex(i)->idType == idType) return pCastle->GetBuildingByIndex(i)->idRole;
    return 0;
}

}  // namespace

GALLERY_ROW(CDlgCastleOverview, "the castle button of the main window") {
    StageCastle(kit);
    return &OpenCastle(kit);
}

GALLERY_ROW(CDlgCastleBuildingUpgrade, "the castle window's buildings tab, a farm chosen") {
    StageCastle(kit);
    CDlgCastleOverview& dlg = OpenCastle(kit);
    // The tab is switched and given a frame before a building is chosen on it.
    kit.ClickCtrl(dlg, 2568);
    kit.RunFrames(1);
    // The command needs the building's role id, which is looked up by type because the row did not
    // assign it.
    kit.Command(1855, BuildingOf(110131));
    kit.RunFrames(3);
    // Returns the whole castle window and not just the tab, as the landscape row does too.
    return &dlg;
}

GALLERY_ROW(CDlgCastleLandscape, "the castle window's landscape tab, its placed facilities") {
    StageCastle(kit);
    CDlgCastleOverview& dlg = OpenCastle(kit);
    kit.ClickCtrl(dlg, 2569);
    kit.RunFrames(1);
    // This tab sits inside the landscape page, so the outer tab has to be opened first and the
    // click goes to the page.
    kit.ClickCtrl(dlg.GetLandscapePage(), CDlgCastleLandscape::IDC_TAB_PLACED);
    kit.RunFrames(3);
    return &dlg;
}

GALLERY_ROW(CDlgCastlePlacement, "objects the hero bought wait on the placement bar") {
    StageCastle(kit);
    CCastleManager* pCastle = GetCastleManager();
    pCastle->AddPlacementIfMissing(1031, 700);
    pCastle->AddPlacementIfMissing(1041, 701);
    pCastle->AddPlacementIfMissing(1051, 702);
    // Index 2 is the third entry, the one added with 702 as long as the list was empty before and
    // keeps its order.
    pCastle->HidePlacement(pCastle->GetPlacementByIndex(2)->idRole);
    kit.Command(2203);
    kit.Command(2202);
    kit.RunFrames(2);
    return &GetDlgCastlePlacement();
}

GALLERY_ROW(CDlgCastleUpgrade, "the upgrade button of the castle window") {
    StageCastle(kit);
    CDlgCastleOverview& dlg = OpenCastle(kit);
    // Goes through the button in the castle window; the next row reaches the same upgrade window
    // with command 588 and leaves the castle window out.
    kit.ClickCtrl(dlg, CDlgCastleOverview::IDC_UPGRADE);
    kit.RunFrames(2);
    return &GetDlgCastleUpgrade();
}

GALLERY_ROW(CDlgCastleBuildingList, "the details button of the castle upgrade") {
    StageCastle(kit);
    kit.Command(588);
    kit.ClickCtrl(GetDlgCastleUpgrade(), CDlgCastleUpgrade::IDC_DETAILS);
    kit.RunFrames(2);
    return &GetDlgCastleBuildingList();
}

GALLERY_ROW(CDlgCreateCastle, "the castle land's answer that the hero may found a castle") {
    // StageCastle is left out because this hero is only about to found a castle, so the level it
    // would have set is given here.
    g_objHero.SetLevel(80);
    kit.Command(1846);
    kit.RunFrames(2);
    return &GetDlgCreateCastle();
}

GALLERY_ROW(CDlgCastleEnter, "the server's list of the castles the hero may enter") {
    CCastleManager* pCastle = GetCastleManager();
    // Cleared first, so the window lists just the three castles added below.
    pCastle->ClearEntryRecords();
    // The hero's own castle, at its level of the castle window.
    pCastle->AddEntryRecord({0, 0, 9001, 2, "Ashford"});
    pCastle->AddEntryRecord({1, 0, 9002, 5, "Brightwater"});
    pCastle->AddEntryRecord({0, 1, 9003, 2, "Coldharbour"});
    kit.AtEnd([] { GetCastleManager()->ClearEntryRecords(); });
    kit.Command(1850, 0);
    kit.RunFrames(2);
    return &GetDlgCastleEnter();
}

GALLERY_ROW(CDlgHolyCrystalTip, "the crystal notice, shown by its template id") {
    GetDlgHolyCrystalTip().ShowWindow(SW_SHOW);
    // Raised after it is shown, so that no other window covers it.
    GetDlgHolyCrystalTip().BringWindowToTop();
    kit.RunFrames(2);
    return &GetDlgHolyCrystalTip();
}

GALLERY_ROW(CDlgCastlePlotInfo, "a click on a castle plot the hero owns") {
    CNobilityManager::CLandRecordA a;
    std::snprintf(a.szName, sizeof a.szName, "%s", "Hillside");
    std::snprintf(a.szSecondName, sizeof a.szSecondName, "%s", "By the river");
    // The hero's own id goes into the record, which makes this a plot the hero owns.
    a.dwValue = g_objHero.GetID();
    a.nValue = 1;
    GetNobilityManager()->SetLandRecordA(&a);
    kit.AtEnd([] { GetNobilityManager()->ResetLand(); });
    kit.Command(1446);
    kit.RunFrames(2);
    return &GetDlgCastlePlotInfo();
}

GALLERY_ROW(CDlgCastlePlotTakeover, "the management button of the plot's information") {
    CNobilityManager::CLandRecordA a;
    std::snprintf(a.szName, sizeof a.szName, "%s", "Hillside");
    GetNobilityManager()->SetLandRecordA(&a);
    // The management window gets two records for the same plot. This second one names the owner in
    // idOwner, and the first carries only the name here.
    CNobilityManager::CLandRecordB b;
    std::snprintf(b.szName, sizeof b.szName, "%s", "Hillside");
    b.idOwner = g_objHero.GetID();
    const DWORD aValue[6] = {1200, 340, 6, 2, 3, 4};
    // The bound of 6 has to match the size of aValue.
    for (int i = 0; i < 6; ++i) b.dwValue[i] = aValue[i];
    GetNobilityManager()->SetLandRecordB(&b);
    // One ResetLand call is the cleanup for both records.
    kit.AtEnd([] { GetNobilityManager()->ResetLand(); });
    kit.Command(1447);
    kit.RunFrames(2);
    return &GetDlgCastlePlotTakeover();
}
