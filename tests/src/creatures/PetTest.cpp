// The creature role: type information, the status gate, the appearance
// effect, kind timers, stages, the death sequence, the command entry and the
// requests the hero's own creatures send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "effects/MagicEffect.h"
#include "map/GameMapManager.h"
#include "items/MultiInfoManager.h"
#include "messages/MsgInteract.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/RoleStatus.h"
#include "shell/ClientState.h"
#include "tests/src/creatures/PetTestKit.h"
#include "tests/support/HeroPackages.h"

namespace {

using namespace petkit;

// For this type the assist modes are entries 1 to 4 of the mode list; the leading 1 and the
// trailing 4 are not among them.
TEST_F(PetTest, TypeInformationKeepsFourAssistModes) {
    CPet* pPet = Pet(kPetId, false);
    EXPECT_EQ(pPet->GetModes(), (std::vector<int>{1, 4, 5, 9, 10, 4}));
    EXPECT_EQ(pPet->GetAttackRange(), 5);
    EXPECT_EQ(pPet->m_Info.nSize, 2);
    const int expected[4] = {4, 5, 9, 10};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pPet->GetAssistMode(i), expected[i]) << i;
    // An unknown type changes nothing.
    EXPECT_EQ(pPet->LoadTypeInfo(99), 0);
    EXPECT_EQ(pPet->GetAttackRange(), 5);
}

// Process does nothing before the first status, even with the effect long due. After that the
// effect waits until more than 500 ms have passed: 500 is too early, 501 is enough.
TEST_F(PetTest, NothingRunsBeforeTheFirstStatusAndTheAppearanceEffectNeedsMoreThan500Ms) {
    CPet* pPet = Pet(kPetId, false);
    pPet->SetAppearEffectKey(5, 9, 1);
    pPet->SetAppearEffectTime(m_clock.Now());
    m_clock.Advance(1000);
    pPet->Process(0);
    // 1000 ms is past the limit, so a creature that did run would have reset this time to 0.
    EXPECT_EQ(pPet->GetAppearEffectTime(), m_clock.Now() - 1000) << "inert before its status";
    pPet->SetStatus(0, 0, 0, 0);
    struct Case {
        WORD usTier;
        DWORD dwAfter;
        bool bEffect;
    };
    // The last case has tier 0: no effect is shown, yet the waiting time still runs out and is
    // cleared.
    for (const Case& c : {Case{1, 500, false}, Case{1, 501, true}, Case{0, 501, false}}) {
        // The effect of the previous case would otherwise still be found on the body. The key and
        // time are set anew for the same reason, since a finished wait resets the time to 0.
        pPet->GetBodyEffect().Clear();
        pPet->SetAppearEffectKey(5, 9, c.usTier);
        pPet->SetAppearEffectTime(m_clock.Now());
        m_clock.Advance(c.dwAfter);
        pPet->Process(0);
        EXPECT_EQ(pPet->GetBodyEffect().Test("appearfx") != 0, c.bEffect) << c.usTier << "/" << c.dwAfter;
        EXPECT_EQ(pPet->GetAppearEffectTime() == 0, c.dwAfter > 500) << c.usTier << "/" << c.dwAfter;
    }
}

// The arguments are the kind, its time and its flag. The record is posted only when time and flag
// are both zero: kind 7 with time 0 and flag 1 posts nothing, while kind 9 with two zeroes posts
// the creature's id and the kind.
TEST_F(PetTest, AKindTimerEndedWithZeroesPostsItsRecord) {
    CPet* pPet = Pet(kPetId, false);
    pPet->SetKindTimer(6, 1234, 1);
    EXPECT_EQ(pPet->GetTalentUseTime(6), 1234u);
    EXPECT_EQ(pPet->IsKindFlagged(6), 1);
    pPet->SetKindTimer(7, 0, 1);
    EXPECT_EQ(CountDataCommands(1407), 0u);
    pPet->SetKindTimer(9, 0, 0);
    EXPECT_EQ(CountDataCommands(1407), 1u);
    EXPECT_EQ(LastTree(1407), (std::vector<int>{static_cast<int>(kPetId), 9}));
    EXPECT_EQ(pPet->IsKindFlagged(9), 0);
    // Kind 10 was not set at all and reads as not flagged.
    EXPECT_EQ(pPet->IsKindFlagged(10), 0);
}

