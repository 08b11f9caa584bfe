// The chat report window (dialog 683). So far: the mode and the name the
// chat heads give it.
#pragma once

#include <string>

class CDlgChatReport {
public:
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    void SetName(const char* pszName) { m_strName = pszName ? pszName : ""; }
    const std::string& GetName() const { return m_strName; }

private:
    int m_nMode = 0;
    std::string m_strName;
};

inline CDlgChatReport& GetDlgChatReport() {
    static CDlgChatReport s_dlg;
    return s_dlg;
}
