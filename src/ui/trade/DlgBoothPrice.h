// The price prompt of an item put on sale in the hero's own booth (dialog
// 431): a price in gold or in magic stones, never both. OK checks the price
// against the item's worth and a cap and posts it to the main window as
// command 92; the main window reads the currency back.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "role/GameEffectSet.h"
#include "ui/trade/AmountEdit.h"

class CDlgBoothPrice : public CKvDialog {
public:
    enum { IDD = 431, GOLD_EDIT = 2194, STONE_EDIT = 1200, CMD_PRICE = 92, CMD_WORTH_WARNING = 412 };
    enum : unsigned long long { MAX_PRICE = 2000000000ull };
    explicit CDlgBoothPrice(CJxBaseWindow* pParent = nullptr);

    // The item to price; shows the prompt.
    void Open(DWORD idItem);
    DWORD GetItemId() const { return m_idItem; }
    // 1 when the last OK priced in magic stones.
    BOOL IsMagicStonePrice() const { return m_bGoldPrice ? FALSE : TRUE; }
    void OnOk();
    BOOL IsEditFocused() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    // The two boxes: 0 gold, 1 magic stones.
    enum { GOLD = 0, STONES = 1 };
    void Enter(int nBox);
    void Changed(int nBox);
    void OnGoldFocus() { Enter(GOLD); }
    void OnStoneFocus() { Enter(STONES); }
    void OnGoldBlur() { m_bEntered[GOLD] = FALSE; }
    void OnStoneBlur() { m_bEntered[STONES] = FALSE; }
    void OnGoldChanged() { Changed(GOLD); }
    void OnStoneChanged() { Changed(STONES); }
    void OnHide() { ShowWindow(SW_HIDE); }
    // Writes a box's text without its change running the rules again.
    void SetBoxText(int nBox, const char* pszText);
    void ResetForShow();

    CKvStatic m_staTitle, m_staLine[3];
    CKvImage m_imgGold, m_imgStones;
    CAmountEdit m_edtBox[2];
    CKvButton m_btnHelp, m_btnClose, m_btnOk, m_btnCancel;
    CGameEffectSet m_effect;
    POINT m_ptEffect{0, 0};

    DWORD m_idItem = 0;
    BOOL m_bGoldPrice = TRUE;
    BOOL m_bApproved = FALSE;
    BOOL m_bEntered[2] = {FALSE, FALSE};
    // Set while the prompt itself writes a box.
    BOOL m_bWriting = FALSE;
};

CDlgBoothPrice& GetDlgBoothPrice();
