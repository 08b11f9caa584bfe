// The item tooltip: the line table's name, sort-104 and durability lines,
// prices by price mode, measuring only, placement at the screen bottom, the
// countdown blink, the 32-line table and the creature tooltip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemLinkTable.h"
#include "map/MapInfo.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "shell/HoverTipSource.h"
#include "shell/ItemTip.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"
#include "views/MonsterFace.h"

namespace {

// The tests give the tooltip code small items and this text table, then compare the lines it
// builds or the size, position and pixels that CMyShellDlg leaves after drawing. Each entry is a
// number, a tab and a format, kept short so that the expected text can be read off directly: "Buy
// %d" with 100 gives "Buy 100". The space at the end of a grade word is needed, since the item
// name is joined straight to it.
constexpr char kItemTipTexts[] =
    "10130\tFine \n10131\tRare \n10132\tEpic \n10133\tMyth \n10100\tStab\n10101\tDur %d/%d\n110006\tBroken\n"
    "10102\tBuy %d\n10103\tSell %d\n10104\tRepair %d\n10134\tHatching\n10135\t%02d:%02d:%02d\n"
    "100122\tNo description\n";

// A window that the tip dispatch can ask whether it is shown.
class ShownSource : public IHoverTipSource {
public:
    BOOL IsShown() override { return shown; }
    CItem* GetHoveredItem() override { return item; }
    BOOL shown = TRUE;
    CItem* item = nullptr;
};

// Tests that need more tables write their own files and reload the libraries; the files from SetUp
// stay in the folder, so the basic texts remain available after that. The clock starts at 5000 and
// moves only when a test advances it.
class ItemTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("data/text/itemtip.txt", kItemTipTexts);
        m_folder.Write("ani/Control.Ani", "[DialogNorMsg]\nFrame0=#E0203040 40x20\n");
        platform::data::ReloadDataLibraries();
        // Gives each test a black back buffer, which the measuring test relies on when it looks
        // for pixels that were drawn.
        platform::gfx::ResetForTest();
    }
    // The countdown test registers a local object under 69, so the entry has to be emptied before
    // another test's tooltip asks it whether it is shown.
    void TearDown() override {
        SetHoverTipSource(20, nullptr);
        SetHoverTipSource(69, nullptr);
    }
    // The line texts of the standard tooltip.
    ItemTipLines Build(const CItem& item, int priceMode = 0, BOOL priceWindow = FALSE, int repair = 0) {
        ItemTipLines lines;
        BuildItemTipLines(item, priceMode, priceWindow, repair, lines);
        return lines;
    }
    // Compares whole lines, so "Buy 100" does not match "Buy 1000". The colour is written only on
    // a match and comes from the first one; otherwise the caller's value stays.
    static bool Has(const ItemTipLines& lines, const std::string& text, DWORD* color = nullptr) {
        for (int i = 0; i < lines.nAmount; ++i) {
            if (text != lines.szLine[i]) continue;
            if (color) *color = lines.dwColor[i];
            return true;
        }
        return false;
    }
    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{5000};
};

struct QualityCase {
    int digit;
    std::string name;
    DWORD color;
};

class ItemTipQuality : public ItemTipTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(ItemTipQuality, OnlyGradesTwoToFiveGetAPrefixAndColour) {
    // The last decimal digit of the type id is the grade: 110003 gives "Rare Blade" in blue, while
    // 110007 keeps the plain name in white.
    CItem item(1, 110000 + GetParam().digit);
    item.SetName("Blade");
    const ItemTipLines lines = Build(item);
    // The name is looked up through nNameLine, so the test does not depend on how many lines stand
    // before it.
    EXPECT_EQ(GetParam().name, lines.szLine[lines.nNameLine]);
    EXPECT_EQ(GetParam().color, lines.dwColor[lines.nNameLine]);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ItemTipQuality,
    ::testing::Values(QualityCase{0, "Blade", itemtip::WHITE}, QualityCase{1, "Blade", itemtip::WHITE},
                      QualityCase{6, "Blade", itemtip::WHITE}, QualityCase{7, "Blade", itemtip::WHITE},
                      QualityCase{8, "Blade", itemtip::WHITE}, QualityCase{9, "Blade", itemtip::WHITE},
                      QualityCase{2, "Fine Blade", itemtip::GREEN}, QualityCase{3, "Rare Blade", itemtip::BLUE},
                      QualityCase{5, "Myth Blade", itemtip::ORANGE}));

