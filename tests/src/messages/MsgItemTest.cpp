// The item message: its seven builders, the purchase under the account
// protection lock, and the server's item actions on the hero's packages,
// equipment, booths, creatures and exp-ball values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgItem.h"
#include "role/HolySpirit.h"
#include "role/RoleStatus.h"
#include "tests/src/messages/ItemTestKit.h"
#include "views/BoothSaleRecords.h"
#include "tests/support/VirtualClock.h"

namespace {

using itemkit::ItemTest;
using itemkit::kOtherId;
using itemkit::kPetId;
using itemkit::kPotionType;

// Checks the item message in both directions: packets the builders produce are read back field by
// field, and packets written by hand are run as server answers. The two answer helpers write the
// same 22 bytes, one with whole 32-bit data and one with the exp-ball overlay. Most tests use the
// fixture, which puts the hero into the world, then run answers and look at the state left behind
// and at the commands posted by number. Hero, booths and records are shared objects, so tests
// clear commands before counting and reset what they changed.
constexpr DWORD kSpriteType = 2500015;
// The two owner ids differ so that a booth answer can match the viewed booth or the remote one,
// but not both at once.
constexpr OBJID kOwner = 1000888;
constexpr OBJID kRemoteOwner = 1000999;

// The size is passed to the string explicitly because the packet holds zero bytes; building it
// from the bare pointer would stop at the first of them.
testkit::PacketReader ItemPacket(const CMsgItem& msg) { return testkit::PacketReader(std::string(msg.GetBuf(), msg.GetSize())); }

// Field offsets after the 4-byte header: id at 4, dwData at 8, a zero word at 12, the action at
// 14, dwData2 at 16 and the target at 20, 22 bytes in all. Many actions put a position or another
// id into id or dwData, so the meaning of both depends on usAction.
std::string ItemAnswer(DWORD id, DWORD dwData, WORD usAction, DWORD dwData2 = 0, WORD usTarget = 0) {
    return testkit::PacketWriter(1009).U32(id).U32(dwData).U16(0).U16(usAction).U32(dwData2).U16(usTarget).Build();
}

// The exp-ball overlay: bytes at 8 and 9, the 32-bit value at 10.
std::string ExpBallAnswer(DWORD id, BYTE uc8, BYTE uc9, DWORD dw10, WORD usAction, DWORD dwData2, WORD usTarget) {
    // One byte at 8, one at 9 and four from 10 fill the same eight bytes that ItemAnswer fills
    // with dwData and the zero word, so the action still lands at 14.
    return testkit::PacketWriter(1009).U32(id).U8(uc8).U8(uc9).U32(dw10).U16(usAction).U32(dwData2).U16(usTarget).Build();
}

// The first character of a case name is the builder's number, and the target check below depends
// on it; a new case must keep that form.
TEST(MsgItemBuild, Builders) {
    struct Case {
        const char* name;
        BOOL (*build)(CMsgItem&);
        WORD usAction;
        DWORD dw8, dw16;
    };
    // Builder 2 puts its value at 8 for most codes tried here but at 16 for 41, 50, 59 and 62; 131
    // shows that a high code alone does not move it. Builder 3 packs a word and two bytes into 16:
    // 0x0203, 4 and 5 give 0x05040203. Builder 5 takes the high word first, so 0x11 and 0x22 give
    // 0x00110022.
    const Case cases[] = {
        {"1", [](CMsgItem& m) { return m.Create(OBJID{7}, WORD{31}); }, 31, 0, 0},
        {"2 at 8", [](CMsgItem& m) { return m.Create(OBJID{7}, DWORD{99}, WORD{7}); }, 7, 99, 0},
        {"2 action 41", [](CMsgItem& m) { return m.Create(OBJID{7}, DWORD{99}, WORD{41}); }, 41, 0, 99},
        {"2 action 50", [](CMsgItem& m) { return m.Create(OBJID{7}, DWORD{99}, WORD{50}); }, 50, 0, 99},
        {"2 action 59", [](CMsgItem& m) { return m.Create(OBJID{7}, DWORD{99}, WORD{59}); }, 59, 0, 99},
        {"2 action 62", [](CMsgItem& m) { return m.Create(OBJID{7}, DWORD{99}, WORD{62}); }, 62, 0, 99},
        {"2 action 131", [](CMsgItem& m) { return m.Create(OBJID{7}, DWORD{99}, WORD{131}); }, 131, 99, 0},
        {"3", [](CMsgItem& m) { return m.Create(OBJID{7}, DWORD{5}, WORD{1}, WORD{0x0203}, BYTE{4}, BYTE{5}); }, 1, 5,
         0x05040203},
        {"4", [](CMsgItem& m) { return m.Create(OBJID{7}, DWORD{5}, WORD{14}, DWORD{6}); }, 14, 5, 6},
        {"5 y then x", [](CMsgItem& m) { return m.Create(OBJID{7}, WORD{0x11}, WORD{0x22}, WORD{3}); }, 3, 0x00110022, 0},
        {"6", [](CMsgItem& m) { return m.Create(OBJID{7}, DWORD{9}, WORD{1}, WORD{2}, WORD{116}); }, 116, 0x00010002, 9},
        {"7", [](CMsgItem& m) { return m.Create(WORD{130}, OBJID{7}, DWORD{5}, DWORD{6}); }, 130, 5, 6},
    };
    // Each builder runs with the hero's target off and on, which shows which of them copy it into
    // the word at 20.
    for (int nTarget : {0, 1}) {
        g_objHero.SetExpBallTarget(nTarget);
        for (const Case& c : cases) {
            CMsgItem msg;
            ASSERT_TRUE(c.build(msg)) << c.name;
            testkit::PacketReader r = ItemPacket(msg);
            EXPECT_EQ(r.Size(), 22) << c.name;
            EXPECT_EQ(r.Type(), 1009) << c.name;
            r.Seek(4);
            EXPECT_EQ(r.U32(), 7u) << c.name;
            EXPECT_EQ(r.U32(), c.dw8) << c.name;
            // Skips the word at 12, which this test leaves unchecked.
            r.Seek(14);
            EXPECT_EQ(r.U16(), c.usAction) << c.name;
            EXPECT_EQ(r.U32(), c.dw16) << c.name;
            // Builders 2 and 4 carry the target; the others must leave 0 there even while it is
            // set to 1.
            const bool bTargeted = c.name[0] == '2' || c.name[0] == '4';
            EXPECT_EQ(r.U16(), bTargeted && nTarget ? 1 : 0) << c.name << " target " << nTarget;
        }
    }
    // The hero is a global that outlives the test, so a target left at 1 would show up in packets
    // built by later tests.
    g_objHero.SetExpBallTarget(0);
}

class MsgItemTest : public ItemTest {
protected:
    // The base set-up runs before the hero enters the world. SynchroAndDrop compares its first
    // command list without clearing, so it relies on this set-up leaving no commands behind.
    void SetUp() override {
        ItemTest::SetUp();
        EnterWorld();
    }
    size_t Count(DWORD dwCmd) { return CountCommands(dwCmd); }
};

// For the durability answer the id field holds the equipment position, here 4, and dwData the new
// amount. The two values sit on either side of the warning limit: 1099 gives the notice, 1100 does
// not, and both post 1019.
TEST_F(MsgItemTest, DurabilityWarning) {
    CItem* pSword = NewItem(501, itemkit::kSwordType);
    g_objHero.SetEquipment(4, pSword);
    for (DWORD dwDurability : {DWORD{1099}, DWORD{1100}}) {
        ClearCommands();
        Run(ItemAnswer(4, dwDurability, ITEMACT_DURABILITY));
        EXPECT_EQ(pSword->GetAmount(), static_cast<int>(dwDurability));
        EXPECT_EQ(CountNotices(10), dwDurability == 1099 ? 1u : 0u) << dwDurability;
        EXPECT_EQ(Count(1019), 1u);
    }
}

TEST_F(MsgItemTest, EquipAtTheSpritePosition) {
    ItemTypeInfo record;
    record.SetName("wing");
    // Bytes 0 and 2 of the look are chosen so that the sum passes one byte: 5 x 40 + 60 = 260,
    // which wraps to 4. A look kept in a wider type would fail the check below.
    record.ucLook[0] = 60;
    record.ucLook[2] = 40;
    GetItemTypeData()->SetItemType(kSpriteType, record);
    CItem* pWing = GiveItem(601, kSpriteType);
    ClearCommands();
    // The item is named by id and the position by dwData; the position then holds the same object
    // that was in the package, not a copy.
    Run(ItemAnswer(601, 10, ITEMACT_EQUIP));
    EXPECT_EQ(g_objHero.GetEquipment(10), pWing);
    EXPECT_EQ(g_objHero.FindItem(601, 1), nullptr) << "out of the packages";
    EXPECT_EQ(g_objHero.GetSpriteLook(), 4) << "(5 x 40 + 60) mod 256";
    EXPECT_EQ(Count(1003), 1u);
    EXPECT_EQ(Count(1019), 2u) << "the position and the answer both post it";
    // The worn item goes back into its package when another takes its place.
    CItem* pOther = GiveItem(602, kSpriteType);
    Run(ItemAnswer(602, 10, ITEMACT_EQUIP));
    EXPECT_EQ(g_objHero.GetEquipment(10), pOther);
    EXPECT_EQ(g_objHero.FindItem(601, 1), pWing);
    // Taking off needs the position alone, so the id is 0. An empty sprite position reads as look
    // 255, not 0, since 0 is a value the formula can also give.
    Run(ItemAnswer(0, 10, ITEMACT_UNEQUIP));
    EXPECT_EQ(g_objHero.GetEquipment(10), nullptr);
    EXPECT_EQ(g_objHero.GetSpriteLook(), 255);
    EXPECT_EQ(g_objHero.FindItem(602, 1), pOther);
}

TEST_F(MsgItemTest, EquipmentPositionsOutsideTheRangeAreIgnored) {
    GiveItem(701, itemkit::kSwordType);
    // 0 lies just below the first position, 35 is past the end, and 0xFFFFFFFF would turn into -1
    // if it were read as a signed number.
    for (DWORD dwPosition : {DWORD{0}, DWORD{35}, DWORD{0xFFFFFFFF}}) {
        Run(ItemAnswer(701, dwPosition, ITEMACT_EQUIP));
        // From the second round on, this also shows that the drop at the end of the previous round
        // did not delete the item.
        EXPECT_NE(g_objHero.FindItem(701, 1), nullptr) << dwPosition;
        Run(ItemAnswer(0, dwPosition, ITEMACT_UNEQUIP));
        // Durability carries the position in the id field, so the bad value goes there; the other
        // three actions carry it in dwData.
        Run(ItemAnswer(dwPosition, 5, ITEMACT_DURABILITY));
        Run(ItemAnswer(701, dwPosition, ITEMACT_DROPEQUIPMENT));
    }
    EXPECT_EQ(g_objHero.GetEquipment(0), nullptr);
    EXPECT_EQ(g_objHero.GetEquipment(35), nullptr);
}

TEST_F(MsgItemTest, ADroppedWornItemLeavesItsPositionAndIsDeleted) {
    // Before, the position was emptied first and the item, in no list the
    // hero searches, was never deleted (a leak the asan preset reports).
    for (DWORD idNamed : {DWORD{701}, DWORD{9999}}) {
        // The first round deletes item 701, so the second round has to create it again under the
        // same id.
        GiveItem(701, itemkit::kSwordType);
        Run(ItemAnswer(701, 4, ITEMACT_EQUIP));
        ASSERT_NE(g_objHero.GetEquipment(4), nullptr);
        // Asserted before the drop so that the look of 0 expected afterwards proves a change and
        // not a look that was never set.
        ASSERT_EQ(g_objHero.GetEquipLook(1, 0), itemkit::kSwordType);
        ClearCommands();
        // The server may name another id: the worn item goes all the same.
        Run(ItemAnswer(idNamed, 4, ITEMACT_DROPEQUIPMENT));
        EXPECT_EQ(g_objHero.GetEquipment(4), nullptr) << idNamed;
        EXPECT_EQ(g_objHero.FindItem(701, 1), nullptr) << idNamed;
        EXPECT_EQ(g_objHero.GetEquipLook(1, 0), 0u) << "the weapon's look goes with it";
        EXPECT_EQ(Count(1019), 2u) << "the position and the answer both post it";
    }
}

TEST_F(MsgItemTest, SynchroAndDrop) {
    // Both answers to this action post 1003 and 1019; 3119 is added just when the item is found.
    Run(ItemAnswer(9999, 5, ITEMACT_SYNCHRO_AMOUNT));
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1003, 1019})) << "an unknown item: nothing else";
    ClearCommands();
    CItem* pItem = GiveItem(801);
    ClearCommands();
    // 0x10007 is 65543; keeping the low 16 bits leaves 7.
    Run(ItemAnswer(801, 0x10007, ITEMACT_SYNCHRO_AMOUNT));
    EXPECT_EQ(pItem->GetAmount(), 7) << "the low 16 bits";
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1003, 1019, 3119}));
    // A drop while the depot keeps copies leaves one there.
    GetHeroDepot()->SetPartner(900, "partner", TRUE, FALSE);
    Run(ItemAnswer(801, 0, ITEMACT_DROP));
    EXPECT_EQ(g_objHero.FindItem(801, 0), nullptr);
    EXPECT_EQ(GetHeroDepot()->GetAmount(CHeroDepot::LIST_STAGED), 1);
}

