// The message record window (dialog 691): the chat lines the client keeps,
// paged by source. Least form (its visibility and source kept): the message
// record window (CDlgMessageRecord) fills it.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CDlgMessageRecord {
public:
    enum { IDD = 691 };
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    // The record's source: a store name, the channel and the kind of lines.
    void SetSource(const char* pszName, int nChannel, int nKind) {
        m_strSource = pszName ? pszName : "";
        m_nChannel = nChannel;
        m_nKind = nKind;
    }
    std::string m_strSource;
    int m_nChannel = 0;
    int m_nKind = 0;

private:
    BOOL m_bVisible = FALSE;
};

CDlgMessageRecord& GetDlgMessageRecord();
