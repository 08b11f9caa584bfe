// The blessing purchase window (dialog 797): the god, moon and star
// blessings with their pictures and prices in magic stones. A buy button
// that the hero can pay for hands the item to the main window, which
// confirms and buys it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgBuyBlessing : public CKvDialog {
public:
    enum {
        IDD = 797, IDC_TITLE = 2229, IDC_GOD_PICTURE = 3518, IDC_MOON_PICTURE = 3519, IDC_STAR_PICTURE = 3520,
        IDC_GOD_PRICE = 3485, IDC_MOON_PRICE = 3486, IDC_STAR_PRICE = 3487, IDC_BUY_GOD = 2296, IDC_BUY_MOON = 2297,
        IDC_BUY_STAR = 2298, IDC_CLOSE = 1180, CMD_CHOSEN = 878, CMD_BUY = 879
    };
    enum { KIND_NONE = 0, KIND_GOD = 1, KIND_MOON = 2, KIND_STAR = 3 };
    CDlgBuyBlessing() : CKvDialog(IDD) {}

    // Reads the three offers again: their type ids and price labels.
    void Refresh();
    // 1 god, 2 moon, 3 star by the type last chosen; 0 for none.
    int GetChosenKind() const;
    DWORD GetChosenType() const { return m_idChosenType; }
    DWORD GetOfferType(int nKind) const;
    // Whether the hero's magic stones pay for the chosen offer; FALSE with none chosen.
    BOOL CanAfford() const;

    CKvStatic m_staTitle, m_staPrice[3], m_staPicture[3];
    CKvButton m_btnBuy[3], m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;
    void ShowDialog() override;

private:
    void OnBuy(int nIndex);

    DWORD m_idGodType = 0;
    DWORD m_idMoonType = 0;
    DWORD m_idStarType = 0;
    DWORD m_idChosenType = 0;
};

CDlgBuyBlessing& GetDlgBuyBlessing();
