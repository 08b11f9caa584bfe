// The instance invitations in the game: the sender offers the instance's
// relations and sends the checked ones; an invitation from the server shows
// its relation and sender; accept answers the server and keeps the
// invitation pending, refuse sends nothing, later puts it on the icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgInstanceInvite.h"
#include "views/DungeonInviteMgr.h"

namespace {

using testkit::PacketReader;
using testkit::PacketWriter;

// Follows an instance invitation through three windows: the sender that offers relations, the
// receiver that shows an invitation, and the icon that keeps pending ones. Commands and 2530
// packets go in, clicks choose, and Sent() reads the 2530 packets that come out. Relations are
// bits of a mask, used alike in the instance table, the invitation and the answer. The windows and
// the invitation manager are global and are emptied after each test. The two bare numbers among
// the texts are times in milliseconds, a minute for the sender and half a minute for the receiver.
constexpr char kInviteTexts[] =
    "310106\t60000\n310155\t30000\n310107\tspouse\n310108\tfriend\n310109\tmentor\n310110\tlegion\n"
    "310111\tfamily\n310119\tteam\n310117\t%s %s invites you into %s\n310115\t%u:%02u\n"
    "310143\tlevels %d-%d players %d-%d\n310144\tpower %d-%d players %d-%d\n";

// Offers the three windows by short names and turns packets into small records; a test walks an
// invitation from arrival or sending to its end.
class InstanceInviteTest : public ::testing::Test {
protected:
    InstanceInviteTest() : kit(InviteSetup()) {
        kit.DeclineStartOffer();
        kit.Sent();
    }
    // Hiding the icon also empties its pending list, so no sender waits there when the next test
    // starts.
    ~InstanceInviteTest() override {
        Send().ShowWindow(SW_HIDE);
        Recv().ShowWindow(SW_HIDE);
        Icon().ShowWindow(SW_HIDE);
        GetDungeonInviteMgr()->Clear();
    }
    // The rows differ in what they allow: 48 is friend and family, 1 has none of the six
    // relations, and 126 is all six (2+4+8+16+32+64). Selector 0 gives the text with levels, 1 the
    // one with power.
    static testkit::GalleryKitSetup InviteSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = kInviteTexts;
        setup.prepare = [](testkit::ClientFolder& folder) {
            folder.Write("data/clientdata/80.tsv",
                         "Instance\tName\tCount\tRelation\tValue1\tValue2\tValue3\tValue4\tSelector\n"
                         "7\tCrypt\t0\t48\t20\t60\t2\t10\t0\n8\tVault\t0\t1\t0\t0\t0\t0\t0\n"
                         "9\tTower\t0\t126\t1\t2\t3\t4\t1\n");
        };
        return setup;
    }
    static CDlgInstanceInviteSend& Send() { return GetDlgInstanceInviteSend(); }
    static CDlgInstanceInviteRecv& Recv() { return GetDlgInstanceInviteRecv(); }
    static CDlgInviteMinIcon& Icon() { return GetDlgInviteMinIcon(); }
    // An invitation from the server (2530 action 0).
    void ReceiveInvite(DWORD idSender, DWORD dwRelation, const std::string& strName = "Tamsin") {
        PacketWriter w(2530);
        // With the 16 bytes of the name and the header the packet has 48 bytes, the same size
        // Sent() expects of the client's own.
        w.U8(0).Zeros(3).U32(60).U32(7).U32(dwRelation).U32(0).U32(10020005).U32(idSender).Text(strName, 16);
        kit.Receive(w.Build());
        kit.RunFrames(2);
    }
    // The fields are named by their offset because their meaning depends on the action: dw8 is the
    // hero when inviting and the inviter when accepting, dw12 the relation mask.
    struct Sent2530 {
        int nAction;
        DWORD dw8, dw12;
    };
    std::vector<Sent2530> Sent() {
        std::vector<Sent2530> out;
        for (const std::string& packet : kit.Sent(2530)) {
            PacketReader r(packet);
            EXPECT_EQ(r.Size(), 48);
            r.Seek(4);
            const int nAction = r.U8();
            r.Seek(8);
            const DWORD dw8 = r.U32();
            // The last read continues at offset 12, where reading dw8 left off, so it must come
            // after it.
            out.push_back({nAction, dw8, r.U32()});
        }
        return out;
    }
    // The control must exist in the dialog; there is no check for a missing one.
    std::string Text(CJxDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->GetWindowTextString(); }

    testkit::GalleryKit kit;
};

