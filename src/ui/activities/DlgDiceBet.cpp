/*
 * Plays a dice table round on screen: bets placed as flying chips, the roll, the dice, the victory
 * effect, the returning chips and the winnings flying to the balance. Round events set the
 * starting state, and Show then moves a phase number forward each frame, using flags that each
 * stage sets when it is done. The casino object owned by the hero decides on round state,
 * affordability, dice and winnings; the table only displays them. Chips in flight sit in one list,
 * and each arrival at a button or the dealer sends the next chip of the same spot. A small
 * winnings panel flies by itself and reports back through a callback, and a separate summary
 * dialog lists the stakes per chip.
 */
#include "ui/activities/DlgDiceBet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/HeroCasino.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/GuiDraw.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace dice_table {

// Both ends of the range belong to the group. The frame effect is used for hovering, the flash for
// blinking and the win effect for an accepted bet, a landed chip and a winning spot.
struct SpotGroup {
    int nFirstKind;
    int nLastKind;
    const char* pszFrame;
    const char* pszFlash;
    const char* pszWin;
};

// The bet kinds by group with their three effects.
constexpr SpotGroup kGroups[] = {
    {0, 1, "dice_frame02", "dice_flash04", "dice_win04"},   {2, 7, "dice_frame04", "dice_flash06", "dice_win06"},
    {8, 13, "dice_frame06", "dice_flash01", "dice_win01"},  {14, 28, "dice_frame05", "dice_flash02", "dice_win02"},
    {29, 34, "dice_frame01", "dice_flash03", "dice_win03"}, {35, 48, "dice_frame03", "dice_flash05", "dice_win05"},
    {49, 49, "dice_frame02", "dice_flash04", "dice_win04"},
};

// A kind outside the ranges falls back to the first group, so the caller gets usable effect names
// in any case.
const SpotGroup& GroupOf(int nKind) {
    for (const SpotGroup& group : kGroups)
        if (nKind >= group.nFirstKind && nKind <= group.nLastKind) return group;
    return kGroups[0];
}

// Ties a chip to its button, the button's two looks and the flying picture. The picture name also
// identifies a chip on the table, see ChipOfPicture, so it must differ between rows.
struct ChipRow {
    int nButton;
    const char* pszUsable;
    const char* pszUnusable;
    const char* pszChip;
};

// Chips are numbered from 1 elsewhere, so chip c is row c - 1, and 0 means no chip. The first
// three rows are money chips and the last three e-money chips.
constexpr ChipRow kChips[CHeroCasino::CHIP_TYPES] = {
    {3314, "Bet_MoneyBBtn", "Bet_MoneyBBtnUnClick", "Bet_BMoneyPic"},
    {3315, "Bet_MoneyQBtn", "Bet_MoneyQBtnUnClick", "Bet_QMoneyPic"},
    {3316, "Bet_MoneyWBtn", "Bet_MoneyWBtnUnClick", "Bet_WMoneyPic"},
    {3304, "Bet_EmoneySBtn", "Bet_EmoneySBtnUnClick", "Bet_SCountPic"},
    {3312, "Bet_EmoneyFBtn", "Bet_EmoneyFBtnUnClick", "Bet_FCountPic"},
    {3313, "Bet_EmoneyBBtn", "Bet_EmoneyBBtnUnClick", "Bet_BCountPic"},
};

constexpr const char* kNoChipCursor = "Bet_MousePic";
constexpr const char* kDieFaces[6] = {"Bet_OnePic", "Bet_TwoPic", "Bet_ThreePic",
                                      "Bet_FourPic", "Bet_FivePic", "Bet_SixPic"};
// One of the three entries is drawn at random, so the second ending comes up about twice as often
// as the first.
constexpr const char* kRollEnds[3] = {"dice_operation01", "dice_operation02", "dice_operation02"};

constexpr DWORD kTextSecondsLabel = 230032, kTextChipCount = 230033, kTextNoChip = 230034, kTextSmallerChip = 230036,
                kTextMinMoney = 230037, kTextMaxMoney = 230038, kTextMinEMoney = 230039, kTextMaxEMoney = 230040,
                kTextMoneyFlight = 230041, kTextChipFlight = 230044, kTextPlaceFactor = 230047,
                kTextReturnFactor = 230048, kTextDealerFactor = 230049, kTextDicePause = 230050,
                kTextVictoryPause = 230051, kTextBetLimit = 230052, kTextMoneyOffsetX = 230053,
                kTextMoneyOffsetY = 230054, kTextDisplayPair = 230056, kTextBigSum = 100133, kTextSmallSum = 100134;
constexpr int kChatChannel = 2005;
constexpr DWORD kChatColour = 0xff0000;
// A spot holding more chips than this sends them off at a fifth of the flight time.
constexpr int kFastReturnChips = 10;
// A chip flight of 1000 ms becomes 200 ms, which keeps a tall pile from holding up the end of the
// round.
constexpr double kFastReturnFactor = 0.2;
// The roll starts with this many seconds left.
constexpr int kRollSeconds = 3;
// The winnings panel's place on the table.
constexpr int kPanelX = 488, kPanelY = 316;
// Window message 10 with a non-zero flag puts the winnings away.
constexpr UINT kMsgPutAway = 0x000A;

// A missing, zero or negative number gives the default, so the flight times and pauses read
// through it are never 0.
DWORD NumberOr(DWORD idText, DWORD dwDefault) {
    const int n = GameTextNumber(idText);
    return n > 0 ? static_cast<DWORD>(n) : dwDefault;
}

// Text that is no number reads as 0 and takes the default. Infinity and NaN are refused too,
// because the factor goes straight into the chip's speed.
double RealOr(DWORD idText, double dDefault) {
    const double d = std::strtod(GameText(idText), nullptr);
    return d > 0.0 && std::isfinite(d) ? d : dDefault;
}

void PictureSize(const char* pszTitle, int& w, int& h) {
    // Zeroed first, so a size that is not filled in counts as 0 and the picture is simply not
    // centred.
    w = h = 0;
    platform::gui::GetPictureSize(g_szControlAni, pszTitle, &w, &h);
}

void Refuse(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), kChatChannel, kChatColour); }

CHeroCasino& Casino() { return g_objHero.GetCasino(); }

// The one moving-chip owner while its chips are processed (the arrival
// callback is a plain function).
CDlgDiceBet* g_pArrivalTable = nullptr;

}  // namespace dice_table

namespace dt = dice_table;
using dice_table::Casino;

// --- the winnings panel -------------------------------------------------------------------------

void CDlgBetMoney::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MONEY_ICON, m_imgMoneyIcon);
    DDX_Control(pDX, IDC_FIRST, m_imgFirst);
    DDX_Control(pDX, IDC_EMONEY_ICON, m_imgEMoneyIcon);
    DDX_Control(pDX, IDC_SECOND, m_imgSecond);
}

