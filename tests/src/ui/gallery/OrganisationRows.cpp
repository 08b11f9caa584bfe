// Gallery rows of the organisation windows: castles, the fame hall, the corps
// war, map occupation, luck areas, notices and the tutorial's abort.
#include <cstdio>
#include <string>

#include "chat/ChatFaceManager.h"
#include "hero/Hero.h"
#include "hero/LuckTerraMgr.h"
#include "tests/support/LuckAreaKit.h"
#include "platform/core/Clock.h"
#include "social/FamilyTerritoryManager.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/Packet.h"
#include "ui/organisation/DlgLuckAreaControl.h"
#include "ui/organisation/DlgLuckAreaInfo.h"
#include "ui/organisation/DlgLuckAreaList.h"
#include "ui/organisation/DlgMapFamilies.h"
#include "ui/organisation/DlgMapOccupy.h"
#include "ui/organisation/DlgMapOccupyInfo.h"
#include "ui/organisation/DlgOccupyChallenge.h"
#include "ui/organisation/DlgOccupyGiftNotice.h"
#include "views/LuckAreaManager.h"
#include "role/Player.h"
#include "social/SocialManagers.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "views/CorpsWarManager.h"
#include "views/HallOfFame.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HollowOak.h"
#include "ui/organisation/DlgContinueAbortConfirm.h"
#include "ui/organisation/DlgCorpsWarDonate.h"
#include "ui/organisation/DlgCorpsWarStatus.h"
#include "ui/organisation/DlgCorpsWarTowerBar.h"
#include "ui/organisation/DlgTowerFund.h"
#include "ui/organisation/DlgFameHall.h"
#include "ui/organisation/DlgFameStatuePose.h"
#include "ui/organisation/DlgNoticeView.h"
#include "ui/tasks/BeginnerTaskManager.h"

// Stages the organisation windows one at a time and hands each back for its picture. A row puts
// its data straight into the game's managers or the hero, runs the numbered command or click that
// opens the window, lets some frames pass where the window needs them and returns it. Two windows
// use plain tests instead, because their kit is built from a changed client folder. The managers
// and the hero are global, so what a row stages would reach later rows; AtEnd registers the steps
// that undo it. Data has to be staged before the command that reads it.
GALLERY_ROW(CDlgAbort, "a lesson of the tutorial shows its abort button") {
    GetDlgAbort().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &GetDlgAbort();
}

GALLERY_ROW(CDlgContinueAbortConfirm, "a lesson at its first step asks for the confirmation") {
    // The window shows its continue form whenever it is shown again.
    testkit::StartWaitingTask(20011, {{"TaskFlag", "1"}});
    // The beginner task manager is global, so without this reset the staged lesson would still be
    // waiting when the next row starts.
    kit.AtEnd([] { GetBeginnerTaskManager().Reset(); });
    GetDlgContinueAbortConfirm().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &GetDlgContinueAbortConfirm();
}

GALLERY_ROW(CDlgNoticeView, "a click on a notice head of the chat face row") {
    // Emptied first, so that the notice added next is the only entry when command 911 stands in
    // for the click.
    GetChatFaceManager().ClearItems();
    GetChatFaceManager().AddItem("The castle of the Ember corps opens its gates at eight o'clock tonight.", 0, 8, 5);
    // The notice head stays in this picture only.
    kit.AtEnd([] { GetChatFaceManager().ClearItems(); });
    kit.Command(911, 0);
    return &GetDlgNoticeView();
}

// Puts the ranks directly into the rank manager instead of sending a packet, then runs command
// 3403, which opens the hall on records that are already there.
GALLERY_ROW(CDlgFameHall, "a page of ranks from the server opens the fame hall") {
    const char* const apszName[] = {"Aldric", "Brenna", "Corwin", "Delia", "Edmund", "Fenna", "Garrick", "Hilde"};
    CFamilyRankManager* pRanks = GetFamilyRankManager();
    for (int i = 0; i < 8; ++i) {
        CFamilyRankManager::CFameRecord record{};
        record.idPlayer = 1000300 + static_cast<DWORD>(i);
        // The size argument cuts a name that is too long for the field and keeps the terminating
        // zero.
        std::snprintf(record.szName, sizeof record.szName, "%s", apszName[i]);
        record.nRankIndex = i;
        // Ranks count from 0 and the power falls by 3170 a rank: 98000 for Aldric, 94830 for
        // Brenna, down to 75810 for Hilde.
        record.nBattlePower = 98000 - i * 3170;
        pRanks->AddRankRecord(i, &record);
    }
    kit.Command(3403, 0);
    kit.RunFrames(1);
    return &GetDlgFameHall();
}

