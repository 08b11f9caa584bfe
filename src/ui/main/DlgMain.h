// The main in-game panel: the bar of dialog 130 at the bottom of the screen
// (main-bar buttons, the two quick bars, the experience bar and a few status
// buttons) and the owner of almost every feature window. Its member windows
// are built with it and registered with the GUI manager when its own window
// is made (OnInitDialog); the three exclusive panel slots say which big panel
// is open. The members live in one record of the panel's own sources, so
// that including this header does not pull in every window's header: reach a
// member through its accessor (GetDlgGroup() ...), declared with its class.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/GameEffectSet.h"
#include "role/RoleId.h"

class CMyDialog;
struct CDlgMainMembers;

// One entry of the skill quick bar: its cell (0 to 8), what it holds (1 a
// combined skill, 2 a hero skill, 3 a creature skill, 5 a creature talent,
// 6 and 7 further kinds the drop handler places), the creature item that
// owns a creature skill, the skill type or object id, and the one-based key
// (always the cell + 1). An entry whose object is 0 is empty.
struct HotkeyInfo {
    int nSlot = 0;
    int nType = 0;
    DWORD idOwner = 0;
    DWORD idObject = 0;
    DWORD nKey = 0;
};

class CDlgMain : public CKvDialog {
public:
    enum { IDD = 130, PANEL_SLOT_AMOUNT = 3 };
    // The main-bar buttons, in the order they get their pictures.
    enum { MAIN_BUTTON_AMOUNT = 11 };
    static const int s_aMainButtonId[MAIN_BUTTON_AMOUNT];
    enum { KEY_LABEL_FIRST = 5289, KEY_LABEL_AMOUNT = 8 };
    // The skill quick bar's cells (the last one the XP cell) and the item bar's.
    enum { QUICK_SLOT_AMOUNT = 9, ITEM_SLOT_AMOUNT = 4 };
    // The quick bars' settings texts on the game server.
    enum { SETTING_ITEM_BAR = 1, SETTING_SKILL_BAR = 2 };

    explicit CDlgMain(CJxBaseWindow* pParent = nullptr);
    ~CDlgMain() override;

private:
    int m_aPanelKind[PANEL_SLOT_AMOUNT] = {-1, -1, -1};
    BOOL m_bInitialised = FALSE;
    int m_nMode = 0;
    int m_nButtonSelect = -1;
    // Set while a skill cell's cool-down runs (cells 0 to 7).
    int m_aCoolingMark[KEY_LABEL_AMOUNT] = {};

public:
    // The chat bar's view-equipment step: the pick mode asked for (109 (1)),
    // every registered window hidden but the kept ones.
    void HideAllWindows();
    // --- the window -----------------------------------------------------------
    // Registers the members with the GUI manager that made the panel, wires
    // their pages and shows the bars of the game screen.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Prepares the two quick-bar grids and the experience bars.
    void PreSetParam() override;
    void MessageMap() override;
    // Shown: the window region is rebuilt; hidden: the transformed skill goes
    // back and the parked creature skills are dropped.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The experience bar: a press posts 115, crossing it posts 14 (7) and 12 (0).
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnMouseMove(UINT nFlags, POINT pt) override;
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
    // The quiz indicator of the letter quiz (the quiz window's counter was running).
    void SetQuizIndicator(BOOL bOn) { m_bQuizIndicator = bOn; }
    BOOL m_bQuizIndicator = FALSE;
    // The quiz window's state value and the storage prompt's text.
    // Both are kept as given for their readers.
    void SetQuizWindowValue(int nValue) { m_nQuizWindowValue = nValue; }
    int m_nQuizWindowValue = 0;
    void SetStoragePrompt(const char* pszText) { m_strStoragePrompt = pszText ? pszText : ""; }
    std::string m_strStoragePrompt;

    // --- what the main window's commands ask of the panel ---------------------------
    // The "PKamerce" effect on the panel's effects (once) or off.
    void ShowPkEffect(BOOL bOn) { m_bPkEffect = bOn; }
    BOOL m_bPkEffect = FALSE;
    // "newbirth" on the panel's hover button, once.
    void ShowNewbirthEffect() { m_bNewbirthEffect = TRUE; }
    BOOL m_bNewbirthEffect = FALSE;

