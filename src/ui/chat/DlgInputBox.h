// The two text-entry windows whose text the main window sends as a string
// action: the one-line box (dialog 685) and the box whose secret word is
// typed twice (dialog 684). OK checks the entry and posts command 722; the
// main window reads the text back with GetInputText. The twice-typed word is
// masked, wiped when the box hides and never reaches the input recorder.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"

class CDlgInputBox : public CKvDialog {
public:
    enum { IDD = 685, IDC_TEXT = 1093, IDC_OK = 1114, IDC_CANCEL = 1258 };
    enum { CMD_INPUT_DONE = 722, CMD_INPUT_CANCELLED = 3117 };
    // The buffer the caller hands GetInputText, terminator included.
    enum { TEXT_BYTES = 32, FIELD_LIMIT = 16 };
    CDlgInputBox() : CKvDialog(IDD) {}

    // FALSE for a null buffer, a hidden window or an empty field.
    BOOL GetInputText(char* pszOut) const;
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvButton m_btnOk, m_btnCancel;
    CKvEdit m_edtText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnOk();
    void OnCancel();
};

class CDlgInputTwiceBox : public CKvDialog {
public:
    enum { IDD = 684, IDC_FIRST = 3247, IDC_SECOND = 1094, IDC_OK = 1114, IDC_CANCEL = 1258 };
    // A word of more than 5 and at most 16 bytes.
    enum { MIN_BYTES = 6, MAX_BYTES = 16 };
    CDlgInputTwiceBox() : CKvDialog(IDD) {}

    // FALSE for a null buffer, a hidden window, an empty entry or two
    // entries that differ.
    BOOL GetInputText(char* pszOut) const;
    BOOL IsEditFocused() override;
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvEdit m_edtFirst, m_edtSecond;
    CKvButton m_btnCancel, m_btnOk;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnOk();
    void Wipe();
};

CDlgInputBox& GetDlgInputBox();
CDlgInputTwiceBox& GetDlgInputTwiceBox();
