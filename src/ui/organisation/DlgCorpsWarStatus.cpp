/*
 * Shows the corps war manager's data as a header, one of three pages and three tower bars. Showing
 * the window selects the corps page and calls Refresh, which fills header and page; the page
 * buttons arrive through the message map and lead to SelectPage, then FillPage. That order
 * matters, as FillPage goes by m_nPage. Show runs per frame for the state line, countdown, map
 * view, bars and tip. The two sides meet in m_aTower: FillHeader stores a tower's value and
 * maximum there, and Show sets the bars from it.
 */
#include "ui/organisation/DlgCorpsWarStatus.h"

#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Messages.h"
#include "views/CorpsWarManager.h"
#include "views/Radar.h"

namespace {

using corpswar::TOWERS;

// The position is the page number that SelectPage takes: ids 1183, 1184 and 1185 stand at 2, 3 and
// 4, the values of PAGE_KILLS, PAGE_RECORDS and PAGE_CORPS. Position 5 is the leave button, which
// has no page.
constexpr int kWarPageIds[CDlgCorpsWarStatus::PAGE_BUTTONS] = {3045, 1182, 1183, 1184, 1185, 1186};
constexpr DWORD kWarPageTips[CDlgCorpsWarStatus::PAGE_BUTTONS] = {160977, 160978, 160981, 160980, 160979, 0};
// The labels and their texts.
constexpr int kWarLabelIds[18] = {3029, 3030, 3032, 3034, 2225, 3036, 3037, 3039, 3041,
                                  2227, 2229, 3047, 3527, 3493, 3494, 3495, 3496, 3497};
// Matched to the ids by position, so both lists must change together. ResetPage also uses
// positions 11 and 12 directly, to show those labels just on the corps page.
constexpr DWORD kWarLabelTexts[18] = {300119, 300109, 160952, 300110, 160954, 160955, 300144, 300111, 160958,
                                      160959, 160958, 160970, 300112, 300113, 300116, 300117, 300115, 300114};
// The participant line: its labels (the first four of the list from 3036) and the two counts.
constexpr int kWarParticipantIds[6] = {3036, 3037, 3038, 3039, 3040, 3041};
constexpr const char* kWarTowerIcons[TOWERS] = {"CorpsW_Blade1BMP", "CorpsW_Blade2BMP", "CorpsW_Blade3BMP"};
// The ids have a gap at 3530, so they cannot be reached as a first id plus n, as those of the bars
// are.
constexpr int kWarTowerIconIds[TOWERS] = {3528, 3529, 3531};
constexpr DWORD kCmdLeaveCorpsWar = 1878;
constexpr DWORD kTextWarNone = 10840;
constexpr DWORD kTextLeaderValue = 160965;
constexpr DWORD kTextLeaderPlain = 160992;
constexpr DWORD kTextWarPreparing = 300106, kTextWarRunning = 300107, kTextWarEnded = 300108;
constexpr DWORD kTextHoursLeft = 300081, kTextMinutesLeft = 300079, kTextSecondsLeft = 300080;
constexpr DWORD kTextHolderKept = 161002, kTextHolderLost = 161003;
constexpr DWORD kTextAttackCount = 300120, kTextDefendCount = 300121;
constexpr DWORD kTextDefendHeading = 300122, kTextAttackHeading = 300123;
constexpr DWORD kTextSideRow = 300160;

std::string WarText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

std::string Number(int nValue) {
    char szText[32];
    std::snprintf(szText, sizeof szText, "%d", nValue);
    return szText;
}

// A layout number of the map view: 0 (or no number) keeps the default.
int LayoutNumber(DWORD idText, int nDefault) {
    const int n = GameTextNumber(idText);
    return n ? n : nDefault;
}

}  // namespace

const int CDlgCorpsWarStatus::s_aDefendRow[SIDE_ROWS] = {3061, 3062, 3063, 3064, 3065};
const int CDlgCorpsWarStatus::s_aAttackRow[SIDE_ROWS] = {3054, 3055, 3056, 3057, 3059};

