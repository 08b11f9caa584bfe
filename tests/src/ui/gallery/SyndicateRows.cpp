// Gallery rows of the syndicate window and its pages.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "platform/gui/JxList.h"
#include "ui/creatures/DlgTotemHall.h"
#include "ui/main/DlgMain.h"
#include "role/GamePlayerSet.h"
#include "social/CorpsManager.h"
#include "social/SyndicateManager.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "base/PostCmd.h"
#include "ui/organisation/DlgAssistants.h"
#include "ui/organisation/DlgCastleScene.h"
#include "ui/organisation/DlgCorpsAppoint.h"
#include "ui/organisation/DlgPostHolderList.h"
#include "ui/organisation/DlgSynJobInfo.h"
#include "ui/organisation/DlgSyndicate.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "views/CorpsWarManager.h"
#include "tests/support/GalleryWorld.h"
#include "tests/support/HeroPurse.h"
#include "tests/support/HollowOak.h"

namespace {

// The level is used twice, for the hero and for his entry in the member page, so that both agree.
constexpr int kLeaderLevel = 72;

// The hero leads the level-6 syndicate "Ember", with a notice and figures.
void StageSyndicate(testkit::GalleryKit& kit) {
    // The name is registered under 900001 before the hero joins that id, so a lookup by id finds
    // "Ember" from the start.
    GetPlayerSet().AddSynInfo(900001, 0, gallery_world::kCorpsName, "", 0);
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    syn.SetSynId(900001);
    syn.SetRank(1000);
    // The old level is kept before it is overwritten. The cleanup captures it by value, because
    // this function has long returned when the cleanup runs.
    const int nLevel = g_objHero.GetLevel();
    g_objHero.SetLevel(kLeaderLevel);
    syn.SetSynType(0, FALSE);
    syn.SetSynLevel(6);
    syn.SetMemberAmount(148);
    syn.SetAmount(3250);
    syn.SetFund(1285000000ULL);
    syn.SetLeaderName(g_objHero.GetName());
    syn.SetSynNotice("Gather at the east gate at eight tonight; the war begins at nine.");
    syn.SetSynNoticeTime("2026-12-19 21:40");
    const DWORD figures[7] = {182500, 64000, 0, 12800, 3100, 0, 940};
    // The figures start at index 2 of row 0: figures[0], 182500, goes to [0][2] and figures[6],
    // 940, to [0][8]. Indexes 0 and 1 are left as they were.
    for (int n = 0; n < 7; ++n) syn.m_dwKindValue[0][n + 2] = figures[n];
    kit.AtEnd([nLevel] {
        g_objHero.SetLevel(nLevel);
        CSyndicateManager& s = *g_objHero.GetSynMgr();
        s.SetSynId(0);
        s.SetRank(0);
        s.SetFund(0);
        s.SetSynLevel(0);
        // The member is an array, so sizeof covers the whole table. The cleanup thus clears more
        // than the seven cells filled above.
        std::memset(s.m_dwKindValue, 0, sizeof s.m_dwKindValue);
        s.SetSynNotice("");
        GetDlgSyndicate().ShowWindow(SW_HIDE);
    });
}

}  // namespace

GALLERY_ROW(CDlgSyndicate, "the main bar's syndicate button (command 4205) for the leader, outside a war") {
    // The syndicate is staged before the command, so the window opens on a hero who already leads
    // it.
    StageSyndicate(kit);
    kit.Command(4205);
    kit.RunFrames(2);
    return &GetDlgSyndicate();
}

GALLERY_ROW(CDlgSynInfo, "the leader of a corps holding two sword towers opens the syndicate window and edits the notice") {
    StageSyndicate(kit);
    CCorpsWarManager& war = *GetCorpsWarManager();
    // The towers of the war: the second has a repair fund.
    war.SetTower1Name(gallery_world::kCorpsName);
    // Both towers carry the same name constant that StageSyndicate registered for the hero's
    // syndicate. The match of the names is what makes them his.
    war.SetTower2Name(gallery_world::kCorpsName);
    war.SetTower2Hp(40000);
    kit.AtEnd([] { GetCorpsWarManager()->Reset(); });
    kit.Command(4205);
    kit.RunFrames(1);
    CDlgSynInfo& info = GetDlgSyndicate().m_dlgSynInfo;
    // The page lives inside the syndicate window, so command 4205 and a frame have to come before
    // the click on its button.
    kit.ClickCtrl(info, CDlgSynInfo::IDC_PUBLISH);
    kit.RunFrames(2);
    return &info;
}

