// The small window framework under the client's own windows: CWnd wraps a
// window handle, routes its messages to virtual handlers (the message map)
// and offers the window operations as members.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/ui/WindowRect.h"

struct HICON__;
typedef HICON__* HICON;
struct HBRUSH__;
typedef HBRUSH__* HBRUSH;

constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_QUERYDRAGICON = 0x0037;

constexpr int IDC_ARROW = 32512;

constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD BS_OWNERDRAW = 0x0000000B;
constexpr DWORD BS_FLAT = 0x00008000;

class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x0, int y0) : POINT{x0, y0} {}
    // x in the low word, y in the high word, both signed.
    explicit CPoint(LPARAM l) : POINT{static_cast<short>(l & 0xFFFF), static_cast<short>((l >> 16) & 0xFFFF)} {}
};

class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // A window of the given class name and text, placed at `rect` in the
    // parent's client pixels. FALSE when this object has a window already.
    BOOL CreateEx(DWORD dwExStyle, const char* pszClassName, const char* pszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Binds this object to an existing window without one (the dialog's
    // control binding); its messages come here from then on.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    virtual BOOL DestroyWindow();

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }
    // The object bound to a window, or null.
    static CWnd* FromHandle(HWND hWnd);
    CWnd* GetParent() const;
    CWnd* GetDlgItem(int nID) const;
    HWND GetDlgItemHwnd(int nID) const;
    int GetDlgCtrlID() const { return m_nID; }

    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(const RECT* pRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetWindowRect(RECT* pRect) const;
    void GetClientRect(RECT* pRect) const;
    void ClientToScreen(POINT* pPt) const;
    void ScreenToClient(POINT* pPt) const;
    void ScreenToClient(RECT* pRect) const;
    // Centres the window on its parent, or on the screen (1024x768) without one.
    void CenterWindow();
    void BringWindowToTop();
    void SetWindowText(const char* pszText);
    std::string GetWindowText() const;
    CWnd* SetFocus();
    void SetIcon(HICON hIcon, BOOL bBigIcon);
    void Invalidate(BOOL = TRUE) {}
    void UpdateWindow() {}

    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse);
    BOOL KillTimer(UINT_PTR nIDEvent);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // TRUE when the message is consumed before dispatch.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Every message of the window: the handlers below, then DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // The message map: WindowProc calls these for their messages.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void OnTimer(UINT_PTR nIDEvent);
    virtual void OnShowWindow(BOOL bShow, UINT nStatus);
    virtual void OnMove(int x, int y);
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnClose();
    virtual void OnDestroy();
    virtual void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    virtual void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnRButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    // WM_SETCURSOR: TRUE when the cursor was set and the default must not run.
    virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyData);
    virtual void OnSysCommand(UINT nID, LPARAM lParam);
    virtual void OnPaint();
    virtual void PostNcDestroy() {}

    HWND m_hWnd = nullptr;
    int m_nID = 0;
    // Set before creation: the window gets a handle that the other processes
    // of this user can send to (platform/ui/ProcessChannel.h).
    bool m_bReachableFromOtherProcesses = false;

private:
    void Attach(HWND hWnd);
    void Detach();
    static LRESULT Route(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool m_bOwnsWindow = false;
};

// A static control: a plain child window.
class CStatic : public CWnd {
public:
    CStatic() = default;
};

HICON AfxGetAppIcon(UINT nID);
