// The main in-game panel: the bar of dialog 130 at the bottom of the screen
// (main-bar buttons, the two quick bars, the experience bar and a few status
// buttons) and the owner of almost every feature window. Its member windows
// are built with it and registered with the GUI manager when its own window
// is made (OnInitDialog); the three exclusive panel slots say which big panel
// is open. The members live in one record of the panel's own sources, so
// that including this header does not pull in every window's header: reach a
// member through its accessor (GetDlgGroup() ...), declared with its class.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CMyDialog;
struct CDlgMainMembers;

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

class CDlgMain : public CKvDialog {
public:
    enum { IDD = 130, PANEL_SLOT_AMOUNT = 3 };
    // The main-bar buttons, in the order they get their pictures.
    enum { MAIN_BUTTON_AMOUNT = 11 };
    static const int s_aMainButtonId[MAIN_BUTTON_AMOUNT];
    enum { KEY_LABEL_FIRST = 5289, KEY_LABEL_AMOUNT = 8 };

    explicit CDlgMain(CJxBaseWindow* pParent = nullptr);
    ~CDlgMain() override;

private:
    int m_aPanelKind[PANEL_SLOT_AMOUNT] = {-1, -1, -1};
    BOOL m_bInitialised = FALSE;
    int m_nMode = 0;
    BOOL m_bModalShown = FALSE;
    int m_nButtonSelect = -1;
    BOOL m_bSlotWindow[8] = {};

public:
    // --- the window -----------------------------------------------------------
    // Registers the members with the GUI manager that made the panel, wires
    // their pages and shows the bars of the game screen.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    // 0 until OnInitDialog has run; the panel slots stay as they are till then.
    BOOL IsInitialised() const { return m_bInitialised; }

    // --- the members -------------------------------------------------------------
    CDlgMainMembers& Members() { return *m_pMembers; }
    // One member window: its class and the window (a GUI dialog or, for the
    // five older framework dialogs, an MFC one).
    struct MemberEntry {
        const char* pszClass;
        CJxDialog* pDialog;
        CMyDialog* pMfcDialog;
    };
    // Every member, in declaration order.
    void ListMembers(std::vector<MemberEntry>& out);

    // --- lock mode and the second mode ------------------------------------------
    // Mode 1 locks the main-bar buttons.
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    // The panel's second interface mode value.
    void SetMode2(int nMode) { m_nMode2 = nMode; }
    int GetMode2() const { return m_nMode2; }
    int m_nMode2 = -1;

    // --- panel slots ---------------------------------------------------------------
    // The kind of window in a slot, -1 when empty.
    int GetPanelKind(int nSlot) const;
    void SetPanelKind(int nSlot, int nKind);
    // 0 closes slot 0, 2 (or 10) slot 1 and 1 slot 2; nothing before OnInitDialog.
    void ClosePanel(int nWhich);

    // --- main-bar buttons ----------------------------------------------------------
    // Each opens its panel when it is hidden and hides it when it is shown.
    void OnBtnRole();
    void OnBtnKitbag();
    void OnBtnSkill();
    void OnBtnSetup();
    void OnBtnPet();
    void OnBtnSyn();
    void OnBtnTrade();
    void OnBtnTeam();
    void OnBtnFriend();
    void OnBtnTaskLog();
    void OnBtnBook();
    void OnBtnHideAll();
    void OnBtnPkMode();
    void OnBtnBattlePower();
    void OnBtnTutor();
    // The item mall and the item bag's page, as the hot keys toggle them.
    void ToggleItemMall();
    void ToggleBagPage();
    // The PK-mode button's picture for the hero's PK mode.
    void UpdatePkModeButton();
    // The hover button of a main-bar id (s_aMainButtonId); null for another id.
    CKvHoverButton* GetMainButton(int nId);

    // The game start records seven control places (y less 20) and the bar
    // rectangle, in main-window client pixels.
    enum { LAID_OUT_CTRL_AMOUNT = 7 };
    POINT m_aCtrlPos[LAID_OUT_CTRL_AMOUNT] = {};
    RECT m_rcBar{0, 0, 0, 0};
    // The experience bar's hot rectangle relative to the panel (10 px taller
    // than the bar); set by OnInitDialog.
    RECT m_rcExpBar{0, 0, 0, 0};

    // The return to the login screen: the quick bars and chat options are
    // saved, the side panels hidden, effects dropped.
    void SaveHotkeyBars() {}
    void SaveChatRecord() {}
    void HideSidePanels();
    void ResetPowerEffect() {}
    void StopNewbirthEffect() {}
    void StopGemEffect() {}
    // Frees the skill-bar records, empties the skill grid and hides the key labels.
    void ClearQueuedItems();
    // The eight F-key labels of the quick bar.
    void HideAllKeyLabels();

    // TRUE while one of the blocking dialogs is shown.
    BOOL IsModalShown() const { return m_bModalShown; }
    void SetModalShown(BOOL bShown) { m_bModalShown = bShown; }

    // The auction bid panel is shown or hidden.
    void ToggleAuctionBid();
    // The remaining cool-down the main panel reports for a magic type
    // (0: none); the skill bars set it.
    int GetSkillCoolDownLeft(DWORD idMagic) const {
        for (const auto& entry : m_vecSkillCoolDown)
            if (entry.first == idMagic) return entry.second;
        return 0;
    }
    std::vector<std::pair<DWORD, int>> m_vecSkillCoolDown;
    // The syndicate window's page and sub-page, and the syndicate window
    // shown on them.
    int m_nSynPage = 0;
    int m_nSynSubPage = 0;
    void ShowSynPage(int nPage, int nSubPage);
    BOOL IsSynWindowShown();
    // The creature evolution panel.
    void HideEvolutionPanel();
    // The booth panels a click opens: 1 the owner's (shop ownership), 0 the buyer's (purchase).
    void ShowShopPanel(BOOL bOwnership);
    // The quick slot key of mode 47 (0: none).
    DWORD m_dwPendingQuickSlot = 0;

