// The requests the client sends with action codes: every code in its form
// with its fields, the senders' conditions and the zero hero id.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "messages/MsgAction.h"
#include "messages/MsgActionRequests.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/VirtualClock.h"
#include "tests/support/ChatLines.h"

namespace {

using namespace interactkit;

// Calls SendActionRequest for the request codes and reads the resulting 1010 packets back field by
// field. Wire holds one decoded packet; the fixture gives the hero known cells and a direction,
// and Wires turns the sent bytes into Wire records. A large table checks where each code puts its
// arguments, and two further tests check the cases where the call must return false and send
// nothing. Reading the sent packets also empties the list, so each check sees only what went out
// since the last one.
struct Wire {
    DWORD stamp;
    OBJID id;
    WORD x, y, dir;
    DWORD data;
    WORD action;
};

class MsgActionRequestsTest : public InteractTest {
protected:
    // Fixes the clock at 424242, the stamp expected wherever a row says kClock.
    testkit::VirtualClock m_clock{424242};

    // The hero's own cell (10, 12) and its server cell (20, 22) differ on purpose, so the table
    // can tell which one a request carries: actionQueryPlayer sends the server cell, actionChgDir
    // the own cell.
    void SetUp() override {
        InteractTest::SetUp();
        m_folder.Write("data/text/requests.txt", "230263\tnot here\n");
        // The text file written above takes effect only after this reload; the refusal notice is
        // looked up in it.
        platform::data::ReloadDataLibraries();
        g_objHero.CRole::SetCellPos(10, 12);
        g_objHero.SetServerPos(20, 22, 0);
        g_objHero.SetDir(3);
        // Starts with no chat lines, since a later test expects exactly one.
        g_objChatMsgManager.ClearLines(1);
        // Discards packets sent during set-up, which would otherwise be counted with the first
        // request.
        Sent();
    }
    // Decodes the packets sent since the last call, in sending order, and skips types other than
    // 1010.
    std::vector<Wire> Wires() {
        std::vector<Wire> out;
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            if (r.Type() != 1010) continue;
            // Skips the four header bytes. From there the stamp is at 4, the id at 8, x, y and
            // direction at 12, 14 and 16, the data at 20 and the action at 24.
            r.Seek(4);
            Wire w{};
            w.stamp = r.U32();
            w.id = r.U32();
            w.x = r.U16();
            w.y = r.U16();
            w.dir = r.U16();
            // Steps over the two bytes at 18, between the direction and the data; without this
            // read the data and action would be taken from the wrong place.
            r.U16();
            w.data = r.U32();
            w.action = r.U16();
            out.push_back(w);
        }
        return out;
    }
};

// A marker for the table, not a value that is expected on the wire: the comparison replaces it
// with m_clock.Now().
constexpr DWORD kClock = 0xFFFFFFFFu;  // stands for the clock at build time

