// The tutorial's abort button (dialog 1621) and its confirmation (dialog
// 1620): in its abort form the confirmation ends the running tutorial task on
// OK; in its continue form it tells how to go on by the task's state.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvRichStatic.h"

class CDlgContinueAbortConfirm : public CKvDialog {
public:
    enum { IDD = 1620, IDC_CONTINUE_TEXT = 5503, IDC_ABORT_TEXT = 5504, IDC_OK = 1114, IDC_CANCEL = 1258 };
    CDlgContinueAbortConfirm() : CKvDialog(IDD) {}

    // 1 the abort form, 0 the continue form; the tutorial state read on opening.
    void SetMode(int nAbort, int nState) {
        m_nAbort = nAbort;
        m_nState = nState;
    }
    int GetMode() const { return m_nAbort; }
    int GetState() const { return m_nState; }
    // Shows the window in the form set (its texts again when it is shown).
    void ShowForm();
    void OnOk();
    void OnCancel() { ShowWindow(SW_HIDE); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    // The texts of the form, set every time the window is shown.
    void FillTexts();

    CKvRichStatic m_staContinue;
    CKvRichStatic m_staAbort;
    CKvButton m_btnOk;
    CKvButton m_btnCancel;
    int m_nAbort = 0;
    int m_nState = 0;
};

class CDlgAbort : public CKvDialog {
public:
    enum { IDD = 1621, IDC_ABORT = 5504 };
    CDlgAbort() : CKvDialog(IDD) {}
    // Opens the confirmation in its abort form with the tutorial's state.
    void OnAbort();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    CKvButton m_btnAbort;
};

CDlgAbort& GetDlgAbort();
CDlgContinueAbortConfirm& GetDlgContinueAbortConfirm();
