// The small prompt beside the character details page (dialog 906) that an
// ascension guest sees: its one button hides the ascension host list.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgRoleDetailChild : public CKvDialog {
public:
    enum { IDD = 906, IDC_BUTTON = 3591 };
    CDlgRoleDetailChild() : CKvDialog(IDD) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    // Registers the button, which the GUI library draws only then.
    BOOL OnInitDialog() override;

private:
    CKvButton m_btn;
};

CDlgRoleDetailChild& GetDlgRoleDetailChild();
