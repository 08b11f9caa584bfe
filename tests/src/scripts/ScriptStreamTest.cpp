/*
 * These tests drive script streams, their sequences, the stream manager and the camera by hand. A
 * sequence is filled with commands and committed to its stream, then processed frame by frame,
 * while a test clock is moved on where delays count. The tests pin down delays, skipping, holding,
 * the closing block and the end of a stream, and how the manager hands out role ids and replaces
 * streams. The hero, the map, the manager and the camera are shared, so each test relies on the
 * kit's reset before it.
 */
#include "scripts/ScriptStream.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/src/scripts/ScriptTestKit.h"

namespace {

using scriptkit::ScriptTest;

class ScriptStreamTest : public ScriptTest {};

TEST_F(ScriptStreamTest, ADelayedSequencePlaysNothingBeforeItsTimeAndAllCommandsAfter) {
    CScriptStream* pStream = HeroStream();
    CScriptSequence* pSeq = new CScriptSequence(pStream);
    pSeq->SetDelay(3000);
    pSeq->CmdDir(1, 2, 0);
    pSeq->CmdRoleARGB(1, 0x80FFFFFF);
    pSeq->Commit();
    // The delay counts from the first processed frame, not from SetDelay or Commit, so this call
    // has to come before the clock moves.
    ASSERT_EQ(pSeq->Process(), 0);  // the first frame takes the start
    m_clock.Advance(2999);
    pSeq->Process();
    EXPECT_EQ(pSeq->GetCmdAmount(), 2);
    // The limit is inclusive: at 2999 ms both commands wait, at 3000 ms both play in one frame.
    m_clock.Advance(1);
    pSeq->Process();
    EXPECT_EQ(pSeq->GetCmdAmount(), 0);
    EXPECT_EQ(g_objHero.GetDir(), 2);
    // An emptied sequence answers 1, which tells its stream that it is finished.
    EXPECT_EQ(pSeq->Process(), 1);
    delete pStream;
}

TEST_F(ScriptStreamTest, ARoleDelayHoldsOnlyThatRolesCommands) {
    CScriptStream* pStream = HeroStream();
    ASSERT_TRUE(pStream->AddRole(5, 1, CellPos{20, 20}, 1, 0));
    ASSERT_TRUE(pStream->AddRole(6, 1, CellPos{22, 20}, 1, 0));
    CScriptSequence* pFirst = new CScriptSequence(pStream);
    pFirst->CmdDelayTime(5, 2000);
    pFirst->Commit();
    pFirst->Process();
    // The delay belongs to the role within the stream, not to the sequence that set it, so it also
    // holds commands of this second sequence.
    CScriptSequence* pSecond = new CScriptSequence(pStream);
    pSecond->CmdDir(5, 4, 0);
    pSecond->CmdDelPlayer(5, 0);  // a role-free part waits too
    pSecond->CmdDir(6, 6, 0);
    pSecond->Commit();
    pSecond->Process();
    // Both commands of role 5 are kept, yet the later one of role 6 has played: a waiting command
    // does not block those behind it.
    EXPECT_EQ(pSecond->GetCmdAmount(), 2);
    EXPECT_EQ(pStream->GetRole(6)->GetDir(), 6);
    m_clock.Advance(2000);
    pSecond->Process();
    EXPECT_EQ(pSecond->GetCmdAmount(), 0);
    // The two held commands are released together in their order, so the role is turned first and
    // then deleted.
    EXPECT_EQ(pStream->GetRole(5), nullptr);
    delete pStream;
}

TEST_F(ScriptStreamTest, ScriptRolesGetIdsFromTheManagerAndGiveThemBack) {
    CScriptStream* pStream = HeroStream();
    EXPECT_FALSE(pStream->AddRole(0, 1, CellPos{1, 1}, 1, 0));
    // Selectors 0 and 1 cannot be given to script roles; 1 already means the stream's owner in the
    // commands.
    EXPECT_FALSE(pStream->AddRole(1, 1, CellPos{1, 1}, 1, 0));
    ASSERT_TRUE(pStream->AddRole(4, 1, CellPos{3, 4}, 1, 0));
    EXPECT_FALSE(pStream->AddRole(4, 1, CellPos{3, 4}, 1, 0));
    CPlayer* pRole = pStream->GetRole(4);
    ASSERT_NE(pRole, nullptr);
    // This is the first id of the range because the kit's reset has given back all ids.
    EXPECT_EQ(pRole->GetID(), CScriptStreamMgr::kFirstScriptRoleId);
    EXPECT_EQ(pStream->FindRoleById(pRole->GetID()), pRole);
    // The three refused calls must not use up ids, so just one is taken.
    EXPECT_EQ(GetScriptStreamMgr()->GetRoleIdAmount(), 1);
    pStream->DelRole(4);
    EXPECT_EQ(GetScriptStreamMgr()->GetRoleIdAmount(), 0);
    pStream->DelRole(4);  // nothing left
    // Bound players are the scene's roles.
    CPlayer* pOther = AddPlayer(scriptkit::kPlayerId, 30, 30);
    EXPECT_TRUE(pStream->BindPlayer(7, scriptkit::kPlayerId));
    // No player has the id 999, so nothing is bound and the call reports it.
    EXPECT_FALSE(pStream->BindPlayer(8, 999));
    EXPECT_EQ(pStream->GetRole(7), pOther);
    delete pStream;
}

TEST_F(ScriptStreamTest, AStreamWithoutItsOwnerStopsAtOnceAndTriesItsClosingBlockOnce) {
    CScriptStream* pStream = new CScriptStream;
    // With the owner id 0 no owner can be found, which is what ends the stream in its first frame.
    pStream->m_idOwner = 0;
    CScriptSequence* pMain = new CScriptSequence(pStream);
    // Selector 2 is the hero himself, whoever owns the stream, so his direction can show which
    // commands ran even without an owner.
    pMain->CmdDir(2, 5, 0);
    pMain->Commit();
    CScriptSequence* pClosing = new CScriptSequence(pStream);
    // Block 999 marks the closing block, which is tried when the stream stops.
    pClosing->SetBlock(999);
    pClosing->CmdDir(2, 3, 0);
    pClosing->Commit();
    g_objHero.SetDir(0);
    EXPECT_EQ(pStream->Process(), 1);
    EXPECT_EQ(g_objHero.GetDir(), 3);  // only the closing block played
    EXPECT_EQ(pStream->GetSequenceAmount(), 0);
    delete pStream;

    // A closing block still waiting for its delay plays nothing.
    CScriptStream* pLate = new CScriptStream;
    CScriptSequence* pDelayed = new CScriptSequence(pLate);
    pDelayed->SetBlock(999);
    pDelayed->SetDelay(500);
    pDelayed->CmdDir(2, 7, 0);
    pDelayed->Commit();
    pLate->Stop();
    // The hero still looks in direction 3 from the first part; 7 would mean that the delayed block
    // had played.
    EXPECT_EQ(g_objHero.GetDir(), 3);
    delete pLate;
}

TEST_F(ScriptStreamTest, SkippingFiveOverThreeAndFourKeepsTwoAndHolds) {
    auto build = [](WORD usSkip) {
        CScriptStream* pStream = HeroStream();
        pStream->m_usSkipSteps = usSkip;
        CScriptSequence* pA = new CScriptSequence(pStream);
        // The first sequence turns the hero to 0, 1 and 2, the second to 4, 5, 6 and 7, so his
        // direction tells which command ran last.
        for (int i = 0; i < 3; ++i) pA->CmdDir(2, i, 0);
        pA->Commit();
        CScriptSequence* pB = new CScriptSequence(pStream);
        for (int i = 0; i < 4; ++i) pB->CmdDir(2, 4 + i, 0);
        pB->Commit();
        return pStream;
    };
    CScriptStream* pStream = build(5);
    ASSERT_TRUE(pStream->SkipSteps());
    ASSERT_EQ(pStream->GetSequenceAmount(), 1);
    // Skipping 5 of the 7 uses up the three commands of the first sequence, which goes, and two of
    // the second: 4 - 2 = 2 remain.
    EXPECT_EQ(pStream->GetSequence(0)->GetCmdAmount(), 2);
    EXPECT_TRUE(pStream->m_bHold);
    EXPECT_EQ(pStream->m_usSkipSteps, 0);
    EXPECT_EQ(g_objHero.GetDir(), 5);  // the fifth command ran in skip mode
    // Held: the rest plays, then the finished sequence stays and the stream does not end.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pStream->Process(), 0);
    // The remaining commands turn him to 6 and then 7.
    EXPECT_EQ(g_objHero.GetDir(), 7);
    EXPECT_EQ(pStream->GetSequenceAmount(), 1);
    delete pStream;

    // With a skip count equal to all 3 + 4 commands nothing is left to hold for, so the stream
    // ends instead.
    CScriptStream* pAll = build(7);
    EXPECT_EQ(pAll->Process(), 1);  // as many as it holds: stopped
    delete pAll;
}

TEST_F(ScriptStreamTest, TheEndPostsTheOwnersTriggerAndTheOwner) {
    g_objHero.m_idTrigger = 77;
    CScriptStream* pStream = HeroStream();
    CScriptSequence* pSeq = new CScriptSequence(pStream);
    pSeq->CmdDir(1, 1, 0);
    pSeq->Commit();
    const size_t nBefore = CountDataCommands(4027);
    int nResult = 0;
    // How many frames the end takes is left open, within a limit of five. The loop leaves at the
    // first result that is not 0, so a finished stream is not processed again.
    for (int i = 0; i < 5 && nResult == 0; ++i) nResult = pStream->Process();
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(CountDataCommands(4027), nBefore + 1);
    // The trigger is cleared once it is posted, so a later stream of this owner cannot post it a
    // second time.
    EXPECT_EQ(g_objHero.m_idTrigger, 0);
    delete pStream;
}

TEST_F(ScriptStreamTest, ScenePartsPostToTheMainWindow) {
    CScriptStream* pStream = HeroStream();
    CScriptSequence* pSeq = new CScriptSequence(pStream);
    pSeq->CmdHideAllDialog(0, 1);
    pSeq->CmdOpenDlg(12, CellPos{1, 2}, 1);
    pSeq->CmdPostScriptCmd(1, 5);   // the hero as owner
    pSeq->CmdPostScriptCmd(2, 6);   // the hero, not as owner: nothing
    pSeq->CmdStepConfirm(CZrString("go on?"));
    pSeq->Commit();
    const size_t nOpen = CountDataCommands(4033);
    const size_t nConfirm = CountDataCommands(4034);
    pSeq->Process();
    // The second frame must not post anything again; the counts below would show a command that
    // was played twice.
    pSeq->Process();
    EXPECT_EQ(CountCommands(4005), 1u);
    EXPECT_EQ(CountDataCommands(4033), nOpen + 1);
    EXPECT_EQ(CountDataCommands(4034), nConfirm + 1);
    // The step confirmation stops the script until it is answered, so it stands last in the
    // sequence.
    EXPECT_TRUE(pStream->m_bPaused);
    delete pStream;
}

TEST_F(ScriptStreamTest, ArmorLooksUpTheSuitOfTheBodyKind) {
    m_folder.Write("data/clientdata/40.tsv",
                   "Key\tHead\tGarment\tPart2\tPart3\tPart4\tAlternate\n2000006\t11\t3000012\t13\t14\t15\t0\n");
    platform::data::ReloadDataLibraries();
    CScriptStream* pStream = HeroStream();
    ASSERT_TRUE(pStream->AddRole(4, 1, CellPos{5, 5}, 1, 0));
    CPlayer* pRole = pStream->GetRole(4);
    // The suit key is the body kind times 1,000,000 plus the armor number: kind 2 with armor 6
    // gives 2000006, the one row in the table.
    pRole->m_usBodyKind = 2;
    CScriptSequence* pSeq = new CScriptSequence(pStream);
    pSeq->CmdArmor(4, 5);
    pSeq->CmdArmor(4, 6);
    pSeq->Commit();
    ScriptCmd first = *pSeq->GetCmd(0);
    pSeq->ExecuteCmd(&first, 0);
    EXPECT_EQ(pRole->GetViewInfo(3), 5);  // no suit 2,000,005
    ScriptCmd second = *pSeq->GetCmd(1);
    pSeq->ExecuteCmd(&second, 0);
    // The garment 3000012 reaches the view without its millions, as 12, and the head 11 goes to
    // the next view slot. Armor 5 had no row and was shown as its own number.
    EXPECT_EQ(pRole->GetViewInfo(3), 12);
    EXPECT_EQ(pRole->GetViewInfo(4), 11);
    delete pStream;
}

TEST_F(ScriptStreamTest, AStaticActionHandsTheRoleItsPackedValueAndIsLeftOutWhenSkipped) {
    CScriptStream* pStream = HeroStream();
    ASSERT_TRUE(pStream->AddRole(4, 1, CellPos{5, 5}, 1, 0));
    CPlayer* pRole = pStream->GetRole(4);
    CScriptSequence* pSeq = new CScriptSequence(pStream);
    pSeq->CmdStaticAction(4, 230, 3, 1500, 7, 0);
    pSeq->Commit();
    const size_t nBefore = pRole->GetCommandQueue().size();
    ScriptCmd skipped = *pSeq->GetCmd(0);
    pSeq->ExecuteCmd(&skipped, 1);
    EXPECT_EQ(pRole->GetCommandQueue().size(), nBefore) << "left out when skipped";
    ScriptCmd played = *pSeq->GetCmd(0);
    EXPECT_EQ(pSeq->ExecuteCmd(&played, 0), 1);
    ASSERT_EQ(pRole->GetCommandQueue().size(), nBefore + 1);
    const CommandInfo& given = pRole->GetCommandQueue().back();
    EXPECT_EQ(given.iType, 111);
    EXPECT_EQ(given.nData, 230);
    // The third and fifth arguments are packed into one value: 3 * 10000 + 7 = 30007.
    EXPECT_EQ(given.nParam, 30007);
    EXPECT_EQ(given.nDuration, 1500);
    delete pStream;
}

TEST_F(ScriptStreamTest, ManagerEndsTheOlderStreamOfANameAndOwnerAndAllocatesIds) {
    CScriptStreamMgr* pMgr = GetScriptStreamMgr();
    WriteScript("scene", "[1]\n2:Dir=1\n");
    ASSERT_TRUE(pMgr->PlayScript("scene", 1, TRUE, scriptkit::kHeroId, 0, 0, 0, FALSE));
    CScriptStream* pOld = pMgr->GetStream(0);
    ASSERT_TRUE(pMgr->PlayScript("scene", 1, TRUE, scriptkit::kHeroId, 0, 0, 0, FALSE));
    ASSERT_EQ(pMgr->GetStreamAmount(), 1);
    // The old pointer is only compared and never followed, because its stream has been ended by
    // the second play.
    EXPECT_NE(pMgr->GetStream(0), pOld);
    EXPECT_FALSE(pMgr->PlayScript("absent", 1, TRUE, scriptkit::kHeroId, 0, 0, 0, FALSE));
    AddPlayer(scriptkit::kPlayerId, 30, 30);
    ASSERT_TRUE(pMgr->PlayScript("scene", 1, TRUE, scriptkit::kPlayerId, 0, 0, 0, FALSE));
    ASSERT_EQ(pMgr->GetStreamAmount(), 2);
    pMgr->EndScript("scene", 0);  // the first stream of the name, whatever its owner
    ASSERT_EQ(pMgr->GetStreamAmount(), 1);
    EXPECT_EQ(pMgr->GetStream(0)->m_idOwner, scriptkit::kPlayerId);
    ASSERT_TRUE(pMgr->PlayScript("scene", 1, TRUE, scriptkit::kHeroId, 0, 0, 0, FALSE));
    pMgr->Reset();  // the other owner's goes at once, the hero's is stopped
    ASSERT_EQ(pMgr->GetStreamAmount(), 1);
    EXPECT_EQ(pMgr->GetStream(0)->m_idOwner, scriptkit::kHeroId);
    // A stopped stream stays in the list until the manager's next frame, which is why the kit's
    // TearDown calls Process after each Reset.
    pMgr->Process();
    EXPECT_EQ(pMgr->GetStreamAmount(), 0);

    EXPECT_EQ(pMgr->AllocScriptRoleId(), 4200000000u);
    EXPECT_EQ(pMgr->AllocScriptRoleId(), 4200000001u);
    EXPECT_EQ(pMgr->AllocScriptRoleId(), 4200000002u);
    pMgr->FreeScriptRoleId(4200000001u);
    // A freed id is handed out again before the range grows, so this is 4200000001 and not
    // 4200000003.
    EXPECT_EQ(pMgr->AllocScriptRoleId(), 4200000001u);
    pMgr->Reset();
    // The reset above gives back the ids taken so far, so the full range of 10000 is free here;
    // the next request finds none and gets 0.
    for (int i = 0; i < 10000; ++i) pMgr->AllocScriptRoleId();
    EXPECT_EQ(pMgr->AllocScriptRoleId(), 0u);
    pMgr->Reset();
}

TEST_F(ScriptStreamTest, ThePanMovesByItsStepAndSettlesOnTheTarget) {
    CCameraController* pCamera = GetCameraController();
    int x = 0, y = 0;
    m_pMap->Cell2World(20, 20, &x, &y);
    // The view starts half a screen (512, 384) up and left of the cell, less another 100 pixels
    // across, so the pan has exactly 100 pixels to go.
    m_pMap->SetViewPos(x - 512 - 100, y - 384);
    pCamera->MoveTo(CMyPos{20, 20}, 30);
    std::vector<int> moves;
    CMyPos last{0, 0};
    m_pMap->GetViewPos(&last);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(pCamera->IsSettled()) << i;
        pCamera->Process(CMyPos{0, 0});
        CMyPos now{0, 0};
        m_pMap->GetViewPos(&now);
        moves.push_back(now.x - last.x);
        last = now;
    }
    // The last step is cut to what remains, 100 - 3 * 30 = 10, so the view does not run past its
    // target.
    EXPECT_EQ(moves, (std::vector<int>{30, 30, 30, 10}));
    EXPECT_TRUE(pCamera->IsSettled());
    pCamera->MoveTo(CMyPos{25, 25}, 0);  // lands at once
    EXPECT_TRUE(pCamera->IsSettled());
    pCamera->SetMode(5);
    // Mode 5 is not kept; the controller reads back 3.
    EXPECT_EQ(pCamera->GetMode(), 3);
}

