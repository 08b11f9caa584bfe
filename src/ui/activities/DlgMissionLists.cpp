/*
 * Shows two paged mission lists, the one open for sign-up and the one under way, through a common
 * base that draws its rows by hand. Refresh turns the current page of the manager's list into
 * finished texts and colours in m_vecRow, calling the derived FillState for the last column, and
 * Show paints those rows over the area control. Showing a list resets the page and selection and
 * queries the server; the sign-up list repeats its query while it is visible. A press is mapped to
 * a row by RowAt, and SelectRow posts the mission's key with the list's own command. Rows, holder
 * marks and markers share one index, the position on the page.
 */
#include "ui/activities/DlgMissionLists.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiDraw.h"
#include "views/BattlePowerManager.h"

namespace mission_lists {

constexpr DWORD kWhite = 0xFFFFFFFF;
constexpr DWORD kRed = 0xFFFF0000;
constexpr DWORD kGrey = 0xFF888888;
constexpr DWORD kQueryMs = 5000;
constexpr DWORD kCmdPanelsAway = 758;
constexpr DWORD kCmdOpenList = 3804;
constexpr DWORD kCmdRunningList = 3829;
constexpr DWORD kCmdSeats = 3825;
constexpr DWORD kCmdGiveUp = 3822;
constexpr int kConfirmKindCmd = 100001;
constexpr int kConfirmKindData = 100002;

// Null without the client data or the record; Refresh then keeps a blank row and AutoSelect passes
// the mission over.
const platform::data::CMissionTypeInfo* TypeRecord(DWORD idType) {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->GetTable55()->Find(idType) : nullptr;
}

// Without the manager the power is 0, which can't exceed a type's threshold of 0 or more.
int HeroPower() {
    CBattlePowerManager* pPower = GetBattlePowerManager();
    return pPower ? pPower->GetTotalPower() : 0;
}

// The result is limited by the 256-byte buffer, so it suits the short texts of a column.
std::string Formatted(const char* pszFormat, std::initializer_list<GameTextArg> args) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, pszFormat, args);
    return szText;
}

// The rows' numbers without a format text: the list rebuilds its page after
// every message of the server's answer.
void AppendNumber(std::string& str, long long nValue) {
    // A long long takes at most 20 characters with its sign, so to_chars can't run out of room and
    // its error needs no test. It writes no terminator, hence the append up to r.ptr.
    char szDigits[24];
    const std::to_chars_result r = std::to_chars(szDigits, szDigits + sizeof szDigits, nValue);
    str.append(szDigits, r.ptr);
}

// "<a>/<b>".
std::string Fraction(long long nA, long long nB) {
    std::string str;
    AppendNumber(str, nA);
    str += '/';
    AppendNumber(str, nB);
    return str;
}

// "%2d:%02d:%02d" of a local time.
std::string ClockText(const std::tm& local) {
    const int nPart[3] = {local.tm_hour, local.tm_min, local.tm_sec};
    // Parts of more than two digits or below zero take the slower format, since the code below
    // writes exactly two characters for each part.
    for (int n : nPart)
        if (n < 0 || n > 99) {
            char szText[40];
            std::snprintf(szText, sizeof szText, "%2d:%02d:%02d", nPart[0], nPart[1], nPart[2]);
            return szText;
        }
    // Starts as eight colons and overwrites places 0, 1, 3, 4, 6 and 7, which leaves the
    // separators at 2 and 5. Five past nine gives " 9:05:00", with a blank in front of a one-digit
    // hour as %2d would write it.
    std::string str(8, ':');
    str[0] = nPart[0] < 10 ? ' ' : static_cast<char>('0' + nPart[0] / 10);
    str[1] = static_cast<char>('0' + nPart[0] % 10);
    for (int i = 1; i < 3; ++i) {
        str[static_cast<size_t>(3 * i)] = static_cast<char>('0' + nPart[i] / 10);
        str[static_cast<size_t>(3 * i + 1)] = static_cast<char>('0' + nPart[i] % 10);
    }
    return str;
}

