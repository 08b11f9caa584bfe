// Gallery rows of the crafting windows.
#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgAlchemyRefine.h"
#include "ui/trade/DlgBindableEquipList.h"
#include "ui/trade/DlgEquipBindList.h"
#include "ui/trade/DlgUnbindingEquipList.h"
#include "ui/trade/DlgEquipCompose.h"
#include "ui/trade/DlgEquipImprove.h"
#include "ui/trade/DlgEquipLevelUp.h"
#include "ui/trade/DlgEquipSmelt.h"
#include "ui/trade/DlgGemInlay.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgSoulStoneInlay.h"
#include "ui/trade/DlgSpecialRepair.h"
#include "tests/support/HeroPurse.h"

namespace {

// A whole bag item (amount at its limit) of a type with a sample icon; the
// type joins the table under the name when it is missing.
CItem* GiveItem(DWORD idItem, DWORD idType, const char* pszName) {
    // Another row may have made the type without a name.
    testkit::KnowItemType(idType, pszName);
    // The item is given its limit and amount before it goes into the bag, so the bag receives a
    // finished piece. Amount equal to limit means undamaged; the special repair row breaks its
    // mail later by setting the amount to 0.
    CItem* pItem = new CItem(idItem, idType);
    pItem->Create(idItem, idType);
    pItem->m_dwAmountLimit = 100;
    pItem->SetAmount(100);
    return testkit::PutInPackage(pItem);
}

// The same of a type that grades up to 12, at a grade.
CItem* GiveGradeable(DWORD idItem, DWORD idType, const char* pszName, int nGrade, int nExp) {
    // GiveItem runs first because it makes sure that the type exists; the grade data is then added
    // to that type.
    CItemTypeData* pTypes = GetItemTypeData();
    CItem* pItem = GiveItem(idItem, idType, pszName);
    // Starts after the grades the type already has: with 3 present it adds 4 to 12, with 12
    // present it does nothing. A second call for the same type therefore adds no duplicates.
    for (int i = pTypes->GetAdditionCount(idType) + 1; i <= 12; ++i) pTypes->SetAddition(idType, i);
    // The table hands out a read-only entry, so the limit is raised on a copy that is then stored
    // back. A missing type, or one that already allows 12 or more, is left alone.
    if (const ItemTypeInfo* pType = pTypes->GetItemType(idType); pType && pType->usMaxAddition < 12) {
        ItemTypeInfo info = *pType;
        info.usMaxAddition = 12;
        pTypes->SetItemType(idType, info);
    }
    // The grade is set last, when the type already allows grades up to 12.
    pItem->SetSmelt(nGrade, nExp);
    return pItem;
}

// Twelve valuable pieces listed as bindable and two being unbound.
void FillBindingLists() {
    // Emptying the list first makes sure that the twelve pieces added below are all it holds,
    // whatever an earlier row left.
    CEquipBindManager* pBind = GetEquipBindManager();
    pBind->ClearBindable();
    const char* const apszName[] = {"Guard mail", "Scale mail", "Fine mail"};
    const DWORD aidType[] = {130014, 130024, 130015};
    // The remainder by 3 picks type and name together, so they stay paired: piece 4 is type 130024
    // and "Scale mail". The ids end at 8100111, clear of the two unbinding pieces that start at
    // 8100120.
    for (DWORD i = 0; i < 12; ++i) {
        CItem* pItem = GiveItem(8100100 + i, aidType[i % 3], apszName[i % 3]);
        // Sets both socket bytes to 1, the value the gem inlay row uses for a set socket next to
        // 255 for an open one.
        pItem->m_ucAttr[0] = pItem->m_ucAttr[1] = 1;
        pBind->AddBindable(pItem->GetID());
    }
    // These two are not handed to the manager here. What sets them apart from the twelve is the
    // lock value on the item itself.
    for (DWORD i = 0; i < 2; ++i) GiveItem(8100120 + i, aidType[i], apszName[i])->m_dwLock = 12345;
}

// The manager lists pieces by item id, so the lists go together with the packages that hold the
// items. Callers hide their windows first.
void EmptyBindingLists() {
    GetEquipBindManager()->ClearBindable();
    GetEquipBindManager()->ClearUnbinding();
    GetEquipBindManager()->SetReminder(0);
    g_objHero.ClearPackages();
}

}  // namespace

GALLERY_ROW(CDlgEquipCompose, "the server opens window 24 (command 1125); a grade-3 mail and a grade-2 one from the bag") {
    kit.Command(1125);
    CDlgEquipCompose& dlg = GetDlgEquipCompose();
    // The main piece has grade 3 with 200 experience, the material grade 2 with none. Both must be
    // in the bag before DropFromBag can drag them to their slots.
    const CItem* pItem = GiveGradeable(8100001, 130014, "Guard mail", 3, 200);
    const CItem* pMaterial = GiveGradeable(8100002, 130024, "Scale mail", 2, 0);
    goodskit::DropFromBag(kit, *pItem, dlg, CDlgEquipCompose::IDC_ITEM);
    goodskit::DropFromBag(kit, *pMaterial, dlg, CDlgEquipCompose::IDC_MATERIAL);
    // The cursor leaves the slot, so that the item's tooltip goes.
    kit.Shell().MoveAsApplication(200, 500);
    kit.RunFrames(2);
    // The window is closed before the bag is emptied, so it doesn't go on showing pieces that are
    // gone. The other rows here that drop items on a window keep the same order.
    kit.AtEnd([] {
        GetDlgEquipCompose().Close();
        g_objHero.ClearPackages();
    });
    return &dlg;
}

