// The help table of the creatures' battle-power rating (dialog 470): nine
// ranked rows and the bonus of the three battle-power talents, every text a
// game text. Its OK goes back to the rating window it was opened from.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgBestionTalentTable : public CKvDialog {
public:
    enum { IDD = 470, IDC_OK = 2234, IDC_CLOSE = 1180, IDC_HELP = 1113, TEXTS = 32 };
    CDlgBestionTalentTable() : CKvDialog(IDD) {}

    // Keeps the rating window's value and shows the table.
    void ShowWithParam(int nValue);
    int m_nReturnParam = 1;

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnOk();

    CKvStatic m_staText[TEXTS];
    CKvButton m_btnOk, m_btnClose, m_btnHelp;
};
