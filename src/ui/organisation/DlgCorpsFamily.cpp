/*
 * Shows which corps and family the hero belongs to, with buttons to join, recruit, leave or open
 * them. Two values steer it: m_nView picks corps or family, m_nPage the page within it. Becoming
 * visible runs ShowBase, which resets both; tab handlers then change page through SwitchPage,
 * which hides the old page and shows the new one by way of ShowPage and RefreshTabs. The hero and
 * his syndicate manager supply the data, and the buttons answer with posted commands, queries or
 * chat refusals.
 */
#include "ui/organisation/DlgCorpsFamily.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "social/SyndicateManager.h"

namespace {

constexpr int kFamilyLeaderRank = 100;
constexpr int kUncountedFamilyRank = 50;
constexpr int kFamilyRecruitLimit = 6;
constexpr int kCorpsRecruitRank = 880;
constexpr int kBattlePowerHelpRank = 200;
constexpr unsigned long long kNoJoinMapFlag = 0x80;

constexpr DWORD kCfCmdOpenSyndicate = 4205, kCfCmdJoinSyndicate = 58, kCfCmdCorpsRecruit = 57, kCfCmdCorpsHall = 1834;
constexpr DWORD kCfCmdFamilyJoin = 279, kCfCmdFamilyRecruit = 280, kCfCmdFamilyLeave = 281, kCfCmdFamilyLeaderAction = 284;
constexpr DWORD kCfCmdFamilyNotice = 286, kCfCmdPrompt = 1086, kCfCmdAccountLocked = 3204, kCfCmdBattlePowerHelp = 435;
constexpr DWORD kCfCmdReleaseMainButton = 191;
constexpr DWORD kCfTextNoOrganisation = 129046, kCfTextFamilyRecruitFull = 129208;
constexpr DWORD kCfTextNoJoinHere = 161289, kCfTextNoRecruitHere = 161342;
constexpr DWORD kCfTextFamilyHeading = 129043, kCfTextFamilyLabel = 129044, kCfTextFamilyPost = 129045;
constexpr DWORD kCfTextCorpsHeading = 129047, kCfTextCorpsIdentity = 129048, kCfTextCorpsLabel = 129049;

// The base texts in the order of s_aBaseText.
enum { FAMILY_RANK = 0, FAMILY_POST, FAMILY_NAME, FAMILY_LABEL, FAMILY_HEADING, CORPS_RANK, CORPS_IDENTITY, CORPS_NAME,
       CORPS_LABEL, CORPS_HEADING };

CSyndicateManager& CorpsOfHero() { return *g_objHero.GetSynMgr(); }
DWORD FamilyIdOfHero() { return g_objHero.GetSynInfo().idSyn; }
// Keeps the low 16 bits of the stored rank, so the comparisons with 100 ignore anything held above
// them.
int FamilyRankOfHero() { return g_objHero.GetSynInfo().nRank & 0xFFFF; }

// Without a loaded map nothing is refused. Both joining a corps and recruiting for it ask this
// first.
BOOL MapRefusesJoining() {
    CGameMap* pMap = GetGameMap();
    return pMap && (pMap->GetFlag() & kNoJoinMapFlag) != 0;
}

void ShowIf(CJxBaseWindow& wnd, bool bShow) { wnd.ShowWindow(bShow ? SW_SHOW : SW_HIDE); }

}  // namespace

// Place n belongs to value n of the text enum: 1706 is the family rank, 1695 the corps heading.
// The ids jump from 1700 to 1697, so they are listed and not calculated.
const int CDlgCorpsFamily::s_aBaseText[BASE_TEXTS] = {1706, 1705, 1704, 1703, 1702, 1701, 1700, 1697, 1696, 1695};

void CDlgCorpsFamily::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_TAB_BASE, m_chkBase);
    DDX_Control(pDX, IDC_TAB_MEMBER, m_chkMember);
    DDX_Control(pDX, IDC_TAB_BILLBOARD, m_chkBillboard);
    DDX_Control(pDX, IDC_TAB_ENEMY, m_chkEnemy);
    DDX_Control(pDX, IDC_FAMILY_VIEW, m_chkFamilyView);
    DDX_Control(pDX, IDC_FAMILY_ACTION, m_btnFamilyAction);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CORPS_EMBLEM, m_imgCorps);
    DDX_Control(pDX, IDC_FAMILY_EMBLEM, m_imgFamily);
    for (int n = 0; n < BASE_TEXTS; ++n) DDX_Control(pDX, s_aBaseText[n], m_staBase[n]);
    DDX_Control(pDX, IDC_CORPS_BUTTON, m_btnCorps);
    DDX_Control(pDX, IDC_FAMILY_BUTTON, m_btnFamily);
    DDX_Control(pDX, IDC_RECRUIT, m_btnRecruit);
    DDX_Control(pDX, IDC_INVESTIGATE, m_btnInvestigate);
    DDX_Control(pDX, IDC_BATTLE_POWER, m_btnBattlePower);
}

