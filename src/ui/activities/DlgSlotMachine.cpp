/*
 * Runs the slot machine dialog: coins are bought and bet, three reels spin and stop on given
 * symbols, and a chain of effects shows the prize. The reels and the prize chain advance once per
 * drawn frame in Show, while timers decide when a spin is reported and when a delayed brake
 * begins. A player's spin starts the reels and sends the bet; event 4 then supplies the stopping
 * symbols, the standstill is reported, and event 5 brings the result that starts the prize chain.
 * A non-zero m_nCoinsBet marks a spin in progress and blocks the betting controls until the last
 * prize step clears it. Amounts come from the current machine's role record, which is looked up
 * afresh for each use.
 */
#include "ui/activities/DlgSlotMachine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "items/RoleRecordMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/gui/GuiDraw.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace slot_machine {

// A reel symbol: the picture drawn on the reel and the effect played on its line when it wins.
struct Symbol {
    const char* pszPicture;
    const char* pszWin;
};

// The index is the symbol number used in anSymbol and nTarget, so the order matters; ShowPrize
// also treats entry 0 specially.
constexpr Symbol kSymbols[CDlgSlotMachine::SYMBOLS] = {
    {"Gaming_SevenBPic", "tiger_seven"}, {"Gaming_GourdBPic", "tiger_gourd"}, {"Gaming_FanBPic", "tiger_fan"},
    {"Gaming_MonsterBPic", "tiger_monster"}, {"Gaming_RingBPic", "tiger_bell"}, {"Gaming_FishBPic", "tiger_fish"},
    {"Gaming_MoneyBPic", "tiger_money"},
};

// The reels' accelerations by spin button (1 to 3 coins), reel 1 to 3.
constexpr double kSpinAccel[3][3] = {{0.0006, 0.00055, 0.0008}, {0.00055, 0.0006, 0.0008}, {0.0008, 0.00055, 0.0007}};
// Accelerations are in pixels per millisecond squared. At this one a reel needs 0.7 / 0.0007 =
// 1000 ms to reach full speed, less than the 1250 ms of kBrakeDelay, so a reel started by StopReel
// is up to speed before it brakes.
constexpr double kStopAccel = 0.0007;
// Speeds are in pixels per millisecond: a 16 ms frame at full speed moves 11.2 pixels, applied as
// 11.
constexpr double kFullSpeed = 0.7;
constexpr double kCreepSpeed = 0.04;
constexpr int kReelX[CDlgSlotMachine::REELS] = {0, 115, 230};
constexpr DWORD kSpinDelay = 2500, kBrakeDelay = 1250, kLocalBrake = 1000;
constexpr DWORD kTextLabels[4] = {170095, 170097, 170096, 170105};
constexpr DWORD kTextPrizeTable = 170106, kTextNotEnough = 129405;
// The prize class used by TestSpin, which has no record to read; RunStep treats 9 as no prize.
constexpr int kTestClass = 9;
// The prize table's place left of the machine.
constexpr int kPrizeTableGap = 4, kPrizeTableTop = 40;
// Keys of m_mapStep, in the order the prize steps follow each other.
constexpr int kStepWait = 2000, kStepWon = 2001, kStepFlash = 2002, kStepEnd = 2003;

CRoleRecordMap& Map() { return *GetRoleRecordMap(); }

}  // namespace slot_machine

namespace sm = slot_machine;

// --- the prize table ----------------------------------------------------------------------------

void CDlgSlotPrizeTable::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < PICTURES; ++i) DDX_Control(pDX, IDC_FIRST_PICTURE + i, m_imgPicture[i]);
    DDX_Control(pDX, IDC_DESCRIPTION, m_staDescription);
}

void CDlgSlotPrizeTable::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage& img : m_imgPicture) img.ClearIcon();
}

BOOL CDlgSlotPrizeTable::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvImage& img : m_imgPicture) {
        AddCtrl(&img, FALSE);
        img.SetWindowTextA("");
    }
    AddCtrl(&m_staDescription, FALSE);
    m_staDescription.SetWindowTextA(GameText(sm::kTextPrizeTable));
    return TRUE;
}

// --- the machine: set-up ------------------------------------------------------------------------

CDlgSlotMachine::CDlgSlotMachine() : CKvDialog(IDD), m_rng(timeGetTime() + 1) {
    // Random symbols from the start, so that the reels never index the symbol table with an unset
    // value.
    for (Reel& reel : m_aReel)
        for (int& nSymbol : reel.anSymbol) nSymbol = RandomSymbol();
}

