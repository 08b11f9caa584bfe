// Non-player characters entering view (2030, 1109): replacement, the map of
// id 0, combat regions, records and their names, kinds, bad packets.
#include <gtest/gtest.h>

#include <string>

#include "items/CombatRegionSet.h"
#include "items/RoleRecordMap.h"
#include "messages/MsgNpcInfo.h"
#include "messages/MsgNpcInfoEx.h"
#include "scripts/ScriptTriggerTable.h"
#include "views/ScriptStreamMgr.h"
#include "tests/src/messages/WorldTestKit.h"

namespace {

// The hero's id comes from the shared kit because SetUp sends the enter-map action in the hero's
// name.
constexpr OBJID kNpcHeroId = worldkit::kHeroId;
// Tests add small offsets to this id when they need more characters, so the ids stay in one class
// of ids.
constexpr OBJID kNpcId = 3001;

// Size and type fill the first 4 bytes, which puts id at 4, x at 8, y at 10, look at 12, kind at
// 16, data18 at 18, data24 at 24 and the map id at 28. The name block starts at 32 and is left out
// when the name is empty.
std::string NpcInfo(OBJID id, WORD x, WORD y, DWORD look, WORD kind, DWORD idMap = 0, const std::string& name = "",
                    WORD data18 = 0, DWORD data24 = 0) {
    testkit::PacketWriter w(2030);
    w.U32(id).U16(x).U16(y).U32(look).U16(kind).U16(data18).U16(0).U16(0).U32(data24).U32(idMap);
    if (!name.empty()) w.Strings({name});
    return w.Build();
}

// In 1109 the two life values come before the cell: x is at 16, y at 18, look at 20, kind at 24,
// level at 28 and lifeUnit at 36. The name block starts at 44. The helper takes no map id.
std::string NpcInfoEx(OBJID id, DWORD maxLife, DWORD life, WORD x, WORD y, DWORD look, WORD kind, WORD level,
                      DWORD lifeUnit = 0, const std::string& name = "") {
    testkit::PacketWriter w(1109);
    w.U32(id).U32(maxLife).U32(life).U16(x).U16(y).U32(look).U16(kind).U16(0).U16(level).Zeros(6).U32(lifeUnit).U32(0);
    if (!name.empty()) w.Strings({name});
    return w.Build();
}

class MsgNpcInfoTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The Type column is matched by the look without its last digit: look 1003 finds row 100
        // and look 1010 finds row 101. Look 9990 would need row 999, which is absent.
        m_folder.Write("data/roledata/17.tsv", "Type\tName\tLook\tEffect\tSize\n100\tKeeper\t1\tNULL\t100\n"
                                               "101\tNULL\t2\tnpcglow\t100\n");
        // The reload must follow the write, otherwise roles would be built from the rows loaded
        // before.
        platform::data::ReloadDataLibraries();
        // Entering a map comes before any character packet, because Set() reads the player set of
        // the current map.
        Run(Action(kNpcHeroId, actionEnterMap, testkit::kSampleMapDoc, 10, 12, 0));
        // The packets sent while entering are taken and dropped, so a test that counts packets
        // sees its own.
        Sent();
    }
    void TearDown() override {
        // The region set is reached through a global getter and outlives the test; a region left
        // here would upset the counts of the next one.
        GetCombatRegionSet().ClearAll();
        WorldTest::TearDown();
    }
    static CGamePlayerSet& Set() { return *GetGameMap()->GetPlayerSet(); }
    static CPlayer* Role(OBJID id = kNpcId) { return Set().GetPlayer(id, FALSE); }
};

