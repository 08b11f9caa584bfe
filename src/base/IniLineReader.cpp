#include "base/IniLineReader.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "platform/core/Files.h"

void CutGbkText(std::string& strText, size_t nMax) {
    if (strText.size() > nMax) strText.resize(GbkWholeLength(strText.data(), nMax));
}

CIniLineReader::CIniLineReader() : m_objScrambled(GetScrambleSeed()) {}

CIniLineReader::~CIniLineReader() { CIniLineReader::Close(); }

void CIniLineReader::Close() {
    if (m_pFile) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
    m_objScrambled.Release();
    m_bScrambledOpen = false;
}

bool CIniLineReader::OpenFile(const char* pszPath, int nMode) {
    if (!pszPath) return false;
    Close();
    if (nMode == MODE_PLAIN) {
        m_pFile = platform::OpenConfigFile(pszPath, "rb");
        if (!m_pFile) return false;
    } else if (nMode == MODE_SCRAMBLED) {
        if (!m_objScrambled.Read(pszPath)) return false;
        m_bScrambledOpen = true;
    } else {
        return false;
    }
    m_nMode = nMode;
    return true;
}

int CIniLineReader::ReadLine(char* pszBuffer, int nSize) {
    if (!pszBuffer || nSize <= 0) return 0;
    pszBuffer[0] = '\0';
    if (m_nMode == MODE_SCRAMBLED) {
        return m_bScrambledOpen ? m_objScrambled.ReadLine(pszBuffer, nSize) : 0;
    }
    if (!m_pFile || !std::fgets(pszBuffer, nSize, m_pFile)) return 0;
    return static_cast<int>(std::strlen(pszBuffer));
}

bool CIniLineReader::MakeUsableLine(char* pszLine) {
    const char c = pszLine[0];
    if (c == '\0' || c == '\n' || c == '\r' || c == ';' || (c == '/' && pszLine[1] == '/')) return false;
    size_t n = std::strlen(pszLine);
    if (n > 0 && pszLine[n - 1] == '\n') {
        pszLine[--n] = '\0';
        if (n > 0 && pszLine[n - 1] == '\r') pszLine[--n] = '\0';
    }
    return true;
}

int CIniLineReader::ParseTitleLine(const char* pszLine, std::string& strTitle) {
    if (pszLine[0] != '[') return 0;
    // The run of non-blank characters after '[' (what "[%s" scans).
    const char* pRun = pszLine + 1;
    size_t nRun = 0;
    while (pRun[nRun] != '\0' && !std::strchr(" \t\r\n\v\f", pRun[nRun])) ++nRun;
    if (nRun == 0) return 0;
    const void* pClose = std::memchr(pRun, ']', nRun);
    if (!pClose) return -1;
    strTitle.assign(pRun, static_cast<const char*>(pClose) - pRun);
    CutGbkText(strTitle, MAX_TITLE);
    return 1;
}

bool SplitIniPair(const char* pszLine, std::string& strKey, std::string& strValue) {
    const char* pEqual = std::strchr(pszLine, '=');
    if (!pEqual) return false;
    strKey.assign(pszLine, pEqual - pszLine);
    strValue.assign(pEqual + 1);
    CutGbkText(strKey, CIniLineReader::MAX_KEY);
    CutGbkText(strValue, CIniLineReader::MAX_VALUE);
    return true;
}

bool CIniLineReader::ReadSections(const char* pszPath, const std::function<void(const std::string&)>& onTitle,
                                  const std::function<void(const std::string&, const std::string&)>& onPair) {
    char szLine[LINE_BUFFER];
    bool bInSection = false;
    std::string strTitle, strKey, strValue;
    while (ReadLine(szLine, sizeof szLine) > 0) {
        if (!MakeUsableLine(szLine)) continue;
        const int nTitle = ParseTitleLine(szLine, strTitle);
        if (nTitle < 0) {
            char szExcerpt[LOG_EXCERPT_SIZE];
            LogMsg("Error Title  %s in %s", LogExcerpt(szLine, szExcerpt), pszPath);
            return false;
        }
        if (nTitle > 0) {
            onTitle(strTitle);
            bInSection = true;
        } else if (bInSection && SplitIniPair(szLine, strKey, strValue)) {
            onPair(strKey, strValue);
        }
    }
    return true;
}
