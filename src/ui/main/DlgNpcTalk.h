// The talk window of a non-player character and its exchange window. So
// far: shown and hidden, and the talk partner whose window is open.
#pragma once

#include "platform/core/Types.h"

class CDlgNpcTalk {
public:
    BOOL IsWindowVisible() const { return m_bShown; }
    void ShowWindow(int nCmd) { m_bShown = nCmd != 0; }

private:
    BOOL m_bShown = FALSE;
};

class CDlgNpcExchange {
public:
    BOOL IsWindowVisible() const { return m_bShown; }
    void ShowWindow(int nCmd) { m_bShown = nCmd != 0; }

private:
    BOOL m_bShown = FALSE;
};

CDlgNpcTalk& GetDlgNpcTalk();
CDlgNpcExchange& GetDlgNpcExchange();
