/*
 * Loads an ini file into nested sorted maps and answers lookups from memory. Open feeds each line
 * to ParseLine, which gathers the keys of the current section in a working map and stores that map
 * when the next header arrives. Lookups go through FindValue, and the section cursor is an
 * iterator into the same map, so Open has to reset it.
 */
#include "base/MyIni.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/Assert.h"
#include "base/DebugLog.h"
#include "platform/core/Files.h"

namespace {

// A blank ends a value too, so "name=Big Tom" stores "Big". The terminator is in the set to stop
// the scan at the end of the line.
bool IsValueEnd(char c) { return c == '\0' || c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == ';'; }

}  // namespace

// The caller owns the returned object and must delete it.
CMyIni* CreateMyIni(const char* pszIniFile, bool bCritical) {
    IF_NOT(pszIniFile) { return nullptr; }
    CMyIni* pMyIni = new (std::nothrow) CMyIni(bCritical);
    IF_NOT(pMyIni) { return nullptr; }
    if (!pMyIni->Open(pszIniFile)) {
        delete pMyIni;
        return nullptr;
    }
    return pMyIni;
}

// Relies on m_mapSections being declared before m_itSection, since members are initialised in
// declaration order.
CMyIni::CMyIni(bool bLogMissing) : m_itSection(m_mapSections.end()), bCritical(bLogMissing ? 1 : 0) {}

BOOL CMyIni::Open(const char* pszIniFile) {
    IF_NOT(pszIniFile) { return FALSE; }
    // Cleared before the file is opened, so a failed Open leaves no sections. Clearing invalidates
    // the cursor, hence the reset.
    m_mapSections.clear();
    m_itSection = m_mapSections.end();
    m_bCursorSet = false;

    FILE* pFile = platform::OpenConfigFile(pszIniFile, "r");
    if (!pFile) return FALSE;

    CFmtString strSection;
    KeyMap mapKeys;
    char szLine[1024];
    while (std::fgets(szLine, sizeof szLine, pFile)) {
        ParseLine(szLine, strSection, mapKeys);
    }
    // The last section has no header after it to trigger its storing.
    if (!strSection.empty()) m_mapSections[strSection] = mapKeys;
    std::fclose(pFile);
    m_strFileName = CFmtString("%s", pszIniFile);
    return TRUE;
}

void CMyIni::ParseLine(char* pszLine, CFmtString& strSection, KeyMap& mapKeys) {
    size_t nLength = std::strlen(pszLine);
    // Text mode: a carriage return before the line feed is not part of the line.
    if (nLength >= 2 && pszLine[nLength - 2] == '\r' && pszLine[nLength - 1] == '\n') {
        pszLine[nLength - 2] = '\n';
        pszLine[--nLength] = '\0';
    }
    if (nLength < 3) return;
    if (pszLine[nLength - 1] == '\n') pszLine[--nLength] = '\0';

    if (pszLine[0] == '[') {
        const char* pClose = std::strchr(pszLine + 1, ']');
        // Without a closing bracket the line falls through and is treated as a key line.
        if (pClose) {
            // A section name that appears twice keeps only the keys of its later block; the blocks
            // are not merged.
            if (!strSection.empty()) m_mapSections[strSection] = mapKeys;
            strSection = CFmtString("%.*s", static_cast<int>(pClose - pszLine - 1), pszLine + 1);
            mapKeys.clear();
            return;
        }
    }
    // Lines before the first header are dropped, and so are lines under three characters: "a=1" is
    // the shortest accepted, while "a=" leaves the key missing.
    if (strSection.empty() || nLength <= 2 || std::strchr("\t\n\r /;=\\", pszLine[0])) return;

    char* pEqual = std::strchr(pszLine, '=');
    if (!pEqual) return;
    const char* pKeyEnd = pEqual;
    while (pKeyEnd > pszLine && (pKeyEnd[-1] == ' ' || pKeyEnd[-1] == '\t')) --pKeyEnd;
    const char* pValue = pEqual + 1;
    while (*pValue == ' ' || *pValue == '\t') ++pValue;
    const char* pValueEnd = pValue;
    while (!IsValueEnd(*pValueEnd)) ++pValueEnd;
    // "hp = 12 ;max" stores key "hp" with value "12". A repeated key keeps its last value.
    mapKeys[CFmtString("%.*s", static_cast<int>(pKeyEnd - pszLine), pszLine)] =
        CFmtString("%.*s", static_cast<int>(pValueEnd - pValue), pValue);
}

// Does not log, whatever bCritical says, so it suits probing for an optional section.
bool CMyIni::IsSectionExist(const char* pszSection) const {
    if (!pszSection) return false;
    return m_mapSections.count(CFmtString("%s", pszSection)) != 0;
}

const CFmtString* CMyIni::FindValue(const char* pszSection, const char* pszIndex) const {
    IF_NOT(pszSection && pszIndex) { return nullptr; }
    auto itSection = m_mapSections.find(CFmtString("%s", pszSection));
    if (itSection == m_mapSections.end()) {
        if (bCritical) LogMsg("section[%s] not found in %s!", pszSection, m_strFileName.c_str());
        return nullptr;
    }
    auto itKey = itSection->second.find(CFmtString("%s", pszIndex));
    if (itKey == itSection->second.end()) {
        if (bCritical) {
            LogMsg("section[%s], index[%s] not found in %s!", pszSection, pszIndex, m_strFileName.c_str());
        }
        return nullptr;
    }
    return &itKey->second;
}

// A missing key and a value without leading digits both give 0; GetString tells them apart by
// returning null for the missing one.
int CMyIni::GetData(const char* pszSection, const char* pszIndex) const {
    const CFmtString* pValue = FindValue(pszSection, pszIndex);
    return pValue ? std::atoi(pValue->c_str()) : 0;
}

const char* CMyIni::GetString(const char* pszSection, const char* pszIndex) const {
    const CFmtString* pValue = FindValue(pszSection, pszIndex);
    return pValue ? pValue->c_str() : nullptr;
}

void CMyIni::FirstSection() {
    m_itSection = m_mapSections.begin();
    m_bCursorSet = true;
}

// Null before FirstSection and again past the last section, so a walk can loop until null.
const char* CMyIni::GetCurSection() const {
    if (!m_bCursorSet || m_itSection == m_mapSections.end()) return nullptr;
    return m_itSection->first.c_str();
}

void CMyIni::NextSection() {
    if (m_bCursorSet && m_itSection != m_mapSections.end()) ++m_itSection;
}
