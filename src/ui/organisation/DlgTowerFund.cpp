/*
 * Pays a percentage of the corps' fund into one of three towers and shows how each tower stands.
 * Showing the window sends a tower query, resets the rows, fills them from the values held at that
 * moment and starts a one-second timer whose ticks call Fill again. Fill copies durability into
 * m_dwValue and m_dwMax; the bars, their pictures and both tips read these copies. A deposit is
 * just a message to the corps war manager: no figure is changed here, and a new one shows once a
 * later tick reads it.
 */
#include "ui/organisation/DlgTowerFund.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "base/GameTextFormat.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Messages.h"
#include "social/SyndicateManager.h"
#include "views/CorpsWarManager.h"

namespace {

using corpswar::TOWERS;

// Entry n of each table belongs to tower n, as in s_aSlider and s_aDeposit. The ids do not all run
// on by one (3581, 1917, 1918), so a base id plus n would not serve for them.
constexpr int kFundBarBackIds[TOWERS] = {3542, 3543, 3544};
constexpr int kFundLabelIds[TOWERS] = {3539, 3540, 3541};
constexpr int kFundDepositLabelIds[TOWERS] = {3530, 3532, 3536};
constexpr int kFundSliderBackIds[TOWERS] = {3581, 1917, 1918};
constexpr DWORD kCmdFundMessageBox = 1197;
constexpr DWORD kTextFundNotHolder = 300175;  // to 300177
constexpr DWORD kTextDepositLabel = 300063, kTextFundHint = 300064, kTextTowerLabel = 300065;
constexpr DWORD kTextTowerLine = 300066;      // to 300068
constexpr DWORD kTextFullHp = 300069, kTextNeedsRepair = 300070, kTextRepairing = 300071, kTextFund = 300072;
constexpr DWORD kTextCorpsFund = 300073, kTextAmount = 300074, kTextExpected = 300075;
constexpr DWORD kFundTipColour = 0x64886C;

// Returns a std::string so that the text outlives the local buffer. Callers pass c_str() of
// temporaries as arguments; those stay valid until the full expression ends, which covers this
// call.
std::string FundText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

// Without a syndicate manager the fund counts as 0, which also makes DepositAmount 0.
unsigned long long CorpsFund() {
    CSyndicateManager* pCorps = g_objHero.GetSynMgr();
    return pCorps ? pCorps->GetFund() : 0;
}

}  // namespace

const int CDlgTowerFund::s_aSlider[TOWERS] = {3533, 3535, 3538};
const int CDlgTowerFund::s_aDeposit[TOWERS] = {3531, 3534, 3537};

void CDlgTowerFund::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1457, m_staTitle);
    DDX_Control(pDX, IDC_HINT, m_staHint);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    for (int n = 0; n < TOWERS; ++n) {
        DDX_Control(pDX, IDC_BAR + n, m_barTower[n]);
        DDX_Control(pDX, kFundBarBackIds[n], m_imgBarBack[n]);
        DDX_Control(pDX, IDC_INFO + n, m_staInfo[n]);
        DDX_Control(pDX, kFundLabelIds[n], m_staLabel[n]);
        DDX_Control(pDX, IDC_FUND + n, m_staFund[n]);
        DDX_Control(pDX, kFundDepositLabelIds[n], m_staDepositLabel[n]);
        DDX_Control(pDX, s_aSlider[n], m_sldShare[n]);
        DDX_Control(pDX, kFundSliderBackIds[n], m_staSliderBack[n]);
        DDX_Control(pDX, s_aDeposit[n], m_btnDeposit[n]);
    }
}

void CDlgTowerFund::PreSetParam() {
    CKvDialog::PreSetParam();
    for (int n = 0; n < TOWERS; ++n) {
        // This 100 goes with the division by 100 in DepositAmount, which reads the slider value as
        // a percentage; change both together.
        m_sldShare[n].PreSetParam(100, 0);
        m_barTower[n].PreSetParam(0, 100, 1, 0, nullptr);
        m_imgBarBack[n].SetBackGroundAni("New_Guage3Pic");
    }
}

void CDlgTowerFund::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgTowerFund::OnClose);
    // The button at index n must be paired with the handler that passes n to Deposit.
    PushMsgMap(WM_COMMAND, s_aDeposit[0], &CDlgTowerFund::OnDeposit1);
    PushMsgMap(WM_COMMAND, s_aDeposit[1], &CDlgTowerFund::OnDeposit2);
    PushMsgMap(WM_COMMAND, s_aDeposit[2], &CDlgTowerFund::OnDeposit3);
}

