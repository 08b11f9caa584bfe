// Received kills and the other interactions: PK notices, the hero's death
// line and countdown, monster kill counts, marriage proposals, soul effects,
// floating numbers and linked roles.
#include <gtest/gtest.h>

#include <string>

#include "creatures/Pet.h"
#include "effects/ImgNumCounter.h"
#include "effects/MagicEffect.h"
#include "map/MagicEffectList.h"
#include "platform/gfx/MyBitmap.h"
#include "role/RoleStatus.h"
#include "social/RequestMgr.h"
#include "tests/src/messages/InteractTestKit.h"
#include "views/CorpsWarManager.h"
#include "views/MonsterFace.h"
#include "views/PkGame.h"
#include "tests/support/ChatLines.h"

namespace {

using namespace interactkit;

// Each test builds one packet with Interact, feeds it through Run and then reads what the message
// changed in global objects: the hero, the map's role set, the monster faces, the PK game, the
// chat lines and the posted commands. Those objects outlive a test, so SetUp puts the ones used
// here back to empty and TearDown removes the map flag again. Tests with a table run its rows
// against the same objects and therefore clear or restore between rows what a row leaves behind.
// The expected numbers and texts depend on the records that the kit provides.
class MsgInteractKillTest : public InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        GetMonsterFace()->Reset();
        GetRequestMgr()->Reset();
        // The test of killed roles leaves state 0x101 set, and the kill count would carry over
        // too; both must be 0 before a test counts kills.
        GetPkGame()->SetState(0);
        GetPkGame()->ResetKills();
        GetCorpsWarManager()->Reset();
        GetGameMap()->SetFlag(0, 0);
        g_objChatMsgManager.ClearLines(1);
    }
    void TearDown() override {
        // The death-line and countdown tests end on a row with a map flag set, so the flag is
        // dropped here rather than in each test.
        GetGameMap()->SetFlag(0, 0);
        InteractTest::TearDown();
    }
    // Returns copies of the texts on one channel, in the order of the chat list, and an empty
    // vector if there are none. The inner call needs its testkit:: prefix, since the plain name
    // would find this method.
    std::vector<std::string> ChatLines(DWORD dwChannel) {
        std::vector<std::string> out;
        for (const CChatLine& line : testkit::ChatLines())
            if (line.dwChannel == dwChannel) out.push_back(line.strText);
        return out;
    }
    // Replaces the whole status of a role by a single bit. Bit n lands in word n / 32 at place n %
    // 32: 69 gives word 2, place 5, value 32. nBit must lie between 0 and 127, the range of the
    // four words.
    static void SetStatusBit(CPlayer& role, int nBit) {
        DWORD dw[4] = {};
        dw[nBit / 32] = 1u << (nBit % 32);
        // The qualified name calls CPlayer's own version even when the role passed in is the hero.
        role.CPlayer::SetStatus(dw[0], dw[1], dw[2], dw[3]);
    }
};

// Checks which notice a kill gives. A row with the status bit on the target expects the number one
// below its plain row, as 120 against 121, and a kill between two other players expects none,
// though the target still loses its life.
TEST_F(MsgInteractKillTest, KillNoticesByKillerKindAndStatus) {
    struct Case {
        const char* name;
        OBJID killer;
        OBJID target;
        bool pkStatus;  // status word 2 value 32 on the target
        std::vector<DWORD> notices;
    };
    const Case cases[] = {
        {"the hero kills a player", kHeroId, kOtherPlayerId, false, {121}},
        {"the hero kills a named player", kHeroId, kOtherPlayerId, true, {120}},
        {"a monster kills the hero", kMonsterId, kHeroId, false, {125}},
        {"a monster kills the named hero", kMonsterId, kHeroId, true, {124}},
        {"a player kills the hero", kPlayerId, kHeroId, false, {123}},
        {"a player kills the named hero", kPlayerId, kHeroId, true, {122}},
        {"a player kills another player", kPlayerId, kOtherPlayerId, false, {}},
    };
    for (const Case& c : cases) {
        AddViewed(kMonsterId, 12, 12, 401);
        CPlayer* pPlayer = AddViewed(kPlayerId, 11, 12);
        CPlayer* pOther = AddViewed(kOtherPlayerId, 13, 12);
        pPlayer->m_Info.nRoleKind = 11;
        pOther->m_Info.nRoleKind = 11;
        // Looked up after the roles are added, because the target may be one of them; the pointer
        // serves this row alone.
        CPlayer* pTarget = Role(c.target);
        ASSERT_NE(pTarget, nullptr) << c.name;
        if (c.pkStatus) SetStatusBit(*pTarget, 69);
        // Drops what adding the roles or the row before may have posted, so that the notices
        // compared belong to this kill.
        ClearPosted();
        Run(Interact(INTERACT_KILLED, c.killer, c.target, 0, 0, 10, 12));
        EXPECT_EQ(Notices(), c.notices) << c.name;
        EXPECT_EQ(pTarget->GetLife(), 0u) << c.name;
        // Setting bit 0 rewrites all four words and so takes bit 69 away again. For the hero the
        // next line then clears the rest.
        if (c.pkStatus) SetStatusBit(*pTarget, 0);
        g_objHero.CPlayer::SetStatus(0, 0, 0, 0);
        // The next row adds the same three ids again and must start with living roles that carry
        // no status.
        for (OBJID id : {kPlayerId, kMonsterId, kOtherPlayerId}) GetGameMap()->GetPlayerSet()->DelPlayer(id, TRUE, TRUE);
    }
}

