#include "login/ResVersion.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/BaseFunc.h"
#include "platform/core/Files.h"

namespace {

constexpr const char* kResVersionFile = "res.dat";
constexpr size_t kResVersionReadLimit = 4096;

// The start of the file, at most the read limit; false when it cannot be read.
bool ReadResHead(std::string& strHead) {
    FILE* pFile = platform::OpenFile(kResVersionFile, "rb");
    if (!pFile) return false;
    char buf[kResVersionReadLimit];
    const size_t n = std::fread(buf, 1, sizeof buf, pFile);
    std::fclose(pFile);
    strHead.assign(buf, n);
    return true;
}

}  // namespace

void ReadResVersionWord(char* pszWord, int nSize) {
    if (!pszWord || nSize < 1) return;
    std::string strHead;
    std::string strWord;
    if (ReadResHead(strHead)) {
        size_t nPos = 0;
        while (nPos < strHead.size() && std::isspace(static_cast<unsigned char>(strHead[nPos]))) ++nPos;
        while (nPos < strHead.size() && !std::isspace(static_cast<unsigned char>(strHead[nPos])) &&
               strWord.size() < RES_VERSION_SIZE - 1)
            strWord += strHead[nPos++];
    }
    SafeStrCopy(pszWord, nSize, strWord.empty() ? "ERROR" : strWord.c_str());
}

DWORD ReadResVersionNumber() {
    std::string strHead;
    if (!ReadResHead(strHead)) return 0;
    return static_cast<DWORD>(std::strtoul(strHead.c_str(), nullptr, 10));
}
