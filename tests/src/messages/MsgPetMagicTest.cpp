// The creature magic message: a player's intone, the owner's cast and the
// casts of the listed creatures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "messages/MsgPetMagic.h"
#include "role/RoleStatus.h"
#include "base/MyData.h"
#include "items/MultiInfoManager.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/Pump.h"
#include "tests/src/messages/InteractTestKit.h"

namespace {

using namespace interactkit;

// The type is at 12, level at 14, kind at 16, direction at 17 and count at 18. Records of 8 bytes
// start at 20: a creature id and a filler value. The count is passed apart from the ids so that a
// test can claim more or fewer records than it sends.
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
    // The owner is set before the creature joins the map. After a successful AddPlayer the set
    // holds the pointer; only a refused creature is deleted here.
    CPet* AddCreature(OBJID id, OBJID idOwner, int x, int y) {
        CPet* pPet = new CPet;
        pPet->SetID(id);
        pPet->m_Info.idOwner = idOwner;
        if (!GetGameMap()->GetPlayerSet()->AddPlayer(pPet, x, y)) {
            delete pPet;
            return nullptr;
        }
        pPet->CreateRoleView(1, 1);
        // The qualified call runs the base class version, whatever a derived class may override.
        pPet->CRole::SetCellPos(x, y);
        // Effects from creating the view are cleared, so a later Test() finds just what the
        // message added.
        pPet->m_objEffect.Clear();
        return pPet;
    }
};

// Magic 1001 at level 0 intones for 100 ms (its table line) with the actions,
// effect and sound of its extra section.
const char kIntoneEx[] =
    "[100100]\nIntoneCycTime=900\nIntoneActionEx1=501\nIntoneActionEx2=502\nIntoneActionEx3=503\n"
    "MountIntoneAction1=601\nMountIntoneAction2=602\nMountIntoneAction3=603\nFlyIntoneAction1=701\n"
    "FlyIntoneAction2=0\nFlyIntoneAction3=703\nIntoneEffect=chant_fx\nIntoneSound=sound/chant.wav\n"
    "IntoneSoundLoop=1\n";

class MsgPetMagicIntoneTest : public MsgPetMagicTest {
protected:
    void SetUp() override {
        MsgPetMagicTest::SetUp();
        // The section number 100100 is magic 1001 followed by the level in two digits, 1001 * 100
        // + 0. The file has to be in place before Load() reads it.
        m_folder.Write("ini/MagicTypeEx.ini", kIntoneEx);
        g_objMagicData.Load();
        // The sound system is reset before the manager is created, so the list of played sounds
        // starts empty and can be counted from zero.
        platform::sound::ResetForTest();
        CreateSoundManagerInstance();
    }
    void TearDown() override {
        m_folder.Write("ini/MagicTypeEx.ini", "");
        platform::sound::ResetForTest();
        MsgPetMagicTest::TearDown();
    }
    // The data commands posted since the last call: (command, its tree).
    std::vector<std::pair<DWORD, CMyData*>> TakeDataCommands() {
        // Posted commands reach m_dataCommands only when the queue is pumped, so this comes before
        // the list is read.
        platform::ui::Pump();
        std::vector<std::pair<DWORD, CMyData*>> out;
        for (size_t i = m_nDataSeen; i < m_dataCommands.size(); ++i)
            out.emplace_back(m_dataCommands[i].dwCmd, GetMultiInfoManager()->GetMyData(m_dataCommands[i].dwData));
        // The mark moves to the end of the list, and the next call returns only newer commands.
        // Tests also call this once to drop what setup posted.
        m_nDataSeen = m_dataCommands.size();
        return out;
    }
    size_t m_nDataSeen = 0;
};

