// Creatures appearing in view or in the hero's creature-info list, and the
// creature detail record.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "creatures/Pet.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "tests/support/ChatLines.h"
#include "messages/MsgBestionInfo.h"
#include "tests/src/messages/InteractTestKit.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;
constexpr OBJID kBeast = 2000000300;

// The defaults describe a creature that is accepted into view, so each test changes just the
// fields it is about. The owner named here is not in view unless the test adds it.
struct Appear {
    OBJID id = kBeast;
    DWORD look = 20003;
    DWORD status2 = 0;
    OBJID owner = interactkit::kPlayerId;
    DWORD life = 50;
    WORD pose = 0;
    BYTE gradeKind = 0;
    BYTE gradeValue = 0;
    BYTE infoOnly = 0;
    DWORD level = 12;
    std::string name = "Beast";
};

// The position is fixed at 7, 8 and the five trait bytes at 1 to 5, which the update test reads
// back. The name goes last as a string.
std::string Bestion(const Appear& a) {
    testkit::PacketWriter w(1116);
    w.U32(a.id).U32(a.look).U32(a.status2).U32(0).U32(0).U32(0).U32(a.owner).U32(100).U32(a.life).U32(401);
    w.U16(7).U16(8).U16(a.pose).U8(3).U8(1);
    for (BYTE g : {1, 2, 3, 4, 5}) w.U8(g);
    w.U8(a.gradeKind).U8(a.gradeValue).U8(a.infoOnly).U32(9).U32(a.level);
    return w.Strings({a.name}).Build();
}

class MsgBestionInfoTest : public interactkit::InteractTest {
protected:
    void TearDown() override {
        // The info list belongs to the global hero. Without this, its creatures would count
        // towards the next test's amount and its limit of 256.
        g_objHero.m_mapPetInfo.clear();
        InteractTest::TearDown();
    }
    // Looks the creature up anew on each call and gives null if the id is not in the map or is not
    // a CPet, so it also serves to check that nothing was created.
    CPet* Beast() { return dynamic_cast<CPet*>(Role(kBeast)); }
};

TEST_F(MsgBestionInfoTest, IgnoredForTheHeroOrWithoutALook) {
    Appear a;
    a.id = interactkit::kHeroId;
    Run(Bestion(a));
    a = Appear{};
    a.look = 0;
    Run(Bestion(a));
    EXPECT_EQ(Beast(), nullptr);
    // Neither message may leave a trace, so the info list is checked as well as the map.
    EXPECT_EQ(g_objHero.GetPetInfoAmount(), 0);
}

TEST_F(MsgBestionInfoTest, ACreatureInViewIsUpdatedInPlace) {
    Appear a;
    a.name = std::string(30, 'b');
    Run(Bestion(a));
    CPet* pPet = Beast();
    ASSERT_NE(pPet, nullptr);
    EXPECT_EQ(std::string(pPet->GetName()), std::string(15, 'b')) << "at most 15 characters";
    for (DWORD dwTrait : {1u, 2u, 3u, 4u, 5u}) EXPECT_TRUE(pPet->HasTrait(dwTrait)) << dwTrait;
    EXPECT_FALSE(pPet->HasTrait(6));
    EXPECT_EQ(pPet->GetLevel(), 12);
    // Both coordinates in one number: 7 * 100 + 8 = 708.
    EXPECT_EQ(pPet->GetPosX() * 100 + pPet->GetPosY(), 708);
    a.level = 30;
    Run(Bestion(a));
    EXPECT_EQ(Beast(), pPet) << "no new object";
    EXPECT_EQ(pPet->GetLevel(), 30);

    // The pose sent is the one in role data 75, but the creature must end up in the pose of role
    // data 76, so this value is translated and not stored as sent.
    a.pose = static_cast<WORD>(pPet->GetRoleData(75));
    Run(Bestion(a));
    EXPECT_EQ(pPet->m_usPose, static_cast<WORD>(pPet->GetRoleData(76)));
}

