// A formatted line appended to a named file of the client folder, as
// "@@ <text>" with a line break; nothing happens when the file cannot be
// opened.
#pragma once

void LogToFile(const char* pszFile, const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
