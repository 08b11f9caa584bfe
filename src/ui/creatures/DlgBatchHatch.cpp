/*
 * Shows the hero's egg store in pages of forty slots and turns presses on it into posted commands.
 * ResetView empties the dialog, Refresh copies the store items of the current page into the slot
 * controls, and Show expires old offers, polls the store and paints the lists, tip and covers over
 * the controls. PreTranslateMessage finds the slot under the pointer and passes left presses to
 * OnLeftPress. m_nPage is shared by nearly all of it: a slot number is relative to the page, while
 * store lookups and compare words use page times forty plus slot. m_nPickMode decides what
 * OnItemDropped does with an item.
 */
#include "ui/creatures/DlgBatchHatch.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopData.h"
#include "items/ShopList.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/data/GameDataSet.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BatchHatchRules.h"

namespace batch_hatch {

// Slot s's control ids, in slot order.
constexpr int kIcon[CDlgBatchHatch::SLOTS] = {
    2421, 2422, 2423, 2424, 2429, 2430, 2431, 2432, 2437, 2438, 2439, 2440, 2445, 2446,
    2447, 2448, 2453, 2454, 2455, 2456, 2482, 2485, 2488, 2491, 2494, 2497, 2500, 2503,
    2506, 2509, 2512, 2515, 2518, 2519, 2522, 2525, 2527, 2529, 2531, 2533};
constexpr int kText[CDlgBatchHatch::SLOTS] = {
    1460, 1461, 1462, 1463, 1467, 1468, 1469, 1470, 1471, 1472, 1473, 1474, 1475, 1476,
    1477, 1478, 1479, 1480, 1481, 1482, 1483, 1485, 1486, 1487, 1488, 1489, 1490, 1491,
    1492, 1493, 1494, 1495, 1496, 1497, 1498, 1499, 1500, 1501, 1502, 1503};
constexpr int kMark[CDlgBatchHatch::SLOTS] = {
    2461, 2462, 2463, 2464, 2465, 2466, 2467, 2468, 2469, 2470, 2471, 2472, 2473, 2474,
    2475, 2476, 2477, 2478, 2479, 2480, 2484, 2487, 2490, 2493, 2496, 2499, 2502, 2505,
    2508, 2511, 2514, 2517, 2520, 2523, 2524, 2526, 2528, 2530, 2532, 2534};
// The upper and lower buttons run in pairs: 1261/1262 ... 1299/1300 for
// slots 0..19 skip 1269 (the buy button), 1309/1310 ... for slots 20..39.
int SaleId(int s) {
    // Slot 3 gets 1267 and, for its lower button, 1268; slot 4 resumes at 1270, which leaves 1269
    // free. Slot 19 ends the run with 1299 and 1300, and slot 20 starts the next at 1309.
    if (s < 4) return 1261 + 2 * s;
    if (s < 20) return 1270 + 2 * (s - 4);
    return 1309 + 2 * (s - 20);
}

constexpr DWORD kStatusColour = 0xC69608;
constexpr DWORD kDefaultCover = 0xAC000000;
// Times here are milliseconds, compared with differences of timeGetTime values.
constexpr DWORD kStatusHoldMs = 10000;
constexpr DWORD kStoreCheckMs = 5000;
constexpr DWORD kSaleOfferMs = 600000;
// The largest 32-bit number, 4294967295, has ten digits, so a full box can still hold a number
// that is too big; OnBtnIdCardOk does the exact check.
constexpr int kIdCardDigits = 10;
constexpr int kIdCardEntryWidth = 140;

// Integer division keeps the leading digits, so types 10700000 to 10799999 count as eggs and
// 10800000 to 10899999 as timed items.
bool IsEgg(const CItem& item) { return item.GetTypeID() / 100000 == 107; }
bool IsTimed(const CItem& item) { return item.GetTypeID() / 100000 == 108; }
bool IsCounting(const CItem& item) { return item.GetSecondsLeft() > 0; }

// Returns null when there is no data set, so callers test the result before drawing with it.
platform::data::IDataAni* ControlAni(const char* pszKey) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData ? pData->GetDataAni(g_szControlAni, pszKey, 1, 30000) : nullptr;
}

RECT Rect(const CJxBaseWindow& wnd) {
    RECT rc{0, 0, 0, 0};
    wnd.GetWindowRect(&rc);
    return rc;
}

POINT Cursor() {
    POINT pt{0, 0};
    GetCursorPos(&pt);
    return pt;
}

void SetSkin(CJxBaseWindow& wnd, const char* pszSkin) { wnd.SetBackGroundAni(pszSkin); }

}  // namespace batch_hatch

namespace bh = batch_hatch;

// The five id lookups answer 0 for a slot outside the page instead of reading past the tables.
int CDlgBatchHatch::SlotIconId(int s) { return s >= 0 && s < SLOTS ? bh::kIcon[s] : 0; }
int CDlgBatchHatch::SlotTextId(int s) { return s >= 0 && s < SLOTS ? bh::kText[s] : 0; }
int CDlgBatchHatch::SlotSaleId(int s) { return s >= 0 && s < SLOTS ? bh::SaleId(s) : 0; }
// The lower button's id directly follows the upper one's, so both come from SaleId: slot 20 has
// 1309 above and 1310 below.
int CDlgBatchHatch::SlotIdentifyId(int s) { return s >= 0 && s < SLOTS ? bh::SaleId(s) + 1 : 0; }
int CDlgBatchHatch::SlotMarkId(int s) { return s >= 0 && s < SLOTS ? bh::kMark[s] : 0; }

// The pointer arrays give SlotUnderCursor one family of slot controls at a time, so a single
// search serves icons, marks and both kinds of button. They point at members of this object and
// stay valid as long as it does.
CDlgBatchHatch::CDlgBatchHatch() : CKvDialog(IDD), m_dlgNumPad(this), m_dlgTypePopup(this) {
    for (int s = 0; s < SLOTS; ++s) {
        m_pSlotIcon[s] = &m_imgSlotIcon[s];
        m_pSlotText[s] = &m_staSlotText[s];
        m_pSlotSaleBtn[s] = &m_btnSlotSale[s];
        m_pSlotIdentifyBtn[s] = &m_btnSlotIdentify[s];
        m_pSlotMark[s] = &m_imgSlotMark[s];
    }
}

