/*
 * Draws four small dialogs about an instance and its records, with GetMissionManager() as their
 * common source of data; the dialogs keep mostly view state such as a mode, a selection or a fill
 * time. The status panel and the icon pull their data while being drawn: Show leaves early for a
 * hidden window, updates, lets the base draw, then paints tips or lines on top. The record table
 * and the fastest times are filled by Refresh instead, the latter on each showing. Clicks arrive
 * through the message maps, or through PreTranslateMessage, which tests the cursor against
 * controls before the base gets the message.
 */
#include "ui/tasks/DlgInstancePanels.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "gui/ControlPicture.h"
#include "gui/TimeNow.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiMessages.h"
#include "platform/ui/Input.h"
#include "role/ScreenEffectManager.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/DlgMissionRecord.h"
#include "ui/system/ConfirmRequests.h"
#include "views/MissionManager.h"

namespace instance_panels {

constexpr DWORD kTextCountdown = 220046;
constexpr DWORD kTextRevives = 220047;
constexpr DWORD kTextQuitAsk = 220048;
constexpr DWORD kTextProgressTip = 220052;
constexpr DWORD kTextSeconds = 220053;
constexpr DWORD kTextCompletion = 220054;
// This text holds a number, not wording: GetLineHeight parses it and adds 12.
constexpr DWORD kTextLineHeight = 220039;
constexpr DWORD kTextCommanderOther = 240040;
constexpr DWORD kTextCommanderOtherName = 240041;
constexpr DWORD kTextCommanderOwn = 240042;
constexpr DWORD kTextCommanderOwnName = 240043;
constexpr DWORD kTextCommanderTip = 240044;
constexpr DWORD kTextMe = 240045;
constexpr DWORD kTextRankValue = 240065;
// First of eleven consecutive ids, 260330 to 260340, which RankText reaches by adding the rank;
// the id straight after them is the fallback text.
constexpr DWORD kTextRank0 = 260330;
constexpr DWORD kTextRankOther = 260341;
constexpr int kQuitOkCmd = 100046;
constexpr DWORD kManyRevivesColour = 0xff6060;
constexpr DWORD kLineGreen = 0xff00ff00;
constexpr DWORD kLineWhite = 0xffffffff;

// A "DialogNorMsg" box under a text at (x, y).
void ShowTipBox(int x, int y, const char* pszText) {
    // The box is 4 pixels larger than the text on each side, so a 100 by 12 text at (50, 60) gets
    // a 108 by 20 box at (46, 56). The text is drawn second to lie over the box, and is still
    // drawn when the picture can't be found.
    const CMySize size = CMyBitmap::CalcuTextExtent(pszText);
    if (platform::data::IDataAni* pBg = ControlPicture("DialogNorMsg"))
        pBg->ShowEx(0, x - 4, y - 4, nullptr, size.iWidth + 8, size.iHeight + 8, 255, 0);
    CMyBitmap::ShowString(x, y, kLineWhite, pszText);
}

// Tests in screen coordinates. The right and bottom edges are outside, so a rectangle from 10 to
// 20 takes 10 to 19, and an empty one takes no point.
BOOL CursorIn(const RECT& rc) {
    POINT pt{};
    GetCursorPos(&pt);
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

}  // namespace instance_panels

namespace ip = instance_panels;

// --- instance status panel (696) ---------------------------------------------

void CDlgInstanceStatus::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COUNTDOWN, m_staCountdown);
    DDX_Control(pDX, IDC_REVIVES, m_staRevives);
    DDX_Control(pDX, IDC_COMPLETION, m_staCompletion);
    DDX_Control(pDX, IDC_PROGRESS_BG, m_imgProgressBg);
    DDX_Control(pDX, IDC_PROGRESS, m_prgCompletion);
    DDX_Control(pDX, IDC_COMMANDER, m_btnCommander);
    DDX_Control(pDX, IDC_ME, m_staMe);
    // The three rows use consecutive ids from each base. Raising RANKS needs new ids: a fourth
    // value would fall on 3287, the countdown, and a fourth icon on 3291, the completion text.
    for (int i = 0; i < RANKS; ++i) {
        DDX_Control(pDX, IDC_RANK0 + i, m_staRank[i]);
        DDX_Control(pDX, IDC_RANK_VALUE0 + i, m_staRankValue[i]);
        DDX_Control(pDX, IDC_RANK_ICON0 + i, m_imgRankIcon[i]);
    }
    DDX_Control(pDX, IDC_COLLAPSE, m_btnCollapse);
    DDX_Control(pDX, IDC_INTRO, m_btnIntro);
    DDX_Control(pDX, IDC_CHAT, m_btnChat);
    DDX_Control(pDX, IDC_RANKING, m_btnRanking);
    DDX_Control(pDX, IDC_QUIT, m_btnQuit);
}

