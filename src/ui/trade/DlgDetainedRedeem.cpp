/*
 * Shows one page of detained items in either of two views and steps through the pages. The tab and
 * page handlers change m_nView or m_page and then call Query, which empties the current grid and
 * asks the store for that page; Fill draws whatever the store holds when it is called. On a change
 * of tab ResetView has to run before Query, since Query sends the page number that ResetView
 * resets. m_bFilled links Fill to the hiding of the window, where it helps decide whether an
 * action is sent.
 */
#include "ui/trade/DlgDetainedRedeem.h"

#include <algorithm>
#include <string>

#include "base/GameTextFormat.h"
#include "items/DetainedManager.h"
#include "items/Item.h"

namespace {

// The three arrays are read with one index per price row: index 1 gives label 3249, picture 3250
// and price 3251.
constexpr int kLabelIds[] = {3246, 3249, 3252};
constexpr int kMoneyIds[] = {3247, 3250, 3253};
constexpr int kPriceIds[] = {3248, 3251, 3254};

}  // namespace

CDlgDetainedRedeem::CDlgDetainedRedeem(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgDetainedRedeem::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 3260, m_btnEquipmentTab);
    DDX_Control(pDX, 3259, m_btnRewardTab);
    DDX_Control(pDX, 3245, m_staTitle);
    DDX_Control(pDX, 3255, m_staHint);
    DDX_Control(pDX, 3256, m_staPage);
    DDX_Control(pDX, 3257, m_btnPrevious);
    DDX_Control(pDX, 3258, m_btnNext);
    DDX_Control(pDX, 3244, m_gridEquipment);
    DDX_Control(pDX, 3261, m_gridRewards);
    for (int i = 0; i < PRICE_ROWS; ++i) {
        DDX_Control(pDX, kLabelIds[i], m_staLabel[i]);
        DDX_Control(pDX, kMoneyIds[i], m_imgMoney[i]);
        DDX_Control(pDX, kPriceIds[i], m_staPrice[i]);
    }
}

void CDlgDetainedRedeem::PreSetParam() {
    CKvDialog::PreSetParam();
    // The sizes match the page sizes: 1 x 3 cells hold the three records of an equipment page, 3 x
    // 3 the nine of a reward page.
    m_gridEquipment.PreSetParam(1, 3, GRID_CODE);
    m_gridRewards.PreSetParam(3, 3, GRID_CODE);
}

void CDlgDetainedRedeem::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 3260, &CDlgDetainedRedeem::OnEquipmentTab);
    PushMsgMap(WM_COMMAND, 3259, &CDlgDetainedRedeem::OnRewardTab);
    PushMsgMap(WM_COMMAND, 3257, &CDlgDetainedRedeem::OnPrevious);
    PushMsgMap(WM_COMMAND, 3258, &CDlgDetainedRedeem::OnNext);
}

BOOL CDlgDetainedRedeem::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnEquipmentTab, &m_btnRewardTab, &m_staTitle, &m_staHint,
                                                         &m_staPage, &m_btnPrevious, &m_btnNext, &m_gridEquipment,
                                                         &m_gridRewards})
        AddCtrl(pCtrl);
    for (int i = 0; i < PRICE_ROWS; ++i) {
        // The label text and the picture are the same for each row and never change, so they are
        // set once here; only the prices are written by Fill.
        m_staLabel[i].SetWindowTextA(GameText(220005));
        m_imgMoney[i].SetBackGroundAni("PK_StoneIco");
        AddCtrl(&m_staLabel[i]);
        AddCtrl(&m_imgMoney[i]);
        AddCtrl(&m_staPrice[i]);
    }
    // Comes last because it shows, hides and writes the controls bound and added above.
    ResetView();
    return TRUE;
}

