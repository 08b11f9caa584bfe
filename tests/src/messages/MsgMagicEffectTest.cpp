// Skill results: records read within the message, ignored and unknown
// magics, the hero's and its creatures' cast bookkeeping, unknown casters,
// status magics, dashes, split shots, teleports, target copies,
// after-images, the effect by kind with its targets, and the screen effect.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/CrashReport.h"
#include "effects/MagicEffect.h"
#include "hero/Magic.h"
#include "hero/TargetSelector.h"
#include "map/InteractiveLayer.h"
#include "messages/MsgMagicEffect.h"
#include "role/RoleStatus.h"
#include "tests/src/messages/InteractTestKit.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

using namespace interactkit;

// Columns of a magic-type line the skill results read.
constexpr int kColSort = 2;
constexpr int kColOffensive = 4;
constexpr int kColLevel = 8;
constexpr int kColDelay = 12;
constexpr int kColUseKind = 17;
constexpr int kColUseFlags = 58;
constexpr int kColEffectKind = 34;
constexpr int kColSenderAction = 35;
constexpr int kColStatusMagic = 36;
constexpr int kColScreenEffect = 53;
constexpr int kColStateSeconds = 14;

// Builds one line of 61 space-separated tokens, with columns counted from 1. Entries in cols are
// applied last, so they win over every default, including the type, the name and the level. A test
// therefore states only the columns that matter to it.
std::string MagicEffectRow(DWORD type, DWORD level, const std::map<int, std::string>& cols = {}) {
    std::string line;
    for (int col = 1; col <= 61; ++col) {
        std::string tok = "0";
        if (col == 1) tok = std::to_string(type);
        if (col == 3) tok = "Skill";
        if (col == kColLevel) tok = std::to_string(level);
        // These columns default to the word NULL instead of 0. Column 53 is the screen effect,
        // which the row of magic 3060 replaces with a name.
        if ((col >= 38 && col <= 42) || (col >= 44 && col <= 47) || col == 53) tok = "NULL";
        auto it = cols.find(col);
        if (it != cols.end()) tok = it->second;
        line += (col > 1 ? " " : "") + tok;
    }
    return line + "\n";
}

using ResultRecords = std::vector<std::pair<OBJID, int>>;

// Builds message 1105 with a count byte that agrees with the records, as long as there are at most
// 255 of them. Each record is 8 bytes, a role id and its damage. The target is either a role id or
// a cell packed by CellTarget.
std::string MagicResult(OBJID user, DWORD target, WORD type, WORD level, const ResultRecords& recs, WORD magicFlags = 0,
                   BYTE variant = 0, WORD targetFlags = 0) {
    testkit::PacketWriter w(1105);
    w.U32(user).U32(target).U16(type).U16(level).U8(variant).U8(static_cast<uint8_t>(recs.size()))
        .U16(targetFlags).U16(magicFlags).U16(0);
    for (const auto& rec : recs) w.U32(rec.first).U32(static_cast<uint32_t>(rec.second));
    return w.Build();
}

// Packs a cell into the 32-bit target field, x in the low word and y in the high word: (33, 44)
// becomes 44 x 65536 + 33 = 2883617.
DWORD CellTarget(WORD x, WORD y) { return x | (static_cast<DWORD>(y) << 16); }

