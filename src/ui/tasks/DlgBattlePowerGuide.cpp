/*
 * Runs a two-state panel with SetView as its hub: it stores mode and row, lets RebuildLayout
 * decide which controls are visible, then loads the row's lines through FetchLines and turns on
 * the paging controls. Detail presses, the back button and both paging handlers go through it.
 * Show reads the same row, page and line list on each frame and draws the slice that belongs to
 * the page. The related, legion and totem handlers post commands chosen by the current state,
 * after a membership check where one applies.
 */
#include "ui/tasks/DlgBattlePowerGuide.h"

#include <strings.h>

#include <algorithm>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "chat/ChatText.h"
#include "hero/Hero.h"
#include "platform/data/ClientData.h"
#include "platform/ui/Messages.h"
#include "social/SyndicateManager.h"

namespace battle_power_guide {

// The row arrays share one index, 0 to 9, so a new or moved row has to change in all of them. The
// ids can't be computed from a base: row 7 breaks the run with 3261, 3048 and text 161366.
constexpr int kRowStatic[CDlgBattlePowerGuide::ROWS] = {3249, 3250, 3251, 3252, 3253, 3254, 3255, 3261, 3256, 3257};
constexpr int kDetailButton[CDlgBattlePowerGuide::ROWS] = {1528, 1529, 1530, 1531, 1532, 1533, 1534, 3048, 1535, 1536};
constexpr DWORD kRowText[CDlgBattlePowerGuide::ROWS] = {161322, 161323, 161324, 161325, 161326,
                                                        161327, 161328, 161366, 161329, 161330};
// The skin of the related-function button on each source's page ("null": hidden).
const char* const kRowSkin[CDlgBattlePowerGuide::ROWS] = {
    "bat_armattributeBtn", "bat_leavepetbtn", "bat_counsellorpetbtn", "null", "bat_chevaliBtn",
    "bat_familyinfoBtn",   "bat_corpsinfobtn", "null",                "null", "null"};
constexpr char kOverviewSkin[] = "bat_assessbtn";
constexpr DWORD kHeaderColour = 0xAA9648, kRowColour = 0xFFB400;
constexpr DWORD kCmdShowText = 1197;
constexpr int kMaxLineBytes = 255;

// Null, empty and "null" in any letter case all mean that the row has no button to show.
bool IsHiddenSkin(const char* pszSkin) { return !pszSkin || !pszSkin[0] || strcasecmp(pszSkin, "null") == 0; }

void ShowIf(CJxBaseWindow& wnd, bool bShow) { wnd.ShowWindow(bShow ? SW_SHOW : SW_HIDE); }

// A text that yields 0 counts as unset and gets the default, so a setting of 0 can't be expressed.
// Negative values pass through.
int NumberOr(DWORD idText, int nDefault) {
    const int n = GameTextNumber(idText);
    return n != 0 ? n : nDefault;
}

// True also means that the manager is not null, which lets callers use GetSynMgr() afterwards
// without a check of their own.
bool InSyndicate() {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    return pSyn && pSyn->GetSynId() != 0;
}

}  // namespace battle_power_guide

void CDlgBattlePowerGuide::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HEADER1, m_staHeader[0]);
    DDX_Control(pDX, IDC_HEADER2, m_staHeader[1]);
    DDX_Control(pDX, IDC_HEADER3, m_staHeader[2]);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, battle_power_guide::kRowStatic[i], m_staRow[i]);
        DDX_Control(pDX, battle_power_guide::kDetailButton[i], m_btnDetail[i]);
    }
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_BACK, m_btnBack);
    DDX_Control(pDX, IDC_PAGE_UP, m_btnPageUp);
    DDX_Control(pDX, IDC_PAGE_DOWN, m_btnPageDown);
    DDX_Control(pDX, IDC_PAGE_TEXT, m_staPageText);
    DDX_Control(pDX, IDC_LINES, m_staLines);
    DDX_Control(pDX, IDC_TOTEM, m_btnTotem);
    DDX_Control(pDX, IDC_LEGION_DETAIL, m_btnLegionDetail);
    DDX_Control(pDX, IDC_DONATE, m_btnDonate);
    DDX_Control(pDX, IDC_RELATED, m_btnRelated);
}

