#include "ui/trade/DlgBindableEquipList.h"

namespace {

const CDlgBindListBase::Layout kBindableLayout = {
    CDlgBindableEquipList::IDD,
    {2489, 2490, 2491, 2492, 2493, 2494, 2495, 2496, 2497, 2498},
    {2303, 2304, 2305, 2306, 2307, 2308, 2309, 2310, 2311, 2312},
    {3375, 3376, 3377, 3378, 3379, 3380, 3381, 3382, 3383, 3384},
    CDlgEquipBindList::IDC_PREV, CDlgEquipBindList::IDC_NEXT, CDlgEquipBindList::IDC_PAGE,
    CDlgBindableEquipList::IDC_TITLE, CDlgEquipBindList::IDC_BIND_ALL, 26, 226, POINT{3, 0}, 1,
};

}  // namespace

CDlgBindableEquipList::CDlgBindableEquipList(CJxBaseWindow* pParent)
    : CDlgEquipBindList(kBindableLayout, TRUE, pParent) {}

void CDlgBindableEquipList::Open() {
    ClearRows();
    Refresh();
}
