/*
 * Checks how a drag is started, drawn and cancelled, with a recording source and a recording
 * preview drawer in place of the real ones. Sources are registered under an id, and the first
 * field of the drag info selects the one told about a cancel. Drawing goes through the callback
 * installed in SetUp, so what reaches the screen is judged by the recorded calls.
 */
#include "gui/DragMgr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RecordingSource : IDragSource {
    void OnDragCancel() override { ++cancels; }
    int cancels = 0;
};

struct PreviewCall {
    int x, y, scale, view, angle, noLoop;
};

class DragMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda captures the fixture, which owns both the manager and the list it fills.
        m_mgr.SetPreviewDrawer([this](int x, int y, int s, int v, int a, int n) {
            m_calls.push_back(PreviewCall{x, y, s, v, a, n});
        });
    }
    CDragMgr m_mgr;
    std::vector<PreviewCall> m_calls;
};

TEST_F(DragMgrTest, CancelWithoutADragCallsNoSource) {
    RecordingSource source;
    m_mgr.RegisterSource(900, &source);
    m_mgr.CancelDrag();
    EXPECT_EQ(0, source.cancels);
    EXPECT_FALSE(m_mgr.DrawDrag(10, 10));
}

TEST_F(DragMgrTest, CancelTellsTheRegisteredSourceOnceAndKeepsTheInfo) {
    RecordingSource first, second;
    m_mgr.RegisterSource(900, &first);
    m_mgr.RegisterSource(900, &second);  // replaces
    m_mgr.RegisterSource(901, nullptr);  // ignored
    EXPECT_EQ(&second, m_mgr.FindSource(900));
    EXPECT_EQ(nullptr, m_mgr.FindSource(901));
    // The first field picks source 900 and the second is the nParam that must survive the cancel.
    // The second CancelDrag finds no drag, so the count stays at 1.
    m_mgr.StartDrag(1, DragInfo{900, 5, 4, 0, 0, 0});
    m_mgr.CancelDrag();
    m_mgr.CancelDrag();
    EXPECT_EQ(0, first.cancels);
    EXPECT_EQ(1, second.cancels);
    EXPECT_EQ(0, m_mgr.GetDragState());
    EXPECT_EQ(5, m_mgr.GetInfo().nParam);
    // a source that never registered: cancelled without a call
    m_mgr.StartDrag(1, DragInfo{777, 0, 4, 0, 0, 0});
    m_mgr.CancelDrag();
    EXPECT_EQ(0, m_mgr.GetDragState());
}

TEST_F(DragMgrTest, ACreatureIsDrawnAHundredPixelsAboveThePoint) {
    m_mgr.StartDrag(1, DragInfo{900, 0, DRAG_KIND_CREATURE, 0, 0, 0});
    EXPECT_TRUE(m_mgr.DrawDrag(300, 400));
    ASSERT_EQ(1u, m_calls.size());
    EXPECT_EQ(300, m_calls[0].x);
    // The y is 400 - 100, while x is passed on unchanged.
    EXPECT_EQ(300, m_calls[0].y);
    EXPECT_EQ(100, m_calls[0].scale);
    EXPECT_EQ(-35, m_calls[0].view);
    EXPECT_EQ(30, m_calls[0].angle);
    EXPECT_EQ(0, m_calls[0].noLoop);
    // other kinds draw nothing but still report the drag
    m_mgr.StartDrag(1, DragInfo{900, 0, 3, 0, 0, 0});
    EXPECT_TRUE(m_mgr.DrawDrag(300, 400));
    // Still the one call from the creature drag, so kind 3 reached no drawer.
    EXPECT_EQ(1u, m_calls.size());
    m_mgr.Reset();
    EXPECT_FALSE(m_mgr.DrawDrag(300, 400));
}

}  // namespace
