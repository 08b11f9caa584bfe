// The creature purchase-request publishing window and its kind chooser: the
// kind picked by hand (chooser pages, drop-down columns by the handbook's
// classes) or found from the hero's creature, the rows a kind offers, the
// row values bounded by the kind's maximum, the held "+" and "-", and the
// row's publish and similar buttons.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "platform/gfx/MyBitmap.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgIntroMoviePrompt.h"
#include "ui/trade/DlgBestionBuyKind.h"
#include "ui/trade/DlgBestionBuyPublish.h"
#include "ui/trade/DlgBuyRequestInfo.h"

namespace {

using namespace goodskit;
using BuyPublish = CDlgBestionBuyPublish;

// Sample kinds: row 1 Frost Wolf (id 502, look 2102: row 0 not offered (-1),
// row 1 without maximum (0), row 2 up to 100, row 8 up to 2.50, row 9 up to
// 1.000); row 2 Jade Crane (503, look 10721000: row 0 up to 150, rows 1 and 2
// up to 120, row 7 up to 1200, row 8 up to 4.00, row 13 not offered, row 14
// without maximum). Ten kinds are offered; the tenth's look ends a page.
constexpr DWORD kBuyCreatureId = 9001;
// The last three digits differ from those of Jade Crane's look, 10721000, yet the tests expect
// this type to be found as that kind, index 2.
constexpr DWORD kBuyCreatureType = 10721003;

// The windows come from global accessors and outlive a test, so what one test leaves shown or
// packed would reach the next. TearDown hides the windows and empties the packages for that
// reason.
class BestionBuyPublishTest : public ::testing::Test {
protected:
    void SetUp() override { GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE); }
    void TearDown() override {
        Dlg().ShowWindow(SW_HIDE);
        GetDlgBestionBuyKind().ShowWindow(SW_HIDE);
        GetDlgBuyRequestInfo(2).ShowWindow(SW_HIDE);
        g_objHero.ClearPackages();
        m_kit.RunFrames(1);
    }
    BuyPublish& Dlg() { return GetDlgBestionBuyPublish(); }
    CJxCtrl* Ctrl(int nId) { return Dlg().GetCtrl(nId); }
    std::string Text(int nId) { return Ctrl(nId)->GetWindowTextString(); }
    bool Shown(int nId) { return Ctrl(nId)->IsWindowVisible() != FALSE; }
    std::string Background(int nId) { return Ctrl(nId)->GetBackGroundAni(); }
    // Command 303 with 0 opens the window for no particular creature, with an item id for that
    // creature. A failed ASSERT here leaves only this helper; the calling test goes on.
    void OpenManual() {
        m_kit.Command(303, 0);
        ASSERT_TRUE(Dlg().IsWindowVisible());
    }
    // The kind of a table row, picked in the chooser the window opens.
    void ChooseKind(int nKind) {
        m_kit.ClickCtrl(Dlg(), BuyPublish::BTN_CHOOSE);
        m_kit.RunFrames(1);
        CDlgBestionBuyKind& kinds = GetDlgBestionBuyKind();
        ASSERT_TRUE(kinds.IsWindowVisible());
        // One page for every eight kinds, then the slot within the page: kind 1 needs no paging
        // and slot 1, kind 8 one page and slot 0. The count holds only if the chooser opens at its
        // first page.
        for (int n = 0; n < nKind / CDlgBestionBuyKind::SLOTS; ++n)
            m_kit.ClickCtrl(kinds, CDlgBestionBuyKind::BTN_RIGHT);
        m_kit.ClickCtrl(kinds, CDlgBestionBuyKind::BTN_SELECT + nKind % CDlgBestionBuyKind::SLOTS);
        m_kit.RunFrames(1);
    }
    void Press(int nId) { m_kit.PressCtrl(Dlg(), nId); }
    void Release(int nId) { m_kit.ReleaseCtrl(Dlg(), nId); }
    // The hero's creature of the sample kind Jade Crane.
    CItem* PutCreature() {
        ItemTypeInfo record{};
        record.SetName("Jade Crane");
        GetItemTypeData()->SetItemType(kBuyCreatureType, record);
        CItem* pItem = new CItem;
        EXPECT_TRUE(pItem->Create(kBuyCreatureId, kBuyCreatureType));
        return testkit::PutInPackage(pItem);
    }

