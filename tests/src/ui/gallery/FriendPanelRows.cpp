// Gallery rows of the friend panels, the player information windows, the
// relation trips, invitations, flowers, nobility, shows and rankings.
#include <memory>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "role/FlowerRank.h"
#include "role/GamePlayerSet.h"
#include "tests/support/Packet.h"
#include "ui/main/StatusIconValues.h"
#include "ui/relations/DlgRoseRank.h"
#include "hero/Hero.h"
#include "map/LeaveMsg.h"
#include "social/LeaveMsgManager.h"
#include "social/FriendInfo.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RelationKit.h"
#include "social/SyndicateManager.h"
#include "ui/organisation/DlgPlayerCard.h"
#include "ui/organisation/DlgSynNoticeContent.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgFlowerReceived.h"
#include "ui/relations/DlgFriendAmityPanel.h"
#include "ui/relations/DlgFriendPanel.h"
#include "ui/relations/DlgInvite.h"
#include "ui/relations/DlgFriendShareRank.h"
#include "ui/relations/DlgGreetingInput.h"
#include "ui/relations/DlgShowPreview.h"
#include "ui/relations/DlgShowSetup.h"
#include "ui/relations/DlgNobleDonate.h"
#include "ui/relations/DlgNobleDonateList.h"
#include "ui/relations/DlgTopPositions.h"
#include "social/NobilityManager.h"
#include "social/Tutor.h"
#include "social/GuideManager.h"
#include "views/BattlePowerManager.h"
#include "ui/relations/DlgNamePageList.h"
#include "ui/relations/DlgOnlineRank.h"
#include "ui/relations/DlgPlayerInfo.h"
#include "ui/relations/DlgPlayerInfoAmity.h"
#include "ui/relations/DlgRelationTeleport.h"
#include "ui/relations/DlgReturnCountdown.h"
#include "tests/support/HeroPurse.h"
#include "views/ComeGoTable.h"

namespace {

using testkit::RelationPerson;

// The nobility manager as the server left it: the hero's record (a duke,
// fifth of the donors), the places' values (the lowest totals of the three
// kings, twelve dukes and 35 marquises, then the thresholds of earl, viscount
// and lord) and the first of two ranking pages.
void FillNobility() {
    CNobilityManager& mgr = *GetNobilityManager();
    // The same total and place as Varn's in the list below, so that the hero's record and the
    // ranking agree.
    mgr.SetNobilityInfo(CNobilityManager::CNobilityInfo{7250000, 5, 3});
    const DWORD kValues[] = {12000000, 3900000, 3300000, 3000000, 2000000, 1000000};
    // The loop is bounded by DONATION_ENTRIES and not by the array, so kValues needs at least that
    // many values.
    for (int i = 0; i < CNobilityManager::DONATION_ENTRIES; ++i) mgr.SetDonationValue(i, kValues[i], 0);
    // Emptied first because a row may call this twice; without it the ten donors would be listed
    // double.
    mgr.ClearRankList();
    mgr.SetRankTotal(2);
    const struct {
        const char* pszName;
        DWORD dwTotal;
        WORD usRank;
    } kDonors[] = {{"Alder", 21000000, 1}, {"Bryony", 17500000, 1}, {"Corin", 12000000, 1}, {"Dara", 9000000, 3},
                   {"Varn", 7250000, 3},   {"Fenn", 6100000, 3},    {"Ysolde", 5400000, 3}, {"Oriel", 4800000, 3},
                   {"Tamsin", 4650000, 3}, {"Marlo", 4200000, 3}};
    int nPlace = 0;
    for (const auto& donor : kDonors) {
        CNobilityManager::CRankRecord record;
        SafeStrCopy(record.szName, sizeof record.szName, donor.pszName);
        record.dwValue[0] = donor.dwTotal;
        record.usValue = donor.usRank;
        // Places count from 1 in the order of the table, which puts Varn, the fifth entry, at
        // place 5. The table must therefore stay sorted by falling total.
        record.nPosition = ++nPlace;
        mgr.AddRankRecord(&record);
    }
}

// The sample's show catalogue ("ini/SpecialComeGo.ini", read as the game
// set-up reads it at start-up): the hero owns its first two actions and has
// chosen the second to arrive with.
void FillShows(testkit::GalleryKit& kit) {
    // The catalogue is loaded before the hero's settings refer to its actions.
    GetSpecialComeGoTable()->Load();
    CHeroComeGoSetting& show = g_objHero.GetComeGoSetting();
    // Bits 0 and 1 stand for actions 1 and 2, so the action chosen next is one that the hero owns.
    show.SetActionMask(0x3);
    show.SetAction1(2, FALSE);
    show.SetText1("Good day, friends!", FALSE);
    testkit::SetHeroTokens(1000);
    kit.AtEnd([] {
        g_objHero.GetComeGoSetting().Reset();
        GetSpecialComeGoTable()->Clear();
        testkit::SetHeroTokens(0);
    });
}

}  // namespace

