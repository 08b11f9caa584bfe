// The main window: dialog 102 inside the frame window. Its start-up prepares
// the display, sound, the 3D device, the GUI manager and the member dialogs and
// shows the login window; every frame it runs the client state machine, which
// in the game state runs the world and draws the frame.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <memory>

#include "gui/BestionTip.h"
#include "gui/DlgTitleBar.h"
#include "gui/DragMgr.h"
#include "gui/MyButton.h"
#include "gui/MyImageButton.h"
#include "gui/MyProgress.h"
#include "gui/MyRichStatic.h"
#include <map>

#include "login/DlgSecurityCardInput.h"
#include "login/DlgSecurityCardRemove.h"
#include "platform/core/Display.h"
#include "platform/core/Types.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/Paint.h"
#include "role/GameEffectSet.h"
#include "role/ScreenEffectManager.h"
#include "role/SimpleRole.h"
#include "shell/HeldThing.h"

class CDlgMain;
class CDummy;
struct CRoleListInfo;
class CGui3DEffect;
class CItem;
struct CItemLinkRecord;
class CKvGrid;
struct MapItemInfo;
class CPlayer;
class CMyData;
class CRole;
class IGame3DEffect;
class IDiZarMgr;
class IDiZarHelper;

class CMyShellDlg : public CDialog {
public:
    enum { IDD = 102, IDD_ABOUTBOX = 100 };
    // Timer ids of OnTimer: the frame and the window drag.
    enum { TIMER_FRAME = 1, TIMER_DRAG = 1000 };
    enum { CURSOR_NAME_AMOUNT = 24, CURSOR_NAME_SIZE = 32 };

    explicit CMyShellDlg(CWnd* pParent = nullptr);
    ~CMyShellDlg() override;

    // The window's start-up; FALSE ends the dialog and the start-up.
    BOOL OnInitDialog() override;
    // Clears g_hwnd and g_pShellDlg, then ends the window and quits the
    // message loop with QUIT_CODE; later posts are not delivered.
    void RealExit();
    static constexpr int QUIT_CODE = 18;
    // Whether the game has left through RealExit (its normal way out).
    static bool HasLeft();
    // Mode 1 exits at once; any other asks: before the game through the exit
    // confirm box, in the game through the exit choice (a second request
    // while a confirm box shows only closes that box).
    void OnExitRequest(int nMode);
    // An exit question is on screen: no minimising, no exit at once.
    BOOL m_bExitAsked = FALSE;
    // Mode 1 full screen, any other windowed; bInit only at start-up.
    void ScreenModeSwitch(BYTE mode, BOOL bInit);
    // Mode 1 lays the client out for 800 x 600, any other for 1024 x 768.
    void SwitchScreenSize(int nMode);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Input reaches the GUI manager first; TRUE when the message was taken.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The frame: id 1 from the application's idle step, 1000 the window drag.
    void OnTimer(UINT_PTR nIDEvent) override;
    // One frame of the client state g_nStatus.
    void OnRealShow();
    // Reads at most one text of the login answer list and acts on it.
    void ReadAnswer();

    // The frame steps of the game state.
    void GameProcess();
    // TRUE when a frame was begun and may be drawn; a lost device is released
    // (1) or reset (2) instead.
    BOOL BeginShow();
    void GameShow(BOOL bDraw);
    void EndShow();
    // Ends a frame that a failed state left begun, without presenting it.
    void CloseFailedFrame();

