// The character windows in the sample client with the game started: one
// drawn frame of the hero's head, the head of a selected player and the
// character window on its equipment page with five worn items (goal: at most
// 0.5 ms on one core).
#include <benchmark/benchmark.h>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "role/Player.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgHeads.h"
#include "ui/character/DlgRoleFrame.h"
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
    for (auto _ : state) {
        scene.DrawFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CharacterWindowsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