TEST_F(MsgBestionInfoTest, InfoRecordsKeepOneObjectPerId) {
    Appear a;
    // This flag sends the record to the hero's info list in place of the map. The second message
    // has the same id, so the amount must stay at 1.
    a.infoOnly = 1;
    Run(Bestion(a));
    a.level = 44;
    Run(Bestion(a));
    EXPECT_EQ(g_objHero.GetPetInfoAmount(), 1);
    ASSERT_NE(g_objHero.GetPetInfo(kBeast), nullptr);
    EXPECT_EQ(g_objHero.GetPetInfo(kBeast)->GetLevel(), 44) << "the newer one";
    EXPECT_EQ(Beast(), nullptr) << "not in the map";
}

// The list is bounded at 256 ids: a new id past it is refused (and its
// creature deleted) while a known one is still replaced; the message must
// not go on filling the refused creature.
TEST_F(MsgBestionInfoTest, AFullInfoListRefusesNewIdsAndStillReplacesKnownOnes) {
    Appear a;
    a.infoOnly = 1;
    // Ids kBeast to kBeast + 255 fill the list exactly. That makes kBeast + 256 the first new id
    // too many, while kBeast + 7 is one already known.
    for (OBJID i = 0; i < 256; ++i) {
        a.id = kBeast + i;
        Run(Bestion(a));
    }
    ASSERT_EQ(g_objHero.GetPetInfoAmount(), 256);
    a.id = kBeast + 256;
    a.level = 50;
    Run(Bestion(a));
    EXPECT_EQ(g_objHero.GetPetInfoAmount(), 256);
    EXPECT_EQ(g_objHero.GetPetInfo(kBeast + 256), nullptr);
    a.id = kBeast + 7;
    Run(Bestion(a));
    ASSERT_NE(g_objHero.GetPetInfo(kBeast + 7), nullptr);
    EXPECT_EQ(g_objHero.GetPetInfo(kBeast + 7)->GetLevel(), 50);

    // The test does not delete this creature: a refused AddPetInfo has already done so, and using
    // the pointer afterwards would touch freed memory.
    CPet* pRefused = new CPet;
    pRefused->SetID(kBeast + 300);
    EXPECT_FALSE(g_objHero.AddPetInfo(pRefused));
}

TEST_F(MsgBestionInfoTest, GradesAppearanceAndFollowing) {
    const struct {
        int value;
        int tier;
    } tiers[] = {{0, 1}, {1, 1}, {5, 2}, {6, 3}, {100, 4}, {120, 5}, {121, 6}};
    // The rows include neighbours on both sides of a step: 5 is tier 2 and 6 is tier 3, 120 is
    // tier 5 and 121 is tier 6. Zero shares tier 1 with 1.
    for (const auto& row : tiers) EXPECT_EQ(PetGradeTier(row.value), row.tier) << row.value;
    Appear a;
    a.gradeKind = 2;
    a.gradeValue = 6;
    a.status2 = 2;
    Run(Bestion(a));
    ASSERT_NE(Beast(), nullptr);
    const CPetLookRecord* pKey = Beast()->GetAppearEffectKey();
    EXPECT_EQ(pKey->a, 2);
    EXPECT_EQ(pKey->b, 6);
    EXPECT_EQ(pKey->c, 3) << "the tier of value 6";
    EXPECT_EQ(Given(*Beast()).iType, 22) << "bit 1 plays the appear action";
    // Both the current command and the queue are emptied, so that a command 22 left from the first
    // message cannot be mistaken for a new one.
    Beast()->m_Info.cmdProc.iType = 0;
    Beast()->m_deqCmd.clear();
    // As bits, 6 is 2 + 4, so bit 1 is still set and bit 2 is what holds the action back.
    a.status2 = 6;
    Run(Bestion(a));
    EXPECT_NE(Given(*Beast()).iType, 22) << "bits 1 and 2 together do not";
}