    // The chat partner window was toggled away when trade opened.
    BOOL m_bChaterWasOpen = FALSE;
    // When the hero's XP value was last seen at 0 (0 none).
    DWORD m_dwXpEndTime = 0;
    // The corps member the member windows show.
    DWORD GetCorpsMemberId() const { return m_idCorpsMember; }
    DWORD m_idCorpsMember = 0;
    // The panel's displays the commands refresh: the PK buttons, and the
    // count of online tutor relations (the tutor and the online students)
    // with the tutor corner that shows the tutor online (1093).
    void RefreshPkButtons() { UpdatePkModeButton(); }
    void RefreshOnlineTutors();
    int GetOnlineTutorRelations() const { return m_nOnlineTutorRelations; }
    int m_nOnlineTutorRelations = 0;
    // The hover button's animations.
    void StartHoverAnimation(const char* pszName, int, int) { m_strHoverAnimation = pszName ? pszName : ""; }
    BOOL IsHoverAnimationRunning(const char* pszName) const {
        return pszName && m_strHoverAnimation == pszName;
    }
    std::string m_strHoverAnimation;
    // The XP image's window effect, the experience bar's refresh, the
    // creature's cooled-down quick slot ("cooldowned"), the sound flag, the
    // remembered creature and a value of the corps lists.
    void PlayXpImageEffect(const char* pszName) { m_strXpImageEffect = pszName ? pszName : ""; }
    std::string m_strXpImageEffect;
    void RefreshExpBar(int nMode) { m_nExpBarMode = nMode, ++m_nExpBarRefreshes; }
    int m_nExpBarMode = 0;
    int m_nExpBarRefreshes = 0;
    void MarkCooledSlot(DWORD idCreature, int nCoolDown) { m_idCooledCreature = idCreature, m_nCooledTime = nCoolDown; }
    DWORD m_idCooledCreature = 0;
    int m_nCooledTime = 0;
    BOOL m_bSoundFlag = FALSE;
    DWORD m_idRememberedCreature = 0;
    int m_nCorpsListValue = 0;
    void ApplyOptionControls();
    // The three option controls' states.
    BOOL m_bOption[3] = {};
    // The window the panel keeps as its side window (null none).
    CKvDialog* GetSideWindow() const { return m_pSideWindow; }
    CKvDialog* m_pSideWindow = nullptr;

    // --- panel slots (DlgMainSlots.cpp) --------------------------------------------
    // The kind of window in a slot, -1 when empty.
    int GetPanelKind(int nSlot) const;
    void SetPanelKind(int nSlot, int nKind);
    // 0 closes slot 0, 2 (or 10) slot 1 and 1 slot 2, 3 the team panel's
    // expanded view, the bag and the text input; nothing before OnInitDialog.
    void ClosePanel(int nWhich);
    // Slot 2's window goes and the friend share ranking takes the slot.
    void PrepareShareRank();
    // TRUE while one of the three binding lists is shown; the main bar and
    // many commands refuse then.
    BOOL IsModalShown();
    // FALSE while Shift is held under the Shift guard (the guarded actions wait).
    BOOL PassesShiftGuard();

    // --- main-bar toggles (DlgMainSlots.cpp) ---------------------------------------
    // Each opens its panel when it is hidden and closes it when it is shown,
    // behind the lock mode, the binding lists and the Shift guard.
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
    void OnBtnVip();
    // The item mall and the item bag's page, as the hot keys toggle them.
    void ToggleItemMall();
    void ToggleBagPage();
    // The hover button of a main-bar id (s_aMainButtonId); null for another id.
    CKvHoverButton* GetMainButton(int nId);
    // The value the creature button hands on (command 1195) when it opens the
    // creature panel; 0 none.
    void SetPendingPetData(int nValue) { m_nPendingPet = nValue; }
    int GetPendingPetData() const { return m_nPendingPet; }
    int m_nPendingPet = 0;
    // The creature button stops flashing once the panel was opened at level 20.
    BOOL m_bPetFlashDone = FALSE;
    // The chat partners' answer the trade and view-equipment buttons keep (1: it was 0).
    BOOL m_bChatPartnerClicked = FALSE;

