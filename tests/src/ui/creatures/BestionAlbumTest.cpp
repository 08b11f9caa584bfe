// The bestion album: opened by its command, it pages the handbook entries of
// the category chosen, four a page, and tells the main window when it shows
// and hides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "creatures/PetHandbook.h"
#include "platform/gfx/MyBitmap.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/TextTrace.h"
#include "ui/creatures/CreatureDialogs.h"

namespace bestion_album_test {

constexpr DWORD kAlbumCommand = 294;

class BestionAlbumTest : public ::testing::Test {
protected:
    // The handbook is global, so it is cleared before the album opens; entries another test
    // unlocked would otherwise change the pages.
    BestionAlbumTest() {
        GetPetHandbook()->Clear();
        Album().Open();
        kit.RunFrames(1);
    }
    ~BestionAlbumTest() override {
        Album().ShowWindow(SW_HIDE);
        GetPetHandbook()->Clear();
    }
    static CDlgBestionAlbum& Album() { return GetDlgBestionAlbum(); }
    std::string Text(int nCtrl) { return Album().GetCtrl(nCtrl)->GetWindowTextString(); }
    // The frame after the click lets the album take in its effect before the test reads controls.
    void Click(int nCtrl) {
        kit.ClickCtrl(Album(), nCtrl);
        kit.RunFrames(1);
    }

