/*
 * Lists detained-item records four to a page and turns a redeem click into a posted command. A
 * page change moves m_page and goes through Requery, which empties the rows and asks the store for
 * that page; Fill then draws whatever records the store holds when it is called. Row i shows
 * record i of the store's list, and the redeem button of row i passes the same i to Redeem, so
 * rows and records must keep one order.
 */
#include "ui/trade/DlgSeizedRedeem.h"

#include <algorithm>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/DetainedManager.h"
#include "items/Item.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

// These four tables run in parallel: entry i of each belongs to row i. The ids are not evenly
// spaced (the fourth label is 3262, after 3272), so they cannot be computed from a first id.
constexpr int kSeizedLabelIds[] = {3270, 3271, 3272, 3262};
constexpr int kSeizedMoneyIds[] = {3273, 3274, 3275, 3263};
constexpr int kSeizedPriceIds[] = {3276, 3277, 3278, 3264};
constexpr int kRedeemIds[] = {3261, 3265, 3266, 3267};

}  // namespace

CDlgSeizedRedeem::CDlgSeizedRedeem(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgSeizedRedeem::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 3269, m_grid);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, kSeizedLabelIds[i], m_staLabel[i]);
        DDX_Control(pDX, kSeizedMoneyIds[i], m_imgMoney[i]);
        DDX_Control(pDX, kSeizedPriceIds[i], m_staPrice[i]);
        DDX_Control(pDX, kRedeemIds[i], m_btnRedeem[i]);
    }
    DDX_Control(pDX, 3281, m_staPage);
    DDX_Control(pDX, 3279, m_btnPrevious);
    DDX_Control(pDX, 3280, m_btnNext);
    DDX_Control(pDX, 3282, m_btnClose);
    DDX_Control(pDX, 3268, m_imgTitle);
}

void CDlgSeizedRedeem::PreSetParam() {
    CKvDialog::PreSetParam();
    // One column by four rows, which is why Fill places record i at row i of column 0.
    m_grid.PreSetParam(1, ROWS, GRID_CODE);
}

void CDlgSeizedRedeem::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 3261, &CDlgSeizedRedeem::OnRedeem1);
    PushMsgMap(WM_COMMAND, 3265, &CDlgSeizedRedeem::OnRedeem2);
    PushMsgMap(WM_COMMAND, 3266, &CDlgSeizedRedeem::OnRedeem3);
    PushMsgMap(WM_COMMAND, 3267, &CDlgSeizedRedeem::OnRedeem4);
    PushMsgMap(WM_COMMAND, 3279, &CDlgSeizedRedeem::OnPrevious);
    PushMsgMap(WM_COMMAND, 3280, &CDlgSeizedRedeem::OnNext);
    PushMsgMap(WM_COMMAND, 3282, &CDlgSeizedRedeem::OnClose);
}

BOOL CDlgSeizedRedeem::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgTitle);
    AddCtrl(&m_grid);
    for (int i = 0; i < ROWS; ++i) {
        m_staLabel[i].SetWindowTextA(GameText(220005));
        m_imgMoney[i].SetBackGroundAni("PK_StoneIco");
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staLabel[i], &m_imgMoney[i], &m_staPrice[i],
                                                             &m_btnRedeem[i]})
            AddCtrl(pCtrl);
    }
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staPage, &m_btnPrevious, &m_btnNext, &m_btnClose})
        AddCtrl(pCtrl);
    m_page.Reset();
    m_staPage.SetWindowTextA(m_page.Text().c_str());
    Clear();
    return TRUE;
}

LRESULT CDlgSeizedRedeem::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A zero wParam means the window is being hidden. The store is told only when its first
    // counter is above zero, and the base class gets the message either way.
    if (message == WM_SHOWWINDOW && !wParam && GetDetainedManager()->GetFirstCounter() > 0)
        GetDetainedManager()->SendAction8();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Empties the grid, the prices and the redeem buttons, but leaves labels and money pictures as
// they are; ShowRow settles those once Fill knows which rows have a record.
void CDlgSeizedRedeem::Clear() {
    m_grid.RemoveItem(0, 0, TRUE);
    for (int i = 0; i < ROWS; ++i) {
        m_staPrice[i].SetWindowTextA("");
        m_btnRedeem[i].ShowWindow(SW_HIDE);
    }
}

