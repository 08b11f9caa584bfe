// Gallery rows of the team mission windows.
#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "gui/TimeNow.h"
#include "ui/activities/DlgInstanceExit.h"
#include "ui/activities/DlgInstanceInvite.h"
#include "ui/activities/DlgLeaveButton.h"
#include "ui/activities/DlgMercenary.h"
#include "ui/activities/DlgMissionAssess.h"
#include "ui/activities/DlgMissionDepart.h"
#include "ui/activities/DlgMissionLists.h"
#include "ui/activities/DlgMissionRecord.h"
#include "ui/activities/DlgMissionRecordList.h"
#include "ui/activities/DlgMissionSignUp.h"
#include "ui/activities/DlgTrainingGround.h"
#include "ui/tasks/DlgInstancePanels.h"
#include "views/DungeonInviteMgr.h"
#include "views/MercenaryHelper.h"
#include "views/MissionManager.h"
#include "views/TrainingGroundMgr.h"
#include "tests/support/HeroPurse.h"

namespace {

// The fastest runs of the sample's two mission types and the hero's best of
// the first, in milliseconds.
constexpr DWORD kFastestKeep = 754321, kFastestRavine = 1384210, kHeroBestKeep = 812450;

// Two missions of the sample's types in the open list, the second full.
void AddOpenMissions() {
    // The manager is shared between rows, so a row that adds entries has to release it at its end,
    // or the next row would start with them.
    CMissionManager* pMgr = GetMissionManager();
    pMgr->AddListEntry({21, 3, 1767295800u, 1, 1, 0, kFastestKeep}, false);
    // Starts 1800 seconds, half an hour, after the first mission. It has 6 where the first has 1,
    // which makes it the full one.
    pMgr->AddListEntry({22, 5, 1767297600u, 6, 1, 0, kFastestRavine}, false);
}

// The manager takes over the line only when AddCondition returns true; a refused line still
// belongs to this function and is deleted here.
void AddTaskLine(int nTab, int nKind, int nTarget, int nA, int nB, int nScore) {
    auto* pLine = new CMissionManager::CCondition{nTab, nKind, nTarget, nA, nB, nScore};
    if (!GetMissionManager()->AddCondition(pLine)) delete pLine;
}

// Records of a kind, the first run taking dwBest milliseconds, each next one 4.1 s more.
std::string Records(int nKind, int nCount, const char* pszLeader, DWORD dwBest) {
    // With dwBest 754321 and six records the times run from 754321 to 754321 + 5 * 4100 = 774821,
    // so the hero's best of 812450 comes after all of them.
    testkit::PacketWriter w(2225);
    w.U8(static_cast<uint8_t>(nKind)).Zeros(7).U32(static_cast<uint32_t>(nCount));
    for (int i = 0; i < nCount; ++i)
        w.U32(1).U32(static_cast<uint32_t>(300 + i)).U32(static_cast<uint32_t>(dwBest + 4100 * i)).U32(2612201830u)
            .Text(pszLeader, 16);
    return w.Build();
}

}  // namespace

GALLERY_ROW(CDlgMissionRecord, "the record of the running mission, over the instance status panel's bar") {
    CMissionManager* pMgr = GetMissionManager();
    pMgr->SetMissionType(3);
    // The run that set off at 19:30, its scores so far.
    pMgr->SetStartTime(1767295800);
    pMgr->SetInfo(230, 400, 28, 80);
    // The first four lines are for tab 1 and the fifth for tab 2, so neither tab is empty.
    AddTaskLine(1, 1, 400002, 12, 7, 60);
    AddTaskLine(1, 4, 801001, 1, 1, 100);
    AddTaskLine(1, 5, 30, 18, 0, 40);
    AddTaskLine(1, 1, 400001, 20, 20, 30);
    AddTaskLine(2, 1, 400001, 5, 2, 10);
    // Shown directly, without a command, once the type, start time, scores and task lines are in
    // the manager.
    GetDlgMissionRecord().ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    // The window is hidden before the manager is released, so it is no longer on screen when the
    // data it shows goes away. Most mission rows end in this order.
    kit.AtEnd([] {
        GetDlgMissionRecord().ShowWindow(SW_HIDE);
        ReleaseMissionManager();
    });
    return &GetDlgMissionRecord();
}

