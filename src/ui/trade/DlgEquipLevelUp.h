// The level-up at a smith (dialog 706): a level-up material turns the
// equipment into the type ten above it, the next level.
#pragma once

#include "ui/trade/DlgEquipCraftBase.h"

class CDlgEquipLevelUp : public CDlgEquipCraftBase {
public:
    enum { IDD = 706, MODE = 2, PANEL_KIND = 248 };
    enum { RESULT_FAILED = 1, RESULT_DONE = 2 };
    explicit CDlgEquipLevelUp(CJxBaseWindow* pParent = nullptr);

    // Commands 3810 (failed) and 3811 (done): the server's answer.
    void OnResult(int nResult);
};

CDlgEquipLevelUp& GetDlgEquipLevelUp();
