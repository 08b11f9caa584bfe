// The slot machine (dialog 570) and its prize table (dialog 687). The player
// changes gems into coins at the machine's rate and bets one to three coins a
// spin; the server decides the symbols, the prize and the jackpot, and the
// window spins its three reels towards the symbols it is told, plays the
// prize effects and keeps the displays. While another player uses the
// machine (mode 1) the hero watches the same spins without the controls.
#pragma once

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"

class RoleRecord;

class CDlgSlotPrizeTable : public CKvDialog {
public:
    enum { IDD = 687, IDC_DESCRIPTION = 3273, IDC_FIRST_PICTURE = 3274, PICTURES = 24 };
    CDlgSlotPrizeTable() : CKvDialog(IDD) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    CKvImage m_imgPicture[PICTURES];
    CKvStatic m_staDescription;
};

class CDlgSlotMachine : public CKvDialog {
public:
    enum { IDD = 570 };
    enum { REELS = 3, SYMBOLS = 7, JACKPOT_DIGITS = 13, SYMBOL_PITCH = 100 };
    enum {
        IDC_SPIN1 = 3236, IDC_SPIN2 = 3237, IDC_SPIN3 = 3238, IDC_INSERT = 3235, IDC_RETURN = 3234, IDC_PLUS = 3242,
        IDC_MINUS = 3243, IDC_PRIZES = 3233, IDC_CLOSE = 1180, IDC_EMONEY = 3244, IDC_PREPARED = 3247,
        IDC_PREPARED_COINS = 3263, IDC_COINS = 3266, IDC_BET = 3265, IDC_WON = 3264, IDC_LABEL1 = 3245,
        IDC_LABEL2 = 3240, IDC_LABEL3 = 3241, IDC_LABEL4 = 3239, IDC_REELS = 3246, IDC_JACKPOT_FIRST = 3248,
        IDC_JACKPOT_EFFECT = 3267, IDC_COINS_EFFECT = 3268, IDC_WIN_EFFECT = 3269, IDC_LINE1 = 3270,
        IDC_SPARE1 = 3261, IDC_SPARE2 = 3262,
    };
    // Reel states.
    enum { REEL_IDLE = 0, REEL_SPEEDING = 1, REEL_FULL = 2, REEL_BRAKING = 3, REEL_CREEPING = 4, REEL_STOPPED = 5 };
    enum { CMD_EVENT = 3015, CMD_CONFIRM_LEAVE = 3133, CMD_SHOW_MSG_TEXT = 1197 };
    enum { TIMER_SPIN = 777, TIMER_BRAKE1 = 779 };

    struct Reel {
        int anSymbol[3] = {0, 1, 2};  // top, middle, bottom
        int nOffset = 0;
        int nState = REEL_IDLE;
        double dAccel = 0.0;
        double dSpeed = 0.0;
        DWORD dwLast = 0;
        int nTarget = 0;
        DWORD dwBrakeTime = 0;
    };

    CDlgSlotMachine();

    // The record map's commands: 3014 (the machine's id), 3015 (0 to 6), 3134.
    void OnMachineOpened(OBJID idMachine);
    void OnMachineEvent(DWORD dwEvent);
    void OnLeaveConfirmed();
    // The "RollMechine" test spin.
    void TestSpin(int nSymbol1, int nSymbol2, int nSymbol3);
    void LeaveMachine();
    void ShowJackpot(DWORD dwValue);
    void SetPrepared(DWORD dwAmount);

    OBJID GetMachineId() const { return m_idMachine; }
    int GetMode() const { return m_nMode; }
    int GetCoinRate() const { return m_nRate; }
    int GetCoins() const { return m_nCoins; }
    int GetCoinsBet() const { return m_nCoinsBet; }
    DWORD GetPrepared() const { return m_dwPrepared; }
    BOOL IsIdle() const { return m_bIdle; }
    BOOL IsSpinning() const { return !m_bIdle || m_nCoinsBet != 0; }
    int GetRestingOffset() const { return m_nRestOffset; }
    const Reel& GetReel(int nReel) const { return m_aReel[nReel]; }
    // The steps still queued, in order.
    std::vector<int> GetQueuedSteps() const;
    CDlgSlotPrizeTable m_dlgPrizeTable;

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCloseWindow(int nReason) override;
    void OnTimer(UINT_PTR id) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void MessageMap() override;

private:
    typedef std::vector<std::pair<std::string, CJxBaseWindow*>> EffectList;

    RoleRecord* CurrentRecord() const;
    void SetNumber(CKvStatic& sta, long long nValue);
    void SetCoinsBet(int nCoins);
    void OnSpinButton(int nCoins);
    void OnInsert();
    void OnReturn();
    void OnPlus();
    void OnMinus();
    void OnCloseRequest();
    void StartReel(int nReel, double dAccel);
    void StopReel(int nReel, DWORD dwBrakeTime, int nSymbol);
    void BeginBrake(int nReel, DWORD dwBrakeTime, int nSymbol);
    void ProcessReel(int nReel);
    void ShiftSymbols(Reel& reel);
    void DrawReels();
    void DrawJackpotText();
    void OnReelsStopped();
    void ShowPrize();
    void ProcessSteps();
    void RunStep(int nStep);
    void UpdateSpinFrames();
    void RemoveEffects();
    DWORD RandomBrakeTime();
    int RandomSymbol() { return static_cast<int>(m_rng() % SYMBOLS); }

    OBJID m_idMachine = 0;
    int m_nRate = 1;
    DWORD m_dwPrepared = 0;
    int m_nCoins = 0;
    int m_nBet = 0;
    int m_nWon = 0;
    int m_nCoinsBet = 0;
    int m_nMode = 2;
    BOOL m_bIdle = TRUE;
    BOOL m_bTesting = FALSE;
    DWORD m_dwJackpot = 0;
    int m_nRestOffset = 0;
    Reel m_aReel[REELS];
    std::map<int, EffectList> m_mapStep;
    // Only the look: the symbols that pass by and the braking times.
    std::minstd_rand m_rng;

    CKvButton m_btnSpin[3], m_btnInsert, m_btnReturn, m_btnPlus, m_btnMinus, m_btnPrizes, m_btnClose;
    CKvStatic m_staEMoney, m_staPrepared, m_staPreparedCoins, m_staCoins, m_staBet, m_staWon, m_staLabel[4],
        m_staSpare[2];
    CKvImage m_imgReels, m_imgJackpot[JACKPOT_DIGITS], m_imgJackpotEffect, m_imgCoinsEffect, m_imgWinEffect,
        m_imgLine[REELS];
};

CDlgSlotMachine& GetDlgSlotMachine();
