// The quality improvement at a smith (dialog 730): a dragon pearl turns the
// equipment into the type one above it, the next quality.
#pragma once

#include "ui/trade/DlgEquipCraftBase.h"

class CDlgEquipImprove : public CDlgEquipCraftBase {
public:
    enum { IDD = 730, MODE = 0, PANEL_KIND = 246 };
    explicit CDlgEquipImprove(CJxBaseWindow* pParent = nullptr);

    // The action button (the beginner guidance may press it too).
    void OnBtnImprove() { OnAction(); }
    // Command 3708: the server's answer, success or failure.
    void OnResult(BOOL bSuccess);
};

CDlgEquipImprove& GetDlgEquipImprove();
