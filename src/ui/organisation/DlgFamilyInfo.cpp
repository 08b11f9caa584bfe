/*
 * Fills the family page from the records held in g_objHero and turns its buttons into posted
 * commands. Showing the page calls Refresh, which returns the controls to a base state with
 * ClearPage and then adds what the family record holds, with ShowOccupation for the rewards when a
 * map is occupied. Nothing here watches the records, so a later change appears only after another
 * Refresh. The join button has three meanings that depend on the hero's family and rank, and
 * Refresh, which picks its picture, must agree with OnJoin, which picks its command.
 */
#include "ui/organisation/DlgFamilyInfo.h"

#include <ctime>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/ServerClock.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "ui/organisation/CorpsWarTowers.h"
#include "ui/organisation/DlgOccupyGiftNotice.h"

namespace {

constexpr int kFamilyPageLeaderRank = 100;
// Members of this rank are left out when OnJoin compares the family's size with the recruit limit.
constexpr int kFamilyPageUncountedRank = 50;
constexpr int kFamilyPageRecruitLimit = 6;
constexpr int kWeek = 7;
// Server time (hour * 100 + minute) in which a challenge cannot be cancelled.
constexpr int kBattleFrom = 2030, kBattleTo = 2099;

constexpr DWORD kFamCmdDonateFamily = 285, kFamCmdJoinFamily = 279, kFamCmdRecruitFamily = 280, kFamCmdLeaveFamily = 281;
constexpr DWORD kFamCmdShowPrompt = 1086, kFamCmdCancelChallenge = 375, kFamCmdGuideBook = 653, kGuideBookPage = 0x50001;
constexpr DWORD kFamTextFirstLabel = 129050, kFamTextNone = 129046, kFamTextRecruitFull = 129208;
constexpr DWORD kFamTextOccupied = 143233, kFamTextChallenged = 143235, kFamTextAttacked = 143234, kFamTextHeld = 143221;
constexpr DWORD kFamTextRewardHeading = 129355, kFamTextRewardLabel = 127216, kFamTextRevenueClaimed = 129354;
constexpr DWORD kFamTextRevenueUnclaimed = 129353, kFamTextWeeklyToday = 127233, kFamTextDaysToWeekly = 127234;
constexpr DWORD kFamTextDaysHeld = 127235, kFamTextFame = 129380, kFamTextRank = 129390, kFamTextFameTip = 129358;
constexpr DWORD kFamTextRankTip = 129370, kFamTextNoCancelNow = 143239;
constexpr int kReward1Kind = 175, kReward2Kind = 159;

DWORD FamilyOfHero() { return g_objHero.GetSynInfo().idSyn; }
// Only the low 16 bits are taken as the rank, so anything in the upper bits cannot upset the
// comparison with 100.
int FamilyRankHeld() { return g_objHero.GetSynInfo().nRank & 0xFFFF; }

// The text is cut to the 256-byte buffer and returned as a string of its own. Callers that pass
// c_str() of the result may use that pointer only within the same statement.
std::string FamilyText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

// With no map object or no entry for the id, the fallback word is returned, so callers need no
// check of their own.
std::string MapName(OBJID idMap) {
    CGameMap* pMap = GetGameMap();
    const MapInfo* pInfo = pMap ? pMap->GetMapInfo(idMap) : nullptr;
    return pInfo ? pInfo->strName : std::string("unknow");
}

}  // namespace

// Both arrays are indexed by the FIELD_ values and must keep their order. FIELD_FUNDS, which is 4,
// has label 1942 and value 1943.
const int CDlgFamilyInfo::s_aLabel[FIELDS] = {1934, 1936, 1938, 1940, 1942, 1944, 1946};
const int CDlgFamilyInfo::s_aValue[FIELDS] = {1935, 1937, 1939, 1941, 1943, 1945, 1947};

