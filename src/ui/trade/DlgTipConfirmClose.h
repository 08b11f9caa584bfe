// The tip with a Confirm and a Close button (dialog 639): the main window
// fills it while it is shown; Confirm of a kind-1 tip asks to join the corps war.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgTipConfirmClose : public CKvDialog {
public:
    enum { IDD = 639, KIND_CORPS_WAR = 1 };
    explicit CDlgTipConfirmClose(CJxBaseWindow* pParent = nullptr);

    // Only while shown: the tip's kind, text and data; kind 1 shows the text.
    void SetTip(int nKind, const char* pszText, DWORD dwData);
    int GetKind() const { return m_nKind; }
    DWORD GetData() const { return m_dwData; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnConfirm();
    void OnClose() { ShowWindow(SW_HIDE); }

    CKvStatic m_staTip;
    CKvButton m_btnConfirm, m_btnClose;
    int m_nKind = 0;
    std::string m_strText;
    DWORD m_dwData = 0;
};

CDlgTipConfirmClose& GetDlgTipConfirmClose();
