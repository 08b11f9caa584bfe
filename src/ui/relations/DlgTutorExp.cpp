/*
 * Runs the tutor experience window, whose pages share one set of controls and are told apart by
 * m_nKind: the main page, the student totals, ranking kinds 2-10 and the tips. Handlers change
 * m_nKind or m_nPage and call Refresh, which lets SetPage reset texts and visibility before one
 * Fill method writes the page. The collect and raise handlers test the hero's state again on each
 * click, tell the player about most refusals, and only then send or post the request. Showing the
 * window puts kind and page back to the main page but does not itself call Refresh.
 */
#include "ui/relations/DlgTutorExp.h"

#include <initializer_list>
#include <string>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientDataRecords.h"
#include "platform/gui/GuiMessages.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellApp.h"
#include "social/Tutor.h"
#include "ui/relations/RelationCardFields.h"
#include "views/PkGame.h"

namespace {

// Compared with the hero's rank plus one, where ranks count from 0: rank 8 may still rise to 9,
// while rank 9 gives 10 > 9 and has no next level.
constexpr int kTutorExpMaxTutorLevel = 9;
constexpr int kTutorExpDefaultMinLevel = 50;
constexpr int kTutorExpStatusDead = 65;
constexpr int kTutorExpStatusGhost = 66;
constexpr int kTutorExpStatusPractice = 96;
// A full upgrade-experience contribution, in its stored unit.
constexpr int kTutorExpFullContribution = 600000;
// Whole seconds between two notices of WaitForPkGame; clicks in between are still refused, but
// silently.
constexpr DWORD kTutorExpPkWaitSeconds = 11;
constexpr DWORD kTutorExpRefuseColor = 0xff0000;
constexpr int kTutorExpRefuseChannel = 2005;
constexpr DWORD kTutorExpGold = 0xc69608;

constexpr DWORD kTutorExpCmdMessageBox = 1197;
constexpr DWORD kTutorExpCmdPkNotice = 6;
constexpr DWORD kTutorExpCmdRebirthClaim = 618;
constexpr DWORD kTutorExpCmdRaiseAsk = 626;
constexpr DWORD kTutorExpCmdToggleAsk = 876;
constexpr DWORD kTutorExpCmdRankingQuery = 4304;

constexpr DWORD kTutorExpTextMinLevel = 161244;
constexpr DWORD kTutorExpTextEmptyRanking = 161233;

// The ranking titles of each family by list (kinds 2-4, then 5-7 and 8-10)
// and the text of an empty list.
constexpr DWORD kTutorExpStudentTitles[] = {161135, 161136, 161137};
// Serves both relation families, since FillRanking takes it for kinds from 5 up: kinds 6 and 9
// both have list index 1 and show 161146.
constexpr DWORD kTutorExpRelationTitles[] = {161145, 161146, 161147};

BOOL TutorExpHasStatus(int nBit) { return g_objHero.TestStatusBit(nBit); }
// Tests the lowest bit only; other bits of the state do not count as cultivating here.
BOOL TutorExpCultivating() { return (g_objHero.GetXiuZhenState() & 1) != 0; }

// The minimum level is kept as a number in the game texts, so it can change without code; a result
// of 0 falls back to 50.
int TutorExpMinLevel() {
    const int nLevel = GameTextNumber(kTutorExpTextMinLevel);
    return nLevel == 0 ? kTutorExpDefaultMinLevel : nLevel;
}

// The family's first kind and its list index of a kind 2-10.
int TutorExpFamilyBase(int nKind) { return nKind < 5 ? 2 : nKind < 8 ? 5 : 8; }

void TutorExpShowIf(CJxCtrl& ctrl, BOOL bShow) { ctrl.ShowWindow(bShow ? SW_SHOW : SW_HIDE); }

}  // namespace

CDlgTutorExp::CDlgTutorExp() : CKvDialog(IDD) {}