void CDlgCorpsFamily::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgCorps.SetIconStyle("SyndicateIcon0", 2, -1, nullptr);
    m_imgFamily.SetIconStyle("FamilyIcon0", 2, -1, nullptr);
}

void CDlgCorpsFamily::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TAB_BASE, &CDlgCorpsFamily::OnTabBase);
    PushMsgMap(WM_COMMAND, IDC_TAB_MEMBER, &CDlgCorpsFamily::OnTabMember);
    PushMsgMap(WM_COMMAND, IDC_TAB_BILLBOARD, &CDlgCorpsFamily::OnTabBillboard);
    PushMsgMap(WM_COMMAND, IDC_TAB_ENEMY, &CDlgCorpsFamily::OnTabEnemy);
    PushMsgMap(WM_COMMAND, IDC_FAMILY_VIEW, &CDlgCorpsFamily::OnFamilyView);
    PushMsgMap(WM_COMMAND, IDC_FAMILY_ACTION, &CDlgCorpsFamily::OnFamilyAction);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgCorpsFamily::OnClose);
    PushMsgMap(WM_COMMAND, IDC_HELP, &CDlgCorpsFamily::OnHelp);
    PushMsgMap(WM_COMMAND, IDC_CORPS_BUTTON, &CDlgCorpsFamily::OnCorpsButton);
    PushMsgMap(WM_COMMAND, IDC_FAMILY_BUTTON, &CDlgCorpsFamily::OnFamilyButton);
    PushMsgMap(WM_COMMAND, IDC_RECRUIT, &CDlgCorpsFamily::OnRecruit);
    PushMsgMap(WM_COMMAND, IDC_INVESTIGATE, &CDlgCorpsFamily::OnInvestigate);
    PushMsgMap(WM_COMMAND, IDC_BATTLE_POWER, &CDlgCorpsFamily::OnBattlePower);
}

BOOL CDlgCorpsFamily::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The list type is spelled out because the controls have different classes, from which the
    // compiler could not deduce one common pointer type.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_chkBase, &m_chkMember, &m_chkFamilyView, &m_chkBillboard,
                                                      &m_chkEnemy, &m_btnFamilyAction, &m_btnClose, &m_btnHelp,
                                                      &m_staTitle, &m_imgCorps, &m_imgFamily, &m_btnFamily, &m_btnCorps,
                                                      &m_btnRecruit, &m_btnInvestigate, &m_btnBattlePower})
        AddCtrl(p);
    for (CKvStatic& sta : m_staBase) AddCtrl(&sta);
    m_imgCorps.ShowWindow(SW_HIDE);
    m_imgFamily.ShowWindow(SW_HIDE);
    m_chkBase.ShowWindow(SW_HIDE);
    return TRUE;
}