// Runs one death of the hero per row and checks the line on channel 2005. The commands 1050 and
// 3608 and the move to the message's cell are expected in every row, also where no line is
// written.
TEST_F(MsgInteractKillTest, TheHerosDeathLineNamesItsKiller) {
    CPlayer* pWolf = AddViewed(kMonsterId, 12, 12, 401);
    pWolf->SetName("Wolf");
    CPlayer* pPlayer = AddViewed(kPlayerId, 11, 12);
    pPlayer->SetName("Rival");
    pPlayer->m_Info.nRoleKind = 11;
    CPlayer* pCreature = AddViewed(kCreatureId, 13, 13);
    // The creature has no name of its own here; its owner id leads to the player, so the line has
    // to say "Rival".
    pCreature->m_Info.idOwner = kPlayerId;
    // Its role kind is left as AddViewed made it, unlike Rival's 11, which is why its row expects
    // no line.
    CPlayer* pQuiet = AddViewed(kOtherPlayerId, 13, 12);
    pQuiet->SetName("Quiet");
    struct Case {
        const char* name;
        OBJID killer;
        DWORD mapFlag;
        std::vector<std::string> lines;
    };
    // The wording follows the killer: "slain by" for a monster, "killed by" for a player or a
    // creature's owner. The last row repeats the first with a map flag, so the missing line comes
    // from the flag and not from the killer.
    const Case cases[] = {
        {"a monster", kMonsterId, 0, {"slain by Wolf"}},
        {"a player of kind 11", kPlayerId, 0, {"killed by Rival"}},
        {"a creature: its owner", kCreatureId, 0, {"killed by Rival"}},
        {"a player of another kind", kOtherPlayerId, 0, {}},
        {"a map with flag 0x1000", kMonsterId, 0x1000, {}},
    };
    for (const Case& c : cases) {
        g_objChatMsgManager.ClearLines(1);
        GetGameMap()->SetFlag(c.mapFlag, 0);
        ClearPosted();
        Run(Interact(INTERACT_KILLED, c.killer, kHeroId, 0, 0, 15, 16));
        EXPECT_EQ(ChatLines(2005), c.lines) << c.name;
        // Kept in a local so that the begin and end iterators passed to find belong to the same
        // vector.
        const std::vector<std::pair<DWORD, DWORD>> posted = Posted();
        EXPECT_NE(std::find(posted.begin(), posted.end(), std::make_pair(1050u, 0u)), posted.end()) << c.name;
        EXPECT_NE(std::find(posted.begin(), posted.end(), std::make_pair(3608u, 0u)), posted.end()) << c.name;
        EXPECT_EQ(g_objHero.GetPosX(), 15) << c.name;
        EXPECT_EQ(g_objHero.GetPosY(), 16) << c.name;
        // Tests the colour of the lines that exist; rows that expect no line have nothing to
        // compare here.
        for (const CChatLine& line : testkit::ChatLines()) {
            if (line.dwChannel == 2005) {
                EXPECT_EQ(line.dwColor, 0xff0000u) << c.name;
            }
        }
        // Puts the hero back on 10,12. Otherwise the next row would start on 15,16 and its
        // position checks would pass without a move.
        g_objHero.CRole::SetCellPos(10, 12);
    }
}

