/*
 * Loads the shortcut table, looks up and formats its keys, and writes changes back to the
 * character's settings file. Load compares the headers of the default and settings files to choose
 * the source, and ReadSection turns its lines into entries. SetKey changes an entry in memory and
 * saves it at once. An entry's index is also the number of its "HotKey" line when saved, so the
 * order of the table matters.
 */
#include "views/HotKeyTable.h"

#include <cstdio>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/IniData.h"
#include "base/PrivateProfile.h"
#include "platform/data/GameDataSet.h"

namespace {

// Amount and version of a file's section; false without the section.
bool ReadHeader(const char* pszFile, int& nAmount, int& nVersion) {
    CIniData ini;
    if (!ini.Open(pszFile, 0)) return false;
    const CIniSection* pSection = ini.GetSection("HotKey");
    // On failure both outputs keep the caller's values.
    if (!pSection) return false;
    nAmount = pSection->GetData("hotKeyAmount", 0);
    nVersion = pSection->GetData("HotKeyVersion", 0);
    return true;
}

}  // namespace

void CHotKeyTable::Clear() {
    for (HotKeyEntry* pEntry : m_vecEntry) delete pEntry;
    m_vecEntry.clear();
}

bool CHotKeyTable::ReadSection(const char* pszFile) {
    CIniData ini;
    if (!ini.Open(pszFile, 0)) return false;
    const CIniSection* pSection = ini.GetSection("HotKey");
    if (!pSection) {
        LogMsg("@@ load error %s中%s没找到", pszFile, "HotKey");
        return false;
    }
    const int nAmount = pSection->GetData("hotKeyAmount", 0);
    // The loop stops at 1024 entries, whatever amount the file claims.
    for (int i = 0; i < nAmount && i < 1024; ++i) {
        char szKey[32];
        std::snprintf(szKey, sizeof szKey, "HotKey%d", i);
        const char* pszValue = pSection->GetString(szKey, "");
        int nName = 0, nModifier = 0, nKeyCode = 0, nCommand = 0;
        // A line such as "101+2+65+7" gives name 101, Ctrl, key A and command 7. A line without
        // four numbers is logged and skipped, and the rest still load.
        if (std::sscanf(pszValue, "%d+%d+%d+%d", &nName, &nModifier, &nKeyCode, &nCommand) != 4) {
            LogMsg("@@ %s解析错误", pszValue);
            continue;
        }
        m_vecEntry.push_back(new HotKeyEntry{nName, static_cast<BYTE>(nModifier), static_cast<BYTE>(nKeyCode), nCommand});
    }
    return true;
}

void CHotKeyTable::Load(const char* pszSettingsPath) {
    Clear();
    CIniData defaults;
    if (!defaults.Open(kDefaultFile, 0)) return;
    if (!defaults.GetSection("HotKey")) {
        LogMsg("@@ load error %s中%s没找到", kDefaultFile, "HotKey");
        return;
    }
    m_strPath = pszSettingsPath ? pszSettingsPath : "";
    int nAmount = 0, nVersion = 0, nMyAmount = -1, nMyVersion = -1;
    ReadHeader(kDefaultFile, nAmount, nVersion);
    // Both amount and version must match; a difference in either replaces the character's bindings
    // with the defaults and rewrites the file.
    if (!m_strPath.empty() && ReadHeader(m_strPath.c_str(), nMyAmount, nMyVersion) && nMyAmount == nAmount &&
        nMyVersion == nVersion) {
        ReadSection(m_strPath.c_str());
        return;
    }
    ReadSection(kDefaultFile);
    Save();
}

void CHotKeyTable::LoadDefault() {
    Clear();
    ReadSection(kDefaultFile);
    Save();
}

void CHotKeyTable::SaveEntry(int nIndex) const {
    const HotKeyEntry* pEntry = GetEntry(nIndex);
    // Without a settings path, changes last only in memory.
    if (!pEntry || m_strPath.empty()) return;
    CPrivateProfile profile(m_strPath.c_str(), "HotKey");
    char szKey[32], szValue[64];
    std::snprintf(szKey, sizeof szKey, "HotKey%d", nIndex);
    std::snprintf(szValue, sizeof szValue, "%d+%d+%d+%d", pEntry->nNameId, pEntry->ucModifier, pEntry->ucKey,
                  pEntry->nCommand);
    profile.WriteString(szKey, szValue);
}