TEST_F(MsgNpcInfoTest, ACharacterEntersWithItsRecordsNameKindAndCell) {
    // Look 1003 carries two values: 1003 / 10 = 100 is the record type and 1003 % 10 = 3 is the
    // direction checked below.
    Run(NpcInfo(kNpcId, 14, 15, 1003, 2));
    CPlayer* pRole = Role();
    ASSERT_NE(nullptr, pRole);
    EXPECT_STREQ(pRole->GetName(), "Keeper");
    EXPECT_EQ(pRole->m_Info.nRoleKind, 2);
    EXPECT_EQ(pRole->m_Info.idType, 100u);
    EXPECT_EQ(pRole->GetPosX(), 14);
    EXPECT_EQ(pRole->GetPosY(), 15);
    EXPECT_EQ(pRole->GetDir(), 3);
    // The packed name wins; a "NULL" record name is no name.
    Run(NpcInfo(kNpcId + 1, 16, 15, 1010, 2, 0, "Smith"));
    ASSERT_NE(nullptr, Role(kNpcId + 1));
    EXPECT_STREQ(Role(kNpcId + 1)->GetName(), "Smith");
    // Look 1010 is type 101 again, this time without a packed name. Its record is still used,
    // since the effect npcglow comes from that row.
    Run(NpcInfo(kNpcId + 2, 16, 16, 1010, 2));
    ASSERT_NE(nullptr, Role(kNpcId + 2));
    EXPECT_STREQ(Role(kNpcId + 2)->GetName(), "");
    EXPECT_TRUE(Role(kNpcId + 2)->m_objEffect.Test("npcglow"));
}

TEST_F(MsgNpcInfoTest, AnIdAlreadyPresentIsReplaced) {
    Run(NpcInfo(kNpcId, 14, 15, 1003, 2));
    ASSERT_NE(nullptr, Role());
    // The attribute marks the old object. Reading 0 after the second packet shows that a new role
    // took its place; an update in place would have kept 77.
    Role()->SetUserAttrib(24, 77);
    Run(NpcInfo(kNpcId, 18, 15, 1003, 5));
    ASSERT_NE(nullptr, Role());
    EXPECT_EQ(Role()->GetUserAttrib(24), 0u);
    EXPECT_EQ(Role()->m_Info.nRoleKind, 5);
    EXPECT_EQ(Role()->GetPosX(), 18);
    // The hero is not part of this count, so one character gives 1.
    EXPECT_EQ(Set().GetPlayerAmount(), 1);
}

TEST_F(MsgNpcInfoTest, MapIdZeroIsTheCurrentMapAnUnloadedMapNothing) {
    Run(NpcInfo(kNpcId, 14, 15, 1003, 2, GetGameMap()->GetID()));
    EXPECT_NE(nullptr, Role());
    // No map with this id is loaded, and the character is dropped instead of falling back to the
    // current map.
    Run(NpcInfo(kNpcId + 1, 14, 15, 1003, 2, 98765));
    EXPECT_EQ(nullptr, Role(kNpcId + 1));
    Run(NpcInfoEx(kNpcId + 1, 10, 10, 14, 15, 1003, 2, 1));
    EXPECT_NE(nullptr, Role(kNpcId + 1));
}

TEST_F(MsgNpcInfoTest, Kind122IsACombatRegionNotARole) {
    // For kind 122 the look (20) and the word at 18 (24) are the first two values of the region,
    // followed by the cell. Find() below is called with the same four numbers.
    Run(NpcInfo(kNpcId, 10, 10, 20, 122, 0, "", 24));
    Run(NpcInfo(kNpcId + 1, 10, 10, 20, 122, 0, "", 24));
    EXPECT_EQ(Set().GetPlayerAmount(), 0);
    EXPECT_EQ(GetCombatRegionSet().GetRegionAmount(), 1);
    const CombatRegion* pRegion = GetCombatRegionSet().Find(CombatRegion(20, 24, 10, 10));
    ASSERT_NE(nullptr, pRegion);
    // Both packets describe the same region under different ids, so one region is stored with two
    // references.
    EXPECT_EQ(pRegion->nRefCount, 2);
    EXPECT_EQ(pRegion->nCorner[0], 10);
    EXPECT_EQ(pRegion->nCorner[7], 24);
    // Removal goes by character id and drops one reference. The region disappears with the second
    // id, and an id already removed returns FALSE.
    EXPECT_TRUE(GetCombatRegionSet().Remove(kNpcId));
    EXPECT_EQ(GetCombatRegionSet().GetRegionAmount(), 1);
    EXPECT_TRUE(GetCombatRegionSet().Remove(kNpcId + 1));
    EXPECT_EQ(GetCombatRegionSet().GetRegionAmount(), 0);
    EXPECT_FALSE(GetCombatRegionSet().Remove(kNpcId + 1));
}

