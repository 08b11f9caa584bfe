/*
 * Shows the entries that the bind manager holds as being unbound, a page at a time, and starts the
 * cancelling of one. Refresh copies the current page from the manager into the rows. A row's
 * button stores the entry's ID in m_idEntry and posts command 683; GetCancelRequest later hands
 * out that ID with a newly searched binder, so it needs a row click before it.
 */
#include "ui/trade/DlgUnbindingEquipList.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"

namespace {

constexpr DWORD kUnbindTitle = 161525, kUnbindNoBinder = 161440;
constexpr DWORD kUnbindListBit = 2;

const CDlgBindListBase::Layout kUnbindLayout = {
    CDlgUnbindingEquipList::IDD,
    {2235, 2239, 2240, 2241, 2242, 2243, 2244, 2245, 2246, 2247},
    {3340, 3342, 3343, 3344, 3345, 3346, 3347, 3348, 3349, 3350},
    {2236, 2237, 2238, 2248, 2249, 2250, 2251, 2252, 2253, 2254},
    CDlgUnbindingEquipList::IDC_PREV, CDlgUnbindingEquipList::IDC_NEXT, CDlgUnbindingEquipList::IDC_PAGE,
    CDlgUnbindingEquipList::IDC_TITLE, 0, 25, CDlgUnbindingEquipList::TIP_KIND, POINT{4, 0}, 1,
};

// The first equipment binder of the hero's main package (0: none).
DWORD FindBinder() {
    for (int i = 0; i < g_objHero.GetPackageAmount(0); ++i)
        if (const CItem* pItem = g_objHero.GetPackageItem(i, 0); pItem && pItem->IsEquipBinder()) return pItem->GetID();
    return 0;
}

}  // namespace

CDlgUnbindingEquipList::CDlgUnbindingEquipList(CJxBaseWindow* pParent) : CDlgBindListBase(kUnbindLayout, pParent) {}

int CDlgUnbindingEquipList::ListAmount() const {
    const CEquipBindManager* pBind = GetEquipBindManager();
    return pBind ? pBind->GetUnbindingAmount() : 0;
}

void CDlgUnbindingEquipList::ClearRows() {
    CDlgBindListBase::ClearRows();
    for (int i = 0; i < ROWS; ++i) {
        m_imgRow[i].ClearIcon();
        m_staName[i].ShowWindow(SW_HIDE);
    }
    m_staTitle.ShowWindow(SW_HIDE);
}

void CDlgUnbindingEquipList::Refresh() {
    CEquipBindManager* pBind = GetEquipBindManager();
    // A failed reminder test leaves the rows as they are, which is why Open clears them before it
    // calls Refresh.
    if (!pBind || !pBind->TestReminder(kUnbindListBit)) return;
    ClearRows();
    SetTitleText(kUnbindTitle);
    m_staTitle.ShowWindow(SW_SHOW);
    const int nAmount = ListAmount();
    for (int i = FirstIndex(); i < nAmount && i < FirstIndex() + ROWS; ++i) {
        const CItem* pEntry = pBind->GetUnbindingItem(i);
        if (!pEntry) continue;
        // The remainder turns a list index into a row: with ten rows, index 13 goes to row 3. This
        // relies on a page starting at a multiple of ROWS.
        ShowRow(i % ROWS, static_cast<DWORD>(i), pEntry->GetTypeID(), pEntry->GetName());
    }
    ShowPaging(nAmount);
}

void CDlgUnbindingEquipList::Open() {
    ClearRows();
    Refresh();
}

void CDlgUnbindingEquipList::OnShown() {
    CDlgBindListBase::OnShown();
    m_nHover = -1;
    if (CEquipBindManager* pBind = GetEquipBindManager()) pBind->RebuildUnbinding();
}

void CDlgUnbindingEquipList::OnRowButton(int nRow) {
    CEquipBindManager* pBind = GetEquipBindManager();
    const CItem* pEntry = pBind ? pBind->GetUnbindingItem(FirstIndex() + nRow) : nullptr;
    if (!pEntry) return;
    // The binder is looked for before the choice is stored, so a refused click leaves m_idEntry
    // unchanged.
    const DWORD idBinder = FindBinder();
    if (idBinder == 0) {
        PostCmd(1197, kUnbindNoBinder);
        return;
    }
    m_idEntry = pEntry->GetID();
    PostCmd(683, 0);
}

BOOL CDlgUnbindingEquipList::GetCancelRequest(DWORD& idEntry, DWORD& idBinder) const {
    idEntry = m_idEntry;
    // The search is repeated because the package may have changed since the click. Both outputs
    // are written before the test, so idBinder is 0 when FALSE is returned.
    idBinder = FindBinder();
    if (idBinder != 0) return TRUE;
    PostCmd(1197, kUnbindNoBinder);
    return FALSE;
}

LRESULT CDlgUnbindingEquipList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEMOVE && IsWindowVisible()) {
        m_nHover = -1;
        for (int i = 0; i < ROWS; ++i)
            if (m_imgRow[i].IsWindowVisible() && IsCursorInWindow(&m_imgRow[i]) && FirstIndex() + i < ListAmount())
                m_nHover = FirstIndex() + i;
    }
    return CDlgBindListBase::WindowProc(message, wParam, lParam);
}
