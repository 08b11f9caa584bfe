// The player context menu of the target head portrait in the sample client:
// which entries show and with which look, how they close up in the
// configured order, and the choice posted to the portrait.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/RoleStatus.h"
#include "social/SyndicateManager.h"
#include "tests/support/RelationKit.h"
#include "ui/character/DlgHeads.h"
#include "ui/relations/DlgPlayerMenu.h"

namespace player_menu_test {

using testkit::RelationRoad;

// The chat friend and friend records below reuse this id, so that they mean the same player as the
// portrait.
constexpr OBJID kTargetId = 1000321;
// The control ids by entry index, which is the index the shown lists use. They follow no numeric
// order, so a click has to go through this table: entry 9, cancel, is 1974.
const int kIds[CDlgPlayerMenu::ITEM_AMOUNT] = {5471, 5472, 5473, 5474, 5475, 5476, 1970, 1973, 1192, 1974};

// The sample's client strings with the menu's configuration lines over them.
testkit::GalleryKitSetup MenuSetup(const std::string& strLines) {
    testkit::GalleryKitSetup setup;
    // The lines are captured by value because the function object is returned inside the setup and
    // used after this call, when the caller's string may be gone.
    setup.prepare = [strLines](testkit::ClientFolder& folder) {
        // The sample's own lines of the numbers given make way.
        auto numberOf = [](const std::string& line) { return line.substr(0, line.find('\t')); };
        std::set<std::string> given;
        std::istringstream lines(strLines);
        // Collects the numbers to be replaced: "340012\t6\n340013\t-2 -3\n" gives 340012 and
        // 340013. With no lines the set is empty and the whole table is kept.
        for (std::string line; std::getline(lines, line);) given.insert(numberOf(line));
        std::istringstream in(folder.Read("data/clientdata/57.tsv"));
        std::string table;
        for (std::string line; std::getline(in, line);)
            if (!given.count(numberOf(line))) table += line + "\n";
        // Each kept line was written back with a line break, so the added lines start on a line of
        // their own even if the file did not end with one.
        folder.Write("data/clientdata/57.tsv", table + strLines);
    };
    return setup;
}

// A player stands beside the hero; the hero selects it and right-clicks its portrait.
struct MenuRoad {
    // The strings go in with the road's construction, so a test that wants other strings needs a
    // new MenuRoad.
    explicit MenuRoad(const std::string& strLines = "") : road(MenuSetup(strLines)) {
        pTarget = road.Kit().AddPlayer(kTargetId, "Mira", 22, 20);
        pTarget->SetLevel(30);
        // Command 4301 selects the player. The frames after it let the portrait take the target
        // before a test right-clicks it.
        PostCmd(4301, kTargetId);
        road.Frames();
    }
    CDlgPlayerMenu& Menu() { return GetDlgTargetHead().m_dlgMenu; }
    // This is a toggle: a second call closes the menu.
    void Open() {
        road.RightClick(GetDlgTargetHead(), CDlgTargetHead::IDC_NAME);
        road.Frames();
    }
    // The shown entries from the top.
    std::vector<int> Shown() {
        // Pairs of height and index sort by height first, so the result is the order seen on
        // screen, whatever the entries' indexes are. Hidden entries are left out, as they may
        // still have a position.
        std::vector<std::pair<int, int>> rows;
        for (int i = 0; i < CDlgPlayerMenu::ITEM_AMOUNT; ++i)
            if (Menu().m_btnItem[i].IsWindowVisible()) rows.emplace_back(Menu().m_btnItem[i].GetPos().y, i);
        std::sort(rows.begin(), rows.end());
        std::vector<int> out;
        for (const auto& row : rows) out.push_back(row.second);
        return out;
    }
    bool IsShown(int nIndex) { return Menu().m_btnItem[nIndex].IsWindowVisible() != FALSE; }
    RelationRoad road;
    CPlayer* pTarget = nullptr;
};

// With entries 6, 7 and 8 hidden, the cancel entry 9 must close up to the seventh slot, while
// entry 5 above the gap stays in its own.
TEST(PlayerMenu, ARightClickOnThePortraitOpensTheMenuWithTheEntriesThatFit) {
    MenuRoad r;
    r.Open();
    CDlgPlayerMenu& menu = r.Menu();
    ASSERT_TRUE(menu.IsWindowVisible());
    // No team, syndicate or family on either side: the invitations stay hidden.
    EXPECT_EQ(r.Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 9}));
    EXPECT_EQ(menu.GetVisibleCount(), 7);
    // The entries take the template's slots from the top, its spacing kept.
    const auto& slots = menu.GetItemSlots();
    ASSERT_EQ(slots.size(), 10u);
    EXPECT_EQ(menu.m_btnItem[9].GetPos().y, slots[6].second);
    EXPECT_EQ(menu.m_btnItem[5].GetPos().y, slots[5].second);
    EXPECT_EQ(menu.GetRowHeight(), 24);
    // The sample's background extra height.
    EXPECT_EQ(menu.GetBgExtra().cy, 8);
    // A second right click closes it.
    r.Open();
    EXPECT_FALSE(menu.IsWindowVisible());
}

