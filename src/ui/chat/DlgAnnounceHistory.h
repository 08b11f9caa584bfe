// The latest system announcements the hero received, one a line (dialog
// 641), and the button that opens the announcement history web page.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgAnnounceHistory : public CKvDialog {
public:
    enum { IDD = 641, IDC_TEXT = 3044, IDC_CLOSE = 1180, IDC_HISTORY = 3283 };
    // Announcements are text records of type 8; the window shows eight.
    enum { RECORD_ANNOUNCEMENT = 8, MAX_SHOWN = 8, TIMER_REVEAL = 333 };
    CDlgAnnounceHistory() : CKvDialog(IDD) {}

    const std::string& GetText() const { return m_strText; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;

    CKvStatic m_staText;
    CKvButton m_btnClose, m_btnHistory;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnHistory();

    std::string m_strText;
    int m_nShown = 0;
};

CDlgAnnounceHistory& GetDlgAnnounceHistory();
