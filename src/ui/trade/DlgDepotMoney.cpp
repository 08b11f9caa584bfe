/*
 * Shows the alternate character's depot, with a money page for moving its deposit and an items
 * page that lists its goods. Both pages read from the object behind GetHeroDepot; the dialog
 * itself keeps just the page kind, the item page number and the amount to transfer. SetPage
 * switches between the pages and ShowDialog repeats the same choice of controls, so a control
 * added to one page belongs in both methods. Switching does not load data: the items tab calls
 * FillPage after SetPage, and the money tab asks for the depot before it.
 */
#include "ui/trade/DlgDepotMoney.h"
#include "ui/trade/GoodsHelpers.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellDlg.h"
#include "views/HeroDepot.h"

CDlgDepotMoney::CDlgDepotMoney(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgDepotMoney::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 3292, m_staTitle);
    DDX_Control(pDX, 1029, m_chkMoneyTab);
    DDX_Control(pDX, 1030, m_chkItemsTab);
    DDX_Control(pDX, 1474, m_staLabel1);
    DDX_Control(pDX, 3288, m_edtMoney);
    DDX_Control(pDX, 3289, m_staLabel2);
    DDX_Control(pDX, 2283, m_staDeposit);
    DDX_Control(pDX, 3287, m_btnTransfer);
    DDX_Control(pDX, 3286, m_btnCancel);
    DDX_Control(pDX, 3284, m_staNotice);
    DDX_Control(pDX, 3290, m_grid);
    DDX_Control(pDX, 1160, m_btnUp);
    DDX_Control(pDX, 1161, m_btnDown);
    DDX_Control(pDX, 3285, m_staPage);
    DDX_Control(pDX, 1155, m_btnClose);
    DDX_Control(pDX, 1159, m_btnHelp);
}

void CDlgDepotMoney::PreSetParam() {
    CKvDialog::PreSetParam();
    // The grid's 5 by 4 cells match PAGE_CELLS, the step by which FillPage walks the list.
    m_grid.PreSetParam(5, 4, GRID_CODE);
}

void CDlgDepotMoney::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1029, &CDlgDepotMoney::OnMoneyTab);
    PushMsgMap(WM_COMMAND, 1030, &CDlgDepotMoney::OnItemsTab);
    PushMsgMap(WM_COMMAND, 1160, &CDlgDepotMoney::OnPageUp);
    PushMsgMap(WM_COMMAND, 1161, &CDlgDepotMoney::OnPageDown);
    PushMsgMap(WM_COMMAND, 3287, &CDlgDepotMoney::OnTransfer);
    // Cancel and the close button do the same, so both leave through the command that OnClose
    // posts.
    PushMsgMap(WM_COMMAND, 3286, &CDlgDepotMoney::OnClose);
    PushMsgMap(WM_COMMAND, 1155, &CDlgDepotMoney::OnClose);
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | 3288, &CDlgDepotMoney::OnMoneyChanged);
}

BOOL CDlgDepotMoney::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA(GameText(61001));
    m_staLabel1.SetWindowTextA(GameText(61026));
    m_staLabel2.SetWindowTextA(GameText(61027));
    m_staNotice.SetMutiLine(TRUE);
    m_edtMoney.Setup(13);
    m_grid.SetGridMode(1);
    m_grid.SetContentOffset(4, 4);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_staTitle, &m_chkMoneyTab, &m_chkItemsTab, &m_staLabel1, &m_edtMoney, &m_staLabel2, &m_staDeposit,
             &m_btnTransfer, &m_btnCancel, &m_staNotice, &m_grid, &m_btnUp, &m_btnDown, &m_staPage, &m_btnClose,
             &m_btnHelp})
        AddCtrl(pCtrl);
    // Registers the grid under its own code, which differs from that of CDlgDepot, so the shell
    // can tell the two apart.
    if (g_pShellDlg) g_pShellDlg->SetGridOfCode(GRID_CODE, &m_grid);
    return TRUE;
}

BOOL CDlgDepotMoney::IsEditFocused() { return IsWindowVisible() && m_edtMoney.IsFocus(); }

void CDlgDepotMoney::SetPage(int nKind) {
    const BOOL bVip = g_objHero.GetVipInfo().dwLevel != 0;
    // Without a VIP level the money page is refused by hiding the whole window, and the page kind
    // keeps its former value.
    if (!bVip && nKind == PAGE_MONEY) {
        ShowWindow(SW_HIDE);
        return;
    }
    if (!bVip) m_chkMoneyTab.ShowWindow(SW_HIDE);
    // Everything that belongs to one page is hidden first, so each branch below has only its own
    // controls to show.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnTransfer, &m_btnCancel, &m_edtMoney, &m_staDeposit,
                                                         &m_staLabel1, &m_staLabel2, &m_staNotice, &m_grid, &m_btnUp,
                                                         &m_btnDown, &m_staPage})
        pCtrl->ShowWindow(SW_HIDE);
    m_staNotice.SetWindowTextA("");
    // ShowDialog reads this to choose the controls, so it has to agree with what is shown here.
    m_nPageKind = nKind;
    if (nKind == PAGE_MONEY) {
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnTransfer, &m_btnCancel, &m_edtMoney, &m_staDeposit,
                                                             &m_staLabel1, &m_staLabel2, &m_staNotice})
            pCtrl->ShowWindow(SW_SHOW);
        char szText[256];
        FormatGameText(szText, sizeof szText, GameText(300038), {GetHeroDepot()->GetName()});
        m_staNotice.SetWindowTextA(szText);
        m_chkMoneyTab.SetChecked(1);
        m_chkItemsTab.SetChecked(0);
    } else {
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_grid, &m_btnUp, &m_btnDown, &m_staPage})
            pCtrl->ShowWindow(SW_SHOW);
        m_chkMoneyTab.SetChecked(0);
        m_chkItemsTab.SetChecked(1);
    }
}

