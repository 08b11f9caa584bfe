// The bestion bar of the main screen (dialog 363): the hero's bestions on
// three or four slots a page, each with its icon, name, level and star
// numbers, life and experience bars and its call, join, talent and ride
// buttons; page buttons and a fold button. The slot buttons act on their
// bestion, and the bar keeps a table of the bestions called out through it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/GameEffectSet.h"

class CItem;

// The one order of the hero's bestions: the higher star score first; equal
// scores a non-zero identity number before none, two of them the smaller
// first; then the higher level, then the greater item id.
bool BestionOrderBefore(const CItem& a, const CItem& b);

// A tooltip text in lines of at most nWidth columns (a GBK pair is two and
// never parted), led by two spaces, at most nMaxLines (the last takes the
// rest); in English a line breaks at its last space.
std::vector<std::string> WrapBestionTip(const char* pszText, int nWidth, int nMaxLines, BOOL bEnglish);

class CDlgBestionBar : public CKvDialog {
public:
    enum {
        IDD = 363,
        SLOTS = 4,
        ROSTER_LIMIT = 12,
        CALL_OUT_AMOUNT = 12,
        IDC_PAGE_UP = 2035,
        IDC_PAGE_DOWN = 2036,
        IDC_FOLD = 2037
    };
    // Control ids per slot, slots 1 to 4.
    static const int s_idIcon[SLOTS], s_idCorner[SLOTS], s_idName[SLOTS], s_idLifeBar[SLOTS], s_idExpBar[SLOTS],
        s_idThirdBar[SLOTS], s_idBarFrame[SLOTS], s_idLevelBox[SLOTS], s_idStarPic[SLOTS], s_idStarBox[SLOTS],
        s_idCall[SLOTS], s_idJoin[SLOTS], s_idTalent[SLOTS], s_idJoinOrder[SLOTS], s_idRide[SLOTS],
        s_idPurchase[SLOTS], s_idElixir[SLOTS], s_idSoar[SLOTS], s_idLand[SLOTS], s_idRevive[SLOTS];

    CDlgBestionBar() : CKvDialog(IDD) {}

    // --- roster -------------------------------------------------------------
    // Adds the bestion, or removes it when the roster has it already; a
    // thirteenth id drops the first.
    void AddBestion(DWORD idItem);
    // Drops ids the hero no longer has and appends new bestion package items.
    void SyncWithPackage();
    void SortBestions();
    // Sorts, then joined bestions (by join order) and called-out ones lead.
    void GroupBestions();
    const std::vector<DWORD>& GetRoster() const { return m_vecItemId; }
    // The roster becomes the listed item ids (0 and repeats skipped, at most
    // ROSTER_LIMIT), then the slots show it from its first page.
    void SetSlots(const std::vector<DWORD>& vecItemId);

    // --- pages and slots ----------------------------------------------------
    // 3 slots for layout 1 (the small screen), else 4.
    void SetSlotAmount(int nLayout);
    int GetSlotAmount() const { return m_nSlotAmount; }
    int GetPageCount() const;
    int GetPage() const { return m_nPage; }
    BOOL IsExpanded() const { return m_bExpand != 0; }
    void OnPageUp();
    void OnPageDown();
    void OnFold();
    // Assigns the current page to the slots.
    void RefreshSlots();
    // Per-slot values, bars, pictures, effects and buttons.
    void UpdateSlots();
    void UpdateJoinOrder();
    void ResetSlotEffects();
    // Adds an effect to the slot of the bestion of a role id; role id 0
    // resets every slot's effects.
    void MarkBestion(const char* pszEffect, DWORD idRole);
    BOOL SlotHasEffect(int nSlot, const char* pszEffect) const;
    // The mood of the hero's current bestion on its slot (page 0 only).
    void ShowMood();

