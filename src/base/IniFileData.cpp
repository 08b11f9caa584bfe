#include "base/IniFileData.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/IniLineReader.h"
#include "base/ScrambledFile.h"
#include "platform/core/Files.h"

namespace {

bool IsSkippedLine(const char* pszLine) {
    return pszLine[0] == '\0' || pszLine[0] == '\n' || pszLine[0] == ';' ||
           (pszLine[0] == '/' && pszLine[1] == '/');
}

void CutLineEnd(char* pszLine) {
    size_t n = std::strlen(pszLine);
    if (n > 0 && pszLine[n - 1] == '\n') {
        pszLine[--n] = '\0';
        if (n > 0 && pszLine[n - 1] == '\r') pszLine[--n] = '\0';
    }
}

}  // namespace

const char* CIniFileSection::GetString(const char* pszKey, const char* pszDefault) const {
    if (!pszKey) return pszDefault;
    auto it = m_mapValues.find(pszKey);
    return it == m_mapValues.end() ? pszDefault : it->second.c_str();
}

int CIniFileSection::GetData(const char* pszKey, int nDefault) const {
    if (!pszKey) return nDefault;
    auto it = m_mapValues.find(pszKey);
    if (it == m_mapValues.end() || it->second.empty()) return nDefault;
    return std::atoi(it->second.c_str());
}

bool CIniFileData::Open(const char* pszPath) {
    if (!pszPath) return false;
    FILE* pFile = platform::OpenConfigFile(pszPath, "rb");
    if (!pFile) {
        LogMsg("打开文件：%s出错！", pszPath);
        return false;
    }
    const bool bResult =
        Parse(pszPath, [pFile](char* pszLine, int nSize) { return std::fgets(pszLine, nSize, pFile) != nullptr; });
    std::fclose(pFile);
    return bResult;
}

bool CIniFileData::OpenScrambled(const char* pszPath) {
    if (!pszPath) return false;
    CScrambledFile objFile(GetScrambleSeed());
    if (!objFile.Read(pszPath)) {
        LogMsg("打开文件：%s出错！", pszPath);
        return false;
    }
    return Parse(pszPath, [&objFile](char* pszLine, int nSize) { return objFile.ReadLine(pszLine, nSize) > 0; });
}

bool CIniFileData::Parse(const char* pszPath, const std::function<bool(char*, int)>& readLine) {
    m_vecSections.clear();
    m_strPath = pszPath;

    char szLine[CIniLineReader::LINE_BUFFER];
    bool bPending = false;  // szLine holds a title line that ended a section
    for (;;) {
        if (!bPending && !readLine(szLine, sizeof szLine)) break;
        bPending = false;
        if (IsSkippedLine(szLine)) continue;
        size_t n = std::strlen(szLine);
        if (szLine[n - 1] == '\n') szLine[--n] = '\0';
        // Title lines are those that scan with "[%s".
        if (szLine[0] != '[' || szLine[1] == '\0' || IsBlankChar(szLine[1])) continue;
        const char* pRun = szLine + 1;
        size_t nRun = 0;
        while (pRun[nRun] != '\0' && !IsBlankChar(pRun[nRun])) ++nRun;
        const void* pClose = std::memchr(pRun, ']', nRun);
        if (!pClose) {
            char szExcerpt[LOG_EXCERPT_SIZE];
            LogMsg("Error Title line %s in %s", LogExcerpt(szLine, szExcerpt), pszPath);
            return false;
        }
        std::string strTitle(pRun, static_cast<const char*>(pClose) - pRun);
        CutGbkText(strTitle, CIniLineReader::MAX_TITLE);
        auto pSection = std::make_unique<CIniFileSection>(strTitle);

        std::string strKey, strValue;
        while (readLine(szLine, sizeof szLine)) {
            if (IsSkippedLine(szLine)) continue;
            if (szLine[0] == '[') {
                bPending = true;
                break;
            }
            CutLineEnd(szLine);
            if (!SplitIniPair(szLine, strKey, strValue)) continue;
            pSection->SetValue(strKey, strValue);
        }
        m_vecSections.push_back(std::move(pSection));
    }
    return true;
}

bool CIniFileData::GetFirstSection(int& nPos, CIniFileSection*& pSection) const {
    nPos = 0;
    if (m_vecSections.empty()) {
        pSection = nullptr;
        return false;
    }
    pSection = m_vecSections[0].get();
    return true;
}

bool CIniFileData::GetNextSection(int& nPos, CIniFileSection*& pSection) const {
    if (nPos < 0 || nPos + 1 >= GetSectionCount()) {
        pSection = nullptr;
        return false;
    }
    pSection = m_vecSections[++nPos].get();
    return true;
}
