// The title window as the character details reach it (command 709): the
// hero's owned titles listed, a clicked title's description, wearing it
// (string action 311 with the title's code), hiding the worn title, the
// refresh of command 3042 and the up and down page buttons on the slider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgTitle.h"
#include "views/TitleList.h"
#include "views/TitleManager.h"

namespace title_window_test {

class TitleWindowTest : public ::testing::Test {
protected:
    TitleWindowTest() {
        // Titles 1 to 40 ("Title 1" ...) and the grade title 1003.
        std::string ini = "[title]\namount=40\n";
        for (int i = 0; i < 40; ++i)
            ini += "title" + std::to_string(i) + "=Title " + std::to_string(i + 1) + "\nintro" + std::to_string(i) +
                   "=About title " + std::to_string(i + 1) + "\n";
        ini += "title1003=Silver Grade\nintro1003=Holds the silver grade.\n";
        kit.Shell().Folder().Write("ini/Title.ini", ini);
        GetTitleManager()->Load();
        kit.Sent();
    }
    ~TitleWindowTest() override {
        Window().ShowWindow(SW_HIDE);
        Titles() = CTitleList();
        Window().Refresh();
        kit.Shell().Folder().Write("ini/Title.ini", m_strSampleTitles);
        GetTitleManager()->Load();
    }
    static CDlgTitle& Window() { return GetDlgTitle(); }
    static CTitleList& Titles() { return g_objHero.m_objTitleList; }
    std::string Text(int nId) { return Window().GetCtrl(nId)->GetWindowTextString(); }
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        for (int i = 0; i < Window().List().GetCount(); ++i) out.push_back(Window().List().GetText(i));
        return out;
    }
    // The player clicks a row of the list.
    void ClickRow(int nRow) {
        RECT rc{};
        ASSERT_TRUE(Window().List().GetItemRect(nRow, &rc)) << nRow;
        kit.ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
        kit.RunFrames(1);
    }
    // The title codes the client asked the server to show.
    std::vector<uint32_t> Requests() {
        std::vector<uint32_t> out;
        for (const std::string& packet : kit.Sent(1015)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            const uint32_t dwData = r.U32();
            if (r.U16() == 311) out.push_back(dwData);
        }
        return out;
    }
    void Open(std::initializer_list<DWORD> titles) {
        for (DWORD id : titles) Titles().AddTitle(id, CTitleManager::KIND_TITLE);
        kit.Command(709, 0);
        kit.Command(3042, 0);
    }

    testkit::GalleryKit kit;
    std::string m_strSampleTitles = kit.Shell().Folder().Read("ini/Title.ini");
};

TEST_F(TitleWindowTest, AClickedTitleIsWornByItsCodeAndHidingTakesTheWornOneOff) {
    Open({1003, 40, 7});
    Titles().SetCurrentTitle(7, CTitleManager::KIND_TITLE);
    kit.Command(3042, 0);
    ASSERT_TRUE(Window().IsWindowVisible());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Silver Grade", "Title 40", "Title 7"}));
    EXPECT_EQ(Text(CDlgTitle::IDC_CURRENT), "Title 7");
    EXPECT_EQ(Text(CDlgTitle::IDC_CURRENT_LABEL), "Title worn");
    EXPECT_TRUE(Window().Slider().IsWindowVisible());
    testkit::NewCommands commands(kit);
    commands();

    ClickRow(0);
    EXPECT_EQ(Text(CDlgTitle::IDC_DESCRIPTION), "Holds the silver grade.");
    kit.ClickCtrl(Window(), CDlgTitle::IDC_CHANGE);
    ClickRow(1);
    EXPECT_EQ(Text(CDlgTitle::IDC_DESCRIPTION), "About title 40");
    kit.ClickCtrl(Window(), CDlgTitle::IDC_CHANGE);
    // A grade title goes by its grouped code, any other by its type.
    EXPECT_EQ(Requests(), (std::vector<uint32_t>{257, 40}));
    EXPECT_TRUE(kit.GotCommand(1027, 0));

    // Hiding asks for no title and takes the worn one off at once; the
    // window's text follows at the next refresh.
    kit.ClickCtrl(Window(), CDlgTitle::IDC_HIDE);
    EXPECT_EQ(Requests(), std::vector<uint32_t>{0});
    EXPECT_FALSE(Titles().IsShown());
    EXPECT_EQ(Titles().GetCurrentTitle(), 0u);
    EXPECT_EQ(Titles().GetPreviousTitle(), 7u);
    EXPECT_EQ(Text(CDlgTitle::IDC_CURRENT), "Title 7");
    kit.Command(3042, 0);
    EXPECT_EQ(Text(CDlgTitle::IDC_CURRENT), "") << "the text is kept but not shown";
    EXPECT_STREQ(Titles().GetShownText(), "Title 7");
}

