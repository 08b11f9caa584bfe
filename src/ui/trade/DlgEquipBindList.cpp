/*
 * Lists the hero's items that can be bound, one page of rows at a time, and posts a command for
 * the item whose row button is pressed. The entries come from the bind manager as item ids and are
 * looked up again at each use, since an item may be gone by then. The group flag, fixed at
 * construction, changes the title, the placing, the bind-all button and what happens on hiding.
 */
#include "ui/trade/DlgEquipBindList.h"

#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "platform/gfx/MyBitmap.h"

namespace {

constexpr DWORD kBindTip = 161524, kBindTipColour = 161527;
constexpr DWORD kBindTipDefaultColour = 0xFF00;
constexpr int kBindListWidth = 220, kBindListHeight = 545;
constexpr CDlgBindListBase::Layout kBindLayout =
    CDlgEquipBindList::RowLayout(CDlgEquipBindList::IDD, CDlgEquipBindList::IDC_TITLE, 225, 2);


// The listed item when it is still with the hero and reaches the standard.
CItem* BindableItem(DWORD idItem) {
    // Id 0 means no entry and is not looked up.
    CItem* pItem = idItem != 0 ? g_objHero.FindItem(idItem, false) : nullptr;
    return pItem && pItem->IsPrecious() ? pItem : nullptr;
}

}  // namespace

CDlgEquipBindList::CDlgEquipBindList(CJxBaseWindow* pParent) : CDlgEquipBindList(kBindLayout, FALSE, pParent) {}

CDlgEquipBindList::CDlgEquipBindList(const Layout& layout, BOOL bGroupList, CJxBaseWindow* pParent)
    : CDlgBindListBase(layout, pParent), m_bGroupList(bGroupList) {}

BOOL CDlgEquipBindList::OnInitDialog() {
    CDlgBindListBase::OnInitDialog();
    SetTitleText(kBindTip);
    if (!m_bGroupList) {
        // The colour is a hexadecimal text. strtoul returns 0 when it cannot read it, and the
        // default then applies.
        const DWORD dwColour = std::strtoul(GameText(kBindTipColour), nullptr, 16);
        m_staTitle.SetFontColor(dwColour != 0 ? dwColour : kBindTipDefaultColour);
    }
    return TRUE;
}

int CDlgEquipBindList::ListAmount() const {
    const CEquipBindManager* pBind = GetEquipBindManager();
    return pBind ? pBind->GetBindableAmount() : 0;
}

void CDlgEquipBindList::Refresh() {
    if (!IsWindowVisible()) return;
    if (m_bGroupList) SetTitleText(kBindTip);
    ClearRows();
    // Cleared with the rows, so that GetHoverItem cannot return an item from the page shown
    // before.
    for (DWORD& idRow : m_idRow) idRow = 0;
    if (!m_bGroupList)
        MoveWindow((CMyBitmap::GetScreenWidth() - kBindListWidth) / 2,
                   (CMyBitmap::GetScreenHeight() - kBindListHeight) / 2, kBindListWidth, kBindListHeight, FALSE);
    const CEquipBindManager* pBind = GetEquipBindManager();
    const int nAmount = ListAmount();
    // ListAmount gives 0 without a manager, which keeps the loop from using a null pBind.
    for (int i = FirstIndex(); i < nAmount && i < FirstIndex() + ROWS; ++i) {
        // A vanished item or one below the standard leaves its row empty.
        const CItem* pItem = BindableItem(pBind->GetBindable(i));
        if (!pItem) continue;
        const int nRow = i % ROWS;
        m_idRow[nRow] = pItem->GetID();
        ShowRow(nRow, pItem->GetID(), pItem->GetTypeID(), pItem->GetName());
        if (!m_bGroupList) m_btnBindAll.ShowWindow(SW_SHOW);
    }
    // The group list goes by the number of entries, whereas the other list shows this button only
    // once a row has been filled.
    if (m_bGroupList && nAmount > 0) m_btnBindAll.ShowWindow(SW_SHOW);
    // Paging counts vanished items too, so a page can have fewer filled rows than entries.
    ShowPaging(nAmount);
}

void CDlgEquipBindList::OnRowButton(int nRow) {
    const CEquipBindManager* pBind = GetEquipBindManager();
    // The item is checked again, because it may have left the hero since the rows were drawn;
    // nothing is posted then.
    const CItem* pItem = pBind ? BindableItem(pBind->GetBindable(FirstIndex() + nRow)) : nullptr;
    if (pItem) PostCmd(689, pItem->GetID());
}

void CDlgEquipBindList::OnHidden() {
    // The reminder's list goes with the window; the group's list stays.
    if (!m_bGroupList)
        if (CEquipBindManager* pBind = GetEquipBindManager()) pBind->ClearBindable();
}

DWORD CDlgEquipBindList::GetHoverItem() const {
    // The cast is there because the cursor test takes a non-const pointer. The result is 0 when
    // the cursor is over no visible row picture.
    for (int i = 0; i < ROWS; ++i)
        if (m_imgRow[i].IsWindowVisible() && IsCursorInWindow(const_cast<CKvImage*>(&m_imgRow[i]))) return m_idRow[i];
    return 0;
}