namespace {

// A row of the open mission list clicked (command 3821 with its key) by a
// hero of the level given, halfway through it, with five stones; then, when
// given, a tab of the window.
CDlgMissionSignUp& OpenSignUp(testkit::GalleryKit& kit, int nTab = 0, DWORD dwKey = 21, int nHeroLevel = 15) {
    // The entries must be in the list before the command below names one of them by key, 21 or 22.
    AddOpenMissions();
    testkit::SetHeroStones(5);
    // Level and experience are read before they are changed, so that the end of the row can
    // restore the shared hero.
    const int nLevel = g_objHero.GetLevel();
    const long long i64Exp = g_objHero.GetExp();
    g_objHero.SetLevel(nHeroLevel);
    // Half of the value the hero's level data gives for this level, which puts the experience bar
    // at its middle.
    g_objHero.SetExp(g_objHero.CheckLevelData(0, nHeroLevel) / 2);
    kit.Command(3821, dwKey);
    // With nTab 0 the window stays on its first page. Otherwise one frame runs before the click,
    // so the window has been through a frame when its tab is pressed.
    if (nTab) {
        kit.RunFrames(1);
        kit.ClickCtrl(GetDlgMissionSignUp(), nTab);
    }
    kit.RunFrames(2);
    // The saved numbers are captured by value because this runs long after the function has
    // returned. The stones are not saved; they simply go back to 0.
    kit.AtEnd([nLevel, i64Exp] {
        GetDlgMissionSignUp().ShowWindow(SW_HIDE);
        testkit::SetHeroStones(0);
        g_objHero.SetLevel(nLevel);
        g_objHero.SetExp(i64Exp);
        ReleaseMissionManager();
    });
    return GetDlgMissionSignUp();
}

}  // namespace

// Key 22 is the full mission, and the hero is level 25 here instead of the default 15. No tab is
// passed, so the window stays on its first page.
GALLERY_ROW(CDlgMissionSignUp, "the full mission's row of the open list clicked (command 3821): the paid sign-up") {
    return &OpenSignUp(kit, 0, 22, 25);
}

// Returns the page inside the sign-up window, not the window itself. The defaults apply: mission
// 21, a level 15 hero and no tab click.
GALLERY_ROW(CDlgMissionBrief, "the sign-up window's first page: the brief of the clicked mission") {
    return &OpenSignUp(kit).m_dlgBrief;
}

GALLERY_ROW(CDlgMissionBackground, "the sign-up window's background tab") {
    return &OpenSignUp(kit, CDlgMissionSignUp::IDC_TAB_BACKGROUND).m_dlgBackground;
}

GALLERY_ROW(CDlgMissionStrategy, "the sign-up window's strategy tab") {
    return &OpenSignUp(kit, CDlgMissionSignUp::IDC_TAB_STRATEGY).m_dlgStrategy;
}

GALLERY_ROW(CDlgMissionRecordList, "the record tab of the sign-up window, the server's records answered") {
    AddOpenMissions();
    // Opened here without OpenSignUp, because the record packets have to come after the tab click.
    // Mission 21 is of type 3, the one whose fastest run is kFastestKeep.
    kit.Command(3821, 21);
    kit.ClickCtrl(GetDlgMissionSignUp(), CDlgMissionSignUp::IDC_TAB_RECORDS);
    kit.RunFrames(1);
    // The list's best is the type's fastest run; the hero's own is slower than the sixth.
    kit.Receive(Records(0, 6, "Tamsin", kFastestKeep));
    // Kind 2 carries the hero's own single record, while kind 0 above filled the general list.
    kit.Receive(Records(2, 1, "Varn", kHeroBestKeep));
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgMissionSignUp().ShowWindow(SW_HIDE);
        ReleaseMissionManager();
    });
    // This is the whole sign-up window with its record tab open, unlike the brief, background and
    // strategy rows, which return only their page.
    return &GetDlgMissionSignUp();
}