    // Entering the game and returning to the login screen.
    void StartGame();
    void CleanupWhenExit();
    // Hides the open windows of the Esc list (keepSome leaves a few); TRUE
    // when no counted window was open.
    BOOL CloseTopWindow(int nKeepSome, int nNotify);
    // Function 1 to 21 of the hot-key table; FALSE for an unknown number and
    // for 14 without the partner library's second window.
    BOOL RunHotKeyFunction(int nFunction);
    void TogglePinnedInfo();
    void ToggleMiniMap();
    void ToggleAutoRunMap();
    // The incoming request window, unless a mission or the cultivation view takes it.
    void ShowIncomingRequest(DWORD dwData, const char* pszText, DWORD dwRecord, int nKind);
    // Picks up the map item on the hero's cell.
    void PickItemAtHero();
    // The game start's bars: the creature bar shown, its sub window hidden,
    // the mini map in its game state.
    void ShowGameBars();
    // The screenshot keys' step: the "ScreenShot" effect at the screen's
    // centre and sound 10349.
    void OnScreenshot();
    // Set while the main window takes no switch-bar clicks.
    BOOL m_bBlocking = FALSE;
    // The character registration page, with the focus.
    void ShowRoleRegist();
    // A message box of a text near the last mouse point (the hover tips').
    void DrawNormalMessage(const char* pszText);
    // The set-up colour of its lines.
    DWORD m_dwNormalMessageColor = 0xffffffff;
    // Roles of kind 220 fade by the days they have left ("TimeLeave").
    void UpdateLeavingRoles();
    // The title bar's top-left corner to a screen point, the frame (and this
    // window in it) right below it.
    void MoveTo(int nX, int nY);
    // Clears the quick-skill state and removes the quick skill.
    void ResetQuickSkill();
    void ShowTaskBoard();
    void HideLightEffect();
    // Operate mode 48 with a selected bar skill: the skill is used; TRUE then.
    BOOL CastPendingBarSkill();
    // The quick skill: the held-skill flag, the saved skill id and the four
    // further fields that ResetQuickSkill clears.
    BOOL m_bQuickSkillHeld = FALSE;
    DWORD m_idQuickSkill = 0;
    DWORD m_idSavedQuickSkill = 0;
    int m_aQuickSkillField[4] = {};
    int m_nQuickSkillRemovals = 0;
    // The shell's selected-target value, cleared on the return to the login screen.
    DWORD m_idSelectedTarget = 0;
    // The main window's animation view and its per-game field.
    // Its resets are counted.
    int m_nAnimationViewResets = 0;
    int m_nPerGameField = 0;
    // Sees every key of the GUI thread before the windows; 1 consumes it.
    static LRESULT KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    // The drop of what the mouse holds on a grid code (60 cancels; the hook's Esc gives 60).
    void DropHeld(int nTargetCode);
    // The sell list's (or with bMall the item mall's) checks before the hero sells a held item.
    void SellHeldItem(CItem& item, BOOL bMall);
    // Runs the hot-key function of vk with the Shift, Ctrl and Alt state;
    // FALSE when vk has none or an edit or the partner library has the keys.
    BOOL ProcessHotKey(int vk);
    // Uses the item bar entry: item id shifted left by 8 plus the cell index.
    void UseQuickBarCell(DWORD dwCell);
    // The three interface passes of a drawn game frame.
    void ShowUICtrl();
    void ShowUIDialog();
    void ShowUIOtherInfo();
    // The engine-drawn controls of the window's template (null for an id it has not).
    CMyButton* GetCtrlButton(int nId);
    // The kill-statistics image button (2399) and the operator title (3235).
    CMyImageButton& GetLoopKillButton() { return m_btnLoopKill; }
    CMyRichStatic& GetGmTitle() { return m_staGmTitle; }
    // The corps-war bar's sides 0 (A) and 1 (B): background, value and text.
    CMyImageButton& GetWarBarBack(int nSide) { return nSide ? m_imgWarBarBack2 : m_imgWarBarBack; }
    CMyProgress& GetWarProgress(int nSide) { return nSide ? m_progressWar2 : m_progressWar1; }
    CMyRichStatic& GetWarText(int nSide) { return nSide ? m_staWarText2 : m_staWarText1; }
    // Set while a logout waits for the server's answer.
    int m_nPendingLogout = 0;
    // Enables or disables one of them (nothing for an id it has not).
    void EnableCtrlButton(int nId, BOOL bEnable) {
        CMyButton* pBtn = GetCtrlButton(nId);
        if (pBtn && pBtn->GetSafeHwnd()) pBtn->EnableWindow(bEnable);
    }
    enum { HALL_BUTTON_AMOUNT = 5 };
    // The special key: TRUE while its flag is set and the GUI is disabled.
    BOOL IsSpecialKeyActive();
    void ClearSpecialKey();
    void ReleaseKeys(int nMode);
    // The GUI states of captures and the light effect.
    void CaptureGuiOff();
    void CaptureGuiSet(int nValue);
    void BeginLightEffectCapture();
    void EndLightEffectCapture();
    // The last free cell on the way from `from` towards `to`, closer than nRange.
    POINT FindReachablePoint(POINT ptFrom, POINT ptTo, BOOL bForce, int nRange);
    // The client setup record applied to the logic library and this window.
    void ApplyClientSetup();

