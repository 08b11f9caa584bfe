// The universal confirm box (dialog 158). So far: shown with a text, hidden,
// and drawn by the login-time states while it is shown.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CDlgConfirm {
public:
    CDlgConfirm() = default;
    virtual ~CDlgConfirm() = default;
    CDlgConfirm(const CDlgConfirm&) = delete;
    CDlgConfirm& operator=(const CDlgConfirm&) = delete;

    BOOL IsShown() const { return m_bShown; }
    void ShowWindow(int nCmdShow) { m_bShown = nCmdShow != 0; }
    // Draws the box for this frame.
    void ShowDialog() { ++m_nShowCount; }
    // Opens the box with a text and an OK button only.
    void ShowText(const char* pszText);
    const std::string& GetText() const { return m_strText; }
    int GetShowCount() const { return m_nShowCount; }

private:
    BOOL m_bShown = FALSE;
    int m_nShowCount = 0;
    std::string m_strText;
};

// The main window's confirm box.
CDlgConfirm& GetDlgConfirm();

// Opens the universal confirm box with a text only.
void ShowMsgBox(const char* pszText);
