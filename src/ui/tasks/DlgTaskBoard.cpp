/*
 * Runs three dialogs: the task board, the form that publishes to it, and an introduction listing
 * the levels. The board's rows are drawn from a copy: RequestTab or CopyShownPage first puts a
 * page into m_vecPage, and FillList then draws it, so the copy has to come before the fill.
 * RequestTab decides between the pages the manager still holds and a new query, while RefreshPage
 * redraws from the manager's rows. All three dialogs read the kind-10 level records, for the
 * values they show or the level they demand.
 */
#include "ui/tasks/DlgTaskBoard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/gui/GuiMessages.h"

namespace {

constexpr DWORD kBoardTextTitle = 310132;
constexpr DWORD kBoardTextLabelA = 310130;
constexpr DWORD kBoardTextLabelB = 310131;
constexpr DWORD kBoardTextLevelValue = 290401;
constexpr DWORD kBoardTextShownValue = 290447;
constexpr DWORD kBoardTextClaim = 310097;
constexpr DWORD kBoardTextPublish = 310098;
constexpr DWORD kBoardTextRefresh = 310100;
constexpr DWORD kBoardTextRefreshMs = 310101;
constexpr DWORD kBoardTextRefreshTooSoon = 310102;
constexpr DWORD kBoardTextNoSelection = 310103;
constexpr DWORD kBoardTextWrongMap = 290418;
constexpr DWORD kBoardTextOwnTask = 310095;
constexpr DWORD kBoardTextHasTask = 310096;
constexpr DWORD kBoardTextCacheSeconds = 310135;
constexpr DWORD kPublishTextTitle = 290402;
constexpr DWORD kPublishTextA = 290406;
constexpr DWORD kPublishTextB = 290407;
constexpr DWORD kPublishTextC = 129027;
constexpr DWORD kPublishTextTooLittle = 290435;
constexpr DWORD kPublishTextTooPoor = 310099;
constexpr DWORD kPublishTextTooMuch = 290452;
constexpr DWORD kIntroText = 310133;
constexpr DWORD kBoardCmdShowPublish = 828;
constexpr DWORD kBoardCmdLevelTooLow = 126;
constexpr OBJID kBoardForbiddenMap = 8800;
constexpr int kBoardKind = 10;
constexpr DWORD kBoardDefaultRefreshMs = 10000;
// The position in this list is the tab index, and RequestTab hands that index to the manager as
// the category, so the order carries meaning.
constexpr int kBoardTabIds[CDlgTaskBoard::TABS] = {CDlgTaskBoard::IDC_TAB_MINE, CDlgTaskBoard::IDC_TAB_OTHERS,
                                              CDlgTaskBoard::IDC_TAB_ALL, CDlgTaskBoard::IDC_TAB_TAKEN};


// The kind-10 record of the hero's level; null without one.
const platform::data::CLevelInfo* HeroBoardRecord() { return g_objHero.QueryLevelData(kBoardKind, g_objHero.GetLevel()); }

// Text 290401 with the eighth value of the hero's board record (0 without one).
std::string BoardLevelValueText() {
    const platform::data::CLevelInfo* pRecord = HeroBoardRecord();
    char szText[256] = {};
    FormatGameText(szText, sizeof szText, GameText(kBoardTextLevelValue), {pRecord ? pRecord->nValue8 : 0});
    return szText;
}

platform::data::CLevelTable* BoardLevelTable() {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->QueryLevelData() : nullptr;
}

// "%d/%d" of the page and the larger of the page count and the page.
std::string BoardPageText(int nPage, int nPages) {
    char szText[32];
    // The page is counted from 0 and shown from 1. With no pages known yet the text reads "1/1"
    // instead of "1/0", and page 2 of 5 reads "3/5".
    std::snprintf(szText, sizeof szText, "%d/%d", nPage + 1, std::max(nPages, nPage + 1));
    return szText;
}

// min goes first and max last, so that a count of no pages gives 0 and not -1; page 4 of 3 pages
// becomes 2.
int BoardCappedPage(int nPage, int nPages) { return std::max(0, std::min(nPage, nPages - 1)); }

}  // namespace

