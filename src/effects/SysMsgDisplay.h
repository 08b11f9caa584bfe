// The latest system announcement (talk channel 2020) in the middle of the
// screen for twenty seconds, fading out over three, with a blinking icon
// beside it and over the hero. Place, line width, font and colour are game
// texts 160193 to 160199.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CSysMsgDisplay {
public:
    enum : DWORD { SHOW_MS = 20000, FADE_MS = 3000, HERO_ICON_MS = 5000, SCREEN_ICON_MS = 20000, FRAME_MS = 200 };
    virtual ~CSysMsgDisplay() = default;
    virtual int SetMessage(const char* pszText);
    virtual int IsNew() { return m_bNew; }
    virtual int IsActive() { return m_bActive; }
    // Kind 0 the hero's icon, 1 the screen's.
    virtual void ShowIcon(int x, int y, int nKind);
    virtual void Show();
    virtual void SetStartTime(DWORD dwTick) { m_dwStartTick = dwTick; }
    virtual void Reset();

    const std::vector<std::string>& GetLines() const { return m_vecLines; }
    DWORD GetStartTime() const { return m_dwStartTick; }
    // The frame of the last icon drawn, -1 when the last call drew none, and
    // the alpha of the last lines drawn (for tests).
    int GetLastIconFrame() const { return m_nLastIconFrame; }
    int GetLastAlpha() const { return m_nLastAlpha; }

private:
    std::string m_strMessage;
    int m_bNew = 0;
    int m_bActive = 0;
    DWORD m_dwStartTick = 0;
    std::vector<std::string> m_vecLines;
    int m_nLastIconFrame = -1;
    int m_nLastAlpha = 0;
};

CSysMsgDisplay* GetSysMsgDisplay();
