/*
 * Fills, lays out and pages two windows, one from the training-ground manager's current page of
 * players, the other from condition lines its owner adds. In the member list a page turn only asks
 * the manager for new data, and Refresh later copies that into the row controls and finishes with
 * RefreshMarks, which places and colours them. In the condition list FormatCondition turns raw
 * parameters into text with a met flag, BuildDrawnLines wraps the text, and both the page count
 * and the drawing work from the wrapped result. Both windows reset their state through
 * WM_SHOWWINDOW, so the order of filling and showing matters.
 */
#include "ui/activities/DlgTrainingGround.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/ServerClock.h"
#include "chat/ChatText.h"
#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "role/Dummy.h"
#include "role/GamePlayerSet.h"
#include "social/SocialManagers.h"
#include "views/BattlePowerManager.h"
#include "views/TrainingGroundMgr.h"

namespace training_ground {

constexpr DWORD kTextPower = 127712;
constexpr DWORD kTextTotal = 127713;
constexpr DWORD kCmdPickName = 697;
constexpr DWORD kCmdTeleportAsk = 699;
constexpr DWORD kHeroColour = 0x00ff00;
constexpr DWORD kSelectedColour = 0xffffff;
constexpr DWORD kMemberColour = 0xc69608;
constexpr int kSelectedExtra = 10;

// The page count is never below 1, so an empty ground still reads "1/1". With ten rows, 10 players
// give 9 / 10 + 1 = 1 page and 11 give 10 / 10 + 1 = 2.
int Pages(int nTotal) { return std::max(0, nTotal - 1) / CDlgTrainingMembers::ROWS + 1; }

// Whole days from a date (years since 2000 x 10000 + month x 100 + day) to
// the server's date; FALSE when either cannot be read.
BOOL DaysSince(int nDate, int& nDays) {
    const std::tm* pNow = GetServerTm();
    // Zero or a negative number counts as no date, so a condition on it makes no line at all.
    if (!pNow || nDate <= 0) return FALSE;
    std::tm from{};
    // tm_year counts from 1900 and tm_mon from 0. For 240315 this gives year 100 + 24 = 124, month
    // 2403 % 100 - 1 = 2 and day 15, which is 15 March 2024.
    from.tm_year = 100 + nDate / 10000;
    from.tm_mon = nDate / 100 % 100 - 1;
    from.tm_mday = nDate % 100;
    // Only year, month and day are copied, so both times are midnight and the difference is a
    // whole number of days whatever the hour. timegm reads both as UTC, which keeps local daylight
    // saving from making a day shorter or longer. A date after the server's gives a negative
    // count.
    std::tm to{};
    to.tm_year = pNow->tm_year;
    to.tm_mon = pNow->tm_mon;
    to.tm_mday = pNow->tm_mday;
    const time_t tFrom = timegm(&from), tTo = timegm(&to);
    if (tFrom == static_cast<time_t>(-1) || tTo == static_cast<time_t>(-1)) return FALSE;
    nDays = static_cast<int>((tTo - tFrom) / 86400);
    return TRUE;
}

// Text 127500 or 127501 with the number, empty for 0.
std::string Bound(DWORD idText, int n) {
    // Zero stands for an open end, as in Within, so the finished sentence leaves that limit out.
    if (n == 0) return std::string();
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), {n});
    return szText;
}

// Both limits are inclusive and a zero limit is not tested: (7, 30) accepts 7 to 30, (7, 0)
// accepts 7 and above, and (0, 0) accepts everything.
bool Within(int v, int nMin, int nMax) { return (nMin == 0 || v >= nMin) && (nMax == 0 || v <= nMax); }

}  // namespace training_ground

namespace tg = training_ground;

// --- member list (680) -------------------------------------------------------

int CDlgTrainingMembers::CtrlId(int nRow, int nColumn) {
    // The ids are not one even run. Rows 0 to 7 take five each from 3235, so row 2's name is 3235
    // + 10 + 1 = 3246 and row 7 ends at 3274. The next ids belong to the total and page controls,
    // so rows 8 and 9 start at 3285 and 3290. The backgrounds have their own run from 3298.
    if (nColumn == COL_BACK) return 3298 + nRow;
    if (nRow < 8) return 3235 + 5 * nRow + (nColumn - COL_PORTRAIT);
    return (nRow == 8 ? 3285 : 3290) + (nColumn - COL_PORTRAIT);
}

