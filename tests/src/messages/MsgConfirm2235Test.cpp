// The wedding ceremony (message 2235 and its manager): the couple and the
// map, the start and the two ends, the leading hero's triggers and paired
// actions, the spectators' camera and the leave-map question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/PairActionManager.h"
#include "map/GameMap.h"
#include "messages/MsgConfirm2235.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/Recorded.h"
#include "role/ReplyListener.h"
#include "shell/MyShellDlg.h"
#include "tests/src/messages/WorldTestKit.h"
#include "tests/support/Gbk.h"
#include "tests/support/SampleMap.h"
#include "tests/support/ConfirmBox.h"
#include "views/WeddingMgr.h"

namespace {

// Differs from kThirdId so that a ceremony can be held between two roles of whom neither is the
// hero, which makes the hero a spectator.
constexpr OBJID kOtherId = 1000555;
constexpr OBJID kThirdId = 1000556;
// Must not be 1008, the map that SetUp and TearDown put back. With 1009,
// IsCeremonyMap(kCeremonyMap) can hold only after action 4 has carried the map over.
constexpr DWORD kCeremonyMap = 1009;

// Builds a 20-byte message: a 4-byte header, the action byte at offset 4, three zero bytes, then
// the first role, the second role and the map as 32-bit words at offsets 8, 12 and 16. Actions
// sent without ids leave those words 0.
std::string Ceremony(BYTE ucAction, OBJID idFirst = 0, OBJID idSecond = 0, DWORD idMap = 0) {
    return testkit::PacketWriter(2235).U8(ucAction).Zeros(3).U32(idFirst).U32(idSecond).U32(idMap).Build();
}

class WeddingTest : public worldkit::WorldTest {
protected:
    // The ceremony and pair managers are reached through global getters and keep their state from
    // one test to the next, so each test starts by ending any ceremony, putting the map back and
    // resetting the pair manager.
    void SetUp() override {
        WorldTest::SetUp();
        // The text has to be on disk before ReloadDataLibraries runs. The tests recognise the
        // leave question by this exact wording.
        m_folder.Write("data/text/wedding.txt", "230239\tleave the hall?\n");
        platform::data::ReloadDataLibraries();
        testkit::CloseBox();
        Mgr().End(TRUE);
        // Ending a ceremony keeps its map, so the map needs a reset of its own. Without it the
        // check for 1008 in RequestsAndOtherActions would depend on which test ran before.
        Mgr().SetMap(1008);
        GetPairActionManager()->Reset();
    }
    // Repeats the resets of SetUp while the world of the base fixture still stands, and closes a
    // box that a failed test may have left open.
    void TearDown() override {
        Mgr().End(TRUE);
        Mgr().SetMap(1008);
        GetPairActionManager()->Reset();
        testkit::CloseBox();
        WorldTest::TearDown();
    }
    static CWeddingMgr& Mgr() { return *GetWeddingMgr(); }
    // How often a trigger got past the ceremony's checks (no script is
    // configured, so each run logs its id).
    size_t Triggered(int nTrigger) const {
        // The count runs over the whole log of a test and is never reset, so a trigger that runs
        // in two ceremonies of one test gives 2. The literal is converted to GBK because the log
        // text is matched byte for byte.
        return CountLogged(testkit::Gbk(u8"trigger.dat里没有配置" + std::to_string(nTrigger) + u8"对应的脚本文件"));
    }
    // Lists the first two arguments of each recorded call on slot 33 of the role's view, oldest
    // first. The record grows through the test, so later expectations repeat the earlier pairs. A
    // view without a record gives an empty list.
    static std::vector<std::pair<int, int>> PartCalls(CPlayer* pRole) {
        std::vector<std::pair<int, int>> out;
        const platform::scene3d::SlotLog* pLog = platform::scene3d::RecordedSlots(pRole->m_pIRoleView);
        if (!pLog) return out;
        for (const platform::scene3d::SlotCall& c : pLog->Calls())
            if (c.slot == 33) out.emplace_back(static_cast<int>(c.args[0]), static_cast<int>(c.args[1]));
        return out;
    }
    // Keeps the data of the posted 4036 commands in posting order. The hero's ceremony posts 0
    // when it starts and 1 when it ends.
    std::vector<DWORD> CeremonyStates() {
        std::vector<DWORD> out;
        for (const Command& c : Commands())
            if (c.dwCmd == 4036) out.push_back(c.dwData);
        return out;
    }
};

// Takes the hero through a whole ceremony as the first role: action 4 names the couple, action 1
// starts, action 2 ends. The triggers run in between, because they need an active ceremony led by
// the hero.
TEST_F(WeddingTest, TheLeadingHerosCeremony) {
    CPlayer* pOther = AddRole(kOtherId, 3, 3);
    ASSERT_NE(pOther, nullptr);
    // The role needs a view before the ceremony starts, since PartCalls reads the calls recorded
    // on that view.
    pOther->CreateRoleView(1, 1);
    // The word holds 5 here. After the end it must be 1: the bit of value 4 is gone and the other
    // bit is kept.
    pOther->m_Info.nMarkWord = 4 | 1;
    // Action 4 stores the couple and the map but starts nothing, so the hero is not yet in the
    // confirm event.
    Run(Ceremony(4, worldkit::kHeroId, kOtherId, kCeremonyMap));
    EXPECT_TRUE(Mgr().IsHeroSender());
    EXPECT_TRUE(Mgr().IsSecond(kOtherId));
    EXPECT_TRUE(Mgr().IsCeremonyMap(kCeremonyMap));
    EXPECT_FALSE(Mgr().IsActive());
    EXPECT_FALSE(g_objHero.IsInConfirmEvent());

    Run(Ceremony(1));
    EXPECT_TRUE(Mgr().IsActive());
    EXPECT_TRUE(g_objHero.IsInConfirmEvent());
    EXPECT_EQ(Triggered(1007), 1u);
    // The start makes the calls {6, 0} and {5, 0} on the partner's view. The end repeats both with
    // 1 as the second argument, which is how the couple is restored.
    EXPECT_EQ(PartCalls(pOther), (std::vector<std::pair<int, int>>{{6, 0}, {5, 0}}));

    // The step trigger runs once per ceremony; the pair trigger 1005, 1006, then nothing.
    Mgr().RunStepTrigger();
    Mgr().RunStepTrigger();
    EXPECT_EQ(Triggered(1002), 1u);
    EXPECT_EQ(Mgr().RunPairTrigger(), 1);
    EXPECT_EQ(Mgr().RunPairTrigger(), 1);
    // The third call still returns 1 although both triggers have run: the result tells that the
    // hero leads an active ceremony, not that a trigger fired.
    EXPECT_EQ(Mgr().RunPairTrigger(), 1);
    EXPECT_EQ(Triggered(1005), 1u);
    EXPECT_EQ(Triggered(1006), 1u);
    Mgr().RunTrigger1001();
    Mgr().RunTrigger1003();
    Mgr().RunTrigger1004();
    EXPECT_EQ(Triggered(1001) + Triggered(1003) + Triggered(1004), 3u);

    // The server's end (action 2): the couple is restored, no question asked.
    Run(Ceremony(2));
    // The end forgets the couple as well as the active state, so the next ceremony has to send
    // action 4 again before action 1.
    EXPECT_FALSE(Mgr().IsActive());
    EXPECT_FALSE(Mgr().IsHeroSender());
    EXPECT_TRUE(Mgr().IsCeremonyMap(kCeremonyMap)) << "the map stays";
    EXPECT_EQ(pOther->m_Info.nMarkWord, 1);
    EXPECT_EQ(PartCalls(pOther), (std::vector<std::pair<int, int>>{{6, 0}, {5, 0}, {6, 1}, {5, 1}}));
    EXPECT_EQ(CeremonyStates(), (std::vector<DWORD>{0, 1}));
    EXPECT_FALSE(testkit::BoxShown());

    // A new ceremony counts its step again.
    Run(Ceremony(4, worldkit::kHeroId, kOtherId, kCeremonyMap));
    Run(Ceremony(1));
    Mgr().RunStepTrigger();
    // Two in all: one run logged in the first ceremony and one in the second, which shows that the
    // once-per-ceremony mark was cleared.
    EXPECT_EQ(Triggered(1002), 2u);
}

// Plays the two parts that must not drive the ceremony. The triggers and paired actions belong to
// the first role alone, the 4036 commands to both roles of the couple, and the camera to those
// outside it.
TEST_F(WeddingTest, TheSecondRoleAndSpectators) {
    CPlayer* pFirst = AddRole(kOtherId, 4, 5);
    ASSERT_NE(pFirst, nullptr);
    // The hero as the second role: 4036 but no triggers and no paired actions.
    Run(Ceremony(4, kOtherId, worldkit::kHeroId, kCeremonyMap));
    Run(Ceremony(1));
    Mgr().RunStepTrigger();
    Mgr().RunTrigger1001();
    // Returns 0 here, against 1 for the leading hero, so a caller can tell that the ceremony did
    // not take the step.
    EXPECT_EQ(Mgr().RunPairTrigger(), 0);
    EXPECT_FALSE(Mgr().StartPairAction(2));
    EXPECT_FALSE(Mgr().AnswerPairAction());
    // Summing the four counts is enough, as none can be negative: a total of 0 means that none of
    // them ran.
    EXPECT_EQ(Triggered(1002) + Triggered(1001) + Triggered(1005) + Triggered(1007), 0u);
    EXPECT_EQ(CeremonyStates(), (std::vector<DWORD>{0}));
    CMyPos pos{0, 0};
    EXPECT_FALSE(Mgr().GetSpectatorView(&pos)) << "a role of the couple keeps its own camera";
    Mgr().End(TRUE);
    // Fetches what the end of the first ceremony posted, so that clearing the list next leaves
    // nothing of it. The empty 4036 list further down then speaks for the spectator's ceremony
    // alone.
    Commands();

    // A spectator: no 4036, no triggers, the camera follows the leading role.
    m_commands.clear();
    // The third role is never added to the map. The spectator's view needs just the first role,
    // whose position it returns.
    Run(Ceremony(4, kOtherId, kThirdId, kCeremonyMap));
    EXPECT_FALSE(Mgr().GetSpectatorView(&pos)) << "not active yet";
    Run(Ceremony(1));
    Mgr().RunTrigger1001();
    EXPECT_EQ(Triggered(1001), 0u);
    ASSERT_TRUE(Mgr().GetSpectatorView(&pos));
    CMyPos posFirst{0, 0};
    pFirst->GetCurPos(posFirst);
    EXPECT_EQ(pos.x, posFirst.x);
    EXPECT_EQ(pos.y, posFirst.y);
    EXPECT_EQ(CeremonyStates(), (std::vector<DWORD>{}));
    // A null target is refused with FALSE even while a ceremony is running.
    EXPECT_FALSE(Mgr().GetSpectatorView(nullptr));
}

// Checks the camera through real frames: the view is measured before, during and after a ceremony
// that the hero watches, and then in one where the hero is the second role.
TEST_F(WeddingTest, TheFrameOfASpectatorCentresOnTheLeadingRole) {
    // The map must be entered first, because the view position and its clamping come from the
    // loaded map.
    Run(Action(worldkit::kHeroId, actionEnterMap, testkit::kSampleMapDoc, 8, 8, 0));
    CPlayer* pFirst = AddRole(kOtherId, 30, 30);
    ASSERT_NE(pFirst, nullptr);
    CMyShellDlg shell;
    CGameMap* pMap = GetGameMap();
    // Draws one frame and returns the view position that the frame left in the map. The view has
    // to be read after a frame, since the frame is what moves it.
    auto viewAfterFrame = [&] {
        shell.GameShow(FALSE);
        CMyPos view{0, 0};
        pMap->GetViewPos(&view);
        return view;
    };
    const CMyPos viewHero = viewAfterFrame();
    CMyPos viewFirst{0, 0};
    pFirst->GetCurPos(viewFirst);
    // The expected view is worked out by hand: the role's position less half the screen on each
    // axis, then clamped by the map so that a role near the edge gives the same result as in the
    // frame.
    viewFirst.x -= CMyBitmap::GetScreenWidth() / 2;
    viewFirst.y -= CMyBitmap::GetScreenHeight() / 2;
    pMap->ClampViewPos(&viewFirst);
    // Guards the test itself. If clamping brought both views to the same x, the later comparisons
    // would hold whichever role the camera followed.
    ASSERT_NE(viewFirst.x, viewHero.x) << "the two roles stand apart";

    Run(Ceremony(4, kOtherId, kThirdId, kCeremonyMap));
    EXPECT_EQ(viewAfterFrame().x, viewHero.x) << "not active yet";
    Run(Ceremony(1));
    const CMyPos viewWatching = viewAfterFrame();
    EXPECT_EQ(viewWatching.x, viewFirst.x);
    EXPECT_EQ(viewWatching.y, viewFirst.y);
    Run(Ceremony(2));
    // Once the ceremony has ended, the very next frame is back on the hero.
    EXPECT_EQ(viewAfterFrame().x, viewHero.x);

    // The second role keeps its own view.
    Run(Ceremony(4, kOtherId, worldkit::kHeroId, kCeremonyMap));
    Run(Ceremony(1));
    EXPECT_EQ(viewAfterFrame().x, viewHero.x);
}

// Action 6 ends the ceremony like action 2 but also asks whether to leave the map. The answer
// travels from the box's OK through its event to an outgoing action 5.
TEST_F(WeddingTest, EndingByActionSixAsksToLeave) {
    Run(Ceremony(4, worldkit::kHeroId, kOtherId, kCeremonyMap));
    Run(Ceremony(1));
    // Empties the outgoing messages, so the single message found after OK also proves that neither
    // action 6 nor the question sent anything.
    Sent();
    Run(Ceremony(6));
    EXPECT_FALSE(Mgr().IsActive());
    Commands();
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxClass(), "CConfirmHandler");
    EXPECT_EQ(testkit::BoxMessage(), "leave the hall?");
    // The box carries the event to fire as a number. It must be the ceremony manager's own OK
    // event, or the answer would not reach the ceremony.
    EXPECT_EQ(testkit::BoxInt("EventIdOkCFM"), Mgr().GetOkEventId());
    EXPECT_EQ(GetPairActionManager()->GetMode(), 0);

