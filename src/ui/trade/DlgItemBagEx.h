// The second bag (dialog 703): the alternate character's bag in the storage
// view, the items and amounts of the hero depot record.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvStatic.h"

class CItem;

class CDlgItemBagEx : public CKvDialog {
public:
    enum { IDD = 703, COLUMNS = 10, ROWS = 4, GRID_CODE = 258 };
    explicit CDlgItemBagEx(CJxBaseWindow* pParent = nullptr);

    // The grid from the depot record's bag.
    void Refresh();
    // The item of the cell under the mouse; null without one.
    CItem* GetMouseItem();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnClose();

    CKvGrid m_grid;
    CKvStatic m_staMoney, m_staStones, m_staPoints, m_staWood, m_staTokens, m_staTitle;
    CKvButton m_btnMoney, m_btnStones, m_btnPoints, m_btnWood, m_btnTokens, m_btnHelp, m_btnClose;
    BOOL m_bHasContainer = FALSE;
};

CDlgItemBagEx& GetDlgItemBagEx();
