/*
 * Draws and drives a paged list dialog over records held by g_objHero, with m_ucMode choosing
 * between the broadcast lists, the board records and the detail records. A tab or page button sets
 * m_ucView, hides the old row buttons and asks the hero for a page; OnPageData later takes over
 * the page number. Show draws rows only while m_dwDataReady is nonzero, reading them through
 * RowEntry, and DrawRows then decides which row buttons are visible. PreTranslateMessage hit-tests
 * clicks against the row statics and those visible buttons, so input depends on the last drawing
 * pass. What a row asks for leaves through PostCmd or a call on the hero.
 */
#include "ui/chat/DlgPigeonQueue.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "chat/ChatText.h"
#include "chat/TalkTools.h"
#include "hero/Hero.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiMessages.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "ui/chat/DlgChatBar.h"

namespace {

constexpr int kQueueChannelSystem = 2005;
constexpr DWORD kQueueRed = 0xff0000;
// The order must match the QUEUE_TAB_ values below: DoDataExchange binds entry i to m_btnTab[i],
// and UncheckTabsBut compares entry i to decide about button i.
constexpr int kQueueTabIds[4] = {CDlgPigeonQueue::IDC_TAB_UPCOMING, CDlgPigeonQueue::IDC_TAB_MINE,
                            CDlgPigeonQueue::IDC_TAB_PUBLISHED, CDlgPigeonQueue::IDC_TAB_MY_PUBLISHED};
enum { QUEUE_TAB_UPCOMING, QUEUE_TAB_MINE, QUEUE_TAB_PUBLISHED, QUEUE_TAB_MY_PUBLISHED };

constexpr DWORD kQueueTextHint = 129337;
constexpr DWORD kQueueTextQueueEmpty = 127054;
constexpr DWORD kQueueTextBoardEmpty = 160024;
constexpr DWORD kQueueTextPublishedEmpty = 142536;
constexpr DWORD kQueueTextMyPublishedEmpty = 142537;
constexpr DWORD kQueueTextBoardTitle = 142100;
constexpr DWORD kQueueTextMyBoardTitle = 127048;
constexpr DWORD kQueueTextDetailTitle = 142102;
constexpr DWORD kQueueTextSender = 127049;
constexpr DWORD kQueueTextAmountUnit = 127050;
constexpr DWORD kQueueTextNoMoney = 127051;
constexpr DWORD kQueueTextBoardNoMoney = 142103;
constexpr DWORD kQueueTextBoardBarred = 142104;
constexpr DWORD kQueueTextGmEntry = 190045;
// This text is not shown: DrawRows reads it as a number that shifts the amount column.
constexpr DWORD kQueueTextAmountShift = 190053;
constexpr DWORD kQueueTextUrgentTip = 160025;
constexpr DWORD kQueueEmptyTextColour = 0xc69608;
// The status bit that makes RequestUrgent refuse a board request with a notice.
constexpr int kQueueStatusBoardBarred = 65;

constexpr DWORD kQueueColourPosition = 0xff02f257;
constexpr DWORD kQueueColourOwn = 0xff6bacfd;
constexpr DWORD kQueueColourSender = 0xfff2a202;
constexpr DWORD kQueueColourAmount = 0xfff11616;
constexpr DWORD kQueueColourText = 0xffffffff;

void QueueRedNotice(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), kQueueChannelSystem, kQueueRed); }

// Tests the rectangle only and ignores visibility, so callers check IsWindowVisible first for
// controls that may be hidden.
bool QueueContains(const CJxBaseWindow& wnd, POINT pt) {
    RECT rc{0, 0, 0, 0};
    wnd.GetWindowRect(&rc);
    return platform::gui::RectContains(rc, pt);
}

}  // namespace

// One entry of the hero's lists as a row shows it.
struct CDlgPigeonQueue::Row {
    // RowEntry fills this struct with brace lists in declaration order, so a field moved or
    // inserted here needs the same change in both of its lambdas.
    DWORD id = 0;
    int nPosition = 0;
    int nAmount = 0;
    DWORD idSender = 0;
    std::string strSender;
    std::string strText;
    bool bQueued = false;  // from the queue list (urgent, report and delete apply)
    // For the published rows of the upcoming view this differs from the row number, because their
    // list starts again at 0.
    int nIndex = 0;        // the index in its list

    bool IsOwn() const {
        // Either match is enough. DrawRows uses this for colour, underline and the name button,
        // but shows the urgent buttons by sender id alone.
        return idSender == g_objHero.GetID() || strSender == g_objHero.GetName();
    }
};

// --- set-up ---------------------------------------------------------------------------------

