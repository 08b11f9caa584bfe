// The context menu of a team member (dialog 391), a child of the team panel
// and of the team information window. It shows the entries that fit the
// hero's place in the team and the member, packs them from the top and posts
// the chosen entry (message 1124 with 184) to its owner.
#pragma once

#include <utility>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "role/RoleId.h"

class CDlgTeamMemberMenu : public CKvDialog {
public:
    enum { IDD = 391, CMD_MENU_ENTRY = 184, CMD_PARENT_CHAT = 237, CONTEXT_PARENT_CHAT = 89 };
    enum { ENTRY_MAKE_FRIEND = 1, ENTRY_VIEW = 2, ENTRY_CHAT = 3, ENTRY_PROMOTE = 4, ENTRY_KICK = 5, ENTRY_CHAT_FRIEND = 6 };
    explicit CDlgTeamMemberMenu(CJxBaseWindow* pParent = nullptr);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The owner's context value (1 leader, 2 member; 89 sends private talk to
    // the owner's parent).
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    // The member the menu is opened for, set by the owner before it shows.
    void SetMember(OBJID idMember) { m_idMember = idMember; }
    OBJID GetMember() const { return m_idMember; }
    // The per-frame step while the menu shows: the frame, then the buttons.
    void ShowFramed() { Show(); }
    // Posts the entry to the owner and hides the menu.
    void Choose(int nEntry);
    // Moves the shown buttons into the slots from the top.
    void LayoutButtons();
    int GetVisibleCount() const { return m_nVisibleCount; }
    // The slots the first menu of the run recorded; every menu packs into them.
    static const std::vector<std::pair<int, int>>& GetSlots();

    // By entry (ENTRY_MAKE_FRIEND - 1 ...).
    CKvButton m_btnEntry[6];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void UpdateButtons();
    void DrawFrame();

    int m_nMode = 0;
    OBJID m_idMember = 0;
    int m_nVisibleCount = 0;
};