namespace {

// The server's answer of a list kind with the sample's two types.
std::string MissionList(int nKind) {
    testkit::PacketWriter w(2221);
    // Types 3 and 5 alternate. The start values are small numbers such as 600 and 900, not
    // absolute times like those in AddOpenMissions.
    const struct {
        DWORD dwKey, dwType, dwStart;
        WORD usAmount, usState;
    } kEntries[] = {{31, 3, 600, 1, 2}, {32, 5, 900, 6, 3}, {33, 3, 1800, 2, 1}, {34, 5, 7200, 0, 1}};
    // The 4 is the record count and must change together with kEntries.
    w.U16(static_cast<uint16_t>(nKind)).U16(4);
    for (const auto& e : kEntries)
        w.U32(e.dwKey).U32(e.dwType).U32(e.dwStart).U16(e.usAmount).U16(e.usState).U32(0)
            .U32(e.dwType == 3 ? kFastestKeep : kFastestRavine);
    return w.Build();
}

}  // namespace

GALLERY_ROW(CDlgVipMission, "the server's window 72 (command 3804) and its list answer; a VIP-4 hero") {
    g_objHero.SetVipLevel(4);
    const int nLevel = g_objHero.GetLevel();
    g_objHero.SetLevel(15);
    kit.Command(3804);
    // The list kind is 2 here and 1 in the row for missions under way. The answer is received
    // after the command that opens the window.
    kit.Receive(MissionList(2));
    kit.RunFrames(2);
    // Hides the sign-up window along with this one. The level returns to the value saved above,
    // while the VIP level is set to 0.
    kit.AtEnd([nLevel] {
        GetDlgVipMission().ShowWindow(SW_HIDE);
        GetDlgMissionSignUp().ShowWindow(SW_HIDE);
        g_objHero.SetVipLevel(0);
        g_objHero.SetLevel(nLevel);
        ReleaseMissionManager();
    });
    return &GetDlgVipMission();
}

GALLERY_ROW(CDlgMissionList, "the open list's button to the missions under way (command 3829)") {
    kit.Command(3829);
    kit.Receive(MissionList(1));
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgMissionList().ShowWindow(SW_HIDE);
        ReleaseMissionManager();
    });
    return &GetDlgMissionList();
}

namespace {

// The hero holds seat 9 of the sample's mission 21, ten minutes ahead; the
// server's seat plan has five players, two of them VIP.
void SignUpForDeparture(testkit::GalleryKit& kit) {
    CMissionManager* pMgr = GetMissionManager();
    // Taken once and used for both the list entry and the teleport, so the two agree on the same
    // second.
    const DWORD dwStart = static_cast<DWORD>(GetTimeNow() + 600);
    pMgr->AddListEntry({21, 3, dwStart, 5, 1, 0, 0}, false);
    // Names mission 21, the key of the entry just added; the seat packet is received only after
    // this and the command.
    pMgr->SetTeleport(1, static_cast<int>(dwStart), 21);
    pMgr->SetMissionType(3);
    kit.Command(3825);
    testkit::PacketWriter w(2222);
    w.U16(1).U16(5).U32(0);
    // The array length must match the 5 in the header and in the loop. Odd indexes get VIP level
    // 4, which are seats 2 and 9. Seat 6 has to stay taken, since the seat row clicks it.
    const WORD kSeats[] = {1, 2, 6, 9, 17};
    for (int i = 0; i < 5; ++i)
        w.U32(1000100 + static_cast<uint32_t>(i)).U32(10020005).U16(kSeats[i]).U8(i % 2 ? 4 : 0).U8(0);
    kit.Receive(w.Build());
    kit.RunFrames(2);
}

}  // namespace

GALLERY_ROW(CDlgMissionDepart, "the sign-up window's seat button (command 3825) of a signed-up hero") {
    SignUpForDeparture(kit);
    kit.AtEnd([] {
        GetDlgMissionDepart().ShowWindow(SW_HIDE);
        ReleaseMissionManager();
    });
    return &GetDlgMissionDepart();
}