void CDlgPigeonQueue::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_PAGE_UP, m_btnPageUp);
    DDX_Control(pDX, IDC_PAGE_DOWN, m_btnPageDown);
    DDX_Control(pDX, IDC_SEPARATOR_UP, m_btnSeparatorUp);
    DDX_Control(pDX, IDC_SEPARATOR_DOWN, m_btnSeparatorDown);
    for (int i = 0; i < 4; ++i) DDX_Control(pDX, kQueueTabIds[i], m_btnTab[i]);
    // Row r's control id is the base id plus r, so these ids must stay consecutive for ROWS
    // entries; the delete buttons get theirs from DeleteCtrlId instead.
    for (int r = 0; r < ROWS; ++r) {
        DDX_Control(pDX, IDC_URGENT5 + r, m_btnUrgent5[r]);
        DDX_Control(pDX, IDC_URGENT15 + r, m_btnUrgent15[r]);
        DDX_Control(pDX, IDC_NAME + r, m_btnName[r]);
        DDX_Control(pDX, IDC_REPORT + r, m_btnReport[r]);
        DDX_Control(pDX, DeleteCtrlId(r), m_btnDelete[r]);
    }
    // Each row owns two statics: 2 * r marks the line with position and sender, 2 * r + 1 the line
    // with the words. Drawing and hit tests both rely on this pairing.
    for (int i = 0; i < 2 * ROWS; ++i) DDX_Control(pDX, IDC_ROW_STATIC + i, m_staRow[i]);
    DDX_Control(pDX, IDC_EMPTY, m_staEmpty);
    DDX_Control(pDX, IDC_HINT, m_staHint);
    DDX_Control(pDX, IDC_HEAD_UPCOMING, m_staHeadUpcoming);
    DDX_Control(pDX, IDC_HEAD_MINE, m_staHeadMine);
    DDX_Control(pDX, IDC_HEAD_PUBLISHED, m_staHeadPublished);
    DDX_Control(pDX, IDC_HEAD_MY_PUBLISHED, m_staHeadMyPublished);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
}

// The name, report and delete buttons have no entry here: OnRowPress handles them by position when
// the mouse goes down.
void CDlgPigeonQueue::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] {
        ShowWindow(SW_HIDE);
        if (m_ucMode == MODE_BOARD) PostCmd(264, 0);
    });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
    PushMsgMap(WM_COMMAND, IDC_PAGE_UP, &CDlgPigeonQueue::OnPageUp);
    PushMsgMap(WM_COMMAND, IDC_PAGE_DOWN, &CDlgPigeonQueue::OnPageDown);
    PushMsgMap(WM_COMMAND, IDC_TAB_UPCOMING, &CDlgPigeonQueue::OnTabUpcoming);
    PushMsgMap(WM_COMMAND, IDC_TAB_MINE, &CDlgPigeonQueue::OnTabMine);
    PushMsgMap(WM_COMMAND, IDC_TAB_PUBLISHED, &CDlgPigeonQueue::OnTabPublished);
    PushMsgMap(WM_COMMAND, IDC_TAB_MY_PUBLISHED, &CDlgPigeonQueue::OnTabMyPublished);
    for (int r = 0; r < ROWS; ++r) {
        // The row is captured by value because the handler runs long after this loop has ended.
        PushMsgMap(WM_COMMAND, static_cast<UINT>(IDC_URGENT5 + r), [this, r] { RequestUrgent(r, 5); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(IDC_URGENT15 + r), [this, r] { RequestUrgent(r, 15); });
    }
}

BOOL CDlgPigeonQueue::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The row statics lie under the row buttons.
    for (CKvStatic& sta : m_staRow) {
        AddCtrl(&sta);
        // The statics stay blank and only supply rectangles; DrawRows paints the row texts at
        // their places.
        sta.SetWindowTextA("");
    }
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnClose, &m_btnHelp, &m_btnPageUp, &m_btnPageDown,
                                                          &m_btnSeparatorUp, &m_btnSeparatorDown, &m_staEmpty,
                                                          &m_staHint, &m_staHeadUpcoming, &m_staHeadMine,
                                                          &m_staHeadPublished, &m_staHeadMyPublished, &m_staTitle})
        AddCtrl(pCtrl);
    for (CKvButton& btn : m_btnTab) {
        btn.SetAdjustStatus(TRUE);
        AddCtrl(&btn);
    }
    for (int r = 0; r < ROWS; ++r)
        for (CKvButton* pBtn : {&m_btnUrgent5[r], &m_btnUrgent15[r], &m_btnName[r], &m_btnReport[r], &m_btnDelete[r]})
            AddCtrl(pBtn);
    m_staHint.SetWindowTextA(GameText(kQueueTextHint));
    m_staEmpty.SetWindowTextA(GameText(kQueueTextQueueEmpty));
    return TRUE;
}

// --- what the page shows --------------------------------------------------------------------

bool CDlgPigeonQueue::RowEntry(int nRow, Row& row) const {
    // Maps a row of the current view to a record and copies it into row. When there is no record
    // it returns false and leaves row as it was, so callers must test the result.
    CHero& hero = g_objHero;
    // List 0 holds the queued entries and list 1 the published ones, hence bQueued is true only
    // for list 0.
    auto FromBroadcast = [&](int nIndex, int nList) {
        const CHero::BroadcastRecord* pRecord = hero.GetBroadcast(nIndex, nList);
        if (!pRecord) return false;
        row = Row{pRecord->idBroadcast, pRecord->usPos, pRecord->usData, pRecord->idSender,
                  pRecord->strSender, pRecord->strWords, nList == 0, nIndex};
        return true;
    };
    // Board and detail records keep the position in usValue1, the amount in usValue2 and the
    // sender's id in dwValue.
    auto FromBoard = [&](const CHero::CPigeonRecord* pRecord) {
        if (!pRecord) return false;
        row = Row{pRecord->id, pRecord->usValue1, pRecord->usValue2, pRecord->dwValue,
                  pRecord->strName, pRecord->strWords, true, nRow};
        return true;
    };
    if (m_ucMode == MODE_BOARD) return FromBoard(hero.GetPigeonRecord1(nRow));
    if (m_ucMode == MODE_DETAIL) return FromBoard(hero.GetPigeonRecord2(nRow));
    switch (m_ucView) {
    case VIEW_QUEUE:
    case VIEW_MINE: return FromBroadcast(nRow, 0);
    case VIEW_PUBLISHED:
    case VIEW_MY_PUBLISHED: return FromBroadcast(nRow, 1);
    case VIEW_UPCOMING:
        // The upcoming view joins two lists on one page: the first QUEUE_ROWS_UPCOMING rows come
        // from the queue, SEPARATOR_ROW holds no entry, and the row right after it is index 0 of
        // the published list.
        if (nRow < QUEUE_ROWS_UPCOMING) return FromBroadcast(nRow, 0);
        if (nRow == SEPARATOR_ROW) return false;
        return FromBroadcast(nRow - SEPARATOR_ROW - 1, 1);
    default: return false;
    }
}