LRESULT CDlgDetainedRedeem::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // Showing clears the mark, so hiding sends the action only if Fill has run for the
            // equipment view since then.
            m_bFilled = FALSE;
        } else if (m_bFilled && m_nView == VIEW_EQUIPMENT && GetDetainedManager()->GetFirstCounter() > 0) {
            GetDetainedManager()->SendAction8();
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgDetainedRedeem::ShowPriceRow(int nRow, BOOL bShow) {
    const int nCmd = bShow ? SW_SHOW : SW_HIDE;
    m_staLabel[nRow].ShowWindow(nCmd);
    m_imgMoney[nRow].ShowWindow(nCmd);
    m_staPrice[nRow].ShowWindow(nCmd);
}

void CDlgDetainedRedeem::ResetView() {
    // Drops the old page count with the page number, so the page text does not carry over from the
    // other view.
    m_page.Reset();
    m_staPage.SetWindowTextA(m_page.Text().c_str());
    m_gridEquipment.ShowWindow(SW_HIDE);
    m_gridRewards.ShowWindow(SW_HIDE);
    const bool bEquipment = m_nView == VIEW_EQUIPMENT;
    // Frame 1 marks the chosen tab and frame 0 the other one, so both must be set together.
    m_btnRewardTab.SetCurFrame(bEquipment ? 0 : 1);
    m_btnEquipmentTab.SetCurFrame(bEquipment ? 1 : 0);
    m_staTitle.SetWindowTextA(GameText(bEquipment ? 220002 : 220003));
    m_staHint.SetWindowTextA(GameText(bEquipment ? 220004 : 190028));
    (bEquipment ? m_gridEquipment : m_gridRewards).ShowWindow(SW_SHOW);
    // The rows stay hidden until Fill finds a record for each, which also keeps them off the
    // reward view.
    for (int i = 0; i < PRICE_ROWS; ++i) ShowPriceRow(i, FALSE);
}

void CDlgDetainedRedeem::SetView(int nView) {
    if (nView > VIEW_REWARDS) return;
    m_nView = nView;
    if (!IsWindowVisible()) ShowWindow(SW_SHOW);
}

void CDlgDetainedRedeem::Query() {
    const bool bEquipment = m_nView == VIEW_EQUIPMENT;
    (bEquipment ? m_gridEquipment : m_gridRewards).RemoveItem(0, 0, TRUE);
    GetDetainedManager()->Query(bEquipment ? EQUIPMENT_KIND : REWARD_KIND, bEquipment ? EQUIPMENT_PAGE : REWARD_PAGE,
                                static_cast<DWORD>(m_page.GetPage()));
}

void CDlgDetainedRedeem::Fill() {
    CDetainedManager* pStore = GetDetainedManager();
    if (m_nView == VIEW_EQUIPMENT) {
        // Set before the checks for an empty store, so a fill that finds no records still counts.
        m_bFilled = TRUE;
        m_gridEquipment.RemoveItem(0, 0, TRUE);
        for (int i = 0; i < PRICE_ROWS; ++i) m_staPrice[i].SetWindowTextA("");
        const int nRecords = pStore->GetRowAmount(EQUIPMENT_KIND);
        const DWORD dwTotal = pStore->GetFirstCounter();
        // An empty list leaves the page text as it was.
        if (nRecords == 0 || dwTotal == 0) return;
        m_page.SetTotal(dwTotal, EQUIPMENT_PAGE);
        m_staPage.SetWindowTextA(m_page.Text().c_str());
        // The cast is needed because std::min wants two arguments of one type, and PRICE_ROWS is
        // an enumerator. With two records nShown is 2, so the third row gets a null record and is
        // hidden.
        const int nShown = std::min(nRecords, static_cast<int>(PRICE_ROWS));
        for (int i = 0; i < PRICE_ROWS; ++i) {
            const DetainedRecord* pRecord = i < nShown ? pStore->GetRecord(EQUIPMENT_KIND, i) : nullptr;
            const BOOL bShown = pRecord && pRecord->pItem;
            // A row appears only for a record that has an item, so a record without one hides its
            // price too.
            ShowPriceRow(i, bShown);
            if (!bShown) continue;
            m_staPrice[i].SetWindowTextA(std::to_string(pRecord->dwPrice).c_str());
            const int nCell = m_gridEquipment.AddItem(i, 0, pRecord->pItem->GetTypeID(), static_cast<DWORD>(i),
                                                      EQUIPMENT_CELL, FALSE);
            SetCellRim(m_gridEquipment, nCell, *pRecord);
        }
        return;
    }
    m_gridRewards.ShowWindow(SW_SHOW);
    m_gridRewards.RemoveItem(0, 0, TRUE);
    const int nRecords = pStore->GetRowAmount(REWARD_KIND);
    const DWORD dwTotal = pStore->GetSecondCounter();
    if (nRecords == 0 || dwTotal == 0) return;
    m_page.SetTotal(dwTotal, REWARD_PAGE);
    m_staPage.SetWindowTextA(m_page.Text().c_str());
    for (int i = 0; i < std::min(nRecords, static_cast<int>(REWARD_PAGE)); ++i) {
        const DetainedRecord* pRecord = pStore->GetRecord(REWARD_KIND, i);
        if (!pRecord || !pRecord->pItem) continue;
        // Record 5 goes to 5 / 3 = 1 and 5 % 3 = 2. A record skipped above leaves its cell empty,
        // and the later ones do not move up.
        const int nCell = m_gridRewards.AddItem(i / 3, i % 3, pRecord->pItem->GetTypeID(), static_cast<DWORD>(i),
                                                REWARD_CELL, FALSE);
        SetCellRim(m_gridRewards, nCell, *pRecord);
    }
}

void CDlgDetainedRedeem::RefreshIfView(int nView) {
    // The page number is kept, so the same page is asked for again; a call for the other view does
    // nothing.
    if (nView == m_nView) Query();
}

void CDlgDetainedRedeem::OnEquipmentTab() {
    m_nView = VIEW_EQUIPMENT;
    ResetView();
    Query();
}

void CDlgDetainedRedeem::OnRewardTab() {
    m_nView = VIEW_REWARDS;
    ResetView();
    Query();
}

void CDlgDetainedRedeem::OnPrevious() {
    // When the page cannot change, the handler stops here and the items on show are neither
    // cleared nor asked for again.
    if (!m_page.Previous()) return;
    m_staPage.SetWindowTextA(m_page.Text().c_str());
    Query();
}

void CDlgDetainedRedeem::OnNext() {
    if (!m_page.Next()) return;
    m_staPage.SetWindowTextA(m_page.Text().c_str());
    Query();
}