GALLERY_ROW(CDlgMissionSeat, "a click on seat B1 of the departure window and the server's detail") {
    SignUpForDeparture(kit);
    // Seat number 6 is the one labelled B1. The answer below carries the same 6, so the detail
    // belongs to the clicked seat.
    kit.ClickCtrl(GetDlgMissionDepart(), CDlgMissionDepart::SeatCtrl(6));
    testkit::PacketWriter w(2222);
    w.U16(2).U16(1).U32(0);
    w.U32(10020005).U16(6).Text("Tamsin", 16).U8(10).U8(3).Text("Night Legion", 16).Text("Ash Family", 16).U8(42)
        .Zeros(3).U32(8123);
    kit.Receive(w.Build());
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgMissionDepart().ShowWindow(SW_HIDE);
        ReleaseMissionManager();
    });
    return &GetDlgMissionDepart().m_dlgSeat;
}

GALLERY_ROW(CDlgMissionCountdown, "a sign-up answer (command 3824) of a hero who holds a seat") {
    CMissionManager* pMgr = GetMissionManager();
    // 425 seconds ahead is 7 minutes 5 seconds, from which the countdown runs. It is set before
    // the command so the hero already holds a seat.
    pMgr->SetTeleport(1, static_cast<int>(GetTimeNow() + 425), 21);
    pMgr->SetMissionType(3);
    kit.Command(3824);
    // The departure window is hidden so that the countdown is left to be shown without it.
    GetDlgMissionDepart().ShowWindow(SW_HIDE);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgMissionCountdown().ShowWindow(SW_HIDE);
        ReleaseMissionManager();
    });
    return &GetDlgMissionCountdown();
}

GALLERY_ROW(CDlgReturnHome, "shown inside an instance to the mission's commander") {
    // Giving the hero's own id makes the hero the commander. FillRunningMission names 1000333
    // instead.
    GetMissionManager()->SetMarkRole(testkit::GalleryKit::HERO_ID, 0, 0, "Varn");
    GetDlgReturnHome().ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgReturnHome().ShowWindow(SW_HIDE);
        ReleaseMissionManager();
    });
    return &GetDlgReturnHome();
}

GALLERY_ROW(CDlgThreeLineNotice, "command 4025") {
    kit.Command(4025);
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgThreeLineNotice().ShowWindow(SW_HIDE); });
    return &GetDlgThreeLineNotice();
}

GALLERY_ROW(CDlgRemainTime, "the server opens a timed instance (2530 action 5): command 4128") {
    testkit::PacketWriter w(2530);
    // The same layout as Invitation, with action 5 in place of 0. The 24 zero bytes take the place
    // of the sender's part there: two 4-byte numbers and a 16-byte name.
    w.U8(5).Zeros(3).U32(125).U32(3).U32(1).U32(0).Zeros(24);
    kit.Receive(w.Build());
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgRemainTime().ShowWindow(SW_HIDE); });
    return &GetDlgRemainTime();
}

GALLERY_ROW(CDlgLeaveButton, "entering the challenge map") {
    GetDlgLeaveButton().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgLeaveButton().ShowWindow(SW_HIDE); });
    return &GetDlgLeaveButton();
}

namespace {

// An invitation of the sample's instance from a friend.
std::string Invitation(DWORD idSender, const char* pszName) {
    testkit::PacketWriter w(2530);
    w.U8(0).Zeros(3).U32(60).U32(1).U32(0x10).U32(0).U32(10020005).U32(idSender).Text(pszName, 16);
    return w.Build();
}

}  // namespace

GALLERY_ROW(CDlgInstanceInviteSend, "the hero opened an instance that takes invited players (command 4126)") {
    kit.Command(4126, 1);
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgInstanceInviteSend().ShowWindow(SW_HIDE); });
    return &GetDlgInstanceInviteSend();
}

GALLERY_ROW(CDlgInstanceInviteRecv, "a friend's invitation from the server (2530 action 0, command 4127)") {
    kit.Receive(Invitation(1000333, "Tamsin"));
    kit.RunFrames(2);
    // The invitation is kept by a shared manager, not just by the window, so it is cleared as
    // well; otherwise it would still be waiting in the next row.
    kit.AtEnd([] {
        GetDlgInstanceInviteRecv().ShowWindow(SW_HIDE);
        GetDungeonInviteMgr()->Clear();
    });
    return &GetDlgInstanceInviteRecv();
}

