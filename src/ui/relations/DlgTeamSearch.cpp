/*
 * Runs the two paged lists of the recruitment board: teams that look for members and players that
 * look for a team. Both read their records from the shared recruit manager and keep only a page
 * number, so a row button finds its record as page * rows + row. Row buttons are hit-tested in
 * PreTranslateMessage, while paging and closing come through the command map. Refresh does nothing
 * on a hidden window, so WindowProc lets the base class show it first. The team search also runs
 * two timers: one watches how far the hero has walked, the other ends the closing effect.
 */
#include "ui/relations/DlgTeamSearch.h"

#include <cmath>
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgDataArray.h"
#include "messages/MsgTeam.h"
#include "platform/ui/Messages.h"
#include "role/Dummy.h"
#include "role/PlayerViewDummy.h"
#include "social/TeamRecruitManager.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMainPanelKit.h"

namespace {

constexpr DWORD kBoardTextBenefit = 300257, kBoardTextLeader = 127519, kBoardTextInTeam = 127357, kBoardTextNoTeam = 127358;
constexpr DWORD kBoardTextNameHead = 127513, kBoardTextLevelHead = 127514;
constexpr DWORD kBoardCmdSearch = 1456, kBoardCmdInviteList = 1457, kBoardCmdLeave = 3608, kBoardCmdLeft = 3609, kBoardCmdTalk = 70;
constexpr int kBoardDetailsAction = 218;
constexpr int kBoardPrivateChannel = 5002;
constexpr UINT kBoardDistanceMs = 1000, kBoardLeaveMs = 2000;
constexpr const char* kBoardLeaveEffect = "teamsch";
constexpr const char* kBoardDoubleIcon = "groseaEXP";

// Rows 1 to 5 of the search.
constexpr int kBoardLeaderLabel[5] = {3039, 3043, 3050, 3057, 3064};
// The control ids of the search rows do not run evenly, so each kind of control has a table. The
// same index in every table gives one row.
constexpr int kBoardLeaderText[5] = {3042, 3044, 3051, 3058, 3065};
constexpr int kBoardCountLabel[5] = {3040, 3046, 3053, 3060, 3067};
constexpr int kBoardCountText[5] = {2525, 2527, 2529, 2531, 2533};
constexpr int kBoardExtraLabel[5] = {3041, 3047, 3054, 3161, 3068};
constexpr int kBoardExtraText[5] = {2526, 2528, 2530, 2532, 2534};
constexpr int kBoardSearchDouble[5] = {3072, 3073, 3074, 3075, 3076};
constexpr int kBoardTalk[5] = {3280, 3281, 3282, 1616, 1618};
constexpr int kBoardSearchDetails[5] = {3034, 3037, 3048, 3055, 3062};
constexpr int kBoardApply[5] = {3035, 3038, 3049, 3056, 3063};

void BoardRefusal(DWORD idText) { g_objChatMsgManager.AddRefusalById(idText); }

// FALSE when the message cannot be built, in which case no send is tried, or when the send itself
// fails.
BOOL BoardSendTeamBoardAction(OBJID idRole, WORD usAction) {
    CMsgTeam msg;
    return msg.Create(idRole, usAction) && msg.Send();
}

// Pages of a list: at least one.
int BoardPageCount(int nTotal, int nRows) { return nTotal / nRows + (nTotal % nRows != 0 || nTotal == 0 ? 1 : 0); }

// The page counts from 0 but is shown from 1: page 0 of 3 reads 1/3, with the back button hidden
// and the next button shown. A single page hides both.
void BoardShowPage(CKvStatic& staPage, CKvButton& btnPrev, CKvButton& btnNext, int nPage, int nPages) {
    char szPage[32];
    std::snprintf(szPage, sizeof szPage, "%d/%d", nPage + 1, nPages);
    staPage.SetWindowTextA(szPage);
    btnPrev.ShowWindow(nPage > 0 ? SW_SHOW : SW_HIDE);
    btnNext.ShowWindow(nPage < nPages - 1 ? SW_SHOW : SW_HIDE);
}

// One page back (nStep < 0) or on while rows are left; false where the page stays.
bool BoardStepPage(int& nPage, int nStep, int nRowsPerPage, int nTotal) {
    // The step on asks whether a row exists past the current page. With 11 entries, 5 to a page,
    // page 1 may go on because 5 + 5 = 10 is below 11, while page 2 stays because 10 + 5 = 15 is
    // not. A step of 0 changes nothing.
    if (nStep < 0 && nPage > 0) {
        --nPage;
    } else if (nStep > 0 && nPage * nRowsPerPage + nRowsPerPage < nTotal) {
        ++nPage;
    } else {
        return false;
    }
    return true;
}

// The right and bottom edges lie outside, so controls that touch never both take a click. A hidden
// control is never hit, which keeps the buttons of empty rows dead.
BOOL BoardHits(CJxCtrl& ctrl, POINT pt) {
    RECT rc{0, 0, 0, 0};
    ctrl.GetWindowRect(&rc);
    return ctrl.IsWindowVisible() && pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

}  // namespace

// --- the team search --------------------------------------------------------------------------

void CDlgTeamSearch::PreSetParam() {
    CKvDialog::PreSetParam();
    for (Row& row : m_row) row.imgDouble.SetIconStyle(kBoardDoubleIcon, 2, -1, nullptr);
}

void CDlgTeamSearch::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS_PER_PAGE; ++i) {
        Row& row = m_row[i];
        DDX_Control(pDX, kBoardLeaderLabel[i], row.staLeaderLabel);
        DDX_Control(pDX, kBoardLeaderText[i], row.staLeader);
        DDX_Control(pDX, kBoardCountLabel[i], row.staCountLabel);
        DDX_Control(pDX, kBoardCountText[i], row.staCount);
        DDX_Control(pDX, kBoardExtraLabel[i], row.staExtraLabel);
        DDX_Control(pDX, kBoardExtraText[i], row.staExtra);
        DDX_Control(pDX, kBoardSearchDouble[i], row.imgDouble);
        DDX_Control(pDX, kBoardTalk[i], row.btnTalk);
        DDX_Control(pDX, kBoardSearchDetails[i], row.btnDetails);
        DDX_Control(pDX, kBoardApply[i], row.btnApply);
    }
    DDX_Control(pDX, 1623, m_btnPrev);
    DDX_Control(pDX, 1624, m_btnNext);
    DDX_Control(pDX, 2535, m_staPage);
    DDX_Control(pDX, 5243, m_staBenefit);
    DDX_Control(pDX, 1113, m_btnHelp);
    DDX_Control(pDX, 1180, m_btnClose);
}