void CDlgCorpsWarStatus::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1457, m_staTitle);
    DDX_Control(pDX, IDC_WAR_STATE, m_staWarState);
    DDX_Control(pDX, IDC_COUNTDOWN, m_staCountdown);
    DDX_Control(pDX, IDC_MAP_HOLDER, m_staMapHolder);
    DDX_Control(pDX, IDC_PILLAR_HOLDER, m_staPillarHolder);
    DDX_Control(pDX, IDC_LEADER, m_staLeader);
    DDX_Control(pDX, IDC_LEADER_LINE, m_staLeaderLine);
    DDX_Control(pDX, IDC_KILL_TOTAL, m_staKillTotal);
    DDX_Control(pDX, IDC_ATTACK_COUNT, m_staAttackCount);
    DDX_Control(pDX, IDC_DEFEND_COUNT, m_staDefendCount);
    DDX_Control(pDX, IDC_RESULT, m_staResult);
    DDX_Control(pDX, IDC_REWARD, m_staReward);
    for (int i = 0; i < 18; ++i) DDX_Control(pDX, kWarLabelIds[i], m_staLabel[i]);
    DDX_Control(pDX, IDC_ATTACK_LINE, m_staAttackLine);
    DDX_Control(pDX, IDC_DEFEND_LINE, m_staDefendLine);
    DDX_Control(pDX, IDC_DEFEND_HEADING, m_staDefendHeading);
    DDX_Control(pDX, IDC_ATTACK_HEADING, m_staAttackHeading);
    for (int i = 0; i < SIDE_ROWS; ++i) {
        DDX_Control(pDX, s_aDefendRow[i], m_staDefendRow[i]);
        DDX_Control(pDX, s_aAttackRow[i], m_staAttackRow[i]);
    }
    DDX_Control(pDX, IDC_OWN_KILLS, m_staOwnKills);
    DDX_Control(pDX, IDC_OWN_EXP, m_staOwnExp);
    DDX_Control(pDX, IDC_OWN_SILVER, m_staOwnSilver);
    DDX_Control(pDX, IDC_OWN_COMPANION, m_staOwnCompanion);
    for (int n = 0; n < TOWERS; ++n) {
        DDX_Control(pDX, IDC_TOWER_LINE + n, m_staTowerLine[n]);
        DDX_Control(pDX, kWarTowerIconIds[n], m_imgTower[n]);
        DDX_Control(pDX, IDC_SHOWN_BAR + n, m_barShown[n]);
        DDX_Control(pDX, IDC_VALUE_BAR + n, m_barValue[n]);
    }
    for (int i = 0; i < PAGE_BUTTONS; ++i) DDX_Control(pDX, kWarPageIds[i], m_chkPage[i]);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgCorpsWarStatus::PreSetParam() {
    CKvDialog::PreSetParam();
    for (int n = 0; n < TOWERS; ++n) {
        m_barShown[n].PreSetParam(0, 100, 1, 0, nullptr);
        // The starting picture; UpdateBarPictures changes it to the red one when the shown value
        // is at or below half.
        m_barShown[n].SetBackGround("CorpsW_BluePic");
        m_barValue[n].PreSetParam(0, 100, 1, 0, nullptr);
        m_barValue[n].SetBackGround("CorpsW_PlanBMP");
        m_imgTower[n].SetBackGroundAni(kWarTowerIcons[n]);
    }
}

void CDlgCorpsWarStatus::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CORPS, &CDlgCorpsWarStatus::OnCorps);
    PushMsgMap(WM_COMMAND, IDC_KILLS, &CDlgCorpsWarStatus::OnKills);
    PushMsgMap(WM_COMMAND, IDC_RECORDS, &CDlgCorpsWarStatus::OnRecords);
    PushMsgMap(WM_COMMAND, IDC_LEAVE, &CDlgCorpsWarStatus::OnLeave);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgCorpsWarStatus::OnClose);
}

