// The corps alliances window: the allied and enemy syndicates it lists, the
// leader's buttons, what a chosen syndicate asks of the server, and the
// refusal while the hero is at war.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "role/RoleStatus.h"
#include "social/SyndicateManager.h"
#include "tests/support/DialogControls.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/src/ui/organisation/CorpsFixture.h"
#include "ui/organisation/DlgCorpsAlliance.h"
#include "ui/organisation/DlgSyndicate.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace corpsalliancetest {

// Drives the real syndicate window through a test kit and checks what its alliance page shows,
// sends and posts. The fixture fills the hero's relation lists, opens the page by command and
// click, then reads rows, button visibility, outgoing packets and commands back. The hero, the
// chat manager and the dialog are reached as shared objects that outlive a single test, so setup
// and teardown put them back to a neutral state. Sent packets and posted commands pile up in the
// kit, so a test discards the old ones before the click it wants to judge.
constexpr DWORD kSynId = 900003;

// Value-initialised first, so fields not set here stay zero; a name longer than szName is cut to
// fit and still terminated.
CSyndicateManager::SynRelationInfo Entry(DWORD idSyn, const char* pszName, DWORD dwMembers) {
    CSyndicateManager::SynRelationInfo entry{};
    entry.idSyn = idSyn;
    std::snprintf(entry.szName, sizeof entry.szName, "%s", pszName);
    entry.dwValue = dwMembers;
    return entry;
}

class CorpsAllianceTest : public ::testing::Test {
protected:
    void SetUp() override { g_objChatMsgManager.ClearLines(1); }
    // Clears all four lists, own and visited, allies and enemies, because a leftover row would
    // show up in the next test's exact comparisons.
    void TearDown() override {
        for (int nWhose = 0; nWhose < 2; ++nWhose)
            for (int nList = 0; nList < 2; ++nList) Syn().GetRelationList(nWhose, nList).clear();
        Syn().SetSynId(0);
        Syn().SetRank(0);
        Dlg().ShowWindow(SW_HIDE);
        g_objHero.ClearStatus(StatusMask(65));
        g_objChatMsgManager.ClearLines(1);
    }
    CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }
    CDlgSyndicate& Dlg() { return GetDlgSyndicate(); }
    CDlgCorpsAlliance& Page() { return Dlg().m_dlgCorpsAlliance; }
    // The hero's corps with two allies and an enemy, the syndicate window on its diplomacy tab.
    void OpenDiplomacy(int nRank) {
        corpskit::JoinCorps(kSynId, nRank);
        // An owner is set only when there is none, so an id already present is kept.
        if (Syn().GetOwnerId() == 0) Syn().SetOwnerId(g_objHero.GetID());
        // First index 0 is the hero's own corps and 1 a visited one; second index 0 is allies and
        // 1 enemies. "Lost" has id 0 on purpose, for the click that must send no query.
        Syn().GetRelationList(0, 0) = {Entry(910001, "Thorn", 42), Entry(0, "Lost", 3)};
        Syn().GetRelationList(0, 1) = {Entry(910002, "Ravens", 77)};
        kit.Command(4205);
        kit.RunFrames(1);
        kit.ClickCtrl(Dlg(), 1623);
        kit.RunFrames(1);
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Page().IsWindowVisible());
    }
    bool Shown(int nCtrl) { return testkit::CtrlShown(Page(), nCtrl); }
    // A control that is missing or is not a CJxList gives an empty vector, just as an empty list
    // does.
    std::vector<std::string> Rows(int nList) {
        std::vector<std::string> out;
        CJxList* pList = dynamic_cast<CJxList*>(Page().GetCtrl(nList));
        for (int i = 0; pList && i < pList->GetCount(); ++i) out.emplace_back(pList->GetText(i));
        return out;
    }
    // Clicks the middle of the row's rectangle, then runs a frame before the caller looks at the
    // result.
    void ClickRow(int nList, int nRow) {
        CJxList* pList = dynamic_cast<CJxList*>(Page().GetCtrl(nList));
        RECT rc{0, 0, 0, 0};
        ASSERT_TRUE(pList && pList->GetItemRect(nRow, &rc)) << nList << " " << nRow;
        kit.ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
        kit.RunFrames(1);
    }
    // The syndicate ids the client asked about (action 9598).
    std::vector<DWORD> Queried() {
        std::vector<DWORD> out;
        for (const std::string& p : kit.Sent(1010)) {
            testkit::PacketReader r(p);
            r.Seek(24);
            // The action at offset 24 is read first to filter, then the reader goes back to offset
            // 20 for the id.
            if (r.U16() != 9598) continue;
            r.Seek(20);
            out.push_back(r.U32());
        }
        return out;
    }
    // Builds the expected row text: two left-aligned columns of 16, so "Thorn" gets 11 spaces
    // after it and 42 gets 14, 32 characters in all.
    static std::string Line(const char* pszName, int nMembers) {
        char sz[64];
        std::snprintf(sz, sizeof sz, "%-16s%-16d", pszName, nMembers);
        return sz;
    }

    testkit::GalleryKit kit;
};