void CDlgSlotMachine::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < 3; ++i) DDX_Control(pDX, IDC_SPIN1 + i, m_btnSpin[i]);
    DDX_Control(pDX, IDC_INSERT, m_btnInsert);
    DDX_Control(pDX, IDC_RETURN, m_btnReturn);
    DDX_Control(pDX, IDC_PLUS, m_btnPlus);
    DDX_Control(pDX, IDC_MINUS, m_btnMinus);
    DDX_Control(pDX, IDC_PRIZES, m_btnPrizes);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_EMONEY, m_staEMoney);
    DDX_Control(pDX, IDC_PREPARED, m_staPrepared);
    DDX_Control(pDX, IDC_PREPARED_COINS, m_staPreparedCoins);
    DDX_Control(pDX, IDC_COINS, m_staCoins);
    DDX_Control(pDX, IDC_BET, m_staBet);
    DDX_Control(pDX, IDC_WON, m_staWon);
    DDX_Control(pDX, IDC_LABEL1, m_staLabel[0]);
    DDX_Control(pDX, IDC_LABEL2, m_staLabel[1]);
    DDX_Control(pDX, IDC_LABEL3, m_staLabel[2]);
    DDX_Control(pDX, IDC_LABEL4, m_staLabel[3]);
    DDX_Control(pDX, IDC_SPARE1, m_staSpare[0]);
    DDX_Control(pDX, IDC_SPARE2, m_staSpare[1]);
    DDX_Control(pDX, IDC_REELS, m_imgReels);
    for (int i = 0; i < JACKPOT_DIGITS; ++i) DDX_Control(pDX, IDC_JACKPOT_FIRST + i, m_imgJackpot[i]);
    DDX_Control(pDX, IDC_JACKPOT_EFFECT, m_imgJackpotEffect);
    DDX_Control(pDX, IDC_COINS_EFFECT, m_imgCoinsEffect);
    DDX_Control(pDX, IDC_WIN_EFFECT, m_imgWinEffect);
    for (int i = 0; i < REELS; ++i) DDX_Control(pDX, IDC_LINE1 + i, m_imgLine[i]);
}

BOOL CDlgSlotMachine::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton* pBtn : {&m_btnSpin[0], &m_btnSpin[1], &m_btnSpin[2], &m_btnInsert, &m_btnReturn, &m_btnPlus,
                            &m_btnMinus, &m_btnPrizes, &m_btnClose})
        AddCtrl(pBtn, TRUE);
    for (CKvStatic* pSta : {&m_staEMoney, &m_staPrepared, &m_staPreparedCoins, &m_staCoins, &m_staBet, &m_staWon,
                            &m_staLabel[0], &m_staLabel[1], &m_staLabel[2], &m_staLabel[3], &m_staSpare[0],
                            &m_staSpare[1]})
        AddCtrl(pSta, FALSE);
    AddCtrl(&m_imgReels, FALSE);
    for (CKvImage& img : m_imgJackpot) AddCtrl(&img, FALSE);
    for (CKvImage* pImg : {&m_imgJackpotEffect, &m_imgCoinsEffect, &m_imgWinEffect, &m_imgLine[0], &m_imgLine[1],
                           &m_imgLine[2]})
        AddCtrl(pImg, FALSE);
    // The template names the picture and effect controls; they show no text.
    m_imgReels.SetWindowTextA("");
    for (CKvImage& img : m_imgJackpot) img.SetWindowTextA("");
    for (CKvImage* pImg : {&m_imgJackpotEffect, &m_imgCoinsEffect, &m_imgWinEffect, &m_imgLine[0], &m_imgLine[1],
                           &m_imgLine[2]}) {
        pImg->SetWindowTextA("");
        // Effects only: the controls under them stay visible.
        pImg->m_nBgShowMode = 6;
    }
    for (int i = 0; i < 4; ++i) m_staLabel[i].SetWindowTextA(GameText(sm::kTextLabels[i]));
    for (CKvStatic* pSta : {&m_staPrepared, &m_staPreparedCoins, &m_staCoins, &m_staBet, &m_staWon}) SetNumber(*pSta, 0);
    m_staEMoney.SetWindowTextA("");
    RECT rc{};
    m_imgReels.GetWindowRect(&rc);
    // The offset at which the middle symbol is centred in the frame. Symbol i is drawn at nOffset
    // + i * SYMBOL_PITCH; with a pitch of 100 and a frame 160 high this gives 30 - 100 = -70,
    // which puts symbol 1 at 30 with 30 pixels left above and below.
    m_nRestOffset = (rc.bottom - rc.top - SYMBOL_PITCH) / 2 - SYMBOL_PITCH;
    for (Reel& reel : m_aReel) {
        reel.nOffset = m_nRestOffset;
        for (int& nSymbol : reel.anSymbol) nSymbol = RandomSymbol();
    }
    ShowJackpot(0);
    AddWindowEffect(&m_imgJackpotEffect, "tiger_number", 0, false);
    return TRUE;
}