TEST_F(InstanceInviteTest, TheSenderOffersTheInstancesRelationsAndSendsTheCheckedOnes) {
    kit.Command(4126, 8);
    EXPECT_FALSE(Send().IsWindowVisible()) << "a mask of 1 invites nobody";
    kit.Command(4126, 7);
    ASSERT_TRUE(Send().IsWindowVisible());
    EXPECT_EQ(Text(Send(), CDlgInstanceInviteSend::IDC_REQUIREMENT), "levels 20-60 players 2-10");
    // Mask 48: friends (0x10) and family (0x20) only.
    for (int i = 0; i < CDlgInstanceInviteSend::RELATIONS; ++i) {
        const DWORD dwBit = CDlgInstanceInviteSend::RelationBit(i);
        // BOOL can hold values other than 0 and 1, so both sides are turned into a plain bool
        // before they are compared.
        EXPECT_EQ(Send().RelationCheck(i).IsWindowEnabled() != FALSE, (dwBit & 48) != 0) << dwBit;
    }
    kit.ClickCtrl(Send(), CDlgInstanceInviteSend::RelationCtrl(1));  // family
    kit.ClickCtrl(Send(), CDlgInstanceInviteSend::RelationCtrl(3));  // team, not allowed
    kit.ClickCtrl(Send(), CDlgInstanceInviteSend::IDC_OK);
    std::vector<Sent2530> vecSent = Sent();
    ASSERT_EQ(vecSent.size(), 1u);
    EXPECT_EQ(vecSent[0].nAction, 0);
    EXPECT_EQ(vecSent[0].dw8, g_objHero.GetID());
    // Just the family bit, 0x20: the click on team hit a disabled check and added nothing.
    EXPECT_EQ(vecSent[0].dw12, 0x20u);
    EXPECT_FALSE(Send().IsWindowVisible());

    kit.Command(4126, 9);
    EXPECT_EQ(Text(Send(), CDlgInstanceInviteSend::IDC_REQUIREMENT), "power 1-2 players 3-4");
    kit.ClickCtrl(Send(), CDlgInstanceInviteSend::IDC_OK);
    vecSent = Sent();
    ASSERT_EQ(vecSent.size(), 1u);
    // Instance 9 allows all six, so the 0 also shows that the family check from the first sending
    // was not kept.
    EXPECT_EQ(vecSent[0].dw12, 0u) << "nothing checked is allowed";
    // The time to choose runs out.
    kit.Command(4126, 9);
    kit.RunFrames(1);  // the time left is written as the window is drawn
    EXPECT_EQ(Text(Send(), CDlgInstanceInviteSend::IDC_TIME), "0:59") << "a frame into the minute";
    // 61 steps of one second pass the full minute whatever the frame above used of it.
    kit.Shell().RunFrames(61, 1000);
    EXPECT_FALSE(Send().IsWindowVisible());
}

TEST_F(InstanceInviteTest, AnInvitationNamesItsRelationAndOnlyTheSixRelationsShow) {
    // The six single bits from 0x02 to 0x40 have a text. 0x01 and 0x80 lie outside them, and 0x06
    // joins team and spouse, which is no single relation.
    const struct {
        DWORD dwRelation;
        const char* pszText;  // "" not shown
    } kCases[] = {{0x02, "team"},   {0x04, "spouse"}, {0x08, "mentor"}, {0x10, "friend"},
                  {0x20, "family"}, {0x40, "legion"}, {0x01, ""},       {0x80, ""},
                  {0x06, ""}};
    DWORD idSender = 2000;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwRelation);
        // Hidden first, so that a visible window can come only from this row's invitation.
        Recv().ShowWindow(SW_HIDE);
        // Each row has a sender of its own, so nothing remembered about an earlier one can matter.
        ReceiveInvite(++idSender, c.dwRelation);
        EXPECT_EQ(Recv().IsWindowVisible() != FALSE, c.pszText[0] != '\0');
        if (c.pszText[0]) {
            EXPECT_EQ(Text(Recv(), CDlgInstanceInviteRecv::IDC_TEXT),
                      std::string(c.pszText) + " Tamsin invites you into Crypt");
        }
    }
    Recv().ShowWindow(SW_HIDE);
    // The relation 0x10 was shown above for another sender, so here the hero's own id is what
    // stops it.
    ReceiveInvite(g_objHero.GetID(), 0x10);
    EXPECT_FALSE(Recv().IsWindowVisible()) << "the hero's own invitation";
}

