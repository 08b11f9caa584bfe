// A whole ini file read once into sorted maps of sections and keys.
#pragma once

#include <map>

#include "base/FmtString.h"
#include "platform/core/Types.h"

class CMyIni {
public:
    // bLogMissing: failed lookups write a line to the debug log.
    explicit CMyIni(bool bLogMissing);
    virtual ~CMyIni() = default;
    CMyIni(const CMyIni&) = delete;
    CMyIni& operator=(const CMyIni&) = delete;

    BOOL Open(const char* pszIniFile);
    bool IsSectionExist(const char* pszSection) const;
    // Decimal value of the key, 0 when the section or key is missing.
    int GetData(const char* pszSection, const char* pszIndex) const;
    // The stored value (valid until the next Open), null when missing.
    const char* GetString(const char* pszSection, const char* pszIndex) const;

    // Sections in ascending byte order of their names.
    void FirstSection();
    const char* GetCurSection() const;
    void NextSection();

private:
    typedef std::map<CFmtString, CFmtString> KeyMap;
    typedef std::map<CFmtString, KeyMap> SectionMap;

    // The value, or null; logs missing names when bCritical is set.
    const CFmtString* FindValue(const char* pszSection, const char* pszIndex) const;
    void ParseLine(char* pszLine, CFmtString& strSection, KeyMap& mapKeys);

    SectionMap m_mapSections;
    SectionMap::const_iterator m_itSection;
    bool m_bCursorSet = false;
    BYTE bCritical;
    CFmtString m_strFileName;
};

// A new CMyIni of the file, or null when it cannot be read.
CMyIni* CreateMyIni(const char* pszIniFile, bool bCritical);
