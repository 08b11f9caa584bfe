// The main panel. So far: its mode, which the account login step sets to 0,
// the camera slide it starts (a start request and the due time), its three
// exclusive panel slots, the modal test of the main-window buttons, the
// operate-mode exit steps it takes part in, and its member dialogs that the
// command messages reach.
#pragma once

#include <utility>
#include <vector>

#include "gui/KvGrid.h"
#include "platform/core/Types.h"
#include "ui/main/DlgOptions.h"
#include "ui/main/DlgTimedNotice.h"
#include "ui/organisation/DlgSynJobInfo.h"

// A quick-slot entry of the main quick bar: kind 1 magic-carrying item (B its
// record's key), 2 hero magic, 3 creature magic (A the creature, B the magic
// type), 5 creature command (A the creature item, B the command), 6 magic of
// the second list, 7 quick action (B); the key is always cell + 1.
struct CQuickSlotEntry {
    int nCell = 0;
    int nKind = 0;
    DWORD dwValueA = 0;
    DWORD dwValueB = 0;
    DWORD dwKey = 0;
};

class CDlgMain {
public:
    enum { PANEL_SLOT_AMOUNT = 3 };

    CDlgMain() = default;
    virtual ~CDlgMain() = default;
    CDlgMain(const CDlgMain&) = delete;
    CDlgMain& operator=(const CDlgMain&) = delete;

    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    // The panel's second interface mode value.
    void SetMode2(int nMode) { m_nMode2 = nMode; }
    int GetMode2() const { return m_nMode2; }
    int m_nMode2 = -1;

    // The game start adds the panel to the GUI manager and shows it.
    void AddToGui() { m_bAddedToGui = TRUE; }
    BOOL m_bAddedToGui = FALSE;
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    BOOL m_bVisible = FALSE;
    // The first game start records seven control places (y less 20) and the
    // bar rectangle, in main-window client pixels.
    enum { LAID_OUT_CTRL_AMOUNT = 7 };
    POINT m_aCtrlPos[LAID_OUT_CTRL_AMOUNT] = {};
    RECT m_rcBar{0, 0, 0, 0};
    int m_nLayouts = 0;

    // The return to the login screen: the quick bars and chat options are
    // saved, the side panels hidden, effects and queued records dropped.
    void SaveHotkeyBars() { ++m_nHotkeySaves; }
    void SaveChatRecord() { ++m_nChatRecordSaves; }
    void HideSidePanels() { ++m_nSidePanelHides; }
    void ResetPowerEffect() { ++m_nPowerEffectResets; }
    void StopNewbirthEffect() { ++m_nNewbirthStops; }
    void StopGemEffect() { ++m_nGemStops; }
    void ClearQueuedItems() { m_vecQueuedRefresh.clear(); }
    int m_nHotkeySaves = 0;
    int m_nChatRecordSaves = 0;
    int m_nSidePanelHides = 0;
    int m_nPowerEffectResets = 0;
    int m_nNewbirthStops = 0;
    int m_nGemStops = 0;

    // TRUE while one of the blocking dialogs is shown.
    BOOL IsModalShown() const { return m_bModalShown; }
    void SetModalShown(BOOL bShown) { m_bModalShown = bShown; }

