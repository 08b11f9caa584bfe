// Creature magic: kinds, the list, cool-downs, the ordered cast checks and the
// cast that waits until the creature has walked into range.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "hero/Magic.h"
#include "hero/MagicData.h"
#include "map/MapRegion.h"
#include "messages/MsgInteract.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/RoleStatus.h"
#include "shell/ClientState.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;

// Three ids that must stay distinct, since roles are looked up by them on the map. The caster's
// value is below 2^31, so it also survives a cast to int.
constexpr OBJID kCasterId = 2000000951u;
constexpr OBJID kTargetA = 1000951u;
constexpr OBJID kTargetB = 1000952u;

// A magic-type line: 61 columns, the given ones set.
std::string MagicLine(const std::map<int, std::string>& columns) {
    std::string line;
    // Columns count from 1, so {9, "50"} fills the ninth field. A column missing from the map
    // becomes "0", and a key outside 1 to 61 is silently ignored.
    for (int n = 1; n <= 61; ++n) {
        auto it = columns.find(n);
        line += (n > 1 ? " " : "") + (it != columns.end() ? it->second : std::string("0"));
    }
    return line + "\n";
}

// Puts one creature of the hero's at cell (12, 12), knowing magics 7011 and 6105, with the hero
// able to pay for both. Tests then spoil single conditions. The hero and g_nStatus are globals, so
// whatever a test changes there has to be undone in TearDown.
class PetMagicTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/petmagic.txt",
                       "230302\tfrozen\n310078\tcreature down\n310079\thero down\n161071\tbarred\n100055\tbusy\n"
                       "100056\tunknown\n310223\tnot now\n100157\tpeace\n100057\tmana\n100118\tpoints\n"
                       "310071\t%d:%d %s cooling\n310080\ttoo far\n310027\t%s no target\n300327\tcreature held\n");
        // 7011: offensive, mana 50, points 10, cool-down 3000; 6105: harmless, distance 3.
        m_folder.Write("ini/MagicType.ini",
                       MagicLine({{1, "7011"}, {3, "Claw"}, {4, "1"}, {9, "50"}, {16, "3"}, {29, "10"}, {61, "3000"}}) +
                           MagicLine({{1, "6105"}, {3, "Howl"}, {16, "3"}}));
        // The data files have to be on disk before these two loads, and the magic records have to
        // be loaded before SetMagic below: a type without a record is not learned.
        platform::data::ReloadDataLibraries();
        g_objMagicData.Load();
        // Saved because g_nStatus is global; TearDown puts the old value back for whatever runs
        // next.
        m_nStatus = g_nStatus;
        g_nStatus = _STATUS_NORMAL;
        // The mana and both attributes lie well above the costs of 7011 (50 mana, 10 points), so a
        // cast is refused over them only after a test lowers them.
        g_objHero.SetMana(100);
        g_objHero.SetUserAttrib(9, 100);
        g_objHero.SetUserAttrib(37, 100);
        m_pPet = CreatePet(kCasterId, 0, 7700951);
        m_pPet->SetMasterId(g_objHero.GetID());
        m_map.GetPlayerSet()->AddPlayer(m_pPet, 12, 12);
        // The qualified call runs CRole's own version whatever the derived class declares. It sets
        // the cell directly, matching the one given to AddPlayer.
        m_pPet->CRole::SetCellPos(12, 12);
        g_objHero.AddPetRole(m_pPet, 0);
        // The order of learning is the order of the list: 7011 gets index 0 and 6105 index 1,
        // which the index checks rely on.
        m_pPet->SetMagic(7011, 0, 0);
        m_pPet->SetMagic(6105, 0, 0);
        // A creature stays inert until its first status, so an empty one is given here.
        m_pPet->SetStatus(0, 0, 0, 0);
    }
    void TearDown() override {
        // The hero outlives the test, so it has to let go of the creature before the base class
        // tears the rest down.
        g_objHero.RemovePetRole(kCasterId);
        // Clears the 0x10 flag in case the refusal test stopped before its own step lifted it.
        m_map.SetFlag(0, 0);
        g_nStatus = m_nStatus;
        g_objHero.SetUserAttrib(9, 0);
        g_objHero.SetUserAttrib(37, 100);
        HeroTest::TearDown();
    }
    // Adds a plain player to the map's set and gives it the same cell as a role. The pointer is
    // returned so that a test can change its status or pass it to the target filter.
    CPlayer* Player(OBJID id, int nX, int nY) {
        CPlayer* pPlayer = new CPlayer;
        pPlayer->SetID(id);
        m_map.GetPlayerSet()->AddPlayer(pPlayer, nX, nY);
        pPlayer->CRole::SetCellPos(nX, nY);
        return pPlayer;
    }
    // Walks the chat to its end and keeps the final text. With no lines the result is an empty
    // string, which is how a silent refusal is recognised.
    std::string LastLine() {
        std::string last;
        for (const CChatLine& line : testkit::ChatLines()) last = line.strText;
        return last;
    }
    CPet* m_pPet = nullptr;
    int m_nStatus = 0;
};