    // --- buttons, tips and badges (DlgMainButtons.cpp) -------------------------------
    void OnBtnHideAll();
    void OnBtnPkMode();
    void OnBtnBattlePower();
    void OnBtnTutor();
    // The PK-mode button's picture for the hero's PK mode, and its tip (0 to 4).
    void UpdatePkModeButton();
    // The tutor corner: the online tutor's label and battle power, else empty.
    void RefreshTutorTexts();
    void SetPkButtonTip(int nIndex);
    // A screen-size switch: the creature bar takes the layout's slot amount
    // (3 for the 800 x 600 layout 1, else 4).
    void SetScreenMode(int nMode);
    // A hint by its id for the panel's hint window (command 4115).
    // The id is kept for the hint window to read.
    void ShowHint(DWORD idHint) { m_idHint = idHint; }
    DWORD GetHint() const { return m_idHint; }
    DWORD m_idHint = 0;
    // The main-bar tips from the hot keys: key number - 1, or 99 for all.
    void RefreshButtonTips(int nIndex);
    // The item button's "PKamerce" badge: a text starts it, none stops it.
    void SetPkBadge(const char* pszText);
    BOOL IsPkBadgeRunning() const { return m_bPkBadge; }
    void DrawPkBadge();
    void DrawContributionBadge();
    void PlayLotteryEnd();
    // 0 adds "newadd_att" to the team button, 1 removes it.
    void SetTeamBadge(int nMode);
    void ShowTaskBadge();
    void HideTaskBadge();
    void ShowPetBadge();
    void HidePetBadge();
    void OnTutorExp();
    void OnAuctionBid();
    void ShowExpPercent();
    // Skill 9024 becomes 90240 while the hero is transformed (or back with
    // force), 90240 becomes 9024; one cell a call.
    void SwapTransformSkill(BOOL bForce);
    void FocusChatInput();

    // The game start records seven control places (y less 20) and the bar
    // rectangle, in main-window client pixels.
    enum { LAID_OUT_CTRL_AMOUNT = 7 };
    POINT m_aCtrlPos[LAID_OUT_CTRL_AMOUNT] = {};
    RECT m_rcBar{0, 0, 0, 0};
    // The experience bar's hot rectangle relative to the panel (10 px taller
    // than the bar); set by OnInitDialog. The cursor is over it while set.
    RECT m_rcExpBar{0, 0, 0, 0};
    BOOL m_bExpBarHover = FALSE;

    // Frees the skill-bar records, empties the skill grid and hides the key labels.
    void ClearQueuedItems();

    // --- quick bars (DlgMainQuickBars.cpp) ----------------------------------------
    // The skill bar's and the item bar's settings texts: built and sent when
    // they changed; both, item bar first.
    void SaveHotkeyString();
    void SaveHotkeyString2();
    void SaveHotkeyBars();
    // A drop changed the skill bar (both bars are saved) or the item bar.
    void SetQuickBarDirty() { m_bSaveBothBars = TRUE; }
    void SetItemBarDirty() { m_bSaveItemBar = TRUE; }
    // Once a frame: a changed bar is saved at most once in five minutes.
    void ProcessSaveHotkey();
    // The last text of a bar the server has (1 the item bar, else the skill bar).
    void SetHotkeyCache(const char* pszText, int nIndex);
    const char* GetHotkeyCache(int nIndex) const { return m_szHotkeyCache[nIndex == SETTING_ITEM_BAR ? 1 : 0]; }
    // Rebuilds both bars from the server's texts.
    void LoadHotkeyString();
    BOOL m_bSaveBothBars = FALSE;
    BOOL m_bSaveItemBar = FALSE;
    DWORD m_dwLastHotkeySave = 0;

    // The key labels F1 to F8 under cells 0 to 7 (other cells have none);
    // showing or hiding one clears the cell's cooling mark.
    void ShowKeyLabel(int nCell);
    void HideKeyLabel(int nCell);
    void HideAllKeyLabels();
    BOOL IsKeyLabelShown(int nCell) const;
    BOOL IsCoolingMarked(int nCell) const { return nCell >= 0 && nCell < KEY_LABEL_AMOUNT && m_aCoolingMark[nCell]; }
    // Starts (or stops, when none runs) the cool-down animation of the cells holding id.
    void RefreshCoolDown(DWORD id, BOOL bWithProgress);
    // Seconds left of id's cool-down, -1 when none runs (the cell tip asks).
    int GetRemainingCoolDown(DWORD id);
    // The entry of a cell, or null.
    HotkeyInfo* FindQuickEntryBySlot(int nCell);
    // FALSE when the first creature-skill entry of id belongs to another
    // creature than the creature panel shows.
    BOOL IsSkillOwnerCurrent(DWORD id);
    // The cursor lies over the skill quick bar.
    BOOL IsCursorOnBar();
    // A recalled creature's skills leave the bar and wait by creature;
    // calling it out again brings them back.
    void ParkCreatureSkill(DWORD idMagicType, DWORD idOwner);
    void ParkCurrentCreatureSkills();
    void ParkSkill(const HotkeyInfo& copy);
    void RestoreParkedSkills(DWORD idOwner);
    void ClearParkedSkills();
    const std::vector<HotkeyInfo>* GetParkedSkills(DWORD idOwner) const;

