// The continue prompt of the script streams (dialog 1209): a text and a
// continue button that lets the waiting stream go on.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgContinuePrompt : public CKvDialog {
public:
    enum { IDD = 1209, IDC_CONTINUE = 5230, IDC_TEXT = 5231 };
    explicit CDlgContinuePrompt(CJxBaseWindow* pParent = nullptr);

    // Sets the text and shows the prompt; a null text is ignored.
    void SetText(const char* pszText);
    // The stream that waits on the prompt.
    void SetWaitingStream(const char* pszName) { m_strStream = pszName ? pszName : ""; }
    const std::string& GetWaitingStream() const { return m_strStream; }
    std::string GetText() const { return m_staText.GetText(); }
    // The continue button: the waiting stream goes on and the prompt hides.
    void OnContinue();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    CKvButton m_btnContinue;
    CKvStatic m_staText;
    std::string m_strStream;
};

CDlgContinuePrompt& GetDlgContinuePrompt();
