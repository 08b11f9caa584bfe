// The options page (dialog 599) of the main panel. So far: its news
// switches, 30 channel flags and the news-display flag.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgOptions : public CKvDialog {
public:
    enum { IDD = 599, CHANNEL_AMOUNT = 30 };
    CDlgOptions() : CKvDialog(IDD) { Reset(); }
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
};

CDlgOptions& GetDlgOptions();
