// Received attacks: floating numbers in the convention's colours, reactions,
// queued hurts and life losses; unknown senders and targets; the hero's own
// attack and its combo steps; magic, knock-back and ranged attacks.
#include <gtest/gtest.h>

#include <string>

#include "effects/MagicEffect.h"
#include "map/MagicEffectList.h"
#include "tests/src/messages/InteractTestKit.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

using namespace interactkit;

// The tests send attack packets through Run and read the outcome from the roles: their latest
// floating number, the command given, the delayed commands, the effects and the life. The hero
// reacts at once, while the other roles mostly get their reaction through a delayed command, so
// the two are read in different ways. Since the hero is a global object, a test first sets its
// motion, clears its command queue and drops old numbers and effects where those would hide the
// result. The fixture adds nothing to the kit's own and only gives these tests their name.
class MsgInteractTest : public InteractTest {};

// Sends one melee message per row from the same player to different targets. It separates what the
// hero shows at once from what other roles queue, and checks when life is taken.
TEST_F(MsgInteractTest, MeleeShowsNumbersReactionsAndLifeByTarget) {
    struct Case {
        const char* name;
        OBJID target;
        DWORD damage;
        DWORD flags;
        DWORD colour;
        // Not compared in the hero's rows, where it stands at 0.
        DWORD lifeAfter;     // other roles: life 300 before
        int reaction;        // the motion given (hero) or queued (others); 0: none
        const char* effect;  // added to the target's effect set
    };
    // Damage 0 is a miss with motion 97, anything above it a hit with motion 98. Life stops at 0
    // when 500 meets 300, and 40 leaves 260. The last row keeps 300 because that player is not the
    // hero's target. Flag value 4 replaces the hero's motion by an effect, while value 1 adds an
    // effect to the motion.
    const Case cases[] = {
        {"hero missed", kHeroId, 0, 0, 0xffff00, 0, 97, nullptr},
        {"hero hit", kHeroId, 50, 0, 0xff0000, 0, 98, nullptr},
        {"hero hit, flag bit 2", kHeroId, 50, 4, 0xff0000, 0, 0, "harm1"},
        {"hero hit, flag bit 0", kHeroId, 50, 1, 0xff0000, 0, 98, "defshareget"},
        {"monster missed", kMonsterId, 0, 0, 0xffff00, 300, 97, nullptr},
        {"monster hit above its life", kMonsterId, 500, 0, 0xffff00, 0, 98, nullptr},
        {"monster hit", kMonsterId, 40, 0, 0xffff00, 260, 98, nullptr},
        {"monster-kind role hit", kBlueMonsterId, 40, 0, 255, 260, 98, nullptr},
        {"player hit, not the hero's target", kOtherPlayerId, 40, 0, 0xffff00, 300, 98, nullptr},
    };
    for (const Case& c : cases) {
        CPlayer* pSender = AddViewed(kPlayerId, 11, 12);
        AddViewed(kMonsterId, 12, 12, 401);
        AddViewed(kBlueMonsterId, 12, 13, 150);
        AddViewed(kOtherPlayerId, 13, 13);
        ASSERT_NE(pSender, nullptr) << c.name;
        CHero& hero = g_objHero;
        // The other roles are added anew in each row, but the hero stays. Without this reset a row
        // could read the command, number or effect of the row before.
        hero.m_Info.cmdProc = MakeCommand(_COMMAND_STAND);
        hero.m_deqCmd.clear();
        hero.m_objNumber[0].Clear();
        hero.m_objEffect.Clear();
        const DWORD now = m_clock.Now();
        Run(Interact(INTERACT_MELEEATTACK, kPlayerId, c.target, c.damage, c.flags));
        CPlayer* pTarget = Role(c.target);
        ASSERT_NE(pTarget, nullptr) << c.name;
        const FloatingNumRecord* pNumber = LastFloat(*pTarget);
        ASSERT_NE(pNumber, nullptr) << c.name;
        EXPECT_EQ(pNumber->nValue, static_cast<int>(c.damage)) << c.name;
        EXPECT_EQ(pNumber->dwColor, c.colour) << c.name;
        // The lower bound is included and the upper one is not, so the offset runs from -30 to 29.
        EXPECT_GE(pNumber->nRandOffsetX, -30) << c.name;  // a random range of 30
        EXPECT_LT(pNumber->nRandOffsetX, 30) << c.name;
        if (c.target == kHeroId) {
            EXPECT_EQ(pNumber->nParam, 300) << c.name;
            const CommandInfo cmd = Given(hero);
            if (c.reaction) {
                EXPECT_EQ(cmd.iType, _COMMAND_ACTION) << c.name;
                EXPECT_EQ(cmd.nData, c.reaction) << c.name;
            } else {
                // With no motion expected the test checks just that no action command was given,
                // since the hero may hold some other command.
                EXPECT_NE(cmd.iType, _COMMAND_ACTION) << c.name;
            }
            // Being attacked makes the sender the hero's attack target; the other roles are
            // checked for the same below.
            EXPECT_EQ(hero.m_idAttackTarget, kPlayerId) << c.name;
        } else {
            EXPECT_EQ(pTarget->GetLife(), c.lifeAfter) << c.name;
            const CDelayedCommand* pHurt = LastDelayed(*pTarget);
            ASSERT_NE(pHurt, nullptr) << c.name;
            EXPECT_EQ(pHurt->cmd.iType, _COMMAND_ACTION) << c.name;
            EXPECT_EQ(pHurt->cmd.nData, c.reaction) << c.name;
            // No weapon record: 200 ms.
            EXPECT_EQ(pHurt->dwDue, now + 200) << c.name;
            // The number carries the same delay as the queued hurt, so the two appear together;
            // for the hero the value is 300 instead.
            EXPECT_EQ(pNumber->nParam, 200) << c.name;
            EXPECT_EQ(pTarget->m_idAttackTarget, kPlayerId) << c.name;
        }
        if (c.effect) {
            EXPECT_TRUE(pTarget->m_objEffect.Test(c.effect)) << c.name;
        }
        // Both roles are in view, so the message has no reason to ask the server for either.
        EXPECT_TRUE(Queries().empty()) << c.name;
        for (OBJID id : {kPlayerId, kMonsterId, kBlueMonsterId, kOtherPlayerId})
            GetGameMap()->GetPlayerSet()->DelPlayer(id, TRUE, TRUE);
    }
}

