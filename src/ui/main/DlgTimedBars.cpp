/*
 * Draws two progress windows that work out their state each time Show runs. The exploration bar
 * keeps its own moving value, m_objValue: Start sends it from 0 to 100, Finish fixes it at 100 and
 * sets a timer, and OnTimer hides the window. The land gauge has no clock of its own; it reads the
 * nobility manager's record and compares it with timeGetTime. A land rate of practically zero
 * hides the gauge, both in RefreshLabel and in Show.
 */
#include "ui/main/DlgTimedBars.h"

#include <cmath>
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "social/NobilityManager.h"

namespace {

constexpr const char* kRunningPicture = "Explore_YelProcessPic";
constexpr const char* kDonePicture = "Explore_GreenProcessPic";
constexpr const char* kFailedPicture = "Explore_RedProcessPic";
constexpr const char* kPointPicture = "Explore_YellowPointPic";
constexpr DWORD kTextFailed = 230471;
// These are ids of client texts that hold the offsets as numbers, not the offsets themselves;
// ClientNumber reads them.
constexpr DWORD kPointOffsetX = 230472, kPointOffsetY = 230473;
constexpr DWORD kTextLandRate = 160930;
// Rates smaller than this in size count as zero, which spares an exact comparison of floats.
constexpr float kNoRate = 0.000001f;

// Reads a number stored as text. A missing table or text gives 0, and so does a text that does not
// start with a number.
int ClientNumber(DWORD id) {
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::IClientDataTable57* pTable = pData ? pData->QueryStrData() : nullptr;
    const char* pszText = pTable ? pTable->GetText(id) : nullptr;
    return pszText ? std::atoi(pszText) : 0;
}

// The castle land's record: start, duration (ms) and rate.
const CNobilityManager::CBattleNumbers* LandInfo() {
    CNobilityManager* pNobility = GetNobilityManager();
    return pNobility ? &pNobility->GetBattleNumbersRecord() : nullptr;
}

}  // namespace

// --- the exploration bar ----------------------------------------------------------------------

void CDlgExploreProgress::PreSetParam() {
    CKvDialog::PreSetParam();
    m_prgBar.PreSetParam(0, 100, 1, 0, nullptr);
}

void CDlgExploreProgress::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BAR, m_prgBar);
    DDX_Control(pDX, IDC_TEXT, m_staText);
}

BOOL CDlgExploreProgress::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_prgBar, FALSE);
    AddCtrl(&m_staText, FALSE);
    m_prgBar.SetWindowTextA("");
    m_staText.m_nBgShowMode = 6;
    return TRUE;
}

int CDlgExploreProgress::Start(const char* pszText, int nDurationMs) {
    // Without a text nothing is touched, so a run already on show goes on. The return value tells
    // the two cases apart: 0 here, 1 once started.
    if (!pszText) return 0;
    ShowWindow(SW_SHOW);
    m_staText.SetWindowTextA(pszText);
    m_objValue.SetValue(0.0f);
    // A negative duration is turned into 0, as the cast to DWORD would otherwise make it a very
    // long one.
    m_objValue.MoveTo(nDurationMs > 0 ? static_cast<DWORD>(nDurationMs) : 0, 100.0f, true);
    m_prgBar.SetBackGround(kRunningPicture);
    // A close timer left by an earlier Finish would hide the new run and make its own Finish
    // return at once.
    KillTimer(TIMER_CLOSE);
    return 1;
}

void CDlgExploreProgress::Finish(int bSuccess) {
    // A pending close timer means a result is already on show, so a second call cannot replace it
    // or lengthen its stay.
    if (!IsWindowVisible() || HasTimer(TIMER_CLOSE)) return;
    // The bar is filled for a failure as well; the picture and the text tell the outcomes apart.
    m_objValue.SetFixed(100.0f);
    if (bSuccess) {
        m_prgBar.SetBackGround(kDonePicture);
    } else {
        m_staText.SetWindowTextA(GameText(kTextFailed));
        m_prgBar.SetBackGround(kFailedPicture);
    }
    SetTimer(TIMER_CLOSE, bSuccess ? CLOSE_DELAY_DONE : CLOSE_DELAY_FAILED);
}