void CDlgFamilyInfo::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int n = 0; n < FIELDS; ++n) {
        DDX_Control(pDX, s_aLabel[n], m_staLabel[n]);
        DDX_Control(pDX, s_aValue[n], m_staValue[n]);
    }
    DDX_Control(pDX, IDC_DONATE, m_btnDonate);
    DDX_Control(pDX, IDC_JOIN, m_btnJoin);
    DDX_Control(pDX, IDC_OCCUPY_LABEL, m_staOccupyLabel);
    DDX_Control(pDX, IDC_OCCUPY_MAP, m_staOccupyMap);
    DDX_Control(pDX, IDC_OCCUPY_STATE, m_staOccupyState);
    DDX_Control(pDX, IDC_CANCEL_CHALLENGE, m_btnCancelChallenge);
    DDX_Control(pDX, IDC_REWARD_HEADING, m_staRewardHeading);
    DDX_Control(pDX, IDC_REWARD_STATE, m_staRewardState);
    DDX_Control(pDX, IDC_REWARD_LABEL, m_staRewardLabel);
    DDX_Control(pDX, IDC_DAYS_HELD, m_staDaysHeld);
    DDX_Control(pDX, IDC_DAYS_TO_WEEKLY, m_staDaysToWeekly);
    DDX_Control(pDX, IDC_REWARD2, m_imgReward2);
    DDX_Control(pDX, IDC_REWARD1, m_imgReward1);
    DDX_Control(pDX, IDC_GUIDE, m_btnGuide);
}

void CDlgFamilyInfo::PreSetParam() {
    CKvDialog::PreSetParam();
    occupation::SetUpGiftIcon(m_imgReward1);
    occupation::SetUpGiftIcon(m_imgReward2);
}

void CDlgFamilyInfo::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_DONATE, &CDlgFamilyInfo::OnDonate);
    PushMsgMap(WM_COMMAND, IDC_JOIN, &CDlgFamilyInfo::OnJoin);
    PushMsgMap(WM_COMMAND, IDC_CANCEL_CHALLENGE, &CDlgFamilyInfo::OnCancelChallenge);
    PushMsgMap(WM_COMMAND, IDC_GUIDE, &CDlgFamilyInfo::OnGuide);
}

BOOL CDlgFamilyInfo::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgReward2);
    m_imgReward2.SetKindValue(kReward2Kind);
    AddCtrl(&m_imgReward1);
    m_imgReward1.SetKindValue(kReward1Kind);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staDaysHeld, &m_staDaysToWeekly, &m_staRewardHeading,
                                                      &m_staRewardState, &m_staRewardLabel, &m_btnJoin})
        AddCtrl(p);
    m_staRewardHeading.SetWindowTextA(GameText(kFamTextRewardHeading));
    m_staRewardLabel.SetWindowTextA(GameText(kFamTextRewardLabel));
    for (int n = FIELDS - 1; n >= 0; --n) {
        AddCtrl(&m_staValue[n]);
        AddCtrl(&m_staLabel[n]);
    }
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnDonate, &m_staOccupyLabel, &m_staOccupyMap,
                                                      &m_staOccupyState, &m_btnCancelChallenge, &m_btnGuide})
        AddCtrl(p);
    m_staOccupyState.SetWindowTextA("");
    // Labels 1946 down to 1934 take texts 129050 to 129056.
    for (int n = 0; n < FIELDS; ++n)
        m_staLabel[FIELDS - 1 - n].SetWindowTextA(GameText(kFamTextFirstLabel + static_cast<DWORD>(n)));
    // Hides the occupation and reward controls, which would otherwise stand without content until
    // the first Refresh.
    ClearPage();
    return TRUE;
}

// Gives Refresh a known start: the seven fields and the donate and join buttons shown, the
// occupation and reward controls hidden, the gift icons cleared. Refresh and ShowOccupation show
// the optional controls but do not hide them again, so a new optional control must be hidden here
// or it would stay from an earlier state.
void CDlgFamilyInfo::ClearPage() {
    for (int n = 0; n < FIELDS; ++n) {
        m_staLabel[n].ShowWindow(SW_SHOW);
        m_staValue[n].ShowWindow(SW_SHOW);
    }
    m_btnDonate.ShowWindow(SW_SHOW);
    m_btnJoin.ShowWindow(SW_SHOW);
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_imgReward2, &m_staRewardHeading, &m_staRewardState,
                                                                  &m_staDaysHeld, &m_staDaysToWeekly, &m_imgReward1,
                                                                  &m_staRewardLabel, &m_staOccupyState,
                                                                  &m_staOccupyLabel, &m_staOccupyMap,
                                                                  &m_btnCancelChallenge})
        p->ShowWindow(SW_HIDE);
    m_imgReward1.ClearIcon();
    m_imgReward2.ClearIcon();
}