// Whether the mission suits the hero (the automatic selection's test).
bool Suits(const platform::data::CMissionTypeInfo& type) {
    // Either test is enough: power can admit a hero whose level lies outside the range, and a type
    // without a maximum level is judged by power alone.
    const int nLevel = g_objHero.GetLevel();
    return (type.nMaxLevel != 0 && nLevel > type.nMinLevel && nLevel < type.nMaxLevel) ||
           HeroPower() > type.nBattlePower;
}

// Falls back to the standard control file while the window has no GUI manager, so Show has a file
// name to draw from in either case.
const char* ControlAniFile(const CJxBaseWindow& wnd) {
    CDiZarMgr* pMgr = wnd.GetGuiMgr();
    return pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani";
}

}  // namespace mission_lists


// --- both lists ---------------------------------------------------------------------------

CDlgMissionRows::CDlgMissionRows(int nTemplate, int nArea, BOOL bRunning)
    : CKvDialog(nTemplate), m_nArea(nArea), m_bRunning(bRunning) {
    // Texts 280223 to 280227 hold the four column offsets and the row height in this order. A text
    // that yields 0 leaves the member at its present value.
    int* const pValue[] = {&m_nColName, &m_nColLimit, &m_nColTime, &m_nColState, &m_nRowHeight};
    for (int i = 0; i < 5; ++i)
        if (const int n = GameTextNumber(280223 + static_cast<DWORD>(i))) *pValue[i] = n;
}

void CDlgMissionRows::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // The area's id differs between the two dialogs and comes in through the constructor; the ids
    // below are the same in both.
    DDX_Control(pDX, m_nArea, m_staArea);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgMissionRows::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] {
        // Pages count from 0, though the label shows them from 1.
        if (m_nPage <= 0) return;
        --m_nPage;
        Refresh();
    });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] {
        // Turns only if an entry exists past this page: with 16 rows and page 1 showing, 32
        // entries stop here and 33 go on.
        if ((m_nPage + 1) * ROWS >= GetMissionManager()->GetListCount(m_bRunning != FALSE)) return;
        ++m_nPage;
        Refresh();
    });
}

BOOL CDlgMissionRows::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The list's type is spelled out because the pointers are of different control classes and a
    // plain braced list could not settle on their common base.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staArea, &m_staPage, &m_btnPrev, &m_btnNext, &m_btnHelp})
        AddCtrl(p, 1);
    return TRUE;
}

// The rows already built stay in m_vecRow until the next Refresh.
void CDlgMissionRows::ResetPage() {
    m_nPage = 0;
    m_nSelect = -1;
}

// Each mark is cleared before its entry is looked up, so rows past the end of a short page keep
// none from the page before.
void CDlgMissionRows::RefreshHolderMarks() {
    const CMissionManager* pMgr = GetMissionManager();
    for (int i = 0; i < ROWS; ++i) {
        m_objMark[i].Clear();
        const CMissionManager::CListEntry* pEntry = pMgr->GetListEntry(m_nPage * ROWS + i, m_bRunning != FALSE);
        if (pEntry && pMgr->HasKey(static_cast<int>(pEntry->dwType))) m_objMark[i].Add("record_holder1");
    }
}

