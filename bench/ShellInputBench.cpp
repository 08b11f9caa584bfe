// A game frame's share of the mouse interface: the 40-cell item bag and the
// two 9-cell quick bars drawn, and the cursor chosen with 300 roles in view.
// Goal on one core: together under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchHome.h"
#include "gui/KvGrid.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"

namespace {

// A home folder with the item icons and the cell pictures.
std::string WriteInputHome() {
    // The name is fixed, so a later run writes over the same files.
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "varnel-bench-input";
    std::filesystem::create_directories(home / "ani");
    std::ofstream icons(home / "ani" / "ItemMinIcon.Ani");
    // The sections run from Item1000000 to Item1000039, the type numbers the scene gives its items
    // and cells. The colour is a decimal sum read as hex digits, from 302010 to 302127, so each
    // icon differs.
    for (int i = 0; i < 40; ++i) icons << "[Item" << 1000000 + i << "]\nFrame0=#FF" << 302010 + i * 3 << " 64x64\n";
    std::ofstream control(home / "ani" / "Control.Ani");
    control << "[PublicSash32]\nFrame0=#FF404850 32x32\n[Image2]\nFrame0=#60FFFFFF 32x32\n";
    std::ofstream magic(home / "ani" / "Magic.Ani");
    for (int i = 0; i < 9; ++i) magic << "[MagicSkillType" << 1000 + i << "]\nFrame0=#FF80" << 10 + i << "040 50x50\n";
    return home.string();
}

class InputBenchScene {
public:
    // The home is set up in the initialiser, before the libraries are reloaded, so that the reload
    // finds the new files.
    InputBenchScene() : m_home(WriteInputHome()) {
        platform::clock::UseVirtual(1000);
        platform::data::ReloadDataLibraries();
        CGameMap* pMap = GetGameMap();
        pMap->SetMapSize(200, 200);
        for (int i = 0; i < 300; ++i) {
            CPlayer* p = new CPlayer;
            p->SetID(1000000 + static_cast<OBJID>(i));
            p->SetLayer(pMap->GetInteractiveLayer());
            // Cells stay within 20 to 179 on the 200 x 200 map. The pattern repeats after 160
            // roles, so role 160 shares (20, 20) with role 0.
            p->SetCellPos(20 + (i * 7) % 160, 20 + (i * 13) % 160);
            pMap->GetPlayerSet()->AddPlayer(p, 0, 0);
        }
        for (int i = 0; i < 40; ++i) {
            g_objHero.GetPackage(0)->AddItem(new CItem(5000 + i, 1000000 + i), FALSE);
        }
        // 400 x 160 over 10 x 4 makes cells of 40 x 40; the quick bars' 378 x 42 over nine makes
        // 42 x 42.
        SetUpGrid(m_bag, 10, 4, 21, 100, 100, 400, 160);
        for (int i = 0; i < 40; ++i) {
            m_bag.SetCell(i % 10, i / 10, 1000000 + i, i, 0);
            // The key is the id of the item added above, and the index runs along the rows: i = 23
            // is column 3, row 2, type 1000023, key 5023.
            m_bag.SetCellKey(i, 5000 + i);
        }
        SetUpGrid(m_quick, 9, 1, 84, 100, 600, 378, 42);
        SetUpGrid(m_quick2, 9, 1, 3, 100, 650, 378, 42);
        for (int i = 0; i < 9; ++i) {
            // The first bar uses the MagicSkillType numbers 1000 to 1008, the second the types of
            // the bag's first nine items.
            m_quick.SetCell(i, 0, 1000 + i, 0, 2);
            m_quick2.SetCell(i, 0, 1000000 + i, 0, 8);
        }
    }
    // The players and the packages belong to global objects that outlive the scene, so they are
    // emptied here.
    ~InputBenchScene() {
        GetGameMap()->GetPlayerSet()->DelAllPlayer(0);
        g_objHero.ClearPackages();
    }
    static void SetUpGrid(CKvGrid& grid, int nColumns, int nRows, int nCode, int x, int y, int w, int h) {
        grid.PreSetParam(nColumns, nRows, nCode);
        grid.SetGridMode(1);
        grid.MoveWindow(x, y, w, h, TRUE);
        grid.ShowWindow(SW_SHOW);
    }
    void Frame() {
        m_bag.Show();
        m_quick.Show();
        m_quick2.Show();
        // Called directly, as if the mouse had moved over the client area, so no message queue is
        // timed.
        m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
    }

private:
    // Declared first, so it is destroyed last, after the grids and the window.
    benchkit::ScopedHomeFolder m_home;
    std::vector<std::unique_ptr<CItem>> m_items;
    CKvGrid m_bag;
    CKvGrid m_quick;
    CKvGrid m_quick2;
    CMyShellDlg m_dlg;
};

void BM_BagQuickBarsAndCursor(benchmark::State& state) {
    InputBenchScene scene;
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_BagQuickBarsAndCursor)->Unit(benchmark::kMicrosecond);

}  // namespace
