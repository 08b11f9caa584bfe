// Gallery rows of the totem hall, its battle power, the totem registration
// and its secret book.
#include "base/ServerClock.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/BestionRoles.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/GalleryWorld.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/TotemLists.h"
#include "social/SyndicateManager.h"
#include "ui/creatures/DlgTotemBattlePower.h"
#include "ui/creatures/DlgTotemHall.h"
#include "ui/creatures/DlgTotemRegister.h"

namespace totem_rows {

// Builds the totem hall and its side windows from a fixed creature, syndicate, clock and server
// lists, so that the pictures come out the same on each run. One helper makes the hero's creature
// under this item id, which the registration rows then hand on; the other opens the hall and fills
// its pillars, whose positions the hall and ranking rows read afterwards. Both change shared state
// of the hero and the managers, and both register the cleanup that takes it back.
constexpr DWORD kItem = 6301;

// The hero's Ember Fox, with the level and star score every picture gives it.
CItem* FiveStarCreature(testkit::GalleryKit& kit) {
    namespace gw = gallery_world;
    CItem* pItem = testkit::PutBestion(kItem, gw::kFoxType, gw::kFoxName);
    pItem->SetName(gw::kFoxName);
    // The star score is stored twice, as the item's grade and as attribute 25 below. Both come
    // from the same constant so that they can't disagree.
    pItem->SetGrade(static_cast<int>(gw::kFoxStarScore));
    pItem->SetBstAttr(6, 800);
    pItem->SetBstAttr(7, 1000);
    pItem->SetBstAttr(10, gw::kFoxLevel);
    pItem->SetBstAttr(25, gw::kFoxStarScore);
    // The package is looked up again at the end and may be missing by then, hence the test.
    kit.AtEnd([] {
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    });
    return pItem;
}

constexpr DWORD kSyn = 52;

// The hero leads a syndicate whose warrior hall the server lists: a full
// pillar, blessed ones, a creature at level 0, an open pillar and a closed
// one (7007).
void WarriorHall(testkit::GalleryKit& kit) {
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    // The id must equal the one in the pillar list and the ranking page below, which name the
    // syndicate they belong to.
    syn.SetSynId(kSyn);
    syn.SetRank(1000);
    // The clock is fixed at noon UTC, before the list comes in. The dates in the list, 20260620
    // and 20260701, lie after it, so those two blessings are still running. Moving the clock means
    // moving them as well.
    SyncServerClock(1781870400, 0);  // 2026-06-19
    kit.AtEnd([] {
        GetDlgTotemHall().ShowWindow(SW_HIDE);
        GetDlgTotemBattlePower().ShowWindow(SW_HIDE);
        // The manager is fetched anew because the reference above is a local of a function that
        // has returned by then.
        CSyndicateManager& s = *g_objHero.GetSynMgr();
        s.SetSynId(0);
        s.SetRank(0);
        GetPetTotemManager()->RebuildList();
        GetPetTotemManager()->ClearRank();
        SyncServerClock(0, 0);
    });
    kit.Command(1835, 0);
    kit.Receive(testkit::TotemPillarList(1, kSyn,
                                         {{7001, 8, 120, 0, 0, true},
                                          {7002, 4, 60, 2, 20260620, true},
                                          {7003, 0, 52, 0, 0, true},
                                          {7004, 0, 0, 0, 0, false},
                                          {7006, 5, 75, 1, 20260701, true},
                                          {7005, 2, 58, 0, 0, true}}));
    // The hall gets far more frames than the other windows, so that the pillars have reached their
    // levels before the callers read their heights and button areas.
    kit.RunFrames(140);
}

}  // namespace totem_rows

GALLERY_ROW(CDlgTotemHall, "command 1835 (own syndicate) and the warrior list: six pillars at their levels") {
    totem_rows::WarriorHall(kit);
    // The cursor over the full pillar's creature shows its tip and level.
    const CTotemPillar* pPillar = GetDlgTotemHall().GetPillar(0);
    RECT rc{};
    GetDlgTotemHall().GetWindowRect(&rc);
    // The point is counted up from 512 pixels below the window's top: a taller pillar gives a
    // smaller y. With a height of 100 it lies 512 - 100 - 40 = 372 below the top, which is 40
    // above the pillar's end.
    if (pPillar) kit.Shell().MoveScreen(rc.left + pPillar->nX + 12, rc.top + 512 - pPillar->nHeight - 40);
    kit.RunFrames(3);
    return &GetDlgTotemHall();
}

