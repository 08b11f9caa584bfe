// The offline training time window (dialog 439), shown on the offline
// training map: the result of the finished offline training, the time the
// player may buy for the next one with its price in magic stones, and the
// levels the hero and its creatures would reach. OK buys the time, the
// continue button trains on, the recharge button opens the recharge page and
// leaves the game.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/gui/JxSlider.h"

class CDlgEcoTimeBuy : public CKvDialog {
public:
    enum {
        IDD = 439, CREATURES = 12, IDC_TITLE = 2229, IDC_TIME = 2236, IDC_BALANCE = 2239, IDC_PRICE = 2243,
        IDC_BLESSING_PRICE = 2271, IDC_RESULT1 = 2248, IDC_RESULT2 = 2273, IDC_RESULT3 = 2275, IDC_HERO = 2249,
        IDC_HERO_LEVEL = 2258, IDC_OK = 2234, IDC_CONTINUE = 2268, IDC_RECHARGE = 2267, IDC_CLOSE = 1180,
        IDC_HELP = 1113
    };
    // The minutes a magic stone buys.
    static constexpr int MINUTES_PER_STONE = 15;
    explicit CDlgEcoTimeBuy(CJxBaseWindow* pParent = nullptr);

    void Open(int nTrainedMinutes, int nOfferedMinutes);
    int GetTotalMinutes() const { return m_nOfferedMinutes + m_nExtraMinutes; }
    void ShowSettlement(int nMinutes);
    // The control ids of a creature's name and level lines.
    static int CreatureNameId(int nIndex) { return nIndex < 8 ? 2250 + nIndex : 2276 + nIndex - 8; }
    static int CreatureLevelId(int nIndex) { return nIndex < 8 ? 2259 + nIndex : 2280 + nIndex - 8; }

    CKvStatic m_staTitle, m_staTimeLabel, m_staTime, m_staBalanceLabel, m_staBalance, m_staAdjustLabel,
        m_staPriceLabel, m_staPrice, m_staBlessingLabel, m_staBlessingPrice, m_staResult1, m_staResult2,
        m_staResult3, m_staHero, m_staHeroLevel, m_staCreatureName[CREATURES], m_staCreatureLevel[CREATURES];
    CKvImage m_imgClock, m_imgStone, m_imgStone2, m_imgStone3, m_imgSliderBack, m_imgSeparator;
    CJxSlider m_sldAdjust;
    CKvButton m_btnLess, m_btnMore, m_btnOk, m_btnContinue, m_btnRecharge, m_btnClose, m_btnHelp;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnOk();
    void OnContinue();
    void OnRecharge();
    void OnClose();

    int m_nTrainedMinutes = 0;
    int m_nOfferedMinutes = 0;
    int m_nExtraMinutes = 0;
    int m_nBlessing = 0;
};

CDlgEcoTimeBuy& GetDlgEcoTimeBuy();