TEST_F(ItemTipTest, TheSort104ValueShowsItsDistanceFrom800) {
    CItem item(1, 400000);
    item.m_objTip.usValue10100 = 800;
    ItemTipLines lines = Build(item);
    // rfind with position 0 can match at the start of the line alone, so this says that no line
    // begins with "Stab" when the value is exactly 800.
    for (int i = 0; i < lines.nAmount; ++i) EXPECT_NE(0, std::string(lines.szLine[i]).rfind("Stab", 0));
    item.m_objTip.usValue10100 = 795;
    lines = Build(item);
    // The distance is shown in whole tens: 5 is cut to 0 and takes the minus sign, while 700 lies
    // 100 away and reads +10.
    EXPECT_TRUE(Has(lines, "Stab-0"));
    item.m_objTip.usValue10100 = 700;
    EXPECT_TRUE(Has(Build(item), "Stab+10"));
}

TEST_F(ItemTipTest, ABrokenItemShowsARedDurabilityLineAndTheBrokenLine) {
    CItem item(1, 110000);
    item.m_nDurability = 0;
    item.m_nMaxDurability = 500;
    const ItemTipLines lines = Build(item);
    DWORD color = 0;
    // The stored durability is a hundred times the number shown, so a maximum of 500 reads 5.
    // ASSERT is used because the colour means nothing when the line was not found.
    ASSERT_TRUE(Has(lines, "Dur 0/5", &color));
    EXPECT_EQ(itemtip::RED, color);
    ASSERT_TRUE(Has(lines, "Broken", &color));
    EXPECT_EQ(itemtip::RED, color);
}

struct PriceCase {
    int mode;
    bool buy;
    bool sell;
    bool repair;
};

class ItemTipPrice : public ItemTipTest, public ::testing::WithParamInterface<PriceCase> {};

// Mode 0 shows the buying price, -1 the selling price and the repair cost, 3 the selling price
// alone and -2 none of them.
TEST_P(ItemTipPrice, ThePriceModeChoosesThePriceLines) {
    CItem item(1, 110000);
    item.m_nDurability = 400;
    item.m_nMaxDurability = 500;
    item.m_objTip.dwBuyPrice = 100;
    item.m_objTip.dwSellPrice = 30;
    item.m_objTip.dwRepairCost = 7;
    // Durability is below its maximum and the repair argument is 1 in each row, so the mode alone
    // decides whether the repair line appears.
    const ItemTipLines lines = Build(item, GetParam().mode, TRUE, 1);
    EXPECT_EQ(GetParam().buy, Has(lines, "Buy 100"));
    EXPECT_EQ(GetParam().sell, Has(lines, "Sell 30"));
    EXPECT_EQ(GetParam().repair, Has(lines, "Repair 7"));
    // without a price window no price line at all
    const ItemTipLines hidden = Build(item, GetParam().mode, FALSE, 1);
    EXPECT_FALSE(Has(hidden, "Buy 100") || Has(hidden, "Sell 30"));
}

INSTANTIATE_TEST_SUITE_P(Table, ItemTipPrice,
                         ::testing::Values(PriceCase{0, true, false, false}, PriceCase{-1, false, true, true},
                                           PriceCase{3, false, true, false}, PriceCase{-2, false, false, false}));

TEST_F(ItemTipTest, TheLineTableKeeps32LinesOf255Bytes) {
    ItemTipLines lines;
    for (int i = 0; i < 32; ++i) EXPECT_TRUE(lines.Add("x"));
    // A full table refuses the line and keeps its amount at 32, so a caller can go on adding
    // without checking first.
    EXPECT_FALSE(lines.Add("one too many"));
    EXPECT_EQ(32, lines.nAmount);
    ItemTipLines wide;
    wide.Add(std::string(300, 'a').c_str());
    // Reading the entry back as a C string also shows that the cut text still ends with a
    // terminator: 300 characters go in, 255 come out.
    EXPECT_EQ(255u, std::string(wide.szLine[0]).size());
}