void CDlgSlotMachine::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_SPIN1, [this] { OnSpinButton(1); });
    PushMsgMap(WM_COMMAND, IDC_SPIN2, [this] { OnSpinButton(2); });
    PushMsgMap(WM_COMMAND, IDC_SPIN3, [this] { OnSpinButton(3); });
    PushMsgMap(WM_COMMAND, IDC_INSERT, &CDlgSlotMachine::OnInsert);
    PushMsgMap(WM_COMMAND, IDC_RETURN, &CDlgSlotMachine::OnReturn);
    PushMsgMap(WM_COMMAND, IDC_PLUS, &CDlgSlotMachine::OnPlus);
    PushMsgMap(WM_COMMAND, IDC_MINUS, &CDlgSlotMachine::OnMinus);
    PushMsgMap(WM_COMMAND, IDC_PRIZES, [this] {
        if (m_dlgPrizeTable.IsWindowVisible()) {
            m_dlgPrizeTable.ShowWindow(SW_HIDE);
            return;
        }
        // Beside the machine, on its left.
        RECT rc{};
        m_dlgPrizeTable.GetWindowRect(&rc);
        // A table 200 wide is placed at x = -204, which leaves the gap of 4.
        SetWindowPosXY(&m_dlgPrizeTable, -(rc.right - rc.left) - sm::kPrizeTableGap, sm::kPrizeTableTop);
        m_dlgPrizeTable.ShowWindow(SW_SHOW);
    });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgSlotMachine::OnCloseRequest);
}

// --- records and displays -----------------------------------------------------------------------

RoleRecord* CDlgSlotMachine::CurrentRecord() const {
    CRoleRecordMap& map = sm::Map();
    return map.GetCurrentId() == m_idMachine ? map.GetRecord(m_idMachine) : nullptr;
}

// Writes the value with thousands separators; a negative value shows as 0.
void CDlgSlotMachine::SetNumber(CKvStatic& sta, long long nValue) {
    char szText[32];
    std::snprintf(szText, sizeof szText, "%u", static_cast<unsigned>(nValue < 0 ? 0 : nValue));
    FormatThousands(szText);
    sta.SetWindowTextA(szText);
}

// Shows the amount with one picture per character, filled from the right: m_imgJackpot[0] holds
// the last digit. For 12345 the text is "12,345", so picture 0 shows 5, picture 3 the separator
// and picture 5 the 1. A text with more characters than there are pictures is ignored and the
// former amount stays.
void CDlgSlotMachine::ShowJackpot(DWORD dwValue) {
    char szText[32];
    std::snprintf(szText, sizeof szText, "%u", dwValue);
    FormatThousands(szText);
    const int nLength = static_cast<int>(std::strlen(szText));
    if (nLength > JACKPOT_DIGITS) return;
    m_dwJackpot = dwValue;
    // A shorter amount than before would otherwise leave old digits standing on the left.
    for (CKvImage& img : m_imgJackpot) img.ShowWindow(SW_HIDE);
    for (int k = 0; k < nLength; ++k) {
        const char c = szText[nLength - 1 - k];
        char szPicture[32];
        if (c >= '0' && c <= '9')
            std::snprintf(szPicture, sizeof szPicture, "Gaming_NumPic_%c", c);
        else
            std::snprintf(szPicture, sizeof szPicture, "Gaming_DotPic");
        m_imgJackpot[k].SetIcon(szPicture, 0, 0, 1, 0);
        m_imgJackpot[k].ShowWindow(SW_SHOW);
    }
}

// Sets the amount to be changed into coins and shows it both as money and as whole coins: 250 at a
// rate of 100 shows 2 coins. An amount above the hero's money is refused rather than reduced, so
// OnPlus simply stops having an effect there.
void CDlgSlotMachine::SetPrepared(DWORD dwAmount) {
    if (dwAmount > g_objHero.GetEMoney()) return;
    m_dwPrepared = dwAmount;
    SetNumber(m_staPrepared, dwAmount);
    SetNumber(m_staPreparedCoins, dwAmount / static_cast<DWORD>(m_nRate));
}

// Records the bet and lights the matching spin button; 0 ends the spin and puts out all three
// lights. The bet and coin displays are written here in mode 1 only, since OnSpinButton writes
// them itself for mode 0.
void CDlgSlotMachine::SetCoinsBet(int nCoins) {
    m_nCoinsBet = nCoins;
    if (nCoins != 0 && m_nMode == 1) {
        SetNumber(m_staBet, nCoins);
        SetNumber(m_staCoins, m_nCoins - nCoins);
    }
    if (nCoins == 0) {
        for (CKvButton& btn : m_btnSpin) DelWindowEffect(&btn, nullptr);
    } else if (nCoins >= 1 && nCoins <= 3) {
        AddWindowEffect(&m_btnSpin[nCoins - 1], "tiger_button", 0, false);
    }
}

std::vector<int> CDlgSlotMachine::GetQueuedSteps() const {
    std::vector<int> out;
    for (const auto& step : m_mapStep) out.push_back(step.first);
    return out;
}

// 3000 to 7999 ms. Each reel draws its own time, so the reels normally come to rest one after
// another.
DWORD CDlgSlotMachine::RandomBrakeTime() { return 3000 + static_cast<DWORD>(m_rng() % 5000); }

// --- commands -----------------------------------------------------------------------------------

