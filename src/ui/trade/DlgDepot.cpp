/*
 * Shows a depot as two pages in one window, money and items, for either a keeper's store or the
 * paired storage. Open requests the contents and resets the state; the grid is filled from the
 * hero's storage by RefreshItems and by paging, and the balance is written by ShowMoney. The page
 * flag and the paired flag together decide which controls are visible, and ShowDialog applies most
 * of that choice again whenever it runs. Amounts typed by the player are checked here before they
 * go to the hero's depot money, and Close drops the local contents and notifies the server.
 */
#include "ui/trade/DlgDepot.h"
#include "ui/trade/GoodsHelpers.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellDlg.h"
#include "views/HeroDepot.h"

CDlgDepot::CDlgDepot(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgDepot::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1704, m_staTitle);
    DDX_Control(pDX, 1029, m_chkMoneyTab);
    DDX_Control(pDX, 1030, m_chkItemsTab);
    DDX_Control(pDX, 1093, m_edtAmount);
    DDX_Control(pDX, 1156, m_staMoney);
    DDX_Control(pDX, 1474, m_staLabel1);
    DDX_Control(pDX, 1706, m_staLabel2);
    DDX_Control(pDX, 1154, m_btnStore);
    DDX_Control(pDX, 1028, m_btnDraw);
    DDX_Control(pDX, 1970, m_btnTransfer);
    DDX_Control(pDX, 3274, m_btnLeave);
    DDX_Control(pDX, 1163, m_staPaired);
    DDX_Control(pDX, 1162, m_staSafety);
    DDX_Control(pDX, 1158, m_grid);
    DDX_Control(pDX, 1160, m_btnUp);
    DDX_Control(pDX, 1161, m_btnDown);
    DDX_Control(pDX, 1705, m_staPage);
    DDX_Control(pDX, 1157, m_btnClose);
    DDX_Control(pDX, 1159, m_btnHelp);
}

void CDlgDepot::PreSetParam() {
    CKvDialog::PreSetParam();
    // Five by four cells hold the twenty items of PAGE_CELLS; change the two together.
    m_grid.PreSetParam(5, 4, GRID_CODE);
}

void CDlgDepot::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1029, &CDlgDepot::ShowMoneyPage);
    PushMsgMap(WM_COMMAND, 1030, &CDlgDepot::ShowItemsPage);
    PushMsgMap(WM_COMMAND, 1154, &CDlgDepot::OnStore);
    PushMsgMap(WM_COMMAND, 1028, &CDlgDepot::OnDraw);
    PushMsgMap(WM_COMMAND, 1970, &CDlgDepot::OnTransfer);
    PushMsgMap(WM_COMMAND, 3274, &CDlgDepot::OnLeave);
    PushMsgMap(WM_COMMAND, 1157, &CDlgDepot::Close);
    PushMsgMap(WM_COMMAND, 1160, &CDlgDepot::OnPageUp);
    PushMsgMap(WM_COMMAND, 1161, &CDlgDepot::OnPageDown);
    // WM_COMMAND carries the notification code in the high word and the control id in the low
    // word, so this entry answers changes of the amount field.
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | 1093, &CDlgDepot::OnAmountChanged);
}

BOOL CDlgDepot::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_edtAmount.Setup(13);
    m_grid.SetContentOffset(4, 4);
    m_staTitle.SetWindowTextA(GameText(61001));
    m_staLabel1.SetWindowTextA(GameText(61026));
    m_staLabel2.SetWindowTextA(GameText(61027));
    m_staSafety.SetWindowTextA(GameText(143514));
    m_staSafety.SetMutiLine(TRUE);
    m_staPaired.SetMutiLine(TRUE);
    SetLook(FALSE);
    // The element type is spelled out because the controls are of different classes, and a braced
    // list of mixed pointer types cannot be deduced.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_staTitle, &m_chkMoneyTab, &m_chkItemsTab, &m_edtAmount, &m_staMoney, &m_staLabel1, &m_staLabel2,
             &m_btnStore, &m_btnDraw, &m_btnTransfer, &m_btnLeave, &m_staPaired, &m_staSafety, &m_grid, &m_btnUp,
             &m_btnDown, &m_staPage, &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    if (g_pShellDlg) g_pShellDlg->SetGridOfCode(GRID_CODE, &m_grid);
    return TRUE;
}