// Completes the last row of the table above: a player does lose life once it is the hero's locked
// target, 300 - 70 = 230.
TEST_F(MsgInteractTest, TheHerosTargetLosesLifeUnlessFoundThroughALink) {
    AddViewed(kMonsterId, 11, 12, 401);
    CPlayer* pPlayer = AddViewed(kOtherPlayerId, 13, 13);
    g_objHero.m_idLockTarget = kOtherPlayerId;
    Run(Interact(INTERACT_MELEEATTACK, kMonsterId, kOtherPlayerId, 70));
    EXPECT_EQ(pPlayer->GetLife(), 230u);
    // An id the hero pairs with the player reaches it, but takes no life.
    g_objHero.SetLinkedRoleId(5555, kOtherPlayerId);
    // 5555 is no role in view; the link leads to the player. The number and a second hurt are
    // expected, but life must stay at 230.
    Run(Interact(INTERACT_MELEEATTACK, kMonsterId, 5555, 70));
    EXPECT_EQ(pPlayer->GetLife(), 230u);
    EXPECT_EQ(LastFloat(*pPlayer)->nValue, 70);
    // One queued hurt for each message, the one through the link included.
    EXPECT_EQ(pPlayer->m_listDelayed.size(), 2u);
}

// The sender's weapon decides the delay, the effect and the sound of the hurt, with one set for a
// hit and another for a miss. A hit of 30 waits 450 ms and a miss 120 ms.
TEST_F(MsgInteractTest, HurtDelayAndEffectNamesComeFromTheWeaponRecord) {
    CPlayer* pSender = AddViewed(kPlayerId, 11, 12);
    pSender->m_Info.idRWeapon = 410003;
    CPlayer* pTarget = AddViewed(kMonsterId, 12, 12, 401);
    const DWORD now = m_clock.Now();
    Run(Interact(INTERACT_MELEEATTACK, kPlayerId, kMonsterId, 30));
    const CDelayedCommand* pHit = LastDelayed(*pTarget);
    ASSERT_NE(pHit, nullptr);
    EXPECT_EQ(pHit->dwDue, now + 450);
    EXPECT_EQ(pHit->strEffect, "hit1");
    EXPECT_EQ(pHit->strSound, "hit2");
    EXPECT_EQ(LastFloat(*pTarget)->nParam, 450);
    Run(Interact(INTERACT_MELEEATTACK, kPlayerId, kMonsterId, 0));
    // The miss is due earlier than the hit still waiting, yet it is the one returned: the last
    // entry is the one queued last, not the one due last.
    const CDelayedCommand* pMiss = LastDelayed(*pTarget);
    EXPECT_EQ(pMiss->dwDue, now + 120);
    EXPECT_EQ(pMiss->strEffect, "miss1");
    EXPECT_EQ(pMiss->strSound, "miss2");
}

