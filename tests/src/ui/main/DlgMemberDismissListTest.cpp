// The member dismiss list as the syndicate window opens it (command 505):
// the rows of the listed members with their post titles by the list mode,
// the dismiss button after a row is chosen, and what dismiss posts by the
// hero's rank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "social/SyndicateManager.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMemberDismissList.h"

namespace {

// Opens the dismiss list through command 505, whose value is the list mode, then checks the row
// texts, the button and the commands that clicks post. List() and Syn() reach objects outside the
// fixture, so the constructor fills in three members, an empty name and rank 1000, and the
// destructor clears them again. Tests that need another name or rank set it before Open.
class MemberDismissListTest : public ::testing::Test {
protected:
    MemberDismissListTest() {
        List().ShowWindow(SW_HIDE);
        Syn().ClearListedMembers();
        Syn().AddListedMember(501, "Ann", 40);
        Syn().AddListedMember(502, "Bea", 52);
        Syn().AddListedMember(503, "Cid", 61);
        Syn().SetNameText("");
        Syn().SetRank(1000);
        // Comes last, so commands posted during the setup above can't satisfy a later check.
        kit.ClearCommands();
    }
    ~MemberDismissListTest() override {
        List().ShowWindow(SW_HIDE);
        Syn().ClearListedMembers();
        Syn().SetNameText("");
        Syn().SetRank(0);
    }
    CDlgMemberDismissList& List() { return GetDlgMemberDismissList(); }
    CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }
    void Open(DWORD dwMode) { kit.Command(505, dwMode); }
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        for (int i = 0; i < List().m_lstMembers.GetCount(); ++i) out.push_back(List().m_lstMembers.GetText(i));
        return out;
    }
    // Clicks the middle of the row. The assertion leaves only this helper, so after a failure the
    // calling test still runs on.
    void ClickRow(int nRow) {
        RECT rc{0, 0, 0, 0};
        ASSERT_TRUE(List().m_lstMembers.GetItemRect(nRow, &rc));
        kit.Shell().ClickGui((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        kit.RunFrames(1);
    }

    testkit::GalleryKit kit;
};

TEST_F(MemberDismissListTest, TheSyndicateWindowOpensItAndALeaderDismissesTheChosenMember) {
    Open(0);
    ASSERT_TRUE(List().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 171);
    // Rows have fixed columns: the name padded to 16 bytes, the number padded to 6, then the post
    // title from byte 22.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Ann             40    Member", "Bea             52    Member",
                                                "Cid             61    Member"}));
    // The member id travels as the row's item data: row 2 holds 503, and dismissing row 1 below
    // posts 502.
    EXPECT_EQ(List().m_lstMembers.GetItemData(2), 503u);
    EXPECT_FALSE(List().m_btnDismiss.IsWindowVisible());
    ClickRow(1);
    EXPECT_TRUE(List().m_btnDismiss.IsWindowVisible());
    kit.ClickCtrl(List(), CDlgMemberDismissList::IDC_DISMISS);
    EXPECT_TRUE(kit.GotCommand(496, 502));
    // A refresh hides the button until a row is chosen again.
    Open(0);
    EXPECT_FALSE(List().m_btnDismiss.IsWindowVisible());
    kit.ClickCtrl(List(), CDlgMemberDismissList::IDC_CLOSE);
    EXPECT_FALSE(List().IsWindowVisible());
}

TEST_F(MemberDismissListTest, ModeOneGivesTheNamedMemberTheHerosOwnTitle) {
    struct Case {
        const char* pszName;
        int nRank;
        DWORD dwMode;
        std::vector<std::string> posts;  // the rows' last words
    };
    // In mode 1 only the row matching the name text changes, and an empty name matches none. Mode
    // 0 ignores the name, and mode 2 lists nobody.
    const Case cases[] = {
        {"", 990, 1, {"Member", "Member", "Member"}},
        {"Bea", 990, 1, {"Member", "Elder", "Member"}},
        {"Bea", 920, 1, {"Member", "Vice leader", "Member"}},
        {"Bea", 880, 1, {"Member", "Steward", "Member"}},
        // No title for an unmapped rank: the row is left out.
        {"Bea", 1000, 1, {"Member", "Member"}},
        {"Bea", 990, 0, {"Member", "Member", "Member"}},
        {"Bea", 990, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszName) + " " + std::to_string(c.nRank) + " mode " + std::to_string(c.dwMode));
        Syn().SetNameText(c.pszName);
        Syn().SetRank(c.nRank);
        Open(c.dwMode);
        std::vector<std::string> posts;
        // Skips 16 name bytes and 6 number bytes; substr throws if a row is shorter than 22.
        for (const std::string& row : Rows()) posts.push_back(row.substr(22));
        EXPECT_EQ(posts, c.posts);
    }
}

TEST_F(MemberDismissListTest, AnyOtherRankIsRefusedWithoutAMemberId) {
    Syn().SetRank(990);
    Open(0);
    ClickRow(0);
    // Drops whatever opening and choosing posted, so both checks below concern the dismiss click
    // alone.
    kit.ClearCommands();
    kit.ClickCtrl(List(), CDlgMemberDismissList::IDC_DISMISS);
    EXPECT_TRUE(kit.GotCommand(399, 2));
    EXPECT_FALSE(kit.GotCommand(496));
}

}  // namespace
