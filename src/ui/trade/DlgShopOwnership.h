// The hero's own booth, dialog 233: up to 18 items in pages of four (the
// fifth page holds two). An item held on the cursor goes in by a release on
// the panel (command 90 asks its price); a row's button takes its item back.
// The other buttons reach the sales record, the advertising text, remote
// browsing and the stall site; the remote-browsing time left is shown.
#pragma once

#include "ui/trade/BoothPanel.h"

class CDlgShopOwnership : public CBoothPanel {
public:
    enum {
        IDD = 233,
        IDC_CONFIRM = 1295,
        IDC_ADVERTISE = 1291,
        IDC_SETTLE = 1296,
        IDC_REMOTE = 1611,
        IDC_OFF_HINT = 2503,
        IDC_ON_HINT = 2504,
        IDC_TIME_LEFT = 1721,
        MAX_ITEMS = 18,
        KIND_VALUE = 39,
    };
    CDlgShopOwnership();

    void ShowPlain();
    void ShowFull();
    void FillRows();
    // The item the player holds on the cursor (told at every pick-up).
    void SetHeldItem(DWORD dwHeld, DWORD idItem) {
        m_dwHeld = dwHeld;
        m_idHeld = idItem;
    }
    // The item put in last (what command 90 offers).
    DWORD GetItemId() const { return m_idDropped; }
    void RefreshRemoteButton();
    int GetPageCount() const { return ListAmount() / ROWS + 1; }

protected:
    int ListAmount() const override;
    CItem* ListItem(int nIndex) const override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnPageUp();
    void OnPageDown();
    void TakeBack(int nRow);
    void OnRelease(POINT ptScreen);
    void PutHeldItem();
    BOOL RowShown(int nRow) const { return m_nPage != 4 || nRow < 2; }
    void DrawRemoteBrowsing();

    DWORD m_dwHeld = 0;
    DWORD m_idHeld = 0;
    DWORD m_idDropped = 0;
    CKvButton m_btnConfirm, m_btnAdvertise, m_btnSettle, m_btnRemote;
    CKvStatic m_staOffHint, m_staOnHint, m_staTimeLeft;
};

CDlgShopOwnership& GetDlgShopOwnership();
