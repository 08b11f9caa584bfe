// The confirm box itself: where its message lines go and how they break,
// the highlighted parts, the button layouts and the amount field.
#include <climits>
#include <string>
#include <vector>

#include "tests/src/ui/system/ConfirmKit.h"

namespace {

// Opens the confirm box through CMyData requests and compares what one frame draws, and which
// controls show, with expected values. Open fills the message fields and sends kind 100001; Lines
// then draws a frame and hands back the text records of one colour, so a test must open first and
// read after. The layout and amount tests fill the request themselves and look at the controls and
// the box's int parameters. The text tests set the language before the request, because the indent
// depends on it.
class ConfirmBoxTest : public confirmkit::ConfirmTest {
protected:
    // The message lines one frame draws (the highlights left out), as box pixels.
    std::vector<testkit::DrawnText> Lines(DWORD dwColor = 0xFFFFFF00) {
        testkit::TextTrace trace;
        Draw();
        std::vector<testkit::DrawnText> out;
        // Taking off the box's position lets the tests compare with TEXT_LEFT and TEXT_TOP
        // wherever the box stands.
        const POINT box = Box().GetPos();
        for (testkit::DrawnText t : trace.Texts()) {
            if (t.dwColor != dwColor) continue;
            t.x -= box.x;
            t.y -= box.y;
            out.push_back(t);
        }
        return out;
    }
    void Open(const std::string& text, int nWidth = 22, int nSize = 16, int nY = 0) {
        CMyData data;
        data["strTextCFM"].SetString(text.c_str());
        data["STextWidthCFM"].SetInt(nWidth);
        data["STextFontSizeCFM"].SetInt(nSize);
        data["STextYCFM"].SetInt(nY);
        Request(100001, data);
    }
};

// The width counts columns of one byte, so a double-byte character takes two. The expected lines
// hold the indent blanks but not the space or line feed at which a line broke.
struct TextRow {
    const char* pszName;
    const char* pszLanguage;
    std::string text;
    int nWidth;
    std::vector<std::string> lines;
};

TEST_F(ConfirmBoxTest, TheMessageBreaksByColumnsAndIsCentredInItsBand) {
    // Ten characters make 20 bytes, so with the two-column indent they fill 22 columns exactly and
    // the two further characters move on without an indent of their own. With an "a" in front, 2 +
    // 1 + 18 is 21 columns; the tenth character would end in column 23 and goes to the next line
    // whole.
    const std::string kTen = "一二三四五六七八九十";  // GBK: the sources compile to GBK
    const TextRow rows[] = {
        {"English breaks at the last space", "English", "aaaa bbbb cccc dddd eeee ffff", 22,
         {"aaaa bbbb cccc dddd", "eeee ffff"}},
        {"a word longer than the width is cut", "English", std::string(30, 'w'), 22,
         {std::string(22, 'w'), std::string(8, 'w')}},
        {"a line feed ends the line", "English", "one\ntwo\nthree", 22, {"one", "two", "three"}},
        {"other languages indent by two columns", "Chinese", kTen + "甲乙", 22,
         {"  " + kTen, "甲乙"}},
        {"a double-byte character never passes the width", "Chinese", std::string("a") + kTen, 22,
         {"  a一二三四五六七八九", "十"}},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        SetLanguage(row.pszLanguage);
        Open(row.text, row.nWidth);
        const std::vector<testkit::DrawnText> lines = Lines();
        std::vector<std::string> texts;
        for (const testkit::DrawnText& t : lines) texts.push_back(t.text);
        EXPECT_EQ(texts, row.lines);
        int nCounted = 0;
        Box().CountTextLines(nCounted, row.nWidth, row.text.c_str());
        EXPECT_EQ(nCounted, static_cast<int>(lines.size())) << "the count is what is drawn";
    }

    // Three lines at size 16 start (90 - 48) / 2 = 21 pixels below the origin, 16 apart.
    SetLanguage("English");
    Open("one\ntwo\nthree");
    const std::vector<testkit::DrawnText> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].x, CDlgConfirm::TEXT_LEFT);
    EXPECT_EQ(lines[0].y, CDlgConfirm::TEXT_TOP + 21);
    EXPECT_EQ(lines[1].y - lines[0].y, 16);
    EXPECT_EQ(lines[0].nFontSize, 16);
    // A y start of the request replaces the centring.
    Open("one\ntwo", 22, 14, 7);
    // Two lines of size 14 would be centred at (90 - 28) / 2 = 31, so an offset of 7 can only come
    // from the request.
    EXPECT_EQ(Lines()[0].y, CDlgConfirm::TEXT_TOP + 7);
}

