// The server's two-party confirmation (2235): the confirm manager starts,
// keeps its roles, ends told or quietly, and the client's requests.
#include <gtest/gtest.h>

#include "creatures/PairActionManager.h"
#include "messages/MsgConfirm2235.h"
#include "social/ConfirmMgr.h"
#include "tests/src/messages/WorldTestKit.h"

namespace {

constexpr OBJID kOtherId = 1000555;

std::string Confirm(BYTE ucAction, OBJID id1 = 0, OBJID id2 = 0, DWORD dwData = 0) {
    return testkit::PacketWriter(2235).U8(ucAction).Zeros(3).U32(id1).U32(id2).U32(dwData).Build();
}

class MsgConfirm2235Test : public worldkit::WorldTest {
protected:
    void TearDown() override {
        GetConfirmMgr()->Reset(TRUE);
        GetPairActionManager()->SetCurrentRole(0);
        WorldTest::TearDown();
    }
};

TEST_F(MsgConfirm2235Test, StartsKeepsRolesAndEnds) {
    CConfirmMgr* pMgr = GetConfirmMgr();
    CPlayer* pOther = AddRole(kOtherId, 3, 3);
    ASSERT_NE(pOther, nullptr);
    pOther->m_Info.nMarkWord = 4 | 1;
    Run(Confirm(4, worldkit::kHeroId, kOtherId, 77));
    EXPECT_EQ(pMgr->GetSenderId(), worldkit::kHeroId);
    EXPECT_EQ(pMgr->GetTargetId(), kOtherId);
    EXPECT_EQ(pMgr->GetData(), 77u);
    Run(Confirm(1));
    EXPECT_TRUE(pMgr->GetStarted());
    EXPECT_EQ(pMgr->GetTargetId(), kOtherId) << "starting keeps the two roles";
    EXPECT_TRUE(g_objHero.IsInConfirmEvent());
    GetPairActionManager()->SetCurrentRole(kOtherId);
    Run(Confirm(2));
    EXPECT_FALSE(pMgr->GetStarted());
    EXPECT_EQ(pMgr->GetSenderId(), 0u);
    EXPECT_EQ(pMgr->GetData(), 0u);
    EXPECT_EQ(pOther->m_Info.nMarkWord, 1) << "the told second role loses its confirm marks";
    EXPECT_EQ(GetPairActionManager()->GetCurrentRole(), 0u);
    std::vector<DWORD> states;
    for (const Command& c : Commands())
        if (c.dwCmd == 4036) states.push_back(c.dwData);
    EXPECT_EQ(states, (std::vector<DWORD>{0, 1}));

    // A quiet end tells nobody; a start without the hero posts nothing.
    m_commands.clear();
    pOther->m_Info.nMarkWord = 4;
    Run(Confirm(4, 1000901, kOtherId, 1));
    Run(Confirm(1));
    Run(Confirm(6));
    EXPECT_EQ(pOther->m_Info.nMarkWord, 4);
    EXPECT_FALSE(pMgr->GetStarted());
    EXPECT_EQ(CountCommands(4036), 0u);

    // 3 posts the window-procedure command 1010; other codes do nothing.
    Run(Confirm(3));
    Run(Confirm(9, 1, 2, 3));
    EXPECT_EQ(CountCommands2(1010), 1u);
    EXPECT_EQ(pMgr->GetSenderId(), 0u);
}

TEST_F(MsgConfirm2235Test, RequestsSetOnlyTheAction) {
    CMsgConfirm2235 msg;
    ASSERT_TRUE(msg.Create6());
    testkit::PacketReader r(std::string(msg.GetBuf(), msg.GetSize()));
    EXPECT_EQ(r.U16(), 20);
    EXPECT_EQ(r.U16(), 2235);
    EXPECT_EQ(r.U8(), 6);
    for (int i = 5; i < 20; ++i) EXPECT_EQ(r.U8(), 0) << i;

    Sent();
    ASSERT_TRUE(GetConfirmMgr()->SendAnswer5());
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<BYTE>(sent[0][4]), 5);
    ASSERT_FALSE(g_objHero.m_deqCmd.empty());
    EXPECT_EQ(g_objHero.m_deqCmd.back().iType, _COMMAND_STAND);
}

}  // namespace
