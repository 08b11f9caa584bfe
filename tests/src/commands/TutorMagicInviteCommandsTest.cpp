// Commands of the second dispatcher for the tutor's contribution counter,
// the magic kept until a throw ends, the player card's mark and the reset of
// the invitation marks, posted to the sample client as the game posts them.
#include <gtest/gtest.h>

#include <string>

#include "hero/Hero.h"
#include "platform/partners/PartnerCalls.h"
#include "social/FriendInfo.h"
#include "social/InvitationList.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/relations/DlgPendingInviteList.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/tasks/TaskDialogs.h"

namespace {

// Each entry of the text table is an id, a tab, the text and a line end. The %.2f stays in the
// text because the command fills in the contribution, so the expected messages below show its
// rounding as well.
testkit::GalleryKitSetup TutorMagicTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "290047\tYour students gave %.2f\n";
    return setup;
}

class TutorMagicInviteCommandsTest : public ::testing::Test {
protected:
    TutorMagicInviteCommandsTest() : kit(TutorMagicTexts()) {}
    // The tutor and the hero are global and outlive the fixture, so what the tests put into them
    // is taken out here. The body runs before the member kit is destroyed, while the sample client
    // still exists.
    ~TutorMagicInviteCommandsTest() override {
        testkit::CloseBox();
        GetTutor()->SetTimeCounter(0);
        GetTutor()->ClearSect();
        // A set value of 0 with type -1 is the empty record, the same pair a cast leaves behind.
        g_objHero.SetPendingMagic(0, -1, 0, 0, 0);
        g_objHero.ClearFriendLists();
    }
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        kit.Command(dwCmd, dwData);
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit;
};

// The box shows the counter divided by 6000 with two decimals: 30000 gives 5.00, and 100 gives
// 0.0167, shown as 0.02. 0x80000000 is 2147483648 and gives 357913.94; read as a signed number it
// would come out negative.
TEST_F(TutorMagicInviteCommandsTest, TheContributionCounterShowsInSixThousandths) {
    const struct {
        DWORD dwCounter;
        const char* pszBox;
    } kCases[] = {
        {0, "Your students gave 0.00"},
        {30000, "Your students gave 5.00"},
        {100, "Your students gave 0.02"},
        // Read unsigned: the top bit is no sign.
        {0x80000000u, "Your students gave 357913.94"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwCounter);
        GetTutor()->SetTimeCounter(c.dwCounter);
        Post(3918);
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), c.pszBox);
        // Closed in each round, so that the next case can't pass on the box of the one before.
        testkit::CloseBox();
    }
}

// A cast needs both a set value of 1 and a type other than -1; with either missing, the record
// keeps its values. The busy state ends in all three cases, cast or not.
TEST_F(TutorMagicInviteCommandsTest, AThrowsEndCastsTheKeptMagicOnceAndEndsTheBusyState) {
    const struct {
        int nSet, nType;
        bool bCast;
    } kCases[] = {{1, 5, true}, {0, 5, false}, {1, -1, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nSet << " " << c.nType);
        // The hero is made busy anew for each case, with a large value, so that the end seen below
        // comes from 3967 and not from the busy time running out.
        g_objHero.StartMagicBusy(100000);
        g_objHero.SetPendingMagic(c.nSet, c.nType, 1, 0, 0);
        Post(3967);
        EXPECT_FALSE(g_objHero.IsMagicBusy());
        const CHero::CPendingMagic& kept = g_objHero.GetPendingMagic();
        // A cast takes the record; otherwise it stays as it was.
        EXPECT_EQ(kept.nSet, c.bCast ? 0 : c.nSet);
        EXPECT_EQ(kept.nType, c.bCast ? -1 : c.nType);
    }
}

TEST_F(TutorMagicInviteCommandsTest, TheCardMarkTakesOnlyZeroOrOne) {
    platform::partners::ResetForTest();
    // The 2 stands between the two valid values, so the expected list shows that it makes no call
    // of its own and is not taken as 1 either.
    for (DWORD d : {1u, 2u, 0u}) Post(3969, d);
    std::vector<std::string> marks;
    // rfind with position 0 matches only at the start of the text, so this keeps the card mark
    // calls and passes over other calls to the partner.
    for (const std::string& call : platform::partners::PartnerCalls())
        if (call.rfind("Chater SetCardMark", 0) == 0) marks.push_back(call);
    EXPECT_EQ(marks, (std::vector<std::string>{"Chater SetCardMark 1", "Chater SetCardMark 0"}));
}

TEST_F(TutorMagicInviteCommandsTest, TheInvitationResetClosesThePromptsAndDropsEveryMark) {
    CFriendInfo* pFriend = new CFriendInfo;
    pFriend->id = 501;
    pFriend->inviteMark = 1;
    ASSERT_TRUE(g_objHero.AddFriendRecord(pFriend, 0));
    CRoleListInfo* pSect = new CRoleListInfo;
    pSect->idRole = 601;
    pSect->dwKind = 64;
    // The member starts with a value other than 0, as the friend does with its mark, so the zeros
    // checked after the command must come from the reset.
    pSect->SetValue(3);
    ASSERT_TRUE(GetTutor()->AddSectMember(pSect));
    GetDlgGoNowPrompt().ShowWindow(SW_SHOW);
    GetDlgPendingInviteTip().ShowWindow(SW_SHOW);
    GetDlgPendingInviteList().ShowWindow(SW_SHOW);
    GetDlgLightDirection().EnableWindow(TRUE);
    // The invitation window's picks: a relation's candidates and a typed name.
    CInvitationList& list = *GetInvitationList();
    list.FindGroup(1, TRUE)->AddRow("Linden", 1, 0);
    // One name is a row of a group and the other is typed, because the reset treats them
    // differently: it removes the groups with their rows and keeps typed names.
    list.AddTypedName("Quince", 1, 0);

    Post(4030);
    EXPECT_FALSE(GetDlgGoNowPrompt().IsWindowVisible());
    EXPECT_FALSE(GetDlgPendingInviteTip().IsWindowVisible());
    EXPECT_FALSE(GetDlgPendingInviteList().IsWindowVisible());
    EXPECT_FALSE(GetDlgLightDirection().IsOpen());
    // The record itself must survive the reset, with just its mark going to 0. It is asserted
    // because the next line reads through the pointer.
    ASSERT_NE(g_objHero.GetFriend(501, 0), nullptr);
    EXPECT_EQ(g_objHero.GetFriend(501, 0)->inviteMark, 0);
    ASSERT_NE(GetTutor()->FindSectMember(601), nullptr);
    EXPECT_EQ(GetTutor()->FindSectMember(601)->GetValue(), 0u);
    EXPECT_EQ(list.GetGroupAmount(), 0) << "no candidate stays picked";
    EXPECT_FALSE(list.IsCandidate("Linden"));
    EXPECT_NE(list.FindByName("Quince"), nullptr) << "typed names stay";
    // The command leaves Quince in the shared list and the fixture's destructor doesn't touch that
    // list, so the test empties it itself.
    list.Reset();
}

}  // namespace
