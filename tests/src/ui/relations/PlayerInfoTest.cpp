// The player information window in the sample client: the title and fields
// of each relation kind, the identity tip, the tutor and student layouts and
// the window's height, the partnership icon, and the trace, view and private
// chat buttons with what they send or post.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/MyData.h"
#include "hero/Hero.h"
#include "social/FriendInfo.h"
#include "social/RoleListInfo.h"
#include "tests/support/DialogControls.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgPlayerInfo.h"
#include "ui/relations/DlgPlayerInfoAmity.h"

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;

// The person most tests share. Level 61 is what the level field must read, and the id is what the
// trace and view requests must carry. The relation is not part of the record: a test chooses it by
// the helper it calls, so the same Alder can be a friend, a partner, an enemy or a contact.
const RelationPerson kInfoAlder{1000701, "Alder", TRUE, 61, 40002};

// The window opened on a name as the friend panel's row click opens it.
CDlgPlayerInfo& OpenInfoOn(RelationRoad& road, const char* pszName, int nKind) {
    CDlgPlayerInfo& info = GetDlgPlayerInfo();
    // Showing comes before filling because the showing empties the fields; the other way round,
    // the details just written would be lost.
    info.ShowWindow(SW_SHOW);
    info.SetPlayerInfo(pszName, nKind);
    // Some controls settle only as frames run, such as the partnership icon, so the callers check
    // the window after this.
    road.Frames();
    return info;
}

// Five people share the name Alder, one for each list, and differ in id and level. The id
// therefore tells which list was searched: KIND_PARTNER must end at 1000702 although the friend
// 1000701 has the same name and was added first.
TEST(PlayerInfo, EachKindLooksTheNameUpInItsListAndTitlesTheWindow) {
    const struct {
        int nKind;
        const char* pszTitle;
        OBJID idRole;
        bool bTrace;
    } kCases[] = {
        {CDlgPlayerInfo::KIND_FRIEND, "Friend", 1000701, false},
        {CDlgPlayerInfo::KIND_ENEMY, "Enemy", 1000703, true},
        {CDlgPlayerInfo::KIND_PARTNER, "Business partner", 1000702, false},
        {CDlgPlayerInfo::KIND_CONTACT, "Contact", 1000704, false},
        {CDlgPlayerInfo::KIND_FELLOW, "Fellow student", 1000705, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nKind);
        RelationRoad road;
        testkit::AddFriend(kInfoAlder, 0);
        // Friends and business partners are both made by AddFriend and differ only in the last
        // argument, 0 or 1, so these two are the pair most easily mixed up by a lookup that goes
        // by name alone.
        testkit::AddFriend(RelationPerson{1000702, "Alder", TRUE, 62, 40002}, 1);
        testkit::AddEnemy(RelationPerson{1000703, "Alder", TRUE, 63, 40002});
        testkit::AddContact(RelationPerson{1000704, "Alder", TRUE, 64, 40002});
        // KIND_SECT among the tutor members is the list that KIND_FELLOW searches.
        testkit::AddTutorMember(RelationPerson{1000705, "Alder", TRUE, 65, 40002}, CRoleListInfo::KIND_SECT);
        CDlgPlayerInfo& info = OpenInfoOn(road, "Alder", c.nKind);
        EXPECT_EQ(info.m_staTitle.GetWindowTextString(), c.pszTitle);
        EXPECT_EQ(info.GetRoleId(), c.idRole);
        EXPECT_EQ(info.m_staName.GetWindowTextString(), "Alder");
        EXPECT_EQ(info.m_btnTrace.IsWindowVisible(), c.bTrace ? TRUE : FALSE);
        EXPECT_TRUE(info.m_btnPrivateChat.IsWindowVisible());
        EXPECT_EQ(info.GetLayout(), CDlgPlayerInfo::LAYOUT_GENERAL);
        EXPECT_TRUE(info.m_staProfession.IsWindowVisible());
        // The senior fellow's power shows for the fellow students only.
        EXPECT_EQ(info.m_staSeniorPower.IsWindowVisible(), c.nKind == CDlgPlayerInfo::KIND_FELLOW ? TRUE : FALSE);
        info.ShowWindow(SW_HIDE);
    }
}