BOOL CDlgTowerFund::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staHint, &m_btnClose, &m_btnHelp}) AddCtrl(p);
    for (int n = 0; n < TOWERS; ++n) {
        // Show relies on this order: the back picture, the bar over it, then the information line
        // over the bar.
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgBarBack[n], &m_barTower[n], &m_staInfo[n], &m_staLabel[n],
                                                          &m_staFund[n], &m_staDepositLabel[n], &m_staSliderBack[n],
                                                          &m_sldShare[n], &m_btnDeposit[n]})
            AddCtrl(p);
        m_sldShare[n].SetSliderValue(0, FALSE);
        m_sldShare[n].SetOwner(this);
        m_staDepositLabel[n].SetWindowTextA(GameText(kTextDepositLabel));
        m_staLabel[n].SetWindowTextA(GameText(kTextTowerLabel));
    }
    m_staHint.SetWindowTextA(GameText(kTextFundHint));
    m_staTitle.ShowWindow(SW_HIDE);
    return TRUE;
}

// Fill does not touch the sliders, so a share left from an earlier showing is dropped here.
void CDlgTowerFund::Reset() {
    for (int n = 0; n < TOWERS; ++n) {
        m_sldShare[n].SetSliderValue(0, FALSE);
        m_staFund[n].SetWindowTextA("");
        m_dwValue[n] = 0;
        m_dwMax[n] = 0;
    }
}

// Runs on every timer tick and therefore leaves the sliders alone; resetting them here would undo
// a share while the player is setting it.
void CDlgTowerFund::Fill() {
    for (int n = 0; n < TOWERS; ++n) {
        m_staFund[n].SetWindowTextA(corpswar::Thousands(corpswar::GetFund(n)).c_str());
        corpswar::GetDurability(n, m_dwValue[n], m_dwMax[n]);
        m_staInfo[n].SetWindowTextA(
            FundText(kTextTowerLine + static_cast<DWORD>(n), {corpswar::Percent(m_dwValue[n], m_dwMax[n])}).c_str());
    }
    UpdateBarPictures();
}

void CDlgTowerFund::UpdateBarPictures() {
    for (int n = 0; n < TOWERS; ++n) {
        // The first picture needs more than half. The halving is in integers: with a maximum of
        // 101 the limit is 50, so 51 gives the first picture and 50 the second.
        const char* pszPicture = m_dwValue[n] > m_dwMax[n] / 2 ? "New_Guage1Pic" : "New_Guage2Pic";
        // Compared by name first, so the ticks do not set the same picture again each second.
        if (std::strcmp(m_barTower[n].GetBackGroundAni(), pszPicture) != 0) m_barTower[n].SetBackGround(pszPicture);
    }
}

int CDlgTowerFund::DepositAmount(int nTower) const {
    // Multiplies before dividing, so small funds keep their share: 50 at 50 percent is 2500 / 100
    // = 25, while dividing first would give 0. Fractions are cut off.
    const unsigned long long uAmount =
        CorpsFund() * static_cast<unsigned long long>(m_sldShare[nTower].GetSliderValue()) / 100;
    // A fund of 5,000,000,000 at 50 percent gives 2,500,000,000, which is cut to INT_MAX before
    // the narrowing cast.
    return static_cast<int>(std::min<unsigned long long>(uAmount, INT_MAX));
}

void CDlgTowerFund::Deposit(int nTower) {
    CSyndicateManager* pCorps = g_objHero.GetSynMgr();
    const char* pszCorps = pCorps ? pCorps->GetSynName() : "";
    // The holder is matched by corps name. On a mismatch the slider keeps its value, and tower 1,
    // for example, reports text 300176.
    if (std::strcmp(pszCorps, corpswar::GetHolder(nTower)) != 0) {
        PostCmd(kCmdFundMessageBox, kTextFundNotHolder + static_cast<DWORD>(nTower));
        return;
    }
    GetCorpsWarManager()->SendTowerValue(corpswar::GetDepositData(nTower), DepositAmount(nTower));
    // Must follow the send, because DepositAmount reads this slider.
    m_sldShare[nTower].SetSliderValue(0, FALSE);
}

