// The mini-map with a crowded hero: 100 friends, 20 team members and 50
// non-player characters on the sample map, every role in view.
#include <benchmark/benchmark.h>

#include <string>

#include "SampleMapScene.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/SampleMap.h"
#include "views/Radar.h"

namespace {

std::string MarksAni() {
    // The first section is named by the map's document number and holds three frames of growing
    // size; each mark then gets a section with a single 8x8 frame.
    std::string s = "[" + std::to_string(testkit::kSampleMapDoc) +
                    "]\nFrames=3\nFrame0=#FF102030 128x128\nFrame1=#FF203040 256x256\nFrame2=#FF304050 512x320\n";
    for (const char* mark : {"Npc", "TransPoint", "Friend", "TeamLeader", "TeamMember", "Hero"})
        s += std::string("[") + mark + "]\nFrames=1\nFrame0=#FFFFFFFF 8x8\n";
    return s;
}

void BM_RadarShowCrowded(benchmark::State& state) {
    testkit::ClientFolder folder;
    for (const auto& file : testkit::SampleMapFiles()) folder.Write(file.first, file.second);
    folder.Write("ani/MiniMap.ani", MarksAni());
    folder.Write("ani/control.ani", "[MiniMapBg]\nFrame0=#FF000000 140x140\n");
    std::string ini;
    // One line for each character, with x from 5 to 34 and y from 5 to 29. Every fifth line has 2
    // instead of 1 in its fourth column; i = 7 gives "12 8 1 4007 Npc7" after the document number.
    for (int i = 0; i < 50; ++i)
        ini += std::to_string(testkit::kSampleMapDoc) + " " + std::to_string(5 + i % 30) + " " +
               std::to_string(5 + i / 2) + " " + (i % 5 ? "1" : "2") + " " + std::to_string(4000 + i) + " Npc" +
               std::to_string(i) + "\n";
    folder.Write("ini/Radar.ini", ini);
    CGameMap* pMap = benchkit::OpenSampleMapScene(state);
    if (!pMap) return;
    CHero& hero = g_objHero;
    int wx = 0, wy = 0;
    pMap->Cell2World(20, 20, &wx, &wy);
    pMap->SetViewPos(wx - 512, wy - 384);
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    // Both offsets repeat after 30 steps, so the 120 roles share 30 cells, four to a cell: i = 1
    // and i = 31 both stand at 12, 18.
    for (int i = 0; i < 120; ++i) {
        const OBJID id = 1200000 + static_cast<OBJID>(i);
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        if (!pSet->AddPlayer(pRole, 5 + (i * 7) % 30, 5 + (i * 13) % 30)) {
            // A role the set refuses still belongs to this loop, and it becomes neither friend nor
            // team member.
            delete pRole;
            continue;
        }
        if (i < 100) {
            hero.AddFriendRecord(CFriendInfo::Create(id, "", 0, 0), 0);
        } else {
            CTeamMemberInfo member{};
            // The member's position repeats the formula used for the role, so both name the same
            // cell.
            member.idRole = id;
            member.nPosX = 5 + (i * 7) % 30;
            member.nPosY = 5 + (i * 13) % 30;
            member.bPosKnown = TRUE;
            hero.AddTeamMember(member);
        }
    }
    CRadar radar;
    // The counters read back what was really taken in, so a refused role or an unread character
    // line shows in the result.
    state.counters["npcs"] = radar.GetNpcAmount();
    state.counters["friends"] = hero.GetFriendAmount(0);
    state.counters["team"] = hero.GetTeamMemberAmount();
    // One Begin3D and End3D pair encloses the whole loop, which keeps their cost out of the
    // measured time.
    CMyBitmap::Begin3D();
    for (auto _ : state) radar.Show(40, 40, testkit::kSampleMapDoc, 1);
    CMyBitmap::End3D();
    hero.ClearFriendLists();
    hero.ClearTeam();
    pSet->DelAllPlayer(0);
    hero.Reset();
    platform::clock::UseReal();
}
BENCHMARK(BM_RadarShowCrowded)->Unit(benchmark::kMicrosecond);

}  // namespace