// Puts the window back on the base page of the corps view, whatever was open before. WindowProc
// calls it each time the window is shown, so controls that other pages changed must be set again
// here.
void CDlgCorpsFamily::ShowBase() {
    m_staTitle.SetBackGroundAni("Faction_FationInfTitle");
    m_nView = VIEW_CORPS;
    m_nPage = PAGE_BASE;
    m_staBase[FAMILY_HEADING].SetWindowTextA(GameText(kCfTextFamilyHeading));
    m_staBase[FAMILY_LABEL].SetWindowTextA(GameText(kCfTextFamilyLabel));
    m_staBase[FAMILY_POST].SetWindowTextA(GameText(kCfTextFamilyPost));

    CSyndicateManager& corps = CorpsOfHero();
    const BOOL bCorps = corps.GetSynId() != 0;
    const int nCorpsRank = static_cast<WORD>(corps.GetRank());
    const DWORD idFamily = FamilyIdOfHero();
    m_chkMember.ShowWindow(SW_HIDE);
    m_chkMember.SetChecked(0);
    m_chkFamilyView.SetChecked(0);
    for (CKvButton* p : {&m_btnFamily, &m_btnCorps, &m_btnInvestigate}) {
        p->SetCurFrame(0);
        p->ShowWindow(SW_SHOW);
    }
    m_btnRecruit.ShowWindow(SW_HIDE);
    // The corps test is needed beside the rank test, because the rank limit is an upper one and a
    // low value alone would pass it.
    ShowIf(m_btnBattlePower, bCorps && nCorpsRank <= kBattlePowerHelpRank);
    ShowIf(m_chkFamilyView, idFamily != 0);
    m_chkBillboard.ShowWindow(SW_HIDE);
    m_chkEnemy.ShowWindow(SW_HIDE);
    m_btnFamilyAction.ShowWindow(SW_HIDE);

    const CHero::CFamilyRecord& family = g_objHero.GetFamily();
    // A family id alone is not enough: name and emblem appear only once the family record is
    // known. Until then the texts are those of a hero without a family.
    if (idFamily != 0 && family.bKnown) {
        m_imgFamily.ShowWindow(SW_SHOW);
        // Rank 100 sees the recruit picture and other ranks the exit picture, matching the
        // branches OnFamilyButton takes.
        m_btnFamily.SetBackGroundAni(FamilyRankOfHero() == kFamilyLeaderRank ? "Fam-Recruit" : "Fam-Exit");
        m_staBase[FAMILY_RANK].SetWindowTextA(GameText(CHero::GetFamilyRankText(FamilyRankOfHero())));
        m_staBase[FAMILY_NAME].SetWindowTextA(family.szName);
    } else {
        m_imgFamily.ShowWindow(SW_HIDE);
        m_btnFamily.SetBackGroundAni("SynJoinBtn");
        m_staBase[FAMILY_RANK].SetWindowTextA(GameText(kCfTextNoOrganisation));
        m_staBase[FAMILY_NAME].SetWindowTextA(GameText(kCfTextNoOrganisation));
    }

    m_staBase[CORPS_HEADING].SetWindowTextA(GameText(kCfTextCorpsHeading));
    m_staBase[CORPS_IDENTITY].SetWindowTextA(GameText(kCfTextCorpsIdentity));
    m_staBase[CORPS_LABEL].SetWindowTextA(GameText(kCfTextCorpsLabel));
    if (bCorps) {
        m_staBase[CORPS_RANK].SetWindowTextA(corps.GetRankName());
        m_staBase[CORPS_NAME].SetWindowTextA(corps.GetSynName());
        m_btnCorps.SetBackGroundAni("Particular_SM_SYN");
        // Recruiting starts at rank 880, so 880 shows the button and 840 hides it. ShowPage and
        // OnRecruit use the same limit.
        ShowIf(m_btnRecruit, nCorpsRank >= kCorpsRecruitRank);
    } else {
        m_imgCorps.ShowWindow(SW_HIDE);
        m_btnRecruit.ShowWindow(SW_HIDE);
        m_imgFamily.ShowWindow(SW_HIDE);
        m_btnCorps.SetBackGroundAni("SynJoinBtn_SYN");
        m_staBase[CORPS_RANK].SetWindowTextA(GameText(kCfTextNoOrganisation));
        m_staBase[CORPS_NAME].SetWindowTextA(GameText(kCfTextNoOrganisation));
    }
}

// Sets the visibility of the base texts from m_nPage on each call, so the page handlers need not
// hide or show them when they switch.
BOOL CDlgCorpsFamily::Show() {
    if (!IsWindowVisible()) return FALSE;
    CKvDialog::Show();
    ShowBaseTexts(m_nPage == PAGE_BASE);
    return TRUE;
}

void CDlgCorpsFamily::ShowBaseTexts(bool bShow) {
    for (CKvStatic& sta : m_staBase) ShowIf(sta, bShow);
    ShowIf(m_btnFamily, bShow);
}