GALLERY_ROW(CDlgPlayerInfo, "a friend's row in the friend panel: the information window of that friend") {
    testkit::ClearRelations();
    testkit::AddDetailedAlder();
    CDlgPlayerInfo& info = GetDlgPlayerInfo();
    info.ShowWindow(SW_SHOW);
    // The friend is looked up by name, so Alder has to be among the relations before this call.
    info.SetPlayerInfo("Alder", CDlgPlayerInfo::KIND_FRIEND);
    kit.RunFrames(2);
    return &info;
}

GALLERY_ROW(CDlgFriendPanel, "command 73, then the business partners tab; one partner left a message") {
    testkit::ClearRelations();
    const RelationPerson kPartners[] = {
        {2000311, "Alder", TRUE, 62, 40002}, {2000312, "Bryony", FALSE, 45, 50003},
        {2000313, "Corin", TRUE, 38, 60004}, {2000314, "Dara", FALSE, 71, 70005},
        {2000315, "Fenn", TRUE, 48, 20002},  {2000316, "Ysolde", FALSE, 41, 30003},
    };
    // The 1 selects the partners' list. GetFriend below must ask for the same list, and its result
    // is used without a check, so Corin has to be added first.
    for (const RelationPerson& p : kPartners) testkit::AddFriend(p, 1);
    g_objHero.GetFriend(2000313, 1)->partnerGrade = 5;
    CLeaveMsg* pMsg = CreateLeaveMsg();
    // The message belongs to a partner through the sender's name, which must match Bryony's
    // spelling in the table.
    pMsg->SetSender("Bryony");
    GetLeaveMsgManager()->Add(pMsg);
    PostCmd(73, 0);
    // The frames let the posted command open the panel before its tab is clicked.
    kit.RunFrames(2);
    CDlgFriendPanel& panel = GetDlgFriendPanel();
    kit.ClickCtrl(panel, CDlgFriendPanel::IDC_TAB_PARTNERS);
    kit.RunFrames(2);
    return &panel;
}

namespace {

// Online friends, and a battle power whose band leaves the hero trips to
// make: the trip window opens only then.
void AddOnlineFriends(testkit::GalleryKit& kit) {
    testkit::ClearRelations();
    const RelationPerson kFriends[] = {
        {2000321, "Alder", TRUE}, {2000322, "Bryony", FALSE}, {2000323, "Corin", TRUE}, {2000324, "Dara", TRUE},
    };
    for (const RelationPerson& p : kFriends) testkit::AddFriend(p);
    CBattlePowerManager* pPower = GetBattlePowerManager();
    const CBattlePowerManager::CThreshold kThresholds[] = {{1, 1000}, {2, 500}, {3, 100}};
    for (const auto& t : kThresholds) pPower->AddThreshold(&t);
    // 600 lies between the thresholds of 1000 and 500. The band is worked out by UpdateRankBand,
    // so both the thresholds and the rank must be in place before it is called; the cleanup keeps
    // the same order.
    pPower->SetRankInfo(600, 2);
    pPower->UpdateRankBand();
    GetGuideManager()->SetDigitValue(0);
    kit.AtEnd([] {
        CBattlePowerManager* pPower = GetBattlePowerManager();
        pPower->ClearThresholds();
        pPower->SetRankInfo(0, 0);
        pPower->UpdateRankBand();
    });
}

}  // namespace