TEST_F(ItemTipTest, MeasuringOnlyStoresTheSizeAndDrawsNothing) {
    CMyShellDlg dlg;
    CItem item(1, 110000);
    item.SetName("Blade");
    // The pair -10000, -10000 asks for the size alone. Later tests use it in the same way to
    // compare heights.
    dlg.ShowItemTip(&item, 0, 1, 0, -10000, -10000);
    // icon column 84 + 5 characters of 6 + 14; the height is at least the icon column
    EXPECT_EQ(84 + 5 * 6 + 14, dlg.m_nTipWidth);
    EXPECT_EQ(84, dlg.m_nTipHeight);
    const platform::gfx::Surface& back = platform::gfx::BackBuffer();
    // ASSERT stops at the first changed pixel; EXPECT would report each one on the screen.
    for (uint32_t p : back.pixels) ASSERT_EQ(0xff000000u, p);
}

TEST_F(ItemTipTest, ACastleBuildingShowsItsLookInTheWideIconColumn) {
    m_folder.Write("data/clientdata/21.tsv", "Type\tLook\tName\tHalfX\tHalfY\tForbidden\n12\t3005\tTower\t1\t1\t0\n");
    // SetUp loaded the libraries before this table was written, so they have to be read again.
    platform::data::ReloadDataLibraries();
    CMyShellDlg dlg;
    CItem tower(1, 350120);  // sort 5, building kind 5, look record 12
    tower.SetName("Tower");
    dlg.ShowItemTip(&tower, 0, 1, 0, 600, 300);
    // The wide icon column takes 130 in place of 84, so the width is 130 + 30 + 14 = 174.
    EXPECT_EQ(130 + 5 * 6 + 14, dlg.m_nTipWidth);
    EXPECT_EQ(3005, dlg.m_objTipRole.GetNumber());
    // A building without a look record leaves the preview as it was.
    CItem other(2, 350990);
    other.SetName("Wall");
    dlg.ShowItemTip(&other, 0, 1, 0, 600, 300);
    EXPECT_EQ(3005, dlg.m_objTipRole.GetNumber());
}

TEST_F(ItemTipTest, ATipAtTheScreenBottomMovesAboveTheCursor) {
    CMyShellDlg dlg;
    CItem item(1, 110000);
    item.SetName("Blade");
    dlg.ShowItemTip(&item, 0, 1, 0, 600, 300);
    // The tip goes to the left of the cursor: 600 less the width of 128, plus 5, is 477. Downwards
    // it is set off by 5 as well.
    EXPECT_EQ(600 - 5 * 6 - 84 - 14 + 5, dlg.m_ptLastTip.x);
    EXPECT_EQ(305, dlg.m_ptLastTip.y);
    dlg.ShowItemTip(&item, 0, 1, 0, 600, 700);  // 700 + 84 passes 768 - 40
    // A top edge of 705 would run past the limit of 728, so the other formula applies and gives
    // 714.
    EXPECT_EQ(700 - 1 * 14 + 28, dlg.m_ptLastTip.y);
    dlg.ShowItemTip(&item, 0, 1, 0, 50, 300);  // no room on the left
    // Left of x = 50 the tip would start at -73, so it goes 40 to the right of the cursor instead.
    EXPECT_EQ(90, dlg.m_ptLastTip.x);
}

TEST_F(ItemTipTest, ACountdownInItsLastMinuteBlinksWhiteAndRed) {
    ShownSource faces;
    SetHoverTipSource(69, &faces);
    CMyShellDlg dlg;
    CItem egg(1, 10800001);
    egg.SetName("Egg");
    // Thirty seconds counted from the current tick put the item inside its last minute. The eight
    // frames cover less than two seconds, so it stays there for the whole loop.
    egg.m_dwData4 = 30;
    egg.m_dwCountTick = timeGetTime();
    int redFrames = 0, whiteFrames = 0;
    for (int frame = 0; frame < 8; ++frame) {
        // Each frame starts from an empty screen; otherwise the colour of the frame before could
        // still be found and both flags would be set.
        platform::gfx::ResetForTest();
        dlg.ShowItemTip(&egg, 0, 1, 0, 400, 400);
        // the countdown is the third line
        const int y0 = dlg.m_ptLastTip.y + 2 * 14 + 2;
        bool red = false, white = false;
        const platform::gfx::Surface& back = platform::gfx::BackBuffer();
        for (int y = y0; y < y0 + 12; ++y)
            for (int x = dlg.m_ptLastTip.x; x < dlg.m_ptLastTip.x + 60; ++x) {
                const uint32_t p = back.At(x, y);
                // Thresholds are used in place of exact values, so pixels that are blended at the
                // edge of a letter do not decide the result.
                red |= platform::gfx::Red(p) > 200 && platform::gfx::Green(p) < 60;
                white |= platform::gfx::Red(p) > 200 && platform::gfx::Green(p) > 200 && platform::gfx::Blue(p) > 200;
            }
        // A frame counts for a colour when the other one is absent. The test asks for at least one
        // frame of each and leaves the rhythm open.
        redFrames += red && !white;
        whiteFrames += white && !red;
        m_clock.Advance(210);
    }
    EXPECT_GT(redFrames, 0);
    EXPECT_GT(whiteFrames, 0);
}