TEST_F(MsgInteractTest, HitEffectsOfTheSenderAndAnEffectAlreadyShown) {
    CPlayer* pWolf = AddViewed(kMonsterId, 11, 12, 401);
    CPlayer* pPlayer = AddViewed(kPlayerId, 12, 12);
    // This profession value selects the effect "blade_hit" that is expected from the player's hit
    // below.
    pPlayer->SetProfession(10);
    CPlayer* pTarget = AddViewed(kBlueMonsterId, 12, 13, 150);
    ASSERT_NE(pWolf, nullptr);
    // A monster's hit shows its role-type hit effect.
    Run(Interact(INTERACT_MELEEATTACK, kMonsterId, kBlueMonsterId, 10));
    EXPECT_TRUE(pTarget->m_objEffect.Test("wolfbite"));
    // A player's hit of kind 1 shows table 5's effect of its class value.
    Run(Interact(INTERACT_MELEEATTACK, kPlayerId, kBlueMonsterId, 10));
    EXPECT_TRUE(pTarget->m_objEffect.Test("blade_hit"));
    // An effect flag whose effect is already there ends the message first.
    pTarget->m_objEffect.Clear();
    // The effect of flag value 4 is put in place beforehand. The set was cleared first, because
    // "blade_hit" from the hit above would otherwise still be found.
    pTarget->m_objEffect.Add("harm1");
    Run(Interact(INTERACT_MELEEATTACK, kPlayerId, kBlueMonsterId, 10, 4));
    EXPECT_FALSE(pTarget->m_objEffect.Test("blade_hit"));
    // The once text of a kind-240 role.
    CPlayer* pTotem = AddViewed(kNpcId, 13, 12, 240);
    Run(Interact(INTERACT_MELEEATTACK, kPlayerId, kNpcId, 5));
    Run(Interact(INTERACT_MELEEATTACK, kPlayerId, kNpcId, 5));
    // Goes through all numbers of the role, since the damage numbers stand in the same list. Two
    // hits were made, but the text with kind 8 and value 10 may be there once.
    int nOnce = 0;
    for (int i = 0; i < pTotem->m_objNumber[0].GetAmount(); ++i)
        nOnce += pTotem->m_objNumber[0].Get(i)->nKind == 8 && pTotem->m_objNumber[0].Get(i)->nValue == 10;
    EXPECT_EQ(nOnce, 1);
    EXPECT_TRUE(pTotem->IsMarkShown());
}

