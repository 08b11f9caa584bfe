// The typed confirm boxes: what the opening of a type number shows, what
// it draws every frame, and that it takes the box from a request without
// the request's event.
#include <string>
#include <vector>

#include "role/ReplyListener.h"
#include "tests/src/ui/system/ConfirmKit.h"

namespace {

using confirmkit::Answers;

constexpr const char* kTypedTexts =
    "140010\tnot enough room\n129902\tgift %s?\n260016\tpresent %s?\n10011\tjoin: \n160146\tbuy %s?\n"
    "10010\thow much\n10313\tthe name\n";

class ConfirmTypedTest : public confirmkit::ConfirmTest {
protected:
    ConfirmTypedTest() : ConfirmTest(kTypedTexts) { SetLanguage("English"); }
};

struct OpeningRow {
    int nType;
    int nTarget;
    const char* pszText;
    std::string message;
    bool bCancel;       // cancel shown
    const char* pszOk;  // OK's picture
    std::vector<std::string> sounds;
};

TEST_F(ConfirmTypedTest, OpeningRows) {
    const OpeningRow rows[] = {
        {999999, 0, "the notice", "the notice", false, "PublicConfirm", {}},
        {45, 7, "x", "ERROR", true, "PublicConfirm", {}},
        {45, 1, "x", "not enough room", true, "PublicConfirm", {}},
        {6, 3, "Ann", "gift Ann?", true, "PublicConfirm", {"sound/10101.wav"}},
        {6, 0, "Ann", "present Ann?", true, "PublicConfirm", {"sound/10101.wav"}},
        {4, 0, "the team", "join: the team", true, "PublicAgree", {}},
        // The caller's text is shown as it stands, never used as a format.
        {415, 0, "%s%d%n", "%s%d%n", true, "PublicConfirm", {}},
        {38, 0, nullptr, "the name", true, "PublicConfirm", {"sound/10104.wav"}},
        {12345, 0, "no row", "", true, "PublicConfirm", {}},
    };
    for (const OpeningRow& row : rows) {
        SCOPED_TRACE(row.nType);
        TakeSounds();
        Box().ShowByType(row.nType, row.pszText, row.nTarget, 0, 0, 0);
        EXPECT_TRUE(testkit::BoxShown());
        EXPECT_EQ(Box().GetConfirmType(), row.nType);
        EXPECT_EQ(testkit::BoxMessage(), row.message);
        EXPECT_TRUE(Visible(CDlgConfirm::IDC_OK));
        EXPECT_EQ(Visible(CDlgConfirm::IDC_CANCEL), row.bCancel);
        EXPECT_STREQ(Box().OkButton().GetBackGroundAni(), row.pszOk);
        EXPECT_EQ(TakeSounds(), row.sounds);
        EXPECT_EQ(testkit::BoxClass(), "") << "a typed box has no handler";
    }
    // OK of the plain message box only hides it.
    Box().ShowByType(999999, "bye", 0, 0, 0, 0);
    Posted();
    Click(CDlgConfirm::IDC_OK);
    EXPECT_FALSE(testkit::BoxShown());
    EXPECT_EQ(Posted(), Answers{});
}

TEST_F(ConfirmTypedTest, FieldsLabelsAndHighlightsOfTheirTypes) {
    // 5: the money icon, the amount field with the focus, digits only.
    Box().ShowByType(5, nullptr, 0, 0, 0, 0);
    EXPECT_TRUE(Visible(CDlgConfirm::IDC_ICON));
    EXPECT_TRUE(Visible(CDlgConfirm::IDC_AMOUNT));
    EXPECT_TRUE(Box().AmountEdit().IsFocus());
    EXPECT_TRUE(Box().AmountEdit().m_bNumber);
    Draw();
    EXPECT_TRUE(Visible(CDlgConfirm::IDC_AMOUNT)) << "the typed field stays from frame to frame";
    // 38: the name field with the given name.
    Box().ShowByType(38, "Fang", 0, 0, 0, 0);
    EXPECT_FALSE(Visible(CDlgConfirm::IDC_ICON)) << "the icon of the box before is gone";
    EXPECT_TRUE(Visible(CDlgConfirm::IDC_NAME));
    EXPECT_EQ(Box().NameEdit().GetText(), "Fang");
    EXPECT_TRUE(Box().NameEdit().IsFocus());

    // 9 draws its label at (27, 48) of the box.
    testkit::TextTrace trace;
    Box().ShowByType(9, nullptr, 0, 0, 0, 0);
    Draw();
    const std::vector<testkit::DrawnText> label = trace.Find("how much");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].x - Box().GetPos().x, 27);
    EXPECT_EQ(label[0].y - Box().GetPos().y, 48);

    // 112: the given text in red, a text over 12 bytes as two parts.
    Box().ShowByType(112, "Longsword+15", 0, 0, 0, 0);  // 12 bytes: one part
    trace.Clear();
    Draw();
    std::vector<std::string> red;
    for (const testkit::DrawnText& t : trace.Texts())
        if (t.dwColor == 0xFFFF0000) red.push_back(t.text);
    EXPECT_EQ(red, (std::vector<std::string>{"Longsword+15"}));
    Box().ShowByType(112, "Longsword+15abc", 0, 0, 0, 0);  // 15 bytes
    EXPECT_EQ(testkit::BoxMessage(), "buy Longsword+15abc?");
    trace.Clear();
    Draw();
    red.clear();
    for (const testkit::DrawnText& t : trace.Texts())
        if (t.dwColor == 0xFFFF0000) red.push_back(t.text);
    EXPECT_EQ(red, (std::vector<std::string>{"Longsword+15", "abc"}));
}

class EventCounter : public CConfirmListener {
public:
    void OnConfirmEvent(CMyData*) override { ++nEvents; }
    int nEvents = 0;
};

TEST_F(ConfirmTypedTest, ATypedOpeningTakesTheBoxFromARequestWithoutItsEvent) {
    EventCounter listener;
    CMyData data;
    data["strTextCFM"].SetString("asked");
    data["EventIdOkCFM"].SetInt(listener.GetEventId());
    Request(100001, data);
    ASSERT_EQ(testkit::BoxClass(), "CConfirmHandler");
    Box().ShowByType(999999, "typed", 0, 0, 0, 0);
    EXPECT_EQ(testkit::BoxClass(), "") << "the handler is released";
    EXPECT_EQ(listener.nEvents, 0);
    EXPECT_EQ(testkit::BoxMessage(), "typed");
    // A request over it gets the box back.
    Request(100001, data);
    EXPECT_EQ(testkit::BoxMessage(), "asked");
    EXPECT_EQ(listener.nEvents, 0) << "no handler was showing";
}

}  // namespace