TEST_F(MsgPetMagicIntoneTest, AnIntonationPlaysItsThreeActionsWithEffectAndSound) {
    CPlayer* pPlayer = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pPlayer, nullptr);
    TakeDataCommands();
    // Kind 100 starts an intonation and kind 101 ends it. Neither lists creatures, so the count is
    // 0.
    Run(PetMagic(kPlayerId, 1001, 0, 100, 0, 0, {}));
    CIntoneShow& intone = pPlayer->m_objIntone;
    ASSERT_TRUE(intone.IsRunning());
    // Flag 18 covers the action stages and IsRunning() the magic as a whole. They part near the
    // end of this test, when the last action clears the flag and the magic still runs.
    EXPECT_TRUE(pPlayer->TestFlag(18));
    CommandInfo cmd = Given(*pPlayer);
    EXPECT_EQ(cmd.iType, _COMMAND_SHAREDACTION);
    EXPECT_EQ(cmd.nData, 501);
    EXPECT_TRUE(pPlayer->m_objEffect.Test("chant_fx"));
    const auto played = QuerySoundManagerInstance()->GetPlayed();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].strFile, "sound/chant.wav");
    EXPECT_TRUE(played[0].b3D);
    // The sound is placed at the player's cell, 11 and 12, the numbers given to AddViewed.
    EXPECT_EQ(played[0].fX, 11.0f);
    EXPECT_EQ(played[0].fY, 12.0f);
    EXPECT_EQ(played[0].fRange, 3000.0f);
    EXPECT_EQ(played[0].nLoop, 1);
    EXPECT_EQ(played[0].nVolume, 100);
    EXPECT_TRUE(TakeDataCommands().empty()) << "another player drives no casting bar";
    // The first action gives way to the loop, the loop to the end action.
    pPlayer->OnActionDone(0, 499);
    EXPECT_EQ(Given(*pPlayer).nData, 501) << "an action of no stage changes nothing";
    pPlayer->OnActionDone(0, 501);
    cmd = Given(*pPlayer);
    EXPECT_EQ(cmd.iType, _COMMAND_INTONE);
    EXPECT_EQ(cmd.nData, 502);
    EXPECT_EQ(cmd.nParam, 1);
    // The loop action repeats with the IntoneCycTime of the section, 900, and is given as a
    // different command type from the first action.
    EXPECT_EQ(cmd.nDuration, 900);
    // The end of the loop action leads to the third action. The sound is still held at this point
    // and is let go only when 503 ends.
    pPlayer->OnActionDone(0, 502);
    EXPECT_EQ(Given(*pPlayer).nData, 503);
    ASSERT_NE(intone.GetSound(), nullptr);
    // The end action's end stops the sound and the effect.
    pPlayer->OnActionDone(0, 503);
    EXPECT_FALSE(pPlayer->TestFlag(18));
    EXPECT_EQ(intone.GetSound(), nullptr);
    EXPECT_FALSE(pPlayer->m_objEffect.Test("chant_fx"));
    EXPECT_TRUE(intone.IsRunning()) << "the magic stays until the end message";
    Run(PetMagic(kPlayerId, 1001, 0, 101, 0, 0, {}));
    EXPECT_FALSE(intone.IsRunning());
}

TEST_F(MsgPetMagicIntoneTest, TheModeDecidesTheActionsAndMissingDataStartsNothing) {
    CPlayer* pPlayer = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pPlayer, nullptr);
    // Mounted goes before flying; flying needs both pairs and this magic has no second flying action.
    pPlayer->m_objIntone.Start(1001, 0, TRUE, TRUE);
    // Both modes are TRUE and MountIntoneAction1, 601, is chosen.
    EXPECT_EQ(Given(*pPlayer).nData, 601);
    pPlayer->m_objIntone.End(0);
    // Pending commands are flushed and the current one is blanked. Otherwise the 601 of the
    // mounted start would remain and the check for 0 below could not show that nothing was given.
    pPlayer->FlushCommands();
    pPlayer->m_Info.cmdProc = CommandInfo{};
    pPlayer->m_objIntone.Start(1001, 0, FALSE, TRUE);
    EXPECT_FALSE(pPlayer->TestFlag(18));
    EXPECT_EQ(Given(*pPlayer).nData, 0);
    // Without an intonation cycle (magic 1002 has no extra section) nothing starts.
    pPlayer->m_objIntone.Start(1002, 0, FALSE, FALSE);
    EXPECT_FALSE(pPlayer->TestFlag(18));
    EXPECT_TRUE(QuerySoundManagerInstance()->GetPlayed().size() == 1u) << "only the mounted start played";
    // Only a player intones.
    CPlayer* pMonster = AddViewed(kMonsterId, 12, 12, 401);
    ASSERT_NE(pMonster, nullptr);
    // The message is the same one that starts a player's intonation; only the id belongs to a
    // monster.
    Run(PetMagic(kMonsterId, 1001, 0, 100, 0, 0, {}));
    EXPECT_FALSE(pMonster->m_objIntone.IsRunning());
    // A linked role stands in for the player.
    CPlayer* pOther = AddViewed(kOtherPlayerId, 13, 12);
    ASSERT_NE(pOther, nullptr);
    // The message still names kPlayerId, but the link leads it to the other role.
    g_objHero.SetLinkedRoleId(kPlayerId, kOtherPlayerId);
    Run(PetMagic(kPlayerId, 1001, 0, 100, 0, 0, {}));
    EXPECT_TRUE(pOther->m_objIntone.IsRunning());
    // The link is kept in the global hero and would redirect messages in later tests.
    g_objHero.SetLinkedRoleId(kPlayerId, 0);
}