    // Command handlers of the posted messages (bodies in src/commands/).
    // The message map's entry of 1124: its own body or OnMyMessage2's; 0.
    LRESULT OnMyMessage(DWORD dwCmd, DWORD dwData);
    void OnMyMessage2(DWORD dwCmd, DWORD dwData);
    void DispatchCommand2(DWORD dwCmd, DWORD dwData);
    void OnDataCommand(DWORD dwCmd, CMyData* pData);
    // A client command typed into the chat line (without its "/"); TRUE when
    // the line was a command.
    BOOL ProcessSlashCmd(const char* pszLine);
    void OnCommand2(DWORD dwCmd);
    // Messages 2025 to 101023 of the libraries.
    void OnLibraryMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // The world under the mouse: presses, releases and moves that no
    // interface window took, and the cursor they choose.
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;
    // Controls draw over the game frame: a transparent background and a hollow brush.
    HBRUSH OnCtlColor(HDC hDC);
    // The right button cancels one thing the cursor does, else casts the
    // right-button slot; the release opens queued private messages.
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    // A right click on the main window itself at the cursor, whatever window
    // lies under it: what the cursor holds goes back, a pending mode ends.
    void RightClickWithoutTarget();
    void OnRButtonDblClk(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    // The wheel zooms the view (100 to 200) and scrolls the chat lines.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    // Inactive and not minimised: the sound is muted until the window is active again.
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) override;
    // Walks towards the mouse while the left button is held (every frame).
    void WalkToMouse();
    BOOL m_bGameView = TRUE;
    int m_nViewZoom = 100;
    int m_nSavedMusicValue = 0;
    int m_nSavedVolumePercent = 100;
    // TRUE when it chose a cursor picture for what is under the mouse.
    BOOL ChooseHoverCursor();
    // The cursor picture drawn at the mouse; empty shows the Windows cursor.
    void SetCursorName(const char* pszName);
    const char* GetCursorPicture() const { return m_szCursorPicture; }
    // The hover tip of a creature skill record.
    void ShowSkillRecordTip(DWORD idItem, DWORD idRecord);
    // A chat link in the browser (http and https only); 0 for none.
    int OpenLinkText(const char* pszText);
    BOOL ClickMapHotspot();
    BOOL ClickInSpecialMode(int nX, int nY);
    BOOL IsPairActionMode() const { return m_nOperateMode >= 37 && m_nOperateMode <= 41; }
    BOOL IsGmAssistMode() const { return m_nOperateMode == 35 || m_nOperateMode == 36; }
    // The 3D map effect "mouse" at a free cell inside the map.
    void ShowClickMark(int nCellX, int nCellY);
    // A click effect: the point is kept and the main window's effect set
    // holds only the effect the role-data record of the id names.
    void ShowClickEffect(int x, int y, DWORD idEffect);
    POINT m_ptClickEffect{0, 0};
    CGameEffectSet m_objClickEffect;
    // The action of the operate mode on a player-like role; FALSE when the
    // mode has none for it and the press goes on.
    BOOL ClickRoleInMode(CPlayer* pRole, UINT nFlags, int nCellX, int nCellY);
    // The action of a non-player role's kind in the normal mode.
    void ClickRoleByKind(CPlayer* pRole);
    // The modes that refuse or end on a role no mode row took (4, 43, 6, 7,
    // 19, 20, 49); FALSE when the press goes on.
    BOOL ClickRoleInOtherMode(CPlayer* pRole);
    // The normal modes (0, 3, 47) on a player-like role: walk, select, attack.
    BOOL ClickRoleDefault(CPlayer* pRole, UINT nFlags);
    // The talk of a non-player role: panels close for a new partner, the talk windows hide.
    void TalkToRole(CPlayer* pRole);
    // Modes 30 and 31: the teacher check of a role (role id, mode).
    void CanBeTeacher(CPlayer* pRole, int nMode);
    // Hands the hero's own card to the chat partner library.
    void SendHeroCard();
    // The two chat administration counters: reports made and allowed.
    int m_nChatAdminCount[2] = {};
    // TRUE for a role that is the hero of a child client of this machine.
    BOOL IsChildClientRole(OBJID idRole);
    // The tick of the last alliance request (0: none).
    DWORD m_dwLastAllyRequest = 0;
    // TRUE for a press on a team member's row (the hero's own excepted).
    BOOL ClickTeamPortrait(CPoint point);
    // The talk and exchange windows of a non-player character hide.
    void HideTalkWindows();
    // The map item under the mouse is picked up; FALSE when there is none.
    BOOL PickItemUnderMouse();
    // Picks up a map item at a cell; another owner's protected item asks first (confirm 411).
    void PickItem(MapItemInfo* pItem, int nCellX, int nCellY);
    struct CPendingPick {
        int nCellX = 0;
        int nCellY = 0;
        OBJID idItem = 0;
    };
    CPendingPick m_objPendingPick;
    // What is held goes onto the ground by its source grid.
    void DropHeldOnWorld(int nCellX, int nCellY);
    void ThrowHeldCreature(int nCellX, int nCellY);
    void PlayUISound(DWORD idSound);
    // The chat insertion prefix: '#' or '$' hands picked names to the chat report.
    BOOL IsSpecialChatPrefix() const { return m_cChatPrefix == '#' || m_cChatPrefix == '$'; }
    char m_cChatPrefix = 0;
    // The skill cast of a quick-slot key (the main bar's cell + 1, 9 the right
    // button): bHold asks for a ground point to be chosen, bHotKey suppresses
    // the target request, bForce casts sort 253 at once.
    void UseMagic(DWORD dwKey, BOOL bCtrl, BOOL bHold, BOOL bHotKey, BOOL bForce = FALSE);
    // The reserved skill when it is one of the hero's XP magics.
    void CastXpMagic();
    // Kind 1 (a magic-carrying item) passes only while the hero still has the
    // item; other kinds pass for a non-zero id.
    BOOL CheckUseByType(DWORD id, int nKind);
    // Mode 0 records the held thing as cell nCell's entry, n >= 1 shows it in
    // cell n - 1 first, -1 clears the grid's dragged cell, -2 clears nCell.
    void UpdateQuickSlot(int nCell, int nMode);
    enum { RIGHT_BUTTON_SLOT_KEY = 9 };
    // The magic type last chosen by UseMagic.
    DWORD m_idCurMagicType = 0;
    // The XP skill the player chose and has not used yet (0 none).
    DWORD m_nXpPending = 0;
    // The pending cast: its ground form (1, type, 0, cell) or role form (1, type, target).
    struct CPendingCast {
        DWORD dwFlag = 0;
        DWORD idMagicType = 0;
        DWORD idTarget = 0;
        int nCellX = 0;
        int nCellY = 0;
        DWORD dwData = 0;
    };
    CPendingCast m_objPendingCast;
    // The held item used or given away at a map cell; risky items ask first.
    void UseHeldItemAt(int nCellX, int nCellY);
    // An experience ball: used at once, or operate mode 21 picks a creature.
    void UseExpBall(DWORD idItem);
    void UseExpBallOnPet(DWORD idCreatureItem);
    // The item bar's counts.
    void GetCurItemPage();
    // The web pop-up, made on first use, at the window's right edge 150
    // pixels down: the address given (unless the flags' low byte is set) or
    // the layout's address under the index.
    void OpenWebPopup(int nIndex, DWORD dwFlags, const char* pszAddress);
    // The item sounds asked for: (kind, item type).
    std::vector<std::pair<int, DWORD>> m_vecItemSound;
    // The held item dropped on the trade grid (24).
    void OfferHeldToTrade();
    // The item action kept while a confirm box or the lock prompt is open.
    DWORD m_idPendingUseItem = 0;
    POINT m_ptPendingUse{0, 0};
    // The experience ball of operate mode 21.
    DWORD m_idExpBall = 0;
    // The cursor picture and the operate mode's hint at the mouse, every frame.
    void DrawCursorPicture(const char* pszName);
    BOOL IsCursorName(const char* pszName) const;
    void ShowCursorHint(const char* pszText, POINT pt);
    // The last hint drawn at the cursor, and where.
    std::string m_strCursorHint;
    POINT m_ptCursorHint{0, 0};

