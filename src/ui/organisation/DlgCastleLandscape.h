// The landscape page of the castle window (dialog 629): the purchase tab
// (six facility types a page, each bought with magic stones or gold) and
// the placed-facilities tab (a tree list by kind; the selected facility's
// preview, kind and cell, and the go-to, move, turn and remove buttons).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "gui/KvTreeList.h"
#include "role/RoleId.h"
#include "role/SimpleRole.h"

struct BuildingEntry;

class CDlgCastleLandscape : public CKvDialog {
public:
    enum {
        IDD = 629,
        SLOTS = 6,
        TAB_PURCHASE = 0,
        TAB_PLACED = 1,
        IDC_TAB_PURCHASE = 2611,
        IDC_TAB_PLACED = 2612,
        IDC_COUNT_LABEL = 2601,
        IDC_COUNT = 2605,
        IDC_KINDS_LABEL = 2603,
        IDC_KINDS = 2608,
        IDC_SEPARATOR = 2610,
        IDC_PREVIOUS = 2638,
        IDC_NEXT = 2626,
        IDC_PAGE = 2640,
        IDC_LIST = 1598,
        IDC_SLIDER = 2639,
        IDC_PREVIEW = 2627,
        IDC_NAME_BACK = 2632,
        IDC_NAME = 2628,
        IDC_KIND_LABEL = 2629,
        IDC_KIND = 2635,
        IDC_CELL_LABEL = 2630,
        IDC_CELL = 2636,
        IDC_GOTO = 1625,
        IDC_MOVE = 2633,
        IDC_TURN = 1626,
        IDC_REMOVE = 2634
    };
    static const int s_aSlot[SLOTS], s_aStoneBuy[SLOTS], s_aGoldBuy[SLOTS];

    CDlgCastleLandscape() : CKvDialog(IDD) {}

    void Refresh();
    // The facility (its role id) is selected at the refill that follows.
    void SelectFacility(OBJID idFacility);
    // The facility type of the purchase slot under the pointer, 0 when none.
    DWORD GetHoverFacilityType() const;
    int GetSubTab() const { return m_nSubTab; }
    int GetPurchasePage() const { return m_nPurchasePage; }
    OBJID GetSelectedFacility() const { return m_idSelected; }
    BOOL Show() override;
    // A press on a buy button asks to buy its slot's type (the castle window
    // passes its messages here first).
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void OnNextPage();
    void OnPreviousPage();
    void OnGoTo();
    void OnMoveFacility();
    void OnTurn();
    void OnRemove();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void SelectSubTab(int nTab);
    void ShowPlacedGroup(BOOL bShow);
    void ShowPurchasePage();
    void ShowPlacedList();
    void ShowFacility(const BuildingEntry& facility);
    const BuildingEntry* FacilityOfRow(int nRow);
    const BuildingEntry* SelectedFacility() const;
    int PurchaseAmount() const;
    void ClearPreview();

    int m_nSubTab = TAB_PURCHASE;
    int m_nPurchasePage = 0;
    std::map<std::string, std::vector<OBJID>> m_mapGroup;
    int m_nSelectedRow = 1;
    bool m_bPendingSelect = false;
    OBJID m_idSelected = 0;
    // The preview: a figure of a look id, or the picture of a building type.
    bool m_bPreviewNpc = false;
    DWORD m_idPreview = 0;
    CSimpleRole m_objPreview;
    DWORD m_dwGroupColor = 0, m_dwCountColor = 0, m_dwRowColor = 0;

    CKvCheck m_chkPurchase, m_chkPlaced;
    CKvStatic m_staCountLabel, m_staCount, m_staKindsLabel, m_staKinds, m_staSeparator, m_staPage;
    CKvImage m_imgSlot[SLOTS];
    CKvButton m_btnStoneBuy[SLOTS], m_btnGoldBuy[SLOTS], m_btnPrevious, m_btnNext;
    CKvTreeList m_lstFacility;
    CKvSlider m_sldList;
    CKvImage m_imgPreview;
    CKvStatic m_staNameBack, m_staName, m_staKindLabel, m_staKind, m_staCellLabel, m_staCell;
    CKvButton m_btnGoTo, m_btnMove, m_btnTurn, m_btnRemove;
};