// Notice 3806 is posted for fights between the hero and a player. Its value tells the side: 0 when
// the hero attacks, 1 when the hero is attacked. Monsters on either side give none, and for magic
// it depends on the magic type.
TEST_F(MsgInteractTest, TheCombatNoticeByRoleClassAndMagicType) {
    AddViewed(kOtherPlayerId, 12, 12);
    AddViewed(kMonsterId, 13, 12, 401);
    struct Case {
        const char* name;
        std::string packet;
        std::vector<std::pair<DWORD, DWORD>> posted;
    };
    const Case cases[] = {
        {"the hero hits a player", Interact(INTERACT_MELEEATTACK, kHeroId, kOtherPlayerId, 3), {{3806, 0}}},
        {"a player hits the hero", Interact(INTERACT_MELEEATTACK, kOtherPlayerId, kHeroId, 3), {{3806, 1}}},
        {"a monster hits the hero", Interact(INTERACT_MELEEATTACK, kMonsterId, kHeroId, 3), {}},
        {"the hero hits a monster", Interact(INTERACT_MELEEATTACK, kHeroId, kMonsterId, 3), {}},
        {"a harmful magic", MagicInteract(INTERACT_MAGICATTACK, kOtherPlayerId, kHeroId, 1001, 0), {{3806, 1}}},
        {"a harmless magic", MagicInteract(INTERACT_MAGICATTACK, kOtherPlayerId, kHeroId, 1002, 0), {}},
        {"a listed magic", MagicInteract(INTERACT_MAGICATTACK, kOtherPlayerId, kHeroId, 7001, 0), {}},
    };
    for (const Case& c : cases) {
        ClearPosted();
        Run(c.packet);
        // Other commands may be posted by the same attack, so only the pairs with 3806 are
        // compared.
        std::vector<std::pair<DWORD, DWORD>> notices;
        for (const auto& p : Posted())
            if (p.first == 3806) notices.push_back(p);
        EXPECT_EQ(notices, c.posted) << c.name;
    }
}

TEST_F(MsgInteractTest, AnUnknownSenderIsAskedForOnceAndTheRestApplies) {
    CPlayer* pTarget = AddViewed(kMonsterId, 12, 12, 401);
    Run(Interact(INTERACT_MELEEATTACK, 1000999, kMonsterId, 25));
    const std::vector<SentAction> sent = SentActions();
    // Must hold before the first element is read, and it also shows that a single request went
    // out.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, actionQueryPlayer);
    EXPECT_EQ(sent[0].id, kHeroId);
    // The request is made in the hero's name, and the missing role's id travels in the data field.
    EXPECT_EQ(sent[0].data, 1000999u);
    // The attack is not held back until the answer comes: 300 - 25 = 275, and the target already
    // records the unknown id as its attacker.
    EXPECT_EQ(pTarget->GetLife(), 275u);
    EXPECT_EQ(LastFloat(*pTarget)->nValue, 25);
    EXPECT_EQ(pTarget->m_idAttackTarget, 1000999u);
}

TEST_F(MsgInteractTest, AnUnknownTargetIsTriedThroughTheLinkThenAmongThePets) {
    AddViewed(kMonsterId, 12, 12, 401);
    // A pet the hero has that is not in view: its attacker becomes the hero's target.
    CPlayer* pPet = new CPlayer;
    pPet->SetID(kPetId);
    g_objHero.AddPetRole(pPet, 0);
    Run(Interact(INTERACT_MELEEATTACK, kMonsterId, kPetId, 9));
    EXPECT_EQ(g_objHero.m_idAttackTarget, kMonsterId);
    // Taken from the hero first, so that the hero holds no pointer to the deleted role.
    g_objHero.RemovePetRole(kPetId);
    delete pPet;
    // Neither: nothing on the target side.
    g_objHero.SetAttackTarget(0);
    Run(Interact(INTERACT_MELEEATTACK, kMonsterId, 777777, 9));
    EXPECT_EQ(g_objHero.m_idAttackTarget, 0u);
}