TEST_F(ScriptStreamTest, AShakeFollowsTheSineAndReturnsToItsBase) {
    CCameraController* pCamera = GetCameraController();
    m_pMap->SetViewPos(1000, 1000);
    // The view swings by up to 10 pixels for 1000 ms, with 20 steps to a full wave; the last
    // argument 1 leaves the y position alone.
    pCamera->Shake(10, 1000, 20, 1);
    for (int f = 0; f < 5; ++f) {
        pCamera->Process(CMyPos{0, 0});
        CMyPos view{0, 0};
        m_pMap->GetViewPos(&view);
        // The offset is cut to whole pixels: f = 1 gives 10 * sin(0.314) = 3.09, so 1003, and f =
        // 4 gives 9.51, so 1009.
        EXPECT_EQ(view.x, 1000 + static_cast<int>(10 * std::sin(f * 6.2831855 / 20))) << f;
        EXPECT_EQ(view.y, 1000);
        EXPECT_FALSE(pCamera->IsSettled());
        m_clock.Advance(20);
    }
    // Five frames of 20 ms and this 1000 ms make 1100 ms, which is past the shake's 1000 ms.
    m_clock.Advance(1000);
    pCamera->Process(CMyPos{0, 0});
    CMyPos view{0, 0};
    m_pMap->GetViewPos(&view);
    EXPECT_EQ(view.x, 1000);
    EXPECT_EQ(pCamera->GetMode(), 1);
}

