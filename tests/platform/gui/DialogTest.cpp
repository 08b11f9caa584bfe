/*
 * Checks how dialogs are built from templates and a layout file, and how mouse, timer and posted
 * messages then reach them. A test makes a DialogKit first, then the dialog, and hands it to the
 * kit's Add, which registers it and lets its set-up hooks run. Clicks and moves go in through the
 * kit at screen coordinates. What comes out is read from return values (zero when no window took
 * the message), from the counters of BoundDialog or from the messages a TemplateDialog recorded.
 * Many expected numbers are screen places, so a change to the fixture's templates or layout shifts
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/JxButton.h"
#include "platform/gui/JxEdit.h"
#include "platform/gui/JxList.h"
#include "platform/gui/JxStatic.h"
#include "platform/ui/Pump.h"
#include "tests/support/DialogKit.h"
#include "tests/support/Gbk.h"

namespace {

using testkit::DialogKit;
using testkit::TemplateDialog;

// A null window gives an all-zero rectangle, so a failed look-up shows as a mismatch in ExpectRect
// and not as a crash.
RECT RectOf(CJxBaseWindow* w) {
    RECT r{};
    if (w) w->GetWindowRect(&r);
    return r;
}

// Takes a size where RECT holds edges: 100, 90, 300, 240 is checked as left 100, top 90, right 400
// and bottom 330.
void ExpectRect(const RECT& r, int left, int top, int width, int height) {
    EXPECT_EQ(left, r.left);
    EXPECT_EQ(top, r.top);
    EXPECT_EQ(left + width, r.right);
    EXPECT_EQ(top + height, r.bottom);
}

// A dialog of the fixture with its three controls bound to members, the
// way the program's dialogs are written; it logs the order of its set-up.
class BoundDialog : public CJxDialog {
public:
    BoundDialog() : CJxDialog(500) {}
    BOOL PreInitData() override {
        steps.push_back("PreInitData");
        return CJxDialog::PreInitData();
    }
    // Binding ties a member to its template id and place. Joining the registered list is a
    // separate step, done by AddCtrl in OnInitDialog.
    void DoDataExchange(CDataExchange* pDX) override {
        steps.push_back("DoDataExchange");
        DDX_Control(pDX, 1001, m_btnOk);
        DDX_Control(pDX, 1002, m_edtName);
        DDX_Control(pDX, 1003, m_lstRows);
    }
    void PreSetParam() override { steps.push_back("PreSetParam"); }
    void MessageMap() override {
        steps.push_back("MessageMap");
        // A bare id equals MAKELONG(1001, 0), which is what a left click sends. The right click
        // and the text change need entries of their own because their notice codes sit in the high
        // word.
        PushMsgMap(WM_COMMAND, 1001, &BoundDialog::OnBtnOk);
        PushMsgMap(WM_COMMAND, MAKELONG(1001, JXN_RCLICKED), [this] { ++rightClicks; });
        PushMsgMap(WM_COMMAND, MAKELONG(1002, JXN_CHANGE), [this] { ++changes; });
    }
    BOOL OnInitDialog() override {
        steps.push_back("OnInitDialog");
        // The order of these calls is the order GetCtrls returns. TRUE lets the control take the
        // mouse; with FALSE a click passes it by.
        AddCtrl(&m_btnOk, TRUE);
        AddCtrl(&m_edtName, TRUE);
        AddCtrl(&m_lstRows, TRUE);
        return CJxDialog::OnInitDialog();
    }
    void OnBtnOk() { ++clicks; }

    CJxButton m_btnOk;
    CJxEdit m_edtName;
    CJxList m_lstRows;
    // Filled by the hooks themselves, so one that runs twice or out of turn shows in the list.
    std::vector<std::string> steps;
    int clicks = 0;
    int rightClicks = 0;
    int changes = 0;
};

TEST(DialogBuild, ControlsSitAtTheTemplatePlacesMovedByTheLayout) {
    DialogKit kit;
    BoundDialog dlg;
    kit.Add(dlg);
    // [500] x=-1 keeps the template's x of 100, y=90 replaces 80
    ExpectRect(RectOf(&dlg), 100, 90, 300, 240);
    // [500-1001] x=30; [500-1002] x=-1, y=64; the list has no section
    ExpectRect(RectOf(&dlg.m_btnOk), 130, 110, 80, 24);
    // Worked from the dialog's corner at (100, 90): the edit keeps its template x of 20, giving
    // 120, and takes y 64, giving 154. The list keeps its 20 and 100, giving 120 and 190.
    ExpectRect(RectOf(&dlg.m_edtName), 120, 154, 160, 20);
    ExpectRect(RectOf(&dlg.m_lstRows), 120, 190, 200, 120);
    EXPECT_EQ(&dlg.m_btnOk, dlg.GetCtrl(1001));
    EXPECT_EQ(nullptr, dlg.GetCtrl(4242));
    EXPECT_EQ(testkit::Gbk(u8"确定"), dlg.m_btnOk.GetWindowTextString());
}

TEST(DialogBuild, HooksRunInOrderOnce) {
    DialogKit kit;
    BoundDialog dlg;
    kit.Add(dlg);
    // Registering the same dialog again must not run the set-up a second time, or the list of
    // steps would be longer than the expected five.
    kit.Mgr()->AddWindow(&dlg, 0, 0);
    std::vector<std::string> expected = {"PreInitData", "DoDataExchange", "PreSetParam", "MessageMap", "OnInitDialog"};
    EXPECT_EQ(expected, dlg.steps);
    EXPECT_NE(nullptr, dlg.GetSafeHwnd());
}

TEST(DialogBuild, LayoutKeysOfTheDialogAndItsControls) {
    DialogKit kit;
    BoundDialog dlg;
    kit.Add(dlg);
    EXPECT_EQ(2, dlg.m_nCloseMode);
    EXPECT_EQ(1, dlg.m_bExempt);
    EXPECT_TRUE(dlg.GetMoveable());
    ASSERT_NE(nullptr, dlg.GetLayout());
    EXPECT_STREQ("some text", dlg.GetLayout()->GetValue("Extra"));
    EXPECT_EQ(testkit::Gbk(u8"按钮提示"), dlg.m_btnOk.GetTipText());
    EXPECT_EQ("sound/click.wav", dlg.m_btnOk.GetSound());
    EXPECT_EQ(0xff8800u, dlg.m_edtName.GetFontColor());
    EXPECT_EQ(14, dlg.m_edtName.GetTextHeight());
    // Without a section in the layout file a control has no layout object, so code that calls
    // GetLayout has to be ready for null.
    EXPECT_EQ(nullptr, dlg.m_lstRows.GetLayout());
}

TEST(DialogBuild, AGuiLogicStateLaysItsSectionOverTheLayoutAndStateZeroRestoresIt) {
    DialogKit kit;
    // The new sections are added behind the kit's own layout, which is read again before the
    // dialog is built. A state's section is the usual name with @ and the number: [500-1002@2] is
    // for control 1002 of dialog 500 in state 2.
    kit.Folder().Write("ini/newGui.ini", kit.Folder().Read("ini/newGui.ini") +
                                             "\n[500@2]\nAniSection=StateBack\nFrame=3\n"
                                             "[500-1002@2]\nFontColor=00ff00\nAniSection=StateEdit\n"
                                             "[500-1001@5]\nFrame=2\n");
    kit.ReloadLayout();
    BoundDialog dlg;
    kit.Add(dlg);
    // Kept as a copy from before the state changes, to compare with what a later state brings
    // back.
    const std::string bg = dlg.GetBackGroundAni();
    dlg.ChgGuiLogic(2);
    EXPECT_EQ(2, dlg.GetGuiLogic());
    EXPECT_STREQ("StateBack", dlg.GetBackGroundAni());
    EXPECT_EQ(3, dlg.GetCurFrame());
    // Every control takes the state; one without a section keeps its looks.
    EXPECT_EQ(2, dlg.m_edtName.GetGuiLogic());
    EXPECT_EQ(0x00ff00u, dlg.m_edtName.GetFontColor());
    EXPECT_STREQ("StateEdit", dlg.m_edtName.GetBackGroundAni());
    EXPECT_EQ(2, dlg.m_btnOk.GetGuiLogic());

    // A state without a section, and state 0, bring back the state-0 looks.
    dlg.ChgGuiLogic(5);
    EXPECT_EQ(bg, dlg.GetBackGroundAni());
    EXPECT_EQ(0xff8800u, dlg.m_edtName.GetFontColor());
    EXPECT_STREQ("", dlg.m_edtName.GetBackGroundAni());
    // State 5 has a section for the button, [500-1001@5] with frame 2, so the button shows that
    // frame while the dialog and the edit fall back to state 0.
    EXPECT_EQ(2, dlg.m_btnOk.GetCurFrame());
    dlg.ChgGuiLogic(0);
    EXPECT_EQ(0xff8800u, dlg.m_edtName.GetFontColor());
    EXPECT_EQ(0, dlg.m_btnOk.GetCurFrame());
}

TEST(DialogBuild, UnboundEntriesHaveStandInsOfTheirKind) {
    DialogKit kit;
    TemplateDialog dlg(600);
    kit.Add(dlg);
    EXPECT_NE(nullptr, dynamic_cast<CJxButton*>(dlg.GetCtrl(6001)));
    EXPECT_NE(nullptr, dynamic_cast<CJxCheck*>(dlg.GetCtrl(6002)));
    EXPECT_NE(nullptr, dynamic_cast<CJxEdit*>(dlg.GetCtrl(6005)));
    EXPECT_NE(nullptr, dynamic_cast<CJxList*>(dlg.GetCtrl(6006)));
    EXPECT_NE(nullptr, dynamic_cast<CJxStatic*>(dlg.GetCtrl(6011)));
    EXPECT_NE(nullptr, dlg.GetCtrl(6014));
    EXPECT_EQ(15u, dlg.GetCtrls().size());
}

TEST(DialogBuild, MissingTemplateGivesAnEmptyDialogAndALogLine) {
    DialogKit kit;
    // The count of missing templates is kept outside the kit and the dialog, so it is set back
    // first and templates missed by earlier tests have no bearing here.
    platform::gui::ResetMissingTemplateCount();
    std::vector<std::string> lines;
    // The sink writes into a local vector and has to come off before that vector goes. The kit is
    // declared earlier and so destroyed later; anything it logged on its way out would otherwise
    // reach a dead vector.
    platform::SetLogSink([&lines](const char* text) { lines.push_back(text); });
    TemplateDialog dlg(999);
    kit.Add(dlg);
    platform::SetLogSink(nullptr);
    EXPECT_TRUE(dlg.GetTemplate().vecCtrl.empty());
    EXPECT_EQ(nullptr, dlg.GetCtrl(1));
    bool logged = false;
    // Other lines may be logged too; one that names the template's file is enough.
    for (const std::string& line : lines) logged = logged || line.find("res/999.dlg") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_EQ(0, kit.Click(500, 400));  // nothing of it takes clicks
}

TEST(DialogBuild, BindingAnIdTheTemplateLacksIsLoggedAndKept) {
    class Stray : public TemplateDialog {
    public:
        Stray() : TemplateDialog(501) {}
        void DoDataExchange(CDataExchange* pDX) override { bound = DDX_Control(pDX, 7777, m_btn); }
        CJxButton m_btn;
        // Starts as TRUE so that the FALSE checked below can only come from DDX_Control.
        BOOL bound = TRUE;
    };
    DialogKit kit;
    // Swallows what the failed binding logs; this test checks the result and the look-up, not the
    // text of the line.
    platform::SetLogSink([](const char*) {});
    Stray dlg;
    kit.Add(dlg);
    platform::SetLogSink(nullptr);
    EXPECT_FALSE(dlg.bound);
    EXPECT_EQ(&dlg.m_btn, dlg.GetCtrl(7777));
}

// A bound control that goes leaves every id it was bound under, and only
// those: the ids of the stand-ins it replaced and of other controls stay.
TEST(DialogBuild, AControlThatGoesLeavesEveryIdItWasBoundUnder) {
    class Twice : public TemplateDialog {
    public:
        Twice() : TemplateDialog(600) {}
        void DoDataExchange(CDataExchange* pDX) override {
            // One button takes two entries, so both ids must be dropped when it goes. 6004 belongs
            // to another button and must still answer.
            DDX_Control(pDX, 6001, *m_pBtn);
            DDX_Control(pDX, 6003, *m_pBtn);
            DDX_Control(pDX, 6004, m_btnKept);
        }
        // Held by pointer so that the control can be destroyed while the dialog still stands.
        std::unique_ptr<CJxButton> m_pBtn = std::make_unique<CJxButton>();
        CJxButton m_btnKept;
    };
    DialogKit kit;
    Twice dlg;
    kit.Add(dlg);
    ASSERT_EQ(dlg.m_pBtn.get(), dlg.GetCtrl(6001));
    ASSERT_EQ(dlg.m_pBtn.get(), dlg.GetCtrl(6003));
    CJxCtrl* pStandIn = dlg.GetCtrl(6002);
    ASSERT_NE(nullptr, pStandIn);
    dlg.m_pBtn.reset();
    EXPECT_EQ(nullptr, dlg.GetCtrl(6001));
    EXPECT_EQ(nullptr, dlg.GetCtrl(6003));
    EXPECT_EQ(pStandIn, dlg.GetCtrl(6002));
    EXPECT_EQ(&dlg.m_btnKept, dlg.GetCtrl(6004));
}

// The registered list and the id look-ups stay right when controls are
// registered again, leave, come back or an id is bound to another control.
TEST(DialogBuild, RegisteredControlsAndIdLookUpsFollowAddsRemovalsAndRebinding) {
    DialogKit kit;
    BoundDialog dlg;
    kit.Add(dlg);
    const std::vector<CJxCtrl*> first = {&dlg.m_btnOk, &dlg.m_edtName, &dlg.m_lstRows};
    ASSERT_EQ(first, dlg.GetCtrls());

    // Registered again without the mouse: listed once, and a click passes it by.
    EXPECT_TRUE(dlg.AddCtrl(&dlg.m_btnOk, FALSE));
    EXPECT_EQ(first, dlg.GetCtrls());
    kit.ClickCtrl(dlg, 1001);
    EXPECT_EQ(0, dlg.clicks);
    EXPECT_TRUE(dlg.AddCtrl(&dlg.m_btnOk, TRUE));
    kit.ClickCtrl(dlg, 1001);
    EXPECT_EQ(1, dlg.clicks);

    // A control of an id the template lacks: found once registered, gone
    // once removed, and drawn last again when it comes back.
    CJxStatic extra;
    // This id comes from the control itself and not from a binding, so GetCtrl can find it only
    // while the control is registered.
    extra.SetID(4242);
    EXPECT_EQ(nullptr, dlg.GetCtrl(4242));
    dlg.AddCtrl(&extra);
    EXPECT_EQ(&extra, dlg.GetCtrl(4242));
    dlg.RemoveCtrl(&dlg.m_edtName);
    dlg.RemoveCtrl(&dlg.m_edtName);  // a second removal changes nothing
    EXPECT_EQ((std::vector<CJxCtrl*>{&dlg.m_btnOk, &dlg.m_lstRows, &extra}), dlg.GetCtrls());
    dlg.RemoveCtrl(&extra);
    EXPECT_EQ(nullptr, dlg.GetCtrl(4242));
    dlg.AddCtrl(&extra);
    dlg.AddCtrl(&dlg.m_edtName);
    EXPECT_EQ((std::vector<CJxCtrl*>{&dlg.m_btnOk, &dlg.m_lstRows, &extra, &dlg.m_edtName}), dlg.GetCtrls());
    EXPECT_EQ(&extra, dlg.GetCtrl(4242));

    // An id bound to another control after a look-up answers with the new one,
    // which takes the entry's template place; the old one leaves the dialog.
    EXPECT_EQ(&dlg.m_btnOk, dlg.GetCtrl(1001));
    // An exchange object made by hand allows binding outside the set-up; here it rebinds 1001 on a
    // dialog that is already built.
    CDataExchange dx(&dlg);
    CJxButton other;
    EXPECT_TRUE(dlg.DDX_Control(&dx, 1001, other));
    EXPECT_EQ(&other, dlg.GetCtrl(1001));
    EXPECT_EQ(RectOf(&dlg.m_btnOk).left, RectOf(&other).left);
    EXPECT_EQ(RectOf(&dlg.m_btnOk).top, RectOf(&other).top);
    EXPECT_EQ(&dlg.m_edtName, dlg.GetCtrl(1002));
    // Binding took m_btnOk off the list but did not put the new button on it. That needs the
    // AddCtrl below, which places it last.
    const std::vector<CJxCtrl*> rebound = {&dlg.m_lstRows, &extra, &dlg.m_edtName};
    EXPECT_EQ(rebound, dlg.GetCtrls());
    dlg.AddCtrl(&other);
    EXPECT_EQ(&other, dlg.GetCtrls().back());

    // A registered control that is destroyed leaves the list.
    {
        CJxStatic brief;
        brief.SetID(4343);
        dlg.AddCtrl(&brief);
        EXPECT_EQ(&brief, dlg.GetCtrl(4343));
    }
    EXPECT_EQ(nullptr, dlg.GetCtrl(4343));
    // The four are the list, extra, the edit and other; brief left when its block ended.
    EXPECT_EQ(4u, dlg.GetCtrls().size());
    dlg.RemoveCtrl(&other);
    EXPECT_EQ(rebound, dlg.GetCtrls());
}

// The stand-ins of unbound entries are made once the members are bound. A
// control asked for before that is its entry's stand-in, and the member that
// then takes the entry keeps its look; a dialog moved meanwhile has every
// control at its template place from the new corner.
TEST(DialogBuild, ControlsAskedForBeforeBindingAndAMoveMeanwhileKeepTheirPlaces) {
    class Early : public TemplateDialog {
    public:
        Early() : TemplateDialog(600) {}
        BOOL PreInitData() override {
            pEarly = GetCtrl(6001);
            if (pEarly) pEarly->ShowWindow(SW_HIDE);
            return TemplateDialog::PreInitData();
        }
        void DoDataExchange(CDataExchange* pDX) override {
            DDX_Control(pDX, 6001, m_btnHidden);
            RECT r = RectOf(this);
            NotifyMoveWnd(r.left + 30, r.top + 20, r.right - r.left, r.bottom - r.top);
            DDX_Control(pDX, 6003, m_btnAfterMove);
        }
        // After the set-up it is only compared with null, since the member has taken the entry by
        // then.
        CJxCtrl* pEarly = nullptr;
        CJxButton m_btnHidden;
        CJxButton m_btnAfterMove;
    };
    DialogKit kit;
    // The same template without the move; its controls give the places that the moved dialog is
    // measured against.
    TemplateDialog plain(600);
    kit.Add(plain);
    Early dlg;
    kit.Add(dlg);
    ASSERT_NE(nullptr, dlg.pEarly);
    EXPECT_EQ(0, dlg.m_btnHidden.IsWindowVisible());
    EXPECT_EQ(&dlg.m_btnHidden, dlg.GetCtrl(6001));
    const RECT dlgPlain = RectOf(&plain);
    const RECT dlgMoved = RectOf(&dlg);
    EXPECT_EQ(dlgPlain.left + 30, dlgMoved.left);
    EXPECT_EQ(dlgPlain.top + 20, dlgMoved.top);
    for (int id : {6001, 6002, 6003, 6005, 6014}) {
        SCOPED_TRACE(id);
        ASSERT_NE(nullptr, dlg.GetCtrl(id));
        const RECT a = RectOf(plain.GetCtrl(id));
        const RECT b = RectOf(dlg.GetCtrl(id));
        ExpectRect(b, a.left + 30, a.top + 20, a.right - a.left, a.bottom - a.top);
    }
    EXPECT_NE(nullptr, dynamic_cast<CJxCheck*>(dlg.GetCtrl(6002)));
    EXPECT_EQ(1, dlg.GetCtrl(6002)->IsWindowVisible());
    // Laid out again, the members and the stand-ins go back to the layout's places.
    dlg.ReInit();
    for (int id : {6001, 6002, 6003}) {
        SCOPED_TRACE(id);
        const RECT a = RectOf(plain.GetCtrl(id));
        const RECT b = RectOf(dlg.GetCtrl(id));
        ExpectRect(b, a.left, a.top, a.right - a.left, a.bottom - a.top);
    }
}

// A dialog without its template says so once, not once per control it binds.
TEST(DialogBuild, ADialogWithoutTemplateLogsNoLineForItsControls) {
    class Unmade : public TemplateDialog {
    public:
        Unmade() : TemplateDialog(998) {}
        void DoDataExchange(CDataExchange* pDX) override {
            // The template is missing, so none of the three ids has an entry. The members are
            // bound all the same, and the one line about the template must do for them.
            for (int i = 0; i < 3; ++i) DDX_Control(pDX, 7001 + i, m_btn[i]);
        }
        CJxButton m_btn[3];
    };
    DialogKit kit;
    platform::gui::ResetMissingTemplateCount();
    std::vector<std::string> lines;
    platform::SetLogSink([&lines](const char* text) { lines.push_back(text); });
    Unmade dlg;
    kit.Add(dlg);
    platform::SetLogSink(nullptr);
    // Has to be an ASSERT, as the next line reads lines[0].
    ASSERT_EQ(1u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("res/998.dlg"));
    EXPECT_EQ(&dlg.m_btn[2], dlg.GetCtrl(7003));
}

TEST(Dispatch, ClickAtAButtonCentreReachesItsHandlerOnce) {
    DialogKit kit;
    BoundDialog dlg;
    kit.Add(dlg);
    // A nonzero answer means the GUI took the mouse. The counters then show that a press and a
    // release together make one command, not one each.
    EXPECT_NE(0, kit.ClickCtrl(dlg, 1001));
    EXPECT_EQ(1, dlg.clicks);
    EXPECT_EQ(0, dlg.rightClicks);
    kit.RightClickCtrl(dlg, 1001);
    EXPECT_EQ(1, dlg.clicks);
    EXPECT_EQ(1, dlg.rightClicks);
}

TEST(Dispatch, PressOnAButtonAndReleaseElsewhereIsNoClick) {
    DialogKit kit;
    BoundDialog dlg;
    kit.Add(dlg);
    POINT c = kit.CentreOf(dlg, 1001);
    kit.Press(c.x, c.y);
    // The button's centre is (170, 122). The move goes to (370, 122), still inside the dialog with
    // its right edge at 400; the release at (370, 422) is well below its bottom edge at 330.
    kit.Move(c.x + 200, c.y, MK_LBUTTON);
    EXPECT_NE(0, kit.Release(c.x + 200, c.y + 300));  // the release belongs to the dialog that took the press
    EXPECT_EQ(0, dlg.clicks);
}

TEST(Dispatch, OutsideEveryWindowTheAnswerIsZero) {
    DialogKit kit;
    BoundDialog dlg;
    kit.Add(dlg);
    // The dialog covers x from 100 to 400 and y from 90 to 330, so this point and the next miss
    // it.
    EXPECT_EQ(0, kit.Click(10, 10));
    EXPECT_EQ(0, kit.Move(900, 700));
    EXPECT_NE(0, kit.Move(105, 95));  // inside the dialog but on no control
    EXPECT_NE(0, kit.Click(105, 95));
    EXPECT_EQ(0, dlg.clicks);
}

// Two overlapping dialogs, with upper added last and therefore above. The centre of button 2001
// lies where upper covers lower, so a click there tells which of the two is on top.
class StackTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit.Add(lower);
        kit.Add(upper);
    }
    // Declared first and so destroyed last: the dialogs go while the kit they were added to still
    // exists.
    DialogKit kit;
    TemplateDialog lower{501};
    TemplateDialog upper{502};
};

TEST_F(StackTest, TheTopmostDialogTakesTheClick) {
    kit.ClickCtrl(upper, 3001);
    EXPECT_EQ(1, upper.Commands(3001));
    EXPECT_EQ(0, lower.Commands(2001));
}

TEST_F(StackTest, AHiddenDialogPassesTheClickBelow) {
    upper.ShowWindow(SW_HIDE);
    EXPECT_NE(0, kit.ClickCtrl(lower, 2001));
    EXPECT_EQ(1, lower.Commands(2001));
    EXPECT_EQ(0, upper.Commands(3001));
}

TEST_F(StackTest, ADisabledDialogPassesTheClickBelow) {
    // The dialog stays visible but no longer counts when a window is sought for the click, just
    // like a hidden one.
    upper.EnableWindow(FALSE);
    kit.ClickCtrl(lower, 2001);
    EXPECT_EQ(1, lower.Commands(2001));
    EXPECT_EQ(0, upper.Commands(3001));
}

TEST_F(StackTest, APressBringsItsDialogToTheTop) {
    upper.ShowWindow(SW_HIDE);
    kit.Click(300, 330);  // the lower dialog, below its button
    // The windows are listed from bottom to top, so back() is the topmost. The hidden upper dialog
    // is still one of the two.
    std::vector<CJxBaseWindow*> order = kit.Manager()->GetWindows();
    ASSERT_EQ(2u, order.size());
    EXPECT_EQ(&lower, order.back());
    kit.ClickCtrl(lower, 2001);
    EXPECT_EQ(1, lower.Commands(2001));
    EXPECT_EQ(0, upper.Commands(3001));
}

// A window shown after another draws and takes clicks above it, whatever
// the order the windows were registered in; the registration order stays.
TEST_F(StackTest, AWindowShownAfterAnotherIsAboveIt) {
    upper.ShowWindow(SW_HIDE);
    lower.ShowWindow(SW_HIDE);
    upper.ShowWindow(SW_SHOW);
    lower.ShowWindow(SW_SHOW);
    EXPECT_EQ(kit.Manager()->GetWindows(), (std::vector<CJxBaseWindow*>{&upper, &lower}));
    kit.ClickCtrl(lower, 2001);  // where the upper dialog covers it while above
    EXPECT_EQ(1, lower.Commands(2001));
    EXPECT_EQ(0, upper.Commands(3001));
    // Going from hidden to shown raises the window, so upper is on top again. The next click on
    // the centre of 2001 lands on upper, and lower's count stays at 1.
    upper.ShowWindow(SW_HIDE);
    upper.ShowWindow(SW_SHOW);
    EXPECT_EQ(&upper, kit.Manager()->GetWindows().back());
    kit.ClickCtrl(lower, 2001);
    EXPECT_EQ(1, lower.Commands(2001)) << "the upper dialog took it";
    // Shown again while shown, a window keeps its place.
    lower.ShowWindow(SW_SHOW);
    EXPECT_EQ(&upper, kit.Manager()->GetWindows().back());
    EXPECT_EQ(kit.Manager()->GetRegisteredWindows(), (std::vector<CJxBaseWindow*>{&lower, &upper}));
}

// A window that keeps itself beneath the others (its own BringWindowToTop)
// stays there when it is shown.
TEST_F(StackTest, AWindowThatSendsItselfDownStaysBeneathWhenShown) {
    class Floor : public TemplateDialog {
    public:
        using TemplateDialog::TemplateDialog;
        // Showing a window raises it through this method, so the override decides where it ends
        // up. Sending it down takes a manager, hence the check.
        void BringWindowToTop() override {
            if (GetGuiMgr()) GetGuiMgr()->SendToBottom(this);
        }
    };
    Floor floor(501);
    kit.Add(floor);
    floor.ShowWindow(SW_HIDE);
    floor.ShowWindow(SW_SHOW);
    EXPECT_EQ(&floor, kit.Manager()->GetWindows().front());
}

// A window that another one's drawing opens is drawn in that same frame,
// above the one that opened it.
TEST_F(StackTest, AWindowOpenedWhileTheOthersDrawIsDrawnOnTopInThatFrame) {
    class Opener : public TemplateDialog {
    public:
        using TemplateDialog::TemplateDialog;
        CJxBaseWindow* pOpens = nullptr;
        std::vector<int>* pDrawn = nullptr;
        // Records the id before opening the other window, so the raise happens in the middle of
        // the manager's pass over its windows and the order in the vector is the order of drawing.
        BOOL Show() override {
            pDrawn->push_back(GetID());
            if (pOpens) pOpens->ShowWindow(SW_SHOW);
            return TemplateDialog::Show();
        }
    };
    // Declared before the dialogs that point to it. Show uses pDrawn without a check, so it has to
    // be set before anything is drawn.
    std::vector<int> drawn;
    Opener first(501), second(502);
    first.pDrawn = second.pDrawn = &drawn;
    kit.Add(first);
    kit.Add(second);
    lower.ShowWindow(SW_HIDE);
    upper.ShowWindow(SW_HIDE);
    first.ShowWindow(SW_HIDE);
    second.pOpens = &first;  // registered above it, and drawn after it
    kit.Manager()->ShowAll();
    EXPECT_EQ(drawn, (std::vector<int>{502, 501}));
    EXPECT_EQ(&first, kit.Manager()->GetWindows().back());
    // A second frame in which nothing is opened: the window raised in the first frame keeps its
    // place above the other.
    drawn.clear();
    second.pOpens = nullptr;
    kit.Manager()->ShowAll();
    EXPECT_EQ(drawn, (std::vector<int>{502, 501})) << "once each, bottom first";
}

TEST_F(StackTest, ATopMostWindowStaysAboveTheOthers) {
    TemplateDialog confirm(502);
    // The last argument makes confirm a topmost window. It shares upper's template and so its
    // place, which makes the click below a real contest between the two.
    kit.Add(confirm, true, 1);
    upper.BringWindowToTop();
    std::vector<CJxBaseWindow*> order = kit.Manager()->GetWindows();
    EXPECT_EQ(&confirm, order.back());
    kit.ClickCtrl(confirm, 3001);
    EXPECT_EQ(1, confirm.Commands(3001));
    EXPECT_EQ(0, upper.Commands(3001));
}

TEST_F(StackTest, ARegionLimitsTheClickableArea) {
    // The rectangle counts from the dialog's own corner, not from the screen's.
    upper.SetWindowRgn({RECT{100, 100, 200, 150}});  // the lower right quarter
    kit.ClickCtrl(lower, 2001);                       // at (240, 220): outside the region
    EXPECT_EQ(1, lower.Commands(2001));
    lower.ShowWindow(SW_HIDE);
    EXPECT_EQ(0, kit.Click(240, 220));
    EXPECT_NE(0, kit.Click(350, 320));
    // An empty list means no limit, not an empty area, so the point refused above is taken again.
    upper.SetWindowRgn({});
    EXPECT_NE(0, kit.Click(240, 220));
}

TEST_F(StackTest, CursorOverFlagsFollowTheMouse) {
    kit.MoveToCtrl(upper, 3001);
    EXPECT_EQ(1, upper.m_bMouseOver);
    EXPECT_EQ(0, lower.m_bMouseOver);
    EXPECT_EQ(1, upper.GetCtrl(3001)->m_bMouseOver);
    EXPECT_TRUE(upper.GetCtrl(3001)->IsMouseIntersect());
    // Off the button but still over the dialog, so the button's flag falls first; the move to (10,
    // 10) then clears the dialog's own.
    kit.Move(380, 330);
    EXPECT_EQ(0, upper.GetCtrl(3001)->m_bMouseOver);
    kit.Move(10, 10);
    EXPECT_EQ(0, upper.m_bMouseOver);
    POINT p{};
    kit.Mgr()->GetCursorPos(&p);
    EXPECT_EQ(10, p.x);
}

TEST_F(StackTest, CaptureTakesEveryMouseMessage) {
    // The point (10, 10) is on neither dialog. With the capture the press still goes to lower, and
    // once it is released the same click is answered with zero again.
    lower.SetCapture();
    EXPECT_NE(0, kit.Click(10, 10));
    EXPECT_EQ(1, lower.Count(WM_LBUTTONDOWN));
    lower.ReleaseCapture();
    EXPECT_EQ(0, kit.Click(10, 10));
}

TEST(Dispatch, AMoveableDialogFollowsTheDragOfItsBackground) {
    DialogKit kit;
    BoundDialog dlg;
    kit.Add(dlg);
    // Lands on bare background, 10 and 5 inside the corner. The drag by (50, 30) takes the dialog
    // from (100, 90) to (150, 120) and the button from (130, 110) to (180, 140).
    kit.Press(110, 95);
    kit.Move(160, 125, MK_LBUTTON);
    kit.Release(160, 125);
    ExpectRect(RectOf(&dlg), 150, 120, 300, 240);
    ExpectRect(RectOf(&dlg.m_btnOk), 180, 140, 80, 24);  // controls go with it
    dlg.DefaultMove();
    ExpectRect(RectOf(&dlg), 100, 90, 300, 240);
    ExpectRect(RectOf(&dlg.m_btnOk), 130, 110, 80, 24);
}

TEST(Dispatch, AChildDialogIsDrawnAndHitWithItsParent) {
    DialogKit kit;
    TemplateDialog parent(600);
    TemplateDialog child(501);
    kit.Add(parent);
    // The child is not added to the kit; it gets the mouse through its parent. FALSE leaves it
    // non-modal.
    parent.AddChildDlg(&child, FALSE);
    child.ShowWindow(SW_SHOW);
    // the child's template place is relative to the parent
    ExpectRect(RectOf(&child), 240, 240, 200, 150);
    EXPECT_EQ(&child, parent.GetChildDlg(501));
    EXPECT_EQ(&parent, child.GetParentDlg());
    kit.ClickCtrl(child, 2001);
    EXPECT_EQ(1, child.Commands(2001));
    parent.CleanChildDlg();
    EXPECT_EQ(nullptr, parent.GetChildDlg(501));
}

TEST(Dispatch, AModalChildTakesEveryMouseMessageOfItsParent) {
    DialogKit kit;
    TemplateDialog parent(600);
    TemplateDialog child(501);
    kit.Add(parent);
    parent.AddChildDlg(&child, TRUE);
    child.ShowWindow(SW_SHOW);
    // The point is on the parent's button, yet the press goes to the modal child and the parent
    // gets no command. Hiding the child further down gives the parent its mouse back.
    kit.ClickCtrl(parent, 6001);
    EXPECT_EQ(0, parent.Commands(6001));
    EXPECT_EQ(1, child.Count(WM_LBUTTONDOWN));
    kit.ClickCtrl(parent, 6005);  // an edit under the modal child's reach is not focused
    EXPECT_EQ(nullptr, kit.Mgr()->GetFocusHwnd());
    child.ShowWindow(SW_HIDE);
    kit.ClickCtrl(parent, 6001);
    EXPECT_EQ(1, parent.Commands(6001));
}

TEST(Dispatch, QueryWindowFindsRegisteredWindows) {
    DialogKit kit;
    TemplateDialog a(501), b(502);
    kit.Add(a);
    // Passing false registers the dialog without showing it; QueryWindow goes by registration, not
    // by visibility.
    kit.Add(b, false);
    EXPECT_EQ(&b, kit.Mgr()->QueryWindow(502));
    EXPECT_EQ(nullptr, kit.Mgr()->QueryWindow(503));
    EXPECT_FALSE(b.IsWindowVisible());
}

TEST(Dispatch, ShowWindowTellsTheDialog) {
    DialogKit kit;
    TemplateDialog dlg(501);
    kit.Add(dlg, false);
    dlg.ShowWindow(SW_SHOW);
    // Already shown, so this call sends nothing. WM_SHOWWINDOW carries 1 for showing and 0 for
    // hiding, and each is expected once.
    dlg.ShowWindow(SW_SHOW);
    dlg.ShowWindow(SW_HIDE);
    EXPECT_EQ(1, dlg.Count(WM_SHOWWINDOW, 1));
    EXPECT_EQ(1, dlg.Count(WM_SHOWWINDOW, 0));
}

TEST(Dispatch, CloseDialogAsksOnCloseWindow) {
    class Stubborn : public TemplateDialog {
    public:
        Stubborn() : TemplateDialog(501) {}
        // Returning FALSE refuses the closing. CloseDialog passes its reason on to here, so reason
        // 1 leaves the dialog open and reason 0 hides it.
        BOOL OnCloseWindow(int reason) override { return reason != 1; }
    };
    DialogKit kit;
    Stubborn dlg;
    kit.Add(dlg);
    EXPECT_FALSE(dlg.CloseDialog(1));
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_TRUE(dlg.CloseDialog(0));
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST(Dispatch, PostedMessagesReachTheWindowProcAndTimersTheOnTimer) {
    class Timed : public TemplateDialog {
    public:
        Timed() : TemplateDialog(501) {}
        void OnTimer(UINT_PTR id) override { ticks.push_back(id); }
        std::vector<UINT_PTR> ticks;
    };
    DialogKit kit;
    Timed dlg;
    kit.Add(dlg);
    EXPECT_TRUE(dlg.PostMessageA(1124, 15, 77));
    // Posting only queues the message; the window procedure has not seen it yet.
    EXPECT_EQ(0, dlg.Count(1124));
    kit.Posted();  // delivers the queue
    EXPECT_EQ(1, dlg.Count(1124, 15));
    dlg.SetTimer(3, 100);
    EXPECT_TRUE(dlg.HasTimer(3));
    // At an interval of 100 the ticks are due at 100, 200 and 300. Stopping at 350 leaves 50 on
    // either side, so a small delay does not change the count of three.
    platform::ui::RunFor(350);
    EXPECT_EQ(3u, dlg.ticks.size());
    dlg.KillTimer(3);
    EXPECT_FALSE(dlg.HasTimer(3));
    platform::ui::RunFor(300);
    EXPECT_EQ(3u, dlg.ticks.size());
}

TEST(Dispatch, CommandsPostedToTheMainWindowAreRecorded) {
    DialogKit kit;
    PostMessageA(kit.MainWnd(), 1124, 12, 0);
    PostMessageA(kit.MainWnd(), 1130, 1, 0);
    // Of the two posted messages only 1124 comes back as a command, while Posted still holds both
    // until ClearPosted.
    std::vector<testkit::WindowMessage> commands = kit.Commands();
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(12u, commands[0].wParam);
    EXPECT_EQ(2u, kit.Posted().size());
    kit.ClearPosted();
    EXPECT_TRUE(kit.Posted().empty());
}

}  // namespace
