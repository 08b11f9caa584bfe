#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "platform/gfx/Screen.h"
#include "platform/gfx/Surface.h"
#include "platform/gui/JxButton.h"
#include "platform/gui/JxEdit.h"
#include "platform/gui/JxGrid.h"
#include "platform/gui/JxList.h"
#include "platform/gui/JxProgress.h"
#include "tests/support/DialogKit.h"

namespace {

using testkit::DialogKit;
using testkit::TemplateDialog;

struct StateCase {
    int state;
    int value;
    int hidden;
    BOOL disabled;
};

class GuiStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(GuiStates, HideOrDisableTheInterface) {
    DialogKit kit;
    const StateCase& c = GetParam();
    kit.Mgr()->SetGuiState(c.value, c.state);
    EXPECT_EQ(c.value, kit.Mgr()->TestGuiState(c.state));
    EXPECT_EQ(c.hidden, kit.Mgr()->IsGuiHidden());
    EXPECT_EQ(c.disabled, kit.Mgr()->IsGuiDisabled());
    kit.Mgr()->SetGuiState(0, c.state);
    EXPECT_EQ(0, kit.Mgr()->TestGuiState(c.state));
    EXPECT_EQ(0, kit.Mgr()->IsGuiHidden());
    EXPECT_FALSE(kit.Mgr()->IsGuiDisabled());
}

INSTANTIATE_TEST_SUITE_P(Table, GuiStates,
                         ::testing::Values(StateCase{1, 1, 1, FALSE}, StateCase{1, 3, 1, FALSE},
                                           StateCase{2, 1, 0, TRUE}, StateCase{3, 1, 0, FALSE},
                                           StateCase{4, 1, 1, FALSE}));

TEST(GuiStates, OutsideOneToFourNothingIsKept) {
    DialogKit kit;
    kit.Mgr()->SetGuiState(1, 5);
    kit.Mgr()->SetGuiState(1, 0);
    EXPECT_EQ(0, kit.Mgr()->TestGuiState(5));
    EXPECT_EQ(0, kit.Mgr()->TestGuiState(0));
    EXPECT_EQ(0, kit.Mgr()->IsGuiHidden());
}

TEST(Manager, ResetClearsStatesFocusAndMode) {
    DialogKit kit;
    TemplateDialog dlg(500);
    kit.Add(dlg);
    kit.ClickCtrl(dlg, 1002);
    ASSERT_NE(nullptr, kit.Mgr()->GetFocusHwnd());
    kit.Mgr()->SetGuiState(1, 2);
    kit.Mgr()->SetMode(0);
    kit.Mgr()->Reset();
    EXPECT_EQ(nullptr, kit.Mgr()->GetFocusHwnd());
    EXPECT_FALSE(kit.Mgr()->IsGuiDisabled());
    EXPECT_EQ(1, kit.Manager()->GetMode());
    EXPECT_EQ(0, dlg.m_bMouseOver);
}

TEST(Manager, ClickSoundGoesThroughTheCallback) {
    static std::vector<std::string> played;
    played.clear();
    DialogKit kit;
    kit.Mgr()->SetSoundCallback([](const char* file) {
        played.push_back(file);
        return 1;
    });
    TemplateDialog dlg(500);
    kit.Add(dlg);
    kit.ClickCtrl(dlg, 1001);
    ASSERT_EQ(1u, played.size());
    EXPECT_EQ("sound/click.wav", played[0]);
}

TEST(Manager, ControlPicturesComeFromTheInterfaceRecordsFile) {
    DialogKit kit;
    EXPECT_STREQ("ani/Control.Ani", kit.Manager()->GetControlAniFile());
    kit.Folder().Write("ini/GameSetup.ini", "[Interface]\nInterfaceRecord=2\n");
    kit.Mgr()->Init(nullptr, kit.MainWnd(), 102, "ini/newGui.ini");
    EXPECT_STREQ("ani/Control3.Ani", kit.Manager()->GetControlAniFile());
}

TEST(Manager, LoadLayoutMovesRegisteredWindowsAndControls) {
    DialogKit kit;
    TemplateDialog dlg(500);
    kit.Add(dlg);
    kit.Folder().Write("ini/other.ini", "[500]\nx=10\ny=20\n[500-1001]\nx=0\ny=0\n");
    EXPECT_TRUE(kit.Mgr()->LoadLayout("ini/other.ini"));
    RECT r;
    dlg.GetWindowRect(&r);
    EXPECT_EQ(10, r.left);
    EXPECT_EQ(20, r.top);
    dlg.GetCtrl(1001)->GetWindowRect(&r);
    EXPECT_EQ(10, r.left);
    EXPECT_EQ(20, r.top);
    dlg.GetCtrl(1003)->GetWindowRect(&r);
    EXPECT_EQ(30, r.left);  // no section: the template's place in the moved dialog
    EXPECT_EQ(120, r.top);
    kit.Folder().Write("ini/other.ini", "[500]\nx=50\n");
    kit.Mgr()->Slot3();  // the present file again
    dlg.GetWindowRect(&r);
    EXPECT_EQ(50, r.left);
    EXPECT_EQ(80, r.top);
}

TEST(Manager, ANewScreenLayoutTellsEveryWindow) {
    class Listening : public TemplateDialog {
    public:
        Listening() : TemplateDialog(501) {}
        BOOL PreTranslateMessage(MSG* pMsg) override {
            if (pMsg->message == GUI_MSG_SCREEN_CHANGE) ++notices;
            return TemplateDialog::PreTranslateMessage(pMsg);
        }
        int notices = 0;
    };
    DialogKit kit;
    Listening shown, hidden;
    kit.Add(shown);
    kit.Add(hidden, false);
    kit.Mgr()->LoadLayout("ini/newGui.ini");
    EXPECT_EQ(1, shown.notices);
    EXPECT_EQ(1, hidden.notices);
    kit.Mgr()->Slot3();
    kit.ReloadLayout();
    EXPECT_EQ(1, shown.notices);
}

TEST(Manager, DestroyedWindowsLeaveTheManager) {
    DialogKit kit;
    {
        TemplateDialog dlg(500);
        kit.Add(dlg);
        kit.ClickCtrl(dlg, 1002);
        ASSERT_NE(nullptr, kit.Mgr()->QueryWindow(500));
    }
    EXPECT_EQ(nullptr, kit.Mgr()->QueryWindow(500));
    EXPECT_EQ(nullptr, kit.Mgr()->GetFocusHwnd());
    EXPECT_EQ(0, kit.Click(200, 200));
    kit.Draw();
}

TEST(Manager, WindowsMayOutliveTheManager) {
    TemplateDialog dlg(500);
    {
        DialogKit kit;
        kit.Add(dlg);
    }
    EXPECT_EQ(nullptr, dlg.GetGuiMgr());
    dlg.ShowWindow(SW_HIDE);
}

TEST(Manager, Slot39KeepsNoAddresses) {
    DialogKit kit;
    EXPECT_EQ(nullptr, kit.Mgr()->Slot39(0));
    EXPECT_NE(nullptr, GetGuiHelper());
}

// Counts the pixels of a colour inside a rectangle of the frame buffer.
int Pixels(const RECT& r, uint32_t argb) {
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) n += s.At(x, y) == argb;
    }
    return n;
}