TEST_F(MsgNpcInfoTest, AMissingRecordIsLogged) {
    Run(NpcInfo(kNpcId, 14, 15, 9990, 2));
    EXPECT_EQ(nullptr, Role());
    // The literal is split after the second escape because a hex escape takes every hex digit that
    // follows, and the A of ASSERT is one.
    EXPECT_TRUE(Logged("\xa1\xef" "ASSERT(pInfo) in 126 line of 3DROLE\\Network\\MsgNpcInfo\xa1\xef"));
    // Kinds with their own view need no record.
    Run(NpcInfo(kNpcId, 14, 15, 9990, 14));
    EXPECT_NE(nullptr, Role());
    // 1109 logs the line of its kind and adds the role all the same.
    Run(NpcInfoEx(kNpcId + 1, 500, 400, 14, 15, 9990, 2, 30));
    ASSERT_NE(nullptr, Role(kNpcId + 1));
    EXPECT_TRUE(Logged("ASSERT(pInfo) in 368 line of 3DROLE\\Network\\MsgNpcInfoEx"));
    // Level and life come from the packet, so they are set even though the record was not found.
    EXPECT_EQ(Role(kNpcId + 1)->GetLevel(), 30);
    EXPECT_EQ(Role(kNpcId + 1)->GetMaxLife(), 500u);
    EXPECT_EQ(Role(kNpcId + 1)->GetLife(), 400u);
}

TEST_F(MsgNpcInfoTest, ExtendedCharactersByKind) {
    struct Case {
        WORD kind;
        int viewKind;
        bool placed;
        const char* name;  // kind 14 takes the record's name after the packed one
    };
    const Case cases[] = {{2, 4, true, "Gate"}, {21, 3, true, "Gate"}, {14, 6, true, "Keeper"},
                          {10, 9, false, "Gate"}, {25, 9, false, "Gate"}};
    // Each case gets its own id, so no role replaces an earlier one and all five stay available
    // after the loop.
    OBJID id = kNpcId;
    for (const Case& c : cases) {
        Run(NpcInfoEx(id, 900, 450, 14, 15, 1003, c.kind, 12, 300, "Gate"));
        CPlayer* pRole = Role(id);
        ASSERT_NE(nullptr, pRole) << c.kind;
        EXPECT_EQ(pRole->m_Info.nRoleKind, c.kind);
        EXPECT_EQ(pRole->m_Info.nViewKind, c.viewKind) << c.kind;
        EXPECT_STREQ(pRole->GetName(), c.name) << c.kind;
        // For kinds 10 and 25 the cell is simply not compared.
        if (c.placed) {
            EXPECT_EQ(pRole->GetPosX(), 14) << c.kind;
        }
        ++id;
    }
    // The fourth case, kind 10, has id kNpcId + 3. Its bar value is the maximum life divided by
    // the unit, 900 / 300 = 3, so moving the cases around changes which role is read here.
    EXPECT_EQ(Role(kNpcId + 3)->m_dwBarValue, 3u);
}

TEST_F(MsgNpcInfoTest, BuilderAndShortPackets) {
    CMsgNpcInfo msg;
    ASSERT_TRUE(msg.Create(7, 8, 1003));
    // The length is given explicitly because the packet contains zero bytes, which would end a
    // plain C string early.
    testkit::PacketReader r(std::string(msg.GetBuf(), 36));
    EXPECT_EQ(r.Size(), 36);
    EXPECT_EQ(r.Type(), 2030);
    r.Seek(8);
    EXPECT_EQ(r.U16(), 7);
    EXPECT_EQ(r.U16(), 8);
    EXPECT_EQ(r.U32(), 1003u);

    const std::string full = NpcInfo(kNpcId, 14, 15, 1003, 2, 0, "Keeper");
    const std::string fullEx = NpcInfoEx(kNpcId, 9, 9, 14, 15, 1003, 2, 1, 0, "Keeper");
    // The lengths surround the layout borders. The fixed part ends at 32 for 2030 and at 44 for
    // 1109, so 33 and 45 leave just the first byte of the name block.
    for (size_t n : {4u, 8u, 12u, 17u, 24u, 31u, 32u, 33u, 40u, 44u, 45u}) {
        for (const std::string* p : {&full, &fullEx}) {
            std::string packet = p->substr(0, std::min(n, p->size()));
            // The size field is rewritten to match the cut. One byte is enough, as both packets
            // are shorter than 256.
            packet[0] = static_cast<char>(packet.size());
            // The whole packet runs first, so the cut one meets a role with the same id. No values
            // are compared in the loop; it passes if the handlers return for every length.
            Run(*p);
            Run(packet);
        }
    }
    std::string bad = full;
    bad[33] = static_cast<char>(250);  // a name longer than the message
    Run(bad);
    ASSERT_NE(nullptr, Role());
    // Keeper is also the record name of type 100, so this fixes the resulting name but not its
    // source.
    EXPECT_STREQ(Role()->GetName(), "Keeper");
}