void CDlgBattlePowerGuide::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
    PushMsgMap(WM_COMMAND, IDC_BACK, [this] { SetView(MODE_OVERVIEW, -1); });
    PushMsgMap(WM_COMMAND, IDC_PAGE_UP, &CDlgBattlePowerGuide::PageUp);
    PushMsgMap(WM_COMMAND, IDC_PAGE_DOWN, &CDlgBattlePowerGuide::PageDown);
    PushMsgMap(WM_COMMAND, IDC_RELATED, &CDlgBattlePowerGuide::OnRelated);
    PushMsgMap(WM_COMMAND, IDC_LEGION_DETAIL, &CDlgBattlePowerGuide::OnLegionDetail);
    PushMsgMap(WM_COMMAND, IDC_TOTEM, &CDlgBattlePowerGuide::OnTotem);
    // "立即捐献" opens the nobility donation, as the nobility row does.
    PushMsgMap(WM_COMMAND, IDC_DONATE, [] { PostCmd(500, 0); });
    // The detail buttons act on their press (PreTranslateMessage).
    for (int nId : battle_power_guide::kDetailButton) PushMsgMap(WM_COMMAND, static_cast<UINT>(nId), [] {});
}

BOOL CDlgBattlePowerGuide::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle, TRUE);
    for (CKvStatic& header : m_staHeader) AddCtrl(&header, TRUE);
    for (int i = 0; i < ROWS; ++i) {
        AddCtrl(&m_staRow[i], TRUE);
        AddCtrl(&m_btnDetail[i], TRUE);
    }
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnClose, &m_btnHelp, &m_btnBack, &m_btnPageUp,
                                                          &m_btnPageDown, &m_staPageText, &m_staLines, &m_btnTotem,
                                                          &m_btnLegionDetail, &m_btnDonate, &m_btnRelated})
        AddCtrl(pCtrl, TRUE);
    m_staTitle.SetWindowTextA(GameText(161318));
    for (int i = 0; i < 3; ++i) {
        // Only the middle header, index 1, takes the colour of the rows.
        m_staHeader[i].SetFontColor(i == 1 ? battle_power_guide::kRowColour : battle_power_guide::kHeaderColour);
        m_staHeader[i].SetWindowTextA(GameText(161319 + static_cast<DWORD>(i)));
    }
    for (int i = 0; i < ROWS; ++i) {
        m_staRow[i].SetFontColor(battle_power_guide::kRowColour);
        m_staRow[i].SetWindowTextA(GameText(battle_power_guide::kRowText[i]));
    }
    // NumberOr turns 0 into 15 and the next line does the same for negatives, so the page size, a
    // divisor in GetPageCount, is positive from here on.
    m_nLinesPerPage = battle_power_guide::NumberOr(161331, 15);
    if (m_nLinesPerPage < 0) m_nLinesPerPage = 15;
    RebuildLayout();
    return TRUE;
}

void CDlgBattlePowerGuide::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (!bShow) return;
    m_nPage = 0;
    // The code names two controls the template lacks and hides them at every showing.
    for (int nId : {IDC_SPARE1, IDC_SPARE2})
        if (CJxCtrl* pCtrl = GetCtrl(nId)) pCtrl->ShowWindow(SW_HIDE);
}

// The list is emptied first, so a missing data manager or row -1 leaves no lines of the previous
// row behind.
BOOL CDlgBattlePowerGuide::FetchLines() {
    m_vecLine.clear();
    IClientDataMgr* pData = QueryClientDataMgr();
    if (!pData || m_nRow < 0) return FALSE;
    int nFlag = 1;
    // The legion row picks its lines by the low byte of the syndicate type: a type of 0x0102 asks
    // with 2, and no manager asks with 0. Other rows ask with 1.
    if (m_nRow == ROW_LEGION) {
        CSyndicateManager* pSyn = g_objHero.GetSynMgr();
        nFlag = pSyn ? (pSyn->GetSynType() & 0xff) : 0;
    }
    return pData->GetTable38()->GetLines(m_nRow, m_vecLine, nFlag);
}

int CDlgBattlePowerGuide::GetPageCount() const {
    if (m_nLinesPerPage <= 0) return 0;
    // Rounds up: at 15 lines a page, 31 lines give (31 + 14) / 15 = 3 pages, 30 give 2 and none
    // give 0.
    return (static_cast<int>(m_vecLine.size()) + m_nLinesPerPage - 1) / m_nLinesPerPage;
}