// The apply, details and talk buttons are not mapped here; PreTranslateMessage handles them.
void CDlgTeamSearch::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1623, [this] { Page(-1); });
    PushMsgMap(WM_COMMAND, 1624, [this] { Page(1); });
    PushMsgMap(WM_COMMAND, 1180, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTeamSearch::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (Row& row : m_row)
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&row.staLeaderLabel, &row.staLeader, &row.staCountLabel,
                                                             &row.staCount, &row.staExtraLabel, &row.staExtra,
                                                             &row.imgDouble, &row.btnTalk, &row.btnDetails, &row.btnApply})
            AddCtrl(pCtrl);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnPrev, &m_btnNext, &m_staPage, &m_staBenefit, &m_btnHelp,
                                                         &m_btnClose})
        AddCtrl(pCtrl);
    // This text does not depend on the list, so it is set once and Refresh leaves it alone.
    m_staBenefit.SetWindowTextA(GameText(kBoardTextBenefit));
    return TRUE;
}

// Refresh starts from this state and shows only the rows it fills, so a short last page does not
// keep teams from the page before.
void CDlgTeamSearch::ClearRows() {
    for (Row& row : m_row) {
        row.staLeader.SetWindowTextA("");
        row.staCount.SetWindowTextA("");
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&row.staLeaderLabel, &row.staLeader, &row.staCountLabel,
                                                             &row.staCount, &row.imgDouble, &row.btnTalk,
                                                             &row.btnDetails, &row.btnApply})
            pCtrl->ShowWindow(SW_HIDE);
    }
}