void CDlgDepotMoney::OnMoneyTab() {
    GetHeroDepot()->RequestOpen();
    SetPage(PAGE_MONEY);
}

void CDlgDepotMoney::OnItemsTab() {
    // The page number is not reset, so the list comes back at the page where the player left it.
    SetPage(PAGE_ITEMS);
    FillPage();
}

void CDlgDepotMoney::ShowDialog() {
    const bool bMoney = m_nPageKind == PAGE_MONEY;
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnTransfer, &m_btnCancel, &m_edtMoney, &m_staDeposit,
                                                         &m_staLabel1, &m_staLabel2, &m_staNotice})
        pCtrl->ShowWindow(bMoney ? SW_SHOW : SW_HIDE);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_grid, &m_btnUp, &m_btnDown, &m_staPage})
        pCtrl->ShowWindow(bMoney ? SW_HIDE : SW_SHOW);
    if (!bMoney) {
        char szPage[16];
        // Page 0 is shown as 1/5 and the last, page 4, as 5/5.
        std::snprintf(szPage, sizeof szPage, "%d/%d", m_nPage + 1 < PAGE_AMOUNT ? m_nPage + 1 : PAGE_AMOUNT, PAGE_AMOUNT);
        m_staPage.SetWindowTextA(szPage);
    }
    CKvDialog::ShowDialog();
}

void CDlgDepotMoney::OnPageDown() {
    // The limits of 0 and 4 kept by the two paging handlers bound the indexes FillPage asks for to
    // 0 through 99.
    if (m_nPage >= PAGE_AMOUNT - 1) return;
    ++m_nPage;
    FillPage();
}

void CDlgDepotMoney::OnPageUp() {
    if (m_nPage <= 0) return;
    --m_nPage;
    FillPage();
}

void CDlgDepotMoney::FillPage() {
    m_grid.RemoveItem(0, 0, TRUE);
    CHeroDepot* pDepot = GetHeroDepot();
    // Page 1 asks for indexes 20 to 39. There is no count to stop at, unlike in CDlgDepot, so an
    // index without an item has to come back as null and is skipped.
    for (int i = m_nPage * PAGE_CELLS; i < m_nPage * PAGE_CELLS + PAGE_CELLS; ++i) {
        CItem* pItem = pDepot->GetItemByIndex2(i);
        if (!pItem) continue;
        // The index in the full list goes into the cell, and the item id becomes its key if the
        // grid had a place for it.
        const int nCell = m_grid.AddItem(0, 0, pItem->GetTypeID(), static_cast<DWORD>(i), 6, TRUE);
        if (nCell >= 0) m_grid.SetCellKey(nCell, pItem->GetID());
    }
}

void CDlgDepotMoney::ShowDeposit() {
    m_staDeposit.SetWindowTextA(GroupedAmount(static_cast<I64>(GetHeroDepot()->GetDepotMoney())).c_str());
}

void CDlgDepotMoney::OnMoneyChanged() {
    if (m_edtMoney.GetWindowTextLengthA() == 0) return;
    const UI64 u64Deposit = GetHeroDepot()->GetDepotMoney();
    // Remembers the amount for OnTransfer, which does not read the field. The limit handed over is
    // the deposit, cut to 4,294,967,295 so that the later cast to DWORD loses nothing: a deposit
    // of 5,000,000,000 gives that limit, one of 700 gives 700.
    m_i64Money = m_edtMoney.Regroup(u64Deposit > 0xFFFFFFFFull ? 0xFFFFFFFFll : static_cast<I64>(u64Deposit));
}

void CDlgDepotMoney::OnTransfer() {
    CHeroDepot* pDepot = GetHeroDepot();
    const DWORD dwSetting = PairedStorageId();
    pDepot->Move(4, static_cast<DWORD>(m_i64Money), pDepot->GetPartnerId(), 0, dwSetting, dwSetting);
    // Field and remembered amount are cleared together, so a second click does not send the same
    // sum again.
    m_edtMoney.SetWindowTextA("0");
    m_i64Money = 0;
}

void CDlgDepotMoney::OnClose() {
    ShowWindow(SW_HIDE);
    PostCmd(753, 0);
}
