// The rebirth candidate list (dialog 808): twenty creature cells a page.
// Before a main is chosen it lists the creature bag as main candidates,
// afterwards the creatures that could fill a deputy slot with the score
// each would bring. A double click takes a creature into the role; a cell
// can also be dragged onto the slots.
#pragma once

#include "gui/DragMgr.h"
#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "gui/PetTip.h"
#include "gui/TipBox.h"
#include "ui/creatures/RebornCard.h"

class CDlgRebornList : public CKvDialog, public IDragSource {
public:
    enum {
        IDD = 808,
        CELLS = 20,
        DRAG_PANEL = 237,
        IDC_CAPTION = 5212,
        IDC_BACK = 5083,
        IDC_PREV = 5084,
        IDC_NEXT = 5085,
        IDC_PAGE = 5086,
        IDC_BALLS = 5187,
        IDC_CRYSTALS = 5188,
        IDC_CLOVER = 5189,
        IDC_SORT_SCORE = 5210,
        IDC_SORT_TYPE = 5211,
    };
    static const RebornCardIds kCellIds[CELLS];
    static const RebornCardLook kLook;

    CDlgRebornList() : CKvDialog(IDD) {}

    // 0 main candidates, 1 deputy candidates; the page stays.
    void SetMode(int nMode);
    int GetMode() const { return m_nMode; }
    void SetPage(int nPage) { m_nPage = nPage; }
    int GetPage() const { return m_nPage; }
    int GetPageAmount() const;
    void Refresh();

    void BeginDrag() override;
    void CancelRebornDrag() override;
    void OnDragCancel() override { m_idPendingDrag = 0; }

    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CRebornCard& Cell(int n) { return m_cell[n]; }
    CKvStatic& PageText() { return m_staPage; }
    CKvButton& PrevButton() { return m_btnPrev; }
    CKvButton& NextButton() { return m_btnNext; }
    CKvButton& SortScore() { return m_btnSortScore; }
    CKvButton& SortType() { return m_btnSortType; }
    CKvStatic& Balls() { return m_staBalls; }
    CKvStatic& Crystals() { return m_staCrystals; }
    CTipBox& HoverTip() { return m_objTip; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void ShowFlyTip() override;

private:
    void UpdatePager();
    void UpdateSortButtons();
    void UpdateCounts();

    int m_nMode = 0;
    int m_nPage = 0;
    DWORD m_idPendingDrag = 0;
    int m_nBalls = 0, m_nCrystals = 0;
    CRebornCard m_cell[CELLS];
    CKvStatic m_staCaption, m_staPage, m_staBalls, m_staCrystals, m_staClover;
    CKvButton m_btnBack, m_btnPrev, m_btnNext, m_btnSortScore, m_btnSortType;
    CTipBox m_objTip;
    CPetTip m_objPetTip;
};

// The sort buttons of the list and the card strip: a change of the sort
// mode rebuilds the rebirth window.
void OnRebornSortScore();
void OnRebornSortType();
// A creature pressed on a card or cell: command 18 of its panel starts the
// drag; with something carried already, the press drops it there (command
// 710 on a filled card, 19 on an empty one).
void PressRebornCard(CRebornCard& card, int nPanel, DWORD& idPendingDrag);
// Command 18 of a panel: the pending creature is carried from it.
void BeginRebornDrag(int nPanel, DWORD idPending);
// A drop on the card strip or the candidate list lets go of a creature
// carried from either of them.
void CancelRebornPanelDrag();
// The tip of a candidate: the creature tip on its ring or info mark, else in
// deputy mode the comparison its addition brings and a line of the slot it
// takes.
BOOL ShowRebornCardTip(CRebornCard& card, int nMode, CPetTip& petTip, CTipBox& tip, DWORD idSlotText);
void ShowRebornCountTip(CTipBox& tip, CJxBaseWindow& label, DWORD idText, int nCount);
// A double click on an allowed card gives its creature the role: the main,
// or the next free deputy slot. FALSE when the card cannot be taken.
BOOL PickRebornCard(CRebornCard& card, int nMode, int nPanel);
// The experience items of the bag counted into the two labels.
void ShowRebornCounts(CJxCtrl& balls, CJxCtrl& crystals, int& nBalls, int& nCrystals);