namespace {

// The hero leads the family "Hollowoak" (tests/support/HollowOak.h).
void StageFamily(testkit::GalleryKit& kit) {
    // The family is set up by a shared helper, and the cleanup calls its counterpart, so a change
    // to one of the two needs a look at the other.
    testkit::LeadHollowOak();
    kit.AtEnd([] {
        testkit::LeaveHollowOak();
        GetDlgCorpsFamily().ShowWindow(SW_HIDE);
    });
}

void AddFamilyMembers() {
    const char* kNames[] = {"Bryony", "Corin", "Dara", "Fenn", "Ysolde", "Oriel", "Tamsin", "Marlo",
                            "Wren", "Hale", "Juno", "Rook", "Sable", "Teasel", "Umber", "Vetch"};
    // The ranks run parallel to the names: Bryony has 50, Corin and Dara 10, the others 0. The two
    // arrays and the loop's limit of 16 must change together.
    const WORD kRanks[] = {50, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    CFamilyMemberInfo hero{};
    hero.idRole = g_objHero.GetID();
    std::snprintf(hero.szName, sizeof hero.szName, "%s", g_objHero.GetName());
    hero.usRank = 100;
    hero.nState = 1;
    // The leader is added apart from the loop with rank 100. With the sixteen names this makes the
    // seventeen members of the member list row.
    g_objHero.AddFamilyMember(&hero);
    for (int n = 0; n < 16; ++n) {
        CFamilyMemberInfo member{};
        member.idRole = 1000500 + static_cast<OBJID>(n);
        std::snprintf(member.szName, sizeof member.szName, "%s", kNames[n]);
        member.usRank = kRanks[n];
        // Every third member gets state 1: indexes 0, 3, 6, 9, 12 and 15, which are Bryony, Fenn,
        // Tamsin, Hale, Sable and Vetch. With the hero seven of seventeen have it, so the list
        // shows both kinds.
        member.nState = n % 3 == 0 ? 1 : 0;
        g_objHero.AddFamilyMember(&member);
    }
}

}  // namespace

GALLERY_ROW(CDlgCorpsFamily, "the main bar's syndicate button for the corps leader, who leads a family too") {
    StageSyndicate(kit);
    // Both roles are in place before the click, since for a hero who leads a family the button
    // brings up the combined window and not the syndicate window alone.
    StageFamily(kit);
    kit.ClickCtrl(GetDlgMain(), 1024);
    kit.RunFrames(2);
    return &GetDlgCorpsFamily();
}

GALLERY_ROW(CDlgFamilyInfo, "the family view switch of the corps and family window, the family holding a map") {
    StageFamily(kit);
    kit.ClickCtrl(GetDlgMain(), 1024);
    // The frame gives the window time to open before its view switch is clicked.
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgCorpsFamily(), CDlgCorpsFamily::IDC_FAMILY_VIEW);
    kit.RunFrames(2);
    return &GetDlgCorpsFamily().m_dlgFamilyInfo;
}

GALLERY_ROW(CDlgFamilyMemberList, "the family view's member tab with seventeen members, one chosen") {
    StageFamily(kit);
    kit.ClickCtrl(GetDlgMain(), 1024);
    kit.RunFrames(1);
    CDlgCorpsFamily& family = GetDlgCorpsFamily();
    kit.ClickCtrl(family, CDlgCorpsFamily::IDC_FAMILY_VIEW);
    kit.ClickCtrl(family, CDlgCorpsFamily::IDC_TAB_MEMBER);
    AddFamilyMembers();
    // The members were added while the tab was already open, so the command has to tell the window
    // to fill its list. Without it the click below could meet an empty list.
    kit.Command(1402);
    // A click on the fourth row.
    CJxList* pList = dynamic_cast<CJxList*>(family.m_dlgFamilyMemberList.GetCtrl(CDlgFamilyMemberList::IDC_LIST));
    RECT rc{0, 0, 0, 0};
    // Index 3 is the fourth row. The click is left out when the control is missing, is not a
    // CJxList, or has no rectangle for that row.
    if (pList && pList->GetItemRect(3, &rc)) kit.ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    kit.RunFrames(2);
    return &family.m_dlgFamilyMemberList;
}

