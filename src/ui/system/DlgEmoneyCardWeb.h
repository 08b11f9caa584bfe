// The e-money card page (dialog 1530): a framed framework window with an
// embedded browser on the address of "ini/GameSetup.ini" [EmoneyCardWeb]
// Url. Its face (background and close picture) is drawn once into a picture
// of its own that each painting copies; a press outside the browser moves it
// (its layout is moveable).
// Closing it leaves the browser on an empty page.
#pragma once

#include "gui/MyButton.h"
#include "gui/MyDialog.h"
#include "platform/mfc/Gdi.h"
#include "platform/mfc/MediaHosts.h"

class CDlgEmoneyCardWeb : public CMyDialog {
public:
    enum { IDD = 1530, IDC_BROWSER = 100, IDC_CLOSE = 1180 };

    CDlgEmoneyCardWeb() : CMyDialog(IDD) {}
    ~CDlgEmoneyCardWeb() override;

    // Shows the page.
    void Open();
    // The browser on "about:blank".
    void ClearPage();
    CWebHost& GetBrowser() { return m_wndBrowser; }
    // The window's face as it paints it (null before initialisation).
    HBRUSH GetFace() const { return m_hFace; }

    BOOL OnInitDialog() override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnDestroy() override;

private:
    void FreePictures();

    CWebHost m_wndBrowser;
    CMyButton m_btnClose;
    HBITMAP m_hBackBitmap = nullptr;
    HBITMAP m_hCloseBitmap = nullptr;
    HBRUSH m_hFace = nullptr;
};

// The main window's e-money card page.
CDlgEmoneyCardWeb& GetDlgEmoneyCardWeb();
