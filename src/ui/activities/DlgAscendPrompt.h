// The prompt the host of an ascension sees while its guests answer. So far:
// its visibility.
#pragma once

#include "platform/core/Types.h"

class CDlgAscendPrompt {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

inline CDlgAscendPrompt& GetDlgAscendPrompt() {
    static CDlgAscendPrompt s_dlg;
    return s_dlg;
}