    // Picking up, dropping and using what the grids hand over.
    void PickUpToCursor(DWORD dwGridCode);
    void ResetConvertMark();
    void DrawHeldIcon();
    void ShowEffectMarks();
    void DropOnCell(DWORD dwTargetCode);
    void UseGridCell(DWORD dwCodeAndCell);
    void BuyShopItem(DWORD idItemType);
    void UseBagItem(CItem* pItem);
    void BuyItemTypeWithConfirm(DWORD idItemType, int nPayKind);
    CHeldThing& GetHeld() { return m_objHeld; }
    // The grid of a grid code: the quick bars of the main bar, else the grid
    // a dialog handed over (null when none).
    CKvGrid* GetGridOfCode(DWORD dwGridCode);
    void SetGridOfCode(DWORD dwGridCode, CKvGrid* pGrid);
    // The two effect marks of the main bar, each with its map point.
    struct CEffectMark {
        CGui3DEffect* pEffect = nullptr;
        POINT ptMap{0, 0};
    };
    CEffectMark m_aEffectMark[2];
    // The tip request of the cells and grids (commands 11 to 17).
    BOOL m_bShowInfoTip = FALSE;
    int m_nInfoTipKind = 0;
    DWORD m_dwInfoTipData = 0;
    int m_nInfoTipX = 0;
    int m_nInfoTipY = 0;
    // The item tooltip: the tip anchor, the size of the last measured tip,
    // where it was drawn and its line count, the repair mode.
    int m_nInfoTipAnchorX = 0;
    int m_nInfoTipAnchorY = 0;
    int m_nTipWidth = 0;
    int m_nTipHeight = 0;
    POINT m_ptLastTip{0, 0};
    int m_nLastTipLines = 0;
    int m_nRepairMode = 0;
    // price mode: 0 buy price, -1 or above 0 sell price (-1 also the repair
    // line), below -1 none; (-1, -1) the tip position, (-10000, -10000) measures only.
    void ShowItemTip(CItem* pItem, int nPriceMode, int nSpare, int bAnchored, int x, int y);
    // Counts (bDraw 0) or draws the description block; its line count. May widen nWidth.
    int DrawItemDescription(CItem* pItem, int x, int y, int& nWidth, BOOL bDraw);
    // A text wrapped at nWidth characters; the number of non-empty lines.
    int DrawWrappedText(const char* pszText, int x, int y, int& nWidth, BOOL bDraw, DWORD dwColor);
    void ShowBestionItemTip(CItem* pItem, int x, int y);
    BOOL IsPriceWindowShown() const;
    std::unique_ptr<CBestionTip> m_pBestionTip;
    // The preview role of the item tip's icon column: a castle building's look.
    CSimpleRole m_objTipRole;
    // One frame of the hover tip of the tip request (kinds 11, 14, 15, 736; 17 draws nothing).
    void ShowHoverTip();
    // The small tip of a link record at a point.
    void ShowItemLinkTip(const CItemLinkRecord* pLink, int x, int y);
    // The button hint (kind 14): its index (255 none), the last seen index,
    // the change flag and the tick of the last change.
    BYTE m_ucHintIndex = 255;
    BYTE m_ucLastHintIndex = 255;
    BOOL m_bHintChanged = FALSE;
    DWORD m_dwHintChangeTick = 0;
    // The role a kind-14 tip belongs to (24 bits), set when it changed, and
    // the two tip timers a new role starts from 0.
    OBJID m_idInfoTipTarget = 0;
    BOOL m_bInfoTipNew = FALSE;
    DWORD m_dwInfoTipTimer[2] = {};
    // The last hint drawn and how many hover and link tips were drawn.
    char m_szLastHint[256] = "";
    int m_nHoverTipsDrawn = 0;
    int m_nLinkTipsDrawn = 0;

