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
    // The rows and buttons both lists share; the title, tooltip kind and
    // page text threshold are each list's own.
    static constexpr Layout RowLayout(int nIdd, int nTitle, int nKindValue, int nMinPagesForText) {
        return Layout{nIdd,
                      {2489, 2490, 2491, 2492, 2493, 2494, 2495, 2496, 2497, 2498},
                      {2303, 2304, 2305, 2306, 2307, 2308, 2309, 2310, 2311, 2312},
                      {3375, 3376, 3377, 3378, 3379, 3380, 3381, 3382, 3383, 3384},
                      IDC_PREV,
                      IDC_NEXT,
                      IDC_PAGE,
                      nTitle,
                      IDC_BIND_ALL,
                      26,
                      nKindValue,
                      POINT{3, 0},
                      nMinPagesForText};
    }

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