// Three openings of the same window: a friend with all details, a name that is not in the list,
// and a kind without a list. The id must be 0 in the last two, because the buttons act on that id.
TEST(PlayerInfo, AFriendShowsItsDetailsAndAMissingNameOrAListlessKindLeavesTheWindowEmpty) {
    RelationRoad road;
    CFriendInfo* pAlder = testkit::AddFriend(kInfoAlder);
    // The record is filled through the returned pointer before the window opens, so the first fill
    // finds the values. The field names differ from the labels: detailValue ends up as the power
    // "4120" and detailText as the family "Oakhearts".
    pAlder->detailValue = 4120;
    SafeStrCopy(pAlder->detailText, sizeof pAlder->detailText, "Oakhearts");
    SafeStrCopy(pAlder->spouseName, sizeof pAlder->spouseName, "Bryony");
    pAlder->pkValue = 7;
    // The value 1 here is what HasGodBless must report as true.
    pAlder->infoFlags = 1;
    CDlgPlayerInfo& info = OpenInfoOn(road, "Alder", CDlgPlayerInfo::KIND_FRIEND);
    EXPECT_EQ(info.m_staLevel.GetWindowTextString(), "61");
    EXPECT_EQ(info.m_staPk.GetWindowTextString(), "7");
    EXPECT_EQ(info.m_staSpouse.GetWindowTextString(), "Bryony");
    EXPECT_EQ(info.m_staPower.GetWindowTextString(), "4120");
    EXPECT_EQ(info.m_staFamily.GetWindowTextString(), "Oakhearts");
    EXPECT_TRUE(info.m_imgPortrait.HasIcon());
    EXPECT_TRUE(info.HasGodBless());
    info.ShowWindow(SW_HIDE);

    // A name no friend has: the title, and the fields the showing emptied.
    info.ShowWindow(SW_SHOW);
    // The title follows from the kind alone, so it is set even though the lookup fails. Alder's
    // details from the first opening must not linger beside it.
    info.SetPlayerInfo("Nobody", CDlgPlayerInfo::KIND_FRIEND);
    EXPECT_EQ(info.m_staTitle.GetWindowTextString(), "Friend");
    EXPECT_EQ(info.m_staName.GetWindowTextString(), "");
    EXPECT_EQ(info.m_staLevel.GetWindowTextString(), "");
    EXPECT_FALSE(info.m_imgPortrait.HasIcon());
    EXPECT_EQ(info.GetRoleId(), 0u);
    info.ShowWindow(SW_HIDE);

    // Kind 2 has no list here: no title is set either.
    info.m_staTitle.SetWindowTextA("before");
    // The marker "before" was written while the window was hidden. It has to survive this showing
    // too, so the emptying on show must leave the title out.
    info.ShowWindow(SW_SHOW);
    // Alder is still in the friend list, so an id of 0 proves that an unhandled kind does not fall
    // back to a search among the friends.
    info.SetPlayerInfo("Alder", CDlgPlayerInfo::KIND_TUTOR_MEMBER);
    EXPECT_EQ(info.m_staTitle.GetWindowTextString(), "before");
    EXPECT_EQ(info.GetRoleId(), 0u);
    info.ShowWindow(SW_HIDE);
}

// Nobility 0 and a nobility without a record give the same tip, so a missing record must end in
// the default text and not in an empty one. Only 3 finds a title here.
TEST(PlayerInfo, TheIdentityTipIsTheNobilityTitleOrNoNobility) {
    const struct {
        BYTE ucNobility;
        const char* pszTip;
    } kCases[] = {{0, "No nobility"}, {3, "Duke"}, {5, "No nobility"}};  // 5 has no record
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.ucNobility);
        RelationRoad road;
        testkit::AddFriend(kInfoAlder)->nobility = c.ucNobility;
        CDlgPlayerInfo& info = OpenInfoOn(road, "Alder", CDlgPlayerInfo::KIND_FRIEND);
        EXPECT_EQ(info.GetIdentity(), c.pszTip);
        info.ShowWindow(SW_HIDE);
    }
}