void CDlgTutorExp::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    const struct {
        int nId;
        CJxCtrl* pCtrl;
    } kBind[] = {
        {IDC_TITLE, &m_staTitle}, {IDC_LEVEL_TITLE, &m_staLevelTitle}, {IDC_LEVEL, &m_staLevel},
        {IDC_EXP_TITLE, &m_staExpTitle}, {IDC_EXP, &m_staExp}, {IDC_LEVEL_TIP, &m_staLevelTip},
        {IDC_RAISE, &m_btnRaise}, {IDC_UPGRADE_TITLE, &m_staUpgradeTitle}, {IDC_UPGRADE, &m_staUpgrade},
        {3078, &m_staHidden[0]}, {3079, &m_staHidden[1]}, {3080, &m_staHidden[2]}, {3081, &m_staHidden[3]},
        {IDC_UPGRADE_FULL, &m_staFull[0]}, {3174, &m_staFull[1]}, {3175, &m_staFull[2]},
        {IDC_COLLECT_UPGRADE, &m_btnCollect[0]}, {IDC_COLLECT_BLESSING, &m_btnCollect[1]},
        {IDC_COLLECT_REBIRTH, &m_btnCollect[2]}, {IDC_RANKING, &m_btnRanking[0]},
        {IDC_RANKING_BLESSING, &m_btnRanking[1]}, {IDC_RANKING_REBIRTH, &m_btnRanking[2]},
        {IDC_PAGE_TIP, &m_staPageTip}, {IDC_EMPTY_TIP, &m_staEmptyTip}, {IDC_RANK_TITLE, &m_staRankTitle},
        {IDC_DROP_DOWN, &m_btnDropDown}, {IDC_RANK_FRAME, &m_staRankFrame}, {IDC_RANK_HEADER, &m_staRankHeader},
        {IDC_TIPS_PAGE, &m_staTipsPage}, {IDC_TIPS_NEXT, &m_btnTipsNext}, {IDC_TIPS_PREV, &m_btnTipsPrev},
        {IDC_TIPS_TITLE, &m_staTipsTitle}, {IDC_TIPS_BODY, &m_staTipsBody}, {IDC_TIPS, &m_btnTips},
        {IDC_BACK, &m_btnBack}, {IDC_PRACTICE, &m_staPractice}, {IDC_PRACTICE_ICON, &m_imgPracticeIcon},
        {IDC_COLLECT_PRACTICE, &m_btnCollectPractice}, {IDC_KILL, &m_staKill}, {IDC_KILL_ICON, &m_imgKillIcon},
        {IDC_COLLECT_KILL, &m_btnCollectKill}, {IDC_TOGGLE_OFF, &m_staToggleOff},
        {IDC_BELOW_LEVEL, &m_staBelowLevel}, {IDC_PRACTICE_NOTE, &m_staPracticeNote},
        {IDC_PRACTICE_LABEL, &m_staPracticeLabel}, {3130, &m_imgBall[0]}, {3132, &m_imgBall[1]},
        {3133, &m_imgBall[2]}, {3169, &m_imgBall[3]}, {3176, &m_staShareText}, {3177, &m_imgShare},
        {3184, &m_btnShare}, {1182, &m_btnShareCollect}, {IDC_CLOSE, &m_btnClose}, {IDC_CLOSE2, &m_btnClose2},
        {IDC_HELP, &m_btnHelp}};
    // These ids follow no common order, so each control is paired with its id in the table. A
    // control added to the dialog needs an entry here and also a place in the AddTextCtrl or
    // AddCtrl lists of OnInitDialog.
    for (const auto& bind : kBind) DDX_Control(pDX, bind.nId, *bind.pCtrl);
    // The tips controls are bound by offset from a first id, so their ids in the dialog template
    // must run on without gaps, for TIPS_ROWS levels, TIPS_ROWS gains and TIPS_BALLS images.
    for (int i = 0; i < TIPS_ROWS; ++i) {
        DDX_Control(pDX, IDC_TIPS_LEVEL + i, m_staTipsLevel[i]);
        DDX_Control(pDX, IDC_TIPS_GAIN + i, m_staTipsGain[i]);
    }
    for (int i = 0; i < TIPS_BALLS; ++i) DDX_Control(pDX, IDC_TIPS_BALL + i, m_imgTipsBall[i]);
}

void CDlgTutorExp::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage& img : m_imgTipsBall) img.SetIconStyle("hieEXPball", 2, -1, nullptr);
    for (CKvImage& img : m_imgBall) img.SetIconStyle("hieEXPball", 2, -1, nullptr);
    m_imgPracticeIcon.SetIconStyle("hieEXPball", 2, -1, nullptr);
    m_imgKillIcon.SetIconStyle("hieEXPball", 2, -1, nullptr);
}

void CDlgTutorExp::MessageMap() {
    CKvDialog::MessageMap();
    // Two close buttons exist because the tips page uses its own; SetPage shows one of them at a
    // time, and both do the same.
    for (UINT nId : {UINT{IDC_CLOSE}, UINT{IDC_CLOSE2}}) PushMsgMap(WM_COMMAND, nId, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, &CDlgTutorExp::OnNothing);
    PushMsgMap(WM_COMMAND, IDC_BACK, &CDlgTutorExp::OnBack);
    PushMsgMap(WM_COMMAND, IDC_TIPS, &CDlgTutorExp::OnTips);
    PushMsgMap(WM_COMMAND, IDC_TIPS_NEXT, &CDlgTutorExp::OnTipsNext);
    PushMsgMap(WM_COMMAND, IDC_TIPS_PREV, &CDlgTutorExp::OnTipsPrev);
    PushMsgMap(WM_COMMAND, IDC_RANKING, &CDlgTutorExp::OnRanking);
    PushMsgMap(WM_COMMAND, IDC_RAISE, &CDlgTutorExp::OnRaise);
    PushMsgMap(WM_COMMAND, IDC_COLLECT_UPGRADE, &CDlgTutorExp::OnCollectUpgrade);
    PushMsgMap(WM_COMMAND, IDC_COLLECT_BLESSING, &CDlgTutorExp::OnCollectBlessing);
    PushMsgMap(WM_COMMAND, IDC_COLLECT_REBIRTH, &CDlgTutorExp::OnCollectRebirth);
    PushMsgMap(WM_COMMAND, IDC_COLLECT_PRACTICE, &CDlgTutorExp::OnCollectPractice);
    PushMsgMap(WM_COMMAND, IDC_COLLECT_KILL, &CDlgTutorExp::OnCollectKill);
    PushMsgMap(WM_COMMAND, IDC_DROP_DOWN, &CDlgTutorExp::OnDropDown);
}