// Gives every test its own magic tables and a hero in a known state. Tests send a message with Run
// and then read the effects it created through NewEffects, which relies on the deferred count
// stored at the end of SetUp.
class MsgMagicEffectTest : public InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        // Most rows set just the one or two columns that steer a single branch, so a test picks
        // its branch by the magic type. Type and level together identify a row: 3000 exists at
        // level 1 and 3001 at level 2 only.
        m_folder.Write("ini/MagicType.ini",
                       MagicEffectRow(3000, 1, {{kColOffensive, "1"}, {kColDelay, "250"}}) +
                       MagicEffectRow(3001, 2, {{kColUseKind, "3"}}) +
                       MagicEffectRow(3010, 1, {{kColSenderAction, "194"}}) +
                       MagicEffectRow(3011, 0, {{kColSenderAction, "195"}}) +
                       MagicEffectRow(3020, 0, {{kColStatusMagic, "1"}}) +
                       MagicEffectRow(3030, 0, {{kColSort, "244"}, {kColSenderAction, "77"}}) +
                       MagicEffectRow(3040, 0, {{kColEffectKind, "3"}}) +
                       MagicEffectRow(3041, 0, {{kColEffectKind, "6"}}) +
                       MagicEffectRow(3042, 0, {{kColEffectKind, "101"}}) +
                       MagicEffectRow(3050, 0, {{kColUseKind, "1"}}) +
                       MagicEffectRow(3060, 0, {{kColSort, "147"}, {kColScreenEffect, "bigblast"}}) +
                       MagicEffectRow(3070, 0, {{kColSort, "254"}}) +
                       MagicEffectRow(3080, 0, {{kColOffensive, "1"}, {kColUseFlags, "10"}}) +
                       MagicEffectRow(3090, 1, {{kColSort, "19"}, {kColStateSeconds, "45"}}) +
                       MagicEffectRow(2003, 0) + MagicEffectRow(7000, 0) + MagicEffectRow(7013, 0) + MagicEffectRow(7019, 0) +
                       MagicEffectRow(7043, 0) + MagicEffectRow(7048, 0) + MagicEffectRow(6000, 0) +
                       MagicEffectRow(4000, 0, {{kColEffectKind, "11"}}));
        // The second table is the one consulted when bit 1 of the magic flags is set. Type 5000 is
        // only here, and the types of the first table are absent from it.
        m_folder.Write("ini/MagicTypeBst.ini", MagicEffectRow(5000, 0, {{kColEffectKind, "6"}}));
        // The 180 in this row is the alpha that the after-image of magic 3050 is expected to have.
        m_folder.Write("data/clientdata/67.tsv",
                       "MagicType\tKey\tValue1\tValue2\tValue3\tValue4\tValue5\tValue6\tValue7\n"
                       "3050\t0\t4\t0\t0\t0\t180\t0\t0\n");
        // Two effect names for look 11, the role kind that the after-image test gives its caster.
        m_folder.Write("data/clientdata/07.tsv", "Look\tIndex\tEffect\n11\t1\tcopyfx1\n11\t2\tcopyfx2\n");
        // The tables have to be written before this point. Data libraries and the role cache are
        // refreshed first and the magic data is loaded after them, so that nothing from an earlier
        // test's files is used.
        platform::data::ReloadDataLibraries();
        CRole::FlushRoleDataCache();
        g_objMagicData.Load();
        // The hero is a global object, so marks, life and pending damage left by an earlier test
        // are put back to fixed values here.
        g_objHero.SetMagicMark(FALSE, 0);
        g_objHero.SetMagicMark2(0);
        g_objHero.SetImmediateDamage(FALSE);
        g_objHero.SetLife(500);
        g_objHero.m_listChainDamage.clear();
        // Taken last, so that anything the setup itself put on the map is not counted as a new
        // effect.
        m_before = GetGameMap()->GetDeferredCount();
    }
    void TearDown() override {
        // Empties the second table so that its row for 5000 does not stay in the folder after this
        // test.
        m_folder.Write("ini/MagicTypeBst.ini", "");
        InteractTest::TearDown();
    }

    // Returns the map's deferred objects added since the previous call and moves the mark forward,
    // so each effect is reported once. Calling it and ignoring the result skips the effects made
    // so far. The pointers still belong to the map.
    std::vector<const CMagicEffect*> NewEffects() {
        std::vector<const CMagicEffect*> out;
        CGameMap* pMap = GetGameMap();
        for (int i = m_before; i < pMap->GetDeferredCount(); ++i) out.push_back(pMap->GetDeferred(i));
        m_before = pMap->GetDeferredCount();
        return out;
    }
    // Parses a packet without processing it, so the record tests need no roles or magic data.
    static CMsgMagicEffect::Info Read(const std::string& packet) {
        CMsgMagicEffect msg;
        EXPECT_TRUE(msg.Create(packet.data(), static_cast<unsigned short>(packet.size())));
        CMsgMagicEffect::Info info{};
        msg.Read(info);
        return info;
    }

    // Index of the first deferred object that NewEffects has not reported yet.
    int m_before = 0;
};

// The number of records read is the smaller of the count byte and what fits in the message. The
// head is 24 bytes and a record 8, so a 40-byte message holds (40 - 24) / 8 = 2 records even if
// its count says 255.
TEST_F(MsgMagicEffectTest, RecordsAreReadOnlyWithinTheSizeField) {
    struct Case {
        const char* name;
        int records;   // written
        int count;     // the count byte
        int expected;  // read
    };
    const Case cases[] = {
        {"count 255 in a 40-byte message", 2, 255, 2},
        {"count as written", 3, 3, 3},
        {"a count below the records", 5, 1, 1},
        {"count 0", 4, 0, 0},
        {"the most a message carries", 125, 200, 125},
    };
    for (const Case& c : cases) {
        testkit::PacketWriter w(1105);
        // Same layout as MagicResult, but the count byte comes from the table so that it can
        // disagree with the records actually written.
        w.U32(kPlayerId).U32(0).U16(3000).U16(1).U8(0).U8(static_cast<uint8_t>(c.count)).U16(0).U16(0).U16(0);
        for (int i = 0; i < c.records; ++i) w.U32(static_cast<uint32_t>(7000 + i)).U32(static_cast<uint32_t>(i));
        const CMsgMagicEffect::Info info = Read(w.Build());
        EXPECT_EQ(info.nRecords, c.expected) << c.name;
        for (int i = 0; i < info.nRecords; ++i) {
            // Ids run from 7000 and damages from 0, so a record read from a wrong offset would
            // show up as a mismatch.
            EXPECT_EQ(info.records[i].idRole, static_cast<OBJID>(7000 + i)) << c.name;
            EXPECT_EQ(info.records[i].nDamage, i) << c.name;
        }
    }
    // The cell overload of the target field.
    const CMsgMagicEffect::Info cell = Read(MagicResult(kPlayerId, CellTarget(33, 44), 3040, 0, {}));
    EXPECT_EQ(cell.GetPosX(), 33);
    EXPECT_EQ(cell.GetPosY(), 44);
}

// Separates two outcomes that both create no effect. With flag bit 2 the message is dropped before
// the hero's mark is answered; with no matching magic record the mark is answered and only the
// rest is skipped.
TEST_F(MsgMagicEffectTest, IgnoredAndUnknownMagicsChangeNothing) {
    CPlayer* pCaster = AddViewed(kPlayerId, 11, 12);
    CPlayer* pTarget = AddViewed(kMonsterId, 12, 12, 401);
    ASSERT_NE(pTarget, nullptr);
    struct Case {
        const char* name;
        WORD type;
        WORD level;
        WORD flags;
        bool answered;
        size_t effects;
    };
    // Flag 1 switches the lookup to the second table, so 3000 is unknown there while 5000 is
    // found. Level 9 fails because 3000 is listed at level 1 only.
    const Case cases[] = {
        {"flag bit 2", 3000, 1, 4, false, 0},
        {"no record of the level", 3000, 9, 0, true, 0},
        {"the creature table lacks it", 3000, 1, 1, true, 0},
        {"a magic of the creature table", 5000, 0, 1, true, 1},
        {"an ordinary result", 3000, 1, 0, true, 1},
    };
    for (const Case& c : cases) {
        // The mark is armed with the type of this very message and the answer set back to 0, so a
        // 1 afterwards can only come from the message of this row.
        g_objHero.SetMagicMark(TRUE, c.type);
        g_objHero.SetMagicMark2(0);
        Run(MagicResult(kPlayerId, kMonsterId, c.type, c.level, {{kMonsterId, 40}}, c.flags, 0, 1));
        EXPECT_EQ(g_objHero.GetMagicMark2(), c.answered ? 1u : 0u) << c.name;
        EXPECT_EQ(NewEffects().size(), c.effects) << c.name;
        EXPECT_EQ(pTarget->m_objEffect.Test("defshareget"), c.effects ? TRUE : FALSE) << c.name;
        // Removes the role effect so that the next row cannot pass on what this one left.
        pTarget->m_objEffect.Clear();
    }
    EXPECT_TRUE(Posted().empty());
    ASSERT_NE(pCaster, nullptr);
}