// One window stays open while it moves between people, so each step checks that the icon follows
// the person now shown and is not left over from the one before.
TEST(PlayerInfo, ThePartnershipIconShowsWhileThePartnerHasTimeLeft) {
    RelationRoad road;
    // The 12 in partnerGrade is what counts as time left. It belongs to the partner record only;
    // the friend record of the same Alder, added two lines below, does not get it.
    testkit::AddFriend(kInfoAlder, 1)->partnerGrade = 12;
    // Corin's partnerGrade is left as the helper made it, which must count as no time left.
    testkit::AddFriend(RelationPerson{1000710, "Corin", TRUE}, 1);
    testkit::AddFriend(kInfoAlder, 0);
    CDlgPlayerInfo& info = OpenInfoOn(road, "Alder", CDlgPlayerInfo::KIND_PARTNER);
    EXPECT_TRUE(info.m_imgPartnerTime.IsWindowVisible());
    info.SetPlayerInfo("Corin", CDlgPlayerInfo::KIND_PARTNER);
    road.Frames();
    EXPECT_FALSE(info.m_imgPartnerTime.IsWindowVisible());
    info.SetPlayerInfo("Alder", CDlgPlayerInfo::KIND_PARTNER);
    road.Frames();
    // The icon has to be back before the last step, or its absence for the friend would prove
    // nothing.
    ASSERT_TRUE(info.m_imgPartnerTime.IsWindowVisible());
    // The same name as a friend has no partnership.
    info.SetPlayerInfo("Alder", CDlgPlayerInfo::KIND_FRIEND);
    road.Frames();
    EXPECT_FALSE(info.m_imgPartnerTime.IsWindowVisible());
    info.ShowWindow(SW_HIDE);
}

// The student layout needs 40 more in height and pushes the view button down by the same amount.
// The window must return to its base height from there by either way out: a change to the tutor
// layout or hiding.
TEST(PlayerInfo, TheStudentLayoutGrowsTheWindowOnceAndHidingRestoresItsSize) {
    RelationRoad road;
    testkit::AddTutorMember(RelationPerson{1000720, "Perrin", TRUE, 33}, CRoleListInfo::KIND_APPRENTICE);
    testkit::AddTutorMember(RelationPerson{1000721, "Master Ilex", TRUE, 92}, CRoleListInfo::KIND_TUTOR);
    // No friend called Alder exists in this test. The window is opened only to measure its height
    // and the view button's place before a tutor member is shown.
    CDlgPlayerInfo& info = OpenInfoOn(road, "Alder", CDlgPlayerInfo::KIND_FRIEND);
    const int nBase = testkit::WindowHeight(info);
    const int nViewTop = testkit::TopInDialog(info, info.m_btnView);
    // The sums below use 40 as a plain number, so the test stops here if the template gives
    // another height.
    ASSERT_EQ(info.GetStudentExtraHeight(), 40);

    info.ShowTutorMember("Perrin");
    EXPECT_EQ(info.GetLayout(), CDlgPlayerInfo::LAYOUT_STUDENT);
    // The repeated call is the point of the test: with the layout already in place, the height
    // must stay at nBase + 40 and not reach nBase + 80.
    info.ShowTutorMember("Perrin");
    EXPECT_EQ(testkit::WindowHeight(info), nBase + 40);
    EXPECT_EQ(testkit::TopInDialog(info, info.m_btnView), nViewTop + 40);
    EXPECT_TRUE(info.m_btnExpel.IsWindowVisible());
    EXPECT_FALSE(info.m_btnBetray.IsWindowVisible());
    EXPECT_FALSE(info.m_staProfession.IsWindowVisible());
    EXPECT_EQ(info.m_staTitle.GetWindowTextString(), "Tutor system member");
    EXPECT_EQ(info.m_staSTutorLevelLabel.GetWindowTextString(), "Student rank");
    EXPECT_EQ(info.m_staSJoined.GetWindowTextString(), "2023-11-01");
    EXPECT_EQ(info.GetRoleId(), 1000720u);

    // The tutor's own layout is the general height again.
    info.ShowTutorMember("Master Ilex");
    EXPECT_EQ(info.GetLayout(), CDlgPlayerInfo::LAYOUT_TUTOR);
    // Leaving the student layout takes the 40 off again without the window being hidden in
    // between.
    EXPECT_EQ(testkit::WindowHeight(info), nBase);
    EXPECT_EQ(info.m_staTitle.GetWindowTextString(), "My tutor");
    EXPECT_FALSE(info.m_btnBetray.IsWindowVisible());  // hidden again once filled
    EXPECT_FALSE(info.m_btnExpel.IsWindowVisible());

    // Hidden in the student layout: the next showing starts at the template's size.
    info.ShowTutorMember("Perrin");
    // Makes sure the window really is grown when it is hidden; otherwise the restored size below
    // would be no evidence.
    ASSERT_EQ(testkit::WindowHeight(info), nBase + 40);
    info.ShowWindow(SW_HIDE);
    // Hiding drops the layout as well as the extra height. If the layout were kept, the next
    // showing could take the window for already grown, or shrink it a second time.
    EXPECT_EQ(info.GetLayout(), CDlgPlayerInfo::LAYOUT_NONE);
    EXPECT_EQ(testkit::WindowHeight(info), nBase);
    EXPECT_EQ(testkit::TopInDialog(info, info.m_btnView), nViewTop);
    OpenInfoOn(road, "Alder", CDlgPlayerInfo::KIND_FRIEND);
    // Neither nBase + 40, from growth left behind, nor nBase - 40, from growth taken off twice.
    EXPECT_EQ(testkit::WindowHeight(info), nBase);
    info.ShowWindow(SW_HIDE);
}