// Within 6000 to 6399 the kind is the hundreds digit plus one: 6250 gives 250 / 100 = 2, so kind
// 3. The cases sit on both sides of the limits, where 5999 and 6400 already give 0.
TEST(PetMagicKindTest, TheHundredsDigitOfTheSixThousandsGivesTheKind) {
    struct Case {
        DWORD idType;
        int nKind;
    };
    for (const Case& c : {Case{6000, 1}, Case{6099, 1}, Case{6100, 2}, Case{6250, 3}, Case{6399, 4}, Case{6400, 0},
                          Case{6999, 0}, Case{5999, 0}, Case{7000, 0}})
        EXPECT_EQ(PetMagicKind(c.idType), c.nKind) << c.idType;
}

TEST_F(PetMagicTest, TheListCountsKindsAndRemovesTheLastOfAType) {
    EXPECT_EQ(m_pPet->GetMagicAmount(FALSE), 2);
    EXPECT_EQ(m_pPet->GetMagicAmount(TRUE), 1);
    // The second argument filters by kind and the index counts within the filtered list. 6105 is
    // of kind 2, so it comes first there, though it is second in the whole list.
    EXPECT_EQ(m_pPet->GetMagicByIndex(0, 2)->GetType(), 6105u);
    // Kind 0 means no filter: 7011 takes index 0 and 6105 index 1.
    EXPECT_EQ(m_pPet->GetMagicByIndex(1, 0)->GetType(), 6105u);
    EXPECT_EQ(m_pPet->GetMagicByIndex(1, 2), nullptr);
    EXPECT_EQ(m_pPet->GetMagic(7011)->m_idOwner, kCasterId);
    EXPECT_EQ(m_pPet->GetCoolDown(7011), 3000u);
    m_pPet->SetMagic(9999, 0, 0);  // no record: nothing learned
    EXPECT_EQ(m_pPet->GetMagicAmount(FALSE), 2);
    EXPECT_TRUE(m_pPet->RemoveMagic(7011));
    // The type was held once, so a second removal finds nothing and reports failure.
    EXPECT_FALSE(m_pPet->RemoveMagic(7011));
    EXPECT_EQ(m_pPet->GetMagicAmount(FALSE), 1);
}

// The cool-down of 7011 is 3000 ms, and it ends only when more than that has passed: at 3000 ms it
// still cools with 0 seconds left, at 3001 ms it is over.
TEST_F(PetMagicTest, ADurationOfExactlyTheElapsedTimeStillCools) {
    m_pPet->StartCoolDown(7011, m_clock.Now());
    EXPECT_EQ(CountCommands(4302), 1u);
    DWORD dwSeconds = 0;
    m_clock.Advance(1999);
    EXPECT_TRUE(m_pPet->IsCooling(7011, m_clock.Now(), &dwSeconds));
    // 1001 ms remain, and the seconds are cut off, not rounded up, so 1 is reported.
    EXPECT_EQ(dwSeconds, 1u);
    m_clock.Advance(1001);
    EXPECT_TRUE(m_pPet->IsCooling(7011, m_clock.Now(), &dwSeconds));
    EXPECT_EQ(dwSeconds, 0u);
    m_clock.Advance(1);
    EXPECT_FALSE(m_pPet->IsCooling(7011, m_clock.Now(), &dwSeconds));
    // 6105 was not started, and the cool-down of 7011 does not spread to it.
    EXPECT_FALSE(m_pPet->IsCooling(6105, m_clock.Now(), &dwSeconds));
}

