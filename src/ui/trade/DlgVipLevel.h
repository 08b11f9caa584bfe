// The VIP level window (dialog 600): the text of the hero's VIP level and a
// button that leads to the VIP services window.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgVipLevel : public CKvDialog {
public:
    enum { IDD = 600, IDC_TITLE = 1457, IDC_OK = 1113, IDC_CLOSE = 1180, IDC_H = 1114 };
    explicit CDlgVipLevel(CJxBaseWindow* pParent = nullptr);

    // The title becomes text 128199 + level.
    void SetLevel(int nLevel);

    CKvStatic m_staTitle;
    CKvButton m_btnOk, m_btnClose, m_btnH;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

CDlgVipLevel& GetDlgVipLevel();
