// The web pop-up (dialog 215): a framework window with an embedded browser,
// made by the main window on first use, that shows an address given with the
// request or one the GUI layout data keeps under an index. Its close button
// leaves the browser on an empty page.
#pragma once

#include "gui/MyButton.h"
#include "gui/MyDialog.h"
#include "platform/mfc/Gdi.h"
#include "platform/mfc/MediaHosts.h"

class CDlgWebPopup : public CMyDialog {
public:
    enum { IDD = 215, IDC_BROWSER = 100, IDC_CLOSE = 1221 };

    CDlgWebPopup() : CMyDialog(IDD) {}
    ~CDlgWebPopup() override;

    // With an address, that one; without, the layout's address under the
    // index (0 or more). The browser goes there and the window shows;
    // without an address that a browser takes nothing happens.
    void Open(int nIndex, const char* pszAddress);
    CWebHost& GetBrowser() { return m_wndBrowser; }
    const std::string& GetPage() const { return m_wndBrowser.GetLocationURL(); }

    BOOL OnInitDialog() override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    void FreePicture();

    CWebHost m_wndBrowser;
    CMyButton m_btnClose;
    HBITMAP m_hClosePicture = nullptr;
    // The band above the browser that holds the close button, in pixels.
    int m_nBandHeight = 0;
};

CDlgWebPopup& GetDlgWebPopup();