// --- the board ----------------------------------------------------------

CDlgTaskBoard::CDlgTaskBoard() : CKvDialog(IDD) {
    RegisterEvent(EVENT_PAGE_CHANGED);
    RegisterEvent(EVENT_REWARD);
    RegisterEvent(EVENT_LEVEL);
}

void CDlgTaskBoard::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_LABEL_A, m_staLabelA);
    DDX_Control(pDX, IDC_LABEL_B, m_staLabelB);
    DDX_Control(pDX, IDC_LEVEL_VALUE, m_staLevelValue);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_LIST, m_lstTask);
    DDX_Control(pDX, IDC_SLIDER, m_sldPage);
    for (int i = 0; i < TABS; ++i) DDX_Control(pDX, kBoardTabIds[i], m_chkTab[i]);
    DDX_Control(pDX, IDC_PUBLISH, m_btnPublish);
    DDX_Control(pDX, IDC_ACCEPT, m_btnAccept);
    DDX_Control(pDX, IDC_CLAIM, m_btnClaim);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_REFRESH, m_btnRefresh);
    DDX_Control(pDX, IDC_INTRO, m_btnIntro);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgTaskBoard::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < TABS; ++i) PushMsgMap(WM_COMMAND, kBoardTabIds[i], [this, i] { OnTab(i); });
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] { StepPage(-1); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] { StepPage(1); });
    PushMsgMap(WM_COMMAND, IDC_ACCEPT, [this] { OnAccept(); });
    PushMsgMap(WM_COMMAND, IDC_CLAIM, [] { GetTaskBoardManager()->SendAction105(); });
    PushMsgMap(WM_COMMAND, IDC_PUBLISH, [] { PostCmd(kBoardCmdShowPublish, 0); });
    PushMsgMap(WM_COMMAND, IDC_INTRO, [this] { OnIntro(); });
    PushMsgMap(WM_COMMAND, IDC_REFRESH, [this] { OnRefresh(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTaskBoard::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_staTitle, &m_staLabelA, &m_staLabelB, &m_staLevelValue, &m_staPage, &m_lstTask, &m_sldPage,
             &m_chkTab[0], &m_chkTab[1], &m_chkTab[2], &m_chkTab[3], &m_btnPublish, &m_btnAccept, &m_btnClaim,
             &m_btnPrev, &m_btnNext, &m_btnRefresh, &m_btnIntro, &m_btnHelp, &m_btnClose})
        AddCtrl(pCtrl);
    // A row is one text whose fields are padded to their columns.
    m_lstTask.SetListLine(1);
    m_nTab = -1;
    // A time of 0 marks a tab as not asked yet, so its first opening normally counts as expired in
    // RequestTab and queries the server.
    std::fill(std::begin(m_adwRequestTime), std::end(m_adwRequestTime), 0u);
    std::fill(std::begin(m_anPage), std::end(m_anPage), 0);
    m_btnClaim.ShowWindow(SW_HIDE);
    m_staTitle.SetWindowTextA(GameText(kBoardTextTitle));
    m_staLabelA.SetWindowTextA(GameText(kBoardTextLabelA));
    m_staLabelB.SetWindowTextA(GameText(kBoardTextLabelB));
    m_btnPublish.SetWindowTextA(GameText(kBoardTextPublish));
    m_btnRefresh.SetWindowTextA(GameText(kBoardTextRefresh));
    // The request goes first because FillList draws the m_vecPage it leaves behind; FillList is
    // also what makes this the current tab.
    RequestTab(TAB_TAKEN);
    FillList(TAB_TAKEN);
    return TRUE;
}

void CDlgTaskBoard::ShowLevelValue() { m_staLevelValue.SetWindowTextA(BoardLevelValueText().c_str()); }

