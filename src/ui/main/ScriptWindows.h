// The main window's two small windows that scripts open: the step-confirm
// window, whose answer lets the paused scripts go on, and the script talk
// window, a text at a screen point with a speaker's look. Both are drawn by
// the interface pass each frame while open and closed by a click on them.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CDlgStepConfirm {
public:
    // Shows the text until answered.
    void Open(const char* pszText);
    // Closes the window; every paused script stream goes on.
    void Answer();
    BOOL IsOpen() const { return m_bOpen; }
    const std::string& GetText() const { return m_strText; }
    void Show();
    // A press inside the open box answers it: TRUE when taken.
    BOOL OnClick(int x, int y);
    RECT GetBox() const;

private:
    BOOL m_bOpen = FALSE;
    std::string m_strText;
};

class CDlgScriptTalk {
public:
    void Open(int x, int y, const char* pszText, int nLook, int nValue);
    void Close() { m_bOpen = FALSE; }
    BOOL IsOpen() const { return m_bOpen; }
    const std::string& GetText() const { return m_strText; }
    POINT GetPos() const { return m_ptPos; }
    int GetLook() const { return m_nLook; }
    int GetValue() const { return m_nValue; }
    void Show();
    BOOL OnClick(int x, int y);
    RECT GetBox() const;

private:
    BOOL m_bOpen = FALSE;
    std::string m_strText;
    POINT m_ptPos{0, 0};
    int m_nLook = 0;
    int m_nValue = 0;
};

CDlgStepConfirm& GetDlgStepConfirm();
CDlgScriptTalk& GetDlgScriptTalk();