TEST_F(MsgItemTest, BoothLists) {
    GetBoothAssets()->SetId(kOwner);
    GetRemoteBoothAssets()->SetId(kRemoteOwner);
    GetRemoteBoothAssets()->SetRemoteNumber(77);
    // Both booths get an item with the same id, so the id alone cannot tell the lists apart and
    // the owner number in dwData has to decide.
    auto fill = [] {
        GetBoothAssets()->AddItem(NewItem(901));
        GetRemoteBoothAssets()->AddItem(NewItem(901));
    };
    struct Case {
        const char* name;
        WORD usAction;
        DWORD dwData;
        int nViewedLeft, nRemoteLeft;
    };
    // A removal that names no known booth still takes the item out of the opposite list: 23
    // empties the remote one and 117 the viewed one. When the number matches, both lists lose it.
    // The remote number is compared in 16 bits, so 0x10000 + 77 matches 77. A purchase touches the
    // matching list and no other.
    const Case cases[] = {
        {"23 no list", ITEMACT_BOOTH_DEL, 12345, 1, 0},
        {"23 viewed", ITEMACT_BOOTH_DEL, kOwner, 0, 0},
        {"117 no list", ITEMACT_BOOTH_DEL_REMOTE, 12345, 0, 1},
        {"117 remote number", ITEMACT_BOOTH_DEL_REMOTE, 0x10000 + 77, 0, 0},
        {"24 other", ITEMACT_BOOTH_BUY, 12345, 1, 1},
        {"24 viewed", ITEMACT_BOOTH_BUY, kOwner, 0, 1},
        {"116 remote", ITEMACT_BOOTH_BUY_REMOTE, kRemoteOwner, 1, 0},
    };
    for (const Case& c : cases) {
        // A case may leave its item behind, so both lists are emptied before they are refilled;
        // otherwise the counts would not start from one each.
        GetBoothAssets()->RemoveItem(901);
        GetRemoteBoothAssets()->RemoveItem(901);
        fill();
        Run(ItemAnswer(901, c.dwData, c.usAction));
        EXPECT_EQ(GetBoothAssets()->GetItemAmount(), c.nViewedLeft) << c.name;
        EXPECT_EQ(GetRemoteBoothAssets()->GetItemAmount(), c.nRemoteLeft) << c.name;
    }
    // The hero's own booth: the confirmation puts the item on sale, the removal takes it back.
    CItem* pItem = GiveItem(902);
    GetBoothBusiness()->SetId(5555);
    ClearCommands();
    // This action takes dwData as a price in the second currency: 300 goes to m_nBoothEMoney while
    // m_dwBoothPrice stays 0. The item moves from the package into the booth as the same object.
    Run(ItemAnswer(902, 300, ITEMACT_BOOTH_ADD_STONE));
    EXPECT_EQ(GetBoothBusiness()->GetItem(902), pItem);
    EXPECT_EQ(pItem->m_nBoothEMoney, 300);
    EXPECT_EQ(pItem->m_dwBoothPrice, 0u);
    EXPECT_EQ(g_objHero.FindItem(902, 0), nullptr);
    EXPECT_EQ(Count(1063), 1u);
    // Here dwData names the hero's own booth, 5555, so the item returns to the package instead of
    // vanishing as it does from a viewed booth.
    Run(ItemAnswer(902, 5555, ITEMACT_BOOTH_DEL));
    EXPECT_EQ(GetBoothBusiness()->GetItem(902), nullptr);
    EXPECT_EQ(g_objHero.FindItem(902, 1), pItem);
}