void CDlgTaskBoard::ShowClaimButton() {
    const WORD usAmount = GetTaskBoardManager()->GetValueA();
    if (usAmount == 0) {
        m_btnClaim.ShowWindow(SW_HIDE);
        return;
    }
    char szText[256] = {};
    FormatGameText(szText, sizeof szText, GameText(kBoardTextClaim), {static_cast<int>(usAmount)});
    m_btnClaim.SetWindowTextA(szText);
    m_btnClaim.ShowWindow(SW_SHOW);
}

void CDlgTaskBoard::CopyShownPage() {
    if (m_nTab < 0 || m_nTab >= TABS) return;
    GetTaskBoardManager()->GetPage(&m_vecPage, m_nTab, m_anPage[m_nTab]);
}

// Gets the tab's current page into m_vecPage, from the manager while the last full query is recent
// and by a new query otherwise. With an interval of 30 and a query at second 100, second 130 still
// uses the held page and second 131 asks again.
void CDlgTaskBoard::RequestTab(int nTab) {
    if (nTab < 0 || nTab >= TABS) return;
    ShowLevelValue();
    CTaskBoardManager* pBoard = GetTaskBoardManager();
    const DWORD dwNow = timeGetTime() / 1000;
    const DWORD dwInterval = static_cast<DWORD>(GameTextNumber(kBoardTextCacheSeconds));
    // Both values are unsigned, so when the millisecond clock starts over the difference turns
    // huge and merely causes a fresh query.
    if (dwNow - m_adwRequestTime[nTab] > dwInterval) {
        m_adwRequestTime[nTab] = dwNow;
        pBoard->ClearCategory(nTab);
        pBoard->SendPageQuery(nTab, m_anPage[nTab]);
        // The old rows go at once, so that the FillList that follows shows an empty list until the
        // answer comes and no row of the previous page can be picked.
        m_vecPage.clear();
        return;
    }
    pBoard->GetPage(&m_vecPage, nTab, m_anPage[nTab]);
    // An empty page inside the interval is asked for without touching the request time or the
    // tab's other pages, which is how paging forward loads pages not held yet.
    if (m_vecPage.empty()) pBoard->SendPageQuery(nTab, m_anPage[nTab]);
}

void CDlgTaskBoard::FillList(int nTab) {
    if (nTab < 0 || nTab >= TABS) return;
    CTaskBoardManager* pBoard = GetTaskBoardManager();
    if (pBoard->GetValueA() != 0) ShowClaimButton();
    // The selection is an index into m_vecPage, so it would point at another task once the rows
    // are replaced.
    m_nSelRow = -1;
    m_nTab = nTab;
    for (int i = 0; i < TABS; ++i) m_chkTab[i].SetCheck(i == nTab ? 1 : 0);
    m_lstTask.ResetContent();
    const size_t nRows = std::min<size_t>(m_vecPage.size(), MAX_ROWS);
    for (size_t i = 0; i < nRows; ++i) {
        const CTaskRecord& record = m_vecPage[i];
        char szRange[32], szShown[64] = {}, szProgress[32], szRow[256];
        std::snprintf(szRange, sizeof szRange, "%d-%d", record.nFirstPart, record.nSecondPart);
        FormatGameText(szShown, sizeof szShown, GameText(kBoardTextShownValue), {record.nFurther});
        // The value is in tenths of a percent: 125 gives "12.5%", and 120 gives "12%" with no
        // decimal.
        const int nTenths = record.nTaskValue;
        if (nTenths % 10 != 0)
            std::snprintf(szProgress, sizeof szProgress, "%d.%d%%", nTenths / 10, std::abs(nTenths % 10));
        else
            std::snprintf(szProgress, sizeof szProgress, "%d%%", nTenths / 10);
        // The names are fixed arrays that may fill up without a closing zero; the extra zeroed
        // byte here ends the copy in that case, before %s reads it.
        char szPublisher[sizeof record.szPublisher + 1] = {}, szTaker[sizeof record.szTaker + 1] = {};
        std::memcpy(szPublisher, record.szPublisher, sizeof record.szPublisher);
        std::memcpy(szTaker, record.szTaker, sizeof record.szTaker);
        std::snprintf(szRow, sizeof szRow, "%-6s%-16s%-16s%-10s%-6s", szRange, szPublisher,
                      szTaker[0] ? szTaker : "NULL", szShown, szProgress);
        m_lstTask.AddString(szRow);
    }
    m_staPage.SetWindowTextA(BoardPageText(m_anPage[nTab], pBoard->GetPageAmount(nTab)).c_str());
}