BOOL CDlgBetMoney::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvImage* pImg : {&m_imgMoneyIcon, &m_imgFirst, &m_imgEMoneyIcon, &m_imgSecond}) {
        AddCtrl(pImg, FALSE);
        pImg->SetWindowTextA("");
    }
    // Both number pictures start at 0, and HideWinnings below then disables the four controls
    // until a win is shown.
    m_imgFirst.SetNumber(0, 2, TRUE);
    m_imgSecond.SetNumber(0, 2, TRUE);
    m_imgMoneyIcon.SetIcon("Bet_MoneyPic", 0, 0, 1, 0);
    m_imgEMoneyIcon.SetIcon("Bet_GemPic", 0, 0, 1, 0);
    HideWinnings();
    return TRUE;
}

// Fills one or two slots depending on which amounts are non-zero. With money 500 and e-money 20
// the first slot shows 500 and the second 20; with e-money alone the first slot shows it. Slots
// that are not needed are left as they are, so HideWinnings must run between two results.
void CDlgBetMoney::ShowWinnings(DWORD dwMoney, DWORD dwEMoney) {
    if (dwMoney != 0) {
        m_imgFirst.EnableWindow(TRUE);
        m_imgMoneyIcon.EnableWindow(TRUE);
        m_imgFirst.SetNumber(dwMoney, 2, TRUE);
        AddWindowEffect(&m_imgFirst, "dice_hortation", 0, true);
        // Set again on each win, since an earlier win of e-money alone left the gem picture in
        // this slot.
        m_imgMoneyIcon.SetIcon("Bet_MoneyPic", 0, 0, 1, 0);
        if (dwEMoney != 0) {
            m_imgSecond.EnableWindow(TRUE);
            m_imgEMoneyIcon.EnableWindow(TRUE);
            m_imgSecond.SetNumber(dwEMoney, 2, TRUE);
            AddWindowEffect(&m_imgSecond, "dice_hortation", 0, true);
        }
        return;
    }
    // E-money alone takes the first slot with the gem picture.
    m_imgFirst.EnableWindow(TRUE);
    m_imgMoneyIcon.EnableWindow(TRUE);
    m_imgMoneyIcon.SetIcon("Bet_GemPic", 0, 0, 1, 0);
    m_imgFirst.SetNumber(dwEMoney, 2, TRUE);
    AddWindowEffect(&m_imgFirst, "dice_hortation", 0, true);
}

void CDlgBetMoney::HideWinnings() {
    for (CKvImage* pImg : {&m_imgMoneyIcon, &m_imgFirst, &m_imgEMoneyIcon, &m_imgSecond}) pImg->EnableWindow(FALSE);
}

// Takes a point in the same coordinates as GetWindowPos returns, so callers can pass another
// window's place directly.
void CDlgBetMoney::MoveToPoint(int x, int y) {
    // A page's place is kept relative to the window it sits on.
    const POINT ptParent = GetParentWnd() ? GetWindowPos(GetParentWnd()) : POINT{0, 0};
    SetWindowPosXY(this, x - ptParent.x, y - ptParent.y);
}

// Only records the flight and jumps to the start; ProcessFlight does the moving, once per frame.
// The place held before the call is stored as home, so a second call during a flight would store a
// point on the way instead.
void CDlgBetMoney::FlyTo(int x0, int y0, int x1, int y1, DWORD dwTime, ARRIVE_CALLBACK pCallback) {
    m_ptHome = GetWindowPos(this);
    m_x0 = x0, m_y0 = y0, m_x1 = x1, m_y1 = y1;
    // A time of 0 becomes 1 because ProcessFlight divides by its square.
    m_dwTime = dwTime == 0 ? 1 : dwTime;
    m_dwStart = timeGetTime();
    m_pCallback = pCallback;
    m_bFlying = TRUE;
    MoveToPoint(x0, y0);
}

// The covered way grows with the square of the time, so the panel starts slowly and speeds up:
// with 1000 ms over 400 pixels it has gone 100 after 500 ms and arrives at 1000 ms.
void CDlgBetMoney::ProcessFlight() {
    if (!m_bFlying) return;
    const double dx = static_cast<double>(m_x1) - m_x0, dy = static_cast<double>(m_y1) - m_y0;
    const double dDistance = std::sqrt(dx * dx + dy * dy);
    const double t = static_cast<double>(timeGetTime() - m_dwStart);
    const double dCovered = dDistance * t * t / (static_cast<double>(m_dwTime) * m_dwTime);
    // The distance test comes first so that equal start and end points finish at once instead of
    // dividing by zero.
    if (dDistance > 0.0 && dCovered < dDistance) {
        MoveToPoint(m_x0 + static_cast<int>(dx * dCovered / dDistance), m_y0 + static_cast<int>(dy * dCovered / dDistance));
        return;
    }
    // The flag is cleared and the panel is back home before the callback runs, so the callback
    // finds it at rest and may start another flight.
    m_bFlying = FALSE;
    MoveToPoint(m_ptHome.x, m_ptHome.y);
    if (m_pCallback) m_pCallback(this);
}

LRESULT CDlgBetMoney::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == dt::kMsgPutAway && wParam != 0) HideWinnings();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// --- the table: set-up --------------------------------------------------------------------------

CDlgDiceBet::~CDlgDiceBet() {
    // Without this a winnings flight that ends later would call into a destroyed table through the
    // global pointer.
    if (dt::g_pArrivalTable == this) dt::g_pArrivalTable = nullptr;
}

// Maps a bet kind to its control id. The ids follow no single formula, so each run has its own
// base: kind 9 gives 3235, kind 20 gives 3287, and kind 37 starts a run at 3269 because 3268 is
// left out. An unknown kind gives 0.
int CDlgDiceBet::SpotCtrlId(int nKind) {
    if (nKind == 0) return 3241;
    if (nKind == 1) return 3240;
    if (nKind >= 2 && nKind <= 7) return 3296 + nKind - 2;
    if (nKind >= 8 && nKind <= 13) return 3234 + nKind - 8;
    if (nKind >= 14 && nKind <= 28) return 3281 + nKind - 14;
    if (nKind >= 29 && nKind <= 34) return 3242 + nKind - 29;
    if (nKind == 35) return 3266;
    if (nKind == 36) return 3267;
    if (nKind >= 37 && nKind <= 48) return 3269 + nKind - 37;
    if (nKind == 49) return 3335;
    return 0;
}

// Searches SpotCtrlId for the match, which keeps the two directions in step when an id changes.
int CDlgDiceBet::SpotKindOfCtrl(int nCtrlId) {
    for (int k = 0; k < BET_KINDS; ++k)
        if (SpotCtrlId(k) == nCtrlId) return k;
    return -1;
}