GALLERY_ROW(CDlgInviteMinIcon, "two invitations put aside with the receiver's later button") {
    // Each invitation is put aside before the next arrives. The two frames let the receiver window
    // come up, as the later button can only be pressed there.
    for (DWORD id : {1000333u, 1000334u}) {
        kit.Receive(Invitation(id, id == 1000333u ? "Tamsin" : "Orrel"));
        kit.RunFrames(2);
        kit.ClickCtrl(GetDlgInstanceInviteRecv(), CDlgInstanceInviteRecv::IDC_LATER);
    }
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgInviteMinIcon().ShowWindow(SW_HIDE);
        GetDungeonInviteMgr()->Clear();
    });
    return &GetDlgInviteMinIcon();
}

GALLERY_ROW(CDlgMissionAssess, "a finished mission's score sheet (2220 action 119, command 3706) after its reveal") {
    CMissionManager* pMgr = GetMissionManager();
    const int kPrize[10] = {1345, 1530, 340, 500, 45, 120, 20000, 12, 5, 3};
    // The index runs from 0 to 9, so kPrize needs exactly ten numbers. The 64-bit prize and the
    // two item prizes are set separately below.
    for (int i = 0; i < 10; ++i) pMgr->SetPrize(i, kPrize[i]);
    pMgr->SetPrize64(1234567);
    pMgr->SetPrizeMapValue(1050001, 1);
    pMgr->SetPrizeMapValue(1090001, 2);
    pMgr->SetOwnResultFlag(1);
    // Target, kind, three values, score.
    pMgr->AddRank({{400002, 1, 12, 12, 30, 1500, 0}}, 1);
    pMgr->AddRank({{400001, 4, 1, 1, 0, 600, 0}}, 1);
    pMgr->AddRank({{0, 5, 18, 20, 0, 400, 0}}, 1);
    pMgr->AddRank({{100, 3, 1, 1, 0, 250, 0}}, 1);
    const char* const kMate[] = {"Tamsin", "Orrel", "Brannoc", "Ysolde", "Perrin"};
    // The flag is 1 for all but index 3, so Ysolde is the one mate who differs. The second field
    // runs from 10020001 to 10020005.
    for (int i = 0; i < 5; ++i) pMgr->AddResult({kMate[i], 10020001 + i, static_cast<BYTE>(i != 3)});
    GetDlgMissionAssess().ShowWindow(SW_SHOW);
    // The reveal starts again on each showing: run it through to its end.
    auto reveal = [&kit] {
        // Four frames of chosen length cover 20 + 2000 + 990 + 110 = 3120 ms, so the reveal is
        // passed in a few steps instead of many short frames.
        for (DWORD dwStep : {20u, 2000u, 990u, 110u}) kit.Shell().RunFrame(dwStep);
    };
    reveal();
    // Run once above for the present showing and registered here for later ones, because each
    // showing starts the reveal anew.
    kit.SetAnswerOnShow(reveal);
    kit.AtEnd([] {
        GetDlgMissionAssess().ShowWindow(SW_HIDE);
        ReleaseMissionManager();
    });
    return &GetDlgMissionAssess();
}

namespace {

// A running mission with its commander, the best three, revives and two conditions.
void FillRunningMission() {
    CMissionManager* pMgr = GetMissionManager();
    pMgr->SetMissionType(0);
    // 1674 seconds from now, that is 27 minutes 54 seconds. Being relative to the clock, it gives
    // the same remaining time whenever the row runs.
    pMgr->SetStartTime(static_cast<int>(GetTimeNow()) + 1674);
    pMgr->SetMarkRole(1000333, 40, 7, "Tamsin");
    pMgr->SetScoreTotal(250);
    pMgr->AddScore(900, 12, 10020001, "Orrel");
    pMgr->AddScore(700, 9, 10020002, "Tamsin");
    pMgr->AddScore(420, 4, 10020003, "Brannoc");
    pMgr->SetFinishFlag(1);
    pMgr->SetFinishCount(3);
    // The list holds temporary copies, so each condition is copied to the heap before it is handed
    // over. As in AddTaskLine, a refused one is deleted here.
    for (auto cond : {CMissionManager::CCondition{1, 1, 400002, 12, 7, 0}, CMissionManager::CCondition{1, 5, 30, 18, 0, 0}}) {
        auto* p = new CMissionManager::CCondition(cond);
        if (!pMgr->AddCondition(p)) delete p;
    }
}

}  // namespace

