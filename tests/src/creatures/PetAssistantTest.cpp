// The battle assistant: the decide step, the target modes, following the
// hero and the attack step of the hero's own creatures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "creatures/PairActionManager.h"
#include "creatures/Pet.h"
#include "platform/core/Rand.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/RoleStatus.h"
#include "tests/src/creatures/PetTestKit.h"

namespace {

using namespace petkit;

constexpr DWORD kNoModes = 70040;
constexpr DWORD kDefendHero = 70041;
constexpr OBJID kMonsterId = 450001;
constexpr OBJID kPlayerId = 1000950;

class PetAssistantTest : public PetTest {
protected:
    void SetUp() override {
        PetTest::SetUp();
        // Type 70040 has no target modes, so its creatures do not choose a target by themselves;
        // tests give them one or run a mode directly. Type 70041 has mode 1, which takes the
        // nearest monster.
        m_folder.Write("data/roledata/34.tsv",
                       "Type\tBattleMode\tAttackRange\tBodySize\tMode\n"
                       "70021\t3\t5\t2\t1;4;5;9;10;4\n"
                       "70040\t3\t5\t1\t\n"
                       "70041\t3\t5\t1\t1\n");
        platform::data::ReloadDataLibraries();
        // For profession 11 the follow anchor is the hero's own cell, which keeps the expected
        // cells simple.
        g_objHero.SetProfession(11);
        g_objHero.SetDir(0);
    }
    // One of the hero's creatures standing at a cell, its status received.
    CPet* OwnPet(int nX, int nY, DWORD idType = kNoModes) {
        // The id grows with the number of creatures already made, so a test can create several
        // without a clash.
        CPet* pPet = Pet(kPetId + static_cast<OBJID>(m_pets.size()), true, nX, nY, idType);
        pPet->SetStatus(0, 0, 0, 0);
        return pPet;
    }
    CPlayer* Role(OBJID id, int nX, int nY, int nLevel = 1) {
        CPlayer* pRole = Player(id, nX, nY);
        pRole->SetLevel(nLevel);
        return pRole;
    }
    // Status 65 marks a role as dead; the role stays on the map.
    static void Kill(CPlayer* pRole) { pRole->AddStatus(StatusMask(65)); }
    // Takes a creature out of the scene; the fixture releases it.
    void TakeOut(CPet* pPet) {
        // The second argument is FALSE here and TRUE where tests remove plain roles, because the
        // creature still belongs to the fixture. It has to leave both the player set and the
        // interactive objects.
        m_map.GetPlayerSet()->DelPlayer(pPet->GetID(), FALSE, TRUE);
        m_map.DelInteractiveObj(pPet);
    }
};

TEST_F(PetAssistantTest, ACreatureMoreThan14CellsFromTheHeroDropsItsTarget) {
    struct Case {
        int nX;
        bool bKept;
    };
    // The hero stands on (10, 10), so x = 24 is 14 cells away and x = 25 is 15. The monster is one
    // cell from the creature in both rounds, so it is the distance to the hero that decides.
    for (const Case& c : {Case{24, true}, Case{25, false}}) {
        CPet* pPet = OwnPet(c.nX, 10);
        CPlayer* pMonster = Role(kMonsterId + static_cast<OBJID>(c.nX), c.nX + 1, 10);
        pPet->SetPetTarget(pMonster->GetID());
        pPet->ProcessAssistant();
        EXPECT_EQ(pPet->GetPetTarget() != 0, c.bKept) << c.nX;
        EXPECT_EQ(pPet->m_nAssistState, c.bKept ? CPet::ASSIST_ATTACK : CPet::ASSIST_FOLLOW) << c.nX;
    }
}

TEST_F(PetAssistantTest, TheDecideStepDropsDeadOrMissingTargetsAndChoosesAgain) {
    CPet* pPet = OwnPet(12, 12, kDefendHero);
    CPlayer* pFirst = Role(kMonsterId, 13, 12);
    CPlayer* pSecond = Role(kMonsterId + 1, 16, 12);
    pPet->ProcessAssistant();
    EXPECT_EQ(pPet->GetPetTarget(), pFirst->GetID()) << "mode 1 takes the nearest monster";
    EXPECT_EQ(pPet->m_nAssistState, CPet::ASSIST_ATTACK);
    Kill(pFirst);
    // Going back to the follow state makes the next call decide again; in the attack state it
    // would run the attack step.
    pPet->m_nAssistState = CPet::ASSIST_FOLLOW;
    pPet->ProcessAssistant();
    EXPECT_EQ(pPet->GetPetTarget(), pSecond->GetID());
    // No role has this id. The missing target is dropped and replaced by the nearest living
    // monster in the same call.
    pPet->SetPetTarget(1999999);
    pPet->m_nAssistState = CPet::ASSIST_FOLLOW;
    pPet->ProcessAssistant();
    EXPECT_EQ(pPet->GetPetTarget(), pSecond->GetID()) << "a target outside the scene is dropped";
}

TEST_F(PetAssistantTest, HelpingTheHeroChangesTargetFromTheFourthConsecutiveHit) {
    CPet* pPet = OwnPet(12, 12);
    CPlayer* pFirst = Role(kMonsterId, 13, 12);
    CPlayer* pSecond = Role(kMonsterId + 1, 14, 12);
    pPet->SetPetTarget(pFirst->GetID());
    g_objHero.m_idAttackTarget = pSecond->GetID();
    // The first hit counts as 0, so three hits give a count of 2 and the target stays. The fourth
    // makes it 3, and the mode then moves to the role the hero is attacking and starts the count
    // again.
    for (int nHit = 1; nHit <= 3; ++nHit) {
        pPet->NoteHit(pFirst->GetID());
        pPet->RunTargetMode(4);
        EXPECT_EQ(pPet->GetPetTarget(), pFirst->GetID()) << "hit " << nHit;
    }
    pPet->NoteHit(pFirst->GetID());
    EXPECT_EQ(pPet->GetHitCount(), 3);
    pPet->RunTargetMode(4);
    EXPECT_EQ(pPet->GetPetTarget(), pSecond->GetID());
    EXPECT_EQ(pPet->GetHitCount(), 0);
    // Nothing else to fight: no target and a wait of 4000 ms.
    Kill(pSecond);
    // The first monster is still alive, but this mode looks at the hero's target, which is now
    // dead.
    pPet->RunTargetMode(4);
    EXPECT_EQ(pPet->GetPetTarget(), 0u);
    EXPECT_EQ(pPet->m_nAssistState, CPet::ASSIST_WAIT);
    EXPECT_EQ(pPet->m_dwAssistWake, m_clock.Now() + 4000);
    g_objHero.m_idAttackTarget = 0;
}

TEST_F(PetAssistantTest, NoteHitCountsRepeatsFromZeroAndIgnoresZero) {
    CPet* pPet = OwnPet(12, 12);
    pPet->NoteHit(kMonsterId);
    EXPECT_EQ(pPet->GetHitCount(), 0);
    // An id of 0 changes neither the last hit nor the count, so the next hit on the same role
    // still counts as a repeat and gives 1. A hit on another role sets the count back to 0.
    pPet->NoteHit(0);
    pPet->NoteHit(kMonsterId);
    EXPECT_EQ(pPet->GetLastHit(), kMonsterId);
    EXPECT_EQ(pPet->GetHitCount(), 1);
    pPet->NoteHit(kMonsterId + 1);
    EXPECT_EQ(pPet->GetHitCount(), 0);
}

TEST_F(PetAssistantTest, TheThickestCrowdSamplesOnlyWithTenRolesOrMore) {
    // Roles besides the creature: 8 gives 9 in the set, 9 gives 10.
    for (int nOthers : {8, 9}) {
        CPet* pPet = OwnPet(30, 30);
        std::vector<CPlayer*> roles;
        for (int i = 0; i < nOthers; ++i) {
            // Five east of the hero (direction 6), the rest west (direction 2).
            const int nX = i < 5 ? 11 + i : 14 - i;
            roles.push_back(Role(kMonsterId + static_cast<OBJID>(100 * nOthers + i), nX, 10));
        }
        // Detects a draw without looking inside: after the same seed, the next number equals
        // nFirst if the mode has drawn nothing.
        srand(11);
        const int nFirst = rand();
        srand(11);
        pPet->RunTargetMode(6);
        const bool bDrawn = rand() != nFirst;
        EXPECT_EQ(bDrawn, nOthers + 1 >= 10) << nOthers;
        if (nOthers == 8) {
            // Five monsters stand at x = 11 to 15 and three at 9, 8 and 7, so direction 6 is the
            // fullest and its last one is at x = 15. With ten roles the choice is sampled, so no
            // fixed target is expected there.
            EXPECT_EQ(pPet->GetPetTarget(), roles[4]->GetID()) << "the last monster of the fullest direction";
        }
        // Clears the scene so that the next round has exactly its own number of roles.
        for (CPlayer* pRole : roles) m_map.GetPlayerSet()->DelPlayer(pRole->GetID(), TRUE, TRUE);
        TakeOut(pPet);
    }
}

TEST_F(PetAssistantTest, OpponentCreatureModesTakeCreaturesOfTheirTypeSets) {
    struct Case {
        int nMode;
        DWORD idType;
        bool bTaken;
    };
    // The rows sit at the edges of the sets: for mode 16, type 90118 is in and 90119 is out; for
    // mode 23, type 90138 is in and 90139 is out. Types 90000 and 90022 show that a type taken by
    // one mode is refused by another.
    const Case cases[] = {
        {16, 90000, false}, {19, 90000, true},  {16, 90022, true},  {16, 90111, true}, {16, 90118, true},
        {16, 90119, false}, {17, 90008, true},  {18, 90168, true},  {20, 90010, true}, {21, 90014, true},
        {22, 90004, true},  {23, 90138, true},  {23, 90139, false}, {17, 90022, false},
    };
    CPet* pPet = OwnPet(12, 12);
    CPlayer* pOpponent = Role(kPlayerId, 15, 15);
    // The opponent is the role the hero is attacking, and a creature counts as the opponent's
    // through its idOwner.
    g_objHero.m_idAttackTarget = pOpponent->GetID();
    OBJID idCreature = 2000009000u;
    for (const Case& c : cases) {
        CPlayer* pCreature = Role(++idCreature, 16, 16);
        pCreature->m_Info.idOwner = pOpponent->GetID();
        pCreature->m_Info.idType = c.idType;
        pPet->SetPetTarget(0);
        pPet->RunTargetMode(c.nMode);
        EXPECT_EQ(pPet->GetPetTarget() == idCreature, c.bTaken) << c.nMode << " " << c.idType;
        // Only one candidate may be present per row, or an earlier creature could be taken
        // instead.
        m_map.GetPlayerSet()->DelPlayer(idCreature, TRUE, TRUE);
    }
    pPet->RunTargetMode(24);
    // Mode 24 takes the opponent itself and not one of its creatures.
    EXPECT_EQ(pPet->GetPetTarget(), pOpponent->GetID());
    // A dead opponent, or none, gives nothing.
    pPet->SetPetTarget(0);
    Kill(pOpponent);
    pPet->RunTargetMode(24);
    EXPECT_EQ(pPet->GetPetTarget(), 0u);
    g_objHero.m_idAttackTarget = 0;
}

TEST_F(PetAssistantTest, OpponentModesFallBackToTheRoleTheHeroLastAttacked) {
    CPet* pPet = OwnPet(12, 12);
    // SetPetTarget on the hero reaches the creatures listed here, so the creature must be in the
    // list before the call.
    g_objHero.m_vecActivePet.push_back(pPet->GetID());
    CPlayer* pOpponent = Role(kPlayerId, 15, 15);
    // With no current attack target, the modes have to fall back to the copied m_idOwnerOpponent.
    g_objHero.m_idAttackTarget = 0;
    g_objHero.SetPetTarget(pOpponent->GetID());
    EXPECT_EQ(pPet->m_idOwnerOpponent, pOpponent->GetID()) << "the hero copies its opponent into its creatures";
    pPet->RunTargetMode(24);
    EXPECT_EQ(pPet->GetPetTarget(), pOpponent->GetID());
    CPlayer* pCreature = Role(2000009100u, 16, 16);
    pCreature->m_Info.idOwner = pOpponent->GetID();
    pCreature->m_Info.idType = 90022;
    pPet->SetPetTarget(0);
    pPet->RunTargetMode(16);
    EXPECT_EQ(pPet->GetPetTarget(), 2000009100u);
    // Passing 0 is copied to the creatures too, which takes the fallback away again.
    g_objHero.SetPetTarget(0);
    EXPECT_EQ(pPet->m_idOwnerOpponent, 0u);
    pPet->SetPetTarget(0);
    pPet->RunTargetMode(24);
    EXPECT_EQ(pPet->GetPetTarget(), 0u) << "no opponent and no attack target";
    g_objHero.m_vecActivePet.clear();
}

TEST_F(PetAssistantTest, AGhostOnlyFollowsTheHero) {
    CPet* pPet = OwnPet(20, 20, kDefendHero);
    Role(kMonsterId, 21, 20);
    // Status 66 makes the creature a ghost. Without it, mode 1 would pick the monster one cell
    // away.
    pPet->AddStatus(StatusMask(66));
    pPet->ProcessAssistant();
    EXPECT_EQ(pPet->GetPetTarget(), 0u);
    EXPECT_EQ(pPet->GetAnchor().x, 10) << "the first follow step sets the anchor on the hero's cell";
    // The first call just set the anchor; the second one issues the move towards it.
    pPet->ProcessAssistant();
    EXPECT_EQ(pPet->GetPetTarget(), 0u);
    EXPECT_EQ(pPet->GetCommand().iType, PETCMD_MOVE);
    EXPECT_EQ(pPet->GetCommand().posTarget.x, 10);
    EXPECT_EQ(pPet->GetCommand().posTarget.y, 10);
}

TEST_F(PetAssistantTest, TheFollowAnchorLiesBehindOrBesideTheHeroByProfession) {
    struct Case {
        int nProfession;
        int nX, nY;
    };
    // The hero faces direction 0: direction 4 is (0, -1), direction 1 (-1, 1).
    for (const Case& c : {Case{10, 10, 6}, Case{30, 10, 6}, Case{20, 6, 14}, Case{40, 6, 14}, Case{11, 10, 10}}) {
        CPet* pPet = OwnPet(20, 20);
        g_objHero.SetProfession(c.nProfession);
        pPet->FollowHero(6);
        EXPECT_EQ(pPet->GetAnchor().x, c.nX) << c.nProfession;
        EXPECT_EQ(pPet->GetAnchor().y, c.nY) << c.nProfession;
    }
}

TEST_F(PetAssistantTest, AFarCreatureJumpsToTheAnchorAndANearOneWalks) {
    CPet* pNear = OwnPet(20, 20);
    // From (20, 20) the anchor is 9 cells away and the creature walks. From (30, 30) it is 19
    // away, so the creature is set on the anchor at once and one packet is sent.
    pNear->SetAnchor(CMyPos{11, 11});
    pNear->FollowHero(6);
    EXPECT_EQ(pNear->GetCommand().iType, PETCMD_MOVE);
    CPet* pFar = OwnPet(30, 30);
    pFar->SetAnchor(CMyPos{11, 11});
    // Drops the packets sent so far, so that the count below covers the jump alone.
    SentPackets();
    m_received.clear();
    pFar->FollowHero(6);
    EXPECT_EQ(pFar->m_Info.posCell.x, 11);
    EXPECT_EQ(pFar->m_Info.posCell.y, 11);
    EXPECT_EQ(SentPackets().size(), 1u) << "the jump request";
}

TEST_F(PetAssistantTest, DrawingAmongNoRolesDrawsNothing) {
    CPet* pPet = OwnPet(12, 12);
    g_objHero.m_idAttackTarget = kMonsterId;
    TakeOut(pPet);
    ASSERT_EQ(m_map.GetPlayerSet()->GetPlayerAmount(), 0);
    srand(5);
    const int nFirst = rand();
    srand(5);
    // The set is empty and the hero's target cannot be found in it. The mode must stop before it
    // draws a number, which the unchanged random sequence proves.
    pPet->RunTargetMode(8);
    EXPECT_EQ(rand(), nFirst);
    EXPECT_EQ(pPet->GetPetTarget(), 0u);
    g_objHero.m_idAttackTarget = 0;
}

TEST_F(PetAssistantTest, ChoosingByLevelAttacksOnlyWithinFiveLevels) {
    // Without a creature item the creature's level is 0.
    CPet* pPet = OwnPet(12, 12);
    CPlayer* pLow = Role(kMonsterId, 14, 12, 5);
    g_objHero.m_idAttackTarget = pLow->GetID();
    // The creature's level is 0, so a monster of level 5 is just within reach and one of level 6
    // is not.
    pPet->RunTargetMode(5);
    EXPECT_EQ(pPet->GetPetTarget(), pLow->GetID());

    CPet* pOther = OwnPet(20, 12);
    CPlayer* pHigh = Role(kMonsterId + 1, 22, 12, 6);
    g_objHero.m_idAttackTarget = pHigh->GetID();
    pOther->RunTargetMode(5);
    EXPECT_EQ(pOther->GetPetTarget(), 0u) << "more than five levels above";
    EXPECT_EQ(pOther->GetCommand().iType, PETCMD_MOVE) << "it moves to about four cells from it";
    // The goal is about four cells from the monster and not one fixed cell, so the check allows up
    // to five on each axis.
    EXPECT_LE(std::abs(pOther->GetCommand().posTarget.x - 22), 5);
    EXPECT_LE(std::abs(pOther->GetCommand().posTarget.y - 12), 5);
    g_objHero.m_idAttackTarget = 0;
}

TEST_F(PetAssistantTest, TheAttackStepRespectsTheAccountLockAndTheMap) {
    struct Case {
        OBJID idTarget;
        int nLock;
        DWORD dwFlag;
        bool bAttack;
    };
    // The account lock stops attacks on players but not on monsters, and map flags 0x1000 and
    // 0x400 lift it. Flag 0x10 stops both, whatever the lock says.
    const Case cases[] = {
        {kMonsterId, 1, 0, true},
        {kPlayerId, 0, 0, true},
        {kPlayerId, 1, 0, false},
        {kPlayerId, 1, 0x1000, true},
        {kPlayerId, 1, 0x400, true},
        {kPlayerId, 1, 0x10, false},  // a no-fight map stops any attack
        {kMonsterId, 0, 0x10, false},
    };
    for (const Case& c : cases) {
        CPet* pPet = OwnPet(12, 12);
        CPlayer* pTarget = Role(c.idTarget, 13, 12);
        g_objHero.m_nAccountLock = c.nLock;
        m_map.SetFlag(c.dwFlag, 0);
        pPet->SetPetTarget(pTarget->GetID());
        // Starting in the attack state skips the decide step, so just the attack checks are
        // tested.
        pPet->m_nAssistState = CPet::ASSIST_ATTACK;
        pPet->ProcessAssistant();
        const bool bAttacked = pPet->GetCommand().iType == PETCMD_ATTACKROLE;
        EXPECT_EQ(bAttacked, c.bAttack) << c.idTarget << " " << c.nLock << " " << c.dwFlag;
        if (bAttacked) {
            EXPECT_EQ(pPet->GetCommand().idTarget, c.idTarget);
            // An attack is followed by a wait of 4000 ms before the creature decides again.
            EXPECT_EQ(pPet->m_nAssistState, CPet::ASSIST_WAIT);
            EXPECT_EQ(pPet->m_dwAssistWake, m_clock.Now() + 4000);
        }
        // The rows use the same target ids and cells, so both roles are removed before the next
        // one.
        m_map.GetPlayerSet()->DelPlayer(c.idTarget, TRUE, TRUE);
        TakeOut(pPet);
    }
    g_objHero.m_nAccountLock = 0;
    m_map.SetFlag(0, 0);
}

TEST_F(PetAssistantTest, APlayerOnAProtectedMapIsRefusedWithText) {
    m_folder.Write("data/text/assist.txt", "110017\tnot here\n");
    platform::data::ReloadDataLibraries();
    CPet* pPet = OwnPet(12, 12);
    CPlayer* pTarget = Role(kPlayerId, 13, 12);
    m_map.SetFlag(0x8000, 0);
    pPet->AttackRole(pTarget);
    EXPECT_NE(pPet->GetCommand().iType, PETCMD_ATTACKROLE);
    // The refusal is queued first; this call turns it into a chat line that can be counted.
    g_objChatMsgManager.AddQueuedMsgs();
    EXPECT_EQ(CountChat("not here"), 1u);
    m_map.SetFlag(0, 0);
}

TEST_F(PetAssistantTest, WaitingEndsAfterTheWakeTimeAndLeavesTheHerosCell) {
    CPet* pPet = OwnPet(10, 10);
    pPet->m_nAssistState = CPet::ASSIST_WAIT;
    pPet->m_dwAssistWake = m_clock.Now() + 1000;
    // Exactly at the wake time the creature still waits; one millisecond later it does not. While
    // it waits on the hero's cell (10, 10), it steps aside to (9, 9).
    m_clock.Advance(1000);
    pPet->ProcessAssistant();
    EXPECT_EQ(pPet->m_nAssistState, CPet::ASSIST_WAIT) << "not past the wake time";
    EXPECT_EQ(pPet->GetCommand().iType, PETCMD_MOVE);
    EXPECT_EQ(pPet->GetCommand().posTarget.x, 9);
    EXPECT_EQ(pPet->GetCommand().posTarget.y, 9);
    m_clock.Advance(1);
    pPet->ProcessAssistant();
    EXPECT_NE(pPet->m_nAssistState, CPet::ASSIST_WAIT);
}

TEST_F(PetAssistantTest, ARidingPairActionPutsTheCreatureBackToChoosing) {
    CPet* pPet = OwnPet(12, 12, kDefendHero);
    Role(kMonsterId, 13, 12);
    CPairActionManager* pPair = GetPairActionManager();
    // The pair manager is shared with other tests, so its block is saved here and put back at the
    // end.
    const CPairActionManager::CPairBlock saved = *pPair->GetPairBlock();
    pPair->GetPairBlock()->nKind = 4;
    pPair->GetPairBlock()->nState = 3;
    pPet->m_nAssistState = CPet::ASSIST_FOLLOW;
    pPet->ProcessAssistant();
    // Kind 4 in state 3 holds the creature at choosing: it takes no target, although a monster
    // stands next to it and its type has mode 1.
    EXPECT_EQ(pPet->m_nAssistState, CPet::ASSIST_CHOOSE);
    EXPECT_EQ(pPet->GetPetTarget(), 0u);
    *pPair->GetPairBlock() = saved;
}

TEST_F(PetAssistantTest, TheCreaturesFrameRunsTheAssistantOnlyForTheHerosCreatures) {
    Role(kMonsterId, 13, 12);
    CPet* pOwn = OwnPet(12, 12, kDefendHero);
    // Same type and nearly the same place, but not the hero's creature, so its frame leaves the
    // target at 0.
    CPet* pOther = Pet(kPetId + 50, false, 12, 13, kDefendHero);
    pOther->SetStatus(0, 0, 0, 0);
    pOwn->Process(0);
    pOther->Process(0);
    EXPECT_EQ(pOwn->GetPetTarget(), kMonsterId);
    EXPECT_EQ(pOther->GetPetTarget(), 0u);
}

}  // namespace
