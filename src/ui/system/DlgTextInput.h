// The booth's shout input (dialog 235): a line of at most 108 bytes that
// the booth shouts to everyone around; the last shout comes back on the
// next opening.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"

class CDlgTextInput : public CKvDialog {
public:
    enum { IDD = 235, IDC_OK = 1324, IDC_CLOSE = 1323, IDC_CLOSE2 = 1326, IDC_HELP = 1113, IDC_TEXT = 1093,
           IDC_TITLE = 1930, TEXT_LIMIT = 108 };

    CDlgTextInput() : CKvDialog(IDD) {}

    // The typed text to the booth's shout; an empty line does nothing.
    void OnBtnOk();
    const std::string& GetLastText() const { return m_strLastText; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnHideAll() override {}
    BOOL IsEditFocused() override { return IsWindowVisible() && m_edtText.IsFocus(); }

    CKvButton m_btnOk, m_btnClose, m_btnClose2, m_btnHelp;
    CKvEdit m_edtText;
    CKvStatic m_staTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    std::string m_strLastText;
};
