// The confirm tip box (dialog 804): a tip with OK and cancel that confirms
// one value to the server, and while it is open the keyed data manager's
// named entries with their minutes and seconds at the top left of the game
// view.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "ui/system/ConfirmHandler.h"

class CDlgConfirmTip : public CKvDialog {
public:
    enum {
        IDD = 804,
        IDC_TIP = 2302,
        IDC_OTHER_TIP = 3278,
        IDC_OK = 1114,
        IDC_CANCEL = 1258,
        IDC_HELP = 1113,
    };
    CDlgConfirmTip() : CKvDialog(IDD) {}
    ~CDlgConfirmTip() override;

    // Keeps the value, puts the tip text in and shows the box.
    void Open(int nValue);
    int GetValue() const { return m_nValue; }

    BOOL Show() override;
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnOk();
    void OnCancel();
    void ShowEntries();

    CKvStatic m_staTip;
    CKvStatic m_staOtherTip;
    CKvButton m_btnOk;
    CKvButton m_btnCancel;
    CKvButton m_btnHelp;
    int m_nValue = 0;
    CConfirmTextStyle m_style;
};

CDlgConfirmTip& GetDlgConfirmTip();
