// Two bars of the main interface that run by time: the exploration bar
// (dialog 1233), which fills while the hero explores and closes after turning
// green or red, and the land gauge (dialog 636), which counts down the castle
// land's time under a label with its rate.
#pragma once

#include <string>

#include "base/MotionValue.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"

class CDlgExploreProgress : public CKvDialog {
public:
    enum { IDD = 1233, IDC_BAR = 5303, IDC_TEXT = 1389, TIMER_CLOSE = 1, CLOSE_DELAY_DONE = 200,
           CLOSE_DELAY_FAILED = 5000 };
    CDlgExploreProgress() : CKvDialog(IDD) {}

    // Shows the text and fills the bar from 0 to 100 within the time (ms);
    // 0 for a null text, which changes nothing.
    int Start(const char* pszText, int nDurationMs);
    // The bar fills up: green for success, red with text 230471 otherwise;
    // it closes 200 ms or 5 s later. Nothing while hidden or closing.
    void Finish(int bSuccess);
    // The bar's percentage now.
    int GetPercent() { return static_cast<int>(m_objValue.GetValue()); }
    // Where the moving point was last drawn.
    POINT GetPointPos() const { return m_ptPoint; }

    BOOL Show() override;
    void OnTimer(UINT_PTR id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        return CKvDialog::WindowProc(message, wParam, lParam);
    }

    CKvProgress m_prgBar;
    CKvStatic m_staText;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CMotionValue m_objValue;
    POINT m_ptPoint{0, 0};
};

class CDlgTimedGauge : public CKvDialog {
public:
    enum { IDD = 636, IDC_LABEL = 3051, IDC_BAR = 1523, IDC_BACK = 3052, IDC_SECONDS = 1721 };
    CDlgTimedGauge() : CKvDialog(IDD) {}

    // The label with the land's rate; a rate of nearly 0 hides the gauge.
    void RefreshLabel();

    BOOL Show() override;

    CKvStatic m_staLabel;
    CKvProgress m_prgBar;
    CKvImage m_imgBack;
    CKvStatic m_staSeconds;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

CDlgExploreProgress& GetDlgExploreProgress();
CDlgTimedGauge& GetDlgTimedGauge();