// Ends in one of three states: no family, a family whose record is not known yet, or the full
// page. The family id is tested first, because the record matters only to a hero who has a family.
void CDlgFamilyInfo::Refresh() {
    ClearPage();
    if (FamilyOfHero() == 0) {
        for (CKvStatic& sta : m_staValue) sta.SetWindowTextA(GameText(kFamTextNone));
        m_btnDonate.ShowWindow(SW_HIDE);
        m_btnJoin.SetBackGroundAni("SynJoinBtn");
        return;
    }
    const CHero::CFamilyRecord& family = g_objHero.GetFamily();
    // Until the record is known, the page stays in the base state, without occupation or
    // challenge.
    if (!family.bKnown) return;
    if (family.idOccupiedMap > 0) {
        for (CKvStatic* p : {&m_staOccupyState, &m_staOccupyLabel, &m_staOccupyMap}) p->ShowWindow(SW_SHOW);
        m_staOccupyState.SetWindowTextA("");
        m_staOccupyLabel.SetWindowTextA(GameText(kFamTextOccupied));
        m_staOccupyMap.SetWindowTextA(MapName(family.idOccupiedMap).c_str());
        const bool bAttacked = family.nOccupationState > 0;
        m_staOccupyState.SetWindowTextA(GameText(bAttacked ? kFamTextAttacked : kFamTextHeld));
        m_staOccupyState.SetFontColor(bAttacked ? 0xFFFF0000 : 0xFFFFFFFF);
        ShowOccupation();
    }
    // This comes after the occupation because both write to the same label and map controls: with
    // both maps set, the challenged one is named.
    if (family.idChallengedMap > 0) {
        m_staOccupyLabel.ShowWindow(SW_SHOW);
        m_staOccupyMap.ShowWindow(SW_SHOW);
        m_staOccupyLabel.SetWindowTextA(GameText(kFamTextChallenged));
        m_staOccupyMap.SetWindowTextA(MapName(family.idChallengedMap).c_str());
        // ClearPage has hidden the button, so a member of another rank does not get it.
        if (FamilyRankHeld() == kFamilyPageLeaderRank) m_btnCancelChallenge.ShowWindow(SW_SHOW);
    }
    m_staValue[FIELD_NAME].SetWindowTextA(family.szName);
    m_staValue[FIELD_LEADER].SetWindowTextA(family.szLeader);
    m_staValue[FIELD_SIZE].SetWindowTextA(std::to_string(family.dwSize).c_str());
    m_staValue[FIELD_FUNDS].SetWindowTextA(corpswar::Thousands(family.i64Fund).c_str());
    m_staValue[FIELD_CONTRIBUTION].SetWindowTextA(std::to_string(family.nContribution).c_str());
    m_btnDonate.ShowWindow(SW_SHOW);
    // Uses the same rank test as OnJoin, so that the picture fits the command that a click will
    // post.
    m_btnJoin.SetBackGroundAni(FamilyRankHeld() == kFamilyPageLeaderRank ? "Fam-Recruit" : "Fam-Exit");
    // The text id is the base plus the value: fame 3 reads text 129383 and rank value 2 reads
    // 129392. Fame has to stay below 10, as 10 would land on 129390, the first of the rank texts.
    m_staValue[FIELD_FAME].SetWindowTextA(GameText(kFamTextFame + family.usFame));
    m_staValue[FIELD_RANK].SetWindowTextA(GameText(kFamTextRank + family.dwRankValue));
}

// Adds the reward part to a page that Refresh has already reset. It relies on ClearPage for all it
// leaves hidden, so it is not meant to be called alone.
void CDlgFamilyInfo::ShowOccupation() {
    const CHero::CFamilyRecord& family = g_objHero.GetFamily();
    const CHero::OccupationRecord record = g_objHero.GetOccupationRecord();
    // The occupation record is separate from the family record and may belong to another map; its
    // rewards are shown only when both name the same one.
    if (record.idMap != family.idOccupiedMap) return;
    m_staRewardHeading.ShowWindow(SW_SHOW);
    m_staRewardState.ShowWindow(SW_SHOW);
    if (record.ucReminderBlock == 0) m_staRewardLabel.ShowWindow(SW_SHOW);
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_imgReward2, &m_staDaysHeld, &m_staDaysToWeekly,
                                                                  &m_imgReward1})
        p->ShowWindow(SW_SHOW);
    // Only state 1 counts as claimed; any other value shows the unclaimed text.
    const bool bClaimed = record.ucState == 1;
    m_staRewardState.SetWindowTextA(GameText(bClaimed ? kFamTextRevenueClaimed : kFamTextRevenueUnclaimed));
    m_staRewardState.SetFontColor(bClaimed ? 0xFFFFFF : 0xFF0000);
    const int nDays = record.nDaysHeld;
    // A negative count never gives more than a week to wait.
    const int nRest = nDays > 0 ? nDays % kWeek : 0;
    // Ten days held leave a rest of 3 and so 4 days to wait, while 14 leave 0 and get the text for
    // today. Day 0 also has a rest of 0, so the test for more than 0 keeps it from passing as a
    // weekly day; it shows 7 days to wait.
    if (nDays > 0 && nRest == 0)
        m_staDaysToWeekly.SetWindowTextA(GameText(kFamTextWeeklyToday));
    else
        m_staDaysToWeekly.SetWindowTextA(FamilyText(kFamTextDaysToWeekly, {kWeek - nRest}).c_str());
    m_staDaysHeld.SetWindowTextA(FamilyText(kFamTextDaysHeld, {nDays}).c_str());
    // A gift value of 0 skips the call, and the image keeps the cleared icon that ClearPage gave
    // it.
    if (record.dwContinuousGift) occupation::ShowGiftIcon(m_imgReward1, g_objHero.GetContinuousGiftItem());
    if (record.dwOccupationGift) occupation::ShowGiftIcon(m_imgReward2, g_objHero.GetOccupationGiftItem());
}