GALLERY_ROW(CDlgInstanceStatus, "inside a running instance (command 3416 with 1), expanded") {
    FillRunningMission();
    // Each step of the hero shows the panels while the mission runs: the
    // picture's frame without the panel needs a mission that has not started.
    GetMissionManager()->SetState(1);
    kit.Command(3416, 1);
    // One press on the collapse button after the command leaves the panel expanded, as the row
    // wants it.
    kit.ClickCtrl(GetDlgInstanceStatus(), CDlgInstanceStatus::IDC_COLLAPSE);
    kit.RunFrames(1);
    // The panel is opened in state 1, and the state becomes 4 whenever the gallery shows the
    // window again.
    kit.SetAnswerOnShow([] { GetMissionManager()->SetState(4); });
    // The fastest-record window is hidden too, as this row and the fastest-record row use the same
    // command 3416 and clean up alike.
    kit.AtEnd([] {
        GetDlgInstanceStatus().ShowWindow(SW_HIDE);
        GetDlgFastestRecord().ShowWindow(SW_HIDE);
        ReleaseMissionManager();
    });
    return &GetDlgInstanceStatus();
}

GALLERY_ROW(CDlgInstanceIcon, "the condition lines of a running instance, the cursor over them") {
    FillRunningMission();
    GetDlgInstanceIcon().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    // A point in screen coordinates, not relative to the window, so it must be moved along if the
    // window's place or its lines shift.
    kit.Shell().MoveScreen(604, 210);
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgInstanceIcon().ShowWindow(SW_HIDE);
        ReleaseMissionManager();
    });
    return &GetDlgInstanceIcon();
}

GALLERY_ROW(CDlgInstanceRecord, "the hero's instance records, page 1 of 2 from the server (2220 action 105)") {
    testkit::PacketWriter w(2220);
    w.U8(105).Zeros(3).U32(0).U32(0).U32(0).U32(0).U32(2);
    // Each record travels as one string of five numbers parted by spaces. The strings follow the
    // fixed header, so they have to be written last.
    kit.Receive(w.Strings({"3 5 9 1 2", "5 12 14 3 11", "7 1 1 0 0"}).Build());
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgInstanceRecord().ShowWindow(SW_HIDE);
        ReleaseMissionManager();
    });
    return &GetDlgInstanceRecord();
}

GALLERY_ROW(CDlgFastestRecord, "a perfect run of 13'01\"250 in the running mission against the stored bests, three of them beaten") {
    FillRunningMission();
    CMissionManager* pMgr = GetMissionManager();
    // The fastest of all, the hero's fastest (his own best in the record list), the fastest perfect, his fastest perfect.
    pMgr->SetInfo(kFastestKeep, kHeroBestKeep, 801004, 830000);
    pMgr->SetPhase(1);
    // 13 minutes 1.25 seconds is 780000 + 1250 = 781250 ms. That is slower than the 754321 of the
    // fastest run but beats 812450, 801004 and 830000, hence three bests beaten.
    pMgr->SetScoreValue(781250);
    pMgr->SetState(1);
    kit.Command(3416, 1);
    kit.RunFrames(1);
    // Opened in state 1 like the status row, but each later showing sets state 2, not 4.
    kit.SetAnswerOnShow([] { GetMissionManager()->SetState(2); });
    kit.AtEnd([] {
        GetDlgInstanceStatus().ShowWindow(SW_HIDE);
        GetDlgFastestRecord().ShowWindow(SW_HIDE);
        ReleaseMissionManager();
    });
    return &GetDlgFastestRecord();
}

