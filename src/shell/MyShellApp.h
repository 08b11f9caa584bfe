// The application object.
#pragma once

#include "base/SeTranslator.h"
#include "platform/core/Types.h"

class CMyShellApp {
public:
    // Start-up: the debug log, the fault translator, and the executable's
    // version and time for crash reports.
    BOOL InitInstance();
    // The executable's file version as "%d.%d.%d.%d"; FALSE for a null buffer
    // or when the program carries no version. The buffer holds 64 bytes.
    BOOL GetVersionText(char* pszText);
    // The server update: the group and server of the last account request.
    void UpdateServer(int nGroup, int nServer) {
        m_nServerGroup = nGroup;
        m_nServer = nServer;
    }
    int GetServerGroup() const { return m_nServerGroup; }
    int GetServer() const { return m_nServer; }

private:
    CSeTranslatorGuard m_seTranslator;
    int m_nServerGroup = 0;
    int m_nServer = 0;
};

extern CMyShellApp theApp;

// Read once at start-up; quoted by crash reports.
extern char g_szFileVersion[64];  // "%d.%d.%d.%d"
extern char g_szFileTime[64];     // "%Y-%m-%d %H:%M:%S", empty when unknown