    // --- guide arrows and the tutorial -----------------------------------------
    // The screen point of the first (or second) bestion of the page that can
    // be joined (its join button's bottom centre) or called out (its call
    // button's centre); FALSE without one.
    BOOL GetJoinGuidePos(POINT& pt);
    BOOL GetNextGuidePos(POINT& pt);
    // The point under the icon of a bestion on the current page.
    BOOL GetIconGuidePos(DWORD idItem, POINT& pt);
    // The tutorial's bestion (its item id) gets or loses a foreground effect
    // on its call button; pointing turns to its page.
    void PointToBestion(const char* pszEffect);
    void ClearBestionPointer(const char* pszEffect);

    // What a slot shows, read back by the gallery and the tests.
    CKvImage& Icon(int nSlot) { return m_imgIcon[Clamp(nSlot)]; }
    CKvStatic& Name(int nSlot) { return m_staName[Clamp(nSlot)]; }
    CKvProgress& LifeBar(int nSlot) { return m_barLife[Clamp(nSlot)]; }
    CKvProgress& ExpBar(int nSlot) { return m_barExp[Clamp(nSlot)]; }
    CKvImage& StarPicture(int nSlot) { return m_imgStar[Clamp(nSlot)]; }
    CKvButton& CallButton(int nSlot) { return m_btnCall[Clamp(nSlot)]; }
    CKvButton& JoinButton(int nSlot) { return m_btnJoin[Clamp(nSlot)]; }
    CKvButton& TalentButton(int nSlot) { return m_btnTalent[Clamp(nSlot)]; }
    CKvButton& RideButton(int nSlot) { return m_btnRide[Clamp(nSlot)]; }
    CKvButton& SoarButton(int nSlot) { return m_btnSoar[Clamp(nSlot)]; }
    CKvButton& LandButton(int nSlot) { return m_btnLand[Clamp(nSlot)]; }
    CKvButton& ReviveButton(int nSlot) { return m_btnRevive[Clamp(nSlot)]; }
    CKvImage& JoinOrderImage(int nSlot) { return m_imgJoinOrder[Clamp(nSlot)]; }
    CKvImage& PurchaseFlag(int nSlot) { return m_imgPurchase[Clamp(nSlot)]; }
    CKvStatic& ElixirMark(int nSlot) { return m_staElixir[Clamp(nSlot)]; }
    CKvButton& PageUpButton() { return m_btnPageUp; }
    CKvButton& PageDownButton() { return m_btnPageDown; }
    int SlotLevel(int nSlot) const { return m_nSlotLevel[Clamp(nSlot)]; }
    int SlotStars(int nSlot) const { return m_nSlotStar[Clamp(nSlot)]; }
    int SlotExpValue(int nSlot) const { return m_nExpValue[Clamp(nSlot)]; }

    BOOL Show() override;
    // The strip takes the mouse only over its shown controls: the gaps
    // between slots, and an empty bar, leave the windows beneath usable.
    BOOL HitTest(POINT pt) const override;

    // --- slot actions ------------------------------------------------------------
    void OnBtnCall(int nSlot);
    void OnBtnJoin(int nSlot);
    void OnIconClick(int nSlot);
    void OnBtnTalent(int nSlot);
    void OnBtnRide(int nSlot);
    // The soar and land buttons of the slot that shows the ridden bestion:
    // soar and ride on the ground, land while soaring; all hidden when it
    // cannot soar.
    void UpdateFlyButtons();
    static BOOL CanSoar(DWORD idItem);
    void OnBtnSoar(int nSlot);
    void OnBtnLand(int nSlot);
    void OnBtnRevive(int nSlot);
    // The call-out with the bar's checks; the request's result or 0.
    int CallOutBestion(DWORD idItem);
    // Dismounts the ridden bestion, or mounts another.
    void ToggleRide(DWORD idItem);
    // The glow of the shown revive buttons (fifteen seconds).
    void StartReviveGlow();

    // The table of bestions called out through the bar (12 entries, 0 free):
    // the entry's index, CALL_OUT_AMOUNT when full.
    int AddCallOut(DWORD idItem);
    void RemoveCallOut(DWORD idItem);
    // Frees the entries of bestions the hero no longer has.
    void PurgeCallOuts();
    void ResetCallOuts();
    // Calls every bestion of the table out again.
    void CallOutAgain();
    // The last bestion recalled through the bar; 0 for a joined one.
    void SetLastRecall(DWORD idItem);
    DWORD GetLastRecall() const { return m_idLastRecall; }