// When the attack is already marked as shown, the message only uses up the mark: no motion is
// given and the combo step returns to 0. The pet is still sent at the target.
TEST_F(MsgInteractTest, TheHerosOwnAttackIsNotPlayedTwice) {
    CHero& hero = g_objHero;
    CPlayer* pPet = AddPet();
    ASSERT_NE(pPet, nullptr);
    AddViewed(kMonsterId, 12, 12, 401);
    hero.SetProfession(10);
    hero.SetPetTarget(kMonsterId);
    hero.SetAttackShown(TRUE);
    // Any step other than 0 would do; it makes the reset to 0 visible.
    hero.SetComboStep(2);
    hero.m_Info.cmdProc = MakeCommand(_COMMAND_STAND);
    hero.m_deqCmd.clear();
    Run(Interact(INTERACT_MELEEATTACK, kHeroId, kMonsterId, 10));
    EXPECT_FALSE(hero.IsAttackShown());
    EXPECT_EQ(hero.GetComboStep(), 0);
    EXPECT_EQ(Given(hero).iType, _COMMAND_STAND);
    EXPECT_EQ(pPet->m_idAttackTarget, kMonsterId);
}

TEST_F(MsgInteractTest, TheBlockingFlagAndThePendingFlagOfTheHero) {
    CHero& hero = g_objHero;
    AddViewed(kPlayerId, 11, 12);
    AddViewed(kMonsterId, 12, 12, 401);
    // The hero shows a hit, but not while its blocking flag is set.
    hero.m_Info.cmdProc = MakeCommand(_COMMAND_STAND);
    hero.m_deqCmd.clear();
    hero.m_objNumber[0].Clear();
    hero.m_objEffect.Clear();
    // Puts the hero in a motion that is not an attack, which the next line confirms.
    hero.m_Info.nAction = hero.GetRoleData(8);
    ASSERT_FALSE(hero.IsInAttackMotion());
    Run(Interact(INTERACT_MELEEATTACK, kPlayerId, kHeroId, 50));
    EXPECT_EQ(1, hero.m_objNumber[0].GetAmount());
    hero.m_bBlocking = TRUE;
    Run(Interact(INTERACT_MELEEATTACK, kPlayerId, kHeroId, 50));
    // Still the one number of the first hit: while the flag is set, the second hit adds none.
    EXPECT_EQ(1, hero.m_objNumber[0].GetAmount());
    hero.m_bBlocking = FALSE;
    // The hero's own attack posts 4145 only while the auto-run mark is set.
    Commands();
    // Drops the commands collected so far, so that the counts of 4145 below start from none.
    m_commands.clear();
    Run(Interact(INTERACT_MELEEATTACK, kHeroId, kMonsterId, 10));
    EXPECT_EQ(0u, CountCommands(4145));
    // Panel value 1 is the mark; the same attack is then sent again and posts the command once.
    hero.SetPanelValue(1);
    Run(Interact(INTERACT_MELEEATTACK, kHeroId, kMonsterId, 10));
    EXPECT_EQ(1u, CountCommands(4145));
    hero.SetPanelValue(0);
}

