// Gallery rows of the organisation windows: castles, the fame hall, the corps
// war, map occupation, luck areas, notices and the tutorial's abort.
#include <cstdio>

#include "chat/ChatFaceManager.h"
#include "hero/Hero.h"
#include "role/Player.h"
#include "social/SocialManagers.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "views/CorpsWarManager.h"
#include "views/HallOfFame.h"
#include "tests/support/GalleryKit.h"
#include "ui/organisation/DlgContinueAbortConfirm.h"
#include "ui/organisation/DlgCorpsWarDonate.h"
#include "ui/organisation/DlgCorpsWarStatus.h"
#include "ui/organisation/DlgCorpsWarTowerBar.h"
#include "ui/organisation/DlgTowerFund.h"
#include "ui/organisation/DlgFameHall.h"
#include "ui/organisation/DlgFameStatuePose.h"
#include "ui/organisation/DlgNoticeView.h"
#include "ui/tasks/BeginnerTaskManager.h"

GALLERY_ROW(CDlgAbort, "a lesson of the tutorial shows its abort button") {
    GetDlgAbort().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &GetDlgAbort();
}

GALLERY_ROW(CDlgContinueAbortConfirm, "a lesson at its first step asks for the confirmation") {
    // The window shows its continue form whenever it is shown again.
    CBeginnerTask task;
    task.m_idTask = 20011;
    task.m_nTaskFlag = 1;
    GetBeginnerTaskManager().m_setTask.push_back(task);
    GetDlgContinueAbortConfirm().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &GetDlgContinueAbortConfirm();
}

GALLERY_ROW(CDlgNoticeView, "a click on a notice head of the chat face row") {
    GetChatFaceManager().ClearItems();
    GetChatFaceManager().AddItem("The castle of the Ember corps opens its gates at eight o'clock tonight.", 0, 8, 5);
    kit.Command(911, 0);
    return &GetDlgNoticeView();
}

GALLERY_ROW(CDlgFameHall, "a page of ranks from the server opens the fame hall") {
    const char* const apszName[] = {"Aldric", "Brenna", "Corwin", "Delia", "Edmund", "Fenna", "Garrick", "Hilde"};
    CFamilyRankManager* pRanks = GetFamilyRankManager();
    for (int i = 0; i < 8; ++i) {
        CFamilyRankManager::CFameRecord record{};
        record.idPlayer = 1000300 + static_cast<DWORD>(i);
        std::snprintf(record.szName, sizeof record.szName, "%s", apszName[i]);
        record.nRankIndex = i;
        record.nBattlePower = 98000 - i * 3170;
        pRanks->AddRankRecord(i, &record);
    }
    kit.Command(3403, 0);
    kit.RunFrames(1);
    return &GetDlgFameHall();
}

GALLERY_ROW(CDlgFameStatuePose, "the server tells a ranked hero to choose the statue's pose") {
    g_objHero.SetName("Varn");
    GetHallOfFame()->m_nPageValue = 2;
    kit.Command(3411, 0);
    kit.RunFrames(3);
    return &GetDlgFameStatuePose();
}

namespace {

// A corps war under way: the holders, the head counts, the hero's totals, the
// three towers and the rankings.
void StageCorpsWar(testkit::GalleryKit& kit) {
    CCorpsWarManager& war = *GetCorpsWarManager();
    war.OnWarStart();
    war.SetCountdown(2400);
    war.SetHolderSynId(900001);
    war.SetHolderSynName("Ember");
    war.SetPillarSynName("Ash");
    war.SetLeader("Rhiannon", 88210);
    war.SetHeadCounts(46, 38);
    war.ParseCounters("17 3200 152000");
    war.SetWarExp(48000);
    war.SetGeneralValue(1240);
    war.AddRank2("960 Ash Torvald 0");
    war.AddRank("1100 Slate Corbin 0");
    war.AddRank("870 Birch Maelis 0");
    war.SetTower1Name("Ember");
    war.SetTower1Funds(150000000);
    war.SetTower2Funds(100000000);
    war.SetTower3Name("Slate");
    war.SetTower3Funds(60000000);
    war.SetTower3Hp(25000);
    const char* const apszKiller[] = {"Aldric", "Brenna", "", "Delia", "Edmund"};
    for (int i = 0; i < 5; ++i) war.SetTopEntry(i, 40 - i * 6, apszKiller[i]);
    const char* const apszCorps[] = {"Ember", "Slate", "Ash"};
    for (int i = 0; i < 3; ++i) {
        war.SetTower1Entry(i, 900 - i * 120, apszCorps[i]);
        war.SetTower2Entry(i, 700 - i * 90, apszCorps[(i + 1) % 3]);
        war.SetTower3Entry(i, 500 - i * 60, apszCorps[(i + 2) % 3]);
    }
    GetPlayerSet().AddSynInfo(900001, 0, "Ember", "", 0);
    g_objHero.GetSynMgr()->SetSynId(900001);
    g_objHero.SetName("Varn");
    kit.AtEnd([] {
        GetCorpsWarManager()->Reset();
        g_objHero.GetSynMgr()->SetSynId(0);
    });
}

}  // namespace

