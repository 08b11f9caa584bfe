// The rebirth window's strip of five creature cards (dialog 809), under its
// slots: before a main is chosen the creature bag as main candidates,
// afterwards the deputy candidates with the score each brings. A double
// click or a drag onto a slot gives a creature its role; "all" opens the
// candidate list.
#pragma once

#include "gui/DragMgr.h"
#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "gui/PetTip.h"
#include "gui/TipBox.h"
#include "ui/creatures/RebornCard.h"

class CDlgRebornEchelon : public CKvDialog, public IDragSource {
public:
    enum {
        IDD = 809,
        CARDS = 5,
        TABS = 4,
        DRAG_PANEL = 236,
        IDC_ALL = 5025,
        IDC_PREV = 5049,
        IDC_NEXT = 5048,
        IDC_PAGE = 5072,
        IDC_SORT_SCORE = 5079,
        IDC_SORT_TYPE = 5080,
        IDC_BALLS = 5070,
        IDC_CRYSTALS = 5071,
        IDC_CLOVER = 5073,
        IDC_COUNT_FRAME = 5244,
    };
    static const int kTabIds[TABS];
    static const RebornCardIds kCardIds[CARDS];
    static const RebornCardLook kLook;

    CDlgRebornEchelon() : CKvDialog(IDD) {}

    // 0 main candidates, 1 deputy candidates; back to the first page.
    void SetMode(int nMode, int nTab = 0);
    int GetMode() const { return m_nMode; }
    void SetPage(int nPage) { m_nPage = nPage; }
    int GetPage() const { return m_nPage; }
    int GetPageAmount() const;
    void Rebuild();
    // Takes the creature of a card as main when it may be one.
    BOOL SelectCard(DWORD idItem);

    void BeginDrag() override;
    void CancelRebornDrag() override;
    void OnDragCancel() override { m_idPendingDrag = 0; }

    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CRebornCard& Card(int n) { return m_card[n]; }
    CKvButton& Tab(int n) { return m_btnTab[n]; }
    CKvStatic& PageText() { return m_staPage; }
    CKvButton& PrevButton() { return m_btnPrev; }
    CKvButton& NextButton() { return m_btnNext; }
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
    void UpdateTabs();
    void UpdatePager();

    int m_nMode = 0;
    int m_nPage = 0;
    DWORD m_idPendingDrag = 0;
    int m_nBalls = 0, m_nCrystals = 0;
    CRebornCard m_card[CARDS];
    CKvButton m_btnTab[TABS];
    CKvButton m_btnAll, m_btnPrev, m_btnNext, m_btnSortScore, m_btnSortType;
    CKvStatic m_staPage, m_staBalls, m_staCrystals, m_staClover, m_staCountFrame;
    CTipBox m_objTip;
    CPetTip m_objPetTip;
};