// The number of queued commands and the action both depend on the stage: with type 70020, stage 1
// queues 12 commands with action 11 and stage 3 queues 16 with action 15. A count of zero still
// queues one command, as type 70030 shows.
TEST_F(PetTest, StagesTakeTheirCountAndActionFromTheRecord) {
    struct Case {
        int nStage;
        DWORD idType;
        size_t nCommands;
        int nAction;
    };
    // Values 11..18 of type 70020; type 70030 has zero counts.
    for (const Case& c : {Case{1, 70020, 12, 11}, Case{7, 70020, 12, 12}, Case{8, 70020, 14, 14},
                          Case{3, 70020, 16, 15}, Case{6, 70020, 18, 17}, Case{1, 70030, 1, 1}}) {
        // Adding the number of creatures made so far gives each case its own id, so that no two
        // share one on the map.
        CPet* pPet = Pet(kPetId + static_cast<OBJID>(m_pets.size()), false);
        // StartStage looks its record up by this type, so it has to be set first.
        pPet->m_Info.idType = c.idType;
        pPet->StartStage(c.nStage);
        EXPECT_EQ(pPet->GetStage(), c.nStage);
        const auto& queue = pPet->GetCommandQueue();
        ASSERT_EQ(queue.size(), c.nCommands) << c.nStage;
        EXPECT_EQ(queue.front().iType, PETCMD_STAGEACTION);
        EXPECT_EQ(queue.back().nData, c.nAction) << c.nStage;
        EXPECT_EQ(LastTree(4143), (std::vector<int>{static_cast<int>(pPet->GetID()), c.nStage}));
        // Of the stages tried here, flag 28 goes with stage 3 alone, which is a recall.
        EXPECT_EQ(pPet->TestFlag(28) != 0, c.nStage == 3) << c.nStage;
    }
}

// Type 55550 has no stage record. Stage 1 then simply falls back to 0 and the creature stays, but
// a recall (stage 3) must still put it on the deletion list, or it would remain on the map.
TEST_F(PetTest, ARecallWithoutAStageRecordStillRemovesTheCreature) {
    CGamePlayerSet* pSet = m_map.GetPlayerSet();
    CPet* pCall = Pet(kPetId, false, 12, 12, 55550);
    pCall->StartStage(1);
    EXPECT_EQ(pCall->GetStage(), 0);
    EXPECT_EQ(pSet->GetDelPlayerAmount(), 0);
    CPet* pRecall = Pet(kPetId + 1, false, 13, 12, 55550);
    pRecall->StartStage(3);
    EXPECT_EQ(pRecall->GetStage(), 0);
    EXPECT_EQ(pSet->GetDelPlayerAmount(), 1);
    // With a record and no effect, the stage step ends a recall the next frame.
    CPet* pWithRecord = Pet(kPetId + 2, false, 14, 12, 70020);
    pWithRecord->m_Info.idType = 70020;
    pWithRecord->StartStage(5);
    // One step is enough: no effect is playing, so the stage returns to 0, the creature joins the
    // deletion list as its second entry and command 4244 is posted.
    pWithRecord->ProcessStage();
    EXPECT_EQ(pWithRecord->GetStage(), 0);
    EXPECT_EQ(pSet->GetDelPlayerAmount(), 2);
    EXPECT_EQ(CountCommands(4244), 1u);
    EXPECT_TRUE(pWithRecord->TestFlag(27));
    // Takes both recalled creatures off the deletion list again, so that the set does not keep
    // them as pending.
    pSet->RemoveDelPlayer(kPetId + 1);
    pSet->RemoveDelPlayer(kPetId + 2);
}