GALLERY_ROW(CDlgRelationTeleport, "the trip window asked for its first state (command 599 with 0)") {
    AddOnlineFriends(kit);
    PostCmd(599, 0);
    kit.RunFrames(2);
    return &GetDlgRelationTeleport();
}

GALLERY_ROW(CDlgNamePageList, "the trip window's friends box: the online friends to travel to") {
    // Of the four friends Bryony is offline, which leaves Alder, Corin and Dara for the list.
    AddOnlineFriends(kit);
    PostCmd(599, 0);
    kit.RunFrames(2);
    // The list is opened from the trip window, so that window gets its own frames first.
    kit.ClickCtrl(GetDlgRelationTeleport(), CDlgRelationTeleport::kRelationIds[0]);
    kit.RunFrames(2);
    return &GetDlgNamePageList();
}

GALLERY_ROW(CDlgReturnCountdown, "the server's stay of 120 seconds after a trip (command 1645)") {
    PostCmd(1645, 120);
    kit.RunFrames(2);
    // The kit's clock is moved on instead of waiting: 30000 milliseconds off a stay of 120 seconds
    // leave 90. The frames after it let the window show the new time.
    kit.Shell().Clock().Advance(30000);
    kit.RunFrames(3);
    return &GetDlgReturnCountdown();
}

GALLERY_ROW(CDlgPlayerInfoAmity, "a friend's row in the friend panel with friendliness: that friend's information") {
    testkit::ClearRelations();
    testkit::AddDetailedAlder();
    CDlgPlayerInfoAmity& info = GetDlgPlayerInfoAmity();
    info.ShowWindow(SW_SHOW);
    info.SetPlayerInfo("Alder", CDlgPlayerInfo::KIND_FRIEND);
    kit.RunFrames(2);
    return &info;
}

GALLERY_ROW(CDlgFriendAmityPanel, "the friend panel with friendliness: a marked friend on top, one facing a tribulation") {
    testkit::ClearRelations();
    const RelationPerson kFriends[] = {
        {2000341, "Alder", TRUE, 62, 40002, 280}, {2000342, "Bryony", TRUE, 45, 50003, 160},
        {2000343, "Corin", FALSE, 38, 60004, 90}, {2000344, "Dara", FALSE, 71, 70005, 300},
        {2000345, "Fenn", TRUE, 48, 20002, 40},   {2000346, "Ysolde", TRUE, 41, 30003, 150},
    };
    for (const RelationPerson& p : kFriends) testkit::AddFriend(p);
    // AddFriend without a second argument files a person in list 0, so that is where Corin is
    // looked up.
    g_objHero.GetFriend(2000343, 0)->fateFlag = 1;
    CDlgFriendAmityPanel& panel = GetDlgFriendAmityPanel();
    panel.ShowWindow(SW_SHOW);
    // Ysolde is the last friend added, so her place at the top comes from the mark and not from
    // the order of the table.
    panel.AddMarkedName("Ysolde", true);
    kit.RunFrames(2);
    return &panel;
}

GALLERY_ROW(CDlgPlayerCard, "a member of the hero's syndicate chosen in an organisation list: that member's card") {
    testkit::ClearRelations();
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    // The braces zero the fields that aren't filled in below.
    CSyndicateManager::QueriedMember member{};
    // Alder, an elder of the hero's syndicate.
    const testkit::RelationDetails& alder = testkit::kAlderDetails;
    member.nLevel = testkit::kAlder.nLevel;
    member.usRank = alder.usSynRank;
    member.ucProfession = static_cast<BYTE>(alder.nProfession);
    member.dwLook = testkit::kAlder.dwLook;
    SafeStrCopy(member.szName, sizeof member.szName, testkit::kAlder.pszName);
    SafeStrCopy(member.szSpouse, sizeof member.szSpouse, alder.pszSpouse);
    member.dwBlessing = 1;
    member.dwValue1 = 0;
    member.dwValue2 = 1250;
    // Stands in for the server's answer about the member. It must be stored before SetCard, which
    // names Alder and has the card filled.
    syn.m_queriedMember = member;
    syn.m_dwTermValue = 2026122010;
    CDlgPlayerCard& card = GetDlgPlayerCard();
    card.SetCard(testkit::kAlder.pszName, CDlgPlayerCard::TYPE_SYNDICATE);
    kit.RunFrames(2);
    return &card;
}