void CDlgMissionRows::Refresh() {
    m_vecRow.clear();
    const CMissionManager* pMgr = GetMissionManager();
    const int nCount = pMgr->GetListCount(m_bRunning != FALSE);
    // With no rows built Show paints nothing, marks included. The return also means that the page
    // count below starts from at least one entry.
    if (nCount == 0) return;
    RefreshHolderMarks();
    // Rounds the page count up: with 16 rows, 32 entries give 31 / 16 + 1 = 2 pages and 33 give 3.
    m_staPage.SetWindowTextA(mission_lists::Fraction(m_nPage + 1, (nCount - 1) / ROWS + 1).c_str());
    const int nLevel = g_objHero.GetLevel();
    // The hero's battle power sums every source: taken once for the page.
    int nPower = -1;
    for (int i = 0; i < ROWS; ++i) {
        const CMissionManager::CListEntry* pEntry = pMgr->GetListEntry(m_nPage * ROWS + i, m_bRunning != FALSE);
        // The list has no gaps, so the first missing entry ends the page.
        if (!pEntry) break;
        MissionRow row;
        const platform::data::CMissionTypeInfo* pType = mission_lists::TypeRecord(pEntry->dwType);
        if (!pType) {
            // A mission of unknown type still takes up a row. Leaving it out would move the later
            // rows up, and presses and marks would then point at the wrong entries.
            row.bEmpty = TRUE;
            m_vecRow.push_back(row);
            continue;
        }
        // The key is made unsigned first so that a large one is not printed as a negative number.
        mission_lists::AppendNumber(row.strKey, static_cast<unsigned>(pEntry->dwKey));
        row.strName = pType->strName;
        // One limit is shown, the first that applies: a range such as "40-60", then a minimum
        // level alone, then battle power. A type with both a minimum level and a power threshold
        // shows just the level.
        if (pType->nMaxLevel != 0)
            row.strLimit = mission_lists::Formatted("%s%d-%d", {GameText(280220), pType->nMinLevel, pType->nMaxLevel});
        else if (pType->nMinLevel != 0)
            row.strLimit = mission_lists::Formatted("%s%d%s", {GameText(280220), pType->nMinLevel, GameText(280221)});
        else if (pType->nBattlePower != 0)
            row.strLimit = mission_lists::Formatted("%s%d%s", {GameText(280222), pType->nBattlePower, GameText(280221)});
        // Red needs both to fall short, the level and the power. The power is worked out on first
        // need and kept in nPower for later rows, -1 meaning not yet taken.
        if (pType->nMinLevel != 0 && nLevel < pType->nMinLevel && pType->nBattlePower != 0 &&
            (nPower < 0 ? (nPower = mission_lists::HeroPower()) : nPower) < pType->nBattlePower) {
            row.dwLimitColour = mission_lists::kRed;
            row.bGrey = !m_bRunning;
        } else if (pType->nMaxLevel != 0 && nLevel > pType->nMaxLevel) {
            // A hero above the maximum level gets a grey limit. The grey bar, here as for the red
            // limit, is kept to the sign-up list.
            row.dwLimitColour = mission_lists::kGrey;
            row.bGrey = !m_bRunning;
        }
        const time_t tStart = static_cast<time_t>(pEntry->dwTime);
        std::tm local{};
        if (localtime_r(&tStart, &local))
            row.strTime = mission_lists::ClockText(local);
        // Runs after the limit tests so that the list can still override the row's grey flag, as
        // the sign-up list does for status 4.
        FillState(i, *pEntry, *pType, row);
        m_vecRow.push_back(row);
    }
}

// Read anew on each call, so the rows follow the window when it moves.
POINT CDlgMissionRows::AreaCorner() const {
    RECT rc{};
    m_staArea.GetWindowRect(&rc);
    return POINT{rc.left, rc.top};
}

int CDlgMissionRows::RowAt(POINT pt) const {
    RECT rc{};
    m_staArea.GetWindowRect(&rc);
    // The right and bottom edges lie outside. The height test guards the division below; with a
    // height of 20, a press 45 pixels down falls in row 2.
    if (pt.x < rc.left || pt.x >= rc.right || pt.y < rc.top || pt.y >= rc.bottom || m_nRowHeight <= 0) return -1;
    // A press below the sixteenth row lies past the page.
    const int nRow = (pt.y - rc.top) / m_nRowHeight;
    return nRow < ROWS ? nRow : -1;
}

// Ignores -1, so callers can pass the result of RowAt or a failed search straight in. The row is
// marked even if no mission stands there, but the command then isn't posted. The command carries
// the low 16 bits of the key.
void CDlgMissionRows::SelectRow(int nRow) {
    if (nRow < 0) return;
    m_nSelect = nRow;
    const CMissionManager::CListEntry* pEntry =
        GetMissionManager()->GetListEntry(m_nPage * ROWS + nRow, m_bRunning != FALSE);
    if (pEntry) PostCmd(SelectCmd(), pEntry->dwKey & 0xffff);
}

