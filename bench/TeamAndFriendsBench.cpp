// One frame of the team column with four other members (heads, life bars,
// level digits and badges) plus the friends page's RefreshList over 100
// friends (the sort, the page of ten rows, the header and the capacity
// line), in the sample client. Goal: under 1 ms for the two together.
#include <benchmark/benchmark.h>

#include "BenchHome.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/gui/DiZarMgr.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/RelationPeople.h"
#include "ui/relations/DlgFriendTab.h"
#include "ui/relations/DlgGroup.h"

namespace {

// A multiple of ten, since the check before the timed loop works out the last page as 100 / 10 - 1
// = 9, counting pages from 0.
constexpr int kBenchFriends = 100;
constexpr OBJID kBenchHeroId = 1000001;

// The constructor fills the global g_objHero and the destructor empties its team and friend lists
// again, so two scenes must not be alive at once.
class TeamAndFriendsScene {
public:
    TeamAndFriendsScene() {
        benchkit::CopySampleFolder(m_folder.Path());
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        m_mgr.reset(CreateNewGuiMgr());
        m_mgr->Init(nullptr, nullptr, 102, "ini/newGui.ini");
        m_mgr->AddWindow(&m_group, 0, 0);
        m_mgr->AddWindow(&m_friends, 0, 0);
        CHero& hero = g_objHero;
        hero.SetID(kBenchHeroId);
        hero.SetName("Varn");
        hero.ClearTeam();
        // The hero's own entry carries the ID set above; with the four others the team holds five
        // entries.
        hero.AddTeamMember(testkit::MakeTeamMember(kBenchHeroId, "Varn", 50, 10001));
        const char* const names[] = {"Tamsin", "Osric", "Maud", "Wren"};
        for (int i = 0; i < 4; ++i)
            hero.AddTeamMember(testkit::MakeTeamMember(1001001 + i, names[i], 40 + i, 20002 + i));
        hero.ClearFriendLists();
        char szName[16];
        for (int i = 0; i < kBenchFriends; ++i) {
            std::snprintf(szName, sizeof szName, "Friend%03d", i);
            // i * 7 % 300 gives 100 different values out of list order: friend 42 gets 294, friend
            // 43 gets 1. The fourth value repeats after 80 friends, so friends 5 and 85 both get
            // 25.
            testkit::AddFriend({static_cast<OBJID>(2000000 + i), szName, i % 3 == 0, 20 + i % 80, 30001,
                                static_cast<DWORD>(i * 7 % 300)});
        }
        m_group.SetGroupContain();
        m_group.ShowWindow(SW_SHOW);
        m_friends.ShowWindow(SW_SHOW);
    }
    ~TeamAndFriendsScene() {
        m_group.ShowWindow(SW_HIDE);
        m_friends.ShowWindow(SW_HIDE);
        CHero& hero = g_objHero;
        hero.ClearTeam();
        hero.ClearFriendLists();
        hero.SetID(0);
        // Members are destroyed in reverse order, so without this reset the windows would go
        // before the manager that was given their addresses.
        m_mgr.reset();
        platform::gfx::ResetForTest();
        platform::data::ReloadDataLibraries();
    }
    // A copy would share the global hero, and its destructor would empty the lists under the first
    // scene.
    TeamAndFriendsScene(const TeamAndFriendsScene&) = delete;
    TeamAndFriendsScene& operator=(const TeamAndFriendsScene&) = delete;

    CDlgGroup& Group() { return m_group; }
    CDlgFriendTab& Friends() { return m_friends; }

private:
    testkit::ClientFolder m_folder;
    std::unique_ptr<IDiZarMgr> m_mgr;
    CDlgGroup m_group;
    CDlgFriendTab m_friends;
};

void BM_TeamPanelFrameAndFriendRefresh(benchmark::State& state) {
    TeamAndFriendsScene scene;
    if (!scene.Group().RowHasMember(4) || scene.Friends().GetMaxPage() != kBenchFriends / 10 - 1) {
        // SkipWithError does not leave the function, so the return keeps half-filled windows from
        // being timed.
        state.SkipWithError("the team column or the friends page is not filled");
        return;
    }
    for (auto _ : state) {
        scene.Group().Show();
        scene.Friends().RefreshList();
        // Makes the compiler treat the writes of both calls as seen, so they are not optimised
        // away.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TeamPanelFrameAndFriendRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
