// The hall of fame: the statue challenge frame by frame, the challenge event
// queue and the fame ranks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgCastle.h"
#include "messages/MsgStringAction.h"
#include "social/ChallengeRepresentManager.h"
#include "social/SocialManagers.h"
#include "tests/src/messages/InteractTestKit.h"
#include "views/HallOfFame.h"

namespace {

// Checks the statue challenge, the event queue and the fame ranks, each held by a manager that
// outlives a single test and is therefore emptied before and after it. The challenge moves on
// through repeated Process calls, which look at the statue in the map's player set, at its running
// effects, at the result received and at the clock. Tests stand in for the game by removing an
// effect when it should be over and by adding the statue when it should be in view. What the
// challenge sends is read back from the captured packets.
constexpr OBJID kStatueId = 5005;

// One shape for both packet kinds, although they carry the action and the data in opposite order.
struct SentResult {
    WORD usType;
    WORD usAction;
    DWORD dwData;
};

class HallOfFameTest : public interactkit::InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        Challenge().Reset();
        GetHallOfFame()->Clear();
        GetFamilyRankManager()->Clear();
    }
    void TearDown() override {
        Challenge().Reset();
        GetHallOfFame()->Clear();
        GetFamilyRankManager()->Reset();
        InteractTest::TearDown();
    }
    static CChallengeRepresentManager& Challenge() { return GetChallengeRepresentManager(); }
    // Marks the player as a statue, without which SaveStatue passes it over. The null check lets
    // the caller's ASSERT report a failed insertion instead of crashing here.
    CPlayer* AddStatue(int x = 12, int y = 12) {
        CPlayer* pStatue = AddViewed(kStatueId, x, y);
        if (pStatue) pStatue->SetStatueMark(CChallengeRepresentManager::STATUE_MARK);
        return pStatue;
    }
    // Castle messages as action 52 and string actions as their code.
    std::vector<SentResult> Results() {
        std::vector<SentResult> out;
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            if (r.Type() == CMsgCastle::MSG_TYPE) {
                // In a castle message the 16-bit action is at byte 22 and the 32-bit data follows
                // it.
                r.Seek(22);
                // Braces evaluate their items from left to right, so the action is read before the
                // data. The same calls as arguments in parentheses would have no fixed order.
                SentResult s{r.Type(), r.U16(), r.U32()};
                out.push_back(s);
            } else if (r.Type() == 1015) {
                r.Seek(4);
                // A string action has its data first, at byte 4. It must go into a local before
                // the braces below read the action, or the two fields would be mixed up.
                const DWORD dwData = r.U32();
                out.push_back({r.Type(), r.U16(), dwData});
            }
        }
        return out;
    }
    static bool Has(CPlayer* pRole, const char* pszName) { return pRole->GetBodyEffect().Test(pszName) != 0; }
    // The effect plays out.
    static void End(CPlayer* pRole, const char* pszName) { pRole->GetBodyEffect().Del(pszName); }
    // Looks the statue up afresh on each call, so a test sees null once the challenge has taken it
    // out of the set.
    CPlayer* Statue() { return GetGameMap()->GetPlayerSet()->GetPlayer(kStatueId, FALSE); }
};

TEST_F(HallOfFameTest, AChallengePlaysTheStatueEffectsInTurn) {
    CPlayer* pStatue = AddStatue();
    ASSERT_NE(pStatue, nullptr);
    CChallengeRepresentManager& mgr = Challenge();
    // Start alone plays nothing; the first effect also waits for a challenge index.
    mgr.Start(kStatueId);
    mgr.Process();
    EXPECT_FALSE(Has(pStatue, "toffhall_ebreak")) << "no challenge index yet";
    mgr.SetChallengeIndex(4);
    mgr.Process();
    ASSERT_TRUE(Has(pStatue, "toffhall_ebreak"));
    EXPECT_EQ(g_objHero.GetCommandQueue().back().iType, 8) << "the hero turns to the statue";
    mgr.Process();
    EXPECT_EQ(mgr.GetState(), CChallengeRepresentManager::STATE_BREAK) << "held while the effect plays";
    End(pStatue, "toffhall_ebreak");
    // A finished effect costs two calls: this one notices the end and changes the state, and the
    // next one starts the following effect.
    mgr.Process();
    EXPECT_EQ(mgr.GetState(), CChallengeRepresentManager::STATE_REFORM);
    mgr.Process();
    ASSERT_TRUE(Has(pStatue, "toffhall_rform"));
    End(pStatue, "toffhall_rform");
    mgr.Process();
    mgr.Process();
    EXPECT_TRUE(Has(pStatue, "toffhall_rpersist"));
    // Further calls change nothing here, because this state waits for SetResult and not for an
    // effect to end.
    for (int i = 0; i < 5; ++i) mgr.Process();
    EXPECT_EQ(mgr.GetState(), CChallengeRepresentManager::STATE_HOLD) << "held until the pose arrives";
    EXPECT_TRUE(Results().empty());

    // The pose: the statue leaves, the result goes out, the index is used up.
    mgr.SetResult(31);
    // One call does it all: it removes the statue, sends action 52 with the value 31 and enters
    // the return state.
    mgr.Process();
    EXPECT_EQ(mgr.GetState(), CChallengeRepresentManager::STATE_RETURN);
    EXPECT_EQ(Statue(), nullptr);
    const std::vector<SentResult> sent = Results();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usType, CMsgCastle::MSG_TYPE);
    EXPECT_EQ(sent[0].usAction, 52);
    EXPECT_EQ(sent[0].dwData, 31u);
    // Index 4 has been used up, so 5 no longer counts as the one after it.
    EXPECT_FALSE(mgr.IsNextIndex(5));

    // No progress while the statue is away; back, it forms again.
    mgr.Process();
    pStatue = AddStatue();
    mgr.Process();
    ASSERT_TRUE(Has(pStatue, "toffhall_eform"));
    End(pStatue, "toffhall_eform");
    mgr.Process();
    EXPECT_EQ(mgr.GetState(), CChallengeRepresentManager::STATE_IDLE);
    EXPECT_EQ(mgr.GetChallengeIndex(), -1);

    // The success effect on the hero more than 3000 ms after the start.
    EXPECT_FALSE(Has(&g_objHero, "toffhall_succeed"));
    // Moving the clock before the second Start shows that the wait counts from that start. Counted
    // from the first one, the effect would already be there at the check after 3000 ms.
    m_clock.Advance(3001);
    mgr.Start(kStatueId);
    mgr.Process();
    m_clock.Advance(3000);
    mgr.Process();
    EXPECT_FALSE(Has(&g_objHero, "toffhall_succeed"));
    // The limit is exclusive: exactly 3000 ms is too early, 3001 is enough.
    m_clock.Advance(1);
    mgr.Process();
    EXPECT_TRUE(Has(&g_objHero, "toffhall_succeed"));
}