// Sends each code once and compares the whole packet. In form 2 the data repeats the cell, x in
// the low half and y in the high half: 10 and 12 give 10 + 12 * 65536 = 786442. Form 12 goes the
// other way and splits its key over x and y, so 0x00070006 arrives as 6 and 7.
TEST_F(MsgActionRequestsTest, EveryCodeGoesOutInItsForm) {
    const DWORD H = kHeroId;
    const struct {
        WORD action;
        // The arguments have no fixed meaning; each code places them in its own way. For
        // actionJump they are id, x, y, direction and stamp, while actionStudentApply puts v1 in
        // the direction and v2 in the data. Arguments that a row leaves at 0 are passed as 0.
        DWORD v1, v2, v3, v4, v5;
        // Its fields are stamp, id, x, y, direction, data and action. The action is 0 in the rows
        // and is not compared, because the sent one is checked against the row's code instead.
        Wire want;
    } cases[] = {
        // Form 1: clock, id, cell, direction, data.
        {actionChgDir, 0, 0, 0, 0, 0, {kClock, H, 10, 12, 3, 0, 0}},
        {actionQueryPlayer, 555, 0, 0, 0, 0, {kClock, H, 20, 22, 3, 555, 0}},
        {actionPose, 77, 0, 0, 0, 0, {kClock, H, 10, 12, 3, 77, 0}},
        {actionPkMode, 2, 0, 0, 0, 0, {kClock, H, 0, 0, 0, 2, 0}},
        {actionSkill305, 6, 0, 0, 0, 0, {kClock, 1, 0, 0, 6, 6, 0}},
        {actionQuerySecurityAdvice, 0, 0, 0, 0, 0, {kClock, 1, 1, 1, 1, 0, 0}},
        {actionRevive, 0, 0, 0, 0, 0, {kClock, H, 0, 0, 0, 0, 0}},
        {actionRevive1, 0, 0, 0, 0, 0, {kClock, H, 0, 0, 0, 0, 0}},
        {actionRevive2, 0, 0, 0, 0, 0, {kClock, H, 0, 0, 0, 0, 0}},
        {actionStateTimeout, 0, 0, 0, 0, 0, {kClock, H, 0, 0, 0, 0, 0}},
        {actionHeroRequest9553, 0, 0, 0, 0, 0, {kClock, H, 10, 12, 3, 0, 0}},
        {actionHeroRequest9628, 0, 0, 0, 0, 0, {kClock, H, 10, 12, 3, 0, 0}},
        {actionTaskAction9607, 8, 0, 0, 0, 0, {kClock, H, 10, 12, 3, 8, 0}},
        {actionTaskAction9608, 8, 0, 0, 0, 0, {kClock, H, 10, 12, 3, 8, 0}},
        {actionTaskAction9610, 8, 0, 0, 0, 0, {kClock, H, 10, 12, 3, 8, 0}},
        {actionTaskAction9611, 8, 0, 0, 0, 0, {kClock, H, 10, 12, 3, 8, 0}},
        {actionTaskAction9615, 8, 0, 0, 0, 0, {kClock, H, 10, 12, 3, 8, 0}},
        {actionTaskAction9617, 8, 0, 0, 0, 0, {kClock, H, 10, 12, 3, 8, 0}},
        {actionTitle, 4, 5, 6, 0, 0, {kClock, H, 4, 5, 0, 6, 0}},
        {actionRemoteBrowse, 9, 0, 0, 0, 0, {kClock, H, 0, 0, 9, 0, 0}},
        {actionQueryRelation, 88, 0, 0, 0, 0, {kClock, H, 0, 0, 0, 88, 0}},
        {actionStudentApply, 1, 44, 0, 0, 0, {kClock, H, 0, 0, 1, 44, 0}},
        {actionTalkNotice, 5, 6, 7, 8, 9, {kClock, 5, 6, 7, 8, 9, 0}},
        {actionPetStarRank, 5, 6, 7, 0, 0, {kClock, 5, 0, 0, 6, 7, 0}},
        // Form 2: the cell as two halves of the data.
        {actionSynchro, 0, 0, 0, 0, 0, {kClock, H, 0, 0, 3, 10u | (12u << 16), 0}},
        {actionJump, 2000000001, 30, 31, 4, 99, {99, 2000000001, 30, 31, 4, 30u | (31u << 16), 0}},
        {actionCreateBooth, 15, 0, 0, 0, 0, {15, H, 10, 12, 3, 10u | (12u << 16), 0}},
        // Form 3: clock, id.
        {actionSecurityAdvice2, 0, 0, 0, 0, 0, {kClock, 1, 0, 0, 0, 0, 0}},
        {actionReviveOption1, 0, 0, 0, 0, 0, {kClock, H, 0, 0, 0, 0, 0}},
        {actionReviveOption2, 0, 0, 0, 0, 0, {kClock, H, 0, 0, 0, 0, 0}},
        {actionHeroRequest9715, 0, 0, 0, 0, 0, {kClock, H, 0, 0, 0, 0, 0}},
        {actionHeroIdle, 0, 0, 0, 0, 0, {kClock, H, 0, 0, 0, 0, 0}},
        {actionSpecialSkill, 0, 0, 0, 0, 0, {kClock, H, 0, 0, 0, 0, 0}},
        {actionSpecialSkill2, 0, 0, 0, 0, 0, {kClock, H, 0, 0, 0, 0, 0}},
        {actionEnterHall, 0, 0, 0, 0, 0, {kClock, H, 0, 0, 0, 0, 0}},
        {actionContinueYes, 0, 0, 0, 0, 0, {kClock, H, 0, 0, 0, 0, 0}},
        {actionAwardNotice, 321, 0, 0, 0, 0, {kClock, 321, 0, 0, 0, 0, 0}},
        {actionPetBarAction, 2000000001, 0, 0, 0, 0, {kClock, 2000000001, 0, 0, 0, 0, 0}},
        // Form 4: value, id, data.
        {actionToggleState, 3, 0, 0, 0, 0, {H, H, 0, 0, 0, 3, 0}},
        {actionOfflineTraining, 3, 7, 0, 0, 0, {3, 1, 0, 0, 0, 7, 0}},
        {actionHeroRequest9766, 4, 0, 0, 0, 0, {H, H, 0, 0, 0, 4, 0}},
        {actionHeroRequest9767, 4, 0, 0, 0, 0, {H, H, 0, 0, 0, 4, 0}},
        {actionChangeCoat, 6, 7, 0, 0, 0, {6, H, 0, 0, 0, 7, 0}},
        {actionNumenCarry, 5, 0, 0, 0, 0, {1, 1, 0, 0, 0, 5, 0}},
        {actionTotem9839, 5, 0, 0, 0, 0, {1, 1, 0, 0, 0, 5, 0}},
        {actionBroadcastAction9778, 2, 3, 0, 0, 0, {2, 1, 0, 0, 0, 3, 0}},
        // Form 5: value, direction, data.
        {actionTotem9846, 4, 1, 6, 0, 0, {4, 0, 0, 0, 1, 6, 0}},
        // Form 6: value, id, data.
        {actionItemPowerValue, 1234, 0, 0, 0, 0, {1, 1, 0, 0, 0, 1234, 0}},
        {actionCounsellorItem, 7001, 0, 0, 0, 0, {0, H, 0, 0, 0, 7001, 0}},
        {actionClearGemSlot, 7001, 9, 0, 0, 0, {7001, 1, 0, 0, 0, 9, 0}},
        {actionQueryPlayerCard, 1000777, 0, 0, 0, 0, {0, 1, 0, 0, 0, 1000777, 0}},
        {actionNotice1205, 5, 6, 0, 0, 0, {5, H, 0, 0, 0, 6, 0}},
        {actionPetFusion, 5, 2000000001, 7, 0, 0, {5, 2000000001, 0, 0, 0, 7, 0}},
        // Form 7: value, id.
        {actionClickRequest, 12, 0, 0, 0, 0, {12, H, 0, 0, 0, 0, 0}},
        {actionPetFusion6, 12, 0, 0, 0, 0, {12, H, 0, 0, 0, 0, 0}},
        {actionRelationAction, 3, 1000777, 0, 0, 0, {3, 1000777, 0, 0, 0, 0, 0}},
        // Form 9: id, value, data, direction.
        {actionHeroRequest9838, 5, 6, 0, 0, 0, {5, H, 0, 0, 0, 6, 0}},
        {actionNotice1204B, 5, 6, 7, 0, 0, {5, H, 0, 0, 7, 6, 0}},
        {actionPetAffinity, 5, 6, 2, 0, 0, {5, H, 0, 0, 2, 6, 0}},
        {actionBroadcastAction9777, 40, 41, 3, 42, 0, {41, 40, 0, 0, 42, 3, 0}},
        // Form 10: value, cell, direction, data; no role.
        {actionBoothQuery, 1000777, 0, 0, 1, 0, {1000777, 0, 0, 0, 1, 0, 0}},
        {actionBoothBuy, 1000777, 5, 6, 1, 0, {1000777, 0, 5, 6, 1, 0, 0}},
        {actionBoothDeposit, 1000777, 5, 6, 1, 8, {1000777, 0, 5, 6, 1, 8, 0}},
        // Form 11: id, data; no stamp.
        {actionRaiseRequest, 1000777, 0, 0, 0, 0, {0, 1000777, 0, 0, 0, 0, 0}},
        {actionAgreeReply, 3, 0, 0, 0, 0, {0, H, 0, 0, 0, 3, 0}},
        {actionNpcConfirm, 50, 4, 0, 0, 0, {0, 50, 0, 0, 0, 4, 0}},
        // Form 12: id, key at 12-15.
        {actionLuckyTurnSend, 0x00070006, 0, 0, 0, 0, {0, H, 6, 7, 0, 0, 0}},
        // Form 13: value, id, data, key.
        {actionPetStarQuery2, 5, 2000000001, 7, 0x00090008, 0, {5, 2000000001, 8, 9, 0, 7, 0}},
    };
    for (const auto& c : cases) {
        // The code must be known as a request before it is sent; an unknown one ends the test here
        // and names the code.
        ASSERT_TRUE(IsActionRequest(c.action)) << c.action;
        EXPECT_TRUE(SendActionRequest(c.action, c.v1, c.v2, c.v3, c.v4, c.v5)) << c.action;
        const std::vector<Wire> sent = Wires();
        // Exactly one packet per call. This is an ASSERT because sent[0] is read next and does not
        // exist when nothing was sent.
        ASSERT_EQ(sent.size(), 1u) << c.action;
        const Wire& w = sent[0];
        EXPECT_EQ(w.action, c.action);
        // Rows marked kClock expect 424242; the others expect the literal stamp, such as 99 for
        // actionJump, which takes it from v5.
        EXPECT_EQ(w.stamp, c.want.stamp == kClock ? m_clock.Now() : c.want.stamp) << c.action;
        EXPECT_EQ(w.id, c.want.id) << c.action;
        EXPECT_EQ(w.x, c.want.x) << c.action;
        EXPECT_EQ(w.y, c.want.y) << c.action;
        EXPECT_EQ(w.dir, c.want.dir) << c.action;
        EXPECT_EQ(w.data, c.want.data) << c.action;
    }
    // The opposite case: a number outside the request codes must not be accepted.
    EXPECT_FALSE(IsActionRequest(actionChgMap + 10000));
}

