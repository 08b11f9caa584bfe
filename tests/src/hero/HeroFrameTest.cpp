// The hero's frame step: shown life and mana, the death timers, automatic
// mana, the blocking release notice; and the guards and holds.
#include <gtest/gtest.h>

#include "items/Item.h"
#include "messages/MsgAction.h"
#include "views/WeddingMgr.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/HeroPackages.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

// The action of a 1010 message is a 16-bit value 24 bytes into the packet.
uint16_t ActionOf(const std::string& packet) {
    testkit::PacketReader r(packet);
    r.Seek(24);
    return r.U16();
}

TEST_F(HeroTest, ShownLifeRisesByAnEightiethAndDropsAtOnce) {
    CHero& hero = g_objHero;
    hero.SetMaxLife(8000);
    hero.SetLife(1000);
    hero.m_dwShownLife = 100;
    int nFrames = 0;
    // A frame adds 8000 / 80 = 100, so 100 reaches 1000 in nine frames. The limit of 100 frames
    // ends the loop if the value never arrives.
    while (hero.m_dwShownLife != 1000 && nFrames < 100) {
        hero.ProcessShownValues();
        ++nFrames;
        if (nFrames == 1) {
            EXPECT_EQ(hero.m_dwShownLife, 200u);
        }
    }
    EXPECT_EQ(nFrames, 9);
    // 50 / 80 would be 0 in whole numbers, so the step is at least 1 and 10 becomes 11. Falling
    // takes no steps: 11 goes straight to 5.
    hero.SetMaxLife(50);
    hero.SetLife(20);
    hero.m_dwShownLife = 10;
    hero.ProcessShownValues();
    EXPECT_EQ(hero.m_dwShownLife, 11u);
    hero.SetLife(5);
    hero.ProcessShownValues();
    EXPECT_EQ(hero.m_dwShownLife, 5u);
    // Mana follows the same rule.
    hero.SetMaxMana(800);
    // The step is 800 / 80 = 10, which would take 20 to 30; it is cut at 25.
    hero.SetMana(25);
    hero.m_dwShownMana = 20;
    hero.ProcessShownValues();
    EXPECT_EQ(hero.m_dwShownMana, 25u);  // never past the real value
}

TEST_F(HeroTest, ReviveIsAskedFiftySecondsAfterDeathOnlyOnFlaggedMaps) {
    CHero& hero = g_objHero;
    for (bool bFlag : {true, false}) {
        ResetHero();
        m_received.clear();
        m_map.SetFlag(bFlag ? 0x1000 : 0, 0);
        SetStatusBit(66, true);
        hero.m_dwDeathTime = m_clock.Now();
        // 49999 ms is one short of the wait, and the next millisecond makes it 50000. The second
        // call after that must send nothing, which holds because the death time is set to 0 with
        // the request.
        m_clock.Advance(49999);
        hero.ProcessDeathTimers();
        EXPECT_TRUE(SentOfType(1010).empty());
        m_clock.Advance(1);
        hero.ProcessDeathTimers();
        hero.ProcessDeathTimers();
        const auto sent = SentOfType(1010);
        ASSERT_EQ(sent.size(), bFlag ? 1u : 0u);
        if (bFlag) {
            EXPECT_EQ(ActionOf(sent[0]), actionRevive);
            EXPECT_EQ(hero.m_dwDeathTime, 0u);
        }
    }
    m_map.SetFlag(0, 0);
}

TEST_F(HeroTest, TheDeadHeroBecomesAGhostAfterThreeSeconds) {
    CHero& hero = g_objHero;
    SetStatusBit(65, true);
    hero.m_dwDeadTime = m_clock.Now();
    m_clock.Advance(2999);
    hero.ProcessDeathTimers();
    EXPECT_TRUE(SentOfType(1010).empty());
    m_clock.Advance(1);
    hero.ProcessDeathTimers();
    const auto sent = SentOfType(1010);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ActionOf(sent[0]), actionGhost);
    EXPECT_EQ(CountCommands(3623), 1u);
}