TEST_F(HallOfFameTest, AStatueOutOfTheSetHoldsTheChallenge) {
    CChallengeRepresentManager& mgr = Challenge();
    mgr.Start(kStatueId);
    // 0 is a valid index; -1 stands for none.
    mgr.SetChallengeIndex(0);
    // Without a statue there is no effect to find, yet this must not be taken for an effect that
    // has ended, or the state would move past the break.
    for (int i = 0; i < 3; ++i) mgr.Process();
    EXPECT_EQ(mgr.GetState(), CChallengeRepresentManager::STATE_BREAK);
    CPlayer* pStatue = AddStatue();
    mgr.Process();
    EXPECT_TRUE(Has(pStatue, "toffhall_ebreak"));
}

TEST_F(HallOfFameTest, ResultsWhileIdleAndWithoutAPose) {
    CChallengeRepresentManager& mgr = Challenge();
    mgr.SetResult(0);
    EXPECT_TRUE(Results().empty()) << "0 while idle sends nothing";
    // While idle, a result other than 0 goes out from SetResult itself, with no Process call.
    mgr.SetResult(17);
    // Reading the results also uses them up: the check after the reset expects an empty list
    // although this packet was sent before it.
    std::vector<SentResult> sent = Results();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 52);
    EXPECT_EQ(sent[0].dwData, 17u);

    // Without a pose the result is string action 297 with the challenger.
    mgr.Reset();
    mgr.SendResult();
    EXPECT_TRUE(Results().empty()) << "no challenger";
    mgr.Start(kStatueId);
    mgr.SendResult();
    sent = Results();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usType, 1015);
    EXPECT_EQ(sent[0].usAction, STRACT_STATUE_CHALLENGE);
    EXPECT_EQ(sent[0].dwData, kStatueId);
}

TEST_F(HallOfFameTest, TheHallStatueIsSavedAndRestored) {
    CChallengeRepresentManager& mgr = Challenge();
    CFamilyRankManager::CChallengeRecord info{};
    // SaveStatue finds its player by this id, and the statue mark must be present as well.
    info.dwFirst = kStatueId;
    GetFamilyRankManager()->SetChallengeInfo(info);
    CPlayer* pStatue = AddViewed(kStatueId, 14, 15);
    ASSERT_NE(pStatue, nullptr);
    pStatue->SetName("Champion");
    mgr.SaveStatue();
    EXPECT_EQ(mgr.GetSavedStatue(), nullptr) << "not marked a statue";
    pStatue->SetStatueMark(CChallengeRepresentManager::STATUE_MARK);
    pStatue->SetNobilityRank(3);
    mgr.SaveStatue();
    ASSERT_NE(mgr.GetSavedStatue(), nullptr);
    EXPECT_STREQ(mgr.GetSavedStatue()->GetName(), "Champion");
    // With the original gone, the name, mark, rank and cell checked below can come only from what
    // was saved.
    GetGameMap()->GetPlayerSet()->DelPlayer(kStatueId, TRUE, TRUE);
    mgr.RestoreStatue();
    // Restoring hands the saved statue back to the set and leaves the slot empty, so a second call
    // has nothing to place.
    EXPECT_EQ(mgr.GetSavedStatue(), nullptr);
    CPlayer* pBack = Statue();
    ASSERT_NE(pBack, nullptr);
    EXPECT_STREQ(pBack->GetName(), "Champion");
    EXPECT_EQ(pBack->GetStatueMark(), CChallengeRepresentManager::STATUE_MARK);
    EXPECT_EQ(pBack->GetNobilityRank(), 3);
    EXPECT_EQ(pBack->m_Info.posCell.x, 14);
    mgr.RestoreStatue();  // nothing saved: nothing happens
}

