// The family notice (dialog 466): the notice of the hero's family, read
// only (mode 0), with the edit button for who may publish (mode 1), or in
// its editor (mode 2), from which it is sent as a family talk.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgFamilyNotice : public CKvDialog {
public:
    enum {
        IDD = 466,
        MODE_READ = 0,
        MODE_PUBLISHER = 1,
        MODE_EDIT = 2,
        NOTICE_CHARS = 254,
        IDC_TITLE = 1332,
        IDC_TEXT = 1703,
        IDC_EDIT = 1093,
        IDC_EDIT_BACK = 1289,
        IDC_SEND = 1477,
        IDC_CANCEL = 1478,
        IDC_CLOSE = 1480,
        IDC_HELP = 1479
    };

    CDlgFamilyNotice() : CKvDialog(IDD) {}

    // Stores the mode and loads the hero's family notice for it.
    void SetMode(int nMode);
    void Open(int nMode) { SetMode(nMode); }
    int GetMode() const { return m_nMode; }
    BOOL Show() override;

    void OnSend();
    void OnCancel() { ShowWindow(SW_HIDE); }
    void OnHelp() {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    int m_nMode = MODE_READ;
    CKvStatic m_staTitle, m_staText;
    CKvEdit m_edtNotice;
    CKvImage m_imgEditBack;
    CKvButton m_btnSend, m_btnCancel, m_btnClose, m_btnHelp;
};