GALLERY_ROW(CDlgTotemBattlePower, "a registered pillar's ranking button in the hall, then the first ranking page") {
    totem_rows::WarriorHall(kit);
    const CTotemPillar* pPillar = GetDlgTotemHall().GetPillar(1);
    if (pPillar) {
        // The button's area is used as screen coordinates, without the window offset added in the
        // hall row. The press and release go to its middle: edges at 100 and 140 give x = 120.
        const RECT& rcButton = pPillar->rcParticular;
        const int x = (rcButton.left + rcButton.right) / 2, y = (rcButton.top + rcButton.bottom) / 2;
        kit.Shell().PressScreen(x, y);
        kit.Shell().ReleaseScreen(x, y);
    }
    kit.Receive(testkit::TotemRankPage(1, 4, totem_rows::kSyn,
                                       {{1, 3, 500, static_cast<int>(gallery_world::kFoxStarScore), "Ember Fox", "Aldo"},
                                        {2, 8, 300, 5800, "Ash Wolf", "Brin"},
                                        {3, 12, 200, 5400, "Moss Toad", "Cai"},
                                        {4, 20, 100, 5100, "Grey Owl", "Dara"},
                                        {5, 31, 50, 5000, "Cinder Pup", "Eno"}}));
    kit.RunFrames(3);
    return &GetDlgTotemBattlePower();
}

GALLERY_ROW(CDlgTotemRegister, "command 1421 with the called-out Ember Fox of star value 12345: ready to register") {
    // The object is static because the cleanup uses it after this function has returned. For the
    // same reason the lambda needs no capture.
    static testkit::BestionRoles s_roles;
    g_objHero.SetLevel(75);
    totem_rows::FiveStarCreature(kit);
    // The creature's item has to exist before it is called out by its id.
    s_roles.CallOut(9401, totem_rows::kItem);
    kit.AtEnd([] {
        GetDlgTotemRegister().ShowWindow(SW_HIDE);
        s_roles.Release();
    });
    kit.Command(1421, 0);
    // The same command comes a second time with the creature's item id, after the call with 0, and
    // so puts the fox into the window.
    kit.Command(1421, totem_rows::kItem);
    kit.RunFrames(2);
    return &GetDlgTotemRegister();
}

GALLERY_ROW(CDlgTotemAutoRegister, "the totem manager's offer (command 1433) of a five-star creature asked for by an elder") {
    totem_rows::FiveStarCreature(kit);
    // Rank 610 is the elder of the row's title; the cleanup sets it back to 0.
    g_objHero.GetSynMgr()->SetRank(610);
    CTotemOffer offer;
    offer.idItem = totem_rows::kItem;
    offer.dwValue = gallery_world::kFoxStarScore;
    offer.dwPercent = 890;
    // The offer is placed in the manager before command 1433, which carries no offer of its own. A
    // default offer replaces it at the end.
    GetPetTotemManager()->SetCurrentOfferForTest(offer);
    kit.AtEnd([] {
        GetDlgTotemAutoRegister().ShowWindow(SW_HIDE);
        g_objHero.GetSynMgr()->SetRank(0);
        GetPetTotemManager()->SetCurrentOfferForTest(CTotemOffer());
    });
    kit.Command(1433, 0);
    kit.RunFrames(2);
    return &GetDlgTotemAutoRegister();
}

GALLERY_ROW(CDlgTotemSecretBook, "the totem hall's secret-book button (command 540, page 0)") {
    kit.AtEnd([] { GetDlgTotemSecretBook().ShowWindow(SW_HIDE); });
    // The command's data is the page to open, here page 0.
    kit.Command(540, 0);
    kit.RunFrames(2);
    return &GetDlgTotemSecretBook();
}
