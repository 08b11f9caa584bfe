// The corps-war flag on a corps-war map, before a war, while it runs and
// after it: the death wait of the interaction message, the two refusals of
// an attack magic on a member of the hero's own syndicate, the click on a
// player or tower and the click on an enemy syndicate's war role.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effects/ImgNumCounter.h"
#include "hero/MagicData.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "messages/MsgInteract.h"
#include "network/NetMsg.h"
#include "social/SyndicateManager.h"
#include "tests/src/shell/ShellInputKit.h"
#include "tests/support/MagicTables.h"
#include "views/CorpsWarManager.h"

namespace {

// The hero and the "Mate" player both carry this id, which makes a cast on "Mate" a cast on a
// member of the hero's own syndicate.
constexpr DWORD kOwnSyn = 77;
constexpr DWORD kChargeMagic = 1051;
constexpr DWORD kBoltMagic = 1100;

enum class War { Before, Running, After };

const char* WarName(War war) {
    switch (war) {
    case War::Before: return "before a war";
    case War::Running: return "while a war runs";
    default: return "after a war";
    }
}

class CorpsWarFlagTest : public shellinput::ShellInputTest {
protected:
    void SetUp() override {
        ShellInputTest::SetUp();
        // OwnSynRefusals finds a refusal by searching the chat for "own syndicate", so this text
        // and that search have to stay alike.
        m_folder.Write("data/text/warflag.txt", "100126\town syndicate\n100036\trevive in %d s\n");
        platform::data::ReloadDataLibraries();
        m_folder.Write("ini/MagicType.ini", "");
        testkit::AddMagicTableType(m_folder, kChargeMagic, 0, 1);
        testkit::AddMagicTableType(m_folder, kBoltMagic, 0, 1);
        CHero& hero = g_objHero;
        hero.SetMana(1000);
        hero.SetData(35, 1000);
        hero.AddMagic(kChargeMagic, 0, 0);
        hero.AddMagic(kBoltMagic, 0, 0);
        hero.SetSyndicate(kOwnSyn, 10);
        // The hero's syndicate is kept in two places, on the role and in his syndicate manager;
        // both get the same id here and both go back to 0 in TearDown.
        hero.GetSynMgr()->SetSynId(kOwnSyn);
        GetPlayerSet().SetSynNames(kOwnSyn, "Ours", "");
        g_nPkMode = 0;
        GetGameMap()->SetFlag(0x80, 0);
        GetCorpsWarManager()->Reset();
    }
    // The hero, the counter, the war manager and the magic table outlive the fixture, so whatever
    // SetUp or a test put into them is taken out here, before the base class tears down its own
    // part.
    void TearDown() override {
        CHero& hero = g_objHero;
        hero.ClearMagic();
        hero.EndMagicBusy();
        hero.SetSyndicate(0, 0);
        hero.GetSynMgr()->SetSynId(0);
        GetReviveNumCounter()->Clear();
        GetCorpsWarManager()->Reset();
        g_objMagicData.Clear();
        g_nPkMode = 1;
        ShellInputTest::TearDown();
    }
    // Resets first, so each state is reached from the same start whatever the previous case left
    // behind. After really passes through a start and an end, so it tests a finished war and not
    // merely one that never began.
    static void EnterWar(War war) {
        CCorpsWarManager* pWar = GetCorpsWarManager();
        pWar->Reset();
        if (war == War::Before) return;
        pWar->OnWarStart();
        if (war == War::After) pWar->OnWarEnd();
    }
    // A player of the current map's set next to the hero.
    CPlayer* Player(OBJID id, int nKind, const char* pszName, DWORD idSyn) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        pRole->SetName(pszName);
        pRole->m_Info.nRoleKind = nKind;
        // The map's player set holds the role from here on; a test takes it out again with
        // DelPlayer and does not delete the pointer itself.
        GetGameMap()->GetPlayerSet()->AddPlayer(pRole, 11, 10);
        pRole->SetLayer(GetGameMap()->GetInteractiveLayer());
        // The qualified name calls the CRole version directly, even if CPlayer has one of its own.
        pRole->CRole::SetCellPos(11, 10);
        if (idSyn) pRole->SetSyndicate(idSyn, 10);
        return pRole;
    }
    size_t OwnSynRefusals() const { return CountChat("own syndicate"); }
    // The checks read the current command's type and the follow-attack target, so a value left by
    // an earlier step could pass for the result of the next one. The status is set after the whole
    // command is replaced, since the replacement would overwrite it.
    static void ClearHeroCommand() {
        g_objHero.m_Info.cmdProc = CommandInfo{};
        g_objHero.m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
        g_objHero.m_deqCmd.clear();
        g_objHero.FollowAttack(nullptr, 0, FALSE, FALSE);
    }
};