TEST_F(CorpsAllianceTest, TheListsShowEachSyndicateAndOnlyTheLeaderGetsTheButtons) {
    // Rank 1000 is the leader and 990 a member who isn't; the lists must read the same for both.
    for (int nRank : {1000, 990}) {
        OpenDiplomacy(nRank);
        EXPECT_EQ(Rows(CDlgCorpsAlliance::IDC_ALLIES), (std::vector<std::string>{Line("Thorn", 42), Line("Lost", 3)}));
        EXPECT_EQ(Rows(CDlgCorpsAlliance::IDC_ENEMIES), (std::vector<std::string>{Line("Ravens", 77)}));
        EXPECT_EQ(nRank == 1000, Shown(CDlgCorpsAlliance::IDC_FOUND)) << nRank;
        EXPECT_EQ(nRank == 1000, Shown(CDlgCorpsAlliance::IDC_ENMITY)) << nRank;
        for (int id : {CDlgCorpsAlliance::IDC_DISSOLVE_ALLY, CDlgCorpsAlliance::IDC_MAKE_PEACE,
                       CDlgCorpsAlliance::IDC_DISSOLVE, CDlgCorpsAlliance::IDC_SCOUT, CDlgCorpsAlliance::IDC_CLOSE})
            EXPECT_FALSE(Shown(id)) << nRank << " " << id;
        // Hidden so that the second pass opens the window afresh under the other rank.
        Dlg().ShowWindow(SW_HIDE);
    }
    // A visited corps: its own lists, no buttons even for a leader.
    OpenDiplomacy(1000);
    Syn().GetRelationList(1, 0) = {Entry(920001, "Gulls", 12)};
    // Switches the page to the visited corps' lists; its enemy list was never filled, hence the
    // empty check below.
    Page().Fill(1);
    EXPECT_EQ(Rows(CDlgCorpsAlliance::IDC_ALLIES), (std::vector<std::string>{Line("Gulls", 12)}));
    EXPECT_TRUE(Rows(CDlgCorpsAlliance::IDC_ENEMIES).empty());
    EXPECT_FALSE(Shown(CDlgCorpsAlliance::IDC_FOUND));
    EXPECT_FALSE(Shown(CDlgCorpsAlliance::IDC_ENMITY));
}

TEST_F(CorpsAllianceTest, AChosenSyndicateIsAskedForAndTheLeaderMayDissolveOrMakePeace) {
    OpenDiplomacy(1000);
    // Throws away the packets sent while opening, so Queried sees just those from the click.
    kit.Sent();
    ClickRow(CDlgCorpsAlliance::IDC_ALLIES, 0);
    EXPECT_EQ(Queried(), (std::vector<DWORD>{910001}));
    EXPECT_EQ(Page().GetSelectedList(), CDlgCorpsAlliance::LIST_ALLIES);
    EXPECT_EQ(Page().GetSelectedName(), "Thorn");
    // An entry without a syndicate id asks nothing and keeps the name chosen before.
    ClickRow(CDlgCorpsAlliance::IDC_ALLIES, 1);
    EXPECT_TRUE(Queried().empty());
    EXPECT_EQ(Page().GetSelectedName(), "Thorn");
    // The syndicate's details came: the dissolve button for the ally.
    Page().RefreshSelection();
    EXPECT_TRUE(Shown(CDlgCorpsAlliance::IDC_DISSOLVE_ALLY));
    kit.ClearCommands();
    kit.ClickCtrl(Page(), CDlgCorpsAlliance::IDC_DISSOLVE_ALLY);
    // The second value tells the two cases apart: 0 for dissolving an alliance, 1 for making
    // peace.
    EXPECT_TRUE(kit.GotCommand(389, 0));
    testkit::CloseBox();

    ClickRow(CDlgCorpsAlliance::IDC_ENEMIES, 0);
    EXPECT_EQ(Queried(), (std::vector<DWORD>{910002}));
    Page().RefreshSelection();
    EXPECT_TRUE(Shown(CDlgCorpsAlliance::IDC_MAKE_PEACE));
    EXPECT_FALSE(Shown(CDlgCorpsAlliance::IDC_DISSOLVE_ALLY));
    kit.ClearCommands();
    kit.ClickCtrl(Page(), CDlgCorpsAlliance::IDC_MAKE_PEACE);
    EXPECT_TRUE(kit.GotCommand(389, 1));
    testkit::CloseBox();
}

TEST_F(CorpsAllianceTest, AtWarTheLeaderIsToldAndNothingIsAsked) {
    OpenDiplomacy(1000);
    // Set once the page is already open, so the refusal is tested on the button and not on opening
    // the window.
    g_objHero.AddStatus(StatusMask(65));
    kit.ClearCommands();
    kit.ClickCtrl(Page(), CDlgCorpsAlliance::IDC_FOUND);
    EXPECT_FALSE(kit.GotCommand(162));
    EXPECT_TRUE(Page().IsWindowVisible());
    const std::vector<std::string> lines = testkit::ChatLineTexts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), GameText(160253));
    // The same click now goes through and closes the page, which shows that the status alone held
    // it back.
    g_objHero.ClearStatus(StatusMask(65));
    kit.ClickCtrl(Page(), CDlgCorpsAlliance::IDC_FOUND);
    EXPECT_TRUE(kit.GotCommand(162, 0));
    EXPECT_FALSE(Page().IsWindowVisible());
}

}  // namespace corpsalliancetest