// A kill by the hero raises two values: the one under the monster's face key, 7001 for this wolf,
// and a total under key 999999. GetFaceValue gives -1 for a key that holds nothing, whatever the 0
// passed with it.
TEST_F(MsgInteractKillTest, MonsterKillsAreCountedByFaceKey) {
    CMonsterFace* pFace = GetMonsterFace();
    struct Case {
        const char* name;
        int roleKind;
        int countBefore;  // -1: none held
        int countAfter;
        bool posts3930;
    };
    // Command 3930 needs both a first kill and role kind 201. The second row fails on the kind and
    // the third on the count, which goes from 4 to 5, yet both are counted.
    const Case cases[] = {
        {"first kill of kind 201", 201, -1, 1, true},
        {"first kill of another kind", 12, -1, 1, false},
        {"a later kill of kind 201", 201, 4, 5, false},
    };
    // Carries the total from row to row, since each row resets the faces. It is put back only when
    // above 0, so the first row also shows that a missing total starts at 1; the later rows reach
    // 2 and 3.
    int nTotal = 0;
    for (const Case& c : cases) {
        pFace->Reset();
        if (c.countBefore >= 0) pFace->SetFaceValue(7001, c.countBefore);
        if (nTotal > 0) pFace->SetFaceValue(999999, nTotal);
        CPlayer* pWolf = AddViewed(kMonsterId, 12, 12, 401);
        pWolf->m_Info.nRoleKind = c.roleKind;
        ClearPosted();
        Run(Interact(INTERACT_KILLED, kHeroId, kMonsterId, 0, 0, 12, 12));
        EXPECT_EQ(pFace->GetFaceValue(7001, 0), c.countAfter) << c.name;
        // Stops the test if no face is held, because the next line reads through the pointer.
        ASSERT_NE(nullptr, pFace->GetFace(7001)) << c.name;
        EXPECT_EQ(pFace->GetFace(7001)->nCount, c.countAfter) << c.name;
        EXPECT_EQ(pFace->GetFaceValue(999999, 0), nTotal + 1) << c.name;
        nTotal = pFace->GetFaceValue(999999, 0);
        EXPECT_EQ(CountCommands(3930), c.posts3930 ? 1u : 0u) << c.name;
        GetGameMap()->GetPlayerSet()->DelPlayer(kMonsterId, TRUE, TRUE);
    }
    // A role of monster kind, or a kill by another role, counts nothing.
    pFace->Reset();
    AddViewed(kBlueMonsterId, 12, 13, 150);
    Run(Interact(INTERACT_KILLED, kHeroId, kBlueMonsterId, 0, 0, 12, 13));
    EXPECT_EQ(pFace->GetFaceValue(7002, 0), -1);
    // The same wolf that counted above, now killed by another player: neither its own key nor the
    // total may appear.
    AddViewed(kMonsterId, 12, 12, 401);
    AddViewed(kPlayerId, 11, 12);
    Run(Interact(INTERACT_KILLED, kPlayerId, kMonsterId, 0, 0, 12, 12));
    EXPECT_EQ(pFace->GetFaceValue(7001, 0), -1);
    EXPECT_EQ(pFace->GetFaceValue(999999, 0), -1);
}

// The same kill is made twice, first without status 102 on the hero and then with it. Only the
// second moves the count from 0 to 1 and the scale from 100 to 200.
TEST_F(MsgInteractKillTest, KillsByTheHeroCountForTheKoEventOnly) {
    CHero& hero = g_objHero;
    hero.m_nKoCount = 0;
    hero.m_nKoScale = 100;
    AddViewed(kMonsterId, 12, 12, 401);
    Run(Interact(INTERACT_KILLED, kHeroId, kMonsterId, 0, 0, 12, 12));
    EXPECT_EQ(hero.m_nKoCount, 0u) << "no KO event";
    // The wolf is dead by now; the second kill needs a fresh one under the same id.
    GetGameMap()->GetPlayerSet()->DelPlayer(kMonsterId, TRUE, TRUE);
    hero.AddStatus(StatusMask(102));
    AddViewed(kMonsterId, 12, 12, 401);
    Run(Interact(INTERACT_KILLED, kHeroId, kMonsterId, 0, 0, 12, 12));
    EXPECT_EQ(hero.m_nKoCount, 1u);
    EXPECT_EQ(hero.m_nKoScale, 200u);
    // The hero is a global object, so the status, count and scale are put back for the tests that
    // follow.
    hero.ClearStatus(StatusMask(102));
    hero.m_nKoCount = 0;
    hero.m_nKoScale = 100;
}

