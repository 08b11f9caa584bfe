/*
 * Presents one family battle map from the hero's occupation record, either as its occupier or as
 * its challenger. Open stores the mode and value, hides the optional controls and then calls
 * Refresh, which shows and fills those that the record allows; Open adds the apply or cancel
 * button last. The button handlers read the same mode, value and record, and mostly post commands
 * instead of acting themselves. In occupier mode Refresh may also post a reminder.
 */
#include "ui/organisation/DlgOccupyChallenge.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/ServerClock.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellApp.h"
#include "social/FamilyTerritoryManager.h"
#include "ui/organisation/DlgOccupyGiftNotice.h"

namespace {

constexpr int kFamilyLeaderRank = 100;
constexpr int kGiftKindValue = 160, kContinuousGiftKindValue = 176;
constexpr int kMarkDays = 7;
constexpr DWORD kColourChallenger = 0xFFFFAA00, kColourRed = 0xFFFF0000, kColourWhite = 0xFFFFFFFF;
constexpr DWORD kTextOccupierCaption = 143221, kTextOccupierCaptionRed = 143222, kTextFeeCaption = 143224;
constexpr DWORD kChallengeTextApplied = 143231, kTextHint1 = 143236, kTextHint2 = 143237, kTextHintAll = 127270;
constexpr DWORD kTextFamilyHint = 260023;
constexpr DWORD kTextStateOther = 129353, kTextStateHeld = 129354, kTextStateChallenger = 129355;
constexpr DWORD kTextMarkReached = 127233, kTextDaysToMark = 127234;
constexpr DWORD kTextCancelInBattle = 143239;
constexpr DWORD kCmdApplyConfirm = 373, kCmdApplyRefused = 512, kCmdCancelConfirm = 375;
constexpr DWORD kCmdReminderMark = 520, kCmdReminderReward = 517, kCmdReminderEve = 521;
constexpr DWORD kCmdGiveUp = 536, kCmdGiftNotice = 3602;
constexpr char kBackApply[] = "Fam-dareon", kBackEnter[] = "Fam-jrzc";
constexpr char kBackClaim[] = "fam_gain", kBackClaimSpecial[] = "fam_gain_special";

// Gates applying, cancelling, claiming and giving up; other members see only the information and
// the way into the battle.
bool IsFamilyLeader() { return g_objHero.GetFamilyRank() == kFamilyLeaderRank; }

bool EnterFlag() {
    CFamilyTerritoryManager* pTerritory = GetFamilyTerritoryManager();
    return pTerritory && pTerritory->GetFlag();
}

void SetEscapedText(CKvStatic& sta, DWORD idText) {
    char szText[512];
    SafeStrCopy(szText, sizeof szText, GameText(idText));
    sta.SetWindowTextA(FormatText(szText, 0));
}

// Day counts from the wire may be negative: the remainder stays in 0 to 6.
int DaysPastMark(int nDays) { return ((nDays % kMarkDays) + kMarkDays) % kMarkDays; }

}  // namespace

BOOL IsOutsideFamilyBattleHours() {
    // Without a server time the answer is TRUE, so claiming and cancelling stay available. At
    // 20:29 it is TRUE, from 20:30 FALSE, and at 21:00 TRUE again.
    const std::tm* pTime = GetServerTm();
    if (!pTime) return TRUE;
    return !(pTime->tm_hour == 20 && pTime->tm_min >= 30);
}

void CDlgOccupyChallenge::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    const std::pair<int, CJxCtrl*> aCtrl[] = {
        {IDC_TITLE, &m_staTitle},         {IDC_OCCUPIER_LABEL, &m_staOccupierLabel},
        {IDC_CAPTION, &m_staCaption},     {IDC_OCCUPIER, &m_staOccupier},
        {IDC_FEE, &m_staFee},             {IDC_APPLIED, &m_staApplied},
        {IDC_HINT1, &m_staHint1},         {IDC_HINT2, &m_staHint2},
        {IDC_STATE, &m_staState},         {IDC_NEXT_MARK, &m_staNextMark},
        {IDC_DAYS, &m_staDays},           {IDC_HINT_ALL, &m_staHintAll},
        {IDC_FAMILY_HINT, &m_staFamilyHint}, {IDC_GIFT, &m_imgGift},
        {IDC_CONTINUOUS_GIFT, &m_imgContinuousGift}, {IDC_ACTION, &m_btnAction},
        {IDC_CANCEL, &m_btnCancel},       {IDC_CLAIM, &m_btnClaim},
        {IDC_GIVE_UP, &m_btnGiveUp},      {IDC_DETAILS, &m_btnDetails},
        {IDC_HELP, &m_btnHelp},           {IDC_CLOSE, &m_btnClose}};
    for (const auto& ctrl : aCtrl) DDX_Control(pDX, ctrl.first, *ctrl.second);
}