    // The box's OK fires the ceremony's event: 2235 action 5, then the hero stands.
    g_objHero.m_deqCmd.clear();
    testkit::Box().OnOk();
    EXPECT_FALSE(testkit::BoxShown());
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.U16(), 20);
    EXPECT_EQ(r.U16(), 2235);
    EXPECT_EQ(r.U8(), 5);
    // Bytes 5 to 19 are the three padding bytes and the three id words. All are 0, as the request
    // names no role and no map.
    for (int i = 5; i < 20; ++i) EXPECT_EQ(r.U8(), 0) << i;
    ASSERT_FALSE(g_objHero.m_deqCmd.empty());
    EXPECT_EQ(g_objHero.m_deqCmd.back().iType, _COMMAND_STAND);
    EXPECT_EQ(g_objHero.m_deqCmd.back().posTarget.x, 0);
}

// Covers the messages the manager sends by itself and the received codes that leave the ceremony
// as it is.
TEST_F(WeddingTest, RequestsAndOtherActions) {
    Sent();
    ASSERT_TRUE(Mgr().SendTree());
    ASSERT_TRUE(Mgr().SendEnd());
    std::vector<int> codes;
    // Offset 4 is the action byte, just after the 16-bit size and the 16-bit type.
    for (const std::string& p : Sent()) codes.push_back(static_cast<BYTE>(p[4]));
    EXPECT_EQ(codes, (std::vector<int>{3, 6}));

    // 3 posts the window-procedure command 1010; other codes do nothing.
    Run(Ceremony(3));
    // Code 9 carries 1, 2 and 3 as couple and map. None of them may be stored, which the IsFirst
    // and IsCeremonyMap checks below confirm.
    Run(Ceremony(9, 1, 2, 3));
    EXPECT_EQ(CountCommands2(1010), 1u);
    EXPECT_FALSE(Mgr().IsFirst(1));
    EXPECT_TRUE(Mgr().IsCeremonyMap(1008)) << "1008 until the server names the map";
}