TEST_F(MsgNpcInfoTest, RecordTriggersSpeedsSecondListAndRecordRoles) {
    m_folder.Write("data/roledata/17.tsv",
                   "Type\tName\tLook\tEffect\tSize\tTrigger\tSpeed\n102\tGuard\t1\tnpcaura\t100\t7\t150\n");
    platform::data::ReloadDataLibraries();
    CScriptTriggerTable& table = GetScriptStreamMgr()->GetTriggerTable();
    ScriptTriggerInfo trigger;
    // Trigger 7 is registered before any character enters, matching the Trigger column of the
    // Guard row.
    trigger.nAmount = 1;
    trigger.vecScript = {"guard"};
    table.SetTrigger(7, trigger);
    // Class 3 (3001) and a player-range id: the trigger and the cell for both
    // non-player roles of 2030 and 1109, the speed only for classes 3 and 4.
    Run(NpcInfo(kNpcId, 14, 15, 1020, 2));
    ASSERT_NE(nullptr, Role());
    EXPECT_EQ(7, Role()->GetTriggerId());
    EXPECT_EQ(14, Role()->m_posTrigger.x);
    EXPECT_EQ(15, Role()->m_posTrigger.y);
    EXPECT_EQ(150, Role()->m_Info.nActionSpeed);
    EXPECT_TRUE(Role()->m_objEffect.Test("npcaura"));
    EXPECT_TRUE(Set().IsKnownNpc(kNpcId));
    Run(NpcInfoEx(kNpcId + 1, 900, 450, 16, 15, 1020, 2, 12));
    ASSERT_NE(nullptr, Role(kNpcId + 1));
    EXPECT_EQ(7, Role(kNpcId + 1)->GetTriggerId());
    EXPECT_EQ(150, Role(kNpcId + 1)->m_Info.nActionSpeed);
    const OBJID idOther = 4001000001u;  // above the creature ranges: no class 3 or 4
    // The look is the same as before, so the same record with speed 150 is found; the id alone
    // keeps the speed from being applied.
    Run(NpcInfo(idOther, 12, 12, 1020, 2));
    ASSERT_NE(nullptr, Role(idOther));
    EXPECT_NE(150, Role(idOther)->m_Info.nActionSpeed);
    EXPECT_TRUE(Set().IsKnownNpc(idOther));
    // The second list holds each id once; a replaced role stays known.
    const int nKnown = Set().GetKnownNpcAmount();
    Run(NpcInfo(kNpcId, 14, 15, 1020, 2));
    EXPECT_EQ(nKnown, Set().GetKnownNpcAmount());
    // Kind 140: a slot machine gets its record and asks for its values (2200
    // action 7).
    Sent();
    Run(NpcInfo(kNpcId + 5, 12, 13, 1020, 140));
    ASSERT_NE(nullptr, GetRoleRecordMap()->GetRecord(kNpcId + 5));
    int nQueries = 0;
    for (const std::string& p : Sent()) {
        testkit::PacketReader r(p);
        if (r.Type() != 2200) continue;
        // In 2200 the action byte is at offset 4 and the role id at 12. Packets of other types are
        // passed over above.
        r.Seek(4);
        EXPECT_EQ(r.U8(), 7);
        r.Seek(12);
        EXPECT_EQ(r.U32(), kNpcId + 5);
        ++nQueries;
    }
    EXPECT_EQ(nQueries, 1);
    // Both tables are global and would carry the slot machine and trigger 7 into later tests. The
    // record file needs no such step, since SetUp writes it anew.
    GetRoleRecordMap()->Clear();
    table.Clear();
}

}  // namespace