void CHotKeyTable::Save() const {
    int nAmount = 0, nVersion = 0;
    if (m_strPath.empty() || !ReadHeader(kDefaultFile, nAmount, nVersion)) return;
    CPrivateProfile profile(m_strPath.c_str(), "HotKey");
    profile.WriteInt("hotKeyAmount", GetCount());
    // The version comes from the default file, because Load compares it with that file the next
    // time.
    profile.WriteInt("HotKeyVersion", nVersion);
    for (int i = 0; i < GetCount(); ++i) SaveEntry(i);
}

void CHotKeyTable::SetKey(int nIndex, BYTE ucModifier, BYTE ucKey) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    HotKeyEntry* pEntry = m_vecEntry[static_cast<size_t>(nIndex)];
    // An unchanged binding returns early and writes nothing.
    if (pEntry->ucModifier == ucModifier && pEntry->ucKey == ucKey) return;
    pEntry->ucModifier = ucModifier;
    pEntry->ucKey = ucKey;
    SaveEntry(nIndex);
    // A combination belongs to one entry. If entry 3 gets Ctrl+A while entry 7 holds it, entry 7
    // becomes modifier 0, key 255, and both are saved.
    for (int i = 0; i < GetCount(); ++i) {
        HotKeyEntry* pOther = m_vecEntry[static_cast<size_t>(i)];
        if (i == nIndex || pOther->ucModifier != ucModifier || pOther->ucKey != ucKey) continue;
        pOther->ucModifier = 0;
        pOther->ucKey = 255;
        SaveEntry(i);
    }
}

// Codes 112 to 123 become F1 to F12, as 112 - 111 = 1. These keys, the backquote and the space are
// shown without their modifier. Other keys print as a character, so modifier 2 with 65 gives
// "CTRL+A"; a modifier other than 1, 2 or 4 gets no prefix.
void CHotKeyTable::FormatKey(const HotKeyEntry& entry, char* pszKey, int nKeySize) {
    if (!pszKey || nKeySize <= 0) return;
    const int k = entry.ucKey;
    if (k == 255) {
        SafeStrCopy(pszKey, nKeySize, GameText(230359));
    } else if (k >= 112 && k <= 123) {
        std::snprintf(pszKey, static_cast<size_t>(nKeySize), "F%d", k - 111);
    } else if (k == 192) {
        SafeStrCopy(pszKey, nKeySize, "`");
    } else if (k == 32) {
        SafeStrCopy(pszKey, nKeySize, GameText(230470));
    } else {
        const char* pszForm = entry.ucModifier == 1 ? "SHIFT+%c" : entry.ucModifier == 2 ? "CTRL+%c"
                              : entry.ucModifier == 4 ? "ALT+%c" : "%c";
        std::snprintf(pszKey, static_cast<size_t>(nKeySize), pszForm, k);
    }
}

BOOL CHotKeyTable::GetKeyText(int nIndex, char* pszName, int nNameSize, char* pszKey, int nKeySize) const {
    const HotKeyEntry* pEntry = GetEntry(nIndex);
    if (!pEntry) return FALSE;
    // The name is optional: a null or zero-sized buffer skips it, and the key text is still filled
    // in.
    if (pszName && nNameSize > 0)
        SafeStrCopy(pszName, nNameSize, GameText(static_cast<DWORD>(pEntry->nNameId)));
    FormatKey(*pEntry, pszKey, nKeySize);
    return TRUE;
}

BOOL CHotKeyTable::GetKeyTextByCommand(int nCommand, char* pszKey, int nKeySize) const {
    for (const HotKeyEntry* pEntry : m_vecEntry) {
        if (pEntry->nCommand == nCommand) {
            FormatKey(*pEntry, pszKey, nKeySize);
            return TRUE;
        }
    }
    return FALSE;
}

// Modifier and key must both match exactly, and the first match wins. 0 stands for no binding.
int CHotKeyTable::FindCommand(BYTE ucModifier, BYTE ucKey) const {
    for (const HotKeyEntry* pEntry : m_vecEntry)
        if (pEntry->ucModifier == ucModifier && pEntry->ucKey == ucKey) return pEntry->nCommand;
    return 0;
}

// Accepts A to Z, 0, 5 to 9, F9 to F11, the backquote and the space. Digits 1 to 4 and the other
// function keys are refused. SetKey does not call this, so callers must check first.
BOOL CHotKeyTable::IsValidKey(int nKey) {
    return (nKey >= 65 && nKey <= 90) || nKey == 48 || (nKey >= 53 && nKey <= 57) || (nKey >= 120 && nKey <= 122) ||
           nKey == 192 || nKey == 32;
}
