/*
 * Shows the alternate character's bag from the hero depot record, for looking at rather than
 * rearranging. Showing the window fills the grid from what the record already holds and then sends
 * two depot requests. Cells carry item ids as keys, and GetMouseItem looks the item up in the
 * depot again through them. The amounts and the mouse lookup stay off until the window has been
 * shown once.
 */
#include "ui/trade/DlgItemBagEx.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "ui/trade/AmountEdit.h"
#include "views/HeroDepot.h"

CDlgItemBagEx::CDlgItemBagEx(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgItemBagEx::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 3244, m_grid);
    DDX_Control(pDX, 3249, m_staMoney);
    DDX_Control(pDX, 3255, m_staStones);
    DDX_Control(pDX, 3253, m_staPoints);
    DDX_Control(pDX, 3251, m_staWood);
    DDX_Control(pDX, 3257, m_staTokens);
    DDX_Control(pDX, 3248, m_btnMoney);
    DDX_Control(pDX, 3254, m_btnStones);
    DDX_Control(pDX, 3252, m_btnPoints);
    DDX_Control(pDX, 3250, m_btnWood);
    DDX_Control(pDX, 3256, m_btnTokens);
    DDX_Control(pDX, 3245, m_staTitle);
    DDX_Control(pDX, 3246, m_btnHelp);
    DDX_Control(pDX, 3247, m_btnClose);
}

void CDlgItemBagEx::PreSetParam() {
    CKvDialog::PreSetParam();
    // This code differs from the first bag's 21, so the shell can tell the two grids apart.
    m_grid.PreSetParam(COLUMNS, ROWS, GRID_CODE);
}

void CDlgItemBagEx::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 3247, &CDlgItemBagEx::OnClose);
}

BOOL CDlgItemBagEx::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_grid.SetGridSpace(5, 5);
    m_grid.SetGridMode(1);
    m_staTitle.SetWindowTextA(GameText(10302));
    // The other character's wood, points and tokens are not shown (the tokens
    // button goes too, so that no label stands without its amount).
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnWood, &m_btnPoints, &m_staWood, &m_staTokens,
                                                         &m_staPoints, &m_btnTokens})
        pCtrl->ShowWindow(SW_HIDE);
    // The hidden controls are added too; they stay part of the dialog and are merely invisible.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_staTitle, &m_grid, &m_btnMoney, &m_staMoney, &m_btnStones, &m_staStones, &m_btnPoints, &m_staPoints,
             &m_btnWood, &m_staWood, &m_btnTokens, &m_staTokens, &m_btnHelp, &m_btnClose})
        AddCtrl(pCtrl);
    if (g_pShellDlg) g_pShellDlg->SetGridOfCode(GRID_CODE, &m_grid);
    return TRUE;
}

LRESULT CDlgItemBagEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        // The flag is set at the first showing and nothing in this class clears it, so from then
        // on ShowDialog writes the amounts and GetMouseItem answers.
        m_bHasContainer = TRUE;
        Refresh();
        CHeroDepot* pDepot = GetHeroDepot();
        pDepot->SendItemAction125();
        pDepot->SendItemAction126();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgItemBagEx::Refresh() {
    // Emptying the grid first keeps a second call from adding the same items twice.
    m_grid.RemoveItem(0, 0, TRUE);
    CHeroDepot* pDepot = GetHeroDepot();
    for (int i = 0; i < pDepot->GetAmount(CHeroDepot::LIST_A); ++i) {
        CItem* pItem = pDepot->At(CHeroDepot::LIST_A, i);
        if (!pItem) continue;
        // The data is the index in the depot's list, and it still counts the null entries that are
        // skipped. A negative cell means the item was not taken, so no key is set.
        const int nCell = m_grid.AddItem(0, 0, pItem->GetTypeID(), static_cast<DWORD>(i), 0, TRUE);
        if (nCell >= 0) m_grid.SetCellKey(nCell, pItem->GetID());
    }
}

// The key under the mouse is looked up in the depot list, so the result is the depot's item and
// not one of the hero's package. No hovered cell, or an unused one, gives null before the key is
// read.
CItem* CDlgItemBagEx::GetMouseItem() {
    if (!m_bHasContainer) return nullptr;
    const int nCell = m_grid.GetHoverIndex();
    if (nCell < 0 || !m_grid.IsGridUsed(nCell)) return nullptr;
    return GetHeroDepot()->FindItemA(m_grid.GetCellKey(nCell));
}

void CDlgItemBagEx::ShowDialog() {
    if (m_bHasContainer) {
        CHeroDepot* pDepot = GetHeroDepot();
        // The record's values are numbered differently from the texts: the second is the money,
        // the first the stones. Points and tokens are written although their controls are hidden,
        // while the wood gets no text at all.
        m_staMoney.SetWindowTextA(GroupedAmount(pDepot->GetValue2()).c_str());
        m_staStones.SetWindowTextA(GroupedAmount(pDepot->GetValue()).c_str());
        m_staPoints.SetWindowTextA(std::to_string(pDepot->GetValue3()).c_str());
        m_staTokens.SetWindowTextA(GroupedAmount(pDepot->GetValue4()).c_str());
    }
    CKvDialog::ShowDialog();
}

void CDlgItemBagEx::OnClose() {
    // Here the dialog hides itself and then posts its command, whereas the first bag's close only
    // posts.
    ShowWindow(SW_HIDE);
    PostCmd(753, 0);
}
