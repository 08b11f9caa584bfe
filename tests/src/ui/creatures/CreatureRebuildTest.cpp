// The keeper's rebuild of a creature: opened at the server's request, the
// creature carried from the creature panel onto the portrait, the keeper's
// three growth triples, the choice confirmed and sent, the success.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/support/DialogControls.h"
#include "tests/support/BestionRoles.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"

namespace creature_rebuild_test {

using Dlg = CDlgBestionRebuild;
// The keeper, the role and the item have separate ids: kKeeper is the NPC, kRole the creature
// called out, and kCreature its item in the bag. A request carries the role id, while the window
// is asked for the item id.
constexpr OBJID kKeeper = 400777, kRole = 2000000401;
constexpr DWORD kCreature = 8901, kType = 10700013;

// The fields of a 1010 packet that the tests look at: dwNpc at byte 4, dwRole at 8, usChosen at
// 12, usIndex at 14, dwData at 20 and usAction at 24.
struct Request {
    uint32_t dwNpc, dwRole, dwData;
    uint16_t usChosen, usIndex, usAction;
};

class CreatureRebuildTest : public ::testing::Test {
protected:
    // Builds a creature that passes all the checks of a start: level 80 is the lowest accepted,
    // and its role is called out. The item goes into the bag before the role is made for it. The
    // hero's interact role is the keeper, whose id the window takes when it opens.
    CreatureRebuildTest() {
        kit.DeclineStartOffer();
        m_pItem = testkit::PutBestion(kCreature, kType, "Ember Fox");
        m_pItem->SetName("Ember Fox");
        m_pItem->SetBstAttr(bestion::ATTR_LEVEL, 80);
        m_pItem->SetBstAttr(bestion::ATTR_LIFE, 900);
        // The attribute message's numbers: 1 and 0 attack, 4 defence, 3 and 2
        // magic attack, 5 magic defence.
        for (const auto& [nAttr, nValue] : {std::pair<int, unsigned>{1, 120}, {0, 150}, {4, 64}, {3, 88}, {2, 110}, {5, 40}})
            m_pItem->SetBstAttr(nAttr, nValue);
        m_pItem->m_ucGrade = 2;
        m_pPet = roles.CallOut(kRole, kCreature);
        g_objHero.SetInteractRoleId(kKeeper, 0);
    }
    // The windows, the hero and the carry flag are globals that outlive the fixture, so each is
    // put back by hand. The role is released before the bag that holds its item is cleared.
    ~CreatureRebuildTest() override {
        Window().ShowWindow(SW_HIDE);
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        g_bHoldingIcon = 0;
        roles.Release();
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    static Dlg& Window() { return GetDlgBestionRebuild(); }
    static bool Shown(int nId) { return testkit::CtrlShown(Window(), nId); }
    static std::string Text(int nId) { return testkit::CtrlText(Window(), nId); }
    // Opens the window by command 1168 and runs a frame. The closing Sent() empties the record of
    // packets, so that a later Requests() counts just what the test itself caused.
    void Open() {
        kit.Command(1168, 0);
        kit.RunFrames(1);
        ASSERT_TRUE(Window().IsWindowVisible());
        kit.Sent();
    }
    // The player picks the bag's creature up in the creature panel.
    void Carry() {
        // Index 0 is the first creature of the bag, here the single one the constructor put there.
        // The selection must stand before command 18 picks it up.
        GetDlgBestionMain().m_nSelIndex = 0;
        kit.Command(18, 63);
        ASSERT_TRUE(g_bHoldingIcon);
    }
    // Takes the recorded 1010 packets and keeps the rebuild's two actions, 9741 for the start and
    // 9742 for the choice. Reading also empties the record, so a second call reports just what was
    // sent in between.
    std::vector<Request> Requests() {
        std::vector<Request> out;
        for (const std::string& p : kit.Sent(1010)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            Request q{};
            q.dwNpc = r.U32();
            q.dwRole = r.U32();
            q.usChosen = r.U16();
            q.usIndex = r.U16();
            // Bytes 16 to 19 are skipped; after usIndex the reader stands at 16 and the data
            // begins at 20.
            r.Seek(20);
            q.dwData = r.U32();
            q.usAction = r.U16();
            // Other actions travel in the same packet type and must not disturb the counts the
            // tests compare.
            if (q.usAction == 9741 || q.usAction == 9742) out.push_back(q);
        }
        return out;
    }
    testkit::GalleryKit kit;
    testkit::BestionRoles roles;
    // Borrowed from the bag, which deletes the item; a test that removes the item must drop this
    // pointer too.
    CItem* m_pItem = nullptr;
    CPet* m_pPet = nullptr;
};

TEST_F(CreatureRebuildTest, TheKeepersRequestOpensItWithTheCreaturePanelAndTheCarriedCreatureStartsIt) {
    Open();
    EXPECT_EQ(Window().m_idNpc, kKeeper);
    EXPECT_TRUE(GetDlgBestionMain().IsWindowVisible());
    EXPECT_FALSE(Shown(Dlg::IDC_NEWLIFE));
    Carry();
    // Carrying alone already names the creature to the window. The start request goes out with the
    // drop on the portrait.
    EXPECT_EQ(Window().GetItemId(), kCreature);
    kit.ClickCtrl(Window(), Dlg::IDC_PORTRAIT);
    const std::vector<Request> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 9741);
    EXPECT_EQ(sent[0].dwNpc, kKeeper);
    EXPECT_EQ(sent[0].dwRole, kRole);
    EXPECT_EQ(sent[0].dwData, 0u);
    // The look is the type without its upper digits: 10700013 % 100000 = 13. It is 0 as long as no
    // rebuild has started.
    EXPECT_EQ(Window().GetLook(), static_cast<int>(kType % 100000));
    EXPECT_FALSE(g_bHoldingIcon);
    kit.RunFrames(1);
    EXPECT_FALSE(Shown(Dlg::IDC_PORTRAIT));
    EXPECT_TRUE(Shown(Dlg::IDC_NEWLIFE));
    EXPECT_EQ(Text(Dlg::IDC_NAME), "Ember Fox");
    EXPECT_EQ(Text(Dlg::kValueId[0]), "80");
    // The word stands for the grade 2 set in the constructor.
    EXPECT_EQ(Text(Dlg::kValueId[1]), "Fine");
    EXPECT_EQ(Text(Dlg::kValueId[2]), "900");
    // Attributes 1 and 0 hold 120 and 150; the window shows the 120 of attribute 1.
    EXPECT_EQ(Text(Dlg::kValueId[3]), "120") << "attack, first number";
    EXPECT_EQ(Text(Dlg::kValueId[4]), "64") << "defence";
    EXPECT_EQ(Text(Dlg::kValueId[5]), "88") << "magic attack, first number";
    EXPECT_EQ(Text(Dlg::kValueId[6]), "40") << "magic defence";
    // A second creature carried now is not taken.
    Window().SetItem(kCreature + 1);
    // Once started, the rebuild keeps its creature, since the keeper's answer and the choice both
    // refer to it.
    EXPECT_EQ(Window().GetItemId(), kCreature);
}

TEST_F(CreatureRebuildTest, TheCreatureMustBeCalledOutFreeAndOfTheLevelLimit) {
    // Each of the first three rows breaks one condition and keeps the others, so the line in chat
    // tells which check refused. The last row breaks none and proves that level 80 itself is
    // enough.
    const struct {
        int nLevel;
        bool bRole, bBusy;
        const char* pszLine;  // null: it starts
    } kCases[] = {
        {79, true, false, "The bestion's level is too low for a rebuild."},
        {80, false, false, "Call the bestion out first."},
        {80, true, true, "The bestion cannot be rebuilt now."},
        {80, true, false, nullptr},
    };
    for (const auto& c : kCases) {
        // Packs the case into one number for a failure report: level 80 with a role and busy gives
        // 803, level 79 with a free role 791.
        SCOPED_TRACE(c.nLevel * 10 + (c.bRole ? 1 : 0) + (c.bBusy ? 2 : 0));
        // The role of the previous case must be gone, or the case without a called-out role would
        // still find it.
        roles.Release();
        g_objHero.m_vecActivePet.clear();
        m_pPet = c.bRole ? roles.CallOut(kRole, kCreature) : roles.Home(kRole, kCreature);
        if (c.bBusy) m_pPet->AddStatus(StatusMask(66));
        m_pItem->SetBstAttr(bestion::ATTR_LEVEL, static_cast<unsigned>(c.nLevel));
        Open();
        Carry();
        // A marker line. If the start is accepted it stays the last line, and a refusal cannot be
        // mistaken for one left by the case before.
        g_objChatMsgManager.AddMsg("-", 2005, 0xFFFFFF, 0, 0, 0);
        kit.ClickCtrl(Window(), Dlg::IDC_PORTRAIT);
        if (c.pszLine) {
            EXPECT_EQ(testkit::LastChatLine(), c.pszLine);
            EXPECT_TRUE(Requests().empty());
            EXPECT_EQ(Window().GetLook(), 0);
            EXPECT_TRUE(g_bHoldingIcon) << "a refusal leaves the carry";
        } else {
            EXPECT_EQ(testkit::LastChatLine(), "-");
            EXPECT_EQ(Requests().size(), 1u);
        }
        // A refusal leaves the creature in hand, so the carry is ended here before the next case
        // picks it up again.
        g_bHoldingIcon = 0;
        Window().ShowWindow(SW_HIDE);
    }
}

TEST_F(CreatureRebuildTest, TheOptionsArriveAChoiceIsConfirmedAndSent) {
    Open();
    Carry();
    kit.ClickCtrl(Window(), Dlg::IDC_PORTRAIT);
    kit.Sent();
    // The keeper's triples: attack in bits 16-23, magic in 8-15, life in 0-7.
    testkit::PacketWriter w(2036);
    // After the head come three packed values, one per row. 0x0C2238 splits into 0x0C = 12, 0x22 =
    // 34 and 0x38 = 56; the third, 0x0A0B0C, gives 10, 11 and 12.
    w.U8(70).U8(3).U16(0).U32(0x0C2238).U32(0x010203).U32(0x0A0B0C);
    kit.Receive(w.Build());
    kit.RunFrames(1);
    EXPECT_EQ(Text(Dlg::kGrowthId[0][0]), "12");
    EXPECT_EQ(Text(Dlg::kGrowthId[0][1]), "34");
    EXPECT_EQ(Text(Dlg::kGrowthId[0][2]), "56");
    EXPECT_EQ(Text(Dlg::kGrowthId[2][0]), "10");
    EXPECT_EQ(Text(Dlg::kGrowthId[2][2]), "12");
    // Clicking a row chooses it, again unchooses it; another row takes over.
    const struct {
        int nRow;
        // Counted from 1, with 0 for no choice: row 1 gives option 2, and a second click on it
        // gives 0.
        int nOption;
    } kClicks[] = {{1, 2}, {1, 0}, {0, 1}, {2, 3}};
    for (const auto& c : kClicks) {
        kit.ClickCtrl(Window(), Dlg::kGrowthTitleId[c.nRow][0]);
        kit.RunFrames(1);
        EXPECT_EQ(Window().GetOption(), c.nOption);
        // At most one highlight may show, and after the unchoosing click none.
        for (int o = 0; o < Dlg::OPTIONS; ++o) EXPECT_EQ(Shown(Dlg::kHighlightId[o]), c.nOption == o + 1) << o;
    }
    kit.ClickCtrl(Window(), Dlg::IDC_NEWLIFE);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Keep the growth you chose? The old growth is lost.");
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    kit.RunFrames(1);
    const std::vector<Request> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 9742);
    EXPECT_EQ(sent[0].usChosen, 1);
    // The packet counts rows from 0, so option 3 travels as index 2.
    EXPECT_EQ(sent[0].usIndex, 2);
    EXPECT_FALSE(Window().IsWindowVisible());
    EXPECT_FALSE(GetDlgBestionMain().IsWindowVisible());
}