GALLERY_ROW(CDlgCorpsRankList, "the corps hall's rank button (command 548) for a corps with elders and guards") {
    StageSyndicate(kit);
    CCorpsManager* pCorps = GetCorpsManager();
    // The ranks are cleared first, so the window counts no elders or guards left by an earlier
    // row.
    pCorps->ClearOwnRanks();
    pCorps->AddOwnRank(CCorpsManager::CRankRecord{890, 2, 4});
    pCorps->AddOwnRank(CCorpsManager::CRankRecord{850, 3, 6});
    kit.AtEnd([] {
        GetCorpsManager()->ClearOwnRanks();
        GetDlgCorpsRankList().ShowWindow(SW_HIDE);
    });
    kit.Command(548, 0);
    kit.RunFrames(2);
    return &GetDlgCorpsRankList();
}

GALLERY_ROW(CDlgFamilyNotice, "the family view's notice tab for the family leader, then its edit button") {
    StageFamily(kit);
    // The text is set before command 286 opens the tab, so the edit button starts from a notice
    // that is already there.
    g_objHero.SetFamilyBulletin("The family meets at the old mill every evening at nine. Bring wood for the winter store.");
    kit.AtEnd([] { GetDlgFamilyNotice().ShowWindow(SW_HIDE); });
    kit.Command(286, 1);
    kit.RunFrames(1);
    // The same button opens the notice for editing and later sends it, hence its control number.
    // One click therefore leaves the text open and sends nothing.
    kit.ClickCtrl(GetDlgFamilyNotice(), CDlgFamilyNotice::IDC_SEND);
    kit.RunFrames(2);
    return &GetDlgFamilyNotice();
}

GALLERY_ROW(CDlgSynJobInfo, "the corps manager's queue posts a hall notice (message 1125, kind 0) to the leader") {
    StageSyndicate(kit);
    kit.AtEnd([] { GetDlgSynJobInfo().ShowWindow(SW_HIDE); });
    // PostMessage puts the message in the queue and returns at once, as the manager's own queue
    // does. The window appears when the following frames fetch the message, so those frames are
    // needed. The first 0 is the kind.
    kit.Shell().Dlg().PostMessage(WM_MY_SYNJOB, 0, 0);
    kit.RunFrames(2);
    return &GetDlgSynJobInfo();
}

GALLERY_ROW(CDlgCorpsPost, "the leader's member tab: the first page of 148 members from the server, a special elder chosen") {
    StageSyndicate(kit);
    kit.AtEnd([] { g_objHero.GetSynMgr()->ResetMemberTables(); });
    kit.Command(4205);
    kit.RunFrames(1);
    // 1624 is the member tab's button. The tab is open before the page arrives, so the records
    // reach a page that is waiting for them.
    kit.ClickCtrl(GetDlgSyndicate(), 1624);
    kit.RunFrames(1);
    const struct {
        const char* pszName;
        int nRank, nOnline, nLevel;
    } members[] = {{g_objHero.GetName(), 1000, 1, kLeaderLevel},
                   {"Brand", 880, 1, 63}, {"Cole", 880, 0, 55}, {"Dara", 850, 1, 80},
                   {"Elin", 690, 1, 74}, {"Fenn", 200, 0, 70}, {"Gale", 200, 1, 66}, {"Hale", 100, 0, 61},
                   {"Isla", 100, 1, 48}, {"Joss", 100, 0, 45}};
    std::vector<std::string> records;
    DWORD idMember = 8001;
    for (const auto& m : members) {
        char sz[128];
        // A record is one line of text split by spaces: syndicate, name, rank, online flag, id,
        // level. Brand becomes "900001 Brand 880 1 8002 63", since the hero took 8001. A name with
        // a space in it would shift the fields after it.
        std::snprintf(sz, sizeof sz, "%u %s %d %d %u %d", 900001u, m.pszName, m.nRank, m.nOnline, idMember++, m.nLevel);
        records.emplace_back(sz);
    }
    // The records come in as a packet through the client's receiving side and not by calls to the
    // manager, so the reading of message 1015 is exercised too.
    kit.Receive(testkit::PacketWriter(1015).U32(1).U16(11).Strings(records).Build());
    kit.RunFrames(1);
    CDlgCorpsPost& post = GetDlgSyndicate().m_dlgCorpsPost;
    CJxList* pList = dynamic_cast<CJxList*>(post.GetCtrl(CDlgCorpsPost::IDC_LIST));
    RECT rc{0, 0, 0, 0};
    // Index 1 is Brand, the special elder with rank 880, as the leader stands in row 0.
    if (pList && pList->GetItemRect(1, &rc)) kit.ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    kit.RunFrames(2);
    return &post;
}

