// World entry, the login query chain and map changes through the action message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/PetTotemManager.h"
#include "creatures/XiuzhenManager.h"
#include "items/CombatRegionMark.h"
#include "base/BaseFunc.h"
#include "login/DlgLogin.h"
#include "platform/data/RoleData.h"
#include "shell/ClientState.h"
#include "social/CorpsManager.h"
#include "social/GuideManager.h"
#include "social/SocialManagers.h"
#include "social/Tutor.h"
#include "tests/src/messages/WorldTestKit.h"
#include "scripts/ScriptTriggerTable.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/ScriptStreamMgr.h"
#include "views/TrainingGroundMgr.h"

namespace {

constexpr OBJID kWorldHeroId = worldkit::kHeroId;

class MsgActionWorldTest : public worldkit::WorldTest {
protected:
    // The hero on the sample map at (10, 12), the packets of the entry read.
    void Enter(DWORD idMap = testkit::kSampleMapDoc, WORD x = 10, WORD y = 12) {
        // The packet names id 0 and still moves the hero, since the entry does not depend on the
        // id it carries.
        Run(Action(0, actionEnterMap, idMap, x, y, 3));
        // Reading takes the packets away, so a test's next read sees only what its own steps sent.
        Sent();
        Commands();
        // Commands() collects what was posted into m_commands and keeps it there, so the list has
        // to be cleared by hand before a test counts its own commands.
        m_commands.clear();
    }
};

TEST_F(MsgActionWorldTest, EachChainAnswerAsksTheNextQuestionWithItsMarker) {
    struct Case {
        WORD answer;
        DWORD data;
        // An entry below 1010 or so is no action code but a message type of its own; 1117 is
        // listed in the same way.
        std::vector<int> sent;      // codes, or message types 1032 and 1015
        std::vector<DWORD> posted;  // commands
    };
    // The rows follow the login: each answer leads to the code sent in the row, which is then
    // answered in a later one. The answer 9555 sends nothing at once, because the 9557 query waits
    // for a timer. At the end, 9639 posts 1450 for data 1 and for neither 0 nor 2.
    const Case cases[] = {
        {9542, 0, {9543}, {1025}},
        {9543, 0, {9554}, {}},
        {9554, 0, {9555}, {}},
        {9555, 0, {}, {}},
        {9557, 0, {9605, 1117}, {3734}},
        {9605, 0, {9716}, {}},
        {9716, 0, {9635, 9636, 1032, 1015}, {2000}},
        {9636, 0, {9834}, {}},
        {9834, 0, {9638}, {}},
        {9638, 0, {9639}, {}},
        {9639, 1, {}, {1450}},
        {9639, 0, {}, {}},
        {9639, 2, {}, {}},
        {9635, 0, {}, {}},
    };
    for (const Case& c : cases) {
        m_commands.clear();
        Run(Action(kWorldHeroId, c.answer, c.data));
        std::vector<int> codes;
        for (const SentAction& a : SentActions()) {
            // Only action messages have an action code; other messages are entered by their type,
            // and the id and marker checks below do not apply to them.
            codes.push_back(a.type == 1010 ? a.action : a.type);
            if (a.type != 1010) continue;
            EXPECT_EQ(kWorldHeroId, a.id) << c.answer;
            // The requests are built with data 0, so the expected value is 0 or, on the marked
            // step, the hero id.
            EXPECT_EQ(ActionDataMarker(a.action, 0, kWorldHeroId), a.data) << c.answer;
        }
        EXPECT_EQ(c.sent, codes) << c.answer;
        std::vector<DWORD> posted;
        // Only the four commands that the table names are compared; an answer may post others
        // without failing here.
        for (const Command& cmd : Commands())
            if (cmd.dwCmd == 1025 || cmd.dwCmd == 3734 || cmd.dwCmd == 2000 || cmd.dwCmd == 1450)
                posted.push_back(cmd.dwCmd);
        EXPECT_EQ(c.posted, posted) << c.answer;
    }
    // These flags are left behind by the answers in the loop, so the checks hold only after the
    // whole table has run.
    EXPECT_EQ(1, g_objHero.m_bItemSet);
    EXPECT_EQ(1, g_objHero.m_bTutorAnswered);
    EXPECT_EQ(1, GetTutor()->SendAction9605()) << "the carry flag is set: nothing is sent";
}

// The answer to the syndicate attribute query empties the hero's own store
// and asks the server for its contents again (kind 70, the hero as owner).
TEST_F(MsgActionWorldTest, TheSynAttrAnswerEmptiesTheOwnStoreAndAsksForItAgain) {
    g_objHero.AddOwnStoreItem(new CItem(7001, 1050001));
    // Shows that the store was filled, so the 0 after the answer is the work of the handler.
    ASSERT_EQ(1, g_objHero.GetStorage2Amount());
    Run(Action(kWorldHeroId, 9557));
    EXPECT_EQ(0, g_objHero.GetStorage2Amount());
    int nQueries = 0;
    for (const std::string& p : Sent()) {
        testkit::PacketReader r(p);
        // The same answer also sends the 9605 request, so packets of other types are passed over.
        if (r.Type() != 1117) continue;
        ++nQueries;
        // In this message the owner follows the 4 header bytes directly; the query kind and the
        // store kind are single bytes at 12 and 13.
        r.Seek(4);
        EXPECT_EQ(kWorldHeroId, r.U32()) << "the owner";
        r.Seek(12);
        EXPECT_EQ(0, r.U8()) << "the contents query";
        EXPECT_EQ(70, r.U8()) << "the own store's kind";
    }
    EXPECT_EQ(1, nQueries);
}

TEST_F(MsgActionWorldTest, TheSynAttrQueryGoesOutOnlyAfterMoreThan2000Ms) {
    Run(Action(kWorldHeroId, 9555));
    // The answer only notes the time. The query itself goes out from a later SendSynAttrQuery
    // call.
    EXPECT_EQ(timeGetTime(), g_objHero.m_dwSynAttrStamp);
    // Exactly 2000 ms is still too early; the one millisecond added below makes 2001 and lets the
    // query out.
    m_clock.Advance(2000);
    g_objHero.SendSynAttrQuery();
    EXPECT_TRUE(Sent().empty());
    m_clock.Advance(1);
    g_objHero.SendSynAttrQuery();
    EXPECT_EQ(std::vector<int>{9557}, SentCodes());
    // Sending clears the stamp, and a stamp of 0 means nothing is waiting. So the call 5000 ms
    // later sends no second query.
    EXPECT_EQ(0u, g_objHero.m_dwSynAttrStamp);
    m_clock.Advance(5000);
    g_objHero.SendSynAttrQuery();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(MsgActionWorldTest, WithHeroIdZeroEachRequestLogsItsLineAndNothingIsSent) {
    struct Case {
        WORD answer;
        const char* text;
        int line;
    };
    // The texts must match the log byte for byte, down to the missing space before
    // actionGetFamilyAttr and actionQueryPwdState. The numbers are part of the logged text and not
    // lines of this test. 9716 has two rows because it makes two requests, each with a log line of
    // its own.
    const Case cases[] = {
        {9542, "msg.Create(g_objHero.GetID(), 0, 0, 0, actionGetGoodFriend)", 1371},
        {9543, "msg.Create(g_objHero.GetID(), 0, 0, 0, actionGetWeaponSkillSet)", 1383},
        {9554, "msg.Create(g_objHero.GetID(), 0, 0, 0, actionGetMagicSet)", 1391},
        {9605, "msg.Create(g_objHero.GetID(), 0, 0, 0, actionCheckCarryStatus)", 1421},
        {9716, "msg.Create(g_objHero.GetID(), 0, 0, 0, actionQueryCharmSort)", 1430},
        {9716, "msgQuerySkill.Create(g_objHero.GetID(), 0, 0, 0, actionQuerySkillSet)", 1435},
        {9636, "msg.Create(g_objHero.GetID(), 0, 0, 0,actionGetFamilyAttr)", 1446},
        {9834, "msg.Create(g_objHero.GetID(), 0, 0, 0,actionQueryPwdState)", 1453},
        {9638, "msg.Create(g_objHero.GetID(), 0, 0, 0, actionQueryCard)", 1480},
    };
    // No role of id 0 is ever found: the handlers are run on the hero as the
    // dispatch would run them.
    g_objHero.SetID(0);
    auto runHandler = [](WORD usAction, DWORD dwData, WORD x, WORD y) {
        // The fields are set by position: both leading values are 0, then x, y, a direction of 0,
        // the data and the code.
        CMsgAction::Record rec{0, 0, x, y, 0, dwData, usAction};
        // The handler is called without a null check, so this helper may be given only codes that
        // have one.
        CMsgAction::GetHandler(usAction)(rec, g_objHero);
    };
    for (const Case& c : cases) {
        runHandler(c.answer, 0, 0, 0);
        char szLine[512];
        // The literal is split before ASSERT because a hex escape takes in every hex digit that
        // follows it: the A would otherwise become part of \xef.
        std::snprintf(szLine, sizeof szLine, "\xa1\xef" "ASSERT(%s) in %d line of 3DROLE\\Network\\MsgAction\xa1\xef", c.text,
                      c.line);
        EXPECT_TRUE(Logged(szLine)) << c.line;
        // Besides the castle and string requests nothing goes out: the empty
        // message of size 0 would end the program.
        for (const SentAction& a : SentActions()) EXPECT_NE(1010, a.type) << c.line;
    }
    // The entry's first request has its own line.
    runHandler(actionEnterMap, testkit::kSampleMapDoc, 10, 12);
    EXPECT_TRUE(Logged("ASSERT(msg.Create(g_objHero.GetID(), 0, 0, 0, actionGetItemSet)) in 1060 line of"));
    // The flush ends the program with code -1 here, so it has to run inside ExitCodeOf; called
    // directly it would end the test run.
    EXPECT_EQ(-1, ExitCodeOf([] { g_objNetwork.Flush(); }));
}

TEST_F(MsgActionWorldTest, EnteringTheMapPlacesTheHeroAndAsksTheItemSet) {
    // The guide, the training ground and the step list are first given values other than their
    // idle ones, so that the zeros below prove the entry reset them.
    GetGuideManager()->SetMapChanging(3);
    GetTrainingGroundMgr()->SetActive(1);
    g_objHero.m_nStepCount = 4;
    g_objHero.m_vecStepList.push_back(CMyPos{1, 1});
    Run(Action(12345, actionEnterMap, testkit::kSampleMapDoc, 10, 12, 3));
    EXPECT_EQ(testkit::kSampleMapDoc, GetGameMap()->GetDocID());
    CMyPos pos{};
    g_objHero.GetPos(pos);
    EXPECT_EQ(10, pos.x);
    EXPECT_EQ(12, pos.y);
    // Both positions are checked, because the entry must set the confirmed server cell together
    // with the drawn one.
    EXPECT_EQ(10, g_objHero.GetServerPos().x);
    EXPECT_EQ(12, g_objHero.GetServerPos().y);
    EXPECT_EQ(3, g_objHero.GetDir());
    EXPECT_EQ(0, GetGuideManager()->IsMapChanging());
    EXPECT_EQ(0, GetTrainingGroundMgr()->IsActive());
    EXPECT_EQ(0, g_objHero.m_nStepCount);
    EXPECT_TRUE(g_objHero.m_vecStepList.empty());
    ASSERT_FALSE(g_objHero.GetCommandQueue().empty());
    EXPECT_EQ(_COMMAND_STAND, g_objHero.GetCommandQueue().back().iType);
    const std::vector<SentAction> sent = SentActions();
    // Exactly one request goes out, 9542, the head of the login chain. It carries the hero's own
    // id although the packet named 12345.
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(9542, sent[0].action);
    EXPECT_EQ(kWorldHeroId, sent[0].id);
    std::vector<DWORD> posted;
    for (const Command& c : Commands())
        if (c.dwCmd == 1060 || c.dwCmd == 3812 || c.dwCmd == 4133 || c.dwCmd == 1036) posted.push_back(c.dwCmd);
    // The vector compares the order of posting as well, which is not the order of the codes in the
    // filter above.
    EXPECT_EQ((std::vector<DWORD>{1060, 1036, 3812, 4133}), posted);
}

TEST_F(MsgActionWorldTest, EnteringASpecialCellPlaysTheRoleDataAction) {
    Run(Action(kWorldHeroId, actionEnterMap, worldkit::kSpecialMapDoc, 3, 3, 0));
    ASSERT_FALSE(g_objHero.GetCommandQueue().empty());
    EXPECT_EQ(_COMMAND_ACTION, g_objHero.GetCommandQueue().back().iType);
    // The expected action is read from the hero's role data, so the test does not depend on its
    // number. On the ordinary cell of the test above the last command is a stand.
    EXPECT_EQ(g_objHero.GetRoleData(193), g_objHero.GetCommandQueue().back().nData);
}

TEST_F(MsgActionWorldTest, AMapThatCannotBeCreatedLogsAndAsksNothing) {
    Run(Action(kWorldHeroId, actionEnterMap, worldkit::kMissingMapDoc, 3, 3, 0));
    EXPECT_TRUE(Logged("\xa1\xef" "IF_NOT(g_objGameMap.Create(m_pInfo->dwData))\xa1\xef in 3DROLE\\Network\\MsgAction, 1011"));
    // Without a map the login stops here: even the first request, 9542, is not sent.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(MsgActionWorldTest, PasswordStateSetsUpTheCharacterFolders) {
    SafeStrCopy(g_szServerName, sizeof g_szServerName, "Server1");
    // The name must become one folder name. The leading dot and both slashes turn into underscores
    // and the other dots stay, so ../../x gives _._.._x, which no longer leads out of the server's
    // folder.
    g_objHero.SetName("../../x");
    GetPetTotemManager()->SetTotemLevel(10);
    // At rank 900 both folders are set; the second part of the test repeats the packet with rank
    // 100.
    g_objHero.GetSynMgr()->SetRank(900);
    Run(Action(kWorldHeroId, 9638, 0));
    EXPECT_EQ(std::string("Log/Server1/_._.._x/"), RoleDataQueryEx()->GetFolderB());
    EXPECT_EQ(std::string("Log/Server1/_._.._x/"), RoleDataQueryEx()->GetFolderA());
    EXPECT_TRUE(GetCorpsManager()->IsLoaded());
    EXPECT_EQ(1, GetPetTotemManager()->GetEnabled());
    EXPECT_EQ(std::vector<int>{9639}, SentCodes());
    // Below rank 900 only the second folder is given.
    RoleDataQueryEx()->SetFolderA("");
    g_objHero.GetSynMgr()->SetRank(100);
    Run(Action(kWorldHeroId, 9638, 1));
    // Folder A was emptied before this packet, so its being empty now shows that the lower rank
    // did not set it again.
    EXPECT_EQ(std::string(""), RoleDataQueryEx()->GetFolderA());
    // The commands are not cleared between the two packets, so this is the total for both.
    EXPECT_EQ(1u, CountCommands(1197));
    // The rank and the server name are global state and are put back for the tests that follow.
    g_objHero.GetSynMgr()->SetRank(0);
    SafeStrCopy(g_szServerName, sizeof g_szServerName, "");
}

TEST_F(MsgActionWorldTest, ChangeOfMapRunsItsStepsBehindTheLoadingScreen) {
    Enter();
    // The attached figure, the region mark and the running path search are all things the map
    // change has to rebuild or clear, as checked at the end.
    g_objHero.m_idHeroAttached = 77;
    CCombatRegionMark::AddMark(CMyPos{1, 1});
    GetAutoPathManager()->MoveTo(5, 5, nullptr, 0, 0, 1);
    struct Step {
        int nProgress;
        int nStatus;
        BOOL bOnNewMap;
    };
    std::vector<Step> steps;
    // The observer notes the client status and the map at the moment of each step, which could not
    // be seen after the change is over. It holds a reference to steps, so that vector must outlive
    // every change it watches.
    GetChangeMapAni()->SetObserver([&steps](int nProgress) {
        steps.push_back({nProgress, g_nStatus, GetGameMap()->GetDocID() == worldkit::kSpecialMapDoc});
    });
    const int nDrops = GetScriptStreamMgr()->GetDropCount();
    Run(Action(kWorldHeroId, actionFlyMap, worldkit::kSpecialMapDoc, 4, 5, 6));
    // The progress runs from 10 to 100 in steps of 5, with -2 before it and -1 after it: 21
    // values. Entry i between the two ends is 10 + 5 * (i - 1), so index 2 is 15, index 3 is 20
    // and index 18 is 95.
    const int expected[] = {-2, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, -1};
    // This has to be fatal, as the checks below use fixed indices up to 18.
    ASSERT_EQ(std::size(expected), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(expected[i], steps[i].nProgress) << i;
    EXPECT_EQ(_STATUS_NORMAL, steps[0].nStatus);
    EXPECT_EQ(_STATUS_WAITING, steps[2].nStatus);  // from 15 on the client waits
    EXPECT_FALSE(steps[2].bOnNewMap);
    // The new map is in place by step 20 and was not yet at 15, so the map is replaced between
    // these two.
    EXPECT_TRUE(steps[3].bOnNewMap);
    EXPECT_EQ(_STATUS_WAITING, steps[18].nStatus);  // 95
    EXPECT_EQ(_STATUS_NORMAL, g_nStatus);
    EXPECT_FALSE(GetChangeMapAni()->IsRunning());
    EXPECT_EQ(nDrops + 1, GetScriptStreamMgr()->GetDropCount());
    CMyPos pos{};
    g_objHero.GetPos(pos);
    EXPECT_EQ(4, pos.x);
    EXPECT_EQ(5, pos.y);
    EXPECT_EQ(6, g_objHero.GetDir());
    ASSERT_NE(nullptr, g_objHero.GetFollower()) << "the attached figure made again on the new map";
    EXPECT_EQ(77, g_objHero.GetFollower()->m_Info.usLook);
    EXPECT_EQ(4, g_objHero.GetFollower()->m_Info.posCell.x);
    EXPECT_EQ(0, CCombatRegionMark::GetMarkAmount());
    EXPECT_FALSE(GetAutoPathManager()->IsSearching());
    std::vector<DWORD> posted;
    for (const Command& c : Commands())
        if (c.dwCmd == 3219 || c.dwCmd == 4024 || c.dwCmd == 1060 || c.dwCmd == 4030 || c.dwCmd == 3952)
            posted.push_back(c.dwCmd * 10 + c.dwData);
    // Each number is the command times 10 plus its data, which is readable only while the data is
    // one digit. So 39521 is 3952 with data 1 at the start and 39520 is 3952 with data 0 at the
    // end.
    EXPECT_EQ((std::vector<DWORD>{39521, 32190, 40240, 10600, 40300, 39520}), posted);
    // The follower and the attached id belong to the global hero and would be carried into the
    // next test.
    g_objHero.RemoveFollower();
    g_objHero.m_idHeroAttached = 0;
}

TEST_F(MsgActionWorldTest, TheSameMapReloadsWithoutTheLoadingTexts) {
    Enter();
    std::vector<int> steps;
    GetChangeMapAni()->SetObserver([&steps](int nProgress) { steps.push_back(nProgress); });
    Run(Action(kWorldHeroId, actionFlyMap, testkit::kSampleMapDoc, 11, 12, 0));
    ASSERT_FALSE(steps.empty());
    // A change to another map reports -2 first; here the first value is already the closing -1.
    EXPECT_EQ(-1, steps.front());  // Begin(0) only
    EXPECT_EQ(1u, CountCommands(1060));
    for (const Command& c : Commands())
        if (c.dwCmd == 1060) {
            // A reload posts 1060 with data 1, where the change to another map above posts it with
            // 0.
            EXPECT_EQ(1u, c.dwData);
        }
    for (const Command& c : Commands())
        if (c.dwCmd == 3952) {
            // No 3952 with data 1 may appear, since that one opens the loading screen.
            EXPECT_EQ(0u, c.dwData);
        }
    EXPECT_EQ(_STATUS_NORMAL, g_nStatus);
}

TEST_F(MsgActionWorldTest, ChangeOfMapRefusalsAndStaging) {
    Enter();
    // Another role's order: line 1116, the screen ends.
    Commands();
    m_commands.clear();
    // The role must exist, or the packet would be dropped as one about an unknown role before
    // reaching the check tested here.
    ASSERT_NE(nullptr, AddRole(kWorldHeroId + 1));
    Run(Action(kWorldHeroId + 1, actionFlyMap, worldkit::kSpecialMapDoc, 4, 5, 6));
    EXPECT_TRUE(Logged("IF_NOT(m_pInfo->idUser == g_objHero.GetID())\xa1\xef in 3DROLE\\Network\\MsgAction, 1116"));
    EXPECT_FALSE(GetChangeMapAni()->IsRunning());
    EXPECT_EQ(testkit::kSampleMapDoc, GetGameMap()->GetDocID());
    // Busy cultivation: ignored before the screen starts.
    Commands();
    m_commands.clear();
    GetXiuzhenManager()->SetState(1);
    Run(Action(kWorldHeroId, actionFlyMap, worldkit::kSpecialMapDoc, 4, 5, 6));
    // Unlike the refusal above, which starts the screen and ends it again, this one leaves no 3952
    // at all.
    EXPECT_EQ(0u, CountCommands(3952));
    GetXiuzhenManager()->SetState(0);
    // A map that cannot be built: line 1139, then back to the login screen.
    g_objLoginAnswer.Clear();
    Run(Action(kWorldHeroId, actionFlyMap, worldkit::kMissingMapDoc, 4, 5, 6));
    EXPECT_TRUE(Logged("IF_NOT(g_objGameMap.Create(m_pInfo->dwData))\xa1\xef in 3DROLE\\Network\\MsgAction, 1139"));
    EXPECT_FALSE(GetChangeMapAni()->IsRunning());
    EXPECT_EQ(_STATUS_EXIT, g_nStatus);
    // The answers were cleared before this packet, so one found here was put there by the failed
    // change.
    EXPECT_NE(nullptr, g_objLoginAnswer.GetNext());
}

TEST_F(MsgActionWorldTest, TheIntroductionMapWithAnAcceptedTriggerIsStaged) {
    Enter();
    g_objHero.SetProfession(10);
    ScriptTriggerInfo info;
    info.nAmount = 1;
    info.vecScript = {"walk"};
    info.sStopType = 1;
    // The trigger has to be in the table before the packet arrives, because its acceptance decides
    // whether the change is staged or carried out.
    GetScriptStreamMgr()->GetTriggerTable().SetTrigger(2010, info);
    Run(Action(kWorldHeroId, actionFlyMap, 1000, 4, 5, 6));
    // A staged change is only noted: the hero is marked as pending with the old map's id, while
    // the map stays and no loading screen command is posted.
    EXPECT_TRUE(g_objHero.IsMapChgPending());
    EXPECT_EQ(testkit::kSampleMapDoc, g_objHero.GetOldMapId());
    EXPECT_EQ(0u, CountCommands(3952));
    EXPECT_EQ(testkit::kSampleMapDoc, GetGameMap()->GetDocID());
    // The trigger, its table, the pending mark and the profession are global, and a pending change
    // left set could affect later map tests.
    g_objHero.ClearTrigger();
    GetScriptStreamMgr()->GetTriggerTable().Clear();
    g_objHero.SetMapChgPending(0);
    g_objHero.SetProfession(0);
}

TEST_F(MsgActionWorldTest, MovesWithinTheMap) {
    Enter();
    GetAutoPathManager()->MoveTo(5, 5, nullptr, 0, 0, 1);
    // An x of -1 marks the search position as unset, whatever y holds.
    GetFamilyRankManager()->SetSearchPos(-1, 5);
    Run(Action(kWorldHeroId, actionTransPos, 0, 20, 21));
    CMyPos pos{};
    g_objHero.GetPos(pos);
    EXPECT_EQ(20, pos.x);
    EXPECT_EQ(21, pos.y);
    EXPECT_EQ(20, g_objHero.GetServerPos().x);
    EXPECT_FALSE(GetAutoPathManager()->IsSearching());
    EXPECT_EQ(_COMMAND_STAND, g_objHero.GetCommandQueue().back().iType);
    // The family map (text 220011 names the sample map): a mark (-1, y) posts nothing.
    EXPECT_EQ(0u, CountCommands(3230));
    int x = 0, y = 0;
    GetFamilyRankManager()->GetSearchPos(&x, &y);
    // The 5 is still there, so a jump leaves an unset position untouched.
    EXPECT_EQ(5, y);
    GetFamilyRankManager()->SetSearchPos(7, 9);
    Run(Action(kWorldHeroId, actionTransPos, 0, 22, 21));
    ASSERT_EQ(1u, CountCommands(3230));
    for (const Command& c : Commands())
        if (c.dwCmd == 3230) {
            // The cell travels in one value, y in the high word and x in the low: (7, 9) gives 9 *
            // 65536 + 7 = 589831.
            EXPECT_EQ((9u << 16) | 7u, c.dwData);
        }
    GetFamilyRankManager()->GetSearchPos(&x, &y);
    // The position is used up once posted, so a further jump would not post it again.
    EXPECT_EQ(-1, x);
}

TEST_F(MsgActionWorldTest, AnotherRoleMovedOutOfViewLeavesTheSet) {
    Enter();
    CPlayer* pNear = AddRole(1200001);
    CPlayer* pFar = AddRole(1200002);
    ASSERT_NE(nullptr, pNear);
    ASSERT_NE(nullptr, pFar);
    // The hero stands at (10, 12) after Enter, so both roles start well within view and only the
    // jump decides who leaves.
    pNear->SetPos(11, 12);
    pFar->SetPos(12, 12);
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    // 18 cells off stays, 19 is out of view of the hero's confirmed cell.
    Run(Action(1200001, actionTransPos, 0, 28, 12));
    EXPECT_EQ(pNear, pSet->GetPlayer(1200001, FALSE));
    CMyPos pos{};
    pNear->GetPos(pos);
    EXPECT_EQ(28, pos.x);
    Run(Action(1200002, actionTransPos, 0, 29, 12));
    EXPECT_EQ(nullptr, pSet->GetPlayer(1200002, FALSE));
    // Only the near role is left. The hero is on the map too but is not counted in this set.
    EXPECT_EQ(1, pSet->GetPlayerAmount());
}

TEST_F(MsgActionWorldTest, StepOntoAMapChangeCellEndsTheGuide) {
    // A value other than 0 is set first, so the 0 below comes from the packet, here without any
    // map being entered.
    GetGuideManager()->SetMapChanging(2);
    Run(Action(kWorldHeroId, actionChgMap));
    EXPECT_EQ(0, GetGuideManager()->IsMapChanging());
}

}  // namespace
