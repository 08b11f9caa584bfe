// The syndicate link's rank texts and the hero leaving its syndicate; the
// attack target; the transformation look's chat texts.
#include <gtest/gtest.h>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "effects/TransformRecord.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"
#include "hero/Hero.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"
#include "tests/support/ChatLines.h"

namespace {

// The window handle and the command log live in the fixture, so a test that checks posted commands
// calls WatchCommands first, acts, then reads the log through Count.
class PlayerSyndicateTest : public rolekit::RoleTest {
protected:
    // The window's callback captures this fixture and g_hwnd is global, so both are dropped here;
    // a command posted by a later test could otherwise reach a destroyed object.
    ~PlayerSyndicateTest() override {
        g_hwnd = nullptr;
        platform::ui::Reset();
    }
    // Counts the commands posted to a window of the test.
    void WatchCommands() {
        platform::ui::Reset();
        m_hwnd = platform::ui::CreateWindowHandle([this](HWND, UINT message, WPARAM wParam, LPARAM) {
            if (message == WM_MY_MESSAGE) m_vecCmd.push_back(static_cast<DWORD>(wParam));
            return LRESULT{0};
        });
        g_hwnd = m_hwnd;
    }
    // Pumps first, so that messages still queued reach the callback. The log is not emptied, so
    // the result is the total since WatchCommands.
    int Count(DWORD dwCmd) {
        platform::ui::Pump();
        int n = 0;
        for (DWORD dw : m_vecCmd) n += dw == dwCmd;
        return n;
    }
    HWND m_hwnd = nullptr;
    std::vector<DWORD> m_vecCmd;

    PlayerSyndicateTest() {
        // Written in the constructor, before a test body asks for a text. The two entries with %d
        // take a number, see TransformationChatTexts.
        WriteData("data/text/syn.txt",
                  "128100\tLeader\n128101\tDeputy\n128104\tElder\n128105\tMember\n"
                  "128996\tbeast %d\n128997\tspirit %d\n");
    }
};

TEST_F(PlayerSyndicateTest, RankTexts) {
    CPlayer* p = new CPlayer;
    const struct {
        int rank;
        const char* text;
    } cases[] = {{100, "Leader"}, {50, "Deputy"}, {10, "Elder"}, {0, "Member"}, {90, "Member"}};
    // Rank 90 has no text of its own and gets the same one as rank 0.
    for (const auto& c : cases) {
        p->SetSyndicate(5, c.rank);
        EXPECT_STREQ(p->GetSynRankText(), c.text) << c.rank;
    }
    p->Release();
}

TEST_F(PlayerSyndicateTest, HeroLeavingItsSyndicatePostsOnce) {
    const OBJID idOld = g_objHero.GetRoleId();
    g_objHero.SetID(1000300);
    CSynRecord record{};
    record.idSyn = 44;
    // The record goes in before the hero joins, so that SetSyndicate can link it and set its
    // relation to 1.
    g_objHero.SetSynRecord(record);
    g_objHero.SetSyndicate(44, 10);
    ASSERT_NE(g_objHero.GetSynInfo().pRecord, nullptr);
    EXPECT_EQ(g_objHero.GetSynInfo().pRecord->nRelation, 1);
    WatchCommands();
    // Leaving clears the hero's link but keeps the record in the list, with its relation turned
    // from 1 to 4.
    g_objHero.SetSyndicate(0, 0);
    EXPECT_EQ(Count(1624), 1);
    EXPECT_EQ(g_objHero.GetSynInfo().pRecord, nullptr);
    EXPECT_EQ(g_objHero.FindSynRecord(44, 0)->nRelation, 4);
    // Leaving again without a syndicate must post nothing: the total stays 1.
    g_objHero.SetSyndicate(0, 0);
    EXPECT_EQ(Count(1624), 1);
    g_objHero.ClearSynInfo();
    g_objHero.SetID(idOld);
}

TEST_F(PlayerSyndicateTest, TransformationChatTexts) {
    WriteData("data/roledata/57.tsv", "Key\tKind\tText\n150023\t0\tgarment130005\n250023\t0\tgarment130005\n");
    const OBJID idOld = g_objHero.GetRoleId();
    g_objHero.SetID(1000301);
    // The text takes the id's last digits: 150023 fills %d with 23.
    for (const auto& c : {std::make_pair(150023, "beast 23"), std::make_pair(250023, "spirit 23")}) {
        // Without this the second round would find two lines, and entry 0 would be the first
        // round's.
        g_objChatMsgManager.ClearLines(1);
        g_objHero.m_pTransform->SetTransformId(c.first);
        g_objHero.ApplyTransformLook();
        ASSERT_EQ(testkit::ChatLines().size(), 1u);
        EXPECT_EQ(testkit::ChatLines()[0].strText, c.second);
    }
    g_objHero.m_pTransform->SetTransformId(0);
    g_objChatMsgManager.ClearLines(1);
    g_objHero.SetID(idOld);
}

TEST_F(PlayerSyndicateTest, AttackTargetOfAStrangerOnlyStored) {
    CPlayer* p = new CPlayer;
    g_objHero.m_idAttackTarget = 0;
    p->SetAttackTarget(1000555);
    EXPECT_EQ(p->m_idAttackTarget, 1000555u);
    EXPECT_EQ(g_objHero.m_idAttackTarget, 0u);
    p->Release();
}

}  // namespace

namespace {

class PlayerLineTest : public rolekit::RoleTest {};

TEST_F(PlayerLineTest, DistanceIsCappedAtFiveAndTheEndTextComesInTheLastFifth) {
    WriteData("data/text/line.txt", "230305\tthe line fades\n");
    const OBJID idOld = g_objHero.GetRoleId();
    g_objHero.SetID(1000800);
    g_objChatMsgManager.ClearLines(1);
    // A distance of 9 is stored as 5; the effect lasts 1000 ms.
    g_objHero.StartLineEffect(1000801, 1000800, 9, 1000);
    EXPECT_EQ(g_objHero.GetLineDistance(), 5);
    g_objHero.AddStatus(StatusMask(39));
    m_clock.Advance(800);
    g_objHero.CheckLineEffectTime();
    EXPECT_TRUE(testkit::ChatLines().empty());  // 20 % left, not less
    // 801 of 1000 ms are gone; the 199 left are below the fifth of 200, so the text appears.
    m_clock.Advance(1);
    g_objHero.CheckLineEffectTime();
    EXPECT_EQ(testkit::ChatLines().size(), 1u);
    g_objHero.ClearStatus(StatusMask(39));
    g_objHero.StopLineEffect(FALSE);
    g_objChatMsgManager.ClearLines(1);
    g_objHero.SetID(idOld);
}

}  // namespace