TEST_F(HallOfFameTest, EventsQueueInOrder) {
    CHallOfFame* pQueue = GetHallOfFame();
    // Filled with recognisable values so that a failed Pop that wrote to it would show.
    CChallengeEvent out{9, 9, 9, "kept"};
    EXPECT_FALSE(pQueue->Pop(&out));
    EXPECT_EQ(out.nType, 9) << "an empty queue leaves out unchanged";
    CChallengeEvent first{1, 2, 3, "one"}, second{2, 0, 0, ""};
    pQueue->Push(&first);
    pQueue->Push(&second);
    ASSERT_TRUE(pQueue->Pop(&out));
    EXPECT_STREQ(out.szText, "one");
    EXPECT_EQ(out.nValue2, 3);
    ASSERT_TRUE(pQueue->Pop(&out));
    EXPECT_EQ(out.nType, 2);
    pQueue->Push(&first);
    // Init drops the event still waiting.
    pQueue->Init();
    EXPECT_FALSE(pQueue->Pop(&out));
    // Three more than the limit are pushed; the amount stays at the limit.
    for (int i = 0; i < CHallOfFame::MAX_EVENTS + 3; ++i) pQueue->Push(&first);
    EXPECT_EQ(pQueue->GetEventAmount(), CHallOfFame::MAX_EVENTS) << "a flood is cut";
}

TEST_F(HallOfFameTest, FameRanksByIndexIdAndName) {
    CFamilyRankManager* pRank = GetFamilyRankManager();
    auto fame = [](DWORD id, const char* pszName) {
        CFamilyRankManager::CFameRecord record{id, {}, 0, 0};
        // The record starts zeroed and at most size - 1 characters are copied, so the name stays
        // terminated even when it is cut.
        std::strncpy(record.szName, pszName, sizeof record.szName - 1);
        return record;
    };
    // ann2 repeats the id and name of ann so that both searches have two possible hits.
    const CFamilyRankManager::CFameRecord ann = fame(11, "Ann"), bob = fame(12, "Bob"), ann2 = fame(11, "Ann");
    pRank->AddRankRecord(1000, &ann);
    pRank->AddRankRecord(-1, &ann);
    EXPECT_EQ(pRank->FindByName("Ann"), -1) << "outside 0 to 999 changes nothing";
    pRank->AddRankRecord(5, &bob);
    pRank->AddRankRecord(5, &ann);
    pRank->AddRankRecord(9, &ann2);
    EXPECT_STREQ(pRank->GetRankName(5), "Ann") << "a second record replaces the first";
    EXPECT_EQ(pRank->GetRankName(6), nullptr);
    EXPECT_EQ(pRank->GetFameRecord(1000), nullptr);
    // Ann stands at 5 and 9; the lower index wins, here and in the search by id.
    EXPECT_EQ(pRank->FindByName("Ann"), 5);
    EXPECT_EQ(pRank->FindByName(""), -1);
    EXPECT_EQ(pRank->FindByName(nullptr), -1);
    char szName[16] = {};
    int nIndex = -1;
    EXPECT_TRUE(pRank->FindById(szName, &nIndex, 11));
    EXPECT_EQ(nIndex, 5);
    EXPECT_STREQ(szName, "Ann");
    EXPECT_FALSE(pRank->FindById(szName, &nIndex, 0));
    EXPECT_FALSE(pRank->FindById(nullptr, &nIndex, 11));
    // Bob's id is gone because Ann's record took his place at index 5.
    EXPECT_FALSE(pRank->FindById(szName, &nIndex, 12));

    // The search position from the rank's section; both keys are needed.
    m_folder.Write("ini/FameHallSearchPath.ini", "[6]\nPosX=30\nPosY=40\n[7]\nPosX=1\n");
    EXPECT_TRUE(pRank->LoadSearchPos(5));
    int x = 0, y = 0;
    pRank->GetSearchPos(&x, &y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_FALSE(pRank->LoadSearchPos(6));
    // The failed load leaves the earlier position in place, even though PosX=1 was there to read.
    pRank->GetSearchPos(&x, &y);
    EXPECT_EQ(x, 30);

    // Clear: no ranks, a new timer, no search position.
    CMsTimer* pTimer = pRank->GetTimer();
    EXPECT_EQ(pRank->GetTimer(), pTimer);
    pRank->Clear();
    EXPECT_EQ(pRank->GetRankName(5), nullptr);
    // -1 in both coordinates means that no position is loaded.
    pRank->GetSearchPos(&x, &y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    pRank->SetChosenHall(2);
    EXPECT_EQ(pRank->GetChosenHall(), 2);
}

}  // namespace