    // The kind of window in a slot, -1 when empty.
    int GetPanelKind(int nSlot) const;
    void SetPanelKind(int nSlot, int nKind);
    // 0 closes slot 0, 2 (or 10) slot 1 and 1 slot 2.
    void ClosePanel(int nWhich);
    // The auction bid panel is shown or hidden.
    void ToggleAuctionBid() { m_bAuctionBidShown = !m_bAuctionBidShown; }
    BOOL m_bAuctionBidShown = FALSE;
    // The syndicate window's page, the creature evolution panel and the
    // booth panels a click opens (owner, shop ownership, purchase).
    // The remaining cool-down the main panel reports for a magic type
    // (0: none); the skill bars set it.
    int GetSkillCoolDownLeft(DWORD idMagic) const {
        for (const auto& entry : m_vecSkillCoolDown)
            if (entry.first == idMagic) return entry.second;
        return 0;
    }
    std::vector<std::pair<DWORD, int>> m_vecSkillCoolDown;
    int m_nSynPage = 0;
    int m_nSynSubPage = 0;
    BOOL m_bSynWindowShown = FALSE;
    // Shows the syndicate window on a page and sub-page.
    void ShowSynPage(int nPage, int nSubPage) {
        m_bSynWindowShown = TRUE;
        m_nSynPage = nPage;
        m_nSynSubPage = nSubPage;
    }
    BOOL m_bEvolutionPanelShown = FALSE;
    int m_nBoothOwnerPanels = 0;
    int m_nShopOwnershipPanels = 0;
    int m_nShopPurchasePanels = 0;
    // The quick slot key of mode 47 (0: none).
    DWORD m_dwPendingQuickSlot = 0;

    // Puts back the quick-bar entry held during a drag.
    void RestoreQuickSlot(int nMode) { m_vecRestoreQuickSlot.push_back(nMode); }
    void SetMineMark(int nA, int nB);
    // The main quick bar's entries, sorted by cell; null for a cell without one.
    CQuickSlotEntry* GetQuickSlotEntry(int nCell);
    std::vector<CQuickSlotEntry> m_vecQuickSlot;
    // A copy of cell 8's entry taken while the XP bar showed.
    CQuickSlotEntry m_saveSlot;
    // Refreshes the queued record of a value.
    void FindQueuedItem(DWORD dwValue, int nMode) { m_vecQueuedRefresh.push_back({static_cast<int>(dwValue), nMode}); }
    std::vector<std::pair<int, int>> m_vecQueuedRefresh;
    // The small window of quick-bar cells 0 to 7 (other cells have none).
    void ShowSlotWindow(int nCell) { SetSlotWindow(nCell, TRUE); }
    void HideSlotWindow(int nCell) { SetSlotWindow(nCell, FALSE); }
    BOOL IsSlotWindowShown(int nCell) const { return nCell >= 0 && nCell < 8 && m_bSlotWindow[nCell]; }
    // The slot whose ground magic is being aimed (operate mode 48).
    void SetGroundMark(DWORD dwKey) { m_dwGroundMarkKey = dwKey; }
    DWORD m_dwGroundMarkKey = 0;
    // While the mine marks show, FinishMineAim ends them (with the flag set
    // it casts the pending key's magic) and the operate mode becomes 1000.
    BOOL IsMineMarkShown() const { return m_nMineMarkA != 0 && m_nMineMarkA != -1; }
    void FinishMineAim(int bCast);
    // The first quick bar's restore flag: an entry was taken for a drag.
    BOOL m_bRestoreQuickSlot = FALSE;
    // The XP bar: shown, on its second page, and busy.
    BOOL m_bXpBarShown = FALSE;
    BOOL m_bXpBarSecondPage = FALSE;
    BOOL m_bXpBarBusy = FALSE;
    // The XP bar's place in main-window client pixels.
    RECT m_rcXpBar{0, 0, 0, 0};
    // The main bar's buttons; the calls are counted by button (role, kitbag,
    // skill, setup, pet, syndicate).
    enum { BTN_ROLE, BTN_KITBAG, BTN_SKILL, BTN_SETUP, BTN_PET, BTN_SYN, BTN_AMOUNT };
    void OnBtnRole() { ++m_nBtnCalls[BTN_ROLE]; }
    void OnBtnKitbag() { ++m_nBtnCalls[BTN_KITBAG]; }
    void OnBtnSkill() { ++m_nBtnCalls[BTN_SKILL]; }
    void OnBtnSetup() { ++m_nBtnCalls[BTN_SETUP]; }
    void OnBtnPet() { ++m_nBtnCalls[BTN_PET]; }
    void OnBtnSyn() { ++m_nBtnCalls[BTN_SYN]; }
    int m_nBtnCalls[BTN_AMOUNT] = {};
    // The panel's toggles of the hot keys: friend list, item mall, item bag
    // page, task journal and team panel; the chat line object's switch and the
    // chat bar's toggle.
    enum {
        TOGGLE_FRIENDS,
        TOGGLE_MALL,
        TOGGLE_BAG_PAGE,
        TOGGLE_JOURNAL,
        TOGGLE_TEAM,
        TOGGLE_CHAT_LINES,
        TOGGLE_CHAT_BAR,
        TOGGLE_AMOUNT
    };
    void Toggle(int nWhich) {
        if (nWhich >= 0 && nWhich < TOGGLE_AMOUNT) ++m_nToggles[nWhich];
    }
    int m_nToggles[TOGGLE_AMOUNT] = {};
    // Hides the booth and trade side panels.
    void HideBoothPanels() { ++m_nBoothPanelHides; }
    int m_nBoothPanelHides = 0;
    // The message-notice rectangle and the chat area, in main-window client pixels.
    RECT m_rcMessageNotice{0, 0, 0, 0};
    RECT m_rcChatArea{0, 0, 0, 0};
    // Ends the state of operate mode 48.
    void EndMode48State() { ++m_nEndMode48; }
    // The select state of the main panel's mode-18 button.
    void SetButtonSelect(int nState) { m_nButtonSelect = nState; }
    // The cursor lies over the main bar; the main quick bar's drag flag.
    BOOL IsCursorOnBar() const { return m_bCursorOnBar; }
    void SetCursorOnBar(BOOL bOn) { m_bCursorOnBar = bOn; }
    void SetQuickBarDrag(BOOL bDrag) { m_bQuickBarDrag = bDrag; }
    BOOL GetQuickBarDrag() const { return m_bQuickBarDrag; }