GALLERY_ROW(CDlgCorpsAlliance, "the leader's diplomacy tab: three allies and two enemies, the first ally chosen") {
    StageSyndicate(kit);
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    // Each entry starts zeroed, so fields not named here are 0. The name is cut to the size of its
    // array and still ends in a zero.
    auto entry = [](DWORD idSyn, const char* pszName, DWORD dwMembers) {
        CSyndicateManager::SynRelationInfo e{};
        e.idSyn = idSyn;
        std::snprintf(e.szName, sizeof e.szName, "%s", pszName);
        e.dwValue = dwMembers;
        return e;
    };
    // The second index tells allies (0) from enemies (1). Assigning replaces each list as a whole,
    // so nothing from before stays in it.
    syn.GetRelationList(0, 0) = {entry(910001, "Thorn", 42), entry(910003, "Lanterns", 118), entry(910004, "Oakwall", 9)};
    syn.GetRelationList(0, 1) = {entry(910002, "Ravens", 77), entry(910005, "Ashfall", 136)};
    kit.AtEnd([] {
        CSyndicateManager& s = *g_objHero.GetSynMgr();
        s.GetRelationList(0, 0).clear();
        s.GetRelationList(0, 1).clear();
    });
    kit.Command(4205);
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgSyndicate(), 1623);
    kit.RunFrames(1);
    CDlgCorpsAlliance& page = GetDlgSyndicate().m_dlgCorpsAlliance;
    CJxList* pList = dynamic_cast<CJxList*>(page.GetCtrl(CDlgCorpsAlliance::IDC_ALLIES));
    RECT rc{0, 0, 0, 0};
    if (pList && pList->GetItemRect(0, &rc)) kit.ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    // The selection is refreshed by hand after the click, so the details on the page follow the
    // chosen ally.
    page.RefreshSelection();
    kit.RunFrames(2);
    return &page;
}

GALLERY_ROW(CDlgCorpsMoneyInput, "the corps screen's donate button (command 391, 0): 12,500 gold and 300 emoney typed") {
    StageSyndicate(kit);
    // The purse covers what is typed later: 5000 stones for the 300 emoney and 250000 gold for the
    // 12500. Both are set before the window opens.
    testkit::SetHeroStones(5000);
    testkit::SetHeroGold(250000);
    kit.AtEnd([] {
        testkit::SetHeroStones(0);
        testkit::SetHeroGold(0);
        GetDlgCorpsMoneyInput().ShowWindow(SW_HIDE);
    });
    kit.Command(391, 0);
    kit.RunFrames(1);
    CDlgCorpsMoneyInput& input = GetDlgCorpsMoneyInput();
    // The field is emptied first because typing adds to the text that is there: with a "0" in it,
    // 12500 would become "012500" or "125000".
    input.GetCtrl(CDlgCorpsMoneyInput::IDC_MONEY)->SetWindowTextA("");
    kit.TypeInto(input, CDlgCorpsMoneyInput::IDC_MONEY, "12500");
    input.GetCtrl(CDlgCorpsMoneyInput::IDC_EMONEY)->SetWindowTextA("");
    kit.TypeInto(input, CDlgCorpsMoneyInput::IDC_EMONEY, "300");
    kit.RunFrames(2);
    return &input;
}