GALLERY_ROW(CDlgSynNoticeContent, "the syndicate window's notice page with its fourth topic chosen") {
    CDlgSyndicate& syndicate = GetDlgSyndicate();
    kit.Command(4205);
    // One frame lets the syndicate window open before its notice page is clicked.
    kit.RunFrames(1);
    kit.ClickCtrl(syndicate, 1627);
    // The page is a part of the syndicate window, so hiding that window is enough.
    kit.AtEnd([] { GetDlgSyndicate().ShowWindow(SW_HIDE); });
    CDlgSynNoticeContent& page = syndicate.m_dlgSynNoticeContent;
    // The selection counts from 0, so 3 is the fourth topic.
    page.m_lstTopics.SetCurSel(3);
    kit.RunFrames(2);
    return &page;
}

GALLERY_ROW(CDlgFlowerReceived, "a player in sight sent the hero 999 roses (command 1250)") {
    // The kind and the text of the flowers go into the hero beforehand, because the command
    // carries just the sender's id. The sender is added as a player so that this id can be found.
    g_objHero.SetLastFlowerKind(1);
    g_objHero.SetFlowerNameText("999 roses");
    kit.AddPlayer(2000351, "Oriel");
    PostCmd(1250, 2000351);
    kit.RunFrames(2);
    return &GetDlgFlowerReceived();
}

GALLERY_ROW(CDlgOnlineRank, "the mentor window's ranking button (command 4304): the sect's online ranking") {
    // Old records are cleared first, so that the twelve below are the whole ranking.
    GetTutor()->ClearRankLists();
    const char* kNames[] = {"Alder", "Bryony", "Corin", "Dara", "Fenn", "Ysolde", "Oriel", "Tamsin", "Marlo",
                            "Wren", "Hale", "Juno"};
    for (int i = 0; i < 12; ++i) {
        auto* pRecord = new CTutorRankRecord;
        pRecord->idRole = static_cast<OBJID>(2000400 + i);
        pRecord->strName = kNames[i];
        // Every fourth record is offline: Dara, Tamsin and Juno, at indexes 3, 7 and 11.
        pRecord->bOnline = i % 4 != 3;
        // The times fall by 3 from 48.5 to 15.5, so the records are added already in ranking
        // order.
        pRecord->fTime = static_cast<float>(48 - 3 * i) + 0.5f;
        GetTutor()->AddRankRecord1(pRecord);
    }
    PostCmd(4304, 0);
    kit.RunFrames(2);
    return &GetDlgOnlineRank();
}

namespace {

// The ascension window's invite button (command 850) with four friends and
// two contacts; the player ticks friends, and contacts too when asked.
CDlgInvite& OpenInvite(testkit::GalleryKit& kit, bool bContacts) {
    // The relations are complete before command 850 opens the window, because its candidates are
    // drawn from them. The cleared lists keep friends of other rows out.
    testkit::ClearRelations();
    const RelationPerson kFriends[] = {{2000361, "Alder", TRUE}, {2000362, "Bryony", TRUE}, {2000363, "Corin", FALSE},
                                       {2000364, "Dara", TRUE}};
    for (const RelationPerson& p : kFriends) testkit::AddFriend(p);
    testkit::AddContact(RelationPerson{2000365, "Fenn", TRUE});
    testkit::AddContact(RelationPerson{2000366, "Ysolde", TRUE});
    PostCmd(850, 1);
    kit.RunFrames(2);
    CDlgInvite& invite = GetDlgInvite();
    // Ticking a group picks its online members: Alder, Bryony and Dara, but not Corin.
    kit.ClickCtrl(invite, CDlgInvite::IDC_FRIEND);
    if (bContacts) kit.ClickCtrl(invite, CDlgInvite::IDC_CONTACT);
    kit.RunFrames(2);
    return invite;
}

}  // namespace

GALLERY_ROW(CDlgInvite, "the ascension window's invite button (command 850), the friends ticked: the online friends picked") {
    return &OpenInvite(kit, false);
}

