// The context menu of a team member (dialog 391), a child of the team panel
// and of the team information window. So far: its six entries, each posting
// message 1124 with 184 and the entry to its owner and hiding the menu, and
// the mode byte the owner sets (1 leader, 2 member); the team windows' menu
// (layout of the buttons and the framed drawing) fills it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgTeamMemberMenu : public CKvDialog {
public:
    enum { IDD = 391, CMD_MENU_ENTRY = 184 };
    enum { ENTRY_MAKE_FRIEND = 1, ENTRY_VIEW = 2, ENTRY_CHAT = 3, ENTRY_PROMOTE = 4, ENTRY_KICK = 5, ENTRY_CHAT_FRIEND = 6 };
    explicit CDlgTeamMemberMenu(CJxBaseWindow* pParent = nullptr);

    void SetMode(BYTE ucMode) { m_ucMode = ucMode; }
    BYTE GetMode() const { return m_ucMode; }
    // The per-frame step while the menu shows.
    void ShowFramed() { Show(); }
    // Posts the entry to the owner and hides the menu.
    void Choose(int nEntry);

    CKvButton m_btnEntry[6];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    BYTE m_ucMode = 0;
};
