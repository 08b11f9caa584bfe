// The egg brooding panel of the bestion window (dialog 378): the eggs being
// brooded in the hero's own store (kind 70) and the eggs of the egg package,
// each in a grid of two rows of three, a mark and countdown for a new egg,
// and the button that opens or closes the batch hatching store.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvStatic.h"

class CDlgBestionBrood : public CKvDialog {
public:
    enum { IDD = 378, IDC_BROOD_TITLE = 2039, IDC_BROOD = 1861, IDC_HATCH = 1426, IDC_EGG_TITLE = 1458, IDC_EGGS = 1533 };
    enum { CELLS = 6, NEW_EGG_TIMER = 10000, NEW_EGG_MS = 5000 };
    static constexpr const char* NEW_EGG_EFFECT = "newbst_egg";
    CDlgBestionBrood() : CKvDialog(IDD) {}

    // Mode 0 (the hero's own bestions) shows the grids and the hatch button, any other hides them.
    void ShowGrids(int nMode);
    // The brooding store's eggs (1015 while shown) and the egg package's (1003).
    void RefreshBrood();
    void RefreshEggs();
    void SetNewEgg(DWORD idItem) {
        m_idNewEgg = idItem;
        m_bNewEggDirty = TRUE;
    }
    // Event 1210 of the beginner guide when the packages hold the dragged egg.
    void NotifyEggDrag(DWORD idItem);
    // Step 0: the first enabled empty brooding cell as (row + 1, column + 1);
    // step 1: (1, 1); other steps answer step - 1 and write nothing.
    int FindFreeBroodCell(int* pRow, int* pColumn, int nStep);
    void SetGuideEffect(BOOL bOn, int nUnused, const char* pszEffect, int nCtrlId);

    CKvGrid& GetBroodGrid() { return m_gridBrood; }
    CKvGrid& GetEggGrid() { return m_gridEggs; }
    BOOL Show() override;

    int m_nSource = 0;
    int m_nBroodShown = 0;
    DWORD m_idNewEgg = 0;
    BOOL m_bNewEggDirty = FALSE;
    BOOL m_bCountdown = FALSE;
    int m_nGuideRow = -1;
    int m_nGuideColumn = -1;
    BOOL m_bGuideCell = FALSE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    void OnBtnHatch();
    void UpdateNewEggMarks();
    void DrawCountdown();
    void ShowHatchTip();

    BOOL m_bTimerOn = FALSE;
    CKvStatic m_staBroodTitle;
    CKvStatic m_staEggTitle;
    CKvGrid m_gridBrood;
    CKvGrid m_gridEggs;
    CKvButton m_btnHatch;
};