// Shows the manager's rows for the current tab without sending a query. The page count may have
// shrunk, so the page is capped before the copy is taken: page 4 with 3 pages left becomes page 2.
void CDlgTaskBoard::RefreshPage() {
    if (m_nTab < 0 || m_nTab >= TABS) return;
    m_vecPage.clear();
    const int nPages = GetTaskBoardManager()->GetPageAmount(m_nTab);
    m_anPage[m_nTab] = BoardCappedPage(m_anPage[m_nTab], nPages);
    CopyShownPage();
    // At least 1, so that the slider keeps a range when there are no pages; OnSlider divides by
    // this maximum.
    m_sldPage.SetSliderMax(nPages > 0 ? nPages : 1);
    FillList(m_nTab);
}

void CDlgTaskBoard::OnTab(int nTab) {
    RequestTab(nTab);
    FillList(nTab);
}

// Back stops at page 0 and forward at the last page the manager reports; with no pages known a
// step forward gives 0. The slider is moved along, then the new page goes through RequestTab,
// which may query for it.
void CDlgTaskBoard::StepPage(int nStep) {
    if (m_nTab < 0 || m_nTab >= TABS) return;
    int& nPage = m_anPage[m_nTab];
    if (nStep < 0)
        nPage = std::max(0, nPage - 1);
    else
        nPage = BoardCappedPage(nPage + 1, GetTaskBoardManager()->GetPageAmount(m_nTab));
    m_sldPage.SetSliderValue(nPage, FALSE);
    RequestTab(m_nTab);
    FillList(m_nTab);
}

void CDlgTaskBoard::OnSlider() {
    if (m_nTab < 0 || m_nTab >= TABS) return;
    const int nPages = GetTaskBoardManager()->GetPageAmount(m_nTab);
    const int nRange = std::max(1, m_sldPage.GetSliderMax());
    // Scales the slider to the pages there are now, as the count can differ from the slider's
    // maximum: value 5 of 10 with 20 pages gives page 10. At the far end 10 of 10 gives 20, which
    // the cap turns into 19, the last index. The product is made in 64 bits so that it cannot
    // overflow.
    m_anPage[m_nTab] = BoardCappedPage(static_cast<int>(static_cast<long long>(nPages) * m_sldPage.GetSliderValue() / nRange),
                                  nPages);
    CopyShownPage();
    FillList(m_nTab);
}

void CDlgTaskBoard::OnAccept() {
    // The row comes straight from the list's notice, so it is tested against the copy before it is
    // used as an index; -1 means none selected.
    if (m_nSelRow < 0 || m_nSelRow >= static_cast<int>(m_vecPage.size())) {
        g_objChatMsgManager.AddRefusalById(kBoardTextNoSelection);
        return;
    }
    CGameMap* pMap = GetGameMap();
    if (pMap && pMap->GetID() == kBoardForbiddenMap) {
        g_objChatMsgManager.AddRefusalById(kBoardTextWrongMap);
        return;
    }
    const CTaskRecord& record = m_vecPage[static_cast<size_t>(m_nSelRow)];
    // Bounded by the field size because the publisher's name may fill its array without a closing
    // zero.
    if (std::strncmp(record.szPublisher, g_objHero.GetName(), sizeof record.szPublisher) == 0) {
        g_objChatMsgManager.AddRefusalById(kBoardTextOwnTask);
        return;
    }
    CTaskBoardManager* pBoard = GetTaskBoardManager();
    if (pBoard->HasTakenTask()) {
        g_objChatMsgManager.AddRefusalById(kBoardTextHasTask);
        return;
    }
    pBoard->SendTakeTask(record.idTask);
}

