#include "tests/support/GalleryKit.h"

#include <filesystem>

#include "gui/MyDialog.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/MapInfo.h"
#include "network/Network.h"
#include "platform/gui/JxDialog.h"
#include "shell/ClientState.h"
#include "tests/support/SampleMap.h"

namespace testkit {

namespace {

// The hero of the gallery stands in the middle of the sample map.
constexpr OBJID kGalleryHero = 1000777;
constexpr int kHeroCell = 20;
// Fewer changed pixels than this in the window's rectangle: it drew nothing.
constexpr int kLeastChangedPixels = 16;

}  // namespace

RECT GalleryWindow::Rect() const {
    RECT rc{0, 0, 0, 0};
    if (m_pWnd) m_pWnd->GetWindowRect(&rc);
    if (m_pMfc && m_pMfc->GetSafeHwnd()) m_pMfc->GetWindowRect(&rc);
    return rc;
}

bool GalleryWindow::IsShown() const {
    if (m_pWnd) return m_pWnd->IsWindowVisible() != FALSE;
    return m_pMfc && m_pMfc->IsOpen() && m_pMfc->IsWindowVisible();
}

void GalleryWindow::Show(bool bShow) {
    if (m_show) {
        m_show(bShow);
        return;
    }
    if (m_pWnd) m_pWnd->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    if (m_pMfc) m_pMfc->EnableWindow(bShow ? TRUE : FALSE);
}

GalleryKit::GalleryKit() : m_kit(std::make_unique<ShellKit>()) {
    // The game state pumps a live connection every frame.
    EXPECT_TRUE(g_objNetwork.Create(LoopbackPeer::Address(), m_peer.Port(), 5));
    EXPECT_TRUE(m_peer.Accept());
    EXPECT_TRUE(GetGameMap()->Create(kSampleMapDoc));
    g_objHero.Reset();
    g_objHero.SetID(kGalleryHero);
    g_objHero.CreateRoleView(1, 1);
    g_objHero.SetLayer(GetGameMap()->GetInteractiveLayer());
    g_objHero.CRole::SetCellPos(kHeroCell, kHeroCell);
    g_nStatus = _STATUS_NORMAL;
    m_kit->Dlg().StartGame();
    m_kit->RunFrames(3);
}

GalleryKit::~GalleryKit() {
    for (auto it = m_vecRestore.rbegin(); it != m_vecRestore.rend(); ++it) (*it)();
    g_objHero.SetLayer(nullptr);
    g_objHero.Reset();
    GetGameMap()->Destroy();
    ClearMapInfoCache();
    g_objNetwork.Destroy();
    m_kit.reset();
}

void GalleryKit::ClickCtrl(CJxDialog& dialog, int nCtrlId) {
    CJxCtrl* pCtrl = dialog.GetCtrl(nCtrlId);
    if (!pCtrl) return;
    RECT rc;
    pCtrl->GetWindowRect(&rc);
    m_kit->Click((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    m_kit->Pump();
}

::testing::AssertionResult GalleryKit::Shoot(const char* pszClass, GalleryWindow window, const std::string& folder) {
    if (!window.IsShown()) return ::testing::AssertionFailure() << pszClass << " is not shown";
    const RECT rc = window.Rect();
    if (rc.right <= rc.left || rc.bottom <= rc.top) return ::testing::AssertionFailure() << pszClass << " has no place";
    window.Show(false);
    m_kit->RunFrame();
    const platform::gfx::Surface& screen = m_kit->Screen();
    std::vector<uint32_t> without;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) without.push_back(screen.Contains(x, y) ? screen.Row(y)[x] : 0);
    window.Show(true);
    m_kit->RunFrame();
    int nChanged = 0;
    size_t i = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x, ++i)
            if (screen.Contains(x, y) && screen.Row(y)[x] != without[i]) ++nChanged;
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + pszClass + ".png";
    if (!m_kit->SavePng(path)) return ::testing::AssertionFailure() << "could not write " << path;
    if (nChanged < kLeastChangedPixels)
        return ::testing::AssertionFailure() << pszClass << " drew " << nChanged << " pixels of its place";
    return ::testing::AssertionSuccess() << path;
}

}  // namespace testkit