TEST_F(ItemTipTest, TheDescriptionIsCutIntoPiecesOfTheWidth) {
    CMyShellDlg dlg;
    CItem item(1, 110000);
    item.m_objTip.strDesc = std::string(40, 'd');
    int width = 10;
    // The width is passed by reference and raised to the minimum, so the caller sees 16
    // afterwards. Forty characters then need three lines.
    EXPECT_EQ(3, dlg.DrawItemDescription(&item, 0, 0, width, FALSE));  // 10 becomes 16: 16 + 16 + 8
    EXPECT_EQ(16, width);
    // This text equals entry 100122 of the table, which marks an item without a description, so no
    // line is drawn.
    item.m_objTip.strDesc = "No description";
    EXPECT_EQ(0, dlg.DrawItemDescription(&item, 0, 0, width, FALSE));
    int wrap = 30;
    // The # signs do not split the text: five characters fit into a width of 30, which gives one
    // line. A null text gives none.
    EXPECT_EQ(1, dlg.DrawWrappedText("a#b#c", 0, 0, wrap, FALSE, 0xff0000));
    EXPECT_EQ(0, dlg.DrawWrappedText(nullptr, 0, 0, wrap, FALSE, 0xff0000));
}

TEST_F(ItemTipTest, ACreatureItemGetsTheCreatureTip) {
    CMyShellDlg dlg;
    CItem creature(1, 10700001);
    creature.SetBestionAttr(CItemBestionAttr());
    dlg.ShowBestionItemTip(&creature, -10000, -10000);
    EXPECT_EQ(305, dlg.m_nTipWidth);
    EXPECT_GT(dlg.m_nTipHeight, 100);
    ASSERT_NE(nullptr, dlg.m_pBestionTip);
    CItem plain(2, 110000);
    // Zeroed so that the 305 left by the creature cannot hide a missing or unwanted change: an
    // item without creature attributes must leave the size alone.
    dlg.m_nTipWidth = 0;
    dlg.ShowBestionItemTip(&plain, 10, 10);
    EXPECT_EQ(0, dlg.m_nTipWidth);
}