TEST_F(HeroTest, ManaAtHalfUsesAManaItemAfterOneUnchangedCheck) {
    CHero& hero = g_objHero;
    // This item is put in first and is not marked as a magic wafer; the item used must still be
    // 77, the one that is.
    testkit::PutInPackage(78, 1002000);
    CItem* pWafer = testkit::PutInPackage(77, 1001000);
    pWafer->SetMagicWafer(TRUE);
    hero.SetMaxMana(400);
    // 200 of 400 is exactly half, which still counts as low; 201 below does not.
    hero.SetMana(200);
    ClearSent();
    // The first check has nothing to compare with and only stores the mana. The next one counts
    // 3000 ms later, and it uses an item because the mana has not changed.
    hero.ProcessAutoMana(FALSE);  // remembers the mana
    EXPECT_TRUE(ItemsSent().empty());
    m_clock.Advance(2999);
    hero.ProcessAutoMana(FALSE);
    EXPECT_TRUE(ItemsSent().empty());
    m_clock.Advance(1);
    hero.ProcessAutoMana(FALSE);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{4, 77, 0, 0}}));
    // Above half nothing is used.
    hero.SetMana(201);
    // Two checks, each after the full interval, so that neither the wait nor a changed mana
    // explains why nothing is used.
    m_clock.Advance(3000);
    hero.ProcessAutoMana(FALSE);
    m_clock.Advance(3000);
    hero.ProcessAutoMana(FALSE);
    EXPECT_TRUE(ItemsSent().empty());
    // An empty stack is not used, even when forced.
    pWafer->SetAmount(0);
    hero.ProcessAutoMana(TRUE);
    EXPECT_TRUE(ItemsSent().empty());
    hero.ClearPackages();
}

TEST_F(HeroTest, TimedHoldEndsOneMillisecondAfterItsTime) {
    CHero& hero = g_objHero;
    hero.Hold(1000);
    // The hold still stands at 1000 ms and ends at 1001, unlike the action lock, which is over at
    // its exact time.
    m_clock.Advance(1000);
    EXPECT_TRUE(hero.IsHeld());
    m_clock.Advance(1);
    EXPECT_FALSE(hero.IsHeld());
    // No frame runs in between, so IsHeld itself takes the flag off once the time is up.
    EXPECT_FALSE(hero.TestFlag(8));
    // Flag 8 set by other code stays.
    hero.AddFlag(8);
    m_clock.Advance(5000);
    EXPECT_TRUE(hero.IsHeld());
}

TEST_F(HeroTest, ReleaseWaitEndsOnTheCellOrAfter1001Ms) {
    CHero& hero = g_objHero;
    hero.Hold(60000);
    hero.SetReleaseCell(30, 30);
    hero.BeginReleaseWait();
    m_clock.Advance(1000);
    hero.ProcessReleaseWait();
    EXPECT_TRUE(hero.TestFlag(8));
    m_clock.Advance(1);
    hero.ProcessReleaseWait();
    EXPECT_FALSE(hero.TestFlag(8));  // even under the running hold
    EXPECT_EQ(hero.m_bReleaseWait, 0);
    hero.AddFlag(8);
    // The hero stands on this cell, so the wait ends at the first check, with no time passing.
    hero.SetReleaseCell(10, 10);
    hero.BeginReleaseWait();
    hero.ProcessReleaseWait();
    EXPECT_FALSE(hero.TestFlag(8));
}

TEST_F(HeroTest, ActionLockAndTheSpecialMode) {
    CHero& hero = g_objHero;
    hero.SetActionLock(500);
    m_clock.Advance(499);
    EXPECT_TRUE(hero.CheckActionLock(230302));
    EXPECT_EQ(CountChat("cannot act"), 1u);
    EXPECT_TRUE(hero.CheckActionLock(0));
    EXPECT_EQ(testkit::ChatLines().size(), 1u);  // text 0 writes nothing
    m_clock.Advance(1);
    EXPECT_FALSE(hero.CheckActionLock(230302));
    hero.SetActionLock(500);
    // The lock is still running here; the special mode overrides it without a text.
    hero.m_nSpecialMode = 1;
    EXPECT_FALSE(hero.CheckActionLock(230302));
    hero.m_nSpecialMode = 0;
}

