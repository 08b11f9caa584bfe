// The creature book. So far: opened and closed as a whole.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgBestionBook : public CKvDialog {
public:
    enum { IDD = 464 };
    CDlgBestionBook() : CKvDialog(IDD) {}
    // Opens the handbook; Close hides it (the handbook manager of the
    // handbook window's own issue is told then).
    void Open() { ShowWindow(SW_SHOW); }
    void Close() { ShowWindow(SW_HIDE); }
};

CDlgBestionBook& GetDlgBestionBook();
