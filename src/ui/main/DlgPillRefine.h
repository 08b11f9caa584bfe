// The pill-refining panel, shown while the distilling list is active. So
// far: its visibility.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgPillRefine : public CKvDialog {
public:
    enum { IDD = 818 };
    CDlgPillRefine() : CKvDialog(IDD) {}
};

CDlgPillRefine& GetDlgPillRefine();
