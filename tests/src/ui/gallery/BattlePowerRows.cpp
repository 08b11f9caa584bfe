// Gallery rows of the battle power windows.
#include <cstdio>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgBattlePowerDetail.h"
#include "ui/character/DlgBattlePowerOther.h"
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

GALLERY_ROW(CDlgBattlePowerOther, "an inspected player's other sources, as the server answers the breakdown's details button") {
    ItemTypeInfo info{};
    std::snprintf(info.szName, sizeof info.szName, "Lynx");
    GetItemTypeData()->SetItemType(10700001, info);
    // Post rank 0, legion power 0, peerage rank 3 (Duke) and power 6, status
    // 9, temporary -7, magic domain 3, castle 4, nascent soul 2.
    testkit::PacketWriter w(2061);
    w.U8(2).Zeros(7).U32(0x03000000u).U32(0xFFF90906u).U32(0x02040003u).U32(0);
    w.Strings({"8 Ember 10700001 1 6 0", "8 Moss 10700001 7 0 0", "8 Flint 10700001 0 0 0", "9 Reed 12",
               "10 Sage 5", "15 0 0", "16 3 2", "17 5 4", "18 2 3 6"});
    kit.Receive(w.Build());
    kit.RunFrames(2);
    return &GetDlgBattlePowerOther();
}
