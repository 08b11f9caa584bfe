// The split prompt (dialog 1601): a stack of the hero's and the count to take
// off it into a cell of its own (item action 7).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/trade/AmountEdit.h"

class CItem;

class CDlgItemSplit : public CKvDialog {
public:
    enum { IDD = 1601 };
    explicit CDlgItemSplit(CJxBaseWindow* pParent = nullptr);

    // Shows the prompt for a stack the hero has (hides it otherwise).
    void Open(DWORD idItem);
    // Whether the hero may split the item at all, as command 4118 tests.
    static BOOL IsSplittable(const CItem& item);
    // The checks of the OK button (the package's free cell among them).
    BOOL CanSplit();
    int GetCount() const { return m_nCount; }
    BOOL IsEditFocused() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnCountChanged();
    void OnMinus();
    void OnPlus();
    void OnOk();
    void OnCancel() { ShowWindow(SW_HIDE); }
    void ShowRemaining(int nLeft);
    void SetCount(int nCount);

    CKvImage m_imgItem;
    CAmountEdit m_edtCount;
    CKvStatic m_staRemaining, m_staLabel;
    CKvButton m_btnMinus, m_btnPlus, m_btnOk, m_btnCancel;

    DWORD m_idItem = 0;
    int m_nStack = 0;
    int m_nCount = 1;
};

CDlgItemSplit& GetDlgItemSplit();
