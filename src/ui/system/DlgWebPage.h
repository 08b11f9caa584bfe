// Web page dialogs with an embedded browser. So far: the e-money card page
// (dialog 1530): its visibility and the page its browser shows.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CDlgWebPage {
public:
    CDlgWebPage() = default;
    virtual ~CDlgWebPage() = default;
    CDlgWebPage(const CDlgWebPage&) = delete;
    CDlgWebPage& operator=(const CDlgWebPage&) = delete;

    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    void EnableWindow(BOOL bEnable) { m_bEnabled = bEnable; }
    // The page's drawing of a frame.
    void Show() { ++m_nShows; }
    int m_nShows = 0;
    BOOL IsWindowEnabled() const { return m_bEnabled; }
    void Navigate(const char* pszUrl) { m_strUrl = pszUrl ? pszUrl : ""; }
    const std::string& GetUrl() const { return m_strUrl; }
    // Points the browser at an empty page.
    void ClearPage() { Navigate("about:blank"); }

private:
    BOOL m_bVisible = FALSE;
    BOOL m_bEnabled = TRUE;
    std::string m_strUrl;
};

class CDlgEmoneyCardWeb : public CDlgWebPage {};

// The main window's e-money card page.
CDlgEmoneyCardWeb& GetDlgEmoneyCardWeb();
