// The team information panel. So far: its visibility.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

// The loot sharing bar of the team information panel, dialog 268.
class CDlgTeamLootBar : public CKvDialog {
public:
    enum { IDD = 268 };
    CDlgTeamLootBar() : CKvDialog(IDD) {}
};

// The member menu of the team information panel, dialog 391.
class CDlgTeamMemberMenu : public CKvDialog {
public:
    enum { IDD = 391 };
    CDlgTeamMemberMenu() : CKvDialog(IDD) {}
};

class CDlgTeamInfo : public CKvDialog {
public:
    enum { IDD = 390 };
    CDlgTeamInfo() : CKvDialog(IDD) {}
    CDlgTeamLootBar m_dlgLootBar;
    CDlgTeamMemberMenu m_dlgMemberMenu;
};

CDlgTeamInfo& GetDlgTeamInfo();