GALLERY_ROW(CDlgCorpsPayChoice, "the totem's bless answer (command 431) for a registered bear: three blessings priced") {
    StageSyndicate(kit);
    CTotemPetInfo bear;
    bear.idType = 7101;
    bear.dwValue[0] = 3;
    std::snprintf(bear.szName, sizeof bear.szName, "%s", "Bear");
    GetPetTotemManager()->AddPet(4, bear);
    // The command below carries the bear's type 7101 but no list number. The hall is therefore set
    // to 4, the list into which the bear was put, and the cleanup uses the same 4.
    GetDlgTotemHall().SetType(4);
    g_objHero.GetSynMgr()->SetFund1(500);
    kit.AtEnd([] {
        GetPetTotemManager()->ClearPets(4);
        GetDlgTotemHall().SetType(0);
        g_objHero.GetSynMgr()->SetFund1(0);
        GetDlgCorpsPayChoice().ShowWindow(SW_HIDE);
    });
    kit.Command(431, 7101);
    kit.RunFrames(1);
    // The count is written after command 431 has opened the window, and the frames that follow let
    // the price for three blessings be drawn.
    GetDlgCorpsPayChoice().GetCtrl(CDlgCorpsPayChoice::IDC_COUNT)->SetWindowTextA("3");
    kit.RunFrames(2);
    return &GetDlgCorpsPayChoice();
}

GALLERY_ROW(CDlgCorpsMemberInfo, "the leader's total standing: posts, thresholds and the first page of a 23-member ranking") {
    StageSyndicate(kit);
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    syn.AddRankPost(0, 890, 250000);
    syn.AddRankPost(0, 690, 120000);
    // Each pair is a kind and its threshold. Set beside the staged figures at the same index, the
    // 182500 at 2 lies above 90000, while the 0 at 4 lies below 8000, so the window has both cases
    // to show.
    for (const auto& k : {std::pair<DWORD, DWORD>{5, 4000}, {3, 6000}, {4, 8000}, {2, 90000}, {6, 300}})
        syn.AddKindPost(0, k.first, k.second);
    kit.AtEnd([] {
        CSyndicateManager& s = *g_objHero.GetSynMgr();
        s.ClearPostTables(0);
        // The packet below fills the information list, which is apart from the post tables, so the
        // cleanup has to empty both.
        s.ClearInfoList();
        s.m_ucRosterFlag[0] = 0;
    });
    kit.Command(461, 1);
    kit.RunFrames(1);
    // The members by total contribution; the hero's 262,400 is the sum of his figures.
    const struct {
        const char* pszName;
        int nRank, nTotal;
    } ranking[] = {{"Brand", 880, 412000}, {"Cole", 880, 374500}, {"Dara", 850, 337000},
                   {"Elin", 690, 299500},  {g_objHero.GetName(), 1000, 262400}, {"Fenn", 200, 224500},
                   {"Gale", 200, 187000},  {"Hale", 100, 149500}, {"Isla", 100, 112000}, {"Joss", 100, 74500}};
    std::vector<std::string> records;
    for (const auto& r : ranking) {
        char sz[96];
        // This record has no syndicate and no id in front, unlike the member page: Brand becomes
        // "Brand 880 412000 0", that is name, rank, total and a closing 0.
        std::snprintf(sz, sizeof sz, "%s %d %d 0", r.pszName, r.nRank, r.nTotal);
        records.emplace_back(sz);
    }
    // The shift puts the 3 into the top byte and leaves the lower 24 bits at 0, which makes
    // 50331648. The packet comes after command 461, in the place of the server's answer.
    kit.Receive(testkit::PacketWriter(1015).U32(3u << 24).U16(106).Strings(records).Build());
    kit.RunFrames(2);
    return &GetDlgCorpsMemberInfo();
}

GALLERY_ROW(CDlgCastleScene, "the leader before the corps hall of a level 6 corps of 148 members, its notice of five lines") {
    StageSyndicate(kit);
    // The text replaces the shorter notice that StageSyndicate has just set, so it must come after
    // that call. Four line breaks make five lines; the break inside the literal adds none.
    g_objHero.GetSynMgr()->SetSynNotice(
        "Gather at the east gate at eight.\r\nBring potions and arrows.\r\nThe tower war begins at nine.\r\nGuards "
        "hold the bridge.\r\nEveryone else follows the banner.");
    kit.AtEnd([] { g_objHero.GetSynMgr()->SetSynNotice(""); });
    kit.Command(1834, 0);
    kit.RunFrames(2);
    return &GetDlgCastleScene();
}