BOOL CDlgTutorExp::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* pSta :
         {&m_staTitle, &m_staLevelTitle, &m_staLevel, &m_staExpTitle, &m_staExp, &m_staLevelTip, &m_staUpgradeTitle,
          &m_staUpgrade, &m_staHidden[0], &m_staHidden[1], &m_staHidden[2], &m_staHidden[3], &m_staFull[0],
          &m_staFull[1], &m_staFull[2], &m_staPageTip, &m_staEmptyTip, &m_staRankTitle, &m_staRankFrame,
          &m_staRankHeader, &m_staTipsPage, &m_staTipsTitle, &m_staTipsBody, &m_staPractice, &m_staKill,
          &m_staToggleOff, &m_staBelowLevel, &m_staPracticeNote, &m_staPracticeLabel, &m_staShareText})
        AddTextCtrl(*this, *pSta);
    for (int i = 0; i < TIPS_ROWS; ++i) {
        AddTextCtrl(*this, m_staTipsLevel[i]);
        AddTextCtrl(*this, m_staTipsGain[i]);
    }
    for (CKvImage& img : m_imgTipsBall) AddCtrl(&img, FALSE);
    for (CKvImage& img : m_imgBall) AddCtrl(&img, FALSE);
    for (CKvImage* pImg : {&m_imgPracticeIcon, &m_imgKillIcon, &m_imgShare}) AddCtrl(pImg, FALSE);
    for (CKvButton* pBtn : {&m_btnRaise, &m_btnCollect[0], &m_btnCollect[1], &m_btnCollect[2], &m_btnRanking[0],
                            &m_btnRanking[1], &m_btnRanking[2], &m_btnDropDown, &m_btnTipsNext, &m_btnTipsPrev,
                            &m_btnTips, &m_btnBack, &m_btnCollectPractice, &m_btnCollectKill, &m_btnShare,
                            &m_btnShareCollect, &m_btnClose, &m_btnClose2, &m_btnHelp})
        AddCtrl(pBtn);
    m_staLevelTitle.SetWindowTextA(GameText(161189));
    m_staExpTitle.SetWindowTextA(GameText(161190));
    m_staUpgradeTitle.SetWindowTextA(GameText(161106));
    m_staLevel.SetFontColor(kTutorExpGold);
    // Text ids run on by index: for i = 2 the collect tip is 161115 and the ranking tip 161127.
    // The order of the buttons in both arrays (upgrade, blessing, rebirth) must therefore match
    // the order of the texts.
    for (int i = 0; i < 3; ++i) {
        m_btnCollect[i].SetTipShow(GameText(161113 + static_cast<DWORD>(i)));
        m_btnRanking[i].SetTipShow(GameText(161125 + static_cast<DWORD>(i)));
        m_staFull[i].SetWindowTextA(GameText(161241));
        m_staFull[i].ShowWindow(SW_HIDE);
    }
    m_staRankHeader.SetWindowTextA(GameText(161133));
    m_staToggleOff.SetWindowTextA(GameText(340151));
    m_staBelowLevel.SetWindowTextA(GameText(340035));
    m_staPracticeNote.SetWindowTextA(GameText(340150));
    m_staPracticeLabel.SetWindowTextA(GameText(340031));
    // These stay off the page, though FillMain still writes texts into two of them.
    for (CKvStatic& sta : m_staHidden) sta.ShowWindow(SW_HIDE);
    return TRUE;
}

// Returns void, so a handler can refuse and leave in one statement with "return RefuseBox(id)".
// RefuseChat is used the same way, but puts its text into the chat instead of a box.
void CDlgTutorExp::RefuseBox(DWORD idText) { PostCmd(kTutorExpCmdMessageBox, idText); }

void CDlgTutorExp::RefuseChat(DWORD idText) {
    g_objChatMsgManager.AddMsgById(static_cast<int>(idText), kTutorExpRefuseChannel, kTutorExpRefuseColor, 0, 0, 0);
}

// Rounds up so that a partly filled last page counts: if TIPS_ROWS were 5, 10 records would give 2
// pages and 11 would give 3. No records give 0 pages, and OnTipsNext then stays where it is.
int CDlgTutorExp::GetTipsPages() { return (ITutor::GetLevelRecordAmount() + TIPS_ROWS - 1) / TIPS_ROWS; }

// Splits a kind into family and list: kind 9 gives (9 - 2) % 3 = 1 and asks the third family for
// list 1. Kinds outside 2-10 count as empty, so callers need not test the range first.
int CDlgTutorExp::RankingAmount(int nKind) const {
    if (nKind < 2 || nKind > 10) return 0;
    const int nList = (nKind - 2) % 3;
    const ITutor* pTutor = GetTutor();
    if (nKind < 5) return pTutor->GetRankList1Amount(nList);
    if (nKind < 8) return pTutor->GetRankList2Amount(nList);
    return pTutor->GetRankList3Amount(nList);
}