TEST_F(MsgBestionInfoTest, ACreatureWhoseOwnerFollowsWalksToTheOwnersTarget) {
    CPlayer* pOwner = AddViewed(interactkit::kPlayerId, 15, 15);
    ASSERT_NE(pOwner, nullptr);
    // The owner is given a command of type 6 with its own target before the creature appears. The
    // creature must take that target, 20, 21, and not the owner's position of 15, 15.
    pOwner->m_Info.cmdProc.iType = 6;
    pOwner->m_Info.cmdProc.posTarget = CMyPos{20, 21};
    Appear a;
    Run(Bestion(a));
    ASSERT_NE(Beast(), nullptr);
    const CommandInfo cmd = Given(*Beast());
    EXPECT_EQ(cmd.iType, _COMMAND_MOVETO);
    EXPECT_EQ(cmd.posTarget.x, 20);
    EXPECT_EQ(cmd.posTarget.y, 21);
    // The anchor is saved and the old command cleared before the second message, which then shows
    // that the anchor stays where it was while no new walk is given.
    const CMyPos posAnchor = Beast()->GetAnchor();
    Beast()->m_Info.cmdProc = CommandInfo{};
    Beast()->m_deqCmd.clear();

    pOwner->m_Info.cmdProc.iType = _COMMAND_WALK;
    Run(Bestion(a));
    EXPECT_NE(Given(*Beast()).iType, _COMMAND_MOVETO) << "an owner with another command is not followed";
    EXPECT_EQ(Beast()->GetAnchor().x, posAnchor.x) << "the follow anchor is not the walk target";
    EXPECT_EQ(Beast()->GetAnchor().y, posAnchor.y);
}

TEST_F(MsgBestionInfoTest, DetailRecords) {
    testkit::PacketWriter viewed(2050);
    // An item id of 0 fills the viewed record. The second number picks the command: 12 posts 1418
    // here and 4 posts 1201 below.
    viewed.U32(0).U32(12).Bytes(std::string(92, '\x07'));
    Run(viewed.Build());
    EXPECT_EQ(GetViewedPetDetail().data[91], 7);
    EXPECT_EQ(TakePosted(), (Posts{{1418, 0}}));
    // The bytes are 9 this time, so a 7 still in the record shows that they were not copied. The
    // command is posted all the same.
    Run(testkit::PacketWriter(2050).U32(555).U32(13).Bytes(std::string(92, '\x09')).Build());
    EXPECT_EQ(GetViewedPetDetail().data[0], 7) << "an item the hero does not hold changes nothing";
    EXPECT_EQ(TakePosted(), (Posts{{1418, 0}}));
    // Ten bytes are sent where the record holds 92. Byte 20 must read 0 and not the earlier 7, so
    // the rest is cleared and old data does not show through.
    Run(testkit::PacketWriter(2050).U32(0).U32(4).Bytes(std::string(10, '\x05')).Build());
    EXPECT_EQ(GetViewedPetDetail().data[0], 5);
    EXPECT_EQ(GetViewedPetDetail().data[20], 0) << "bytes beyond the packet read as 0";
    EXPECT_EQ(TakePosted(), (Posts{{1201, 0}}));
}

std::string CalledOut(OBJID id, DWORD look, DWORD type, DWORD item) {
    return testkit::PacketWriter(2035).U32(id).U32(look).U32(type).U16(21).U16(22).U32(item).Build();
}