TEST_F(ItemTipTest, ALinkRecordAddsTheLinesOfItsGroupCountAndFlags) {
    m_folder.Write("data/text/link.txt",
                   "190033\tseized %d\n190034\tby %s\n190036\tvalue %d\n190038\t%d days left\n190039\tfrom %s\n"
                   "190040\tgone\n190041\tclaim\n190042\towner %s\n190043\tkept\n190044\twaiting\n190046\tmarked\n");
    platform::data::ReloadDataLibraries();
    CItem item(1, 110000);
    item.SetName("Blade");
    // The days left are seven less the count: 5 gives 2 and 3 gives 4. A record with both flags
    // set adds no lines, nor does one in group 5. The expected lists also fix the order of the
    // lines and their colours.
    const struct {
        int nLink;
        int nCount;
        BOOL bFlag1, bFlag2, bMark;
        std::vector<std::pair<std::string, DWORD>> lines;
    } kCases[] = {
        {1, 8, TRUE, FALSE, FALSE, {{"owner Rex", itemtip::YELLOW}, {"kept", itemtip::YELLOW}}},
        {3, 9, TRUE, FALSE, TRUE, {{"owner Rex", itemtip::YELLOW}, {"marked", itemtip::YELLOW}}},
        {1, 5, FALSE, FALSE, FALSE,
         {{"2 days left", itemtip::RED}, {"owner Rex", itemtip::YELLOW}, {"waiting", itemtip::YELLOW}}},
        {3, 8, TRUE, TRUE, FALSE, {}},
        {2, 3, FALSE, FALSE, FALSE,
         {{"4 days left", itemtip::RED}, {"value 500", itemtip::WHITE}, {"from Rex", itemtip::YELLOW}}},
        {4, 8, TRUE, FALSE, FALSE, {{"seized 8", itemtip::RED}, {"by Rex", itemtip::YELLOW}, {"claim", itemtip::YELLOW}}},
        {2, 10, FALSE, TRUE, FALSE, {{"seized 10", itemtip::RED}, {"gone", itemtip::YELLOW}}},
        {4, 8, TRUE, TRUE, FALSE, {}},
        {5, 3, FALSE, FALSE, FALSE, {}},
    };
    CItemLinkTable* pTable = GetItemLinkTable();
    for (const auto& c : kCases) {
        pTable->Clear();
        CItemLinkRecord record;
        // The record is matched by the address of the item, not by its id or name.
        record.pItem = &item;
        record.strName = "Rex";
        record.dwValue = 500;
        record.nCount = c.nCount;
        record.bFlag1 = c.bFlag1;
        record.bFlag2 = c.bFlag2;
        record.bMark = c.bMark;
        // The 7 is the key inside the group. Later records use 1 and are found as well, so the
        // lookup goes by group and item, whatever the key.
        pTable->Set(c.nLink, 7, record);
        item.m_objTip.nLinkNumber = c.nLink;
        std::vector<std::pair<std::string, DWORD>> lines;
        BuildItemLinkLines(item, lines);
        EXPECT_EQ(lines, c.lines) << c.nLink << " count " << c.nCount;
    }
    // The record must hold this item, in the group of its link number.
    pTable->Clear();
    CItem other(2, 110000);
    CItemLinkRecord record;
    record.pItem = &other;
    // The group is right but the record holds the other item, so no line may appear.
    pTable->Set(2, 1, record);
    item.m_objTip.nLinkNumber = 2;
    std::vector<std::pair<std::string, DWORD>> lines;
    BuildItemLinkLines(item, lines);
    EXPECT_TRUE(lines.empty());

    // The three lines add to the tooltip's height (a long description
    // makes it taller than the icon column).
    CMyShellDlg dlg;
    // The height is at least 84 for the icon column, so with a short text the added lines could
    // vanish inside that minimum. Link number 0 gives the height without a record.
    item.m_objTip.strDesc = std::string(300, 'a');
    item.m_objTip.nLinkNumber = 0;
    dlg.ShowItemTip(&item, 0, 1, 0, -10000, -10000);
    const int nPlain = dlg.m_nTipHeight;
    record.pItem = &item;
    record.nCount = 3;
    pTable->Clear();
    pTable->Set(2, 1, record);
    item.m_objTip.nLinkNumber = 2;
    dlg.ShowItemTip(&item, 0, 1, 0, -10000, -10000);
    EXPECT_GT(nPlain, 84);
    // Group 2 with count 3 adds days left, value and origin, three lines of 14, so 42 pixels.
    EXPECT_EQ(dlg.m_nTipHeight, nPlain + 3 * 14);
    // The table is global and its record points at a local item, so it must be emptied before the
    // item goes away.
    pTable->Clear();
}

TEST_F(ItemTipTest, AMemoryStoneShowsItsMapAndPlace) {
    m_folder.Write("data/text/stone.txt", "141410\t%s at %d,%d\n");
    m_folder.Write("ini/GameMap.ini", "[Map1001]\nFile=map/vale.dmap\nName=PineVale\nSnow=0\n");
    platform::data::ReloadDataLibraries();
    // Map data is cached, so an entry from an earlier test could answer in place of the file just
    // written. The same call at the end keeps PineVale out of later tests.
    ClearMapInfoCache();
    CItem stone(9, 110000);
    stone.SetKindName("MemoryStone");
    // The number selects the section Map1001 of the ini file, and the two values below fill in the
    // coordinates.
    stone.m_nData1 = 1001;
    stone.m_dwData2 = 31;
    stone.m_dwData3 = 47;
    DWORD color = 0;
    const ItemTipLines withMap = Build(stone);
    EXPECT_TRUE(Has(withMap, "PineVale at 31,47", &color));
    EXPECT_EQ(color, itemtip::LILAC);
    // An unknown map, or no map stored, shows no line.
    stone.m_nData1 = 1002;
    // Map 1002 has no section. Exactly one line fewer shows that the place line is missing and the
    // others are unaffected.
    EXPECT_EQ(Build(stone).nAmount, withMap.nAmount - 1);
    stone.m_nData1 = 0;
    EXPECT_EQ(Build(stone).nAmount, withMap.nAmount - 1);
    ClearMapInfoCache();
}

