// The storage view of the sample client: the windows of both sides stand
// side by side on the screen, none over another, and the bags stay in front
// of the creature window they share the screen with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/trade/DlgDepotMoney.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgItemBagEx.h"
#include "ui/trade/DlgStorageMenu.h"
#include "views/HeroDepot.h"

namespace {

struct Placed {
    const char* pszName;
    CJxBaseWindow* pWnd;
};

RECT RectOf(CJxBaseWindow& wnd) {
    RECT rc{0, 0, 0, 0};
    wnd.GetWindowRect(&rc);
    return rc;
}

bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every shown window lies on the screen, clear of the mini-map and of each other.
void ExpectSideBySide(const std::vector<Placed>& windows) {
    const RECT rcMiniMap = RectOf(GetDlgMiniMap());
    for (size_t i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(windows[i].pszName);
        ASSERT_TRUE(windows[i].pWnd->IsWindowVisible());
        const RECT a = RectOf(*windows[i].pWnd);
        EXPECT_GE(a.left, 0);
        EXPECT_GE(a.top, 0);
        EXPECT_LE(a.right, CMyBitmap::GetScreenWidth());
        EXPECT_LE(a.bottom, CMyBitmap::GetScreenHeight());
        EXPECT_FALSE(Overlap(a, rcMiniMap)) << "covers the mini-map";
        for (size_t k = i + 1; k < windows.size(); ++k)
            EXPECT_FALSE(Overlap(a, RectOf(*windows[k].pWnd))) << "lies over " << windows[k].pszName;
    }
}

class StorageViewTest : public ::testing::Test {
protected:
    StorageViewTest() {
        m_kit.DeclineStartOffer();
        g_objHero.SetVipLevel(3);
        GetHeroDepot()->SetPartner(1000888, "Alt", TRUE, FALSE);
        m_kit.Command(4211, 0);
        m_kit.RunFrames(1);
    }
    ~StorageViewTest() override {
        GetHeroDepot()->SetPartner(0, "", FALSE, FALSE);
        g_objHero.SetVipLevel(0);
    }
    // Position of a window in the GUI manager's stack, higher in front.
    int StackIndex(CJxBaseWindow& wnd) {
        const std::vector<CJxBaseWindow*> stack =
            static_cast<CDiZarMgr*>(m_kit.Shell().Dlg().GetGuiMgr())->GetWindows();
        return static_cast<int>(std::find(stack.begin(), stack.end(), &wnd) - stack.begin());
    }

    testkit::GalleryKit m_kit;
};

TEST_F(StorageViewTest, BothSidesStandSideBySideAndTheBagIsInFrontOfTheCreatureWindow) {
    ExpectSideBySide({{"the hero's bag", &GetDlgItemBag()},
                      {"the hero's storage menu", &GetDlgStorageMenu(1)},
                      {"the hero's creature depot tabs", &GetDlgBestionDepot(1)},
                      {"the alternate bag", &GetDlgItemBagEx()},
                      {"the alternate storage menu", &GetDlgStorageMenu(2)},
                      {"the alternate creature depot tabs", &GetDlgBestionDepot(2)},
                      {"the alternate egg bag", &GetDlgBestionEggList()}});
    ASSERT_TRUE(GetDlgBestionMain().IsWindowVisible());
    EXPECT_GT(StackIndex(GetDlgItemBag()), StackIndex(GetDlgBestionMain()));

    // The alternate side's money storage takes the alternate bag's place.
    m_kit.ClickCtrl(GetDlgStorageMenu(2), 3278);
    m_kit.RunFrames(1);
    EXPECT_FALSE(GetDlgItemBagEx().IsWindowVisible());
    ExpectSideBySide({{"the hero's bag", &GetDlgItemBag()},
                      {"the hero's storage menu", &GetDlgStorageMenu(1)},
                      {"the alternate depot", &GetDlgDepotMoney()},
                      {"the alternate storage menu", &GetDlgStorageMenu(2)},
                      {"the alternate egg bag", &GetDlgBestionEggList()}});
}

}  // namespace
