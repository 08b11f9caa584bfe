// The bestion main window (dialog 299): the bestions of one item source
// (the hero's own, a viewed player's, a shop purchase list, a trade
// partner's) four rows a page, a selected bestion and three views of it (the
// list, its skills, its details), the marks other windows ask for, and the
// buttons that act on a bestion.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gui/DlgCompareTabs.h"
#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/GameEffectSet.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/creatures/DlgBestionBrood.h"
#include "ui/creatures/DlgBestionSkill.h"
#include "ui/creatures/DlgBestionMenu.h"

class CItem;

class CDlgBestionMain : public CKvDialog {
public:
    enum { IDD = 299, ROWS = 4, WM_REQUEST_RENAME = 1125 };
    enum { VIEW_LIST = 0, VIEW_SKILL = 1, VIEW_DETAIL = 2 };
    enum { MARK_NONE = 0, MARK_TRADE = 1, MARK_DEPOSIT = 2, MARK_COMPARE = 3 };
    enum {
        IDC_CLOSE = 1180,
        IDC_LIST = 1527,
        IDC_DETAIL = 1528,
        IDC_SKILL = 1525,
        IDC_ALBUM = 1529,
        IDC_COUNSELLOR = 3110,
        IDC_DISCARD = 1526,
        IDC_PAGE_PREV = 2373,
        IDC_PAGE_NEXT = 2372,
        IDC_PAGE_TEXT = 2332,
        IDC_PREV = 1777,
        IDC_NEXT = 1778,
        IDC_POSITION = 2333,
        IDC_GRID = 1860,
        IDC_EVOLVE_ALL = 1530,
        IDC_COVER = 1780,
        IDC_TITLE = 1540,
        IDC_SECOND_EVOLVE = 3111,
        FORGET_AMOUNT = 5
    };
    // Control ids of the per-row groups, rows 1 to 4.
    static const int s_idHead[ROWS], s_idName[ROWS], s_idLevel[ROWS], s_idStarText[ROWS], s_idIdentity[ROWS],
        s_idReborn[ROWS], s_idIntimacy[ROWS], s_idRowBg[ROWS], s_idHoverBg[ROWS], s_idSelLight[ROWS],
        s_idCallOut[ROWS], s_idJoin[ROWS], s_idRide[ROWS], s_idEvolve[ROWS], s_idRename[ROWS], s_idCrown[ROWS],
        s_idCrystal[ROWS], s_idPurchase[ROWS], s_idGift[ROWS], s_idSuspicious[ROWS], s_idCompare[ROWS],
        s_idDeposit[ROWS], s_idTrade[ROWS], s_idDepot[ROWS], s_idTotem[ROWS], s_idNative[ROWS], s_idWild[ROWS],
        s_idNativePartner[ROWS], s_idElixir[ROWS], s_idCounsellorRow[ROWS], s_idForget[FORGET_AMOUNT];

    CDlgBestionMain() : CKvDialog(IDD) {}