TEST_F(HeroTest, CanActShowsItsTextOnlyForBit39) {
    CHero& hero = g_objHero;
    EXPECT_TRUE(hero.CanAct());
    SetStatusBit(97, true);
    EXPECT_FALSE(hero.CanAct());
    SetStatusBit(97, false);
    hero.AddFlag(19);
    EXPECT_FALSE(hero.CanAct());
    hero.DelFlag(19);
    EXPECT_TRUE(testkit::ChatLines().empty());
    SetStatusBit(39, true);
    EXPECT_FALSE(hero.CanAct());
    EXPECT_FALSE(hero.CheckActStatus());
    // The second notice of the same text flashes the first.
    EXPECT_EQ(CountChat("cannot act"), 1u);
    EXPECT_TRUE(testkit::ChatLines().back().usFlags & CHAT_FLAG_FLASH);
}

TEST_F(HeroTest, ConfirmEventAndJumpTests) {
    CHero& hero = g_objHero;
    EXPECT_FALSE(hero.CheckConfirmEvent(230180));
    CWeddingMgr* pWedding = GetWeddingMgr();
    // The hero comes first in the couple and the ceremony is not active: no event yet, but
    // triggers are already held back.
    pWedding->SetCouple(kHeroId, 1000888);
    EXPECT_FALSE(hero.IsInConfirmEvent());
    EXPECT_FALSE(hero.CanExecTrigger());  // the sender before the start
    pWedding->SetCouple(1000888, kHeroId);
    pWedding->SetActive(TRUE);
    EXPECT_TRUE(hero.CheckConfirmEvent(230180));
    EXPECT_EQ(CountChat("in event"), 1u);
    EXPECT_FALSE(hero.CanExecTrigger());  // the second role
    pWedding->SetCouple(1000888, 1000889);
    EXPECT_TRUE(hero.CanExecTrigger());   // a spectator
    pWedding->SetActive(FALSE);
    pWedding->SetMap(GetGameMap()->GetID());
    EXPECT_FALSE(hero.CanExecTrigger());  // on the ceremony map before it starts
    pWedding->SetMap(1008);
    pWedding->SetCouple(0, 0);
    // Command type 5 counts as jumping, type 4 does not.
    hero.m_Info.cmdProc.iType = 5;
    EXPECT_FALSE(hero.CheckNotJumping());
    EXPECT_EQ(CountChat("jumping"), 1u);
    hero.m_Info.cmdProc.iType = 4;
    EXPECT_TRUE(hero.CheckNotJumping());
}

TEST_F(HeroTest, LinkIdChangesSetAndClearFlag10) {
    CHero& hero = g_objHero;
    hero.OnLinkIdChange(0, 5);
    EXPECT_TRUE(hero.TestFlag(10));
    EXPECT_EQ(CountChat("linked"), 1u);
    hero.OnLinkIdChange(5, 0);
    EXPECT_FALSE(hero.TestFlag(10));
    EXPECT_EQ(CountChat("unlinked"), 1u);
    // Equal ids are logged as a failed assertion, and the call still returns.
    hero.OnLinkIdChange(5, 5);
    EXPECT_TRUE(Logged("ASSERT(idOld != idNew)"));
}

TEST_F(HeroTest, BlockingReleaseIsReportedOnceTheQueuesAreEmpty) {
    CHero& hero = g_objHero;
    hero.m_bBlocking = TRUE;
    // This frame takes note of the block; without it the release would be no change to report.
    hero.Process(0);
    hero.m_bBlocking = FALSE;
    CommandInfo cmd = MakeCommand(1);
    hero.m_deqCmd.push_back(cmd);
    // The block is over, but the waiting command holds the notice back until the queue is empty.
    hero.Process(0);
    EXPECT_TRUE(SentOfType(1010).empty());
    hero.m_deqCmd.clear();
    hero.Process(0);
    // The second frame shows that the notice is sent once per release.
    hero.Process(0);
    const auto sent = SentOfType(1010);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ActionOf(sent[0]), actionReleaseBlock);
}

}  // namespace
