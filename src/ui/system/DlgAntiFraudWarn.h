// The anti-fraud warning (dialog 488): a top-most picture window of the
// framework's kind that the monitor library's reports show, one of three
// kinds of warning. The window is made once, modeless and without parent;
// each report shows it again with its kind.
#pragma once

#include <string>

#include "platform/mfc/Dialog.h"

class CDlgAntiFraudWarn : public CDialog {
public:
    enum { IDD = 488, TIMER_BLINK = 1, TIMER_PULL = 2, BLINK_MS = 100, PULL_MS = 2500 };

    explicit CDlgAntiFraudWarn(CWnd* pParent = nullptr) : CDialog(IDD, pParent) {}

    // The warning of the kind: its picture, centred, shown top-most, both
    // timers started. The text is not shown.
    void ShowKind(int nTextId, int nKind);

    int GetKind() const { return m_nKind; }
    int GetShownCount() const { return m_nShown; }
    // The first picture of the kind shown ("" before a kind 1, 2 or 3).
    const std::string& GetPicture() const { return m_strPicture; }

private:
    int m_nKind = 0;
    int m_nShown = 0;
    std::string m_strPicture;
};
