// The creature magic message: a player's intone, the owner's cast and the
// casts of the listed creatures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "messages/MsgPetMagic.h"
#include "role/RoleStatus.h"
#include "tests/src/messages/InteractTestKit.h"

namespace {

using namespace interactkit;

std::string PetMagic(OBJID id, WORD type, WORD level, BYTE kind, BYTE dir, int count, const std::vector<OBJID>& ids) {
    testkit::PacketWriter w(1115);
    w.U32(id).U32(0).U16(type).U16(level).U8(kind).U8(dir).U8(static_cast<BYTE>(count)).U8(0);
    for (OBJID idCreature : ids) w.U32(idCreature).U32(0xAAAAAAAA);
    return w.Build();
}

constexpr OBJID kOwnedA = 2000000031;
constexpr OBJID kOwnedB = 2000000032;

class MsgPetMagicTest : public InteractTest {
protected:
    CPet* AddCreature(OBJID id, OBJID idOwner, int x, int y) {
        CPet* pPet = new CPet;
        pPet->SetID(id);
        pPet->m_Info.idOwner = idOwner;
        if (!GetGameMap()->GetPlayerSet()->AddPlayer(pPet, x, y)) {
            delete pPet;
            return nullptr;
        }
        pPet->CreateRoleView(1, 1);
        pPet->CRole::SetCellPos(x, y);
        pPet->m_objEffect.Clear();
        return pPet;
    }
};

TEST_F(MsgPetMagicTest, APlayersIntoneStartsAndEnds) {
    CPlayer* pPlayer = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pPlayer, nullptr);
    pPlayer->m_nAttackMotionOverride = 3;
    Run(PetMagic(kPlayerId, 1001, 2, 100, 0, 0, {}));
    EXPECT_TRUE(pPlayer->m_objIntone.IsRunning());
    EXPECT_EQ(pPlayer->m_objIntone.GetMagicType(), 1001u);
    EXPECT_EQ(pPlayer->m_objIntone.GetLevel(), 2u);
    EXPECT_TRUE(pPlayer->m_objIntone.HasOverride());
    Run(PetMagic(kPlayerId, 1001, 2, 101, 0, 0, {}));
    EXPECT_FALSE(pPlayer->m_objIntone.IsRunning());
    EXPECT_EQ(pPlayer->m_objIntone.GetStopMode(), 0);
    Run(PetMagic(kPlayerId, 1001, 2, 100, 0, 0, {}));
    Run(PetMagic(kPlayerId, 1001, 2, 102, 0, 0, {}));
    EXPECT_EQ(pPlayer->m_objIntone.GetStopMode(), 1);
    // Only a player intones.
    CPlayer* pMonster = AddViewed(kMonsterId, 12, 12, 401);
    ASSERT_NE(pMonster, nullptr);
    Run(PetMagic(kMonsterId, 1001, 2, 100, 0, 0, {}));
    EXPECT_FALSE(pMonster->m_objIntone.IsRunning());
    // A linked role stands in for the player.
    CPlayer* pOther = AddViewed(kOtherPlayerId, 13, 12);
    ASSERT_NE(pOther, nullptr);
    g_objHero.SetLinkedRoleId(kPlayerId, kOtherPlayerId);
    Run(PetMagic(kPlayerId, 1002, 0, 100, 0, 0, {}));
    EXPECT_TRUE(pOther->m_objIntone.IsRunning());
    EXPECT_EQ(pOther->m_objIntone.GetMagicType(), 1002u);
    g_objHero.SetLinkedRoleId(kPlayerId, 0);
}

TEST_F(MsgPetMagicTest, TheOwnerAndTheListedCreaturesCast) {
    CPlayer* pOwner = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pOwner, nullptr);
    CPet* pA = AddCreature(kOwnedA, kPlayerId, 14, 12);
    CPet* pB = AddCreature(kOwnedB, kPlayerId, 11, 15);
    ASSERT_NE(pA, nullptr);
    ASSERT_NE(pB, nullptr);
    pB->SetStatus(0, 0, 4, 0);  // word 2 value 4: passed over
    Run(PetMagic(0, 1001, 0, 1, 5, 2, {kOwnedA, kOwnedB}));
    EXPECT_NE(pOwner->m_objEffect.Test("other27"), 0);
    EXPECT_EQ(Given(*pOwner).iType, 6);
    EXPECT_EQ(Given(*pOwner).nDir, 5);
    EXPECT_NE(pA->m_objEffect.Test("pet3000"), 0);
    EXPECT_EQ(pA->GetPetMagicDelay(), 100u + 200u + 300u);
    const int nMapDir = GetGameMap()->GetDirection(14, 12, 11, 12);
    EXPECT_EQ(Given(*pA).nDir, (nMapDir + 1) % 7);
    EXPECT_EQ(pB->m_objEffect.Test("pet3000"), 0);
}

TEST_F(MsgPetMagicTest, KindTwoOnlyMakesTheOwnerCast) {
    CPlayer* pOwner = AddViewed(kPlayerId, 11, 12);
    CPet* pA = AddCreature(kOwnedA, kPlayerId, 14, 12);
    ASSERT_NE(pOwner, nullptr);
    ASSERT_NE(pA, nullptr);
    Run(PetMagic(0, 1001, 0, 2, 1, 1, {kOwnedA}));
    EXPECT_NE(pOwner->m_objEffect.Test("other27"), 0);
    EXPECT_EQ(pA->m_objEffect.Test("pet3000"), 0);
    EXPECT_EQ(pA->GetPetMagicDelay(), 0u);
    // Count 0, or a magic without a record, does nothing.
    pOwner->m_objEffect.Clear();
    Run(PetMagic(0, 1001, 0, 1, 1, 0, {kOwnedA}));
    Run(PetMagic(0, 4444, 0, 1, 1, 1, {kOwnedA}));
    EXPECT_EQ(pOwner->m_objEffect.Test("other27"), 0);
    EXPECT_EQ(pA->m_objEffect.Test("pet3000"), 0);
}

TEST_F(MsgPetMagicTest, RecordsAreReadWithinTheMessage) {
    AddViewed(kPlayerId, 11, 12);
    CPet* pA = AddCreature(kOwnedA, kPlayerId, 14, 12);
    ASSERT_NE(pA, nullptr);
    // Count 200 with one record: the one is read.
    Run(PetMagic(0, 1001, 0, 1, 1, 200, {kOwnedA}));
    EXPECT_NE(pA->m_objEffect.Test("pet3000"), 0);
    const std::string packet = PetMagic(0, 1001, 0, 1, 1, 3, {kOwnedA, kOwnedB, kOwnedA});
    for (size_t nSize = 4; nSize < packet.size(); ++nSize) {
        std::string cut = packet.substr(0, nSize);
        cut[0] = static_cast<char>(nSize);
        cut[1] = 0;
        Run(cut);
    }
}

}  // namespace