void CDlgTaskBoard::OnIntro() {
    CDlgTaskBoardIntro& intro = GetDlgTaskBoardIntro();
    if (intro.IsWindowVisible())
        intro.BringWindowToTop();
    else
        intro.ShowWindow(SW_SHOW);
}

void CDlgTaskBoard::OnRefresh() {
    int nWait = GameTextNumber(kBoardTextRefreshMs);
    const DWORD dwWait = nWait > 0 ? static_cast<DWORD>(nWait) : kBoardDefaultRefreshMs;
    const DWORD dwNow = timeGetTime();
    // Milliseconds here, unlike the seconds of RequestTab, and the unsigned difference stays right
    // when the clock starts over. With the default of 10000, a press at 50000 blocks one at 59999
    // and allows one at 60000.
    if (dwNow - m_dwRefreshTime < dwWait) {
        g_objChatMsgManager.AddRefusalById(kBoardTextRefreshTooSoon);
        return;
    }
    m_dwRefreshTime = dwNow;
    if (m_nTab < 0 || m_nTab >= TABS) return;
    CTaskBoardManager* pBoard = GetTaskBoardManager();
    // All categories are dropped but only the shown page is asked for again; m_adwRequestTime is
    // left alone, and the empty-page branch of RequestTab covers the other tabs when they are
    // opened.
    pBoard->ClearAll();
    pBoard->SendPageQuery(m_nTab, m_anPage[m_nTab]);
}

BOOL CDlgTaskBoard::OnEvent(int nEvent) {
    const BOOL bHandled = CKvDialog::OnEvent(nEvent);
    if (nEvent == EVENT_PAGE_CHANGED && m_nTab >= 0 && m_nTab < TABS) {
        CTaskBoardManager* pBoard = GetTaskBoardManager();
        // Only drops and asks again: nothing is drawn in this branch, and the old rows stay on
        // show until a later fill.
        pBoard->ClearCategory(m_nTab);
        pBoard->SendPageQuery(m_nTab, m_anPage[m_nTab]);
    } else if (nEvent == EVENT_REWARD) {
        ShowClaimButton();
    } else if (nEvent == EVENT_LEVEL) {
        ShowLevelValue();
    }
    return bHandled;
}

BOOL CDlgTaskBoard::Show() {
    const BOOL bShown = CKvDialog::Show();
    // The page slider stays above the list's rows.
    if (IsWindowVisible()) m_sldPage.Show();
    return bShown;
}

LRESULT CDlgTaskBoard::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HSCROLL && wParam == GUI_SLIDER_DRAG) {
        OnSlider();
        return 0;
    }
    if (message == GUI_MSG_LIST_NOTIFY && (wParam == 0 || wParam == static_cast<WPARAM>(-1)) &&
        static_cast<int>(lParam) != -1) {
        m_nSelRow = static_cast<int>(lParam);
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// --- publishing ---------------------------------------------------------

void CDlgTaskPublish::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_TEXT_A, m_staTextA);
    DDX_Control(pDX, IDC_TEXT_B, m_staTextB);
    DDX_Control(pDX, IDC_LEVEL_VALUE, m_staLevelValue);
    DDX_Control(pDX, IDC_TEXT_C, m_staTextC);
    DDX_Control(pDX, IDC_AMOUNT, m_edtAmount);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgTaskPublish::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnOk(); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTaskPublish::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staTextA, &m_staTextB, &m_staLevelValue,
                                                          &m_staTextC, &m_edtAmount, &m_btnOk, &m_btnCancel,
                                                          &m_btnClose})
        AddCtrl(pCtrl);
    m_staTitle.SetWindowTextA(GameText(kPublishTextTitle));
    m_staTextA.SetWindowTextA(GameText(kPublishTextA));
    m_staTextB.SetWindowTextA(GameText(kPublishTextB));
    m_staTextC.SetWindowTextA(GameText(kPublishTextC));
    m_edtAmount.SetLimitText(2);
    m_edtAmount.SetWindowTextA("20");
    return TRUE;
}