void CDlgTrainingMembers::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CAPTION, m_staCaption);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_TOTAL, m_staTotal);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    for (int r = 0; r < ROWS; ++r) {
        DDX_Control(pDX, CtrlId(r, COL_BACK), m_imgBack[r]);
        DDX_Control(pDX, CtrlId(r, COL_PORTRAIT), m_imgPortrait[r]);
        DDX_Control(pDX, CtrlId(r, COL_NAME), m_staName[r]);
        DDX_Control(pDX, CtrlId(r, COL_POWER), m_staPower[r]);
        DDX_Control(pDX, CtrlId(r, COL_VIEW), m_btnView[r]);
        DDX_Control(pDX, CtrlId(r, COL_TELEPORT), m_btnTeleport[r]);
    }
}

void CDlgTrainingMembers::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] { TurnPage(-1); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] { TurnPage(1); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    // The handlers run long after this loop has ended, so each lambda takes its own copy of r; a
    // reference would dangle.
    for (int r = 0; r < ROWS; ++r) {
        PushMsgMap(WM_COMMAND, static_cast<UINT>(CtrlId(r, COL_VIEW)), [this, r] { View(r); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(CtrlId(r, COL_TELEPORT)), [this, r] { Teleport(r); });
    }
}

BOOL CDlgTrainingMembers::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staCaption, &m_btnHelp, &m_btnClose, &m_staTotal, &m_staPage,
                                                       &m_btnPrev, &m_btnNext})
        AddCtrl(p, 1);
    for (int r = 0; r < ROWS; ++r) {
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgBack[r], &m_imgPortrait[r], &m_staName[r],
                                                           &m_staPower[r], &m_btnView[r], &m_btnTeleport[r]})
            AddCtrl(p, 1);
        m_imgPortrait[r].SetIconStyle(nullptr, 3, -1, nullptr);
    }
    // The order must match the COL_ values, because m_rcRow0 is indexed by them and RefreshMarks
    // builds its own row array the same way.
    CJxCtrl* const row0[COLUMNS] = {&m_imgBack[0], &m_imgPortrait[0], &m_staName[0],
                                    &m_staPower[0], &m_btnView[0], &m_btnTeleport[0]};
    // The template's row 0, in the dialog's pixels, and its row height.
    for (int c = 0; c < COLUMNS; ++c) {
        RECT rc{};
        row0[c]->GetWindowRect(&rc);
        // The position comes from GetPos and the window rectangle gives only the width and height,
        // as MoveWindow later needs coordinates within the dialog.
        const POINT pos = row0[c]->GetPos();
        m_rcRow0[c] = RECT{pos.x, pos.y, pos.x + (rc.right - rc.left), pos.y + (rc.bottom - rc.top)};
    }
    // The spacing is the distance between the first two backgrounds. It has to be measured here,
    // before RefreshMarks moves any row, or an enlarged row could distort it. The floor of 1 keeps
    // the rows from collapsing onto each other.
    m_nRowHeight = std::max(1, static_cast<int>(m_imgBack[1].GetPos().y - m_rcRow0[COL_BACK].top));
    return TRUE;
}

