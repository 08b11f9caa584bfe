// The player context menu (dialog 869), a child of the target head portrait.
// So far: its ten entries, each posting message 1124 with 918 and the entry
// index to the head and hiding the menu; the player context menu's window
// (which entries show, their looks, packing and background) fills it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgPlayerMenu : public CKvDialog {
public:
    enum { IDD = 869, CMD_MENU_ITEM = 918, ITEM_AMOUNT = 10 };
    explicit CDlgPlayerMenu(CJxBaseWindow* pParent = nullptr);

    // Posts the entry index to the parent window and hides the menu.
    void OnItem(int nIndex);
    // Follows the current target while the menu is open.
    void Refresh() {}

    CKvButton m_btnItem[ITEM_AMOUNT];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};