// Shows or hides what belongs to the current m_nPage. In the corps view without a corps it also
// changes m_nPage to the family page, even when hiding, and returns before the tabs are refreshed.
// In the family view without a family it does nothing.
void CDlgCorpsFamily::ShowPage(bool bShow) {
    CSyndicateManager& corps = CorpsOfHero();
    if (m_nView == VIEW_CORPS && corps.GetSynId() == 0) {
        m_nPage = PAGE_FAMILY;
        ShowIf(m_dlgFamilyInfo, bShow);
        return;
    }
    if (m_nView == VIEW_FAMILY && FamilyIdOfHero() == 0) return;
    const int nRank = static_cast<WORD>(corps.GetRank());
    switch (m_nPage) {
    case PAGE_BASE:
        for (CKvButton* p : {&m_btnFamily, &m_btnCorps, &m_btnInvestigate}) ShowIf(*p, bShow);
        ShowIf(m_btnBattlePower, bShow && corps.GetSynId() != 0 && nRank <= kBattlePowerHelpRank);
        ShowIf(m_btnRecruit, bShow && nRank >= kCorpsRecruitRank);
        break;
    case PAGE_FAMILY: ShowIf(m_dlgFamilyInfo, bShow); break;
    case PAGE_MEMBERS:
        m_chkMember.SetChecked(bShow ? 1 : 0);
        ShowIf(m_dlgFamilyMemberList, bShow);
        break;
    case PAGE_ENEMY: m_chkEnemy.SetChecked(bShow ? 1 : 0); break;
    default: break;
    }
    if (bShow) RefreshTabs();
}

// The tabs appear only if the organisation of the current view exists, and the action button only
// for a family leader. Titles are changed in the family view alone; the corps view returns before
// them.
void CDlgCorpsFamily::RefreshTabs() {
    const bool bFamilyView = m_nView == VIEW_FAMILY;
    const bool bExists = bFamilyView ? FamilyIdOfHero() != 0 : CorpsOfHero().GetSynId() != 0;
    for (CKvCheck* p : {&m_chkMember, &m_chkBillboard, &m_chkEnemy}) ShowIf(*p, bExists);
    ShowIf(m_btnFamilyAction, bFamilyView && FamilyRankOfHero() == kFamilyLeaderRank);
    if (!bFamilyView) return;
    switch (m_nPage) {
    case PAGE_FAMILY:
        m_staTitle.SetBackGroundAni("Faction_OldAWKFInfoTitle");
        m_dlgFamilyInfo.Refresh();
        break;
    case PAGE_MEMBERS:
        if (g_objHero.FindFamilyMember(g_objHero.GetID())) m_staTitle.SetBackGroundAni("Faction_OldAWKFInfoTitle");
        break;
    case PAGE_ENEMY: m_staTitle.SetBackGroundAni("Faction_OldAWKFTitle"); break;
    default: break;
    }
}

// The old page must be hidden while m_nPage still names it, since ShowPage has no other way to
// know which controls to hide.
void CDlgCorpsFamily::SwitchPage(int nPage) {
    ShowPage(false);
    m_nPage = nPage;
    ShowPage(true);
}

// The family view box is not among the four, so its tick is left as it is.
void CDlgCorpsFamily::CheckOnly(CKvCheck& chk) {
    for (CKvCheck* p : {&m_chkBase, &m_chkMember, &m_chkEnemy, &m_chkBillboard}) p->SetChecked(p == &chk ? 1 : 0);
}

void CDlgCorpsFamily::HideEmblems() {
    m_imgCorps.ShowWindow(SW_HIDE);
    m_imgFamily.ShowWindow(SW_HIDE);
}

// Has three outcomes. The family view goes to the family page. The corps view on its base page
// posts command 1834 and hides this window. The corps view on another page switches to the family
// page if there is a corps.
void CDlgCorpsFamily::OnTabBase() {
    if (m_nView == VIEW_FAMILY) {
        if (FamilyIdOfHero() != 0) SwitchPage(PAGE_FAMILY);
        CheckOnly(m_chkBase);
    } else if (m_nPage == PAGE_BASE) {
        CorpsOfHero().SendAction9841();
        m_nView = VIEW_CORPS;
        PostCmd(kCfCmdCorpsHall, 0);
        ShowWindow(SW_HIDE);
    } else {
        CorpsOfHero().SendAction9841();
        if (CorpsOfHero().GetSynId() != 0) SwitchPage(PAGE_FAMILY);
    }
    HideEmblems();
}

void CDlgCorpsFamily::OnTabBillboard() {
    if (m_nView == VIEW_FAMILY) {
        g_objHero.QueryFamilyNotice();
        // The argument is 1 for the family leader and 0 for other ranks.
        PostCmd(kCfCmdFamilyNotice, FamilyRankOfHero() == kFamilyLeaderRank ? 1 : 0);
        CheckOnly(m_chkBillboard);
    }
    HideEmblems();
}

void CDlgCorpsFamily::OnTabEnemy() {
    if (m_nView == VIEW_FAMILY) {
        if (FamilyIdOfHero() != 0) SwitchPage(PAGE_ENEMY);
        CheckOnly(m_chkEnemy);
    }
    HideEmblems();
}