// The upcoming view counts both of its lists: with nothing queued and 3 published the result is 3,
// so Show keeps the empty text hidden.
int CDlgPigeonQueue::ListAmount() const {
    CHero& hero = g_objHero;
    if (m_ucMode == MODE_BOARD) return hero.GetPigeonAmount1();
    if (m_ucMode == MODE_DETAIL) return hero.GetPigeonAmount2();
    switch (m_ucView) {
    case VIEW_QUEUE:
    case VIEW_MINE: return hero.GetBroadcastAmount(0);
    case VIEW_PUBLISHED:
    case VIEW_MY_PUBLISHED: return hero.GetBroadcastAmount(1);
    case VIEW_UPCOMING: return hero.GetBroadcastAmount(0) + hero.GetBroadcastAmount(1);
    default: return 0;
    }
}

// Shortens the words to one line for a row: "ab\ncd" becomes "ab". The length is tested after that
// cut, so a long second line alone adds no dots. Null gives an empty string.
std::string CDlgPigeonQueue::ShownText(const char* pszText) {
    if (!pszText) return "";
    std::string strText = pszText;
    const size_t nFeed = strText.find('\n');
    if (nFeed != std::string::npos) strText.resize(nFeed);
    const bool bLong = strText.size() > TEXT_SHOWN;
    // A text over TEXT_SHOWN bytes is cut to TEXT_CUT, which leaves room for the three dots added
    // below.
    size_t nKeep = bLong ? static_cast<size_t>(TEXT_CUT) : strText.size();
    // A lead byte at the end would lose its trail byte.
    if (nKeep > 0 && IsDBCSLeadByteAt(strText.c_str(), static_cast<int>(nKeep) - 1)) --nKeep;
    strText.resize(nKeep);
    if (bLong) strText += "...";
    return strText;
}

// --- showing and the tabs -------------------------------------------------------------------

void CDlgPigeonQueue::SetUpTabs() {
    // Both tabs are shown first because the detail branch hides one of them, and the same dialog
    // may be opened later in another mode. ShowViewLabel reads m_ucView, so the view must be set
    // before this runs, as WindowProc does.
    m_btnTab[QUEUE_TAB_MINE].ShowWindow(SW_SHOW);
    m_btnTab[QUEUE_TAB_UPCOMING].ShowWindow(SW_SHOW);
    switch (m_ucMode) {
    case MODE_PIGEON:
        m_ucHint = 1;
        m_btnTab[QUEUE_TAB_MINE].SetBackGroundAni("my_adqueue");
        m_btnTab[QUEUE_TAB_UPCOMING].SetChecked(1);
        UncheckTabsBut(IDC_TAB_UPCOMING);
        ShowViewLabel();
        break;
    case MODE_BOARD:
        SetTitleBoard();
        m_btnTab[QUEUE_TAB_MINE].SetBackGroundAni("myad2");
        break;
    default:
        m_btnTab[QUEUE_TAB_MINE].ShowWindow(SW_HIDE);
        m_btnTab[QUEUE_TAB_UPCOMING].ShowWindow(SW_SHOW);
        m_staTitle.SetWindowTextA(GameText(kQueueTextDetailTitle));
        m_staTitle.SetBackGroundAni("");
        break;
    }
}

// Hides all heads and the title, then shows the one that fits m_ucView; the board views fall to
// the default and get the title, and VIEW_QUEUE gets none. Call it after changing the view.
void CDlgPigeonQueue::ShowViewLabel() {
    for (CKvStatic* pSta : {&m_staHeadUpcoming, &m_staHeadMine, &m_staHeadPublished, &m_staHeadMyPublished, &m_staTitle})
        pSta->ShowWindow(SW_HIDE);
    switch (m_ucView) {
    case VIEW_MINE: m_staHeadMine.ShowWindow(SW_SHOW); break;
    case VIEW_PUBLISHED: m_staHeadPublished.ShowWindow(SW_SHOW); break;
    case VIEW_MY_PUBLISHED: m_staHeadMyPublished.ShowWindow(SW_SHOW); break;
    case VIEW_UPCOMING: m_staHeadUpcoming.ShowWindow(SW_SHOW); break;
    case VIEW_QUEUE: break;
    default: m_staTitle.ShowWindow(SW_SHOW); break;
    }
}

