// Single values from ini-style files. The file
// is a stream of blank-separated tokens: "[Section]" opens a section, a token
// "Key=Value" (no blanks inside) is an entry, a token holding both '[' and ']'
// ends the section. Only the first section of a name is searched.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Types.h"

// The value text into pszValue, which must hold any value of the file (up to
// 1,024 bytes). Missing values go to the debug log when bCritical is set,
// otherwise to the debugger output. TRUE when found; pszValue untouched otherwise.
BOOL IniStringGet(const char* szIniFile, const char* szTitle, const char* szSubtitle, char* pszValue,
                  BOOL bCritical);
// The same into a buffer of nValueSize bytes (a longer value is cut).
BOOL IniStringGetEx(const char* szIniFile, const char* szTitle, const char* szSubtitle, char* pszValue,
                    int nValueSize, BOOL bCritical);
// The value's sign and leading digits ("640px" gives 640); entries whose value
// is no number are passed over.
BOOL IniDataGet(const char* szIniFile, const char* szTitle, const char* szSubtitle, int* nData, BOOL bCritical);
// A file of that form as it was read, for several values: the answers of
// IniStringGetEx and IniDataGet. Every reader shares one parse of each file
// version (kept while its stamp holds), so asking a value costs no reading.
struct IniTokens;
class CIniText {
public:
    explicit CIniText(const char* szIniFile);
    BOOL StringGet(const char* szTitle, const char* szSubtitle, char* pszValue, int nValueSize, BOOL bCritical) const;
    BOOL DataGet(const char* szTitle, const char* szSubtitle, int* nData, BOOL bCritical) const;

private:
    std::string m_strFile;
    std::shared_ptr<const IniTokens> m_pTokens;  // null: missing or refused
};
// Drops every parsed file (for measurements that start cold).
void ForgetIniTexts();
// Through the private-profile reader, from a file of the client folder. The
// value (444444 when missing) is always stored; FALSE when it reads 444444.
BOOL ReadIniIntInCurDir(const char* pszFile, const char* pszSection, const char* pszKey, int* pnValue);
