// The creature main window. So far: the selection the quick bar reads when a
// creature command or skill is placed on it, the page reset of the close-all
// step and the game-start flags; its skills page is its own window.
#pragma once

#include "base/PostCmd.h"
#include <map>
#include <string>
#include <vector>

#include "gui/DlgCompareTabs.h"
#include "gui/KvImage.h"
#include "gui/KvDialog.h"
#include "platform/core/Types.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/creatures/DlgBestionSkill.h"

// The brooding strip of the creature main window, dialog 378.
class CDlgBestionBrood : public CKvDialog {
public:
    enum { IDD = 378 };
    CDlgBestionBrood() : CKvDialog(IDD) {}
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
    void SetValue(int nValue) { m_nValue = nValue; }
    int m_nValue = 0;
};

// The attribute page of the creature function menu, dialog 815.
class CDlgBestionAttrib : public CKvDialog {
public:
    enum { IDD = 815 };
    CDlgBestionAttrib() : CKvDialog(IDD) {}
};

// The function menu panel of the creature main window, dialog 816.
class CDlgBestionMenu : public CKvDialog {
public:
    enum { IDD = 816 };
    CDlgBestionMenu() : CKvDialog(IDD) {}
    CDlgBestionAttrib m_dlgAttrib;
};

class CDlgBestionMain : public CKvDialog {
public:
    enum { IDD = 299 };
    CDlgBestionMain() : CKvDialog(IDD) {}
    void RefreshSelection() { ++m_nSelectionRefreshes; }
    int m_nSelectionRefreshes = 0;
    void Refresh() { ++m_nRefreshes; }
    void RefreshEvolve() { ++m_nEvolveRefreshes; }
    int m_nRefreshes = 0;
    int m_nEvolveRefreshes = 0;
    // The selected package index of the creature list (-1 none).
    int m_nSelection = -1;
    void ResetPage(int nPage) { m_nPage = nPage; }
    int m_nPage = 0;
    void ClearSelection() { m_nSelection = -1; }
    // The creature slot being dragged (-1 none).
    void ClearDragSlot() { m_nDragSlot = -1; }
    int m_nDragSlot = -1;
    // The lock item a creature lock question was asked with.
    DWORD m_idLockItem = 0;
    void SetGameStarted(BOOL bStarted) { m_bGameStarted = bStarted; }
    void SetFlag2(BOOL bFlag) { m_bFlag2 = bFlag; }
    BOOL m_bGameStarted = FALSE;
    BOOL m_bFlag2 = TRUE;
    // The panel shows its skill mode.
    BOOL m_bSkillMode = FALSE;
    // The trade mode a trade puts the panel in; the creature window fills it.
    void SetTradeMode(BOOL bTrade) { m_bTradeMode = bTrade; }
    BOOL IsTradeMode() const { return m_bTradeMode; }
    BOOL m_bTradeMode = FALSE;
    // The panel's mode (0 the plain list); leaving a non-zero mode for 0
    // posts command 866 with -1.
    void SetMode(int nMode) {
        if (nMode == 0 && m_nMode != 0) PostCmd(866, static_cast<DWORD>(-1));
        m_nMode = nMode;
    }
    int GetMode() const { return m_nMode; }
    int m_nMode = 0;
    // TRUE starts picking creatures (mode 2, an empty selection); FALSE ends
    // it and leaves mode 2 for the plain list.
    void SetSelectMode(BOOL bSelect) {
        m_bSelectMode = bSelect;
        if (bSelect) {
            m_vecSelected.clear();
            m_nMode = 2;
        } else if (m_nMode == 2) {
            m_nMode = 0;
        }
    }
    BOOL m_bSelectMode = FALSE;
    std::vector<DWORD> m_vecSelected;
    // The creature shown (its item id; 0 none).
    BOOL SelectCreature(DWORD idItem) {
        m_idCurrentItem = idItem;
        return TRUE;
    }
    DWORD GetCurrentItemId() const { return m_idCurrentItem; }
    void SetCurrentItemId(DWORD idItem) { m_idCurrentItem = idItem; }
    DWORD m_idCurrentItem = 0;
    // The list is built again from the hero's creatures (the creature
    // window's own issue fills it).
    void RefreshList(int) {}
    void SetDataMode(BOOL bOn) { m_bDataMode = bOn; }
    void SetDepotMode(BOOL bOn) { m_bDepotMode = bOn; }
    BOOL SetListPage(int nPage) {
        m_nPage = nPage < 0 ? 0 : nPage;
        return TRUE;
    }
    void ResetListView() { m_nPage = 0; }
    BOOL m_bDataMode = FALSE;
    BOOL m_bDepotMode = FALSE;
    // The four cells of the creature list's page.
    CJxBaseWindow& ListCell(int nCell) { return m_imgListCell[nCell >= 0 && nCell < 4 ? nCell : 0]; }
    CKvImage m_imgListCell[4];
    // The byte flag the openers clear or set to 2.
    BYTE m_ucPageFlag = 0;
    // The creature skill chosen for the beginner task and its owner (0 none).
    DWORD GetChosenMagic() const { return m_idChosenMagic; }
    void SetChosenMagic(DWORD idMagicType) { m_idChosenMagic = idMagicType; }
    DWORD GetChosenOwner() const { return m_idChosenOwner; }
    void SetChosenOwner(DWORD idOwner) { m_idChosenOwner = idOwner; }
    DWORD m_idChosenMagic = 0;
    DWORD m_idChosenOwner = 0;
    // The second store's page is drawn again from the hero's own store.
    void RefreshStorePage() { ++m_nStorePageRefreshes; }
    int m_nStorePageRefreshes = 0;

    // Two or more called-out creatures may take the second evolution (a type
    // ending in 1 with the whole stars of text 290181, 35 when unset).
    BOOL CanFeed() const;
    // The evolve-all batch starts; the creature window's evolve-all steps run
    // it, until then the start is kept.
    void FeedAll() { m_bEvolveAllStarted = TRUE; }
    BOOL m_bEvolveAllStarted = FALSE;
    // A feeding operation (1 to 8) on the selected creature: the panel shows
    // and the creature window's feeding steps carry it out (kept until then).
    void DoPetAction(int nType) {
        ShowWindow(SW_SHOW);
        m_nPetAction = nType;
    }
    int m_nPetAction = 0;
    // TRUE when the hero's level reaches "FeedExpcrystal_MinLevel" of "ROLE"
    // (20 when unset); otherwise line 140864 and FALSE.
    BOOL CheckFeedCrystal() const;
    // The egg list and the details view are built again (the creature
    // window's issue fills them).
    void RebuildEggList(BOOL bFlag) { m_bEggListFlag = bFlag, ++m_nEggListRebuilds; }
    void RefreshDetails() { ++m_nDetailRefreshes; }
    BOOL m_bEggListFlag = FALSE;
    int m_nEggListRebuilds = 0;
    int m_nDetailRefreshes = 0;

    CDlgBestionSkill m_dlgSkill;
    CDlgBestionBrood m_dlgBrood;
    CDlgBestionMenu m_dlgMenu;
    CDlgCompareTabs m_dlgCompareTabs;
};


CDlgBestionMain& GetDlgBestionMain();
CDlgBestionSkill& GetDlgBestionSkill();
