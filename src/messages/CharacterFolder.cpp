#include "messages/CharacterFolder.h"

#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "platform/core/Gbk.h"

namespace {

bool FolderByteRefused(unsigned char c) {
    return c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
           c == '<' || c == '>' || c == '|';
}

}  // namespace

std::string CleanFolderName(const char* pszName) {
    std::string strName;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pszName ? pszName : "");
    while (*p) {
        // A whole GBK character is kept: its trail byte may look like '\'.
        if (IsDBCSLeadByte(*p) && p[1] >= 0x40 && p[1] != 0x7f && p[1] != 0xff) {
            strName.push_back(static_cast<char>(p[0]));
            strName.push_back(static_cast<char>(p[1]));
            p += 2;
            continue;
        }
        strName.push_back(FolderByteRefused(*p) || *p >= 0x80 ? '_' : static_cast<char>(*p));
        ++p;
    }
    // No hidden, "." or ".." folder: a leading dot becomes '_'.
    if (!strName.empty() && strName[0] == '.') strName[0] = '_';
    if (strName.empty()) strName = "_";
    return strName;
}

int BuildCharacterFolder(char* pszBuf, int nSize, const char* pszRoot, const char* pszServer, const char* pszHero) {
    if (!pszBuf || nSize < 1) return 0;
    const std::string strFolder =
        std::string(pszRoot ? pszRoot : "") + "/" + CleanFolderName(pszServer) + "/" + CleanFolderName(pszHero) + "/";
    SafeStrCopy(pszBuf, nSize, strFolder.c_str());
    return static_cast<int>(std::char_traits<char>::length(pszBuf));
}

void BuildRecordSection(char* pszSection, int nSize, const char* pszHero) {
    if (!pszSection || nSize <= 0) return;
    char szName[32] = "";
    SafeStrCopy(szName, sizeof szName, pszHero ? pszHero : "");
    if (char* p = std::strchr(szName, '[')) *p = '(';
    if (char* p = std::strchr(szName, ']')) *p = ')';
    std::snprintf(pszSection, static_cast<size_t>(nSize), "%sRecord", szName);
}
