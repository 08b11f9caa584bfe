// One of the hero's own purchase requests (dialog 472): its kind, attribute
// and price; the attribute value may be changed while the hero holds the fee,
// the request withdrawn after a question, or the list asked for again.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgBuyRequestEdit : public CKvDialog {
public:
    enum { IDD = 472, VALUE_EDIT = 2328, PRICE_EDIT = 1495, FEE = 1431, BTN_CHANGE = 1428, BTN_WITHDRAW = 1438,
           BTN_BACK = 1439, CMD_WITHDRAW = 311 };
    explicit CDlgBuyRequestEdit(CJxBaseWindow* pParent = nullptr);

    // Fills the dialog from the hero's request at the list index.
    void ReInit(int nIndex);
    using CKvDialog::ReInit;
    void SetListValue(int nValue) { m_nListValue = nValue; }
    // The withdrawal the player agreed to.
    void ConfirmCancel();
    DWORD GetFee() const { return m_dwFee; }
    BOOL IsEditFocused() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ShowMaximum();
    void OnChange();
    void OnWithdraw();
    void OnBack();
    void OnHide() { ShowWindow(SW_HIDE); }
    void MessageBoxText(DWORD idText);

    CKvStatic m_staTitle, m_staExplain, m_staFee, m_staKindLabel, m_staKind, m_staAttrLabel, m_staAttr,
        m_staValueLabel, m_staPriceLabel;
    CKvImage m_imgCurrency;
    CKvEdit m_edtValue, m_edtPrice;
    CKvButton m_btnChange, m_btnWithdraw, m_btnBack, m_btnClose, m_btnClose2, m_btnHelp;
    BYTE m_ucDirty = 0;
    BYTE m_ucDecimal = 0;
    DWORD m_dwIndex = 0;
    int m_nPayment = -1;
    DWORD m_dwFee = 0xFFFFFFFF;
    int m_nOldValue = 0;
    float m_fMax = 0.0f;
    int m_nRow = -1;
    int m_nListValue = 0;
};

CDlgBuyRequestEdit& GetDlgBuyRequestEdit();
