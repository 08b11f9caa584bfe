// Gallery rows of the universal confirm box and the confirm tip box. The box
// lets its question go when it hides, so each row opens it anew to show it.
#include <functional>
#include <memory>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "tests/support/GalleryKit.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/DlgConfirmTip.h"
#include "views/OnlineTimeReminder.h"

namespace {

// The box of a request of a kind, posted to the main window as the client
// posts it; `more` fills the box after it opened (typing, items).
testkit::GalleryWindow RequestBox(testkit::GalleryKit& kit, int nKind, std::function<void(CMyData&)> fill,
                                  std::function<void()> more = nullptr) {
    auto open = [&kit, nKind, fill, more](bool bShow) {
        CDlgConfirm& box = GetDlgConfirm();
        if (!bShow) {
            box.ShowWindow(SW_HIDE);
            return;
        }
        CMyData data;
        fill(data);
        PostCmdData1128(data, static_cast<DWORD>(nKind));
        kit.Shell().Pump();
        // The handler shows its fields in the box's first frame.
        box.Show();
        if (more) more();
    };
    open(true);
    return testkit::GalleryWindow(&GetDlgConfirm(), open);
}

// A typed box, as the main window's command handlers open it.
testkit::GalleryWindow TypedBox(int nType, const char* pszText, int nTarget) {
    auto open = [nType, pszText, nTarget](bool bShow) {
        if (bShow)
            GetDlgConfirm().ShowByType(nType, pszText, nTarget, 0, 0, 0);
        else
            GetDlgConfirm().ShowWindow(SW_HIDE);
    };
    open(true);
    return testkit::GalleryWindow(&GetDlgConfirm(), open);
}

// An experience crystal of the sample (its icon is in "ani/ItemIcon.ani").
void AddCountingItem(OBJID id, DWORD dwLife) {
    CItem* pItem = new CItem(id, 1090001);
    pItem->m_dwData4 = dwLife;
    pItem->m_dwCountTick = timeGetTime();
    g_objHero.AddOwnStoreItem(pItem);
}

}  // namespace

GALLERY_ROW(CDlgConfirm, "a gift of gold asks for the amount: highlighted words and the amount field") {
    // The money question shows the money icon before it asks, as the main window's command does.
    CDlgConfirm& box = GetDlgConfirm();
    box.IconCell().SetIcon("PublicBtnMoney01", 0, 0, 1, 1);
    box.IconCell().ShowWindow(SW_SHOW);
    return RequestBox(
        kit, 100018,
        [](CMyData& data) {
            data["strTextCFM"].SetString("Gold for Ann's Sword+5");
            data["STextYCFM"].SetInt(-6);
            data["SSpecTextNumCFM"].SetInt(2);
            data["SSpecTextCFM"].Item(0).SetString("Ann");
            data["SSpecTextCFM"].Item(1).SetString("Sword+5");
            data["SSpecTextColorArrayCFM"].Item(0).SetInt(0xFF6060);
            data["SSpecTextColorArrayCFM"].Item(1).SetInt(0x60FF60);
        },
        [&kit] { kit.Shell().TypeGui("1234567"); });
}

GALLERY_ROW(CDlgConfirm_4, "an alliance asks for the other syndicate's name: layout 4, the name field") {
    return RequestBox(kit, 100071, [](CMyData& data) {
        data["strTextCFM"].SetString("Ally with whom?");
        data["STextYCFM"].SetInt(2);
    });
}

GALLERY_ROW(CDlgConfirm_13, "the online-time reminder's notice: layout 13 with the level text") {
    GetOnlineTimeReminder()->SetEnabled(1);
    kit.AtEnd([] { GetOnlineTimeReminder()->Reset(); });
    return RequestBox(kit, 100062, [](CMyData& data) { data["strTextCFM"].SetString("Time for a break?"); });
}

GALLERY_ROW(CDlgConfirm_15, "the play-time hint: layout 15 with the close button") {
    return RequestBox(kit, 100060,
                      [](CMyData& data) { data["strTextCFM"].SetString("You have played for one hour."); });
}

GALLERY_ROW(CDlgConfirm_100063, "an experience ball is offered: its picture and caption") {
    return RequestBox(kit, 100063, [](CMyData& data) {
        data["strTextCFM"].SetString("of 500,000 points");
        data["targetIDCFM"].SetInt(0);
        data["PostCmdOkIdCFM"].SetInt(316);
    });
}

GALLERY_ROW(CDlgConfirm_100070, "the exercise question with an item counting down in the second store") {
    g_objHero.ClearOwnStore();
    AddCountingItem(1, 125);
    kit.AtEnd([] { g_objHero.ClearOwnStore(); });
    return RequestBox(kit, 100070, [](CMyData& data) {
        data["targetIDCFM"].SetInt(0);
        data["uTypeCFM"].SetInt(22);
    });
}

GALLERY_ROW(CDlgConfirm_type2, "a trade invitation counts down (typed box 2)") {
    (void)kit;
    return TypedBox(2, "Ann", 1000888);
}

GALLERY_ROW(CDlgConfirm_type22, "the typed exercise question (typed box 22)") {
    g_objHero.ClearOwnStore();
    AddCountingItem(1, 3725);
    kit.AtEnd([] { g_objHero.ClearOwnStore(); });
    return TypedBox(22, nullptr, 1);
}

GALLERY_ROW(CDlgConfirmTip, "the offline training's confirmation with two waiting characters") {
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    pKeyed->ClearList();
    kit.AtEnd([pKeyed] { pKeyed->ClearList(); });
    pKeyed->AddEntry(1, "Ann", 125);
    pKeyed->AddEntry(2, "Bo", 3600);
    GetDlgConfirmTip().Open(5);
    return &GetDlgConfirmTip();
}