void CDlgInstanceStatus::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_COLLAPSE, [this] { SetExpanded(!m_bExpanded); });
    // Quitting only opens a question here; kQuitOkCmd is handed to the box as the command for its
    // OK answer, and the panel itself changes nothing.
    PushMsgMap(WM_COMMAND, IDC_QUIT, [] { ShowConfirmBoxEx(GameText(ip::kTextQuitAsk), ip::kQuitOkCmd); });
}

BOOL CDlgInstanceStatus::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgProgressBg, &m_prgCompletion, &m_staCompletion,
                                                       &m_staCountdown, &m_staRevives, &m_btnCommander, &m_staMe,
                                                       &m_btnCollapse, &m_btnIntro, &m_btnChat, &m_btnRanking,
                                                       &m_btnQuit})
        AddCtrl(p, 1);
    for (int i = 0; i < RANKS; ++i)
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staRank[i], &m_staRankValue[i], &m_imgRankIcon[i]})
            AddCtrl(p, 1);
    m_staCountdown.SetWindowTextA(GameText(ip::kTextCountdown));
    m_staRevives.SetWindowTextA(GameText(ip::kTextRevives));
    // The bar's range is 0 to 100 because Refresh writes the completion into it as a whole
    // percentage.
    m_prgCompletion.ResetValue(0, 100);
    m_prgCompletion.SetBackGround("Instance_BlueBarPic");
    for (CKvImage& img : m_imgRankIcon) img.SetIconStyle(nullptr, 3, -1, nullptr);
    // Starts collapsed. Going through SetExpanded keeps the flag, the button's picture and the
    // icons in step from the beginning.
    SetExpanded(FALSE);
    return TRUE;
}

