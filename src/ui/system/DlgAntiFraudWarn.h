// The anti-fraud warning (dialog 488): a top-most picture window of the
// framework's kind that the monitor library's reports show, one of three
// kinds of warning. Its face blinks between the two pictures of its kind,
// its shape is the picture without its key colour, and until the player
// acknowledges it the cursor is pulled onto the button twice at most. The
// window is made once, modeless and without parent; each report shows it
// again with its kind.
#pragma once

#include "platform/mfc/Button.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/Gdi.h"

class CDlgAntiFraudWarn : public CDialog {
public:
    enum { IDD = 488, TIMER_BLINK = 1, TIMER_PULL = 2, BLINK_MS = 100, PULL_MS = 2500, MAX_PULLS = 2 };
    // The pictures of the settings folder, two frames each.
    enum { BRUSH_WARNING1, BRUSH_WARNING2 = 2, BRUSH_WARNING3 = 4, BRUSH_IKNOW = 6, BRUSH_AMOUNT = 8 };

    explicit CDlgAntiFraudWarn(CWnd* pParent = nullptr) : CDialog(IDD, pParent) {}
    ~CDlgAntiFraudWarn() override;

    // The warning of the kind: its picture and shape, centred, shown
    // top-most, both timers started, no pull made yet. The text is not shown.
    void ShowKind(int nTextId, int nKind);

    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int GetKind() const { return m_nKind; }
    int GetPullCount() const { return m_nPulls; }
    HBRUSH GetBackBrush() const { return m_hBackBrush; }
    HBRUSH GetButtonBrush() const { return m_hButtonBrush; }
    HBRUSH GetBrush(int nIndex) const;
    CButton& GetButton() { return m_btnOK; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;
    void OnPaint() override;

private:
    // The brush of frame `nFrame` (0 or 1) of the kind's warning; null for another kind.
    HBRUSH WarningBrush(int nKind, int nFrame) const;
    // The window's size and shape after the kind's shape picture, the button's place.
    void Layout();
    void DeleteObjects();

    CButton m_btnOK;
    HBRUSH m_hBrush[BRUSH_AMOUNT] = {};
    HBRUSH m_hBackBrush = nullptr;
    HBRUSH m_hButtonBrush = nullptr;
    HBITMAP m_hShapeBitmap = nullptr;    // kinds 1 and 2
    HBITMAP m_hShapeBitmap3 = nullptr;   // kind 3
    HBITMAP m_hIknowBitmap = nullptr;    // the button's size
    int m_nKind = 0;
    int m_nPulls = 0;
};