GALLERY_ROW(CDlgFameStatuePose, "the server tells a ranked hero to choose the statue's pose") {
    // The name and the page value are in place before command 3411, so the window opens on them.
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
    // The start comes before the setters, so that nothing it initialises can overwrite the staged
    // values.
    war.OnWarStart();
    war.SetCountdown(2400);
    // The same id is given to the hero's corps further down; that match puts the hero on the
    // holding side.
    war.SetHolderSynId(900001);
    war.SetHolderSynName("Ember");
    war.SetPillarSynName("Ash");
    war.SetLeader("Rhiannon", 88210);
    war.SetHeadCounts(46, 38);
    // One string carries several counters, separated by spaces. The first, 17, is the hero's
    // kills, which the list of killers below is chosen against.
    war.ParseCounters("17 3200 152000");
    war.SetWarExp(48000);
    war.SetGeneralValue(1240);
    war.AddRank2("960 Ash Torvald 0");
    war.AddRank("1100 Slate Corbin 0");
    war.AddRank("870 Birch Maelis 0");
    war.SetTower1Name("Ember");
    war.SetTower1Funds(150000000);
    war.SetTower2Name("Ember");
    war.SetTower2Funds(100000000);
    // Hit points are set for towers 2 and 3 only; tower 1 keeps what the manager already has for
    // it.
    war.SetTower2Hp(40000);
    war.SetTower3Name("Slate");
    war.SetTower3Funds(60000000);
    war.SetTower3Hp(25000);
    // The five best killers; the hero's 17 kills fall short of them.
    const char* const apszKiller[] = {"Aldric", "Brenna", "Corwin", "Delia", "Edmund"};
    // Paired with the names by index and listed from the highest down, so entry 0 is Aldric with
    // 40 and entry 4 is Edmund with 19.
    const int anKills[] = {40, 34, 28, 22, 19};
    for (int i = 0; i < 5; ++i) war.SetTopEntry(i, anKills[i], apszKiller[i]);
    const char* const apszCorps[] = {"Ember", "Slate", "Ash"};
    for (int i = 0; i < 3; ++i) {
        // The corps names shift by one place from tower to tower, so each tower has another
        // leader: Ember with 900, Slate with 700 and Ash with 500. Within a tower the values fall
        // by a fixed step, for tower 1 as 900, 780, 660.
        war.SetTower1Entry(i, 900 - i * 120, apszCorps[i]);
        war.SetTower2Entry(i, 700 - i * 90, apszCorps[(i + 1) % 3]);
        war.SetTower3Entry(i, 500 - i * 60, apszCorps[(i + 2) % 3]);
    }
    // The hero leads Ember, which holds the war map and two of the towers.
    GetPlayerSet().AddSynInfo(900001, 0, "Ember", "", 0);
    g_objHero.GetSynMgr()->SetSynId(900001);
    g_objHero.GetSynMgr()->SetRank(1000);
    g_objHero.SetName("Varn");
    // Registered here so that the rows sharing this stage need not undo the war or the hero's
    // corps id and rank themselves.
    kit.AtEnd([] {
        GetCorpsWarManager()->Reset();
        g_objHero.GetSynMgr()->SetSynId(0);
        g_objHero.GetSynMgr()->SetRank(0);
    });
}

}  // namespace

GALLERY_ROW(CDlgCorpsWarStatus, "the mini-map's corps war button during a war") {
    StageCorpsWar(kit);
    kit.Command(602, 0);
    kit.RunFrames(3);
    return &GetDlgCorpsWarStatus();
}

// The kill list is a child of the status window. The status has to be opened first for its button
// to be clicked, and the row returns the child, not the window around it.
GALLERY_ROW(CDlgCorpsWarPersonalRank, "the kill ranking button of the corps war status") {
    StageCorpsWar(kit);
    kit.Command(602, 0);
    kit.ClickCtrl(GetDlgCorpsWarStatus(), CDlgCorpsWarStatus::IDC_KILLS);
    // The player turns to the list: the button's tip is gone.
    kit.MoveToCtrl(GetDlgCorpsWarStatus(), CDlgCorpsWarStatus::IDC_WAR_STATE);
    kit.RunFrames(1);
    return &GetDlgCorpsWarStatus().m_dlgPersonalRank;
}

// Takes the same path as the kill ranking, with the records button and the other child list.
GALLERY_ROW(CDlgCorpsWarRankList, "the record ranking button of the corps war status") {
    StageCorpsWar(kit);
    kit.Command(602, 0);
    kit.ClickCtrl(GetDlgCorpsWarStatus(), CDlgCorpsWarStatus::IDC_RECORDS);
    // The player turns to the list: the button's tip is gone.
    kit.MoveToCtrl(GetDlgCorpsWarStatus(), CDlgCorpsWarStatus::IDC_WAR_STATE);
    kit.RunFrames(1);
    return &GetDlgCorpsWarStatus().m_dlgRankList;
}

