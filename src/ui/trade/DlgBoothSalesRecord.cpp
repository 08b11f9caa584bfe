/*
 * Shows what the hero's booth is selling or has sold, one page of records at a time, with totals
 * and viewer counts beside the sold list. The records and counters belong to the shared store in
 * m_pStore; the dialog keeps only the mode, the page and a drawable copy of the rows. Open and the
 * two tabs set the mode, ApplyMode shows the controls that fit it, and Fill then reads the store
 * into the rows and price cells. Names are not put into controls: Show draws them from the row
 * copies, because one line may need two colours.
 */
#include "ui/trade/DlgBoothSalesRecord.h"

#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "items/BoothBusiness.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/gfx/MyBitmap.h"
#include "ui/trade/AmountEdit.h"
#include "views/BoothSaleRecords.h"

namespace {

// The name cells need a table because their ids skip 2234, which is the OK button. The price cells
// run without a gap and are bound by adding the row number.
constexpr int kSalesNameIds[CDlgBoothSalesRecord::MAX_ROWS] = {2233, 2235, 2236, 2237, 2238, 2239, 2240, 2241, 2242};
// The summary: time, local gold, local stones, remote gold, remote stones,
// local viewers, remote viewers (label, value, label text).
constexpr int kSalesLabelIds[7] = {2265, 2261, 2262, 2268, 2269, 2272, 2278};
// The three summary tables share one order, and the code relies on it: Show writes entry 0,
// FillSummary entries 1 to 4, and RefreshViews entries 5 and 6. Moving an entry in one table puts
// a figure beside the wrong label.
constexpr int kSalesValueIds[7] = {2266, 2264, 2263, 2271, 2270, 2273, 2279};
constexpr DWORD kSalesLabelTexts[7] = {143383, 143386, 143385, 143389, 143388, 143391, 143390};
constexpr DWORD kSalesTextCaption = 143387, kSalesTextTime = 143384, kSalesTextSuffix = 10122;
constexpr DWORD kSalesQualityText[4] = {10130, 10131, 10132, 10133};
constexpr DWORD kSalesQualityColour[4] = {0xff00, 0x80ff, 0xff0000, 0xff8040};
constexpr DWORD kSalesSuffixColour = 0xf600ff;

}  // namespace

// The store is taken once here and kept until the destructor releases it, so every fill works on
// the same object.
CDlgBoothSalesRecord::CDlgBoothSalesRecord() : CKvDialog(IDD), m_pStore(GetBoothSaleRecords()) {}

CDlgBoothSalesRecord::~CDlgBoothSalesRecord() {
    if (m_pStore) m_pStore->Release();
}

void CDlgBoothSalesRecord::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 2229, m_staTitle);
    for (int i = 0; i < 3; ++i) DDX_Control(pDX, 2230 + i, m_staHeader[i]);
    for (int i = 0; i < MAX_ROWS; ++i) {
        DDX_Control(pDX, kSalesNameIds[i], m_staName[i]);
        DDX_Control(pDX, 2243 + i, m_staStones[i]);
        DDX_Control(pDX, 2252 + i, m_staGold[i]);
    }
    for (int i = 0; i < 7; ++i) {
        DDX_Control(pDX, kSalesLabelIds[i], m_staLabel[i]);
        DDX_Control(pDX, kSalesValueIds[i], m_staValue[i]);
    }
    DDX_Control(pDX, IDC_CLOSED_CAPTION, m_staCaption);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_SOLD_TAB, m_btnSold);
    DDX_Control(pDX, IDC_SELLING_TAB, m_btnSelling);
    DDX_Control(pDX, IDC_PREVIOUS, m_btnPrevious);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, 2234, m_btnOk);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 1113, m_btnHelp);
}

void CDlgBoothSalesRecord::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 2234, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, 1180, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_SELLING_TAB, [this] { SetMode(0); });
    PushMsgMap(WM_COMMAND, IDC_SOLD_TAB, [this] { SetMode(1); });
    // Fill runs even when the page did not move. On the last page a click simply reads the store
    // again, which also picks up records added since, and may raise m_nLastPage for the next
    // click.
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] {
        if (m_nPage < m_nLastPage) ++m_nPage;
        Fill();
    });
    PushMsgMap(WM_COMMAND, IDC_PREVIOUS, [this] {
        if (m_nPage > 0) --m_nPage;
        Fill();
    });
}