// Brings the shared controls into the state of the current kind. It may change m_nKind on the way,
// so whatever depends on the kind within the rankings has to be worked out after that step.
void CDlgTutorExp::SetPage() {
    const BOOL bTips = m_nKind == KIND_TIPS;
    SetWindowBackGround(this, bTips ? "hier_mijiBG" : "newmostlydiban");
    SetWindowBackGround(&m_staTitle, bTips ? nullptr : "hier_NodrawTitle");
    // The Fill methods write only the texts they have, so the texts of the page before are reset
    // here. FillRanking, for one, leaves m_staEmptyTip alone when its list has entries.
    for (CKvStatic* pSta : {&m_staTitle, &m_staRankTitle, &m_staUpgrade, &m_staPageTip, &m_staEmptyTip,
                            &m_staTipsPage, &m_staTipsTitle, &m_staTipsBody, &m_staPractice, &m_staKill})
        pSta->SetWindowTextA(nullptr);
    for (int i = 0; i < TIPS_ROWS; ++i) {
        m_staTipsLevel[i].SetWindowTextA(nullptr);
        m_staTipsGain[i].SetWindowTextA(nullptr);
    }

    // A relation family whose list is empty takes the first of its lists that is not.
    if (m_nKind >= 5 && m_nKind <= 10 && RankingAmount(m_nKind) == 0) {
        // Kind 6 with an empty list tries 5, 6 and 7 in that order and stops at the first with
        // entries. If all three are empty the kind stays as it is and FillRanking writes the empty
        // text. The student kinds 2-4 are not redirected.
        const int nBase = TutorExpFamilyBase(m_nKind);
        for (int nKind = nBase; nKind < nBase + 3; ++nKind) {
            if (RankingAmount(nKind) == 0) continue;
            m_nKind = nKind;
            break;
        }
    }
    // Must follow the redirection above, because FillRanking uses m_nList as index into the title
    // tables. Kinds 2-10 give 0 to 2, so the index stays within the three titles.
    m_nList = m_nKind >= 2 && m_nKind <= 10 ? (m_nKind - 2) % 3 : 0;

    const BOOL bMain = m_nKind == KIND_MAIN;
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_btnRaise, &m_btnCollect[0], &m_btnCollect[1], &m_btnCollect[2], &m_imgBall[2], &m_btnTips,
             &m_imgBall[3], &m_imgPracticeIcon, &m_imgKillIcon, &m_btnCollectPractice, &m_btnCollectKill,
             &m_staPracticeLabel, &m_staPracticeNote}) {
        TutorExpShowIf(*pCtrl, bMain);
    }
    // The main page's level and contribution rows belong to it alone; the
    // students' totals use the contribution rows again.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staLevelTitle, &m_staLevel, &m_staExpTitle, &m_staExp,
                                                          &m_staLevelTip, &m_staFull[0], &m_staPractice, &m_staKill,
                                                          &m_imgBall[0], &m_imgBall[1]})
        TutorExpShowIf(*pCtrl, bMain);
    // Both pages use these two rows; FillTotals hides them again when no student list has entries.
    TutorExpShowIf(m_staUpgradeTitle, bMain || m_nKind == KIND_TOTALS);
    TutorExpShowIf(m_staUpgrade, bMain || m_nKind == KIND_TOTALS);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgShare, &m_btnShare, &m_btnShareCollect, &m_staShareText,
                                                          &m_btnRanking[1], &m_btnRanking[2], &m_staToggleOff,
                                                          &m_staBelowLevel, &m_staFull[1], &m_staFull[2]})
        pCtrl->ShowWindow(SW_HIDE);
    TutorExpShowIf(m_btnRanking[0], m_nKind == KIND_TOTALS);
    // A drop-down belongs to the list it was opened on, so each change of page closes both.
    m_dlgDropDownList1.ShowWindow(SW_HIDE);
    m_dlgDropDownList2.ShowWindow(SW_HIDE);

    // Uses the kind after redirection. With an empty list, header, frame and drop-down button go,
    // leaving the title and the empty text.
    const BOOL bRanking = m_nKind >= 2 && m_nKind <= 10 && RankingAmount(m_nKind) > 0;
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staRankHeader, &m_btnDropDown, &m_staRankFrame})
        TutorExpShowIf(*pCtrl, bRanking);

    // The pages share one place: a page's texts stand only on their page.
    for (CKvStatic* pSta : {&m_staTipsTitle, &m_staTipsBody, &m_staTipsPage}) TutorExpShowIf(*pSta, bTips);
    for (int i = 0; i < TIPS_ROWS; ++i) {
        TutorExpShowIf(m_staTipsLevel[i], bTips);
        TutorExpShowIf(m_staTipsGain[i], bTips);
    }
    TutorExpShowIf(m_staPageTip, m_nKind == KIND_TOTALS);
    // Visible on the totals and ranking pages even when there are entries; it then just has no
    // text, as it was reset above.
    TutorExpShowIf(m_staEmptyTip, m_nKind >= KIND_TOTALS && m_nKind <= 10);
    TutorExpShowIf(m_staRankTitle, m_nKind >= 2 && m_nKind <= 10);
    for (CKvImage& img : m_imgTipsBall) TutorExpShowIf(img, bTips);
    TutorExpShowIf(m_btnBack, bTips);
    TutorExpShowIf(m_btnClose, !bTips);
    TutorExpShowIf(m_btnClose2, bTips);
    // Off the tips page both arrows go. On it FillTips decides, since that depends on the page
    // number.
    if (!bTips) {
        m_btnTipsNext.ShowWindow(SW_HIDE);
        m_btnTipsPrev.ShowWindow(SW_HIDE);
    }
}

// SetPage has to run first: it may move m_nKind to another list, and the Fill methods hide some
// controls that it has just shown.
void CDlgTutorExp::Refresh() {
    SetPage();
    if (m_nKind == KIND_MAIN)
        FillMain();
    else if (m_nKind == KIND_TOTALS)
        FillTotals();
    else if (m_nKind >= 2 && m_nKind <= 10)
        FillRanking();
    else if (m_nKind == KIND_TIPS)
        FillTips();
}

