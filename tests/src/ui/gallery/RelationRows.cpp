// Gallery rows of the relation pages and their cards, the chat-friend list,
// the tutor panel and blessing, the team column and the team information.
#include "base/PostCmd.h"
#include "base/ServerClock.h"
#include "base/BaseFunc.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "social/FriendInfo.h"
#include "social/RoleListInfo.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgContactTab.h"
#include "ui/relations/DlgEnemyTab.h"
#include "ui/relations/DlgFriendList.h"
#include "ui/relations/DlgFriendTab.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgPartnerTab.h"
#include "ui/relations/DlgSectTab.h"
#include "ui/relations/DlgStudentTab.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/relations/DlgTutorBlessing.h"
#include "ui/relations/DlgTutorCard.h"
#include "ui/relations/DlgTutorPanel.h"

namespace {

using testkit::RelationPerson;
using testkit::kAlder;
using testkit::kBryony;
using testkit::kCorin;
using testkit::kDara;

// Posts a command as a window does and lets the frames run it.
void Post(testkit::GalleryKit& kit, DWORD dwCmd, DWORD dwData) {
    PostCmd(dwCmd, dwData);
    kit.RunFrames(2);
}

// The relation windows show the hero's own name.
void NameTheHero() { g_objHero.SetName("Varn"); }

void AddFourFriends(int nKind) {
    NameTheHero();
    for (const RelationPerson& p : {kAlder, kBryony, kCorin, kDara}) testkit::AddFriend(p, nKind);
}

// The fellow students come with the server's answer to the question a page
// asks whenever it is shown.
void AddFellowStudents() {
    testkit::AddFellowStudents();
    PostCmd(1889, 0);
}

void AddTutorSystem() {
    NameTheHero();
    testkit::AddTutorSystem();
}

}  // namespace

GALLERY_ROW(CDlgFriendTab, "command 836 with 1 (a relation page's friends tab)") {
    testkit::ClearRelations();
    AddFourFriends(0);
    Post(kit, 836, 1);
    return &GetDlgFriendTab();
}

GALLERY_ROW(CDlgFriendCard, "a friend row's message button, then the details answer (command 1040)") {
    testkit::ClearRelations();
    AddFourFriends(0);
    // The details answer filled the first friend's spouse, profession, syndicate and post.
    testkit::ApplyDetails(*g_objHero.GetFriend(kAlder.id, 0), testkit::kAlderDetails);
    Post(kit, 836, 1);
    GetDlgFriendTab().m_rows.m_btnMessage[0].ShowWindow(SW_SHOW);
    kit.ClickCtrl(GetDlgFriendTab(), 5245);
    Post(kit, 1040, 0);
    // The cursor leaves the button for the card, so that the list's tips go.
    kit.Shell().MoveScreen(720, 400);
    kit.Shell().MoveGui(720, 400);
    kit.RunFrames(2);
    return &GetDlgFriendCard();
}

GALLERY_ROW(CDlgPartnerTab, "command 836 with 4") {
    testkit::ClearRelations();
    AddFourFriends(1);
    Post(kit, 836, 4);
    return &GetDlgPartnerTab();
}

GALLERY_ROW(CDlgPartnerCard, "a partner row's message button, then the details answer (command 1040)") {
    testkit::ClearRelations();
    AddFourFriends(1);
    // The details answer filled the first partner's spouse, profession, syndicate and post.
    testkit::ApplyDetails(*g_objHero.GetFriend(kAlder.id, 1), testkit::kAlderDetails);
    Post(kit, 836, 4);
    kit.ClickCtrl(GetDlgPartnerTab(), 5245);
    Post(kit, 1040, 0);
    return &GetDlgPartnerCard();
}

GALLERY_ROW(CDlgContactTab, "command 836 with 5") {
    testkit::ClearRelations();
    for (const RelationPerson& p : {kAlder, kCorin}) testkit::AddContact(p);
    Post(kit, 836, 5);
    return &GetDlgContactTab();
}

GALLERY_ROW(CDlgContactCard, "the contact details answer (command 1453)") {
    testkit::ClearRelations();
    // The details answer filled the spouse, profession, syndicate and post.
    testkit::ApplyDetails(*testkit::AddContact(kAlder), testkit::kAlderDetails);
    g_objHero.QueryContactInfo(kAlder.id);
    Post(kit, 1453, 0);
    return &GetDlgContactCard();
}

GALLERY_ROW(CDlgEnemyTab, "command 836 with 6") {
    testkit::ClearRelations();
    testkit::AddEnemy(kBryony, testkit::kBryonyDetails.dwPk);
    testkit::AddEnemy(kCorin, 7);
    Post(kit, 836, 6);
    return &GetDlgEnemyTab();
}

GALLERY_ROW(CDlgEnemyCard, "the enemy details answer (command 1082)") {
    testkit::ClearRelations();
    // The details answer: a married archer, an elder of a syndicate.
    testkit::ApplyDetails(*testkit::AddEnemy(kBryony, testkit::kBryonyDetails.dwPk), testkit::kBryonyDetails);
    g_objHero.RequestRelationDetails(kBryony.id);
    Post(kit, 1082, 0);
    return &GetDlgEnemyCard();
}

