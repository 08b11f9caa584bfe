// Gallery rows of the creature book.
#include "creatures/PetHandbook.h"
#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/main/DlgMain.h"

GALLERY_ROW(CDlgBestionBook, "the album's book tab (command 295) for a warrior: the pillars of the sample's kinds by book level") {
    g_objHero.SetProfession(10);
    g_objHero.SetLevel(85);
    CPetHandbook& book = *GetPetHandbook();
    book.SetSkill(500, 35, 120, 0);   // Ember Pup
    book.SetSkill(501, 75, 0, 1);     // Ashcoat, Cinder Fox: the level 70 reward claimed
    book.SetSkill(502, 100, 0, 7);    // Grey wolf, fully studied
    kit.AtEnd([] {
        GetDlgBestionBook().ShowWindow(SW_HIDE);
        GetPetHandbook()->Clear();
        g_objHero.SetProfession(0);
    });
    kit.Command(295, 0);
    kit.RunFrames(160);
    return &GetDlgBestionBook();
}