    // Left, right and the two further press flags, the press value (the
    // right button sets the others, the release clears them all).
    DWORD m_bLeftHeld = 0;
    DWORD m_bRightHeld = 0;
    DWORD m_bPressFlag2 = 0;
    DWORD m_bPressFlag3 = 0;
    DWORD m_dwPressValue = 0;
    // Set by commands that wait for an item to be picked (108 repair).
    DWORD m_dwPendingItemAction = 0;
    DWORD m_dwPendingPickAction = 0;
    // The precious equipment the experience crystal asked about (707 places it).
    DWORD m_idPendingCrystalItem = 0;
    // The hover cursor shows no attack picture on monsters.
    BOOL m_bNoAttackCursor = FALSE;
    // The last point of the move handler, for the battle camera.
    POINT m_ptLastMouse{0, 0};
    CHeldThing m_objHeld;
    // The name of the map object under the mouse (shown beside the cursor).
    std::string m_strMouseObjName;
    // The battle camera's last turn from a move with the right button held.
    float m_fTurnPitch = 0.0f;
    float m_fTurnYaw = 0.0f;
    int m_nSkillTipShown = 0;
    // The top-left corner of the last creature skill record tip.
    POINT m_ptSkillTip{0, 0};

    // The item sound of (kind, type): bByType says the value is an item type,
    // else it is a package item's id (a missing item plays type 0).
    void PlayItemSound(int nKind, DWORD dwValue, int bByType);
    // As PlayItemSound with a type; nothing for type 0.
    void PlayKindSound(int nKind, DWORD idType);
    // Operate mode 21's target: the pending item on a clicked role, and on
    // one of the hero's creatures.
    void UseItemOnRole(CRole* pRole);
    void UseItemOnCreature(CItem* pItem, CPlayer* pCreature);
    // The memory stone: a stone without a map asks to store this one, another
    // map's stone refuses, status 68 refuses, else the hero uses it.
    void UseMemoryStone(CItem* pItem);
    // The soul button (3597) and its countdown of five digits (every frame).
    void OnBtnSoul();
    void ProcessSoulCountdown();
    // Where the soul effects sit: the soul button's corner plus (20, 20).
    POINT SoulEffectPoint();
    void ResetSoulButtons();
    // Button 3487: the invitation list's answer step and the crystal ball toggle.
    void OnBtnLeaveAscension();
    // Command 4026: the skip-animation prompt of scripted scenes 2200 to 2212.
    void ShowSkipAnimation(DWORD idScene);
    // The interface side of a hero trigger event.
    void OnTriggerEvent(DWORD idEvent, DWORD idRole);
    // Command 1060: the ascension invitation's host, guest and reset.
    void ShowAscendHost();
    void ShowAscendGuest();
    void ResetAscendInvite();
    // Every frame: the visible deity selection is drawn again.
    void ShowNumenSelect();
    // The current map's resource id; 0 without a map.
    DWORD GetCurMapId() const;

    // The per-character settings file "Log/<server>/<hero>/Setup.ini" of the
    // game entry, and its "FacWordRecord" (-1 when missing).
    enum { SETUP_INI_SIZE = 128 };
    char m_szSetupIni[SETUP_INI_SIZE] = "";
    int m_nFacWord = -1;
    // The frame window is shown.
    BOOL IsFrameVisible() const;
    // The light-effect countdown of the current mission stage.
    void StartMissionCountdown();
    void StopMissionCountdown();
    BOOL m_bMissionCountdown = FALSE;
    // The mouse operation mode; changed only here, which runs the old mode's exit step.
    void SetOperateMode(int nMode);
    int GetOperateMode() const { return m_nOperateMode; }
    // Command 4010: back to the login state of the same account.
    void ReenterGame();