void CDlgBatchHatch::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    const std::initializer_list<std::pair<int, CJxCtrl*>> kCtrls = {
        {IDC_CLOSE, &m_btnClose},           {IDC_HELP, &m_btnHelp},
        {IDC_CLOSE2, &m_btnClose2},         {IDC_TITLE, &m_staTitle},
        {IDC_STATUS, &m_staStatus},         {IDC_MAIN_NAME, &m_staMainName},
        {IDC_MAIN_ICON, &m_imgMainIcon},    {IDC_MAIN_FRAME, &m_imgMainFrame},
        {IDC_COMPARE_ALL, &m_btnCompareAll}, {IDC_IDENTIFY_ALL, &m_btnIdentifyAll},
        {IDC_EXCHANGE_PART, &m_btnExchangePart}, {IDC_EXCHANGE_ALL, &m_btnExchangeAll},
        {IDC_EXCHANGE_MARK, &m_btnExchangeMark}, {IDC_BACK, &m_btnBack},
        {IDC_TYPE_NAME, &m_staTypeName},    {IDC_TYPE_LIST, &m_btnTypeList},
        {IDC_BUY_TYPE, &m_btnBuyType},      {IDC_WARNING, &m_staWarning},
        {IDC_HINT, &m_staHint},             {IDC_ID_LABEL, &m_staIdLabel},
        {IDC_ID_EDIT, &m_edtIdCard},        {IDC_ID_LIST, &m_btnIdList},
        {IDC_ID_OK, &m_btnIdOk},            {IDC_NUM_PAD, &m_btnNumPad},
        {IDC_SERVICE, &m_imgService},       {IDC_SERVICE_LINE, &m_staServiceLine},
        {IDC_PAGE_UP, &m_btnPageUp},        {IDC_PAGE_DOWN, &m_btnPageDown},
        {IDC_PAGE, &m_staPage}};
    for (const auto& c : kCtrls) DDX_Control(pDX, c.first, *c.second);
    // Ids come from the same Slot functions other code can ask, so a control and its reported id
    // cannot drift apart.
    for (int s = 0; s < SLOTS; ++s) {
        DDX_Control(pDX, SlotIconId(s), m_imgSlotIcon[s]);
        DDX_Control(pDX, SlotTextId(s), m_staSlotText[s]);
        DDX_Control(pDX, SlotSaleId(s), m_btnSlotSale[s]);
        DDX_Control(pDX, SlotIdentifyId(s), m_btnSlotIdentify[s]);
        DDX_Control(pDX, SlotMarkId(s), m_imgSlotMark[s]);
    }
}

void CDlgBatchHatch::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtIdCard.PreSetParam(0, 0, 0xFFFFFF);
    m_imgMainIcon.SetIconStyle(nullptr, 18, 144, nullptr);
    m_imgMainFrame.SetIconStyle(nullptr, 2, -1, "PublicSash50");
    m_imgService.SetIconStyle(nullptr, 2, -1, "hat_judge002");
    // Slot marks get no picture here; MarkSlot chooses one once a compare word is known.
    for (int s = 0; s < SLOTS; ++s) {
        m_imgSlotIcon[s].SetIconStyle(nullptr, 18, 144, nullptr);
        m_imgSlotMark[s].SetIconStyle(nullptr, 2, -1, nullptr);
    }
}

void CDlgBatchHatch::MessageMap() {
    CKvDialog::MessageMap();
    // Every button waits while an item hangs on the pointer.
    auto bind = [this](int nId, void (CDlgBatchHatch::*pfn)()) {
        // The handler keeps its own copy of pfn because it runs long after bind has returned.
        PushMsgMap(WM_COMMAND, static_cast<UINT>(nId), [this, pfn] {
            if (!g_bHoldingIcon) (this->*pfn)();
        });
    };
    bind(IDC_CLOSE, &CDlgBatchHatch::OnBtnClose);
    bind(IDC_CLOSE2, &CDlgBatchHatch::OnBtnClose);
    bind(IDC_COMPARE_ALL, &CDlgBatchHatch::OnBtnCompareAll);
    bind(IDC_IDENTIFY_ALL, &CDlgBatchHatch::OnBtnIdentifyAll);
    bind(IDC_EXCHANGE_PART, &CDlgBatchHatch::OnBtnExchangePart);
    bind(IDC_EXCHANGE_ALL, &CDlgBatchHatch::OnBtnExchangeAll);
    bind(IDC_BACK, &CDlgBatchHatch::OnBtnBack);
    bind(IDC_ID_LIST, &CDlgBatchHatch::OnBtnIdCardList);
    bind(IDC_TYPE_LIST, &CDlgBatchHatch::OnBtnTypeList);
    bind(IDC_ID_OK, &CDlgBatchHatch::OnBtnIdCardOk);
    bind(IDC_NUM_PAD, &CDlgBatchHatch::OnBtnNumPad);
    bind(IDC_PAGE_UP, &CDlgBatchHatch::OnBtnPrevPage);
    bind(IDC_PAGE_DOWN, &CDlgBatchHatch::OnBtnNextPage);
    // Bound by hand because the command carries the chosen type as its argument. An id of 0 means
    // nothing has been picked from the type list yet, and the press is then ignored.
    PushMsgMap(WM_COMMAND, IDC_BUY_TYPE, [this] {
        if (!g_bHoldingIcon && m_idChosenType != 0) PostCmd(22, m_idChosenType);
    });
}