// The leader's appointment road: members, the posts' places and two holders
// of the special elder post.
static void StageAppointments(testkit::GalleryKit& kit) {
    StageSyndicate(kit);
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    // The fields stand in the order of the member page's records: syndicate, name, rank, online
    // flag, id, level. The ids 1000901 to 1000903 are used again by the rows below and must stay
    // the same there.
    syn.AddMember("900001 Isla 100 1 1000901 48");
    syn.AddMember("900001 Brand 880 1 1000902 63");
    syn.AddMember("900001 Cole 880 0 1000903 55");
    // The query comes before the five quotas, in the order of a request and its answer.
    syn.QueryRankQuotas();
    syn.AddRankQuota(990, 1, 1);
    syn.AddRankQuota(980, 0, 2);
    // The 2 agrees with the two members of rank 880 above, Brand and Cole; the 4 is the number of
    // places. A further special elder among the members needs a change here too.
    syn.AddRankQuota(880, 2, 4);
    syn.AddRankQuota(840, 1, 4);
    syn.AddRankQuota(680, 3, 6);
    syn.SetCountedRankQuota(5, 2);
    kit.AtEnd([] {
        CSyndicateManager& s = *g_objHero.GetSynMgr();
        s.ResetMemberTables();
        s.QueryRankQuotas();
        s.SetCountedRankQuota(0, 0);
        GetDlgCorpsAppoint().ShowWindow(SW_HIDE);
    });
}

GALLERY_ROW(CDlgCorpsAppoint, "the leader's appoint button on the member tab (command 435) for Isla, special elder chosen") {
    StageAppointments(kit);
    // The command names Isla by her id, so she must be in the member table already, which
    // StageAppointments has seen to.
    kit.Command(435, 1000901);
    kit.RunFrames(1);
    // Row 2 is the third row, the special elder, as 880 follows 990 and 980. The table gives the
    // control for a row and a column, so the same row serves the holders button in another column.
    kit.ClickCtrl(GetDlgCorpsAppoint(), CDlgCorpsAppoint::s_aRowCtrl[2][CDlgCorpsAppoint::COL_OPTION]);
    kit.RunFrames(2);
    return &GetDlgCorpsAppoint();
}

GALLERY_ROW(CDlgCorpsAppointChild, "the description of the special elder post (command 661, row 2)") {
    StageAppointments(kit);
    // The row number is enough here: the description opens without a member and without the
    // appointment window.
    kit.Command(661, 2);
    kit.RunFrames(2);
    return &GetDlgCorpsAppointChild();
}

GALLERY_ROW(CDlgPostHolderList, "the special elder row's holders button in the appointment window, the server's two holders") {
    StageAppointments(kit);
    kit.Command(435, 1000901);
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgCorpsAppoint(), CDlgCorpsAppoint::s_aRowCtrl[2][CDlgCorpsAppoint::COL_DETAIL]);
    kit.RunFrames(1);
    // In these records the level comes before the id, 63 and then 1000902, the other way round
    // from the member records. The names and ids are those of the staged members.
    const std::vector<std::string> holders = {"900001 Brand 880 63 1000902 ... 0 0 0 3",
                                              "900001 Cole 880 55 1000903 ... 0 0 0 0"};
    kit.Receive(testkit::PacketWriter(1015).U32(2).U16(231).Strings(holders).Build());
    kit.RunFrames(1);
    CDlgPostHolderList& list = GetDlgPostHolderList();
    RECT rc{};
    // The list has rows only after the packet was read and a frame has run, so the first holder is
    // looked up at this point and not before.
    if (CJxList* pRows = dynamic_cast<CJxList*>(list.GetCtrl(CDlgPostHolderList::IDC_LIST)))
        if (pRows->GetItemRect(0, &rc)) kit.ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgPostHolderList().ShowWindow(SW_HIDE); });
    return &GetDlgPostHolderList();
}

GALLERY_ROW(CDlgAssistants, "the leader's assistant button on the member tab (command 494) for Isla, Brand assisting") {
    StageAppointments(kit);
    // The assistant is linked by name and not by id, so the text must match the staged member
    // Brand exactly. It is set before command 494 opens the window.
    g_objHero.GetSynMgr()->SetLinkedName("Brand");
    kit.AtEnd([] {
        g_objHero.GetSynMgr()->SetLinkedName("");
        GetDlgAssistants().ShowWindow(SW_HIDE);
    });
    kit.Command(494, 1000901);
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgAssistants(), CDlgAssistants::IDC_CONFIDANT);
    kit.RunFrames(2);
    return &GetDlgAssistants();
}