// Only clears the other tabs; the given one keeps its state, so callers that need it checked set
// that themselves.
void CDlgPigeonQueue::UncheckTabsBut(int nCtrlId) {
    for (int i = 0; i < 4; ++i)
        if (kQueueTabIds[i] != nCtrlId) m_btnTab[i].SetChecked(0);
}

// If the tab is found unchecked, it is checked again and FALSE tells the handler to stop, so a
// click that merely unchecks the active tab requests nothing. Code that calls a tab handler
// directly must therefore call SetChecked(1) first, as OnPageDown and RequeryTab do.
BOOL CDlgPigeonQueue::TabStaysChecked(int nIndex) {
    if (m_btnTab[nIndex].GetCheckValue()) return TRUE;
    m_btnTab[nIndex].SetChecked(1);
    return FALSE;
}

void CDlgPigeonQueue::SetEmptyText(DWORD idText, DWORD dwColour) {
    m_staEmpty.SetWindowTextA(GameText(idText));
    // Colour 0 means no change: the text keeps the colour set by an earlier tab.
    if (dwColour) m_staEmpty.SetFontColor(dwColour);
}

void CDlgPigeonQueue::SetTitleBoard() {
    char szTitle[128] = "";
    FormatGameText(szTitle, sizeof szTitle, GameText(kQueueTextBoardTitle), {static_cast<int>(m_ucBoard)});
    m_staTitle.SetWindowTextA(szTitle);
}

// Goes back to page 1 of the first tab, which is the upcoming view in MODE_PIGEON and the whole
// board in MODE_BOARD. The detail mode requests nothing here.
void CDlgPigeonQueue::OnTabUpcoming() {
    if (!TabStaysChecked(QUEUE_TAB_UPCOMING)) return;
    m_usPage = 1;
    UncheckTabsBut(IDC_TAB_UPCOMING);
    HideRowButtons();
    switch (m_ucMode) {
    case MODE_PIGEON:
        m_ucView = VIEW_UPCOMING;
        // Zero stops Show from drawing rows. It is cleared before the request so that records of
        // the former view are not drawn under the new one.
        m_dwDataReady = 0;
        g_objHero.SendAction9698(1);
        ShowViewLabel();
        SetEmptyText(kQueueTextQueueEmpty, kQueueEmptyTextColour);
        m_ucHint = 1;
        break;
    case MODE_BOARD:
        m_ucView = VIEW_BOARD;
        m_dwDataReady = 0;
        g_objHero.SendPigeon9778(1, m_ucBoard);
        SetTitleBoard();
        SetEmptyText(kQueueTextBoardEmpty, kQueueRed);
        ShowViewLabel();
        m_ucHint = 1;
        break;
    default: m_ucHint = 1; break;
    }
}

// Shows the hero's own entries from page 1, through a different request for each mode; the hint
// goes off here, while the first tab turns it on.
void CDlgPigeonQueue::OnTabMine() {
    if (!TabStaysChecked(QUEUE_TAB_MINE)) return;
    m_ucHint = 0;
    m_usPage = 1;
    UncheckTabsBut(IDC_TAB_MINE);
    HideRowButtons();
    m_dwDataReady = 0;
    if (m_ucMode == MODE_PIGEON) {
        m_ucView = VIEW_MINE;
        g_objHero.SendAction9699(1);
        ShowViewLabel();
        SetEmptyText(kQueueTextQueueEmpty, kQueueEmptyTextColour);
        // The separator buttons belong to the upcoming view, the only one that mixes two lists on
        // a page.
        m_btnSeparatorUp.ShowWindow(SW_HIDE);
        m_btnSeparatorDown.ShowWindow(SW_HIDE);
    } else if (m_ucMode == MODE_BOARD) {
        m_ucView = VIEW_MY_BOARD;
        g_objHero.SendPigeon9779(1, m_ucBoard);
        m_staTitle.SetWindowTextA(GameText(kQueueTextMyBoardTitle));
        SetEmptyText(kQueueTextBoardEmpty, kQueueRed);
        ShowViewLabel();
    }
}

void CDlgPigeonQueue::OnTabPublished() {
    if (!TabStaysChecked(QUEUE_TAB_PUBLISHED)) return;
    m_ucHint = 0;
    m_usPage = 1;
    UncheckTabsBut(IDC_TAB_PUBLISHED);
    m_ucView = VIEW_PUBLISHED;
    m_dwDataReady = 0;
    // The second argument picks the published list: 0 for this tab, 1 for the "my published" tab.
    // AskPage passes the same values when turning pages.
    g_objHero.FillBroadcastPage(1, 0);
    ShowViewLabel();
    SetEmptyText(kQueueTextPublishedEmpty, 0);
    m_btnSeparatorUp.ShowWindow(SW_HIDE);
    m_btnSeparatorDown.ShowWindow(SW_HIDE);
}

void CDlgPigeonQueue::OnTabMyPublished() {
    if (!TabStaysChecked(QUEUE_TAB_MY_PUBLISHED)) return;
    m_ucHint = 0;
    m_usPage = 1;
    UncheckTabsBut(IDC_TAB_MY_PUBLISHED);
    HideRowButtons();
    m_ucView = VIEW_MY_PUBLISHED;
    g_objHero.FillBroadcastPage(1, 1);
    ShowViewLabel();
    SetEmptyText(kQueueTextMyPublishedEmpty, 0);
    m_btnSeparatorUp.ShowWindow(SW_HIDE);
    m_btnSeparatorDown.ShowWindow(SW_HIDE);
}

