// The dialog gallery's rows of the stall site windows.
#include <cstring>

#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "ui/trade/DlgDepotPayChoice.h"
#include "ui/trade/DlgInvestDeposit.h"
#include "ui/trade/DlgMagicStoneDeduct.h"
#include "ui/trade/DlgStallInvest.h"
#include "ui/trade/DlgStallOccupy.h"
#include "tests/support/HeroPurse.h"

namespace {

// Another player's personal site with a takeover price of 1,250,000 gold.
void SetMarloSite() {
    // The site is filled in a fresh record and then assigned as a whole, so no field of an earlier
    // row's site survives in the hero.
    CStallSiteRecord site;
    site.dwFee = 2500;
    site.dwAbandon = 1200;
    site.u64Takeover = 1250000;
    site.u64Fourth = 45000;
    site.idOwner = 1000500;
    site.usOwnerKind = 1;
    site.usBooth = 12;
    std::strcpy(site.szOwnerName, "Marlo");
    site.usSiteType = 1;
    g_objHero.m_stallSite = site;
}

}  // namespace

GALLERY_ROW(CDlgStallInvest, "the investment choice of another player's stall site") {
    // The hero must hold Marlo's site before the command opens the window, which shows that site's
    // owner and prices.
    SetMarloSite();
    kit.Command(243);
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgStallInvest().ShowWindow(SW_HIDE); });
    return &GetDlgStallInvest();
}

GALLERY_ROW(CDlgStallOccupy, "the takeover of another player's stall site") {
    SetMarloSite();
    kit.Command(242);
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgStallOccupy().ShowWindow(SW_HIDE); });
    return &GetDlgStallOccupy();
}

GALLERY_ROW(CDlgInvestDeposit, "the revenue and deposit of the hero's own stall site") {
    // The rows above leave Marlo's site in the hero. An empty record removes that foreign owner
    // before the hero's own site is shown.
    g_objHero.m_stallSite = CStallSiteRecord{};
    kit.Command(250, 2);
    // The two amounts are given after command 250, so that opening the window cannot overwrite
    // them.
    GetDlgInvestDeposit().SetInfo(1234567, 50000);
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgInvestDeposit().ShowWindow(SW_HIDE); });
    return &GetDlgInvestDeposit();
}

GALLERY_ROW(CDlgDepotPayChoice, "a deposit added to the hero's own site, paid from the depot or with stones") {
    kit.Command(241, 2);
    // The amount is typed into the field as a player would do it, so it passes through the
    // control's own input handling.
    kit.TypeInto(GetDlgDepotPayChoice(), CDlgDepotPayChoice::AMOUNT_EDIT, "75000");
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgDepotPayChoice().ShowWindow(SW_HIDE); });
    return &GetDlgDepotPayChoice();
}

GALLERY_ROW(CDlgMagicStoneDeduct, "magic stones paid into the hero's own site deposit") {
    // The hero gets 500 stones before the window opens, enough to cover the 25 typed below. The
    // cleanup sets them back to 0.
    testkit::SetHeroStones(500);
    kit.Command(246, 202);
    kit.TypeInto(GetDlgMagicStoneDeduct(), CDlgMagicStoneDeduct::STONE_EDIT, "25");
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgMagicStoneDeduct().ShowWindow(SW_HIDE);
        testkit::SetHeroStones(0);
    });
    return &GetDlgMagicStoneDeduct();
}
