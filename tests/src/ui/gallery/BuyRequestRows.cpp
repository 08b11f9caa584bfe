// The dialog gallery's rows of the purchase request windows.
#include "hero/Hero.h"
#include "role/GameUI.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgIntroMoviePrompt.h"
#include "ui/trade/DlgBestionBuyKind.h"
#include "ui/trade/DlgBestionBuyPublish.h"
#include "ui/trade/DlgBuyRequestEdit.h"
#include "ui/trade/DlgBuyRequestInfo.h"

// Opens the windows for asking to buy a creature or its strength, mostly by sending the commands
// that lead to them. The first row depends on a flag in the game UI and the second on the hero's
// list of requests; both put these back when they end. The last two start from the creature kinds,
// one with a kind already chosen and one still on the choice, and only need their window hidden.
GALLERY_ROW(CDlgBuyRequestInfo, "a purchase request for a creature's strength with the suggested price ticked") {
    GetGameUI()->SetPurchaseFlag(1);
    kit.Command(1251);
    // The window is fetched by an index; this row uses 0 throughout, in the cleanup and the return
    // as well.
    CDlgBuyRequestInfo& dlg = GetDlgBuyRequestInfo(0);
    dlg.Open(0, "60");
    dlg.SetValueText("60");
    // The suggested price is ticked by a real click, after the value text is in place.
    kit.ClickCtrl(dlg, CDlgBuyRequestInfo::STONE_TICK);
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgBuyRequestInfo(0).ShowWindow(SW_HIDE);
        GetGameUI()->SetPurchaseFlag(0);
    });
    return &GetDlgBuyRequestInfo(0);
}

GALLERY_ROW(CDlgBuyRequestEdit, "one of the hero's purchase requests, paid in money, opened from the list") {
    // Emptied first, so the request added next is the only one in the list.
    g_objHero.ClearPurchaseRequests();
    g_objHero.AddPurchaseRequest({7001, 501, 1, 40000, 0, 5000000});
    kit.Command(302, 0);
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgBuyRequestEdit().ShowWindow(SW_HIDE);
        g_objHero.ClearPurchaseRequests();
    });
    return &GetDlgBuyRequestEdit();
}

GALLERY_ROW(CDlgBestionBuyPublish, "a creature purchase request prepared for a chosen kind, two rows it does not offer") {
    // The intro prompt is closed first so that it is not up together with the window being shown.
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    kit.Command(303, 0);
    // The kind is chosen by sending the command with 2; the next row clicks a portrait instead.
    kit.Command(CDlgBestionBuyKind::CMD_KIND, 2);
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgBestionBuyPublish().ShowWindow(SW_HIDE); });
    return &GetDlgBestionBuyPublish();
}

GALLERY_ROW(CDlgBestionBuyKind, "the first page of the creature kinds a purchase request may ask for, one selected") {
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    kit.Command(CDlgBestionBuyPublish::CMD_KINDS, 0);
    // Counted from zero, so this is the third portrait on the page.
    kit.ClickCtrl(GetDlgBestionBuyKind(), CDlgBestionBuyKind::PORTRAIT + 2);
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgBestionBuyKind().ShowWindow(SW_HIDE); });
    return &GetDlgBestionBuyKind();
}