GALLERY_ROW(CDlgMercLevel, "the mercenary level from the character panel (command 831), level 2 with counts") {
    CMercenaryHelper* pMerc = GetMercenaryHelper();
    pMerc->SetLevel(2);
    const int kCount[6] = {0, 1, 6, 12, 3, 0};
    // The helper counts its values from 1 to 6 while the array starts at 0, so kCount[3], which is
    // 12, becomes value 4.
    for (int i = 0; i < 6; ++i) pMerc->SetValue(i + 1, kCount[i]);
    kit.Command(831);
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgMercLevel().ShowWindow(SW_HIDE);
        GetMercenaryHelper()->Reset();
    });
    return &GetDlgMercLevel();
}

GALLERY_ROW(CDlgMercTaskDetail, "the first mission of the sample's \"ini/wen.ini\" (opened by its dialog id)") {
    GetDlgMercTaskDetail().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgMercTaskDetail().ShowWindow(SW_HIDE); });
    return &GetDlgMercTaskDetail();
}

GALLERY_ROW(CDlgMercTaskList, "the mercenary mission list with its two sample rows (the name heading pressed)") {
    GetDlgMercTaskList().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgMercTaskList(), CDlgMercTaskList::IDC_HEAD_NAME);
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgMercTaskList().ShowWindow(SW_HIDE); });
    return &GetDlgMercTaskList();
}

GALLERY_ROW(CDlgTrainingMembers, "the training ground's roster of 15 (string action 242, command 1485), a row picked") {
    CTrainingGroundMgr* pGround = GetTrainingGroundMgr();
    pGround->SetActive(1);
    pGround->SetMode(15);
    const char* const kName[] = {"Tamsin", "Orrel", "Brannoc", "Ysolde", "Perrin", "Maren", "Corin", "Wren", "Alder"};
    // Nine members with scores falling by 90, from 1200 to 480, and a fourth field that cycles
    // through 1, 2 and 3. The manager is handed the new objects, and they are cleared at the end
    // of the row.
    for (int i = 0; i < 9; ++i)
        pGround->AddMember(new CTrainingGroundMgr::CMember{static_cast<DWORD>(2000 + i), kName[i], 1200 - 90 * i, 1 + i % 3, 1002});
    g_objHero.SetName("Varn");
    kit.Command(1485);
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgTrainingMembers(), CDlgTrainingMembers::CtrlId(2, CDlgTrainingMembers::COL_BACK));
    kit.RunFrames(1);
    // The hero's name is emptied again because the hero is shared, and the members are cleared
    // before the manager is reset.
    kit.AtEnd([] {
        GetDlgTrainingMembers().ShowWindow(SW_HIDE);
        g_objHero.SetName("");
        GetTrainingGroundMgr()->ClearMembers();
        GetTrainingGroundMgr()->Reset();
    });
    return &GetDlgTrainingMembers();
}

GALLERY_ROW(CDlgPagedInfo, "a training ground's conditions, met lines green and the unmet one red") {
    CDlgPagedInfo& info = GetDlgPagedInfo();
    // The dialog is shared, so lines left from an earlier use are dropped before new ones are
    // added.
    info.ClearLines();
    // FormatCondition fills both the text and the met mark, which decides between green and red. A
    // condition it cannot format returns false and adds no line.
    auto add = [&info](int nKind, const char* pszParam, int nValue) {
        std::string strLine;
        BYTE ucMet = 0;
        if (CDlgPagedInfo::FormatCondition(nKind, pszParam, nValue, strLine, ucMet)) info.AddLine(strLine.c_str(), ucMet);
    };
    add(2, "400002,5", 7);
    add(6, "1050001,1,2", 1);
    add(8, "1050001,0,3", 2);
    // Puts the three lines back if the list is empty when the window is shown again; the check
    // keeps them from being doubled. The helper is captured by value since it is called after the
    // row's function has returned.
    kit.SetAnswerOnShow([&info, add] {
        if (info.GetLines().empty()) {
            add(2, "400002,5", 7);
            add(6, "1050001,1,2", 1);
            add(8, "1050001,0,3", 2);
        }
    });
    info.ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgPagedInfo().ShowWindow(SW_HIDE); });
    return &GetDlgPagedInfo();
}
