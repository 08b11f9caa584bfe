/*
 * Runs the prompt that takes part of a stack off into a cell of its own. Open looks up the item,
 * fixes the stack size and starts the count at 1. From then on typing and the plus and minus
 * buttons both keep the count within the stack and rewrite the remaining amount. OK reads the edit
 * box again instead of the stored count, checks it against the item as it is now, and hands the
 * split to the hero.
 */
#include "ui/trade/DlgItemSplit.h"
#include "ui/trade/GoodsHelpers.h"

#include <string>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"

CDlgItemSplit::CDlgItemSplit(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgItemSplit::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 2040, m_imgItem);
    DDX_Control(pDX, 2502, m_edtCount);
    DDX_Control(pDX, 1036, m_staRemaining);
    DDX_Control(pDX, 1037, m_staLabel);
    DDX_Control(pDX, 1463, m_btnMinus);
    DDX_Control(pDX, 1115, m_btnPlus);
    DDX_Control(pDX, 1114, m_btnOk);
    DDX_Control(pDX, 1258, m_btnCancel);
}

void CDlgItemSplit::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1463, &CDlgItemSplit::OnMinus);
    PushMsgMap(WM_COMMAND, 1115, &CDlgItemSplit::OnPlus);
    PushMsgMap(WM_COMMAND, 1114, &CDlgItemSplit::OnOk);
    PushMsgMap(WM_COMMAND, 1258, &CDlgItemSplit::OnCancel);
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | 2502, &CDlgItemSplit::OnCountChanged);
}

BOOL CDlgItemSplit::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_imgItem.SetIconStyle(nullptr, 1, 0, nullptr);
    m_edtCount.Setup(5);
    m_edtCount.SetWindowTextA("1");
    m_staLabel.SetWindowTextA(GameText(310062));
    ShowRemaining(m_nStack - 1);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgItem, &m_edtCount, &m_staRemaining, &m_staLabel,
                                                         &m_btnMinus, &m_btnPlus, &m_btnOk, &m_btnCancel})
        AddCtrl(pCtrl);
    return TRUE;
}

BOOL CDlgItemSplit::IsEditFocused() { return IsWindowVisible() && m_edtCount.IsFocus(); }

// Sort 4 counts only with a type code from 10000 to 19999, since the division by 10000 must give
// 1. The amount must exceed 1 so that both halves hold something.
BOOL CDlgItemSplit::IsSplittable(const CItem& item) {
    const int nSort = item.GetSort();
    const bool bKind = nSort == 0 || (nSort == 4 && item.GetTypeCode() / 10000 == 1) || item.IsStackable();
    return bKind && item.GetAmount() > 1 && item.m_dwAmountLimit > 1;
}

void CDlgItemSplit::Open(DWORD idItem) {
    // Only the id is kept, so CanSplit has to find the item again and notices when it has gone in
    // the meantime.
    m_idItem = idItem;
    CItem* pItem = g_objHero.FindItem(idItem, true);
    if (!pItem) {
        ShowWindow(SW_HIDE);
        return;
    }
    m_nStack = pItem->GetAmount();
    m_nCount = 1;
    m_imgItem.SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 0, 0);
    ShowWindow(SW_SHOW);
    m_edtCount.SetFocus();
    m_edtCount.SetWindowTextA("1");
    ShowRemaining(m_nStack - m_nCount);
}

void CDlgItemSplit::ShowRemaining(int nLeft) {
    char szText[128];
    FormatGameText(szText, sizeof szText, GameText(310061), {nLeft});
    m_staRemaining.SetWindowTextA(szText);
}

// Does not check the range itself; OnMinus and OnPlus pass values already held between 1 and the
// stack size.
void CDlgItemSplit::SetCount(int nCount) {
    m_nCount = nCount;
    m_edtCount.SetWindowTextA(std::to_string(nCount).c_str());
    ShowRemaining(m_nStack - m_nCount);
}

void CDlgItemSplit::OnCountChanged() {
    // An empty box is left alone so that a new number can be typed. The stored count stays: after
    // 4 is erased, plus gives 5.
    if (m_edtCount.GetWindowTextLengthA() == 0) {
        ShowRemaining(m_nStack);
        return;
    }
    const I64 i64Count = m_edtCount.GetAmount();
    // Clamped while still 64 bits wide, so a huge entry cannot wrap in the cast. With a stack of
    // 20, typing 50 gives 20 and leaves 0; typing 0 gives 1.
    m_nCount = static_cast<int>(i64Count > m_nStack ? m_nStack : i64Count);
    if (i64Count < 1) {
        m_nCount = 1;
        m_edtCount.SetWindowTextA("1");
    } else if (i64Count >= m_nStack) {
        m_edtCount.SetWindowTextA(std::to_string(m_nStack).c_str());
    }
    ShowRemaining(m_nStack - m_nCount);
    m_edtCount.SetSel(-1, -1);
}

void CDlgItemSplit::OnMinus() { SetCount(m_nCount > 1 ? m_nCount - 1 : 1); }

// Can reach the whole stack, a count CanSplit refuses.
void CDlgItemSplit::OnPlus() { SetCount(m_nCount < m_nStack ? m_nCount + 1 : m_nStack); }

BOOL CDlgItemSplit::CanSplit() {
    CHero& hero = g_objHero;
    CItem* pItem = hero.FindItem(m_idItem, true);
    if (!pItem || hero.TestStatusBit65() || hero.IsBusyB() || hero.IsBusyC() || !IsSplittable(*pItem)) return FALSE;
    const I64 i64Count = m_edtCount.GetAmount();
    // Compared with the item's present amount, not the one stored by Open; at least one must stay
    // behind.
    if (i64Count < 1 || i64Count >= pItem->GetAmount()) return FALSE;
    // The part split off needs a free cell in package 0. This is the one refusal that tells the
    // player why.
    if (CHero::GetPackageCapacity(0) - hero.GetPackageAmount(0) <= 0) {
        RedLine(310063);
        return FALSE;
    }
    return TRUE;
}

void CDlgItemSplit::OnOk() {
    // CanSplit has bounded the count below the item's amount, so the cast loses nothing. The
    // prompt closes even when the split is refused.
    if (CanSplit()) g_objHero.SplitItem(m_idItem, static_cast<int>(m_edtCount.GetAmount()));
    ShowWindow(SW_HIDE);
}