// String 340014 switches entries on or off by index, 340011 gives their order from the top, and
// both need all ten numbers. In "9 10 0 2 3 4 5 6 7 8" the second place holds 10, which is no
// entry, so it falls back to its own position, 1. With 6, 7 and 8 hidden for lack of a team,
// syndicate or family, 9 1 0 2 3 4 5 remain.
TEST(PlayerMenu, TheConfigurationStringsChooseAndOrderTheEntries) {
    const struct {
        const char* pszLines;
        std::vector<int> shown;  // from the top
    } kCases[] = {
        // Trade never shows: private chat and the rest move up by one slot.
        {"340014\t1 1 0 1 1 1 1 1 1 1\n", {0, 1, 3, 4, 5, 9}},
        // Nine numbers are ignored whole.
        {"340014\t1 1 0 1 1 1 1 1 1\n", {0, 1, 2, 3, 4, 5, 9}},
        {"340014\t0 0 0 0 0 0 0 0 0 0\n", {}},
        // Cancel first; 10 keeps its position's default (1), and so does -1 (0).
        {"340011\t9 10 0 2 3 4 5 6 7 8\n", {9, 1, 0, 2, 3, 4, 5}},
        {"340011\t-1 1 2 3 4 5 6 7 8 9\n", {0, 1, 2, 3, 4, 5, 9}},
        {"340011\t9 8 7 6 5 4 3 2 1\n", {0, 1, 2, 3, 4, 5, 9}},
    };
    for (const auto& c : kCases) {
        MenuRoad r(c.pszLines);
        r.Open();
        EXPECT_EQ(r.Shown(), c.shown) << c.pszLines;
        EXPECT_EQ(r.Menu().GetVisibleCount(), static_cast<int>(c.shown.size())) << c.pszLines;
        const auto& slots = r.Menu().GetItemSlots();
        // The entry shown at place k must sit in template slot k, so neither a hidden entry nor a
        // changed order may leave a gap.
        for (size_t k = 0; k < c.shown.size(); ++k)
            EXPECT_EQ(r.Menu().m_btnItem[c.shown[k]].GetPos().y, slots[k].second) << c.pszLines << " slot " << k;
    }
    // Trade hidden: private chat takes trade's template place.
    MenuRoad r("340014\t1 1 0 1 1 1 1 1 1 1\n");
    r.Open();
    EXPECT_EQ(r.Menu().m_btnItem[3].GetPos().y, r.Menu().GetItemSlots()[2].second);
    // An entry switched off by the strings has a state of its own, apart from one hidden for the
    // moment by the game's situation.
    EXPECT_EQ(r.Menu().GetItemState(2), CDlgPlayerMenu::STATE_NEVER);
    // The background strings: both numbers or none.
    MenuRoad bg("340012\t6\n340013\t-2 -3\n");
    // The single number 6 is dropped whole: the width does not become 6, and the height is 0, not
    // the sample's 8, because that line was replaced. The offset has both numbers, and negative
    // ones count.
    EXPECT_EQ(bg.Menu().GetBgExtra().cx, 0);
    EXPECT_EQ(bg.Menu().GetBgExtra().cy, 0);
    EXPECT_EQ(bg.Menu().GetBgOffset().x, -2);
    EXPECT_EQ(bg.Menu().GetBgOffset().y, -3);
}