BOOL CDlgBoothSalesRecord::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle);
    for (CKvStatic& header : m_staHeader) AddCtrl(&header);
    for (int i = 0; i < MAX_ROWS; ++i) {
        // The name cells stay empty for good. They only give Show the screen position at which to
        // draw the coloured name.
        for (CKvStatic* pCell : {&m_staName[i], &m_staStones[i], &m_staGold[i]}) {
            AddCtrl(pCell);
            pCell->SetWindowTextA("");
        }
    }
    for (int i = 0; i < 7; ++i) {
        AddCtrl(&m_staLabel[i]);
        AddCtrl(&m_staValue[i]);
        m_staLabel[i].SetWindowTextA(GameText(kSalesLabelTexts[i]));
        m_staValue[i].SetWindowTextA("");
    }
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staCaption, &m_staPage, &m_btnSold, &m_btnSelling,
                                                         &m_btnPrevious, &m_btnNext, &m_btnOk, &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    m_staCaption.SetWindowTextA(GameText(kSalesTextCaption));
    m_btnSold.SetChecked(1);
    m_btnSelling.SetChecked(0);
    return TRUE;
}

// The window has to be shown before Fill, which returns at once while the dialog is hidden. With
// the order reversed the dialog would open with the rows of its last use.
void CDlgBoothSalesRecord::Open(int nMode) {
    m_nMode = nMode;
    m_nPage = 0;
    ShowWindow(SW_SHOW);
    ApplyMode();
    Fill();
}

// Switching lists goes back to the first page, since the two lists differ in length and in rows
// per page.
void CDlgBoothSalesRecord::SetMode(int nMode) {
    m_nMode = nMode;
    m_nPage = 0;
    ApplyMode();
    Fill();
}

// Mode 0 hides the summary, and modes 1 and 2 show it. Mode 2 also replaces both tabs with the
// caption, so the user cannot leave a closed booth's record for the selling list.
void CDlgBoothSalesRecord::ApplyMode() {
    const int nSummary = m_nMode == 0 ? SW_HIDE : SW_SHOW;
    for (int i = 0; i < 7; ++i) {
        m_staLabel[i].ShowWindow(nSummary);
        m_staValue[i].ShowWindow(nSummary);
    }
    m_btnSelling.SetChecked(m_nMode == 0 ? 1 : 0);
    m_btnSold.SetChecked(m_nMode == 0 ? 0 : 1);
    m_staCaption.ShowWindow(m_nMode == 2 ? SW_SHOW : SW_HIDE);
    m_btnSold.ShowWindow(m_nMode == 2 ? SW_HIDE : SW_SHOW);
    m_btnSelling.ShowWindow(m_nMode == 2 ? SW_HIDE : SW_SHOW);
}

// A hidden dialog needs no refill, because Open fills it again when it is next shown.
void CDlgBoothSalesRecord::Refill() {
    if (IsWindowVisible()) Fill();
}

void CDlgBoothSalesRecord::RefreshViews() {
    // The viewer counts are part of the summary, which mode 0 hides. This updates those two values
    // alone and leaves the rows and totals as they are.
    if (m_nMode == 0 || !IsWindowVisible()) return;
    m_staValue[5].SetWindowTextA(std::to_string(m_pStore->GetCounter(TRUE)).c_str());
    m_staValue[6].SetWindowTextA(std::to_string(m_pStore->GetCounter(FALSE)).c_str());
}

void CDlgBoothSalesRecord::EmptyRow(int nRow) {
    // Clearing the copy also clears bShown, and that is what stops Show from drawing the old name;
    // hiding the cells would not do it.
    m_aRow[nRow] = Row{};
    for (CKvStatic* pCell : {&m_staName[nRow], &m_staStones[nRow], &m_staGold[nRow]}) {
        pCell->SetWindowTextA("");
        pCell->ShowWindow(SW_HIDE);
    }
}

void CDlgBoothSalesRecord::FillRow(int nRow, const BoothSaleRecord& record) {
    const ItemTypeInfo* pType = GetItemTypeData()->GetItemType(record.idType);
    if (!pType) {
        // A record of an unknown type shows nothing rather than an older row.
        EmptyRow(nRow);
        return;
    }
    Row& row = m_aRow[nRow];
    // The row is reset first so that a colour or suffix of the record shown here before cannot
    // carry over to this one.
    row = Row{};
    row.bShown = true;
    row.strName = pType->szName;
    const int nQuality = ItemTypeQuality(record.idType);
    // Only equipment of quality 2 to 5 gets a prefix and a colour, and subtracting 2 gives the
    // table index. Quality 4, for example, takes entry 2: text 10132 and colour 0xff0000.
    if (IsEquipmentSort(ItemTypeToSort(record.idType)) && nQuality >= 2 && nQuality <= 5) {
        row.strName = std::string(GameText(kSalesQualityText[nQuality - 2])) + row.strName;
        row.dwColour = kSalesQualityColour[nQuality - 2];
    }
    if (record.dwSuffix != 0) {
        char szSuffix[64];
        FormatGameText(szSuffix, sizeof szSuffix, GameText(kSalesTextSuffix), {static_cast<unsigned>(record.dwSuffix)});
        row.strSuffix = szSuffix;
    }
    m_staName[nRow].ShowWindow(SW_SHOW);
    m_staStones[nRow].ShowWindow(SW_SHOW);
    m_staGold[nRow].ShowWindow(SW_SHOW);
    // Both price cells are emptied because a record has one currency, and only the matching cell
    // is written afterwards.
    m_staStones[nRow].SetWindowTextA("");
    m_staGold[nRow].SetWindowTextA("");
    (record.dwCurrency == 1 ? m_staGold : m_staStones)[nRow].SetWindowTextA(GroupedAmount(record.dwPrice).c_str());
}

