// The anti-fraud warning the monitor library's reports open. So far: its
// modeless creation and the kind it shows.
#pragma once

#include "platform/core/Types.h"

class CDlgAntiFraudWarn {
public:
    enum { IDD = 488 };

    CDlgAntiFraudWarn() = default;
    virtual ~CDlgAntiFraudWarn() = default;
    CDlgAntiFraudWarn(const CDlgAntiFraudWarn&) = delete;
    CDlgAntiFraudWarn& operator=(const CDlgAntiFraudWarn&) = delete;

    // Modeless, without parent.
    BOOL Create() {
        m_bCreated = TRUE;
        return TRUE;
    }
    // Shows the warning of the kind; the text is not shown.
    void ShowKind(int /*nTextId*/, int nKind) {
        m_nKind = nKind;
        ++m_nShown;
    }
    int GetKind() const { return m_nKind; }
    int GetShownCount() const { return m_nShown; }

private:
    BOOL m_bCreated = FALSE;
    int m_nKind = 0;
    int m_nShown = 0;
};
