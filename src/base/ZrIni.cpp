/*
 * Loads a whole file into memory, walks it line by line and answers lookups on one block at a
 * time. Open chooses which forms of the name to try; ReadPlain and ReadScrambled both end in
 * LoadBytes, which sets the read position back to the start. ReadBlock then moves on with
 * NextDataLine and keeps the title and the offsets of the block's lines, from which GetString,
 * GetInt and GetLine read the bytes again. Those lookups therefore need a successful ReadBlock
 * first, and the next ReadBlock replaces what they see.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "ViZeroDiva\\ZrIni"
#include "base/ZrIni.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "platform/core/Crt.h"
#include "platform/core/Files.h"

namespace {

// A zero byte ends a line too, so text behind a zero inside the data becomes a line of its own.
bool IsLineEnd(char c) { return c == '\0' || c == '\n' || c == '\r'; }

// pszEnding must be four characters long, because exactly the last four are compared, ignoring
// case. A name that consists of ".ini" alone does not count.
bool HasEnding(const std::string& strName, const char* pszEnding) {
    return strName.size() > 4 && stricmp(strName.c_str() + strName.size() - 4, pszEnding) == 0;
}

// One path to try and its reader: true goes to ReadScrambled, false to ReadPlain.
struct Attempt {
    std::string strName;
    bool bScrambled;
};

}  // namespace

CZrIni::CZrIni() : m_objScrambled(GetScrambleSeed()) {
    m_szFileName[0] = '\0';
    m_szTitle[0] = '\0';
    m_szLine[0] = '\0';
}

CZrIni::~CZrIni() { Close(); }

void CZrIni::Close() {
    // Swapping with an empty vector gives the memory back, which clear() would keep.
    std::vector<char>().swap(m_data);
    m_nSize = m_nPos = m_nLastLine = 0;
    m_nLineStart = m_nLineText = m_nLineLength = 0;
    m_szFileName[0] = '\0';
    m_szTitle[0] = '\0';
    m_szLine[0] = '\0';
    m_vecBlockLines.clear();
    m_objScrambled.Release();
}

void CZrIni::SetFileName(const char* pszName) { SafeStrCopy(m_szFileName, sizeof m_szFileName, pszName); }

bool CZrIni::LoadBytes(const char* pBytes, size_t nSize) {
    m_data.assign(pBytes, pBytes + nSize);
    m_data.push_back('\0');
    m_nSize = nSize;
    m_nPos = 0;
    // The size means "none found yet": a line kept by ReadBlock starts below it, so GetString
    // cannot match it until NextLine meets an unterminated line.
    m_nLastLine = nSize;
    m_vecBlockLines.clear();
    m_szTitle[0] = '\0';
    return true;
}

bool CZrIni::ReadPlain(const char* pszPath) {
    if (!pszPath) return false;
    std::string bytes;
    if (!platform::ReadWholeFile(pszPath, bytes)) return false;
    // Closing only after a successful read leaves the earlier content in place when the file
    // cannot be read.
    Close();
    LoadBytes(bytes.data(), bytes.size());
    SetFileName(pszPath);
    return true;
}

bool CZrIni::ReadScrambled(const char* pszPath) {
    if (!pszPath || !m_objScrambled.Read(pszPath)) return false;
    // The bytes are copied out first, because Close also releases m_objScrambled, which owns the
    // buffer.
    std::vector<char> bytes(m_objScrambled.GetData(), m_objScrambled.GetData() + m_objScrambled.GetSize());
    Close();
    LoadBytes(bytes.data(), bytes.size());
    SetFileName(pszPath);
    return true;
}

bool CZrIni::Open(const char* pszName, bool bTryForms) {
    if (!pszName || !pszName[0]) return false;
    // Working on a copy lets a caller pass the pointer from GetFileName, whose buffer Close
    // empties.
    const std::string strName = pszName;
    // The ".ini" and ".dat" forms replace the name's own ending; a form that
    // would be tried twice in a row (the same file) is tried once.
    std::string strStem = strName;
    const bool bIni = HasEnding(strName, ".ini");
    const bool bDat = HasEnding(strName, ".dat");
    const bool bAni = HasEnding(strName, ".ani");
    if (bIni || bDat || bAni) strStem.resize(strName.size() - 4);

    std::vector<Attempt> vecAttempts;
    if (bIni) {
        if (bTryForms) vecAttempts = {{strName, false}, {strStem + ".dat", true}};
        else vecAttempts = {{strName, false}};
    } else if (bDat) {
        if (bTryForms) vecAttempts = {{strStem + ".ini", false}, {strName, true}};
        else vecAttempts = {{strName, true}};
    } else if (bAni) {
        if (bTryForms) vecAttempts = {{strName, false}, {strStem + ".ini", false}, {strStem + ".dat", true}};
        else vecAttempts = {{strName, false}};
    } else if (bTryForms) {
        vecAttempts = {{strName + ".ini", false}, {strName + ".dat", true}};
    }

    // The order of the list is the preference, and the first form that loads wins. "a.ani" with
    // bTryForms tries a.ani plain, a.ini plain, then a.dat scrambled. A name with no known ending
    // and bTryForms off leaves the list empty, so the result is false.
    for (const Attempt& attempt : vecAttempts) {
        const char* pszPath = attempt.strName.c_str();
        if (attempt.bScrambled ? ReadScrambled(pszPath) : ReadPlain(pszPath)) return true;
    }
    return false;
}

// The returned pointer is m_szLine, which the next call overwrites. m_nLineText and m_nLineLength
// describe the same line inside m_data.
const char* CZrIni::NextLine() {
    if (m_nPos >= m_nSize) return nullptr;
    const char* p = m_data.data();
    m_nLineStart = m_nPos;
    size_t i = m_nPos;
    while (i < m_nSize && (p[i] == ' ' || p[i] == '\t')) ++i;
    m_nLineText = i;
    while (i < m_nSize && !IsLineEnd(p[i])) ++i;
    size_t nEnd = i;
    if (i >= m_nSize) {
        // Only a line that runs into the end of the data gets here; GetString treats its value
        // differently.
        m_nLastLine = m_nLineText;
        m_nPos = m_nSize;
    } else {
        // In "ab\r\ncd" the '\r' is at 2, so the position goes to 3 and then to 4, the 'c'.
        m_nPos = i + 1;
        if (p[i] == '\r') ++m_nPos;  // the byte after a carriage return goes too
        // A carriage return as the very last byte would otherwise push the position one past the
        // size.
        if (m_nPos > m_nSize) m_nPos = m_nSize;
    }
    while (nEnd > m_nLineText && (p[nEnd - 1] == ' ' || p[nEnd - 1] == '\t')) --nEnd;
    m_nLineLength = nEnd - m_nLineText;
    // A long line is cut to 1023 bytes here, while m_nLineLength keeps the full length for
    // IsTitleLine and ReadBlock.
    size_t nCopy = m_nLineLength < LINE_BUFFER - 1 ? m_nLineLength : LINE_BUFFER - 1;
    nCopy = GbkWholeLength(p + m_nLineText, nCopy);
    std::memcpy(m_szLine, p + m_nLineText, nCopy);
    m_szLine[nCopy] = '\0';
    return m_szLine;
}

const char* CZrIni::NextDataLine() {
    for (;;) {
        const char* pszLine = NextLine();
        if (!pszLine) return nullptr;
        if (m_nLineLength == 0 || pszLine[0] == ';' || (pszLine[0] == '/' && pszLine[1] == '/')) continue;
        return pszLine;
    }
}

// Looks at m_data instead of m_szLine, so the closing bracket of a line too long for the buffer is
// still found. "[]" passes with an empty title.
bool CZrIni::IsTitleLine() const {
    return m_nLineLength >= 2 && m_data[m_nLineText] == '[' && m_data[m_nLineText + m_nLineLength - 1] == ']';
}

bool CZrIni::ReadBlock() {
    if (m_nSize == 0) return false;
    m_vecBlockLines.clear();
    for (;;) {
        // Lines in front of the first title are skipped here and belong to no block.
        if (!NextDataLine()) return false;
        if (IsTitleLine()) break;
    }
    const size_t nSize = m_nLineLength;
    // The two brackets are not part of the title: "[item]" has length 6 and gives 4 bytes, copied
    // from one past the line's start.
    size_t nTitle = nSize - 2;
    ASSERT(sizeof(m_szTitle) > nSize - 2);
    if (nTitle > MAX_TITLE) nTitle = GbkWholeLength(m_data.data() + m_nLineText + 1, MAX_TITLE);
    std::memcpy(m_szTitle, m_data.data() + m_nLineText + 1, nTitle);
    m_szTitle[nTitle] = '\0';

    for (;;) {
        if (!NextDataLine()) break;
        if (IsTitleLine()) {
            // Steps back to the start of this title line, so that the next ReadBlock finds it
            // again.
            m_nPos = m_nLineStart;
            break;
        }
        m_vecBlockLines.push_back(m_nLineText);
    }
    return true;
}

bool CZrIni::GetTitle(char* pszTitle, int nSize) const {
    if (!pszTitle || nSize <= 0) return false;
    SafeStrCopy(pszTitle, nSize, m_szTitle);
    return m_szTitle[0] != '\0';
}

// Callers must pass nSize of at least 1, since nSize - 1 is turned into an unsigned number. Unlike
// NextLine, this keeps blanks at the end of the line.
void CZrIni::CopyToLineEnd(size_t nPos, char* pszOut, int nSize) const {
    const char* p = m_data.data();
    size_t nEnd = nPos;
    while (nEnd < m_nSize && !IsLineEnd(p[nEnd])) ++nEnd;
    size_t nCopy = nEnd - nPos;
    const size_t nLimit = static_cast<size_t>(nSize - 1) < LINE_BUFFER - 1 ? static_cast<size_t>(nSize - 1)
                                                                          : LINE_BUFFER - 1;
    if (nCopy > nLimit) nCopy = GbkWholeLength(p + nPos, nLimit);
    std::memcpy(pszOut, p + nPos, nCopy);
    pszOut[nCopy] = '\0';
}

bool CZrIni::GetString(const char* pszKey, char* pszValue, int nSize) {
    if (!pszKey || !pszKey[0]) {
        LogMsg("read %s key wrong!", m_szFileName);
        return false;
    }
    if (m_nSize == 0 || !pszValue || nSize <= 0) return false;
    const size_t nKey = std::strlen(pszKey);
    const char* p = m_data.data();
    // The first matching line wins, and '=' must follow the key directly. For key "hp", "hp=5" has
    // '=' at offset 2 and its value at 3, while "hpmax=9" has 'm' there and is passed over.
    for (size_t nLine : m_vecBlockLines) {
        // The data ends with a zero byte, so the comparison stops inside it.
        if (std::strncmp(p + nLine, pszKey, nKey) != 0 || nLine + nKey >= m_nSize || p[nLine + nKey] != '=') {
            continue;
        }
        size_t nValue = nLine + nKey + 1;
        // On an unterminated last line the value is taken as it stands: blanks after '=' stay and
        // an empty value returns true. Other lines skip those blanks and refuse an empty value.
        if (nLine == m_nLastLine) {
            CopyToLineEnd(nValue, pszValue, nSize);
            return true;
        }
        while (nValue < m_nSize && (p[nValue] == ' ' || p[nValue] == '\t')) ++nValue;
        CopyToLineEnd(nValue, pszValue, nSize);
        if (pszValue[0] == '\0') {
            LogMsg("%s file format wrong!", m_szFileName);
            return false;
        }
        return true;
    }
    return false;
}

// When the key is not found *pnValue stays untouched. A value that does not start with a number
// gives 0 and still returns true.
bool CZrIni::GetInt(const char* pszKey, int* pnValue) {
    char szValue[LINE_BUFFER];
    if (!pnValue || !GetString(pszKey, szValue, sizeof szValue)) return false;
    *pnValue = std::atoi(szValue);
    return true;
}

// Index 0 is the first data line after the title; the line is returned whole, key included.
bool CZrIni::GetLine(int nIndex, char* pszLine, int nSize) {
    if (nIndex < 0 || nIndex >= GetLineCount()) {
        LogMsg("read %s file Index %d error!", m_szFileName, nIndex);
        return false;
    }
    if (!pszLine || nSize <= 0) return false;
    CopyToLineEnd(m_vecBlockLines[nIndex], pszLine, nSize);
    return pszLine[0] != '\0';
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE __FILE__