BOOL CDlgCorpsWarStatus::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* p : {&m_staTitle, &m_staWarState, &m_staCountdown, &m_staMapHolder, &m_staPillarHolder,
                         &m_staLeader, &m_staLeaderLine, &m_staKillTotal, &m_staAttackCount, &m_staDefendCount,
                         &m_staResult, &m_staReward, &m_staAttackLine, &m_staDefendLine, &m_staDefendHeading,
                         &m_staAttackHeading, &m_staOwnKills, &m_staOwnExp, &m_staOwnSilver, &m_staOwnCompanion})
        AddCtrl(p);
    for (int i = 0; i < 18; ++i) {
        AddCtrl(&m_staLabel[i]);
        m_staLabel[i].SetWindowTextA(GameText(kWarLabelTexts[i]));
    }
    for (int i = 0; i < SIDE_ROWS; ++i) {
        AddCtrl(&m_staDefendRow[i]);
        AddCtrl(&m_staAttackRow[i]);
    }
    for (int n = 0; n < TOWERS; ++n) {
        AddCtrl(&m_imgTower[n]);
        // The order counts here as it does for the tower lines: added second, the shown bar lies
        // over the value bar.
        AddCtrl(&m_barValue[n]);
        AddCtrl(&m_barShown[n]);
    }
    // The tower lines come after the bars: they are drawn on top of them.
    for (CKvStatic& sta : m_staTowerLine) AddCtrl(&sta);
    for (int i = 0; i < PAGE_BUTTONS; ++i) {
        AddCtrl(&m_chkPage[i]);
        if (kWarPageTips[i]) m_chkPage[i].SetTipShow(GameText(kWarPageTips[i]), 0xFFFFFFFF, nullptr);
    }
    // The first two page buttons have no page of this window.
    m_chkPage[0].ShowWindow(SW_HIDE);
    m_chkPage[1].ShowWindow(SW_HIDE);
    AddCtrl(&m_btnClose);
    m_nMapX = LayoutNumber(160968, 260);
    m_nMapY = LayoutNumber(160969, 160);
    m_nMapWidth = LayoutNumber(161092, 500);
    m_nMapHeight = LayoutNumber(161093, 290);
    return TRUE;
}

// Marks one button and remembers its page without drawing the page; FillPage has to follow.
// Clearing the checks first keeps a single button marked.
void CDlgCorpsWarStatus::SelectPage(int nPage) {
    if (nPage < 0 || nPage >= PAGE_BUTTONS) return;
    for (CKvCheck& chk : m_chkPage) chk.SetChecked(0);
    m_chkPage[nPage].SetChecked(1);
    m_nPage = nPage;
}

void CDlgCorpsWarStatus::Refresh() {
    FillHeader();
    FillPage();
}

void CDlgCorpsWarStatus::ClearHeader() {
    for (CKvStatic* p : {&m_staMapHolder, &m_staPillarHolder, &m_staLeader, &m_staLeaderLine, &m_staKillTotal,
                         &m_staAttackCount, &m_staDefendCount, &m_staResult, &m_staReward, &m_staOwnKills,
                         &m_staOwnExp, &m_staOwnSilver, &m_staOwnCompanion, &m_staTowerLine[0], &m_staTowerLine[1],
                         &m_staTowerLine[2]})
        p->SetWindowTextA("");
}

void CDlgCorpsWarStatus::FillHeader() {
    if (IsWindowVisible()) ClearHeader();
    CCorpsWarManager* pWar = GetCorpsWarManager();
    const int nFlag = pWar->GetState();
    // State 0 shows the six participant controls and hides the result, state 1 does the reverse.
    // Another state leaves both as they were.
    if (nFlag == 0 || nFlag == 1) {
        for (int id : kWarParticipantIds) GetCtrl(id)->ShowWindow(nFlag == 0 ? SW_SHOW : SW_HIDE);
        m_staResult.ShowWindow(nFlag == 1 ? SW_SHOW : SW_HIDE);
    }
    m_staMapHolder.SetWindowTextA(pWar->GetHolderSynName());
    m_staPillarHolder.SetWindowTextA(pWar->GetPillarSynName());
    const char* pszLeader = pWar->GetLeaderName();
    // A leader name equal to text 10840 counts as no leader, so the test compares strings. The
    // extra line is hidden then, while the text itself still goes into the leader field below.
    if (std::strcmp(pszLeader, GameText(kTextWarNone)) != 0) {
        m_staLeaderLine.ShowWindow(SW_SHOW);
        const int nLeaderValue = pWar->GetLeaderPower();
        // The string from WarText lives until this whole statement ends, so its c_str() is still
        // valid in the call. Kept in a pointer for a later line, it would dangle.
        m_staLeaderLine.SetWindowTextA(nLeaderValue ? WarText(kTextLeaderValue, {nLeaderValue}).c_str()
                                                    : GameText(kTextLeaderPlain));
    } else {
        m_staLeaderLine.ShowWindow(SW_HIDE);
    }
    m_staLeader.SetWindowTextA(pszLeader);
    const int nKills = pWar->GetPersonCount();
    m_staKillTotal.SetWindowTextA(Number(nKills).c_str());
    int nAttack = 0, nDefend = 0;
    pWar->GetHeadCounts(&nAttack, &nDefend);
    m_staAttackCount.SetWindowTextA(Number(nAttack).c_str());
    m_staDefendCount.SetWindowTextA(Number(nDefend).c_str());
    const int nSilver = pWar->GetCounter1();
    m_staReward.SetWindowTextA(corpswar::Thousands(nSilver).c_str());
    if (nFlag == 1) m_staResult.SetWindowTextA(GameText(pWar->GetWarResult() == 1 ? kTextHolderKept : kTextHolderLost));
    m_staOwnSilver.SetWindowTextA(corpswar::Thousands(nSilver).c_str());
    // Added in 64 bits: 2,000,000,000 and 500,000,000 would show as 2,500,000,000, a sum past the
    // range of a 32-bit int.
    m_staOwnExp.SetWindowTextA(
        corpswar::Thousands(static_cast<long long>(pWar->GetTotal2()) + pWar->GetWarExp()).c_str());
    m_staOwnCompanion.SetWindowTextA(corpswar::Thousands(pWar->GetCounter2()).c_str());
    m_staOwnKills.SetWindowTextA(corpswar::Thousands(nKills).c_str());
    for (int n = 0; n < TOWERS; ++n) {
        DWORD dwValue = 0, dwMax = 0;
        corpswar::GetDurability(n, dwValue, dwMax);
        m_staTowerLine[n].SetWindowTextA(corpswar::TowerLine(n, dwValue, dwMax).c_str());
        // dwShown is left as it is, so the shown bar does not jump to a new value here; Show
        // passes the tower to AnimateBar frame by frame.
        m_aTower[n].dwValue = dwValue;
        m_aTower[n].dwMax = dwMax;
    }
    // Both calls read m_aTower and so have to come after the loop that fills it.
    UpdateRepairMarks();
    UpdateBarPictures();
}

