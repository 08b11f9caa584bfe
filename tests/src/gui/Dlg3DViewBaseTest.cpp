// The 3D view popups: the view timer and the follow helper while open, the
// view rectangle kept on the screen, and the model view's wheel and reset.
#include "gui/Dlg3DViewBase.h"

#include <gtest/gtest.h>

#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "platform/ui/Pump.h"
#include "tests/src/gui/PopupTestKit.h"
#include "views/FollowHelper.h"

namespace {

// Wraps either view class, so the plain view and the model view run with the same timer count and
// the same zero offset. The count goes up before the message is passed on, and the base class
// still does its own timer work.
template <typename Base>
class CountingView : public Base {
public:
    CountingView() : Base(9302) {}
    void OnTimer(UINT_PTR nIDEvent) override {
        if (nIDEvent == CDlg3DViewBase::VIEW_TIMER) ++ticks;
        Base::OnTimer(nIDEvent);
    }
    // With no offset the rectangle follows from the centre, the size and the screen alone, which
    // is what lets the tests work it out by hand.
    void GetViewOffset(int& x, int& y) override { x = y = 0; }
    int ticks = 0;
};

class Dlg3DViewBaseTest : public popupkit::PopupTest {
protected:
    Dlg3DViewBaseTest() {
        Template(9302, 10, 10, 100, 50);
        m_pMap = new CGameMap;
        m_pMap->ResetGrid(40, 40);
        // The view gets the map only by this handle. The fixture keeps the pointer as well, to set
        // the map's view position directly.
        m_hMap = GetGameMapManager()->AddMap(m_pMap);
    }
    ~Dlg3DViewBaseTest() override { GetGameMapManager()->DelMap(m_hMap); }

    CGameMap* m_pMap;
    int m_hMap = 0;
};

TEST_F(Dlg3DViewBaseTest, AnOpenViewTicksEvery33MsAndHoldsTheFollowHelper) {
    CountingView<CDlg3DViewBase> view;
    view.RegisterDialog(9302, nullptr, 0);
    view.SetMapHandle(m_hMap);
    view.EnableWindow(TRUE);
    EXPECT_EQ(4, GetFollowHelper()->GetMode());
    m_clock.Advance(33);
    platform::ui::Pump();
    EXPECT_EQ(1, view.ticks);
    m_clock.Advance(33);
    platform::ui::Pump();
    EXPECT_EQ(2, view.ticks);
    view.EnableWindow(FALSE);
    EXPECT_EQ(1, GetFollowHelper()->GetMode());
    // Time enough for three more ticks of 33 ms, so an unchanged count shows that closing stopped
    // the timer.
    m_clock.Advance(100);
    platform::ui::Pump();
    EXPECT_EQ(2, view.ticks);
    GetFollowHelper()->SetMode(5);
    EXPECT_EQ(1, GetFollowHelper()->GetMode()) << "mode 5 is ignored";
}

TEST_F(Dlg3DViewBaseTest, TheViewRectangleStaysOnTheScreenWithItsFullSize) {
    CountingView<CDlg3DViewBase> view;
    RECT rc{0, 0, 0, 0};
    EXPECT_FALSE(view.GetViewRect(&rc)) << "no map";
    view.SetMapHandle(m_hMap);
    m_pMap->SetViewPos(0, 0);
    view.SetViewSize(200, 100);
    // Centred here, 200 by 100 would span -90 to 110 across and 250 to 350 down. The rectangle is
    // moved right by 90 instead of being cut, so its right edge is 200 and not 110.
    view.SetViewCentrePoint(POINT{10, 300});
    ASSERT_TRUE(view.GetViewRect(&rc));
    EXPECT_EQ(0, rc.left);
    EXPECT_EQ(200, rc.right);
    EXPECT_EQ(250, rc.top);
    // Unmoved, this would span 920 to 1120 and 710 to 810; it goes back by 96 and 42 to end at
    // 1024 and 768.
    view.SetViewCentrePoint(POINT{1020, 760});
    ASSERT_TRUE(view.GetViewRect(&rc));
    EXPECT_EQ(1024, rc.right);
    EXPECT_EQ(824, rc.left);
    EXPECT_EQ(768, rc.bottom);
}

TEST_F(Dlg3DViewBaseTest, TheModelViewZoomsTheSceneAndClosingResetsIt) {
    CountingView<CDlgModelViewBase> view;
    view.RegisterDialog(9302, nullptr, 0);
    view.SetMapHandle(m_hMap);
    view.EnableWindow(TRUE);
    view.SetMode(CDlgModelViewBase::MODE_SCENE);
    view.SetZoom(192);
    view.OnMouseWheel(0, -120, CPoint(0, 0));
    EXPECT_EQ(192, view.GetZoom()) << "only a positive delta zooms";
    // One notch of 120 takes 32 off the zoom: 192 becomes 160.
    view.OnMouseWheel(0, 120, CPoint(0, 0));
    EXPECT_EQ(160, view.GetZoom());
    EXPECT_EQ(CDlgModelViewBase::MODE_SCENE, view.GetMode());
    view.SetZoom(128);
    view.OnMouseWheel(0, 120, CPoint(0, 0));
    EXPECT_EQ(CDlgModelViewBase::MODE_MAP, view.GetMode()) << "at 128 the wheel goes to the map";
    EXPECT_EQ(128, view.GetZoom());
    // Set again because the wheel has just changed the mode. With the zoom at 128 too, both values
    // differ from what closing must restore.
    view.SetMode(CDlgModelViewBase::MODE_SCENE);
    view.EnableWindow(FALSE);
    EXPECT_EQ(256, view.GetZoom());
    EXPECT_EQ(CDlgModelViewBase::MODE_MAP, view.GetMode());
}

}  // namespace