GALLERY_ROW(CDlgInviteCandidateList, "friends and contacts ticked, then Bryony and Fenn unticked on the candidate page") {
    CDlgInvite& invite = OpenInvite(kit, true);
    // Rows count from 0 over the online candidates, friends before contacts: Alder, Bryony, Dara,
    // Fenn, Ysolde. Corin is offline and takes no row, which is why 1 and 3 are Bryony and Fenn.
    for (int nRow : {1, 3}) kit.ClickCtrl(invite.m_dlgCandidateList, CDlgInviteRowPage::IDC_ROW + nRow);
    kit.RunFrames(2);
    return &invite.m_dlgCandidateList;
}

GALLERY_ROW(CDlgInviteListCustom, "the invitation window's custom button: the candidates and a name being typed") {
    CDlgInvite& invite = OpenInvite(kit, true);
    kit.ClickCtrl(invite, CDlgInvite::IDC_CUSTOM_PAGE);
    // The custom page needs a frame to open before its edit field can be typed into.
    kit.RunFrames(1);
    kit.TypeInto(invite.m_dlgListCustom, CDlgInviteListCustom::IDC_EDIT, "Maren");
    kit.RunFrames(2);
    return &invite.m_dlgListCustom;
}

GALLERY_ROW(CDlgNobleDonate, "command 500 at level 80: the donation window of a hero without nobility") {
    FillNobility();
    // Replaces the duke's record that FillNobility has just set, while the places' values and the
    // donors stay. The order matters, since FillNobility would otherwise bring the duke back.
    GetNobilityManager()->SetNobilityInfo(CNobilityManager::CNobilityInfo{0, 0, 0});
    g_objHero.SetLevel(80);
    PostCmd(500, 0);
    kit.RunFrames(2);
    CDlgNobleDonate& dlg = GetDlgNobleDonate();
    dlg.RefreshHint();
    // An amount of 3500000 lies between the lowest total of the dukes, 3900000, and that of the
    // marquises, 3300000.
    dlg.m_edtAmount.SetWindowTextA("3500000");
    kit.RunFrames(2);
    return &dlg;
}

GALLERY_ROW(CDlgNobleDonateList, "the donation window's ranking button (command 501), a duke at level 80") {
    FillNobility();
    g_objHero.SetLevel(80);
    PostCmd(501, 0);
    kit.RunFrames(2);
    CDlgNobleDonateList& list = GetDlgNobleDonateList();
    // Filled in again after the command has opened the window, so that the list is drawn from
    // these donors whatever the opening did to them. FillList(0) then shows the first page.
    FillNobility();
    list.FillList(0);
    list.RefreshHint();
    kit.RunFrames(2);
    return &list;
}

GALLERY_ROW(CDlgTopPositions, "the server's ranking page while the donation window is open (command 1435)") {
    FillNobility();
    CDlgTopPositions& top = GetDlgTopPositions();
    top.ShowWindow(SW_SHOW);
    // The page is filled by a direct call, so the nobility data must already be in the manager.
    top.FillTop();
    kit.RunFrames(2);
    return &top;
}

GALLERY_ROW(CDlgGreetingInput, "the online show settings' greeting button (command 3039 with 1)") {
    // Registers the cleanup of the shows and tokens too, which is why the row has none of its own.
    FillShows(kit);
    PostCmd(3039, 1);
    kit.RunFrames(2);
    return &GetDlgGreetingInput();
}

GALLERY_ROW(CDlgShowSetup, "the online show settings' action button (command 3040 with 1)") {
    FillShows(kit);
    PostCmd(3040, 1);
    kit.RunFrames(2);
    return &GetDlgShowSetup();
}

GALLERY_ROW(CDlgShowPreview, "a preview button of the show settings (command 3041): the show fading in") {
    FillShows(kit);
    PostCmd(3040, 1);
    kit.RunFrames(2);
    // The preview is started from the set-up window, so command 3040 has to open that window
    // first. It is then hidden to leave the preview alone in view, and 60 frames carry the show
    // into its fade.
    GetDlgShowSetup().Preview(1);
    GetDlgShowSetup().ShowWindow(SW_HIDE);
    kit.RunFrames(60);
    return &GetDlgShowPreview();
}

