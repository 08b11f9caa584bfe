/*
 * Builds a chart of rank buttons for a syndicate and turns a click into a member request plus a
 * posted filter command. Refresh sets the mode that later clicks use: 0 takes the hero's own
 * syndicate, 1 the viewed one. OnRank and OnAll first empty the member tables held by the
 * syndicate manager, then ask for new members, and last post the rank filter. Labels, buttons and
 * rank keys are tied together by their index in three parallel tables.
 */
#include "ui/organisation/DlgCorpsRankList.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "platform/ui/Messages.h"
#include "hero/Hero.h"
#include "social/CorpsManager.h"
#include "social/SyndicateManager.h"

namespace {

constexpr DWORD kRlCmdRankFilter = 547, kRlCmdGuideHelp = 435;
constexpr DWORD kTextRankListTitle = 160656, kTextRankButtonTip = 160668, kTextRankWithoutMembers = 160672;
constexpr int kRankListOrgWord = 9999;
// Where the window of its own opens.
constexpr int kStandaloneX = 360, kStandaloneY = 110;
constexpr int kChartLeader = 0, kChartGuard = 3, kChartNewbie = 7;

CSyndicateManager& RankListSyn() { return *g_objHero.GetSynMgr(); }

}  // namespace

// The three tables run in parallel, so one index must name the same rank in each: index 3 is label
// 2530, button 2535 and key 850. The ids are not in sequence and cannot be computed from the
// index.
const int CDlgCorpsRankList::s_aLabel[RANKS] = {2523, 2524, 2525, 2530, 2526, 2529, 2527, 2528};
const int CDlgCorpsRankList::s_aButton[RANKS] = {2531, 2532, 2533, 2535, 2534, 2536, 2537, 2538};
const int CDlgCorpsRankList::s_aKey[RANKS] = {1000, 990, 890, 850, 690, 590, 490, 200};

void CDlgCorpsRankList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_GUIDE, m_btnGuide);
    DDX_Control(pDX, IDC_ALL, m_btnAll);
    for (int n = 0; n < RANKS; ++n) {
        DDX_Control(pDX, s_aLabel[n], m_staLabel[n]);
        DDX_Control(pDX, s_aButton[n], m_btnRank[n]);
    }
}

void CDlgCorpsRankList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgCorpsRankList::OnClose);
    PushMsgMap(WM_COMMAND, IDC_GUIDE, &CDlgCorpsRankList::OnGuide);
    PushMsgMap(WM_COMMAND, IDC_ALL, &CDlgCorpsRankList::OnAll);
    // The handlers take no argument, so each button id is paired with the wrapper that passes its
    // own index; the pairing must follow the order of s_aKey, or a click asks for the wrong rank.
    PushMsgMap(WM_COMMAND, s_aButton[0], &CDlgCorpsRankList::OnRank0);
    PushMsgMap(WM_COMMAND, s_aButton[1], &CDlgCorpsRankList::OnRank1);
    PushMsgMap(WM_COMMAND, s_aButton[2], &CDlgCorpsRankList::OnRank2);
    PushMsgMap(WM_COMMAND, s_aButton[3], &CDlgCorpsRankList::OnRank3);
    PushMsgMap(WM_COMMAND, s_aButton[4], &CDlgCorpsRankList::OnRank4);
    PushMsgMap(WM_COMMAND, s_aButton[5], &CDlgCorpsRankList::OnRank5);
    PushMsgMap(WM_COMMAND, s_aButton[6], &CDlgCorpsRankList::OnRank6);
    PushMsgMap(WM_COMMAND, s_aButton[7], &CDlgCorpsRankList::OnRank7);
}

BOOL CDlgCorpsRankList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle);
    for (int n = 0; n < RANKS; ++n) {
        AddCtrl(&m_staLabel[n]);
        AddCtrl(&m_btnRank[n]);
    }
    AddCtrl(&m_btnAll);
    AddCtrl(&m_btnClose);
    AddCtrl(&m_btnGuide);
    ClearPage();
    m_btnClose.ShowWindow(SW_HIDE);
    return TRUE;
}

void CDlgCorpsRankList::ClearPage() {
    if (!IsWindowVisible()) return;
    for (int n = 0; n < RANKS; ++n) {
        m_staLabel[n].SetWindowTextA("");
        m_btnRank[n].SetTipShow(GameText(kTextRankButtonTip), 0xFFFFFFFF);
    }
}

