#include "ui/creatures/DlgBestionBrood.h"

#include <initializer_list>

namespace bestion_brood {
// Two rows of three cells; the cells draw the plain small-cell frame.
constexpr int kRows = 2, kColumns = 3, kEggCell = 61, kBroodCell = 64, kSpacing = 2, kCellFrames = 1;
}

void CDlgBestionBrood::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BROOD_TITLE, m_staBroodTitle);
    DDX_Control(pDX, IDC_BROOD, m_gridBrood);
    DDX_Control(pDX, IDC_EGG_TITLE, m_staEggTitle);
    DDX_Control(pDX, IDC_EGGS, m_gridEggs);
}

void CDlgBestionBrood::PreSetParam() {
    CKvDialog::PreSetParam();
    m_gridEggs.PreSetParam(bestion_brood::kColumns, bestion_brood::kRows, bestion_brood::kEggCell);
    m_gridBrood.PreSetParam(bestion_brood::kColumns, bestion_brood::kRows, bestion_brood::kBroodCell);
}

BOOL CDlgBestionBrood::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staBroodTitle, &m_gridBrood, &m_staEggTitle, &m_gridEggs})
        AddCtrl(p, 1);
    m_gridBrood.SetGridSpace(bestion_brood::kSpacing, bestion_brood::kSpacing);
    m_gridEggs.SetGridSpace(bestion_brood::kSpacing, bestion_brood::kSpacing);
    m_gridBrood.SetGridMode(bestion_brood::kCellFrames);
    m_gridEggs.SetGridMode(bestion_brood::kCellFrames);
    return TRUE;
}

void CDlgBestionBrood::ShowGrids(int nMode) {
    m_nSource = nMode;
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_gridBrood, &m_gridEggs})
        p->ShowWindow(nMode == 0 ? SW_SHOW : SW_HIDE);
}
