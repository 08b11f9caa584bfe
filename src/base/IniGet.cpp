#include "base/IniGet.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "platform/core/Crt.h"
#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/core/ParsedFileCache.h"
#include "platform/core/Profile.h"

namespace {

const size_t kTokenMax = 1023;
const size_t kSectionNameMax = 253;
const size_t kKeyNameMax = 250;
const int kMissingInt = 444444;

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

}  // namespace

// A file cut into its blank-separated tokens, each terminated in place, with
// the tokens that hold both brackets (section headers and section ends)
// listed apart: a look-up compares the headers, then the entries of one
// section, without reading the file again.
struct IniTokens {
    std::string text;                // the file, a NUL after every token
    std::vector<uint32_t> token;     // where each token starts
    std::vector<uint32_t> bracketed;  // indexes into `token`, in file order
    std::vector<bool> tooLong;       // longer than a token may be: never matched

    const char* At(size_t i) const { return text.c_str() + token[i]; }
    size_t Bytes() const {
        return text.capacity() + (token.capacity() + bracketed.capacity()) * sizeof(uint32_t) + tooLong.capacity() / 8;
    }
};

namespace {

std::shared_ptr<IniTokens> CutIniTokens(std::string text) {
    auto tokens = std::make_shared<IniTokens>();
    tokens->text = std::move(text);
    std::string& t = tokens->text;
    t.push_back('\0');
    const size_t size = t.size() - 1;
    size_t pos = 0;
    while (pos < size) {
        while (pos < size && IsBlankChar(static_cast<unsigned char>(t[pos]))) ++pos;
        if (pos >= size) break;
        const size_t begin = pos;
        while (pos < size && !IsBlankChar(static_cast<unsigned char>(t[pos]))) ++pos;
        t[pos++] = '\0';  // the blank after the token, or the added end
        const bool tooLong = pos - 1 - begin > kTokenMax;
        if (!tooLong && HoldsBrackets(t.c_str() + begin)) {
            tokens->bracketed.push_back(static_cast<uint32_t>(tokens->token.size()));
        }
        tokens->token.push_back(static_cast<uint32_t>(begin));
        tokens->tooLong.push_back(tooLong);
    }
    return tokens;
}

platform::ParsedFileCache<IniTokens>& IniTokenCache() {
    static auto* cache = new platform::ParsedFileCache<IniTokens>;
    return *cache;
}

std::shared_ptr<const IniTokens> LoadIniTokens(const char* file) {
    return IniTokenCache().Load(file, [](std::string text) { return CutIniTokens(std::move(text)); });
}

// Finds the key's value text in the first section of that name and hands it
// to `take`, which says whether the value converts; the section ends at the
// next token holding both brackets.
template <typename Take>
bool FindValueIn(const IniTokens& in, const char* title, const char* key, Take take) {
    size_t keyLen = std::strlen(key);
    if (std::strlen(title) > kSectionNameMax || keyLen > kKeyNameMax) return false;
    char section[kSectionNameMax + 3];
    std::snprintf(section, sizeof section, "[%s]", title);
    for (size_t b = 0; b < in.bracketed.size(); ++b) {
        if (stricmp(in.At(in.bracketed[b]), section) != 0) continue;
        const size_t end = b + 1 < in.bracketed.size() ? in.bracketed[b + 1] : in.token.size();
        for (size_t i = in.bracketed[b] + 1; i < end; ++i) {
            if (in.tooLong[i]) continue;
            const char* token = in.At(i);
            if (std::strncmp(token, key, keyLen) == 0 && token[keyLen] == '=' && take(token + keyLen + 1)) return true;
        }
        return false;
    }
    return false;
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

CIniText::CIniText(const char* szIniFile) : m_strFile(szIniFile ? szIniFile : "") {
    if (szIniFile) m_pTokens = LoadIniTokens(szIniFile);
}

BOOL CIniText::StringGet(const char* szTitle, const char* szSubtitle, char* pszValue, int nValueSize,
                         BOOL bCritical) const {
    if (!szTitle || !szSubtitle || !pszValue || nValueSize < 1 || !m_pTokens) return FALSE;
    if (FindValueIn(*m_pTokens, szTitle, szSubtitle, CopyValueTo(pszValue, nValueSize))) return TRUE;
    ReportMissing(m_strFile.c_str(), szTitle, szSubtitle, bCritical);
    return FALSE;
}

BOOL CIniText::DataGet(const char* szTitle, const char* szSubtitle, int* nData, BOOL bCritical) const {
    if (!szTitle || !szSubtitle || !nData || !m_pTokens) return FALSE;
    if (FindValueIn(*m_pTokens, szTitle, szSubtitle, ReadNumberTo(nData))) return TRUE;
    ReportMissing(m_strFile.c_str(), szTitle, szSubtitle, bCritical);
    return FALSE;
}

BOOL IniStringGetEx(const char* szIniFile, const char* szTitle, const char* szSubtitle, char* pszValue,
                    int nValueSize, BOOL bCritical) {
    if (!szIniFile) return FALSE;
    return CIniText(szIniFile).StringGet(szTitle, szSubtitle, pszValue, nValueSize, bCritical);
}

BOOL IniStringGet(const char* szIniFile, const char* szTitle, const char* szSubtitle, char* pszValue,
                  BOOL bCritical) {
    return IniStringGetEx(szIniFile, szTitle, szSubtitle, pszValue, static_cast<int>(kTokenMax + 1), bCritical);
}

BOOL IniDataGet(const char* szIniFile, const char* szTitle, const char* szSubtitle, int* nData, BOOL bCritical) {
    if (!szIniFile) return FALSE;
    return CIniText(szIniFile).DataGet(szTitle, szSubtitle, nData, bCritical);
}

void ForgetIniTexts() { IniTokenCache().Clear(); }

BOOL ReadIniIntInCurDir(const char* pszFile, const char* pszSection, const char* pszKey, int* pnValue) {
    if (!pszFile || !pszSection || !pszKey || !pnValue) return FALSE;
    *pnValue = static_cast<int>(GetPrivateProfileIntA(pszSection, pszKey, kMissingInt, pszFile));
    if (*pnValue != kMissingInt) return TRUE;
    DebugMsg("%s [%s] %s not found.", pszFile, pszSection, pszKey);
    return FALSE;
}