void CDlgTutorExp::FillMain() {
    // SetPage has already shown the main page's controls, so they are taken away again here. The
    // early return also skips UpdatePracticeExp, which would bring the practice and kill rows
    // back.
    if (g_objHero.GetLevel() < TutorExpMinLevel()) {
        // Below the level only the condition stands on the page.
        m_staBelowLevel.ShowWindow(SW_SHOW);
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
                 &m_staLevelTitle, &m_staLevel, &m_staExpTitle, &m_staExp, &m_staLevelTip, &m_btnRaise,
                 &m_staUpgradeTitle, &m_staUpgrade, &m_imgBall[0], &m_imgBall[1], &m_imgBall[2], &m_imgBall[3],
                 &m_btnCollect[0], &m_btnCollect[1], &m_btnCollect[2], &m_btnRanking[0], &m_staFull[0],
                 &m_staPractice, &m_staKill, &m_imgPracticeIcon, &m_imgKillIcon, &m_btnCollectPractice,
                 &m_btnCollectKill, &m_staPracticeLabel, &m_staPracticeNote, &m_btnTips})
            pCtrl->ShowWindow(SW_HIDE);
        return;
    }
    // The tutor level is the nobility rank, counted from 0, while the texts count from 1: rank 3
    // reads as level 4.
    const int nTutorLevel = g_objHero.GetNobilityRank();
    const int nTutorExp = g_objHero.GetTutorExp();
    char szText[512];
    FormatGameText(szText, sizeof szText, GameText(61122), {nTutorLevel + 1});
    m_staLevel.SetWindowTextA(szText);
    // Six stored units make one shown point, and the rest is cut off: 605 shows as 100. The
    // required experience in the raise tip is divided the same way, but comparisons use the stored
    // values.
    FormatGameText(szText, sizeof szText, "%d", {nTutorExp / 6});
    m_staExp.SetWindowTextA(szText);
    m_staLevelTip.SetWindowTextA(nullptr);
    if (const platform::data::CTutorRuleInfo* pRule = ITutor::GetLevelRecord(nTutorLevel)) {
        FormatGameText(szText, sizeof szText, GameText(161191), {nTutorLevel + 1, pRule->nLevelFactor});
        m_staLevelTip.SetWindowTextA(szText);
    }

    m_btnRaise.SetTipShow(nullptr);
    if (nTutorLevel + 1 > kTutorExpMaxTutorLevel) {
        m_btnRaise.ShowWindow(SW_HIDE);
    } else if (const platform::data::CTutorRuleInfo* pNext = ITutor::GetLevelRecord(nTutorLevel + 1)) {
        // The same conditions as in OnRaise. They only choose the picture here; a grey button
        // still takes clicks, so OnRaise has to test again.
        const BOOL bReady = nTutorExp >= pNext->nRequiredExp && g_objHero.GetLevel() >= pNext->nMinLevel;
        m_btnRaise.SetBackGroundAni(bReady ? "newup" : "newup_gray");
        // A next level without a minimum hero level uses a text with one argument less; the order
        // of the arguments must match each text. The shown number is rank + 2, because the next
        // rank is rank + 1 and texts count from 1: rank 3 reads record 4 and shows 5.
        if (pNext->nMinLevel != 0)
            FormatGameText(szText, sizeof szText, GameText(161207),
                           {nTutorLevel + 2, pNext->nMinLevel, pNext->nRequiredExp / 6, pNext->nLevelFactor,
                            nTutorLevel + 2, pNext->nCountLimit});
        else
            FormatGameText(szText, sizeof szText, GameText(161238),
                           {nTutorLevel + 2, pNext->nRequiredExp / 6, pNext->nLevelFactor, nTutorLevel + 2,
                            pNext->nCountLimit});
        m_btnRaise.SetTipShow(szText);
    }

    int a = 0, b = 0;
    float c = 0.0f;
    // Three results at once: the upgrade contribution, the blessing count and the rebirth value.
    // The collect handlers fetch them again and test one each, so they do not rely on what the
    // page shows.
    GetTutor()->GetTutorExpInfo(a, b, c);
    // The stored contribution is divided by 6000 for display: 3000 shows as 0.5, and the full
    // 600000 as 100, the point at which m_staFull[0] appears.
    FormatGameText(szText, sizeof szText, GameText(161232), {static_cast<double>(a) / 6000.0});
    m_staUpgrade.SetWindowTextA(szText);
    FormatGameText(szText, sizeof szText, GameText(161111), {b});
    m_staHidden[1].SetWindowTextA(szText);
    FormatGameText(szText, sizeof szText, GameText(161112), {static_cast<double>(c)});
    m_staHidden[3].SetWindowTextA(szText);
    m_staFull[0].ShowWindow(a >= kTutorExpFullContribution ? SW_SHOW : SW_HIDE);
    UpdatePracticeExp();
}

void CDlgTutorExp::FillTotals() {
    ITutor* pTutor = GetTutor();
    // Only when all three student lists are empty is there nothing to total. SetPage has shown the
    // upgrade rows by then, so they are hidden before leaving.
    if (pTutor->GetRankList1Amount(0) == 0 && pTutor->GetRankList1Amount(1) == 0 && pTutor->GetRankList1Amount(2) == 0) {
        m_staEmptyTip.SetWindowTextA(GameText(161149));
        m_staUpgradeTitle.ShowWindow(SW_HIDE);
        m_staUpgrade.ShowWindow(SW_HIDE);
        return;
    }
    m_staPageTip.SetWindowTextA(GameText(161129));
    float fUpgrade = 0.0f, fRebirth = 0.0f;
    int nBlessing = 0;
    pTutor->GetSummary(fUpgrade, nBlessing, fRebirth);
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(161109), {static_cast<double>(fUpgrade)});
    m_staUpgrade.SetWindowTextA(szText);
    m_staUpgradeTitle.ShowWindow(SW_SHOW);
    m_staUpgrade.ShowWindow(SW_SHOW);
    UpdatePracticeExp();
}