// The base paints first and the rows go on top of it.
BOOL CDlgMissionRows::Show() {
    const BOOL bShown = CKvDialog::Show();
    const POINT corner = AreaCorner();
    const char* pszAni = mission_lists::ControlAniFile(*this);
    CGameMap* pMap = GetGameMap();
    for (size_t i = 0; i < m_vecRow.size(); ++i) {
        const MissionRow& row = m_vecRow[i];
        const int y = corner.y + static_cast<int>(i) * m_nRowHeight;
        // The selection bar wins over the grey one, so a greyed mission looks like any other
        // selected row.
        if (static_cast<int>(i) == m_nSelect)
            platform::gui::DrawPicture(pszAni, "Instance_BlueBarPic", 0, corner.x, y);
        else if (row.bGrey)
            platform::gui::DrawPicture(pszAni, "Instance_GrayBarPic", 0, corner.x, y);
        if (!row.bEmpty) {
            CMyBitmap::ShowString(corner.x, y, mission_lists::kWhite, row.strKey.c_str());
            CMyBitmap::ShowString(corner.x + m_nColName, y, mission_lists::kWhite, row.strName.c_str());
            CMyBitmap::ShowString(corner.x + m_nColLimit, y, row.dwLimitColour, row.strLimit.c_str());
            CMyBitmap::ShowString(corner.x + m_nColTime, y, mission_lists::kWhite, row.strTime.c_str());
            CMyBitmap::ShowString(corner.x + m_nColState, y, row.dwStateColour, row.strState.c_str());
        }
        // The marks take map background coordinates, so the row's screen position is converted by
        // way of the world. Without a map the texts are still drawn, but no marks.
        if (pMap) {
            int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
            pMap->Screen2World(corner.x, y, &nWorldX, &nWorldY);
            pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
            m_objMark[i].Show(nBgX, nBgY);
        }
    }
    return bShown;
}

// --- the missions open for sign-up -------------------------------------------------------

CDlgVipMission::CDlgVipMission() : CDlgMissionRows(IDD, IDC_AREA, FALSE) {}

void CDlgVipMission::DoDataExchange(CDataExchange* pDX) {
    CDlgMissionRows::DoDataExchange(pDX);
    // The markers' ids must run on without a gap from IDC_MARKER0, one for each row.
    for (int i = 0; i < ROWS; ++i) DDX_Control(pDX, IDC_MARKER0 + i, m_imgMarker[i]);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_RUNNING, m_btnRunning);
    DDX_Control(pDX, IDC_AGAIN, m_btnAgain);
    DDX_Control(pDX, IDC_SEATS, m_btnSeats);
    DDX_Control(pDX, IDC_GIVE_UP, m_btnGiveUp);
    DDX_Control(pDX, IDC_NOTICE, m_staNotice);
    DDX_Control(pDX, IDC_SIGNED_NAME, m_staSignedName);
}

void CDlgVipMission::MessageMap() {
    CDlgMissionRows::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] {
        ShowWindow(SW_HIDE);
        PostCmd(mission_lists::kCmdPanelsAway, 0);
    });
    PushMsgMap(WM_COMMAND, IDC_RUNNING, [] { PostCmd(mission_lists::kCmdRunningList, 0); });
    PushMsgMap(WM_COMMAND, IDC_SEATS, [] { PostCmd(mission_lists::kCmdSeats, 0); });
    // Posts the command for the marked row once more; without a selection the button does nothing.
    PushMsgMap(WM_COMMAND, IDC_AGAIN, [this] {
        if (m_nSelect >= 0) SelectRow(m_nSelect);
    });
    // Asks first: kCmdGiveUp travels in the confirmation's data as the command for OK. The list
    // stays open meanwhile.
    PushMsgMap(WM_COMMAND, IDC_GIVE_UP, [] {
        CMyData data;
        data["strTextCFM"].SetString(GameText(280230));
        data["PostCmdOkIdCFM"].SetInt(mission_lists::kCmdGiveUp);
        data["subconfirmTypeCFM"].SetInt(mission_lists::kConfirmKindCmd);
        PostCmdData1128(data, mission_lists::kConfirmKindData);
    });
}

