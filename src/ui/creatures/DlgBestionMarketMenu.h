// The creature market menu (dialog 479): four large buttons that publish a
// purchase request, sell a creature, list the hero's own requests and open
// the auction warehouse; the main window does each through a command.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgBestionMarketMenu : public CKvDialog {
public:
    enum {
        IDD = 479,
        IDC_PUBLISH = 2411,
        IDC_SELL = 2412,
        IDC_REQUESTS = 2413,
        IDC_AUCTION = 2414,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113
    };
    CDlgBestionMarketMenu() : CKvDialog(IDD) {}

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnAuction();

    CKvButton m_btnPublish, m_btnSell, m_btnRequests, m_btnAuction, m_btnClose, m_btnHelp;
};