// Sets up fourteen obstacles together and checks that CanCast reports the foremost one still
// standing. The order of the steps is therefore the order of the checks; moving a check in CanCast
// means moving its row here.
TEST_F(PetMagicTest, TheCastChecksRefuseInTheirOrder) {
    // Every refusal at once, lifted one at a time from the first.
    struct Step {
        const char* pszText;  // the line shown, "" for a silent refusal
        // A plain function pointer, so the lambdas cannot capture; the creature and the map are
        // handed in as arguments instead.
        void (*lift)(CPet&, CGameMap&);
    };
    HeroTest::SetStatusBit(39, true);
    m_pPet->m_nHold = 1;
    m_pPet->AddStatus(StatusMask(65));
    HeroTest::SetStatusBit(65, true);
    m_pPet->AddStatus(StatusMask(74));
    HeroTest::SetStatusBit(126, true);
    // The clock stands still in this test, so this cast stays in progress until EndCast lifts it.
    m_pPet->StartCast(100000);
    HeroTest::SetStatusBit(57, true);
    m_map.SetFlag(0x10, 0);
    // A region of kind 8 over the hero's cell.
    auto pRegion = std::make_unique<RegionInfo>();
    // Fields not set below stay zero. The move at the end hands the region to the map's list and
    // leaves pRegion null, so it must be filled in before that.
    std::memset(pRegion.get(), 0, sizeof(RegionInfo));
    pRegion->idMap = static_cast<int>(m_map.GetDocID());
    pRegion->dwRegionType = 8;
    pRegion->nCx = pRegion->nCy = 63;
    m_map.GetRegionTables().m_dequeRegion.push_back(std::move(pRegion));
    // A disabled magic gives the same "busy" text as a cast in progress, but is checked later,
    // after the region.
    m_pPet->GetMagic(7011)->m_bEnabled = FALSE;
    // 10 mana is below the 50 that 7011 costs, and the attributes of 5 are below its 10 points.
    g_objHero.SetMana(10);
    g_objHero.SetUserAttrib(9, 5);
    g_objHero.SetUserAttrib(37, 5);
    // Started at the current time with the clock standing still, so the full 3000 ms remain and
    // the line reads 0:3.
    m_pPet->StartCoolDown(7011, m_clock.Now());
    const Step steps[] = {
        {"frozen", [](CPet&, CGameMap&) { HeroTest::SetStatusBit(39, false); }},
        {"", [](CPet& pet, CGameMap&) { pet.m_nHold = 0; }},
        {"creature down", [](CPet& pet, CGameMap&) { pet.ClearStatus(StatusMask(65)); }},
        {"hero down", [](CPet&, CGameMap&) { HeroTest::SetStatusBit(65, false); }},
        {"", [](CPet& pet, CGameMap&) { pet.ClearStatus(StatusMask(74)); }},
        {"barred", [](CPet&, CGameMap&) { HeroTest::SetStatusBit(126, false); }},
        {"busy", [](CPet& pet, CGameMap&) { pet.EndCast(); }},
        {"not now", [](CPet&, CGameMap&) { HeroTest::SetStatusBit(57, false); }},
        {"", [](CPet&, CGameMap& map) { map.SetFlag(0, 0); }},
        {"peace", [](CPet&, CGameMap& map) { map.GetRegionTables().m_dequeRegion.clear(); }},
        {"busy", [](CPet& pet, CGameMap&) { pet.GetMagic(7011)->m_bEnabled = TRUE; }},
        {"mana", [](CPet&, CGameMap&) { g_objHero.SetMana(100); }},
        {"points", [](CPet&, CGameMap&) {
             // Both attributes are raised in one step, because they were lowered together and
             // share the "points" refusal.
             g_objHero.SetUserAttrib(9, 100);
             g_objHero.SetUserAttrib(37, 100);
         }},
        {"0:3 Claw cooling", [](CPet& pet, CGameMap&) { pet.StartCoolDown(7011, 0); }},
    };
    for (const Step& step : steps) {
        // Without clearing, a silent refusal would show the previous step's text instead of an
        // empty string.
        g_objChatMsgManager.ClearLines(1);
        EXPECT_FALSE(m_pPet->CanCast(7011)) << step.pszText;
        EXPECT_EQ(LastLine(), step.pszText);
        // The obstacle is lifted after its refusal was seen, so the next round meets the following
        // one.
        step.lift(*m_pPet, m_map);
    }
    EXPECT_TRUE(m_pPet->CanCast(7011));
    // An unknown magic comes after the cast in progress; the 30000 types
    // are refused.
    m_pPet->StartCast(100000);
    g_objChatMsgManager.ClearLines(1);
    EXPECT_FALSE(m_pPet->CanCast(6200));
    EXPECT_EQ(LastLine(), "busy");
    m_pPet->EndCast();
    g_objChatMsgManager.ClearLines(1);
    EXPECT_FALSE(m_pPet->CanCast(6200));
    EXPECT_EQ(LastLine(), "unknown");
    EXPECT_FALSE(m_pPet->CanCast(30000));
}