void CDlgTeamSearch::Refresh() {
    if (!IsWindowVisible()) return;
    ClearRows();
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    const int nTotal = pBoard->GetRecruitAmount();
    // 11 teams give 11 / 5 = 2 full pages and one more for the rest, so 3; 10 teams give 2, and an
    // empty board still gives 1.
    m_nPageCount = BoardPageCount(nTotal, ROWS_PER_PAGE);
    pBoard->BuildRecruitList();
    int nRow = 0;
    // On page 2 with 11 teams the index starts at 10 and stops at the total of 11, so one row is
    // filled.
    for (int i = m_nPage * ROWS_PER_PAGE; i < nTotal && i < (m_nPage + 1) * ROWS_PER_PAGE && nRow < ROWS_PER_PAGE; ++i) {
        const CTeamRecruit* pEntry = pBoard->GetRecruitByIndex(i);
        if (!pEntry) continue;
        Row& row = m_row[nRow++];
        char szText[256] = "";
        FormatGameText(szText, sizeof szText, GameText(kBoardTextLeader), {pEntry->strName.c_str(), pEntry->nValueA});
        row.staLeader.SetWindowTextA(szText);
        char szCount[16];
        // Values of 3 and 5 read 3/5.
        std::snprintf(szCount, sizeof szCount, "%d/%d", pEntry->nValueB, pEntry->nValueC);
        row.staCount.SetWindowTextA(szCount);
        row.imgDouble.ShowWindow(pEntry->bFlag ? SW_SHOW : SW_HIDE);
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&row.staLeaderLabel, &row.staLeader, &row.staCountLabel,
                                                             &row.staCount, &row.btnTalk, &row.btnDetails, &row.btnApply})
            pCtrl->ShowWindow(SW_SHOW);
    }
    BoardShowPage(m_staPage, m_btnPrev, m_btnNext, m_nPage, m_nPageCount);
}

// The rows are filled again only when the page has really changed; at either end of the list a
// click costs nothing.
void CDlgTeamSearch::Page(int nStep) {
    if (BoardStepPage(m_nPage, nStep, ROWS_PER_PAGE, GetTeamRecruitManager()->GetRecruitAmount())) Refresh();
}

// The row counts from 0 within the page, so row 3 of page 2 is recruit 2 * 5 + 3 = 13. A hero who
// already has a team gets a refusal text, and command 1456 is posted instead of the request. TRUE
// means that the application was sent, not that the team accepted it.
BOOL CDlgTeamSearch::OnApply(int nRow) {
    const CTeamRecruit* pRecruit = GetTeamRecruitManager()->GetRecruitByIndex(m_nPage * ROWS_PER_PAGE + nRow);
    if (!pRecruit) return FALSE;
    if (g_objHero.GetTeam().GetAmount() > 0) {
        BoardRefusal(kBoardTextInTeam);
        PostCmd(kBoardCmdSearch, 0);
        return FALSE;
    }
    return BoardSendTeamBoardAction(pRecruit->idRole, TEAMACT_BOARDAPPLY);
}

BOOL CDlgTeamSearch::OnDetails(int nRow) {
    const CTeamRecruit* pRecruit = GetTeamRecruitManager()->GetRecruitByIndex(m_nPage * ROWS_PER_PAGE + nRow);
    if (!pRecruit) return FALSE;
    const DWORD dwId = pRecruit->idRole;
    CMsgDataArray msg;
    // The message takes an array of ids; this one holds a single id, hence the count of 1 and the
    // address of a local copy.
    return msg.Create(kBoardDetailsAction, 1, &dwId) && msg.Send();
}