TEST_F(ConfirmBoxTest, EmoteCodesMoveWholeAndTheLinesAreBounded) {
    SetLanguage("English");
    // "#12" would straddle the end of the 22nd column: it starts the next line.
    CMyData data;
    // Twenty x's and "#12" need 23 columns, one more than the width. Cutting at column 22 would
    // tear the code into "#1" and "2", so the whole code moves down.
    data["strTextCFM"].SetString((std::string(20, 'x') + "#12 after").c_str());
    data["bEmotionTypeCFM"].SetInt(1);
    Request(100001, data);
    int nLines = 0;
    // The return value is the free columns of the last line: "#12 after" takes 3 + 1 + 5 = 9 of
    // 22, which leaves 13.
    const int nFree = Box().CountTextLines(nLines, 22, (std::string(20, 'x') + "#12 after").c_str());
    EXPECT_EQ(nLines, 2);
    EXPECT_EQ(nFree, 22 - 9) << "the last line holds \"#12 after\"";
    testkit::TextTrace trace;
    Draw();
    EXPECT_TRUE(trace.Has(std::string(20, 'x')));

    // At most 63 lines are cut.
    std::string many;
    // The 200 bytes stay below the 255 byte limit of a message, so it is the line limit that is
    // tested here.
    for (int i = 0; i < 100; ++i) many += "a\n";
    Open(many);
    EXPECT_EQ(Lines().size(), 63u);
    Box().CountTextLines(nLines, 22, many.c_str());
    EXPECT_EQ(nLines, 63);
    // nLines still holds 63 from the call before, so the zero checked next shows that the count is
    // written for a null text too.
    EXPECT_EQ(Box().CountTextLines(nLines, 22, nullptr), 0);
    EXPECT_EQ(nLines, 0);

    // 255 bytes are shown; 256 leave the box without a message.
    Open(std::string(255, 'm'));
    EXPECT_EQ(testkit::BoxMessage().size(), 255u);
    Open(std::string(256, 'm'));
    EXPECT_EQ(testkit::BoxMessage(), "");
    EXPECT_TRUE(testkit::BoxShown());
}

TEST_F(ConfirmBoxTest, HighlightedPartsAreDrawnAgainOverTheirFirstPlaceInALine) {
    SetLanguage("English");
    CMyData data;
    // The first "500" starts at byte 4 and the second at byte 17. Only the first is drawn over, at
    // 4 * 8 = 32 pixels from TEXT_LEFT.
    data["strTextCFM"].SetString("pay 500 gold for 500 more");
    data["SSpecTextNumCFM"].SetInt(3);
    data["SSpecTextCFM"].Item(0).SetString("500");
    data["SSpecTextCFM"].Item(1).SetString("gold");
    data["SSpecTextCFM"].Item(2).SetString("silver");  // not in the text
    // The request gives colours without alpha; the parts are drawn opaque, so 0xFF0000 is looked
    // for as 0xFFFF0000.
    data["SSpecTextColorArrayCFM"].Item(0).SetInt(0xFF0000);
    data["SSpecTextColorArrayCFM"].Item(1).SetInt(0x00FF00);
    data["SSpecTextColorArrayCFM"].Item(2).SetInt(0x0000FF);
    Request(100001, data);
    const std::vector<testkit::DrawnText> red = Lines(0xFFFF0000);
    ASSERT_EQ(red.size(), 1u) << "once per line";
    EXPECT_EQ(red[0].text, "500");
    EXPECT_EQ(red[0].x, CDlgConfirm::TEXT_LEFT + 4 * 8) << "byte offset 4 at 8 pixels a byte";
    ASSERT_EQ(Lines(0xFF00FF00).size(), 1u);
    EXPECT_TRUE(Lines(0xFF0000FF).empty());
    // A count larger than the array takes what the array holds.
    data["SSpecTextNumCFM"].SetInt(INT_MAX);
    Request(100001, data);
    EXPECT_EQ(Lines(0xFFFF0000).size(), 1u);
}