// Arguments out of range leave the state untouched. Row -1 is accepted in both modes; in detail
// mode it gives a page without lines, since FetchLines refuses it.
void CDlgBattlePowerGuide::SetView(int nMode, int nRow) {
    if (nMode != MODE_OVERVIEW && nMode != MODE_DETAIL) return;
    if (nRow < -1 || nRow >= ROWS) return;
    // Compared before m_nRow is overwritten: a change of row starts at its first page, while the
    // paging handlers pass the same row and keep the page they have just set.
    if (nRow != m_nRow) m_nPage = 0;
    m_nMode = nMode;
    m_nRow = nRow;
    // Needs the mode, row and page stored above. It hides both page buttons and blanks the page
    // text, so the early returns below leave no paging controls on show.
    RebuildLayout();
    if (nMode != MODE_DETAIL) {
        m_vecLine.clear();
        return;
    }
    if (!FetchLines()) return;
    const int nPages = GetPageCount();
    // m_nPage counts from 0 and the display from 1: on the middle one of three pages it is 1, both
    // buttons show and the text reads "2/3".
    ShowIf(m_btnPageUp, m_nPage + 1 > 1);
    ShowIf(m_btnPageDown, m_nPage + 1 < nPages);
    if (nPages > 1) {
        char szPage[32] = "";
        FormatGameText(szPage, sizeof szPage, "%d/%d", {m_nPage + 1, nPages});
        m_staPageText.SetWindowTextA(szPage);
    }
}

// Works from m_nMode, m_nRow and m_nPage alone. The page buttons stay hidden here because the page
// count is known only once SetView has fetched the lines.
void CDlgBattlePowerGuide::RebuildLayout() {
    m_staPageText.SetWindowTextA("");
    const bool bOverview = m_nMode == MODE_OVERVIEW;
    for (int i = 0; i < ROWS; ++i) {
        ShowIf(m_staRow[i], bOverview);
        ShowIf(m_btnDetail[i], bOverview);
    }
    for (CKvStatic& header : m_staHeader) ShowIf(header, bOverview);
    ShowIf(m_staLines, !bOverview);
    ShowIf(m_btnBack, !bOverview);
    for (CJxBaseWindow* pWnd :
         std::initializer_list<CJxBaseWindow*>{&m_btnPageDown, &m_btnPageUp, &m_btnTotem, &m_btnLegionDetail, &m_btnDonate})
        pWnd->ShowWindow(SW_HIDE);
    if (bOverview) {
        m_btnRelated.SetBackGroundAni(battle_power_guide::kOverviewSkin);
        m_btnRelated.ShowWindow(SW_SHOW);
    } else if (m_nRow >= 0 && m_nRow < ROWS) {
        const char* pszSkin = battle_power_guide::kRowSkin[m_nRow];
        if (battle_power_guide::IsHiddenSkin(pszSkin)) {
            m_btnRelated.ShowWindow(SW_HIDE);
        } else {
            m_btnRelated.SetBackGroundAni(pszSkin);
            m_btnRelated.ShowWindow(SW_SHOW);
        }
    } else {
        // A detail page of no source has nothing to open.
        m_btnRelated.ShowWindow(SW_HIDE);
    }
    // These extra buttons belong to the first page; paging down comes through here again and
    // leaves them hidden.
    if (!bOverview && m_nPage == 0) {
        if (m_nRow == ROW_LEGION) {
            m_btnTotem.ShowWindow(SW_SHOW);
            m_btnLegionDetail.ShowWindow(SW_SHOW);
        } else if (m_nRow == ROW_NOBILITY) {
            m_btnDonate.ShowWindow(SW_SHOW);
        }
    }
    for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{&m_btnTotem, &m_btnBack, &m_btnRelated})
        pWnd->SetCurFrame(0);
    for (CKvButton& btn : m_btnDetail) btn.SetCurFrame(0);
}

// Fetches first so that the limit is tested against the current lines. With 3 pages m_nPage stops
// at 2.
void CDlgBattlePowerGuide::PageDown() {
    FetchLines();
    if (m_nPage + 1 < GetPageCount()) ++m_nPage;
    SetView(m_nMode, m_nRow);
}

void CDlgBattlePowerGuide::PageUp() {
    if (m_nPage > 0) --m_nPage;
    SetView(m_nMode, m_nRow);
}