void CDlgTowerFund::ShowHpTip(int nTower, int x, int y) {
    const DWORD dwValue = m_dwValue[nTower], dwMax = m_dwMax[nTower];
    char szPercent[32];
    // Three significant digits without trailing zeros: 66.6667 prints as 66.7 and 5 as 5.
    std::snprintf(szPercent, sizeof szPercent, "%.3g", corpswar::Percent(dwValue, dwMax));
    char szHp[128];
    std::snprintf(szHp, sizeof szHp, "HP:%s/%s(HP:%s%%)", corpswar::Thousands(dwValue).c_str(),
                  corpswar::Thousands(dwMax).c_str(), szPercent);
    std::vector<corpswar::TipEntry> vecEntry{{szHp, 0xFFFFFF}};
    const int nFund = corpswar::GetFund(nTower);
    // The status compares the raw numbers, not the rounded percentage. Below the maximum, the
    // tower's own fund decides between repairing and needing repair.
    if (dwValue >= dwMax)
        vecEntry.push_back({GameText(kTextFullHp), 0xFFFFFF});
    else
        vecEntry.push_back(nFund != 0 ? corpswar::TipEntry{GameText(kTextRepairing), 0x00FF00}
                                      : corpswar::TipEntry{GameText(kTextNeedsRepair), 0xFF0000});
    vecEntry.push_back({FundText(kTextFund, {corpswar::Thousands(nFund).c_str()}), 0xFFFFFF});
    corpswar::DrawTip(vecEntry, x, y, 1, 300, 150, "New_Clew3BG", 20, 10, 170);
}

void CDlgTowerFund::ShowDepositTip(int nTower, int x, int y) {
    const long long nAmount = DepositAmount(nTower);
    // A forecast for the tip alone. With durability 4000 of 10000, an amount of 300,000 and a rate
    // of 0.01 it gives 7000, shown as 70 percent; an amount of 900,000 would give 130 and is
    // capped at 100.
    const double dExpected = m_dwValue[nTower] + static_cast<double>(nAmount) * corpswar::GetRepairRate(nTower);
    // A maximum of 0 gives 0 percent instead of a division by zero.
    const double dPercent = m_dwMax[nTower] ? std::min(dExpected * 100.0 / m_dwMax[nTower], 100.0) : 0.0;
    const std::vector<corpswar::TipEntry> vecEntry{
        {FundText(kTextCorpsFund, {corpswar::Thousands(static_cast<long long>(CorpsFund())).c_str()}), kFundTipColour},
        {FundText(kTextAmount, {corpswar::Thousands(nAmount).c_str()}), kFundTipColour},
        {FundText(kTextExpected, {dPercent}), kFundTipColour}};
    corpswar::DrawTip(vecEntry, x, y, 1, 300, 150, "New_Clew3BG", 20, 10, 170);
}

BOOL CDlgTowerFund::Show() {
    if (!IsWindowVisible()) return FALSE;
    // Set before the base class draws, so that the bars show the current values in this frame.
    for (int n = 0; n < TOWERS; ++n) m_barTower[n].m_nValue = corpswar::BarPosition(m_dwValue[n], m_dwMax[n]);
    // The information lines are registered after the bars: drawn on top of them.
    CKvDialog::Show();
    // Starts far off the screen, so that without a GUI manager no control counts as pointed at.
    POINT ptCursor{-100000, -100000};
    if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&ptCursor);
    for (int n = 0; n < TOWERS; ++n) {
        RECT rc;
        // The tips come after the base class has drawn and so lie over the controls. They are
        // placed 20 below the control's top edge and do not follow the cursor.
        if (IsPointInWindow(m_barTower[n], ptCursor)) {
            m_barTower[n].GetWindowRect(&rc);
            ShowHpTip(n, rc.left, rc.top + 20);
        } else if (IsPointInWindow(m_sldShare[n], ptCursor)) {
            m_sldShare[n].GetWindowRect(&rc);
            ShowDepositTip(n, rc.left, rc.top + 20);
        }
    }
    return TRUE;
}

LRESULT CDlgTowerFund::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            BringWindowToTop();
            GetCorpsWarManager()->SendTowerQuery();
            Reset();
            Fill();
            SetTimer(TIMER_REFRESH, 1000);
        } else {
            // Stops the refreshing while the window is hidden; the next showing starts the timer
            // again.
            KillTimer(TIMER_REFRESH);
        }
    } else if (message == WM_TIMER && wParam == TIMER_REFRESH) {
        Fill();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
