#include "base/IniGet.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "platform/core/Crt.h"
#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/core/Profile.h"

namespace {

const size_t kTokenMax = 1023;
const size_t kSectionNameMax = 253;
const size_t kKeyNameMax = 250;
const int kMissingInt = 444444;

// Bytes of an open file, or of a file read before.
struct FileBytes {
    FILE* file;
    int Get() { return std::getc(file); }
};
struct TextBytes {
    const std::string& text;
    size_t pos = 0;
    int Get() { return pos < text.size() ? static_cast<unsigned char>(text[pos++]) : EOF; }
};

// Reads the next token; false at the end of the file. A token longer than the
// limit is consumed whole and reported as `tooLong`.
template <typename Bytes>
bool NextToken(Bytes& in, char* token, bool& tooLong) {
    int c;
    do {
        c = in.Get();
    } while (c != EOF && IsBlankChar(c));
    if (c == EOF) return false;
    size_t n = 0;
    tooLong = false;
    while (c != EOF && !IsBlankChar(c)) {
        if (n < kTokenMax) {
            token[n++] = static_cast<char>(c);
        } else {
            tooLong = true;
        }
        c = in.Get();
    }
    token[n] = '\0';
    return true;
}

// Both brackets anywhere in the token, trail bytes of GBK characters excluded.
bool HoldsBrackets(const char* token) {
    bool open = false;
    bool close = false;
    for (const char* p = token; *p; ++p) {
        if (IsDBCSLeadByte(static_cast<BYTE>(*p)) && p[1]) {
            ++p;
            continue;
        }
        if (*p == '[') open = true;
        if (*p == ']') close = true;
    }
    return open && close;
}

// Sign and digits at the start of text; false when there are no digits.
bool ReadInt(const char* text, int& value) {
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    if (*p < '0' || *p > '9') return false;
    errno = 0;
    long long v = std::strtoll(text, nullptr, 10);
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    value = static_cast<int>(v);
    return true;
}

enum Search { kNoFile, kNotFound, kFound };

// Finds the key's value text in the first matching section and hands it to
// `take`, which says whether the value converts.
template <typename Bytes, typename Take>
bool FindValueIn(Bytes& in, const char* title, const char* key, Take take) {
    size_t keyLen = std::strlen(key);
    if (std::strlen(title) > kSectionNameMax || keyLen > kKeyNameMax) return false;
    char section[kSectionNameMax + 3];
    std::snprintf(section, sizeof section, "[%s]", title);
    char token[kTokenMax + 1];
    bool tooLong = false;
    bool inSection = false;
    while (NextToken(in, token, tooLong)) {
        if (!tooLong && stricmp(token, section) == 0) {
            inSection = true;
            break;
        }
    }
    while (inSection && NextToken(in, token, tooLong)) {
        if (tooLong) continue;
        if (HoldsBrackets(token)) break;
        if (std::strncmp(token, key, keyLen) == 0 && token[keyLen] == '=' && take(token + keyLen + 1)) return true;
    }
    return false;
}

template <typename Take>
Search FindValue(const char* file, const char* title, const char* key, Take take) {
    FILE* in = platform::OpenConfigFile(file, "r");
    if (!in) return kNoFile;
    FileBytes bytes{in};
    const bool found = FindValueIn(bytes, title, key, take);
    std::fclose(in);
    return found ? kFound : kNotFound;
}

// The value text copied as IniStringGetEx copies it.
auto CopyValueTo(char* pszValue, int nValueSize) {
    return [pszValue, nValueSize](const char* value) {
        if (!*value) return false;
        size_t len = std::strlen(value);
        if (len > static_cast<size_t>(nValueSize) - 1) len = GbkWholeLength(value, static_cast<size_t>(nValueSize) - 1);
        std::memcpy(pszValue, value, len);
        pszValue[len] = '\0';
        return true;
    };
}

// The number as IniDataGet reads it.
auto ReadNumberTo(int* nData) {
    return [nData](const char* value) {
        int v = 0;
        if (!ReadInt(value, v)) return false;
        *nData = v;
        return true;
    };
}

void ReportMissing(const char* file, const char* title, const char* key, BOOL critical) {
    if (critical) {
        LogMsgText("Error: [%s] %s not found in %s.", title, key, file);
    } else {
        DebugMsg("Error: [%s] %s not found in %s.", title, key, file);
    }
}

}  // namespace

BOOL IniStringGetEx(const char* szIniFile, const char* szTitle, const char* szSubtitle, char* pszValue,
                    int nValueSize, BOOL bCritical) {
    if (!szIniFile || !szTitle || !szSubtitle || !pszValue || nValueSize < 1) return FALSE;
    Search result = FindValue(szIniFile, szTitle, szSubtitle, CopyValueTo(pszValue, nValueSize));
    if (result == kNotFound) ReportMissing(szIniFile, szTitle, szSubtitle, bCritical);
    return result == kFound;
}

BOOL IniStringGet(const char* szIniFile, const char* szTitle, const char* szSubtitle, char* pszValue,
                  BOOL bCritical) {
    return IniStringGetEx(szIniFile, szTitle, szSubtitle, pszValue, static_cast<int>(kTokenMax + 1), bCritical);
}

BOOL IniDataGet(const char* szIniFile, const char* szTitle, const char* szSubtitle, int* nData, BOOL bCritical) {
    if (!szIniFile || !szTitle || !szSubtitle || !nData) return FALSE;
    Search result = FindValue(szIniFile, szTitle, szSubtitle, ReadNumberTo(nData));
    if (result == kNotFound) ReportMissing(szIniFile, szTitle, szSubtitle, bCritical);
    return result == kFound;
}

CIniText::CIniText(const char* szIniFile) : m_strFile(szIniFile ? szIniFile : "") {
    m_bRead = szIniFile && platform::ReadWholeFile(szIniFile, m_strText);
}

BOOL CIniText::StringGet(const char* szTitle, const char* szSubtitle, char* pszValue, int nValueSize,
                         BOOL bCritical) const {
    if (!szTitle || !szSubtitle || !pszValue || nValueSize < 1 || !m_bRead) return FALSE;
    TextBytes bytes{m_strText};
    if (FindValueIn(bytes, szTitle, szSubtitle, CopyValueTo(pszValue, nValueSize))) return TRUE;
    ReportMissing(m_strFile.c_str(), szTitle, szSubtitle, bCritical);
    return FALSE;
}

BOOL CIniText::DataGet(const char* szTitle, const char* szSubtitle, int* nData, BOOL bCritical) const {
    if (!szTitle || !szSubtitle || !nData || !m_bRead) return FALSE;
    TextBytes bytes{m_strText};
    if (FindValueIn(bytes, szTitle, szSubtitle, ReadNumberTo(nData))) return TRUE;
    ReportMissing(m_strFile.c_str(), szTitle, szSubtitle, bCritical);
    return FALSE;
}

BOOL ReadIniIntInCurDir(const char* pszFile, const char* pszSection, const char* pszKey, int* pnValue) {
    if (!pszFile || !pszSection || !pszKey || !pnValue) return FALSE;
    *pnValue = static_cast<int>(GetPrivateProfileIntA(pszSection, pszKey, kMissingInt, pszFile));
    if (*pnValue != kMissingInt) return TRUE;
    DebugMsg("%s [%s] %s not found.", pszFile, pszSection, pszKey);
    return FALSE;
}