GALLERY_ROW(CDlgCorpsWarStatus, "the mini-map's corps war button during a war") {
    StageCorpsWar(kit);
    kit.Command(602, 0);
    kit.RunFrames(3);
    return &GetDlgCorpsWarStatus();
}

GALLERY_ROW(CDlgCorpsWarPersonalRank, "the kill ranking button of the corps war status") {
    StageCorpsWar(kit);
    kit.Command(602, 0);
    kit.ClickCtrl(GetDlgCorpsWarStatus(), CDlgCorpsWarStatus::IDC_KILLS);
    kit.RunFrames(1);
    return &GetDlgCorpsWarStatus().m_dlgPersonalRank;
}

GALLERY_ROW(CDlgCorpsWarRankList, "the record ranking button of the corps war status") {
    StageCorpsWar(kit);
    kit.Command(602, 0);
    kit.ClickCtrl(GetDlgCorpsWarStatus(), CDlgCorpsWarStatus::IDC_RECORDS);
    kit.RunFrames(1);
    return &GetDlgCorpsWarStatus().m_dlgRankList;
}

GALLERY_ROW(CDlgTowerFund, "the fund button of the corps page during a war") {
    StageCorpsWar(kit);
    g_objHero.GetSynMgr()->SetFund(8400000);
    g_objHero.GetSynMgr()->SetRank(1000);
    kit.AtEnd([] { g_objHero.GetSynMgr()->SetFund(0); });
    kit.Command(881);
    GetDlgTowerFund().GetShare(0).SetSliderValue(40, FALSE);
    kit.RunFrames(2);
    return &GetDlgTowerFund();
}

GALLERY_ROW(CDlgCorpsWarTowerBar, "the corps war starting, with the leader of a corps holding a damaged tower") {
    StageCorpsWar(kit);
    g_objHero.GetSynMgr()->SetRank(1000);
    // A new holder empties the tower's records: the first is given again.
    GetCorpsWarManager()->SetTower2Name("Ember");
    GetCorpsWarManager()->SetTower2Entry(0, 700, "Slate");
    kit.Command(4202, 1);
    kit.RunFrames(3);
    kit.AtEnd([] { GetDlgCorpsWarTowerBar().EnableWindow(FALSE); });
    // Closing the strip destroys it; the war's command opens it again.
    return testkit::GalleryWindow(&GetDlgCorpsWarTowerBar(), [&kit](bool bShow) {
        if (!bShow) {
            GetDlgCorpsWarTowerBar().EnableWindow(FALSE);
            return;
        }
        kit.Command(4202, 1);
        kit.RunFrames(2);
    });
}

GALLERY_ROW(CDlgCorpsWarDonate, "a click on the damaged war object of the own side") {
    StageCorpsWar(kit);
    CPlayer* pObject = kit.AddPlayer(7801, "Ember");
    pObject->SetMaxLife(1000000);
    pObject->SetLife(712000);
    GetCorpsWarManager()->SelectTower(7801);
    kit.Command(3716);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgCorpsWarDonate().EnableWindow(FALSE); });
    return testkit::GalleryWindow(&GetDlgCorpsWarDonate(), [&kit](bool bShow) {
        if (!bShow) {
            GetDlgCorpsWarDonate().EnableWindow(FALSE);
            return;
        }
        kit.Command(3716);
        kit.RunFrames(2);
    });
}
