// The god-blessing task's step prompt (dialog 776): see the next step, or
// finish the task, over the step's background.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgTaskNextStep : public CKvDialog {
public:
    enum { IDD = 776, IDC_NEXT = 1748, IDC_FINISH = 3584, TYPE_NEXT = 1, TYPE_FINISH = 2 };

    CDlgTaskNextStep() : CKvDialog(IDD) {}

    // 1: the next step, 2: the end of the task; other types are only kept.
    void SetType(int nType);
    int GetType() const { return m_nType; }

    CKvButton m_btnNext, m_btnFinish;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    int m_nType = 0;
};

CDlgTaskNextStep& GetDlgTaskNextStep();