GALLERY_ROW(CDlgFriendShareRank, "the server's share values after the collect button (command 1639)") {
    testkit::ClearRelations();
    const RelationPerson kFriends[] = {{2000371, "Alder", TRUE},  {2000372, "Bryony", FALSE}, {2000373, "Corin", TRUE},
                                       {2000374, "Dara", TRUE},   {2000375, "Fenn", FALSE},   {2000376, "Ysolde", TRUE},
                                       {2000377, "Oriel", TRUE}};
    // What each shared, as the server counts it.
    const long long kShares[] = {74120, 51251, 36803, 24170, 15382, 8011, 3107};
    // Friends and shares are paired by index, so both tables need the same length and order. A
    // friend who couldn't be added is skipped.
    for (size_t i = 0; i < sizeof kFriends / sizeof kFriends[0]; ++i)
        if (CFriendInfo* pInfo = testkit::AddFriend(kFriends[i])) pInfo->i64ShareExp = kShares[i];
    PostCmd(444, 0);
    // Command 444 is worked off in frames of its own before the share values are announced.
    kit.RunFrames(2);
    PostCmd(1639, 0);
    kit.RunFrames(2);
    return &GetDlgFriendShareRank();
}

GALLERY_ROW(CDlgRoseRank, "the rose status icon opens the red ranking on page 6, where Varn stands 57th") {
    auto pRank = std::make_unique<CFlowerRank>();
    pRank->SetRankA(57, 0);
    // The hero takes over the rank record, and pRank is empty from here on.
    g_objHero.SetFlowerRank(std::move(pRank));
    // Copied as a string, so that the old name outlives the change on the next line and can be
    // restored by the cleanup.
    const std::string strName = g_objHero.GetName();
    g_objHero.SetName("Varn");
    // The rose counts a heroine gets on entering: all red and today's, all white and today's.
    const DWORD dwLook = g_objHero.GetLook();
    // The look is changed just for the packet of rose counts, which is meant for a heroine, and
    // put back once a frame has run.
    g_objHero.SetLook(1002);
    kit.Receive(testkit::PacketWriter(2036).U8(106).U8(4).U16(0).U32(834).U32(12).U32(210).U32(3).Build());
    kit.RunFrames(1);
    g_objHero.SetLook(dwLook);
    // Set before the command opens the ranking. With ten places to a page, page 6 covers places 51
    // to 60, so 57th is on it.
    g_nRoseRankPage = 6;
    kit.Command(551, 1000);
    std::vector<std::string> rows;
    static const char* const kNames[] = {"Bryony", "Tamsin", "Ferrin", "Odo", "Mirel", "Cade", "Varn", "Liss", "Pell", "Wren"};
    // Place, name, level and roses; the hero's row has the hero's own level.
    for (int i = 0; i < 10; ++i) {
        // Index 6 is place 51 + 6 = 57, the hero's. Its roses come to 900 - 11 x 6 = 834, the same
        // total as in the packet of rose counts above, so the two must be changed together.
        const bool bHero = i == 6;
        const int nLevel = bHero ? g_objHero.GetLevel() : 60 + i % 7;
        rows.push_back(std::to_string(51 + i) + " " + (bHero ? std::string(g_objHero.GetName()) : kNames[i]) + " " +
                       std::to_string(nLevel) + " " + std::to_string(900 - 11 * i));
    }
    kit.Receive(testkit::PacketWriter(1015).U32(6).U16(130).Strings(rows).Build());
    kit.RunFrames(2);
    kit.AtEnd([strName] {
        GetDlgRoseRank().ShowWindow(SW_HIDE);
        g_objHero.SetName(strName.c_str());
        g_objHero.SetFlowerInfo(0, 0, 0, 0);
        g_objHero.SetFlowerRank(std::make_unique<CFlowerRank>());
        g_objHero.ClearRoseRecords();
        // Empties the ranking kept under 1000, the value that command 551 was sent with.
        g_objHero.SetRankingList(1000, {}, 0);
        g_nRoseRankPage = 0;
    });
    return &GetDlgRoseRank();
}