// With no times configured, each step moves on by one phase: 1, 2, 3 and back to 0. No clock is
// advanced, so the phases depend on the calls alone.
TEST_F(PetTest, WithZeroDeathTimesTheCreatureShowsAgainOnTheThirdFrame) {
    CPet* pPet = Pet(kPetId, false);
    pPet->SetARGB(0xff123456);
    pPet->StartDeathSequence();
    EXPECT_EQ(pPet->GetDeathPhase(), 1);
    EXPECT_EQ(pPet->GetCommand().iType, PETCMD_DIE);
    pPet->ProcessDeathSequence();
    EXPECT_EQ(pPet->GetDeathPhase(), 2);
    pPet->ProcessDeathSequence();
    EXPECT_EQ(pPet->GetDeathPhase(), 3);
    EXPECT_EQ(pPet->m_dwARGB, 0xff123456u);
    pPet->ProcessDeathSequence();
    EXPECT_EQ(pPet->GetDeathPhase(), 0);
    // The creature comes back half transparent: the top byte drops from ff to 66 while the colour
    // 123456 is kept. ResetDeathSequence restores the full value.
    EXPECT_EQ(pPet->m_dwARGB, 0x66123456u);
    EXPECT_EQ(pPet->GetCommand().iType, PETCMD_ACTION);
    pPet->ResetDeathSequence();
    EXPECT_EQ(pPet->m_dwARGB, 0xff123456u);
}

// The file must exist before StartDeathSequence, after which the effect name is already chosen.
// The entry for the creature's own type, Effect70021, takes precedence over EffectNormal.
TEST_F(PetTest, TheDeathSequenceReadsItsTimesAndEffect) {
    m_folder.Write("ini/GameLogic.ini",
                   "[BestionDie_Action_Effect]\nEffectNormal=dienormal\nEffect70021=die21\nEffectTime=300\n"
                   "Disappear=100\nAppearTime=1000\nAppearAct=77\n");
    CPet* pPet = Pet(kPetId, false);
    pPet->StartDeathSequence();
    EXPECT_STREQ(pPet->GetDeathEffect(), "die21");
    // Disappear is 100, and reaching it is enough: at 99 ms phase 1 still holds, at 100 ms phase 2
    // begins.
    m_clock.Advance(99);
    pPet->ProcessDeathSequence();
    EXPECT_EQ(pPet->GetDeathPhase(), 1);
    m_clock.Advance(1);
    pPet->ProcessDeathSequence();
    EXPECT_EQ(pPet->GetDeathPhase(), 2);
    // This makes 300 ms since the start, the value of EffectTime. Only 200 ms have passed since
    // the phase change, so the time is not counted from there.
    m_clock.Advance(200);
    pPet->ProcessDeathSequence();
    EXPECT_TRUE(pPet->GetBodyEffect().Test("die21"));
    // Resetting in the middle of the sequence also takes the death effect off the body.
    pPet->ResetDeathSequence();
    EXPECT_EQ(pPet->GetDeathPhase(), 0);
    EXPECT_FALSE(pPet->GetBodyEffect().Test("die21"));
}

TEST_F(PetTest, CommandEntryDropsQueuedCommandsByKind) {
    CPet* pPet = Pet(kPetId, false);
    CommandInfo attack = MakeCommand(PETCMD_ATTACKROLE);
    CommandInfo action = MakeCommand(PETCMD_ACTION);
    action.nData = 500;
    // Pushed straight into the queue, because AddCommand would already drop some of them. The
    // queue starts as 7, 19, 7, 19.
    for (const CommandInfo& c : {action, attack, action, attack}) pPet->m_deqCmd.push_back(c);
    // Kind 19 removes only the first queued kind-19 command.
    EXPECT_GT(pPet->AddCommand(&attack), 0);
    std::vector<int> kinds;
    for (const CommandInfo& c : pPet->GetCommandQueue()) kinds.push_back(c.iType);
    EXPECT_EQ(kinds, (std::vector<int>{7, 7, 19, 19}));
    // Kind 3 removes the first one whatever it is.
    CommandInfo move = MakeCommand(3);
    // The front 7 is dropped although it is of another kind, and the 3 is appended: 7, 19, 19, 3.
    pPet->AddCommand(&move);
    kinds.clear();
    for (const CommandInfo& c : pPet->GetCommandQueue()) kinds.push_back(c.iType);
    EXPECT_EQ(kinds, (std::vector<int>{7, 19, 19, 3}));
    // A stage action without force is refused while commands wait.
    CommandInfo stage = MakeCommand(PETCMD_STAGEACTION);
    EXPECT_EQ(pPet->AddCommand(&stage), 0);
    EXPECT_EQ(pPet->AddCommand(nullptr), 0);
    // Kind 6 becomes the current command without joining the queue.
    CommandInfo skill = MakeCommand(PETCMD_SKILLACTION);
    EXPECT_GT(pPet->AddCommand(&skill), 0);
    EXPECT_EQ(pPet->GetCommandQueue().size(), 4u);
    EXPECT_EQ(pPet->GetCommand().iType, PETCMD_SKILLACTION);
}