int CDlgDiceBet::ChipButtonId(int nChip) { return nChip >= 1 && nChip <= CHIP_KINDS ? dt::kChips[nChip - 1].nButton : 0; }

// A chip outside the range gives the plain cursor picture. WindowProc relies on this for chip 0,
// and OnBetAccepted uses it to recognise an invalid chip.
const char* CDlgDiceBet::ChipPicture(int nChip) {
    return nChip >= 1 && nChip <= CHIP_KINDS ? dt::kChips[nChip - 1].pszChip : dt::kNoChipCursor;
}

// The inverse of ChipPicture for real chips; the plain cursor picture and unknown names give 0.
// The piles hold only pictures, so this is how a returning chip finds its button.
int CDlgDiceBet::ChipOfPicture(const char* pszPicture) {
    if (!pszPicture) return 0;
    for (int c = 1; c <= CHIP_KINDS; ++c)
        if (std::strcmp(dt::kChips[c - 1].pszChip, pszPicture) == 0) return c;
    return 0;
}

void CDlgDiceBet::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // SpotCtrlId and ChipButtonId supply the ids, so the array index is the bet kind for spots and
    // the chip number minus 1 for buttons.
    for (int k = 0; k < BET_KINDS; ++k) DDX_Control(pDX, SpotCtrlId(k), m_imgSpot[k]);
    for (int c = 1; c <= CHIP_KINDS; ++c) DDX_Control(pDX, ChipButtonId(c), m_chkChip[c - 1]);
    DDX_Control(pDX, IDC_MONEY, m_imgMoney);
    DDX_Control(pDX, IDC_EMONEY, m_imgEMoney);
    DDX_Control(pDX, IDC_DIE1, m_imgDie[0]);
    DDX_Control(pDX, IDC_DIE2, m_imgDie[1]);
    DDX_Control(pDX, IDC_DIE3, m_imgDie[2]);
    DDX_Control(pDX, IDC_SUM, m_imgSum);
    DDX_Control(pDX, IDC_SECONDS, m_imgSeconds);
    DDX_Control(pDX, IDC_SECONDS_LABEL, m_staSecondsLabel);
    DDX_Control(pDX, IDC_LIGHT, m_imgLight);
    DDX_Control(pDX, IDC_VICTORY, m_imgVictory);
    DDX_Control(pDX, IDC_DOT, m_imgDot);
    DDX_Control(pDX, IDC_WON_MONEY, m_staWonMoney);
    DDX_Control(pDX, IDC_WON_EMONEY, m_staWonEMoney);
    DDX_Control(pDX, IDC_MIN_MONEY, m_staMinMoney);
    DDX_Control(pDX, IDC_MAX_MONEY, m_staMaxMoney);
    DDX_Control(pDX, IDC_MIN_EMONEY, m_staMinEMoney);
    DDX_Control(pDX, IDC_MAX_EMONEY, m_staMaxEMoney);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_X, m_btnX);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HIDE, m_btnHide);
    DDX_Control(pDX, IDC_LIST, m_btnList);
    DDX_Control(pDX, IDC_H, m_btnH);
    DDX_Control(pDX, IDC_RESUME, m_btnResume);
}

// Reads the timings and speed factors from the game texts, with a default for each that is
// missing. The two offsets are taken as they come, because 0 and negative offsets are valid.
void CDlgDiceBet::LoadTuning() {
    m_tuning.dwMoneyFlight = dt::NumberOr(dt::kTextMoneyFlight, 1000);
    m_tuning.dwChipFlight = dt::NumberOr(dt::kTextChipFlight, 1000);
    m_tuning.nMoneyOffsetX = GameTextNumber(dt::kTextMoneyOffsetX);
    m_tuning.nMoneyOffsetY = GameTextNumber(dt::kTextMoneyOffsetY);
    m_tuning.dPlaceFactor = dt::RealOr(dt::kTextPlaceFactor, 1.5);
    m_tuning.dReturnFactor = dt::RealOr(dt::kTextReturnFactor, 1.5);
    m_tuning.dDealerFactor = dt::RealOr(dt::kTextDealerFactor, 1.5);
    m_tuning.dwDicePause = dt::NumberOr(dt::kTextDicePause, 2000);
    m_tuning.dwVictoryPause = dt::NumberOr(dt::kTextVictoryPause, 2000);
}

void CDlgDiceBet::PreSetParam() {
    CKvDialog::PreSetParam();
    for (int k = 0; k < BET_KINDS; ++k) {
        CKvChipPile& spot = m_imgSpot[k];
        const dt::SpotGroup& group = dt::GroupOf(k);
        // The spot carries its own bet kind, the same number as its index in m_imgSpot.
        spot.SetKindValue(k);
        spot.SetHoverEffectName(group.pszFrame);
        spot.SetBlinkEffectName(group.pszFlash);
        spot.SetChipEffectName(group.pszWin);
        // The chip values' quotients: 1000/100, 10000/1000, 50/10, 100/50.
        spot.RegisterKind("Bet_BMoneyPic", 10, "Bet_QMoneyPic");
        spot.RegisterKind("Bet_QMoneyPic", 10, "Bet_WMoneyPic");
        spot.RegisterKind("Bet_SCountPic", 5, "Bet_FCountPic");
        spot.RegisterKind("Bet_FCountPic", 2, "Bet_BCountPic");
    }
    for (int c = 1; c <= CHIP_KINDS; ++c) {
        m_chkChip[c - 1].SetAnis(dt::kChips[c - 1].pszUsable, dt::kChips[c - 1].pszUnusable);
        m_chkChip[c - 1].SetState(1);
        // Must agree with the state set on the button: UpdateChipButtons acts only where this flag
        // differs from what the hero can afford.
        m_abUsable[c - 1] = TRUE;
    }
    LoadTuning();
    for (CKvImage& die : m_imgDie) die.ClearIcon();
    m_imgSum.ClearNumber();
    m_imgSeconds.ClearNumber();
}

