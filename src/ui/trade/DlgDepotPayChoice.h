// The amount of a deposit added to or drawn from a stall site or the castle
// land (dialog 454). The amount mode is 200 + the investment mode to add a
// deposit (201, 202, 205) and 300 + it to draw one (301, 302, 305). Adding
// to the hero's own site or land offers two ways to pay: from the depot or,
// through the magic-stone payment, with magic stones.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/trade/AmountEdit.h"

class CDlgDepotPayChoice : public CKvDialog {
public:
    enum { IDD = 454, AMOUNT_EDIT = 2286, BTN_DEPOT = 1115, BTN_OK = 1114, BTN_CANCEL = 1258 };
    enum : long long { MAX_AMOUNT = 2147483647 };
    explicit CDlgDepotPayChoice(CJxBaseWindow* pParent = nullptr);

    // Shows the dialog for an amount mode: its lines and its buttons.
    void Open(unsigned uMode);
    unsigned GetMode() const { return m_uMode; }
    BOOL IsEditFocused() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void LayOutButtons();
    void OnAmountChanged() { m_edtAmount.Regroup(MAX_AMOUNT); }
    void OnOk();
    void OnPayFromDepot();
    void OnHide() { ShowWindow(SW_HIDE); }

    CKvStatic m_staLine[3];
    CKvImage m_imgCoin;
    CAmountEdit m_edtAmount;
    CKvButton m_btnDepot, m_btnOk, m_btnCancel;
    // The buttons' places in the template: depot, OK, cancel.
    RECT m_rcButton[3] = {};
    unsigned m_uMode = 0;
};

CDlgDepotPayChoice& GetDlgDepotPayChoice();
