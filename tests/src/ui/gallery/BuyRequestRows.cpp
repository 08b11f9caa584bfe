// The dialog gallery's rows of the purchase request windows.
#include "hero/Hero.h"
#include "role/GameUI.h"
#include "tests/support/GalleryKit.h"
#include "ui/trade/DlgBuyRequestEdit.h"
#include "ui/trade/DlgBuyRequestInfo.h"

GALLERY_ROW(CDlgBuyRequestInfo, "a purchase request for a creature's strength with the suggested price ticked") {
    GetGameUI()->SetPurchaseFlag(1);
    kit.Command(1251);
    CDlgBuyRequestInfo& dlg = GetDlgBuyRequestInfo(0);
    dlg.Open(0, "60");
    dlg.SetValueText("60");
    kit.ClickCtrl(dlg, CDlgBuyRequestInfo::STONE_TICK);
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgBuyRequestInfo(0).ShowWindow(SW_HIDE);
        GetGameUI()->SetPurchaseFlag(0);
    });
    return &GetDlgBuyRequestInfo(0);
}

GALLERY_ROW(CDlgBuyRequestEdit, "one of the hero's purchase requests, paid in money, opened from the list") {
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
