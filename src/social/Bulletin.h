// The hero's bulletin: the entries of the server's bulletin list (message
// 1111) and the bulletin text (talk channel 2205).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

struct BulletinEntry {
    char szName[16];
    char szText[64];
    char szTime[32];  // "YYYY-MM-DD-HH-mm"
};

class CBulletin {
public:
    // Replaces the entries with one per whole triple of strings (name, text,
    // twelve time digits) and posts 1064.
    void SetList(WORD usPage, WORD usPageAmount, const std::vector<std::string>& vecString);
    // Null outside the entries.
    const BulletinEntry* GetEntry(int nIndex) const {
        return nIndex >= 0 && nIndex < GetEntryAmount() ? &m_vecEntry[static_cast<size_t>(nIndex)] : nullptr;
    }
    int GetEntryAmount() const { return static_cast<int>(m_vecEntry.size()); }
    WORD GetPage() const { return m_usPage; }
    WORD GetPageAmount() const { return m_usPageAmount; }
    // FALSE for a null text or one of 512 bytes or more; else keeps it and
    // posts 1065.
    BOOL SetBulletinText(const char* pszText);
    const char* GetText() const { return m_szBulletin; }

private:
    std::vector<BulletinEntry> m_vecEntry;
    char m_szBulletin[512] = {};
    WORD m_usPage = 0;
    WORD m_usPageAmount = 0;
};

// The hero's.
CBulletin* GetBulletin();