TEST_F(MsgItemTest, TheBoothSalesRecordFollowsTheGoodsOfTheHerosBooth) {
    CBoothSaleRecords* pRecords = GetBoothBusiness()->GetSaleRecords();
    // The records belong to the shared booth object; they are cleared here and again at the end so
    // that the counts and the price sum cover these three items alone.
    pRecords->Clear();
    GetBoothBusiness()->SetId(5555);
    GiveItem(902);
    GiveItem(903);
    GiveItem(904);
    Run(ItemAnswer(902, 300, ITEMACT_BOOTH_ADD_STONE));
    // The plain action gives currency 1 and the stone action 0, so record 1 below shows 1.
    Run(ItemAnswer(903, 500, ITEMACT_BOOTH_ADD));
    Run(ItemAnswer(904, 700, ITEMACT_BOOTH_ADD));
    ASSERT_EQ(3, pRecords->GetAmount(FALSE));
    const BoothSaleRecord* pStone = pRecords->GetRecord(0, FALSE);
    EXPECT_EQ(902u, pStone->idItem);
    EXPECT_EQ(300u, pStone->dwPrice);
    EXPECT_EQ(0u, pStone->dwSuffix) << "the item's addition level";
    EXPECT_EQ(0u, pStone->dwCurrency);  // a price in magic stones
    EXPECT_EQ(1u, pStone->dwPlace);
    EXPECT_EQ(1u, pRecords->GetRecord(1, FALSE)->dwCurrency);
    // Outcome 0 takes it back (forgotten); 1 sold (state 1); 3 another end (state 0).
    ClearCommands();
    // The outcome travels in the upper 16 bits of dwData2: 1 << 16 is 65536 and means outcome 1.
    // GetAmount(FALSE) counts goods still on sale and GetAmount(TRUE) the finished ones, so 902,
    // taken back, is in neither.
    Run(ItemAnswer(902, 5555, ITEMACT_BOOTH_DEL, 0u << 16));
    Run(ItemAnswer(903, 5555, ITEMACT_BOOTH_DEL, 1u << 16));
    Run(ItemAnswer(904, 5555, ITEMACT_BOOTH_DEL, 3u << 16));
    EXPECT_EQ(0, pRecords->GetAmount(FALSE));
    ASSERT_EQ(2, pRecords->GetAmount(TRUE));
    EXPECT_EQ(903u, pRecords->GetRecord(0, TRUE)->idItem);
    EXPECT_EQ(1u, pRecords->GetRecord(0, TRUE)->dwPlace);
    EXPECT_EQ(0u, pRecords->GetRecord(1, TRUE)->dwPlace);
    // Just the 500 of item 903 counts. The 700 of item 904 is left out because it ended with state
    // 0.
    EXPECT_EQ(500u, pRecords->SumPrice(1, 1));
    EXPECT_EQ(3u, Count(1630));
    pRecords->Clear();
}