// Sends nothing itself. It writes the leader's name as the target, switches the chat bar to the
// private channel and gives it the focus, so the player types the line. The list is rebuilt and
// the index checked against its size before the record is read.
BOOL CDlgTeamSearch::OnTalk(int nRow) {
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    pBoard->BuildRecruitList();
    const int nIndex = m_nPage * ROWS_PER_PAGE + nRow;
    const CTeamRecruit* pRecruit = nIndex < pBoard->GetRecruitAmount() ? pBoard->GetRecruitByIndex(nIndex) : nullptr;
    if (!pRecruit) return FALSE;
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetTargetText(pRecruit->strName.c_str());
    bar.SetChannel(kBoardPrivateChannel);
    bar.SetInputFocused(TRUE);
    return TRUE;
}

// The row buttons act on the press of the mouse. The loop stops at the first button hit, so one
// press starts at most one action, and the message then goes on to the base class whether or not a
// row took it.
BOOL CDlgTeamSearch::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        for (int i = 0; i < ROWS_PER_PAGE; ++i) {
            Row& row = m_row[i];
            if (BoardHits(row.btnApply, pMsg->pt)) {
                OnApply(i);
                break;
            }
            if (BoardHits(row.btnDetails, pMsg->pt)) {
                OnDetails(i);
                break;
            }
            if (BoardHits(row.btnTalk, pMsg->pt)) {
                OnTalk(i);
                break;
            }
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgTeamSearch::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        // Each opening starts on the first page, and this has to be set before Refresh reads the
        // page.
        m_nPage = 0;
        // Shown first, so that the rows fill.
        const LRESULT lResult = CKvDialog::WindowProc(message, wParam, lParam);
        Refresh();
        // The hero's distance is checked once a second while the board is shown.
        SetTimer(TIMER_DISTANCE, kBoardDistanceMs);
        m_bEffectPending = FALSE;
        return lResult;
    }
    if (message == WM_SHOWWINDOW && !wParam) {
        // Hiding ends both timers and forgets a running effect, so that neither a late command nor
        // the rest of the effect turns up after the board is closed or opened again.
        KillTimer(TIMER_DISTANCE);
        KillTimer(TIMER_LEAVE);
        m_bEffectPending = FALSE;
        m_bEffectTimerStarted = FALSE;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgTeamSearch::OnTimer(UINT_PTR id) {
    if (id == TIMER_DISTANCE) {
        int nX = 0, nY = 0;
        g_objHero.GetPosXY(nX, nY);
        const double dx = nX - m_nOpenX, dy = nY - m_nOpenY;
        // Straight-line distance in cells, and exactly 15 still counts as near. From an opening
        // cell of (100, 100), a hero at (109, 112) is sqrt(81 + 144) = 15 away and the board
        // stays; at (110, 112) it is about 15.6 and the board is left.
        if (std::sqrt(dx * dx + dy * dy) > LEAVE_CELLS) {
            // Stopped before the command goes out, so one walk away posts 3608 once and not again
            // every second.
            KillTimer(TIMER_DISTANCE);
            PostCmd(kBoardCmdLeave, 0);
        }
    } else if (id == TIMER_LEAVE) {
        // Used as a one-shot timer. Clearing the pending flag also stops Show from drawing the
        // effect.
        KillTimer(TIMER_LEAVE);
        m_bEffectPending = FALSE;
        m_bEffectTimerStarted = FALSE;
        PostCmd(kBoardCmdLeft, 0);
    }
    CKvDialog::OnTimer(id);
}

// Only marks the effect as pending. The timer is left to Show, so the two seconds count from the
// first frame that draws the effect and not from this call. The Test call keeps a second start
// from adding the same effect twice.
void CDlgTeamSearch::StartLeaveEffect() {
    m_bEffectPending = TRUE;
    m_bEffectTimerStarted = FALSE;
    if (!m_objEffect.Test(kBoardLeaveEffect)) m_objEffect.Add(kBoardLeaveEffect);
}

// The dialog is drawn first and the effect over it, placed at the window's bottom right corner
// after conversion to scene coordinates. Without a pending effect this is the plain base drawing.
BOOL CDlgTeamSearch::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!IsWindowVisible() || !m_bEffectPending) return bShown;
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    const POINT pt = mainpanel::ScreenToScene(rc.right, rc.bottom);
    m_objEffect.Process();
    m_objEffect.Show(pt.x, pt.y);
    // Show runs for every frame, so without this flag the timer would be set again each time
    // instead of running out once.
    if (!m_bEffectTimerStarted) {
        SetTimer(TIMER_LEAVE, kBoardLeaveMs);
        m_bEffectTimerStarted = TRUE;
    }
    return bShown;
}

