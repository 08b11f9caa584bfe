// Three small character windows reached by the main window's commands: the
// model placement's turn buttons, switching remote browsing on, and the
// luck-area name list with its delete buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "hero/LuckTerraMgr.h"
#include "tests/src/ui/main/MainPanelFixture.h"
#include "tests/support/ConfirmBox.h"
#include "ui/character/DlgModelTurnConfirm.h"
#include "ui/character/DlgNameDelList.h"
#include "ui/character/DlgRemoteBrowseConfirm.h"
#include "tests/support/HeroPurse.h"

namespace {

// Drives three dialogs the way the main window does: a posted command or a direct show opens one,
// a simulated click acts on it, and the test reads back window state, posted commands, the confirm
// box or the packets sent. Posted commands take effect when the kit pumps, so a pump stands
// between a post and the check on its result. The packet tests connect first and clear the sent
// list just before the click they measure. The hero and the luck-area manager are shared by the
// tests, so the destructor puts them back.
class SmallCharacterWindowsTest : public testkit::MainPanelFixture {
protected:
    // Each entry is a text id, a tab and the text. The delete question fills its %s with the
    // entry's name, which gives "Remove Jon?" below.
    SmallCharacterWindowsTest() : MainPanelFixture("310025\tAt most 20\n300314\tRemove %s?\n") {}
    ~SmallCharacterWindowsTest() override {
        g_objHero.EndPlacement();
        testkit::SetHeroGold(0);
        GetLuckTerraMgr()->ClearMembers();
    }
    bool Posted(DWORD dwCmd, DWORD dwData) {
        for (const auto& c : CommandsWithData())
            if (c.first == dwCmd && c.second == dwData) return true;
        return false;
    }
};

// --- the model placement ---------------------------------------------------------------

TEST_F(SmallCharacterWindowsTest, TheTurnButtonsWrapTheDirectionAndCancelEndsThePlacement) {
    g_objHero.StartModelPlacement(1007, FALSE);
    PostCmd(1070, 0);  // a placement started: the main window shows the dialog
    kit.Pump();
    CDlgModelTurnConfirm& dlg = M().m_dlgModelTurnConfirm;
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetDir(), 7);
    g_objHero.SetPlacementDir(7);
    // Directions run from 0 to 7. Left steps up, so 7 wraps to 0, and right steps down, so 0 wraps
    // back to 7.
    kit.ClickCtrl(dlg, CDlgModelTurnConfirm::IDC_TURN_LEFT);
    EXPECT_EQ(dlg.GetDir(), 0);
    kit.ClickCtrl(dlg, CDlgModelTurnConfirm::IDC_TURN_RIGHT);
    EXPECT_EQ(dlg.GetDir(), 7);
    // Without a placement the hero allows, OK keeps the dialog and the model.
    const BOOL bHadModel = g_objHero.HasPreviewRole();
    kit.ClickCtrl(dlg, CDlgModelTurnConfirm::IDC_OK);
    EXPECT_TRUE(dlg.IsWindowVisible());
    // Compared with the value taken before the click, so the check is that OK changes nothing,
    // whatever the state was.
    EXPECT_EQ(g_objHero.HasPreviewRole(), bHadModel);
    // The result is dropped on purpose: commands from the earlier clicks should not count for the
    // check on 99.
    Commands();
    kit.ClickCtrl(dlg, CDlgModelTurnConfirm::IDC_CANCEL);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_FALSE(g_objHero.HasPreviewRole());
    EXPECT_TRUE(Posted(99, 0));
}

// --- remote browsing ------------------------------------------------------------------------

TEST_F(SmallCharacterWindowsTest, RemoteBrowsingIsBoughtByTheUnitWithinTheSilver) {
    Connect();
    g_objHero.SetID(1000001);
    // Exactly enough for 20 at 10000 each. The short case further down fits the same price: 19999
    // does not cover 2.
    testkit::SetHeroGold(200000);
    CDlgRemoteBrowseConfirm& dlg = GetDlgRemoteBrowseConfirm();
    struct Case {
        const char* pszCount;
        bool bSent;
        bool bStays;
        DWORD dwSentCount;
    };
    // 20 is the highest count accepted. 21 is refused with the dialog left open, while 0 and -3
    // close it without sending.
    const Case cases[] = {{"20", true, false, 20}, {"21", false, true, 0}, {"0", false, false, 0}, {"-3", false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszCount);
        PostCmd(528, 0);
        kit.Pump();
        ASSERT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(dlg.GetPage(), CDlgRemoteBrowseConfirm::PAGE_INPUT);
        // The count starts at 1 on each opening, whatever the pass before typed.
        EXPECT_EQ(dlg.m_edtCount.GetWindowTextString(), "1");
        dlg.m_edtCount.SetWindowTextA(c.pszCount);
        Sent().Clear();
        testkit::CloseBox();
        kit.ClickCtrl(dlg, CDlgRemoteBrowseConfirm::IDC_OK);
        const std::vector<std::string> sent = Sent().OfType(1010);
        // An ASSERT, because sent[0] is read next and must exist.
        ASSERT_EQ(sent.size(), c.bSent ? 1u : 0u);
        if (c.bSent) {
            testkit::PacketReader r(sent[0]);
            r.Seek(8);
            EXPECT_EQ(r.U32(), 1000001u);
            r.Seek(16);
            EXPECT_EQ(r.U16(), c.dwSentCount);
            r.Seek(24);
            EXPECT_EQ(r.U16(), 9855);
        }
        EXPECT_EQ(dlg.IsWindowVisible() != FALSE, c.bStays);
        if (c.bStays) {
            kit.Pump();
            EXPECT_EQ(testkit::BoxText("strTextCFM"), "At most 20");
            // A refused count leaves the dialog open, so it is hidden by hand for the next pass to
            // open it afresh.
            dlg.ShowWindow(SW_HIDE);
        }
    }
    // Short of silver: the dialog hides and the main window offers to open it again.
    testkit::SetHeroGold(19999);
    PostCmd(528, 0);
    kit.Pump();
    dlg.m_edtCount.SetWindowTextA("2");
    testkit::CloseBox();
    kit.ClickCtrl(dlg, CDlgRemoteBrowseConfirm::IDC_OK);
    EXPECT_FALSE(dlg.IsWindowVisible());
    kit.Pump();
    // The box's OK carries 528, the same command that opened the dialog above.
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 528);
}