// Both gift slots share one icon set-up and differ only in their kind value.
void CDlgOccupyChallenge::PreSetParam() {
    CKvDialog::PreSetParam();
    occupation::SetUpGiftIcon(m_imgGift);
    occupation::SetUpGiftIcon(m_imgContinuousGift);
    m_imgGift.SetKindValue(kGiftKindValue);
    m_imgContinuousGift.SetKindValue(kContinuousGiftKindValue);
}

void CDlgOccupyChallenge::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ACTION, &CDlgOccupyChallenge::OnAction);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgOccupyChallenge::OnCancel);
    PushMsgMap(WM_COMMAND, IDC_CLAIM, &CDlgOccupyChallenge::OnClaim);
    PushMsgMap(WM_COMMAND, IDC_GIVE_UP, &CDlgOccupyChallenge::OnGiveUp);
    PushMsgMap(WM_COMMAND, IDC_DETAILS, &CDlgOccupyChallenge::OnDetails);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgOccupyChallenge::OnClose);
}

BOOL CDlgOccupyChallenge::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_staTitle, &m_staOccupierLabel, &m_staCaption, &m_staOccupier, &m_staFee, &m_staApplied,
             &m_staHint1, &m_staHint2, &m_staState, &m_staNextMark, &m_staDays, &m_staHintAll, &m_staFamilyHint,
             &m_imgGift, &m_imgContinuousGift, &m_btnAction, &m_btnCancel, &m_btnClaim, &m_btnGiveUp, &m_btnDetails,
             &m_btnHelp, &m_btnClose})
        AddCtrl(p);
    m_staApplied.SetWindowTextA(GameText(kChallengeTextApplied));
    SetEscapedText(m_staHint1, kTextHint1);
    SetEscapedText(m_staHint2, kTextHint2);
    m_staHintAll.SetWindowTextA(GameText(kTextHintAll));
    m_staFamilyHint.SetWindowTextA(GameText(kTextFamilyHint));
    return TRUE;
}

void CDlgOccupyChallenge::Open(int nMode, int nValue) {
    BringWindowToTop();
    // Mode and value are stored before Refresh runs, because Refresh picks its texts, colours and
    // buttons by the mode.
    m_nMode = nMode;
    m_nValue = nValue;
    // Refresh mostly shows controls and seldom hides them, so anything left visible from an
    // earlier mode or map has to be hidden here first.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnAction, &m_btnCancel, &m_staFee, &m_staApplied,
                                                      &m_staHintAll, &m_imgGift, &m_staState, &m_btnClaim,
                                                      &m_staNextMark, &m_imgContinuousGift, &m_staDays, &m_btnGiveUp,
                                                      &m_staFamilyHint, &m_btnDetails})
        p->ShowWindow(SW_HIDE);
    // ShowGifts leaves a slot as it is when there is no gift for it; without clearing, the icon of
    // the previous map would remain.
    m_imgGift.ClearIcon();
    m_imgContinuousGift.ClearIcon();
    CGameMap* pMap = GetGameMap();
    // The title stays empty when there is no map object or no entry for the battle map.
    const MapInfo* pInfo = pMap ? pMap->GetMapInfo(g_objHero.GetFamilyBattleMap()) : nullptr;
    char szTitle[256] = "";
    if (pInfo) SafeStrCopy(szTitle, sizeof szTitle, pInfo->strName.c_str());
    m_staTitle.SetWindowTextA(szTitle);
    m_staOccupier.SetWindowTextA(g_objHero.GetOccupierName());
    if (nMode == MODE_CHALLENGER) {
        m_staFee.ShowWindow(SW_SHOW);
        m_staCaption.SetFontColor(kColourChallenger);
        m_staCaption.SetWindowTextA(GameText(kTextFeeCaption));
        char szFee[16];
        std::snprintf(szFee, sizeof szFee, "%d", static_cast<int>(g_objHero.GetChallengeFee()));
        m_staFee.SetWindowTextA(szFee);
    } else {
        m_staCaption.SetFontColor(nValue > 0 ? kColourRed : kColourWhite);
        m_staCaption.SetWindowTextA(GameText(nValue > 0 ? kTextOccupierCaptionRed : kTextOccupierCaption));
        if (IsFamilyLeader()) m_btnGiveUp.ShowWindow(SW_SHOW);
    }
    Refresh();
    // With the enter flag up, Refresh has already decided whether to show the action button as the
    // way in, so applying and cancelling are not offered. An occupier has neither to offer.
    if (EnterFlag() || nMode != MODE_CHALLENGER) return;
    // For the leader a value of 0 offers applying and any other value offers cancelling. Other
    // members get the applied text instead, and only if the record lets them enter.
    if (IsFamilyLeader())
        (nValue != 0 ? m_btnCancel : m_btnAction).ShowWindow(SW_SHOW);
    else if (g_objHero.GetOccupationRecord().ucCanEnter)
        m_staApplied.ShowWindow(SW_SHOW);
}

