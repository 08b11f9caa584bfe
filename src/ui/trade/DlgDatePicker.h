// The date picker (dialog 784): a date of this century that is not in the
// past, sent as string action 434 with the date as yymmdd.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"

class CDlgDatePicker : public CKvDialog {
public:
    enum { IDD = 784, ACTION_DATE = 434 };
    explicit CDlgDatePicker(CJxBaseWindow* pParent = nullptr);
    void OnOk();
    BOOL IsEditFocused() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnClose() { ShowWindow(SW_HIDE); }

    CKvEdit m_edtYear, m_edtMonth, m_edtDay;
    CKvStatic m_staYear, m_staMonth, m_staDay, m_staTitle;
    CKvButton m_btnOk, m_btnClose, m_btnHelp;
};

CDlgDatePicker& GetDlgDatePicker();