// --- the luck-area names ---------------------------------------------------------------------

TEST_F(SmallCharacterWindowsTest, TheNameListPagesByTenAndTheHerosOwnNameHasNoDelete) {
    CDlgNameDelList& dlg = M().m_dlgNameDelList;
    CLuckTerraMgr* pMgr = GetLuckTerraMgr();
    struct Case {
        int nNames;
        const char* pszPage;
    };
    // An empty list still counts as one page. The last case leaves 11 names in place for the
    // paging steps after the loop.
    for (const Case& c : {Case{0, "1/1"}, Case{10, "1/1"}, Case{11, "1/2"}}) {
        SCOPED_TRACE(c.nNames);
        pMgr->ClearMembers();
        for (int i = 0; i < c.nNames; ++i)
            pMgr->AddMember(LuckTerraMember{static_cast<DWORD>(500 + i), 0, "Name" + std::to_string(i)});
        // Hiding first makes the show a real reopening, which picks up the members just added; no
        // list event is sent here.
        dlg.ShowWindow(SW_HIDE);
        dlg.ShowWindow(SW_SHOW);
        EXPECT_EQ(dlg.m_staPage.GetWindowTextString(), c.pszPage);
        int nShown = 0;
        for (int i = 0; i < CDlgNameDelList::ROWS; ++i) nShown += dlg.m_btnDelete[i].IsWindowVisible() ? 1 : 0;
        EXPECT_EQ(nShown, std::min(c.nNames, 10));
    }
    kit.ClickCtrl(dlg, CDlgNameDelList::IDC_NEXT);
    EXPECT_EQ(dlg.m_staPage.GetWindowTextString(), "2/2");
    EXPECT_EQ(dlg.m_staName[0].GetWindowTextString(), "Name10");
    // Already on the last page, Next stays there. GetPage counts from 0, so "2/2" is page 1.
    kit.ClickCtrl(dlg, CDlgNameDelList::IDC_NEXT);
    EXPECT_EQ(dlg.GetPage(), 1);
    // A list update from the server goes back to the first page.
    pMgr->AddMember(LuckTerraMember{600, 0, g_objHero.GetName()});
    CKvDialog::BroadcastEvent(CDlgNameDelList::EVENT_LIST_CHANGED);
    EXPECT_EQ(dlg.GetPage(), 0);
    kit.ClickCtrl(dlg, CDlgNameDelList::IDC_NEXT);
    // The hero is the twelfth member, index 11, hence page 1, row 1.
    EXPECT_EQ(dlg.m_staName[1].GetWindowTextString(), g_objHero.GetName());
    EXPECT_FALSE(dlg.m_btnDelete[1].IsWindowVisible());
    EXPECT_TRUE(dlg.m_btnDelete[0].IsWindowVisible());
}

TEST_F(SmallCharacterWindowsTest, AConfirmedDeleteAsksTheServerToRemoveTheEntry) {
    Connect();
    CDlgNameDelList& dlg = M().m_dlgNameDelList;
    GetLuckTerraMgr()->AddMember(LuckTerraMember{501, 0, "Ida"});
    GetLuckTerraMgr()->AddMember(LuckTerraMember{502, 0, "Jon"});
    dlg.ShowWindow(SW_SHOW);
    // Row 1 is the second member added, Jon.
    kit.ClickCtrl(dlg, CDlgNameDelList::kDeleteIds[1]);
    kit.Pump();
    EXPECT_EQ(testkit::BoxText("strTextCFM"), "Remove Jon?");
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 902);
    Sent().Clear();
    // OK leads to command 902, and the pump lets the main window handle it before the packets are
    // read.
    testkit::Box().OnOk();
    kit.Pump();
    const std::vector<std::string> sent = Sent().OfType(2518);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 7);
}

}  // namespace
