// Gallery rows of the totem registration and its secret book.
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/BestionRoles.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/DlgTotemRegister.h"

namespace totem_rows {

constexpr DWORD kItem = 6301;

CItem* FiveStarCreature(testkit::GalleryKit& kit) {
    CItem* pItem = testkit::PutBestion(kItem, 10700013, "Ember Fox");
    pItem->SetGrade(6200);
    kit.AtEnd([] {
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    });
    return pItem;
}

}  // namespace totem_rows

GALLERY_ROW(CDlgTotemRegister, "command 1421 with a called-out creature of star value 6200: ready to register") {
    static testkit::BestionRoles s_roles;
    g_objHero.SetLevel(75);
    totem_rows::FiveStarCreature(kit);
    s_roles.CallOut(9401, totem_rows::kItem);
    kit.AtEnd([] {
        GetDlgTotemRegister().ShowWindow(SW_HIDE);
        s_roles.Release();
    });
    kit.Command(1421, 0);
    kit.Command(1421, totem_rows::kItem);
    kit.RunFrames(2);
    return &GetDlgTotemRegister();
}

GALLERY_ROW(CDlgTotemSecretBook, "the totem hall's secret-book button (command 540, page 0)") {
    kit.AtEnd([] { GetDlgTotemSecretBook().ShowWindow(SW_HIDE); });
    kit.Command(540, 0);
    kit.RunFrames(2);
    return &GetDlgTotemSecretBook();
}