    // Enter in the game: the chat bar sends its text and takes the focus.
    void OnEnterKey() { ++m_nEnterKeys; }
    // The panel's per-frame step and its map-item icons.
    void ProcessFrame();
    // The chat window's pass of the chat lines, once a frame: the hovered
    // link cleared, names clickable while Alt is held, nothing while the
    // chat bar is collapsed.
    void ShowChatInfo();
    void ShowMapItemIcons() {}

    // The game frame takes half the screen height when the start flag is set
    // and slides while timeGetTime() is at or past the due time.
    BOOL m_bSlideStart = FALSE;
    DWORD m_dwSlideDueTime = 99999999;

    CDlgSynJobInfo m_dlgSynJobInfo;
    CDlgTimedNotice m_dlgTimedNotice;
    CDlgOptions m_dlgOptions;

    // What the least forms were asked, for their callers' tests.
    std::vector<int> m_vecRestoreQuickSlot;
    // The main quick bar (grid code 84) and the second quick bar (grid code 3).
    CKvGrid m_gridQuick;
    CKvGrid m_gridQuick2;
    BOOL m_bHasQuickGrid2 = TRUE;
    BOOL m_bQuickSlotChanged1 = FALSE;
    BOOL m_bQuickSlotChanged2 = FALSE;
    DWORD m_idReservedSkill = 0;
    std::vector<DWORD> m_vecUsedSlot;
    std::vector<std::pair<int, int>> m_vecQuickSlotUpdate;
    BOOL m_bCursorOnBar = FALSE;
    BOOL m_bQuickBarDrag = FALSE;
    std::vector<int> m_vecClosedPanel;
    int m_nMineMarkA = -1;
    int m_nMineMarkB = -1;
    int m_nEndMode48 = 0;
    int m_nButtonSelect = -1;
    int m_nEnterKeys = 0;
    int m_nFrameSteps = 0;

private:
    void SetSlotWindow(int nCell, BOOL bShown) {
        if (nCell >= 0 && nCell < 8) m_bSlotWindow[nCell] = bShown;
    }
    BOOL m_bSlotWindow[8] = {};
    int m_nMode = 0;
    BOOL m_bModalShown = FALSE;
    int m_aPanelKind[PANEL_SLOT_AMOUNT] = {-1, -1, -1};
};

// The main window's main panel.
CDlgMain& GetDlgMain();