void CDlgOccupyChallenge::Refresh() {
    const CHero::OccupationRecord record = g_objHero.GetOccupationRecord();
    // A record of another map must not fill this dialog. Two zero ids also match, which is why the
    // days and the continuous gift are tested for a map id of their own below.
    if (record.idMap != g_objHero.GetFamilyBattleMap()) return;
    m_imgGift.ShowWindow(SW_SHOW);
    m_staState.ShowWindow(SW_SHOW);
    if (record.idMap != 0) {
        m_imgContinuousGift.ShowWindow(SW_SHOW);
        m_staNextMark.ShowWindow(SW_SHOW);
        m_staDays.ShowWindow(SW_SHOW);
        if (g_objHero.IsLowFamilyGrade()) {
            m_staFamilyHint.ShowWindow(SW_SHOW);
            m_btnDetails.ShowWindow(SW_SHOW);
            m_staFamilyHint.SetWindowTextA(GameText(kTextFamilyHint));
        }
    }
    // The background name is also state: OnAction compares it to tell applying from entering. It
    // starts as apply on each pass and changes to enter only when the record and the flag both
    // allow it.
    m_btnAction.SetBackGroundAni(kBackApply);
    if (record.ucCanEnter) {
        if (EnterFlag()) {
            m_btnAction.ShowWindow(SW_SHOW);
            m_btnAction.SetBackGroundAni(kBackEnter);
        }
        m_staHintAll.ShowWindow(SW_SHOW);
    }
    // The claim button needs the leader, occupier mode and a time outside the battle. State 1 just
    // below hides it again, so that check has to stay after this one.
    if (IsFamilyLeader() && m_nMode == MODE_OCCUPIER && IsOutsideFamilyBattleHours()) m_btnClaim.ShowWindow(SW_SHOW);
    if (record.ucState == 1) {
        m_btnClaim.ShowWindow(SW_HIDE);
        m_staState.SetWindowTextA(GameText(m_nMode == MODE_OCCUPIER ? kTextStateHeld : kTextStateChallenger));
        m_staState.SetFontColor(m_nMode == MODE_OCCUPIER ? 0xFFFFFF : kColourChallenger);
    } else {
        m_staState.SetWindowTextA(GameText(m_nMode == MODE_OCCUPIER ? kTextStateOther : kTextStateChallenger));
        m_staState.SetFontColor(m_nMode == MODE_OCCUPIER ? 0xFF0000 : kColourChallenger);
    }
    occupation::ShowGifts(m_imgGift, m_imgContinuousGift);
    const int nDays = record.nDaysHeld;
    // The normal look is set first, so that the special one of a mark day does not outlast that
    // day.
    m_btnClaim.SetBackGroundAni(kBackClaim);
    // Day 0 also has remainder 0, and the test for at least 1 keeps it from counting as a reached
    // mark. Days 7 and 14 count.
    if (nDays >= 1 && DaysPastMark(nDays) == 0) {
        m_staNextMark.SetWindowTextA(GameText(kTextMarkReached));
        m_btnClaim.SetBackGroundAni(kBackClaimSpecial);
    } else {
        char szText[256] = "";
        // Counts down to the next multiple of seven: 10 days held leave remainder 3 and show 4,
        // while 0 days show the full 7.
        FormatGameText(szText, sizeof szText, GameText(kTextDaysToMark), {kMarkDays - DaysPastMark(nDays)});
        m_staNextMark.SetWindowTextA(szText);
    }
    char szDays[16];
    std::snprintf(szDays, sizeof szDays, "%u", static_cast<unsigned>(nDays));
    m_staDays.SetWindowTextA(szDays);
    // Runs on each Refresh in occupier mode, so a record that still qualifies posts its reminder
    // again.
    if (m_nMode == MODE_OCCUPIER) ShowReminder(nDays, record.ucReminderBlock != 0, record.ucRewardFlag != 0);
}

