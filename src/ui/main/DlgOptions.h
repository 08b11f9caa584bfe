// The options page (dialog 599): which of up to 30 news channels the news
// ticker fetches, and a switch that turns the news off. The flags live for
// the whole run; the chat settings load and save them.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgOptions : public CKvDialog {
public:
    enum {
        IDD = 599,
        CHANNEL_AMOUNT = 30,
        IDC_SELECT_ALL = 3020,
        IDC_SELECT_ALL_LABEL = 3021,
        IDC_NO_NEWS = 3019,
        IDC_NO_NEWS_LABEL = 3022,
        IDC_TITLE = 3023,
        IDC_CONFIRM = 2986,
        IDC_CANCEL = 2987,
        IDC_HELP = 3002,
        IDC_CLOSE = 3018,
    };
    CDlgOptions() : CKvDialog(IDD) { Reset(); }
    // The check and label of channel 0 to 29.
    static int CheckId(int nChannel) { return nChannel < 15 ? 2955 + nChannel : 2956 + nChannel; }
    static int LabelId(int nChannel) {
        return nChannel == 0 ? 2970 : (nChannel < 15 ? 2987 + nChannel : 2988 + nChannel);
    }

    // Every channel off, news shown.
    void Reset();
    // Passed on to the chat area, which drops its news line when off.
    void SetShowNews(int bShow);
    int GetChannel(unsigned nIndex) const { return nIndex < CHANNEL_AMOUNT ? m_nChannel[nIndex] : 0; }
    void SetChannel(int nIndex, int nValue) {
        if (nIndex >= 0 && nIndex < CHANNEL_AMOUNT) m_nChannel[nIndex] = nValue;
    }
    BOOL HasAnyChannel() const;
    // Takes the checks; a changed channel fetches again, no news stops the ticker.
    void OnConfirm();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_nChannel[CHANNEL_AMOUNT] = {};
    int m_bShowNews = 1;

    CKvCheck m_chkChannel[CHANNEL_AMOUNT];
    CKvStatic m_staChannel[CHANNEL_AMOUNT];
    CKvCheck m_chkSelectAll;
    CKvStatic m_staSelectAll;
    CKvCheck m_chkNoNews;
    CKvStatic m_staNoNews;
    CKvStatic m_staTitle;
    CKvButton m_btnConfirm;
    CKvButton m_btnCancel;
    CKvButton m_btnHelp;
    CKvButton m_btnClose;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    // The checks from the kept flags and the role data's channel names.
    void LoadChecks();
};

CDlgOptions& GetDlgOptions();