LRESULT CDlgTaskPublish::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Read anew at each showing, because the hero's level and with it the record may have changed
    // since the last one.
    if (message == WM_SHOWWINDOW && wParam) m_staLevelValue.SetWindowTextA(BoardLevelValueText().c_str());
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgTaskPublish::OnOk() {
    platform::data::CLevelTable* pTable = BoardLevelTable();
    // The first level of the kind-10 records is the lowest that may publish. Without the table the
    // bound is 0 and the level does not stop anyone.
    const int nLowest = pTable ? pTable->GetFirstLevel(kBoardKind) : 0;
    if (g_objHero.GetLevel() < nLowest) {
        PostCmd(kBoardCmdLevelTooLow, 0);
        ShowWindow(SW_HIDE);
        return;
    }
    const long long llAmount = std::atoll(m_edtAmount.GetText().c_str());
    // The first matching branch gives the only message: an amount above both the hero's money and
    // MAX_AMOUNT is refused as too poor. Each refusal leaves the form open for another entry, and
    // the cast to int below sees only amounts within both limits.
    if (llAmount < MIN_AMOUNT) {
        g_objChatMsgManager.AddRefusalById(kPublishTextTooLittle);
    } else if (llAmount > static_cast<long long>(g_objHero.GetEMoney())) {
        g_objChatMsgManager.AddRefusalById(kPublishTextTooPoor);
    } else if (llAmount > MAX_AMOUNT) {
        g_objChatMsgManager.AddRefusalById(kPublishTextTooMuch);
    } else {
        GetTaskBoardManager()->SendAction100(static_cast<int>(llAmount));
        ShowWindow(SW_HIDE);
    }
}

// --- the introduction ---------------------------------------------------

void CDlgTaskBoardIntro::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_LIST, m_lstLevel);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgTaskBoardIntro::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] { StepPage(-1); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] { StepPage(1); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTaskBoardIntro::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staText, &m_lstLevel, &m_staPage, &m_btnPrev, &m_btnNext,
                                                          &m_btnHelp, &m_btnClose})
        AddCtrl(pCtrl);
    m_lstLevel.SetListLine(1);
    m_staText.SetWindowTextA(GameText(kIntroText));
    m_nPage = 0;
    FillPage();
    return TRUE;
}

void CDlgTaskBoardIntro::StepPage(int nStep) {
    platform::data::CLevelTable* pTable = BoardLevelTable();
    const int nLevels = pTable ? pTable->GetLastLevel(kBoardKind) : 0;
    // Rounded up, so a partly filled last page counts: at ten rows a page, 25 levels would give
    // (25 + 9) / 10 = 3 pages, with page 2 the last.
    const int nPages = (nLevels + ROWS - 1) / ROWS;
    if (nStep < 0) {
        m_nPage = std::max(0, m_nPage - 1);
    } else {
        ++m_nPage;
        if (m_nPage >= nPages) m_nPage = std::max(0, nPages - 1);
    }
    FillPage();
}

void CDlgTaskBoardIntro::FillPage() {
    platform::data::CLevelTable* pTable = BoardLevelTable();
    // Without a table the count is 0, so the loop does not run and pTable is not used.
    const int nLevels = pTable ? pTable->GetLastLevel(kBoardKind) : 0;
    m_lstLevel.ResetContent();
    // Levels count from 1: at ten rows a page, page 2 would cover 21 to 30 and stop at 25 if that
    // is the last level.
    for (int nLevel = ROWS * m_nPage + 1; nLevel <= ROWS * m_nPage + ROWS && nLevel <= nLevels; ++nLevel) {
        const platform::data::CLevelInfo* pRecord = pTable->Find(kBoardKind, nLevel);
        char szRow[64];
        // A level without a record keeps its row and shows zeros, so the row positions still
        // follow the levels.
        std::snprintf(szRow, sizeof szRow, "%-4d%-4d%-10d", nLevel, pRecord ? pRecord->nValue8 : 0,
                      pRecord ? pRecord->nValue9 : 0);
        m_lstLevel.AddString(szRow);
    }
    m_staPage.SetWindowTextA(BoardPageText(m_nPage, (nLevels + ROWS - 1) / ROWS).c_str());
}
