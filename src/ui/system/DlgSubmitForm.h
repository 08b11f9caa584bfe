// The submit form. So far: shown, hidden and tested by the main window's keys.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgSubmitForm : public CKvDialog {
public:
    enum { IDD = 660 };
    CDlgSubmitForm() : CKvDialog(IDD) {}
};

CDlgSubmitForm& GetDlgSubmitForm();