    testkit::GalleryKit m_kit;
};

TEST_F(BestionBuyPublishTest, AChosenKindShowsTheRowsItOffersWithTheirMaxima) {
    OpenManual();
    EXPECT_EQ(Text(BuyPublish::KIND_NAME), "No creature chosen");
    EXPECT_TRUE(Shown(BuyPublish::MARKER));
    EXPECT_FALSE(Shown(BuyPublish::CREATURE_NAME));
    for (int r = 0; r < BuyPublish::ROWS; ++r) EXPECT_FALSE(Shown(BuyPublish::EditId(r))) << r;
    ChooseKind(1);
    EXPECT_EQ(Dlg().GetKindIndex(), 1);
    EXPECT_EQ(Text(BuyPublish::KIND_NAME), "Frost Wolf");
    // An empty maximum stands for two cases, a row not offered (-1) and a row without maximum (0).
    // Both hide the row's controls, and only the label's background tells them apart.
    const struct {
        int nRow;
        const char* pszMax;
        const char* pszBackground;  // of the label when the row is not offered
    } kRows[] = {
        {0, "", "z_attribute"}, {1, "", "utmost"}, {2, "100", "NULL"}, {7, "100", "NULL"},
        {8, "2.500", "NULL"},   {9, "1.000", "NULL"},
    };
    for (const auto& c : kRows) {
        SCOPED_TRACE(c.nRow);
        const bool bOffered = *c.pszMax != '\0';
        EXPECT_EQ(Text(BuyPublish::LabelId(c.nRow)), c.pszMax);
        EXPECT_EQ(Text(BuyPublish::EditId(c.nRow)), c.pszMax);
        EXPECT_EQ(Background(BuyPublish::LabelId(c.nRow)), c.pszBackground);
        for (int nId : {BuyPublish::EditId(c.nRow), BuyPublish::PlusId(c.nRow), BuyPublish::MinusId(c.nRow),
                        BuyPublish::PublishId(c.nRow), BuyPublish::SimilarId(c.nRow)})
            EXPECT_EQ(Shown(nId), bOffered) << nId;
    }
    EXPECT_EQ(std::string(Dlg().GetRowText(8)), "2.500");
    // Index 15 gives a null pointer and not an empty string, so a caller has to test the result
    // before building a std::string from it.
    EXPECT_EQ(Dlg().GetRowText(15), nullptr);
}

TEST_F(BestionBuyPublishTest, TheChooserPagesTheOfferedKindsAndStopsAtALookOfThousandsDigitNine) {
    OpenManual();
    m_kit.ClickCtrl(Dlg(), BuyPublish::BTN_CHOOSE);
    m_kit.RunFrames(1);
    CDlgBestionBuyKind& kinds = GetDlgBestionBuyKind();
    ASSERT_TRUE(kinds.IsWindowVisible());
    auto names = [&kinds] {
        std::vector<std::string> out;
        for (int i = 0; i < CDlgBestionBuyKind::SLOTS; ++i)
            out.push_back(kinds.GetCtrl(CDlgBestionBuyKind::NAME + i)->GetWindowTextString());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Fire Fox", "Frost Wolf", "Jade Crane", "Stone Bear", "Wind Hawk",
                                                 "Moon Hare", "Thunder Ox", "Ember Toad"}));
    m_kit.ClickCtrl(kinds, CDlgBestionBuyKind::BTN_RIGHT);
    // Ten kinds in pages of eight put kinds 8 and 9 on the second page. Kind 9 has the look
    // 10729000, and 10729000 / 1000 % 10 = 9 ends the page before it, which leaves one name and
    // seven blanks.
    EXPECT_EQ(names(), (std::vector<std::string>{"Mist Serpent", "", "", "", "", "", "", ""}))
        << "Shadow Lynx's look 10729000 ends the page";
    m_kit.ClickCtrl(kinds, CDlgBestionBuyKind::BTN_RIGHT);
    EXPECT_EQ(kinds.GetPageStart(), 8) << "no third page of ten kinds";
    m_kit.ClickCtrl(kinds, CDlgBestionBuyKind::BTN_LEFT);
    EXPECT_EQ(kinds.GetPageStart(), 0);
    // A click on a portrait selects it; OK takes the selection.
    m_kit.ClickCtrl(kinds, CDlgBestionBuyKind::PORTRAIT + 2);
    // The select button that ChooseKind clicks takes a kind at once, while a portrait only marks
    // it with the frame until OK.
    EXPECT_EQ(kinds.GetSelected(), 2);
    EXPECT_TRUE(kinds.GetCtrl(CDlgBestionBuyKind::FRAME)->IsWindowVisible());
    m_kit.ClickCtrl(kinds, CDlgBestionBuyKind::BTN_OK);
    m_kit.RunFrames(1);
    EXPECT_FALSE(kinds.IsWindowVisible());
    EXPECT_EQ(Text(BuyPublish::KIND_NAME), "Jade Crane");
}