DWORD CDlgCorpsRankList::SynIdOfMode() const {
    const CSyndicateManager& syn = RankListSyn();
    // A mode other than 0 and 1, such as the initial -1, gives id 0.
    return m_nMode == 0 ? syn.GetSynId() : m_nMode == 1 ? syn.GetViewId() : 0;
}

bool CDlgCorpsRankList::HasMembers(int nIndex) const {
    const CCorpsManager* pCorps = GetCorpsManager();
    if (!pCorps) return false;
    // The guard button stands for two ranks, 850 and 840; a member of either is enough.
    if (nIndex == kChartGuard) return pCorps->HasRank(850, m_nMode) || pCorps->HasRank(840, m_nMode);
    return pCorps->HasRank(static_cast<WORD>(s_aKey[nIndex]), m_nMode);
}

void CDlgCorpsRankList::Refresh(int nMode) {
    ClearPage();
    m_nMode = nMode;
    const CSyndicateManager& syn = RankListSyn();
    const int nType = nMode == 0 ? syn.GetSynType() : nMode == 1 ? syn.GetViewedSynType() : 0;
    const char* pszWord = QueryRankName(kRankListOrgWord, nType);
    char szTitle[128] = "";
    FormatGameText(szTitle, sizeof szTitle, GameText(kTextRankListTitle), {pszWord ? pszWord : ""});
    m_staTitle.SetWindowTextA(szTitle);
    for (int n = 0; n < RANKS; ++n) {
        const char* pszRank = QueryRankName(s_aKey[n], nType);
        m_staLabel[n].SetWindowTextA(pszRank ? pszRank : "");
        // Leader and newbie are left out because OnRank accepts their clicks without asking
        // HasMembers; a tip about missing members would not match.
        if (n != kChartLeader && n != kChartNewbie && !HasMembers(n)) m_btnRank[n].SetTipShow(GameText(kTextRankWithoutMembers), 0xFFFFFFFF);
    }
    m_btnGuide.ShowWindow(SW_SHOW);
}

void CDlgCorpsRankList::OnGuide() { PostCmd(kRlCmdGuideHelp, 0); }

void CDlgCorpsRankList::OnAll() {
    if (m_nMode == 0 || m_nMode == 1) {
        CSyndicateManager& syn = RankListSyn();
        syn.m_nMemberPage = -1;
        syn.ResetMemberTables();
        syn.SendSynText(SynIdOfMode(), 1, 1);
    }
    // Posted in every mode; 0 is the filter for all members, while 200 would narrow the page to
    // the ordinary ones.
    PostCmd(kRlCmdRankFilter, 0);
}

void CDlgCorpsRankList::OnRank(int nIndex) {
    if (nIndex < 0 || nIndex >= RANKS) return;
    CSyndicateManager& syn = RankListSyn();
    if (nIndex == kChartNewbie) {
        syn.m_nMemberPage = -1;
        syn.ResetMemberTables();
        syn.SendSynText(SynIdOfMode(), 1, 0);
        PostCmd(kRlCmdRankFilter, static_cast<DWORD>(s_aKey[nIndex]));
        return;
    }
    // A rank without members ends here, before the tables are emptied, so the members already
    // loaded stay. The leader is asked for regardless.
    if (nIndex != kChartLeader && !HasMembers(nIndex)) return;
    syn.ResetMemberTables();
    syn.QueryMemberPageByRank(SynIdOfMode(), static_cast<WORD>(s_aKey[nIndex]));
    PostCmd(kRlCmdRankFilter, static_cast<DWORD>(s_aKey[nIndex]));
}

LRESULT CDlgCorpsRankList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The template places the page inside the syndicate window; the window of
    // its own opens beside the main panel's other corps windows instead.
    if (message == WM_SHOWWINDOW && wParam && !GetParentDlg()) {
        // Placed on the first show only, so a later show keeps wherever the window then stands;
        // the size is carried over from the current rectangle.
        if (!m_bPlaced) {
            m_bPlaced = true;
            RECT rc{0, 0, 0, 0};
            GetWindowRect(&rc);
            MoveWindow(kStandaloneX, kStandaloneY, rc.right - rc.left, rc.bottom - rc.top);
        }
        BringWindowToTop();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