TEST_F(InstanceInviteTest, AcceptAnswersAndStaysPendingRefuseSendsNothingLaterWaitsOnTheIcon) {
    ReceiveInvite(3001, 0x10);
    kit.ClickCtrl(Recv(), CDlgInstanceInviteRecv::IDC_ACCEPT);
    std::vector<Sent2530> vecSent = Sent();
    ASSERT_EQ(vecSent.size(), 1u);
    EXPECT_EQ(vecSent[0].nAction, 1);
    EXPECT_EQ(vecSent[0].dw8, 3001u);
    EXPECT_EQ(vecSent[0].dw12, 0x10u) << "the invitation's relation";
    EXPECT_FALSE(Recv().IsWindowVisible());
    EXPECT_TRUE(Icon().IsWindowVisible());
    // Accepting does not finish the matter: the sender stays on the icon until command 4131 brings
    // the server's result.
    EXPECT_EQ(Icon().GetPending(), (std::vector<OBJID>{3001}));

    ReceiveInvite(3002, 0x20);
    kit.ClickCtrl(Recv(), CDlgInstanceInviteRecv::IDC_REFUSE);
    EXPECT_TRUE(Sent().empty()) << "a refusal goes to nobody";
    EXPECT_EQ(Icon().GetPending(), (std::vector<OBJID>{3001}));

    // Five senders join 3001, one more than the icon has slots.
    for (DWORD id = 3003; id <= 3007; ++id) {
        ReceiveInvite(id, 0x20, "P" + std::to_string(id));
        kit.ClickCtrl(Recv(), CDlgInstanceInviteRecv::IDC_LATER);
    }
    EXPECT_EQ(Icon().GetPending(), (std::vector<OBJID>{3001, 3003, 3004, 3005, 3006, 3007}));
    // The id is already second in the list; adding it again neither moves nor doubles it.
    Icon().AddPending(3003, 12345);
    EXPECT_EQ(Icon().GetPending().size(), 6u) << "a pending sender stays where it is";
    // Slots count from 0, so slot 4 holds the fifth in order of arrival, 3006. 3007 waits in the
    // list without a slot.
    EXPECT_EQ(Icon().Slot(4).GetTipText(), "Invitation of P3006") << "the sixth has no slot";

    // A pending slot opens its invitation again.
    Icon().OpenPending(1);
    EXPECT_TRUE(Recv().IsWindowVisible());
    EXPECT_EQ(Recv().GetSender(), 3003u);
    // Index 5 is 3007 in the list, yet opening goes by slots, so the receiver keeps showing 3003.
    Icon().OpenPending(5);
    EXPECT_EQ(Recv().GetSender(), 3003u) << "no sixth slot";

    // The server's result takes them off; the last one hides the icon.
    for (DWORD id : {3001u, 3003u, 3004u, 3005u, 3006u}) kit.Command(4131, id);
    EXPECT_TRUE(Icon().IsWindowVisible());
    kit.Command(4131, 3007);
    EXPECT_FALSE(Icon().IsWindowVisible());

    Icon().AddPending(3008, 0);
    Icon().ShowWindow(SW_SHOW);
    // The entry is added by hand and the icon shown first, so that there is a real change from
    // shown to hidden to react to.
    Icon().ShowWindow(SW_HIDE);
    EXPECT_TRUE(Icon().GetPending().empty()) << "hiding the icon forgets what waited";
}

TEST_F(InstanceInviteTest, AnInvitationLapsesAtItsDeadline) {
    ReceiveInvite(4001, 0x10);
    EXPECT_EQ(Text(Recv(), CDlgInstanceInviteRecv::IDC_TIME), "0:29") << "a frame into the half minute";
    kit.ClickCtrl(Recv(), CDlgInstanceInviteRecv::IDC_LATER);
    Icon().OpenPending(0);
    ASSERT_TRUE(Recv().IsWindowVisible());
    // The lapse must clear both places, the open receiver and the list on the icon, or the slot
    // would open an invitation that is over.
    kit.Shell().RunFrames(31, 1000);
    EXPECT_FALSE(Recv().IsWindowVisible());
    EXPECT_TRUE(Icon().GetPending().empty());
    // Put aside and hidden, it lapses as well.
    ReceiveInvite(4002, 0x10);
    kit.ClickCtrl(Recv(), CDlgInstanceInviteRecv::IDC_LATER);
    ReceiveInvite(4003, 0x20);
    kit.ClickCtrl(Recv(), CDlgInstanceInviteRecv::IDC_LATER);
    // Puts 4002 back into the receiver, which keeps it after being hidden on the next line.
    Icon().OpenPending(0);
    Recv().ShowWindow(SW_HIDE);
    kit.Shell().RunFrames(31, 1000);
    // Both half minutes have run out by now, but the lapse takes the invitation the receiver
    // holds; 4003, which it does not hold, stays in the list.
    EXPECT_EQ(Icon().GetPending(), (std::vector<OBJID>{4003})) << "the hidden receiver's invitation went";
}

}  // namespace