// The same student is shown three ways in turn, and each showing must clear what the previous one
// wrote: the betrayal text, then the contributions.
TEST(PlayerInfo, AStudentWhoBetrayedShowsTheCountInPlaceOfTheContributions) {
    RelationRoad road;
    CRoleListInfo* pStudent =
        testkit::AddTutorMember(RelationPerson{1000720, "Perrin", TRUE, 33}, CRoleListInfo::KIND_APPRENTICE);
    // ucLast holds the number of betrayals for a student. Any count above zero is expected to
    // replace the contributions and take away the expel button; 2 gives "2 times".
    pStudent->ucLast = 2;
    // Perrin is no friend, so this lookup finds nobody. It only brings the window up, and
    // ShowTutorMember then fills it from the tutor's lists.
    CDlgPlayerInfo& info = OpenInfoOn(road, "Perrin", CDlgPlayerInfo::KIND_FRIEND);
    info.ShowTutorMember("Perrin");
    EXPECT_EQ(info.m_staSTipB.GetWindowTextString(), "Betrayed the tutor 2 times");
    EXPECT_FALSE(info.m_btnExpel.IsWindowVisible());
    EXPECT_EQ(info.m_staSExp.GetWindowTextString(), "");

    pStudent->ucLast = 0;
    // The two values are written differently: 12 becomes "12.0 points" with one decimal, while 3
    // becomes "3 points".
    pStudent->SetTriple(12, 3, 4);
    info.ShowTutorMember("Perrin");
    EXPECT_EQ(info.m_staSTipB.GetWindowTextString(), "");
    EXPECT_EQ(info.m_staSExp.GetWindowTextString(), "12.0 points");
    EXPECT_EQ(info.m_staSBless.GetWindowTextString(), "3 points");

    // Nobody of that name: the student layout with its values empty.
    info.ShowTutorMember("");
    // An unknown name still chooses the student layout, and the "12.0 points" of the last showing
    // must be gone.
    EXPECT_EQ(info.GetLayout(), CDlgPlayerInfo::LAYOUT_STUDENT);
    EXPECT_EQ(info.m_staSExp.GetWindowTextString(), "");
    info.ShowWindow(SW_HIDE);
}

// Command 1881 reports new tutor data. The window must read its person again only if it shows a
// tutor member, since otherwise a friend's card would turn into a tutor card while it is being
// read.
TEST(PlayerInfo, TheTutorDataCommandShowsTheTutorMemberAgainButLeavesAFriendAlone) {
    RelationRoad road;
    CRoleListInfo* pStudent =
        testkit::AddTutorMember(RelationPerson{1000720, "Perrin", TRUE, 33}, CRoleListInfo::KIND_APPRENTICE);
    testkit::AddFriend(kInfoAlder);
    CDlgPlayerInfo& info = OpenInfoOn(road, "Alder", CDlgPlayerInfo::KIND_FRIEND);
    road.Post(1881);
    EXPECT_EQ(info.GetLayout(), CDlgPlayerInfo::LAYOUT_GENERAL);
    EXPECT_EQ(info.m_staName.GetWindowTextString(), "Alder");

    info.ShowTutorMember("Perrin");
    // Only the record changes here, from 33 to 34. The new level has to reach the field through
    // the command, without another ShowTutorMember call.
    pStudent->ucLevel = 34;
    road.Post(1881);
    EXPECT_EQ(info.m_staLevel.GetWindowTextString(), "34");
    info.ShowWindow(SW_HIDE);
}

