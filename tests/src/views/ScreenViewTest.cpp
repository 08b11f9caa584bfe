// The screen views: the queued info views for one frame, the crash guard, the
// hero's syndicate manager and the experience gain.
#include "views/ScreenView.h"

#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "base/SeTranslator.h"
#include "social/SyndicateManager.h"
#include "tests/src/messages/WorldTestKit.h"

namespace {

// A view that counts its drawings and throws a structured exception once.
class CountingView : public CInfoView {
public:
    CountingView(int* pShown, bool bThrow) : m_pShown(pShown), m_bThrow(bThrow) {}
    void Show() override {
        ++*m_pShown;
        if (m_bThrow) {
            m_bThrow = false;
            static EXCEPTION_RECORD record{11, nullptr};
            static CONTEXT context{};
            throw EXCEPTION_POINTERS{&record, &context};
        }
    }

private:
    int* m_pShown;
    bool m_bThrow;
};

class ScreenViewTest : public worldkit::WorldTest {};

TEST_F(ScreenViewTest, AQueuedViewIsDrawnInItsFrameOnly) {
    CScreenView view;
    int nShown = 0;
    view.GetInfoViewList().Add(new CountingView(&nShown, false));
    view.GetInfoViewList().AddString("name", CMyPos{10, 10}, 0xffffffff);
    view.Show();
    EXPECT_EQ(1, nShown);
    EXPECT_EQ(0, view.GetInfoViewList().GetAmount());
    view.Show();
    EXPECT_EQ(1, nShown);
}

TEST_F(ScreenViewTest, AThrowingStepIsLoggedAndTheNextFrameGoesOn) {
    CScreenView view;
    int nShown = 0;
    view.GetInfoViewList().Add(new CountingView(&nShown, true));
    EXPECT_NO_THROW(view.Show());
    EXPECT_TRUE(Logged("CATCH: *** ScreenView ")) << Log();
    EXPECT_TRUE(Logged(" {CScreenView::Show} crash! ***"));
    view.Show();
    EXPECT_EQ(2, nShown) << "the view left by the broken frame is drawn in the next";
    EXPECT_EQ(0, view.GetInfoViewList().GetAmount());
}

TEST_F(ScreenViewTest, TheFirstShowMakesTheHerosSyndicateManager) {
    delete g_objHero.m_pSynMgr;
    g_objHero.m_pSynMgr = nullptr;
    CScreenView view;
    view.Show();
    ASSERT_NE(nullptr, g_objHero.m_pSynMgr);
    EXPECT_EQ(worldkit::kHeroId, g_objHero.m_pSynMgr->GetOwnerId());
}

TEST_F(ScreenViewTest, AnExperienceGainIsKeptAndDrawsNothing) {
    CScreenView view;
    ASSERT_NE(nullptr, view.GetWeatherEffect());
    ASSERT_NE(nullptr, view.GetFireWorkChar());
    m_clock.Advance(250);
    const std::string before = Log();
    view.SetExpGain(1234);
    EXPECT_EQ(1234u, view.GetExpGain());
    EXPECT_EQ(timeGetTime(), view.GetExpGainTime());
    view.ShowExp();
    EXPECT_EQ(before, Log());
}

}  // namespace
