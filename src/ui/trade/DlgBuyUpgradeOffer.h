// The level upgrade for dragon pearls (dialog 511): mode 0 offers the
// upgrade of the hero's level tier with the pearls it needs and its reward,
// mode 1 offers to buy the pearls the hero lacks.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgBuyUpgradeOffer : public CKvDialog {
public:
    enum {
        IDD = 511, TIP1 = 2343, TIP2 = 2344, TIP3 = 2345, TIP4 = 2346, TIP5 = 2352, TIP6 = 2347, BTN_UPGRADE = 2510,
        BTN_LATER = 1182, BTN_CLOSE = 1180, BTN_HELP = 1113, BTN_BUY = 2511, BTN_BUY_LATER = 1183,
        BTN_BUY_CLOSE = 1181, BTN_BUY_HELP = 1114
    };
    enum : DWORD { CMD_UPGRADE = 490, CMD_UPGRADE_CONFIRMED = 491, CMD_DECLINED = 492, CMD_HIDE = 493 };
    explicit CDlgBuyUpgradeOffer(CJxBaseWindow* pParent = nullptr);

    // Empties the tips and hides the buttons, then fills mode 0 (the hero's
    // tier; none between levels 90 and 137: an empty window) or mode 1.
    void Open(int nMode);
    // Whether the main package holds the pearls the tier needs; the missing
    // number in nMissing.
    BOOL CountDragonPearls(int& nMissing) const;
    void SetBuyCount(int nCount) { m_nBuyCount = nCount; }
    int GetMode() const { return m_nMode; }
    int GetNeeded() const { return m_nNeeded; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnUpgrade();
    void OnLater();
    void OnBuy();
    void OnBuyLater();

    CKvStatic m_staTip[6];
    CKvButton m_btnUpgrade, m_btnLater, m_btnClose, m_btnHelp, m_btnBuy, m_btnBuyLater, m_btnBuyClose, m_btnBuyHelp;
    int m_nNeeded = 0;
    int m_nMode = 0;
    int m_nBuyCount = 0;
};

CDlgBuyUpgradeOffer& GetDlgBuyUpgradeOffer();