    int m_nOperateMode = 0;
    DWORD m_idUseItem = 0;
    DWORD m_bUseOnRole = 0;
    DWORD m_nUseTarget = 0;
    DWORD m_idUseTargetRole = 0;
    DWORD m_idUseTargetItem = 0;
    // The creature and the item of the last medicine given to a creature.
    OBJID m_idCreatureUse = 0;
    DWORD m_idCreatureUseItem = 0;
    // A creature item is to be given to, or exchanged with, the team member clicked.
    BOOL m_bPendingGive = FALSE;
    BOOL m_bPendingExchange = FALSE;
    // The action counter of command 1211 and the confirmation a training
    // notice clears.
    int m_nActionCount = 0;
    DWORD m_idPendingConfirm = 0;
    DWORD m_bSoulCounting = 0;
    DWORD m_dwSoulStart = 0;
    DWORD m_bSoulDone = 0;
    // --- the main window's own buttons, overlays and shared operations ---------
    // Buttons of the message map (the castle, corps-war, chat-management,
    // hall-of-fame, ascension and contest buttons over the game view).
    void OnButton1617();
    void OnButton1619();
    void OnButton1193();
    void OnButton1620();
    void OnButton3232();
    void OnButton1618();
    void OnButton1194();
    void OnButton1621();
    void OnButton1723();
    void OnButton1724();
    void OnButton1626();
    void OnButton1196();
    void OnBtnAnnounceWeb();
    void OnButton2302();
    void OnButton3245();
    void OnButton3244();
    void OnButton3482();
    void OnButton3483();
    void OnButton3484();
    void OnButton3485();
    void OnButton3511();
    void OnButton1627();
    void OnButton1628();
    void OnButton3584();
    // Hall buttons 3385 to 3389 (0 to 4): enter that hall.
    void OnEnterHallButton(int nHall);
    // The castle placement bar and the creature bar take turns; the war
    // buttons switch together.
    void ShowPlacementBar();
    void ShowCreatureBar();
    void ToggleCreatureBar();
    void ToggleWarButtons();
    BOOL AreWarButtonsEnabled();
    // The kill counters beside button 2399 and their colour (the button cycles it).
    void OnKillStatButton();
    void ShowKillCounters();
    DWORD GetKillColor() const;
    int m_nKillColorMode = 0;
    // The chat areas' hover tips.
    void ShowChatAreaTips();
    // The territory reward of a day count in a 28-day cycle.
    static int GetTerritoryReward(int nDays);
    // The VIP button of the main panel, behind the modal guard.
    void OpenVip();
    // Per-frame drawing: the corps-war bar, the card count beside button
    // 1196 (digits "Card_Num0" to "Card_Num9"), the title bar's tips, the
    // add-item and screenshot effects and the celebrity overlay.
    void DrawCorpsWarBar();
    void DrawCardNumber(int x, int y, int nNumber);
    void ShowCardNumber();
    void DrawTitleBarTips();
    void DrawAddItemEffect();
    void DrawScreenShotEffect();
    void SetCelebOverlay(BOOL bOn) { m_bCelebOverlay = bOn; }
    BOOL IsCelebOverlayOn() const { return m_bCelebOverlay; }
    void DrawCelebOverlay();
    BOOL m_bCelebOverlay = FALSE;
    // Command 1893 adds "additem01"; the screenshot keys add "ScreenShot" at
    // the screen's centre.
    CGameEffectSet m_objAddItemEffect;
    CGameEffectSet m_objScreenShotEffect;
    POINT m_ptScreenShotEffect{0, 0};
    // The vertical offset of the main window's own drawing (command 371 writes it).
    int m_nTopOffset = 0;
    // The map's view scale command 371 chose (128: the whole screen).
    int m_nViewScale = 128;
    // The hero's mentor relations for the chat partner library.
    void SendTutorInfoToPartner();
    void AppendRelationEntries(const std::deque<CRoleListInfo*>& list, CMyData& data, int nFirst);
    // The hero-side teacher checks of modes 30 and 31 (refusals as system lines).
    BOOL CanTeachNow(int nMode);
    // The report questions of the newest chat line with a line id.
    void ConfirmLineReport();
    void ConfirmLineReport2();
    // A chat head for a sender, and the private chat opened for it.
    void AddChatFace(const char* pszName, int nValue, int nType, int nKind);
    void OpenChatWithFace(const char* pszName, int nValue, int nType, int nKind);
    // The trigger of the event region under the cursor; FALSE when none ran.
    BOOL RunRegionTriggerAtCursor();
    void OpenAltCharWindow();
    // A child client: the shared position to the main client, then this client ends.
    BOOL ReportPositionToMain();
    void ResetGuiFocus(int nValue);
    // Set when the interface is asked to refresh itself (command 3749).
    BOOL m_bGuiRefresh = FALSE;
    void HideItemBag();
    // The item bag's link to the window that opened it (0 none).
    int m_nBagLink = 0;
    // The two item-bag request words a chat link's bag request sets.
    int m_anBagRequest[2] = {};