// For class values 10 and 30 the motion is 118 plus the step before the attack, and the step then
// moves on through 0, 1 and 2. Step 0 plays 118 and becomes 1; step 2 plays 120 and becomes 0, so
// the fourth attack plays 118 again.
TEST_F(MsgInteractTest, ComboStepsRunForClassValuesTenAndThirty) {
    CHero& hero = g_objHero;
    AddPet();
    AddViewed(kMonsterId, 12, 12, 401, 100000);
    for (DWORD dwClass : {10u, 30u}) {
        hero.SetProfession(static_cast<int>(dwClass));
        hero.SetComboStep(0);
        std::vector<int> steps, motions;
        for (int i = 0; i < 4; ++i) {
            hero.SetPetTarget(kMonsterId);
            // Takes the hero out of the attack motion before each message, since an attack that
            // arrives during one plays nothing and leaves the step alone.
            hero.m_Info.nAction = 100;
            hero.m_Info.cmdProc = MakeCommand(_COMMAND_STAND);
            hero.m_deqCmd.clear();
            Run(Interact(INTERACT_MELEEATTACK, kHeroId, kMonsterId, 1));
            motions.push_back(Given(hero).nData);
            steps.push_back(hero.GetComboStep());
        }
        EXPECT_EQ(motions, (std::vector<int>{118, 119, 120, 118})) << dwClass;
        EXPECT_EQ(steps, (std::vector<int>{1, 2, 0, 1})) << dwClass;
    }
    // Other classes: a random attack motion, no step.
    hero.SetProfession(20);
    hero.SetComboStep(0);
    // The motion is picked at random, so several attacks are made and just the range from 118 to
    // 120 is checked.
    for (int i = 0; i < 6; ++i) {
        hero.m_Info.nAction = 100;
        hero.m_Info.cmdProc = MakeCommand(_COMMAND_STAND);
        hero.m_deqCmd.clear();
        Run(Interact(INTERACT_MELEEATTACK, kHeroId, kMonsterId, 1));
        EXPECT_GE(Given(hero).nData, 118);
        EXPECT_LE(Given(hero).nData, 120);
        EXPECT_EQ(hero.GetComboStep(), 0);
    }
    // A hero already in an attack motion plays nothing and keeps its step.
    hero.SetProfession(10);
    hero.SetComboStep(1);
    // 119 is one of the attack motions, so the coming message finds the hero busy.
    hero.m_Info.nAction = 119;
    hero.m_Info.cmdProc = MakeCommand(_COMMAND_STAND);
    hero.m_deqCmd.clear();
    Run(Interact(INTERACT_MELEEATTACK, kHeroId, kMonsterId, 1));
    EXPECT_EQ(Given(hero).iType, _COMMAND_STAND);
    EXPECT_EQ(hero.GetComboStep(), 1);
    // An attack-motion override plays table 81's motion.
    hero.m_Info.nAction = 100;
    // Overrides the combo: class value 10 and step 1 would otherwise choose a motion from 118 to
    // 120, but 777 is expected.
    hero.m_nAttackMotionOverride = 3;
    Run(Interact(INTERACT_MELEEATTACK, kHeroId, kMonsterId, 1));
    EXPECT_EQ(Given(hero).nData, 777);
    // Must go back to 0, or the hero's attacks in later tests would keep playing the override.
    hero.m_nAttackMotionOverride = 0;
}

TEST_F(MsgInteractTest, TheMagicDirectionIsTheMapDirectionPlusOneModuloSeven) {
    CPlayer* pCaster = AddViewed(kMonsterId, 10, 10, 401);
    struct Case {
        int x, y;
    };
    // These cells lie in the eight different directions around the caster on 10,10, at distances
    // of 2 or 4.
    const Case cells[] = {{12, 12}, {10, 14}, {8, 10}, {12, 8}, {10, 6}, {6, 6}, {6, 14}, {14, 10}};
    for (const Case& c : cells) {
        AddViewed(kOtherPlayerId, c.x, c.y);
        // Removes the cast queued by the row before, so that the command read below is this row's.
        pCaster->m_deqCmd.clear();
        Run(MagicInteract(INTERACT_MAGICATTACK, kMonsterId, kOtherPlayerId, 1001, 0));
        const int nMapDir = GetGameMap()->GetDirection(10, 10, c.x, c.y);
        const CommandInfo cmd = Given(*pCaster);
        EXPECT_EQ(cmd.iType, 6) << c.x << "," << c.y;
        // The remainder is taken by 7 and not by 8: map direction 5 gives 6, 6 gives 0 and 7 gives
        // 1. The result therefore does not reach 7.
        EXPECT_EQ(cmd.nDir, (nMapDir + 1) % 7) << c.x << "," << c.y;
        EXPECT_TRUE(pCaster->m_objEffect.Test("castfx"));
        GetGameMap()->GetPlayerSet()->DelPlayer(kOtherPlayerId, TRUE, TRUE);
    }
    // A player caster plays nothing; an unknown magic does nothing.
    CPlayer* pPlayer = AddViewed(kPlayerId, 11, 11);
    pPlayer->m_Info.cmdProc = MakeCommand(_COMMAND_STAND);
    Run(MagicInteract(INTERACT_MAGICATTACK, kPlayerId, kHeroId, 1001, 0));
    EXPECT_EQ(Given(*pPlayer).iType, _COMMAND_STAND);
    pCaster->m_deqCmd.clear();
    // The standing command acts as a marker: if the unknown magic 4444 gave the caster anything,
    // it would be replaced.
    pCaster->m_Info.cmdProc = MakeCommand(_COMMAND_STAND);
    Run(MagicInteract(INTERACT_MAGICATTACK, kMonsterId, kHeroId, 4444, 0));
    EXPECT_EQ(Given(*pCaster).iType, _COMMAND_STAND);
    // The hero's own cast: the busy time is the record's three timings.
    Run(MagicInteract(INTERACT_MAGICATTACK, kHeroId, kMonsterId, 1001, 0));
    EXPECT_EQ(g_objHero.m_dwMagicBusyTime, 600u);
}

