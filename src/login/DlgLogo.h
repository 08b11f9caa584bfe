// The logo splash of the start-up (dialog 273, a popup without controls):
// one picture picked at random from "ini/common.ini" [Logo] as its whole
// face; half a second after it shows it loads the data sets in order and
// ends itself with IDOK.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/Dialog.h"
#include "platform/mfc/Gdi.h"

class CDlgLogo : public CDialog {
public:
    enum { IDD = 273, TIMER_LOAD = 1, TIMER_LOAD_MS = 500 };

    explicit CDlgLogo(CWnd* pParent = nullptr);
    ~CDlgLogo() override;

    // The splash's own loop; without its template the data sets are
    // loaded all the same.
    intptr_t DoModal() override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // A picture file (JPEG, PNG or BMP) into a bitmap of its size; FALSE and
    // nothing made when it is missing or broken.
    BOOL LoadPicture(const char* pszPath, HBITMAP* phBitmap);
    // The GUI layout settings, the game data set, the role data, the
    // extended role data, the game set-up and the client data, in this order.
    static void LoadDataSets();

    // The configured pictures in order, the one picked and its brush.
    const std::vector<std::string>& GetPictureList() const { return m_vecPicture; }
    const std::string& GetPicture() const { return m_strPicture; }
    HBRUSH GetBrush() const { return m_hBrush; }

protected:
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void OnDestroy() override;
    void OnPaint() override;
    HBRUSH OnCtlColor();

private:
    // The splash on the screen: nothing else is drawn while it shows.
    void Present();

    HBRUSH m_hBrush = nullptr;
    // Always 0 here: the timer loads and Enter and Escape are swallowed.
    BOOL m_bBusy = FALSE;
    BOOL m_bLoaded = FALSE;
    std::vector<std::string> m_vecPicture;
    std::string m_strPicture;
};
