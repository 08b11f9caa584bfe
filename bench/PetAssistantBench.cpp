// The battle assistant's frame: three of the hero's creatures, each with its
// own list of target modes, take their assistant step among 200 roles (120
// monsters, 80 players of the other sex, some of them fighting), and the
// paired-action manager marks the candidates of a partner pick. Budget: 1 ms
// of the 20 ms frame. Argument 0 lets the creatures wait as they would;
// argument 1 makes all three choose a target every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "creatures/PairActionManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/MapLayer.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "shell/ClientState.h"
#include "tests/support/ClientFolder.h"

namespace {

constexpr int kAssistMonsters = 120;
constexpr int kAssistPlayers = 80;
constexpr OBJID kAssistPetId = 2000005000u;

void BM_PetAssistantFrame(benchmark::State& state) {
    auto pFolder = std::make_unique<testkit::ClientFolder>();
    testkit::ClientFolder& folder = *pFolder;
    folder.Write("data/roledata/34.tsv",
                 "Type\tBattleMode\tAttackRange\tBodySize\tMode\n"
                 "70101\t3\t5\t1\t1;4;6;25\n"
                 "70102\t3\t5\t1\t5;12;9\n"
                 "70103\t3\t5\t1\t16;2;11;10\n");
    folder.Write("data/text/bench.txt", "161710\tcand\n161797\tcand_ride\n");
    platform::data::ReloadDataLibraries();
    platform::clock::UseVirtual(1000);
    const int nOldStatus = g_nStatus;
    g_nStatus = _STATUS_NORMAL;
    CHero& hero = g_objHero;
    {
        CGameMap map;
        map.ResetGrid(120, 120);
        MapLayer layer;
        layer.SetMap(&map);
        hero.Reset();
        hero.SetID(1000777);
        hero.SetLayer(&layer);
        hero.CRole::SetCellPos(60, 60);
        hero.SetProfession(10);
        hero.m_Info.nSex = 1;
        CGamePlayerSet* pSet = map.GetPlayerSet();
        for (int i = 0; i < kAssistMonsters + kAssistPlayers; ++i) {
            const bool bMonster = i < kAssistMonsters;
            CPlayer* pRole = new CPlayer;
            pRole->SetID(bMonster ? 450000 + static_cast<OBJID>(i) : 1100000 + static_cast<OBJID>(i));
            pRole->SetLevel(1 + i % 30);
            pRole->m_Info.nSex = 2;
            const int nX = 40 + (i * 7) % 40, nY = 40 + (i * 13) % 40;
            pSet->AddPlayer(pRole, nX, nY);
            pRole->CRole::SetCellPos(nX, nY);
        }
        // Some players fight monsters; the hero is attacked by one.
        for (int i = 0; i < kAssistPlayers; i += 4)
            pSet->GetPlayerByIndex(kAssistMonsters + i)->m_idAttackTarget = 450000 + static_cast<OBJID>(i);
        hero.m_idAttackTarget = 450003;
        std::vector<CPet*> pets;
        for (int i = 0; i < 3; ++i) {
            CPet* pPet = CreatePet(kAssistPetId + static_cast<OBJID>(i), 70101 + static_cast<DWORD>(i), 7705000 + i);
            pPet->m_Info.idType = 70101 + static_cast<DWORD>(i);
            pSet->AddPlayer(pPet, 58 + i, 58);
            pPet->CRole::SetCellPos(58 + i, 58);
            hero.AddPetRole(pPet, 0);
            hero.AddActivePet(pPet->GetID());
            pets.push_back(pPet);
        }
        CPairActionManager* pPair = GetPairActionManager();
        pPair->SetCandidateFlags(2, 0);
        // Argument 1: every creature chooses anew each frame (no waits).
        const bool bChooseEveryFrame = state.range(0) == 1;
        for (auto _ : state) {
            platform::clock::Advance(20);
            for (CPet* pPet : pets) {
                if (bChooseEveryFrame) {
                    pPet->m_nAssistState = CPet::ASSIST_CHOOSE;
                    pPet->SetPetTarget(0);
                }
                pPet->ProcessAssistant();
            }
            pPair->MarkCandidates();
        }
        pPair->Reset();
        for (CPet* pPet : pets) hero.RemovePetRole(pPet->GetID());
        hero.ClearActivePets();
        hero.m_idAttackTarget = 0;
        hero.SetLayer(nullptr);
        hero.SetProfession(0);
        hero.m_Info.nSex = 0;
    }
    g_nStatus = nOldStatus;
    platform::clock::UseReal();
    pFolder.reset();
    platform::data::ReloadDataLibraries();
}
BENCHMARK(BM_PetAssistantFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
