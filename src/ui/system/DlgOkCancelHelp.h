// The training time question (dialog 440): the time the hero may still
// train, counted in minutes and seconds, with OK (train on) and cancel.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvRichStatic.h"

class CDlgOkCancelHelp : public CKvDialog {
public:
    enum { IDD = 440, IDC_OK = 1143, IDC_CANCEL = 1102, IDC_HELP = 1103, IDC_TEXT = 3237, CMD_ANSWER = 1214,
           ANSWER_OK = 5, ANSWER_CANCEL = 6 };

    CDlgOkCancelHelp() : CKvDialog(IDD) {}

    // Shown with the seconds the question tells.
    void ShowWithParam(DWORD dwSeconds);
    DWORD GetSeconds() const { return m_dwSeconds; }
    void OnBtnOk();
    void OnBtnCancel();

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvButton m_btnOk, m_btnCancel, m_btnHelp;
    CKvRichStatic m_staText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    DWORD m_dwSeconds = 0;
};