    // The state level (0 to 4) of a creature, by id; a record is made on first use.
    void SetCreatureState(DWORD idCreature, int nLevel) { m_mapCreatureState[idCreature] = nLevel; }
    std::map<DWORD, int> m_mapCreatureState;
    const DWORD* GetCallOuts() const { return m_idCallOut; }
    // A sub window of the bar.
    void ShowSubBar(BOOL bShow) { m_bSubBar = bShow; }
    BOOL m_bSubBar = FALSE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A double click on an icon opens the bestion window at that bestion.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    static int Clamp(int nSlot) { return nSlot >= 0 && nSlot < SLOTS ? nSlot : 0; }
    void RemoveItem(DWORD idItem);
    void DropLostItems();
    void ChangePage(int nPage);
    void UpdateSlot(int nSlot, CItem& item);
    void UpdateLowLife(int nSlot, long long nLife, long long nMaxLife);
    void ShowNumber(const CJxBaseWindow& box, int nValue, const char* pszPicture);
    void ShowPageIndicator();
    // The first slot whose bestion is on the page and under the cursor; -1.
    int HoveredSlot();
    void ShowBestionTip();
    void ShowJoinOrderTip();
    void ShowElixirTip();
    void MarkFighting();
    void EndReviveGlows();
    void TrackTalentStrip();
    // The slot of a roster index on the current page, or -1.
    int SlotOfIndex(size_t nIndex) const;
    CItem* SlotItem(int nSlot) const;
    // The item id a slot's icon shows, 0 for none.
    DWORD SlotBestion(int nSlot) const;
    void SlotMessageMap();
    // Places the talent strip at a slot (1 to 4; 0 with item 0 hides it).
    void PlaceTalentStrip(DWORD idItem, int nSlot);
    // Scans the page for bestions a guide arrow may point at: one out that
    // may join, one at home that lives; answers how many were found up to
    // the wanted one and puts that one's point in pt.
    enum { GUIDE_JOIN = 1, GUIDE_CALL = 2 };
    int FindGuideCandidates(int nKinds, int nWanted, POINT& pt);

    std::vector<DWORD> m_vecItemId;
    int m_nSlotAmount = SLOTS;
    int m_nPage = 0;
    BYTE m_bExpand = 1;
    DWORD m_idCallOut[CALL_OUT_AMOUNT] = {};
    DWORD m_idLastRecall = 0;
    DWORD m_dwHoverTime = 0;
    DWORD m_idTalentItem = 0;
    int m_nTalentSlot = 0;
    int m_nBarValue[SLOTS] = {};
    int m_nExpValue[SLOTS] = {};
    int m_nSlotLevel[SLOTS] = {};
    int m_nSlotStar[SLOTS] = {};
    CGameEffectSet m_objSlotEffect[SLOTS];
    CGameEffectSet m_objEffect;

    CKvImage m_imgIcon[SLOTS], m_imgStar[SLOTS], m_imgJoinOrder[SLOTS], m_imgPurchase[SLOTS];
    CKvStatic m_staCorner[SLOTS], m_staName[SLOTS], m_staBarFrame[SLOTS], m_staLevelBox[SLOTS], m_staStarBox[SLOTS],
        m_staElixir[SLOTS];
    CKvProgress m_barLife[SLOTS], m_barExp[SLOTS], m_barThird[SLOTS];
    CKvButton m_btnCall[SLOTS], m_btnJoin[SLOTS], m_btnTalent[SLOTS], m_btnRide[SLOTS], m_btnSoar[SLOTS],
        m_btnLand[SLOTS], m_btnRevive[SLOTS];
    CKvButton m_btnPageUp, m_btnPageDown, m_btnFold;
};

CDlgBestionBar& GetDlgBestionBar();