void CDlgTutorExp::FillRanking() {
    const BOOL bStudents = m_nKind < 5;
    // Relies on SetPage having set m_nList for the current kind; call it through Refresh.
    m_staRankTitle.SetWindowTextA(GameText(bStudents ? kTutorExpStudentTitles[m_nList] : kTutorExpRelationTitles[m_nList]));
    if (RankingAmount(m_nKind) == 0) {
        // One empty text per family: kinds 2-4, 5-7 and 8-10. For the relation families this is
        // reached only if none of the three lists has entries, as SetPage would have switched
        // otherwise.
        const DWORD idEmpty = bStudents ? 161130 : m_nKind < 8 ? 161149 : 161218;
        m_staEmptyTip.SetWindowTextA(GameText(idEmpty));
    }
}

void CDlgTutorExp::FillTips() {
    m_staTipsTitle.SetWindowTextA(GameText(161192));
    char szBody[1024];
    // FormatText is given a local buffer instead of the string from GameText. The size passed to
    // SafeStrCopy bounds the copy to the 1024 bytes.
    SafeStrCopy(szBody, sizeof szBody, GameText(161193));
    FormatText(szBody, 0);
    m_staTipsBody.SetWindowTextA(szBody);
    const int nRecords = ITutor::GetLevelRecordAmount();
    char szText[256];
    for (int k = 0; k < TIPS_ROWS; ++k) {
        // Rows continue across pages: on page 1 row 2 reads record TIPS_ROWS + 2.
        const int nLevel = m_nPage * TIPS_ROWS + k;
        // Past the last record the remaining rows keep the reset state from SetPage. A null record
        // within the range skips just its own row, so later levels keep their places.
        if (nLevel >= nRecords) break;
        const platform::data::CTutorRuleInfo* pRule = ITutor::GetLevelRecord(nLevel);
        if (!pRule) continue;
        FormatGameText(szText, sizeof szText, GameText(161236), {pRule->nValue});
        m_staTipsLevel[k].SetWindowTextA(szText);
        FormatGameText(szText, sizeof szText, GameText(161237), {pRule->nLevelFactor});
        m_staTipsGain[k].SetWindowTextA(szText);
    }
    const int nPages = GetTipsPages();
    // With 3 pages, page 0 offers only the next arrow, page 1 both, and page 2 only the previous
    // one. The label counts from 1, so page 0 reads 1/3.
    TutorExpShowIf(m_btnTipsPrev, m_nPage > 0);
    TutorExpShowIf(m_btnTipsNext, m_nPage + 1 < nPages);
    FormatGameText(szText, sizeof szText, "%d/%d", {m_nPage + 1, nPages});
    m_staTipsPage.SetWindowTextA(szText);
}

// Writes the practice and kill rows. With the hero's toggle off a single notice replaces both
// rows, and the collect buttons go with them.
void CDlgTutorExp::UpdatePracticeExp() {
    if (g_objHero.GetToggleState() == 0) {
        m_staToggleOff.ShowWindow(SW_SHOW);
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staPractice, &m_imgPracticeIcon, &m_btnCollectPractice,
                                                              &m_staKill, &m_imgKillIcon, &m_btnCollectKill})
            pCtrl->ShowWindow(SW_HIDE);
        return;
    }
    m_staToggleOff.ShowWindow(SW_HIDE);
    m_staPractice.ShowWindow(SW_SHOW);
    m_staKill.ShowWindow(SW_SHOW);
    // The amounts are read once while the table is built, so icon, button and text of a row agree
    // with each other. Each row has one text with the amount and one for nothing to collect.
    const struct {
        DWORD dwAmount;
        CKvStatic* pText;
        CKvImage* pIcon;
        CKvButton* pCollect;
        DWORD idAmount;
        DWORD idNone;
    } kRows[] = {{g_objHero.GetMentorAmountA(), &m_staPractice, &m_imgPracticeIcon, &m_btnCollectPractice, 300056, 340036},
                 {g_objHero.GetMentorAmountB(), &m_staKill, &m_imgKillIcon, &m_btnCollectKill, 300057, 340037}};
    for (const auto& row : kRows) {
        TutorExpShowIf(*row.pIcon, row.dwAmount != 0);
        TutorExpShowIf(*row.pCollect, row.dwAmount != 0);
        if (row.dwAmount != 0) {
            char szText[256];
            // 600 stored units make one shown unit: 300 shows as 0.5. The test for zero uses the
            // stored amount, so even a very small rest keeps its collect button.
            FormatGameText(szText, sizeof szText, GameText(row.idAmount), {static_cast<double>(row.dwAmount) / 600.0});
            row.pText->SetWindowTextA(szText);
        } else {
            row.pText->SetWindowTextA(GameText(row.idNone));
        }
    }
}

// Returns TRUE while a PK game is in a state whose low byte is not zero, and the caller must then
// stop. The notice is limited in time, the refusal is not.
BOOL CDlgTutorExp::WaitForPkGame() {
    CPkGame* pGame = GetPkGame();
    if (!pGame || (pGame->GetState() & 0xff) == 0) return FALSE;
    const DWORD dwNow = timeGetTime() / 1000;
    // The flag makes the first refusal always give a notice, as no earlier time exists to compare
    // with. After a notice at second 100, clicks up to second 110 are silent and one at 111 gives
    // it again. When timeGetTime wraps to 0 the unsigned difference becomes huge, which merely
    // brings the next notice early.
    if (!m_bPkRefused || dwNow - m_dwPkRefusal >= kTutorExpPkWaitSeconds) {
        PostCmd1126(kTutorExpCmdPkNotice, 0);
        m_dwPkRefusal = dwNow;
        m_bPkRefused = TRUE;
    }
    return TRUE;
}

