// The dice table (dialog 734) and its winnings panel (dialog 736). The server
// runs every round: the table sends the player's bets one chip at a time and
// animates what the casino record tells it — chips flying onto the spots and
// stacking there, the roll, the dice faces, the winning spots, chips going
// back to their buttons or away to the dealer, and the winnings flying to the
// purse. The table computes no payout.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "chat/FlyingPicture.h"
#include "chat/KvStateCheck.h"
#include "gui/KvButton.h"
#include "gui/KvChipPile.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "shell/KvChipImage.h"

// The winnings panel: the money and e-money won, flown by the table to the purse.
class CDlgBetMoney : public CKvDialog {
public:
    enum { IDD = 736 };
    enum { IDC_MONEY_ICON = 3307, IDC_FIRST = 3309, IDC_EMONEY_ICON = 3308, IDC_SECOND = 3310 };
    typedef void (*ARRIVE_CALLBACK)(CDlgBetMoney* pPanel);

    CDlgBetMoney() : CKvDialog(IDD) {}

    void ShowWinnings(DWORD dwMoney, DWORD dwEMoney);
    void HideWinnings();
    // Moves the panel from (x0, y0) to (x1, y1) in the time, starting at rest
    // and accelerating uniformly; on arrival it is put back and the callback runs.
    void FlyTo(int x0, int y0, int x1, int y1, DWORD dwTime, ARRIVE_CALLBACK pCallback);
    BOOL IsFlying() const { return m_bFlying; }
    // Puts the panel's top-left corner at a screen point.
    void MoveToPoint(int x, int y);
    // One step of the flight (the table calls it every frame).
    void ProcessFlight();

    CKvImage m_imgMoneyIcon, m_imgFirst, m_imgEMoneyIcon, m_imgSecond;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    BOOL m_bFlying = FALSE;
    POINT m_ptHome{0, 0};
    int m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
    DWORD m_dwStart = 0;
    DWORD m_dwTime = 0;
    ARRIVE_CALLBACK m_pCallback = nullptr;
};

class CDlgDiceBet : public CKvDialog {
public:
    enum { IDD = 734 };
    enum { BET_KINDS = 50, CHIP_KINDS = 6 };
    enum {
        IDC_X = 3232, IDC_CLOSE = 3322, IDC_HIDE = 3321, IDC_LIST = 3323, IDC_MONEY = 3318, IDC_EMONEY = 3305,
        IDC_DIE1 = 3324, IDC_DIE2 = 3325, IDC_DIE3 = 3326, IDC_SUM = 3327, IDC_SECONDS = 3328,
        IDC_SECONDS_LABEL = 3330, IDC_LIGHT = 3329, IDC_VICTORY = 3334, IDC_DOT = 3336, IDC_WON_MONEY = 3332,
        IDC_WON_EMONEY = 3333, IDC_MIN_MONEY = 3306, IDC_MAX_MONEY = 3308, IDC_MIN_EMONEY = 3307,
        IDC_MAX_EMONEY = 3309, IDC_H = 3233, IDC_RESUME = 3319, IDC_TITLE = 3268,
    };
    enum { CMD_CHIPS_TOGGLE = 792, CMD_SHOWN = 793, CMD_CASINO_LIST = 118 };
    // Arrival types of a moving chip.
    enum { ARRIVE_SPOT = 0, ARRIVE_DEALER = 1, ARRIVE_BUTTON = 2 };

    CDlgDiceBet() : CKvDialog(IDD) {}
    ~CDlgDiceBet() override;

    // The casino record's commands (4000 to 4003).
    void OnRoundStart(int nSeconds);
    void OnBetAccepted();
    void OnBetsCleared();
    void OnBettingClosed();

    // The control of a bet kind (0 to 49) and the kind of a control (-1 when none).
    static int SpotCtrlId(int nKind);
    static int SpotKindOfCtrl(int nCtrlId);
    // The button control and the chip picture of a chip kind (1 to 6).
    static int ChipButtonId(int nChip);
    static const char* ChipPicture(int nChip);
    // The chip kind of a chip picture (0 when none).
    static int ChipOfPicture(const char* pszPicture);

