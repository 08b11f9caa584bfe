// The bindable list (dialog 1605): the binding list as the binding group of
// the main panel shows it beside the unbinding and partner lists.
#pragma once

#include "ui/trade/DlgEquipBindList.h"

class CDlgBindableEquipList : public CDlgEquipBindList {
public:
    enum { IDD = 1605, IDC_TITLE = 3336 };
    explicit CDlgBindableEquipList(CJxBaseWindow* pParent = nullptr);

    // The group opens it afresh: rows cleared, then filled.
    void Open();
};

CDlgBindableEquipList& GetDlgBindableEquipList();
