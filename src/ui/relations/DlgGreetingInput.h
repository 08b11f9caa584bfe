// The greeting input (dialog 739): the words of the personal show said when
// the hero comes online (kind 1) or goes offline (kind 2).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"

class CDlgGreetingInput : public CKvDialog {
public:
    enum { IDD = 739, IDC_PROMPT = 3509, IDC_WORDS = 1093, IDC_OK = 3517, IDC_CANCEL = 3518, WORDS_SIZE = 32 };
    enum { KIND_NONE = 0, KIND_GREETING = 1, KIND_FAREWELL = 2 };
    CDlgGreetingInput() : CKvDialog(IDD) {}

    // Shown with the kind's words selected; any other kind leaves it hidden.
    void Open(int nKind);
    int GetKind() const { return m_nKind; }
    void OnOK();

    CKvStatic m_staPrompt;
    CKvEdit m_edtWords;
    CKvButton m_btnOk, m_btnCancel;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    int m_nKind = KIND_NONE;
};

CDlgGreetingInput& GetDlgGreetingInput();
