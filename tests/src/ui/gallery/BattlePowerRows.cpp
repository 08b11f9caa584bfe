// Gallery rows of the battle power windows.
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgBattlePowerDetail.h"
#include "ui/main/DlgMain.h"

GALLERY_ROW(CDlgBattlePowerDetail, "the main bar's battle power button: a level-42 hero with two creatures out") {
    g_objHero.SetLevel(42);
    ItemTypeInfo info{};
    GetItemTypeData()->SetItemType(10700001, info);
    static const struct {
        DWORD id;
        const char* pszName;
        int nGrade;
    } kCreatures[] = {{820001, "Ember", 3000}, {820002, "Moss", 5000}};
    for (const auto& c : kCreatures) {
        CItem* pItem = new CItem;
        pItem->Create(c.id, 10700001);
        pItem->SetPetName(c.pszName);
        pItem->SetGrade(c.nGrade);
        g_objHero.AddPackageItem(pItem, false, false);
        g_objHero.AddAttachedPet(c.id);
    }
    kit.AtEnd([] {
        for (const auto& c : kCreatures) {
            g_objHero.RemoveAttachedPet(c.id);
            g_objHero.DelPackageItem(c.id, true);
        }
    });
    kit.ClickCtrl(GetDlgMain(), 1615);
    kit.RunFrames(2);
    return &GetDlgBattlePowerDetail();
}