// The monster kind leads through two tables: 3005 gives the name Wolf and the number 77, and row
// 77 of the second table gives the face. The kill count is kept under that same 77.
TEST_F(ItemTipTest, AKillCounterShowsItsMonsterTheKillsSinceItsStartAndTheTarget) {
    m_folder.Write("data/text/kills.txt", "142521\tHunt %s\n142522\tKilled %d\n142523\tTarget %d\n");
    m_folder.Write("data/roledata/10.tsv", "Type\tName\tNameId\n3005\tWolf\t77\n3006\tBear\t78\n");
    m_folder.Write("data/roledataex/25.tsv", "Look\tPicture\n77\tface_wolf\n");
    platform::data::ReloadDataLibraries();
    CItem counter(11, 110000);
    counter.SetKindName("KillCounting");
    counter.m_dwData2 = 3005;  // G2: the monster kind
    counter.m_nData1 = 10;  // the count when it started
    counter.m_dwData4 = 50;  // the target
    // Returns the line after "Hunt Wolf" and checks that the target follows it, so the order of
    // the three lines is tested too. The loop stops two short of the end to keep i + 2 in range,
    // and an empty string means the group was not found.
    auto killed = [&]() {
        const ItemTipLines lines = Build(counter);
        for (int i = 0; i + 2 < lines.nAmount; ++i)
            if (std::string(lines.szLine[i]) == "Hunt Wolf") {
                EXPECT_STREQ(lines.szLine[i + 2], "Target 50");
                EXPECT_EQ(lines.dwColor[i + 1], itemtip::WHITE);
                return std::string(lines.szLine[i + 1]);
            }
        return std::string();
    };
    EXPECT_EQ(killed(), "Killed 0");  // no count held: the start count
    GetMonsterFace()->SetFaceValue(77, 25);
    // 25 kills less the 10 at the start give 15. With 90 the difference is 80, which is held at
    // the target of 50.
    EXPECT_EQ(killed(), "Killed 15");
    GetMonsterFace()->SetFaceValue(77, 90);
    EXPECT_EQ(killed(), "Killed 50");  // never past the target
    // Set this variable to a path to get a picture of the tooltip; in an ordinary run the block is
    // skipped.
    if (const char* out = std::getenv("VARNEL_KILLTIP_PNG")) {
        CMyShellDlg dlg;
        counter.SetName("Wolf Tally");
        dlg.ShowItemTip(&counter, 0, 1, 0, 500, 300);
        // The picture is taken from the screen image, so the drawn back buffer has to be flipped
        // first.
        CMyBitmap::Flip(nullptr, nullptr, nullptr);
        EXPECT_TRUE(platform::gfx::SavePng(platform::gfx::ScreenImage(), out));
    }
    // A monster without a face record, or an unknown one, shows nothing.
    counter.m_dwData2 = 3006;
    // Monster 3006 is in the first table, but its number 78 has no row in the second; 3007 is in
    // neither. One gap is enough to drop the whole group of lines.
    EXPECT_FALSE(Has(Build(counter), "Target 50"));
    counter.m_dwData2 = 3007;
    EXPECT_FALSE(Has(Build(counter), "Target 50"));
    // The counts are held by a global object and would otherwise carry over into later tests.
    GetMonsterFace()->ClearFaceValues();
}

}  // namespace

namespace {

// The amount line of a sort-4 item follows the type code of its type id
// (1xxxx: counted in pieces), not the item's grade.
TEST_F(ItemTipTest, ASortFourItemCountsPiecesByItsTypeCode) {
    m_folder.Write("data/text/itemtip2.txt", "310058\tAmount %d\n");
    platform::data::ReloadDataLibraries();
    // The last five digits decide: 810010 leaves 10010 and 819999 leaves 19999, both of the form
    // 1xxxx, while 820010 leaves 20010 and 800010 leaves 00010.
    const struct {
        DWORD idType;
        bool bAmount;
    } kCases[] = {{810010, true}, {819999, true}, {820010, false}, {800010, false}};
    for (const auto& c : kCases) {
        CItem item(1, c.idType);
        item.SetAmount(3);
        EXPECT_EQ(Has(Build(item), "Amount 3"), c.bAmount) << c.idType;
    }
}

}  // namespace