void CDlgBoothSalesRecord::Fill() {
    if (!IsWindowVisible()) return;
    const BOOL bSold = m_nMode != 0;
    const int nCount = m_pStore->GetAmount(bSold);
    const int nRows = RowsPerPage();
    // Pages count from 0. Thirteen sold records at six a page give (13 - 1) / 6 = 2, so the pages
    // are 0 to 2 and the text runs from 1/3 to 3/3. The clamp below matters when the list has
    // shrunk since the page was chosen.
    m_nLastPage = nCount > 0 ? (nCount - 1) / nRows : 0;
    if (m_nPage > m_nLastPage) m_nPage = m_nLastPage;
    char szPage[32];
    std::snprintf(szPage, sizeof szPage, "%d/%d", m_nPage + 1, m_nLastPage + 1);
    m_staPage.SetWindowTextA(szPage);
    m_staPage.ShowWindow(nCount > 0 ? SW_SHOW : SW_HIDE);
    int nRow = 0;
    for (; nRow < nRows && m_nPage * nRows + nRow < nCount; ++nRow)
        FillRow(nRow, *m_pStore->GetRecord(m_nPage * nRows + nRow, bSold));
    // This runs to MAX_ROWS and not to nRows, so the three rows that only the selling list uses
    // are cleared when a sold list follows it.
    for (; nRow < MAX_ROWS; ++nRow) EmptyRow(nRow);
    if (bSold) FillSummary();
}

void CDlgBoothSalesRecord::FillSummary() {
    // The order matches value entries 1 to 4: local gold, local stones, remote gold, remote
    // stones.
    const UI64 au64Sum[4] = {m_pStore->SumPrice(1, 1), m_pStore->SumPrice(0, 1), m_pStore->SumPrice(1, 0),
                             m_pStore->SumPrice(0, 0)};
    for (int i = 0; i < 4; ++i) m_staValue[1 + i].SetWindowTextA(GroupedAmount(static_cast<I64>(au64Sum[i])).c_str());
    m_staValue[5].SetWindowTextA(std::to_string(m_pStore->GetCounter(TRUE)).c_str());
    m_staValue[6].SetWindowTextA(std::to_string(m_pStore->GetCounter(FALSE)).c_str());
}

std::string CDlgBoothSalesRecord::GetPriceText(int nRow, int nCurrency) const {
    if (nRow < 0 || nRow >= MAX_ROWS) return "";
    return (nCurrency == 1 ? m_staGold : m_staStones)[nRow].GetWindowTextString();
}

BOOL CDlgBoothSalesRecord::Show() {
    // The mode can change while the dialog is open, so the background is chosen on every call.
    SetBackGroundAni(m_nMode == 0 ? "Booth_SellingBG" : "Booth_SoldBG");
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    char szTime[128];
    // The duration is divided down from milliseconds to whole minutes: 150000 gives 2.
    FormatGameText(szTime, sizeof szTime, GameText(kSalesTextTime),
                   {static_cast<unsigned>(GetBoothBusiness()->GetOpenDuration() / 1000 / 60)});
    m_staValue[0].SetWindowTextA(szTime);
    CMySize sizeFont{0, 0};
    CMyBitmap::GetFontSize(sizeFont);
    for (int i = 0; i < MAX_ROWS; ++i) {
        const Row& row = m_aRow[i];
        if (!row.bShown) continue;
        RECT rc{};
        m_staName[i].GetWindowRect(&rc);
        CMyBitmap::ShowString(rc.left, rc.top, row.dwColour, row.strName.c_str());
        // The suffix starts where the name ends, counting one font width for each byte of the
        // name, plus a gap of 2 pixels. A name of 10 bytes at width 6 puts it 62 pixels to the
        // right.
        if (!row.strSuffix.empty())
            CMyBitmap::ShowString(rc.left + static_cast<int>(row.strName.size()) * sizeFont.iWidth + 2, rc.top,
                                  kSalesSuffixColour, row.strSuffix.c_str());
    }
    return TRUE;
}

// Each way of hiding the dialog ends in this message with a zero wParam, so the closed booth's
// records are cleared here and not in the button handlers.
LRESULT CDlgBoothSalesRecord::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The record of a closed booth is shown once.
    if (message == WM_SHOWWINDOW && !wParam && m_nMode == 2 && m_pStore) m_pStore->Clear();
    return CKvDialog::WindowProc(message, wParam, lParam);
}