class MsgPetInfoTest : public MsgBestionInfoTest {
protected:
    void SetUp() override {
        MsgBestionInfoTest::SetUp();
        m_folder.Write("data/text/petinfo.txt", "100174\t%s comes out\n");
        platform::data::ReloadDataLibraries();
        ItemTypeInfo record{};
        // The name belongs to the item type, and the chat line is built from it: "%s comes out"
        // becomes "Beast egg comes out".
        record.SetName("Beast egg");
        GetItemTypeData()->SetItemType(10700001, record);
        g_objChatMsgManager.ClearLines(1);
    }
    void TearDown() override {
        // The called-out creatures are dropped from the hero before the base fixture takes down
        // its own state.
        g_objHero.ClearActivePets();
        g_objChatMsgManager.ClearLines(1);
        MsgBestionInfoTest::TearDown();
    }
    CItem* GiveEgg(OBJID idItem) {
        CItem* pItem = new CItem;
        // The item is offered to the package only if Create succeeded. On either failure it is
        // still owned here and is deleted; on success the package holds it and the returned
        // pointer is just for looking.
        if (!pItem->Create(idItem, 10700001) || !g_objHero.AddPackageItem(pItem, false, false)) {
            delete pItem;
            return nullptr;
        }
        return pItem;
    }
};

TEST_F(MsgPetInfoTest, CalledOutWithTheHerosItem) {
    CItem* pEgg = GiveEgg(8801);
    ASSERT_NE(pEgg, nullptr);
    // The message carries no life values. The pet's 40 of 90 can therefore come only from the
    // item, which must have them before the message runs.
    pEgg->SetCreatureLife(40, 90);
    // Discards whatever giving the egg posted, so the posts examined below belong to the message.
    TakePosted();
    Run(CalledOut(kBeast, 10003, 401, 8801));
    CPet* pPet = Beast();
    ASSERT_NE(pPet, nullptr);
    EXPECT_EQ(pPet->GetItemId(), 8801u);
    EXPECT_EQ(pPet->m_Info.nRoleKind, 28);
    EXPECT_EQ(pPet->m_Info.usLook, 10003);
    EXPECT_TRUE(g_objHero.IsActivePet(kBeast));
    EXPECT_EQ(pPet->GetLife(), 40u);
    EXPECT_EQ(pPet->GetMaxLife(), 90u);
    EXPECT_EQ(testkit::ChatLineTexts(), std::vector<std::string>{"Beast egg comes out"});
    const Posts posts = TakePosted();
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts.back(), (std::pair<DWORD, DWORD>{1316, 0}));
}

TEST_F(MsgPetInfoTest, WithoutTheItemThePetIsPlacedOnly) {
    TakePosted();
    Run(CalledOut(kBeast, 3, 401, 8802));
    ASSERT_NE(Beast(), nullptr);
    EXPECT_TRUE(g_objHero.IsActivePet(kBeast));
    EXPECT_TRUE(testkit::ChatLineTexts().empty());
    for (const auto& post : TakePosted()) EXPECT_NE(post.first, 1316u);
}

TEST_F(MsgPetInfoTest, ACreatureDueForRemovalIsKept) {
    // Type 402 gets a table row with an attack range of 6. The creature first appears as type 401,
    // so a range of 6 later shows that the new type's data was read.
    m_folder.Write("data/roledata/34.tsv", "Type\tBattleMode\tAttackRange\tBodySize\tMode\n402\t3\t6\t2\t1\n");
    platform::data::ReloadDataLibraries();
    Run(CalledOut(kBeast, 3, 401, 0));
    CPet* pPet = Beast();
    ASSERT_NE(pPet, nullptr);
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    // The creature is put on the removal list by hand. The next message for its id must take it
    // off again, which the count one lower shows, and go on using the same object.
    pSet->AddDelPlayer(kBeast);
    const int nPending = pSet->GetDelPlayerAmount();
    Run(CalledOut(kBeast, 70004, 402, 0));
    EXPECT_EQ(Beast(), pPet) << "the same creature";
    EXPECT_EQ(pSet->GetDelPlayerAmount(), nPending - 1);
    EXPECT_EQ(pPet->GetAttackRange(), 6) << "the type information of 402";
    // The look is kept in 16 bits: 70004 - 65536 leaves 4468.
    EXPECT_EQ(pPet->m_Info.usLook, 70004 & 0xffff) << "a large look is logged and cut";
}

}  // namespace