void CDlgSlotMachine::OnMachineOpened(OBJID idMachine) {
    CRoleRecordMap& map = sm::Map();
    const RoleRecord* pRecord = map.GetCurrentId() == idMachine ? map.GetRecord(idMachine) : nullptr;
    if (!pRecord) {
        PostCmd(CMD_EVENT, 0);
        return;
    }
    ShowWindow(SW_SHOW);
    m_idMachine = idMachine;
    ShowJackpot(static_cast<DWORD>(pRecord->nValue[RoleRecord::SLOT_JACKPOT]));
    // The rate divides the prepared amount in SetPrepared, so it must not be 0.
    m_nRate = std::max(pRecord->nValue[RoleRecord::SLOT_RATE], 1);
    m_nMode = map.GetMode();
}

// Applies an event to the open dialog. 0 leaves the machine, 1 hides the dialog, 2 to 6 read new
// values from the current record, and higher numbers are ignored.
void CDlgSlotMachine::OnMachineEvent(DWORD dwEvent) {
    if (dwEvent == 0) {
        if (IsWindowVisible()) LeaveMachine();
        return;
    }
    if (dwEvent > 6) return;
    CRoleRecordMap& map = sm::Map();
    const RoleRecord* pRecord = map.GetRecord(map.GetCurrentId());
    if (!pRecord && dwEvent != 1) {
        PostCmd(CMD_EVENT, 0);
        return;
    }
    if (!IsWindowVisible()) return;
    // Null is possible for event 1 only, which does not read v; the check above has turned back
    // the other events without a record.
    const int* v = pRecord ? pRecord->nValue : nullptr;
    switch (dwEvent) {
    // Hides without LeaveSlot, unlike event 0.
    case 1: ShowWindow(SW_HIDE); break;
    case 2:
        m_nCoins = v[RoleRecord::SLOT_COINS];
        SetNumber(m_staCoins, m_nCoins);
        AddWindowEffect(&m_imgCoinsEffect, "tiger_flash1", 0, true);
        m_nMode = map.GetMode();
        break;
    case 3:
        m_nCoins = v[RoleRecord::SLOT_COINS];
        m_nWon = v[RoleRecord::SLOT_WON];
        SetNumber(m_staCoins, m_nCoins);
        SetNumber(m_staWon, m_nWon);
        break;
    case 4:
        // Brakes reels that already run; reels at rest are first started and braked later, so the
        // same event works without a preceding press of a spin button.
        for (int i = 0; i < REELS; ++i) StopReel(i, RandomBrakeTime(), pRecord->ucDigit[i]);
        break;
    case 5:
        ShowJackpot(static_cast<DWORD>(v[RoleRecord::SLOT_JACKPOT]));
        m_nBet = v[RoleRecord::SLOT_BET];
        // The field packs two numbers: 27 means 2 coins bet and prize class 7. RunStep takes the
        // class with % 10.
        m_nCoinsBet = v[RoleRecord::SLOT_BET_CLASS] / 10;
        m_nCoins = v[RoleRecord::SLOT_COINS];
        // Coins and winnings are only stored here. Their displays change later, in the won and end
        // steps, so that the numbers do not run ahead of the effects.
        m_nWon = v[RoleRecord::SLOT_WON];
        ShowPrize();
        break;
    case 6:
        ShowJackpot(static_cast<DWORD>(v[RoleRecord::SLOT_JACKPOT]));
        m_nRate = std::max(v[RoleRecord::SLOT_RATE], 1);
        m_nCoins = v[RoleRecord::SLOT_COINS];
        m_nWon = v[RoleRecord::SLOT_WON];
        SetNumber(m_staCoins, m_nCoins);
        SetNumber(m_staWon, m_nWon);
        break;
    default: break;
    }
}

void CDlgSlotMachine::OnLeaveConfirmed() {
    if (IsWindowVisible()) LeaveMachine();
}

void CDlgSlotMachine::LeaveMachine() {
    sm::Map().LeaveSlot(m_idMachine);
    ShowWindow(SW_HIDE);
}

// Plays a whole spin with given symbols and no record. The bet of 1 is needed for Show to notice
// that the reels have stopped; m_bTesting makes OnReelsStopped go straight to the prize and is
// cleared by the end step.
void CDlgSlotMachine::TestSpin(int nSymbol1, int nSymbol2, int nSymbol3) {
    ShowWindow(SW_SHOW);
    SetCoinsBet(1);
    m_bTesting = TRUE;
    const int anSymbol[REELS] = {nSymbol1, nSymbol2, nSymbol3};
    for (int i = 0; i < REELS; ++i) StopReel(i, RandomBrakeTime(), anSymbol[i]);
}

// --- the player's controls ----------------------------------------------------------------------

