// The creature book. So far: whether it is shown.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgBestionBook : public CKvDialog {
public:
    enum { IDD = 464 };
    CDlgBestionBook() : CKvDialog(IDD) {}
};

CDlgBestionBook& GetDlgBestionBook();