LRESULT CDlgInstanceStatus::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A control's notification code sits in the high word of wParam and its id in the low word, so
    // the whole value is compared: a plain command from the commander button has another high word
    // and doesn't match.
    if (message == WM_COMMAND && wParam == ((static_cast<WPARAM>(JXN_RCLICKED) << 16) | IDC_COMMANDER))
        OnCommanderRightClick();
    // A zero wParam means the window is being hidden.
    if (message == WM_SHOWWINDOW && !wParam) {
        // The mission record opens from this panel's bar and goes with it.
        CDlgMissionRecord& record = GetDlgMissionRecord();
        if (record.IsWindowVisible()) record.ShowWindow(SW_HIDE);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The completion bar has no entry in the message map, so its click is caught here by cursor
// position. The message still goes on to the base afterwards, whether or not the bar was hit.
BOOL CDlgInstanceStatus::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() && m_prgCompletion.IsWindowVisible() &&
        m_prgCompletion.IsMouseIntersect())
        OnProgressClick();
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Plays one effect on the panel and one at its centre on the screen: a panel from x 100 to 300
// gives 200. Without an effect manager only the first one plays.
void CDlgInstanceStatus::PlayUpdateEffects() {
    AddFgEffect("missionupdate", FALSE, TRUE);
    if (CScreenEffectManager* pEffects = GetScreenEffectManager()) {
        RECT rc{};
        GetWindowRect(&rc);
        pEffects->AddEffectAt((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2, "missionchange", TRUE);
    }
}

// Expanding affects the rank icons and the commander tip; the text rows stay as they are. The
// icons are switched here without asking whether a score exists, and RefreshRanking, run on every
// drawn frame, hides those that have no entry.
void CDlgInstanceStatus::SetExpanded(BOOL bExpanded) {
    m_bExpanded = bExpanded;
    m_btnCollapse.SetBackGroundAni(bExpanded ? "PublicBtn_MinusBtn" : "PublicBtn_PlusBtn");
    for (int i = 0; i < RANKS; ++i) m_imgRankIcon[i].ShowWindow(bExpanded ? SW_SHOW : SW_HIDE);
}

void CDlgInstanceStatus::OnProgressClick() {
    CDlgMissionRecord& record = GetDlgMissionRecord();
    record.ShowWindow(record.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void CDlgInstanceStatus::OnCommanderRightClick() {
    const CMissionManager* pMgr = GetMissionManager();
    const DWORD idCommander = pMgr->GetMarkRoleId();
    // The card needs a commander who is somebody else and whose name is known. The name comes from
    // GetMissionName(), the same string that RefreshCommander prints on the button.
    if (idCommander == 0 || idCommander == g_objHero.GetID() || !*pMgr->GetMissionName()) return;
    g_objHero.ShowPlayerCard(pMgr->GetMissionName(), 0);
}

BOOL CDlgInstanceStatus::Show() {
    if (!IsWindowVisible()) return FALSE;  // the manager asks hidden windows too
    // Refreshing before the base draws puts the current values into this very frame; the tips come
    // after it so that they lie over the panel's controls.
    Refresh();
    const BOOL bShown = CKvDialog::Show();
    ShowHoverTips();
    return bShown;
}

void CDlgInstanceStatus::Refresh() {
    RefreshRanking();
    RefreshCommander();
    RefreshRevives();
    RefreshCountdown();
    const double dCompletion = GetMissionManager()->GetCompletion();
    // The cast drops the fraction, so 99.9 gives 99 in both the bar and the text, and 100 appears
    // only once it is really reached.
    m_prgCompletion.m_nValue = static_cast<int>(dCompletion);
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, GameText(ip::kTextCompletion), {static_cast<int>(dCompletion)});
    m_staCompletion.SetWindowTextA(szText);
}

// Chooses one of three states. With no finish flag both the revive text and the quit button are
// hidden; with the flag and a count of zero or less only quit shows; with a positive count only
// the text shows. The two are thus never visible together, and each branch has to set both
// controls because the previous frame may have left either one on.
void CDlgInstanceStatus::RefreshRevives() {
    const CMissionManager* pMgr = GetMissionManager();
    if (pMgr->GetFinishFlag() == 0) {
        m_staRevives.ShowWindow(SW_HIDE);
        m_btnQuit.ShowWindow(SW_HIDE);
        return;
    }
    const int nCount = pMgr->GetFinishCount();
    if (nCount <= 0) {
        m_staRevives.ShowWindow(SW_HIDE);
        m_btnQuit.ShowWindow(SW_SHOW);
        return;
    }
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, GameText(ip::kTextRevives), {nCount});
    m_staRevives.SetWindowTextA(szText);
    // The colour changes from 10 upwards; 9 is still white.
    m_staRevives.SetFontColor(nCount > 9 ? ip::kManyRevivesColour : 0xffffff);
    m_staRevives.ShowWindow(SW_SHOW);
    m_btnQuit.ShowWindow(SW_HIDE);
}

// Shows the time left in states 4 and 5 and hides the control in others. The two states read their
// end from different places: 4 from the mission's end time, 5 from a separate countdown.
void CDlgInstanceStatus::RefreshCountdown() {
    CMissionManager* pMgr = GetMissionManager();
    const int nState = pMgr->GetState();
    if (nState != 4 && nState != 5) {
        m_staCountdown.ShowWindow(SW_HIDE);
        return;
    }
    const long long llNow = static_cast<long long>(GetTimeNow());
    const long long llEnd = nState == 4 ? pMgr->GetEndTime() : static_cast<long long>(pMgr->GetCountdownEnd());
    // The difference is limited in 64 bits before it is narrowed. An end that has passed gives 0
    // instead of a negative time, and a very distant one stops at the largest int.
    const int nLeft = static_cast<int>(std::max(0LL, std::min(llEnd - llNow, 0x7fffffffLL)));
    // A state 5 countdown that has run out is cleared in the manager, so drawing this panel also
    // changes shared state. State 4 is left alone at zero.
    if (nState == 5 && nLeft == 0) pMgr->ClearCountdown();
    char szText[128] = "";
    // From one minute up the text takes hours, minutes and seconds: 3725 gives 1, 2 and 5. At 59
    // and below it switches to the text with seconds alone.
    if (nLeft >= 60)
        FormatGameText(szText, sizeof szText, GameText(ip::kTextCountdown), {nLeft / 3600, nLeft / 60 % 60, nLeft % 60});
    else
        FormatGameText(szText, sizeof szText, GameText(ip::kTextSeconds), {nLeft});
    m_staCountdown.SetWindowTextA(szText);
    m_staCountdown.ShowWindow(SW_SHOW);
}

// Fills the hero's own line, then one row per place. Each row sets the visibility of its three
// controls on every pass, since scores may appear or vanish between frames.
void CDlgInstanceStatus::RefreshRanking() {
    const CMissionManager* pMgr = GetMissionManager();
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, " %s%d", {GameText(ip::kTextMe), pMgr->GetScoreTotal()});
    m_staMe.SetWindowTextA(szText);
    for (int i = 0; i < RANKS; ++i) {
        const CMissionManager::CScore* pScore = pMgr->GetScore(i);
        // No entry for this place: all three controls are hidden, so that an old name or icon
        // can't stay on screen.
        if (!pScore) {
            for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staRank[i], &m_staRankValue[i], &m_imgRankIcon[i]})
                p->ShowWindow(SW_HIDE);
            continue;
        }
        // Room for 20 bytes of name and the terminator; the copy is bounded by this size, which
        // also limits how much of the row a long name can take.
        char szName[21] = "";
        SafeStrCopy(szName, sizeof szName, pScore->szName);
        FormatGameText(szText, sizeof szText, " %-16s%d", {szName, pScore->nA});
        m_staRank[i].SetWindowTextA(szText);
        m_staRank[i].ShowWindow(SW_SHOW);
        FormatGameText(szText, sizeof szText, "%s%d", {GameText(ip::kTextRankValue), pScore->nB});
        m_staRankValue[i].SetWindowTextA(szText);
        m_staRankValue[i].ShowWindow(SW_SHOW);
        // Two icon numbers are packed into one decimal value: 30012 splits into 3 and 12.
        const DWORD dwIcon = static_cast<DWORD>(pScore->nC);
        m_imgRankIcon[i].SetIcon(nullptr, dwIcon / 10000, dwIcon % 10000, 1, 0);
        // The icon obeys the collapse flag even though its row has a score; showing it
        // unconditionally would undo SetExpanded(FALSE) on the next frame.
        m_imgRankIcon[i].ShowWindow(m_bExpanded ? SW_SHOW : SW_HIDE);
    }
}