TEST_F(ScriptStreamTest, ZoomsStopAtTheirTargetsAndTheLowerLimit) {
    CCameraController* pCamera = GetCameraController();
    struct Case {
        const char* name;
        int speed;
        float amount;
        int direction;
        int scale;
    };
    // Normal scale is 256, so zooming in by 0.5 ends at 256 * 1.5 = 384. Zooming out by 0.9 would
    // leave about 25, but the scale stops at its lower limit of 128.
    const Case cases[] = {{"in 0.2", 10, 0.2f, 0, 306}, {"in 0.5", 10, 0.5f, 0, 384}, {"out 0.9", 10, 0.9f, 1, 128},
                          {"jump in", 0, 0.2f, 0, 306}};
    for (const Case& c : cases) {
        m_pMap->SetScale(256, 0);
        pCamera->Zoom(c.speed, c.amount, c.direction);
        // Mode 7 lasts as long as the zoom runs. The limit of 40 frames lets a zoom that never
        // ends fail the mode check below instead of hanging the test.
        for (int i = 0; i < 40 && pCamera->GetMode() == 7; ++i) pCamera->Process(CMyPos{0, 0});
        EXPECT_EQ(pCamera->GetMode(), 1) << c.name;
        EXPECT_EQ(m_pMap->GetScale(), c.scale) << c.name;
    }
    pCamera->Zoom(5, 0.0f, 2);  // back to normal in one frame
    pCamera->Process(CMyPos{0, 0});
    EXPECT_EQ(m_pMap->GetScale(), 256);
    // The zoom steps the map's own scale, whatever view zoom the player chose.
    m_pMap->SetZoomPercent(50);
    pCamera->Zoom(10, 0.2f, 0);
    pCamera->Process(CMyPos{0, 0});
    EXPECT_EQ(m_pMap->GetBaseScale(), 280);
    for (int i = 0; i < 40 && pCamera->GetMode() == 7; ++i) pCamera->Process(CMyPos{0, 0});
    EXPECT_EQ(m_pMap->GetBaseScale(), 306);
    // The kit's SetUp and TearDown do not touch the zoom percent of the shared map, so it is put
    // back here.
    m_pMap->SetZoomPercent(100);
    pCamera->Reset();
}

TEST_F(ScriptStreamTest, FollowingARoleThatLeavesSwitchesTheCameraOff) {
    CCameraController* pCamera = GetCameraController();
    AddPlayer(scriptkit::kPlayerId, 30, 30);
    pCamera->FollowRole(scriptkit::kPlayerId);
    pCamera->Process(CMyPos{0, 0});
    EXPECT_EQ(pCamera->GetMode(), 2);
    m_pMap->GetPlayerSet()->DelAllPlayer(0);
    m_pMap->GetPlayerSet()->ProcessDelPlayer();
    pCamera->Process(CMyPos{0, 0});
    // The camera notices in its next frame that the followed role is gone and goes from mode 2 to
    // 0.
    EXPECT_EQ(pCamera->GetMode(), 0);
    pCamera->FollowRole(scriptkit::kHeroId);
    // The hero can be followed by his id even though the player set has just been emptied.
    EXPECT_EQ(pCamera->GetFollowedRole(), &g_objHero);
}

}  // namespace