GALLERY_ROW(CDlgTowerFund, "the fund button of the corps page during a war") {
    StageCorpsWar(kit);
    g_objHero.GetSynMgr()->SetFund(8400000);
    // The fund gets its own cleanup, since the shared one resets only the war, the corps id and
    // the rank.
    kit.AtEnd([] { g_objHero.GetSynMgr()->SetFund(0); });
    kit.Command(881);
    // The slider is moved once the command has opened the window, and the frames after it bring
    // the new share into the picture.
    GetDlgTowerFund().GetShare(0).SetSliderValue(40, FALSE);
    kit.RunFrames(2);
    return &GetDlgTowerFund();
}

GALLERY_ROW(CDlgCorpsWarTowerBar, "the corps war starting, with the leader of a corps holding a damaged tower") {
    StageCorpsWar(kit);
    kit.Command(4202, 1);
    kit.RunFrames(3);
    kit.AtEnd([] { GetDlgCorpsWarTowerBar().EnableWindow(FALSE); });
    // Closing the strip destroys it; the war's command opens it again.
    return testkit::GalleryWindow(&GetDlgCorpsWarTowerBar(), [&kit](bool bShow) {
        // Hiding ends here, so only a request to show goes on to the command and the frames that
        // build the strip again.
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
    // The war object is staged as a role that carries the name of the hero's corps, which puts it
    // on the own side.
    CPlayer* pObject = kit.AddPlayer(7801, "Ember");
    pObject->SetMaxLife(1000000);
    // 712000 of 1000000 leaves the object at 71.2 percent of its life, so it counts as damaged.
    pObject->SetLife(712000);
    // Takes the id of the role just added. Command 3716 carries no argument, so the object has to
    // be selected before it runs.
    GetCorpsWarManager()->SelectTower(7801);
    kit.Command(3716);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgCorpsWarDonate().EnableWindow(FALSE); });
    // The step holds the kit by reference and may run only while the kit is alive. Showing the
    // window again relies on the tower still being selected.
    return testkit::GalleryWindow(&GetDlgCorpsWarDonate(), [&kit](bool bShow) {
        if (!bShow) {
            GetDlgCorpsWarDonate().EnableWindow(FALSE);
            return;
        }
        kit.Command(3716);
        kit.RunFrames(2);
    });
}

namespace {

// The map records of the territory lists beyond the sample's own map: their
// names, as the occupation pages read them.
testkit::GalleryKitSetup TerritoryMaps() {
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        const struct {
            DWORD idDoc;
            const char* pszName;
        } maps[] = {{5002, "Thornfield"}, {5003, "Ashvale"},    {5004, "Birchmoor"}, {5005, "Mossfen"},
                    {5012, "Quarrymoor"}, {5013, "Fernhollow"}, {5014, "Stonemere"}};
        // The file is read, extended and written back whole, so the records it already had, among
        // them the sample's own map, are kept.
        std::string ini = folder.Read("ini/GameMap.ini");
        for (const auto& m : maps)
            ini += "[Map" + std::to_string(m.idDoc) + "]\nFile=map/map/sample.DMap\nName=" + m.pszName + "\nSnow=0\n";
        folder.Write("ini/GameMap.ini", ini);
    };
    return setup;
}

}  // namespace

TEST(Gallery, CDlgMapFamilies) {
    SCOPED_TRACE("the server's territory list of the first page");
    // A kit built by hand takes the extra map records, so that the ids in the packet below have
    // names to show.
    testkit::GalleryKit kit(TerritoryMaps());
    kit.DeclineStartOffer();
    testkit::PacketWriter w(2051);
    w.U16(27).U16(0).U32(1).U32(1).U32(0);
    // The hero's family holds the sample's own map, a level 1 map.
    w.Strings({"1001 1 Hollowoak 0", "5002 1 Slate 1", "5003 2 Ash 0", "5004 2 Birch 0", "5005 3 Moss 1"});
    kit.Receive(w.Build());
    kit.RunFrames(2);
    kit.AtEnd([] { GetFamilyTerritoryManager()->Clear(); });
    EXPECT_TRUE(kit.Shoot("CDlgMapFamilies", &GetDlgMapFamilies(), VARNEL_SCREENS_DIR));
}