// The rows share one running counter, so their order matters: it reads 0, 1, 1 and 2. A kill by
// another player leaves it alone and asks for no refresh, even while the hero has status 58.
TEST_F(MsgInteractKillTest, KillsUnderTheCountingStatusStepTheKillCounter) {
    CHero& hero = g_objHero;
    hero.ResetCombat();
    struct Case {
        bool bCounting;
        OBJID idKiller;
        int nCount;
        size_t nRefreshes;
    };
    const Case cases[] = {
        {false, kHeroId, 0, 0},  // no counting status
        {true, kHeroId, 1, 1},
        {true, kPlayerId, 1, 0},  // another player's kill
        {true, kHeroId, 2, 1},
    };
    AddViewed(kPlayerId, 11, 12);
    for (const Case& c : cases) {
        if (c.bCounting)
            hero.AddStatus(StatusMask(58));
        else
            hero.ClearStatus(StatusMask(58));
        ClearPosted();
        AddViewed(kMonsterId, 12, 12, 401);
        Run(Interact(INTERACT_KILLED, c.idKiller, kMonsterId, 0, 0, 12, 12));
        EXPECT_EQ(hero.GetKillCounter(), c.nCount);
        size_t nRefreshes = 0;
        // A refresh is the pair 4031 and 37. The comparison yields 0 or 1, so the sum is the
        // number of such posts.
        for (const auto& post : TakePosted()) nRefreshes += post.first == 4031 && post.second == 37;
        EXPECT_EQ(nRefreshes, c.nRefreshes);
        GetGameMap()->GetPlayerSet()->DelPlayer(kMonsterId, TRUE, TRUE);
    }
    hero.ClearStatus(StatusMask(58));
    hero.ResetCombat();
    EXPECT_EQ(hero.GetKillCounter(), 0) << "a new combat starts from none";
}

// The pet is held by the hero but is not among the viewed roles. Its kill is credited only once
// its item id, 700010, is in the hero's list of attached pets.
TEST_F(MsgInteractKillTest, AKillerOutOfViewIsLookedUpAmongThePets) {
    CMonsterFace* pFace = GetMonsterFace();
    CPet* pPet = new CPet;
    pPet->SetID(kPetId);
    pPet->SetItemId(700010);
    g_objHero.AddPetRole(pPet, 0);
    // Its item is not listed: the kill counts nothing.
    AddViewed(kMonsterId, 12, 12, 401);
    Run(Interact(INTERACT_KILLED, kPetId, kMonsterId, 0, 0, 12, 12));
    EXPECT_EQ(pFace->GetFaceValue(7001, 0), -1);
    // Listed: the pet stands for the killer.
    g_objHero.AddAttachedPet(700010);
    // Replaces the wolf killed by the first message, so that the second message again kills a
    // living one.
    GetGameMap()->GetPlayerSet()->DelPlayer(kMonsterId, TRUE, TRUE);
    AddViewed(kMonsterId, 12, 12, 401);
    Run(Interact(INTERACT_KILLED, kPetId, kMonsterId, 0, 0, 12, 12));
    EXPECT_EQ(pFace->GetFaceValue(7001, 0), 1);
    // The list and the pet role are taken from the hero before the pet is deleted; the test owns
    // the pet, and the global hero must not keep a pointer to it.
    g_objHero.m_vecAttachedPet.clear();
    g_objHero.RemovePetRole(kPetId);
    delete pPet;
}