void CDlgSeizedRedeem::ShowRow(int nRow, BOOL bShow) {
    const int nCmd = bShow ? SW_SHOW : SW_HIDE;
    m_staLabel[nRow].ShowWindow(nCmd);
    m_imgMoney[nRow].ShowWindow(nCmd);
    m_staPrice[nRow].ShowWindow(nCmd);
    // Only hiding touches the button. Showing a row does not bring it back, because Fill decides
    // that from the record itself.
    if (!bShow) m_btnRedeem[nRow].ShowWindow(SW_HIDE);
}

void CDlgSeizedRedeem::Fill() {
    Clear();
    CDetainedManager* pStore = GetDetainedManager();
    const int nRecords = pStore->GetRowAmount(LIST_KIND);
    const DWORD dwTotal = pStore->GetFirstCounter();
    // Without records or a total the page stays cleared, and m_page and its text keep their
    // previous values.
    if (nRecords == 0 || dwTotal == 0) return;
    m_page.SetTotal(dwTotal, ROWS);
    m_staPage.SetWindowTextA(m_page.Text().c_str());
    // The store may hold more or fewer records than there are rows. With three records, rows 0 to
    // 2 are filled and row 3 gets a null record and is hidden. The cast gives std::min two
    // arguments of one type.
    const int nShown = std::min(nRecords, static_cast<int>(ROWS));
    for (int i = 0; i < ROWS; ++i) {
        const DetainedRecord* pRecord = i < nShown ? pStore->GetRecord(LIST_KIND, i) : nullptr;
        ShowRow(i, pRecord != nullptr);
        if (!pRecord) continue;
        m_staPrice[i].SetWindowTextA(std::to_string(pRecord->dwPrice).c_str());
        // A record need not have an item; its cell is then added with type 0.
        const DWORD idType = pRecord->pItem ? pRecord->pItem->GetTypeID() : 0;
        const int nCell = m_grid.AddItem(i, 0, idType, static_cast<DWORD>(i), CELL_KIND, FALSE);
        SetCellRim(m_grid, nCell, *pRecord);
        // Currency records show their price but no button. For the others the limit is inclusive:
        // a dwFirstValue of 7 shows the button, 8 hides it.
        const BOOL bRedeemable = !IsCurrencyRecord(*pRecord) && pRecord->dwFirstValue <= 7;
        m_btnRedeem[i].ShowWindow(bRedeemable ? SW_SHOW : SW_HIDE);
    }
}

// Only sends the request; it does not redraw. The rows stay empty until Fill is called.
void CDlgSeizedRedeem::Requery() {
    Clear();
    GetDetainedManager()->Query(LIST_KIND, ROWS, static_cast<DWORD>(m_page.GetPage()));
}

void CDlgSeizedRedeem::Redeem(int nIndex) {
    if (nIndex < 0 || nIndex > MAX_INDEX) return;
    const DetainedRecord* pRecord = GetDetainedManager()->GetRecord(LIST_KIND, nIndex);
    if (!pRecord) return;
    CHero& hero = g_objHero;
    // Both checks run before anything is sent, stones first, so a hero who fails both sees only
    // the stone message. Having exactly the price is enough.
    if (hero.GetMagicStone() < pRecord->dwPrice) {
        RedLine(190029);
        return;
    }
    if (hero.GetPackageAmount(0) >= CHero::GetPackageCapacity(0)) {
        PostCmd(1197, 190030);
        return;
    }
    // The command carries the index in the list, not an item id or a price.
    PostCmd(717, static_cast<DWORD>(nIndex));
}

void CDlgSeizedRedeem::OnPrevious() {
    // At the first page nothing moves, and no query is sent. Otherwise m_page has to move before
    // Requery, which reads the page number from it.
    if (!m_page.Previous()) return;
    m_staPage.SetWindowTextA(m_page.Text().c_str());
    Requery();
}

void CDlgSeizedRedeem::OnNext() {
    if (!m_page.Next()) return;
    m_staPage.SetWindowTextA(m_page.Text().c_str());
    Requery();
}
