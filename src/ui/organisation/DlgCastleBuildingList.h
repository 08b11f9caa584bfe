// The buildings that hold the castle upgrade back (dialog 635), five a page,
// each with its level and a button that opens it in the castle window.
#pragma once

#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "role/RoleId.h"

class CDlgCastleBuildingList : public CKvDialog {
public:
    enum {
        IDD = 635,
        ROWS = 5,
        IDC_TITLE = 1457,
        IDC_NAME_HEADER = 2630,
        IDC_LEVEL_HEADER = 2631,
        IDC_NAME = 2632,   // to 2636
        IDC_LEVEL = 2638,  // to 2642
        IDC_PREVIOUS = 2487,
        IDC_NEXT = 2488,
        IDC_PAGE = 2332,
        IDC_CLOSE = 1180
    };
    static const int s_aView[ROWS];

    CDlgCastleBuildingList() : CKvDialog(IDD) {}

    void Refresh();
    void OnNext();
    void OnPrevious();
    int GetPage() const { return m_nPage; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void View(int nRow);
    int BuildingAmount() const { return static_cast<int>(m_vecBuildingId.size()); }

    // The buildings by role id: the castle's list may change while shown.
    std::vector<OBJID> m_vecBuildingId;
    int m_nPage = 0;
    CKvStatic m_staTitle, m_staNameHeader, m_staLevelHeader, m_staName[ROWS], m_staLevel[ROWS], m_staPage;
    CKvButton m_btnView[ROWS], m_btnPrevious, m_btnNext, m_btnClose;
};

CDlgCastleBuildingList& GetDlgCastleBuildingList();