    // --- list, pages and selection ---------------------------------------------
    // Selects the bestion at an index of the source (an index without one
    // falls back to 0) and lays out the current view; nothing while hidden.
    void SelectBestion(int nIndex);
    // Changes the item source; coming back to the own bestions selects the
    // hero's tab of the compare tabs (command 866 with -1).
    void SetSource(int nSource);
    int GetSource() const { return m_nSource; }
    // Rebuilds the rows of the current page.
    void RefreshList();
    // Shows a page (out of range: page 0).
    void SetPage(int nPage);
    // Back to the list view's buttons on a page (beginner events as the
    // list button gives them).
    void ResetPage(int nPage);
    void ResetSelection() { m_nSelIndex = 0; }
    // Selection and page of the own bestion with that item id, not redrawn.
    void SelectById(DWORD idItem);
    // Back to the list view on the bestion's page, marked for ten seconds.
    void HighlightBestion(DWORD idItem);
    // The tutorial's hint texts on a bestion's head, and their removal.
    void PointAtBestion(DWORD idItem);
    void ClearBestionHints();
    // The selected bestion of the current source, or null.
    CItem* GetSelectedItem();
    DWORD GetSelectedItemId();
    BOOL IsDetailView() const { return m_ucView == VIEW_DETAIL; }
    // Presses the button of a view (VIEW_LIST, VIEW_SKILL, VIEW_DETAIL);
    // another value does nothing.
    void SelectView(int nView);
    int GetView() const { return m_ucView; }
    DWORD GetPickedHeadId() const { return m_idSelHead; }
    DWORD GetRowBestionId(int nRow) const;
    void SetDepositMarks(BOOL bOn);
    void SetTradeMarks(BOOL bOn);
    void SetCompareMarks(BOOL bOn);
    BOOL IsTradeMarks() const { return m_bTradeMarks; }
    int GetMarkKind() const { return m_nMarkKind; }
    void SetNewArrival(BOOL bFlag) { m_bNewArrival = bFlag ? 1 : 0; }
    void SetTradeSelfMarks(BOOL bFlag) { m_bTradeSelfMarks = bFlag; }
    void SetNoCounsellorFlash(BOOL bFlag) { m_bNoCounsellorFlash = bFlag; }
    void SetSnatchAnimation(BOOL bFlag) { m_bSnatchAnim = bFlag; }
    void SetTutorialFlag(BOOL bFlag) { m_bTutorial = bFlag; }
    BOOL IsSnatchAnimation() const { return m_bSnatchAnim; }
    BOOL IsTutorialFlag() const { return m_bTutorial; }
    // The first row whose join (part) button shows: its centre, TRUE.
    BOOL FindJoinButton(POINT* pt);
    BOOL FindPartButton(POINT* pt);
    void ShowJoinHint(BOOL bOn);
    void ShowPartHint(BOOL bOn);
    BOOL IsForgetButtonHovered() const;

    // --- actions on a bestion ---------------------------------------------------------
    void CallOutOrRecall(int nRow);
    void ToggleJoin(int nRow);
    void RideOrDismount(DWORD idItem);
    void EvolveRow(int nRow);
    // An own bestion (package index) that may take its first evolution.
    BOOL CanEvolve(int nIndex);
    // The rename box for the selected bestion.
    void RequestRename();
    void ShowRenameNotice();
    // Renames the selected bestion, or the one of a non-zero item id.
    void RenameSelected(const char* pszText, DWORD idItem = 0);
    void OnBtnDiscard();
    void ForgetSkill(int nCell);
    void OnCrown(int nRow);
    void OnPurchaseMark(int nRow);
    void OnDepotButton(int nRow);
    void OnCompare(int nRow);
    void RequestTotemRegister(int nRow);
    // --- drawing ---------------------------------------------------------------------
    BOOL Show() override;
    // The background of a page: "PetMainBG3" on page index 2.
    static const char* BackgroundPicture(int nPage);
    // The rows' pictures: the background (gold for a star bestion), the
    // hover frame and the selection light. They are titles of this window's
    // own, sized to its 420 x 96 rows; the depot and the tag strip draw
    // smaller rows.
    static const char* RowPicture(const CItem& item);
    static const char* const s_szRowCommon;
    static const char* const s_szRowGold;
    static const char* const s_szRowHover;
    static const char* const s_szRowSelect;
    // The caption a row's call-out, join or ride button carries with the
    // given picture ("" for another picture).
    static const char* StateCaption(const char* pszPicture);
    // The shade of a cooling skill cell (alpha in the top byte); 0 when ready.
    static DWORD CoolDownShade(DWORD dwNow, DWORD dwUsed, DWORD dwCoolDown);
    // The star tip: the star text, the whole stars large, the last three
    // digits small, and its box.
    struct StarLine {
        std::string strText, strLarge, strSmall;
        int nBoxWidth = 0, nBoxHeight = 0;
    };
    static StarLine BuildStarLine(const char* pszStarText, int nStarScore);
    // The counsellor button flashes: source 0, not switched off, a hero of
    // level 20 or more and an open counsellor position without a counsellor.
    BOOL WantsCounsellorFlash() const;
    BOOL IsCounsellorFlashing() { return m_objEffects.Test("counsellor_flash") != 0; }