// Follows one cast of the hero through its bookkeeping: last use time, delay, busy time, timers,
// creature target and posted commands. The clock is moved by hand, which makes the times exact.
TEST_F(MsgMagicEffectTest, TheHerosCastIsConfirmedAndTimed) {
    CHero& hero = g_objHero;
    AddViewed(kMonsterId, 12, 12, 401);
    // Both magics are given to the hero beforehand, since the test reads the use time back from
    // the hero's own entry.
    hero.SetMagic(3000, 1, 0);
    hero.SetMagic(3001, 2, 0);
    ASSERT_NE(hero.GetMagic(3000), nullptr);
    hero.SetProfession(23);
    m_clock.Advance(1000);
    const DWORD now = m_clock.Now();
    ClearPosted();
    Run(MagicResult(kHeroId, kMonsterId, 3000, 1, {{kMonsterId, 10}}));
    EXPECT_EQ(hero.GetMagic(3000)->m_dwLastUseTime, now);
    EXPECT_TRUE(hero.IsInMagicDelay());
    // The 250 is the delay column of magic 3000. The hero is still in the delay right after the
    // cast and out of it once exactly 250 have passed.
    m_clock.Advance(250);
    EXPECT_FALSE(hero.IsInMagicDelay());
    // The 3 is the last digit of profession 23. With profession 29 below, 600 - 9 x 100 would be
    // -300, which is held at 0.
    EXPECT_EQ(hero.m_dwMagicBusyTime, 300u);  // 600 - 3 x 100
    EXPECT_EQ(hero.GetLastUsedMagicType(), 3000u);
    EXPECT_EQ(hero.m_sortTimer.idType, 3000u);
    EXPECT_EQ(hero.m_flagTimer.idType, 3000u);
    EXPECT_EQ(hero.GetPetAttackTarget(), kMonsterId);
    // The move reset (1036) comes with the busy time.
    std::vector<std::pair<DWORD, DWORD>> expected{{3949, 3000}, {1036, 0}};
    EXPECT_EQ(Posted(), expected);
    // Use kind 3 posts the level's timed use before the magic's command.
    ClearPosted();
    Run(MagicResult(kHeroId, kMonsterId, 3001, 2, {{kMonsterId, 10}}));
    expected = {{1175, 270}, {3949, 3001}, {1036, 0}};
    EXPECT_EQ(Posted(), expected);
    // A class value whose busy time would fall below 0 keeps 0.
    hero.SetProfession(29);
    Run(MagicResult(kHeroId, kMonsterId, 3000, 1, {{kMonsterId, 10}}));
    EXPECT_EQ(hero.m_dwMagicBusyTime, 0u);
    // A timed-state magic (sort 19) of the hero starts the state countdown;
    // another sort leaves it alone.
    m_clock.Advance(500);
    const DWORD stateStart = m_clock.Now();
    hero.SetMagic(3090, 1, 0);
    Run(MagicResult(kHeroId, kMonsterId, 3090, 1, {{kMonsterId, 0}}));
    // The row of 3090 gives 45 seconds, stored here as 45000 milliseconds.
    EXPECT_EQ(hero.m_dwStateLength, 45000u);
    EXPECT_EQ(hero.m_dwStateStart, stateStart);
    // Moving the clock first matters: without it a wrongly restarted countdown would carry the
    // same start time and go unnoticed.
    m_clock.Advance(500);
    Run(MagicResult(kHeroId, kMonsterId, 3000, 1, {{kMonsterId, 10}}));
    EXPECT_EQ(hero.m_dwStateStart, stateStart);
    // Magic 6000 on the hero from another caster.
    AddViewed(kPlayerId, 11, 12);
    ClearPosted();
    Run(MagicResult(kPlayerId, kHeroId, 6000, 0, {{kHeroId, 0}}));
    expected = {{4114, 1}};
    EXPECT_EQ(Posted(), expected);
}

// A cast by one of the hero's creatures is recorded on the creature, not on the hero. The post
// depends on the creature having the magic, which is why 3000 is given to it and 3040 is not.
TEST_F(MsgMagicEffectTest, AHeroCreaturesCastPostsItsMagicAndNotesItsTarget) {
    CPlayer* pPet = AddPet();
    ASSERT_NE(pPet, nullptr);
    // Lists the creature as one of the hero's active ones before it casts.
    g_objHero.AddActivePet(interactkit::kPetId);
    AddViewed(kMonsterId, 12, 12, 401);
    pPet->SetPetMagic(3000, 1, 0);
    m_clock.Advance(500);
    Run(MagicResult(interactkit::kPetId, kMonsterId, 3000, 1, {{kMonsterId, 10}}));
    EXPECT_EQ(CountDataCommands(3954), 1u);
    EXPECT_EQ(pPet->GetPetMagicEntry(3000)->dwLastUseTime, m_clock.Now());
    EXPECT_EQ(pPet->GetNotedTarget(), kMonsterId);
    // A magic the creature lacks posts nothing.
    Run(MagicResult(interactkit::kPetId, kMonsterId, 3040, 0, {{kMonsterId, 10}}));
    // The count is still the 1 from the first cast, so the second cast added nothing.
    EXPECT_EQ(CountDataCommands(3954), 1u);
}

