// The relation trips in the sample client: the name list of a relation and
// its pages, the trip window's states and its return and stay buttons with
// what they send, and the return bar's warning, end and hiding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/GameUI.h"
#include "social/FriendInfo.h"
#include "tests/support/HeroStatus.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgNamePageList.h"
#include "ui/relations/DlgRelationTeleport.h"
#include "ui/relations/DlgReturnCountdown.h"

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;

// The trip window in its first state, as the main bar opens it.
CDlgRelationTeleport& OpenTrips(RelationRoad& road) {
    road.Post(599, CDlgRelationTeleport::STATE_CHOOSE);
    return GetDlgRelationTeleport();
}

// The string actions the client sent since the last take.
std::vector<uint16_t> StringActions(RelationRoad& road) {
    std::vector<uint16_t> out;
    for (const std::string& p : road.TakeSent(1015)) out.push_back(testkit::Word(p, 8));
    return out;
}

TEST(RelationTravel, TheNameListScansForFiveOnlineNamesAndPagesOnlyFromAFullPage) {
    RelationRoad road;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "Friend" + std::to_string(i);
        testkit::AddFriend(RelationPerson{static_cast<OBJID>(1001000 + i), name.c_str(), i == 6 || i == 7 || i == 11});
    }
    CDlgRelationTeleport& trips = OpenTrips(road);
    road.Click(trips, CDlgRelationTeleport::kRelationIds[0]);
    CDlgNamePageList& list = GetDlgNamePageList();
    ASSERT_TRUE(list.IsWindowVisible());
    EXPECT_EQ(list.m_staTitle.GetWindowTextString(), "Online friends");
    EXPECT_EQ(list.m_staName[0].GetWindowTextString(), "Friend6");
    EXPECT_EQ(list.m_staName[1].GetWindowTextString(), "Friend7");
    EXPECT_EQ(list.m_staName[2].GetWindowTextString(), "Friend11");
    EXPECT_EQ(list.m_staName[3].GetWindowTextString(), "");
    EXPECT_EQ(list.m_staPage.GetWindowTextString(), "1/3");
    road.Click(list, CDlgNamePageList::IDC_NEXT);
    EXPECT_EQ(list.GetPage(), 0);

    // A pick hands the name over and the window asks to confirm it.
    road.Take();
    road.Click(list, CDlgNamePageList::kNameIds[1]);
    IGameUI* pUI = GetGameUI();
    ASSERT_NE(pUI, nullptr);
    EXPECT_STREQ(pUI->GetText0(), "Friend7");
    EXPECT_EQ(trips.GetState(), CDlgRelationTeleport::STATE_CONFIRM);
    EXPECT_EQ(trips.m_staInfo3.GetWindowTextString(), "Travel to Friend7 now?");
    trips.ShowWindow(SW_HIDE);
    road.Frames();
    EXPECT_FALSE(list.IsWindowVisible());  // the trip window takes its list along
}

TEST(RelationTravel, TheFamilyAndLegionListsNeverShowTheHero) {
    RelationRoad road;
    for (const char* pszName : {"Orrel", "Varn", "Tamsin"}) {
        CFamilyMemberInfo info{};
        info.idRole = 1001100 + static_cast<OBJID>(pszName[0]);
        SafeStrCopy(info.szName, sizeof info.szName, pszName);
        g_objHero.AddFamilyMember(&info);
    }
    CDlgRelationTeleport& trips = OpenTrips(road);
    road.Take();
    road.Click(trips, CDlgRelationTeleport::kRelationIds[4]);
    // The family box asks the server for the members first.
    const std::vector<std::string> asked = road.TakeSent(2051);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(testkit::Word(asked[0], 4), 11);
    CDlgNamePageList& list = GetDlgNamePageList();
    EXPECT_EQ(list.GetType(), static_cast<unsigned>(CDlgNamePageList::TYPE_FAMILY));
    EXPECT_EQ(list.m_staName[0].GetWindowTextString(), "Orrel");
    EXPECT_EQ(list.m_staName[1].GetWindowTextString(), "Tamsin");
    EXPECT_EQ(list.m_staName[2].GetWindowTextString(), "");
    // Clicking the checked box again keeps it checked and lists again.
    road.Take();
    road.Click(trips, CDlgRelationTeleport::kRelationIds[4]);
    EXPECT_EQ(trips.m_chkRelation[4].GetCheckValue(), 1);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 598), std::vector<DWORD>{4});
    g_objHero.ClearFamilyMembers();
    trips.ShowWindow(SW_HIDE);
}