void CDlgCorpsFamily::OnTabMember() {
    if (m_nView == VIEW_FAMILY) {
        if (FamilyIdOfHero() != 0) {
            // The switch comes before the list is cleared, because RefreshTabs looks the hero up
            // among the family members to set the title. The query then asks for the members anew.
            SwitchPage(PAGE_MEMBERS);
            g_objHero.ClearFamilyMembers();
            g_objHero.QueryFamilyMembers();
        }
        CheckOnly(m_chkMember);
    }
    HideEmblems();
}

// Works from the base page only. The action button shown here is hidden again by RefreshTabs when
// the hero is not the family leader.
void CDlgCorpsFamily::OnFamilyView() {
    if (m_nPage != PAGE_BASE) return;
    m_chkMember.SetBackGroundAni("SynWeave");
    m_chkMember.ShowWindow(SW_SHOW);
    CheckOnly(m_chkBase);
    m_btnFamilyAction.ShowWindow(SW_SHOW);
    m_chkFamilyView.ShowWindow(SW_HIDE);
    // Must be set before SwitchPage. In the corps view a hero without a corps would make ShowPage
    // return early, and the buttons of the base page would stay visible under the family page.
    m_nView = VIEW_FAMILY;
    SwitchPage(PAGE_FAMILY);
    g_objHero.QueryFamilyInfo();
    m_chkBase.ShowWindow(SW_SHOW);
    HideEmblems();
}

void CDlgCorpsFamily::OnFamilyAction() {
    if (FamilyIdOfHero() != 0) PostCmd(kCfCmdFamilyLeaderAction, 1);
}

// A corps member opens the syndicate window on any map; the map's refusal counts only for a hero
// who wants to join.
void CDlgCorpsFamily::OnCorpsButton() {
    if (CorpsOfHero().GetSynId() != 0) {
        PostCmd(kCfCmdOpenSyndicate, 0);
    } else if (MapRefusesJoining()) {
        g_objChatMsgManager.AddRefusalById(kCfTextNoJoinHere);
    } else {
        PostCmd(kCfCmdJoinSyndicate, 0);
    }
}

void CDlgCorpsFamily::OnFamilyButton() {
    if (FamilyIdOfHero() == 0) {
        PostCmd(kCfCmdFamilyJoin, 0);
    } else if (FamilyRankOfHero() == kFamilyLeaderRank) {
        // Members of rank 50 do not use up a place. With 8 members, 3 of them at rank 50, the
        // count is 5 and recruiting goes on; with 9 and 3 it is 6, and the prompt says the family
        // is full.
        if (g_objHero.GetFamilyMemberAmount() - g_objHero.CountFamilyRank(kUncountedFamilyRank) < kFamilyRecruitLimit) {
            PostCmd(kCfCmdFamilyRecruit, 0);
        } else {
            g_objHero.FormatName(GameText(kCfTextFamilyRecruitFull));
            PostCmd(kCfCmdPrompt, 0);
        }
    } else if (g_objHero.IsAccountLocked()) {
        // A locked account cannot leave the family from here: command 3204 is posted in place of
        // the leave command.
        PostCmd(kCfCmdAccountLocked, 1);
    } else {
        PostCmd(kCfCmdFamilyLeave, 0);
    }
}

// The map is asked first, so its refusal appears whatever the rank. A rank below 880 then ends
// without a message.
void CDlgCorpsFamily::OnRecruit() {
    if (MapRefusesJoining()) {
        g_objChatMsgManager.AddRefusalById(kCfTextNoRecruitHere);
        return;
    }
    if (static_cast<WORD>(CorpsOfHero().GetRank()) >= kCorpsRecruitRank) PostCmd(kCfCmdCorpsRecruit, 0);
}

void CDlgCorpsFamily::OnBattlePower() { PostCmd(kCfCmdBattlePowerHelp, 0); }

// Showing starts again at the base page and sets the member page to -1. Hiding also hides the
// current page, because the family info and member list are dialogs of their own. The base class
// still gets the message in each case.
LRESULT CDlgCorpsFamily::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            ShowBase();
            CorpsOfHero().m_nMemberPage = -1;
        } else {
            ShowPage(false);
            PostCmd(kCfCmdReleaseMainButton, 196);
            HideEmblems();
        }
    } else if (message == WM_MY_MESSAGE) {
        // Passes a message on as a command, with wParam as its number and lParam as its argument.
        PostCmd(static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