    // --- evolving all and feeding ----------------------------------------------------
    // Shows button 1530 with two or more candidates of one evolution.
    void UpdateEvolveAllButton();
    int GetEvolveKind() const { return m_ucEvolveKind; }
    // Fills the second evolution's candidates: TRUE for two or more.
    BOOL CollectSecondEvolveCandidates();
    const std::vector<DWORD>& GetSecondEvolveCandidates() const { return m_vecEvolve2; }
    // Evolves the candidates of the current kind one after the other, with
    // the summoned and joined bestions put away and restored at the end.
    void StartEvolveAll();
    BOOL IsBatchRunning() const { return m_bBatchRunning; }
    // Feeding: of a row's own bestion (its crystal button) or of any bestion
    // item (also the rebirth windows); the feed item is chosen and offered.
    void FeedFromRow(int nRow);
    void FeedBestion(const CItem& item);
    // The confirmed feed of a kind (1-8): sent once the bestion is out.
    void FeedAction(int nKind);
    // The level rules of feeding, with their chat lines: TRUE may feed.
    BOOL CheckFeedLevel();
    // 6 once the paid feed has been offered, 0 before.
    int GetFeedConfirmKind() const { return m_nFeedConfirmKind; }
    int m_nFeedConfirmKind = 0;
    // The bestion being fed and the chosen feed item.
    DWORD m_idFeedBestion = 0;
    DWORD m_idFeedItem = 0;
    int GetPendingFeed() const { return m_nPendingFeed; }
    // 1 or 2: the evolution a bestion may take now; 0 none.
    static int EvolveKindOf(const CItem& item);


    // --- what the rows show, read back by the gallery and the tests -----------------
    int GetPage() const { return m_nPage; }
    int GetPageCount() const { return m_nPageCount; }
    int GetSelIndex() const { return m_nSelIndex; }
    CKvImage& Head(int nRow) { return m_imgHead[Row(nRow)]; }
    CKvImage& Intimacy(int nRow) { return m_imgIntimacy[Row(nRow)]; }
    CKvImage& RowBackground(int nRow) { return m_imgRowBg[Row(nRow)]; }
    CKvImage& SelectionLight(int nRow) { return m_imgSelLight[Row(nRow)]; }
    CKvStatic& NameText(int nRow) { return m_staName[Row(nRow)]; }
    CKvStatic& IdentityText(int nRow) { return m_staIdentity[Row(nRow)]; }
    CKvButton& CompareMark(int nRow) { return m_btnCompare[Row(nRow)]; }
    CKvButton& CallOutButton(int nRow) { return m_btnCallOut[Row(nRow)]; }
    CKvButton& JoinButton(int nRow) { return m_btnJoin[Row(nRow)]; }
    CKvButton& TotemButton(int nRow) { return m_btnTotem[Row(nRow)]; }
    CKvButton& CounsellorRowButton(int nRow) { return m_btnCounsellorRow[Row(nRow)]; }
    CKvButton& ForgetButton(int nCell) { return m_btnForget[nCell >= 0 && nCell < FORGET_AMOUNT ? nCell : 0]; }
    CKvStatic& PageText() { return m_staPage; }
    CKvStatic& PositionText() { return m_staPosition; }
    CKvGrid& SkillGrid() { return m_gridSkill; }
    BOOL IsHighlighted(DWORD idItem) const { return m_mapHighlight.count(idItem) != 0; }
    // The crown mark of a row, whose effects the ranking query sets.
    CJxBaseWindow& ListCell(int nCell) { return m_btnCrown[Row(nCell)]; }

