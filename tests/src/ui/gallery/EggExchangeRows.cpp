// Gallery rows of the egg exchange window.
#include <string>

#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "items/ShopData.h"
#include "items/ShopList.h"
#include "role/GameUI.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/ShopKit.h"
#include "ui/creatures/CreatureDialogs.h"

namespace {

// Builds a mall of four eggs and a store holding two kinds of them, then drives the exchange
// window by clicks on its cells. The shop file, the store and the egg selection are shared with
// the rest of the client, so the cleanup undoes each of them. The midpoint worked out here is
// where a click on a cell lands.
POINT Centre(const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

}  // namespace

GALLERY_ROW(CDlgBestionEggExchange, "two kinds of eggs on offer, the first chosen, its mall targets by class, one taken") {
    testkit::ClientFolder& folder = kit.Shell().Folder();
    const std::string strShops = folder.Read("ini/Shop.dat");
    kit.AtEnd([&folder, strShops] {
        GetDlgBestionEggExchange().ShowWindow(SW_HIDE);
        GetGameUI()->ClearEggSelection();
        g_objShopList.Close();
        g_objHero.ClearStorage(CDlgBatchHatch::STORE_KIND);
        folder.Write("ini/Shop.dat", strShops);
        GetShopData().Load();
    });
    const struct {
        DWORD idType;
        const char* pszName;
        DWORD dwPrice;
        DWORD dwHatchKind;
    } kGoods[] = {
        {10700501, "Flame Fox Egg", 500, 10800501},
        {10700503, "Rock Boar Egg", 400, 10800503},
        {10700502, "River Otter Egg", 450, 10800502},
        {10700508, "Cloud Hawk Egg", 500, 10800508},
    };
    std::vector<testkit::MallGoods> goods;
    // Each egg type gets its name and price before the mall opens with it. The hatch kind is the
    // type plus 100000, so 10700501 goes with 10800501.
    for (const auto& g : kGoods) {
        ItemTypeInfo info;
        info.SetName(g.pszName);
        info.dwPrice = g.dwPrice;
        GetItemTypeData()->SetItemType(g.idType, info);
        goods.push_back(testkit::MallGoods{g.idType, g.dwPrice, "egg", "none", "null", g.dwHatchKind});
    }
    testkit::OpenMall(folder, 4, goods);
    // An egg must be in the store and also in the selection, which holds just its id. Three Flame
    // Fox Eggs, 6501 to 6503, and one River Otter Egg, 6504, make the two kinds on offer.
    for (DWORD i = 0; i < 3; ++i) {
        g_objHero.AddStoreItem(testkit::MakeBestion(6501 + i, 10700501, "Flame Fox Egg"), CDlgBatchHatch::STORE_KIND);
        GetGameUI()->AddEggSelection(6501 + i);
    }
    g_objHero.AddStoreItem(testkit::MakeBestion(6504, 10700502, "River Otter Egg"), CDlgBatchHatch::STORE_KIND);
    GetGameUI()->AddEggSelection(6504);
    CDlgBestionEggExchange& dlg = GetDlgBestionEggExchange();
    dlg.Open();
    kit.RunFrames(1);
    kit.ClickAtPoint(Centre(dlg.GetSourceCell(0, 0)));
    kit.RunFrames(1);
    kit.ClickAtPoint(Centre(dlg.GetTargetCell(0, 1)));
    kit.RunFrames(2);
    return &dlg;
}