TEST_F(MsgActionRequestsTest, AZeroHeroIdSendsNothing) {
    // The codes below all put the hero's id in the packet's id field, and they come from forms 1,
    // 3, 4, 6, 11 and 12. The arguments 5 and 6 are non-zero, so the refusal is due to the id and
    // not to a missing value.
    g_objHero.SetID(0);
    for (int action : std::initializer_list<int>{actionRevive, actionHeroIdle, actionToggleState, actionHeroRequest9628,
                                                 actionAgreeReply, actionCounsellorItem, actionLuckyTurnSend})
        EXPECT_FALSE(SendActionRequest(action, 5, 6)) << action;
    // Gives the global hero its id back before the last check.
    g_objHero.SetID(kHeroId);
    // A false result alone is not enough; no packet may have left either.
    EXPECT_TRUE(Wires().empty());
}

// Each block sets up one condition, expects false and no packet, and checks what happens in place
// of the request. The conditions are undone as the test goes on, because they sit in the global
// hero and in the map.
TEST_F(MsgActionRequestsTest, SendersConditionsHoldTheRequestBack) {
    CHero& hero = g_objHero;
    // The request flag posts the refresh instead.
    hero.m_server.ucRequestFlag = 1;
    EXPECT_FALSE(SendActionRequest(actionHeroRequest9553));
    EXPECT_TRUE(Wires().empty());
    EXPECT_EQ(TakePosted(), (std::vector<std::pair<DWORD, DWORD>>{{2002, 0}}));
    hero.m_server.ucRequestFlag = 0;
    // A forbidden cell refuses the hall and the pet bar.
    GetGameMap()->AddForbiddenCell(10, 12);
    EXPECT_FALSE(SendActionRequest(actionEnterHall));
    EXPECT_FALSE(SendActionRequest(actionPetBarAction, 2000000001));
    EXPECT_TRUE(Wires().empty());
    // One post of 99 for each of the two refusals, although they share a single chat line.
    EXPECT_EQ(TakePosted(), (std::vector<std::pair<DWORD, DWORD>>{{99, 0}, {99, 0}}));
    // The second refusal flashes the first one's notice.
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    // The text is the entry written under 230263 in SetUp.
    EXPECT_EQ(testkit::ChatLines().back().strText, "not here");
    EXPECT_TRUE(testkit::ChatLines().back().usFlags & CHAT_FLAG_FLASH);
    // Lifts the ban on the hero's cell, so that the last refusal below cannot come from it.
    GetGameMap()->m_setForbiddenCell.clear();
    // Remote browsing needs a value.
    EXPECT_FALSE(SendActionRequest(actionRemoteBrowse, 0));
    EXPECT_TRUE(Wires().empty());
}

}  // namespace
