// The tutor blessing window (dialog 443): a title and a description of the
// blessing between tutor and students, placed beside the window that asked
// for it (command 229).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgTutorBlessing : public CKvDialog {
public:
    enum { IDD = 443, IDC_TITLE = 2275, IDC_TEXT = 2276, IDC_CLOSE = 1221, IDC_HELP = 1926 };
    explicit CDlgTutorBlessing(CJxBaseWindow* pParent = nullptr);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvStatic m_staTitle, m_staText;
    CKvButton m_btnClose, m_btnHelp;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnClose() { ShowWindow(SW_HIDE); }
    void OnHelp() {}
};

CDlgTutorBlessing& GetDlgTutorBlessing();