GALLERY_ROW(CDlgEquipImprove, "the server opens window 23 (command 1124); a quality-4 mail and a dragon pearl from the bag") {
    kit.Command(1124);
    CDlgEquipImprove& dlg = GetDlgEquipImprove();
    // This piece isn't dropped on the window. Giving it makes type 130015 known under a name, the
    // quality-5 type next to the quality-4 mail 130014 that is being improved.
    GiveItem(8100011, 130015, "Fine mail");
    const CItem* pItem = GiveItem(8100012, 130014, "Guard mail");
    const CItem* pPearl = GiveItem(8100013, 1090101, "Dragon pearl");
    goodskit::DropFromBag(kit, *pItem, dlg, CDlgEquipImprove::IDC_ITEM);
    goodskit::DropFromBag(kit, *pPearl, dlg, CDlgEquipImprove::IDC_MATERIAL);
    kit.Shell().MoveAsApplication(200, 500);
    // Frames run on both sides of the clock jump: the first two let the window take in the dropped
    // items, the last two draw it again with the later time.
    kit.RunFrames(2);
    // Past the tip's blinking: the colour it keeps.
    kit.Shell().Clock().Advance(3100);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgEquipImprove().Close();
        g_objHero.ClearPackages();
    });
    return &dlg;
}

GALLERY_ROW(CDlgEquipLevelUp, "the server opens window 25 (command 1126); a mail and a shooting star from the bag") {
    kit.Command(1126);
    CDlgEquipLevelUp& dlg = GetDlgEquipLevelUp();
    // As in the improve row, this piece stays in the bag. It makes type 130024 known by name
    // beside the 130014 mail that is being levelled up.
    GiveItem(8100021, 130024, "Scale mail");
    const CItem* pItem = GiveItem(8100022, 130014, "Guard mail");
    const CItem* pStar = GiveItem(8100023, 2010000, "Shooting star");
    goodskit::DropFromBag(kit, *pItem, dlg, CDlgEquipLevelUp::IDC_ITEM);
    goodskit::DropFromBag(kit, *pStar, dlg, CDlgEquipLevelUp::IDC_MATERIAL);
    kit.Shell().MoveAsApplication(200, 500);
    kit.RunFrames(2);
    // Past the tip's blinking: the colour it keeps.
    kit.Shell().Clock().Advance(3100);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgEquipLevelUp().Close();
        g_objHero.ClearPackages();
    });
    return &dlg;
}

GALLERY_ROW(CDlgEquipSmelt, "the server opens window 49 (command 1223): soul mode with a soul stone and the equipment slot's hints") {
    kit.Command(1223);
    CDlgEquipSmelt& dlg = GetDlgEquipSmelt();
    // The stone is the one piece given and dropped. The equipment slot stays empty, and that is
    // why its hints can be seen.
    const CItem* pStone = GiveItem(8100031, 2010030, "Soul stone");
    goodskit::DropFromBag(kit, *pStone, dlg, CDlgEquipSmelt::IDC_GEM);
    kit.Shell().MoveAsApplication(200, 500);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgEquipSmelt().Close();
        g_objHero.ClearPackages();
    });
    return &dlg;
}

GALLERY_ROW(CDlgGemInlay, "the server opens window 47 (command 1215); a mail with an open and a set socket, a jade placed") {
    kit.Command(1215);
    CDlgGemInlay& dlg = GetDlgGemInlay();
    CItem* pItem = GiveItem(8100041, 130014, "Guard mail");
    // The two bytes are the mail's sockets: 255 marks the first as open, 1 the second as set. The
    // jade then goes to the first gem slot, the one that belongs to the open socket.
    pItem->m_ucAttr[0] = 255;
    pItem->m_ucAttr[1] = 1;
    CItem* pGem = GiveItem(8100042, 1038010, "Jade");
    pGem->m_ucAttr[0] = 0xFF;
    goodskit::DropFromBag(kit, *pItem, dlg, CDlgGemInlay::IDC_ITEM);
    goodskit::DropFromBag(kit, *pGem, dlg, CDlgGemInlay::IDC_GEM1);
    kit.Shell().MoveAsApplication(200, 500);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgGemInlay().Close();
        g_objHero.ClearPackages();
    });
    return &dlg;
}