// The menu stays open throughout. Changes in the lists must reach entry 5 by the running frames
// alone, without a new opening or a call to Refresh.
TEST(PlayerMenu, TheChatFriendEntryFollowsTheFriendAndRelationLists) {
    MenuRoad r;
    r.Open();
    EXPECT_EQ(r.Menu().GetItemState(5), CDlgPlayerMenu::STATE_LOOK1);
    testkit::AddChatFriend({kTargetId, "Mira", TRUE});
    r.road.Frames();
    EXPECT_TRUE(r.IsShown(5));
    EXPECT_EQ(r.Menu().GetItemState(5), CDlgPlayerMenu::STATE_LOOK2);
    // A friend never sees it, also when the relation record stays.
    testkit::AddFriend({kTargetId, "Mira", TRUE});
    // The chat friend record from above is still in its list here, so the friend list has to be
    // asked first.
    r.road.Frames();
    EXPECT_FALSE(r.IsShown(5));
}

// Entry 6 has two meanings: the first look invites a player without a team when the hero leads
// one, the second asks to join when the target leads. If neither fits, it is hidden.
TEST(PlayerMenu, TheTeamEntryInvitesOrAsksToJoin) {
    const struct {
        bool bHeroLeads;
        BYTE ucTargetFlag;
        bool bTargetLeads;
        int nState;  // -1 hidden
    } kCases[] = {
        {true, 0, false, CDlgPlayerMenu::STATE_LOOK1},
        {true, 1, false, -1},
        {false, 0, true, CDlgPlayerMenu::STATE_LOOK2},
        {false, 0, false, -1},
    };
    for (const auto& c : kCases) {
        MenuRoad r;
        if (c.bHeroLeads) {
            // The hero goes in first and Osric second, which makes the team one that the hero
            // leads.
            g_objHero.AddTeamMember(testkit::MakeTeamMember(g_objHero.GetID(), g_objHero.GetName()));
            g_objHero.AddTeamMember(testkit::MakeTeamMember(1001001, "Osric"));
        }
        r.pTarget->SetTeamFlag(c.ucTargetFlag);
        // Status 64 is what marks the target as a team leader; the team flag alone stays 0 in that
        // case.
        if (c.bTargetLeads) r.pTarget->AddStatus(StatusMask(64));
        r.Open();
        const std::string label = std::to_string(c.bHeroLeads) + "/" + std::to_string(c.ucTargetFlag) + "/" +
                                  std::to_string(c.bTargetLeads);
        EXPECT_EQ(r.IsShown(6), c.nState >= 0) << label;
        // The look matters only for a shown entry, so the hidden cases compare visibility alone.
        if (c.nState >= 0) {
            EXPECT_EQ(r.Menu().GetItemState(6), c.nState) << label;
        }
    }
}

// One side must have a group and the other none; if both have one, the entry is hidden whatever
// the ranks. The two scales run in opposite directions: a syndicate rank must be at least 880, so
// 879 fails, while a family rank must be at most 100, so 101 fails.
TEST(PlayerMenu, TheSyndicateAndFamilyEntriesFollowTheRanks) {
    const struct {
        OBJID idOwnSyn;
        int nOwnRank;
        OBJID idTheirSyn;
        int nTheirRank;
        int nState;  // -1 hidden
    } kSyndicate[] = {
        {11, 880, 0, 0, CDlgPlayerMenu::STATE_LOOK1},
        {11, 879, 0, 0, -1},
        {11, 1000, 12, 100, -1},
        {0, 0, 12, 880, CDlgPlayerMenu::STATE_LOOK2},
        {0, 0, 12, 879, -1},
        {11, 879, 12, 1000, -1},
    };
    for (const auto& c : kSyndicate) {
        MenuRoad r;
        g_objHero.GetSynMgr()->SetSynId(c.idOwnSyn);
        g_objHero.GetSynMgr()->SetRank(c.nOwnRank);
        r.pTarget->GetSynMgr()->SetSynId(c.idTheirSyn);
        r.pTarget->GetSynMgr()->SetRank(c.nTheirRank);
        r.Open();
        EXPECT_EQ(r.IsShown(7), c.nState >= 0) << c.nOwnRank << " " << c.nTheirRank;
        if (c.nState >= 0) {
            EXPECT_EQ(r.Menu().GetItemState(7), c.nState) << c.nOwnRank << " " << c.nTheirRank;
        }
        // The hero is global and outlives the road, so the syndicate is cleared before the next
        // case.
        g_objHero.GetSynMgr()->SetSynId(0);
        g_objHero.GetSynMgr()->SetRank(0);
    }
    const struct {
        DWORD idOwnFamily;
        int nOwnRank;
        OBJID idTheirFamily;
        int nTheirRank;
        int nState;
    } kFamily[] = {
        {21, 100, 0, 0, CDlgPlayerMenu::STATE_LOOK1},
        {21, 101, 0, 0, -1},
        {21, 100, 22, 10, -1},
        {0, 0, 22, 100, CDlgPlayerMenu::STATE_LOOK2},
        {0, 0, 22, 101, -1},
    };
    for (const auto& c : kFamily) {
        MenuRoad r;
        g_objHero.GetFamily().idFamily = c.idOwnFamily;
        g_objHero.GetFamily().nFamilyRank = c.nOwnRank;
        // The target's family is set through SetSyndicate on the player itself, while its
        // syndicate above goes through GetSynMgr. The hero's family is a record of its own.
        r.pTarget->SetSyndicate(c.idTheirFamily, c.nTheirRank);
        r.Open();
        EXPECT_EQ(r.IsShown(8), c.nState >= 0) << c.nOwnRank << " " << c.nTheirRank;
        if (c.nState >= 0) {
            EXPECT_EQ(r.Menu().GetItemState(8), c.nState) << c.nOwnRank << " " << c.nTheirRank;
        }
        g_objHero.GetFamily().idFamily = 0;
        g_objHero.GetFamily().nFamilyRank = 0;
    }
}

