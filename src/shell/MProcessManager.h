// The process manager of a client that runs with child clients. So far: its
// mode, the child's login notice and the registration record a creation page
// leaves for it in the multi-client mode.
#pragma once

#include "platform/core/Types.h"

// A character registration kept for sending later (the fields of 1001).
struct CRegisterRecord {
    char szTag[16] = "";  // the creation page's check text
    char szName[16] = "";
    char szName2[16] = "";
    char szTag2[16] = "";
    DWORD dwLook = 0;
    DWORD dwData120 = 0;
    WORD usData124 = 0;
    DWORD idAccount = 0;
    BYTE ucData126 = 1;
    BYTE ucData127 = 1;
    BYTE ucData136 = 0;
};

class CMProcessManager {
public:
    static CMProcessManager* Instance();

    // 1 in a child client, 2 in the second child mode, else 0.
    int GetMode() const { return m_nMode; }
    void SetMode(int nMode) { m_nMode = nMode; }
    // This child client has logged in (message 1006).
    void OnChildLogin() { m_bChildLoggedIn = TRUE; }
    BOOL IsChildLoggedIn() const { return m_bChildLoggedIn; }

    // Keeps the record and posts command 2016.
    void SetRegisterRecord(const CRegisterRecord& record);
    // Sends 1001 from the kept record, with 1 at 128 and the value at 132;
    // FALSE without a record or when the message refuses it.
    BOOL SendRegister(DWORD dwValue);

private:
    int m_nMode = 0;
    BOOL m_bChildLoggedIn = FALSE;
    BOOL m_bHasRecord = FALSE;
    CRegisterRecord m_record;
};