// Posts at most one reminder, the most specific first. With a reward and no block, day 7 gives the
// mark command and day 8 the plain reward command. Day 6 without a reward gives the eve command,
// provided the hero's notice value is 0; the block does not hold that one back.
void CDlgOccupyChallenge::ShowReminder(int nDays, BOOL bBlocked, BOOL bReward) {
    if (nDays > 0 && !bBlocked && DaysPastMark(nDays) == 0 && bReward)
        PostCmd(kCmdReminderMark, 0);
    else if (!bBlocked && bReward)
        PostCmd(kCmdReminderReward, 0);
    else if (DaysPastMark(nDays + 1) == 0 && g_objHero.GetOccupationNoticeValue() == 0)
        PostCmd(kCmdReminderEve, 0);
}

// Sets the family hint and its details button by the family grade after the base class has shown
// the window, so they are right even when Refresh returned early for a record of another map.
BOOL CDlgOccupyChallenge::Show() {
    const BOOL bShown = CKvDialog::Show();
    const int nShow = g_objHero.IsLowFamilyGrade() ? SW_SHOW : SW_HIDE;
    m_staFamilyHint.ShowWindow(nShow);
    m_btnDetails.ShowWindow(nShow);
    return bShown;
}

void CDlgOccupyChallenge::OnAction() {
    // In occupier mode the button can only mean entering; for a challenger the background set by
    // Refresh decides.
    const bool bEnter = m_nMode == MODE_OCCUPIER || std::strcmp(m_btnAction.GetBackGroundAni(), kBackEnter) == 0;
    if (bEnter) {
        // The record is read again at the click, since permission may have changed after the
        // button was shown.
        if (g_objHero.GetOccupationRecord().ucCanEnter) g_objHero.EnterFamilyBattle();
    } else {
        // A family that already challenges a map is told so by the main window.
        PostCmd(g_objHero.GetFamily().idFamilyMap == 0 ? kCmdApplyConfirm : kCmdApplyRefused, 0);
    }
    ShowWindow(SW_HIDE);
}

void CDlgOccupyChallenge::OnCancel() {
    // A value of 0 means there is no application to withdraw, so the dialog just closes. During
    // the battle half hour the request is replaced by a chat message.
    if (m_nValue != 0) {
        if (IsOutsideFamilyBattleHours())
            PostCmd(kCmdCancelConfirm, 0);
        else
            GetChatMsgManager().AddMsgById(kTextCancelInBattle, 2005, 0xFF0000);
    }
    ShowWindow(SW_HIDE);
}

// Rank, mode and hours are tested where Refresh shows the button, not here, and the dialog stays
// open after the claim.
void CDlgOccupyChallenge::OnClaim() { g_objHero.ClaimOccupationRevenue(); }

void CDlgOccupyChallenge::OnGiveUp() {
    const CHero::OccupationRecord record = g_objHero.GetOccupationRecord();
    // The record must still describe the battle map, or the command would carry the state of
    // another one. Its parameter is 1 for state 0 and 2 for any other state.
    if (record.idMap != g_objHero.GetFamilyBattleMap()) return;
    PostCmd(kCmdGiveUp, record.ucState == 0 ? 1 : 2);
}

void CDlgOccupyChallenge::OnDetails() { PostCmd(kCmdGiftNotice, 0); }
