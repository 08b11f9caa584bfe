// The store a non-player character keeps for the hero (dialog 340): the
// keeper's face, a text and five cells. Opening it asks the server for the
// store's contents; bag items dropped on free cells are checked in on OK.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgStoreCheckIn : public CKvDialog {
public:
    enum {
        IDD = 340,
        CELLS = 5,
        IDC_GRID = 1610,
        IDC_TEXT = 1698,
        IDC_TITLE = 1457,
        IDC_OK = 1611,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        IDC_FACE = 1609
    };
    CDlgStoreCheckIn() : CKvDialog(IDD) {}

    // Store kind 40 gives face 39 and text 10695, another kind face 30 and
    // text 129212; the hero then opens that store of the keeper.
    int Open(int nKeeper, int nKind);
    // The store's contents arrived: the cells show the stored items.
    void RefreshStore();
    // A bag item dropped on the cells.
    void DropItem(DWORD idItem);
    int GetFace() const { return m_nFace; }
    int GetCount() const { return m_nCount; }

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void EmptyCells();
    void OnBtnOk();

    int m_nFace = 30;
    int m_nCount = 0;
    DWORD m_idItem[CELLS] = {};

    CKvGrid m_grid;
    CKvStatic m_staText, m_staTitle;
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;
};
