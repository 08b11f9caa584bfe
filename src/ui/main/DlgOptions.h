// The options page (dialog 599) of the main panel. So far: its news
// switches, 30 channel flags and the news-display flag.
#pragma once

#include "platform/core/Types.h"

class CDlgOptions {
public:
    enum { CHANNEL_AMOUNT = 30 };
    CDlgOptions() { Reset(); }
    // Every channel off, news shown.
    void Reset();
    // Passed on to the chat area, which drops its news line when off.
    void SetShowNews(int bShow);
    int GetChannel(unsigned nIndex) const { return nIndex < CHANNEL_AMOUNT ? m_nChannel[nIndex] : 0; }
    void SetChannel(int nIndex, int nValue) {
        if (nIndex >= 0 && nIndex < CHANNEL_AMOUNT) m_nChannel[nIndex] = nValue;
    }
    BOOL HasAnyChannel() const;

    int m_nChannel[CHANNEL_AMOUNT] = {};
    int m_bShowNews = 1;
    BOOL IsWindowVisible() const { return m_bVisible; }
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }

private:
    BOOL m_bVisible = FALSE;
};