TEST_F(WeddingTest, TheSlashCommandsAskToLeaveSendTheTreeAndTheEnd) {
    CMyShellDlg shell;
    Sent();
    // Each word is matched in any case and the line still goes on as chat.
    EXPECT_FALSE(shell.ProcessSlashCmd("/LeaveMap"));
    Commands();
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "leave the hall?");
    EXPECT_TRUE(Sent().empty()) << "the question sends nothing";
    testkit::CloseBox();

    EXPECT_FALSE(shell.ProcessSlashCmd("/tree"));
    // Case and the text after the first space do not matter, so this sends the end. The whole
    // first word must match, though: "/treetop" is not "/tree" and "/end wedding" is not
    // "/endwedding". Four lines therefore give two messages.
    EXPECT_FALSE(shell.ProcessSlashCmd("/ENDWEDDING now"));
    EXPECT_FALSE(shell.ProcessSlashCmd("/treetop"));
    EXPECT_FALSE(shell.ProcessSlashCmd("/end wedding"));
    std::vector<int> codes;
    for (const std::string& p : Sent()) {
        const testkit::PacketReader r(p);
        EXPECT_EQ(r.Size(), 20);
        EXPECT_EQ(r.Type(), 2235);
        codes.push_back(static_cast<BYTE>(p[4]));
    }
    EXPECT_EQ(codes, (std::vector<int>{3, 6}));
    Commands();
    EXPECT_FALSE(testkit::BoxShown()) << "only the first word asks";
}