    testkit::GalleryKit kit;
};

TEST_F(BestionAlbumTest, EntriesFillPagesOfFour) {
    struct Case {
        DWORD mask;
        int pages;
    };
    // Each set bit unlocks one entry: 0xF is four entries on one page, 0x1F five on two, 0x1FF
    // nine on three. With none there is still one page.
    for (const Case& c : {Case{0x0, 1}, Case{0xF, 1}, Case{0x1F, 2}, Case{0x1FF, 3}}) {
        SCOPED_TRACE(c.mask);
        GetPetHandbook()->SetUnlocked(c.mask, 0, 0);
        // Choosing the category again makes the album show the unlocks just set and go back to
        // page 0.
        Click(CDlgBestionAlbum::CATEGORY_IDS[0]);
        EXPECT_EQ(Album().GetPageCount(), c.pages);
        EXPECT_EQ(Album().GetPage(), 0);
        char szPage[32] = "";
        std::snprintf(szPage, sizeof szPage, "1 / %d", c.pages);
        EXPECT_EQ(Text(CDlgBestionAlbum::IDC_PAGE), szPage);
    }
}

TEST_F(BestionAlbumTest, PagesShowTheirEntriesAndWrapAround) {
    GetPetHandbook()->SetUnlocked(0x1F, 0, 0);  // entries 41000 to 41040
    Click(CDlgBestionAlbum::CATEGORY_IDS[0]);
    EXPECT_EQ(Text(CDlgBestionAlbum::IDC_TITLE), GameText(142001));
    EXPECT_EQ(Text(CDlgBestionAlbum::NAME_IDS[0]), "Dusk Wing");
    EXPECT_EQ(Text(CDlgBestionAlbum::TYPE_IDS[3]), "Butterfly");
    auto* pIcon = static_cast<CKvImage*>(Album().GetCtrl(CDlgBestionAlbum::ICON_IDS[1]));
    EXPECT_EQ(pIcon->GetIconData2(), 41010u);
    // The last page holds one entry and three empty slots.
    Click(CDlgBestionAlbum::IDC_PREVIOUS);
    EXPECT_EQ(Album().GetPage(), 1);
    EXPECT_EQ(Text(CDlgBestionAlbum::IDC_PAGE), "2 / 2");
    EXPECT_EQ(Text(CDlgBestionAlbum::NAME_IDS[0]), "Dew Drinker");
    for (int i = 1; i < CDlgBestionAlbum::ENTRIES; ++i) {
        EXPECT_EQ(Text(CDlgBestionAlbum::NAME_IDS[i]), GameText(140001)) << i;
        EXPECT_EQ(static_cast<CKvImage*>(Album().GetCtrl(CDlgBestionAlbum::ICON_IDS[i]))->GetIconData2(), 0u) << i;
    }
    Click(CDlgBestionAlbum::IDC_NEXT);
    EXPECT_EQ(Album().GetPage(), 0);
    Click(CDlgBestionAlbum::IDC_NEXT);
    EXPECT_EQ(Album().GetPage(), 1);
    // Another category starts on its first page with its own empty pictures.
    Click(CDlgBestionAlbum::CATEGORY_IDS[1]);
    EXPECT_EQ(Album().GetCategory(), 1);
    EXPECT_EQ(Album().GetPage(), 0);
    EXPECT_EQ(Text(CDlgBestionAlbum::IDC_TITLE), GameText(142002));
    // An empty picture is 1 in this category but 0 in the first, so a check for an empty slot has
    // to know its category.
    EXPECT_EQ(static_cast<CKvImage*>(Album().GetCtrl(CDlgBestionAlbum::ICON_IDS[0]))->GetIconData2(), 1u);
}

TEST_F(BestionAlbumTest, TheEntryCardUnderThePointerHoldsEveryLineItDraws) {
    GetPetHandbook()->SetUnlocked(0x1F, 0, 0);
    Click(CDlgBestionAlbum::CATEGORY_IDS[0]);
    // The pointer is on the icon before the two recorders are made, so they hold the one frame in
    // which the card is drawn.
    kit.MoveToCtrl(Album(), CDlgBestionAlbum::ICON_IDS[1]);
    testkit::TextTrace texts;
    testkit::AniPainterRecorder painter;
    kit.RunFrames(1);
    const std::vector<testkit::DrawnText> title = texts.Find(GameText(142006));
    ASSERT_EQ(title.size(), 1u);
    // The card's background starts one padding above and left of its first line.
    const platform::data::CFrameDraw* pCard = nullptr;
    // The card is found by position, 6 pixels left of and above the title, as its size is read
    // from the match itself. With several matches the last one drawn counts.
    for (const platform::data::CFrameDraw& draw : painter.Draws())
        if (draw.x == title[0].x - 6 && draw.y == title[0].y - 6) pCard = &draw;
    ASSERT_NE(pCard, nullptr);
    int nLines = 0;
    for (const testkit::DrawnText& t : texts.Texts()) {
        // Lines of the card share the title's x and lie within its height; other text of the frame
        // is passed over.
        if (t.x != title[0].x || t.y < pCard->y || t.y >= pCard->y + pCard->height) continue;
        ++nLines;
        const int nRight = t.x + CMyBitmap::CalcuTextExtent(t.text.c_str(), nullptr, t.nFontSize).iWidth;
        EXPECT_LE(nRight, pCard->x + pCard->width) << t.text;
    }
    EXPECT_GE(nLines, 5) << "title, collected, name, species and the description";
}

TEST_F(BestionAlbumTest, ShowingAndHidingTellTheMainWindow) {
    // The fixture has opened the album, so it is hidden first; otherwise command 294 would not be
    // seen to open it.
    Album().ShowWindow(SW_HIDE);
    kit.ClearCommands();
    kit.Command(kAlbumCommand);
    EXPECT_TRUE(Album().IsWindowVisible());
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(299, 117));
    // Clearing here keeps the commands of showing apart from those of closing, so a match for 191
    // comes from the click.
    kit.ClearCommands();
    Click(CDlgBestionAlbum::IDC_CLOSE);
    EXPECT_FALSE(Album().IsWindowVisible());
    EXPECT_TRUE(kit.GotCommand(191, 117));
    // The bestion tab goes over to the bestion book.
    Album().Open();
    kit.ClearCommands();
    Click(CDlgBestionAlbum::IDC_TAB_BESTIONS);
    EXPECT_FALSE(Album().IsWindowVisible());
    EXPECT_TRUE(kit.GotCommand(295, 0));
}

}  // namespace bestion_album_test