TEST(ShowAll, DrawsEveryKindOfControl) {
    DialogKit kit;
    TemplateDialog dlg(600);
    kit.Add(dlg);
    dlg.GetCtrl(6003)->SetFontColor(0xffff00);
    auto* list = dynamic_cast<CJxList*>(dlg.GetCtrl(6006));
    for (int i = 0; i < 12; ++i) list->AddString(("Row " + std::to_string(i) + "  \xD6\xD0\xCE\xC4").c_str());
    list->SetCurSel(2);
    kit.TypeInto(dlg, 6005, "Typed \xD6\xD0");
    auto* grid = dynamic_cast<CJxGrid*>(dlg.GetCtrl(6007));
    grid->PreSetParam(4, 2);
    grid->SetGridSpace(4, 4);
    grid->SetGridUsed(1, TRUE);
    grid->SetGridEnable(6, FALSE);
    auto* bar = dynamic_cast<CJxProgress*>(dlg.GetCtrl(6008));
    bar->m_nValue = 60;
    kit.MoveToCtrl(dlg, 6001);
    const std::string png = std::string(::testing::TempDir()) + "gui-all-kinds.png";
    ASSERT_TRUE(kit.SavePng(png));
    std::printf("picture of every control kind: %s\n", png.c_str());

    // the image draws its picture (#FF3080C0) at its place
    RECT image;
    dlg.GetCtrl(6004)->GetWindowRect(&image);
    EXPECT_EQ(64 * 64, Pixels(image, 0xFF3080C0));
    // every other control draws its framed block: the frame's top left corner is set
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    for (int id : {6001, 6002, 6003, 6005, 6006, 6007, 6008, 6009, 6010, 6011, 6012, 6013, 6014, 6015}) {
        RECT r;
        dlg.GetCtrl(id)->GetWindowRect(&r);
        EXPECT_NE(0xff000000u, s.At(r.left, r.top)) << id;
    }
    // the text of the static is drawn in its colour
    RECT text;
    dlg.GetCtrl(6003)->GetWindowRect(&text);
    const platform::gfx::Surface& buffer = platform::gfx::BackBuffer();
    bool yellow = false;
    for (int y = text.top; y < text.bottom; ++y) {
        for (int x = text.left; x < text.right; ++x) {
            uint32_t p = buffer.At(x, y);
            yellow = yellow || (platform::gfx::Red(p) > 0xc0 && platform::gfx::Green(p) > 0xc0 && platform::gfx::Blue(p) < 0x80);
        }
    }
    EXPECT_TRUE(yellow);
}