BOOL CDlgBatchHatch::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (const platform::gui::CtrlTemplate& entry : GetTemplate().vecCtrl) AddCtrl(GetCtrl(entry.nId), 1);
    m_staTitle.SetWindowTextA(GameText(129225));
    m_staTitle.ShowWindow(SW_HIDE);
    m_staStatus.SetFontSize(8, 16);
    SetStatusDefault();
    m_staMainName.SetFontColor(0xFFFFFF);
    m_staTypeName.SetFontColor(0xFFFFFF);
    m_staWarning.SetFontSize(8, 16);
    m_staWarning.SetFontColor(0xFF0000);
    m_staWarning.SetWindowTextA(GameText(127239));
    m_staHint.SetFontColor(0x00FFF0);
    m_staHint.SetWindowTextA(GameText(129229));
    m_staIdLabel.SetWindowTextA(GameText(127241));
    m_staServiceLine.SetFontColor(0xFFEA00);
    m_staServiceLine.SetWindowTextA(GameText(127276));
    m_edtIdCard.SetOffset(4, 3);
    m_edtIdCard.SetLimitText(bh::kIdCardDigits);
    m_imgMainIcon.SetKindValue(144);
    for (int s = 0; s < SLOTS; ++s) {
        m_imgSlotIcon[s].SetKindValue(144);
        m_staSlotText[s].SetWindowTextA(GameText(129228));
        m_staSlotText[s].SetFontColor(0xFF0000);
    }
    // The cover colour is client text read as hexadecimal. Zero stands for no usable value: a
    // missing manager, table or text leaves it at 0, and strtoul also gives 0 for text that is not
    // a number, so each of these ends in the default colour.
    m_dwCoverColour = 0;
    if (IClientDataMgr* pClient = QueryClientDataMgr())
        if (platform::data::IClientDataTable57* pStr = pClient->QueryStrData())
            if (const char* pszColour = pStr->GetText(340016))
                m_dwCoverColour = static_cast<DWORD>(std::strtoul(pszColour, nullptr, 16));
    if (m_dwCoverColour == 0) m_dwCoverColour = bh::kDefaultCover;
    // The page must be set before SetPageText, which reads it.
    m_nPage = 0;
    SetPageText();
    m_dlgTypePopup.SetTarget(this);
    m_dlgTypePopup.SetBackGroundAni("NULL");
    m_dlgTypePopup.ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CDlgBatchHatch::IsEditFocused() { return IsWindowVisible() && m_edtIdCard.IsFocus(); }

int CDlgBatchHatch::GetEggCount() const { return g_objHero.GetStorageAmount(-1); }

// Rounds up so that a part-filled last page counts: 45 places give (45 + 39) / 40 = 2 pages.
// Without a client table the count is 0 and the result is still 1, so the page number always has a
// page to stand on.
int CDlgBatchHatch::GetPageAmount() const {
    int nMost = 0;
    if (IClientDataMgr* pClient = QueryClientDataMgr())
        if (platform::data::IClientDataTable82* pTable = pClient->GetTable82()) nMost = pTable->GetMostPlaces();
    const int nPages = (nMost + SLOTS - 1) / SLOTS;
    return nPages < 1 ? 1 : nPages;
}

void CDlgBatchHatch::SetPageText() {
    char szText[128] = "";
    // m_nPage counts from 0 while the text counts from 1, so the first of two pages is given as 1
    // and 2.
    FormatGameText(szText, sizeof szText, GameText(310247), {m_nPage + 1, GetPageAmount()});
    m_staPage.SetWindowTextA(szText);
}

void CDlgBatchHatch::SetStatusDefault() {
    m_staStatus.SetFontColor(bh::kStatusColour);
    m_staStatus.SetWindowTextA(GameText(127238));
}

// Icon, name and id describe the same item and are cleared together; an id of 0 means no main item
// is set.
void CDlgBatchHatch::ClearMain() {
    m_imgMainIcon.ClearIcon();
    m_staMainName.SetWindowTextA("");
    m_idMainBestion = 0;
}

// The command carries no text of its own, so the text is handed to the hero object first and the
// command is posted after it.
void CDlgBatchHatch::ShowBoxText(const char* pszText) {
    g_objHero.FormatName(pszText);
    PostCmd(1086, 0);
}

// Turns a slot on the current page into a store index: slot 3 on page 1 is item 43. Callers must
// expect null, both for a slot out of range and for a place with no item.
CItem* CDlgBatchHatch::SlotItem(int nSlot) const {
    if (nSlot < 0 || nSlot >= SLOTS) return nullptr;
    return g_objHero.GetStorageItemByIndex(m_nPage * SLOTS + nSlot, -1);
}

// Returns the dialog to the state before any choice, dropping the comparison, the identify and
// exchange counters, the open lists and the pending pick. The store itself and m_nPage are left
// alone; Refresh has to run afterwards for the items to appear.
void CDlgBatchHatch::ResetView() {
    m_edtIdCard.SetWindowTextA("");
    m_staMainName.SetWindowTextA("");
    m_dwStatusTime = 0;
    SetStatusDefault();
    bh::SetSkin(m_btnExchangeMark, "dhjfdisable");
    bh::SetSkin(m_btnExchangePart, "ChangeNewEgg_Disable");
    bh::SetSkin(m_btnCompareAll, "allcontrastdisable");
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnExchangeMark, &m_btnExchangePart, &m_btnCompareAll})
        p->ShowWindow(SW_HIDE);
    m_staHint.SetWindowTextA(GameText(129229));
    m_staTypeName.SetWindowTextA(GameText(129230));
    m_imgMainIcon.ClearIcon();
    std::memset(m_dwCompare, 0, sizeof m_dwCompare);
    m_nIdentifyCount = m_nIdentifySent = m_nIdentifyAnswered = 0;
    m_nExchangeSent = m_nExchangeAnswered = 0;
    m_bIdentifyAll = m_bCompareOn = FALSE;
    m_nSelSlot = -1;
    // Minus one keeps ShowCompareTip from drawing a tip for a word that has just been zeroed.
    m_nHoverSlot = -1;
    CloseTypeList();
    m_bIdCardListOpen = FALSE;
    m_nChosenKind = 0;
    m_idChosenType = 0;
    m_idMainBestion = 0;
    m_nPickMode = 0;
    m_idPicked = 0;
    const int nStoreCapacity = g_objHero.GetEggStoreCapacity();
    for (int s = 0; s < SLOTS; ++s) {
        m_staSlotText[s].ShowWindow(SW_HIDE);
        m_btnSlotSale[s].ShowWindow(SW_HIDE);
        m_btnSlotIdentify[s].ShowWindow(SW_HIDE);
        m_imgSlotMark[s].ShowWindow(SW_HIDE);
        m_imgSlotIcon[s].ClearIcon();
        m_imgSlotIcon[s].ShowWindow(s < nStoreCapacity ? SW_SHOW : SW_HIDE);
    }
    m_dlgNumPad.ShowWindow(SW_HIDE);
}