// One layout number with the three main buttons it shows; the loop works out the other controls
// from the number. Layout 5 has no row and is checked after the table.
struct LayoutRow {
    int nLayout;
    bool ok, cancel, special;
    const char* pszOk;  // OK's picture
};

TEST_F(ConfirmBoxTest, EachLayoutShowsItsButtons) {
    const LayoutRow rows[] = {
        {1, true, false, false, "PublicConfirm"},   {2, true, true, false, "PublicConfirm"},
        {3, true, true, false, "PublicAgree"},      {4, true, true, true, "PublicConfirm"},
        {6, true, true, true, "PublicConfirm"},     {7, true, true, true, "PublicConfirm"},
        {8, true, true, true, "PublicConfirm"},     {9, true, true, true, "PublicConfirm"},
        {10, true, false, true, "PublicConfirm"},   {11, false, false, false, "PublicConfirm"},
        {12, true, true, false, "PublicConfirm"},   {13, true, true, false, "Public_ConfirmBtn"},
        {14, true, true, false, "Public_ConfirmBtn"}, {15, false, false, false, "Public_ConfirmBtn"},
        {16, true, false, false, "Public_ConfirmBtn"}, {17, true, true, true, "PublicConfirm"},
        {18, true, true, false, "PublicConfirm"},
    };
    // The template's places of OK and cancel (res/158.dlg).
    const RECT okHome{24, 118, 74, 140};
    const RECT cancelHome{135, 118, 185, 140};
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.nLayout);
        CMyData data;
        data["strTextCFM"].SetString("layout");
        data["confirmTypeCFM"].SetInt(row.nLayout);
        Request(100001, data);
        EXPECT_EQ(Visible(CDlgConfirm::IDC_OK), row.ok);
        EXPECT_EQ(Visible(CDlgConfirm::IDC_CANCEL), row.cancel);
        EXPECT_EQ(Visible(CDlgConfirm::IDC_SPECIAL), row.special);
        EXPECT_STREQ(Box().OkButton().GetBackGroundAni(), row.pszOk);
        // Layouts 13 to 15 share the identity button, the flag bPreventWallowCFM and a true
        // IsPlayTimeNotice; within them 13 and 14 have the title and 15 the close button.
        const bool bNotice = row.nLayout >= 13 && row.nLayout <= 15;
        EXPECT_EQ(Visible(CDlgConfirm::IDC_REGISTER), bNotice) << "the identity button of the notices";
        EXPECT_EQ(Visible(CDlgConfirm::IDC_NOTICE_TITLE), row.nLayout == 13 || row.nLayout == 14);
        EXPECT_EQ(Visible(CDlgConfirm::IDC_CLOSE), row.nLayout == 15);
        EXPECT_EQ(Visible(CDlgConfirm::IDC_PARTNER), row.nLayout == 16);
        EXPECT_EQ(Visible(CDlgConfirm::IDC_TRAINING), row.nLayout == 17);
        EXPECT_EQ(Box().IsPlayTimeNotice() != 0, bNotice);
        EXPECT_EQ(testkit::BoxInt("bPreventWallowCFM"), bNotice ? 1 : 0);
        testkit::CloseBox();
    }

    // Places: 4 puts special, OK and cancel in a row from the left edge.
    CMyData data;
    data["confirmTypeCFM"].SetInt(4);
    Request(100001, data);
    const RECT special = Place(CDlgConfirm::IDC_SPECIAL);
    const RECT ok = Place(CDlgConfirm::IDC_OK);
    const RECT cancel = Place(CDlgConfirm::IDC_CANCEL);
    EXPECT_EQ(special.left, 8);
    // The row keeps 8 pixels free at both ends, 16 together, and the rest is halved into the two
    // gaps between the three buttons. The halving is in whole pixels, so an odd rest leaves one
    // pixel more at the right.
    const int g = (CDlgConfirm::BOX_WIDTH - (cancel.right - cancel.left) - (ok.right - ok.left) -
                   (special.right - special.left) - 16) / 2;
    EXPECT_EQ(ok.left, special.right + g);
    EXPECT_EQ(cancel.left, ok.right + g);
    // 18 lowers OK and cancel by 28 pixels; 10 puts OK in cancel's place.
    data["confirmTypeCFM"].SetInt(18);
    Request(100001, data);
    EXPECT_EQ(Place(CDlgConfirm::IDC_OK).top, okHome.top + 28);
    data["confirmTypeCFM"].SetInt(10);
    Request(100001, data);
    EXPECT_EQ(Place(CDlgConfirm::IDC_OK).left, cancelHome.left);
    // 13 takes the notice's size from texts 310052 and 310053.
    data["confirmTypeCFM"].SetInt(13);
    Request(100001, data);
    RECT box{};
    Box().GetWindowRect(&box);
    EXPECT_EQ(box.right - box.left, 300);
    EXPECT_EQ(box.bottom - box.top, 200);
    // 5 moves the text field to (20, 42) unless the request keeps it where it is.
    data["confirmTypeCFM"].SetInt(5);
    Request(100001, data);
    EXPECT_EQ(Place(CDlgConfirm::IDC_NAME).left, 20);
    EXPECT_EQ(Place(CDlgConfirm::IDC_NAME).top, 42);
    // (33, 55) differs from the (20, 42) of layout 5, so a left of 33 after the next request
    // proves that the field was left alone.
    Box().NameEdit().MoveWindow(33, 55, 130, 20);
    data["bMoveEditCFM"].SetInt(1);
    Request(100001, data);
    EXPECT_EQ(Place(CDlgConfirm::IDC_NAME).left, 33);
    // The same CMyData serves all these requests, so the flag stays set until it is cleared here.
    data["bMoveEditCFM"].SetInt(0);
    data["confirmTypeCFM"].SetInt(2);
    Request(100001, data);
    RECT home{};
    Box().GetParamRect(&home);
    EXPECT_EQ(Place(CDlgConfirm::IDC_NAME).left, home.left) << "every other layout puts it back";
    // A layout outside the table keeps the buttons at home.
    data["confirmTypeCFM"].SetInt(99);
    Request(100001, data);
    EXPECT_EQ(Place(CDlgConfirm::IDC_OK).left, okHome.left);
    EXPECT_EQ(Place(CDlgConfirm::IDC_CANCEL).left, cancelHome.left);
    Box().GetWindowRect(&box);
    EXPECT_EQ(box.right - box.left, CDlgConfirm::BOX_WIDTH) << "a new request takes the box's own size";
}