TEST_F(CorpsWarFlagTest, EachPlaceReadsTheFlagAsRunningWarOrNone) {
    struct Case {
        War war;
        int nDeathWait;          // the interaction message's death countdown
        bool bChargeRefused;     // magic 1051 on a syndicate member
        bool bBoltRefused;       // another attack magic on one
        bool bPlayerAttacked;    // a click on a player of the war map
        bool bWarRoleAttacked;   // a click on an enemy syndicate's war role
    };
    // The rows for Before and After are equal on purpose: a war that has ended must leave no trace
    // in any of these places.
    const Case cases[] = {
        {War::Before, 90, true, true, false, true},
        {War::Running, 20, false, false, true, false},
        {War::After, 90, true, true, false, true},
    };
    CHero& hero = g_objHero;
    for (const Case& c : cases) {
        EnterWar(c.war);
        const char* pszWar = WarName(c.war);

        const std::string death = testkit::PacketWriter(1022).U32(0).U32(0).U32(herokit::kHeroId).U16(14).U16(15)
                                      .U16(INTERACT_DEATHCOUNTDOWN).U16(0).U32(0).U32(0).Build();
        CNetMsg* pMsg = CreateMsg(death.data(), static_cast<int>(death.size()));
        ASSERT_NE(pMsg, nullptr);
        ProcessMsgGuarded(pMsg);
        EXPECT_EQ(GetReviveNumCounter()->GetNumber(), c.nDeathWait) << pszWar;
        // Brings the hero back from the death the message stands for, so that the casts and clicks
        // below, and the next case, start with a living hero.
        hero.SetDeadState(FALSE);
        hero.SetLife(100);

        CPlayer* pMember = Player(1000501, 11, "Mate", kOwnSyn);
        m_clock.Advance(1000);
        ClearHeroCommand();
        // Emptied before each cast so that the count covers that cast alone; refusals from earlier
        // casts would otherwise add up and the comparison with 1 would fail.
        g_objChatMsgManager.ClearLines(1);
        hero.UseMagic(kChargeMagic, pMember->GetID(), FALSE, 0, 0, 0, 0);
        // Comparing two bools checks both directions: before a war one refusal gives true against
        // true, and during a war no refusal gives false against false.
        EXPECT_EQ(OwnSynRefusals() == 1, c.bChargeRefused) << pszWar;
        // A charge that is not refused shows up as a current command of type 24.
        EXPECT_EQ(hero.m_Info.cmdProc.iType == 24, !c.bChargeRefused) << pszWar;

        ClearHeroCommand();
        // During a war the first cast goes ahead, so its busy state is ended before the second
        // magic is tried.
        hero.EndMagicBusy();
        g_objChatMsgManager.ClearLines(1);
        hero.UseMagic(kBoltMagic, pMember->GetID(), FALSE, 0, 0, 0, 0);
        EXPECT_EQ(OwnSynRefusals() == 1, c.bBoltRefused) << pszWar;
        // Each player is removed before the next step, because all of them stand on cell 11,10 and
        // the next case uses the same ids again.
        GetGameMap()->GetPlayerSet()->DelPlayer(pMember->GetID(), TRUE, TRUE);

        CPlayer* pStranger = Player(1000502, 11, "Stranger", 0);
        ClearHeroCommand();
        m_dlg.m_nOperateMode = 0;
        m_dlg.ClickRoleInMode(pStranger, 0, 11, 10);
        EXPECT_EQ(hero.GetFollowAttackTarget() == pStranger->GetID(), c.bPlayerAttacked) << pszWar;
        GetGameMap()->GetPlayerSet()->DelPlayer(pStranger->GetID(), TRUE, TRUE);

        // The role is of kind 10 where the players are 11, and its name differs from the "Ours"
        // that SetUp gives the hero's syndicate. The expected result is the reverse of the player
        // click: it is attacked only out of a war.
        CPlayer* pBanner = Player(500601, 10, "Theirs", 0);
        ClearHeroCommand();
        m_dlg.ClickRoleByKind(pBanner);
        EXPECT_EQ(hero.GetFollowAttackTarget() == pBanner->GetID(), c.bWarRoleAttacked) << pszWar;
        GetGameMap()->GetPlayerSet()->DelPlayer(pBanner->GetID(), TRUE, TRUE);
    }
}