// Redraws the current page from the hero's store. Pass TRUE when the items may have changed, so
// that a running comparison is worked out again; a page turn passes FALSE because compare words
// are kept by store index and still hold.
void CDlgBatchHatch::Refresh(BOOL bRecompare) {
    SetPageText();
    // Hidden before the store check, so a return for another kind of store leaves no lower button
    // showing. The loop below brings them back for eggs.
    for (CKvButton& btn : m_btnSlotIdentify) btn.ShowWindow(SW_HIDE);
    CHero& hero = g_objHero;
    if (hero.GetStoreKind() != STORE_KIND) return;
    if (bRecompare && m_bCompareOn) CompareAll(FALSE);
    const int n = hero.GetStorageAmount(-1);
    if (n == 0) m_staTypeName.SetWindowTextA(GameText(129230));
    for (int s = 0; s < SLOTS && s < n; ++s) {
        // A store holding more than its usable places shows nothing of it.
        if (n > m_nCapacity) break;
        CItem* pItem = SlotItem(s);
        // The loop limit is the item count of the whole store, not of this page, so on later pages
        // some slots have no item. With 45 items, page 1 fills slots 0 to 4 and skips the rest
        // here.
        if (!pItem) continue;
        m_imgSlotIcon[s].ShowWindow(SW_SHOW);
        m_imgSlotIcon[s].SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 3, 0);
        const BOOL bCounting = bh::IsCounting(*pItem);
        m_staSlotText[s].ShowWindow(bCounting ? SW_SHOW : SW_HIDE);
        m_btnSlotSale[s].ShowWindow(pItem->GetSaleOffer() ? SW_SHOW : SW_HIDE);
        if (bh::IsEgg(*pItem)) {
            bh::SetSkin(m_btnSlotIdentify[s], pItem->IsIdentified() ? "fh_xx" : "fh_identify");
            m_btnSlotIdentify[s].ShowWindow(SW_SHOW);
        }
        // An item still counting down gets no mark even while a comparison is on. The word is
        // fetched by store index, not by slot.
        if (m_bCompareOn && !bCounting) MarkSlot(s, GetCompareWord(m_nPage * SLOTS + s), FALSE);
        else m_imgSlotMark[s].ShowWindow(SW_HIDE);
    }
    // Finds where the items end on this page. 45 items on page 1 give slot 5; on page 0 they give
    // 45, so the loop below does nothing; 10 items on page 1 would give -30, which is raised to 0
    // so the whole page is cleared.
    const int nFirstEmpty = n - m_nPage * SLOTS > 0 ? n - m_nPage * SLOTS : 0;
    for (int s = nFirstEmpty; s < m_nCapacity && s < SLOTS; ++s) {
        m_staSlotText[s].ShowWindow(SW_HIDE);
        m_btnSlotSale[s].ShowWindow(SW_HIDE);
        m_btnSlotIdentify[s].ShowWindow(SW_HIDE);
        m_imgSlotIcon[s].ShowWindow(SW_SHOW);
        m_imgSlotIcon[s].ClearIcon();
    }
    if (m_imgSlotIcon[0].IsWindowVisible() && m_imgSlotIcon[0].HasIcon()) PostCmd(526, m_imgSlotIcon[0].GetIconData2());
}

// Shows the result of a comparison on one slot. Any BETTER bit wins, whatever other bits are set;
// the low mark needs the word to equal WORSE exactly; every other word, such as 0, hides the mark.
void CDlgBatchHatch::MarkSlot(int nSlot, DWORD dwWord, BOOL bSingle) {
    if (nSlot < 0 || nSlot >= SLOTS) return;
    CKvImage& mark = m_imgSlotMark[nSlot];
    if (dwWord & (BETTER_INITIAL | BETTER_GROWTH | BETTER_LUCK)) {
        mark.SetIconStyle(nullptr, 2, -1, "highquality");
        mark.ShowWindow(SW_SHOW);
        return;
    }
    if (dwWord != WORSE) {
        mark.ShowWindow(SW_HIDE);
        return;
    }
    mark.SetIconStyle(nullptr, 2, -1, "lowquality");
    mark.ShowWindow(SW_SHOW);
    // The first low mark brings up the two exchange buttons that ResetView hid. Buttons already
    // visible are skipped, so later marks do not set their skin again.
    for (CKvButton* pBtn : {&m_btnExchangeMark, &m_btnExchangePart}) {
        if (pBtn->IsWindowVisible()) continue;
        bh::SetSkin(*pBtn, pBtn == &m_btnExchangeMark ? "dhjf" : "ChangeNewEgg");
        pBtn->ShowWindow(SW_SHOW);
        if (bSingle) pBtn->SetTipShow("", static_cast<DWORD>(-1), nullptr);
    }
}