// Asks again for the current board tab, starting from its first page. The check is set before each
// handler call, since the handler would otherwise return at TabStaysChecked. MODE_PIGEON is left
// alone here; RequeryPage serves its views.
void CDlgPigeonQueue::RequeryTab() {
    if (!IsWindowVisible()) return;
    if (m_ucMode == MODE_BOARD) {
        if (m_ucView == VIEW_MY_BOARD) {
            m_btnTab[QUEUE_TAB_MINE].SetChecked(1);
            OnTabMine();
        } else if (m_ucView == VIEW_BOARD) {
            m_ucHint = 1;
            m_btnTab[QUEUE_TAB_UPCOMING].SetChecked(1);
            OnTabUpcoming();
        }
    } else if (m_ucMode == MODE_DETAIL) {
        PostCmd(321, 0);
    }
}

// Changes only the view, the heads and the tab marks and sends no request, because OnPageData
// calls it when a page has already come in.
void CDlgPigeonQueue::ResetToFirstTab() {
    if (m_ucMode == MODE_PIGEON) {
        m_ucView = VIEW_UPCOMING;
    } else if (m_ucMode == MODE_BOARD) {
        m_ucView = VIEW_BOARD;
        SetTitleBoard();
    }
    ShowViewLabel();
    UncheckTabsBut(IDC_TAB_UPCOMING);
    m_btnTab[QUEUE_TAB_UPCOMING].SetChecked(1);
    m_ucHint = 1;
    m_dwResetPending = 0;
}

// The page buttons ask for a page without touching m_usPage; the number changes here. The old row
// buttons are hidden now and DrawRows shows those the new records call for. A hidden dialog
// ignores the call, as WM_SHOWWINDOW resets the page anyway.
void CDlgPigeonQueue::OnPageData(WORD usPage) {
    if (!IsWindowVisible()) return;
    m_usPage = usPage;
    HideRowButtons();
    if (m_dwResetPending == 1) ResetToFirstTab();
}

// DrawRows shows the urgent and name buttons but does not hide them again, so without this call a
// button of the former page would stay visible and clickable on a row that no longer calls for it.
void CDlgPigeonQueue::HideRowButtons() {
    if (!IsWindowVisible()) return;
    for (int r = 0; r < ROWS; ++r) {
        m_btnUrgent5[r].ShowWindow(SW_HIDE);
        m_btnUrgent15[r].ShowWindow(SW_HIDE);
        m_btnName[r].ShowWindow(SW_HIDE);
    }
    // Report and delete buttons are shown by DrawRows in MODE_PIGEON alone, so the other modes
    // have none to hide.
    if (m_ucMode == MODE_PIGEON) HideReportButtons();
}

void CDlgPigeonQueue::HideReportButtons() {
    if (!IsWindowVisible()) return;
    for (int r = 0; r < ROWS; ++r) {
        m_btnReport[r].ShowWindow(SW_HIDE);
        m_btnDelete[r].ShowWindow(SW_HIDE);
    }
}

// --- paging ---------------------------------------------------------------------------------

void CDlgPigeonQueue::AskPage(WORD usPage) {
    // Requests one page for the current view and leaves m_usPage as it is. VIEW_UPCOMING falls to
    // the default and sends nothing: RequeryPage and OnPageDown treat it separately.
    CHero& hero = g_objHero;
    switch (m_ucView) {
    case VIEW_QUEUE: hero.SendAction9698(usPage); break;
    case VIEW_MINE: hero.SendAction9699(usPage); break;
    case VIEW_PUBLISHED: hero.FillBroadcastPage(usPage, 0); break;
    case VIEW_MY_PUBLISHED: hero.FillBroadcastPage(usPage, 1); break;
    case VIEW_BOARD: hero.SendPigeon9778(usPage, m_ucBoard); break;
    case VIEW_MY_BOARD: hero.SendPigeon9779(usPage, m_ucBoard); break;
    default: break;
    }
}

void CDlgPigeonQueue::RequeryPage() {
    if (!IsWindowVisible()) return;
    if (m_ucView == VIEW_UPCOMING) {
        // The upcoming page is built from the queue and the published list, so both have to be
        // asked for.
        g_objHero.SendAction9698(m_usPage);
        g_objHero.FillBroadcastPage(m_usPage, 0);
    } else if (m_ucView != VIEW_BOARD && m_ucView != VIEW_MY_BOARD) {
        AskPage(m_usPage);
    }
}

void CDlgPigeonQueue::OnPageDown() {
    // The upcoming view has no second page: paging down moves on to the published tab. Its button
    // is checked first because OnTabPublished returns at once when it finds it unchecked.
    if (m_ucMode == MODE_PIGEON && m_ucView == VIEW_UPCOMING) {
        m_btnTab[QUEUE_TAB_PUBLISHED].SetChecked(1);
        OnTabPublished();
        return;
    }
    HideRowButtons();
    AskPage(static_cast<WORD>(m_usPage + 1));
}

void CDlgPigeonQueue::OnPageUp() {
    if (m_ucMode == MODE_PIGEON && m_ucView == VIEW_UPCOMING) return;
    HideRowButtons();
    // Keeps page 0 from being requested. On page 1 nothing is sent, and the buttons hidden above
    // come back with the next DrawRows.
    if (m_usPage >= 2) AskPage(static_cast<WORD>(m_usPage - 1));
}