LRESULT CDlgTrainingMembers::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            Refresh();
        } else {
            // Hiding drops the selection and goes back to the first page, so the next opening
            // starts with the hero's row.
            m_nSelectRow = -1;
            m_nPage = 0;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The hero takes a row on the first page only, which shifts the members there by one: row 3 is
// member 2 on page 0 but member 3 on later pages. The index counts within the page the manager
// holds, not within the whole roster.
int CDlgTrainingMembers::MemberOfRow(int nRow) const {
    if (nRow < 0 || nRow >= ROWS) return -1;
    if (m_nPage == 0) return nRow == 0 ? -1 : nRow - 1;
    return nRow;
}

void CDlgTrainingMembers::Refresh() {
    // Everything is hidden and emptied first, so rows without a member on a short page stay blank
    // instead of keeping the previous page's player.
    for (int r = 0; r < ROWS; ++r) {
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgBack[r], &m_imgPortrait[r], &m_staName[r],
                                                           &m_staPower[r], &m_btnView[r], &m_btnTeleport[r]})
            p->ShowWindow(SW_HIDE);
        m_staName[r].SetWindowTextA("");
        m_staPower[r].SetWindowTextA("");
    }
    m_staTotal.SetWindowTextA("");
    // A refresh also forgets the picked name, so GetPickedName has to be read before the next one.
    m_szPickedName[0] = '\0';
    const CTrainingGroundMgr* pGround = GetTrainingGroundMgr();
    char szText[128] = "";
    for (int r = 0; r < ROWS; ++r) {
        // The hero's row is filled from the hero object and the battle power manager, not from the
        // roster. Its view and teleport buttons stay hidden.
        if (m_nPage == 0 && r == 0) {
            m_imgPortrait[0].SetIcon(nullptr, g_objHero.GetLook(), g_objHero.GetFace(), 1, 0);
            m_staName[0].SetWindowTextA(g_objHero.GetName());
            CBattlePowerManager* pPower = GetBattlePowerManager();
            FormatGameText(szText, sizeof szText, GameText(tg::kTextPower), {pPower ? pPower->GetTotalPower() : 0});
            m_staPower[0].SetWindowTextA(szText);
            for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgBack[0], &m_imgPortrait[0], &m_staName[0], &m_staPower[0]})
                p->ShowWindow(SW_SHOW);
            continue;
        }
        const CTrainingGroundMgr::CMember* pMember = pGround->GetMember(MemberOfRow(r));
        if (!pMember) continue;
        // The member's nPosY goes where the hero's row passes the look, and nPosX where it passes
        // the face.
        m_imgPortrait[r].SetIcon(nullptr, static_cast<DWORD>(pMember->nPosY), static_cast<DWORD>(pMember->nPosX), 1, 0);
        m_staName[r].SetWindowTextA(pMember->strName.c_str());
        FormatGameText(szText, sizeof szText, GameText(tg::kTextPower), {pMember->nValue});
        m_staPower[r].SetWindowTextA(szText);
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgBack[r], &m_imgPortrait[r], &m_staName[r],
                                                           &m_staPower[r], &m_btnView[r], &m_btnTeleport[r]})
            p->ShowWindow(SW_SHOW);
    }
    // The manager's GetMode is the player total here, and TurnPage derives its last page from the
    // same number.
    const int nTotal = pGround->GetMode();
    FormatGameText(szText, sizeof szText, GameText(tg::kTextTotal), {nTotal});
    m_staTotal.SetWindowTextA(szText);
    FormatGameText(szText, sizeof szText, "%d/%d", {m_nPage + 1, tg::Pages(nTotal)});
    m_staPage.SetWindowTextA(szText);
    // Comes last because the colour of the first row depends on the page. It also puts hidden rows
    // in place, so they are ready when shown.
    RefreshMarks();
}

void CDlgTrainingMembers::RefreshMarks() {
    int nTop = 0;
    for (int r = 0; r < ROWS; ++r) {
        const bool bSelected = r == m_nSelectRow;
        const int nExtra = bSelected ? tg::kSelectedExtra : 0;
        CJxCtrl* const row[COLUMNS] = {&m_imgBack[r], &m_imgPortrait[r], &m_staName[r],
                                       &m_staPower[r], &m_btnView[r], &m_btnTeleport[r]};
        for (int c = 0; c < COLUMNS; ++c) {
            // Every position is computed from the stored template row, never from where a control
            // is now, so repeated calls do not add up. Only the background grows with the
            // selection; the other controls keep their height.
            const RECT& rc = m_rcRow0[c];
            const int nHeight = rc.bottom - rc.top + (c == COL_BACK ? nExtra : 0);
            row[c]->MoveWindow(rc.left, rc.top + nTop, rc.right - rc.left, nHeight);
        }
        // The extra height of a selected row pushes down all rows below it. With a row height of
        // 30 and row 2 selected, rows 0 to 2 start at 0, 30 and 60, and row 3 at 100.
        nTop += m_nRowHeight + nExtra;
        m_btnView[r].SetBackGroundAni(bSelected ? "Exesee" : "Exesmallsee");
        m_btnTeleport[r].SetBackGroundAni(bSelected ? "Execarry" : "Exesmallcarry");
        m_imgBack[r].SetBackGroundAni(bSelected ? "Exebignaname" : "NULL");
        const bool bHero = m_nPage == 0 && r == 0;
        // The hero's colour wins over the selection colour, so the hero's row looks selected only
        // by its height and pictures.
        const DWORD dwColour = bHero ? tg::kHeroColour : bSelected ? tg::kSelectedColour : tg::kMemberColour;
        m_staName[r].SetFontColor(dwColour);
        m_staPower[r].SetFontColor(dwColour);
    }
}