TEST(ShowAll, HiddenWindowsAreNotDrawnAndTheTipFollowsTheCursor) {
    DialogKit kit;
    TemplateDialog dlg(500);
    kit.Add(dlg, false);
    kit.Draw();
    EXPECT_EQ(0xff000000u, platform::gfx::BackBuffer().At(100, 90));
    dlg.ShowWindow(SW_SHOW);
    POINT c = kit.CentreOf(dlg, 1001);
    kit.Move(c.x, c.y + 40);  // on the dialog, beside the button
    kit.Draw();
    EXPECT_NE(0xff000000u, platform::gfx::BackBuffer().At(100, 90));
    const uint32_t without = platform::gfx::BackBuffer().At(c.x + 20, c.y + 20);
    kit.MoveToCtrl(dlg, 1001);  // the button has a tip from the layout
    kit.Draw();
    EXPECT_NE(without, platform::gfx::BackBuffer().At(c.x + 20, c.y + 20));  // the tip box
}

// A window whose Show does work of its own (it counts, and may show another
// window, as a dialog that fills a list or opens a neighbour each frame).
class CountingDialog : public TemplateDialog {
public:
    using TemplateDialog::TemplateDialog;
    BOOL Show() override {
        ++m_nShows;
        if (m_pOpens) m_pOpens->ShowWindow(SW_SHOW);
        return TemplateDialog::Show();
    }
    int m_nShows = 0;
    CJxBaseWindow* m_pOpens = nullptr;
};

// Hidden windows are passed over: their Show runs only while they are shown,
// and a window that an earlier one shows during the frame draws in it.
TEST(ShowAll, TheShowOfAHiddenWindowDoesNotRun) {
    DialogKit kit;
    CountingDialog first(500), second(500);
    kit.Add(first, false);
    kit.Add(second, false);
    kit.Draw();
    EXPECT_EQ(first.m_nShows, 0);
    EXPECT_EQ(second.m_nShows, 0);
    first.ShowWindow(SW_SHOW);
    kit.Draw();
    EXPECT_EQ(first.m_nShows, 1);
    EXPECT_EQ(second.m_nShows, 0);
    first.m_pOpens = &second;
    kit.Draw();
    EXPECT_EQ(first.m_nShows, 2);
    EXPECT_EQ(second.m_nShows, 1);
    first.ShowWindow(SW_HIDE);
    kit.Draw();
    EXPECT_EQ(first.m_nShows, 2);
    EXPECT_EQ(second.m_nShows, 2);
}