BOOL CDlgVipMission::OnInitDialog() {
    CDlgMissionRows::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnClose, &m_btnRunning, &m_btnAgain, &m_btnSeats,
                                                       &m_btnGiveUp, &m_staNotice, &m_staSignedName})
        AddCtrl(p, 1);
    char szTip[256] = "";
    // The tip is written once, with the VIP level the hero has when the dialog is set up, and
    // shared by all markers.
    FormatGameText(szTip, sizeof szTip, GameText(280003), {static_cast<unsigned>(g_objHero.GetVipInfo().dwLevel)});
    for (CKvImage& marker : m_imgMarker) {
        AddCtrl(&marker, 1);
        marker.ShowWindow(SW_HIDE);
        marker.SetTipShow(szTip);
    }
    return TRUE;
}

LRESULT CDlgVipMission::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            ResetPage();
            UpdateSignUpControls();
            GetMissionManager()->SendListQuery(false);
            // Starts the interval at this query, so Show doesn't send a second one straight away.
            m_dwLastQuery = timeGetTime();
        }
    }
    return CDlgMissionRows::WindowProc(message, wParam, lParam);
}

void CDlgVipMission::FillState(int nRow, const CMissionManager::CListEntry& entry,
                               const platform::data::CMissionTypeInfo& type, MissionRow& row) {
    CKvImage& marker = m_imgMarker[nRow];
    // The marker belongs to the row, not to the mission, and may still be showing for the entry
    // that stood here before.
    marker.ShowWindow(SW_HIDE);
    // Status 4 replaces the count with a text and greys the row whatever the hero's level; the
    // early return leaves the marker hidden.
    if (entry.usStatus == 4) {
        row.strState = GameText(280089);
        row.dwStateColour = mission_lists::kRed;
        row.bGrey = TRUE;
        return;
    }
    const int nNeed = type.nMinCount;
    const BOOL bFull = entry.usCount >= nNeed;
    // The count is capped at the need: 25 signed up for a mission of 20 read "20/20".
    row.strState = mission_lists::Fraction(bFull ? nNeed : static_cast<int>(entry.usCount), nNeed);
    // A full mission gets the marker and stays white for a hero whose VIP level is enough; for
    // others its count turns red.
    if (bFull && GetMissionManager()->IsVipLevelEnough()) {
        marker.ShowWindow(SW_SHOW);
        marker.AddFgEffect("VIP_signup1");
        row.dwStateColour = mission_lists::kWhite;
    } else {
        row.dwStateColour = bFull ? mission_lists::kRed : mission_lists::kWhite;
    }
}

BOOL CDlgVipMission::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        // The message's point is in screen coordinates, as is the rectangle RowAt compares it
        // with. A press on a row ends here and doesn't reach the base.
        const int nRow = RowAt(pMsg->pt);
        if (nRow >= 0) {
            SelectRow(nRow);
            return TRUE;
        }
    }
    return CDlgMissionRows::PreTranslateMessage(pMsg);
}

BOOL CDlgVipMission::Show() {
    // The list asks the server again every few seconds while it shows.
    if (IsWindowVisible() && timeGetTime() - m_dwLastQuery >= mission_lists::kQueryMs) {
        GetMissionManager()->SendListQuery(false);
        // The unsigned difference tested above stays right when timeGetTime wraps around to 0.
        m_dwLastQuery = timeGetTime();
    }
    return CDlgMissionRows::Show();
}

