// The team member menu of the team column and the team information window,
// and the loot bar's labels and locked equipment check, in the sample client.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgTeamInfo.h"

namespace team_member_menu_test {

using testkit::RelationRoad;

// Runs the member menu of the team column, the team information window's own menu and the loot bar
// against a team of three kept in the global hero. Each test makes its RelationRoad first, then
// fills the team with MakeTeam, opens a window and sends clicks or commands through the road
// before reading the controls. ShownEntries turns a menu's visible buttons into entry numbers from
// the top and holds them to the slot table that both windows' menus share.
constexpr OBJID kTamsin = 1003001;
constexpr OBJID kOsric = 1003002;

// A team of three: the hero leads it or Tamsin does.
void MakeTeam(bool bHeroLeads) {
    CHero& hero = g_objHero;
    hero.ClearTeam();
    const CTeamMemberInfo self = testkit::MakeTeamMember(hero.GetID(), hero.GetName());
    const CTeamMemberInfo tamsin = testkit::MakeTeamMember(kTamsin, "Tamsin");
    const CTeamMemberInfo osric = testkit::MakeTeamMember(kOsric, "Osric");
    // The order added is the team order, and the first member leads. Osric comes last in both
    // lists, so the tests can find him in the same row whether the hero leads or not.
    for (const CTeamMemberInfo& m : bHeroLeads ? std::vector<CTeamMemberInfo>{self, tamsin, osric}
                                               : std::vector<CTeamMemberInfo>{tamsin, self, osric})
        hero.AddTeamMember(m);
}

// The shown entries from the top, each at the slot it should take.
std::vector<int> ShownEntries(CDlgTeamMemberMenu& menu) {
    // Each pair is a button's height and its entry number, the button index plus one. With the
    // height first, the sort puts the topmost button first whatever its index is.
    std::vector<std::pair<int, int>> rows;
    for (int i = 0; i < 6; ++i)
        if (menu.m_btnEntry[i].IsWindowVisible()) rows.emplace_back(menu.m_btnEntry[i].GetPos().y, i + 1);
    std::sort(rows.begin(), rows.end());
    std::vector<int> out;
    const auto& slots = CDlgTeamMemberMenu::GetSlots();
    for (size_t k = 0; k < rows.size(); ++k) {
        out.push_back(rows[k].second);
        // EXPECT_LT records a failure but does not stop, so the check below is still needed to
        // keep slots[k] within the table.
        EXPECT_LT(k, slots.size());
        if (k < slots.size()) {
            EXPECT_EQ(rows[k].first, slots[k].second) << "entry " << rows[k].second;
        }
    }
    return out;
}

using E = CDlgTeamMemberMenu;

// Leading adds promote and kick, and a member already on a relation list loses the chat friend
// entry. That gives 6, 5, 4 and 3 entries. The lists are compared in order, so they also fix which
// entry moves up when another is left out.
TEST(TeamMemberMenu, TheEntriesFitTheHerosPlaceAndTheMemberAndPackFromTheTop) {
    const struct {
        bool bHeroLeads;
        bool bFriend;
        std::vector<int> entries;
    } kCases[] = {
        {true, false, {E::ENTRY_MAKE_FRIEND, E::ENTRY_VIEW, E::ENTRY_CHAT, E::ENTRY_CHAT_FRIEND, E::ENTRY_PROMOTE, E::ENTRY_KICK}},
        {true, true, {E::ENTRY_MAKE_FRIEND, E::ENTRY_VIEW, E::ENTRY_CHAT, E::ENTRY_PROMOTE, E::ENTRY_KICK}},
        {false, false, {E::ENTRY_MAKE_FRIEND, E::ENTRY_VIEW, E::ENTRY_CHAT, E::ENTRY_CHAT_FRIEND}},
        {false, true, {E::ENTRY_MAKE_FRIEND, E::ENTRY_VIEW, E::ENTRY_CHAT}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.bHeroLeads ? "leader" : "member") + (c.bFriend ? ", friend" : ""));
        RelationRoad road;
        MakeTeam(c.bHeroLeads);
        // Osric is on a relation list: a friend, or a chat friend.
        if (c.bFriend) testkit::AddChatFriend({kOsric, "Osric", TRUE});
        CDlgGroup& group = GetDlgGroup();
        group.SetGroupContain();
        group.ShowWindow(SW_SHOW);
        road.Frames();
        const int nRow = 2;  // Osric's row either way
        // The column leaves the hero out, so both hero, Tamsin, Osric and Tamsin, hero, Osric put
        // Tamsin in row 1 and Osric in row 2.
        ASSERT_EQ(group.GetRowMemberId(nRow), kOsric);
        group.OpenMemberMenu(nRow);
        road.Frames();
        ASSERT_TRUE(group.m_dlgMemberMenu.IsWindowVisible());
        EXPECT_EQ(ShownEntries(group.m_dlgMemberMenu), c.entries);
        EXPECT_EQ(group.m_dlgMemberMenu.GetVisibleCount(), static_cast<int>(c.entries.size()));
    }
}

