// The dialog gallery's rows of the booth windows.
#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/activities/DlgNumenSelect.h"
#include "ui/trade/DlgBoothPrice.h"
#include "ui/trade/DlgIntroAcceptSkip.h"
#include "ui/trade/DlgTaskGiftNotice.h"
#include "ui/trade/DlgLuckAreaNotice.h"
#include "ui/trade/DlgTokenCard.h"

GALLERY_ROW(CDlgBoothPrice, "an item of the bag priced in magic stones for the hero's booth") {
    testkit::PutInPackage(8100001, 1050001);
    GetDlgBoothPrice().Open(8100001);
    kit.TypeInto(GetDlgBoothPrice(), CDlgBoothPrice::STONE_EDIT, "1250");
    kit.RunFrames(1);
    kit.AtEnd([] { g_objHero.ClearPackages(); });
    return &GetDlgBoothPrice();
}

GALLERY_ROW(CDlgGoToAreaConfirm, "the deity selection screen asks before it takes the hero to the chosen area") {
    GetDlgNumenSelect().Open();
    GetDlgNumenSelect().m_dlgGoToAreaConfirm.Open("Starfall Ridge");
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgNumenSelect().Close(); });
    return &GetDlgNumenSelect().m_dlgGoToAreaConfirm;
}

GALLERY_ROW(CDlgLuckAreaNotice, "the luck-area message ends the hero's hold on the area") {
    kit.Command(CDlgLuckAreaNotice::CMD_SHOW);
    return &GetDlgLuckAreaNotice();
}

GALLERY_ROW(CDlgTokenCard, "the token card notice with its number") {
    GetDlgTokenCard().SetNumber(3);
    GetDlgTokenCard().ShowWindow(SW_SHOW);
    kit.AtEnd([] { GetDlgTokenCard().SetNumber(0); });
    return &GetDlgTokenCard();
}

GALLERY_ROW(CDlgTaskGiftNotice, "the notice of a task with a gift") {
    GetDlgTaskGiftNotice().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &GetDlgTaskGiftNotice();
}

GALLERY_ROW(CDlgIntroAcceptSkip, "an introduction the hero may accept or skip") {
    GetDlgIntroAcceptSkip().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &GetDlgIntroAcceptSkip();
}