void CDlgTrainingMembers::TurnPage(int nDelta) {
    // This is the zero-based form of the count in Pages: 11 players give 10 / 10 = 1 as the last
    // page.
    const int nLast = std::max(0, GetTrainingGroundMgr()->GetMode() - 1) / ROWS;
    if (nDelta > 0 && m_nPage < nLast)
        ++m_nPage;
    else if (nDelta < 0 && m_nPage > 0)
        --m_nPage;
    else
        return;
    // The selection is a row number, not a player, so it would point at someone else on the new
    // page.
    m_nSelectRow = -1;
    // The request counts pages from 1. Nothing is redrawn here; the rows keep the old page until
    // Refresh runs.
    GetTrainingGroundMgr()->SendAction242(m_nPage + 1);
}

void CDlgTrainingMembers::View(int nRow) {
    const CTrainingGroundMgr::CMember* pMember = GetTrainingGroundMgr()->GetMember(MemberOfRow(nRow));
    if (!pMember) return;
    // A player in the local player set can be copied straight into the preview figure. For anyone
    // else a request with the id is sent instead.
    if (GetPlayerSet().GetPlayer(pMember->idUser, FALSE)) {
        if (CDummy* pPreview = CFamilyRankManager::GetPreview()) pPreview->CopyPlayer(pMember->idUser, TRUE, 0, 0);
        return;
    }
    g_objHero.SendAction9837(pMember->idUser);
}

void CDlgTrainingMembers::Teleport(int nRow) {
    const CTrainingGroundMgr::CMember* pMember = GetTrainingGroundMgr()->GetMember(MemberOfRow(nRow));
    if (!pMember) return;
    // The training ground's value set: the main window asks before the teleport.
    if (GetTrainingGroundMgr()->GetValue() != 0)
        PostCmd(tg::kCmdTeleportAsk, pMember->idUser);
    else
        GetTrainingGroundMgr()->SendAction244(static_cast<int>(pMember->idUser));
}

// The visibility test keeps blank rows from reacting to the mouse, since RefreshMarks gives them a
// place as well.
int CDlgTrainingMembers::RowUnderCursor() const {
    for (int r = 0; r < ROWS; ++r)
        if (m_imgBack[r].IsWindowVisible() && const_cast<CKvImage&>(m_imgBack[r]).IsMouseIntersect()) return r;
    return -1;
}

