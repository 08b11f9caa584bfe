/*
 * Runs the tabs of the syndicate window and the pages behind them. A click goes through OnTab to
 * SwitchTab, which unchecks and hides the old tab, and then to ShowTab, which checks, shows and
 * fills the page of m_nCurTab. The ranking tab differs: it only sends a request and leaves the
 * current page up. Showing the window starts on the info tab, and hiding it hides the current page
 * too.
 */
#include "ui/organisation/DlgSyndicate.h"

#include "base/FunctionHideMgr.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "social/SyndicateManager.h"

namespace {

constexpr DWORD kSynTextTitle = 10011;
constexpr int kSyndicateLeaderRank = 1000;
// The ranking kind the ranking tab asks for first.
constexpr int kFirstRankingKind = 1;

CSyndicateManager& SyndicateOfHero() { return *g_objHero.GetSynMgr(); }

}  // namespace

// Indexed by the TAB_ constants, for binding as well as for the message map, so the order here
// must follow theirs; the ids themselves are not in sequence.
const int CDlgSyndicate::s_aTab[TABS] = {1622, 1624, 1623, 1625, 2456, 1627};

void CDlgSyndicate::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    for (int n = 0; n < TABS; ++n) DDX_Control(pDX, s_aTab[n], m_chkTab[n]);
}

void CDlgSyndicate::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgSyndicate::OnClose);
    PushMsgMap(WM_COMMAND, IDC_HELP, &CDlgSyndicate::OnHelp);
    PushMsgMap(WM_COMMAND, s_aTab[TAB_INFO], &CDlgSyndicate::OnTabInfo);
    PushMsgMap(WM_COMMAND, s_aTab[TAB_MEMBERS], &CDlgSyndicate::OnTabMembers);
    PushMsgMap(WM_COMMAND, s_aTab[TAB_DIPLOMACY], &CDlgSyndicate::OnTabDiplomacy);
    PushMsgMap(WM_COMMAND, s_aTab[TAB_RANKING], &CDlgSyndicate::OnTabRanking);
    PushMsgMap(WM_COMMAND, s_aTab[TAB_TOTEM], &CDlgSyndicate::OnTabTotem);
    PushMsgMap(WM_COMMAND, s_aTab[TAB_HELP], &CDlgSyndicate::OnTabHelp);
}

BOOL CDlgSyndicate::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle);
    AddCtrl(&m_btnHelp);
    AddCtrl(&m_btnClose);
    for (CKvCheck& chk : m_chkTab) AddCtrl(&chk);
    m_nCurTab = 0;
    return TRUE;
}

BOOL CDlgSyndicate::IsTabChecked(int nTab) const {
    // The range is tested first, so a bad index gives false without touching the array.
    return nTab >= 0 && nTab < TABS && m_chkTab[nTab].GetCheckValue() != 0;
}

void CDlgSyndicate::ClearTabChecks() {
    for (CKvCheck& chk : m_chkTab) chk.SetChecked(0);
}

void CDlgSyndicate::CheckTab(int nTab) {
    if (nTab >= 0 && nTab < TABS) m_chkTab[nTab].SetChecked(1);
}

// The members tab owns two windows and both are hidden, although ShowTab opens only the rank list.
// A tab without a case here, such as the totem tab, has no page to hide.
void CDlgSyndicate::HideTabPage(int nTab) {
    switch (nTab) {
    case TAB_INFO: m_dlgSynInfo.ShowWindow(SW_HIDE); break;
    case TAB_MEMBERS:
        m_dlgCorpsPost.ShowWindow(SW_HIDE);
        m_dlgCorpsRankList.ShowWindow(SW_HIDE);
        break;
    case TAB_DIPLOMACY: m_dlgCorpsAlliance.ShowWindow(SW_HIDE); break;
    case TAB_RANKING: m_dlgCorpsMemberInfo.ShowWindow(SW_HIDE); break;
    case TAB_HELP: m_dlgSynNoticeContent.ShowWindow(SW_HIDE); break;
    default: break;
    }
}