    // The child-client step of the start-up; TRUE when this is a child client.
    BOOL StartAsChild();
    // The title strip text of a drawn game frame.
    void UpdateTitleText();
    // One step of the title-bar drag (timer 1000).
    void FollowTitleBarDrag();

    // The login chain's callback: what to show and how to move the login
    // window and the client state. Returns 0.
    static int OnLoginCallback(int nCode, int nData, int nData2);
    // The codes that carry a text: 7, the hand-over as "%u %u %u %u %s"
    // (account id, key, port, server number, address); 15, the picture key.
    static int OnLoginCallback(int nCode, const char* pszText);

    IDiZarMgr* GetGuiMgr() const { return m_pGuiMgr; }
    CDragMgr& GetDragMgr() { return m_objDragMgr; }
    // The figure the drag manager draws under the pointer while a creature
    // is carried; the rebirth windows load the carried creature's look.
    CDummy& GetDragFigure() { return *m_pDragFigure; }
    IDiZarHelper* GetGuiAssist() const { return m_pGuiAssist; }
    CScreenFader& GetScreenFader() { return m_objScreenFader; }
    const char* GetCursorName(int nIndex) const;
    HICON GetIcon() const { return m_hIcon; }

    // Game-state flags (see the state machine).
    BOOL m_bGameStarted = FALSE;
    BYTE m_bGameUiReady = FALSE;
    // Esc closed a window (the keyboard hook); cleared on the return to login.
    BOOL m_bEscClosedWindow = FALSE;
    // The special key (its flag); the hook's F5 clears it while the GUI is disabled.
    BOOL m_bSpecialKey = FALSE;
    // The operation mode's companion value.
    int m_nOperateValue = 0;
    // The pending quick-slot binding UpdateQuickSlot takes (kind, id).
    int m_nQuickSlotKind = 0;
    DWORD m_nQuickSlotId = 0;
    BOOL m_bWantLoading = FALSE;
    BOOL m_bRegisterOk = FALSE;
    BOOL m_bEnterFromCreate = FALSE;
    DWORD m_dwEnterFromCreateTime = 0;
    // The window drag of the title bar (timer 1000), and the frame's screen
    // rectangle when the drag mode last changed.
    BOOL m_bDragging = FALSE;
    RECT m_rcFrame{0, 0, 0, 0};
    // The map is drawn with its item names (a command switches it).
    BOOL m_bShowItemName = FALSE;
    // 1 full screen, 2 windowed; 0 after construction.
    int m_nScreenMode = 0;
    // The desktop's own display settings, restored at an exit from full screen.
    DEVMODEA m_devMode{};
    // The title bar's background number (InterfaceRecord).
    int m_nTitleBarBack = 0;
    // The title bar above this window (dialog 195), owned by it.
    CDlgTitleBar m_dlgTitleBar;
    // The security-card prompt (491) and code entry (492).
    CDlgSecurityCardRemove m_dlgSecurityCardRemove;
    CDlgSecurityCardInput m_dlgSecurityCardInput;
    // OnInitDialog has finished.
    BOOL m_bInitOk = FALSE;
    POINT m_ptTitleText{0, 0};
    POINT m_ptCtrlText{0, 0};

    // From the client setup record.
    int m_nSetupValue1 = 0;
    int m_nSetupValue3 = 0;
    BOOL m_bSetupFlag = FALSE;
    BOOL m_bSetupFlag2 = FALSE;
    BOOL m_bSetupFlag3 = FALSE;
    char m_szSetupName[64] = "";
    // The two amounts typed confirm box 100 shows, set by the command that opens it.
    I64 m_i64ConfirmFirst = 0;
    I64 m_i64ConfirmSecond = 0;
    // While non-zero, the main-bar buttons ignore clicks with Shift held.
    int m_nShiftGuard = 0;
    // The castle windows of a castle map: the castle placement bar, shown
    // instead of the creature bar (the castle windows' issue widens them).
    BOOL AreCastleWindowsShown();
    void ToggleCastleWindows();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Binds the engine-drawn controls, each disabled once bound.
    void BindShellControls(CDataExchange* pDX);
    // Gives the bound controls their pictures and captions.
    void SkinShellControls();
    void OnSysCommand(UINT nID, LPARAM lParam) override;
    // The main window's buttons (the message map's WM_COMMAND entries).
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The start-up steps of the member dialogs, in the order of their table.
    void InitMemberDialogs();
    void SetupMemberDialog(int nId);
    // The states of OnRealShow.
    void ShowStatusNone();
    void ShowStatusAccount();
    void ShowStatusLogin();
    void ShowStatusCheckPwdProtect();
    void ShowStatusRegister();
    void ShowStatusAccountSelect();
    void ShowStatusWaiting();
    void ShowStatusNormal();
    void ShowStatusNormalFrame();
    void ShowStatusError();
    void ShowStatusRestoreAccount();
    void ShowStatusConfirmRestoreAccount();
    void ShowStatusExit();
    // The two forms of the return to the login screen.
    void ResetToLoginOnExit();
    void ResetToLoginOnAnswer();