TEST_F(MsgItemTest, CallOutStatesAndTheirEffect) {
    // The effect name is the third part of the text, after a and b, and the creature's appear key
    // set below has to lead to this row.
    m_folder.Write("data/roledata/57.tsv", "Key\tKind\tText\n305009\t2\ta;b;callfx\n");
    // A stage record for the creature's type keeps the stage running.
    m_folder.Write("data/clientdata/14.tsv", "Type\tValue\n0\t1;1;1;1;1;1;1;1\n");
    // The tables were written after the fixture's set-up, so they must be reloaded before the
    // creature is added.
    platform::data::ReloadDataLibraries();
    CPet* pPet = AddPet(kPetId);
    ASSERT_NE(pPet, nullptr);
    pPet->SetAppearEffectKey(5, 9, 1);
    struct Case {
        DWORD dwState;
        int nCallState;
        bool bEffect;
    };
    testkit::VirtualClock clock(1000);
    // States 0 and 2 give stage 1, and 1 and 3 give stage 7; from 2 on the effect is shown too.
    // The 0 for state 4 is a marker for an unchanged stage, so the order matters: state 4 has to
    // follow state 3.
    for (const Case& c : {Case{0, 1, false}, Case{1, 7, false}, Case{2, 1, true}, Case{3, 7, true}, Case{4, 0, true}}) {
        pPet->GetBodyEffect().Clear();
        pPet->SetAppearEffectTime(0);
        // Every round gets its own time, 1010 for state 0 up to 1050 for state 4, so a start time
        // left over from an earlier round could not pass.
        clock.Advance(10);
        Run(ItemAnswer(0, kPetId, ITEMACT_CALL_BESTION, c.dwState));
        // State 4 leaves the call state of state 3.
        EXPECT_EQ(pPet->GetStage(), c.nCallState ? c.nCallState : 7) << c.dwState;
        EXPECT_EQ(pPet->GetBodyEffect().Test("callfx") != 0, c.bEffect) << c.dwState;
        // The effect's start time is kept with the creature.
        EXPECT_EQ(pPet->GetAppearEffectTime(), c.bEffect ? clock.Now() : 0u) << c.dwState;
    }
    // Out of the creature range nothing happens.
    CPlayer* pPlayer = AddRole(kOtherId);
    ASSERT_NE(pPlayer, nullptr);
    Run(ItemAnswer(0, kOtherId, ITEMACT_CALL_BESTION, 2));
    // State 2 would show the effect on a creature, so its absence comes from the id and not from
    // the state.
    EXPECT_EQ(pPlayer->GetBodyEffect().Test("callfx"), 0);
}

