/*
 * Builds one prefixed line from a printf-style format and appends it to a file that is opened and
 * closed again for that line.
 */
#include "base/LogToFile.h"

#include <cstdarg>
#include <cstdio>

#include "platform/core/Files.h"

void LogToFile(const char* pszFile, const char* pszFormat, ...) {
    if (!pszFile || !pszFormat) return;
    // "@@ " and the text in one 4096-byte line.
    char szLine[4096] = "@@ ";
    va_list args;
    va_start(args, pszFormat);
    // Text beyond 4092 characters is cut off.
    std::vsnprintf(szLine + 3, sizeof szLine - 3, pszFormat, args);
    va_end(args);
    FILE* pFile = platform::OpenFile(pszFile, "a+");
    if (!pFile) return;
    std::fprintf(pFile, "%s\n", szLine);
    std::fclose(pFile);
}