// Three jumps are refused without a packet: onto another role, onto a blocked cell and onto the
// creature's own cell. The jump to (17, 16) shows that a free cell does work.
TEST_F(PetTest, JumpingOntoARoleOrABlockedCellSendsNothing) {
    CPet* pPet = Pet(kPetId, true);
    Player(kOtherId, 15, 15);
    m_map.SetCellBlock(16, 16, 1);
    SentPackets();
    m_received.clear();
    pPet->JumpTo(15, 15);
    pPet->JumpTo(16, 16);
    pPet->JumpTo(12, 12);
    EXPECT_TRUE(SentOfType(1010).empty());
    EXPECT_EQ(pPet->GetPosX(), 12);
    pPet->JumpTo(17, 16);
    const auto sent = SentOfType(1010);
    ASSERT_EQ(sent.size(), 1u);
    // The id is at offset 8, followed by the cell's x and y as 16-bit values; the action number is
    // at offset 24.
    testkit::PacketReader r(sent[0]);
    r.Seek(8);
    EXPECT_EQ(r.U32(), kPetId);
    EXPECT_EQ(r.U16(), 17);
    EXPECT_EQ(r.U16(), 16);
    r.Seek(24);
    EXPECT_EQ(r.U16(), 9546);
    // The creature moves at once and does not wait for an answer.
    EXPECT_EQ(pPet->GetPosX(), 17);
}

// The commands are placed directly as the current one, so that a single ProcessCommand call runs
// their first step. The target is two cells away, within the attack range.
TEST_F(PetTest, OwnCreaturesSendTheirAttacksWalksAndFacing) {
    CPet* pPet = Pet(kPetId, true);
    Player(kOtherId, 14, 12);
    SentPackets();
    m_received.clear();
    // Kind 8 at step 0: a melee interaction of kind 2.
    CommandInfo attack = MakeCommand(PETCMD_ATTACK);
    attack.idTarget = kOtherId;
    pPet->m_Info.cmdProc = attack;
    pPet->ProcessCommand();
    // Kind 26 at step 0: a ranged interaction of kind 25, and kind 8 after.
    CommandInfo ranged = MakeCommand(PETCMD_RANGED);
    ranged.idTarget = kOtherId;
    pPet->m_Info.cmdProc = ranged;
    pPet->ProcessCommand();
    std::vector<uint16_t> kinds;
    // Both interactions share one layout: the creature's id at offset 8, the target's at 12 and
    // the interaction kind at 20.
    for (const std::string& p : SentOfType(CMsgInteract::MSG_TYPE)) {
        testkit::PacketReader r(p);
        r.Seek(8);
        EXPECT_EQ(r.U32(), kPetId);
        EXPECT_EQ(r.U32(), kOtherId);
        r.Seek(20);
        kinds.push_back(r.U16());
    }
    EXPECT_EQ(kinds, (std::vector<uint16_t>{INTERACT_MELEEATTACK, INTERACT_RANGEDATTACK}));
    // The ranged command has turned itself into a plain attack after sending its packet.
    EXPECT_EQ(pPet->GetCommand().iType, PETCMD_ATTACK);

    // Facing a cell sends action 9528.
    m_received.clear();
    pPet->FaceCell(12, 20);
    const auto faced = SentOfType(1010);
    ASSERT_EQ(faced.size(), 1u);
    testkit::PacketReader r(faced[0]);
    r.Seek(16);
    // Offset 16 holds the direction, compared with the one the creature has taken on by now.
    EXPECT_EQ(r.U16(), pPet->GetDir());
    r.Seek(24);
    EXPECT_EQ(r.U16(), 9528);
}