TEST_F(BestionBuyPublishTest, TypedValuesFallBackToTheMaximumAndKeepThreeDecimals) {
    OpenManual();
    ChooseKind(1);
    // A character that does not fit is dropped and the rest kept: "7.5" loses its point and
    // becomes 75, which is within 100. A value past the maximum is replaced whole, so 3 against
    // 2.50 becomes 2.500.
    const struct {
        int nRow;
        const char* pszTyped;
        const char* pszShown;
    } kCases[] = {
        {2, "120", "100"},     // past the maximum: the maximum on the next frame
        {2, "7.5", "75"},      // a whole row takes no point
        {2, "99", "99"},
        {9, "0.1234", "0.123"},  // three decimals at most
        {9, "0.5.5", "0.55"},    // one point
        {8, "3", "2.500"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.pszTyped) + " in row " + std::to_string(c.nRow));
        // Choosing the kind has already filled the edit with its maximum; unless it is emptied,
        // the typed characters would join that text.
        Ctrl(BuyPublish::EditId(c.nRow))->SetWindowTextA("");
        m_kit.TypeInto(Dlg(), BuyPublish::EditId(c.nRow), c.pszTyped);
        m_kit.RunFrames(1);
        EXPECT_EQ(Text(BuyPublish::EditId(c.nRow)), c.pszShown);
    }
}

TEST_F(BestionBuyPublishTest, HeldPlusAndMinusStepOnceAFrameWithinTheirBoundsAndTheReleaseRefreshesTheDetail) {
    OpenManual();
    ChooseKind(1);
    Ctrl(BuyPublish::EditId(2))->SetWindowTextA("97");
    Press(BuyPublish::PlusId(2));
    // Three steps lead from 97 to 100, so five frames keep the button held after the maximum is
    // reached.
    m_kit.RunFrames(5);
    EXPECT_EQ(Text(BuyPublish::EditId(2)), "100") << "stops at the maximum";
    // Cleared between the hold and the release, so that the refresh found below can only come from
    // letting the button go. Its parameter is the row.
    m_kit.ClearCommands();
    Release(BuyPublish::PlusId(2));
    m_kit.RunFrames(1);
    EXPECT_TRUE(m_kit.GotCommand(BuyPublish::CMD_DETAIL_REFRESH, 2));
    Ctrl(BuyPublish::EditId(9))->SetWindowTextA("0.020");
    Press(BuyPublish::MinusId(9));
    m_kit.RunFrames(1);
    EXPECT_EQ(Text(BuyPublish::EditId(9)), "0.010") << "decimal rows step by 0.01";
    // The first of these frames reaches 0.000; the other two would go below it if the lower bound
    // were not kept.
    m_kit.RunFrames(3);
    EXPECT_EQ(Text(BuyPublish::EditId(9)), "0.000") << "stops at 0";
    Release(BuyPublish::MinusId(9));
}