    // The skill bar's entries in the order they were made.
    std::vector<HotkeyInfo> m_vecQuickSlot;
    // The entry cell 8 held before an XP skill took it.
    HotkeyInfo m_saveSlot;
    // An XP skill sits in cell 8 (the placed flag).
    BOOL m_bRestoreQuickSlot = FALSE;

    // --- window region, quick-bar tips, placement mark (DlgMainWindow.cpp) -------
    void UpdateWindowRgn();
    // Grid 1874's tip: 8 the XP cell's text, 0 to 7 the cells' text, else cleared.
    void SetQuickBarTip2(int nValue);
    // Grid 1873's tip: 0 to 3 its text, else cleared.
    void SetQuickBarTip1(int nValue);
    BOOL IsQuickBarTip2Shown() const { return m_bQuickTip2; }
    // Where the first entry of id is: the slot (0 to 7 for the normal cells,
    // or the XP cell with bLast), or other = 1 for an entry of the other part.
    BOOL FindQuickEntry(int* pOther, int* pSlot, DWORD id, BOOL bLast);
    // The placement mark of a mine magic (the key of its quick-bar entry).
    void SetMineMark(BOOL bOn, int nMagic);
    void ShowMineMark();
    // A left click places the mine (TRUE), a right click cancels; the
    // operation mode then returns to 1000.
    void OnMineClick(BOOL bPlace);
    BOOL CanPlaceMine(POINT ptCell, BOOL bReport);
    BOOL m_bMineMark = FALSE;
    int m_nMineMagic = 0;
    BOOL m_bQuickTip2 = FALSE;
    CGameEffectSet m_effMineMark;