// A cast beyond the magic's distance is remembered, not sent. A second one replaces it, and
// ProcessPendingCast sends it once the creature stands near enough. The creature starts at (12,
// 12), 18 cells from either target, while 6105 reaches 3.
TEST_F(PetMagicTest, AnOutOfRangeCastWaitsAndTheLastOneIsSentInRange) {
    Player(kTargetA, 30, 12);
    Player(kTargetB, 12, 30);
    // Drops what was sent during set-up, so that the packet count below covers just this cast.
    SentPackets();
    m_received.clear();
    EXPECT_EQ(m_pPet->CastOnRole(6105, kTargetA, FALSE, FALSE), 0);
    EXPECT_EQ(LastLine(), "too far");
    // Flag 24 marks a waiting cast; it is gone again once the cast has been sent.
    EXPECT_TRUE(m_pPet->TestFlag(24));
    EXPECT_EQ(m_pPet->CastOnRole(6105, kTargetB, FALSE, FALSE), 0);
    EXPECT_EQ(m_pPet->GetPendingCast()["PlayerID"].GetInt(), static_cast<int>(kTargetB));
    EXPECT_EQ(m_pPet->GetPendingCast()["DisLen"].GetInt(), 3);
    // Four cells away in y: it still waits.
    m_pPet->CRole::SetCellPos(12, 26);
    m_pPet->ProcessPendingCast();
    EXPECT_TRUE(SentOfType(CMsgInteract::MSG_TYPE).empty());
    // The target stands at (12, 30), so the distances are 2 in x and 3 in y. That is in range for
    // a limit of 3, although their sum is 5.
    m_pPet->CRole::SetCellPos(14, 27);
    m_pPet->ProcessPendingCast();
    EXPECT_FALSE(m_pPet->TestFlag(24));
    const auto sent = SentOfType(CMsgInteract::MSG_TYPE);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(8);
    EXPECT_EQ(r.U32(), kCasterId);
    r.Seek(20);
    EXPECT_EQ(r.U16(), INTERACT_MAGICATTACK);
    EXPECT_TRUE(m_pPet->IsCasting());
    // A cast in progress keeps its first start.
    m_pPet->StartCast(5);
    m_clock.Advance(299);
    m_pPet->ProcessCastInProgress();
    EXPECT_TRUE(m_pPet->IsCasting());
    m_clock.Advance(1);
    m_pPet->ProcessCastInProgress();
    EXPECT_FALSE(m_pPet->IsCasting());
}

