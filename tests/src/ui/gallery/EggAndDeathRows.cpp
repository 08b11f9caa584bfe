// Gallery rows of the egg exchange window and the death choice.
#include <string>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "items/ShopData.h"
#include "items/ShopList.h"
#include "map/GameMap.h"
#include "role/GameUI.h"
#include "tests/src/ui/gallery/GalleryCreatures.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/ShopKit.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/CreatureDialogs.h"

namespace {

// Stages the egg exchange in a small mall of its own, and the choice offered when a creature falls
// on a flagged map. Both rows first save what they will change, the text of the shop file in one
// and the pet limit and map flag in the other, and hand it to the cleanup. The clicks of the
// exchange need the midpoint of a cell, which is worked out here from its rectangle.
POINT Centre(const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

}  // namespace

GALLERY_ROW(CDlgBestionEggExchange, "two kinds of eggs on offer, the first chosen, its mall targets by class, one taken") {
    testkit::ClientFolder& folder = kit.Shell().Folder();
    // Read before OpenMall sets up its own goods. The cleanup holds the text by value, writes it
    // back and only then reloads the shop data.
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
    for (const auto& g : kGoods) {
        ItemTypeInfo info;
        info.SetName(g.pszName);
        info.dwPrice = g.dwPrice;
        GetItemTypeData()->SetItemType(g.idType, info);
        goods.push_back(testkit::MallGoods{g.idType, g.dwPrice, "egg", "none", "null", g.dwHatchKind});
    }
    testkit::OpenMall(folder, 4, goods);
    for (DWORD i = 0; i < 3; ++i) {
        g_objHero.AddStoreItem(testkit::MakeBestion(6501 + i, 10700501, "Flame Fox Egg"), CDlgBatchHatch::STORE_KIND);
        GetGameUI()->AddEggSelection(6501 + i);
    }
    g_objHero.AddStoreItem(testkit::MakeBestion(6504, 10700502, "River Otter Egg"), CDlgBatchHatch::STORE_KIND);
    GetGameUI()->AddEggSelection(6504);
    CDlgBestionEggExchange& dlg = GetDlgBestionEggExchange();
    dlg.Open();
    // A frame runs before each cell's rectangle is used, so that the targets belong to the source
    // just chosen.
    kit.RunFrames(1);
    kit.ClickAtPoint(Centre(dlg.GetSourceCell(0, 0)));
    kit.RunFrames(1);
    kit.ClickAtPoint(Centre(dlg.GetTargetCell(0, 1)));
    kit.RunFrames(2);
    return &dlg;
}

GALLERY_ROW(CDlgBestionDeathChoice, "a creature fallen on a corps-war map with a substitute of the hero to send instead") {
    CHero& hero = g_objHero;
    const int nPetLimit = hero.GetPetLimit();
    const unsigned long long u64Flag = GetGameMap()->GetFlag();
    kit.AtEnd([nPetLimit, u64Flag] {
        CHero& h = g_objHero;
        GetDlgBestionDeathChoice().ShowWindow(SW_HIDE);
        h.ClearPets(0);
        h.ClearPackages();
        h.SetUserAttrib(39, nPetLimit);
        GetGameMap()->SetFlag(static_cast<DWORD>(u64Flag), static_cast<DWORD>(u64Flag >> 32));
    });
    hero.SetUserAttrib(39, 3);
    // The flag has 64 bits but is set as two 32-bit halves. Bit 0x80 is added to the low half and
    // the high half is passed on unchanged: 0x100000001 gives 0x81 and 1.
    GetGameMap()->SetFlag(static_cast<DWORD>(u64Flag | 0x80), static_cast<DWORD>(u64Flag >> 32));
    const struct {
        DWORD id;
        DWORD idType;
        const char* pszName;
        int nLevel;
    } kCreatures[] = {{6601, gallery_world::kFoxType, gallery_world::kFoxName, gallery_world::kFoxLevel},
                      {6602, 10710602, "Stone Bear", 1}};
    for (const auto& c : kCreatures) {
        CItem* pItem = testkit::PutBestion(c.id, c.idType, c.pszName, 1);
        // The fox's facts go in first, so that the intimacy, level and life set below have the
        // last word.
        if (c.id == 6601) gallery_creatures::FoxFacts(pItem);
        pItem->SetBstAttr(bestion::ATTR_INTIMACY, 80);
        pItem->SetBstAttr(bestion::ATTR_LEVEL, static_cast<unsigned>(c.nLevel));
        pItem->SetBstAttr(bestion::ATTR_LIFE, 100);
        CPet* pPet = new CPet;
        pPet->SetID(2000000000u + c.id);
        pPet->SetItemId(c.id);
        hero.AddPetRole(pPet, 0);
    }
    CItem* pDead = hero.FindItem(6601, 1);
    // Both creatures start alive with life 100, and only the fox is then brought down, by its life
    // value and its dead flag together. The Stone Bear stays alive as the substitute.
    pDead->SetBstAttr(bestion::ATTR_LIFE, 0);
    pDead->GetPetInfo()->dwDead = 1;
    // The command takes the item id of the fallen creature, not its pet id of 2000006601.
    kit.Command(1844, 6601);
    kit.RunFrames(2);
    return &GetDlgBestionDeathChoice();
}