void CDlgCorpsWarStatus::ResetPage() {
    // The rows are emptied because FillPage writes just those it has entries for, and a shorter
    // list would leave old corps standing below the new ones.
    if (IsWindowVisible()) {
        m_staAttackLine.SetWindowTextA("");
        m_staDefendLine.SetWindowTextA("");
        for (int i = 0; i < SIDE_ROWS; ++i) {
            m_staDefendRow[i].SetWindowTextA("");
            m_staAttackRow[i].SetWindowTextA("");
        }
        const int nShow = m_nPage == PAGE_CORPS ? SW_SHOW : SW_HIDE;
        for (CKvStatic* p : {&m_staLabel[11], &m_staDefendHeading, &m_staAttackHeading, &m_staLabel[12]})
            p->ShowWindow(nShow);
    }
    if (m_dlgPersonalRank.IsWindowVisible()) m_dlgPersonalRank.ShowWindow(SW_HIDE);
    if (m_dlgRankList.IsWindowVisible()) m_dlgRankList.ShowWindow(SW_HIDE);
}

void CDlgCorpsWarStatus::FillPage() {
    // Hiding both child pages first matters even when the wanted one is already open: Windows
    // sends WM_SHOWWINDOW on a change of visibility, and that message is what makes a child fill
    // itself.
    ResetPage();
    CCorpsWarManager* pWar = GetCorpsWarManager();
    if (m_nPage == PAGE_KILLS || m_nPage == PAGE_RECORDS) {
        CKvDialog& child = m_nPage == PAGE_KILLS ? static_cast<CKvDialog&>(m_dlgPersonalRank) : m_dlgRankList;
        // A shown page fills itself.
        child.ShowWindow(SW_SHOW);
        return;
    }
    if (m_nPage != PAGE_CORPS) return;
    int nAttack = 0, nDefend = 0;
    pWar->GetHeadCounts(&nAttack, &nDefend);
    m_staAttackLine.SetWindowTextA(WarText(kTextAttackCount, {nAttack}).c_str());
    m_staDefendLine.SetWindowTextA(WarText(kTextDefendCount, {nDefend}).c_str());
    m_staDefendHeading.SetWindowTextA(GameText(kTextDefendHeading));
    const char* pszHolder = pWar->GetHolderSynName();
    // Row 0 belongs to the holder, with the leader's name and GetGeneralValue() instead of list
    // data.
    m_staDefendRow[0].SetWindowTextA(
        WarText(kTextSideRow, {pszHolder, pWar->GetLeaderName(), pWar->GetGeneralValue()}).c_str());
    int nRow = 1;
    for (int i = 0; i < pWar->GetRank2Count() && i < SIDE_ROWS && nRow < SIDE_ROWS; ++i) {
        const CCorpsWarManager::CRank* pRank = pWar->GetRank2(i);
        // The holder already has row 0 and is skipped by name, so a list of holder, B and C gives
        // the rows holder, B, C without a repeat. nRow moves on just for a written row, so no gap
        // is left.
        if (!pRank || pRank->strFirst == pszHolder) continue;
        m_staDefendRow[nRow++].SetWindowTextA(
            WarText(kTextSideRow, {pRank->strFirst.c_str(), pRank->strSecond.c_str(), pRank->nHead}).c_str());
    }
    m_staAttackHeading.SetWindowTextA(GameText(kTextAttackHeading));
    for (int i = 0; i < pWar->GetRankCount() && i < SIDE_ROWS; ++i) {
        // Here entry i keeps row i, so a null entry leaves its row empty instead of moving the
        // next one up.
        if (const CCorpsWarManager::CRank* pRank = pWar->GetRank(i))
            m_staAttackRow[i].SetWindowTextA(
                WarText(kTextSideRow, {pRank->strFirst.c_str(), pRank->strSecond.c_str(), pRank->nHead}).c_str());
    }
}