// Runs single target flags against the creature itself, the hero, a living player, a dead one and
// a monster, all close by so that distance plays no part.
TEST_F(PetMagicTest, TheTargetFilterAnswersByTheMagicsTargetFlags) {
    CPlayer* pPlayer = Player(kTargetA, 13, 12);
    CPlayer* pMonster = Player(450951, 13, 13);
    CPlayer* pDead = Player(kTargetB, 14, 12);
    // Status 65 makes this player count as dead, which flag 0x10 requires of a target.
    pDead->AddStatus(StatusMask(65));
    CMagic* pMagic = m_pPet->GetMagic(6105);
    ASSERT_NE(pMagic, nullptr);
    struct Case {
        DWORD dwFlags;
        CPlayer* pTarget;
        BOOL bPass;
        bool bValid;
    };
    CPlayer* pSelf = m_pPet;
    CPlayer* pHero = &g_objHero;
    // With no flags another role is accepted but the creature itself is not. Flag 1 accepts the
    // creature and the hero, flag 2 accepts the creature but not another player. 0x40 wants a
    // monster and 0x80 refuses one. A null target fails.
    const Case cases[] = {
        {0, pPlayer, FALSE, true},   {0, pSelf, FALSE, false},     {0, pPlayer, TRUE, false},
        {1, pSelf, FALSE, true},     {1, pHero, FALSE, true},      {2, pPlayer, FALSE, false},
        {2, pSelf, FALSE, true},     {0x10, pPlayer, FALSE, false}, {0x10, pDead, FALSE, true},
        {0x40, pPlayer, FALSE, false}, {0x40, pMonster, FALSE, true}, {0x80, pMonster, FALSE, false},
        {0x100, pSelf, FALSE, false}, {0x200, pPlayer, FALSE, true}, {0x20, nullptr, FALSE, false},
    };
    for (const Case& c : cases) {
        // The flags are changed in place on the creature's own magic, so the CastOnRole call
        // further down sees them too.
        pMagic->m_infoMagicType.dwTargetFlags = c.dwFlags;
        EXPECT_EQ(m_pPet->CheckTargetFilter(*pMagic, c.pTarget, c.bPass, nullptr) != FALSE, c.bValid)
            << std::hex << c.dwFlags << " " << (c.pTarget ? c.pTarget->GetID() : 0);
    }
    // A failing target refuses the cast with the magic's name.
    pMagic->m_infoMagicType.dwTargetFlags = 2;
    // The target is one cell away, within the distance of 3, so the refusal comes from the filter
    // and not from the range.
    EXPECT_EQ(m_pPet->CastOnRole(6105, kTargetA, FALSE, FALSE), 0);
    EXPECT_EQ(LastLine(), "Howl no target");
    pMagic->m_infoMagicType.dwTargetFlags = 0;
}

}  // namespace

namespace {

// A magic is lent when the creature is attached, the hero does not know the magic himself and its
// record allows it. Of the four the creature knows, only 7011 meets this.
TEST_F(PetMagicTest, AnAttachedCreatureLendsTheMagicsTheHeroLacks) {
    // 6106 has use flag 8, 6107 click sort 1: neither is lent.
    m_folder.Write("ini/MagicType.ini", MagicLine({{1, "7011"}, {3, "Claw"}}) + MagicLine({{1, "6105"}, {3, "Howl"}}) +
                                            MagicLine({{1, "6106"}, {3, "Ward"}, {58, "8"}}) +
                                            MagicLine({{1, "6107"}, {3, "Leap"}, {34, "1"}}));
    platform::data::ReloadDataLibraries();
    g_objMagicData.Load();
    // Learned after the reload, because the records set up by the fixture did not contain 6106 and
    // 6107.
    m_pPet->SetMagic(6106, 0, 0);
    m_pPet->SetMagic(6107, 0, 0);
    CHero& hero = g_objHero;
    // The hero knows 6105 himself, which keeps the creature's 6105 from being lent.
    hero.InsertMagic(CreateMagic(6105, 0, 0), 0);
    // The creature is named by its item id, the third argument of CreatePet, not by its role id.
    hero.LendPetMagics(7700951);
    EXPECT_EQ(hero.GetLentMagicAmount(), 0) << "not attached";
    hero.AddAttachedPet(7700951);
    hero.LendPetMagics(7700951);
    EXPECT_EQ(hero.GetLentMagicAmount(), 1);
    ASSERT_NE(hero.GetLentMagic(7011), nullptr);
    EXPECT_NE(hero.GetLentMagic(7011), m_pPet->GetMagic(7011)) << "a copy";
    EXPECT_EQ(hero.GetMagic(7011), hero.GetLentMagic(7011)) << "the hero's magic use looks there too";
    for (DWORD idType : {6105u, 6106u, 6107u}) EXPECT_EQ(hero.GetLentMagic(idType), nullptr) << idType;
    hero.RebuildLentMagics();
    EXPECT_EQ(hero.GetLentMagicAmount(), 1) << "rebuilt, not doubled";
    hero.RemoveAttachedPet(7700951);
    // The rebuild starts from the creatures attached at that moment; with none left, the lent list
    // ends up empty.
    hero.RebuildLentMagics();
    EXPECT_EQ(hero.GetLentMagicAmount(), 0);
    // Removes the 6105 given to the global hero, which would otherwise still be known in later
    // tests.
    hero.ClearMagic();
}

}  // namespace