// The hero leads a team and has rank 1000, so entries 6 and 7 show at first; 8 does not, as he has
// no family. Once the player is deleted, both invitations must go, while the entries that do not
// need the player on the map stay.
TEST(PlayerMenu, ATargetOutOfTheMapHidesOnlyTheInvitations) {
    MenuRoad r;
    g_objHero.AddTeamMember(testkit::MakeTeamMember(g_objHero.GetID(), g_objHero.GetName()));
    g_objHero.AddTeamMember(testkit::MakeTeamMember(1001001, "Osric"));
    g_objHero.GetSynMgr()->SetSynId(11);
    g_objHero.GetSynMgr()->SetRank(1000);
    r.Open();
    EXPECT_EQ(r.Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9}));
    ASSERT_TRUE(GetPlayerSet().DelPlayer(kTargetId, TRUE, TRUE));
    r.Menu().Refresh();
    EXPECT_EQ(r.Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 9}));
    EXPECT_EQ(r.Menu().GetVisibleCount(), 7);
    g_objHero.GetSynMgr()->SetSynId(0);
    g_objHero.GetSynMgr()->SetRank(0);
}

// A click on cancel has to travel from the menu to the portrait. The menu hides itself, and the
// portrait then drops its target and disappears too, which shows that the choice arrived.
TEST(PlayerMenu, AChosenEntryGoesToThePortraitAndTheMenuHides) {
    MenuRoad r;
    r.Open();
    ASSERT_TRUE(GetDlgTargetHead().IsMenuOpen());
    // Cancel selection (918, 9): the portrait drops its selection.
    r.road.Click(r.Menu(), kIds[9]);
    EXPECT_FALSE(r.Menu().IsWindowVisible());
    EXPECT_FALSE(GetDlgTargetHead().IsMenuOpen());
    EXPECT_FALSE(GetDlgTargetHead().IsWindowVisible());
}

TEST(PlayerMenu, SetItemLookRefusesBadIndexesLooksAndHiddenEntries) {
    MenuRoad r;
    r.Open();
    CDlgPlayerMenu& menu = r.Menu();
    // Ten entries make 0 to 9 the valid indexes, and the looks are 1 and 2. Each of these three
    // calls breaks one of the limits and must change nothing, so every state is still 1
    // afterwards.
    menu.SetItemLook(10, 2);
    menu.SetItemLook(-1, 2);
    menu.SetItemLook(3, 3);
    for (int i = 0; i < CDlgPlayerMenu::ITEM_AMOUNT; ++i) EXPECT_EQ(menu.GetItemState(i), 1) << i;
    menu.SetItemLook(6, 2);  // hidden: no team
    EXPECT_FALSE(r.IsShown(6));
    EXPECT_EQ(menu.GetItemState(6), 1);
    // The same look on a visible entry is accepted, so the refusal above was due to the entry
    // being hidden.
    menu.SetItemLook(3, 2);
    EXPECT_EQ(menu.GetItemState(3), 2);
}

}  // namespace player_menu_test
