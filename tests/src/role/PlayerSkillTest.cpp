// Skill presentation of players: tracks and their copies, avatars, paired
// actions, magic casts, the automatic magic and the client-data effect.
#include <gtest/gtest.h>

#include <string>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/ActionTrackMgr.h"
#include "effects/MagicTrack.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "map/InteractiveLayer.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"
#include "tests/support/ChatLines.h"

namespace {

// A line of "ini/MagicType.ini" with the weapon class (22) and the action (35).
std::string MagicTypeLine(DWORD type, DWORD weapon, DWORD action) {
    // Builds one record of 61 columns parted by single blanks. Columns not named below hold "0",
    // so a test spells out only the type, the weapon class and the action.
    std::string line;
    for (int col = 1; col <= 61; ++col) {
        std::string tok = "0";
        if (col == 1) tok = std::to_string(type);
        if (col == 3) tok = "Skill";
        if (col == 22) tok = std::to_string(weapon);
        if (col == 35) tok = std::to_string(action);
        if (col == 39) tok = "NULL";
        // The blank goes before each column except the first, so no empty column appears at either
        // end and column 22 stays the 22nd token.
        line += (col > 1 ? " " : "") + tok;
    }
    return line + "\n";
}

// The command a player plays next: the newest queued one, else the current.
const CommandInfo& NextCommand(CPlayer* p) { return p->m_deqCmd.empty() ? p->GetCommand() : p->m_deqCmd.back(); }

// Base fixture: it hangs a layer on the kit's map and starts with an empty track table. Tests
// drive roles by hand, advancing m_clock and then calling ProcessTimers or a Check method, so
// nothing happens between two steps of a test.
class PlayerSkillTest : public rolekit::RoleTest {
protected:
    PlayerSkillTest() {
        m_pLayer = new CInteractiveLayer;
        m_map.AddLayer(m_pLayer, -1);
        GetMagicTrackData()->Clear();
    }
    // The hero, the track table and g_hwnd are globals that outlive a test, so what a test leaves
    // in them is undone here. Removing players takes two steps: they are marked first and
    // ProcessDelPlayer then works through the marked ones.
    ~PlayerSkillTest() override {
        Set().DelAllPlayer(0);
        Set().ProcessDelPlayer();
        GetMagicTrackData()->Clear();
        // These are the three bits that the test of the hero's own role sets; left on, they would
        // hold back tracks in later tests.
        g_objHero.ClearStatus(StatusMask(64) | StatusMask(65) | StatusMask(68));
        // The window callback captures this fixture, so no command may be posted to that window
        // once the fixture is gone.
        g_hwnd = nullptr;
        platform::ui::Reset();
    }
    CGamePlayerSet& Set() { return *m_map.GetPlayerSet(); }
    // The id, layer and cell are set before the role enters the set. The player is cleaned up
    // through the set by the fixture's destructor, so tests must not delete the pointer. A refused
    // add is reported, but the test goes on.
    CPlayer* Add(OBJID id, int x, int y) {
        CPlayer* p = new CPlayer;
        p->SetID(id);
        p->SetLayer(m_pLayer);
        p->SetCellPos(x, y);
        EXPECT_TRUE(Set().AddPlayer(p, x, y));
        return p;
    }
    // Call this before the action under test: only commands sent after g_hwnd points to the new
    // window are recorded, as pairs of wParam and lParam.
    void WatchCommands() {
        platform::ui::Reset();
        m_hwnd = platform::ui::CreateWindowHandle([this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
            if (message == WM_MY_MESSAGE) m_vecCmd.push_back({static_cast<DWORD>(wParam), static_cast<long>(lParam)});
            return LRESULT{0};
        });
        g_hwnd = m_hwnd;
    }
    // Commands are posted, so they reach m_vecCmd only after the pump has run. The list is not
    // cleared between calls: a second Count that still gives 1 means that nothing new was sent.
    int Count(DWORD dwCmd) {
        platform::ui::Pump();
        int n = 0;
        for (const auto& c : m_vecCmd) n += c.first == dwCmd;
        return n;
    }
    CInteractiveLayer* m_pLayer;
    HWND m_hwnd = nullptr;
    std::vector<std::pair<DWORD, long>> m_vecCmd;
};

TEST_F(PlayerSkillTest, TrackFromMagicUsesTheRecordAndAPeriodOfZeroCountsAsOne) {
    CPlayer* p = Add(1000001, 10, 10);
    p->SetLevel(3);
    struct Case {
        DWORD dwPeriod;
        DWORD dwInterval;
    } cases[] = {{0, 1000}, {1, 1000}, {4, 250}, {3, 333}};
    // The interval is 1000 ms divided by the period in whole numbers: 4 gives 250, 3 gives 333,
    // and 0 is taken as 1 and gives 1000. The record is stored for level 3, the level of the
    // player.
    for (const Case& c : cases) {
        GetMagicTrackData()->Set(7001, 2, 3, CMagicTrackInfo{c.dwPeriod, 9, 400, 600});
        p->StartSkillTrackFromMagic(7001, 2);
        EXPECT_EQ(p->GetTrackInterval(), c.dwInterval) << c.dwPeriod;
        EXPECT_EQ(p->GetTrackFirstDelay(), 400u);
        EXPECT_EQ(p->GetTrackSecondDelay(), 600u);
        EXPECT_EQ(p->GetShadowTrail().GetInterval(), 9);
        p->StopSkillTrack();
    }
    // No record for another level: nothing starts.
    p->SetSkillTrackValues(0, 0, 0);
    p->SetLevel(4);
    p->StartSkillTrackFromMagic(7001, 2);
    // Still the 0 set by hand above. Without that reset, the 333 of the last case could remain and
    // hide whether a track had started.
    EXPECT_EQ(p->GetTrackInterval(), 0u);
}

TEST_F(PlayerSkillTest, TrackOfTheHerosOwnRoleWaitsWhileTheHeroHoldsAllThreeBits) {
    CPlayer* p = Add(1000001, 10, 10);
    p->SetCreatorId(g_objHero.GetRoleId() ? g_objHero.GetRoleId() : 1);
    const OBJID idOld = g_objHero.GetRoleId();
    // The hero takes the creator id of the player, which is never 0 here, so the player counts as
    // the hero's own role. The old id was saved before and is put back at the end.
    g_objHero.SetID(p->GetCreatorId());
    GetMagicTrackData()->Set(7001, 0, 0, CMagicTrackInfo{2, 1, 100, 100});
    g_objHero.AddStatus(StatusMask(64) | StatusMask(65));
    p->StartSkillTrackFromMagic(7001, 0);
    EXPECT_EQ(p->GetTrackInterval(), 500u);  // two of the three bits are not enough
    p->StopSkillTrack();
    // Clears the 500 of the first start, so that the 0 expected below can only mean that the
    // second start was held back.
    p->SetSkillTrackValues(0, 0, 0);
    g_objHero.AddStatus(StatusMask(68));
    p->StartSkillTrackFromMagic(7001, 0);
    EXPECT_EQ(p->GetTrackInterval(), 0u);
    g_objHero.SetID(idOld);
}

TEST_F(PlayerSkillTest, TrailCopiesStandFadeAndLeaveTheirCreatorsTrail) {
    CPlayer* p = Add(1000001, 10, 10);
    p->CreateRoleView(1, 1);
    // Trail value 4, a new copy each 100 ms, 300 ms standing and 200 ms fading. The first copy is
    // made at once, before any timer runs.
    p->StartSkillTrack(4, 100, 300, 200);
    ASSERT_EQ(p->GetShadowTrail().GetCopyAmount(), 1);
    const OBJID idCopy = p->GetShadowTrail().GetCopyId(0);
    EXPECT_GE(idCopy, 4200010000u);
    EXPECT_LE(idCopy, 4200099999u);
    CPlayer* pCopy = Set().GetPlayer(idCopy, FALSE);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_TRUE(pCopy->TestFlag(15));
    EXPECT_EQ(pCopy->GetCreatorId(), p->GetRoleId());
    EXPECT_STREQ(pCopy->GetName(), "");
    EXPECT_EQ(pCopy->GetTrailValue(), 4);

    // Timer 3 adds a copy only while the role moves.
    m_clock.Advance(100);
    p->ProcessTimers();
    EXPECT_EQ(p->GetShadowTrail().GetCopyAmount(), 1);
    // Different start and end points of the step make the role count as moving; before this, the
    // same timer added nothing.
    p->m_Info.posStepStart = CMyPos{0, 0};
    p->m_Info.posStepEnd = CMyPos{64, 32};
    m_clock.Advance(100);
    p->ProcessTimers();
    EXPECT_EQ(p->GetShadowTrail().GetCopyAmount(), 2);

    // The first copy: 300 ms standing (timer 4), then 200 ms (timer 5) to flag 12.
    m_clock.Advance(99);
    // The clock is now 100 + 100 + 99 = 299 ms after the first copy was made, 1 ms short of its
    // standing time. The fade then runs from 300 to 500 ms, and the checks at 499 and 500 enclose
    // its end.
    pCopy->ProcessTimers();
    m_clock.Advance(1);
    pCopy->ProcessTimers();  // timer 4 ends at 300 ms, timer 5 starts
    EXPECT_FALSE(pCopy->TestFlag(12));
    m_clock.Advance(199);
    pCopy->ProcessTimers();
    EXPECT_FALSE(pCopy->TestFlag(12));
    m_clock.Advance(1);
    pCopy->ProcessTimers();
    EXPECT_TRUE(pCopy->TestFlag(12));
    // The copy that finished fading has left the trail of its creator; the one left is the copy
    // added at 200 ms, whose own timers have not been run.
    EXPECT_EQ(p->GetShadowTrail().GetCopyAmount(), 1);
    EXPECT_NE(p->GetShadowTrail().GetCopyId(0), idCopy);

    p->StopSkillTrack();
    EXPECT_EQ(p->GetShadowTrail().GetCopyAmount(), 0);
}

TEST_F(PlayerSkillTest, ThrowTimersFadeTheRoleAndFlagIt) {
    CPlayer* p = Add(1000001, 10, 10);
    // No interval, a first delay of 50 ms and a second of 80 ms. With the matching sequence number
    // 7, the fade starts 50 ms after the action is done and flag 12 follows at 130 ms.
    p->SetSkillTrackValues(0, 50, 80);
    p->AddFlag(14);
    p->SetPendingThrow(7);
    p->OnActionDone(6, 6);
    m_clock.Advance(60);
    p->ProcessTimers();
    EXPECT_FALSE(p->TestFlag(12));  // another sequence number starts nothing
    p->OnActionDone(6, 7);
    m_clock.Advance(50);
    p->ProcessTimers();  // timer 1: the fade to 0 over the second delay, timer 2
    EXPECT_TRUE(p->m_Info.bFading);
    EXPECT_EQ(p->m_Info.ucFadeTarget, 0);
    m_clock.Advance(80);
    p->ProcessTimers();
    EXPECT_TRUE(p->TestFlag(12));
}

TEST_F(PlayerSkillTest, ActionDoneOfTheHeroTellsTheTrackingManager) {
    WriteData("ini/RoleData.ini", "");
    const int nAction = g_objHero.GetRoleData(146);
    GetActionTrackMgr()->Reset();
    g_objHero.m_Info.nAction = nAction;
    g_objHero.OnActionDone(6, 0);
    // Items 143 and 146 may read the same value here, and the action then fits both. The value
    // told is 5 for item 143 and 4 for item 146, so the expected result depends on that
    // comparison.
    if (nAction == g_objHero.GetRoleData(143))
        EXPECT_EQ(GetActionTrackMgr()->GetValue(), 5);  // the first equal item wins
    else
        EXPECT_EQ(GetActionTrackMgr()->GetValue(), 4);
    EXPECT_EQ(GetActionTrackMgr()->GetValueCount(), 1);
    // Another role never tells it.
    CPlayer* p = Add(1000001, 10, 10);
    p->m_Info.nAction = nAction;
    p->OnActionDone(6, 0);
    EXPECT_EQ(GetActionTrackMgr()->GetValueCount(), 1);
    g_objHero.m_Info.nAction = 0;
}

TEST_F(PlayerSkillTest, TimerOfTheIntonationEndsIt) {
    CPlayer* p = Add(1000001, 10, 10);
    p->AddTimer(999999, 100);
    p->AddFlag(18);
    // Called directly, without advancing the clock, so the outcome does not depend on the 100 ms
    // given to the timer.
    p->OnTimer(999999);
    // No magic intones: the end changes nothing, and the timer is gone.
    EXPECT_TRUE(p->TestFlag(18));
    EXPECT_FALSE(p->m_objIntone.IsRunning());
}

TEST_F(PlayerSkillTest, AvatarLeavesItsOwnerOnceItsEffectHasEnded) {
    CPlayer* pOwner = Add(1000001, 10, 10);
    CPlayer* pAvatar = Add(1000002, 11, 10);
    // The link has two sides: the owner lists the avatar as a summon, and the avatar holds the
    // owner's id. Both are set because the avatar must later be taken off the owner's list.
    pOwner->AddSummon(1000002);
    pAvatar->m_Info.idOwner = 1000001;
    pAvatar->AddPresentationFlags(32 | 16);
    pAvatar->ShowAvatarDisappear();
    EXPECT_TRUE(pAvatar->m_objEffect.Test("skill_avatar_dis"));
    EXPECT_EQ(pAvatar->GetDisplayFactor(), 0.0f);
    pAvatar->CheckAvatarGone();  // no leaving mark yet
    EXPECT_EQ(Set().GetDelPlayerAmount(), 0);
    // Leaving needs two things together: this mark and the end of the disappear effect. The three
    // calls of CheckAvatarGone try no mark, mark with effect, and mark without effect.
    pAvatar->SetLeavingMark(TRUE);
    pAvatar->CheckAvatarGone();  // the effect still plays
    EXPECT_EQ(Set().GetDelPlayerAmount(), 0);
    // Deleting the effect by hand stands in for its playing to the end.
    pAvatar->m_objEffect.Del("skill_avatar_dis");
    pAvatar->CheckAvatarGone();
    EXPECT_FALSE(pOwner->HasSummon(1000002));
    EXPECT_EQ(Set().GetDelPlayerAmount(), 1);
    // Only 16 is removed here, yet no flag is left afterwards, so 32 has already been dropped by
    // the calls above.
    pAvatar->RemovePresentationFlags(16);
    EXPECT_TRUE(pAvatar->HasNoPresentationFlags());
}

TEST_F(PlayerSkillTest, SharedActionShowsAvatarsAndReturnsToTheCell) {
    WatchCommands();
    CHero& hero = g_objHero;
    const OBJID idOld = hero.GetRoleId();
    hero.SetID(1000001);
    hero.SetLayer(m_pLayer);
    hero.SetCellPos(10, 10);
    CPlayer* pAvatar = Add(1000002, 12, 10);
    hero.AddSummon(1000002);
    // The action must equal role data item 250 for the finished shared action to bring up the
    // avatars.
    hero.m_Info.nAction = hero.GetRoleData(250);
    hero.SetAvatarReturnCell(15, 16);
    hero.OnActionDone(_COMMAND_SHAREDACTION, 0);
    EXPECT_TRUE(hero.m_objEffect.Test("skill_avatar_app"));
    EXPECT_TRUE(pAvatar->m_objEffect.Test("skill_avatar_app"));
    EXPECT_EQ(pAvatar->m_Info.nOwnerSwitch, 1);
    EXPECT_EQ(hero.m_Info.posCell.x, 15);
    EXPECT_EQ(hero.m_Info.posCell.y, 16);
    EXPECT_EQ(Count(3950), 1);
    // The return cell is used once.
    hero.OnActionDone(_COMMAND_SHAREDACTION, 0);
    EXPECT_EQ(Count(3950), 1);
    // The hero is global while the layer belongs to this test, so the hero gives up its summons,
    // layer and id before the test ends.
    hero.ClearSummons();
    hero.SetLayer(nullptr);
    hero.SetID(idOld);
}

TEST_F(PlayerSkillTest, GiftRoleLeavesWhenItsEffectEnds) {
    CPlayer* p = Add(1000001, 10, 10);
    p->m_objEffect.Add("zenzai_boy_ap");
    p->CheckGiftEffectGone();
    EXPECT_EQ(Set().GetDelPlayerAmount(), 0);  // not a gift role
    // The effect by itself does not make a gift role; this flag does. From here on, the role stays
    // only as long as the effect is present.
    p->SetEffectFlagA(TRUE);
    p->CheckGiftEffectGone();
    EXPECT_EQ(Set().GetDelPlayerAmount(), 0);
    p->m_objEffect.Del("zenzai_boy_ap");
    p->CheckGiftEffectGone();
    EXPECT_EQ(Set().GetDelPlayerAmount(), 1);
}

TEST_F(PlayerSkillTest, DeathRoleWithoutATypeEffectLeavesAtOnce) {
    CPlayer* p = Add(1000001, 10, 10);
    p->CheckDeathEffectGone();
    p->CheckDeathEffectGone2();
    EXPECT_EQ(Set().GetDelPlayerAmount(), 0);
    // Only CheckDeathEffectGone2 answers to this flag. As no effect was ever added, there is
    // nothing to wait for and the role is marked for removal at the first call.
    p->SetDeathFlag2(TRUE);
    p->CheckDeathEffectGone();
    EXPECT_EQ(Set().GetDelPlayerAmount(), 0);
    p->CheckDeathEffectGone2();
    EXPECT_EQ(Set().GetDelPlayerAmount(), 1);
}

TEST_F(PlayerSkillTest, PairPositionsAndTheThirdCompanion) {
    // Slot 1 lies four steps along direction (nDir + 5) % 8 and slot 2 along (nDir + 3) % 8. For
    // slot 1 and direction 6, 11 % 8 gives 3; for slot 2 and direction 7, 10 % 8 gives 2. Another
    // slot returns FALSE but still writes the cell at x + 1, y + 1.
    struct Case {
        int nSlot, nDir;
        BOOL bResult;
        CMyPos pos;
    } cases[] = {
        {1, 0, TRUE, {10 + 4 * _DELTA_X[5], 10 + 4 * _DELTA_Y[5]}},
        {2, 0, TRUE, {10 + 4 * _DELTA_X[3], 10 + 4 * _DELTA_Y[3]}},
        {1, 6, TRUE, {10 + 4 * _DELTA_X[3], 10 + 4 * _DELTA_Y[3]}},
        {2, 7, TRUE, {10 + 4 * _DELTA_X[2], 10 + 4 * _DELTA_Y[2]}},
        {3, 0, FALSE, {11, 11}},
        {0, 4, FALSE, {11, 11}},
    };
    for (const Case& c : cases) {
        CMyPos pos{0, 0};
        EXPECT_EQ(CPlayer::GetPairPosition(10, 10, c.nSlot, c.nDir, pos), c.bResult) << c.nSlot << " " << c.nDir;
        EXPECT_EQ(pos.x, c.pos.x) << c.nSlot << " " << c.nDir;
        EXPECT_EQ(pos.y, c.pos.y) << c.nSlot << " " << c.nDir;
    }
}

TEST_F(PlayerSkillTest, PairActionPlaysTheStyleOnBothAndPlacesTheCompanions) {
    // The tag word picks the row by its Style, and the second argument of the pair calls picks the
    // motion: 0 gives 301 and 1 gives 302. Motion3, 303, is the one played at the end.
    WriteData("data/clientdata/58.tsv", "Style\tMotion1\tMotion2\tMotion3\tAction1\tAction2\n5\t301\t302\t303\t\t\n");
    CPlayer* a = Add(1000001, 20, 20);
    CPlayer* b = Add(1000002, 21, 20);
    a->SetTagWord(5);
    a->SetDir(0);
    CPlayer* c1 = Add(1000003, 5, 5);
    CPlayer* c2 = Add(1000004, 6, 5);
    CPlayer* c3 = Add(1000005, 7, 5);
    a->AddCompanion(1000003);
    a->AddCompanion(1000004);
    a->AddCompanion(1000005);
    m_map.SetCellBlock(21, 21, 1);  // the third companion's place (x + 1, y + 1) is blocked

    // Companions are placed in the order they were added: the first in slot 1, the second in slot
    // 2, the third in the fallback cell. As that cell (21, 21) is blocked, the third one is taken
    // out of the set, so its pointer must not be used afterwards.
    ASSERT_TRUE(a->StartPairAction(b, 0));
    EXPECT_EQ(NextCommand(a).iType, _COMMAND_EMOTION);
    EXPECT_EQ(NextCommand(a).nData, 301);
    EXPECT_EQ(NextCommand(b).nData, 301);
    EXPECT_EQ(NextCommand(b).nDir, 0);
    CMyPos pos{0, 0};
    CPlayer::GetPairPosition(20, 20, 1, 0, pos);
    EXPECT_EQ(c1->m_Info.posCell.x, pos.x);
    EXPECT_EQ(c1->m_Info.posCell.y, pos.y);
    CPlayer::GetPairPosition(20, 20, 2, 0, pos);
    EXPECT_EQ(c2->m_Info.posCell.x, pos.x);
    EXPECT_EQ(Set().GetPlayer(1000005, FALSE), nullptr);
    (void)c3;

    ASSERT_TRUE(a->StartPairActionWithEffects(b, 1));
    EXPECT_EQ(NextCommand(a).nData, 302);
    EXPECT_TRUE(a->m_objEffect.Test("buss_jwks"));
    EXPECT_TRUE(a->m_objEffect.Test("buss_jwjs"));

    // A partner with status 87, a missing style or no partner: nothing.
    b->AddStatus(StatusMask(87));
    EXPECT_FALSE(a->StartPairAction(b, 0));
    // The status is taken off again so that the next refusal can come only from the null partner.
    b->ClearStatus(StatusMask(87));
    EXPECT_FALSE(a->StartPairAction(nullptr, 0));
    // The table has no row for style 6.
    a->SetTagWord(6);
    EXPECT_FALSE(a->HoldPairAction(b, 0));
}

TEST_F(PlayerSkillTest, EndPairActionPlaysTheEndActionCarrierFirst) {
    WriteData("data/clientdata/58.tsv", "Style\tMotion1\tMotion2\tMotion3\tAction1\tAction2\n5\t301\t302\t303\t\t\n");
    CPlayer* a = Add(1000001, 20, 20);
    CPlayer* b = Add(1000002, 21, 20);
    a->CreateRoleView(1, 1);
    b->CreateRoleView(1, 1);
    a->SetTagWord(5);
    b->SetTagWord(5);
    // The link kind makes a the carrier. The call below goes to b, yet both play 303 and b takes
    // over direction 3 from a.
    a->m_Info.nLinkKind = _LINK_CARRIER;
    a->pInteractRole = b;
    b->pInteractRole = a;
    a->SetDir(3);
    ASSERT_TRUE(b->EndPairAction());
    EXPECT_EQ(NextCommand(a).nData, 303);
    EXPECT_EQ(NextCommand(b).nData, 303);
    EXPECT_EQ(NextCommand(b).nDir, 3);
    // The roles point at each other, so the links are cut before the fixture deletes them.
    a->pInteractRole = nullptr;
    b->pInteractRole = nullptr;
}

TEST_F(PlayerSkillTest, CastsAreRefusedWhileTheActionMayNotBeInterrupted) {
    CPlayer* p = Add(1000001, 10, 10);
    p->m_Info.nAction = 555;
    // This list is checked against the action being played, not the magic asked for, so 700 is
    // refused during 555 and accepted later during 556.
    g_objMagicData.AddUninterruptibleAction(555);
    EXPECT_FALSE(p->CastMagic(700, 2));
    p->m_Info.nAction = 556;
    // This list names the magic that is asked for. With status 12 on the role, 701 is refused,
    // while 700 passes under the same status and is queued with its direction.
    g_objMagicData.AddRefusedAction(701, FALSE, TRUE);
    p->AddStatus(StatusMask(12));
    EXPECT_FALSE(p->CastMagic2(701, 2));
    EXPECT_TRUE(p->CastMagic2(700, 2));
    EXPECT_EQ(NextCommand(p).iType, _COMMAND_ACTION);
    EXPECT_EQ(NextCommand(p).nData, 700);
    EXPECT_EQ(NextCommand(p).nDir, 2);
}

TEST_F(PlayerSkillTest, PlayActionCommandOrPlacement) {
    CPlayer* p = Add(1000001, 10, 10);
    p->SetDir(4);
    // Action 0 queues no motion to play: the role is put on the cell and turned at once.
    p->PlayActionCommand(0, 12, 13, 6, TRUE);
    EXPECT_EQ(p->m_Info.posCell.x, 12);
    EXPECT_EQ(p->m_Info.posCell.y, 13);
    EXPECT_EQ(p->GetDir(), 6);
    // A real action becomes a command with the cell as its target. Direction -1 keeps the present
    // one, here the 6 from the call before.
    p->PlayActionCommand(321, 14, 15, -1, FALSE);
    EXPECT_EQ(NextCommand(p).iType, _COMMAND_ACTION);
    EXPECT_EQ(NextCommand(p).nData, 321);
    EXPECT_EQ(NextCommand(p).nParam, 2);
    EXPECT_EQ(NextCommand(p).nDir, 6);
    EXPECT_EQ(NextCommand(p).posTarget.x, 14);
}

// Adds two magics to the base fixture: 3001 with weapon class 0, which needs no weapon, and 3002
// with class 400. The magic data are global, so the destructor loads an empty table for the tests
// that follow.
class AutoMagicTest : public PlayerSkillTest {
protected:
    AutoMagicTest() {
        m_folder.Write("ini/MagicType.ini", MagicTypeLine(3001, 0, 480) + MagicTypeLine(3002, 400, 481));
        g_objMagicData.Load();
        WriteData("data/text/auto.txt", "230179\tno weapon\n");
    }
    ~AutoMagicTest() override {
        m_folder.Write("ini/MagicType.ini", "");
        g_objMagicData.Load();
    }
};

TEST_F(AutoMagicTest, NeverCastsWithoutTheMapFlag) {
    CPlayer* p = Add(1000001, 10, 10);
    p->SetAutoMagic(3001, 0);
    p->EnableAutoMagic(1);
    // Five rounds of 3000 ms each, so the waiting time cannot be the reason that nothing is cast.
    for (int i = 0; i < 5; ++i) {
        m_clock.Advance(3000);
        p->ProcessAutoMagic();
    }
    EXPECT_NE(NextCommand(p).nData, 480);
}

TEST_F(AutoMagicTest, CastsAtMostEveryThreeSecondsTowardsTheTarget) {
    m_map.SetFlag(0x200, 0);
    CPlayer* p = Add(1000001, 10, 10);
    CPlayer* pTarget = Add(1000002, 10, 15);
    p->SetAutoMagic(3001, pTarget->GetRoleId());
    p->ProcessAutoMagic();
    EXPECT_NE(NextCommand(p).nData, 480);  // disabled
    p->EnableAutoMagic(1);
    p->ProcessAutoMagic();
    EXPECT_NE(NextCommand(p).nData, 480);  // less than 3000 ms since the construction
    m_clock.Advance(3000);
    p->ProcessAutoMagic();
    EXPECT_EQ(NextCommand(p).nData, 480);
    EXPECT_EQ(NextCommand(p).nDir, (m_map.GetDirection(10, 10, 10, 15) + 1) % 7);
    // NextCommand looks at the queue and then at the current command. Both are reset, or the 480
    // of the last cast would be found again.
    p->m_deqCmd.clear();
    p->m_Info.cmdProc = MakeCommand(_COMMAND_STAND);
    m_clock.Advance(2999);
    p->ProcessAutoMagic();
    EXPECT_NE(NextCommand(p).nData, 480);
    // Without the target in the set the direction is 0.
    p->SetAutoMagic(3001, 1999999);
    // 2999 + 1 ms makes the full 3000 since the last cast; the refused try in between did not
    // restart the wait.
    m_clock.Advance(1);
    p->ProcessAutoMagic();
    EXPECT_EQ(NextCommand(p).nDir, 0);
}

TEST_F(AutoMagicTest, WeaponClassesAndTheHerosRefusal) {
    WatchCommands();
    m_map.SetFlag(0x200, 0);
    CPlayer* p = Add(1000001, 10, 10);
    p->SetAutoMagic(3002, 0);
    p->EnableAutoMagic(1);
    // The leading three digits give the classes 400, 410 and 420, and a magic of class 400 accepts
    // each of them. The weapon is in the left hand and the right one is empty, so the left hand
    // counts too.
    const DWORD kWeapons[] = {400123, 410000, 420999};
    for (DWORD dwWeapon : kWeapons) {
        p->m_deqCmd.clear();
        p->m_Info.cmdProc = MakeCommand(_COMMAND_STAND);
        p->m_Info.idRWeapon = 0;
        p->m_Info.idLWeapon = dwWeapon;
        m_clock.Advance(3000);
        p->ProcessAutoMagic();
        EXPECT_EQ(NextCommand(p).nData, 481) << dwWeapon;
    }
    CHero& hero = g_objHero;
    const OBJID idOld = hero.GetRoleId();
    hero.SetID(1000009);
    hero.SetLayer(m_pLayer);
    // Class 500 does not fit 3002. For the hero, the refusal writes the text line, sends command
    // 1486 and switches the automatic magic off.
    hero.m_Info.idRWeapon = 500000;
    hero.m_Info.idLWeapon = 0;
    hero.SetAutoMagic(3002, 0);
    hero.EnableAutoMagic(1);
    g_objChatMsgManager.ClearLines(1);
    m_clock.Advance(3000);
    hero.ProcessAutoMagic();
    // Asserted rather than expected, because the next line reads the first entry.
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "no weapon");
    EXPECT_EQ(Count(1486), 1);
    m_clock.Advance(3000);
    hero.ProcessAutoMagic();  // disabled now
    EXPECT_EQ(Count(1486), 1);
    hero.SetLayer(nullptr);
    hero.m_Info.idRWeapon = 0;
    hero.SetID(idOld);
}

