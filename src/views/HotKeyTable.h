// The player's keyboard shortcuts for interface commands: the defaults of
// "ini/GameSetUp.ini" and the character's own table in its settings file,
// section "HotKey".
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

struct HotKeyEntry {
    int nNameId;
    BYTE ucModifier;  // 1 Shift, 2 Ctrl, 4 Alt
    BYTE ucKey;       // virtual-key code; 255 none
    int nCommand;
};

class CHotKeyTable {
public:
    CHotKeyTable() = default;
    virtual ~CHotKeyTable() { Clear(); }
    CHotKeyTable(const CHotKeyTable&) = delete;
    CHotKeyTable& operator=(const CHotKeyTable&) = delete;

    // The character's table when its amount and version match the defaults;
    // otherwise the defaults, written to the settings file.
    void Load(const char* pszSettingsPath);
    void LoadDefault();
    int GetCount() const { return static_cast<int>(m_vecEntry.size()); }
    const HotKeyEntry* GetEntry(int nIndex) const {
        return nIndex >= 0 && nIndex < GetCount() ? m_vecEntry[static_cast<size_t>(nIndex)] : nullptr;
    }
    BOOL GetKeyText(int nIndex, char* pszName, int nNameSize, char* pszKey, int nKeySize) const;
    BOOL GetKeyTextByCommand(int nCommand, char* pszKey, int nKeySize) const;
    int FindCommand(BYTE ucModifier, BYTE ucKey) const;
    // Rebinds one entry; the combination leaves every other entry.
    void SetKey(int nIndex, BYTE ucModifier, BYTE ucKey);
    static BOOL IsValidKey(int nKey);
    // No entries (the utility set's reset).
    void Clear();

    static constexpr const char* kDefaultFile = "ini/GameSetUp.ini";

private:
    // Appends the entries of the file's "HotKey" section; FALSE without one.
    bool ReadSection(const char* pszFile);
    void Save() const;
    void SaveEntry(int nIndex) const;
    static void FormatKey(const HotKeyEntry& entry, char* pszKey, int nKeySize);

    std::vector<HotKeyEntry*> m_vecEntry;
    std::string m_strPath;
};
