// The hero with creature roles: a creature type with modes, a stage table,
// and helpers that put creatures and players into the hero's scene.
#pragma once

#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "items/MultiInfoManager.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "shell/ClientState.h"
#include "tests/src/hero/HeroTestKit.h"

namespace petkit {

using herokit::HeroTest;

constexpr OBJID kPetId = 2000000901u;
constexpr OBJID kOtherId = 1000901u;
constexpr DWORD kPetType = 70021;

// Fixture for creature tests. SetUp loads the tables, Pet and Player fill the scene, and TearDown
// undoes only what went through Pet, because m_pets is its sole list of what to detach.
class PetTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The Mode cell is a semicolon list that names 4 twice, so tests on modes also meet a
        // duplicate entry.
        m_folder.Write("data/roledata/34.tsv",
                       "Type\tBattleMode\tAttackRange\tBodySize\tMode\n"
                       "70021\t3\t5\t2\t1;4;5;9;10;4\n");
        m_folder.Write("data/roledata/57.tsv", "Key\tKind\tText\n305009\t3\tappearfx\n");
        // The stage table has rows for 70020 and 70030 but none for kPetType, 70021, which falls
        // between them.
        m_folder.Write("data/clientdata/14.tsv",
                       "Type\tEffect\tValue\n"
                       "70020\t;;;;;;;\t11;12;13;14;15;16;17;18\n"
                       "70030\t;;;;;;;\t1;0;3;0;5;0;7;0\n");
        // The reload has to follow the writes, or the libraries would keep what they held before
        // these tables existed.
        platform::data::ReloadDataLibraries();
        m_nStatus = g_nStatus;
        g_nStatus = _STATUS_NORMAL;
    }
    void TearDown() override {
        for (CPet* pPet : m_pets) {
            g_objHero.RemovePetRole(pPet->GetID());
            // A creature the player set still finds is left to the set; only one it no longer
            // finds is released here.
            if (!m_map.GetPlayerSet()->GetPlayer(pPet->GetID(), FALSE)) pPet->Release();
        }
        g_nStatus = m_nStatus;
        HeroTest::TearDown();
    }
    // A creature in the scene at a cell; bOwn makes it one of the hero's.
    CPet* Pet(OBJID id, bool bOwn, int nX = 12, int nY = 12, DWORD idType = kPetType) {
        CPet* pPet = CreatePet(id, idType, 7700901);
        pPet->m_Info.idType = idType;
        pPet->SetMasterId(g_objHero.GetID());
        m_map.GetPlayerSet()->AddPlayer(pPet, nX, nY);
        // The qualified call runs CRole's own SetCellPos, even if the creature's class overrides
        // it.
        pPet->CRole::SetCellPos(nX, nY);
        if (bOwn) g_objHero.AddPetRole(pPet, 0);
        m_pets.push_back(pPet);
        return pPet;
    }
    CPlayer* Player(OBJID id, int nX, int nY) {
        CPlayer* pPlayer = new CPlayer;
        pPlayer->SetID(id);
        m_map.GetPlayerSet()->AddPlayer(pPlayer, nX, nY);
        pPlayer->CRole::SetCellPos(nX, nY);
        return pPlayer;
    }
    // The integer items of the last posted tree of a command.
    std::vector<int> LastTree(DWORD dwCmd) {
        Commands();
        // Walks from the newest command back, so the first match is the latest one. If its tree is
        // gone the answer is empty; older commands are not tried.
        for (auto it = m_dataCommands.rbegin(); it != m_dataCommands.rend(); ++it) {
            if (it->dwCmd != dwCmd) continue;
            CMyData* pData = GetMultiInfoManager()->GetMyData(it->dwData);
            if (!pData) return {};
            std::vector<int> out;
            for (int i = 0; i < 2; ++i) {
                const std::string key = std::to_string(i) + "_MY_DATA_INT_INDEX";
                out.push_back((*pData)[key.c_str()].GetInt());
            }
            return out;
        }
        return {};
    }
    std::vector<CPet*> m_pets;
    int m_nStatus = 0;
};

}  // namespace petkit
