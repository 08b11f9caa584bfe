// The system-message display: the latest system announcement in the middle
// of the screen and a blinking icon over the hero.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CSysMsgDisplay {
public:
    // Back to the state before login.
    void Reset() { *this = CSysMsgDisplay{}; }
    // TRUE while an announcement is shown.
    BOOL IsActive() const { return !m_strMessage.empty(); }
    // TRUE when the display wants the current time before drawing.
    BOOL WantsTime() const { return m_bWantsTime; }
    void SetTime(DWORD dwNow) {
        m_dwTime = dwNow;
        m_bWantsTime = FALSE;
    }
    void SetMessage(const char* pszText);
    // The icon at a screen point.
    void Show(int x, int y);
    DWORD GetTime() const { return m_dwTime; }

private:
    std::string m_strMessage;
    BOOL m_bWantsTime = FALSE;
    DWORD m_dwTime = 0;
};

CSysMsgDisplay* GetSysMsgDisplay();
