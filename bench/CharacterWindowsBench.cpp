// The character windows in the sample client with the game started: one
// drawn frame of the hero's head, the head of a selected player and the
// character window on its equipment page with five worn items (goal: at most
// 0.5 ms on one core, no allocation once the windows are set up); and the skill page's refresh of a tree of 64 entries
// (goal: at most 50 us).
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "role/Player.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/SkillTreeTables.h"
#include "ui/character/DlgHeads.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/character/DlgSkillTabs.h"
#include "ui/main/DlgMain.h"

namespace {

constexpr OBJID kOther = 1000321;

class CharacterWindowsScene {
public:
    CharacterWindowsScene() {
        g_objHero.SetLevel(42);
        g_objHero.SetMaxLife(400);
        g_objHero.SetLife(260);
        for (int i = 0; i < kWorn; ++i) {
            m_apItem[i] = new CItem(600000 + static_cast<OBJID>(i), kWornTypes[i]);
            g_objHero.SetEquipment(kWornPositions[i], m_apItem[i]);
        }
        CPlayer* pOther = m_kit.AddPlayer(kOther, "Mira", 22, 20);
        pOther->SetLevel(30);
        pOther->SetMaxLife(500);
        pOther->SetLife(320);
        pOther->SetMaxMana(200);
        pOther->SetMana(150);
        PostCmd(4301, kOther);
        m_kit.ClickCtrl(GetDlgMain(), 1005);
        m_kit.RunFrames(3);
        m_bReady = GetDlgRoleHead().IsWindowVisible() && GetDlgTargetHead().IsWindowVisible() &&
                   GetDlgRoleFrame().IsWindowVisible() && GetDlgRoleFrame().m_dlgRoleEquip.IsWindowVisible();
    }
    ~CharacterWindowsScene() {
        GetDlgRoleFrame().ShowWindow(SW_HIDE);
        for (int i = 0; i < kWorn; ++i) {
            g_objHero.SetEquipment(kWornPositions[i], nullptr);
            delete m_apItem[i];
        }
    }
    CharacterWindowsScene(const CharacterWindowsScene&) = delete;
    CharacterWindowsScene& operator=(const CharacterWindowsScene&) = delete;

    bool IsReady() const { return m_bReady; }
    // What the frame loop draws of these windows.
    void DrawFrame() {
        GetDlgRoleHead().Show();
        GetDlgTargetHead().Show();
        GetDlgRoleFrame().Show();
    }

private:
    static constexpr int kWorn = 5;
    static constexpr int kWornPositions[kWorn] = {1, 3, 4, 8, 9};
    static constexpr DWORD kWornTypes[kWorn] = {120005, 130005, 410005, 160005, 150001};
    testkit::GalleryKit m_kit;
    CItem* m_apItem[kWorn] = {};
    bool m_bReady = false;
};

void BM_CharacterWindowsFrame(benchmark::State& state) {
    CharacterWindowsScene scene;
    if (!scene.IsReady()) {
        state.SkipWithError("the heads or the character window did not open");
        return;
    }
    // Steady state: the first frames have made what the windows keep.
    for (int i = 0; i < 10; ++i) scene.DrawFrame();
    const std::size_t nBefore = benchalloc::Count();
    for (auto _ : state) {
        scene.DrawFrame();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(benchalloc::Count() - nBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CharacterWindowsFrame)->Unit(benchmark::kMicrosecond);

// Sixteen skills of four levels each on the normal tree; the hero knows every
// other one at its second level.
class SkillTreeScene {
public:
    SkillTreeScene() {
        g_objHero.SetProfession(10);
        g_objHero.SetLevel(60);
        g_objHero.SetUserAttrib(87, 20);
        g_objHero.ClearMagic();
        std::vector<testkit::SkillTreeRow> rows;
        for (int e = 0; e < 16; ++e)
            for (int lv = 1; lv <= 4; ++lv)
                rows.push_back({static_cast<DWORD>(e * 4 + lv), static_cast<DWORD>(1101 + e), lv, e % 4, e / 4,
                                lv * 10, lv, 0, 1});
        testkit::WriteSkillTreeRows(m_kit.Shell().Folder(), rows);
        testkit::WriteSkillTreeLayout(m_kit.Shell().Folder());
        for (int e = 0; e < 16; e += 2) testkit::GiveHeroMagic(static_cast<DWORD>(1101 + e), 1);
        m_kit.ClickCtrl(GetDlgMain(), 1022);
        m_kit.RunFrames(2);
        CDlgSkillTreeNormal& page = GetDlgSkillTabs().m_dlgTreeNormal;
        m_bReady = page.IsWindowVisible() && page.GetEntries().size() == 64;
    }
    ~SkillTreeScene() {
        GetDlgRoleFrame().ShowWindow(SW_HIDE);
        g_objHero.ClearMagic();
        g_objHero.SetUserAttrib(87, 0);
    }
    SkillTreeScene(const SkillTreeScene&) = delete;
    SkillTreeScene& operator=(const SkillTreeScene&) = delete;
    bool IsReady() const { return m_bReady; }

private:
    testkit::GalleryKit m_kit;
    bool m_bReady = false;
};

void BM_SkillTreeRefresh(benchmark::State& state) {
    SkillTreeScene scene;
    if (!scene.IsReady()) {
        state.SkipWithError("the skill page did not open with its 64 entries");
        return;
    }
    CDlgSkillTreeNormal& page = GetDlgSkillTabs().m_dlgTreeNormal;
    for (auto _ : state) {
        page.Refresh();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SkillTreeRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