    int GetPhase() const { return m_nPhase; }
    int GetSelectedChip() const { return m_nSelectedChip; }
    int GetRememberedChip() const { return m_nRememberedChip; }
    int GetMovingChipCount() const { return static_cast<int>(m_vecMoving.size()); }
    // The moving chips, oldest first.
    const CFlyingPicture* GetMovingChip(int nIndex) const;
    BOOL IsDiceShownStep() const { return m_bDiceShown; }
    BOOL IsMoneyArrived() const { return m_bMoneyArrived; }
    const std::deque<std::string>& GetAnimationQueue() const { return m_queAnimation; }
    CKvChipPile& Spot(int nKind) { return m_imgSpot[nKind]; }
    CKvStateCheck& ChipButton(int nChip) { return m_chkChip[nChip - 1]; }
    CDlgBetMoney m_dlgBetMoney;

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
    void MessageMap() override;

private:
    struct Tuning {
        DWORD dwMoneyFlight = 1000;
        DWORD dwChipFlight = 1000;
        int nMoneyOffsetX = 0;
        int nMoneyOffsetY = 0;
        double dPlaceFactor = 1.5;
        double dReturnFactor = 1.5;
        double dDealerFactor = 1.5;
        DWORD dwDicePause = 2000;
        DWORD dwVictoryPause = 2000;
    };
    struct MovingChip {
        std::unique_ptr<CFlyingPicture> pPicture;
        int nType = 0;
        int nSpot = -1;
        BOOL bArrived = FALSE;
    };

    void LoadTuning();
    void ResetTable();
    void RefreshMoney();
    void UpdateChipButtons();
    BOOL SelectChip(int nChip);
    void PlaceBetOnSpot(int nKind);
    // Spot kind or chip kind under a GUI point (-1 or 0 when none).
    int SpotAt(POINT pt) const;
    int ChipButtonAt(POINT pt) const;
    int NextScatter();
    void StartChip(const char* pszPicture, int x0, int y0, int x1, int y1, double dFactor, DWORD dwTime, int nType,
                   int nSpot);
    void MoveTopChip(int nKind, int nMode);
    void ReturnChips();
    void OnChipArrived(int nType, MovingChip& chip);
    void StartRoll();
    void ProcessRoll();
    void ShowDice();
    void Settle();
    void ChooseVictory();
    void StartMoneyFlight();
    static void OnMoneyArrivedCallback(CDlgBetMoney* pPanel);
    void OnMoneyArrived();
    void AdvancePhase();
    void ProcessMovingChips();
    POINT CtrlCentre(const CJxBaseWindow& wnd) const;

    Tuning m_tuning;
    int m_nSelectedChip = 0;
    int m_nRememberedChip = 0;
    int m_nPhase = 0;
    BOOL m_bRollStarted = FALSE, m_bDiceShown = FALSE, m_bSettled = FALSE, m_bChipsReturned = FALSE,
         m_bMoneyFlight = FALSE, m_bMoneyArrived = FALSE;
    int m_nCountdown = 15;
    DWORD m_dwRoundStart = 0;
    DWORD m_dwDiceShown = 0;
    DWORD m_dwSettle = 0;
    std::deque<std::string> m_queAnimation;
    std::vector<MovingChip> m_vecMoving;
    unsigned m_uScatterSeed = 0;
    BOOL m_abUsable[CHIP_KINDS] = {};

    CKvChipPile m_imgSpot[BET_KINDS];
    CKvStateCheck m_chkChip[CHIP_KINDS];
    CKvChipImage m_imgMoney, m_imgEMoney;
    CKvImage m_imgDie[3], m_imgSum, m_imgSeconds, m_imgLight, m_imgVictory, m_imgDot;
    CKvStatic m_staSecondsLabel, m_staWonMoney, m_staWonEMoney, m_staMinMoney, m_staMaxMoney, m_staMinEMoney,
        m_staMaxEMoney, m_staTitle;
    CKvButton m_btnX, m_btnClose, m_btnHide, m_btnList, m_btnH, m_btnResume;
};

// The summary of the player's chips on the table by chip kind (dialog 735).
class CDlgDiceChips : public CKvDialog {
public:
    enum { IDD = 735, IDC_HIDE = 3233, IDC_SPARE = 3234 };
    CDlgDiceChips() : CKvDialog(IDD) {}
    void Refresh();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void MessageMap() override;

private:
    CKvStatic m_staLabel[6];
    CKvChipImage m_imgValue[6];
    CKvButton m_btnHide, m_btnSpare;
};

CDlgDiceBet& GetDlgDiceBet();
CDlgDiceChips& GetDlgDiceChips();
