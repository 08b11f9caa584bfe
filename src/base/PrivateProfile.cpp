/*
 * Each write goes through WriteString, which asks IsReady for a file and a section before it calls
 * the platform's profile writer; WriteInt only turns its number into text first.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "ViZeroDiva\\PrivateProfile"
#include "base/PrivateProfile.h"

#include <cstdio>

#include "base/Assert.h"
#include "platform/core/Profile.h"

CPrivateProfile::CPrivateProfile(const char* pszFile, const char* pszSection) {
    SetFile(pszFile);
    SetSection(pszSection);
}

void CPrivateProfile::SetFile(const char* pszPath) {
    if (pszPath) m_strFile = pszPath;
}

void CPrivateProfile::SetSection(const char* pszName) {
    if (pszName) m_strSection = pszName;
}

BOOL CPrivateProfile::IsReady() {
    if (!m_strFile.empty() && !m_strSection.empty()) return TRUE;
    ASSERT(FALSE);
    return FALSE;
}

BOOL CPrivateProfile::WriteString(const char* pszKey, const char* pszValue) {
    if (!pszKey || !pszValue || !IsReady()) return FALSE;
    return WritePrivateProfileStringA(m_strSection.c_str(), pszKey, pszValue, m_strFile.c_str());
}

BOOL CPrivateProfile::WriteInt(const char* pszKey, int nValue) {
    // The longest int text, "-2147483648", takes 11 characters and a terminator, so 16 bytes hold
    // every 32-bit value.
    char text[16];
    std::snprintf(text, sizeof text, "%d", nValue);
    return WriteString(pszKey, text);
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE __FILE__
