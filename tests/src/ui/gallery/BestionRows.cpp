// Gallery rows of the bestion windows.
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/DlgBestionBar.h"

GALLERY_ROW(CDlgBestionBar, "five bestions: a full, a wounded and a nearly dead one, starred and plain; page 1 of 2") {
    struct Shown {
        DWORD id;
        const char* name;
        unsigned level, life, stars;
    };
    const Shown shown[] = {{901, "Ember Fox", 57, 1000, 12345},
                           {902, "Reed Heron", 34, 250, 1000},
                           {903, "Stone Boar", 21, 80, 0},
                           {904, "Mist Moth", 9, 640, 0},
                           {905, "Tide Crab", 5, 1000, 0}};
    for (const Shown& s : shown) {
        CItem* pItem = testkit::PutInPackage(s.id, 1070010, 1);
        pItem->SetName(s.name);
        pItem->SetBstAttr(6, s.life);
        pItem->SetBstAttr(7, 1000);
        pItem->SetBstAttr(8, 100);
        pItem->SetBstAttr(10, s.level);
        pItem->SetBstAttr(25, s.stars);
    }
    kit.AtEnd([] {
        GetDlgBestionBar().ShowWindow(SW_HIDE);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    });
    CDlgBestionBar& bar = GetDlgBestionBar();
    bar.ShowWindow(SW_HIDE);
    bar.ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    return &bar;
}