// Follows the link between the two managers in both directions: the ceremony starts and answers a
// pair action, and the pair manager's reports run the ceremony's triggers.
TEST_F(WeddingTest, ThePairedActionsOfTheLeadingHero) {
    CPlayer* pOther = AddRole(kOtherId, 3, 3);
    ASSERT_NE(pOther, nullptr);
    Run(Ceremony(4, worldkit::kHeroId, kOtherId, kCeremonyMap));
    Run(Ceremony(1));
    // Gives style 5 its motions. The table is written and reloaded before StartPairAction looks
    // the style up.
    m_folder.Write("data/clientdata/58.tsv", "Style\tMotion1\tMotion2\tMotion3\tAction1\tAction2\n5\t1\t2\t3\t\t\n");
    platform::data::ReloadDataLibraries();
    Mgr().StartPairAction(5);
    ASSERT_NE(g_objHero.m_pPairAction, nullptr);
    EXPECT_EQ(g_objHero.m_pPairAction->idStyle, 5u);
    EXPECT_EQ(GetPairActionManager()->GetMode(), 1) << "the ceremony drives the pair manager";

    // Without a pending pair there is nothing to answer; with one its animation starts once.
    GetPairActionManager()->Reset();
    // The reset dropped the action just started, so there is no pending pair and the answer is
    // FALSE.
    EXPECT_FALSE(Mgr().AnswerPairAction());
    *GetPairActionManager()->GetPairBlock() = {worldkit::kHeroId, kOtherId, 1, 1, 4};
    EXPECT_TRUE(Mgr().AnswerPairAction());
    EXPECT_TRUE(GetPairActionManager()->IsStarted());
    EXPECT_TRUE(GetPairActionManager()->IsAnimPlayed());

    // The pair manager's scripted reports reach the ceremony's triggers.
    CPairActionManager& pairs = *GetPairActionManager();
    // Eight reports, each kind once with 0 and once with 1, lead to just one run of 1004 and one
    // of 1003. The other reports run neither.
    for (int nKind : {1, 4, 5, 6}) {
        pairs.NotifyConfirmDone(nKind, 0);
        pairs.NotifyConfirmDone(nKind, 1);
    }
    EXPECT_EQ(Triggered(1004), 1u);
    EXPECT_EQ(Triggered(1003), 1u);
    // Kinds 10 and 2 are both reported, yet 1002 is logged once, because the step trigger runs
    // once per ceremony.
    pairs.NotifyConfirmDone(10, 1);
    pairs.NotifyConfirmDone(2, 1);
    EXPECT_EQ(Triggered(1002), 1u);
    // The result is 1 only for kinds 2 and 10 reported with 1. Those two accepted steps run 1005
    // and then 1006; the two refused ones before them must not use up a trigger.
    EXPECT_EQ(pairs.NotifyConfirmStep(2, 0), 0);
    EXPECT_EQ(pairs.NotifyConfirmStep(4, 1), 0);
    EXPECT_EQ(pairs.NotifyConfirmStep(2, 1), 1);
    EXPECT_EQ(pairs.NotifyConfirmStep(10, 1), 1);
    EXPECT_EQ(Triggered(1005), 1u);
    EXPECT_EQ(Triggered(1006), 1u);
}

}  // namespace