// --- the invite list --------------------------------------------------------------------------

void CDlgTeamInviteList::PreSetParam() {
    CKvDialog::PreSetParam();
    for (Row& row : m_row) row.imgDouble.SetIconStyle(kBoardDoubleIcon, 2, -1, nullptr);
}

void CDlgTeamInviteList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS_PER_PAGE; ++i) {
        // The ids of each kind of control follow one another here, so a base plus the row is
        // enough: row 3 has its name in 1478, its level in 1442 and its invite button in 3137.
        Row& row = m_row[i];
        DDX_Control(pDX, 1475 + i, row.staName);
        DDX_Control(pDX, 1439 + i, row.staLevel);
        DDX_Control(pDX, 3071 + i, row.imgDouble);
        DDX_Control(pDX, 3134 + i, row.btnInvite);
        DDX_Control(pDX, 3033 + i, row.btnDetails);
    }
    DDX_Control(pDX, 3031, m_staNameHead);
    DDX_Control(pDX, 3032, m_staLevelHead);
    DDX_Control(pDX, 3060, m_btnPrev);
    DDX_Control(pDX, 3062, m_btnNext);
    DDX_Control(pDX, 3061, m_staPage);
    DDX_Control(pDX, 1113, m_btnHelp);
    DDX_Control(pDX, 1181, m_btnClose2);
    DDX_Control(pDX, 1180, m_btnClose);
}

void CDlgTeamInviteList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 3060, [this] { Page(-1); });
    PushMsgMap(WM_COMMAND, 3062, [this] { Page(1); });
    PushMsgMap(WM_COMMAND, 1180, [this] { ShowWindow(SW_HIDE); });
    // The dialog has two close buttons, and both only hide it.
    PushMsgMap(WM_COMMAND, 1181, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTeamInviteList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (Row& row : m_row)
        for (CJxCtrl* pCtrl :
             std::initializer_list<CJxCtrl*>{&row.staName, &row.staLevel, &row.imgDouble, &row.btnInvite, &row.btnDetails})
            AddCtrl(pCtrl);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staNameHead, &m_staLevelHead, &m_btnPrev, &m_btnNext,
                                                         &m_staPage, &m_btnHelp, &m_btnClose2, &m_btnClose})
        AddCtrl(pCtrl);
    m_staNameHead.SetWindowTextA(GameText(kBoardTextNameHead));
    m_staLevelHead.SetWindowTextA(GameText(kBoardTextLevelHead));
    return TRUE;
}

// The texts may stay as they are, because Refresh writes a row's name and level before it shows
// them again.
void CDlgTeamInviteList::ClearRows() {
    for (Row& row : m_row)
        for (CJxCtrl* pCtrl :
             std::initializer_list<CJxCtrl*>{&row.staName, &row.staLevel, &row.imgDouble, &row.btnInvite, &row.btnDetails})
            pCtrl->ShowWindow(SW_HIDE);
}