BOOL CDlgTrainingMembers::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && IsWindowVisible()) {
        const int nRow = RowUnderCursor();
        if (pMsg->message == WM_MOUSEMOVE)
            for (int r = 0; r < ROWS; ++r) m_imgBack[r].SetIconStyle(r == nRow ? "Exepitchonnaname" : nullptr, 0, -1, nullptr);
        // The buttons lie within the row, so a press on one must not also select the row or pick
        // the name. The message still goes on to the base class in every case.
        const bool bOnButton = nRow >= 0 && (m_btnView[nRow].IsMouseIntersect() || m_btnTeleport[nRow].IsMouseIntersect());
        if (pMsg->message == WM_LBUTTONDOWN && nRow >= 0 && !bOnButton) {
            m_nSelectRow = nRow;
            RefreshMarks();
        } else if (pMsg->message == WM_LBUTTONDBLCLK && nRow >= 0 && !bOnButton) {
            // The name is read from the control, which also works for the hero's row, where
            // MemberOfRow gives -1.
            PickName(m_staName[nRow].GetWindowTextString().c_str());
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgTrainingMembers::PickName(const char* pszName) {
    // The name is stored before the command is posted because the command carries no name itself;
    // its receiver has to fetch it with GetPickedName.
    SafeStrCopy(m_szPickedName, sizeof m_szPickedName, pszName ? pszName : "");
    if (std::strcmp(m_szPickedName, g_objHero.GetName()) != 0) PostCmd(tg::kCmdPickName, 0);
}

// --- condition list (664) ----------------------------------------------------

BOOL CDlgPagedInfo::FormatCondition(int nKind, const char* pszParam, int v, std::string& strLine, BYTE& ucMet) {
    if (!pszParam || nKind < 1 || nKind > 8) return FALSE;
    int a = 0, b = 0, c = 0;
    char szText[512] = "";
    switch (nKind) {
        // The value is a date and the parameters limit the days passed since. With "7,30", a value
        // of 240301 and a server date of 11 March 2024, 10 days have passed and the condition is
        // met.
        case 1: {
            if (std::sscanf(pszParam, "%d,%d", &a, &b) != 2) return FALSE;
            int nDays = 0;
            if (!tg::DaysSince(v, nDays)) return FALSE;
            ucMet = tg::Within(nDays, a, b) ? 1 : 0;
            // The strings made by Bound are temporaries that live until the end of this statement,
            // so their c_str() pointers hold for the whole call but could not be kept in variables
            // before it.
            FormatGameText(szText, sizeof szText, GameText(127490),
                           {tg::Bound(127500, a).c_str(), tg::Bound(127501, b).c_str(), nDays});
            break;
        }
        case 2:
        case 3: {
            if (std::sscanf(pszParam, "%d,%d", &a, &b) != 2) return FALSE;
            IRoleData* pRoles = RoleDataQuery();
            const platform::data::CMonsterTypeInfo* pType = pRoles ? pRoles->QueryInfo10(static_cast<DWORD>(a)) : nullptr;
            if (!pType) return FALSE;
            ucMet = v >= b ? 1 : 0;
            FormatGameText(szText, sizeof szText, GameText(nKind == 2 ? 127491 : 127492),
                           {pType->strName.c_str(), tg::Bound(127500, b).c_str(), v});
            break;
        }
        case 4:
        case 5:
            if (std::sscanf(pszParam, "%d,%d", &a, &b) != 2) return FALSE;
            // Only the second number decides; the first is just shown in the text.
            ucMet = v >= b ? 1 : 0;
            FormatGameText(szText, sizeof szText, GameText(nKind == 4 ? 127493 : 127494), {a, b, v});
            break;
        // The range check at the top leaves only kinds 6 to 8 for this branch. All three start
        // with an item type: kind 8 tests a range from b to c, while 6 and 7 need at least c and
        // only display b.
        default: {
            if (std::sscanf(pszParam, "%d,%d,%d", &a, &b, &c) != 3) return FALSE;
            CItemTypeData* pItems = GetItemTypeData();
            const char* pszName = pItems ? pItems->GetTypeName(static_cast<DWORD>(a)) : nullptr;
            if (!pszName) return FALSE;
            if (nKind == 8) {
                ucMet = tg::Within(v, b, c) ? 1 : 0;
                FormatGameText(szText, sizeof szText, GameText(127497),
                               {pszName, tg::Bound(127500, b).c_str(), tg::Bound(127501, c).c_str(), v});
            } else {
                ucMet = v >= c ? 1 : 0;
                FormatGameText(szText, sizeof szText, GameText(nKind == 6 ? 127495 : 127496), {pszName, b, c, v});
            }
            break;
        }
    }
    strLine = szText;
    return TRUE;
}

void CDlgPagedInfo::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_ORIGIN, m_staOrigin);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
}

void CDlgPagedInfo::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] { TurnPage(-1); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] { TurnPage(1); });
}

BOOL CDlgPagedInfo::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staOrigin, &m_btnOk, &m_btnPrev, &m_btnNext, &m_staPage})
        AddCtrl(p, 1);
    // atoi gives 0 for text that is not a number; the floor of 1 keeps ResetPages from dividing by
    // zero.
    m_nPerPage = std::max(1, std::atoi(GameText(127508)));
    int nSize = 0, nGap = 0, nWidth = 0;
    // The three numbers are taken together or not at all, so a bad text leaves the defaults of 12,
    // 4 and 200. The size must be positive because BuildDrawnLines divides by it.
    if (std::sscanf(GameText(127502), "%d %d %d", &nSize, &nGap, &nWidth) == 3 && nSize > 0 && nWidth > 0) {
        m_nFontSize = nSize;
        m_nLineGap = std::max(0, nGap);
        m_nWrapWidth = nWidth;
    }
    // The text holds a hexadecimal colour. Its low 24 bits are kept and the top byte is forced to
    // ff: "80ff00" becomes 0xff80ff00. Text that does not parse gives 0xff000000.
    m_dwMetColour = 0xff000000 | (static_cast<DWORD>(std::strtoul(GameText(127504), nullptr, 16)) & 0xffffff);
    m_dwUnmetColour = 0xff000000 | (static_cast<DWORD>(std::strtoul(GameText(127505), nullptr, 16)) & 0xffffff);
    return TRUE;
}