// Common gate of the practice and kill collections. On FALSE the player has already been answered,
// so the callers return without a word.
BOOL CDlgTutorExp::CanCollectPractice() {
    // Tested first: with the toggle off a command is posted in place of a refusal text.
    if (g_objHero.GetToggleState() == 0) {
        PostCmd(kTutorExpCmdToggleAsk, 0);
        return FALSE;
    }
    // RefuseBox returns nothing, so the comma operator supplies the FALSE.
    if (TutorExpHasStatus(kTutorExpStatusDead)) return RefuseBox(300055), FALSE;
    if (TutorExpHasStatus(kTutorExpStatusPractice)) return RefuseBox(300053), FALSE;
    if (TutorExpCultivating()) return RefuseBox(230301), FALSE;
    return TRUE;
}

void CDlgTutorExp::OnRaise() {
    const int nTutorLevel = g_objHero.GetNobilityRank();
    if (nTutorLevel + 1 > kTutorExpMaxTutorLevel) return;
    const platform::data::CTutorRuleInfo* pNext = ITutor::GetLevelRecord(nTutorLevel + 1);
    // Leaves silently, since the grey button and its tip already show the conditions. The null
    // test must stand before the record is read.
    if (!pNext || g_objHero.GetTutorExp() < pNext->nRequiredExp || g_objHero.GetLevel() < pNext->nMinLevel) return;
    if (TutorExpHasStatus(kTutorExpStatusDead) || TutorExpHasStatus(kTutorExpStatusGhost)) {
        RefuseChat(161208);
        return;
    }
    // The handler only posts the command; level and experience are not changed here.
    PostCmd(kTutorExpCmdRaiseAsk, 0);
}

// The order of the tests decides which answer the player gets when several reasons apply: amounts
// first, then the hero's state. WaitForPkGame gives its own notice, so nothing is added after it.
void CDlgTutorExp::OnCollectUpgrade() {
    int a = 0, b = 0;
    float c = 0.0f;
    ITutor* pTutor = GetTutor();
    pTutor->GetTutorExpInfo(a, b, c);
    if (g_objHero.GetTutorExp() <= 0) return RefuseBox(230475);
    if (a <= 0) return RefuseBox(161231);
    if (pTutor->GetLevelInfo() <= 0) return RefuseBox(161116);
    if (TutorExpHasStatus(kTutorExpStatusDead) || TutorExpHasStatus(kTutorExpStatusGhost)) return RefuseChat(161119);
    if (WaitForPkGame()) return;
    if (g_objHero.CheckLevelData(0, g_objHero.GetLevel()) == 0) return RefuseBox(161120);
    if (TutorExpCultivating()) return RefuseBox(230301);
    // The first argument names what is collected: 0 the upgrade contribution, 1 the blessing in
    // OnCollectBlessing. Both handlers send action 107 right after it.
    pTutor->SendTutorAction101(0, 0, 0);
    pTutor->SendTutorAction107();
}

void CDlgTutorExp::OnCollectBlessing() {
    int a = 0, b = 0;
    float c = 0.0f;
    ITutor* pTutor = GetTutor();
    pTutor->GetTutorExpInfo(a, b, c);
    if (b < 1) return RefuseBox(161117);
    if (TutorExpHasStatus(kTutorExpStatusDead) || TutorExpHasStatus(kTutorExpStatusGhost)) return RefuseChat(161121);
    if (TutorExpCultivating()) return RefuseBox(230301);
    pTutor->SendTutorAction101(1, 0, 0);
    pTutor->SendTutorAction107();
}

// Checks the hero's state before the amount and, unlike the other two, posts a command instead of
// sending a tutor action.
void CDlgTutorExp::OnCollectRebirth() {
    if (TutorExpHasStatus(kTutorExpStatusDead) || TutorExpHasStatus(kTutorExpStatusGhost)) return RefuseChat(161235);
    if (WaitForPkGame()) return;
    int a = 0, b = 0;
    float c = 0.0f;
    GetTutor()->GetTutorExpInfo(a, b, c);
    // The fraction is cut off before the test, so 0.9 is refused and 1.0 is enough.
    if (static_cast<int>(c) < 1) return RefuseBox(161118);
    // Not a refusal despite the helper's name: the chat line accompanies the claim posted next.
    RefuseChat(161122);
    PostCmd(kTutorExpCmdRebirthClaim, 0);
}

void CDlgTutorExp::OnCollectPractice() {
    if (!CanCollectPractice()) return;
    // The button is hidden for a zero amount only when the page is filled, so the amount may have
    // changed by the time of the click and is read again.
    if (g_objHero.GetMentorAmountA() != 0)
        g_objHero.RequestMentorExp();
    else
        RefuseChat(300052);
}

void CDlgTutorExp::OnCollectKill() {
    if (!CanCollectPractice()) return;
    if (g_objHero.GetMentorAmountB() != 0)
        g_objHero.RequestMentorExp2();
    else
        RefuseChat(300129);
}

void CDlgTutorExp::OnRanking() {
    // Looks at the first student list only; the other two do not matter for this query.
    if (GetTutor()->GetRankList1Amount(0) > 0)
        PostCmd(kTutorExpCmdRankingQuery, 0);
    else
        RefuseBox(kTutorExpTextEmptyRanking);
}

