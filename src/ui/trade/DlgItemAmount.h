// The item-with-amount prompt (dialog 350): an item the player drops on it
// and an amount of at least 100, sent with the role the hero dealt with when
// the prompt opened (message 2043).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/trade/AmountEdit.h"

class CDlgItemAmount : public CKvDialog {
public:
    enum { IDD = 350, TIP_KIND = 76, LEAST_AMOUNT = 100 };
    explicit CDlgItemAmount(CJxBaseWindow* pParent = nullptr);

    void SetTarget(DWORD idTarget) { m_idTarget = idTarget; }
    DWORD GetTarget() const { return m_idTarget; }
    // The item the mouse carries while the prompt is open.
    void SetItem(DWORD idItem) { m_idItem = idItem; }
    DWORD GetItem() const { return m_idItem; }
    DWORD GetAmount() const { return m_dwAmount; }
    BOOL IsEditFocused() override;

    // The carried item goes into the image when it passes the checks.
    void PlaceItem();
    void OnOk();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnShown();
    void OnAmountChanged();
    void OnImagePressed();
    void OnCancel() { ShowWindow(SW_HIDE); }

    CKvImage m_imgItem;
    CAmountEdit m_edtAmount;
    CKvStatic m_staLabel, m_staTitle;
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;

    DWORD m_idTarget = 0;
    DWORD m_idItem = 0;
    DWORD m_dwAmount = 0;
    BOOL m_bWarned = FALSE;
};

CDlgItemAmount& GetDlgItemAmount();
