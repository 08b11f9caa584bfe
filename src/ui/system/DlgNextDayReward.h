// The next-day reward preview (dialog 514): on the eve of a seventh day of
// holding the family territory, what the next day brings.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgNextDayReward : public CKvDialog {
public:
    enum { IDD = 514, IDC_OK = 2412, IDC_TEXT = 2227 };

    CDlgNextDayReward() : CKvDialog(IDD) {}

    // The notice for the days held, the reward item's name and its amount.
    void SetInfo(int nDay, const char* pszName, int nValue);

    CKvButton m_btnOk;
    CKvStatic m_staText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};