// Each message goes on to the base class after the handling here, so none of these branches
// consumes it.
LRESULT CDlgBatchHatch::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // A zero wParam means the window is being hidden. Page and comparison are dropped then, so
        // the next opening starts on the first page.
        if (!wParam) {
            m_nPage = 0;
            m_bCompareOn = FALSE;
            PostCmd(350, 0);
        }
        PostCmd(866, static_cast<DWORD>(-1));
    } else if (message == WM_COMMAND && wParam == 1) {
        OnBtnIdCardOk();
    } else if (message == 2024) {
        HitTestTypeList(TRUE);
    } else if (message == WM_MY_MESSAGE) {
        if (wParam == 11) m_idTipItem = static_cast<DWORD>(lParam);
        else if (wParam == CDlgHatchNumPad::CMD_DIGIT) OnDigit(static_cast<int>(lParam));
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Appends the pad's digit to the text in the box: "12" and 7 give "127". Once ten digits are in,
// further ones are dropped and the text is written back unchanged.
void CDlgBatchHatch::OnDigit(int nDigit) {
    char szText[33] = "";
    m_edtIdCard.GetWindowTextA(szText, sizeof szText);
    if (std::strlen(szText) < static_cast<size_t>(bh::kIdCardDigits)) {
        const size_t nLen = std::strlen(szText);
        std::snprintf(szText + nLen, sizeof szText - nLen, "%d", nDigit);
    }
    m_edtIdCard.SetWindowTextA(szText);
}

// Does timed upkeep as well as drawing, so offers and the status line expire only while the dialog
// is visible.
BOOL CDlgBatchHatch::Show() {
    if (!IsWindowVisible()) return TRUE;
    CHero& hero = g_objHero;
    if (hero.GetHatchNotice()) hero.SetHatchNotice(0);
    if (m_btnCompareAll.IsWindowVisible()) {
        m_staMainName.ShowWindow(SW_SHOW);
    } else {
        m_btnCompareAll.ShowWindow(SW_HIDE);
        m_staMainName.ShowWindow(SW_HIDE);
        m_staStatus.ShowWindow(SW_SHOW);
        // A status time of 0 means the default text is already up. The unsigned subtraction stays
        // correct when timeGetTime wraps round to 0.
        if (m_dwStatusTime != 0 && timeGetTime() - m_dwStatusTime > bh::kStatusHoldMs) {
            SetStatusDefault();
            m_dwStatusTime = 0;
        }
    }
    const DWORD dwNow = timeGetTime();
    for (int s = 0; s < SLOTS; ++s) {
        CItem* pItem = SlotItem(s);
        if (!pItem) {
            m_btnSlotSale[s].ShowWindow(SW_HIDE);
            m_btnSlotIdentify[s].ShowWindow(SW_HIDE);
            continue;
        }
        // A sale offer lasts ten minutes from its arrival.
        const DWORD* pOffer = pItem->GetSaleOffer();
        if (!pOffer || dwNow - pOffer[2] > bh::kSaleOfferMs) {
            // Also reached when the item has no offer. pOffer must not be read after this call.
            pItem->ClearSaleOffer();
            m_btnSlotSale[s].ShowWindow(SW_HIDE);
        } else {
            m_btnSlotSale[s].ShowWindow(SW_SHOW);
        }
        if (!pItem->IsIdentified()) m_btnSlotIdentify[s].ShowWindow(SW_HIDE);
    }
    // Every five seconds looks for a timed item whose countdown has run out and asks for the store
    // again. The request names the store and not an item, so the first match ends the search.
    if (dwNow - m_dwLastStoreCheck >= bh::kStoreCheckMs) {
        const int nStoreCapacity = hero.GetEggStoreCapacity();
        for (int i = 0; i < nStoreCapacity; ++i) {
            CItem* pItem = hero.GetStorageItemByIndex(m_nPage * SLOTS + i, -1);
            if (pItem && bh::IsTimed(*pItem) && !bh::IsCounting(*pItem)) {
                hero.QueryStore(STORE_KIND);
                break;
            }
        }
        m_dwLastStoreCheck = dwNow;
    }
    if (m_edtIdCard.GetWindowTextString() == "0") m_edtIdCard.SetWindowTextA("");
    // The controls are drawn here and everything below paints over them, so the base call has to
    // come first.
    CKvDialog::Show();
    if (hero.QueryHatchFreeRight(FALSE) != 0 && IsCursorInWindow(&m_imgService)) {
        const RECT rc = bh::Rect(m_imgService);
        ShowNormalMsgBox(GameText(129999), rc.left, rc.top, 16, 0xFFFFFF, 0);
    }
    // At most one list is drawn; opening either one closes the other.
    if (m_bTypeListOpen) ShowTypeList();
    else if (m_bIdCardListOpen) ShowIdCardList();
    ShowCompareTip();
    CoverSlots();
    return TRUE;
}

void CDlgBatchHatch::ShowIdCardList() {
    IRoleDataEx* pData = RoleDataQueryEx();
    const int nCount = pData ? pData->QueryInfo08() : 0;
    // A missing data object gives a count of 0 and leaves here, so pData can be used freely below.
    if (nCount <= 0) return;
    const RECT rc = bh::Rect(m_edtIdCard);
    const int x = rc.left, y = rc.bottom - 2;
    // Each number takes a line of 16 pixels and the box adds 4 for its edges: three numbers make
    // it 52 high.
    if (platform::data::IDataAni* pBox = bh::ControlAni("DialogNorMsg"))
        pBox->ShowEx(0, x, y, nullptr, m_edtIdCard.GetTextCharWidth() * 20 / 2, nCount * 16 + 4, 0, 0);
    for (int i = 0; i < nCount; ++i) {
        char szNumber[16] = "";
        std::snprintf(szNumber, sizeof szNumber, "%u", static_cast<unsigned>(pData->QueryInfo09(i)));
        CMyBitmap::ShowString(x + 2, y + 2 + 16 * i, 0xFFFFFFFF, szNumber);
    }
}

void CDlgBatchHatch::ShowCompareTip() {
    // m_nHoverSlot holds a store index, set on mouse move, so it indexes the compare words
    // directly. The upper bound protects that array.
    if (m_nHoverSlot < 0 || m_nHoverSlot >= COMPARE_WORDS) return;
    const char* pszText = GameText(CompareTipText(m_dwCompare[m_nHoverSlot]));
    const POINT pt = bh::Cursor();
    // The box is sized from the text: half a character width per byte plus 5. If the control
    // reports no font size, 6 and 12 are used, so 20 bytes give a box 125 wide and 16 high.
    const int nCharWidth = m_staStatus.GetTextCharWidth() > 0 ? m_staStatus.GetTextCharWidth() / 2 : 6;
    const int nHeight = m_staStatus.GetTextHeight() > 0 ? m_staStatus.GetTextHeight() : 12;
    if (platform::data::IDataAni* pBox = bh::ControlAni("DialogNorMsg"))
        pBox->ShowEx(0, pt.x - 2, pt.y - 18, nullptr, static_cast<int>(std::strlen(pszText)) * nCharWidth + 5,
                     nHeight + 4, 0, 0);
    CMyBitmap::ShowString(pt.x, pt.y - 16, 0xFFFFFFFF, pszText);
}

// Gives the first slot on this page that lies beyond the store's capacity. With 60 places, page 0
// yields 60, cut to 40, so nothing is covered; page 1 yields 20, covering slots 20 to 39; page 2
// lies wholly past the end and yields 0, covering all.
int CDlgBatchHatch::GetFirstCoveredSlot() const {
    const int nStoreCapacity = g_objHero.GetEggStoreCapacity();
    if (m_nPage >= (nStoreCapacity + SLOTS - 1) / SLOTS) return 0;
    const int nFrom = nStoreCapacity - m_nPage * SLOTS;
    return nFrom < 0 ? 0 : (nFrom > SLOTS ? SLOTS : nFrom);
}

void CDlgBatchHatch::CoverSlots() {
    for (int s = GetFirstCoveredSlot(); s < SLOTS; ++s) {
        const RECT rc = bh::Rect(m_imgSlotIcon[s]);
        // Drawing one pixel inside the icon's edges leaves its outline uncovered.
        CMyBitmap::ShowBlock(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1, m_dwCoverColour);
    }
}

// Returns the page slot whose control lies under the pointer, or -1. Hidden controls and slots
// past the last item are not hit: with 45 items, page 1 tests slots 0 to 4. The number pad lies
// over the slots, so a pointer on it hits none of them.
int CDlgBatchHatch::SlotUnderCursor(CJxCtrl* const* ppCtrl) const {
    if (m_dlgNumPad.IsWindowVisible() && IsCursorInWindow(const_cast<CDlgHatchNumPad*>(&m_dlgNumPad))) return -1;
    const int nItems = g_objHero.GetStorageAmount(-1) - m_nPage * SLOTS;
    for (int s = 0; s < SLOTS && s < nItems; ++s)
        if (ppCtrl[s] && ppCtrl[s]->IsWindowVisible() && IsCursorInWindow(ppCtrl[s])) return s;
    return -1;
}

BOOL CDlgBatchHatch::PreTranslateMessage(MSG* pMsg) {
    // While the pointer is on the number pad the pad gets the message first, and the slot handling
    // below is skipped.
    if (pMsg && IsWindowVisible() && m_dlgNumPad.IsWindowVisible() && IsCursorInWindow(&m_dlgNumPad)) {
        m_dlgNumPad.PreTranslateMessage(pMsg);
        return CKvDialog::PreTranslateMessage(pMsg);
    }
    if (pMsg && IsWindowVisible()) {
        switch (pMsg->message) {
        case WM_MOUSEMOVE: {
            const int s = SlotUnderCursor(reinterpret_cast<CJxCtrl* const*>(m_pSlotMark));
            // Stored as a store index, since ShowCompareTip looks up compare words with it.
            m_nHoverSlot = s < 0 ? -1 : m_nPage * SLOTS + s;
            break;
        }
        case WM_RBUTTONDOWN: {
            const int s = SlotUnderCursor(reinterpret_cast<CJxCtrl* const*>(m_pSlotIcon));
            if (s >= 0 && m_imgSlotIcon[s].HasIcon())
                PostCmd(21, (static_cast<DWORD>(m_nPage * SLOTS + s) & 0xFFFF) | 0x900000);
            break;
        }
        case WM_LBUTTONDOWN: {
            // A press on the open egg-type list is the list's: no control under it takes it.
            const RECT rcList = GetTypeListRect();
            const POINT pt = bh::Cursor();
            if (m_bTypeListOpen && pt.x >= rcList.left && pt.x < rcList.right && pt.y >= rcList.top &&
                pt.y < rcList.bottom) {
                HitTestTypeList(TRUE);
                return TRUE;
            }
            OnLeftPress();
            break;
        }
        default: break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Tries the possible targets of a left press in a fixed order: the open number list, the type
// list, a pending pick, the lower buttons, then the sale buttons. Most of them end the press, so
// moving one changes which target wins where they overlap.
void CDlgBatchHatch::OnLeftPress() {
    if (m_bIdCardListOpen) {
        IRoleDataEx* pData = RoleDataQueryEx();
        const int nCount = pData ? pData->QueryInfo08() : 0;
        const RECT rc = bh::Rect(m_edtIdCard);
        const POINT pt = bh::Cursor();
        const int nTop = rc.bottom + 2;
        if (pt.x >= rc.left && pt.x < rc.left + bh::kIdCardEntryWidth && pt.y >= nTop && pt.y < nTop + 16 * nCount) {
            char szNumber[16] = "";
            // Rows are 16 pixels high, so a press 35 pixels below the top picks row 2. With no
            // data object the count is 0, the height test above fails, and pData is not touched.
            std::snprintf(szNumber, sizeof szNumber, "%u", static_cast<unsigned>(pData->QueryInfo09((pt.y - nTop) / 16)));
            m_edtIdCard.SetWindowTextA(szNumber);
            m_bIdCardListOpen = FALSE;
            return;
        }
    }
    if (m_bTypeListOpen) HitTestTypeList(TRUE);
    // While a pick is pending, the press goes out as command 19 and cannot also work a slot
    // button. OnItemDropped ends the pick.
    if (m_nPickMode == 1 || m_nPickMode == 2) {
        PostCmd(19, 144);
        return;
    }
    const int nLower = SlotUnderCursor(reinterpret_cast<CJxCtrl* const*>(m_pSlotIdentifyBtn));
    if (nLower >= 0) {
        if (!CheckHeroFree()) return;
        CItem* pEgg = SlotItem(nLower);
        // An egg that is not yet identified gets no command, but the press still ends here.
        if (pEgg && pEgg->IsIdentified()) PostCmd(1419, pEgg->GetID());
        return;
    }
    // A press that reaches this point and hits no sale button clears the earlier selection. The
    // value is a slot on the page, not a store index.
    m_nSelSlot = -1;
    const int nSale = SlotUnderCursor(reinterpret_cast<CJxCtrl* const*>(m_pSlotSaleBtn));
    if (nSale < 0) return;
    // Recorded before the hero check, so the slot stays selected even when the hero is busy and no
    // command is posted.
    m_nSelSlot = nSale;
    if (!CheckHeroFree()) return;
    CItem* pEgg = SlotItem(nSale);
    if (pEgg && bh::IsEgg(*pEgg)) PostCmd(1252, pEgg->GetID());
}

// Finishes a pick. Mode 1 makes the item the main one to compare eggs with, mode 2 puts it into
// the store if there is room. The mode is cleared first, so a refused item ends the pick too. An
// id of 0, or the item already set as main, changes nothing.
void CDlgBatchHatch::OnItemDropped(DWORD idItem) {
    const int nMode = m_nPickMode;
    m_nPickMode = 0;
    if (idItem == 0 || idItem == m_idMainBestion) return;
    const DWORD idOld = m_idMainBestion;
    // FindMainBestion takes no argument, so the field is lent the new id for the length of the
    // call. The old id goes back at once, and a refusal below therefore leaves the previous main
    // item in place.
    m_idMainBestion = idItem;
    CItem* pItem = FindMainBestion();
    m_idMainBestion = idOld;
    if (nMode == 2) {
        CHero& hero = g_objHero;
        if (hero.GetStorageAmount(-1) < m_nCapacity) hero.CheckInItem(idItem, -1);
        return;
    }
    if (nMode != 1 || !pItem) return;
    // Keeps the last four digits of the type and sets the final one to 0: a type ending in 4567
    // looks for eggs of kind 4560.
    if (!HasEggOfKind(pItem->GetTypeID() % 10000 / 10 * 10)) {
        PostCmd(1197, 129238);
        return;
    }
    bh::SetSkin(m_btnCompareAll, "allcontrast");
    m_btnCompareAll.ShowWindow(SW_SHOW);
    // Old words and marks were measured against the previous main item, so they are dropped before
    // the new one is set.
    m_bCompareOn = FALSE;
    std::memset(m_dwCompare, 0, sizeof m_dwCompare);
    for (CKvImage& mark : m_imgSlotMark) mark.ShowWindow(SW_HIDE);
    m_idMainBestion = idItem;
    m_staMainName.SetWindowTextA(pItem->GetName());
    m_imgMainIcon.SetIcon(nullptr, idItem, pItem->GetTypeID(), 3, 0);
}

// Results outside 1 to 3 are ignored. Results 1 and 2 quote the number now standing in the edit
// box, not one taken from the reply; result 3 has a fixed text. The main item is cleared in all
// three cases.
void CDlgBatchHatch::OnIdCardResult(int nResult) {
    if (nResult < 1 || nResult > 3) return;
    m_dwStatusTime = timeGetTime();
    char szNumber[64] = "";
    m_edtIdCard.GetWindowTextA(szNumber, sizeof szNumber);
    char szText[256] = "";
    if (nResult == 3) SafeStrCopy(szText, sizeof szText, GameText(127245));
    else FormatGameText(szText, sizeof szText, GameText(nResult == 1 ? 127244 : 127243), {szNumber});
    ShowBoxText(szText);
    ClearMain();
}

void CDlgBatchHatch::OnBtnClose() {
    PostCmd(350, 0);
    ShowWindow(SW_HIDE);
}

// Leaving is refused with a message while an exchange is running.
void CDlgBatchHatch::OnBtnBack() {
    if (IsExchangeRunning()) return ShowBoxText(GameText(129250));
    PostCmd(345, 0);
}

void CDlgBatchHatch::OnBtnIdCardList() {
    m_bIdCardListOpen = !m_bIdCardListOpen;
    if (m_bIdCardListOpen) CloseTypeList();
}

// Room for twenty characters of half the font size: size 12 gives 6 * 20 = 120 pixels, and so does
// 13, because the halving drops the remainder.
int CDlgBatchHatch::TypeCellWidth() const {
    const int nFont = CMyBitmap::GetFontSize() > 0 ? CMyBitmap::GetFontSize() : 12;
    return nFont / 2 * 20;
}

// The flag and the popup window must change together: drawing and hit tests go by the flag alone.
void CDlgBatchHatch::CloseTypeList() {
    m_bTypeListOpen = FALSE;
    m_dlgTypePopup.ShowWindow(SW_HIDE);
}

// Toggles the list. The wanted state is read before CloseTypeList clears the flag, and the columns
// are refilled from the mall goods at each opening, so no old entries survive.
void CDlgBatchHatch::OnBtnTypeList() {
    const BOOL bOpen = !m_bTypeListOpen;
    CloseTypeList();
    m_bIdCardListOpen = FALSE;
    m_nTypeListRows = 0;
    m_nHoverColumn = m_nHoverRow = -1;
    for (std::vector<CTypeEntry>& column : m_vecTypeColumn) column.clear();
    if (!bOpen || !g_objShopList.Open(CShopData::ID_MALL)) return;
    m_bTypeListOpen = TRUE;
    for (int u = 0; u < g_objShopList.GetAmount(); ++u) {
        const CItem* pGoods = g_objShopList.GetItem(u);
        const DWORD dwKind = g_objShopList.GetHatchKind(u);
        if (!pGoods || g_objShopList.IsRecommended(u) || dwKind / 100000 != 108) continue;
        // A negative class leaves the goods out. There is no upper test, so the class must stay
        // below TYPE_COLUMNS.
        const int nColumn = hatch_rules::HandbookClassOf(dwKind);
        if (nColumn >= 0) m_vecTypeColumn[nColumn].push_back(CTypeEntry{u, pGoods->GetTypeID()});
    }
    for (const std::vector<CTypeEntry>& column : m_vecTypeColumn)
        m_nTypeListRows = std::max(m_nTypeListRows, static_cast<int>(column.size()));
    // The rectangle's height depends on the row count, so this has to follow the loop that finds
    // the longest column.
    const RECT rc = GetTypeListRect();
    m_dlgTypePopup.NotifyMoveWnd(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    m_dlgTypePopup.ShowWindow(SW_SHOW);
}

// The extra 12 pixels hold a margin of 2 on each side and two gaps of 4 between the columns. With
// cells 120 wide the list is 372 wide, and five rows make it 5 * 16 + 28 = 108 high, the 28 being
// the heading strip.
RECT CDlgBatchHatch::GetTypeListRect() const {
    const RECT rcButton = bh::Rect(m_btnTypeList);
    const int nTop = rcButton.top - 2;
    return RECT{rcButton.left, nTop, rcButton.left + 12 + TypeCellWidth() * 3, nTop + m_nTypeListRows * 16 + 28};
}

// Column 2 with cells 120 wide starts 2 + 2 * 124 = 250 pixels in and ends at 370, inside the
// list. ShowTypeList places its rows by the same 28 and 16, so change them together.
RECT CDlgBatchHatch::GetTypeCell(int nColumn, int nRow) const {
    const RECT rc = GetTypeListRect();
    const int x = rc.left + 2 + nColumn * (TypeCellWidth() + 4), y = rc.top + 28 + 16 * nRow;
    return RECT{x, y, x + TypeCellWidth(), y + 16};
}

// Finds the cell under the pointer and records it as hovered. With bSelect the goods are also
// chosen and the list closes. TRUE means a cell was hit, even if its goods are no longer in the
// shop list; the list then stays open.
BOOL CDlgBatchHatch::HitTestTypeList(BOOL bSelect) {
    if (!m_bTypeListOpen) return FALSE;
    const POINT pt = bh::Cursor();
    for (int c = 0; c < TYPE_COLUMNS; ++c) {
        for (int r = 0; r < static_cast<int>(m_vecTypeColumn[c].size()); ++r) {
            const RECT rc = GetTypeCell(c, r);
            // Right and bottom edges are excluded, so a point on the line between two rows belongs
            // to the lower one.
            if (pt.x < rc.left || pt.x >= rc.right || pt.y < rc.top || pt.y >= rc.bottom) continue;
            m_nHoverColumn = c;
            m_nHoverRow = r;
            if (!bSelect) return TRUE;
            if (const CItem* pGoods = g_objShopList.GetItemByType(m_vecTypeColumn[c][r].idType)) {
                const int nIndex = m_vecTypeColumn[c][r].nIndex;
                // The index was stored when the list was opened. It is trusted for the kind only
                // if the shop list still has these same goods there; otherwise the kind becomes 0,
                // while the type id is still set.
                m_nChosenKind = static_cast<int>(g_objShopList.GetItem(nIndex) == pGoods ? g_objShopList.GetHatchKind(nIndex) : 0);
                m_idChosenType = pGoods->GetTypeID();
                m_staTypeName.SetWindowTextA(pGoods->GetName());
                CloseTypeList();
            }
            return TRUE;
        }
    }
    return FALSE;
}

void CDlgBatchHatch::ShowTypeList() {
    static const char* const kHeads[TYPE_COLUMNS] = {"hsp_zspet", "hsp_fspet", "hsp_tspet"};
    const RECT rcList = GetTypeListRect();
    if (platform::data::IDataAni* pFrame = bh::ControlAni("DialogListBg"))
        pFrame->ShowEx(0, rcList.left, rcList.top, nullptr, rcList.right - rcList.left, rcList.bottom - rcList.top, 0, 0);
    // The hovered cell is worked out afresh at each drawing, so the red name follows the pointer
    // and goes out when it leaves the rows.
    m_nHoverColumn = m_nHoverRow = -1;
    HitTestTypeList(FALSE);
    for (int c = 0; c < TYPE_COLUMNS; ++c) {
        const int x = GetTypeCell(c, 0).left;
        if (platform::data::IDataAni* pHead = bh::ControlAni(kHeads[c])) pHead->Show(0, x, rcList.top + 4, 0, 0);
        for (int r = 0; r < static_cast<int>(m_vecTypeColumn[c].size()); ++r) {
            const int y = rcList.top + 28 + 16 * r;
            if (platform::data::IDataAni* pRow = bh::ControlAni("hsp_bs")) pRow->Show(0, x, y, 0, 0);
            if (const CItem* pGoods = g_objShopList.GetItemByType(m_vecTypeColumn[c][r].idType))
                CMyBitmap::ShowString(x + 16, y, c == m_nHoverColumn && r == m_nHoverRow ? 0xFFFF0000 : 0xFFFFFFFF,
                                      pGoods->GetName());
        }
    }
}

void CDlgBatchHatch::OnBtnIdCardOk() {
    char szNumber[64] = "";
    m_edtIdCard.GetWindowTextA(szNumber, sizeof szNumber);
    // The number must fit the message's 32-bit word; anything else is logged, not sent.
    char* pEnd = nullptr;
    // strtoul leaves errno alone on success, so an old ERANGE would otherwise refuse a good
    // number. Where long has 32 bits, 4294967296 is reported through errno; where it has 64 bits
    // it parses, and the comparison with 0xFFFFFFFF catches it.
    errno = 0;
    const unsigned long ulNumber = std::strtoul(szNumber, &pEnd, 10);
    if (pEnd == szNumber || *pEnd != '\0' || errno == ERANGE || ulNumber > 0xFFFFFFFFul || szNumber[0] == '-') {
        // An empty box also fails the test above, but it is passed over without a log entry.
        if (szNumber[0] != '\0') LogMsgText("batch hatch: identity card number \"%.16s\" refused", szNumber);
        return;
    }
    // Zero parses correctly but is not sent as a card number.
    if (ulNumber == 0) return;
    g_objHero.SendIdCardQuery(static_cast<OBJID>(ulNumber));
}

void CDlgBatchHatch::OnBtnNumPad() {
    if (m_dlgNumPad.IsWindowVisible()) {
        m_dlgNumPad.ShowWindow(SW_HIDE);
        return;
    }
    m_dlgNumPad.ShowWindow(SW_SHOW);
    // The pad has to lie above the slots, since SlotUnderCursor and PreTranslateMessage give it
    // the pointer first.
    m_dlgNumPad.BringWindowToTop();
}

void CDlgBatchHatch::OnBtnPrevPage() {
    if (m_nPage <= 0) return;
    --m_nPage;
    Refresh(FALSE);
}

void CDlgBatchHatch::OnBtnNextPage() {
    // Pages count from 0, so the last one is the amount less 1: with two pages, page 1 goes no
    // further.
    if (m_nPage >= GetPageAmount() - 1) return;
    ++m_nPage;
    Refresh(FALSE);
}

// Has a side effect: when status bit 65 is set, the message for the player is posted here, so
// callers simply stop on FALSE.
BOOL CDlgBatchHatch::CheckHeroFree() const {
    if (!g_objHero.TestStatusBit65()) return TRUE;
    PostCmd(1197, 127277);
    return FALSE;
}