TEST_F(MsgItemTest, StarsAndTheStarUpEffect) {
    CPet* pPet = AddPet(kPetId);
    ASSERT_NE(pPet, nullptr);
    CPlayer* pOwner = AddRole(kOtherId);
    ASSERT_NE(pOwner, nullptr);
    // The value counts thousandths of a star: 19999 is still 19 stars and shows nothing, while
    // 20000 reaches 20 and marks both the creature and the owner named in dwData2.
    Run(ItemAnswer(kPetId, 19999, ITEMACT_BESTION_REBUILD_STAR_UP, kOtherId));
    EXPECT_EQ(pPet->GetBodyEffect().Test("bststartup"), 0) << "19 stars";
    EXPECT_EQ(pOwner->GetBodyEffect().Test("FF13"), 0);
    Run(ItemAnswer(kPetId, 20000, ITEMACT_BESTION_REBUILD_STAR_UP, kOtherId));
    EXPECT_NE(pPet->GetBodyEffect().Test("bststartup"), 0) << "20 stars";
    EXPECT_NE(pOwner->GetBodyEffect().Test("FF13"), 0) << "grade 2";
    // A creature in its special state shows none.
    pPet->GetBodyEffect().Del("bststartup");
    pPet->m_bSpecialState = TRUE;
    Run(ItemAnswer(kPetId, 25000, ITEMACT_BESTION_REBUILD_STAR_UP, kOtherId));
    EXPECT_EQ(pPet->GetBodyEffect().Test("bststartup"), 0) << "special state";
}

