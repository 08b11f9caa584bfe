// The bestion evolution window and the revival and intensifying window: the
// bestion picked up in the bestion window and dropped on their frames, the
// rules that refuse it, and the item requests they send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"

namespace evolve_revive_test {

// The package kind of the bestions; the stones of the revival tests lie in kind 0.
constexpr int kBestions = 1;

// An item request as sent: id, data and action.
struct ItemRequest {
    uint32_t id, data;
    uint16_t action;
    // EXPECT_EQ compares whole vectors of requests, which needs equality of their elements.
    bool operator==(const ItemRequest& o) const { return id == o.id && data == o.data && action == o.action; }
};
// Lets a failed comparison print the requests as numbers. It stands in the namespace of
// ItemRequest because gtest finds it through the argument's type.
std::ostream& operator<<(std::ostream& os, const ItemRequest& r) {
    return os << "{" << r.id << ", " << r.data << ", " << r.action << "}";
}

// Both windows and the hero are global, so a locked bestion, a called-out role or a held icon
// would reach the next test unless the destructor undid it.
class CreatureFrameTest : public ::testing::Test {
protected:
    // Discards what was sent while the kit started, so a test reads its own packets.
    CreatureFrameTest() { kit.Sent(); }
    ~CreatureFrameTest() override {
        GetDlgBestionEvolve().ShowWindow(SW_HIDE);
        GetDlgBestionRevive().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        g_objHero.ClearActivePets();
        g_objHero.ClearPets(0);
        // Kind 0 is cleared too, because the tests put stones there.
        for (int nKind : {0, kBestions})
            if (CItemPackage* pPackage = g_objHero.GetPackage(nKind)) pPackage->Clear(TRUE);
    }
    // A dead bestion is marked in two places, with 0 in attribute 6 and with dwDead in the pet
    // info, so that the two agree. Stars go to attribute 25 in thousandths: 35000 is 35 stars.
    CItem* Give(DWORD idItem, DWORD idType, int nStars, bool bDead = false) {
        CItem* pItem = testkit::PutBestion(idItem, idType, "Reed Heron", kBestions);
        pItem->SetName("Reed Heron");
        pItem->SetBstAttr(6, bDead ? 0 : 700);
        pItem->SetBstAttr(10, 80);
        pItem->SetBstAttr(25, static_cast<unsigned>(nStars));
        pItem->GetPetInfo()->dwDead = bDead ? 1 : 0;
        return pItem;
    }
    // Makes the role for a bestion and marks it active; item 601 gets the role 2000000601. Sending
    // an evolution depends on it.
    void CallOut(DWORD idItem) {
        CPet* pPet = new CPet;
        pPet->SetID(2000000000u + idItem);
        pPet->SetItemId(idItem);
        g_objHero.AddPetRole(pPet, 0);
        g_objHero.AddActivePet(2000000000u + idItem);
    }
    // Picks the bestion up in the bestion window and presses on a frame.
    void DropOn(CJxDialog& dlg, DWORD idItem, int nFrame) {
        // The bestion window picks up by place in the package, so the id is turned into an index
        // first. An id that is not in the package leaves the earlier selection standing.
        for (int i = 0; i < g_objHero.GetPackageAmount(kBestions); ++i)
            if (g_objHero.GetPackageItem(i, kBestions)->GetID() == idItem) GetDlgBestionMain().m_nSelIndex = i;
        // This is the pick-up in the bestion window; the click that follows drops what it picked
        // up.
        kit.Command(18, 63);
        kit.ClickCtrl(dlg, nFrame);
        kit.RunFrames(1);
        // A refused bestion would otherwise still count as held at the next press.
        g_bHoldingIcon = 0;
    }
    std::string LastLine() {
        const std::vector<std::string> lines = testkit::ChatLineTexts();
        return lines.empty() ? "" : lines.back();
    }
    // Runs up to 30 frames and stops at the first one that brings a request with an action from
    // usFrom to usTo, both included. An empty result therefore means that nothing matching went
    // out in 30 frames.
    std::vector<ItemRequest> ItemRequests(uint16_t usFrom, uint16_t usTo) {
        std::vector<ItemRequest> out;
        for (int i = 0; i < 30 && out.empty(); ++i) {
            kit.RunFrames(1);
            for (const std::string& packet : kit.Sent(1009)) {
                testkit::PacketReader r(packet);
                // The id is at byte 4 and the data at 8; reading them ends at 12, and the action
                // follows at 14.
                r.Seek(4);
                ItemRequest q{};
                q.id = r.U32();
                q.data = r.U32();
                r.Seek(14);
                q.action = r.U16();
                // Packet 1009 is shared with other item actions, which are passed over here.
                if (q.action >= usFrom && q.action <= usTo) out.push_back(q);
            }
        }
        return out;
    }