// Picks the tip by the same offsets as the texts in Refresh, so fame 3 shows tip 129361. The tip
// is placed at the corner of the value's control, not at the cursor, and at most one is shown for
// a call.
void CDlgFamilyInfo::ShowFlyTip() {
    if (!IsWindowVisible()) return;
    const CHero::CFamilyRecord& family = g_objHero.GetFamily();
    RECT rc{0, 0, 0, 0};
    if (m_staValue[FIELD_FAME].IsWindowVisible() && IsCursorInWindow(&m_staValue[FIELD_FAME])) {
        m_staValue[FIELD_FAME].GetWindowRect(&rc);
        ShowNormalMsgBox(GameText(kFamTextFameTip + family.usFame), rc.left, rc.top, 20, 0xFFFFFFFF, 0);
    } else if (m_staValue[FIELD_RANK].IsWindowVisible() && IsCursorInWindow(&m_staValue[FIELD_RANK])) {
        m_staValue[FIELD_RANK].GetWindowRect(&rc);
        ShowNormalMsgBox(GameText(kFamTextRankTip + family.dwRankValue), rc.left, rc.top, 20, 0xFFFFFFFF, 0);
    }
}

void CDlgFamilyInfo::OnDonate() { PostCmd(kFamCmdDonateFamily, 0); }

// Posts join, recruit or leave: a hero without a family joins, the leader recruits and any other
// member leaves.
void CDlgFamilyInfo::OnJoin() {
    if (FamilyOfHero() == 0) {
        PostCmd(kFamCmdJoinFamily, 0);
    } else if (FamilyRankHeld() == kFamilyPageLeaderRank) {
        // The count without rank 50 must be below 6. Eight members of whom three have rank 50
        // count as 5 and recruiting goes on; nine with the same three count as 6 and bring the
        // prompt.
        if (g_objHero.GetFamilyMemberAmount() - g_objHero.CountFamilyRank(kFamilyPageUncountedRank) <
            kFamilyPageRecruitLimit) {
            PostCmd(kFamCmdRecruitFamily, 0);
        } else {
            // The prompt command carries only 0, so its text has to be set through g_objHero
            // before the command is posted.
            g_objHero.FormatName(GameText(kFamTextRecruitFull));
            PostCmd(kFamCmdShowPrompt, 0);
        }
    } else {
        PostCmd(kFamCmdLeaveFamily, 0);
    }
}

void CDlgFamilyInfo::OnCancelChallenge() {
    const std::tm* pNow = GetServerTm();
    // The time becomes a number such as 2030 for 20:30. Minutes end at 59, so the span up to 2099
    // covers 20:30 to 20:59, and 21:00, which is 2100, is free again. Without a server time the
    // value is 0, which lies outside the span.
    const int nHourMin = pNow ? pNow->tm_hour * 100 + pNow->tm_min : 0;
    if (nHourMin >= kBattleFrom && nHourMin <= kBattleTo) {
        g_objChatMsgManager.AddRefusalById(kFamTextNoCancelNow);
        return;
    }
    // The command carries no map, so the challenged map is stored in the hero first.
    g_objHero.SetFamilyBattleMap(g_objHero.GetFamily().idChallengedMap);
    PostCmd(kFamCmdCancelChallenge, 0);
}

void CDlgFamilyInfo::OnGuide() { PostCmd(kFamCmdGuideBook, kGuideBookPage); }

LRESULT CDlgFamilyInfo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The page is refilled before the base class handles the message. Hiding, with wParam 0,
    // leaves the contents as they are.
    if (message == WM_SHOWWINDOW && wParam == 1) Refresh();
    return CKvDialog::WindowProc(message, wParam, lParam);
}
