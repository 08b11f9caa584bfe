// The ascension windows as the gathering's commands open them: the bar with
// or without sit and ascend (849), the joined players (853) for the host and
// for a guest, sending a player away, and the magic-stone prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "social/InvitationList.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgAscendPrompt.h"

namespace ascension_test {

// Drives the windows through a GalleryKit: commands, clicks and frames go in, and window
// visibility, list texts and sent packets are checked. Each test starts with the same two guests
// in the shared invitation list, and the host id set in that list decides which form of the 853
// window is expected. The windows and the list are reached through global accessors and outlive a
// test, so the fixture resets the list at both ends and hides the windows at the end.
constexpr OBJID kGuest1 = 1000801, kGuest2 = 1000802;

class AscensionTest : public ::testing::Test {
protected:
    AscensionTest() {
        kit.DeclineStartOffer();
        GetInvitationList()->Reset();
        GetInvitationList()->AddGuest({"Orrel", 35, kGuest1, 7});
        GetInvitationList()->AddGuest({"Tamsin", 41, kGuest2, 7});
        kit.RunFrames(1);
        // Discards whatever start-up sent, so that later checks see only packets the test itself
        // caused.
        kit.Sent();
    }
    ~AscensionTest() override {
        // The element type is spelled out because the four addresses have different dialog types,
        // from which a braced list could not deduce a common one.
        for (CKvDialog* p : std::initializer_list<CKvDialog*>{&GetDlgAscendHostList(), &GetDlgAscendInvite(),
                                                             &GetDlgAscendPrompt(), &GetDlgGetMagicStone()})
            p->ShowWindow(SW_HIDE);
        GetInvitationList()->Reset();
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        CKvList& list = GetDlgAscendHostList().List();
        for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetText(i));
        return out;
    }
    // Clicks the middle of the row's real rectangle, so the list window must already be open. A
    // failed ASSERT_TRUE leaves only this helper, not the calling test.
    void ClickRow(int nRow) {
        RECT rc{};
        ASSERT_TRUE(GetDlgAscendHostList().List().GetItemRect(nRow, &rc));
        kit.ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
        kit.RunFrames(1);
    }
    testkit::GalleryKit kit;
};

TEST_F(AscensionTest, TheBarOffersSitAndAscendOnlyWhenAsked) {
    for (DWORD dwFlag : {0u, 1u}) {
        SCOPED_TRACE(dwFlag);
        kit.Command(849, dwFlag);
        ASSERT_TRUE(GetDlgAscendInvite().IsWindowVisible());
        EXPECT_EQ(GetDlgAscendInvite().GetCtrl(CDlgAscendInvite::IDC_ASCEND)->IsWindowVisible(), dwFlag != 0);
        // Hiding the bar makes the next pass prove that its own command opened it.
        GetDlgAscendInvite().ShowWindow(SW_HIDE);
    }
}

TEST_F(AscensionTest, TheHostSeesRelationsAndSendsAPlayerAwayAGuestOnlyNamesAndValues) {
    GetInvitationList()->SetHost(g_objHero.GetID());
    kit.Command(853);
    ASSERT_TRUE(GetDlgAscendHostList().IsWindowVisible());
    ASSERT_EQ(Rows().size(), 2u);
    // A host's row carries more text after the name and number, so only parts of it are searched
    // for; the guest's rows below are compared whole.
    EXPECT_NE(Rows()[0].find("Orrel (35)"), std::string::npos);
    EXPECT_NE(Rows()[0].find(", 2 of them"), std::string::npos) << Rows()[0];
    EXPECT_TRUE(GetDlgAscendHostList().GetCtrl(CDlgAscendHostList::IDC_SEND_AWAY)->IsWindowVisible());
    // Without a chosen line nothing goes out.
    kit.ClickCtrl(GetDlgAscendHostList(), CDlgAscendHostList::IDC_SEND_AWAY);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.Sent(2231).empty());
    // Rows count from 0 in the order the guests were added, so row 1 is Tamsin and the packet must
    // carry 1000802.
    ClickRow(1);
    kit.ClickCtrl(GetDlgAscendHostList(), CDlgAscendHostList::IDC_SEND_AWAY);
    kit.RunFrames(1);
    const std::vector<std::string> sent = kit.Sent(2231);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 114u);
    r.Seek(8);
    EXPECT_EQ(r.U32(), kGuest2);

    // A guest's list: names and values, no send away.
    kit.Command(853);
    // The same two guests are kept; only the host id changes, so a difference in rows or buttons
    // comes from the hero no longer being host.
    GetInvitationList()->SetHost(kGuest1);
    kit.Command(853);
    ASSERT_TRUE(GetDlgAscendHostList().IsWindowVisible());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Orrel (35)", "Tamsin (41)"}));
    EXPECT_FALSE(GetDlgAscendHostList().GetCtrl(CDlgAscendHostList::IDC_SEND_AWAY)->IsWindowVisible());
}

TEST_F(AscensionTest, TheMagicStonePromptAsksTheServerAndHides) {
    GetDlgGetMagicStone().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgGetMagicStone(), CDlgGetMagicStone::IDC_GET);
    kit.RunFrames(1);
    const std::vector<std::string> sent = kit.Sent(1015);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    // The 32-bit value at offset 4 is read first, which leaves the reader at offset 8, where the
    // 16-bit action 169 stands.
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_EQ(r.U16(), 169u);
    EXPECT_FALSE(GetDlgGetMagicStone().IsWindowVisible());
}

}  // namespace ascension_test
