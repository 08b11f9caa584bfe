// The hero's table of status icons: one entry for each icon key (a 64-bit
// key held as its low and high 32-bit words) whose icon the status icon bar
// shows. The bar keeps it up to date every frame; a few messages write
// entries too. Cleared with the hero.
#pragma once

#include <map>
#include <string>

#include "platform/core/Types.h"

struct CStatusIconEntry {
    // A remaining time, an end tick, an elapsed time or an amount, by key.
    int nValue = 0;
    // A second amount, or 0.
    int nValue2 = 0;
    std::string strText;
};

class CStatusIconTable {
public:
    // The entry of the key, or null.
    CStatusIconEntry* Find(DWORD dwKey1, DWORD dwKey2) {
        auto it = m_mapEntry.find(Key(dwKey1, dwKey2));
        return it == m_mapEntry.end() ? nullptr : &it->second;
    }
    // Inserts or overwrites.
    void Set(DWORD dwKey1, DWORD dwKey2, const CStatusIconEntry& entry) { m_mapEntry[Key(dwKey1, dwKey2)] = entry; }
    void Erase(DWORD dwKey1, DWORD dwKey2) { m_mapEntry.erase(Key(dwKey1, dwKey2)); }
    void Clear() { m_mapEntry.clear(); }
    int GetAmount() const { return static_cast<int>(m_mapEntry.size()); }

private:
    static unsigned long long Key(DWORD dwKey1, DWORD dwKey2) {
        return (static_cast<unsigned long long>(dwKey2) << 32) | dwKey1;
    }
    std::map<unsigned long long, CStatusIconEntry> m_mapEntry;
};
