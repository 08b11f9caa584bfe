// The binding list (dialog 679): equipment that reached the binding
// standard, a bind button a row and bind all; opened when the binding
// manager reports new bindable equipment. The bindable list of the binding
// group is the same list with its own looks.
#pragma once

#include "ui/trade/DlgBindListBase.h"

class CDlgEquipBindList : public CDlgBindListBase {
public:
    enum { IDD = 679, IDC_TITLE = 2302, IDC_BIND_ALL = 3374, IDC_PREV = 2487, IDC_NEXT = 2488, IDC_PAGE = 2640 };
    explicit CDlgEquipBindList(CJxBaseWindow* pParent = nullptr);

    void Refresh() override;
    // The item of the row picture under the cursor (0: none).
    DWORD GetHoverItem() const;

protected:
    CDlgEquipBindList(const Layout& layout, BOOL bGroupList, CJxBaseWindow* pParent);
    int ListAmount() const override;
    void OnRowButton(int nRow) override;
    void OnHidden() override;
    BOOL OnInitDialog() override;

private:
    // The bindable list of the binding group: its title on every refresh,
    // bind all for any listed item, the page text from one page on.
    BOOL m_bGroupList;
    DWORD m_idRow[ROWS] = {};
};

CDlgEquipBindList& GetDlgEquipBindList();
