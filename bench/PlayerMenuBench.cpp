// The player context menu, which follows its target every frame while open:
// one Refresh and one drawn Show with 300 players in the map and 200 friends
// of the hero (goal: under 0.3 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "role/Player.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RelationPeople.h"
#include "ui/character/DlgHeads.h"
#include "ui/relations/DlgPlayerMenu.h"

namespace player_menu_bench {

constexpr int kPlayers = 300, kFriends = 200;
constexpr OBJID kFirstPlayer = 1200001, kFirstFriend = 1300001;

// Fills the friend list and the map, then opens the menu with a right click on the target head.
// The friend list belongs to the global hero, so it is emptied before filling and again at the
// end.
class PlayerMenuScene {
public:
    PlayerMenuScene() {
        g_objHero.ClearFriendLists();
        for (int i = 0; i < kFriends; ++i)
            testkit::AddFriend({kFirstFriend + static_cast<OBJID>(i), "Friend", TRUE});
        // Twenty players to a row: x runs from 10 to 29 and y from 10 to 24, so no two share a
        // cell. Player 299 stands at 29, 24.
        for (int i = 0; i < kPlayers; ++i)
            m_kit.AddPlayer(kFirstPlayer + static_cast<OBJID>(i), "Walker", 10 + i % 20, 10 + i / 20);
        // The id is 1200001 + 300 - 1 = 1200300, the last player added. The command is only
        // posted, so frames run before the click that follows.
        PostCmd(4301, kFirstPlayer + kPlayers - 1);
        m_kit.RunFrames(2);
        m_kit.RightClickCtrl(GetDlgTargetHead(), CDlgTargetHead::IDC_NAME);
        m_kit.RunFrames(2);
        m_bReady = GetDlgTargetHead().m_dlgMenu.IsWindowVisible();
    }
    ~PlayerMenuScene() {
        // This runs while m_kit still exists, because members are destroyed after the destructor's
        // body.
        GetDlgTargetHead().m_dlgMenu.ShowWindow(SW_HIDE);
        g_objHero.ClearFriendLists();
    }
    PlayerMenuScene(const PlayerMenuScene&) = delete;
    PlayerMenuScene& operator=(const PlayerMenuScene&) = delete;
    bool IsReady() const { return m_bReady; }

private:
    testkit::GalleryKit m_kit;
    bool m_bReady = false;
};

void BM_PlayerMenuFrame(benchmark::State& state) {
    PlayerMenuScene scene;
    if (!scene.IsReady()) {
        state.SkipWithError("the player menu did not open");
        return;
    }
    CDlgPlayerMenu& menu = GetDlgTargetHead().m_dlgMenu;
    for (auto _ : state) {
        menu.Refresh();
        menu.Show();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlayerMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace player_menu_bench