TEST_F(BestionBuyPublishTest, PublishOpensTheDetailForTheRowAndSimilarAsksForTheSameKindAndAttribute) {
    OpenManual();
    m_kit.Sent();
    ChooseKind(1);
    Ctrl(BuyPublish::EditId(2))->SetWindowTextA("60");
    m_kit.ClickCtrl(Dlg(), BuyPublish::PublishId(2));
    m_kit.RunFrames(1);
    CDlgBuyRequestInfo& detail = GetDlgBuyRequestInfo(2);
    ASSERT_TRUE(detail.IsWindowVisible());
    EXPECT_EQ(detail.GetCtrl(CDlgBuyRequestInfo::KIND_NAME)->GetWindowTextString(), "Frost Wolf");
    EXPECT_EQ(detail.GetCtrl(CDlgBuyRequestInfo::ATTR_NAME)->GetWindowTextString(), "Stamina");
    EXPECT_EQ(detail.GetCtrl(CDlgBuyRequestInfo::VALUE_EDIT)->GetWindowTextString(), "60");
    EXPECT_EQ(detail.GetPercent(), 60);

    // Called for its effect: what was sent before is taken out, so the requests read below come
    // from the similar button alone.
    m_kit.Sent();
    m_kit.ClickCtrl(Dlg(), BuyPublish::SimilarId(2));
    const std::vector<ActionRequest> asked = ActionRequests(SentSoon(m_kit, kMsgAction));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].usAction, 9783);
    // The attribute takes the last two decimal digits: 502 * 100 + 3 = 50203. Row 2, counted from
    // 0, is sent as attribute 3.
    EXPECT_EQ(asked[0].dwData, 502u * 100 + 3) << "kind 502, attribute 3";
    EXPECT_EQ(asked[0].usX, 1);
    EXPECT_EQ(asked[0].usY, 1);
}

TEST_F(BestionBuyPublishTest, OwnCreatureRowsShowItsValuesAndStartOneStepAbove) {
    // The creature has to be in the package before the command, because the kind is found through
    // the item; without it the kind index is -1.
    PutCreature();
    m_kit.Command(303, kBuyCreatureId);
    ASSERT_TRUE(Dlg().IsWindowVisible());
    EXPECT_EQ(Dlg().GetKindIndex(), 2) << "found from the item's type";
    EXPECT_TRUE(Shown(BuyPublish::CREATURE_NAME));
    EXPECT_FALSE(Shown(BuyPublish::MARKER));
    EXPECT_FALSE(Shown(BuyPublish::BTN_DROP));
    // The attributes arrive; the message asks the window to show them.
    testkit::PacketWriter w(2037);
    // Each pair is an attribute type and its value. Type 29 feeds row 0 and type 13 row 7, while
    // type 26 packs two rows into one number: 1234 / 100 % 100 = 12 for row 1 and 1234 % 100 = 34
    // for row 2.
    const std::vector<std::pair<DWORD, DWORD>> pairs = {{29, 150}, {26, 1234}, {13, 500}, {30, 200}, {31, 999}};
    w.U32(7).U32(kBuyCreatureId).U32(static_cast<uint32_t>(pairs.size()));
    for (const auto& p : pairs) w.U32(p.first).U32(p.second);
    m_kit.Receive(w.Build());
    m_kit.RunFrames(2);
    // For an own creature the label holds the creature's value instead of the kind's maximum. The
    // edit starts one unit of the last shown digit higher, 500 giving 501 and 2.000 giving 2.001,
    // which is finer than the 0.01 of the held buttons. Row 0 already stands at 150 of 150 and
    // stays there.
    const struct {
        int nRow;
        const char* pszOwn;
        const char* pszWanted;
    } kRows[] = {
        {0, "150", "150"},        // at the maximum
        {1, "12", "13"},          // 1234 / 100 % 100
        {2, "34", "35"},
        {3, "0", "1"},
        {7, "500", "501"},
        {8, "2.000", "2.001"},    // type 30 in hundredths, shown in thousandths
        {9, "0.999", "1.000"},
        {13, "", ""},             // not offered
    };
    for (const auto& c : kRows) {
        SCOPED_TRACE(c.nRow);
        EXPECT_EQ(Text(BuyPublish::LabelId(c.nRow)), c.pszOwn);
        EXPECT_EQ(Text(BuyPublish::EditId(c.nRow)), c.pszWanted);
    }
    EXPECT_EQ(Background(BuyPublish::LabelId(13)), "z_attribute");
    EXPECT_EQ(Background(BuyPublish::LabelId(14)), "utmost");
    // Typing past the own maximum falls back to it.
    Ctrl(BuyPublish::EditId(1))->SetWindowTextA("");
    m_kit.TypeInto(Dlg(), BuyPublish::EditId(1), "500");
    m_kit.RunFrames(1);
    // The fallback is Jade Crane's maximum for row 1, not the creature's own 12 or the proposed
    // 13.
    EXPECT_EQ(Text(BuyPublish::EditId(1)), "120");
}