    // --- kept for the other creature windows and commands --------------------------
    // The creature slot being dragged (-1 none).
    void ClearDragSlot() { m_nDragSlot = -1; }
    int m_nDragSlot = -1;
    // The lock item a creature lock question was asked with.
    DWORD m_idLockItem = 0;
    // The byte flag the openers clear or set to 2, and the value command 207
    // opened the window for.
    BYTE m_ucPageFlag = 0;
    DWORD m_dwShownFor = 0;
    // The creature skill chosen for the beginner task and its owner (0 none).
    DWORD GetChosenMagic() const { return m_idChosenMagic; }
    void SetChosenMagic(DWORD idMagicType) { m_idChosenMagic = idMagicType; }
    DWORD GetChosenOwner() const { return m_idChosenOwner; }
    void SetChosenOwner(DWORD idOwner) { m_idChosenOwner = idOwner; }
    DWORD m_idChosenMagic = 0;
    DWORD m_idChosenOwner = 0;
    // Counts the store page's refresh that a creature dropped on a full own
    // store asks for (CMyShellDlg::DropHeld); nothing more is asked of it.
    void RefreshStorePage() { ++m_nStorePageRefreshes; }
    int m_nStorePageRefreshes = 0;

    // The egg list's rebuild and the details' refresh of commands 350 and
    // 526; nothing more is asked of them.
    void RebuildEggList(BOOL /*bFlag*/) {}
    void RefreshDetails() {}
    // The selected bestion: an index into the source.
    int m_nSelIndex = 0;
    int m_nPage = 0;
    BOOL m_bNewArrival = 0;
    DWORD m_dwNewArrivalTime = 0;
    BOOL m_bNoCounsellorFlash = FALSE;

    CDlgBestionSkill m_dlgSkill;
    CDlgBestionBrood m_dlgBrood;
    CDlgBestionMenu m_dlgMenu;
    CDlgCompareTabs m_dlgCompareTabs;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void OnTimer(UINT_PTR id) override;
    void ShowFlyTip() override;

private:
    static int Row(int nRow) { return nRow >= 0 && nRow < ROWS ? nRow : 0; }
    // Another player's, a shop's or a trade partner's bestions.
    static bool IsOtherSource(int nSource) { return nSource == 1 || nSource == 4 || nSource == 5; }
    void ActionMessageMap();
    BOOL IsRowFilled(int nRow);
    CItem* RowPackageItem(int nRow);
    void PostForHead(int nRow, DWORD dwCmd);
    void OnBtnCounsellor();
    void OnRenameRow(int nRow);
    void UpdateCallOutButtons(int nRow, const CItem& item);
    // Sets a state button's picture and the caption that goes with it.
    static void SetStatePicture(CKvButton& button, const char* pszPicture);
    void RefreshSkillGrid();
    static BOOL InBestionGround();
    void ShadeSkillCells();
    void ShowViewControls();
    void ShowRowMarks();
    void ShowStarLine(const CItem& item, const RECT& rc);
    void ShowCounsellorFlash();
    void CollectEvolveCandidates();
    void OnBtnEvolveAll();
    const std::vector<DWORD>& BatchCandidates() const;
    DWORD CurrentCandidate() const;
    BOOL MakeRoomToCallOut();
    int CallOutForBatch(DWORD idItem);
    BOOL HasEvolved(const CItem& item) const;
    void StepBatch();
    void FinishBatch(BOOL bShow);
    BOOL EnsureCalledOut();
    BOOL SendFeed(int nKind);
    // The batch and feed timers (1-5); FALSE for another id.
    BOOL OnBatchTimer(UINT_PTR id);
    int Amount();
    CItem* ItemAt(int nIndex);
    void ResetRows();
    void ShowRowParts(BOOL bShow);
    void ShowRowParts(int nRow, BOOL bShow);
    void FillRow(int nRow, CItem& item);
    BOOL CompareMatches(DWORD idType, BOOL bOwn) const;
    void WritePageText();
    void ShowSelectionMarks();
    void RemoveSelectionMark();
    void UpdateHighlightMarks();
    void EnterListView();
    void PlaceSkillPage();
    void CheckOnly(int idButton);
    void OnPageNext();
    void OnPagePrev();
    void TurnPage(int nPage);
    void OnPrevBestion() { StepBestion(-1); }
    void OnNextBestion() { StepBestion(1); }
    void StepBestion(int nStep);
    void OnBtnList();
    void OnBtnDetail();
    void OnBtnSkill();
    void OnBtnClose();
    void OnShow();
    void OnHide();
    void KeepTakersAbove();
    void SelectRow(int nRow);
    void PickHead(int nRow);
    // The row whose control of a group is shown under the cursor, or -1;
    // bStopAtEmpty ends the search at the first row without a bestion.
    template <class T>
    int RowUnderCursor(T (&wnds)[ROWS], BOOL bStopAtEmpty) {
        for (int n = 0; n < ROWS; ++n) {
            if (bStopAtEmpty && !m_imgHead[n].HasIcon()) return -1;
            if (wnds[n].IsWindowVisible() && IsCursorInWindow(&wnds[n])) return n;
        }
        return -1;
    }
    BOOL FindButton(CKvButton* pButtons, const char* pszPicture, int& nHintRow, POINT* pt);
    void ShowHint(CKvButton* pButtons, int& nHintRow, DWORD idText, BOOL bOn);