BOOL CDlgDiceBet::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvChipPile& spot : m_imgSpot) AddCtrl(&spot, TRUE);
    for (CKvStateCheck& chip : m_chkChip) AddCtrl(&chip, TRUE);
    for (CKvImage* pImg : {static_cast<CKvImage*>(&m_imgMoney), static_cast<CKvImage*>(&m_imgEMoney), &m_imgDie[0],
                           &m_imgDie[1], &m_imgDie[2], &m_imgSum, &m_imgSeconds, &m_imgLight, &m_imgVictory, &m_imgDot})
        AddCtrl(pImg, FALSE);
    for (CKvStatic* pSta : {&m_staSecondsLabel, &m_staWonMoney, &m_staWonEMoney, &m_staMinMoney, &m_staMaxMoney,
                            &m_staMinEMoney, &m_staMaxEMoney, &m_staTitle})
        AddCtrl(pSta, FALSE);
    for (CKvButton* pBtn : {&m_btnX, &m_btnClose, &m_btnHide, &m_btnList, &m_btnH, &m_btnResume}) AddCtrl(pBtn, TRUE);
    // The template names the picture controls; they show pictures and numbers only.
    for (CKvImage* pImg : {static_cast<CKvImage*>(&m_imgMoney), static_cast<CKvImage*>(&m_imgEMoney), &m_imgDie[0],
                           &m_imgDie[1], &m_imgDie[2], &m_imgSum, &m_imgSeconds, &m_imgLight, &m_imgVictory, &m_imgDot})
        pImg->SetWindowTextA("");
    for (CKvStateCheck& chip : m_chkChip) chip.SetWindowTextA("");
    m_imgDot.SetIcon("Bet_DotPic", 0, 0, 1, 0);
    m_staWonMoney.SetWindowTextA("");
    m_staWonEMoney.SetWindowTextA("");
    m_staSecondsLabel.SetWindowTextA("");
    m_staMinMoney.SetWindowTextA(GameText(dt::kTextMinMoney));
    m_staMaxMoney.SetWindowTextA(GameText(dt::kTextMaxMoney));
    m_staMinEMoney.SetWindowTextA(GameText(dt::kTextMinEMoney));
    m_staMaxEMoney.SetWindowTextA(GameText(dt::kTextMaxEMoney));
    const int nPair = GameTextNumber(dt::kTextDisplayPair);
    // A missing or non-positive setting is replaced by 60 for both balances.
    m_imgMoney.SetPair(10, nPair > 0 ? nPair : 60);
    m_imgEMoney.SetPair(10, nPair > 0 ? nPair : 60);
    m_btnList.ShowWindow(SW_HIDE);
    return TRUE;
}