void CDlgSlotMachine::OnSpinButton(int nCoins) {
    // Only in mode 0, with no spin in progress and enough coins.
    if (m_nMode != 0 || m_nCoinsBet != 0 || m_nCoins < nCoins) return;
    if (!CurrentRecord()) {
        PostCmd(CMD_EVENT, 0);
        return;
    }
    SetNumber(m_staBet, nCoins);
    SetCoinsBet(nCoins);
    // Only the display goes down: with 10 coins and a bet of 3 it shows 7 while m_nCoins stays 10
    // until an event brings the new count.
    SetNumber(m_staCoins, m_nCoins - nCoins);
    for (int i = 0; i < REELS; ++i) StartReel(i, sm::kSpinAccel[nCoins - 1][i]);
    // The reels run freely for this time before OnTimer sends the bet.
    SetTimer(TIMER_SPIN, sm::kSpinDelay);
}

void CDlgSlotMachine::OnInsert() {
    if (m_nCoinsBet != 0 || m_dwPrepared == 0) return;
    if (m_dwPrepared < g_objHero.GetEMoney()) {
        if (!sm::Map().SendSlot3(m_dwPrepared)) PostCmd(CMD_EVENT, 0);
        SetPrepared(0);
    } else {
        PostCmd(CMD_SHOW_MSG_TEXT, sm::kTextNotEnough);
    }
}

void CDlgSlotMachine::OnReturn() {
    if (m_nMode == 0 && m_nCoinsBet == 0) sm::Map().SendSlot4();
}

void CDlgSlotMachine::OnPlus() { SetPrepared(m_dwPrepared + static_cast<DWORD>(m_nRate)); }

void CDlgSlotMachine::OnMinus() {
    if (m_dwPrepared == 0) return;
    const DWORD dwRate = static_cast<DWORD>(m_nRate);
    // The amount is unsigned, so going below zero is headed off first: 50 at a rate of 100 becomes
    // 0.
    SetPrepared(m_dwPrepared < dwRate ? 0 : m_dwPrepared - dwRate);
}

// Outside mode 1, coins left in the machine or reels that are not idle call for a confirmation,
// which comes back through OnLeaveConfirmed. Otherwise the dialog closes at once, except that a
// real spin in progress makes it ignore the request.
void CDlgSlotMachine::OnCloseRequest() {
    if (m_nMode != 1 && (!m_bIdle || m_nCoins > 0)) {
        PostCmd(CMD_CONFIRM_LEAVE, 0);
        return;
    }
    if (!m_bTesting && m_nCoinsBet != 0) return;
    LeaveMachine();
}

BOOL CDlgSlotMachine::OnCloseWindow(int nReason) {
    // This way of closing must pass the same checks as the close button, so the base class does
    // not get to close the window.
    if (nReason == KV_CLOSE_TOP) {
        OnCloseRequest();
        return FALSE;
    }
    return CKvDialog::OnCloseWindow(nReason);
}

void CDlgSlotMachine::OnTimer(UINT_PTR id) {
    if (id == TIMER_SPIN) {
        // Timers repeat until killed, and the bet must be sent once only.
        KillTimer(TIMER_SPIN);
        if (!CurrentRecord()) {
            PostCmd(CMD_EVENT, 0);
            return;
        }
        if (m_nCoinsBet != 0) {
            sm::Map().SendSlot5(static_cast<DWORD>(m_nCoinsBet));
        } else {
            // Without a bet there is no result to wait for: the reels stop on symbols 0, 1 and 2
            // after a short brake.
            for (int i = 0; i < REELS; ++i) StopReel(i, sm::kLocalBrake, i);
        }
        return;
    }
    if (id >= TIMER_BRAKE1 && id < TIMER_BRAKE1 + REELS) {
        const int nReel = static_cast<int>(id - TIMER_BRAKE1);
        // The delayed half of StopReel, with the brake time and target it stored.
        BeginBrake(nReel, m_aReel[nReel].dwBrakeTime, m_aReel[nReel].nTarget);
        return;
    }
    CKvDialog::OnTimer(id);
}

// --- the reels ----------------------------------------------------------------------------------

void CDlgSlotMachine::StartReel(int nReel, double dAccel) {
    Reel& reel = m_aReel[nReel];
    reel.dwLast = timeGetTime();
    reel.dAccel = dAccel;
    reel.nState = REEL_SPEEDING;
    AddWindowEffect(&m_imgReels, "tiger_screen", 0, false);
    DelWindowEffect(&m_imgCoinsEffect, nullptr);
    m_bIdle = FALSE;
}

// Brings a reel to a stop on a symbol. A running reel brakes at once; one that is at rest, or
// already slowing, is started and its brake left to a timer.
void CDlgSlotMachine::StopReel(int nReel, DWORD dwBrakeTime, int nSymbol) {
    Reel& reel = m_aReel[nReel];
    if (reel.nState == REEL_SPEEDING || reel.nState == REEL_FULL) {
        BeginBrake(nReel, dwBrakeTime, nSymbol);
        return;
    }
    reel.dwBrakeTime = dwBrakeTime;
    // Wraps any number, negatives included, into a valid symbol index: with 7 symbols, 9 becomes 2
    // and -1 becomes 6.
    reel.nTarget = ((nSymbol % SYMBOLS) + SYMBOLS) % SYMBOLS;
    StartReel(nReel, sm::kStopAccel);
    SetTimer(TIMER_BRAKE1 + static_cast<UINT_PTR>(nReel), sm::kBrakeDelay);
}

