// The unbinding list (dialog 1606): equipment being unbound, with a cancel
// button a row; cancelling takes an equipment binder from the main package.
#pragma once

#include "ui/trade/DlgBindListBase.h"

class CItem;

class CDlgUnbindingEquipList : public CDlgBindListBase {
public:
    enum { IDD = 1606, IDC_TITLE = 3334, IDC_PREV = 2284, IDC_NEXT = 2285, IDC_PAGE = 3341, TIP_KIND = 224 };
    explicit CDlgUnbindingEquipList(CJxBaseWindow* pParent = nullptr);

    void Refresh() override;
    // The group opens it afresh: rows cleared, then filled.
    void Open();
    // The list index of the row picture under the cursor (-1: none).
    int GetHoverIndex() const { return m_nHover; }
    // Command 684: the chosen entry and the binder found again; FALSE (and
    // the message box of text 161440) without a binder.
    BOOL GetCancelRequest(DWORD& idEntry, DWORD& idBinder) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int ListAmount() const override;
    void OnRowButton(int nRow) override;
    void OnShown() override;
    void ClearRows() override;

private:
    DWORD m_idEntry = 0;
    int m_nHover = -1;
};

CDlgUnbindingEquipList& GetDlgUnbindingEquipList();