    // --- openers (DlgMainOpeners.cpp) ------------------------------------------------
    // Each closes the slots of its panel, records its kind and opens it with
    // its arguments; a shown panel is left as it is unless said otherwise.
    void OpenChatContacts();
    void OpenChangeCoat();
    void OpenNpcShop(int nMode, int nShopId);
    void ShowRebornMain();
    int ShowBattlePowerDetail(BOOL bShow, int nId);
    void ShowBattlePowerOther(BOOL bShow, int nId);
    void OpenBuyRequestInfo();
    void OpenBuyRequestInfo2(int nIndex);
    void RefreshBuyRequestInfo(int nIndex);
    void OpenBestionSale();
    // The creature panel on a page (4 the appraisal); shown on that page it
    // hides, unless forced.
    void OpenBestionPage(int nPage, BOOL bForce);
    void OpenVipLevel(int nValue);
    int OpenTotemRegister(int nId);
    void OpenBestionBuyKind();
    // The egg keeper's batch hatching store of that capacity.
    int OpenBatchHatch(int nCapacity);
    void OpenBetOdds(int nArg);
    void OpenBuyRequestEdit(int nArg);
    void OpenBestionBuyPlatform();
    // The sell confirmation of an offer for the item (nothing for id 0).
    void OpenBestionSellConfirm(DWORD idItem);
    void OpenBestionBuyPublish(int nValue);
    void OpenPigeonQueue();
    void OpenAffinityReshape();
    // 1 beside the friend panel, 2 beside the character frame; else hidden.
    void ShowTutorBlessing(int nWhere);
    void OpenExpBallUse(const char* pszData, int nArg);
    void OpenExpCrystal();
    void OpenDepot(int nArg);
    void SubmitChatInput();
    void ShowDiceBet(BOOL bShow);
    BOOL ShowBestionMain(int nMode, BOOL bForce);
    void OpenPlayerTaskList(int nType);
    void OpenPlayerTaskSet();
    void OpenTaskItemPick(int nValue);
    void OpenTutorBoard();
    void OpenTutorBoardPublish();
    void OpenFamilyNotice(int nMode);
    void OpenTutorBoardMine();
    void OpenBestionFace(int nId, int nCode);
    void OpenBestionData(int nId, BOOL bFlag);
    void OpenBestionEvolve(int nValue, int nSecond);
    void OpenBestionRebuild(int nArg);
    void OpenBestionCalcine(int nArg);
    void OpenBestionRankQuery(int nIndex, int nPackage);
    void OpenBestionRevive(int nMode);
    void OpenItemAmount(int nValue);
    void OpenAuctionDepot(int nId, int nValue);
    // Command 1087: the item confirm in a mode (0: window number 28, 1: the server).
    void OpenItemConfirm(int nMode);
    void OnBtnAttribute();
    void OpenChangeHair(int idNpc);
    void OpenSpecialRepair(int nArg);
    void OpenMarketRepair(int nValue);
    void OpenBestionStarQuery(int nId);
    void OpenBestionQuality(const char* pszData);
    void ShowBestionMainMode2(DWORD idItem);
    void OpenEcoTimeBuy(int nTrained, int nOffered, int nFlag);
    void OpenSetupPage();
    void OpenSetupChatPage(const char* pszText);
    void OpenInvestDeposit(unsigned uType);
    void OpenDepotPayChoice(unsigned uType);
    void OpenStallInvest();
    void OpenNobleDonate();
    void OpenBuyFaceHair();
    void OpenNobleDonateList();
    void OpenStallOccupy();
    void OpenMagicStoneDeduct(int nValue);
    void OpenBestionObjectTip();
    void OpenAwardClaim();
    void OpenPigeonQueue2(BYTE ucValue, int nTab);
    void OpenPigeonQueue3();
    void OpenTalentTable(int nArg);
    // Marks the creature-talent cells of a skill whose creature cooled it.
    void MarkCooledCreatureSkill(DWORD idCreature, DWORD idMagicType);
    void TogglePathPanel();
    void ToggleBoothTargetList();
    // The booth advertisement bar, asking for the next booth (command 893).
    void OpenBoothAdBar();
    int OpenBestionView(int nId, int nCode);
    void OpenBestionSelect(int nArg);
    void OpenOccupyChallenge(int nMode, int nValue);
    void OpenOptions();
    void OpenNewsList();
    void OpenBoothSalesRecord(int nMode);
    void OpenTotemWithPet();
    void ShowGetMagicStone();
    void SetShareRankKind();
    void OpenNamePageList(unsigned uType);
    // Where the talent cool-down strip of a creature goes: the poster
    // allocates the record with new, the panel frees it.
    struct TalentCooldownPlace {
        DWORD idCreature;
        DWORD nRow;
    };
    void PlaceTalentCooldown(const TalentCooldownPlace* pPlace);
    // Command 230's record travels as a registry handle: Post registers it and
    // posts the command, Take reads it back and frees the handle (FALSE for an
    // unknown handle).
    static BOOL PostTalentCooldownPlace(const TalentCooldownPlace& place);
    static BOOL TakeTalentCooldownPlace(DWORD dwHandle, TalentCooldownPlace* pPlace);
    void RequestTradeWith(OBJID idRole);

