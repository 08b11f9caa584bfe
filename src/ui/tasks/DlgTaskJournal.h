// The task journal. So far: shown, hidden and tested by the main window's keys.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgTaskJournal : public CKvDialog {
public:
    enum { IDD = 103 };
    CDlgTaskJournal() : CKvDialog(IDD) {}
    // Its lists are filled again (the journal's own issue builds them).
    void Refresh() {}
};

CDlgTaskJournal& GetDlgTaskJournal();