TEST_F(MsgItemTest, DismountSoundForAnyRider) {
    m_folder.Write("data/roledata/sound.tsv", "Sound\tFile\n10348\tsound/10348.wav\n");
    platform::data::ReloadDataLibraries();
    // No role has this id, yet the sound plays, so it must not depend on finding the rider.
    Run(ItemAnswer(1009999, 0, ITEMACT_BESTION_DISMOUNT));
    ASSERT_EQ(m_sounds.size(), 1u) << "the rider is nowhere";
    EXPECT_EQ(m_sounds[0], "sound/10348.wav");
    m_sounds.clear();
    // For the hero the answer also stores the item from dwData and the mode from dwData2 for
    // mounting again, with the current time.
    Run(ItemAnswer(worldkit::kHeroId, 5, ITEMACT_BESTION_DISMOUNT, 6));
    EXPECT_EQ(m_sounds.size(), 1u);
    EXPECT_EQ(g_objHero.m_idAutoMountItem, 5u);
    EXPECT_EQ(g_objHero.m_nAutoMountMode, 6);
    EXPECT_EQ(g_objHero.m_dwAutoMountTime, timeGetTime());
    EXPECT_NE(g_objHero.GetBodyEffect().Test("ridedown"), 0);
    // A flying rider takes the fly offset; a rider of status bit 12 the
    // dismount motion of its mount look at the speed of text 220188 (5 unset).
    const OBJID idFlyer = 1000701, idRider = 1000702;
    CPlayer* pFlyer = AddRole(idFlyer, 12, 12);
    CPlayer* pRider = AddRole(idRider, 13, 12);
    ASSERT_NE(pFlyer, nullptr);
    ASSERT_NE(pRider, nullptr);
    const CStatusSet fly = StatusMask(87), ride = StatusMask(12);
    pFlyer->SetStatus(fly.dwData[0], fly.dwData[1], fly.dwData[2], fly.dwData[3]);
    pRider->SetStatus(ride.dwData[0], ride.dwData[1], ride.dwData[2], ride.dwData[3]);
    pRider->m_mount.nMountLook = 7;
    // Commands queued when the role was added are dropped, so the last one found below comes from
    // the dismount.
    pRider->m_deqCmd.clear();
    Run(ItemAnswer(idFlyer, 0, ITEMACT_BESTION_DISMOUNT));
    EXPECT_EQ(pFlyer->GetCmdParam(), CHero::GetFlyOffset());
    Run(ItemAnswer(idRider, 0, ITEMACT_BESTION_DISMOUNT));
    EXPECT_EQ(pRider->GetCmdParam(), 5);
    // The role may already have taken the command from its queue; then it is the current one,
    // otherwise it is the last in the queue. Mount look 7 gives motion data 7000.
    const CommandInfo cmd = pRider->m_deqCmd.empty() ? pRider->m_Info.cmdProc : pRider->m_deqCmd.back();
    EXPECT_EQ(cmd.nData, 7000);
    // The list was cleared before the hero's dismount, so these three are the hero, the flyer and
    // the rider.
    EXPECT_EQ(m_sounds.size(), 3u);
}