// Matches the press against the visible detail buttons, then hands the message to the base class
// whether or not one was hit.
BOOL CDlgBattlePowerGuide::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        for (int i = 0; i < ROWS; ++i) {
            CKvButton& btn = m_btnDetail[i];
            if (!btn.IsWindowVisible()) continue;
            RECT rc{};
            btn.GetWindowRect(&rc);
            const POINT pt = pMsg->pt;
            // Left and top edges are inside, right and bottom outside: a button from 40 to 140
            // takes x 40 to 139, so two that touch never both match.
            if (pt.x < rc.left || pt.x >= rc.right || pt.y < rc.top || pt.y >= rc.bottom) continue;
            // Reset by hand, as SetView keeps the page when it is given the row it already has.
            m_nPage = 0;
            SetView(MODE_DETAIL, i);
            break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBattlePowerGuide::OnRelated() {
    // Asks for the guide to be shown after the command, so it stays up; the refusals below post
    // their text without this.
    auto post = [this](DWORD dwCmd, DWORD dwData) {
        PostCmd(dwCmd, dwData);
        ShowWindow(SW_SHOW);
    };
    if (m_nMode == MODE_OVERVIEW) {
        post(205, 0x10001);
        return;
    }
    // The cases are the rows with a skin in kRowSkin. Rows 3, 7, 8 and 9 hold "null" there and end
    // in the default.
    switch (m_nRow) {
    case 0: post(649, 0); break;
    case 1: post(650, 0); break;
    case 2: post(1467, 0); break;
    case ROW_NOBILITY: post(500, 0); break;
    case ROW_FAMILY:
        if (g_objHero.GetSynInfo().idSyn != 0)
            post(651, 0);
        else
            PostCmd(battle_power_guide::kCmdShowText, 161369);
        break;
    case ROW_LEGION:
        if (battle_power_guide::InSyndicate()) {
            g_objHero.GetSynMgr()->SendAction9841();
            post(1834, 0);
        } else {
            PostCmd(battle_power_guide::kCmdShowText, 161332);
        }
        break;
    default: break;
    }
}

void CDlgBattlePowerGuide::OnLegionDetail() {
    if (!battle_power_guide::InSyndicate()) {
        PostCmd(battle_power_guide::kCmdShowText, 161333);
        return;
    }
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    // Emptied before the request is sent and command 460 posted, so no members of an earlier list
    // remain when those are handled.
    pSyn->ClearMemberList();
    pSyn->SendSynAction(1, 0);
    PostCmd(460, 1);
    ShowWindow(SW_HIDE);
}

// Without a syndicate the hero gets a text and the guide stays open; otherwise it hides once the
// command is posted.
void CDlgBattlePowerGuide::OnTotem() {
    if (!battle_power_guide::InSyndicate()) {
        PostCmd(battle_power_guide::kCmdShowText, 161334);
        return;
    }
    PostCmd(1421, 0);
    ShowWindow(SW_HIDE);
}

BOOL CDlgBattlePowerGuide::Show() {
    const BOOL bShown = CKvDialog::Show();
    // Emptied before the early return, so frames without detail lines report none.
    m_vecDrawn.clear();
    if (!bShown || m_nMode != MODE_DETAIL || m_nRow < 0 || m_nRow >= ROWS || m_nLinesPerPage <= 0) return bShown;
    const int nSize = battle_power_guide::NumberOr(127480, 14);
    const int nGap = battle_power_guide::NumberOr(127481, 3);
    RECT rc{};
    m_staLines.GetWindowRect(&rc);
    // At 15 lines a page, m_nPage 2 covers indexes 30 to 44, cut to the list's size. If the list
    // ends before nFirst, the loop doesn't run.
    const size_t nFirst = static_cast<size_t>(m_nPage) * static_cast<size_t>(m_nLinesPerPage);
    const size_t nEnd = std::min(nFirst + static_cast<size_t>(m_nLinesPerPage), m_vecLine.size());
    const char* pszFont = GameText(50000);
    int y = rc.top;
    for (size_t i = nFirst; i < nEnd; ++i) {
        // Drawing uses a local buffer of 255 bytes and a terminator, and m_vecDrawn records that
        // copy, not the table's line.
        char szLine[battle_power_guide::kMaxLineBytes + 1] = "";
        SafeStrCopy(szLine, sizeof szLine, m_vecLine[i].c_str());
        ShowColorCodedString(rc.left, y, szLine, pszFont, nSize);
        m_vecDrawn.push_back(szLine);
        // With the defaults 14 and 3, lines start at top, top + 17, top + 34 and so on.
        y += nSize + nGap;
    }
    return bShown;
}
