// The player context menu (dialog 869), a child of the target head portrait.
// It shows the entries that fit the target and the hero's friends, team,
// syndicate and family, packs them in the configured order and posts the
// chosen entry (message 1124 with 918) to the head, which carries it out.
#pragma once

#include <utility>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgPlayerMenu : public CKvDialog {
public:
    enum { IDD = 869, CMD_MENU_ITEM = 918, ITEM_AMOUNT = 10 };
    // Configuration strings of the client data.
    enum { STR_ITEM_STATE = 340014, STR_ITEM_ORDER = 340011, STR_BG_EXTRA = 340012, STR_BG_OFFSET = 340013 };
    // The entries with a rule of their own.
    enum { ITEM_CHAT_FRIEND = 5, ITEM_TEAM = 6, ITEM_SYNDICATE = 7, ITEM_FAMILY = 8 };
    // Entry states: never shown, shown with look 1, shown with look 2.
    enum { STATE_NEVER = 0, STATE_LOOK1 = 1, STATE_LOOK2 = 2 };

    explicit CDlgPlayerMenu(CJxBaseWindow* pParent = nullptr);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Posts the entry index to the parent window and hides the menu.
    void OnItem(int nIndex);
    // Gives a shown entry a look (1 or 2); other indexes, looks and hidden entries are refused.
    void SetItemLook(int nIndex, int nLook);
    // Which entries show and with which look, from the target and the hero.
    void UpdateItems();
    // Packs the shown entries into the slots in the configured order.
    void LayoutItems();
    // Follows the current target while the menu is open.
    void Refresh() {
        UpdateItems();
        LayoutItems();
    }

    int GetItemState(int nIndex) const { return nIndex >= 0 && nIndex < ITEM_AMOUNT ? m_nItemState[nIndex] : 0; }
    int GetItemOrder(int nPos) const { return nPos >= 0 && nPos < ITEM_AMOUNT ? m_nItemOrder[nPos] : -1; }
    int GetVisibleCount() const { return m_nVisibleCount; }
    int GetRowHeight() const { return m_nRowHeight; }
    // Slot k: where entry k stands in the template, from the window's top left.
    const std::vector<std::pair<int, int>>& GetItemSlots() const { return m_vecItemSlot; }
    SIZE GetBgExtra() const { return m_sizeBgExtra; }
    POINT GetBgOffset() const { return m_ptBgOffset; }

    CKvButton m_btnItem[ITEM_AMOUNT];
    CKvButton* m_pItem[ITEM_AMOUNT] = {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ReadConfig();
    void HideItem(int nIndex) { m_pItem[nIndex]->ShowWindow(SW_HIDE); }
    void DrawBackGround();

    int m_nItemState[ITEM_AMOUNT];
    int m_nItemOrder[ITEM_AMOUNT];
    std::vector<std::pair<int, int>> m_vecItemSlot;
    int m_nVisibleCount = 0;
    int m_nRowHeight = 20;
    SIZE m_sizeBgExtra{0, 0};
    POINT m_ptBgOffset{0, 0};
    // The configuration and the slots are read on the first initialisation
    // only (the game has one menu; a new main panel builds a new one).
    BOOL m_bFirstInit = TRUE;
};