TEST_F(CreatureRebuildTest, NoChoiceStillSendsAndTheSuccessSaysSo) {
    Open();
    Carry();
    kit.ClickCtrl(Window(), Dlg::IDC_PORTRAIT);
    kit.Sent();
    // Called directly, past the confirm box, with no row clicked.
    Window().SendChoice();
    std::vector<Request> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    // Index 0 alone would also mean the first row; usChosen is what tells no choice from that.
    EXPECT_EQ(sent[0].usChosen, 0);
    EXPECT_EQ(sent[0].usIndex, 0);
    kit.Command(1172, 0);
    EXPECT_TRUE(Window().GetEffect().Test("EduNewLifeSuc"));
    EXPECT_EQ(testkit::LastChatLine(), "Ember Fox was rebuilt.");
    EXPECT_FALSE(Shown(Dlg::IDC_NEWLIFE));
    EXPECT_FALSE(Shown(Dlg::IDC_CANCEL));
    // Without the keeper nothing goes; hiding forgets the keeper and the creature.
    Window().ShowWindow(SW_HIDE);
    EXPECT_EQ(Window().m_idNpc, 0u);
    EXPECT_EQ(Window().GetItemId(), 0u);
    // Two refusals that return 0 and send nothing: a start without a keeper, and a choice for an
    // item id that the bag does not hold.
    EXPECT_EQ(g_objHero.SendRebuildStart(0, kCreature), 0);
    EXPECT_EQ(g_objHero.SendRebuildChoice(kKeeper, kCreature + 5, TRUE, 1), 0);
    EXPECT_TRUE(Requests().empty());
    // The confirm button of a creature that left the bag clears the window instead.
    Open();
    Carry();
    kit.ClickCtrl(Window(), Dlg::IDC_PORTRAIT);
    g_objHero.GetPackage(1)->DelItem(kCreature, TRUE);
    m_pItem = nullptr;
    kit.ClickCtrl(Window(), Dlg::IDC_NEWLIFE);
    EXPECT_FALSE(testkit::BoxShown());
    // A look of 0 shows that the window went back to its state before the start.
    EXPECT_EQ(Window().GetLook(), 0);
}

}  // namespace creature_rebuild_test
