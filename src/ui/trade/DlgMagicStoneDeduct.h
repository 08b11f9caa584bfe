// The magic-stone payment of a deposit (dialog 452): the stones to spend and
// the gold they cover, 3000 a stone. Payment mode 205 pays into the castle
// land, any other into the hero's own stall site.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/trade/AmountEdit.h"

class CDlgMagicStoneDeduct : public CKvDialog {
public:
    enum { IDD = 452, STONE_EDIT = 2286, COVERED_GOLD = 2293, BTN_OK = 1114 };
    enum : long long { MAX_STONES = 2147483647 };
    explicit CDlgMagicStoneDeduct(CJxBaseWindow* pParent = nullptr);

    // Shows the dialog for a payment mode with the count and the gold at "0".
    void Open(int nMode);
    int GetMode() const { return m_nMode; }
    BOOL IsEditFocused() override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnStonesChanged();
    void OnOk();
    void OnHide() { ShowWindow(SW_HIDE); }

    CKvStatic m_staTitle, m_staLine[4], m_staGold;
    CKvImage m_imgStones, m_imgCoin;
    CAmountEdit m_edtStones;
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;
    int m_nMode = 0;
};

CDlgMagicStoneDeduct& GetDlgMagicStoneDeduct();
