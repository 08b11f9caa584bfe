// The incoming request window (dialog 421): a request of another player the
// hero answers. So far: shown with the request's values, the agree button of
// the two team board answers, and hidden.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CDlgRequestReply {
public:
    enum { IDD = 421 };
    void Show(DWORD dwData, const char* pszText, DWORD dwRecord, int nKind) {
        m_dwData = dwData;
        m_strText = pszText ? pszText : "";
        m_dwRecord = dwRecord;
        m_nKind = nKind;
        m_bVisible = TRUE;
    }
    // The request kinds of the team board's answers.
    enum { KIND_RECRUIT_TITLE = 10, KIND_RECRUIT_NOTE = 11 };
    // The agree button: the team board's answers send team action 37 (title)
    // or 35 (note) to the requesting role; the window hides.
    void OnAgree();
    BOOL IsWindowVisible() const { return m_bVisible; }
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    DWORD m_dwData = 0;
    std::string m_strText;
    DWORD m_dwRecord = 0;
    int m_nKind = 0;

private:
    BOOL m_bVisible = FALSE;
};

CDlgRequestReply& GetDlgRequestReply();