BOOL CDlgDepot::IsEditFocused() { return IsWindowVisible() && m_edtAmount.IsFocus(); }

LRESULT CDlgDepot::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Ids 1 and 2 are the standard IDOK and IDCANCEL. The first is swallowed so that Enter does
    // not reach the base dialog; the second goes through Close, as a plain hide would leave the
    // depot record filled and the server untold.
    if (message == WM_COMMAND && wParam == 1) return 0;
    if (message == WM_COMMAND && wParam == 2) {
        Close();
        return 0;
    }
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // The switch always runs: the money page is set first.
            m_bMoneyPage = TRUE;
            ShowItemsPage();
        } else {
            // Only the grid's cells go here; the hero's storage is left to Close.
            m_grid.RemoveItem(0, 0, TRUE);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Switches the pictures and the grid mode together. OnInitDialog starts with the plain look and
// each Open chooses again.
void CDlgDepot::SetLook(BOOL bVip) {
    SetBackGroundAni(bVip ? "BankBG-vip" : "BankBG");
    m_chkMoneyTab.SetBackGroundAni(bVip ? "BankSaveMoney-vip" : "BankSaveMoney");
    m_chkItemsTab.SetBackGroundAni(bVip ? "BankSaveItem-vip" : "BankSaveItem");
    m_btnStore.SetBackGroundAni(bVip ? "SaveMoney-vip" : "SaveMoney");
    m_btnDraw.SetBackGroundAni(bVip ? "DrawMoney-vip" : "DrawMoney");
    m_grid.SetGridMode(bVip ? 3 : 1);
}

void CDlgDepot::Open(DWORD idKeeper, BOOL bPaired) {
    CHero& hero = g_objHero;
    SetLook(hero.GetVipInfo().dwEntry != 0);
    hero.GetDepotMoney().Open(idKeeper);
    // The 100 equals five pages of twenty, the whole range that paging can reach.
    hero.OpenStore(idKeeper, STORE_KIND, 100, bPaired != FALSE);
    m_edtAmount.SetWindowTextA("0");
    m_nPage = 0;
    m_bPaired = bPaired;
    // This switches the page but puts no items in the grid; that takes a RefreshItems call once
    // the storage holds them.
    ShowItemsPage();
}

BOOL CDlgDepot::ShowMoney() {
    CHero& hero = g_objHero;
    const UI64 u64Money = hero.GetDepotMoney().GetMoney();
    m_staMoney.SetWindowTextA(GroupedAmount(static_cast<I64>(u64Money)).c_str());
    // All three conditions are needed: at least 50,000,000 in the depot, a password state of 0 and
    // an advice role. Paired mode leaves the notice alone, yet the result is still returned.
    const BOOL bDue = u64Money >= SAFETY_MONEY && hero.m_dwPwdState == 0 && hero.IsAdviceRole();
    if (!m_bPaired) m_staSafety.ShowWindow(bDue ? SW_SHOW : SW_HIDE);
    return bDue;
}

void CDlgDepot::RefreshItems() { FillPage(); }

void CDlgDepot::FillPage() {
    m_grid.RemoveItem(0, 0, TRUE);
    CHero& hero = g_objHero;
    const int nAmount = hero.GetStorageAmount(STORE_KIND);
    // Page 2 covers indexes 40 to 59, and with 45 items in the store the loop ends after index 44.
    for (int i = m_nPage * PAGE_CELLS; i < m_nPage * PAGE_CELLS + PAGE_CELLS && i < nAmount; ++i) {
        CItem* pItem = hero.GetStorageItemByIndex(i, STORE_KIND);
        if (!pItem) continue;
        // The cell carries the item's index in the whole store, not its place on the page, and the
        // item's id is added as key only if a cell was found.
        const int nCell = m_grid.AddItem(0, 0, pItem->GetTypeID(), static_cast<DWORD>(i), 6, TRUE);
        if (nCell >= 0) m_grid.SetCellKey(nCell, pItem->GetID());
    }
}

void CDlgDepot::ShowMoneyPage() {
    if (m_bMoneyPage) {
        // The page is already up, so nothing is rebuilt; the tab is checked again because the
        // click may have changed its state.
        m_chkMoneyTab.SetChecked(1);
        m_staSafety.ShowWindow(SW_HIDE);
        return;
    }
    m_bMoneyPage = TRUE;
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_edtAmount, &m_staMoney, &m_staLabel1, &m_staLabel2})
        pCtrl->ShowWindow(SW_SHOW);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_grid, &m_btnUp, &m_btnDown, &m_staPage})
        pCtrl->ShowWindow(SW_HIDE);
    // The paired controls and the normal ones exclude each other: store and draw for a keeper,
    // notice text, transfer and leave for the paired storage.
    const int nPaired = m_bPaired ? SW_SHOW : SW_HIDE;
    const int nNormal = m_bPaired ? SW_HIDE : SW_SHOW;
    m_btnStore.ShowWindow(nNormal);
    m_btnDraw.ShowWindow(nNormal);
    if (m_bPaired) {
        char szText[256];
        FormatGameText(szText, sizeof szText, GameText(300191), {GetHeroDepot()->GetName()});
        m_staPaired.SetWindowTextA(szText);
    }
    m_staPaired.ShowWindow(nPaired);
    m_btnTransfer.ShowWindow(nPaired);
    m_btnLeave.ShowWindow(nPaired);
    if (!m_bPaired) m_staSafety.ShowWindow(SW_SHOW);
    // Runs after the notice has been shown, because in normal mode it makes the final choice
    // whether the notice stays.
    ShowMoney();
    m_chkMoneyTab.SetChecked(1);
    m_chkItemsTab.SetChecked(0);
}