BOOL CDlgExploreProgress::Show() {
    if (!IsWindowVisible()) return CKvDialog::Show();
    const float fValue = m_objValue.GetValue();
    m_prgBar.m_nValue = static_cast<int>(fValue);
    // The bar takes its value before this call and the point is drawn after it, so the point lies
    // on top.
    CKvDialog::Show();
    // The point goes with a moving value; once the value stands still, just the bar is drawn.
    if (m_objValue.GetSpeed() == 0.0f) return TRUE;
    IGameDataSet* pSet = GameDataSetQuery();
    platform::data::IDataAni* pPoint = pSet ? pSet->GetDataAni("ani/Control.ani", kPointPicture, 1, 30000) : nullptr;
    if (!pPoint) return TRUE;
    RECT rc{0, 0, 0, 0};
    m_prgBar.GetWindowRect(&rc);
    // The value is a percentage of the bar's width. A bar from x 200 to 400 at value 25 puts the
    // point at 250, before the offset is added.
    m_ptPoint = POINT{rc.left + static_cast<int>((rc.right - rc.left) * fValue * 0.01f) + ClientNumber(kPointOffsetX),
                      rc.top + ClientNumber(kPointOffsetY)};
    pPoint->Show(0, m_ptPoint.x, m_ptPoint.y, 0, 0);
    return TRUE;
}

void CDlgExploreProgress::OnTimer(UINT_PTR id) {
    if (id != TIMER_CLOSE) return;
    ShowWindow(SW_HIDE);
    // Makes the timer fire once and lets HasTimer in Finish report false for the next run.
    KillTimer(TIMER_CLOSE);
}

// --- the land gauge ---------------------------------------------------------------------------

void CDlgTimedGauge::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgBack.SetIconStyle("HintEmpty", 2, -1, nullptr);
    m_prgBar.PreSetParam(0, 100, 1, 0, nullptr);
}

void CDlgTimedGauge::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LABEL, m_staLabel);
    DDX_Control(pDX, IDC_BAR, m_prgBar);
    DDX_Control(pDX, IDC_BACK, m_imgBack);
    DDX_Control(pDX, IDC_SECONDS, m_staSeconds);
}

BOOL CDlgTimedGauge::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgBack, FALSE);
    AddCtrl(&m_prgBar, FALSE);
    AddCtrl(&m_staLabel, FALSE);
    AddCtrl(&m_staSeconds, FALSE);
    // The casts give the list one element type; pointers to two different control classes would
    // not compile here.
    for (CJxCtrl* pCtrl : {static_cast<CJxCtrl*>(&m_imgBack), static_cast<CJxCtrl*>(&m_prgBar)})
        pCtrl->SetWindowTextA("");
    m_staLabel.m_nBgShowMode = 6;
    m_staSeconds.m_nBgShowMode = 6;
    m_prgBar.SetBackGround("HintFull");
    return TRUE;
}

void CDlgTimedGauge::RefreshLabel() {
    const CNobilityManager::CBattleNumbers* pLand = LandInfo();
    if (!pLand) return;
    if (std::fabs(pLand->fValue) < kNoRate) {
        ShowWindow(SW_HIDE);
        return;
    }
    char szLabel[256];
    FormatGameText(szLabel, sizeof szLabel, GameText(kTextLandRate), {static_cast<double>(pLand->fValue)});
    m_staLabel.SetWindowTextA(szLabel);
}

BOOL CDlgTimedGauge::Show() {
    const CNobilityManager::CBattleNumbers* pLand = LandInfo();
    if (!pLand || !IsWindowVisible()) return CKvDialog::Show();
    // Unsigned milliseconds: start 50000, duration 600000 and time 530000 leave 120 seconds. One
    // millisecond past the end the difference wraps and gives 4294967 seconds, which fails the
    // test below, so the last numbers stay.
    const DWORD dwSeconds = (pLand->dwStart + pLand->dwDuration - timeGetTime()) / 1000;
    const bool bRated = std::fabs(pLand->fValue) >= kNoRate;
    // The numbers move only in the last 1000 seconds.
    if (pLand->dwDuration != 0 && bRated && dwSeconds < 1000) {
        // Range and value are both in seconds. With 120 of 600 seconds left the value is a fifth
        // of the range, and it falls as time runs out.
        m_prgBar.ResetValue(0, static_cast<int>(pLand->dwDuration / 1000));
        m_prgBar.m_nValue = static_cast<int>(dwSeconds);
        char szSeconds[16];
        FormatGameText(szSeconds, sizeof szSeconds, "%d", {static_cast<int>(dwSeconds)});
        m_staSeconds.SetWindowTextA(szSeconds);
    }
    if (!bRated) {
        ShowWindow(SW_HIDE);
        return FALSE;
    }
    return CKvDialog::Show();
}