void CDlgTutorExp::OnDropDown() {
    if (m_nKind < 2 || m_nKind > 10) return;
    // The first family has its own popup; the second and third share the other one, so SetMode has
    // to tell it the family before each showing. A second click on the button closes the popup.
    CDlgDropDownList& popup = IsKindA() ? m_dlgDropDownList1 : m_dlgDropDownList2;
    if (popup.IsWindowVisible()) {
        popup.ShowWindow(SW_HIDE);
        return;
    }
    popup.SetMode(IsKindA() ? 2 : IsKindB() ? 3 : 4);
    RECT rcTitle{};
    m_staRankTitle.GetWindowRect(&rcTitle);
    // GetWindowRect gives screen coordinates, but the popup is placed in the dialog's client area.
    // It gets the title's left edge, width and height and starts at its bottom: a title from 40 to
    // 60 puts the popup at 60, 20 high.
    ScreenToClient(&rcTitle);
    popup.ShowWindow(SW_SHOW);
    popup.MoveWindow(rcTitle.left, rcTitle.bottom, rcTitle.right - rcTitle.left, rcTitle.bottom - rcTitle.top, FALSE);
}

// Reached from WindowProc when a list reports a choice. It reads the line from the same popup that
// OnDropDown opened for this family.
void CDlgTutorExp::OnDropDownChosen() {
    if (m_nKind < 2 || m_nKind > 10) return;
    CDlgDropDownList& popup = IsKindA() ? m_dlgDropDownList1 : m_dlgDropDownList2;
    const int nLine = popup.GetList().GetCurSel();
    int nKind = -1;
    if (IsKindA() && nLine >= 0 && nLine < 3) nKind = 2 + nLine;
    if (IsKindB() && nLine >= 0 && nLine < 3) nKind = 5 + nLine;
    if (IsKindC() && (nLine == 0 || nLine == 1)) nKind = nLine == 0 ? 8 : 10;
    // No line selected, or one outside the family's range, changes nothing and leaves the popup
    // open.
    if (nKind < 0) return;
    // Tested before switching, because SetPage would silently move an empty relation list to
    // another one. The player gets a box instead and the page stays.
    if (RankingAmount(nKind) > 0) {
        m_nKind = nKind;
        m_nPage = 0;
        Refresh();
        // The main window has no use for the switch in this family: noted only.
        if (IsKindC()) LogMsg("tutor experience: third relation list switched to kind %d", nKind);
    } else {
        RefuseBox(kTutorExpTextEmptyRanking);
    }
    // Refresh has closed the popup already after a switch; this line closes it after a refusal
    // too.
    popup.ShowWindow(SW_HIDE);
}

void CDlgTutorExp::OnTips() {
    // The page number must be reset before Refresh, as OnBack leaves the last one in place and
    // FillTips would start from it.
    m_nPage = 0;
    m_nKind = KIND_TIPS;
    Refresh();
}

void CDlgTutorExp::OnBack() {
    m_nKind = KIND_MAIN;
    Refresh();
}

void CDlgTutorExp::OnTipsNext() {
    // Tested here as well as through the arrow's visibility, so m_nPage stays below the page
    // count.
    if (m_nPage + 1 >= GetTipsPages()) return;
    ++m_nPage;
    Refresh();
}

void CDlgTutorExp::OnTipsPrev() {
    if (m_nPage <= 0) return;
    --m_nPage;
    Refresh();
}

BOOL CDlgTutorExp::Show() {
    // A hidden window draws nothing and must not raise the icon tip either.
    if (!IsWindowVisible()) return FALSE;
    const BOOL bShown = CKvDialog::Show();
    // Named variables keep the arrays behind the lists alive until the function ends; the
    // conditional in the loop copies only a reference to them. The tips list names indexes up to
    // 9, so TIPS_BALLS must be at least 10.
    std::initializer_list<CJxCtrl*> mainIcons = {&m_imgBall[3], &m_imgPracticeIcon, &m_staPractice, &m_imgBall[2]};
    std::initializer_list<CJxCtrl*> tipsIcons = {&m_imgTipsBall[1], &m_imgTipsBall[3], &m_imgTipsBall[5], &m_imgTipsBall[7],
                                            &m_imgTipsBall[9]};
    for (CJxCtrl* pCtrl : m_nKind == KIND_TIPS ? tipsIcons : mainIcons) {
        // The visibility test matters because UpdatePracticeExp may have hidden the practice icon
        // and text. The first control under the mouse gets the tip, and the loop stops there.
        if (!pCtrl->IsWindowVisible() || !pCtrl->IsMouseIntersect()) continue;
        RECT rc{};
        pCtrl->GetWindowRect(&rc);
        ShowNormalMsgBox(GameText(161240), rc.left, rc.top, 5, 0xffffff, 0);
        break;
    }
    return bShown;
}

LRESULT CDlgTutorExp::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A nonzero wParam means the window is being shown, so it opens on the main page whatever was
    // open last. On hiding, both popups are closed along with it.
    if (message == WM_SHOWWINDOW) {
        if (wParam != 0) {
            m_nKind = KIND_MAIN;
            m_nPage = 0;
        } else {
            m_dlgDropDownList1.ShowWindow(SW_HIDE);
            m_dlgDropDownList2.ShowWindow(SW_HIDE);
        }
    } else if (message == GUI_MSG_LIST_CHOSEN) {
        OnDropDownChosen();
    }
    // The base gets each message, including those handled above, and sees the kind and page
    // already reset.
    return CKvDialog::WindowProc(message, wParam, lParam);
}
