// The offline training prompt (dialog 710): the hero's own training switch,
// OK, and all alternates into or out of training.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgAltEcoTraining : public CKvDialog {
public:
    enum { IDD = 710, IDC_TEXT = 2302, IDC_SELF = 2268, IDC_OK = 1114, IDC_CANCEL = 1258, IDC_ALL_IN = 2271,
           IDC_ALL_OUT = 2272 };

    CDlgAltEcoTraining() : CKvDialog(IDD) {}

    // Shown for the request value of the server's question.
    void Open(int nData);
    int GetData() const { return m_nData; }
    void OnBtnSelf();
    void OnBtnOk();
    void OnBtnAllIn();
    void OnBtnAllOut();

    CKvStatic m_staText;
    CKvButton m_btnSelf, m_btnOk, m_btnCancel, m_btnAllIn, m_btnAllOut;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    int m_nData = 0;
};

CDlgAltEcoTraining& GetDlgAltEcoTraining();