TEST_F(CorpsWarFlagTest, TheDeathCounterAndACreaturesDeathReadTheFlagToo) {
    // The counter posts the death choice (1843) below 70 out of a war and
    // only marks the revive as ready once it has run out in one; a dead
    // creature is queued for the war's revive notice (1845) only out of a war.
    constexpr DWORD kCreatureType = 10700001;
    ItemTypeInfo record;
    record.SetName("egg");
    // Registers the type that the creature is created from below; the table is cleared again at
    // the end of the test.
    GetItemTypeData()->SetItemType(kCreatureType, record);
    struct Case {
        War war;
        size_t nChoicesAt69;
        BOOL bReadyAt69;
        BOOL bReadyAtEnd;
        int nCreatureResult;
        size_t nNotices;
    };
    const Case cases[] = {
        {War::Before, 1, TRUE, TRUE, 0, 1},
        {War::Running, 0, FALSE, TRUE, 1, 0},
        {War::After, 1, TRUE, TRUE, 0, 1},
    };
    for (const Case& c : cases) {
        EnterWar(c.war);
        const char* pszWar = WarName(c.war);
        ClearCommands();
        // Lowered by hand so that the later reads show what the counter itself did in this case.
        GetCorpsWarManager()->SetReviveReady(FALSE);
        CImgNumCounter* pCounter = GetReviveNumCounter();
        pCounter->SetNumber(90, -1, 1000, 0);
        // The counter starts at 90 and loses 1 every 1000 ms, so 21000 ms bring it to 90 - 21 =
        // 69, the first value below 70. Moving the clock is not enough; the Show call that follows
        // lets the counter act on it.
        m_clock.Advance(21000);
        pCounter->Show();
        EXPECT_EQ(CountCommands(1843), c.nChoicesAt69) << pszWar;
        EXPECT_EQ(GetCorpsWarManager()->IsReviveReady(), c.bReadyAt69) << pszWar;
        // Another 70 steps are more than the 69 that remain, so the counter has run out in every
        // case. Only during a war does the ready mark change here, as otherwise it was already set
        // at 69.
        m_clock.Advance(70000);
        pCounter->Show();
        EXPECT_EQ(GetCorpsWarManager()->IsReviveReady(), c.bReadyAtEnd) << pszWar;
        pCounter->Clear();

        CItem creature;
        ASSERT_TRUE(creature.Create(3000001, kCreatureType));
        // Drops the commands posted by the counter, so that the count below belongs to the
        // creature's death alone.
        ClearCommands();
        EXPECT_EQ(creature.SetPetDead(1), c.nCreatureResult) << pszWar;
        EXPECT_EQ(CountCommands(1845), c.nNotices) << pszWar;
    }
    GetItemTypeData()->Clear();
}

// Besides the normal start and end, this checks that Reset drops the flag in the middle of a war,
// which EnterWar and TearDown rely on.
TEST_F(CorpsWarFlagTest, TheFlagIsOneOnlyWhileAWarRuns) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    EXPECT_EQ(pWar->GetWarFlag(), 0);
    pWar->OnWarStart();
    EXPECT_EQ(pWar->GetWarFlag(), 1);
    pWar->OnWarEnd();
    EXPECT_EQ(pWar->GetWarFlag(), 0);
    pWar->OnWarStart();
    pWar->Reset();
    EXPECT_EQ(pWar->GetWarFlag(), 0);
}

}  // namespace