void CDlgInstanceStatus::RefreshCommander() {
    const CMissionManager* pMgr = GetMissionManager();
    // A zero id means that there is no commander. It is tested first so that it can't match a hero
    // whose id is also zero.
    const bool bOwn = pMgr->GetMarkRoleId() != 0 && pMgr->GetMarkRoleId() == g_objHero.GetID();
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, " %s%s\n %s%d",
                   {GameText(bOwn ? ip::kTextCommanderOwnName : ip::kTextCommanderOtherName), pMgr->GetMissionName(),
                    GameText(bOwn ? ip::kTextCommanderOwn : ip::kTextCommanderOther), pMgr->GetMarkValue1()});
    m_btnCommander.SetWindowTextA(szText);
}

void CDlgInstanceStatus::ShowHoverTips() {
    RECT rc{};
    // The tip appears under the same id conditions that OnCommanderRightClick checks, so it isn't
    // offered to the commander himself or when there is none. It also requires the expanded state,
    // which the click doesn't.
    if (m_bExpanded && m_btnCommander.IsMouseIntersect()) {
        const DWORD idCommander = GetMissionManager()->GetMarkRoleId();
        if (idCommander != 0 && idCommander != g_objHero.GetID()) {
            m_btnCommander.GetWindowRect(&rc);
            ip::ShowTipBox(rc.right + 4, rc.top, GameText(ip::kTextCommanderTip));
        }
    }
    // Runs every frame the panel is drawn. The tip follows the cursor, 20 pixels to its right and
    // 20 above, and the else branch takes the highlight off as soon as the cursor leaves or the
    // bar is hidden.
    if (m_prgCompletion.IsWindowVisible() && m_prgCompletion.IsMouseIntersect()) {
        m_prgCompletion.GetWindowRect(&rc);
        POINT pt{};
        GetCursorPos(&pt);
        ip::ShowTipBox(pt.x + 20, pt.y - 20, GameText(ip::kTextProgressTip));
        m_prgCompletion.AddFgEffect("missionselsect");
    } else {
        m_prgCompletion.DeleteFgEffect("missionselsect");
    }
}

// --- instance icon (690) ---------------------------------------------------

int CDlgInstanceIcon::GetLineHeight() const { return std::atoi(GameText(ip::kTextLineHeight)) + 12; }

void CDlgInstanceIcon::Refill() {
    // The list is rebuilt from nothing; without the clear each refill would append the conditions
    // once more.
    m_vecLine.clear();
    std::vector<CMissionManager::CConditionText> vecText;
    GetMissionManager()->BuildConditionTexts(vecText);
    for (const auto& text : vecText) m_vecLine.push_back({text.nState, text.strText});
}

