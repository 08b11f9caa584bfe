// The pinned information window. So far: shown, hidden and tested by the main window's keys.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgPinnedInfo : public CKvDialog {
public:
    enum { IDD = 1521 };
    CDlgPinnedInfo() : CKvDialog(IDD) {}
};

CDlgPinnedInfo& GetDlgPinnedInfo();
