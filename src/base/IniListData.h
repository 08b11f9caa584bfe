// Sections whose key=value pairs are kept in file order (repeated keys too).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/IniLineReader.h"

class CIniListSection {
public:
    typedef std::pair<std::string, std::string> Entry;

    explicit CIniListSection(const std::string& strTitle) : m_strTitle(strTitle) {}

    const char* GetTitle() const { return m_strTitle.c_str(); }
    // The pair at the index, or null outside the section.
    const Entry* GetEntry(int nIndex) const;
    int GetEntryCount() const { return static_cast<int>(m_vecEntries.size()); }
    void AddEntry(const std::string& strKey, const std::string& strValue) {
        m_vecEntries.emplace_back(strKey, strValue);
    }

private:
    std::string m_strTitle;
    std::vector<Entry> m_vecEntries;
};

class CIniListData : public CIniLineReader {
public:
    CIniListData() = default;
    ~CIniListData() override;

    void Clear();
    bool Open(const char* pszPath, int nMode);

    int GetSectionCount() const { return static_cast<int>(m_vecSections.size()); }
    CIniListSection* GetSectionAt(int nIndex) const;

private:
    std::vector<std::unique_ptr<CIniListSection>> m_vecSections;
};