// Measures the current lines, so the area grows and shrinks with each Refill. With a line height
// of 24, three lines and a widest of 100, it is 120 by 104; with no lines it is still 20 by 32.
// Only the window's top left corner matters, not its size.
RECT CDlgInstanceIcon::GetHoverRect() const {
    RECT rc{};
    GetWindowRect(&rc);
    int nWidest = 0;
    for (const Line& line : m_vecLine) nWidest = std::max(nWidest, CMyBitmap::CalcuTextExtent(line.strText.c_str()).iWidth);
    return RECT{rc.left, rc.top, rc.left + nWidest + 20,
                rc.top + static_cast<int>(m_vecLine.size()) * GetLineHeight() + 32};
}

LRESULT CDlgInstanceIcon::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A fresh showing fills its lines in its first frame.
    if (message == WM_SHOWWINDOW && wParam) m_bFilled = FALSE;
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgInstanceIcon::Show() {
    if (!IsWindowVisible()) return FALSE;  // the manager asks hidden windows too
    const DWORD dwNow = timeGetTime();
    // Lines are rebuilt at once after a showing and then at most once a second. The unsigned
    // subtraction stays right when timeGetTime wraps: from 0xFFFFFF00 to 0x300 is 0x400, or 1024
    // ms.
    if (!m_bFilled || dwNow - m_dwLastRefill >= REFILL_MS) {
        m_bFilled = TRUE;
        m_dwLastRefill = dwNow;
        Refill();
    }
    const BOOL bShown = CKvDialog::Show();
    // Taken after the refill so that the box fits the lines drawn below. The box appears only
    // under the cursor, while the lines are drawn in every visible frame, after the box so that it
    // can't cover them.
    const RECT rcHover = GetHoverRect();
    if (ip::CursorIn(rcHover))
        if (platform::data::IDataAni* pBg = ControlPicture("DialogNorMsg"))
            pBg->ShowEx(0, rcHover.left, rcHover.top, nullptr, rcHover.right - rcHover.left,
                        rcHover.bottom - rcHover.top, 255, 0);
    const int nHeight = GetLineHeight();
    for (size_t i = 0; i < m_vecLine.size(); ++i)
        CMyBitmap::ShowString(rcHover.left + 10, rcHover.top + 10 + static_cast<int>(i) * nHeight,
                              m_vecLine[i].nState == 3 ? ip::kLineGreen : ip::kLineWhite, m_vecLine[i].strText.c_str());
    return bShown;
}

// --- instance records (689) --------------------------------------------------

namespace instance_panels {

// Ranks 0 to 10 have texts of their own, so 7 gives 260337; negative or larger ranks share the
// fallback.
std::string RankText(int nRank) {
    return GameText(nRank >= 0 && nRank <= 10 ? kTextRank0 + static_cast<DWORD>(nRank) : kTextRankOther);
}

// A record date yymmddhhmm.
std::string DateText(DWORD u) {
    // Peels off pairs of decimal digits: for the month, 2503141530 / 1000000 is 2503 and its
    // remainder by 100 is 3. The value must stay unsigned, as such numbers exceed a signed 32-bit
    // int. The format asks for no leading zeros.
    char szText[64] = "";
    FormatGameText(szText, sizeof szText, "20%d.%d.%d %d:%d",
                   {u / 100000000, u / 1000000 % 100, u / 10000 % 100, u / 100 % 100, u % 100});
    return szText;
}

// Negative input counts as 0. Minutes aren't carried into hours, so 3725 seconds give 62 and 5.
std::string DurationText(int nSeconds) {
    const int n = std::max(0, nSeconds);
    char szText[64] = "";
    FormatGameText(szText, sizeof szText, "%d分%d秒", {n / 60, n % 60});
    return szText;
}

// An unknown task, or no data manager, gives an empty name rather than an error, so callers can
// print the result directly.
std::string TaskName(int idTask) {
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CMissionTypeInfo* pType =
        pData ? pData->GetTable55()->Find(static_cast<DWORD>(idTask)) : nullptr;
    return pType ? pType->strName : std::string();
}

}  // namespace instance_panels

int CDlgInstanceRecord::CellId(int nRow, int nColumn) {
    // Row 3, column 0 is 3300. The next cell would be 3301, the previous-page button, and so
    // becomes 3302; all later cells shift by one as well, up to 3335 for the last.
    const int nId = IDC_CELL0 + nRow * COLUMNS + nColumn;
    return nId >= IDC_PREV ? nId + 1 : nId;
}

