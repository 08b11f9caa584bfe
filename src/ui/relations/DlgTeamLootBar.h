// The loot sharing bar of the team information window (dialog 268): five
// check boxes with their labels, each posting message 1124 with 5000 and its
// kind (5001 gems to 5005 other) to the owner, which sends the rule when the
// hero leads the team.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgTeamLootBar : public CKvDialog {
public:
    enum { IDD = 268, CMD_LOOT_KIND = 5000, KIND_EQUIPMENT = 5004 };
    explicit CDlgTeamLootBar(CJxBaseWindow* pParent = nullptr);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The check of a kind 5001..5005; null for another.
    CKvCheck* GetCheck(int nKind);
    void EnableChecks(BOOL bEnable);

    // By kind (5001 - 5001 ...).
    CKvCheck m_chkKind[5];
    CKvStatic m_staKind[5];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};