void CDlgSlotMachine::BeginBrake(int nReel, DWORD dwBrakeTime, int nSymbol) {
    // A delayed brake still pending would otherwise restart the braking later.
    KillTimer(TIMER_BRAKE1 + static_cast<UINT_PTR>(nReel));
    Reel& reel = m_aReel[nReel];
    // The deceleration that takes the present speed to zero in dwBrakeTime: 0.7 over 3500 ms gives
    // -0.0002. A time of 0 counts as 1 to avoid the division by zero.
    reel.dAccel = -reel.dSpeed / static_cast<double>(dwBrakeTime == 0 ? 1 : dwBrakeTime);
    reel.dwLast = timeGetTime();
    reel.nTarget = ((nSymbol % SYMBOLS) + SYMBOLS) % SYMBOLS;
    reel.dwBrakeTime = dwBrakeTime;
    reel.nState = REEL_BRAKING;
}

// Moves symbols down and takes the same distance off the offset, so the strip seems endless with
// just three symbols. The offset must be 0 or more on entry and is negative afterwards. With a
// pitch of 100, offset 30 becomes -70 and symbol 0 moves to place 1, still drawn at 30; offset 130
// becomes -70 too, with symbol 0 now in place 2.
void CDlgSlotMachine::ShiftSymbols(Reel& reel) {
    const int k = reel.nOffset / SYMBOL_PITCH;
    if (k == 0) {
        reel.anSymbol[2] = reel.anSymbol[1];
        reel.anSymbol[1] = reel.anSymbol[0];
        reel.anSymbol[0] = RandomSymbol();
        reel.nOffset -= SYMBOL_PITCH;
    } else if (k == 1) {
        reel.anSymbol[2] = reel.anSymbol[0];
        reel.anSymbol[0] = RandomSymbol();
        reel.anSymbol[1] = RandomSymbol();
        reel.nOffset -= 2 * SYMBOL_PITCH;
    } else {
        // The reel moved three places or more in one step, so none of the old symbols remains.
        for (int& nSymbol : reel.anSymbol) nSymbol = RandomSymbol();
        reel.nOffset -= (k + 1) * SYMBOL_PITCH;
    }
}

// Advances one reel by the time since its last step. The states run from speeding through full
// speed, braking and creeping to stopped, and a brake may also cut in during speeding.
void CDlgSlotMachine::ProcessReel(int nReel) {
    Reel& reel = m_aReel[nReel];
    const DWORD dwNow = timeGetTime();
    const double t = static_cast<double>(dwNow - reel.dwLast);
    const int nBefore = reel.nOffset;
    bool bStepped = false;
    switch (reel.nState) {
    case REEL_SPEEDING: {
        double d = reel.dAccel * t * t / 2 + reel.dSpeed * t;
        // Moves of a pixel or less are put off and dwLast is kept, so the time adds up instead of
        // being lost to rounding. From rest at 0.0006, 50 ms gives 0.75 and waits, while 60 ms
        // gives 1.08 and moves one pixel.
        if (d > 1) {
            if (d > sm::kFullSpeed * t) {
                reel.dAccel = 0;
                reel.nState = REEL_FULL;
                d = sm::kFullSpeed * t;
            }
            reel.dSpeed += reel.dAccel * t;
            reel.nOffset += static_cast<int>(d);
            bStepped = true;
        }
        break;
    }
    case REEL_FULL:
        if (sm::kFullSpeed * t > 1) {
            reel.nOffset += static_cast<int>(sm::kFullSpeed * t);
            bStepped = true;
        }
        break;
    case REEL_BRAKING: {
        double d = reel.dAccel * t * t / 2 + reel.dSpeed * t;
        if (d > 1) {
            reel.dSpeed += reel.dAccel * t;
            d = std::min(d, sm::kFullSpeed * t);
            reel.nOffset += static_cast<int>(d);
            bStepped = true;
        }
        // A reel at creeping speed, or one whose step turned back, creeps to its stop.
        if (reel.dSpeed <= sm::kCreepSpeed || d < 0) reel.nState = REEL_CREEPING;
        break;
    }
    case REEL_CREEPING:
        if (sm::kCreepSpeed * t > 1) {
            reel.nOffset += static_cast<int>(sm::kCreepSpeed * t);
            bStepped = true;
        }
        break;
    default: break;
    }
    if (!bStepped) return;
    reel.dwLast = dwNow;
    // The reel stops only when this step passes the rest position with the target in the middle;
    // it is then set exactly on it, since a step can overshoot by some pixels.
    if (reel.nState == REEL_CREEPING && nBefore <= m_nRestOffset && reel.nOffset >= m_nRestOffset &&
        reel.anSymbol[1] == reel.nTarget) {
        reel.nOffset = m_nRestOffset;
        reel.nState = REEL_STOPPED;
        return;
    }
    if (reel.nOffset < 0) return;
    const bool bCreeping = reel.nState == REEL_CREEPING;
    ShiftSymbols(reel);
    // Once creeping, a target missing from the strip is put in at the top, so it comes down into
    // the middle on the next shift instead of waiting for a random draw.
    if (bCreeping && std::find(std::begin(reel.anSymbol), std::end(reel.anSymbol), reel.nTarget) == std::end(reel.anSymbol))
        reel.anSymbol[0] = reel.nTarget;
}