// Two conditions guard the trace request: the hero's toggle value and a non-zero id of the person
// shown. Each is tested with the other one met.
TEST(PlayerInfo, TraceAsksWhereTheEnemyIsOnlyWithTracingOnAndAPlayerShown) {
    RelationRoad road;
    testkit::AddEnemy(kInfoAlder);
    CDlgPlayerInfo& info = OpenInfoOn(road, "Alder", CDlgPlayerInfo::KIND_ENEMY);
    // Drops what the opening itself posted and sent, so that the checks below see the results of
    // the clicks alone.
    road.Take();
    g_objHero.SetToggleValue(0);
    road.Click(info, CDlgPlayerInfo::IDC_TRACE);
    // With the toggle at 0 the click is answered locally, by a command 1197 with this one value,
    // and no request leaves the client.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 1197), std::vector<DWORD>{141427});
    EXPECT_TRUE(road.TakeSent(1010).empty());

    g_objHero.SetToggleValue(1);
    road.Click(info, CDlgPlayerInfo::IDC_TRACE);
    const std::vector<std::string> sent = road.TakeSent(1010);
    ASSERT_EQ(testkit::ActionCodes(sent), std::vector<uint16_t>{9633});
    // The trace request carries the id at 4, while the view request further down carries it at 20.
    EXPECT_EQ(testkit::Dword(sent[0], 4), kInfoAlder.id);

    // Nobody shown: nothing is asked.
    info.SetPlayerInfo("Nobody", CDlgPlayerInfo::KIND_ENEMY);
    // The handler is called directly, so the check does not depend on the button being there to
    // click. The toggle is still 1, which leaves the missing person as the only reason for
    // silence.
    info.OnTrace();
    EXPECT_TRUE(road.TakeSent(1010).empty());
    // g_objHero is global, so the toggle is put back for whatever runs next.
    g_objHero.SetToggleValue(0);
    info.ShowWindow(SW_HIDE);
}

// Alder is put into the contact list but not onto the map, so the view button has no player at
// hand and must ask the server.
TEST(PlayerInfo, ViewAsksTheServerForAPlayerOutOfSightAndPrivateChatPostsNameAndPortrait) {
    RelationRoad road;
    testkit::AddContact(kInfoAlder);
    CDlgPlayerInfo& info = OpenInfoOn(road, "Alder", CDlgPlayerInfo::KIND_CONTACT);
    road.Take();
    road.Click(info, CDlgPlayerInfo::IDC_VIEW);
    const std::vector<std::string> sent = road.TakeSent(1010);
    ASSERT_EQ(testkit::ActionCodes(sent), std::vector<uint16_t>{9837});
    EXPECT_EQ(testkit::Dword(sent[0], 20), kInfoAlder.id);

    road.Click(info, CDlgPlayerInfo::IDC_PRIVATE_CHAT);
    EXPECT_EQ(road.TakeDataCommandIds(), std::vector<DWORD>{4007});
    info.ShowWindow(SW_HIDE);
}

TEST(PlayerInfo, ShowingClosesTheMainPanelsFirstSlot) {
    RelationRoad road;
    CDlgPlayerInfo& info = OpenInfoOn(road, "Alder", CDlgPlayerInfo::KIND_FRIEND);
    // The window is hidden, the queue emptied and the window shown again without SetPlayerInfo, so
    // the command 518 below can only come from the showing itself. Its data, 0, is the first slot.
    info.ShowWindow(SW_HIDE);
    road.Take();
    info.ShowWindow(SW_SHOW);
    road.Frames();
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 518), std::vector<DWORD>{0});
    info.ShowWindow(SW_HIDE);
}

}  // namespace