// A knock-back carries damage, direction and mode in one word. The test covers the hero on and off
// the message's cell, a direction that does not push and one that wraps round to 0.
TEST_F(MsgInteractTest, KnockBackSplitsItsDataWord) {
    CHero& hero = g_objHero;
    CPlayer* pAttacker = AddViewed(kMonsterId, 14, 14, 401);
    // Damage takes the low 24 bits, the direction the next four and the mode the top four:
    // data(40, 2, 1) is 0x12000028. A direction above 15 would run into the mode.
    const auto data = [](DWORD damage, DWORD dir, DWORD mode) { return damage | (dir << 24) | (mode << 28); };
    // The hero on the message cell is pushed here.
    Run(Interact(INTERACT_KNOCKBACK, kMonsterId, kHeroId, data(40, 2, 1), 0, 10, 12));
    // The hero stands on 10,12, the message's cell, so the push moves it one step in direction 2
    // from there.
    EXPECT_EQ(hero.GetServerPos().x, 10 + _DELTA_X[2]);
    EXPECT_EQ(hero.GetServerPos().y, 12 + _DELTA_Y[2]);
    EXPECT_EQ(Given(hero).nData, 129);
    EXPECT_EQ(LastFloat(hero)->nValue, 40);
    EXPECT_EQ(LastFloat(hero)->dwColor, 0xff0000u);
    EXPECT_TRUE(Sent().empty());
    // The attacker is placed before the push.
    EXPECT_EQ(pAttacker->GetPosX(), 10 - _DELTA_X[2]);
    EXPECT_EQ(pAttacker->GetPosY(), 12 - _DELTA_Y[2]);
    // Elsewhere the hero asks the server for its cell.
    Run(Interact(INTERACT_KNOCKBACK, kMonsterId, kHeroId, data(40, 3, 0), 0, 30, 31));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Reads the request by byte offset: the id at 8, then from 20 on three 16-bit values in a row,
    // the cell's x and y and the action.
    testkit::PacketReader r(sent[0]);
    r.Seek(8);
    EXPECT_EQ(r.U32(), kHeroId);
    // The hero's cell travels as the two halves of the data word.
    r.Seek(20);
    EXPECT_EQ(r.U16(), 10);
    EXPECT_EQ(r.U16(), 12);
    EXPECT_EQ(r.U16(), actionSynchro);
    // Direction index 9 modulo 15: no push; index 15 is 0 again.
    CPlayer* pTarget = AddViewed(kNpcId, 12, 12, 401);
    // Without a push the target shows the ordinary hit motion 98 instead of 129, and the attacker
    // stands on the message's cell itself. The damage counts all the same: 300 - 50 = 250.
    Run(Interact(INTERACT_KNOCKBACK, kMonsterId, kNpcId, data(50, 9, 0), 0, 13, 13));
    EXPECT_EQ(pTarget->GetLife(), 250u);
    EXPECT_EQ(Given(*pTarget).nData, 98);
    EXPECT_EQ(pAttacker->GetPosX(), 13);
    // 15 % 15 is 0, a valid direction, so this one pushes and takes a further 50.
    Run(Interact(INTERACT_KNOCKBACK, kMonsterId, kNpcId, data(50, 15, 0), 0, 13, 13));
    EXPECT_EQ(Given(*pTarget).nData, 129);
    EXPECT_EQ(Given(*pTarget).nDir, 0);
    EXPECT_EQ(pTarget->GetLife(), 200u);
    EXPECT_EQ(LastFloat(*pTarget)->dwColor, 0xffff00u);
}