// Keeps an existing selection and posts it again. Otherwise it searches the current page for the
// first suitable mission whose count differs from its need, then the first suitable one, then the
// first of the rest. With row 0 unsuitable, row 1 suitable at 20/20 and row 2 suitable at 5/20 it
// takes row 2. On a page without known missions the result is -1 and SelectRow does nothing.
void CDlgVipMission::AutoSelect() {
    if (m_nSelect >= 0) {
        SelectRow(m_nSelect);
        return;
    }
    const CMissionManager* pMgr = GetMissionManager();
    int nFirstSuitable = -1, nFirstOther = -1;
    for (int i = 0; i < ROWS; ++i) {
        const CMissionManager::CListEntry* pEntry = pMgr->GetListEntry(m_nPage * ROWS + i, false);
        if (!pEntry) break;
        const platform::data::CMissionTypeInfo* pType = mission_lists::TypeRecord(pEntry->dwType);
        if (!pType) continue;
        if (!mission_lists::Suits(*pType)) {
            if (nFirstOther < 0) nFirstOther = i;
            continue;
        }
        if (pEntry->usCount != pType->nMinCount) {
            SelectRow(i);
            return;
        }
        if (nFirstSuitable < 0) nFirstSuitable = i;
    }
    SelectRow(nFirstSuitable >= 0 ? nFirstSuitable : nFirstOther);
}

// The sign-up decides whether the five controls show. The name needs the mission in the manager's
// sign-up list as well and stays blank while the entry or its type is not there.
void CDlgVipMission::UpdateSignUpControls() {
    const CMissionManager* pMgr = GetMissionManager();
    const BOOL bSigned = pMgr->IsTeleportReady();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnGiveUp, &m_staSignedName, &m_staNotice, &m_btnSeats,
                                                       &m_btnAgain})
        p->ShowWindow(bSigned ? SW_SHOW : SW_HIDE);
    const CMissionManager::CListEntry* pEntry = pMgr->FindListEntry(static_cast<DWORD>(pMgr->GetTeleportKey()), false);
    const platform::data::CMissionTypeInfo* pType = pEntry ? mission_lists::TypeRecord(pEntry->dwType) : nullptr;
    m_staSignedName.SetWindowTextA(pType ? pType->strName.c_str() : "");
}

// --- the missions under way ------------------------------------------------------------

CDlgMissionList::CDlgMissionList() : CDlgMissionRows(IDD, IDC_AREA, TRUE) {}

void CDlgMissionList::DoDataExchange(CDataExchange* pDX) {
    CDlgMissionRows::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_OPEN, m_btnOpen);
}

void CDlgMissionList::MessageMap() {
    CDlgMissionRows::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] {
        ShowWindow(SW_HIDE);
        PostCmd(mission_lists::kCmdPanelsAway, 0);
    });
    // Just posts the command for the other list; this window doesn't hide itself here.
    PushMsgMap(WM_COMMAND, IDC_OPEN, [] { PostCmd(mission_lists::kCmdOpenList, 0); });
}

BOOL CDlgMissionList::OnInitDialog() {
    CDlgMissionRows::OnInitDialog();
    AddCtrl(&m_btnClose, 1);
    AddCtrl(&m_btnOpen, 1);
    return TRUE;
}

LRESULT CDlgMissionList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        ResetPage();
        // The running missions are asked for once per showing; this list has no repeat timer like
        // the sign-up list.
        GetMissionManager()->SendListQuery(true);
    }
    return CDlgMissionRows::WindowProc(message, wParam, lParam);
}

// Sets the text alone, so the row keeps its default state colour. An unknown status leaves the
// column blank.
void CDlgMissionList::FillState(int, const CMissionManager::CListEntry& entry, const platform::data::CMissionTypeInfo&,
                                MissionRow& row) {
    switch (entry.usStatus) {
        case 1: row.strState = GameText(280010); break;
        case 2: row.strState = GameText(280008); break;
        case 3: row.strState = GameText(280009); break;
        case 4: row.strState = GameText(280089); break;
        default: break;
    }
}

BOOL CDlgMissionList::PreTranslateMessage(MSG* pMsg) {
    // The press goes on to the base after it picked a row.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) SelectRow(RowAt(pMsg->pt));
    return CDlgMissionRows::PreTranslateMessage(pMsg);
}