void CDlgDepot::ShowItemsPage() {
    if (m_bMoneyPage) {
        m_bMoneyPage = FALSE;
        // Hides the controls of both modes without asking which is active, so a change of mode
        // between two openings leaves none behind.
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_edtAmount, &m_staMoney, &m_staLabel1, &m_staLabel2,
                                                             &m_btnStore, &m_btnDraw, &m_staPaired, &m_btnTransfer,
                                                             &m_btnLeave})
            pCtrl->ShowWindow(SW_HIDE);
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_grid, &m_btnUp, &m_btnDown})
            pCtrl->ShowWindow(SW_SHOW);
        m_chkMoneyTab.SetChecked(0);
    }
    m_chkItemsTab.SetChecked(1);
}

// Puts the controls back in line with the page flag before the base class draws or shows the
// dialog, and is the place where the page label is written and revealed.
void CDlgDepot::ShowDialog() {
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnClose, &m_btnHelp, &m_staTitle, &m_chkMoneyTab,
                                                         &m_chkItemsTab})
        pCtrl->ShowWindow(SW_SHOW);
    if (m_bMoneyPage) {
        m_grid.ShowWindow(SW_HIDE);
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_edtAmount, &m_staMoney, &m_staLabel1, &m_staLabel2})
            pCtrl->ShowWindow(SW_SHOW);
    } else {
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_grid, &m_btnUp, &m_btnDown}) pCtrl->ShowWindow(SW_SHOW);
        char szPage[16];
        // The page is counted from 0 and shown from 1: page 0 reads 1/5 and page 4 reads 5/5.
        std::snprintf(szPage, sizeof szPage, "%d/%d", m_nPage + 1 < PAGE_AMOUNT ? m_nPage + 1 : PAGE_AMOUNT, PAGE_AMOUNT);
        m_staPage.SetWindowTextA(szPage);
        m_staPage.ShowWindow(SW_SHOW);
        m_staSafety.ShowWindow(SW_HIDE);
    }
    if (m_bPaired) m_staSafety.ShowWindow(SW_HIDE);
    CKvDialog::ShowDialog();
}

// Differs from OnLeave, which hides the window without clearing anything or posting the command.
void CDlgDepot::Close() {
    CHero& hero = g_objHero;
    hero.GetDepotMoney().Clear();
    hero.ClearStorage(-1);
    PostCmd(26, 0);
    ShowWindow(SW_HIDE);
}