void CDlgCorpsWarStatus::OnCorps() {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    // Outside state 1 a query goes out first. With a holder, list B is asked for; without one,
    // list B is reset to the single none text and list A is asked for instead.
    if (pWar->GetState() != 1) {
        if (pWar->GetHolderSynId() != 0) {
            pWar->SendListBQuery();
        } else {
            pWar->ClearListB();
            pWar->AddListB(GameText(kTextWarNone));
            pWar->SendListAQuery(0);
        }
    }
    SelectPage(PAGE_CORPS);
    // Draws what the manager holds at this moment; data that comes in later needs another fill.
    FillPage();
}

void CDlgCorpsWarStatus::OnKills() {
    SelectPage(PAGE_KILLS);
    FillPage();
}

void CDlgCorpsWarStatus::OnRecords() {
    GetCorpsWarManager()->SendRankingQuery();
    SelectPage(PAGE_RECORDS);
    FillPage();
}

void CDlgCorpsWarStatus::OnLeave() {
    // With status bit 65 or 66 set, no leave command is posted.
    if (g_objHero.TestStatusBit(65) || g_objHero.TestStatusBit(66)) return;
    PostCmd(kCmdLeaveCorpsWar, 0);
    // The button is a check like the page buttons but stands for no page, so its mark is taken off
    // again.
    m_chkPage[5].SetChecked(0);
}

// Picks the text by the largest unit: 3725 seconds give 1, 2 and 5, 125 give 2 and 5, and 45 give
// 45. The limits belong to the larger unit, so 3600 gives 1, 0 and 0.
void CDlgCorpsWarStatus::ShowCountdown(int nSeconds) {
    std::string strText;
    if (nSeconds >= 3600)
        strText = WarText(kTextHoursLeft, {nSeconds / 3600, nSeconds % 3600 / 60, nSeconds % 60});
    else if (nSeconds >= 60)
        strText = WarText(kTextMinutesLeft, {nSeconds / 60, nSeconds % 60});
    else
        strText = WarText(kTextSecondsLeft, {nSeconds});
    m_staCountdown.SetWindowTextA(strText.c_str());
}

void CDlgCorpsWarStatus::UpdateRepairMarks() {
    for (int n = 0; n < TOWERS; ++n) {
        if (corpswar::NeedsRepairMark(n, m_aTower[n]))
            m_barShown[n].AddEffect("needrepair_800");
        else
            m_barShown[n].DelEffect("needrepair_800");
    }
}

void CDlgCorpsWarStatus::UpdateBarPictures() {
    for (int n = 0; n < TOWERS; ++n) {
        // Blue needs more than half, by whole division: with a maximum of 100, 51 is blue and 50
        // is red, and a maximum of 0 gives red. The shown value decides, not the real one.
        const char* pszPicture = m_aTower[n].dwMax / 2 < m_aTower[n].dwShown ? "CorpsW_BluePic" : "CorpsW_RedPic";
        // Show comes here frame by frame, so the picture is set just when it changes.
        if (std::strcmp(m_barShown[n].GetBackGroundAni(), pszPicture) != 0) m_barShown[n].SetBackGround(pszPicture);
    }
}

