// The daily debug log "./debug/<year>_<month>_<day>.log" and the debugger output.
#pragma once

#include "platform/core/Types.h"

// printf-style; the message (at most 1,023 bytes) is appended to today's file as
// "%s -- %s" with the ctime text. Returns the close result, 0 when the file
// cannot be opened or the format is null.
int LogMsg(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
// The same; the formatted result is written as data.
void LogMsgText(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
// printf-style text with a line feed to the debugger output only.
void DebugMsg(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

// Makes the debug log the sink of platform::Log. Called once at start-up.
void InstallDebugLogSink();
// Name of today's log file, relative to the client folder.
void GetDebugLogName(char* pszName, int nSize);