// Compares the two ways to die: a player gets the death command, type 11, at once, while a monster
// gets it through its delayed list.
TEST_F(MsgInteractKillTest, KilledRolesTakeTheirDeathAndLeaveTheTargets) {
    CHero& hero = g_objHero;
    CPlayer* pOther = AddViewed(kOtherPlayerId, 13, 12);
    pOther->SetName("Victim");
    hero.SetAttackTarget(kOtherPlayerId);
    hero.SetPetTarget(kOtherPlayerId);
    GetPkGame()->SetState(0x101);
    // The data word is 0x00050033 and the death command carries 0x33, so the upper half does not
    // reach the command.
    Run(Interact(INTERACT_KILLED, kHeroId, kOtherPlayerId, 0x00050033, 0, 13, 12));
    EXPECT_TRUE(pOther->IsDeadFlag());
    EXPECT_EQ(Given(*pOther).iType, 11);
    EXPECT_EQ(Given(*pOther).nData, 0x33);
    // Both the hero's own target and the target of its pets pointed at the victim, and both must
    // be 0 after the kill.
    EXPECT_EQ(hero.m_idAttackTarget, 0u);
    EXPECT_EQ(hero.GetPetAttackTarget(), 0u);
    EXPECT_EQ(GetPkGame()->GetKills(), 1);
    EXPECT_EQ(ChatLines(2007), std::vector<std::string>{"Victim has fallen"});
    // A monster queues its death after the kill delay of the killer's weapon.
    CPlayer* pWolf = AddViewed(kMonsterId, 12, 12, 401);
    CPlayer* pKiller = AddViewed(kPlayerId, 11, 12);
    pKiller->m_Info.idRWeapon = 410001;
    const DWORD now = m_clock.Now();
    Run(Interact(INTERACT_KILLED, kPlayerId, kMonsterId, 0, 0, 12, 12));
    const CDelayedCommand* pDie = LastDelayed(*pWolf);
    ASSERT_NE(pDie, nullptr);
    EXPECT_EQ(pDie->cmd.iType, 11);
    // The weapon's kill delay is 700 ms, counted from the clock value read just before the
    // message.
    EXPECT_EQ(pDie->dwDue, now + 700);
    EXPECT_EQ(pDie->strEffect, "miss1");
    // No notice line on the notice-free map (text 220010).
    g_objChatMsgManager.ClearLines(1);
    const OBJID idMap = GetGameMap()->GetID();
    // Gives the map an id for which the line is withheld; the real id was saved and is put back at
    // the end, as the map is shared.
    GetGameMap()->SetID(4242);
    AddViewed(kOtherPlayerId, 13, 12);
    Run(Interact(INTERACT_KILLED, kHeroId, kOtherPlayerId, 0, 0, 13, 12));
    EXPECT_TRUE(ChatLines(2007).empty());
    GetGameMap()->SetID(idMap);
}

TEST_F(MsgInteractKillTest, TheOtherActions) {
    CPlayer* pPlayer = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pPlayer, nullptr);
    // A marriage proposal reaches the request manager once.
    Run(Interact(INTERACT_COURT, kPlayerId, kHeroId));
    // The repeated proposal adds no second command 1068. Only after the accept message is a
    // proposal passed on again, and as the count runs on through the test, it then reads 2.
    Run(Interact(INTERACT_COURT, kPlayerId, kHeroId));
    EXPECT_EQ(CountCommands(1068), 1u);
    Run(Interact(INTERACT_COURTACCEPT, kHeroId, kPlayerId));
    Run(Interact(INTERACT_COURT, kPlayerId, kHeroId));
    EXPECT_EQ(CountCommands(1068), 2u);
    // A floating number of the data word, yellow.
    Run(Interact(INTERACT_FLOATNUMBER, 0, kPlayerId, 1234));
    EXPECT_EQ(LastFloat(*pPlayer)->nValue, 1234);
    EXPECT_EQ(LastFloat(*pPlayer)->dwColor, 0xffff00u);
    // The linked role of a sender.
    Run(Interact(INTERACT_LINKROLE, kPlayerId, 1000999));
    EXPECT_EQ(pPlayer->GetLinkedRoleId(), 1000999u);
    // A return effect from the target to the sender; the hero's posts 1483.
    const int before = GetGameMap()->GetDeferredCount();
    Run(Interact(INTERACT_RETURNEFFECT, kHeroId, kPlayerId));
    ASSERT_EQ(GetGameMap()->GetDeferredCount(), before + 1);
    EXPECT_EQ(GetGameMap()->GetDeferred(before)->GetSenderId(), kPlayerId);
    EXPECT_EQ(GetGameMap()->GetDeferred(before)->GetKind(), 99);
    EXPECT_EQ(CountCommands(1483), 1u);
}