// Acts on m_nCurTab, so SwitchTab has to set it first. The argument matters to two tabs: the
// members tab takes it as rank filter and page word, the ranking tab passes it to Fill.
void CDlgSyndicate::ShowTab(int nArg) {
    CheckTab(m_nCurTab);
    switch (m_nCurTab) {
    case TAB_INFO:
        m_dlgSynInfo.ShowWindow(SW_SHOW);
        m_dlgSynInfo.Refresh(0);
        break;
    case TAB_MEMBERS: {
        m_dlgCorpsRankList.ShowWindow(SW_SHOW);
        m_dlgCorpsRankList.Refresh(0);
        // Every show asks for the member list again, from its first page.
        CSyndicateManager& syn = SyndicateOfHero();
        syn.m_nMemberPage = -1;
        syn.ResetMemberTables();
        syn.SendSynText(syn.GetSynId(), 1, 1);
        // The post page, this window and the manager all get the same value; the filter keeps only
        // its low 16 bits.
        m_dlgCorpsPost.m_wRankFilter = static_cast<WORD>(nArg);
        m_nPageWord = nArg;
        syn.SetPageWord(nArg);
        // Only a hero of rank 1000 also asks for the syndicate information here.
        if (static_cast<WORD>(syn.GetRank()) == kSyndicateLeaderRank) syn.QuerySynInfo();
        break;
    }
    case TAB_DIPLOMACY:
        m_dlgCorpsAlliance.ShowWindow(SW_SHOW);
        m_dlgCorpsAlliance.Fill(0);
        break;
    case TAB_RANKING:
        m_dlgCorpsMemberInfo.ShowWindow(SW_SHOW);
        m_dlgCorpsMemberInfo.Fill(nArg, 0);
        break;
    case TAB_HELP:
        m_dlgSynNoticeContent.ShowWindow(SW_SHOW);
        m_dlgSynNoticeContent.Fill();
        break;
    default: break;
    }
}

// The old tab is unchecked and hidden before m_nCurTab changes, since both steps need the old
// value. An index out of range still hides the old page but leaves m_nCurTab as it was.
void CDlgSyndicate::SwitchTab(int nTab) {
    if (m_nCurTab >= 0 && m_nCurTab < TABS) m_chkTab[m_nCurTab].SetChecked(0);
    HideTabPage(m_nCurTab);
    if (nTab >= 0 && nTab < TABS) m_nCurTab = nTab;
}

// Sets only the title, the check and the current tab; the page itself comes up through ShowTab
// when the window is shown.
void CDlgSyndicate::OpenOnInfoTab() {
    ClearTabChecks();
    m_staTitle.SetWindowTextA(GameText(kSynTextTitle));
    m_nCurTab = TAB_INFO;
    CheckTab(TAB_INFO);
}

void CDlgSyndicate::OnTab(int nTab) {
    // A click on the current tab only sets its check again, so the page is neither hidden nor
    // filled anew.
    if (nTab == m_nCurTab) {
        CheckTab(nTab);
        return;
    }
    SwitchTab(nTab);
    ShowTab(0);
}

void CDlgSyndicate::OnTabRanking() {
    if (m_nCurTab == TAB_RANKING) {
        CheckTab(TAB_RANKING);
        return;
    }
    // The tab is switched when the ranking has arrived (command 1615).
    m_chkTab[TAB_RANKING].SetChecked(0);
    // The kind noted here must be the one sent below, because it tells which ranking to show when
    // the answer comes. The member list is emptied before the request goes out.
    m_dlgSynInfo.m_nRankKind = kFirstRankingKind;
    SyndicateOfHero().ClearMemberList();
    SyndicateOfHero().SendSynAction(kFirstRankingKind, 0);
}

LRESULT CDlgSyndicate::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // Hides whichever page was current when the window was last closed, then opens the
            // info page with fresh data.
            SwitchTab(TAB_INFO);
            ShowTab(0);
        } else {
            if (CFunctionHideMgr* pHide = GetFunctionHideMgr()) {
                // A switch of 0 is left alone; any other value is set to 1 when the window hides.
                if (pHide->GetSwitch() != 0) pHide->SetSwitch(1);
            }
            HideTabPage(m_nCurTab);
        }
    } else if (message == WM_MY_MESSAGE) {
        // Passes the message on as a command, with wParam as its number and lParam as its data.
        PostCmd(static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