// The caster id 4999999 is never added to the view. Such a result is normally dropped; it gets
// through when the magic has sort 254, as 3070 does, and the target field names the hero.
TEST_F(MsgMagicEffectTest, AnUnknownCasterReachesTheHeroOnlyWithSort254) {
    CHero& hero = g_objHero;
    AddViewed(kMonsterId, 12, 12, 401);
    // With immediate damage on, the hero loses life as the message is handled: 100 - 30 leaves 70.
    hero.SetImmediateDamage(TRUE);
    hero.SetLife(100);
    Run(MagicResult(4999999, kHeroId, 3070, 0, {{kHeroId, 30}, {kMonsterId, 5}, {4888888, 7}}, 0, 0, 4));
    std::vector<const CMagicEffect*> effects = NewEffects();
    // Three records were sent, but 4888888 belongs to no role, so the effect receives two. It
    // keeps the sender's id although no such role is present.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->GetSenderId(), 4999999u);
    EXPECT_EQ(effects[0]->GetTargetId(), kHeroId);
    // Only record roles in the hero's set are given to the effect.
    ASSERT_EQ(effects[0]->GetTargetAmount(), 2);
    EXPECT_EQ(effects[0]->GetTarget(0)->idRole, kHeroId);
    EXPECT_EQ(effects[0]->GetTarget(0)->nDir, -1);
    EXPECT_EQ(effects[0]->GetTarget(1)->idRole, kMonsterId);
    EXPECT_EQ(hero.GetLife(), 70u);
    EXPECT_TRUE(hero.m_objEffect.Test("harm1"));
    // Immediate damage never takes life below 0.
    Run(MagicResult(4999999, kHeroId, 3070, 0, {{kHeroId, 900}}));
    EXPECT_EQ(hero.GetLife(), 0u);
    // Discards the effect of the 900-damage message, so the final check sees only the two messages
    // that must be ignored.
    NewEffects();
    // Another sort, or another target, ends the message.
    Run(MagicResult(4999999, kHeroId, 3000, 1, {{kHeroId, 30}}));
    Run(MagicResult(4999999, kMonsterId, 3070, 0, {{kMonsterId, 30}}));
    EXPECT_TRUE(NewEffects().empty());
}

// The first record is blanked in place and not removed, so the effect still has two targets. Its
// own target id becomes 0 as well, and the 50 damage is not taken from the role's life.
TEST_F(MsgMagicEffectTest, Magic7019ClearsTheFirstRecordBeforeTheEffect) {
    CPlayer* pCaster = AddViewed(kPlayerId, 11, 12);
    CPlayer* pTarget = AddViewed(kMonsterId, 12, 12, 401);
    Run(MagicResult(kPlayerId, kMonsterId, 7019, 0, {{kMonsterId, 50}, {kOtherPlayerId, 9}}));
    std::vector<const CMagicEffect*> effects = NewEffects();
    ASSERT_EQ(effects.size(), 1u);
    ASSERT_EQ(effects[0]->GetTargetAmount(), 2);
    EXPECT_EQ(effects[0]->GetTarget(0)->idRole, 0u);
    EXPECT_EQ(effects[0]->GetTargetId(), 0u);
    EXPECT_EQ(pTarget->GetLife(), 300u);
    EXPECT_TRUE(pCaster->TestFlag(31));
}

// A status magic creates no effect. Its damage is queued on each hurt role as a pending record,
// and the caster is noted there as the chain leader.
TEST_F(MsgMagicEffectTest, StatusMagicsLeaveHurtRecordsWithTheCaster) {
    CPlayer* pCaster = AddViewed(kMonsterId, 12, 12, 401);
    CPlayer* pOther = AddViewed(kOtherPlayerId, 13, 13);
    CHero& hero = g_objHero;
    CAutoPathManager* pPath = GetAutoPathManager();
    // Starts a path search so that the test can show the hit on the hero stopping it.
    pPath->MoveTo(30, 30, nullptr, 0, 0, 1);
    // The hero gets 20 and the other player 30. The 40 meant for the absent role 4888888 is added
    // to the other player, because the target field names that player, which makes two records
    // there.
    Run(MagicResult(kMonsterId, kOtherPlayerId, 3020, 0, {{kHeroId, 20}, {kOtherPlayerId, 30}, {4888888, 40}}));
    EXPECT_EQ(hero.m_idAttackTarget, kMonsterId);
    EXPECT_FALSE(pPath->IsSearching());
    ASSERT_EQ(hero.m_listChainDamage.size(), 1u);
    EXPECT_EQ(hero.m_listChainDamage.front().nKind, 1);
    EXPECT_EQ(hero.m_listChainDamage.front().nAmount, 20);
    EXPECT_EQ(hero.m_idChainLeader, kMonsterId);
    // The missing role's damage goes to the target field's role as kind 0.
    ASSERT_EQ(pOther->m_listChainDamage.size(), 2u);
    EXPECT_EQ(pOther->m_listChainDamage.back().nKind, 0);
    EXPECT_EQ(pOther->m_listChainDamage.back().nAmount, 40);
    EXPECT_EQ(pOther->m_idChainLeader, kMonsterId);
    EXPECT_EQ(pCaster->GetLastCasterId(), kMonsterId);
    EXPECT_TRUE(NewEffects().empty());
    // The pending list stays bounded.
    for (int i = 0; i < 200; ++i) Run(MagicResult(kMonsterId, kOtherPlayerId, 3020, 0, {{kOtherPlayerId, 1}}));
    // The list already held two records before 200 more hits arrived, and it stops at the bound
    // instead of growing to 202.
    EXPECT_EQ(pOther->m_listChainDamage.size(), static_cast<size_t>(CPlayer::MAX_HURT_RECORDS));
}

