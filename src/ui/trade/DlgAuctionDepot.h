// The auction warehouse (dialog 349): the hero's store of type 60 at the
// auction keeper, a column of five item cells with their names and a cell of
// its own for the chip item. A click on the chip takes it into the package;
// the cursor over a creature item asks the server about it once.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgAuctionDepot : public CKvDialog {
public:
    enum { IDD = 349, GRID = 1609, CHIP = 1610, CHIP_NAME = 1474, FIRST_NAME = 1958, ROWS = 5, GRID_CODE = 74,
           STORE_KIND = 60 };
    enum : DWORD { CHIP_TYPE = 720000 };
    explicit CDlgAuctionDepot(CJxBaseWindow* pParent = nullptr);

    // Opens the hero's store of type 60 at the keeper (the flag: no query of its items).
    void Open(OBJID idNpc, int nFlag);
    OBJID GetNpcId() const { return m_idNpc; }
    // Rebuilds the cells and names from the store.
    void Fill();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void Empty();
    void OnChip();
    void OnClose() { ShowWindow(SW_HIDE); }
    // The cursor over a cell: a creature item is asked about once.
    void QueryHovered();

    CKvStatic m_staTitle, m_staChipName, m_staName[ROWS];
    CKvGrid m_grid;
    CKvImage m_imgChip;
    CKvButton m_btnClose, m_btnHelp;
    OBJID m_idNpc = 0;
    OBJID m_idChip = 0;
    BOOL m_bQueried[ROWS] = {};
};

CDlgAuctionDepot& GetDlgAuctionDepot();
