// The soul-stone inlay (dialog 229): an equipment of full durability and a
// soul stone from the bag, and the request that sets the stone.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"

class CDlgSoulStoneInlay : public CKvDialog {
public:
    enum {
        IDD = 229, IDC_ITEM = 1253, IDC_STONE = 1254, IDC_INLAY = 1209, IDC_CANCEL = 1210, IDC_CLOSE = 1255,
        PANEL_KIND = 32
    };
    explicit CDlgSoulStoneInlay(CJxBaseWindow* pParent = nullptr);

    void SetHeldItem(DWORD idItem) { m_idHeld = idItem; }
    // Cancel, close, after the inlay and the main panel's side-panel sweep.
    void Close();

    DWORD GetItemId() const { return m_idItem; }
    DWORD GetStoneId() const { return m_idStone; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvImage m_imgItem, m_imgStone;
    CKvButton m_btnInlay, m_btnCancel, m_btnClose;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void PutItem();
    void PutStone();
    void Empty(LPARAM nSlot);
    void OnInlay();

    DWORD m_idHeld = 0;
    DWORD m_idItem = 0;
    DWORD m_idStone = 0;
};

CDlgSoulStoneInlay& GetDlgSoulStoneInlay();