void CDlgCorpsWarStatus::ShowTowerTip(int x, int y) {
    std::vector<corpswar::TipEntry> vecEntry;
    int nHeight = 0;
    // Fills the list and the height that DrawTip takes, so it must come first.
    corpswar::BuildTowerTip(m_aTower, vecEntry, nHeight);
    corpswar::DrawTip(vecEntry, x, y, TOWERS, 540, nHeight, "DialogNorMsg", 10, 7, 188);
}

BOOL CDlgCorpsWarStatus::Show() {
    if (!IsWindowVisible()) return FALSE;
    CCorpsWarManager* pWar = GetCorpsWarManager();
    const int nFlag = pWar->GetState();
    if (nFlag == 0) {
        m_staWarState.SetWindowTextA(GameText(kTextWarPreparing));
        if (const int nLeft = pWar->GetRemainSeconds()) ShowCountdown(nLeft);
    } else if (nFlag == 1) {
        m_staWarState.SetWindowTextA(GameText(kTextWarRunning));
    } else if (nFlag == -1) {
        m_staWarState.SetWindowTextA(GameText(kTextWarEnded));
        ShowCountdown(3601);
    }
    // The bars are registered before the tower lines, which the window draws over them.
    for (int n = 0; n < TOWERS; ++n) {
        m_barValue[n].m_nValue = corpswar::BarPosition(m_aTower[n].dwValue, m_aTower[n].dwMax);
        m_barShown[n].m_nValue = corpswar::BarPosition(m_aTower[n].dwShown, m_aTower[n].dwMax);
    }
    CKvDialog::Show();
    RECT rc;
    GetWindowRect(&rc);
    // The map's offsets count from the window's corner, so it follows a moved window: with the
    // default 260 and 160, a window at (100, 50) puts it at (360, 210).
    if (CGameMap* pMap = GetGameMap())
        GetRadar()->ShowBigMap(rc.left + m_nMapX, rc.top + m_nMapY, pMap->GetMiniMapId(), m_nMapWidth, m_nMapHeight);
    // A start point far off the screen: without a GUI manager it stays there and no bar counts as
    // hovered.
    POINT ptCursor{-100000, -100000};
    if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&ptCursor);
    for (const CKvProgress& bar : m_barShown) {
        if (!IsPointInWindow(bar, ptCursor)) continue;
        // The tip is built from all three towers, so one is enough whichever bar is under the
        // cursor. It is placed from the first bar, 20 below its top.
        RECT rcFirst;
        m_barShown[0].GetWindowRect(&rcFirst);
        ShowTowerTip(rcFirst.left, rcFirst.top + 20);
        break;
    }
    for (int n = 0; n < TOWERS; ++n) {
        RECT rcBar;
        m_barShown[n].GetWindowRect(&rcBar);
        corpswar::AnimateBar(m_aTower[n], rcBar);
    }
    // SelectPage alone does not hide a child page, so this covers a page change that no FillPage
    // followed.
    if (m_nPage != PAGE_KILLS && m_nPage != PAGE_RECORDS) {
        if (m_dlgPersonalRank.IsWindowVisible()) m_dlgPersonalRank.ShowWindow(SW_HIDE);
        if (m_dlgRankList.IsWindowVisible()) m_dlgRankList.ShowWindow(SW_HIDE);
    }
    // Comes after AnimateBar, so that the colour goes by the shown value as this frame left it.
    UpdateBarPictures();
    return TRUE;
}

LRESULT CDlgCorpsWarStatus::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            BringWindowToTop();
            // The shown value starts at the real durability, so the bars open at their level
            // instead of moving there. This has to precede Refresh, whose UpdateBarPictures reads
            // it.
            for (int n = 0; n < TOWERS; ++n) corpswar::GetDurability(n, m_aTower[n].dwShown, m_aTower[n].dwMax);
            SelectPage(PAGE_CORPS);
            Refresh();
        } else {
            // The child pages are closed as well, so neither is still open when the window comes
            // back on its corps page.
            if (m_dlgPersonalRank.IsWindowVisible()) m_dlgPersonalRank.ShowWindow(SW_HIDE);
            if (m_dlgRankList.IsWindowVisible()) m_dlgRankList.ShowWindow(SW_HIDE);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