// The data word holds a soul value in its upper half and a number of effects in its lower half: (9
// << 16) | 5 asks for five effects with value 9. They fly from the monster to the pet, against the
// message's direction, and carry their index from 0 to 4.
TEST_F(MsgInteractKillTest, SoulEffectsFlyUpToTwentyAndNoMore) {
    CPlayer* pPet = AddPet();
    AddViewed(kMonsterId, 12, 12, 401);
    const int before = GetGameMap()->GetDeferredCount();
    Run(Interact(INTERACT_SOULEFFECT, kPetId, kMonsterId, (9u << 16) | 5u));
    ASSERT_EQ(GetGameMap()->GetDeferredCount(), before + 5);
    for (int i = 0; i < 5; ++i) {
        const CMagicEffect* pEffect = GetGameMap()->GetDeferred(before + i);
        EXPECT_EQ(pEffect->GetSenderId(), kMonsterId);
        EXPECT_EQ(pEffect->GetTargetId(), kPetId);
        EXPECT_EQ(pEffect->GetParam(), i);
    }
    EXPECT_EQ(g_objHero.GetPetCombatRecord(kPetId).dwSoul, 9u);
    // Counts messages and not effects, so five effects leave it at 1.
    EXPECT_EQ(g_objHero.GetPetCombatRecord(kPetId).nSoulCount, 1);
    EXPECT_EQ(CountCommands(1130), 1u);
    // A number of 20 is refused as a whole: no effect is added, the pet's record stays as it was
    // and one error is logged.
    Run(Interact(INTERACT_SOULEFFECT, kPetId, kMonsterId, (9u << 16) | 20u));
    EXPECT_EQ(GetGameMap()->GetDeferredCount(), before + 5);
    EXPECT_EQ(g_objHero.GetPetCombatRecord(kPetId).nSoulCount, 1);
    EXPECT_EQ(CountLogged("ERROR::Soul Data Error"), 1u);
    ASSERT_NE(pPet, nullptr);
}

TEST_F(MsgInteractKillTest, TheDeathCountdownIsTheHerosAlone) {
    CHero& hero = g_objHero;
    CPlayer* pPlayer = AddViewed(kPlayerId, 11, 12);
    // The same message for another player must change nothing: life stays 300, no counter starts
    // and no line is written.
    Run(Interact(INTERACT_DEATHCOUNTDOWN, 0, kPlayerId, 0, 0, 20, 20));
    EXPECT_EQ(pPlayer->GetLife(), 300u);
    EXPECT_FALSE(pPlayer->IsDeadState());
    EXPECT_FALSE(GetReviveNumCounter()->IsRunning());
    EXPECT_TRUE(ChatLines(2005).empty());
    struct Case {
        const char* name;
        DWORD mapFlag;
        bool bWarRuns;
        int seconds;
    };
    const Case cases[] = {
        {"an ordinary map", 0, false, 20},
        {"a corps-war map while the war runs", 0x80, true, 20},
        {"a corps-war map after the war", 0x80, false, 90},
    };
    for (const Case& c : cases) {
        g_objChatMsgManager.ClearLines(1);
        ClearPosted();
        GetGameMap()->SetFlag(c.mapFlag, 0);
        // The war is started in each row and ended again where it should not run, so that the
        // state left by the row before does not matter.
        GetCorpsWarManager()->OnWarStart();
        if (!c.bWarRuns) GetCorpsWarManager()->OnWarEnd();
        // Gives the hero life again, so that the 0 expected below comes from this row's message.
        hero.SetLife(100);
        Run(Interact(INTERACT_DEATHCOUNTDOWN, 0, kHeroId, 0, 0, 14, 15));
        EXPECT_EQ(hero.GetLife(), 0u) << c.name;
        EXPECT_TRUE(hero.IsDeadState()) << c.name;
        EXPECT_EQ(hero.GetPosX(), 14) << c.name;
        EXPECT_EQ(GetReviveNumCounter()->GetNumber(), c.seconds) << c.name;
        EXPECT_EQ(GetReviveNumCounter()->GetX(), CMyBitmap::GetScreenWidth() - 80) << c.name;
        EXPECT_EQ(GetReviveNumCounter()->GetY(), CMyBitmap::GetScreenHeight() - 130) << c.name;
        EXPECT_EQ(ChatLines(2005), std::vector<std::string>{"revive in " + std::to_string(c.seconds) + " s"})
            << c.name;
        EXPECT_EQ(CountCommands(1053), 1u) << c.name;
    }
    m_clock.Advance(3000);
    // The number follows the clock without a further call: 3000 ms take 3 off 90.
    EXPECT_EQ(GetReviveNumCounter()->GetNumber(), 87);  // the last row waits 90 s
    Run(Interact(INTERACT_DEATHEND, 0, kHeroId));
    EXPECT_FALSE(hero.IsDeadState());
    // The counter and the war state are global, so they are cleared here for later tests.
    GetReviveNumCounter()->Clear();
    GetCorpsWarManager()->Reset();
}

}  // namespace