    IDiZarMgr* m_pGuiMgr = nullptr;

public:
    // The beginner tasks' view of the main window: 1 once a creature skill
    // was assigned (0 after a reset), and the creature a step picked (the
    // creature bar points at its call button).
    DWORD m_dwCreatureSkillFlag = 0;
    DWORD m_idTutorialCreature = 0;

private:
    IDiZarHelper* m_pGuiAssist = nullptr;
    // The main panel, for the whole life of the window.
    std::unique_ptr<CDlgMain> m_pDlgMain;
    HICON m_hIcon = nullptr;
    HCURSOR m_hCursor1 = nullptr;
    HCURSOR m_hCursor2 = nullptr;
    char m_szCursorPicture[64] = "";
    std::map<DWORD, CKvGrid*> m_mapGrid;
    char m_szCursorNames[CURSOR_NAME_AMOUNT][CURSOR_NAME_SIZE] = {};
    CScreenFader m_objScreenFader;
    // Between BeginShow and EndShow.
    BOOL m_bFrameOpen = FALSE;
    // The full-window static (control 1000).
    CWnd m_staticFull;
    CDragMgr m_objDragMgr;
    std::unique_ptr<CDummy> m_pDragFigure;
    // Disables one of the controls above when it is enabled.
    void DisableShownButton(int nId);
    // The steps of the control pass.
    void ShowCtrlButton(int nId);
    void UpdateReturnButton();
    void UpdateChatAdminButtons();
    // FALSE when a pending family notice was handled instead of drawing the button.
    BOOL UpdateFamilyNotice();
    void UpdateSpiritButtons();
    void UpdateSceneButtons();
    void ShowDialogStep();
    // The main window's own steps of the third pass.
    void ShowMemberEffects();
    void ShowPageCounter();
    void ShowSecondInfo();
    void ShowBoothStep();
    void ShowCursorArea();
    void ShowFireMark();
    // The kinds of the hover tip.
    void ShowGridHoverTip(int nId);
    // Ids 3 and 84: the main panel's item bar and skill bar.
    void ShowQuickBarHoverTip(int nId);
    // The skill-record rows of the creature windows.
    void ShowRecordRowTip(int nId, DWORD idItem, DWORD dwValue);
    void ShowButtonHint();
    void ShowSkillHoverTip(DWORD dwSource);
    void ShowFixedHint();
    std::map<int, CMyButton> m_mapCtrlButton;
    CMyButton* m_pHallButtons[HALL_BUTTON_AMOUNT] = {};
    CMyImageButton m_btnLoopKill;
    // The corps-war bar: its two backgrounds, values and texts.
    CMyImageButton m_imgWarBarBack;
    CMyImageButton m_imgWarBarBack2;
    CMyProgress m_progressWar1;
    CMyProgress m_progressWar2;
    CMyRichStatic m_staWarText1;
    CMyRichStatic m_staWarText2;
    CMyRichStatic m_staGmTitle;
};

// Nonzero while the mouse holds an icon.
extern int g_bHoldingIcon;

// The battle camera's turn for a mouse move: the larger axis decides; an
// equal move turns the yaw.
void ChooseCameraTurn(int nDx, int nDy, float* pPitch, float* pYaw);
// TRUE while the battle map is drawn in place of the world.
BOOL IsBattleViewOn();

// The one main window object; null before its construction and after RealExit.
extern CMyShellDlg* g_pShellDlg;
// The main window as a window object, for dialogs that convert coordinates.
extern CWnd* g_pShellWnd;
// The working folder at start.
extern char g_szCurrentDir[260];
// The control animation file: "ani/Control.Ani" or "ani/Control<n>.Ani".
extern char g_szControlAni[64];

// The screen-wide 3D effect object, made with the main window.
extern IGame3DEffect* g_pScreenEffect;

// The partner login: hands the login window to the partner library, which
// answers through PartnerLoginCallback (100 bytes of account and password).
BOOL LoadOemLogin(HWND hParent);
void PartnerLoginCallback(const unsigned char* pData, int bOk);

// The map-document dialog's answer: the three values as command 864 with
// their tree ("0_MY_DATA_INT_INDEX" ...).
void MapDocCallback(int nA, int nB, int nC);

// The main window's GUI manager; null before the main window exists.
IDiZarMgr* QueryGuiMgr();
IDiZarHelper* QueryGuiAssist();
