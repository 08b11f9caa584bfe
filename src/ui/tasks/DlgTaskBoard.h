// The task board. So far: shown by the main window.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgTaskBoard : public CKvDialog {
public:
    enum { IDD = 1611 };
    CDlgTaskBoard() : CKvDialog(IDD) {}
};

CDlgTaskBoard& GetDlgTaskBoard();