void CDlgInstanceRecord::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int c = 0; c < COLUMNS; ++c) DDX_Control(pDX, IDC_HEAD0 + c, m_staHead[c]);
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLUMNS; ++c) DDX_Control(pDX, CellId(r, c), m_staCell[r][c]);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_BACK, m_btnBack);
    DDX_Control(pDX, IDC_DETAILS, m_btnDetails);
    for (int i = 0; i < DETAILS; ++i) DDX_Control(pDX, IDC_DETAIL0 + i, m_staDetail[i]);
}

void CDlgInstanceRecord::MessageMap() {
    CKvDialog::MessageMap();
    // The page number lives in the manager, not in the dialog. The handlers ask for a neighbouring
    // page and leave the table alone; it shows other rows only at a later Refresh.
    PushMsgMap(WM_COMMAND, IDC_PREV, [] {
        const int nPage = GetMissionManager()->GetStageKey();
        if (nPage > 0) GetMissionManager()->RequestRecords(nPage - 1);
    });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [] {
        const CMissionManager* pMgr = GetMissionManager();
        // Pages count from 0, so with three pages the last key is 2, and 2 + 1 < 3 fails: nothing
        // is requested beyond it.
        if (pMgr->GetStageKey() + 1 < pMgr->GetStageValue()) GetMissionManager()->RequestRecords(pMgr->GetStageKey() + 1);
    });
    PushMsgMap(WM_COMMAND, IDC_BACK, [this] { ShowPage(MODE_TABLE); });
    // The selection is only a row index, so the record is looked up on the manager's current page
    // at the moment of the click. What gets sent is its task id with the hero's id. The view
    // doesn't change here; ShowPage does that.
    PushMsgMap(WM_COMMAND, IDC_DETAILS, [this] {
        const CMissionManager* pMgr = GetMissionManager();
        const CMissionManager::CStageRecord* pRow = pMgr->GetStageRecord(pMgr->GetStageKey(), m_nSelected);
        if (pRow) GetMissionManager()->SendAction106(pRow->nValue[0], static_cast<int>(g_objHero.GetID()));
    });
}

BOOL CDlgInstanceRecord::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic& sta : m_staHead) AddCtrl(&sta, 1);
    for (auto& row : m_staCell)
        for (CKvStatic& sta : row) AddCtrl(&sta, 1);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnPrev, &m_btnNext, &m_btnBack, &m_btnDetails}) AddCtrl(p, 1);
    for (CKvStatic& sta : m_staDetail) AddCtrl(&sta, 1);
    // Runs once all controls are added, as it hides the detail controls, shows the table's and
    // fills it.
    ShowPage(MODE_TABLE);
    return TRUE;
}

BOOL CDlgInstanceRecord::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && m_nMode == MODE_TABLE && IsWindowVisible()) SelectRowUnderCursor();
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Finds the row by testing its five cells, and looks only at rows that have a record, so blank
// rows can't be selected. A click outside the rows keeps the old selection.
void CDlgInstanceRecord::SelectRowUnderCursor() {
    const CMissionManager* pMgr = GetMissionManager();
    const int nRows = pMgr->GetStageRecordCount(pMgr->GetStageKey());
    for (int r = 0; r < ROWS && r < nRows; ++r) {
        bool bOver = false;
        for (CKvStatic& sta : m_staCell[r]) bOver = bOver || sta.IsMouseIntersect();
        if (!bOver) continue;
        m_nSelected = r;
        // Every row is recoloured, not just the new one, which also takes the highlight off the
        // row selected before.
        for (int i = 0; i < ROWS; ++i)
            for (CKvStatic& sta : m_staCell[i]) sta.SetFontColor(i == m_nSelected ? 0xffd27a : 0xffffff);
        return;
    }
}

void CDlgInstanceRecord::ShowPage(int nMode) {
    // Values other than MODE_DETAIL fall back to the table, so m_nMode holds one of the two modes.
    m_nMode = nMode == MODE_DETAIL ? MODE_DETAIL : MODE_TABLE;
    const bool bTable = m_nMode == MODE_TABLE;
    for (CKvStatic& sta : m_staHead) sta.ShowWindow(bTable ? SW_SHOW : SW_HIDE);
    for (auto& row : m_staCell)
        for (CKvStatic& sta : row) sta.ShowWindow(bTable ? SW_SHOW : SW_HIDE);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnPrev, &m_btnNext, &m_btnDetails})
        p->ShowWindow(bTable ? SW_SHOW : SW_HIDE);
    m_btnBack.ShowWindow(bTable ? SW_HIDE : SW_SHOW);
    for (CKvStatic& sta : m_staDetail) sta.ShowWindow(bTable ? SW_HIDE : SW_SHOW);
    Refresh();
}