TEST_F(MsgPetMagicIntoneTest, TheHerosIntonationDrivesTheCastingBar) {
    TakeDataCommands();
    g_objHero.m_objIntone.Start(1001, 0, FALSE, FALSE);
    auto data = TakeDataCommands();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].first, 4042u);
    ASSERT_NE(data[0].second, nullptr);
    // The tree holds the bar's text under index 0 and its length under index 1. The 100 is the
    // intone time of magic 1001 at level 0 in milliseconds.
    EXPECT_EQ(std::string((*data[0].second)["0_MY_DATA_INT_INDEX"].GetString().c_str()), "Skill");
    EXPECT_EQ((*data[0].second)["1_MY_DATA_INT_INDEX"].GetInt(), 100);
    // The role timer 999999 ends it as completed.
    g_objHero.OnTimer(999999);
    EXPECT_FALSE(g_objHero.m_objIntone.IsRunning());
    EXPECT_FALSE(g_objHero.TestFlag(18));
    data = TakeDataCommands();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].first, 4043u);
    ASSERT_NE(data[0].second, nullptr);
    // The value 1 under index 2 reports a completed intonation, as it was the timer that ended it.
    EXPECT_EQ((*data[0].second)["2_MY_DATA_INT_INDEX"].GetInt(), 1);
    // Ending an idle intonation posts nothing.
    g_objHero.m_objIntone.End(0);
    EXPECT_TRUE(TakeDataCommands().empty());
}

TEST_F(MsgPetMagicTest, TheOwnerAndTheListedCreaturesCast) {
    CPlayer* pOwner = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pOwner, nullptr);
    CPet* pA = AddCreature(kOwnedA, kPlayerId, 14, 12);
    CPet* pB = AddCreature(kOwnedB, kPlayerId, 11, 15);
    ASSERT_NE(pA, nullptr);
    ASSERT_NE(pB, nullptr);
    pB->SetStatus(0, 0, 4, 0);  // word 2 value 4: passed over
    // The packet's own id is 0. The owner is therefore found through idOwner of the listed
    // creatures. Kind 1 makes the owner and the creatures cast.
    Run(PetMagic(0, 1001, 0, 1, 5, 2, {kOwnedA, kOwnedB}));
    EXPECT_NE(pOwner->m_objEffect.Test("other27"), 0);
    EXPECT_EQ(Given(*pOwner).iType, 6);
    // The owner faces the direction byte of the packet.
    EXPECT_EQ(Given(*pOwner).nDir, 5);
    EXPECT_NE(pA->m_objEffect.Test("pet3000"), 0);
    EXPECT_EQ(pA->GetPetMagicDelay(), 100u + 200u + 300u);
    // The creature's direction is worked out from the two cells, its own at 14,12 and the owner's
    // at 11,12, and does not come from the packet. One is added and the rest modulo 7 is taken, so
    // a map direction of 6 gives 0.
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
    // With kind 2 the creature is used only to find its owner. It gets no effect and no delay.
    EXPECT_EQ(pA->GetPetMagicDelay(), 0u);
    // Count 0, or a magic without a record, does nothing.
    pOwner->m_objEffect.Clear();
    // A record is present, but the count of 0 keeps it from being read.
    Run(PetMagic(0, 1001, 0, 1, 1, 0, {kOwnedA}));
    Run(PetMagic(0, 4444, 0, 1, 1, 1, {kOwnedA}));
    // These checks cover both packets above, which is why the owner's effects were cleared first.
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
    // The head of 20 bytes and three records of 8 make 44 bytes. The loop cuts at every length
    // from 4 to 43, inside the head as well as inside each record.
    const std::string packet = PetMagic(0, 1001, 0, 1, 1, 3, {kOwnedA, kOwnedB, kOwnedA});
    for (size_t nSize = 4; nSize < packet.size(); ++nSize) {
        std::string cut = packet.substr(0, nSize);
        // Both bytes of the size field are written to agree with the cut. Nothing is compared
        // afterwards; the loop passes if each cut packet is handled without a crash.
        cut[0] = static_cast<char>(nSize);
        cut[1] = 0;
        Run(cut);
    }
}

}  // namespace