void CDlgDepot::OnPageDown() {
    // Pages run from 0 to 4; at either end the click is ignored and the grid is not refilled.
    if (m_nPage >= PAGE_AMOUNT - 1) return;
    ++m_nPage;
    FillPage();
}

void CDlgDepot::OnPageUp() {
    if (m_nPage <= 0) return;
    --m_nPage;
    FillPage();
}

void CDlgDepot::EmptyAmount() {
    m_edtAmount.SetWindowTextA("");
    m_edtAmount.SetFocus();
}

void CDlgDepot::OnDraw() {
    CHero& hero = g_objHero;
    const I64 i64Amount = m_edtAmount.GetAmount();
    // Negative amounts must be sorted out first, since the comparison with the depot money below
    // casts to unsigned.
    if (i64Amount < 0) {
        RedLine(10028);
    } else if (i64Amount > MAX_AMOUNT) {
        RedLine(120166);
    } else if (i64Amount == 0 || static_cast<UI64>(i64Amount) > hero.GetDepotMoney().GetMoney()) {
        // The sum is taken in 64 bits: 3,000,000,000 held plus 2,000,000,000 drawn is
        // 5,000,000,000 and is refused, whereas 32 bits would wrap it to 705,032,704.
        RedLine(10028);
    } else if (static_cast<unsigned long long>(hero.GetMoneyAmount()) + static_cast<unsigned long long>(i64Amount) >
               MAX_HERO_MONEY) {
        RedLine(120167);
    } else {
        hero.GetDepotMoney().Withdraw(static_cast<DWORD>(i64Amount));
    }
    // The sound and the emptied field follow on every path, refusals included.
    if (g_pShellDlg) g_pShellDlg->PlayUISound(10100);
    EmptyAmount();
}

void CDlgDepot::OnStore() {
    CHero& hero = g_objHero;
    const std::string strDigits = AmountDigits(m_edtAmount.GetWindowTextString());
    const I64 i64Amount = AmountOfDigits(strDigits);
    // Judges the length of the text itself, so an overlong number is refused whatever value the
    // conversion gave. 4,000,000,000 fails here; 3,999,999,999 passes and is stopped by
    // MAX_AMOUNT.
    const bool bTooLong = strDigits.size() > 10 || (strDigits.size() == 10 && strDigits[0] > '3');
    if (bTooLong || i64Amount > MAX_AMOUNT) {
        RedLine(120168);
    } else if (i64Amount == 0) {
        RedLine(10028);
    } else if (i64Amount > hero.GetMoneyAmount()) {
        RedLine(129001);
    } else {
        hero.GetDepotMoney().Deposit(static_cast<DWORD>(i64Amount));
    }
    if (g_pShellDlg) g_pShellDlg->PlayUISound(10101);
    EmptyAmount();
}

void CDlgDepot::OnTransfer() {
    CHeroDepot* pDepot = GetHeroDepot();
    const DWORD dwSetting = PairedStorageId();
    // The fourth argument is 1 here and 0 in CDlgDepotMoney::OnTransfer, the one difference in
    // form between the two transfers.
    pDepot->Move(4, static_cast<DWORD>(m_edtAmount.GetAmount()), pDepot->GetPartnerId(), 1, dwSetting, dwSetting);
    m_edtAmount.SetWindowTextA("");
}

void CDlgDepot::OnAmountChanged() {
    // An emptied field stays empty, which EmptyAmount and OnTransfer rely on when they clear it.
    if (m_edtAmount.GetWindowTextLengthA() == 0) return;
    I64 i64Cap = -1;
    if (m_bPaired) {
        const UI64 u64Money = GetHeroDepot()->GetDepotMoney();
        // The limit is the paired deposit, held to 4,294,967,295 because OnTransfer passes the
        // amount as a DWORD. A keeper's depot gets -1, as OnStore and OnDraw do their own checks.
        i64Cap = u64Money > 0xFFFFFFFFull ? 0xFFFFFFFFll : static_cast<I64>(u64Money);
    }
    m_edtAmount.Regroup(i64Cap);
}