TEST_F(PlayerSkillTest, ClientEffectReplacesTheOldOne) {
    WriteData("data/clientdata/45.tsv", "Key\tEffect\n1\tglow_a\n2\tglow_b\n");
    CPlayer* p = Add(1000001, 10, 10);
    p->SetClientEffect(1);
    EXPECT_TRUE(p->m_objEffect.Test("glow_a"));
    p->SetClientEffect(2);
    EXPECT_FALSE(p->m_objEffect.Test("glow_a"));
    EXPECT_TRUE(p->m_objEffect.Test("glow_b"));
    // Key 0 takes the old effect away and puts none in its place.
    p->SetClientEffect(0);
    EXPECT_FALSE(p->m_objEffect.Test("glow_b"));
    EXPECT_EQ(p->GetClientEffect(), 0u);
}

TEST_F(PlayerSkillTest, PullAlongTheLineBringsTheTargetNearTheSource) {
    CPlayer* pSource = Add(1000001, 10, 10);
    CPlayer* pTarget = Add(1000002, 30, 10);  // 20 cells: far
    pSource->m_Info.posCellPair = CMyPos{11, 10};
    // The two ids are the source and the target, and 3 is the distance in cells up to which the
    // target is left alone.
    pTarget->StartLineEffect(1000001, 1000002, 3, 5000);
    pTarget->PullAlongLine();
    EXPECT_EQ(pTarget->m_Info.posCell.x, 10);
    EXPECT_EQ(pTarget->m_Info.posCell.y, 10);
    // Beyond the limit by one cell, but not far: the target now goes to (11, 10), the pair cell of
    // the source, with a path command. At 20 cells it was put on the source's own cell.
    pTarget->SetCellPos(14, 10);  // 4 cells, the limit is 3
    pTarget->PullAlongLine();
    EXPECT_EQ(pTarget->m_Info.posCell.x, 11);
    EXPECT_EQ(NextCommand(pTarget).iType, _COMMAND_HEROPATH);
    EXPECT_EQ(NextCommand(pTarget).posTarget.x, 11);
}

}  // namespace