void CDlgSlotMachine::DrawReels() {
    RECT rc{};
    m_imgReels.GetWindowRect(&rc);
    for (int r = 0; r < REELS; ++r) {
        for (int i = 0; i < 3; ++i) {
            const int nSymbol = m_aReel[r].anSymbol[i];
            platform::data::IDataAni* pAni =
                platform::gui::FindAni(g_szControlAni, sm::kSymbols[nSymbol < 0 || nSymbol >= SYMBOLS ? 0 : nSymbol].pszPicture);
            int w = 0, h = 0;
            if (!pAni || !pAni->GetSize(0, w, h)) continue;
            const int x = rc.left + sm::kReelX[r];
            const int y = rc.top + m_aReel[r].nOffset + i * SYMBOL_PITCH;
            // Clipped to the reel frame.
            const int nTop = std::max<int>(y, rc.top), nBottom = std::min<int>(y + h, rc.bottom);
            const int nRight = std::min<int>(x + w, rc.right);
            if (nBottom <= nTop || nRight <= x) continue;
            const RECT rcSource{0, nTop - y, nRight - x, nBottom - y};
            pAni->ShowEx(0, x, nTop, &rcSource, nRight - x, nBottom - nTop, 0, 0);
        }
    }
}

void CDlgSlotMachine::DrawJackpotText() {
    // The digits' characters over their pictures, so the amount reads at a glance.
    for (const CKvImage& img : m_imgJackpot) {
        if (!img.IsWindowVisible()) continue;
        const char* pszTitle = img.GetTitle();
        const size_t nLength = std::strlen(pszTitle);
        // The character is read back from the picture's name, so this depends on the names
        // ShowJackpot sets: they end in the digit, or are the separator's.
        const char c = std::strcmp(pszTitle, "Gaming_DotPic") == 0 ? ',' : nLength ? pszTitle[nLength - 1] : ' ';
        RECT rc{};
        img.GetWindowRect(&rc);
        platform::gui::DrawTextLine(rc.left + 4, rc.top + 4, std::string(1, c), 0xfff0a0, 16);
    }
}

// Reports the standstill. The prize is shown when event 5 arrives, or directly for a test; mode 1
// reports nothing.
void CDlgSlotMachine::OnReelsStopped() {
    if (m_nMode == 1) return;
    if (!m_bTesting && !sm::Map().SendSlot6(0)) {
        PostCmd(CMD_EVENT, 0);
        return;
    }
    m_bIdle = FALSE;
    if (m_bTesting) ShowPrize();
}

// --- prizes -------------------------------------------------------------------------------------

void CDlgSlotMachine::ShowPrize() {
    m_bIdle = TRUE;
    EffectList& wait = m_mapStep[sm::kStepWait];
    wait.clear();
    const bool bAllEqual = m_aReel[0].nTarget == m_aReel[1].nTarget && m_aReel[1].nTarget == m_aReel[2].nTarget;
    for (int r = 0; r < REELS; ++r) {
        const int nTarget = m_aReel[r].nTarget;
        if (nTarget != 0 && !bAllEqual) continue;
        const char* pszWin = sm::kSymbols[nTarget].pszWin;
        AddWindowEffect(&m_imgLine[r], pszWin, 0, true);
        wait.emplace_back(pszWin, &m_imgLine[r]);
    }
}

// Runs the first step whose effects have all finished, at most one a frame. A step with an empty
// list counts as finished.
void CDlgSlotMachine::ProcessSteps() {
    for (auto it = m_mapStep.begin(); it != m_mapStep.end(); ++it) {
        bool bPlaying = false;
        for (auto& effect : it->second)
            if (IsWindowEffectInPass(effect.second, effect.first.c_str())) bPlaying = true;
        if (bPlaying) continue;
        const int nStep = it->first;
        // Erased before it runs, because RunStep adds to the same map; the loop must end here as
        // the iterator is no longer valid.
        m_mapStep.erase(it);
        RunStep(nStep);
        return;
    }
}