    testkit::GalleryKit kit;
};

TEST_F(CreatureFrameTest, EvolutionRulesOfBothKinds) {
    struct Case {
        int kind;
        DWORD type;
        int stars;
        bool dead;
        std::string refusal;  // empty: locked
    };
    // Kind 1 takes the type ending in 0 from 10000 on and kind 2 the type ending in 1 from 35000
    // on. The refused rows have either one star value just below the limit or plenty of stars, so
    // that the type or the death is the reason.
    const std::vector<Case> cases = {
        {1, 10700010, 9999, false, GameText(10804)},
        {1, 10700010, 10000, false, ""},
        {1, 10700011, 50000, false, GameText(10805)},
        {1, 10700015, 50000, false, GameText(10807)},
        {1, 10700010, 50000, true, GameText(10803)},
        {2, 10700011, 34000, false, "The second evolution needs 35 stars."},
        {2, 10700011, 35000, false, ""},
        {2, 10700010, 50000, false, GameText(290191)},
        {2, 10700018, 50000, false, GameText(290190)},
        {2, 10700011, 50000, true, GameText(10803)},
    };
    DWORD id = 500;
    CDlgBestionEvolve& evolve = GetDlgBestionEvolve();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " type " << c.type << " stars " << c.stars);
        Give(++id, c.type, c.stars, c.dead);
        // A locked bestion keeps others out, so the window is closed and opened again before the
        // next case.
        evolve.ShowWindow(SW_HIDE);
        GetDlgMain().OpenBestionEvolve(c.kind, 0);
        DropOn(evolve, id, CDlgBestionEvolve::IDC_FRAME);
        EXPECT_EQ(evolve.GetLockedType(), c.refusal.empty() ? c.type : 0u);
        // An evolution raises the type by one, so 10700010 shows 10700011 as its result.
        EXPECT_EQ(evolve.GetResultType(), c.refusal.empty() ? c.type + 1 : 0u);
        if (!c.refusal.empty()) {
            EXPECT_EQ(LastLine(), c.refusal);
        }
    }
}

TEST_F(CreatureFrameTest, EvolveSendsTheKindAndTheReportEndsTheWindow) {
    // The two are alike in type and stars, so only the lock can keep the second out.
    Give(601, 10700010, 12000);
    Give(602, 10700010, 12000);
    CallOut(601);
    CDlgBestionEvolve& evolve = GetDlgBestionEvolve();
    kit.Command(175, 601);  // the bestion window's evolve of a bestion
    ASSERT_TRUE(evolve.IsWindowVisible());
    ASSERT_EQ(evolve.GetLockedType(), 10700010u);
    // While one is locked another bestion changes nothing.
    DropOn(evolve, 602, CDlgBestionEvolve::IDC_FRAME);
    // Placing it directly skips the pick-up and the click, and the lock must hold on this way as
    // well.
    evolve.PlaceBestion(602);
    EXPECT_EQ(evolve.GetItemId(), 601u);
    kit.Sent();
    kit.ClickCtrl(evolve, CDlgBestionEvolve::IDC_EVOLVE);
    // The data field holds the evolution kind, 1 here, beside the bestion's id.
    EXPECT_EQ(ItemRequests(28, 28), (std::vector<ItemRequest>{{601, 1, 28}}));

    // The item has its new type before the report comes, because the window reads the type again
    // on the report.
    g_objHero.FindItem(601, 1)->SetTypeID(10700011);
    kit.Command(1152, 0);  // the server reports the evolution
    EXPECT_EQ(evolve.GetLockedType(), 10700011u);
    // A type ending in 1 has no further result in this kind, so the result is 0 and the button
    // goes away.
    EXPECT_EQ(evolve.GetResultType(), 0u);
    EXPECT_FALSE(evolve.GetCtrl(CDlgBestionEvolve::IDC_EVOLVE)->IsWindowVisible());
    EXPECT_EQ(LastLine(), "Reed Heron has evolved.");
}

TEST_F(CreatureFrameTest, EvolveWithoutTheBestionsRoleSendsNothing) {
    // The bestion is locked as in the test before, but CallOut is left out, and the missing role
    // alone stops the request.
    Give(601, 10700010, 12000);
    kit.Command(175, 601);
    kit.Sent();
    kit.ClickCtrl(GetDlgBestionEvolve(), CDlgBestionEvolve::IDC_EVOLVE);
    EXPECT_TRUE(ItemRequests(28, 28).empty());
}