void CDlgInstanceRecord::Refresh() {
    if (m_nMode == MODE_TABLE)
        FillTable();
    else
        FillDetails();
}

void CDlgInstanceRecord::FillTable() {
    const CMissionManager* pMgr = GetMissionManager();
    const int nPage = pMgr->GetStageKey();
    const int nRows = pMgr->GetStageRecordCount(nPage);
    // The index may come from a longer page: with row 7 selected and only 4 rows now, it is reset
    // to -1.
    if (m_nSelected >= nRows) m_nSelected = -1;
    for (int r = 0; r < ROWS; ++r) {
        const CMissionManager::CStageRecord* pRow = r < nRows ? pMgr->GetStageRecord(nPage, r) : nullptr;
        // Rows past the last record are blanked, or they would keep the text of the page shown
        // before.
        if (!pRow) {
            for (CKvStatic& sta : m_staCell[r]) sta.SetWindowTextA("");
            continue;
        }
        // Task, completions, participations, best rank, best perfect rank.
        m_staCell[r][0].SetWindowTextA(ip::TaskName(pRow->nValue[0]).c_str());
        m_staCell[r][1].SetWindowTextA(std::to_string(pRow->nValue[1]).c_str());
        m_staCell[r][2].SetWindowTextA(std::to_string(pRow->nValue[2]).c_str());
        m_staCell[r][3].SetWindowTextA(ip::RankText(pRow->nValue[3]).c_str());
        m_staCell[r][4].SetWindowTextA(ip::RankText(pRow->nValue[4]).c_str());
    }
}

// The detail record's numbers: the task, three counts, the hero's best
// completion (seconds, date, four values), the hero's best perfect completion
// (seconds, date) and the all-time bests (seconds each, the last with the
// holder's name in the last text).
void CDlgInstanceRecord::FillDetails() {
    const CMissionManager::CMissionInfo& info = GetMissionManager()->GetMissionInfo();
    const int* n = info.nValue;
    char szText[512] = "";
    // Captures the buffer by reference, so each call writes whatever was formatted last; every put
    // must directly follow the formatting of its own line.
    auto put = [this, &szText](int nIndex) { m_staDetail[nIndex].SetWindowTextA(szText); };
    FormatGameText(szText, sizeof szText, GameText(260342), {ip::TaskName(n[0]).c_str()});
    put(0);
    FormatGameText(szText, sizeof szText, GameText(260343), {n[1], n[2], n[3]});
    put(1);
    SafeStrCopy(szText, sizeof szText, GameText(260344));
    put(2);
    const std::string strBest = ip::DurationText(n[4]);
    // A zero date marks a best that doesn't exist, and a fixed text takes the place of the
    // numbers. The same test guards the perfect completion below. The temporary strings passed by
    // c_str() live until the format call ends.
    if (info.dwDate[0] != 0)
        FormatGameText(szText, sizeof szText, GameText(260345),
                       {strBest.c_str(), ip::DateText(info.dwDate[0]).c_str(), n[6], n[7], n[8], n[9]});
    else
        SafeStrCopy(szText, sizeof szText, GameText(260352));
    put(3);
    SafeStrCopy(szText, sizeof szText, GameText(260346));
    put(4);
    if (info.dwDate[1] != 0)
        FormatGameText(szText, sizeof szText, GameText(260347),
                       {ip::DurationText(n[10]).c_str(), ip::DateText(info.dwDate[1]).c_str()});
    else
        SafeStrCopy(szText, sizeof szText, GameText(260352));
    put(5);
    FormatGameText(szText, sizeof szText, GameText(260349), {ip::DurationText(n[12]).c_str()});
    put(6);
    FormatGameText(szText, sizeof szText, GameText(260351), {ip::DurationText(n[13]).c_str(), info.strText[3].c_str()});
    put(7);
    for (int i = 8; i < DETAILS; ++i) m_staDetail[i].SetWindowTextA("");
}

// --- fastest record (711) ----------------------------------------------------