    // --- side panels (DlgMainSidePanels.cpp) ---------------------------------------
    void OpenAlchemyRefine();
    // 0 improve, 1 compose, 2 level-up, any other value smelting in that mode.
    void OpenEquipCraft(int nType);
    void OpenInlayChoice();
    void OpenGemInlay();
    // The two-sided depot view while the hero is linked with a partner.
    void OpenLinkedDepot();
    void HideLinkedDepotPanels();
    void ShowLinkedItemSide(int nSide);
    // The creature bag (0: the creature main panel, the depot hidden) or the
    // egg bag (1: the egg depot hidden); the depot of a window (0 creatures,
    // 1 eggs) and kind (1 to 5, 6 the VIP depot), opened from the depot id of
    // the kind and placed at texts 300050 and 300051.
    void ShowBag(int nSide);
    void OpenDepot(int nWindow, int nKind);
    void OpenLinkedItemSide(int nSide, int nPage);
    void CloseLinkedDepotIfIdle();
    // The depot id of the shown creature (0) or egg (1) depot, 0 while the bag shows.
    int GetOpenDepotId(int nSide);
    void CloseLinkedDepot();
    void OpenBindingLists();
    void LayoutBindingLists();
    // Hides the side panels of the item bag and the creature panel; the
    // slots stay as they are.
    void HideSidePanels();
    // Hides the booth and trade side panels.
    void HideBoothPanels();
    // The creature evolution panel.
    void HideEvolutionPanel();
    // The auction bid panel for an id: shown it hides, else it opens.
    void ToggleAuctionBid(int nId);
    // Opens the creature panel through its button when it is closed.
    void OpenCreaturePanel(BOOL bWhenDisabled, CJxBaseWindow* pCompanion);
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
    // The booth panels a click opens: 1 the owner's (shop ownership), 0 the buyer's (purchase).
    void ShowShopPanel(BOOL bOwnership);
    void FillBuyRequestInfo2(int nIndex);
    // The slot whose ground magic is being aimed (operate mode 48).
    void SetGroundMark(DWORD dwKey) { m_dwGroundMarkKey = dwKey; }
    DWORD m_dwGroundMarkKey = 0;
    // The XP bar: shown, on its second page, and busy.
    BOOL m_bXpBarShown = FALSE;
    BOOL m_bXpBarSecondPage = FALSE;
    BOOL m_bXpBarBusy = FALSE;
    // The XP bar's place in main-window client pixels.
    RECT m_rcXpBar{0, 0, 0, 0};
    // The hot keys' toggles: the chat line object's switch and the chat bar.
    void ToggleChatLines();
    void ToggleChatBar();
    // The message-notice rectangle and the chat area, in main-window client pixels.
    RECT m_rcMessageNotice{0, 0, 0, 0};
    RECT m_rcChatArea{0, 0, 0, 0};
    // Ends the state of operate mode 48: the ground mark goes.
    void EndMode48State() { m_dwGroundMarkKey = 0; }
    // The select state of the main panel's mode-18 button.
    void SetButtonSelect(int nState) { m_nButtonSelect = nState; }
    int GetButtonSelect() const { return m_nButtonSelect; }
    // The main quick bar's drag flag.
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

    // --- the panel's drawing (DlgMainShow.cpp) -------------------------------------
    // The panel, the message icon, the battle power, the experience bars,
    // the usable skill cells, the XP gauge, the creature button's reminders
    // and the tips of the PK-mode and battle-power buttons.
    BOOL Show() override;
    void RefreshSkillBarUsable();
    // The effect holder that follows the mouse.
    void ShowMouseEffect();
    CGameEffectSet m_effMouse;
    // The message icon's blink and its last toggle.
    BYTE m_ucMessageBlink = 0;
    DWORD m_dwMessageToggle = 0;
    // The creature button: its pulse while the hatching or creature panel
    // is shown, and the flash other handlers ask for.
    BYTE m_ucPetPulse = 0;
    DWORD m_dwPetPulseStart = 0;
    BYTE m_ucPetFlash = 0;

    // --- battle power and experience text (DlgMainPower.cpp) -----------------------
    void DrawBattlePowerDigits(int nValue);
    void StartPowerChange(BOOL bUp, int nAmount);
    void PlacePowerChange();
    // 0 asks for the text, 1 is a click on the experience bar: a press on
    // the bar toggles the text before the usual translation.
    void ToggleExpText(int nMode);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ShowExpGain();
    void UpdateExpText();
    int m_nLastPower = 0;
    DWORD m_dwPowerChangeStart = 0;
    int m_nPowerChangeDigits = 0;
    enum { POWER_DIGIT_HOLDERS = 4 };
    CGameEffectSet m_effPowerMain;
    CGameEffectSet m_effPowerSign;
    CGameEffectSet m_effPowerDigit[POWER_DIGIT_HOLDERS];
    BOOL m_bExpTextWanted = FALSE;
    BOOL m_bExpTextRefresh = FALSE;
    DWORD m_dwExpTextShown = 0;
    DWORD m_dwExpTextAsked = 0;