std::vector<CDlgPagedInfo::Line> CDlgPagedInfo::BuildDrawnLines() const {
    std::vector<Line> out;
    // The width in pixels becomes a number of characters: 200 / 12 = 16 with the defaults. The
    // floor of 1 covers a font wider than the whole line.
    const int nChars = std::max(1, m_nWrapWidth / m_nFontSize);
    // The header: text 127506, a line break when it is not empty, text 127507.
    std::vector<std::string> vecPiece;
    if (*GameText(127506)) SplitTextByWidth(GameText(127506), nChars, vecPiece);
    SplitTextByWidth(GameText(127507), nChars, vecPiece);
    // Header pieces carry the met flag, so they are drawn in the met colour.
    for (const std::string& piece : vecPiece) out.push_back({1, piece});
    for (const Line& line : m_vecLine) {
        vecPiece.clear();
        SplitTextByWidth(line.strText.c_str(), nChars, vecPiece);
        // Every piece of a wrapped condition keeps its flag, so the colour does not change halfway
        // through.
        for (const std::string& piece : vecPiece) out.push_back({line.ucMet, piece});
    }
    return out;
}

LRESULT CDlgPagedInfo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // The page count is taken at this moment, so the lines should be added before the
            // window is shown. Hiding throws them away, and the owner has to add them again for
            // the next showing.
            ResetPages();
        } else {
            ClearLines();
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgPagedInfo::ResetPages() {
    m_nPage = 0;
    // Pages count drawn lines, header and wrapped pieces included, not conditions. With 23 drawn
    // lines at ten to a page the last page is 22 / 10 = 2, shown as "1/3" at first.
    const int nLines = static_cast<int>(BuildDrawnLines().size());
    m_nLastPage = nLines > 0 ? (nLines - 1) / m_nPerPage : 0;
    ShowPageControls();
}

void CDlgPagedInfo::ShowPageControls() {
    m_btnPrev.ShowWindow(m_nPage > 0 ? SW_SHOW : SW_HIDE);
    m_btnNext.ShowWindow(m_nPage < m_nLastPage ? SW_SHOW : SW_HIDE);
    char szText[32] = "";
    FormatGameText(szText, sizeof szText, "%d/%d", {m_nPage + 1, m_nLastPage + 1});
    m_staPage.SetWindowTextA(szText);
}

void CDlgPagedInfo::TurnPage(int nDelta) {
    // Clamping keeps the page between 0 and the last one, so a step past either end changes
    // nothing.
    m_nPage = std::max(0, std::min(m_nLastPage, m_nPage + nDelta));
    ShowPageControls();
}

BOOL CDlgPagedInfo::Show() {
    if (!IsWindowVisible()) return FALSE;  // the manager asks hidden windows too
    // The base class goes first, so the text lands on top of the dialog.
    const BOOL bShown = CKvDialog::Show();
    RECT rc{};
    m_staOrigin.GetWindowRect(&rc);
    const char* pszFont = GameText(127503);
    // The lines are wrapped anew on each call, so added lines can appear at once, but m_nLastPage
    // stays as it was until ResetPages.
    const std::vector<Line> vecLine = BuildDrawnLines();
    int y = rc.top;
    // Page 2 at ten lines covers indexes 20 to 29. The size test ends a short last page early, and
    // a list that has shrunk below the page's start draws nothing.
    for (int i = m_nPage * m_nPerPage; i < static_cast<int>(vecLine.size()) && i < (m_nPage + 1) * m_nPerPage; ++i) {
        CMyBitmap::ShowString(rc.left, y, vecLine[i].ucMet ? m_dwMetColour : m_dwUnmetColour, vecLine[i].strText.c_str(),
                              *pszFont ? pszFont : nullptr, m_nFontSize);
        y += m_nFontSize + m_nLineGap;
    }
    return bShown;
}