TEST(RelationTravel, AReturnIsRefusedByTheMapTheHerosStateOrABlockInEveryState) {
    const struct {
        const char* pszCase;
        void (*pSet)(bool bOn);
        const char* pszLine;
    } kCases[] = {
        {"map without trips",
         [](bool bOn) {
             CGameMap* pMap = GetGameMap();
             const unsigned long long u64 = pMap->GetFlag();
             const unsigned long long u64New = bOn ? (u64 | 0x40000000ULL) : (u64 & ~0x40000000ULL);
             pMap->SetFlag(static_cast<DWORD>(u64New), static_cast<DWORD>(u64New >> 32));
         },
         "No one can travel to a companion from this map."},
        {"status 65", [](bool bOn) { testkit::SetHeroStatusBit(65, bOn); },
         "You cannot travel to a companion in your present state."},
        {"block", [](bool bOn) { g_objHero.m_nTransferBlock = bOn ? 1 : 0; }, "Travel to a companion is blocked for now."},
    };
    for (const auto& c : kCases) {
        for (int nState : {1, 2, 3}) {
            SCOPED_TRACE(std::string(c.pszCase) + " in state " + std::to_string(nState));
            RelationRoad road;
            c.pSet(true);
            CDlgRelationTeleport& trips = GetDlgRelationTeleport();
            trips.SetState(nState);
            road.Take();
            road.Click(trips, CDlgRelationTeleport::IDC_RETURN);
            EXPECT_EQ(testkit::LastChatLine(), c.pszLine);
            EXPECT_TRUE(StringActions(road).empty());
            EXPECT_FALSE(trips.IsWindowVisible());
            c.pSet(false);
        }
    }
}

TEST(RelationTravel, ConfirmSendsTheTripAndTheReturnAndStayButtonsFollowTheState) {
    RelationRoad road;
    IGameUI* pUI = GetGameUI();
    ASSERT_NE(pUI, nullptr);
    pUI->SetText0("Alder");
    CDlgRelationTeleport& trips = GetDlgRelationTeleport();

    // State 1: stay goes back to choosing; confirm sends the trip (when allowed).
    trips.SetState(CDlgRelationTeleport::STATE_CONFIRM);
    road.Click(trips, CDlgRelationTeleport::IDC_STAY);
    EXPECT_TRUE(trips.IsChoosing());
    trips.SetState(CDlgRelationTeleport::STATE_CONFIRM);
    road.Take();
    road.Click(trips, CDlgRelationTeleport::IDC_RETURN);
    const std::vector<uint16_t> sent = StringActions(road);
    if (pUI->ShouldShowPowerHint()) {
        EXPECT_EQ(sent, std::vector<uint16_t>{211});
    } else {
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(testkit::LastChatLine(), "You cannot travel to a companion now.");
    }

    // State 2: return asks for it, stay only hides.
    trips.SetState(CDlgRelationTeleport::STATE_RETURN);
    road.Take();
    road.Click(trips, CDlgRelationTeleport::IDC_RETURN);
    EXPECT_EQ(StringActions(road), std::vector<uint16_t>{212});
    trips.SetState(CDlgRelationTeleport::STATE_RETURN);
    road.Take();
    road.Click(trips, CDlgRelationTeleport::IDC_STAY);
    EXPECT_TRUE(StringActions(road).empty());
    EXPECT_FALSE(trips.IsWindowVisible());
    EXPECT_TRUE(testkit::CommandData(road.TakeCommands(), 1641).empty());

    // State 3: stay sends the stay, hides the return bar and the window.
    trips.SetState(CDlgRelationTeleport::STATE_STAY_END);
    road.Take();
    road.Click(trips, CDlgRelationTeleport::IDC_STAY);
    EXPECT_EQ(StringActions(road), std::vector<uint16_t>{213});
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 1641), std::vector<DWORD>{0});
    EXPECT_FALSE(trips.IsWindowVisible());
}

TEST(RelationTravel, APickedNameWhileNotChoosingIsIgnored) {
    RelationRoad road;
    CDlgRelationTeleport& trips = GetDlgRelationTeleport();
    trips.ShowWindow(SW_HIDE);
    road.Post(599, 1);
    EXPECT_FALSE(trips.IsWindowVisible());
    trips.SetState(CDlgRelationTeleport::STATE_RETURN);
    road.Post(599, 1);
    EXPECT_EQ(trips.GetState(), CDlgRelationTeleport::STATE_RETURN);
    trips.ShowWindow(SW_HIDE);
}

TEST(RelationTravel, TheReturnBarWarnsAtTenSecondsAndHidesAtTheEnd) {
    RelationRoad road;
    CDlgReturnCountdown& bar = GetDlgReturnCountdown();
    road.Post(1645, 5);
    ASSERT_TRUE(bar.IsWindowVisible());
    // Five seconds are below ten: the warning comes with the first frame.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 599), std::vector<DWORD>{3});
    road.Kit().Shell().Clock().Advance(4000);
    road.Frames(1);
    EXPECT_TRUE(bar.IsWindowVisible());
    // A frame that comes long after the end still hides the bar.
    road.Kit().Shell().Clock().Advance(60000);
    road.Frames(2);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 601), std::vector<DWORD>{0});

    // 180 seconds warn at 170.
    road.Post(1640);
    road.TakeCommands();
    road.Kit().Shell().Clock().Advance(169000);
    road.Frames(1);
    EXPECT_TRUE(testkit::CommandData(road.TakeCommands(), 599).empty());
    road.Kit().Shell().Clock().Advance(1500);
    road.Frames(3);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 599), std::vector<DWORD>{3});
    // The main window's hiding tells the trip window.
    road.Post(1641);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 601), std::vector<DWORD>{0});
}

}  // namespace