    // --- the XP gauge and the XP cell (DlgMainXp.cpp) --------------------------------
    void UpdateXpGauge();
    void SetXpGaugeMode(DWORD dwStartTick, int nMode);
    // Removes the gauge's animations, back to mode 0.
    void ResetXpGauge();
    void PlayXpBurst(BOOL bErupt);
    void SetXpState(int nValue) { m_nXpState = nValue; }
    int GetXpState() const { return m_nXpState; }
    // The XP skill offered by the server takes cell 8 until it is cast or
    // cancelled; the earlier occupant comes back.
    BOOL PutXpSkill(const HotkeyInfo* pEntry);
    BOOL PutXpSkillById(DWORD idSkill);
    BOOL RestoreQuickSlot(BOOL bClearUsed);
    BOOL UseXpSkill(OBJID idTarget);
    // The chosen XP skill goes to the hero and the XP bar, the gauge erupts.
    void StartXpSkill(DWORD idType);
    // The XP skill bar at the bottom right of the screen.
    void ShowXpBar();
    void UpdateXpBarExtras();
    void HideXpBarExtras();
    int m_nXpGaugeMode = 0;
    DWORD m_dwXpGaugeStart = 0;
    int m_nXpLastStage = -1;
    std::string m_strXpStageAni;
    int m_nXpState = 0;
    BOOL m_bXpSlotSaved = FALSE;
    BOOL m_bXpSlotUsed = FALSE;

    // --- pick-up icons (DlgMainPickUp.cpp) -----------------------------------------------
    // The gained money or item drops into the bag button, a gained creature
    // item into the creature button.
    void ShowPickUpIcons();

    // --- the character's settings file (DlgMainSettings.cpp) ----------------------------
    void LoadChatRecord(const char* pszPath);
    void CreateDefaultRecord();
    // Once a stay in the game; StartGame lets the next stay save again.
    void SaveChatRecord();
    void ClearChatRecordSaved() { m_bChatRecordSaved = FALSE; }
    BOOL ShouldPopToday();
    void SetNotPopToday(BOOL bOff);
    const char* GetRecordPath() const { return m_szRecordPath; }
    BOOL m_bShowTyroHelp = FALSE;
    // Set while the XP skill is held for a beginner step; an aborted task clears it.
    BOOL m_bXpSkillHold = FALSE;
    char m_szRecordPath[128] = {};
    BOOL m_bChatRecordSaved = FALSE;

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
    // The skill quick bar (control 1874, grid code 84) and the item quick bar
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
    DWORD m_idReservedSkill = 0;
    BOOL m_bQuickBarDrag = FALSE;
    // The two quick bars' texts as the game server keeps them: [0] the skill
    // bar's, [1] the item bar's.
    enum { HOTKEY_CACHE_SIZE = 512 };
    char m_szHotkeyCache[2][HOTKEY_CACHE_SIZE] = {};
    // Parked creature skills and whether their creature was in the hero's
    // creature list when they left, by creature item id.
    std::map<DWORD, std::vector<HotkeyInfo>> m_mapParkedSkill;
    std::map<DWORD, BOOL> m_mapParkedMark;
    // The panel's window region (its own rectangle, the PK-mode and
    // battle-power buttons').
    std::vector<RECT> m_rgnWindow;
    // The badges of the bar's buttons.
    CGameEffectSet m_effPkBadge;
    BOOL m_bPkBadge = FALSE;
    CGameEffectSet m_effContribution;
    CGameEffectSet m_effLottery;
    CGameEffectSet m_effBoothLetter;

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
    // The three guards of the main-bar toggles: the lock mode (text 130006),
    // a shown binding list (text 161466) and Shift under the Shift guard.
    BOOL PassesLockGuard();
    BOOL PassesModalGuard();
    BOOL PassesToggleGuards() { return PassesLockGuard() && PassesModalGuard() && PassesShiftGuard(); }
    // Every window hidden but the team (the trade and view-equipment buttons),
    // the trade button's checked state inverted.
    void HideAllButTeam();
    // What a main-bar panel does as it opens: help tips hidden, 168 and 695 posted.
    void AnnouncePanelOpen();
    void CheckMainButton(int nId, int nChecked);
    // Shows the role frame on a page (0 equipment, 1 details, 2 skills).
    void SwitchRoleFramePage(int nPage);
    // Makes a page the role frame's current one and presses its button.
    void SetRoleFramePage(int nPage);
    // The three slots' closing tables.
    void CloseSlot0Kind(int nKind);
    void CloseSlot1Kind(int nKind);
    void CloseSlot2Kind(int nKind);
    // Places an entry on the skill grid and shows its key label.
    void PlaceQuickEntry(const HotkeyInfo& entry, int nCellKind);
};

// The main window's main panel; without a main window, one of the process's own.
CDlgMain& GetDlgMain();
// The main window makes its panel current for as long as it lives.
void SetCurrentDlgMain(CDlgMain* pPanel);