    // Puts back the quick-bar entry held during a drag: the restore flag goes.
    void RestoreQuickSlot(int nMode);
    void SetMineMark(int nA, int nB);
    // The main quick bar's entries, sorted by cell; null for a cell without one.
    CQuickSlotEntry* GetQuickSlotEntry(int nCell);
    std::vector<CQuickSlotEntry> m_vecQuickSlot;
    // A copy of cell 8's entry taken while the XP bar showed.
    CQuickSlotEntry m_saveSlot;
    // The record of a value on the quick bar, or null when the bar holds none
    // of that value; its refresh comes with the quick-bar cells.
    CQuickSlotEntry* FindQueuedItem(DWORD dwValue, int nMode);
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
    // The hot keys' toggles: the chat line object's switch and the chat bar.
    void ToggleChatLines();
    void ToggleChatBar();
    // Hides the booth and trade side panels.
    void HideBoothPanels();
    // The message-notice rectangle and the chat area, in main-window client pixels.
    RECT m_rcMessageNotice{0, 0, 0, 0};
    RECT m_rcChatArea{0, 0, 0, 0};
    // Ends the state of operate mode 48: the ground mark goes.
    void EndMode48State() { m_dwGroundMarkKey = 0; }
    // The select state of the main panel's mode-18 button.
    void SetButtonSelect(int nState) { m_nButtonSelect = nState; }
    int GetButtonSelect() const { return m_nButtonSelect; }
    // The cursor lies over the main bar; the main quick bar's drag flag.
    BOOL IsCursorOnBar() const { return m_bCursorOnBar; }
    void SetCursorOnBar(BOOL bOn) { m_bCursorOnBar = bOn; }
    void SetQuickBarDrag(BOOL bDrag) { m_bQuickBarDrag = bDrag; }
    BOOL GetQuickBarDrag() const { return m_bQuickBarDrag; }

    // Enter in the game: the chat bar sends its text and takes the focus.
    void OnEnterKey();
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

private:
    // Built after the scalar state above and before the controls below;
    // destroyed in reverse.
    std::unique_ptr<CDlgMainMembers> m_pMembers;

public:
    // --- the panel's controls ------------------------------------------------------
    CKvHoverButton m_btnMain[MAIN_BUTTON_AMOUNT];
    // The main quick bar (control 1874, grid code 84) and the second quick bar
    // (control 1873, grid code 3).
    CKvGrid m_gridQuick;
    CKvGrid m_gridQuick2;
    CKvProgress m_progressExp;
    CKvProgress m_progressExp2;
    CKvImage m_imgBar;
    CKvButton m_btnContribution;
    CKvButton m_btnViewEquip;
    CKvButton m_btnPkMode;
    CKvButton m_btnBattlePower;
    CKvStatic m_staTutorName;
    CKvStatic m_staTutorPower;
    CKvStatic m_staKeyLabel[KEY_LABEL_AMOUNT];
    CKvStatic m_staExpLabel;
    CKvStatic m_staExpValue;

    BOOL m_bHasQuickGrid2 = TRUE;
    BOOL m_bQuickSlotChanged1 = FALSE;
    BOOL m_bQuickSlotChanged2 = FALSE;
    DWORD m_idReservedSkill = 0;
    std::vector<DWORD> m_vecUsedSlot;
    std::vector<std::pair<int, int>> m_vecQuickSlotUpdate;
    BOOL m_bCursorOnBar = FALSE;
    BOOL m_bQuickBarDrag = FALSE;
    int m_nMineMarkA = -1;
    int m_nMineMarkB = -1;
    // The two quick bars' texts as the game server keeps them.
    enum { HOTKEY_CACHE_SIZE = 512 };
    char m_szHotkeyCache[2][HOTKEY_CACHE_SIZE] = {};

private:
    // Draws the bound controls with the panel.
    void AddBarCtrls();
    // Adds a member to the GUI manager that made the panel (1: above the others).
    void Register(CJxBaseWindow& wnd, int nTopMost = 0);
    // Holders of the hide-all mechanism: a toggle holder re-shows its dialog
    // through the panel's toggle, a plain one shows the dialog itself.
    void RegisterToggleHolder(CKvDialog& dlg, void (CDlgMain::*pfnToggle)());
    void RegisterPlainHolder(CKvDialog& dlg);
    // The members up to the lessons of the ride and flight.
    void RegisterFirstMembers();
    // The five older framework dialogs: registered, their creation deferred.
    void RegisterMfcMembers();
    // The start-up movie prompt, by "ini/GameSetup.ini" [FlashShow].
    void ShowStartupMoviePrompt();
    void SetMainBarTips();
    // The last members, from the award tip to the lesson introduction.
    void RegisterLastMembers();
    void SetSlotWindow(int nCell, BOOL bShown) {
        if (nCell >= 0 && nCell < 8) m_bSlotWindow[nCell] = bShown;
    }

};

// The main window's main panel; without a main window, one of the process's own.
CDlgMain& GetDlgMain();
// The main window makes its panel current for as long as it lives.
void SetCurrentDlgMain(CDlgMain* pPanel);