// Checks that a ranged attack also leaves one deferred effect, from the creature to its target, on
// the map selected in the map manager. The test therefore makes a map of its own, selects it and
// puts both roles there.
TEST_F(PetTest, ARangedAttackFliesAnArrowOnTheCurrentMap) {
    CGameMap* pMap = new CGameMap;
    // The grid has to cover the cells used below, (12, 12) and (14, 12).
    pMap->ResetGrid(40, 40);
    const int hMap = GetGameMapManager()->AddMap(pMap);
    const int hBefore = SelectCurrentMap(hMap);
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    CPet* pPet = CreatePet(kPetId, kPetType, 7700901);
    pPet->SetMasterId(g_objHero.GetID());
    pSet->AddPlayer(pPet, 12, 12);
    pPet->CRole::SetCellPos(12, 12);
    g_objHero.AddPetRole(pPet, 0);
    CPlayer* pTarget = new CPlayer;
    pTarget->SetID(kOtherId);
    pSet->AddPlayer(pTarget, 14, 12);
    pTarget->CRole::SetCellPos(14, 12);
    CommandInfo ranged = MakeCommand(PETCMD_RANGED);
    ranged.idTarget = kOtherId;
    ranged.nData = 3;
    pPet->m_Info.cmdProc = ranged;
    pPet->ProcessCommand();
    EXPECT_EQ(SentOfType(CMsgInteract::MSG_TYPE).size(), 1u);
    ASSERT_EQ(pMap->GetDeferredCount(), 1);
    EXPECT_EQ(pMap->GetDeferred(0)->GetSenderId(), kPetId);
    EXPECT_EQ(pMap->GetDeferred(0)->GetTargetId(), kOtherId);
    // The order matters: the hero lets go of the creature before it is deleted, and the earlier
    // map is selected again before this one is removed. Otherwise the global hero or the manager
    // would keep pointing at something gone.
    g_objHero.RemovePetRole(kPetId);
    pSet->DelPlayer(kPetId, TRUE, TRUE);
    pSet->DelPlayer(kOtherId, TRUE, TRUE);
    SelectCurrentMap(hBefore);
    GetGameMapManager()->DelMap(hMap);
}

// The packet's direction byte is the direction plus 8 times a random number from 0 to 30:
// direction 3 and random 10 give 83. With directions 0 to 7 the largest value is 247, so it still
// fits one byte.
TEST_F(PetTest, WalkStepsSendTheDirectionWithARandomUpperPart) {
    // A walk step plays action 14 or 15, a move to a cell 16 or 17.
    struct Case {
        int nKind;
        int nFirst, nSecond;
    };
    for (const Case& c : {Case{_COMMAND_MOVETO, 14, 15}, Case{_COMMAND_HEROPATH, 16, 17}}) {
        CPet* pPet = Pet(kPetId + static_cast<OBJID>(m_pets.size()), true);
        SentPackets();
        m_received.clear();
        CommandInfo walk = MakeCommand(c.nKind);
        walk.posTarget = CMyPos{15, 12};
        pPet->m_Info.cmdProc = walk;
        srand(7);
        // Draws the number in advance; seeding again with 7 makes ProcessCommand draw the same
        // one. This holds as long as the direction's random part is the first draw inside that
        // call.
        const int nRandom = rand() % 31;
        srand(7);
        pPet->ProcessCommand();
        // Either action of the pair is accepted, because the test does not fix which one a step
        // plays.
        ASSERT_TRUE(pPet->IsStatusEqual(c.nFirst) || pPet->IsStatusEqual(c.nSecond)) << c.nKind;
        const auto walks = SentOfType(3005);
        ASSERT_EQ(walks.size(), 1u) << c.nKind;
        testkit::PacketReader r(walks[0]);
        r.Seek(8);
        EXPECT_EQ(r.U32(), pPet->GetID());
        // The packet carries the cell the step starts from, (12, 12), and not the target (15, 12).
        EXPECT_EQ(r.U16(), 12);
        EXPECT_EQ(r.U16(), 12);
        EXPECT_EQ(r.U8(), pPet->GetDir() + 8 * nRandom) << c.nKind;
        if (c.nKind == _COMMAND_MOVETO) {
            EXPECT_EQ(r.U8(), 0) << "mode 0";
        }
    }
}