TEST_F(CreatureFrameTest, RevivalTakesADeadBestionAndIntensifyingALivingOne) {
    Give(701, 10700010, 0, true);
    Give(702, 10700010, 0, false);
    CDlgBestionRevive& revive = GetDlgBestionRevive();
    struct Case {
        DWORD cmd;  // 155 revival, 154 intensifying
        DWORD id;
        DWORD refusal;
    };
    // The two refusals come first, then the same two bestions are taken by the other mode, which
    // shows that the mode decides.
    for (const Case& c : {Case{155, 702, 10725}, Case{154, 701, 10726}, Case{155, 701, 0}, Case{154, 702, 0}}) {
        SCOPED_TRACE(testing::Message() << "command " << c.cmd << " bestion " << c.id);
        revive.ShowWindow(SW_HIDE);
        kit.Command(c.cmd, 0);
        ASSERT_TRUE(revive.IsWindowVisible());
        EXPECT_EQ(revive.GetMode(), c.cmd == 155 ? 0 : 1);
        DropOn(revive, c.id, CDlgBestionRevive::IDC_BESTION);
        // The icon and the id are checked apart, since a refusal must leave both empty.
        EXPECT_EQ(revive.BestionFrame().HasIcon() != FALSE, c.refusal == 0);
        EXPECT_EQ(revive.GetBestionId(), c.refusal ? 0u : c.id);
        if (c.refusal) {
            EXPECT_EQ(LastLine(), GameText(c.refusal));
        }
    }
}

TEST_F(CreatureFrameTest, ConfirmAsksForTheStoneFirstAndSendsBoth) {
    Give(701, 10700010, 0, true);
    // PutBestion serves for bag items too; package 0 and the kind name make this a stone.
    CItem* pRevival = testkit::PutBestion(801, 7100001, "Revival Stone", 0);
    pRevival->SetKindName("AliveSoulStone");
    CItem* pIntensify = testkit::PutBestion(802, 7100002, "Intensifying Stone", 0);
    pIntensify->SetKindName("ImproveSoulStone");
    CDlgBestionRevive& revive = GetDlgBestionRevive();
    kit.Command(155, 0);
    kit.ClickCtrl(revive, CDlgBestionRevive::IDC_CONFIRM);
    // The stone is asked for before the bestion: with both frames empty the line is 10622, and
    // 10623 comes once a stone is in.
    EXPECT_EQ(LastLine(), GameText(10622));
    // The stone held from the bag: an intensifying stone does not fit revival.
    const size_t nLines = testkit::ChatLineTexts().size();
    // The stone that does not fit goes first, so finding 801 afterwards also shows that 802 did
    // not occupy the frame.
    for (DWORD idStone : {802u, 801u}) {
        revive.SetStoneCandidate(idStone);
        g_bHoldingIcon = 1;
        kit.ClickCtrl(revive, CDlgBestionRevive::IDC_STONE);
        g_bHoldingIcon = 0;
    }
    EXPECT_EQ(testkit::ChatLineTexts().size(), nLines) << "a stone that does not fit is refused quietly";
    EXPECT_EQ(revive.GetStoneId(), 801u);
    kit.ClickCtrl(revive, CDlgBestionRevive::IDC_CONFIRM);
    EXPECT_EQ(LastLine(), GameText(10623));
    DropOn(revive, 701, CDlgBestionRevive::IDC_BESTION);
    kit.Sent();
    kit.ClickCtrl(revive, CDlgBestionRevive::IDC_CONFIRM);
    // The data field holds the stone's id. The range reaches to 30 so that a request with the
    // neighbouring action would show up as a mismatch.
    EXPECT_EQ(ItemRequests(29, 30), (std::vector<ItemRequest>{{701, 801, 29}}));
    EXPECT_FALSE(revive.IsWindowVisible());
    // Shown again, both frames are empty.
    kit.Command(155, 0);
    EXPECT_FALSE(revive.BestionFrame().HasIcon());
    EXPECT_FALSE(revive.StoneFrame().HasIcon());
    EXPECT_EQ(revive.GetStoneId(), 0u);
}

TEST_F(CreatureFrameTest, DoubleClickEmptiesOneFrame) {
    Give(702, 10700010, 0, false);
    testkit::PutBestion(802, 7100002, "Intensifying Stone", 0)->SetKindName("ImproveSoulStone");
    CDlgBestionRevive& revive = GetDlgBestionRevive();
    kit.Command(154, 0);
    DropOn(revive, 702, CDlgBestionRevive::IDC_BESTION);
    revive.SetStoneCandidate(802);
    g_bHoldingIcon = 1;
    kit.ClickCtrl(revive, CDlgBestionRevive::IDC_STONE);
    g_bHoldingIcon = 0;
    ASSERT_TRUE(revive.StoneFrame().HasIcon());
    RECT rc;
    revive.StoneFrame().GetWindowRect(&rc);
    // The double click is given by position, so the middle of the frame's rectangle is used.
    kit.Shell().DoubleClickAsApplication((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    kit.RunFrames(1);
    EXPECT_FALSE(revive.StoneFrame().HasIcon());
    EXPECT_EQ(revive.GetStoneId(), 0u);
    EXPECT_TRUE(revive.BestionFrame().HasIcon());
    kit.Sent();
    kit.ClickCtrl(revive, CDlgBestionRevive::IDC_CONFIRM);
    // The confirm asks for a stone again, so the emptied frame counts as empty for the request and
    // not just in its picture.
    EXPECT_EQ(LastLine(), GameText(10622));
}

}  // namespace evolve_revive_test
