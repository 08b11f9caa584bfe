// Gallery rows of the creature book and the star ranking list.
#include <vector>

#include "creatures/PetHandbook.h"
#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RankPages.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/creatures/DlgBestionStarRank.h"
#include "ui/main/DlgMain.h"

GALLERY_ROW(CDlgBestionBook, "the album's book tab (command 295) for a warrior: the pillars of the sample's kinds by book level") {
    // Profession, level and the studied kinds are in place before command 295 opens the book, so
    // that it is built from them. The clean-up clears the handbook and sets the profession back to
    // 0.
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

GALLERY_ROW(CDlgBestionStarRank, "a confirmed ranking query of a creature at place 12: the server's second page") {
    CDlgBestionStarRank& rank = GetDlgBestionStarRank();
    // The row opens the list directly instead of going through the query window. With ten places
    // to a page, place 12 falls on the second page, and that is the page fed in below.
    rank.Open(12, 17, "Life growth", "Growth");
    kit.AtEnd([] { GetDlgBestionStarRank().ShowWindow(SW_HIDE); });
    // The places start at 11, and the creature asked about is the second row. Two rows are
    // irregular: Grey wolf has -1 as its fourth value, and Jade Crane's place is negative, -15.
    const std::vector<testkit::RankPageRow> rows = {
        {11, "Amber Lynx", "Tamsin", 5, 1234}, {12, "Grey wolf", "Bryony", -1, 1210}, {13, "Ashcoat", "Oren", 7, 1190},
        {14, "Cinder Fox", "Wren", 3, 1150},  {-15, "Jade Crane", "Hale", 4, 1120},  {16, "Wind Hawk", "Ivo", 2, 1100},
        {17, "Moon Hare", "Sable", 6, 1080},  {18, "Stone Bear", "Pell", 1, 1050},  {19, "Frost Wolf", "Ash", 8, 1030},
        {20, "Thunder Ox", "Lark", 2, 1010},  {21, "Fire Fox", "Mirel", 3, 1000}};
    kit.Receive(testkit::RankPagePacket(2, 10, rows));
    kit.RunFrames(2);
    return &rank;
}