void CDlgTeamInviteList::Refresh() {
    if (!IsWindowVisible()) return;
    ClearRows();
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    const int nTotal = pBoard->GetApplyAmount();
    // 23 applicants give 3 pages of ten, and the last one shows the entries 20 to 22.
    m_nPageCount = BoardPageCount(nTotal, ROWS_PER_PAGE);
    int nRow = 0;
    for (int i = m_nPage * ROWS_PER_PAGE; i < nTotal && i < (m_nPage + 1) * ROWS_PER_PAGE && nRow < ROWS_PER_PAGE; ++i) {
        const CTeamApply* pEntry = pBoard->GetApplyByIndex(i);
        if (!pEntry) continue;
        Row& row = m_row[nRow++];
        row.staName.SetWindowTextA(pEntry->strName.c_str());
        row.staLevel.SetWindowTextA(std::to_string(pEntry->nValue).c_str());
        row.staName.ShowWindow(SW_SHOW);
        row.staLevel.ShowWindow(SW_SHOW);
        row.imgDouble.ShowWindow(pEntry->bFlag ? SW_SHOW : SW_HIDE);
        row.btnDetails.ShowWindow(SW_SHOW);
        row.btnInvite.ShowWindow(SW_SHOW);
    }
    BoardShowPage(m_staPage, m_btnPrev, m_btnNext, m_nPage, m_nPageCount);
}

void CDlgTeamInviteList::Page(int nStep) {
    if (BoardStepPage(m_nPage, nStep, ROWS_PER_PAGE, GetTeamRecruitManager()->GetApplyAmount())) Refresh();
}

// The mirror of applying: the hero must have a team to invite into. Without one the refusal text
// appears, command 1457 is posted and no invitation goes out. FALSE also covers a row without an
// applicant and a message that could not be sent.
BOOL CDlgTeamInviteList::OnInvite(int nRow) {
    const CTeamApply* pApply = GetTeamRecruitManager()->GetApplyByIndex(m_nPage * ROWS_PER_PAGE + nRow);
    if (!pApply) return FALSE;
    if (g_objHero.GetTeam().GetAmount() == 0) {
        BoardRefusal(kBoardTextNoTeam);
        PostCmd(kBoardCmdInviteList, 0);
        return FALSE;
    }
    return BoardSendTeamBoardAction(pApply->idRole, TEAMACT_BOARDINVITE);
}

// The id is stored as the one being queried before anything is looked up. If CopyPlayer cannot
// supply the player, action 9837 is sent for that id instead. Both ways return TRUE, so the result
// says only that the row held somebody.
BOOL CDlgTeamInviteList::OnDetails(int nRow) {
    const CTeamApply* pApply = GetTeamRecruitManager()->GetApplyByIndex(m_nPage * ROWS_PER_PAGE + nRow);
    if (!pApply) return FALSE;
    SetPlayerViewQueryId(pApply->idRole);
    if (!GetPlayerViewDummy()->CopyPlayer(pApply->idRole, FALSE, 0, 0)) g_objHero.SendAction9837(pApply->idRole);
    return TRUE;
}

// A press works the two row buttons and a double click works the name, which posts the talk
// command with the applicant's name. As in the search, the message goes on to the base class
// afterwards.
BOOL CDlgTeamInviteList::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        for (int i = 0; i < ROWS_PER_PAGE; ++i) {
            if (BoardHits(m_row[i].btnInvite, pMsg->pt)) {
                OnInvite(i);
                break;
            }
            if (BoardHits(m_row[i].btnDetails, pMsg->pt)) {
                OnDetails(i);
                break;
            }
        }
    } else if (pMsg && pMsg->message == WM_LBUTTONDBLCLK) {
        for (int i = 0; i < ROWS_PER_PAGE; ++i) {
            // The invite button is visible only on a filled row, so it serves as the test that the
            // name belongs to a current applicant.
            if (!m_row[i].btnInvite.IsWindowVisible() || !BoardHits(m_row[i].staName, pMsg->pt)) continue;
            if (const CTeamApply* pApply = GetTeamRecruitManager()->GetApplyByIndex(m_nPage * ROWS_PER_PAGE + i))
                PostCmdName(kBoardCmdTalk, pApply->strName.c_str());
            break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Only showing needs extra work here; this list has no timers or effect to end when it is hidden.
LRESULT CDlgTeamInviteList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        const LRESULT lResult = CKvDialog::WindowProc(message, wParam, lParam);
        Refresh();
        return lResult;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