// Carries out one prize step and queues the next, together with the effect that one has to wait
// for.
void CDlgSlotMachine::RunStep(int nStep) {
    int nClass = sm::kTestClass;
    if (!m_bTesting) {
        const RoleRecord* pRecord = CurrentRecord();
        if (!pRecord) {
            // Without the record the prize class is unknown, so the rest of the chain is dropped.
            m_mapStep.clear();
            PostCmd(CMD_EVENT, 0);
            return;
        }
        nClass = pRecord->nValue[RoleRecord::SLOT_BET_CLASS] % 10;
    }
    switch (nStep) {
    case sm::kStepWait: {
        // This creates the next step even when no effect is added, which keeps the chain going for
        // class 9.
        EffectList& next = m_mapStep[sm::kStepWon];
        // Classes 0 to 2 play the high effect, 3 to 5 the middle, 6 to 8 the low one.
        const char* pszEffect = nClass <= 2 ? "tiger_high" : nClass <= 5 ? "tiger_middle" : nClass <= 8 ? "tiger_low" : "";
        if (pszEffect[0]) {
            AddWindowEffect(&m_imgReels, pszEffect, 0, true);
            next.emplace_back(pszEffect, &m_imgReels);
        }
        break;
    }
    case sm::kStepWon:
        SetNumber(m_staWon, m_nWon);
        if (nClass < 9) {
            AddWindowEffect(&m_imgWinEffect, "tiger_flash2", 0, true);
            m_mapStep[sm::kStepFlash].emplace_back("tiger_flash2", &m_imgWinEffect);
        } else {
            // No prize: straight to the end.
            m_mapStep[sm::kStepEnd];
        }
        break;
    case sm::kStepFlash:
        AddWindowEffect(&m_imgWinEffect, "tiger_flash3", 0, true);
        m_mapStep[sm::kStepEnd].emplace_back("tiger_flash3", &m_imgWinEffect);
        break;
    case sm::kStepEnd:
        SetNumber(m_staBet, 0);
        SetNumber(m_staCoins, m_nCoins);
        // Clearing the bet is what lets the player spin, insert and return coins again.
        SetCoinsBet(0);
        for (CKvButton& btn : m_btnSpin) btn.SetCurFrame(0);
        DelWindowEffect(&m_imgReels, nullptr);
        m_bTesting = FALSE;
        break;
    default: break;
    }
}

void CDlgSlotMachine::UpdateSpinFrames() {
    for (int i = 0; i < 3; ++i) {
        int nFrame = m_nMode == 1 ? 2 : 0;
        // A bet overrides the mode: with 2 coins the frames are 2, 1, 2. With no bet they are all
        // 2 in mode 1 and all 0 otherwise.
        if (m_nCoinsBet >= 1 && m_nCoinsBet <= 3) nFrame = m_nCoinsBet == i + 1 ? 1 : 2;
        m_btnSpin[i].SetCurFrame(nFrame);
    }
}

void CDlgSlotMachine::RemoveEffects() {
    for (CJxBaseWindow* pWnd : {static_cast<CJxBaseWindow*>(&m_imgJackpotEffect), static_cast<CJxBaseWindow*>(&m_imgCoinsEffect),
                                static_cast<CJxBaseWindow*>(&m_imgWinEffect), static_cast<CJxBaseWindow*>(&m_btnSpin[0]),
                                static_cast<CJxBaseWindow*>(&m_btnSpin[1]), static_cast<CJxBaseWindow*>(&m_btnSpin[2]),
                                static_cast<CJxBaseWindow*>(&m_imgReels), static_cast<CJxBaseWindow*>(&m_imgLine[0]),
                                static_cast<CJxBaseWindow*>(&m_imgLine[1]), static_cast<CJxBaseWindow*>(&m_imgLine[2])})
        DelWindowEffect(pWnd, nullptr);
}

LRESULT CDlgSlotMachine::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam == 0) {
            RemoveEffects();
            m_dlgPrizeTable.ShowWindow(SW_HIDE);
        } else {
            // Hiding removed this effect with the others, so each showing has to add it again.
            AddWindowEffect(&m_imgJackpotEffect, "tiger_number", 0, false);
        }
    } else if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The per-frame update and drawing; nothing moves while the dialog is hidden.
BOOL CDlgSlotMachine::Show() {
    if (!IsWindowVisible()) return FALSE;
    const DWORD dwEMoney = g_objHero.GetEMoney();
    SetNumber(m_staEMoney, dwEMoney);
    // The hero's money can fall while an amount stands prepared, so the amount is brought down to
    // it.
    if (m_dwPrepared > dwEMoney) SetPrepared(dwEMoney);
    for (int r = 0; r < REELS; ++r) ProcessReel(r);
    const bool bAllStopped = std::all_of(std::begin(m_aReel), std::end(m_aReel),
                                         [](const Reel& reel) { return reel.nState == REEL_STOPPED; });
    if (bAllStopped && (m_nCoinsBet != 0 || m_nMode == 1)) {
        // Leaving the stopped state first makes the standstill count once; otherwise it would be
        // reported again on each frame until the bet is cleared.
        for (Reel& reel : m_aReel) reel.nState = REEL_IDLE;
        OnReelsStopped();
    }
    UpdateSpinFrames();
    CKvDialog::Show();
    // The reels and jackpot characters are drawn after the base class, so they lie over the
    // dialog's own picture.
    DrawReels();
    DrawJackpotText();
    ProcessSteps();
    return TRUE;
}