TEST_F(MsgItemTest, LinesGoThroughTheCheckedFormatter) {
    CItem* pCreature = GiveItem(1001, itemkit::kCreatureType);
    pCreature->SetPetName("Fluffy");
    g_objHero.AddAttachedPet(1001);
    Run(ItemAnswer(1001, 0, ITEMACT_ATTACH_BESTION));
    Run(ItemAnswer(1001, 0, ITEMACT_DETACH_BESTION));
    EXPECT_EQ(ChatLines(), (std::vector<std::string>{"attached Fluffy", "detached Fluffy"}));
    EXPECT_EQ(Count(1131), 2u);
    // A text that asks for more than it is given shows nothing and reads nothing.
    m_folder.Write("data/text/items.txt", "100172\t%s %s %s %n\n110029\t%d %s\n");
    platform::data::ReloadDataLibraries();
    g_objChatMsgManager.ClearLines(1);
    Run(ItemAnswer(1001, 0, ITEMACT_ATTACH_BESTION));
    CPet* pPet = AddPet(kPetId);
    ASSERT_NE(pPet, nullptr);
    Run(ItemAnswer(kPetId, worldkit::kHeroId, ITEMACT_BST_GAINTALENT, 7));
    EXPECT_TRUE(ChatLines().empty());
    // The effect appears although the line was dropped: a bad text must not stop the rest of the
    // action.
    EXPECT_NE(pPet->GetBodyEffect().Test("talentgain"), 0);
}

