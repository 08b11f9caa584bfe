// The purchase confirm of mall goods (dialog 471): how many to buy (amount
// mode) and, when the gift magic stones can pay, with which currency (pay
// choice). The main window opens, fills and reads it in the purchase flow
// of commands 27 and 786; its answers are posted back as those commands.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"

class CDlgShopBuyConfirm : public CKvDialog {
public:
    enum { IDD = 471, MODE_AMOUNT = 0, MODE_PAY = 1, SOURCE_BAG = 66, SOURCE_HATCH = 407 };
    enum { PAY_GIFT = 1, PAY_STONES = 2, KIND_ROOM = 3, KIND_MONEY = 4, NAME_SIZE = 16 };
    explicit CDlgShopBuyConfirm(CJxBaseWindow* pParent = nullptr);

    void SetItemType(DWORD idType) { m_idItemType = idType; }
    DWORD GetItemType() const { return m_idItemType; }
    // Opens amount mode: the source (66 the bag, 407 the batch hatching), the
    // goods' name (null keeps the one before) and the limit word (low 16
    // bits the count allowed, high 16 bits the kind: 3 room, 4 money).
    void Open(int nSource, const char* pszName, DWORD dwLimit);
    void SetCount(int nCount) { m_nCount = nCount; }
    void ShowPayChoice();
    // TRUE: the answers go as command 786 (the shop guide), else as 27.
    void SetReplyCommand(BOOL bGuide) { m_bGuideReply = bGuide; }
    BOOL GetReplyCommand() const { return m_bGuideReply; }
    void SetGiftPay(BOOL bGift) { m_bGiftPay = bGift; }
    BOOL GetGiftPay() const { return m_bGiftPay; }
    int GetPayment() const { return m_nPayment; }
    int GetMode() const { return m_nMode; }
    // The amount text read at the last OK.
    const char* GetAmountText() const { return m_szAmount; }
    const char* GetName() const { return m_szName; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL IsEditFocused() override { return FALSE; }
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    DWORD ReplyCommand() const { return m_bGuideReply ? 786 : 27; }
    int Kind() const { return static_cast<int>(m_dwLimit >> 16); }
    void OnOk();
    void OnCancel();
    void OnPayGift() { Pay(PAY_GIFT); }
    void OnPayStones() { Pay(PAY_STONES); }
    void Pay(int nPayment);
    void OnCancelPay() { ShowWindow(SW_HIDE); }
    void OnQuick(int nAmount);
    void OnQuick2() { OnQuick(2); }
    void OnQuick5() { OnQuick(5); }
    void OnQuick10() { OnQuick(10); }
    void OnQuickMax();
    void ShowAmountParts(int nShow);

    CKvButton m_btnPicture, m_btnQuick2, m_btnQuick5, m_btnQuick10, m_btnQuickMax, m_btnOk, m_btnCancel;
    CKvButton m_btnPayGift, m_btnPayStones, m_btnCancelPay;
    CKvStatic m_staName, m_staTip1, m_staTip2, m_staTip3, m_staTip4, m_staTip5, m_staQuestion;
    CKvEdit m_edtAmount;

    DWORD m_idItemType = 0;
    int m_nSource = SOURCE_BAG;
    DWORD m_dwLimit = 0;
    char m_szName[NAME_SIZE + 1] = {};
    char m_szAmount[NAME_SIZE + 1] = {};
    int m_nMode = MODE_AMOUNT;
    int m_nPayment = PAY_STONES;
    BOOL m_bGiftPay = FALSE;
    int m_nCount = 0;
    BOOL m_bGuideReply = FALSE;
};

CDlgShopBuyConfirm& GetDlgShopBuyConfirm();