// The same attack that sends a packet for the hero's own creature sends none here, since Pet was
// called with false and the creature is not his.
TEST_F(PetTest, OtherPlayersCreaturesSendNothing) {
    CPet* pPet = Pet(kPetId, false);
    Player(kOtherId, 14, 12);
    SentPackets();
    m_received.clear();
    CommandInfo attack = MakeCommand(PETCMD_ATTACK);
    attack.idTarget = kOtherId;
    pPet->m_Info.cmdProc = attack;
    pPet->ProcessCommand();
    EXPECT_TRUE(SentOfType(CMsgInteract::MSG_TYPE).empty());
}

TEST_F(PetTest, TheGhostStatusFadesAndRevivesTheHerosCreature) {
    CPet* pPet = Pet(kPetId, true);
    pPet->SetARGB(0xff102030);
    // The second argument tells the change: 1 sets the ghost status, which fades the creature and
    // posts 1166; 2 ends it, which restores the colour, adds the effect and posts 1167.
    pPet->OnStatusChange(StatusMask(66), 1);
    EXPECT_EQ(pPet->m_dwARGB, 0x66102030u);
    EXPECT_EQ(CountCommands(1166), 1u);
    pPet->OnStatusChange(StatusMask(66), 2);
    EXPECT_EQ(pPet->m_dwARGB, 0xff102030u);
    EXPECT_TRUE(pPet->GetBodyEffect().Test("baby_d10"));
    EXPECT_EQ(CountCommands(1167), 1u);
    // Kept transparency leaves the colour; another mask does nothing.
    pPet->SetKeepTransparency(1);
    pPet->OnStatusChange(StatusMask(66), 1);
    EXPECT_EQ(pPet->m_dwARGB, 0xff102030u);
    pPet->OnStatusChange(StatusMask(65), 1);
    // The count runs over the whole test: one from the first fading and one from the fading with
    // kept transparency. Keeping the colour does not hold back the command, while mask 65 adds
    // none.
    EXPECT_EQ(CountCommands(1166), 2u);
}

// The table maps skill 700 to motion 1234. The owner passes the notice to creatures whose master
// id is his, so the creature, made as nobody's own, is given one here. Skill 701 has no row.
TEST_F(PetTest, TheOwnersNoticePlaysTheSkillActionOnItsCreatures) {
    m_folder.Write("data/roledata/53.tsv", "Action\tMotion\n700\t1234\n");
    platform::data::ReloadDataLibraries();
    CPlayer* pOwner = Player(kOtherId, 14, 12);
    CPet* pPet = Pet(kPetId, false);
    pPet->SetMasterId(kOtherId);
    pOwner->NotifyOwnCreatures(700, 3);
    EXPECT_EQ(pPet->GetCommand().iType, PETCMD_SKILLACTION);
    EXPECT_EQ(pPet->GetCommand().nData, 1234) << "the skill's motion";
    EXPECT_EQ(pPet->GetCommand().nDir, 3);
    // A skill without a motion puts the creature back to its stand.
    pOwner->NotifyOwnCreatures(701, 3);
    EXPECT_EQ(pPet->GetCommand().iType, PETCMD_STAND);
}

TEST_F(PetTest, RestoringTheItemsLifeKeepsAGhostsValueOrFillsTheLife) {
    // The item carries the id 7700901 that links it to the creature; 90 is its maximum life and 10
    // its present one.
    CItem* pItem = testkit::PutInPackage(7700901, 1070011u);
    pItem->m_dwOrigAmountLimit = 90;
    pItem->m_dwData2 = 10;
    CPet* pPet = Pet(kPetId, true);
    // The creature is alive, so the 44 is ignored: the life goes from 10 to 90 and no command is
    // posted.
    pPet->RestoreItemLife(44);
    EXPECT_EQ(pItem->m_dwData2, 90u) << "a living creature gets its maximum life";
    EXPECT_EQ(CountCommands(1130), 0u);
    pPet->AddStatus(StatusMask(66));
    // With status 66 set the same call stores the 44 as the ghost value instead and posts command
    // 1130.
    pPet->RestoreItemLife(44);
    EXPECT_EQ(pItem->m_dwGhostValue, 44u);
    EXPECT_EQ(CountCommands(1130), 1u);
    // The packages belong to the global hero, so the item has to be removed for later tests.
    g_objHero.ClearPackages();
}

}  // namespace