GALLERY_ROW(CDlgSoulStoneInlay, "the server opens window 4 (command 1103) beside the open bag; a mail and a soul stone") {
    // The bag is shown before the command so that the inlay window opens beside it.
    GetDlgItemBag().ShowWindow(SW_SHOW);
    kit.Command(1103);
    CDlgSoulStoneInlay& dlg = GetDlgSoulStoneInlay();
    const CItem* pItem = GiveItem(8100051, 130014, "Guard mail");
    const CItem* pStone = GiveItem(8100052, 2010030, "Soul stone");
    goodskit::DropFromBag(kit, *pItem, dlg, CDlgSoulStoneInlay::IDC_ITEM);
    goodskit::DropFromBag(kit, *pStone, dlg, CDlgSoulStoneInlay::IDC_STONE);
    kit.Shell().MoveAsApplication(200, 500);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgSoulStoneInlay().Close();
        g_objHero.ClearPackages();
    });
    return &dlg;
}

GALLERY_ROW(CDlgAlchemyRefine, "the server opens window 73 (command 3711); a mail of alchemy value 3000 and a quality-5 material") {
    kit.Command(3711);
    CDlgAlchemyRefine& dlg = GetDlgAlchemyRefine();
    CItem* pItem = GiveItem(8100061, 130014, "Guard mail");
    // The value is written before the drop, so the window finds it when it takes the mail in.
    pItem->m_objTip.dwValue240110 = 3000;
    const CItem* pMaterial = GiveItem(8100062, 130015, "Fine mail");
    goodskit::DropFromBag(kit, *pItem, dlg, CDlgAlchemyRefine::IDC_MAIN);
    goodskit::DropFromBag(kit, *pMaterial, dlg, CDlgAlchemyRefine::IDC_MATERIAL);
    kit.Shell().MoveAsApplication(200, 500);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgAlchemyRefine().ShowWindow(SW_HIDE);
        g_objHero.ClearPackages();
    });
    return &dlg;
}

GALLERY_ROW(CDlgSpecialRepair, "the smith's special repair (command 1193); a broken rare mail and its ore from the bag") {
    kit.Command(1193);
    CDlgSpecialRepair& dlg = GetDlgSpecialRepair();
    // The hero's gold is kept before it is overwritten and is captured by value, since this local
    // variable no longer exists when the clean-up runs.
    const DWORD dwMoney = g_objHero.GetMoneyAmount();
    // 50,000 gold leaves the 1,400 for the repair well within the hero's means.
    testkit::SetHeroGold(50000);
    CItem* pItem = GiveItem(8100071, 130013, "Guard mail");
    // A mail worth 1,400 gold: broken, its repair with the ore costs 1,400.
    pItem->GetInfo().dwPrice = 1400;
    // GiveItem made the mail whole, so its amount has to be set to 0 here, before the drop, to
    // make it a broken piece.
    pItem->SetAmount(0);
    const CItem* pOre = GiveItem(8100072, 1040015, "Iron ore");
    goodskit::DropFromBag(kit, *pItem, dlg, CDlgSpecialRepair::IDC_ITEM);
    goodskit::DropFromBag(kit, *pOre, dlg, CDlgSpecialRepair::IDC_ORE);
    kit.Shell().MoveAsApplication(200, 500);
    kit.RunFrames(2);
    kit.AtEnd([dwMoney] {
        GetDlgSpecialRepair().ShowWindow(SW_HIDE);
        testkit::SetHeroGold(dwMoney);
        g_objHero.ClearPackages();
    });
    return &dlg;
}

GALLERY_ROW(CDlgEquipBindList, "the binding manager reports new bindable equipment (command 1922); twelve pieces") {
    // The lists are filled before the command, so the window has its twelve pieces to show as it
    // opens.
    FillBindingLists();
    kit.Command(1922);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgEquipBindList().ShowWindow(SW_HIDE);
        EmptyBindingLists();
    });
    return &GetDlgEquipBindList();
}

GALLERY_ROW(CDlgBindableEquipList, "the main panel's binding group with bindable and unbinding equipment, the bindable's second page") {
    FillBindingLists();
    // The reminder is 3 here, where both lists are wanted, and 2 in the unbinding row. It is set
    // before OpenBindingLists so that the panel finds it in place.
    GetEquipBindManager()->SetReminder(3);
    GetDlgMain().OpenBindingLists();
    kit.RunFrames(1);
    // The button id comes from CDlgEquipBindList, although the window clicked is the bindable
    // list. One frame runs before the click so that the window is up, and the twelve pieces are
    // enough for a second page.
    kit.ClickCtrl(GetDlgBindableEquipList(), CDlgEquipBindList::IDC_NEXT);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgBindableEquipList().ShowWindow(SW_HIDE);
        GetDlgUnbindingEquipList().ShowWindow(SW_HIDE);
        EmptyBindingLists();
    });
    return &GetDlgBindableEquipList();
}

GALLERY_ROW(CDlgUnbindingEquipList, "the main panel's binding group with two pieces being unbound") {
    FillBindingLists();
    GetEquipBindManager()->SetReminder(2);
    GetDlgMain().OpenBindingLists();
    kit.RunFrames(2);
    // The clean-up also clears the bindable pieces, because FillBindingLists makes both kinds even
    // though this row shows the unbinding ones.
    kit.AtEnd([] {
        GetDlgUnbindingEquipList().ShowWindow(SW_HIDE);
        EmptyBindingLists();
    });
    return &GetDlgUnbindingEquipList();
}
