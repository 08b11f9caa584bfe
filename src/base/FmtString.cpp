#include "base/FmtString.h"

#include <cstdarg>
#include <cstdio>

#include "base/DebugLog.h"

CFmtString::CFmtString(const char* pszFormat, ...) {
    if (!pszFormat) return;
    char szBuffer[WORK_BUFFER];
    va_list args;
    va_start(args, pszFormat);
    const int nLength = std::vsnprintf(szBuffer, sizeof szBuffer, pszFormat, args);
    va_end(args);
    if (nLength < 0 || nLength >= static_cast<int>(sizeof szBuffer)) {
        LogMsg("Error: too big size of string in format.");
        return;
    }
    m_str.assign(szBuffer, static_cast<size_t>(nLength));
}