// --- urgent, names, report and delete -------------------------------------------------------

void CDlgPigeonQueue::RequestUrgent(int nRow, int nAmount) {
    // Asks to move an entry up the queue by nAmount places, which is also the money it takes to
    // ask. The row is remembered before any check, so it is set even when the request is refused.
    m_usUrgentRow = static_cast<WORD>(nRow);
    CHero& hero = g_objHero;
    if (m_ucMode == MODE_DETAIL) return;
    if (hero.GetMoney() < static_cast<DWORD>(nAmount))
        return QueueRedNotice(m_ucMode == MODE_PIGEON ? kQueueTextNoMoney : kQueueTextBoardNoMoney);
    int nTarget = 0;
    if (m_ucMode == MODE_PIGEON) {
        const CHero::BroadcastRecord* pEntry = hero.GetBroadcast(nRow, 0);
        if (!pEntry) return;
        // The subtraction is done in int, so it can go below zero. Position 12 with 5 gives 7,
        // position 3 with 5 gives -2 and becomes 1. An amount of 15 goes to place 1 from any
        // position.
        nTarget = pEntry->usPos - nAmount;
        if (nTarget <= 0 || nAmount == 15) nTarget = 1;
        // Both values travel in one number: the amount in the lower three decimal digits, the
        // target place above them. Amount 5 and place 7 give 7005; amount 15 gives 1015.
        PostCmd(CMD_URGENT, static_cast<DWORD>(nAmount + 1000 * nTarget));
        return;
    }
    if (hero.TestStatusBit(kQueueStatusBoardBarred)) return QueueRedNotice(kQueueTextBoardBarred);
    const CHero::CPigeonRecord* pEntry = hero.GetPigeonRecord1(nRow);
    if (!pEntry) return;
    // Unlike the queue above, 15 is a plain step here: position 20 gives place 5 and the parameter
    // 5015. Only results below 1 are raised to 1.
    nTarget = pEntry->usValue1 - nAmount;
    if (nTarget < 1) nTarget = 1;
    PostCmd(CMD_BOARD_URGENT, static_cast<DWORD>(nAmount + 1000 * nTarget));
}

// Finds the row under the pointer and acts on its sender, report or delete zone. TRUE means the
// press is used up; after FALSE the message goes on to the base dialog, so the buttons still
// receive it.
BOOL CDlgPigeonQueue::OnRowPress(POINT pt) {
    m_ucHint = m_ucView == VIEW_UPCOMING ? 1 : 0;
    for (int r = 0; r < ROWS; ++r) {
        if (QueueContains(m_staRow[2 * r], pt) || (m_btnName[r].IsWindowVisible() && QueueContains(m_btnName[r], pt))) {
            Row row;
            if (!g_pShellDlg || !RowEntry(r, row)) return FALSE;
            // With the special prefix active the sender's name is handed over by command 731 and
            // the dialog closes, instead of starting a private chat. This is the one path that
            // swallows the press.
            if (g_pShellDlg->IsSpecialChatPrefix()) {
                if (!row.strSender.empty()) PostCmdName(731, row.strSender.c_str());
                ShowWindow(SW_HIDE);
                return TRUE;
            }
            GetDlgChatBar().SetTarget(row.strSender.c_str(), CDlgChatBar::CHANNEL_PRIVATE);
            // Picking one's own name still sets the chat target but goes no further.
            if (row.strSender != g_objHero.GetName()) {
                if (IGameUI* pUI = GetGameUI()) pUI->SetText0(row.strSender.c_str());
                PostCmd(599, 1);
            }
            return FALSE;
        }
        const bool bReport = m_btnReport[r].IsWindowVisible() && QueueContains(m_btnReport[r], pt);
        const bool bDelete = !bReport && m_btnDelete[r].IsWindowVisible() && QueueContains(m_btnDelete[r], pt);
        if (!bReport && !bDelete) continue;
        // The row number serves directly as index in list 0, because DrawRows shows these two
        // buttons only on rows that come from the queue.
        const CHero::BroadcastRecord* pEntry = g_objHero.GetBroadcast(r, 0);
        if (!pEntry) return FALSE;
        // Entries sent under a GM name can be neither reported nor deleted; a notice is shown and
        // nothing is posted.
        if (CTalkTools::IsGmName(pEntry->strSender.c_str()))
            QueueRedNotice(kQueueTextGmEntry);
        else
            PostCmd(bReport ? CMD_REPORT : CMD_DELETE, pEntry->idBroadcast);
        return FALSE;
    }
    return FALSE;
}

void CDlgPigeonQueue::OnRowDoubleClick(POINT pt) {
    for (int r = 0; r < ROWS; ++r) {
        // A double click counts on the line with the words, while OnRowPress looks at the sender
        // line.
        if (!QueueContains(m_staRow[2 * r + 1], pt)) continue;
        if (m_ucMode == MODE_PIGEON) {
            m_ucView = VIEW_UPCOMING;
            g_objHero.CancelBroadcast(r);
            m_ucHint = 0;
            m_btnTab[QUEUE_TAB_UPCOMING].SetChecked(0);
            m_btnTab[QUEUE_TAB_MINE].SetChecked(0);
        } else {
            const CHero::CPigeonRecord* pEntry = g_objHero.GetPigeonRecord1(r);
            const DWORD idEntry = pEntry ? pEntry->id : 0;
            // The request names the entry by row, board and id; the id is also kept in
            // m_idSelected.
            g_objHero.SendPigeon9780(static_cast<DWORD>(r), m_ucBoard, idEntry);
            m_idSelected = idEntry;
        }
        return;
    }
}