// Each dash is queued on the caster with a step number one above the last. The numbering depends
// on the queue, so it starts again at 1 only after all queued dashes have been played.
TEST_F(MsgMagicEffectTest, ConsecutiveDashesNumberTheirStepsUntilTheQueueRunsEmpty) {
    CPlayer* pCaster = AddViewed(kPlayerId, 11, 12);
    CPlayer* pTarget = AddViewed(kMonsterId, 14, 12, 401);
    // The variant byte, 2 here, is the direction of the dash; it is checked on the queued command
    // and on the caster.
    auto dash = [&](int damage) { Run(MagicResult(kPlayerId, kMonsterId, 7013, 0, {{kMonsterId, damage}}, 0, 2)); };
    dash(10);
    dash(0);
    dash(12);
    // The dash with damage 0 is queued like the others. Only its hurt record is left out, hence
    // three steps but two pending damages on the target.
    ASSERT_EQ(pCaster->GetDashQueueSize(), 3);
    std::vector<int> steps;
    for (const CChainHit* pHit : pCaster->m_listChainHit) {
        steps.push_back(pHit->nStage);
        EXPECT_EQ(pHit->cmd.iType, _COMMAND_SHAREDACTION);
        // Each step has its own motion: steps 1, 2 and 3 use role data 259, 260 and 261.
        EXPECT_EQ(pHit->cmd.nData, pCaster->GetRoleData(258 + pHit->nStage));
        EXPECT_EQ(pHit->cmd.nDir, 2);
        EXPECT_EQ(pHit->cmd.idTarget, kMonsterId);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pCaster->GetDir(), 2);
    EXPECT_EQ(pTarget->GetDashCounter(), 3);
    // Damage 0 leaves no hurt record; others are kind 1 for a non-player.
    ASSERT_EQ(pTarget->m_listChainDamage.size(), 2u);
    EXPECT_EQ(pTarget->m_listChainDamage.front().nKind, 1);
    EXPECT_EQ(pTarget->m_idChainLeader, kPlayerId);
    // The caster plays its dashes; with the queue empty the steps start again.
    while (pCaster->GetDashQueueSize() > 0) pCaster->ApplyChainHit(TRUE);
    dash(5);
    // Playing the queue to its end resets both sides, so the new dash is step 1 and the target's
    // counter is back at 1 instead of going on to 4.
    ASSERT_EQ(pCaster->GetDashQueueSize(), 1);
    EXPECT_EQ(pCaster->m_listChainHit.front()->nStage, 1);
    EXPECT_EQ(pTarget->GetDashCounter(), 1);
}

// Sender action 194 fires several arrows at one role and shares the damage among them, while 195
// fires one arrow at each recorded role with that record's full damage.
TEST_F(MsgMagicEffectTest, CasterMotionsShootSplitAndSpreadArrows) {
    CPlayer* pCaster = AddViewed(kPlayerId, 11, 12);
    AddViewed(kMonsterId, 14, 12, 401);
    AddViewed(kBlueMonsterId, 14, 13, 150);
    pCaster->m_dwRangedAttack = 61;
    // Sender action 194 and level 1: three arrows at the first record.
    Run(MagicResult(kPlayerId, kMonsterId, 3010, 1, {{kMonsterId, 10}, {kBlueMonsterId, 8}}));
    std::vector<const CMagicEffect*> effects = NewEffects();
    ASSERT_EQ(effects.size(), 3u);
    // The first record's damage of 10 is split over three arrows: 10 / 3 gives 3 each, and the
    // remainder of 1 goes to the last. The parts add up to 10 again.
    const int carried[] = {3, 3, 4};
    for (int i = 0; i < 3; ++i) {
        // The arrows start at 0, 150 and 300, so they fly one after another.
        EXPECT_EQ(effects[i]->GetDelay(), static_cast<DWORD>(150 * i));
        EXPECT_EQ(effects[i]->GetKind(), 98);  // an arrow
        ASSERT_EQ(effects[i]->GetTargetAmount(), 1);
        // All three go to the first record's role; the second record gets no arrow from this
        // action.
        EXPECT_EQ(effects[i]->GetTarget(0)->idRole, kMonsterId);
        EXPECT_EQ(effects[i]->GetTarget(0)->nPower, carried[i]);
    }
    EXPECT_EQ(pCaster->m_Info.cmdProc.nData, pCaster->GetRoleData(168));
    // Sender action 195: one arrow at every record, no delay.
    Run(MagicResult(kPlayerId, kMonsterId, 3011, 0, {{kMonsterId, 10}, {kBlueMonsterId, 8}}));
    effects = NewEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[1]->GetTarget(0)->idRole, kBlueMonsterId);
    EXPECT_EQ(effects[1]->GetTarget(0)->nPower, 8);
    EXPECT_EQ(effects[1]->GetDelay(), 0u);
}