TEST(Gallery, CDlgMapOccupy) {
    SCOPED_TRACE("the server's territory list of the second page");
    testkit::GalleryKit kit(TerritoryMaps());
    kit.DeclineStartOffer();
    testkit::PacketWriter w(2051);
    // The first 32-bit field is the page: 2 here, 1 in the test of the first page.
    w.U16(27).U16(0).U32(2).U32(0).U32(0);
    // A string holds the map id, its level, the family's name and one more number. The ids are
    // looked up in the map records, so 5014 appears as Stonemere and 5012 as Quarrymoor.
    w.Strings({"5014 4 Cinder 0", "5012 4 Slate 1", "5013 5 Fern 0"});
    kit.Receive(w.Build());
    kit.RunFrames(2);
    kit.AtEnd([] { GetFamilyTerritoryManager()->Clear(); });
    EXPECT_TRUE(kit.Shoot("CDlgMapOccupy", &GetDlgMapOccupy(), VARNEL_SCREENS_DIR));
}

GALLERY_ROW(CDlgMapOccupyInfo, "the revenue tab of the occupation pages") {
    kit.Command(445);
    return &GetDlgMapOccupyInfo();
}

GALLERY_ROW(CDlgOccupyChallenge, "the occupation data for the leader of the occupying family") {
    // Makes the hero the leader of the occupying family before the command runs, since the window
    // is pictured for that role.
    testkit::LeadHollowOak();
    kit.AtEnd([] { testkit::LeaveHollowOak(); });
    kit.Command(1617, 0);
    return &GetDlgOccupyChallenge();
}

GALLERY_ROW(CDlgOccupyGiftNotice, "the details button of the occupation challenge") {
    testkit::LeadHollowOak();
    kit.AtEnd([] { testkit::LeaveHollowOak(); });
    kit.Command(1617, 0);
    // The notice is reached through the challenge window, so command 1617 has to open that one
    // before its button can be clicked.
    kit.ClickCtrl(GetDlgOccupyChallenge(), CDlgOccupyChallenge::IDC_DETAILS);
    kit.RunFrames(1);
    return &GetDlgOccupyGiftNotice();
}

GALLERY_ROW(CDlgLuckAreaInfo, "a luck area held by another side while challenges are taken") {
    CLuckArea area;
    area.idArea = 70;
    area.idKind = 1;
    area.bOccupied = TRUE;
    area.nDays = 3;
    area.nBonus = 15;
    // The expiry is in whole seconds on the timeGetTime clock, which counts milliseconds. 192600
    // seconds from now are 2 days, 5 hours and 30 minutes.
    area.dwExpiry = timeGetTime() / 1000 + 192600;
    area.nPosX = 40;
    area.nPosY = 52;
    area.strMapName = "Sample";
    area.strOwner = "Ember";
    GetLuckAreaManager()->UpdateArea(area, 1);
    GetLuckAreaManager()->SetOccupying(1);
    // Finds the area by its id, so 70 must equal idArea above and the area must already be stored.
    GetDlgLuckAreaInfo().Open(70);
    kit.RunFrames(1);
    kit.AtEnd([] { GetLuckAreaManager()->Reset(); });
    return &GetDlgLuckAreaInfo();
}

GALLERY_ROW(CDlgLuckAreaList, "the list of luck areas with six areas") {
    const char* const apszOwner[] = {"Ember", "", "Slate", "Ash", "Birch", "Moss"};
    for (DWORD i = 0; i < 6; ++i) {
        CLuckArea area;
        area.idArea = 80 + i;
        area.idKind = 1;
        // Derived from the owner's name, so the flag and the name cannot disagree: an area is
        // occupied exactly when it has an owner.
        area.bOccupied = apszOwner[i][0] ? TRUE : FALSE;
        area.nValue = i == 2 ? 1 : 0;
        // The areas differ by index: ids 80 to 85, bonuses 10 to 35 in steps of 5, and x positions
        // 30 to 35. Only area 82 has nValue 1.
        area.nBonus = 10 + 5 * static_cast<int>(i);
        area.nPosX = 30 + static_cast<int>(i);
        area.nPosY = 50;
        area.strMapName = "Sample";
        area.strOwner = apszOwner[i];
        GetLuckAreaManager()->UpdateArea(area, 0);
    }
    GetDlgLuckAreaList().Open(0);
    kit.AtEnd([] { GetLuckAreaManager()->Reset(); });
    return &GetDlgLuckAreaList();
}

GALLERY_ROW(CDlgLuckAreaControl, "the luck-area panel of the hero who controls an area") {
    testkit::ControlLuckArea();
    kit.Command(4249, 1);
    // Overwrites the hero's own area with a default record, which takes back the control staged
    // above.
    kit.AtEnd([] { GetLuckTerraMgr()->SetOwn(LuckTerraInfo()); });
    return &GetDlgLuckAreaControl();
}
