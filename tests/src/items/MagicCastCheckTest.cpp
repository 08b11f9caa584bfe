// The checks before a cast: their order, which refusals show a line, which
// post command 4303, and the hero standing in as the target.
#include "items/MagicCastCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "role/RoleStatus.h"
#include "views/BattlePowerManager.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/ChatLines.h"

namespace {

using namespace interactkit;

// Magic types of the table (level 0): 3001 plain, 3002 ground-targeted,
// 3003 may take the hero, 7015 the special one.
class MagicCastCheckTest : public InteractTest {
protected:
    // The lines are keyed by number and must be written before the reload. The selected target,
    // chat list 1 and the power level are shared between tests, so they are set to known values;
    // with power level 0 a battle level requirement of 5 fails until a test raises it.
    void SetUp() override {
        InteractTest::SetUp();
        m_folder.Write("data/text/cast.txt",
                       "230294\ttarget is dead\n230295\ttarget is hidden\n230304\tno way there\n300368\tnot on guards\n"
                       "300292\t%s: not while dead\n300335\ttarget is shielded\n230451\t%s: not on this map\n"
                       "290416\tbattle level %d needed for %s\n300291\tnot on a special cell\n");
        platform::data::ReloadDataLibraries();
        g_objHero.SetTargetSelectorId(0);
        g_objChatMsgManager.ClearLines(1);
        GetBattlePowerManager()->SetPowerLevel(0);
    }
    // The hero outlives the test, so a leftover target or special cell would change the outcome of
    // later casts.
    void TearDown() override {
        g_objHero.SetTargetSelectorId(0);
        g_objHero.m_vecSpecialCell.clear();
        g_objChatMsgManager.ClearLines(1);
        m_folder.Write("ini/MagicTypeEx.ini", "");
        InteractTest::TearDown();
    }
    // Writes the four magics; the Ex text gives each section's masks.
    void Magics(const std::string& ex) {
        // The last argument is the magic's sort: 4 for 3002 and 2 for 3003, while 3001 and 7015
        // take the default. Both files must be written before Load reads them.
        m_folder.Write("ini/MagicType.ini", MagicLine(3001, 0) + MagicLine(3002, 0, 1, 0, 0, 0, "NULL", 4) +
                                                MagicLine(3003, 0, 1, 0, 0, 0, "NULL", 2) + MagicLine(7015, 0));
        // A section is named by the magic type followed by two digits for the level, so 300100
        // belongs to 3001 at level 0 and 300300 to 3003.
        m_folder.Write("ini/MagicTypeEx.ini", ex);
        g_objMagicData.Load();
    }
    // Returns -1 when the magic cannot be set, which keeps an unknown type apart from a refusal
    // (0) and a pass (1).
    int Check(DWORD idType, BOOL bShowMsg, BOOL bQuiet) {
        CMagicCastCheck check;
        if (!check.SetMagic(idType, 0)) return -1;
        return check.CheckCastable(bShowMsg, bQuiet);
    }
    // Takes the posted commands away while reading them, other ids included, so each call sees
    // only what was posted since the last one. The result lists the second values, here the magic
    // types.
    std::vector<DWORD> Posted4303() {
        std::vector<DWORD> out;
        for (const auto& c : TakePosted())
            if (c.first == 4303) out.push_back(c.second);
        return out;
    }
    // Copies the lines before clearing them, so the next call reports only newer ones.
    static std::vector<std::string> TakeChat() {
        std::vector<std::string> texts = testkit::ChatLineTexts();
        g_objChatMsgManager.ClearLines(1);
        return texts;
    }
};

TEST_F(MagicCastCheckTest, AMagicWithoutMasksPassesAndAnUnknownOneIsNotSet) {
    Magics("");
    EXPECT_EQ(Check(3001, TRUE, FALSE), 1);
    EXPECT_EQ(Check(3002, TRUE, FALSE), 1);
    EXPECT_EQ(Check(3009, TRUE, FALSE), -1);
    EXPECT_TRUE(TakeChat().empty());
    EXPECT_TRUE(Posted4303().empty());
}

TEST_F(MagicCastCheckTest, TargetRefusalsPostTheCommandOnceUnlessQuiet) {
    CPlayer* pTarget = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pTarget, nullptr);
    // Status 65 is what TargetMask=1 refuses with the line for a dead target.
    pTarget->AddStatus(StatusMask(65));
    g_objHero.SetTargetSelectorId(kPlayerId);
    Magics("[300100]\nTargetMask=1\n");
    EXPECT_EQ(Check(3001, TRUE, FALSE), 0);
    EXPECT_EQ(TakeChat(), std::vector<std::string>{"target is dead"});
    EXPECT_EQ(Posted4303(), std::vector<DWORD>{3001});
    // The quiet flag holds back command 4303 but not the chat line.
    EXPECT_EQ(Check(3001, TRUE, TRUE), 0);
    EXPECT_EQ(TakeChat(), std::vector<std::string>{"target is dead"});
    EXPECT_TRUE(Posted4303().empty());
    // Without the message flag the refusal is silent but still refuses.
    EXPECT_EQ(Check(3001, FALSE, FALSE), 0);
    EXPECT_TRUE(TakeChat().empty());
    // The two flags are independent: leaving out the line does not hold back the command.
    EXPECT_EQ(Posted4303(), std::vector<DWORD>{3001});
    // The target's kind for bit 16.
    Magics("[300100]\nTargetMask=16\n");
    // The dead status is removed so that the refusal can come only from the role kind.
    pTarget->ClearStatus(StatusMask(65));
    pTarget->m_Info.nRoleKind = 124;
    EXPECT_EQ(Check(3001, TRUE, TRUE), 0);
    EXPECT_EQ(TakeChat(), std::vector<std::string>{"not on guards"});
    pTarget->m_Info.nRoleKind = 0;
}