TEST_F(ConfirmBoxTest, TheAmountFieldShowsThousandsAndTellsTheHandler) {
    CMyData data;
    data["strTextCFM"].SetString("how much?");
    Request(100018, data);  // an amount question: the field shows every frame
    Draw();
    ASSERT_TRUE(Visible(CDlgConfirm::IDC_AMOUNT));
    ASSERT_TRUE(Box().AmountEdit().IsFocus()) << "the field has the focus when the box opens";
    // TypeGui sends keys to the focused field, which is why the focus is asserted first. The
    // commas are only for show: the parameter and GetAmount hold the plain number.
    kit.TypeGui("1234567");
    EXPECT_EQ(Box().AmountEdit().GetText(), "1,234,567");
    EXPECT_EQ(testkit::BoxInt("nEdtDataNumCFM"), 1234567);
    EXPECT_EQ(Box().GetAmount(), 1234567);
    // "0" empties the field.
    Box().AmountEdit().SetWindowTextA("");
    kit.TypeGui("0");
    EXPECT_EQ(Box().AmountEdit().GetText(), "");
    // More than an amount holds reads as the largest amount.
    Box().AmountEdit().SetWindowTextA("999,999,9999");
    EXPECT_EQ(testkit::BoxInt("nEdtDataNumCFM"), INT_MAX);
    EXPECT_EQ(Box().AmountEdit().GetText(), "2,147,483,647");
}

}  // namespace