GALLERY_ROW(CDlgSectTab, "command 836 with 3") {
    testkit::ClearRelations();
    AddTutorSystem();
    kit.SetAnswerOnShow(AddFellowStudents);
    Post(kit, 836, 3);
    return &GetDlgSectTab();
}

GALLERY_ROW(CDlgSectCard, "command 861 after a sect row's message button") {
    testkit::ClearRelations();
    AddTutorSystem();
    Post(kit, 861, testkit::kFenn.id);
    return &GetDlgSectCard();
}

GALLERY_ROW(CDlgStudentTab, "command 836 with 2") {
    testkit::ClearRelations();
    AddTutorSystem();
    Post(kit, 836, 2);
    return &GetDlgStudentTab();
}

GALLERY_ROW(CDlgStudentCard, "command 859 after a student row's message button") {
    testkit::ClearRelations();
    AddTutorSystem();
    Post(kit, 859, testkit::kPerrin.id);
    return &GetDlgStudentCard();
}

GALLERY_ROW(CDlgGrandStudentCard, "command 863 from the student's list") {
    testkit::ClearRelations();
    AddTutorSystem();
    CRoleListInfo* pLark = testkit::AddTutorMember(testkit::kLark, CRoleListInfo::KIND_INVITE, testkit::kLarkPower);
    // The grand-student's details: a married healer, a member of a syndicate.
    testkit::ApplyDetails(*pLark, testkit::kLarkDetails);
    Post(kit, 863, testkit::kLark.id);
    return &GetDlgGrandStudentCard();
}

GALLERY_ROW(CDlgTutorCard, "command 862 from the sect tab's message-to-tutor button") {
    testkit::ClearRelations();
    AddTutorSystem();
    Post(kit, 862, testkit::kIlex.id);
    return &GetDlgTutorCard();
}

GALLERY_ROW(CDlgFriendList, "command 914 (a relation page's chat-friends tab)") {
    testkit::ClearRelations();
    for (const RelationPerson& p : {kAlder, kBryony, kCorin, kDara}) testkit::AddChatFriend(p);
    Post(kit, 914, 0);
    return &GetDlgFriendList();
}

GALLERY_ROW(CDlgFriendInfoCard, "a chat friend's details answer (command 4235)") {
    testkit::ClearRelations();
    CFriendInfo* pInfo = testkit::AddChatFriend(kAlder);
    testkit::ApplyDetails(*pInfo, testkit::kAlderDetails);
    SafeStrCopy(pInfo->detailText, sizeof pInfo->detailText, testkit::kAlderFamily);
    pInfo->detailValue = testkit::kAlderPower;
    Post(kit, 4235, kAlder.id);
    return &GetDlgFriendInfoCard();
}

GALLERY_ROW(CDlgTutorPanel, "the main bar's tutor portrait") {
    testkit::ClearRelations();
    AddTutorSystem();
    kit.SetAnswerOnShow(AddFellowStudents);
    GetDlgTutorPanel().ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    return &GetDlgTutorPanel();
}

GALLERY_ROW(CDlgTutorBlessing, "the tutor panel's blessing button (command 229 with 1)") {
    testkit::ClearRelations();
    AddTutorSystem();
    kit.SetAnswerOnShow(AddFellowStudents);
    GetDlgTutorPanel().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgTutorPanel(), CDlgTutorPanel::IDC_BLESSING);
    kit.RunFrames(2);
    return &GetDlgTutorBlessing();
}

GALLERY_ROW(CDlgGroup, "the team column with four members, the pointer on the leader's head") {
    testkit::ClearRelations();
    NameTheHero();
    CHero& hero = g_objHero;
    hero.SetLevel(40);
    hero.AddTeamMember(testkit::MakeTeamMember(2000401, "Tamsin", 55, 20002));
    hero.AddTeamMember(testkit::MakeHeroTeamMember());
    hero.AddTeamMember(testkit::MakeTeamMember(2000402, "Osric", 47, 30003));
    hero.AddTeamMember(testkit::MakeTeamMember(2000403, "Maud", 39, 40004));
    GetDlgGroup().SetGroupContain();
    GetDlgGroup().ShowWindow(SW_SHOW);
    // A member's name shows while the pointer rests on the member's head.
    kit.MoveToCtrl(GetDlgGroup(), 1086);
    kit.RunFrames(2);
    return &GetDlgGroup();
}

GALLERY_ROW(CDlgTeamInfo, "the team column's first button (command 42 with 100)") {
    testkit::ClearRelations();
    NameTheHero();
    CHero& hero = g_objHero;
    hero.SetLevel(40);
    hero.AddTeamMember(testkit::MakeHeroTeamMember());
    hero.AddTeamMember(testkit::MakeTeamMember(2000401, "Tamsin", 55, 20002));
    // The team was made an hour, two minutes and five seconds ago; the
    // team's news shows the team column.
    hero.SetTeamTime(GetServerTime() - 3725);
    Post(kit, 1020, 2);
    Post(kit, 42, 100);
    return &GetDlgTeamInfo();
}
