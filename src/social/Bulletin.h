// The bulletin the server publishes on talk channels 2201 to 2205.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CBulletin {
public:
    // Keeps the text and posts 1065.
    void SetText(const char* pszText);
    const char* GetText() const { return m_strText.c_str(); }
    // The entries of message 1111: id, title and the display time made from
    // the time text's digits ("YYYY-MM-DD-HH-mm").
    struct CEntry {
        std::string strId;
        std::string strTitle;
        std::string strTime;
    };
    void ClearEntries() { m_vecEntry.clear(); }
    void AddEntry(const char* pszId, const char* pszTitle, const char* pszTime);
    const std::vector<CEntry>& GetEntries() const { return m_vecEntry; }
    WORD m_usData1 = 0;
    WORD m_usData2 = 0;

private:
    std::string m_strText;
    std::vector<CEntry> m_vecEntry;
};

CBulletin* GetBulletin();