// While the flag holds a full screen up, the windows kept on top wait under
// it: neither drawn nor hit; the others go on.
TEST(ShowAll, TheFlagHoldsTheTopWindowsUnderAFullScreen) {
    DialogKit kit;
    CountingDialog screen(500), bar(500);
    kit.Add(screen);
    kit.Add(bar, true, 1);
    kit.Mgr()->SetFlag(1);
    kit.Draw();
    EXPECT_EQ(screen.m_nShows, 1);
    EXPECT_EQ(bar.m_nShows, 0);
    EXPECT_EQ(kit.Manager()->GetShownWindows(), std::vector<CJxBaseWindow*>{&screen});
    kit.Mgr()->SetFlag(0);
    kit.Draw();
    EXPECT_EQ(bar.m_nShows, 1);
    EXPECT_EQ(kit.Manager()->GetShownWindows().size(), 2u);
}

// A window that an earlier window's Show destroys is passed over in the
// same frame, and every window left still draws.
TEST(ShowAll, AWindowDestroyedByAnEarlierShowIsNotTouched) {
    class Closer : public TemplateDialog {
    public:
        using TemplateDialog::TemplateDialog;
        BOOL Show() override {
            if (m_pDoomed) m_pDoomed->reset();
            return TemplateDialog::Show();
        }
        std::unique_ptr<CountingDialog>* m_pDoomed = nullptr;
    };
    DialogKit kit;
    Closer closer(500);
    auto doomed = std::make_unique<CountingDialog>(501);
    CountingDialog last(500);
    kit.Add(closer);
    kit.Add(*doomed);
    kit.Add(last);
    kit.Draw();
    EXPECT_EQ(1, doomed->m_nShows);
    EXPECT_EQ(1, last.m_nShows);
    closer.m_pDoomed = &doomed;
    kit.Draw();
    EXPECT_EQ(nullptr, doomed);
    EXPECT_EQ(2, last.m_nShows);
    EXPECT_EQ(nullptr, kit.Mgr()->QueryWindow(501));
    kit.Draw();
    EXPECT_EQ(3, last.m_nShows);
}

}  // namespace

namespace {

// A dialog that lives longer than its manager (a window object of the whole
// run) joins the next manager with its controls: they take the focus there.
TEST(ManagerHandOver, ADialogBuiltByAnEarlierManagerBringsItsControlsAlong) {
    TemplateDialog dlg(500);
    {
        DialogKit first;
        first.Add(dlg);
        ASSERT_NE(dlg.GetCtrl(1002), nullptr);
    }
    EXPECT_EQ(dlg.GetCtrl(1002)->GetGuiMgr(), nullptr) << "the ended manager lets its windows go";
    DialogKit second;
    second.Add(dlg);
    CJxEdit* pEdit = dynamic_cast<CJxEdit*>(dlg.GetCtrl(1002));
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(static_cast<IDiZarMgr*>(pEdit->GetGuiMgr()), second.Mgr());
    pEdit->SetFocus();
    EXPECT_TRUE(pEdit->IsFocus());
    second.Type("ok");
    EXPECT_EQ(second.Text(dlg, 1002), "ok");
}

}  // namespace

namespace {

// A progress bar whose background picture is its bar draws the filled part of
// it only; with a fill picture of its own the background stays whole.
TEST(Manager, AProgressBackgroundPictureIsDrawnAsFarAsItsValue) {
    DialogKit kit;
    TemplateDialog dlg(600);
    kit.Add(dlg);
    auto* bar = dynamic_cast<CJxProgress*>(dlg.GetCtrl(6008));
    ASSERT_NE(nullptr, bar);
    dlg.AddCtrl(bar);
    bar->SetBackGroundAni("TestBar");
    bar->SetWindowTextA("");
    RECT rc;
    bar->GetWindowRect(&rc);
    const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    for (int nValue : {0, 25, 100}) {
        SCOPED_TRACE(nValue);
        bar->m_nValue = nValue;
        kit.Draw();
        EXPECT_EQ(nWidth * nValue / 100 * nHeight, Pixels(rc, 0xFFC03020));
    }
}

}  // namespace
