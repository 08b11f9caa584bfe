// The command confirm box (dialog 497): the time left of the soonest counting
// item of the second store, and four buttons that turn into commands of the
// main window, through the server confirm box while other clients play.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CItem;

class CDlgConfirmCmd : public CKvDialog {
public:
    enum {
        IDD = 497,
        IDC_OK = 1143,
        IDC_CANCEL = 1102,
        IDC_SPECIAL = 1104,
        IDC_TRAINING = 3232,
        IDC_PICTURE = 1105,
        IDC_TIP1 = 2343,
        IDC_TIP2 = 2344,
        IDC_TIP3 = 2345,
        IDC_TIP4 = 2346,
    };
    explicit CDlgConfirmCmd(CJxBaseWindow* pParent = nullptr);

    // Keeps the data value (0, 1 or another) and shows the box.
    void Show(DWORD dwData);
    using CKvDialog::Show;
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    DWORD GetData() const { return m_dwData; }
    // The counting item of the second store with the least time left above 0
    // (the first of equals), and that time in seconds; null when none.
    static CItem* FindSoonestItem(int* pnRemaining);
    CKvStatic& Tip(int nTip) { return m_staTip[nTip - 1]; }
    CKvButton& Picture() { return m_btnPicture; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnOk();
    void OnCancel();
    void OnSpecial();
    void OnTraining();
    void UpdateTips();

    CKvButton m_btnOk, m_btnCancel, m_btnSpecial, m_btnTraining, m_btnPicture;
    CKvStatic m_staTip[4];
    DWORD m_dwData = 0;
};

CDlgConfirmCmd& GetDlgConfirmCmd();
