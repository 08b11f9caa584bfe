// The small timed notice of the trade window (dialog 1619): a text and an OK
// button; it hides itself once the tick count passes its deadline.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgTradeTip : public CKvDialog {
public:
    enum { IDD = 1619 };
    explicit CDlgTradeTip(CJxBaseWindow* pParent = nullptr);
    // Keeps the deadline (milliseconds of the tick count), comes to the top
    // and shows; a null text keeps the one shown before.
    void ShowTip(const char* pszText, DWORD dwDeadline);
    DWORD GetDeadline() const { return m_dwDeadline; }
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnOk() { ShowWindow(SW_HIDE); }

    CKvStatic m_staText;
    CKvButton m_btnOk;
    DWORD m_dwDeadline = 0;
};

CDlgTradeTip& GetDlgTradeTip();
