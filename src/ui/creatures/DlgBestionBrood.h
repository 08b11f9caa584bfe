// The egg panel of the bestion window, dialog 378: the brooding eggs and the
// carried eggs, each in a grid of two rows and three cells under its title.
// (The egg brooding panel's own window fills its grids and hatch button.)
#pragma once

#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvStatic.h"

class CDlgBestionBrood : public CKvDialog {
public:
    enum { IDD = 378, IDC_BROOD_TITLE = 2039, IDC_BROOD = 1861, IDC_EGG_TITLE = 1458, IDC_EGGS = 1533 };
    CDlgBestionBrood() : CKvDialog(IDD) {}
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
    void SetValue(int nValue) { m_nValue = nValue; }
    int m_nValue = 0;
    // Mode 0 (the hero's own bestions) shows the grids, any other hides them.
    void ShowGrids(int nMode);
    int m_nSource = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    CKvStatic m_staBroodTitle;
    CKvStatic m_staEggTitle;
    CKvGrid m_gridBrood;
    CKvGrid m_gridEggs;
};