void CDlgDiceBet::MessageMap() {
    CKvDialog::MessageMap();
    // Both closing buttons go through the casino, which has to leave the table; the window is not
    // hidden here.
    PushMsgMap(WM_COMMAND, IDC_X, [] { Casino().LeaveTable(TRUE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [] { Casino().LeaveTable(TRUE); });
    PushMsgMap(WM_COMMAND, IDC_HIDE, [] { PostCmd(CMD_CHIPS_TOGGLE, 0); });
    PushMsgMap(WM_COMMAND, IDC_LIST, [] { PostCmd(CMD_CASINO_LIST, 0); });
}

// --- the table: showing and input ---------------------------------------------------------------

LRESULT CDlgDiceBet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Showing clears the table and sets the phase to 0, so nothing runs until OnRoundStart. Hiding
    // stores the selected chip, but only if there is one, so that an empty selection does not wipe
    // out the choice to be restored next round.
    if (message == WM_SHOWWINDOW) {
        if (wParam != 0) {
            ResetTable();
            RefreshMoney();
            m_dlgBetMoney.ShowWindow(SW_SHOW);
        } else if (m_nSelectedChip != 0) {
            m_nRememberedChip = m_nSelectedChip;
        }
        // Sent for both directions, with 1 for shown and 0 for hidden.
        PostCmd(CMD_SHOWN, wParam != 0 ? 1 : 0);
    } else if (message == WM_SETCURSOR) {
        if (g_pShellDlg) g_pShellDlg->SetCursorName(ChipPicture(m_nSelectedChip));
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Returns the lowest kind whose visible control contains the point, so that kind wins where two
// controls overlap.
int CDlgDiceBet::SpotAt(POINT pt) const {
    for (int k = 0; k < BET_KINDS; ++k)
        if (m_imgSpot[k].IsWindowVisible() && IsPointInWindow(m_imgSpot[k], pt)) return k;
    return -1;
}

int CDlgDiceBet::ChipButtonAt(POINT pt) const {
    for (int c = 1; c <= CHIP_KINDS; ++c)
        if (m_chkChip[c - 1].IsWindowVisible() && IsPointInWindow(m_chkChip[c - 1], pt)) return c;
    return 0;
}

// Sees mouse messages before the controls do and turns left presses into bets or chip choices.
// Other messages, and mouse messages while the table is hidden, go straight to the base class.
BOOL CDlgDiceBet::PreTranslateMessage(MSG* pMsg) {
    if (!pMsg || pMsg->message < WM_MOUSEMOVE || pMsg->message > WM_MOUSEWHEEL || !IsWindowVisible())
        return CKvDialog::PreTranslateMessage(pMsg);
    if (g_pShellDlg) g_pShellDlg->SetCursorName(ChipPicture(m_nSelectedChip));
    // The clear request goes out on any right press, in a round or not.
    if (pMsg->message == WM_RBUTTONDOWN) Casino().SendTableAction2();
    const int nSpot = SpotAt(pMsg->pt);
    // Chip buttons are searched only when no spot was hit, so a spot takes precedence.
    const int nChip = nSpot < 0 ? ChipButtonAt(pMsg->pt) : 0;
    // Round state 1 is the betting time. Outside it, mouse messages over a spot or chip button
    // stop here, so the controls show no reaction to them.
    if (Casino().GetRoundState() != 1 && (nSpot >= 0 || nChip != 0)) return TRUE;
    if (pMsg->message == WM_LBUTTONDOWN) {
        if (nSpot >= 0) {
            // A press on a spot without a selected chip places nothing. After a bet the message
            // still reaches the spot control through the base class.
            if (m_nSelectedChip != 0) PlaceBetOnSpot(nSpot);
        } else if (nChip != 0 && SelectChip(nChip)) {
            // A successful choice uses up the press, so the button itself does not handle it
            // again. A refused one goes on to the base class.
            return TRUE;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Refuses a chip out of range, one marked unusable, one outside betting time and the one already
// selected; the caller passes the press on in those cases.
BOOL CDlgDiceBet::SelectChip(int nChip) {
    if (nChip < 1 || nChip > CHIP_KINDS || !m_abUsable[nChip - 1] || Casino().GetRoundState() != 1 ||
        nChip == m_nSelectedChip)
        return FALSE;
    if (m_nSelectedChip != 0) {
        ChipButton(m_nSelectedChip).SetCheck(0);
        ChipButton(nChip).SetCheck(1);
    }
    m_nSelectedChip = nChip;
    return TRUE;
}

// Checks the balance first and the bet limit second, since a lack of funds can be met by changing
// the chip. The selection then moves to a smaller chip the hero can afford, and the same press
// bets with it; if there is none the bet is refused.
void CDlgDiceBet::PlaceBetOnSpot(int nKind) {
    CHeroCasino& casino = Casino();
    if (casino.GetRoundState() != 1 || nKind < 0 || nKind >= BET_KINDS) return;
    int nChip = m_nSelectedChip;
    if (!casino.CanAfford(nChip)) {
        const int nSmaller = casino.FindAffordableChip(nChip);
        if (nSmaller == 0) {
            dt::Refuse(dt::kTextNoChip);
            return;
        }
        dt::Refuse(dt::kTextSmallerChip);
        if (m_nSelectedChip != 0) ChipButton(m_nSelectedChip).SetCheck(0);
        // The new chip also becomes the selection, so the cursor and later bets use it.
        nChip = m_nSelectedChip = nSmaller;
        ChipButton(nChip).SetCheck(1);
    }
    // Tested after the possible change, so the limit applies to the chip that will really be bet.
    if (!casino.CanBet(nChip)) {
        dt::Refuse(dt::kTextBetLimit);
        return;
    }
    // The spot shows nothing until the server accepts the bet.
    casino.BuyChip(nChip, nKind);
}

// Runs each frame during betting, so it touches a button only when its affordability has changed.
// OnBettingClosed marks the buttons unusable, and this is what brings them back in the next round.
void CDlgDiceBet::UpdateChipButtons() {
    for (int c = 1; c <= CHIP_KINDS; ++c) {
        const BOOL bUsable = Casino().CanAfford(c);
        if (bUsable == m_abUsable[c - 1]) continue;
        m_abUsable[c - 1] = bUsable;
        m_chkChip[c - 1].SetState(bUsable ? 1 : 0);
        m_chkChip[c - 1].EnableWindow(bUsable);
    }
}

void CDlgDiceBet::RefreshMoney() {
    m_imgMoney.SetNumber(g_objHero.GetMoneyAmount(), 1, TRUE);
    m_imgEMoney.SetNumber(g_objHero.GetEMoney(), 1, TRUE);
}

POINT CDlgDiceBet::CtrlCentre(const CJxBaseWindow& wnd) const {
    RECT rc{};
    wnd.GetWindowRect(&rc);
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// --- rounds -------------------------------------------------------------------------------------

void CDlgDiceBet::ResetTable() {
    // Phase 0 matches no case in Show, so no stage runs until a round starts. All the stage flags
    // must fall together with it: one left set would let AdvancePhase skip its stage in the next
    // round.
    m_nPhase = 0;
    m_imgSum.ClearNumber();
    m_bRollStarted = m_bDiceShown = m_bSettled = m_bChipsReturned = m_bMoneyFlight = m_bMoneyArrived = FALSE;
    for (CKvChipPile& spot : m_imgSpot) {
        spot.ClearChips();
        spot.SetHoverEffect(TRUE);
    }
}

// Resets the table first and sets phase 1 afterwards, because the reset puts the phase back to 0.
// The countdown is kept as the start time plus the number of seconds, and Show works out the rest.
void CDlgDiceBet::OnRoundStart(int nSeconds) {
    ResetTable();
    m_nPhase = 1;
    m_nCountdown = nSeconds;
    m_dwRoundStart = timeGetTime();
    m_staSecondsLabel.SetWindowTextA(GameText(dt::kTextSecondsLabel));
    AddWindowEffect(&m_imgLight, "dice_chipin", 0, true);
    // Brings back the chip used before the last closing, clearing or hiding, so the player need
    // not choose it again each round.
    m_nSelectedChip = m_nRememberedChip;
    if (m_nSelectedChip != 0) ChipButton(m_nSelectedChip).SetCheck(1);
}

// Ends the input for the round. The button is unchecked while the selection is still known, and
// the chip is remembered before the selection is set to 0.
void CDlgDiceBet::OnBettingClosed() {
    if (m_nSelectedChip != 0) ChipButton(m_nSelectedChip).SetCheck(0);
    for (CKvChipPile& spot : m_imgSpot) spot.SetHoverEffect(FALSE);
    for (int c = 1; c <= CHIP_KINDS; ++c) {
        m_chkChip[c - 1].SetState(1);
        m_chkChip[c - 1].EnableWindow(FALSE);
        // Set to FALSE so that UpdateChipButtons sees a change for affordable chips in the next
        // round and enables them again.
        m_abUsable[c - 1] = FALSE;
    }
    if (m_nSelectedChip != 0) m_nRememberedChip = m_nSelectedChip;
    m_nSelectedChip = 0;
}

void CDlgDiceBet::OnBetsCleared() {
    if (m_nSelectedChip != 0) m_nRememberedChip = m_nSelectedChip;
    m_nSelectedChip = 0;
    // Outside round state 2 ReturnChips sends the chips to their buttons, not to the dealer.
    ReturnChips();
    RefreshMoney();
}

// Gives a small offset so that chips do not lie exactly on top of each other. The remainder 0 to 4
// keeps its sign when even and turns negative when odd, so the results are 0, -1, 2, -3 and 4.
int CDlgDiceBet::NextScatter() {
    // A generator of its own: the look never touches the shared sequence.
    std::minstd_rand gen(++m_uScatterSeed);
    const int r = static_cast<int>(gen() % 5);
    return r % 2 == 0 ? r : -r;
}

// Adds a chip to the moving list. The end of the flight is noticed in ProcessMovingChips, which is
// why the picture's own callback is empty; type and spot are stored beside it to decide what
// happens then.
void CDlgDiceBet::StartChip(const char* pszPicture, int x0, int y0, int x1, int y1, double dFactor, DWORD dwTime,
                            int nType, int nSpot) {
    const double dx = static_cast<double>(x1) - x0, dy = static_cast<double>(y1) - y0;
    const double v = std::sqrt(dx * dx + dy * dy) * dFactor;
    const double T = dwTime == 0 ? 1.0 : static_cast<double>(dwTime);
    MovingChip chip;
    chip.pPicture = std::make_unique<CFlyingPicture>();
    chip.pPicture->SetAni(pszPicture);
    // The start speed 2v/T and the slowdown 2v/T² bring the chip to a stop at time T after a way
    // of v. As v is the distance times the factor, a factor above 1 gets the chip to its target
    // while still moving: 300 pixels with factor 1.5 and 1000 ms give v = 450, a speed of 0.9 and
    // a slowdown of 0.0009.
    chip.pPicture->Start(x0, y0, x1, y1, static_cast<float>(2.0 * v / T), static_cast<float>(-2.0 * v / (T * T)),
                         static_cast<DWORD>(nType), static_cast<DWORD>(nSpot),
                         [](CFlyingPicture*, DWORD, DWORD) {}, 0);
    chip.nType = nType;
    chip.nSpot = nSpot;
    m_vecMoving.push_back(std::move(chip));
}

const CFlyingPicture* CDlgDiceBet::GetMovingChip(int nIndex) const {
    return nIndex >= 0 && nIndex < GetMovingChipCount() ? m_vecMoving[static_cast<size_t>(nIndex)].pPicture.get()
                                                        : nullptr;
}

// Runs once the server has accepted a bet and sends the chip from its button to the spot. The pile
// itself gets the chip only on landing, in OnChipArrived. A missing bet record, or a kind or chip
// out of range, shows nothing.
void CDlgDiceBet::OnBetAccepted() {
    int nChip = 0, nKind = -1;
    if (!Casino().GetLastBet(&nChip, &nKind) || nKind < 0 || nKind >= BET_KINDS) return;
    const char* pszPicture = ChipPicture(nChip);
    if (ChipOfPicture(pszPicture) == 0) return;
    CKvChipPile& spot = m_imgSpot[nKind];
    spot.SetHoverEffect(FALSE);
    AddWindowEffect(&spot, spot.GetChipEffectName(), 0, true);
    int w = 0, h = 0;
    dt::PictureSize(pszPicture, w, h);
    const POINT ptSpot = CtrlCentre(spot);
    // Half the picture's size is taken off because the flight moves the top left corner, while the
    // aim is the centre of the spot.
    const int x1 = ptSpot.x + NextScatter() - w / 2;
    const int y1 = ptSpot.y + NextScatter() - h / 2;
    // From the button of the chip now selected (the record's own when none is).
    const int nFrom = m_nSelectedChip != 0 ? m_nSelectedChip : nChip;
    const POINT ptButton = CtrlCentre(ChipButton(nFrom));
    StartChip(pszPicture, ptButton.x - w / 2, ptButton.y - h / 2, x1, y1, m_tuning.dPlaceFactor, m_tuning.dwChipFlight,
              ARRIVE_SPOT, nKind);
    if (nChip >= 1 && nChip <= CHIP_KINDS)
        (CHeroCasino::IsEmoneyChip(nChip) ? m_imgEMoney : m_imgMoney).AddAmount(CHeroCasino::GetChipValue(nChip));
}

// Takes the top chip off a spot and sends it to its button or to the dealer. An empty spot does
// nothing, so callers need not check first.
void CDlgDiceBet::MoveTopChip(int nKind, int nMode) {
    if (nKind < 0 || nKind >= BET_KINDS) return;
    CKvChipPile& spot = m_imgSpot[nKind];
    CChatFaceItem* pTop = spot.TopChip();
    if (!pTop) return;
    // Count, picture name and position are read before PopChip, since the item must not be used
    // once it is off the pile. The name is copied for the same reason.
    const int nHeld = spot.ChipCount();
    const std::string strPicture = pTop->GetTitle();
    RECT rcSpot{};
    spot.GetWindowRect(&rcSpot);
    const int x0 = rcSpot.left + pTop->GetPos().x, y0 = rcSpot.top + pTop->GetPos().y;
    spot.PopChip();
    int w = 0, h = 0;
    dt::PictureSize(strPicture.c_str(), w, h);
    int x1 = 0, y1 = 0;
    double dFactor = m_tuning.dReturnFactor;
    if (nMode == ARRIVE_BUTTON) {
        const int nChip = ChipOfPicture(strPicture.c_str());
        // A picture that belongs to no button has no place to return to and flies to the centre of
        // the light instead.
        const POINT pt = nChip != 0 ? CtrlCentre(ChipButton(nChip)) : CtrlCentre(m_imgLight);
        x1 = pt.x - w / 2;
        y1 = pt.y - h / 2;
    } else {
        const POINT pt = CtrlCentre(m_imgLight);
        x1 = pt.x - w / 2 + NextScatter();
        y1 = pt.y - h / 2 + NextScatter();
        dFactor = m_tuning.dDealerFactor;
    }
    DWORD dwTime = m_tuning.dwChipFlight;
    // Decided by the pile before this chip left: with 11 chips the flight is short, with 10 it has
    // full length. A tall pile therefore begins fast and slows down for its last ten.
    if (nHeld > dt::kFastReturnChips) dwTime = static_cast<DWORD>(dwTime * dt::kFastReturnFactor);
    StartChip(strPicture.c_str(), x0, y0, x1, y1, dFactor, dwTime, nMode, nKind);
}

// Starts only the top chip of each spot; the arrival of one chip sends the next, so the piles
// empty one chip at a time. In round state 2 chips on losing spots go to the dealer, all others to
// their buttons.
void CDlgDiceBet::ReturnChips() {
    const BOOL bClosed = Casino().GetRoundState() == 2;
    for (int k = 0; k < BET_KINDS; ++k) {
        if (!m_imgSpot[k].HasChips()) continue;
        const int nMode = bClosed && !Casino().IsWinningPosition(k) ? ARRIVE_DEALER : ARRIVE_BUTTON;
        MoveTopChip(k, nMode);
    }
}

// A chip landing on a spot joins its pile and starts the blinking. A chip landing anywhere else
// sends the next one from the spot it came from, with the same destination, until the pile is
// empty and the blinking stops.
void CDlgDiceBet::OnChipArrived(int nType, MovingChip& chip) {
    if (chip.nSpot < 0 || chip.nSpot >= BET_KINDS || !chip.pPicture) return;
    CKvChipPile& spot = m_imgSpot[chip.nSpot];
    if (nType == ARRIVE_SPOT) {
        int x = 0, y = 0;
        chip.pPicture->GetPos(x, y);
        RECT rcSpot{};
        spot.GetWindowRect(&rcSpot);
        // The pile stores positions relative to the spot, so the spot's corner is taken off.
        // MoveTopChip adds it again when the chip leaves.
        spot.PushChip(std::make_unique<CChatFaceItem>(chip.pPicture->GetAni(), CMyPos{x - rcSpot.left, y - rcSpot.top}));
        spot.SetBlinkEffect(TRUE);
        spot.SetBlinkEnabled(TRUE);
        AddWindowEffect(&spot, spot.GetChipEffectName(), 0, true);
        return;
    }
    if (nType == ARRIVE_BUTTON) {
        const int nChip = ChipOfPicture(chip.pPicture->GetAni());
        if (nChip != 0) AddWindowEffect(&ChipButton(nChip), "dice_chiprim", 0, true);
    }
    if (spot.HasChips()) {
        MoveTopChip(chip.nSpot, nType);
    } else {
        spot.SetBlinkEffect(FALSE);
        spot.SetBlinkEnabled(FALSE);
    }
}

void CDlgDiceBet::ProcessMovingChips() {
    // New chips started by an arrival join the list and move from the next frame.
    const size_t nCount = m_vecMoving.size();
    // The count is taken before the loop, while the second test guards the index against the
    // list's current size.
    for (size_t i = 0; i < nCount && i < m_vecMoving.size(); ++i) {
        MovingChip& chip = m_vecMoving[i];
        if (!chip.pPicture || chip.bArrived) continue;
        if (chip.pPicture->Process() != 0) {
            chip.bArrived = TRUE;
            // The chip is moved out of the list before the handler runs, because the handler may
            // add a chip and make the vector move its storage, which would leave a reference into
            // it dangling. It is put back by index afterwards.
            MovingChip arrived = std::move(m_vecMoving[i]);
            OnChipArrived(arrived.nType, arrived);
            m_vecMoving[i] = std::move(arrived);
        } else {
            chip.pPicture->Show();
        }
    }
    // Finished chips are removed only after the loop, so the indexes stay valid during it. Show
    // waits for this list to become empty before the winnings fly.
    m_vecMoving.erase(std::remove_if(m_vecMoving.begin(), m_vecMoving.end(),
                                     [](const MovingChip& c) { return c.bArrived || !c.pPicture; }),
                      m_vecMoving.end());
}

// Queues three effects to play one after the other on the light, the last of them drawn at random.
// The front of the queue is the one now playing.
void CDlgDiceBet::StartRoll() {
    m_bRollStarted = TRUE;
    DelWindowEffect(&m_imgLight, "");
    m_queAnimation.clear();
    m_queAnimation.push_back("dice_num");
    m_queAnimation.push_back("dice_start");
    std::minstd_rand gen(timeGetTime() + 1);
    m_queAnimation.push_back(dt::kRollEnds[gen() % 3]);
    AddWindowEffect(&m_imgLight, m_queAnimation.front().c_str(), 0, true);
}

// Waits for the running effect to end, drops it and starts the next. Once the queue is empty it
// checks each frame whether the casino has the dice, so a late result only extends the wait.
void CDlgDiceBet::ProcessRoll() {
    if (m_queAnimation.empty()) {
        if (Casino().IsDiceShown()) ShowDice();
        return;
    }
    if (IsWindowEffectInPass(&m_imgLight, m_queAnimation.front().c_str())) return;
    m_queAnimation.pop_front();
    if (m_queAnimation.empty()) {
        if (Casino().IsDiceShown()) ShowDice();
        return;
    }
    AddWindowEffect(&m_imgLight, m_queAnimation.front().c_str(), 0, true);
}

// Shows the three dice, their sum and a chat line. The flag at the top makes it run once per
// round, and its setting is what lets AdvancePhase leave phase 3.
void CDlgDiceBet::ShowDice() {
    if (m_bDiceShown) return;
    m_bDiceShown = TRUE;
    const DWORD dwNow = timeGetTime();
    int nSum = 0;
    int anDie[3] = {};
    for (int i = 0; i < 3; ++i) {
        anDie[i] = Casino().GetDie(i);
        nSum += anDie[i];
        // A die outside 1 to 6 gets no picture, because it would index past the face table. It is
        // still part of the sum.
        if (anDie[i] < 1 || anDie[i] > 6) continue;
        const char* pszFace = dt::kDieFaces[anDie[i] - 1];
        int nFrames = 3;
        IGameDataSet* pData = GameDataSetQuery();
        if (platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, pszFace, 1, 30000) : nullptr)
            nFrames = pAni->GetFrameAmount() > 0 ? pAni->GetFrameAmount() : 3;
        // Only the look: the values are the server's.
        std::minstd_rand gen(dwNow + 1000u * static_cast<unsigned>(i) + 1);
        m_imgDie[i].SetIcon(pszFace, 0, 0, 1, 0);
        // The frame is one of the picture's own, or one of three if their number is unknown. Each
        // die has its own seed, so equal values need not show the same frame.
        m_imgDie[i].SetFrame(static_cast<int>(gen() % static_cast<unsigned>(nFrames)));
    }
    m_imgSum.SetNumber(static_cast<DWORD>(nSum), 2, FALSE);
    AddWindowEffect(&m_imgSum, "dice_total", 0, true);
    char szLine[256];
    // A sum of 11 or more takes the big text: 4, 4 and 3 are big, 4, 4 and 2 are small.
    FormatGameText(szLine, sizeof szLine, GameText(nSum >= 11 ? dt::kTextBigSum : dt::kTextSmallSum),
                   {anDie[0], anDie[1], anDie[2], nSum});
    g_objChatMsgManager.AddMsg(szLine, dt::kChatChannel, dt::kChatColour, 0, 0, 0);
    // Settle measures its pause from here.
    m_dwDiceShown = dwNow;
}

// Chooses one effect from the winning spots that hold chips. A kind of 30 or more gives the third
// effect and ends the search, and one from 10 to 29 gives the second; wins on 5 and 12 therefore
// show the second. Otherwise the first is used.
void CDlgDiceBet::ChooseVictory() {
    const char* pszVictory = "dice_victory01";
    for (int k = 0; k < BET_KINDS; ++k) {
        if (!m_imgSpot[k].HasChips() || !Casino().IsWinningPosition(k)) continue;
        if (k >= 30) {
            pszVictory = "dice_victory03";
            break;
        }
        if (k >= 10) pszVictory = "dice_victory02";
    }
    AddWindowEffect(&m_imgVictory, pszVictory, 0, true);
}

// Does its work once, after the dice have been on view for longer than the pause. Show calls it
// again in phases 5 to 7, where the flag makes it return at once.
void CDlgDiceBet::Settle() {
    if (m_bSettled || !m_bDiceShown || timeGetTime() - m_dwDiceShown <= m_tuning.dwDicePause) return;
    m_bSettled = TRUE;
    m_dwSettle = timeGetTime();
    CHeroCasino& casino = Casino();
    if (!casino.HasBets()) {
        // With no bets there is nothing to return or pay, so all remaining stages are marked done
        // and the phase runs on to 8, one step each frame.
        m_bChipsReturned = m_bMoneyFlight = m_bMoneyArrived = TRUE;
        return;
    }
    if (!casino.HasValues()) {
        // Without values there is no victory effect and no winnings panel. The money stage is left
        // open, and StartMoneyFlight closes it without a flight.
        m_bChipsReturned = TRUE;
        return;
    }
    ChooseVictory();
    m_dlgBetMoney.ShowWinnings(casino.GetValue(0), casino.GetValue(1));
    for (int k = 0; k < BET_KINDS; ++k) {
        CKvChipPile& spot = m_imgSpot[k];
        spot.SetAllChipEffects("dice_chip");
        if (casino.IsWinningPosition(k)) AddWindowEffect(&spot, spot.GetChipEffectName(), 0, true);
    }
}

// The flag is set first, in the case without values too, because Show starts this only while it is
// clear.
void CDlgDiceBet::StartMoneyFlight() {
    m_bMoneyFlight = TRUE;
    CHeroCasino& casino = Casino();
    if (!casino.HasValues()) {
        m_bMoneyArrived = TRUE;
        return;
    }
    const POINT ptFrom = GetWindowPos(&m_dlgBetMoney);
    // Aims at the money balance if money was won and at the e-money balance otherwise, which
    // matches what ShowWinnings put into the first slot.
    const POINT ptTo = GetWindowPos(casino.GetValue(0) != 0 ? &m_imgMoney : &m_imgEMoney);
    // Must be set before the flight starts, since the arrival callback has no other way to find
    // the table.
    dt::g_pArrivalTable = this;
    m_dlgBetMoney.FlyTo(ptFrom.x, ptFrom.y, ptTo.x + m_tuning.nMoneyOffsetX, ptTo.y + m_tuning.nMoneyOffsetY,
                        m_tuning.dwMoneyFlight, &CDlgDiceBet::OnMoneyArrivedCallback);
}

void CDlgDiceBet::OnMoneyArrivedCallback(CDlgBetMoney*) {
    if (dt::g_pArrivalTable) dt::g_pArrivalTable->OnMoneyArrived();
}

// Takes the panel's amounts away and lights up the balance of each currency won. The balances are
// read from the hero only now, so the new amounts appear when the winnings land.
void CDlgDiceBet::OnMoneyArrived() {
    m_dlgBetMoney.Show();
    m_dlgBetMoney.HideWinnings();
    const CHeroCasino& casino = Casino();
    if (casino.GetValue(0) != 0) AddWindowEffect(&m_imgMoney, "dice_chiprim", 0, true);
    if (casino.GetValue(1) != 0) AddWindowEffect(&m_imgEMoney, "dice_chiprim", 0, true);
    m_bMoneyArrived = TRUE;
    RefreshMoney();
}

// Moves at most one phase per call, and each step needs the flag its stage sets when finished.
// Only the step from 1 to 2 has no condition. Phase 8 is the end, where the table rests until the
// next reset.
void CDlgDiceBet::AdvancePhase() {
    switch (m_nPhase) {
    case 1: m_nPhase = 2; break;
    case 2:
        if (m_bRollStarted) m_nPhase = 3;
        break;
    case 3:
        if (m_bDiceShown) m_nPhase = 4;
        break;
    case 4:
        if (m_bSettled) m_nPhase = 5;
        break;
    case 5:
        if (m_bChipsReturned) m_nPhase = 6;
        break;
    case 6:
        if (m_bMoneyFlight) m_nPhase = 7;
        break;
    case 7:
        if (m_bMoneyArrived) m_nPhase = 8;
        break;
    default: break;
    }
}

// Draws the table and drives the round once per frame; while the window is hidden the round stands
// still. The phase is advanced before the stage runs, so a flag set by a stage takes effect on the
// next frame. Chips and the winnings panel are processed after the table is drawn.
BOOL CDlgDiceBet::Show() {
    if (!IsWindowVisible()) return FALSE;
    // The winnings panel keeps its place on the table unless it is flying.
    if (!m_dlgBetMoney.IsFlying()) {
        const POINT ptTable = GetWindowPos(this);
        m_dlgBetMoney.MoveToPoint(ptTable.x + dt::kPanelX, ptTable.y + dt::kPanelY);
    }
    CKvDialog::Show();
    // Waits for the last returning chip, since each arrival puts the next one in the list. Run
    // before AdvancePhase, so the phase reaches 7 in the same frame.
    if (m_nPhase == 6 && m_vecMoving.empty() && !m_bMoneyFlight) StartMoneyFlight();
    AdvancePhase();
    const DWORD dwNow = timeGetTime();
    switch (m_nPhase) {
    case 2: {
        // Whole seconds left, done in signed 64 bits so that a late frame gives a negative number
        // to be cut to 0 instead of wrapping. A countdown of 30 after 12400 ms shows 18, and the
        // roll starts when 3 is reached.
        const long long nLeft = static_cast<long long>(m_nCountdown) - (dwNow - m_dwRoundStart) / 1000;
        const DWORD dwLeft = nLeft > 0 ? static_cast<DWORD>(nLeft) : 0;
        m_imgSeconds.SetNumber(dwLeft, 1, FALSE);
        if (dwLeft <= static_cast<DWORD>(dt::kRollSeconds) && !m_bRollStarted) StartRoll();
        break;
    }
    case 3: ProcessRoll(); break;
    case 4: Settle(); break;
    case 5:
    case 6:
    case 7:
        // Marked before the chips start, so they are sent once. The pause runs from m_dwSettle;
        // without bets or values the flag is already set and this is skipped.
        if (!m_bChipsReturned && dwNow - m_dwSettle > m_tuning.dwVictoryPause) {
            m_bChipsReturned = TRUE;
            ReturnChips();
        }
        Settle();
        break;
    default: break;
    }
    ProcessMovingChips();
    m_dlgBetMoney.ProcessFlight();
    // Limited to betting time, or it would enable the buttons again that OnBettingClosed has just
    // disabled.
    if (Casino().GetRoundState() == 1) UpdateChipButtons();
    return TRUE;
}

// --- the chips summary --------------------------------------------------------------------------

namespace dice_chips {
// Runs parallel to kValues: the same index gives the label and the number of one chip, and Refresh
// fills row i from chip i + 1.
constexpr int kLabels[6] = {3235, 3237, 3238, 3239, 3240, 3241};
constexpr int kValues[6] = {3236, 3242, 3243, 3244, 3245, 3246};
}  // namespace dice_chips

void CDlgDiceChips::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < 6; ++i) {
        DDX_Control(pDX, dice_chips::kLabels[i], m_staLabel[i]);
        DDX_Control(pDX, dice_chips::kValues[i], m_imgValue[i]);
    }
    DDX_Control(pDX, IDC_HIDE, m_btnHide);
    DDX_Control(pDX, IDC_SPARE, m_btnSpare);
}

BOOL CDlgDiceChips::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < 6; ++i) {
        AddCtrl(&m_staLabel[i], FALSE);
        AddCtrl(&m_imgValue[i], FALSE);
        m_imgValue[i].SetWindowTextA("");
    }
    AddCtrl(&m_btnHide, TRUE);
    AddCtrl(&m_btnSpare, TRUE);
    return TRUE;
}

void CDlgDiceChips::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_HIDE, [this] { ShowWindow(SW_HIDE); });
}

// Reads the hero's stakes anew for each of the six chips. The first value of the pair goes into
// the label and the second into the number picture; a stake the casino does not fill in shows as
// 0.
void CDlgDiceChips::Refresh() {
    for (int i = 0; i < 6; ++i) {
        std::pair<int, int> stake{0, 0};
        g_objHero.GetCasino().GetStake(stake, i + 1);
        char szText[128];
        FormatGameText(szText, sizeof szText, GameText(dt::kTextChipCount), {stake.first});
        m_staLabel[i].SetWindowTextA(szText);
        // A negative amount is raised to 0 first, because as an unsigned number it would become a
        // huge one.
        m_imgValue[i].SetNumber(static_cast<DWORD>(std::max(stake.second, 0)), 1, TRUE);
    }
}

LRESULT CDlgDiceChips::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The numbers are read only when the window is shown, so a later change needs a call to
    // Refresh from outside.
    if (message == WM_SHOWWINDOW && wParam != 0) Refresh();
    return CKvDialog::WindowProc(message, wParam, lParam);
}