namespace {

// The window with friendliness, opened as the friendliness panel's row opens it.
CDlgPlayerInfoAmity& OpenAmityOn(RelationRoad& road, const char* pszName, int nKind) {
    CDlgPlayerInfoAmity& info = GetDlgPlayerInfoAmity();
    // This window takes its kind from SetKind, not from the second argument of SetPlayerInfo: that
    // argument is 0 even when a partner is opened with kind 3. The kind is therefore set before
    // the window is shown and filled.
    info.SetKind(nKind);
    info.ShowWindow(SW_SHOW);
    info.SetPlayerInfo(pszName, 0);
    road.Frames();
    return info;
}

// Friend, partner and friend again are opened in turn. The third case repeats the first to prove
// that the friendliness controls come back after the partner has hidden them.
TEST(PlayerInfoAmity, AFriendShowsTheFriendlinessAndAPartnerHidesIt) {
    RelationRoad road;
    // The last value, 260, is the friendliness. It must appear alone in the value field and behind
    // its grade in the text, as "Close 260".
    CFriendInfo* pFriend = testkit::AddFriend(RelationPerson{1000731, "Alder", TRUE, 61, 40002, 260});
    SafeStrCopy(pFriend->detailText, sizeof pFriend->detailText, "Oakhearts");
    SafeStrCopy(pFriend->spouseName, sizeof pFriend->spouseName, "Bryony");
    testkit::AddFriend(RelationPerson{1000732, "Alder", TRUE, 44, 40002}, 1);
    const struct {
        int nKind;
        const char* pszTitle;
        bool bAmity;
        OBJID idRole;
    } kCases[] = {{0, "Friend", true, 1000731}, {3, "Business partner", false, 1000732}, {0, "Friend", true, 1000731}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nKind);
        CDlgPlayerInfoAmity& info = OpenAmityOn(road, "Alder", c.nKind);
        EXPECT_EQ(info.m_staTitle.GetWindowTextString(), c.pszTitle);
        EXPECT_EQ(info.GetRoleId(), c.idRole);
        for (CKvStatic* pSta : {&info.m_staAmityPicture, &info.m_staAmityLabel, &info.m_staAmityText,
                                &info.m_staAmityValue})
            EXPECT_EQ(pSta->IsWindowVisible(), c.bAmity ? TRUE : FALSE);
        EXPECT_FALSE(info.m_btnTrace.IsWindowVisible());
        // The values are written, the general rows stay hidden in this layout.
        EXPECT_FALSE(info.m_staSpouse.IsWindowVisible());
        // Only the friend was given a friendliness, a spouse and a family, so the texts are
        // compared for that kind alone. A hidden control still keeps its text, which is why the
        // spouse can be read here.
        if (c.bAmity) {
            EXPECT_EQ(info.m_staAmityValue.GetWindowTextString(), "260");
            EXPECT_EQ(info.m_staAmityText.GetWindowTextString(), "Close 260");
            EXPECT_EQ(info.m_staSpouse.GetWindowTextString(), "Bryony");
            EXPECT_EQ(info.m_staFamily.GetWindowTextString(), "Oakhearts");
        }
        info.ShowWindow(SW_HIDE);
    }
}

TEST(PlayerInfoAmity, TheIdentityIsAnInsigniaAndOtherKindsLeaveTheWindowEmpty) {
    RelationRoad road;
    testkit::AddFriend(RelationPerson{1000731, "Alder", TRUE});
    CDlgPlayerInfoAmity& info = OpenAmityOn(road, "Alder", 0);
    EXPECT_STREQ(info.m_staIdentity.GetBackGroundAni(), "InsigniaNoble01");
    EXPECT_EQ(info.GetIdentity(), "No nobility");
    info.ShowWindow(SW_HIDE);
    EXPECT_STREQ(info.m_staIdentity.GetBackGroundAni(), "InsigniaNoble01");  // until shown again
    // This window does not handle the enemy kind, so nothing is filled in after the showing has
    // emptied it. The insignia checked on the next line must therefore be blank, not the friend's.
    OpenAmityOn(road, "Alder", CDlgPlayerInfo::KIND_ENEMY);
    EXPECT_STREQ(info.m_staIdentity.GetBackGroundAni(), "");
    EXPECT_EQ(info.m_staName.GetWindowTextString(), "");
    EXPECT_EQ(info.GetRoleId(), 0u);
    EXPECT_EQ(info.GetLayout(), CDlgPlayerInfo::LAYOUT_GENERAL);
    // The dialog keeps its kind between openings, so it goes back to the friend's 0.
    info.SetKind(0);
    info.ShowWindow(SW_HIDE);
}

}  // namespace