// The kind from the magic's row decides how the target field is read, as a cell or as a role, and
// a few types override that. The table gives the effect target, the cell noted with each target
// and the number of targets.
TEST_F(MsgMagicEffectTest, TheEffectFollowsItsKind) {
    CPlayer* pCaster = AddViewed(kPlayerId, 11, 12);
    CPlayer* pTarget = AddViewed(kMonsterId, 14, 15, 401);
    ASSERT_NE(pCaster, nullptr);
    ASSERT_NE(pTarget, nullptr);
    struct Case {
        const char* name;
        WORD type;
        DWORD target;
        int kind;
        OBJID effectTarget;
        // A target's cell is normally taken straight from the two words of the target field. If
        // that field holds a role id, the words of the id appear as the cell, which is what the
        // kind 6 row expects. Type 2003 uses the role's real cell, 14 and 15, instead.
        int cellX, cellY;  // of the effect's targets
        int targets;
    };
    const Case cases[] = {
        {"kind 3 at the cell of the target field", 3040, CellTarget(20, 21), 3, 0, 20, 21, 1},
        {"kind 11 at the cell", 4000, CellTarget(5, 6), 11, 0, 5, 6, 1},
        {"kind 6 at the target role", 3041, kMonsterId, 6, kMonsterId, kMonsterId & 0xffff, kMonsterId >> 16, 1},
        {"kind 0 at the first record", 3000, CellTarget(1, 2), 0, kMonsterId, 1, 2, 1},
        {"type 2003 at the target role's cell", 2003, kMonsterId, 0, kMonsterId, 14, 15, 1},
        {"type 7000 drops its targets", 7000, kMonsterId, 0, kMonsterId, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Only 3000 is listed at level 1 among these types, so the others are sent with level 0.
        // Direction 5 and flags 0x40 are the same in every row and must reach the effect
        // unchanged.
        Run(MagicResult(kPlayerId, c.target, c.type, c.type == 3000 ? 1 : 0, {{kMonsterId, 25}}, 0x40, 5));
        std::vector<const CMagicEffect*> effects = NewEffects();
        ASSERT_EQ(effects.size(), 1u) << c.name;
        const CMagicEffect& e = *effects[0];
        EXPECT_EQ(e.GetSenderId(), kPlayerId) << c.name;
        EXPECT_EQ(e.GetKind(), c.kind) << c.name;
        EXPECT_EQ(e.GetTargetId(), c.effectTarget) << c.name;
        EXPECT_EQ(e.m_nDir, 5) << c.name;
        EXPECT_EQ(e.GetFlags(), 0x40u) << c.name;
        ASSERT_EQ(e.GetTargetAmount(), c.targets) << c.name;
        // Type 7000 leaves the effect without targets, so there is no first target to look at.
        if (c.targets) {
            EXPECT_EQ(e.GetTarget(0)->nPower, 25) << c.name;
            EXPECT_EQ(e.GetTarget(0)->nPosX, c.cellX) << c.name;
            EXPECT_EQ(e.GetTarget(0)->nPosY, c.cellY) << c.name;
            EXPECT_EQ(e.GetTarget(0)->nDir, -1) << c.name;
        }
        if (c.kind == 3 || c.kind == 11) {
            EXPECT_EQ(e.GetCell().x, c.cellX) << c.name;
            EXPECT_EQ(e.GetCell().y, c.cellY) << c.name;
        }
    }
    // Kind 101 clears the caster's target and resets the target selector.
    pCaster->SetAttackTarget(kMonsterId);
    // The selector is shared and may have been reset before, so the test compares with the count
    // taken here.
    const int resets = GetTargetSelector().m_nResets;
    Run(MagicResult(kPlayerId, kMonsterId, 3042, 0, {{kMonsterId, 25}}));
    ASSERT_EQ(NewEffects().size(), 1u);
    EXPECT_EQ(pCaster->m_idAttackTarget, 0u);
    EXPECT_EQ(GetTargetSelector().m_nResets, resets + 1);
}

// 125 records are the most a message carries, 24 + 125 x 8 = 1024 bytes. The damage equals the
// record's index, so the last kept target having MAX_TARGETS - 1 shows that the first records are
// kept in order and the rest are dropped.
TEST_F(MsgMagicEffectTest, AFullResultGivesItsEffectAtMostTheEffectsTargetBound) {
    AddViewed(kPlayerId, 11, 12);
    AddViewed(kMonsterId, 12, 12, 401);
    ResultRecords recs;
    for (int i = 0; i < 125; ++i) recs.push_back({kMonsterId, i});
    Run(MagicResult(kPlayerId, kMonsterId, 3041, 0, recs));
    std::vector<const CMagicEffect*> effects = NewEffects();
    ASSERT_EQ(effects.size(), 1u);
    ASSERT_EQ(effects[0]->GetTargetAmount(), static_cast<int>(CMagicEffect::MAX_TARGETS));
    EXPECT_EQ(effects[0]->GetTarget(CMagicEffect::MAX_TARGETS - 1)->nPower, CMagicEffect::MAX_TARGETS - 1);
    // One past the last target yields a null pointer, which callers can test for.
    EXPECT_EQ(effects[0]->GetTarget(CMagicEffect::MAX_TARGETS), nullptr);
}

// The role itself is not moved. A copy owned by it appears one cell ahead of the caster, facing
// the caster, and the effect is aimed at that copy while keeping the original's cell and
// direction.
TEST_F(MsgMagicEffectTest, Type7048CopiesTheFirstRecordRoleAheadOfTheCaster) {
    CPlayer* pCaster = AddViewed(kPlayerId, 11, 12);
    CPlayer* pTarget = AddViewed(kMonsterId, 15, 15, 401);
    // Caster and target get different directions, so the 6 expected on the effect can only be the
    // target's.
    pCaster->SetDir(2);
    pTarget->SetDir(6);
    Run(MagicResult(kPlayerId, kMonsterId, 7048, 0, {{kMonsterId, 30}}));
    std::vector<const CMagicEffect*> effects = NewEffects();
    ASSERT_EQ(effects.size(), 1u);
    // The copy's id is not known in advance and is taken from the effect; it has to differ from
    // the id sent in the record.
    const OBJID idCopy = effects[0]->GetTarget(0)->idRole;
    ASSERT_NE(idCopy, kMonsterId);
    CPlayer* pCopy = Role(idCopy);
    ASSERT_NE(pCopy, nullptr);
    CMyPos ahead{0, 0};
    // The expected cell is computed from the caster's own position and direction, after the
    // message has been handled.
    pCaster->GetCellAhead(ahead, 1);
    CMyPos at{0, 0};
    pCopy->GetPos(at);
    EXPECT_EQ(at.x, ahead.x);
    EXPECT_EQ(at.y, ahead.y);
    EXPECT_TRUE(pCopy->TestFlag(16));
    EXPECT_EQ(pCopy->GetDir(), pCopy->GetDirToRole(pCaster));
    EXPECT_TRUE(pCopy->m_objEffect.Test("skill_teleport_target"));
    EXPECT_EQ(pCopy->GetOwnerRole(), pTarget);
    // The effect stands at the role's old cell and direction, aimed at the copy.
    EXPECT_EQ(effects[0]->GetTargetId(), idCopy);
    EXPECT_EQ(effects[0]->GetTarget(0)->nPosX, 15);
    EXPECT_EQ(effects[0]->GetTarget(0)->nPosY, 15);
    EXPECT_EQ(effects[0]->GetTarget(0)->nDir, 6);
    // Without the role the assertion is logged with its line.
    Run(MagicResult(kPlayerId, kMonsterId, 7048, 0, {{4888888, 30}}));
    // The number 897 is part of the expected text, so the handler has to go on reporting it even
    // when its source lines move.
    EXPECT_TRUE(Logged("★ASSERT(FALSE) in 897 line of src/messages/MsgMagicEffect.cpp★")) << Log();
}

// The effect is sent by a copy of the caster rather than by the caster. Each row gives the caster
// one status that the copy must lose and the caster must keep.
TEST_F(MsgMagicEffectTest, AShadowSummonCastsThroughAnAfterImage) {
    CPlayer* pCaster = AddViewed(kPlayerId, 11, 12);
    AddViewed(kMonsterId, 14, 12, 401);
    // Kind 11 matches the two effect names written in SetUp, which the copy shows only in the row
    // for status 3.
    pCaster->m_Info.nRoleKind = 11;
    // A value other than 0 on the caster, so that a 0 on the copy shows it was not carried over.
    pCaster->SetCmdParam(7);
    struct Case {
        const char* name;
        int statusBit;
        bool copyNames;
    };
    // Status 87 is written as bit 23 of the third 32-bit word: 2 x 32 + 23.
    const Case cases[] = {
        {"status 87 shed", 2 * 32 + 23, false},
        {"flight status 3 shed with the copy names", 3, true},
        {"flight status 4 shed", 4, false},
    };
    for (const Case& c : cases) {
        const CStatusSet set = StatusMask(c.statusBit);
        // All four words are written, so the status of the previous row does not remain.
        pCaster->SetStatus(set.dwData[0], set.dwData[1], set.dwData[2], set.dwData[3]);
        ASSERT_TRUE(pCaster->TestStatusBit(c.statusBit)) << c.name;
        Run(MagicResult(kPlayerId, kMonsterId, 3050, 0, {{kMonsterId, 9}}));
        std::vector<const CMagicEffect*> effects = NewEffects();
        ASSERT_EQ(effects.size(), 1u) << c.name;
        CPlayer* pImage = Role(effects[0]->GetSenderId());
        ASSERT_NE(pImage, nullptr) << c.name;
        EXPECT_NE(pImage, pCaster) << c.name;
        EXPECT_EQ(pImage->GetOwnerRole(), pCaster) << c.name;
        EXPECT_FALSE(pImage->TestStatusBit(c.statusBit)) << c.name;
        EXPECT_EQ(pImage->GetCmdParam(), 0) << c.name;
        // The top byte of the colour is the alpha, the 180 from the data row of magic 3050.
        EXPECT_EQ(pImage->GetARGB() >> 24, 180u) << c.name;
        EXPECT_EQ(pImage->GetCopyTiming(), 250u) << c.name;
        // True only if both names are present. In the rows that expect false, the check would also
        // pass with one of the two.
        EXPECT_EQ(pImage->m_objEffect.Test("copyfx1") && pImage->m_objEffect.Test("copyfx2"), c.copyNames) << c.name;
        EXPECT_TRUE(pCaster->TestStatusBit(c.statusBit)) << c.name;
    }
}

TEST_F(MsgMagicEffectTest, TeleportsManaDamageSelfCastsAndScreenEffects) {
    CPlayer* pCaster = AddViewed(kPlayerId, 11, 12);
    CPlayer* pTarget = AddViewed(kMonsterId, 14, 12, 401);
    pCaster->SetProfession(10);
    Run(MagicResult(kPlayerId, kMonsterId, 3030, 0, {{kMonsterId, 9}}));
    EXPECT_TRUE(pCaster->m_objEffect.Test("skill_telePort"));
    EXPECT_EQ(pCaster->m_Info.cmdProc.iType, _COMMAND_ACTION);
    EXPECT_EQ(pCaster->m_Info.cmdProc.nData, 77);
    // Drops any effect of the teleport so that the checks below start from an empty list.
    NewEffects();
    // Mana damage: the first record's mana, never below 0.
    pTarget->SetMana(30);
    // Flag 0x20 turns the damage on mana. Taking 50 from 30 stops at 0, while the number shown is
    // still the full 50; life stays at 300 and no effect is made.
    Run(MagicResult(kPlayerId, kMonsterId, 3000, 1, {{kMonsterId, 50}}, 0x20));
    EXPECT_EQ(pTarget->GetMana(), 0u);
    EXPECT_EQ(LastFloat(*pTarget)->nValue, 50);
    EXPECT_EQ(pTarget->GetLife(), 300u);
    EXPECT_TRUE(NewEffects().empty());
    // Magic 7043 on the caster itself takes its life and floats the damage.
    Run(MagicResult(kPlayerId, kPlayerId, 7043, 0, {{kPlayerId, 1000}}));
    // The damage of 1000 exceeds the caster's life, which ends at 0, but the floating number shows
    // all of it.
    EXPECT_EQ(pCaster->GetLife(), 0u);
    EXPECT_EQ(LastFloat(*pCaster)->nValue, 1000);
    EXPECT_EQ(LastFloat(*pCaster)->dwColor, 0xffff00u);
    EXPECT_TRUE(NewEffects().empty());
    // Sort 147 shows the screen effect once at the target field's role.
    CInteractiveLayer* pLayer = GetGameMap()->GetInteractiveLayer();
    // The count before the message is also the index of the object it adds, which is read further
    // down.
    const int objects = pLayer->GetObjAmount();
    Run(MagicResult(kPlayerId, kMonsterId, 3060, 0, {{kMonsterId, 9}}));
    ASSERT_EQ(pLayer->GetObjAmount(), objects + 1);
    CMyPos cell{0, 0};
    pLayer->GetObjByIndex(objects)->GetPos(&cell);
    EXPECT_EQ(cell.x, 14);
    EXPECT_EQ(cell.y, 12);
}

// Being hit marks the attacker as target and posts 3806 with 1; the hero hitting another player
// posts it with 0. Either way one message posts one notice, however many of its records qualify.
TEST_F(MsgMagicEffectTest, AttackMarksSetTargetsAndPostCombatNotices) {
    CHero& hero = g_objHero;
    CPlayer* pMonster = AddViewed(kMonsterId, 12, 12, 401);
    AddViewed(kOtherPlayerId, 13, 13);
    CPlayer* pPet = AddPet();
    ASSERT_NE(pPet, nullptr);
    // Another caster hitting the hero and its creature.
    Run(MagicResult(kMonsterId, kHeroId, 3000, 1, {{kHeroId, 5}, {interactkit::kPetId, 6}}));
    EXPECT_EQ(hero.m_idAttackTarget, kMonsterId);
    EXPECT_EQ(pPet->m_idAttackTarget, kMonsterId);
    // The hero and the creature were both hit, yet there is a single notice.
    EXPECT_EQ(CountCommands(3806), 1u);
    EXPECT_EQ(Posted().back(), (std::pair<DWORD, DWORD>{3806, 1}));
    // The hero hitting a player posts 3806 with 0 once.
    ClearPosted();
    // Two records for the same player check that the notice is not repeated for each record.
    Run(MagicResult(kHeroId, kOtherPlayerId, 3000, 1, {{kOtherPlayerId, 5}, {kOtherPlayerId, 6}}));
    EXPECT_EQ(CountCommands(3806), 1u);
    EXPECT_EQ(Posted().back(), (std::pair<DWORD, DWORD>{3806, 0}));
    EXPECT_EQ(hero.GetPetAttackTarget(), kOtherPlayerId);
    // A non-marking magic leaves the hero's target alone.
    hero.SetAttackTarget(0);
    Run(MagicResult(kMonsterId, kHeroId, 7019, 0, {{kHeroId, 5}}));
    // The target was set to 0 before the message, so finding 0 here means magic 7019 did not mark
    // the attacker.
    EXPECT_EQ(hero.m_idAttackTarget, 0u);
    ASSERT_NE(pMonster, nullptr);
}

// Role kind 240 answers a hit with a text, and a second hit while that text is still listed adds
// no other.
TEST_F(MsgMagicEffectTest, AKind240RoleShowsItsTextOnce) {
    AddViewed(kPlayerId, 11, 12);
    CPlayer* pTotem = AddViewed(kNpcId, 12, 12, 240);
    Run(MagicResult(kPlayerId, kNpcId, 3000, 1, {{kNpcId, 10}}));
    Run(MagicResult(kPlayerId, kNpcId, 3000, 1, {{kNpcId, 10}}));
    int texts = 0;
    // Adds 1 for each entry of kind 8, since a true comparison counts as 1; other entries, such as
    // damage numbers, are passed over.
    for (int i = 0; i < pTotem->m_objNumber[0].GetAmount(); ++i) texts += pTotem->m_objNumber[0].Get(i)->nKind == 8;
    EXPECT_EQ(texts, 1);
}

// RunGuarded must let no exception out. It handles two kinds: an ordinary C++ exception is logged
// by the general catch with the source path, and thrown EXCEPTION_POINTERS are logged as a crash
// of Process.
TEST_F(MsgMagicEffectTest, AFaultIsLoggedAsTheHandlersCrash) {
    CMsgMagicEffect msg;
    CMsgMagicEffect::RunGuarded([](CMsgMagicEffect&) { throw std::runtime_error("fault"); }, msg);
    EXPECT_TRUE(Logged("CATCH(...): *** src/messages/MsgMagicEffect.cpp ")) << Log();
    CMsgMagicEffect::RunGuarded(
        [](CMsgMagicEffect&) {
            // The thrown structure holds only pointers, so the record and context are static and
            // still exist once the lambda has been left and the handler reads them.
            static EXCEPTION_RECORD record{11, nullptr};
            static CONTEXT context{};
            throw EXCEPTION_POINTERS{&record, &context};
        },
        msg);
    EXPECT_TRUE(Logged("{CMsgMagicEffect::Process} crash! ***\n")) << Log();
}

}  // namespace