TEST_F(MsgItemTest, TalentLines) {
    CPet* pPet = AddPet(kPetId);
    ASSERT_NE(pPet, nullptr);
    pPet->SetName("Pet");
    CPlayer* pOwner = AddRole(kOtherId);
    ASSERT_NE(pOwner, nullptr);
    pOwner->SetName("Owner");
    // dwData names the owner. With the hero's id the line leaves the owner out, with another
    // role's id it starts with the name, and talent 8 gives no line, so three answers make two
    // lines.
    Run(ItemAnswer(kPetId, worldkit::kHeroId, ITEMACT_BST_GAINTALENT, 7));
    Run(ItemAnswer(kPetId, kOtherId, ITEMACT_BST_GAINTALENT, 7));
    Run(ItemAnswer(kPetId, kOtherId, ITEMACT_BST_GAINTALENT, 8));
    EXPECT_EQ(ChatLines(), (std::vector<std::string>{"Pet gained Swift", "Owner's Pet gained Swift"}));
}

TEST_F(MsgItemTest, ExpBallValues) {
    // Byte 9 becomes the small value, here 4, and the 32 bits at 10 the large one. They are not
    // aligned to 4, which is why all four bytes differ.
    Run(ExpBallAnswer(0, 3, 4, 0x01020304, ITEMACT_EXPBALL_PREVIEW, 0, 0));
    EXPECT_EQ(g_objHero.GetItemValues().ucExpBallSmall, 4);
    EXPECT_EQ(g_objHero.GetItemValues().dwExpBallValue, 0x01020304u);
    // The virtual preview for the spirit changes nothing.
    Run(ExpBallAnswer(0, 3, 9, 9, ITEMACT_VIRTUAL_EXPBALL_PREVIEW, 0, 1));
    EXPECT_EQ(g_objHero.GetItemValues().ucExpBallSmall, 4);
    Run(ExpBallAnswer(0, 6, 0, 0, ITEMACT_EXPBALL_USETIMES, 0, 0));
    EXPECT_EQ(g_objHero.GetItemValues().ucExpBallUseTimes, 6);
    Run(ExpBallAnswer(0, 2, 0, 0, ITEMACT_QUERY_EXPCRYSTAL_TIMES, 0, 0));
    EXPECT_EQ(g_objHero.GetItemValues().ucExpCrystalTimes, 2);
    // dwData is kept as it is and dwData2 in thousandths: 2500 becomes 2.5.
    Run(ItemAnswer(0, 1234, ITEMACT_CODE_113, 2500));
    EXPECT_EQ(g_objHero.GetItemValues().dwOfflineIncome, 1234u);
    EXPECT_DOUBLE_EQ(g_objHero.GetItemValues().dOfflineIncome, 2.5);
    // The saved money is 64 bits wide, with the low half in dwData and the high half in dwData2: 2
    // and 0x11 give 0x200000011.
    Run(ItemAnswer(0, 0x11, ITEMACT_QUERYMONEYSAVED, 0x2));
    EXPECT_EQ(g_objHero.GetDepotMoney().GetMoney(), 0x200000011ull);
}

TEST_F(MsgItemTest, UnknownActionsAndShortPackets) {
    GiveItem(1101);
    ClearCommands();
    // The item exists, so the silence is due to the action codes and not to a failed search.
    for (WORD usAction : {WORD{0}, WORD{1}, WORD{2}, WORD{135}, WORD{0xFFFF}}) Run(ItemAnswer(1101, 0, usAction));
    EXPECT_TRUE(CommandIds().empty());
    // A record cut before its action code does nothing; one cut after it
    // reads its missing fields as 0.
    auto cut = [](size_t n) {
        std::string packet = ItemAnswer(1101, 10, ITEMACT_EQUIP).substr(0, n);
        // The length field is set to the shortened size so that header and data agree. One byte is
        // enough, since n is at most 22.
        packet[0] = static_cast<char>(n);
        return packet;
    };
    // The action occupies bytes 14 and 15, so 15 is the longest cut that still lacks part of it.
    for (size_t n = 4; n < 16; ++n) Run(cut(n));
    EXPECT_NE(g_objHero.FindItem(1101, 1), nullptr);
    EXPECT_TRUE(CommandIds().empty());
    // Sixteen bytes hold id, position and action, which is all that equipping needs; dwData2 and
    // the target are then read as 0.
    Run(cut(16));
    EXPECT_NE(g_objHero.GetEquipment(10), nullptr);
}

}  // namespace
