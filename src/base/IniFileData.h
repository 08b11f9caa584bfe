// Sections of key=value pairs read from a whole plain (or scrambled) file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CIniFileSection {
public:
    explicit CIniFileSection(const std::string& strTitle) : m_strTitle(strTitle) {}

    const char* GetTitle() const { return m_strTitle.c_str(); }
    // The value (also when empty), or the default.
    const char* GetString(const char* pszKey, const char* pszDefault) const;
    // The value as a decimal integer when present and not empty, else the default.
    int GetData(const char* pszKey, int nDefault) const;

    void SetValue(const std::string& strKey, const std::string& strValue) { m_mapValues[strKey] = strValue; }

private:
    std::string m_strTitle;
    std::map<std::string, std::string> m_mapValues;
};

class CIniFileData {
public:
    CIniFileData() = default;
    ~CIniFileData() = default;
    CIniFileData(const CIniFileData&) = delete;
    CIniFileData& operator=(const CIniFileData&) = delete;

    bool Open(const char* pszPath);
    bool OpenScrambled(const char* pszPath);

    // Iteration in file order: nPos is the position of the section handed out.
    bool GetFirstSection(int& nPos, CIniFileSection*& pSection) const;
    bool GetNextSection(int& nPos, CIniFileSection*& pSection) const;
    int GetSectionCount() const { return static_cast<int>(m_vecSections.size()); }
    const char* GetPath() const { return m_strPath.c_str(); }

private:
    // Reads the sections from a line source (next line with its line feed,
    // false at the end).
    bool Parse(const char* pszPath, const std::function<bool(char*, int)>& readLine);

    std::string m_strPath;
    std::vector<std::unique_ptr<CIniFileSection>> m_vecSections;
};