    BYTE m_ucView = VIEW_LIST;
    int m_nSource = 0;
    int m_nSelRow = 0;
    int m_nPageCount = 0;
    DWORD m_idSelHead = 0;
    DWORD m_idViewed = 0;
    BOOL m_bDepositMarks = FALSE, m_bTradeMarks = FALSE;
    std::vector<DWORD> m_vecCompareTypes;
    int m_nMarkKind = MARK_NONE;
    std::map<DWORD, DWORD> m_mapHighlight;
    int m_nHighlightRow = 0;
    BOOL m_bTutorial = FALSE;
    int m_nJoinHintRow = -1, m_nPartHintRow = -1;
    BOOL m_abForgetHover[FORGET_AMOUNT] = {};
    BOOL m_bSnatchAnim = FALSE;
    DWORD m_dwSnatchTime = 0;
    int m_nSnatchFrame = 0;
    BOOL m_bTradeSelfMarks = FALSE;
    BOOL m_bHighlightTimer = FALSE;
    std::vector<DWORD> m_vecSkills;
    BYTE m_ucEvolveKind = 0;
    std::vector<DWORD> m_vecEvolve1, m_vecEvolve2;
    int m_nBatchIndex = 0;
    BOOL m_bBatchCalled = 1;
    BOOL m_bBatchRunning = FALSE;
    DWORD m_dwCallTime = 0, m_dwStepTime = 0;
    int m_nPendingFeed = 0;

    CKvImage m_imgHead[ROWS], m_imgIntimacy[ROWS], m_imgRowBg[ROWS], m_imgHoverBg[ROWS], m_imgSelLight[ROWS];
    CKvStatic m_staName[ROWS], m_staLevel[ROWS], m_staStarText[ROWS], m_staIdentity[ROWS], m_staReborn[ROWS],
        m_staWild[ROWS], m_staNativePartner[ROWS], m_staElixir[ROWS];
    CKvButton m_btnCallOut[ROWS], m_btnJoin[ROWS], m_btnRide[ROWS], m_btnEvolve[ROWS], m_btnRename[ROWS],
        m_btnCrown[ROWS], m_btnCrystal[ROWS], m_btnPurchase[ROWS], m_btnGift[ROWS], m_btnSuspicious[ROWS],
        m_btnCompare[ROWS], m_btnDeposit[ROWS], m_btnTrade[ROWS], m_btnDepot[ROWS], m_btnTotem[ROWS],
        m_btnNative[ROWS], m_btnCounsellorRow[ROWS];
    CKvButton m_btnClose, m_btnList, m_btnDetail, m_btnSkill, m_btnAlbum, m_btnCounsellor, m_btnDiscard, m_btnPagePrev,
        m_btnPageNext, m_btnPrev, m_btnNext, m_btnEvolveAll, m_btnCover, m_btnSecondEvolve;
    CKvButton m_btnForget[FORGET_AMOUNT];
    CKvStatic m_staPage, m_staPosition, m_staTitle;
    CKvGrid m_gridSkill;
    CGameEffectSet m_objEffects;
};

CDlgBestionMain& GetDlgBestionMain();
CDlgBestionSkill& GetDlgBestionSkill();
