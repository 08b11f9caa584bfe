// The auto-run map. So far: shown, hidden and tested by the main window's keys.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgAutoRunMap : public CKvDialog {
public:
    enum { IDD = 325 };
    CDlgAutoRunMap() : CKvDialog(IDD) {}
};

CDlgAutoRunMap& GetDlgAutoRunMap();
