// The show-effect message: numbered effects on roles and the hero, and the
// text line formatted from the code's template with the server's strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/MsgShowEffect.h"
#include "platform/scene3d/Game3DEffect.h"
#include "tests/src/messages/InteractTestKit.h"
#include "views/CorpsWarManager.h"
#include "tests/support/ChatLines.h"

namespace {

using namespace interactkit;

std::string Show(WORD code, WORD number, OBJID id, const std::vector<std::string>& strings = {}) {
    return testkit::PacketWriter(1020).U16(code).U16(number).U32(id).Strings(strings).Build();
}

class MsgShowEffectTest : public InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        m_folder.Write("data/roledataex/26.tsv", "Key\tText\n8\theroglow\n3\tsparkle\n18\twarflag\n19\twarflag\n");
        m_folder.Write("data/roledataex/27.tsv",
                       "Code\tNumber\tText\n3\t0\tplain line\n3\t1\t%s met %s\n3\t2\t%s %s %s %s %s %s %s\n"
                       "3\t3\t%d apples\n18\t0\t%s holds %s\n19\t0\t%s, %s and %s\n");
        m_folder.Write("data/text/showeffect.txt", "161047\tnotice %s %s\n161048\tnotice %s %s %s\n");
        platform::data::ReloadDataLibraries();
        GetCorpsWarManager()->Reset();
        g_objChatMsgManager.ClearLines(1);
    }
    void TearDown() override {
        GetCorpsWarManager()->Reset();
        InteractTest::TearDown();
    }
    static testkit::ChatLineView Lines() { return testkit::ChatLines(); }
};

TEST_F(MsgShowEffectTest, EffectsPlayOnTheRoleOrOnTheHero) {
    CPlayer* pRole = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pRole, nullptr);
    Run(Show(3, 0, kPlayerId));
    EXPECT_NE(pRole->m_objEffect.Test("sparkle"), 0);
    EXPECT_TRUE(Lines().empty());
    // Codes 8 to 11 play on the hero whatever the id; a running effect restarts.
    Run(Show(8, 0, kPlayerId));
    EXPECT_NE(g_objHero.m_objEffect.Test("heroglow"), 0);
    EXPECT_EQ(pRole->m_objEffect.Test("heroglow"), 0);
    // Restarted, not added twice: it follows an effect added after it.
    g_objHero.m_objEffect.Add("other");
    ASSERT_NE(g_objHero.m_objEffect.GetEffect(), nullptr);
    EXPECT_LT(g_objHero.m_objEffect.GetEffect()->GetEffectIndex("heroglow"),
              g_objHero.m_objEffect.GetEffect()->GetEffectIndex("other"));
    Run(Show(8, 0, 0));
    EXPECT_GT(g_objHero.m_objEffect.GetEffect()->GetEffectIndex("heroglow"),
              g_objHero.m_objEffect.GetEffect()->GetEffectIndex("other"));
    g_objHero.m_objEffect.Del("heroglow");
    EXPECT_EQ(g_objHero.m_objEffect.Test("heroglow"), 0);
    // Other codes add to what runs.
    Run(Show(3, 0, kPlayerId));
    EXPECT_NE(pRole->m_objEffect.Test("sparkle"), 0);
    // An unknown role or a code without an effect name plays nothing.
    pRole->m_objEffect.Clear();
    Run(Show(3, 0, kOtherPlayerId));
    Run(Show(4, 0, kPlayerId));
    EXPECT_EQ(pRole->m_objEffect.Test("sparkle"), 0);
}

TEST_F(MsgShowEffectTest, TheTextLineOfTheTemplate) {
    AddViewed(kPlayerId, 11, 12);
    // No strings: the template as it stands, red on channel 2005.
    Run(Show(3, 1, kPlayerId));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].strText, "plain line");
    EXPECT_EQ(Lines()[0].dwChannel, 2005u);
    EXPECT_EQ(Lines()[0].dwColor, 0xFF0000u);
    // With strings: formatted.
    Run(Show(3, 2, kPlayerId, {"Ann", "Bob"}));
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1].strText, "Ann met Bob");
    // A template asking for more arguments, or another kind, gives an empty
    // line; the second empty notice flashes the first.
    Run(Show(3, 2, kPlayerId, {"Ann"}));
    Run(Show(3, 4, kPlayerId, {"Ann"}));
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[2].strText, "");
    EXPECT_TRUE(Lines()[2].usFlags & CHAT_FLAG_FLASH);
    // More than six strings: the template is copied as it is (the oldest of
    // the three notices goes).
    Run(Show(3, 3, kPlayerId, {"1", "2", "3", "4", "5", "6", "7"}));
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[2].strText, "%s %s %s %s %s %s %s");
    // Without a template nothing is written; text number 0 writes nothing.
    Run(Show(3, 9, kPlayerId, {"Ann"}));
    Run(Show(3, 0, kPlayerId, {"Ann", "Bob"}));
    EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(MsgShowEffectTest, CorpsWarNoticesOfCodes18And19) {
    Run(Show(18, 1, 0, {"Red", "the gate"}));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].strText, "Red holds the gate");
    EXPECT_EQ(Lines()[0].dwChannel, 2000u);
    EXPECT_EQ(Lines()[0].dwColor, 0xFF0000FFu);
    ASSERT_EQ(GetCorpsWarManager()->GetNotices().size(), 1u);
    EXPECT_EQ(GetCorpsWarManager()->GetNotices()[0], "notice Red the gate");
    EXPECT_EQ(CountCommands(1873), 1u);
    Run(Show(19, 1, 0, {"A", "B", "C"}));
    ASSERT_EQ(GetCorpsWarManager()->GetNotices().size(), 2u);
    EXPECT_EQ(GetCorpsWarManager()->GetNotices()[1], "notice A B C");
    EXPECT_EQ(Lines()[1].strText, "A, B and C");
    // Another number of strings is an ordinary line.
    Run(Show(18, 1, 0, {"Red", "the gate", "x"}));
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(g_objChatMsgManager.GetLineList(4).size(), 1u);  // the notice
    EXPECT_EQ(GetCorpsWarManager()->GetNotices().size(), 2u);
    EXPECT_EQ(CountCommands(1873), 2u);
}

TEST_F(MsgShowEffectTest, ShortPacketsAndBrokenStringPacks) {
    AddViewed(kPlayerId, 11, 12);
    const std::string packet = Show(3, 2, kPlayerId, {"Ann", "Bob"});
    for (size_t nSize = 4; nSize < packet.size(); ++nSize) {
        std::string cut = packet.substr(0, nSize);
        cut[0] = static_cast<char>(nSize);
        cut[1] = 0;
        Run(cut);
    }
    // A pack claiming 200 strings in a small packet reads what is there.
    std::string claim = Show(3, 2, kPlayerId, {"Ann", "Bob"});
    claim[12] = static_cast<char>(200);
    Run(claim);
    for (const CChatLine& line : Lines()) EXPECT_LT(line.strText.size(), 1024u);
}

}  // namespace
