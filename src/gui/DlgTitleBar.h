// The 16-pixel title bar above the main window (dialog 195): its background
// bitmap, the minimise (1196) and close (1180) buttons, and the press that
// starts a drag of the client's windows. It is a top-level window owned by
// the main window, which receives its commands.
#pragma once

#include "platform/mfc/Dialog.h"
#include "platform/mfc/Gdi.h"

class CDlgTitleBar : public CDialog {
public:
    enum { IDD = 195 };
    enum { IDC_BTN_MIN = 1196, IDC_BTN_CLOSE = 1180 };
    static constexpr int kBarHeight = 16;

    explicit CDlgTitleBar(CWnd* pParent = nullptr);
    ~CDlgTitleBar() override;

    // Made as a top-level window whatever the parent argument says; a
    // parent given here becomes the owner.
    BOOL Create(UINT nIDTemplate, CWnd* pOwner = nullptr) override;
    void SetOwner(CWnd* pOwner) { m_pOwner = pOwner; }
    CWnd* GetOwner() const { return m_pOwner; }

    // Flag non-zero: the style-01 background, else the plain one.
    void SetBackBitmap(int nFlag);
    // Mode 1: the 800-pixel layout, else 1024; the bar sits 16 pixels above
    // its owner with the buttons at its right end.
    void SetLayout(int nMode);
    // Moves the bar so the press point stays under the cursor; the cursor's
    // offset from where it was pressed.
    CPoint DragStep();
    BOOL IsDragging() const { return m_bDragging; }

    void GetBarRect(RECT* pRect) const;
    void GetParentRect(RECT* pRect) const;
    HBITMAP GetBackBitmap() const { return m_hBitmap; }
    HBRUSH GetBackBrush() const { return m_hBrush; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnDestroy() override;

private:
    void OnBtnMin();
    void OnBtnClose();
    void PostToOwner(DWORD dwCmd);
    void FreeBackground();

    CWnd m_btnMin;
    CWnd m_btnUnused;
    CWnd m_btnClose;
    BOOL m_bDragging = FALSE;
    POINT m_ptPressCursor{0, 0};
    RECT m_rcPress{0, 0, 0, 0};
    CPoint m_ptClick;
    HBRUSH m_hBrush = nullptr;
    CWnd* m_pOwner = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HCURSOR m_hCursor = nullptr;
};