TEST(TeamMemberMenu, TheTeamInformationsMenuPacksIntoTheSameSlotsForItsLinesMember) {
    RelationRoad road;
    MakeTeam(true);
    // Only Tamsin is on a relation list, so of the two lines hers must show 5 entries and Osric's
    // all 6. Here it is the friend list, where the column's test uses the chat friends.
    testkit::AddFriend({kTamsin, "Tamsin", TRUE});
    road.Post(42, 100);
    CDlgTeamInfo& info = GetDlgTeamInfo();
    ASSERT_TRUE(info.IsWindowVisible());
    ASSERT_FALSE(CDlgTeamMemberMenu::GetSlots().empty());
    for (int nLine = 1; nLine <= 2; ++nLine) {
        const OBJID idMember = info.GetLineMember(nLine);
        ASSERT_NE(idMember, 0u);
        road.Click(info, 1182 + nLine - 1);
        ASSERT_TRUE(info.m_dlgMemberMenu.IsWindowVisible()) << nLine;
        const std::vector<int> entries = ShownEntries(info.m_dlgMemberMenu);
        const bool bChatFriend = std::count(entries.begin(), entries.end(), E::ENTRY_CHAT_FRIEND) > 0;
        EXPECT_EQ(bChatFriend, idMember != kTamsin) << nLine;
        EXPECT_EQ(entries.size(), bChatFriend ? 6u : 5u) << nLine;
        // Hidden again so that the next line's visibility check proves that its own click opened
        // the menu.
        info.m_dlgMemberMenu.ShowWindow(SW_HIDE);
    }
}

TEST(TeamLootBar, TheLabelsNameTheKindsAndTheLockedEquipmentCheckSaysWhy) {
    RelationRoad road;
    // Tamsin leads here. The hero must be a plain member, or the checks would not be locked.
    MakeTeam(false);
    road.Post(42, 100);
    CDlgTeamInfo& info = GetDlgTeamInfo();
    road.Click(info, CDlgTeamInfo::IDC_LOOT);
    CDlgTeamLootBar& bar = info.m_dlgLootBar;
    ASSERT_TRUE(bar.IsWindowVisible());
    const struct {
        int nLabelId;
        const char* pszText;
    } kLabels[] = {{1922, "Money"}, {1924, "Creatures"}, {1923, "Gems"}, {1925, "Equipment"}, {1926, "Other"}};
    for (const auto& l : kLabels) {
        CJxCtrl* pLabel = bar.GetCtrl(l.nLabelId);
        ASSERT_NE(pLabel, nullptr);
        EXPECT_EQ(pLabel->GetWindowTextString(), l.pszText);
    }
    // A member's checks are locked: the equipment one tells why, nothing is posted.
    CKvCheck* pEquipment = bar.GetCheck(CDlgTeamLootBar::KIND_EQUIPMENT);
    ASSERT_FALSE(pEquipment->IsWindowEnabled());
    // Kept before the click, so the test holds whichever value the check starts with.
    const int nBefore = pEquipment->GetCheckValue();
    // Drops what was recorded while the window opened, so the sent messages looked at below come
    // from the click alone.
    road.Take();
    road.Click(bar, 1097);
    EXPECT_EQ(testkit::LastChatLine(), GameText(61167));
    EXPECT_EQ(pEquipment->GetCheckValue(), nBefore);
    EXPECT_TRUE(road.TakeSent(1023).empty());
    // The other locked checks stay silent.
    const std::string last = testkit::LastChatLine();
    road.Click(bar, 1095);
    EXPECT_EQ(testkit::LastChatLine(), last);
}

}  // namespace team_member_menu_test