TEST_F(MagicCastCheckTest, AMaskedMagicWithoutTargetTakesTheHeroOnlyWhenItsSortAllows) {
    Magics("[300100]\nTargetMask=1\n[300300]\nTargetMask=1\n");
    // No target is selected here, so the hero stands in where the sort allows it, and his own
    // status then decides: 3003 is refused while he is dead and passes at the end, once the status
    // is cleared.
    g_objHero.AddStatus(StatusMask(65));
    // Sort bit 2: the hero is the target and is dead.
    EXPECT_EQ(Check(3003, TRUE, FALSE), 0);
    EXPECT_EQ(TakeChat(), std::vector<std::string>{"target is dead"});
    EXPECT_EQ(Posted4303(), std::vector<DWORD>{3003});
    // No sort bit: a data error, logged, refused without a line.
    EXPECT_EQ(Check(3001, TRUE, FALSE), 0);
    EXPECT_TRUE(TakeChat().empty());
    EXPECT_NE(Log().find("不是有目标的技能却配了目标类型掩码TargetMask=1"), std::string::npos);
    g_objHero.ClearStatus(StatusMask(65));
    EXPECT_EQ(Check(3003, TRUE, FALSE), 1);
}

TEST_F(MagicCastCheckTest, TheSelfAnd7015ChecksRefuseOnlyWithTheMessageFlag) {
    Magics("[300100]\nSelfMask=1\n");
    g_objHero.AddStatus(StatusMask(65));
    // With the message flag off this check does not refuse at all, although the hero is dead. A
    // pass from a call without the flag therefore does not mean that the self conditions hold.
    EXPECT_EQ(Check(3001, FALSE, FALSE), 1);
    EXPECT_EQ(Check(3001, TRUE, FALSE), 0);
    EXPECT_EQ(TakeChat(), std::vector<std::string>{"Skill: not while dead"});
    EXPECT_TRUE(Posted4303().empty()) << "only the target checks post the command";
    g_objHero.ClearStatus(StatusMask(65));

    CPlayer* pTarget = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pTarget, nullptr);
    pTarget->AddStatus(StatusMask(24));
    g_objHero.SetTargetSelectorId(kPlayerId);
    // The loaded Ex text has no section for 7015, so its status 24 test comes from the magic type
    // itself and not from a mask. Like the self check it needs the message flag, but its refusal
    // posts 4303.
    EXPECT_EQ(Check(7015, FALSE, FALSE), 1);
    EXPECT_EQ(Check(7015, TRUE, FALSE), 0);
    EXPECT_EQ(TakeChat(), std::vector<std::string>{"target is shielded"});
    EXPECT_EQ(Posted4303(), std::vector<DWORD>{7015});
    EXPECT_EQ(Check(3001, TRUE, FALSE), 1) << "another magic is not tested";
}

TEST_F(MagicCastCheckTest, PlaceMapTypeAndBattleLevelChecks) {
    // All three conditions start out in one section and are removed one by one, which shows their
    // order: special cell, map type, battle level. The power level is 0 from the start, yet its
    // line appears only after the first two no longer refuse.
    Magics("[300100]\nCheckMask=4\nTypeMask=4\nBattleLevReq=5\n");
    // A special cell refuses whatever the message flag says.
    CMyPos posHero{0, 0};
    g_objHero.GetPos(posHero);
    g_objHero.m_vecSpecialCell.push_back(posHero);
    EXPECT_EQ(Check(3001, FALSE, FALSE), 0);
    EXPECT_EQ(TakeChat(), std::vector<std::string>{"not on a special cell"});
    g_objHero.m_vecSpecialCell.clear();
    // The map type test needs the second flag word's bit 0x8000.
    CGameMap* pMap = GetGameMap();
    const unsigned long long u64Flags = pMap->GetFlag();
    // SetFlag takes the low and the high half of the 64-bit flags. The old value is kept and only
    // bit 15 of the high half is added, which is bit 47 of the whole.
    pMap->SetFlag(static_cast<DWORD>(u64Flags), static_cast<DWORD>(u64Flags >> 32) | 0x8000);
    EXPECT_EQ(Check(3001, FALSE, FALSE), 0);
    // The map refusal is silent without the message flag, and it ends the checks, or the battle
    // level line would show here.
    EXPECT_TRUE(TakeChat().empty());
    EXPECT_EQ(Check(3001, TRUE, FALSE), 0);
    EXPECT_EQ(TakeChat(), std::vector<std::string>{"Skill: not on this map"});
    pMap->SetFlag(static_cast<DWORD>(u64Flags), static_cast<DWORD>(u64Flags >> 32));
    // The battle level line shows even without the message flag.
    EXPECT_EQ(Check(3001, FALSE, FALSE), 0);
    EXPECT_EQ(TakeChat(), std::vector<std::string>{"battle level 5 needed for Skill"});
    // A level equal to the requirement is enough.
    GetBattlePowerManager()->SetPowerLevel(5);
    EXPECT_EQ(Check(3001, FALSE, FALSE), 1);
}

}  // namespace
