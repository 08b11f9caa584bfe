// Gallery rows of the crafting windows.
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/character/DlgIntroMoviePrompt.h"
#include "ui/trade/DlgEquipCompose.h"
#include "ui/trade/DlgItemBag.h"

namespace {

// A bag item of a type with a sample icon that grades up to 12, at a grade.
CItem* GiveGradeable(DWORD idItem, DWORD idType, const char* pszName, int nGrade, int nExp) {
    CItemTypeData* pTypes = GetItemTypeData();
    if (!pTypes->GetItemType(idType)) {
        ItemTypeInfo info;
        info.SetName(pszName);
        pTypes->SetItemType(idType, info);
    }
    for (int i = pTypes->GetAdditionCount(idType) + 1; i <= 12; ++i) pTypes->SetAddition(idType, i);
    if (const ItemTypeInfo* pType = pTypes->GetItemType(idType); pType && pType->usMaxAddition < 12) {
        ItemTypeInfo info = *pType;
        info.usMaxAddition = 12;
        pTypes->SetItemType(idType, info);
    }
    CItem* pItem = new CItem(idItem, idType);
    pItem->Create(idItem, idType);
    pItem->SetSmelt(nGrade, nExp);
    pItem->SetAmount(100);
    return testkit::PutInPackage(pItem);
}

// The bag item taken up and put down on a slot of a window.
void DropOn(testkit::GalleryKit& kit, const CItem& item, CJxDialog& dlg, int nSlot) {
    CDlgItemBag& bag = GetDlgItemBag();
    bag.Refresh();
    for (int i = 0; i < CDlgItemBag::CELLS; ++i)
        if (bag.Grid().IsGridUsed(i) && bag.Grid().GetCellKey(i) == item.GetID()) {
            kit.ClickCtrlCell(bag, bag.Grid().GetCtrlID(), i);
            kit.RunFrames(2);
            kit.ClickCtrl(dlg, nSlot);
            kit.RunFrames(2);
            return;
        }
}

}  // namespace

GALLERY_ROW(CDlgEquipCompose, "the server opens window 24 (command 1125); a grade-3 mail and a grade-2 one from the bag") {
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    kit.Command(1125);
    CDlgEquipCompose& dlg = GetDlgEquipCompose();
    const CItem* pItem = GiveGradeable(8100001, 130014, "Guard mail", 3, 200);
    const CItem* pMaterial = GiveGradeable(8100002, 130024, "Scale mail", 2, 0);
    DropOn(kit, *pItem, dlg, CDlgEquipCompose::IDC_ITEM);
    DropOn(kit, *pMaterial, dlg, CDlgEquipCompose::IDC_MATERIAL);
    // The cursor leaves the slot, so that the item's tooltip goes.
    kit.Shell().MoveAsApplication(200, 500);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgEquipCompose().Close();
        g_objHero.ClearPackages();
    });
    return &dlg;
}
