// The loot sharing bar of the team information window (dialog 268). So far:
// its five check boxes, each posting message 1124 with 5000 and its kind
// (5001 gems to 5005 other) to the owner, and the step that enables them;
// the team windows' loot bar (labels and the equipment refusal) fills it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgTeamLootBar : public CKvDialog {
public:
    enum { IDD = 268, CMD_LOOT_KIND = 5000 };
    explicit CDlgTeamLootBar(CJxBaseWindow* pParent = nullptr);

    // The check of a kind 5001..5005; null for another.
    CKvCheck* GetCheck(int nKind);
    void EnableChecks(BOOL bEnable);

    CKvCheck m_chkKind[5];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};
