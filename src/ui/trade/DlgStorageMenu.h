// The storage menu (dialog 792), one for each side of the storage view: the
// hero's (side 0) and the alternate character's (side 1). Its buttons open
// the bag, the transfers of money and magic stones, and the warehouse.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgStorageMenu : public CKvDialog {
public:
    enum { IDD = 792 };
    explicit CDlgStorageMenu(CJxBaseWindow* pParent = nullptr);
    void SetSide(int nSide) { m_nSide = nSide; }
    int GetSide() const { return m_nSide; }
    // The buttons of the side: the bag and the gold transfer always, the
    // warehouse parts for a VIP level outside restricted maps.
    void Refresh(DWORD dwVipLevel);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnBag();
    void OnGold();
    void OnStones();
    void OnWarehouse();
    void OnMoneyStorage();

    CKvButton m_btnBag, m_btnGold, m_btnStones, m_btnWarehouse, m_btnMoneyStorage;
    int m_nSide = 0;
};

// Instance 1 (the hero's side) to 2 (the alternate character's); any other number gives the first.
CDlgStorageMenu& GetDlgStorageMenu(int nInstance);
