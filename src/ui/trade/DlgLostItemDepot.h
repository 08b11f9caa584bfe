// The lost-items warehouse (dialog 662): the items the server keeps for the
// hero, five to a page from the hero's current store (store kind 130), each
// with a take-back button that moves it into the packages.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgLostItemDepot : public CKvDialog {
public:
    enum { IDD = 662, ROWS = 5, STORE_KIND = 130, STORE_CAPACITY = 100, GRID_CODE = 216, CELL_STATE = 6,
           PANEL_KIND = 216, SHELL_BUTTON = 1724 };
    explicit CDlgLostItemDepot(CJxBaseWindow* pParent = nullptr);

    // Rebuilds the shown page from the current store.
    void Refresh();
    int GetPage() const { return m_nPage; }
    // The pages the current store's items fill (at least 0).
    static int PageAmount();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void Clear();
    void OnClose() { ShowWindow(SW_HIDE); }
    void OnHelp() {}
    void OnPageDown();
    void OnPageUp();
    // The take-back of a row's item: the package's room is told, the request goes in any case.
    void TakeBack(DWORD idItem);

    CKvGrid m_grid;
    CKvStatic m_staTitle, m_staTip;
    CKvImage m_imgBack[ROWS];
    CKvStatic m_staName[ROWS];
    CKvButton m_btnTake[ROWS];
    CKvButton m_btnUp, m_btnDown, m_btnClose, m_btnClose2, m_btnHelp;
    int m_nPage = 0;
};

CDlgLostItemDepot& GetDlgLostItemDepot();