std::string CDlgFastestRecord::FormatTime(DWORD dwMs) {
    char szText[64] = "";
    // Zero stands for no time at all and gets its own text. Otherwise 125250 ms splits into 2, 5
    // and 250; minutes are the largest unit and can pass 60.
    if (dwMs == 0)
        SafeStrCopy(szText, sizeof szText, GameText(240053));
    else
        FormatGameText(szText, sizeof szText, GameText(240048), {dwMs / 60000, dwMs / 1000 % 60, dwMs % 1000});
    return szText;
}

void CDlgFastestRecord::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // Row ids run from 3278 to 3281 and value ids start right after at 3282, so a fifth row would
    // collide with the first value.
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, IDC_ROW0 + i, m_btnRow[i]);
        DDX_Control(pDX, IDC_VALUE0 + i, m_btnValue[i]);
    }
}

BOOL CDlgFastestRecord::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < ROWS; ++i) {
        AddCtrl(&m_btnRow[i], 1);
        AddCtrl(&m_btnValue[i], 1);
    }
    return TRUE;
}

LRESULT CDlgFastestRecord::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT lResult = CKvDialog::WindowProc(message, wParam, lParam);
    // The rows are computed once per showing, after the base has handled the message; Show only
    // draws the result.
    if (message == WM_SHOWWINDOW && wParam) Refresh();
    return lResult;
}

void CDlgFastestRecord::Refresh() {
    const CMissionManager* pMgr = GetMissionManager();
    const DWORD dwRun = static_cast<DWORD>(pMgr->GetScoreValue());
    const bool bPerfect = pMgr->GetPhase() == 1;
    // Fastest completion, personal fastest, fastest perfect, personal fastest perfect.
    const DWORD dwBest[ROWS] = {static_cast<DWORD>(pMgr->GetInfo1()), static_cast<DWORD>(pMgr->GetInfo2()),
                                static_cast<DWORD>(pMgr->GetInfo3()), static_cast<DWORD>(pMgr->GetInfo4())};
    static const DWORD kCaption[ROWS] = {240049, 240050, 240051, 240052};
    // The record colour is a hexadecimal text. The mask keeps its 24 colour bits, and Show adds
    // the opaque alpha for the underline.
    m_dwRecordColour = static_cast<DWORD>(std::strtoul(GameText(240054), nullptr, 16)) & 0xffffff;
    for (int i = 0; i < ROWS; ++i) {
        // The run always competes in the first two rows, but in the two perfect rows only when the
        // phase is 1; elsewhere it counts as 0, which can't set a record.
        const DWORD dwT = i < 2 || bPerfect ? dwRun : 0;
        // A stored best of 0 means none yet, so any finished run beats it. An equal time isn't a
        // record: 90000 beats 95000 but not 90000.
        m_bNewRecord[i] = dwT != 0 && (dwBest[i] == 0 || dwT < dwBest[i]);
        const std::string strTime = FormatTime(m_bNewRecord[i] ? dwT : dwBest[i]);
        char szText[256] = "";
        FormatGameText(szText, sizeof szText, "%s%s", {GameText(kCaption[i]), strTime.c_str()});
        m_btnRow[i].SetWindowTextA(szText);
        // Both branches are needed, because an effect added at an earlier showing would otherwise
        // remain on a row that is no longer a record.
        if (m_bNewRecord[i]) {
            m_btnValue[i].SetFontColor(m_dwRecordColour);
            m_btnValue[i].AddFgEffect("new_record");
        } else {
            m_btnValue[i].DeleteFgEffect("new_record");
        }
    }
}

BOOL CDlgFastestRecord::Show() {
    if (!IsWindowVisible()) return FALSE;  // the manager asks hidden windows too
    const BOOL bShown = CKvDialog::Show();
    for (int i = 0; i < ROWS; ++i) {
        if (!m_bNewRecord[i]) continue;
        RECT rc{};
        m_btnRow[i].GetWindowRect(&rc);
        // Under the text, which the row centres: one 12-point line below its top.
        const CMySize size = CMyBitmap::CalcuTextExtent(m_btnRow[i].GetWindowTextString().c_str(), nullptr, 12);
        // Centres the line as the text is centred: a row from 100 to 300 with a text 80 wide
        // starts at 160. For a row 20 high with its top at 50, y is 50 + 4 + 12 = 66.
        const int x = rc.left + (rc.right - rc.left - size.iWidth) / 2;
        const int y = rc.top + (rc.bottom - rc.top - 12) / 2 + 12;
        CMyBitmap::ShowLine(x, y, x + size.iWidth, y, 0xff000000 | m_dwRecordColour);
    }
    return bShown;
}
