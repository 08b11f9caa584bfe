// Switching remote browsing on for a number of units (dialog 602): the input
// page asks for the number (at most 20) and checks that the hero's silver
// pays 10000 a unit before it sends the request; the success page confirms
// the server's answer.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"

class CDlgRemoteBrowseConfirm : public CKvDialog {
public:
    enum {
        IDD = 602,
        IDC_HINT = 2302,
        IDC_COUNT = 2502,
        IDC_OK = 1114,
        IDC_CANCEL = 1258,
        IDC_SUCCESS = 2303,
        IDC_SUCCESS_OK = 2507,
    };
    enum { PAGE_INPUT = 0, PAGE_SUCCESS = 1, MAX_UNITS = 20 };
    static constexpr unsigned kSilverPerUnit = 10000;

    explicit CDlgRemoteBrowseConfirm(CJxBaseWindow* pParent = nullptr);

    // Shows a page's controls while the dialog is visible (the data is unused).
    void Open(int nPage, int nData);
    BOOL IsEditFocused() override;
    void OnBtnOk();
    int GetPage() const { return m_nPage; }

    CKvStatic m_staHint, m_staSuccess;
    CKvEdit m_edtCount;
    CKvButton m_btnOk, m_btnCancel, m_btnSuccessOk;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    int m_nPage = PAGE_INPUT;
};

CDlgRemoteBrowseConfirm& GetDlgRemoteBrowseConfirm();
