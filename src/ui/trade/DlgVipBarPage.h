// The VIP bar's page buttons (dialog 1413), shown beside the bar while it has
// more buttons than one row holds: up adds a row (895), down hides the bar (896).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgVipBarPage : public CKvDialog {
public:
    enum { IDD = 1413 };
    CDlgVipBarPage() : CKvDialog(IDD) {}
    void OnShowWindow(BOOL bShow) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnUp() { PostCmd(895); }
    void OnDown() { PostCmd(896); }

    CKvButton m_btnUp, m_btnDown;
};

CDlgVipBarPage& GetDlgVipBarPage();
