/*
 * Supplies the fixed layout for this list and, on opening, clears old rows before the refill.
 */
#include "ui/trade/DlgBindableEquipList.h"

namespace {

constexpr CDlgBindListBase::Layout kBindableLayout =
    CDlgEquipBindList::RowLayout(CDlgBindableEquipList::IDD, CDlgBindableEquipList::IDC_TITLE, 226, 1);

}  // namespace

CDlgBindableEquipList::CDlgBindableEquipList(CJxBaseWindow* pParent)
    : CDlgEquipBindList(kBindableLayout, TRUE, pParent) {}

void CDlgBindableEquipList::Open() {
    ClearRows();
    Refresh();
}