TEST_F(TitleWindowTest, ARefreshEmptiesTheDescriptionButKeepsTheClickedTitle) {
    Open({12, 13});
    ClickRow(1);
    ASSERT_EQ(Window().GetSelType(), 13u);
    kit.Command(3042, 0);
    EXPECT_EQ(Text(CDlgTitle::IDC_DESCRIPTION), "");
    EXPECT_EQ(Window().List().GetCurSel(), -1);
    kit.ClickCtrl(Window(), CDlgTitle::IDC_CHANGE);
    EXPECT_EQ(Requests(), std::vector<uint32_t>{13});

    // No titles: no rows and no slider.
    Titles() = CTitleList();
    kit.Command(3042, 0);
    ASSERT_TRUE(Rows().empty());
    EXPECT_FALSE(Window().Slider().IsWindowVisible());
    // 3042 does nothing while the window is hidden.
    Window().ShowWindow(SW_HIDE);
    Titles().AddTitle(5, CTitleManager::KIND_TITLE);
    kit.Command(3042, 0);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(TitleWindowTest, ThePageButtonsStepTheSliderByAPageWithinItsRange) {
    struct Case {
        int nTitles;
        int nListHeight;  // 0 keeps the template's
        std::vector<int> downs;
    };
    // 120 pixels of 12-pixel lines: 10 a page. A list lower than a line
    // counts one line a page.
    const Case cases[] = {
        {25, 0, {33, 66, 99, 100}},
        {0, 0, {0, 0}},
        {4, 5, {25, 50, 75, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nTitles);
        Titles() = CTitleList();
        for (int i = 1; i <= c.nTitles; ++i) Titles().AddTitle(static_cast<DWORD>(i), CTitleManager::KIND_TITLE);
        kit.Command(709, 0);
        kit.Command(3042, 0);
        RECT rc{};
        Window().List().GetWindowRect(&rc);
        const POINT home = Window().List().GetPos();
        if (c.nListHeight) Window().List().MoveWindow(home.x, home.y, rc.right - rc.left, c.nListHeight);
        Window().Slider().SetSliderValue(0, FALSE);
        std::vector<int> values;
        for (size_t i = 0; i < c.downs.size(); ++i) {
            kit.ClickCtrl(Window(), CDlgTitle::IDC_DOWN);
            values.push_back(Window().Slider().GetSliderValue());
        }
        EXPECT_EQ(values, c.downs);
        kit.ClickCtrl(Window(), CDlgTitle::IDC_UP);
        if (c.nTitles == 25) {
            EXPECT_EQ(Window().Slider().GetSliderValue(), 67);
        }
        Window().Slider().SetSliderValue(0, FALSE);
        kit.ClickCtrl(Window(), CDlgTitle::IDC_UP);
        EXPECT_EQ(Window().Slider().GetSliderValue(), 0) << "up at the top stays there";
        if (c.nListHeight) Window().List().MoveWindow(home.x, home.y, rc.right - rc.left, rc.bottom - rc.top);
    }
}

}  // namespace title_window_test
