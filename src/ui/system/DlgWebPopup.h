// The web page popup (dialog 215 with an embedded browser). So far: made on
// first use, placed, shown with a page and a text, hidden.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CDlgWebPopup {
public:
    enum { IDD = 215, TEMPLATE_WIDTH = 420, TEMPLATE_HEIGHT = 320 };
    void Create() { m_bCreated = TRUE; }
    // The main window deletes the popup at its end; a later use makes it anew.
    void Destroy() {
        m_bCreated = FALSE;
        m_bVisible = FALSE;
    }
    BOOL IsCreated() const { return m_bCreated; }
    void MoveTo(int nX, int nY) { m_ptPos = POINT{nX, nY}; }
    POINT GetPos() const { return m_ptPos; }
    int GetWidth() const { return TEMPLATE_WIDTH; }
    // A null text shows the page alone.
    void ShowPage(const char* pszPage, const char* pszText) {
        m_strPage = pszPage ? pszPage : "";
        m_strText = pszText ? pszText : "";
        m_bVisible = TRUE;
    }
    const std::string& GetPage() const { return m_strPage; }
    const std::string& GetText() const { return m_strText; }
    BOOL IsWindowVisible() const { return m_bCreated && m_bVisible; }
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }

private:
    BOOL m_bCreated = FALSE;
    BOOL m_bVisible = FALSE;
    POINT m_ptPos{0, 0};
    std::string m_strPage;
    std::string m_strText;
};

CDlgWebPopup& GetDlgWebPopup();
