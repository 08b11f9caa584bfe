// Sections of key=value pairs read from a plain or scrambled ini-style file.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/IniLineReader.h"

class CIniSection {
public:
    explicit CIniSection(const std::string& strTitle) : m_strTitle(strTitle) {}

    const char* GetTitle() const { return m_strTitle.c_str(); }
    // The value, or the default when the key is null or absent.
    const char* GetString(const char* pszKey, const char* pszDefault) const;
    // The value read as a decimal integer, or the default.
    int GetData(const char* pszKey, int nDefault) const;

    void SetValue(const std::string& strKey, const std::string& strValue) { m_mapValues[strKey] = strValue; }
    const std::map<std::string, std::string>& GetValues() const { return m_mapValues; }

private:
    std::string m_strTitle;
    std::map<std::string, std::string> m_mapValues;
};

class CIniData : public CIniLineReader {
public:
    CIniData() = default;
    ~CIniData() override;

    // Closes the file and deletes the sections.
    void Clear();
    // Adds the file's sections after those read before. On a bad title line
    // the sections read so far stay and the result is false.
    bool Open(const char* pszPath, int nMode);
    // First section titled exactly so (case counts), or null.
    CIniSection* GetSection(const char* pszTitle) const;

    int GetSectionCount() const { return static_cast<int>(m_vecSections.size()); }
    CIniSection* GetSectionAt(int nIndex) const;

private:
    std::vector<std::unique_ptr<CIniSection>> m_vecSections;
};