// Sends the same ranged attack twice. The first starts a flying effect that carries the damage, so
// life stays at 300; the second finds the attack already shown and applies the damage at once, 300
// - 45 = 255.
TEST_F(MsgInteractTest, ARangedAttackFliesOrIsShownDirectly) {
    CHero& hero = g_objHero;
    CPlayer* pTarget = AddViewed(kMonsterId, 14, 14, 401);
    // The attack number set on the hero becomes the magic type of the effect.
    hero.m_dwRangedAttack = 5001;
    const int before = GetGameMap()->GetDeferredCount();
    Run(Interact(INTERACT_RANGEDATTACK, kHeroId, kMonsterId, 45));
    ASSERT_EQ(GetGameMap()->GetDeferredCount(), before + 1);
    const CMagicEffect* pEffect = GetGameMap()->GetDeferred(before);
    EXPECT_EQ(pEffect->GetSenderId(), kHeroId);
    EXPECT_EQ(pEffect->GetMagicType(), 5001u);
    ASSERT_EQ(pEffect->GetTargetAmount(), 1);
    EXPECT_EQ(pEffect->GetTarget(0)->idRole, kMonsterId);
    EXPECT_EQ(pEffect->GetTarget(0)->nPower, 45);
    // The target entry holds -1, so no direction is given for this target.
    EXPECT_EQ(pEffect->GetTarget(0)->nDir, -1);
    EXPECT_EQ(pTarget->GetLife(), 300u);
    // Shown already: the target reacts at once.
    hero.SetAttackShown(TRUE);
    Run(Interact(INTERACT_RANGEDATTACK, kHeroId, kMonsterId, 45));
    EXPECT_FALSE(hero.IsAttackShown());
    EXPECT_EQ(GetGameMap()->GetDeferredCount(), before + 1);
    EXPECT_EQ(pTarget->GetLife(), 255u);
    EXPECT_EQ(Given(*pTarget).nData, 98);
    // The list ends the effects once over.
    m_clock.Advance(5000);
    // Moving the clock alone does not remove the effect; the list drops it when the map is
    // processed.
    GetGameMap()->Process(0);
    EXPECT_EQ(GetGameMap()->GetDeferredCount(), 0);
}

TEST_F(MsgInteractTest, BadPacketsAreReadWithinTheirSize) {
    CPlayer* pTarget = AddViewed(kMonsterId, 12, 12, 401);
    // The complete attack would hit for 77. The two cut rows are prefixes of it, so a value read
    // beyond their end would show as lost life.
    const std::string full = Interact(INTERACT_MELEEATTACK, kPlayerId, kMonsterId, 77, 1);
    struct Case {
        const char* name;
        std::string packet;
    };
    const Case cases[] = {
        {"header only", testkit::PacketWriter(1022).Build()},
        {"cut inside the target", full.substr(0, 14)},
        {"cut before the data", full.substr(0, 24)},
        {"an unknown action", Interact(999, kPlayerId, kMonsterId, 77)},
        {"all ones", testkit::PacketWriter(1022).Bytes(std::string(28, '\xff')).Build()},
    };
    for (const Case& c : cases) {
        std::string packet = c.packet;
        if (packet.size() >= 2) {
            // The first two bytes hold the packet's length, low byte first, and a cut packet still
            // carries the old one. A length of 14 is written as 14 and 0.
            packet[0] = static_cast<char>(packet.size() & 0xff);
            packet[1] = static_cast<char>(packet.size() >> 8);
        }
        // A full message first leaves its bytes in the shared object.
        Run(Interact(INTERACT_FLOATNUMBER, 0, kMonsterId, 5));
        // Read after the priming message, so that the comparison covers the bad packet alone.
        const DWORD life = pTarget->GetLife();
        Run(packet);
        EXPECT_EQ(pTarget->GetLife(), life) << c.name;
    }
    // Only the message cut before its data was a melee attack: a miss.
    ASSERT_EQ(pTarget->m_listDelayed.size(), 1u);
    EXPECT_EQ(pTarget->m_listDelayed.back()->cmd.nData, 97);
}

}  // namespace
