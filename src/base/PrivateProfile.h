// Writes single values into one section of an ini file.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CPrivateProfile {
public:
    CPrivateProfile(const char* pszFile, const char* pszSection);
    virtual ~CPrivateProfile() = default;

    // A null argument changes nothing.
    void SetFile(const char* pszPath);
    void SetSection(const char* pszName);

    // FALSE for a null key or value or when not ready; otherwise the writer's result.
    BOOL WriteString(const char* pszKey, const char* pszValue);
    BOOL WriteInt(const char* pszKey, int nValue);
    // Both the file and the section are set; logs the assertion otherwise.
    BOOL IsReady();

private:
    std::string m_strFile;
    std::string m_strSection;
};