BOOL CDlgPigeonQueue::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && m_ucMode != MODE_DETAIL) {
        POINT pt{0, 0};
        // The row rectangles come from GetWindowRect, so the pointer is read in screen coordinates
        // rather than taken from the message.
        GetCursorPos(&pt);
        // The hero's own lists react to double clicks and the others to single presses, so the two
        // actions cannot meet in one view.
        if (pMsg->message == WM_LBUTTONDBLCLK && (m_ucView == VIEW_MINE || m_ucView == VIEW_MY_BOARD)) {
            OnRowDoubleClick(pt);
        } else if (pMsg->message == WM_LBUTTONDOWN &&
                   (m_ucView == VIEW_QUEUE || m_ucView == VIEW_PUBLISHED || m_ucView == VIEW_BOARD ||
                    m_ucView == VIEW_UPCOMING)) {
            if (OnRowPress(pt)) return TRUE;
        } else if (pMsg->message == WM_LBUTTONUP && m_ucMode == MODE_PIGEON && m_ucView == VIEW_UPCOMING &&
                   m_btnSeparatorDown.IsWindowVisible() && QueueContains(m_btnSeparatorDown, pt)) {
            // Releasing the button on the lower separator opens the full queue from page 1. The
            // tab marks stay as they are, and the message still reaches the base dialog.
            m_usPage = 1;
            HideRowButtons();
            m_ucView = VIEW_QUEUE;
            m_dwDataReady = 0;
            g_objHero.SendAction9698(1);
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgPigeonQueue::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Each opening starts at page 1 of the mode's first view. The view is set before SetUpTabs,
    // which picks the heads by it.
    if (message == WM_SHOWWINDOW && wParam) {
        m_usPage = 1;
        m_ucView = m_ucMode == MODE_BOARD ? VIEW_BOARD : VIEW_UPCOMING;
        m_dwResetPending = 0;
        HideRowButtons();
        // HideRowButtons skips these two outside MODE_PIGEON, and the mode may have changed since
        // the last opening, so they are hidden here in every case.
        for (int r = 0; r < ROWS; ++r) {
            m_btnReport[r].ShowWindow(SW_HIDE);
            m_btnDelete[r].ShowWindow(SW_HIDE);
        }
        SetUpTabs();
    } else if (message == WM_COMMAND && wParam == 1) {
        return 1;
    } else if (message == WM_COMMAND && wParam == 2) {
        ShowWindow(SW_HIDE);
        return 1;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// --- drawing --------------------------------------------------------------------------------

BOOL CDlgPigeonQueue::Show() {
    m_staHint.ShowWindow(m_ucHint ? SW_SHOW : SW_HIDE);
    const BOOL bShown = CKvDialog::Show();
    if (!IsWindowVisible()) return bShown;
    m_btnHelp.ShowWindow(SW_SHOW);
    m_btnClose.ShowWindow(SW_SHOW);
    m_staTitle.ShowWindow(SW_SHOW);
    if (m_ucMode != MODE_DETAIL) {
        m_btnPageUp.ShowWindow(SW_SHOW);
        m_btnPageDown.ShowWindow(SW_SHOW);
    }
    // The empty text is limited to page 1: a later page without entries does not mean that the
    // list is empty.
    m_staEmpty.ShowWindow(m_usPage == 1 && ListAmount() == 0 ? SW_SHOW : SW_HIDE);
    // DrawRows finds the hovered row anew in each pass; without this reset the box would stay
    // after the pointer has left.
    m_nHoverRow = -1;
    if (m_dwDataReady == 0) return bShown;
    DrawRows();
    POINT pt{0, 0};
    GetCursorPos(&pt);
    // Drawn after all the rows so that the box lies over them.
    if (m_nHoverRow >= 0) DrawHover(pt);
    for (int r = 0; r < ROWS; ++r) {
        for (CKvButton* pBtn : {&m_btnUrgent5[r], &m_btnUrgent15[r]}) {
            if (pBtn->IsWindowVisible() && QueueContains(*pBtn, pt))
                CMyBitmap::ShowString(pt.x, pt.y - 10, 0xffffff, GameText(kQueueTextUrgentTip));
        }
    }
    return bShown;
}

// Paints the rows and, in the same pass, sets the visibility of their buttons and records the
// hovered row for DrawHover.
void CDlgPigeonQueue::DrawRows() {
    const int nFont = CMyBitmap::GetFontSize();
    // The shift counts half font widths: with a font size of 14 a text "2" moves the amount 14
    // pixels to the right. A text that does not begin with a number gives 0.
    const int nFontWidth = nFont / 2;
    const int nShift = std::atoi(GameText(kQueueTextAmountShift));
    IGameUI* pUI = GetGameUI();
    const bool bMayReport = pUI && pUI->GetModeByte1() != 0;
    const DWORD dwFlags = pUI ? pUI->GetMode() : 0;
    const int nAmount = ListAmount();
    POINT ptCursor{0, 0};
    GetCursorPos(&ptCursor);
    for (int r = 0; r < ROWS; ++r) {
        // The upcoming view cannot stop at the count, since its separator row leaves a gap between
        // the two lists; there RowEntry decides row by row.
        if (m_ucView != VIEW_UPCOMING && r >= nAmount) break;
        Row row;
        if (!RowEntry(r, row)) continue;
        RECT rcRow{0, 0, 0, 0};
        m_staRow[2 * r].GetWindowRect(&rcRow);
        char szNumber[16];
        // Sixteen bytes hold any 32-bit int with its sign and the closing zero.
        std::snprintf(szNumber, sizeof szNumber, "%d", row.nPosition);
        CMyBitmap::ShowString(rcRow.left, rcRow.top, kQueueColourPosition, szNumber);

        char szSender[64] = "";
        FormatGameText(szSender, sizeof szSender, GameText(kQueueTextSender), {row.strSender.c_str()});
        const int xSender = rcRow.left + 3 * nFontWidth;
        const bool bOwn = row.IsOwn();
        CMyBitmap::ShowString(xSender, rcRow.top, bOwn ? kQueueColourOwn : kQueueColourSender, szSender);
        if (!bOwn) {
            // The underline takes 6 pixels a byte less 2, so a 10 byte sender text gets a line of
            // 58 pixels.
            const int nWidth = 6 * static_cast<int>(std::strlen(szSender)) - 2;
            CMyBitmap::ShowLine(xSender, rcRow.top + 12, xSender + nWidth, rcRow.top + 12, kQueueColourOwn);
        }

        // In the upcoming view only the rows above the separator are queued; the published ones
        // below it get no amount and no urgent buttons.
        const bool bQueueRow = m_ucView != VIEW_UPCOMING || r < QUEUE_ROWS_UPCOMING;
        if (m_ucView != VIEW_PUBLISHED && m_ucView != VIEW_MY_PUBLISHED && bQueueRow) {
            RECT rcUrgent{0, 0, 0, 0};
            m_btnUrgent5[r].GetWindowRect(&rcUrgent);
            const int xAmount = rcUrgent.right + 60 + nShift * nFontWidth - 3;
            std::snprintf(szNumber, sizeof szNumber, "%d", row.nAmount);
            CMyBitmap::ShowString(xAmount, rcUrgent.top, kQueueColourAmount, szNumber);
            CMyBitmap::ShowString(xAmount + 3 * nFontWidth, rcUrgent.top, kQueueColourSender, GameText(kQueueTextAmountUnit));
        }

        if (m_ucMode != MODE_DETAIL) {
            // The urgent buttons need the hero's id and a queued row; the name button appears on
            // other people's rows, where a click picks the sender.
            if (row.idSender == g_objHero.GetID() && bQueueRow) {
                m_btnUrgent5[r].ShowWindow(SW_SHOW);
                m_btnUrgent15[r].ShowWindow(SW_SHOW);
            } else if (!bOwn) {
                m_btnName[r].ShowWindow(SW_SHOW);
            }
        }
        const bool bReportRow = bMayReport && m_ucMode == MODE_PIGEON && !bOwn &&
                                ((m_ucView == VIEW_UPCOMING && r < QUEUE_ROWS_UPCOMING) || m_ucView == VIEW_QUEUE);
        // Set both ways in each pass, so a changed right takes effect at once: bit 0x4 of the mode
        // flags allows reporting, bit 0x8 deleting.
        m_btnReport[r].ShowWindow(bReportRow && (dwFlags & 0x4) ? SW_SHOW : SW_HIDE);
        m_btnDelete[r].ShowWindow(bReportRow && (dwFlags & 0x8) ? SW_SHOW : SW_HIDE);

        RECT rcText{0, 0, 0, 0};
        m_staRow[2 * r + 1].GetWindowRect(&rcText);
        CMyBitmap::ShowString(rcText.left, rcText.top, kQueueColourText, ShownText(row.strText.c_str()).c_str());
        // The first hit wins. The box gets the original words up to HOVER_BYTES, so it can show
        // what ShownText cut off.
        if (m_nHoverRow < 0 && platform::gui::RectContains(rcText, ptCursor)) {
            m_nHoverRow = r;
            m_strHover = row.strText.substr(0, HOVER_BYTES);
        }
    }
}

void CDlgPigeonQueue::DrawHover(POINT pt) const {
    // Splits the words at a width of 10 and sizes the box by the lines: with a font size of 14,
    // three lines give 20 * 7 + 5 = 145 by 3 * 16 + 5 = 53 pixels.
    std::vector<std::string> lines;
    SplitTextByWidth(m_strHover.c_str(), 10, lines);
    const int nFont = CMyBitmap::GetFontSize();
    const int nLineHeight = nFont + 2;
    IGameDataSet* pSet = GameDataSetQuery();
    // Without the data set or the animation the box is left out and the text is still drawn.
    if (platform::data::IDataAni* pAni = pSet ? pSet->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr)
        pAni->ShowEx(0, pt.x + 28, pt.y + 28, nullptr, 20 * (nFont / 2) + 5,
                     static_cast<int>(lines.size()) * nLineHeight + 5, 255, 0);
    for (size_t i = 0; i < lines.size(); ++i)
        CMyBitmap::ShowString(pt.x + 30, pt.y + 30 + static_cast<int>(i) * nLineHeight, kQueueColourText, lines[i].c_str());
}