TEST_F(BestionBuyPublishTest, TheDropDownListSortsTheOfferedKindsByTheHandbooksClasses) {
    OpenManual();
    m_kit.ClickCtrl(Dlg(), BuyPublish::BTN_DROP);
    ASSERT_TRUE(Dlg().IsDropDownOpen());
    EXPECT_TRUE(Dlg().m_dlgBlankPopup.IsWindowVisible());
    auto column = [this](int c) {
        std::vector<WORD> out;
        for (const BuyPublish::CDropEntry& e : Dlg().GetColumn(c)) out.push_back(e.usKind);
        return out;
    };
    EXPECT_EQ(column(0), (std::vector<WORD>{0, 2, 4, 6}));
    EXPECT_EQ(column(1), (std::vector<WORD>{1, 3, 5}));
    EXPECT_EQ(column(2), (std::vector<WORD>{7, 8})) << "Shadow Lynx is in no class";
    // A click on column 1's second entry takes Stone Bear.
    const RECT rc = Dlg().GetDropRect();
    // The point follows the list's layout and must change with it. A column is f * 20 + 4 wide,
    // 124 at a font size of 12, so the margin and one column lead into column 1. Downwards, 28
    // reaches the first entry, 16 passes it and 8 lands halfway down the second.
    const int f = CMyBitmap::GetFontSize() / 2;
    const int x = rc.left + 2 + (f * 20 + 4) + 4;
    const int y = rc.top + 28 + 16 + 8;
    m_kit.ClickAtPoint(POINT{x, y});
    m_kit.RunFrames(1);
    EXPECT_FALSE(Dlg().IsDropDownOpen());
    EXPECT_FALSE(Dlg().m_dlgBlankPopup.IsWindowVisible());
    EXPECT_EQ(Dlg().GetKindIndex(), 3);
    EXPECT_EQ(Text(BuyPublish::KIND_NAME), "Stone Bear");
}

TEST_F(BestionBuyPublishTest, ACreatureTheHeroNoLongerHoldsGivesNoKindAndNoRows) {
    // Nothing was put in the package, so this id names no item the hero holds. The window opens
    // all the same.
    m_kit.Command(303, kBuyCreatureId);
    ASSERT_TRUE(Dlg().IsWindowVisible());
    EXPECT_EQ(Text(BuyPublish::CREATURE_NAME), "No creature chosen");
    EXPECT_EQ(Dlg().GetKindIndex(), -1);
    m_kit.Command(1412, 0);
    for (int r = 0; r < BuyPublish::ROWS; ++r) EXPECT_FALSE(Shown(BuyPublish::EditId(r))) << r;
    // The row's controls are hidden at this point; a click at its publish button must not post the
    // command for the detail window.
    m_kit.ClearCommands();
    m_kit.ClickCtrl(Dlg(), BuyPublish::PublishId(0));
    m_kit.RunFrames(1);
    EXPECT_FALSE(m_kit.GotCommand(BuyPublish::CMD_DETAIL));
}

}  // namespace
