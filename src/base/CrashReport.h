// Crash texts and the crash reports posted over HTTP to the server named in
// "ini/GameSetup.ini" [DumpError]. At most 4 reports of each kind a run.
#pragma once

#include "base/SeTranslator.h"
#include "platform/core/Types.h"

// Logs the call stack (of the exception, or of the caller) followed by the
// formatted message, and hands the text to PostCrashReport.
void LogCrash(EXCEPTION_POINTERS* pExp, const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
// Starts CrashReportThread with a copy of the text (at most 4 a run).
void PostCrashReport(const char* pszText);
// Builds the report of the text and posts it; frees the text.
unsigned CrashReportThread(char* pszText);
// Synchronous report of a fault: composed and logged on the caller's thread,
// posted on a worker so that the caller never waits for the network.
void ReportException(EXCEPTION_RECORD* pRecord, CONTEXT* pContext, const char* pszExtra);
// The same for a fault that ends the process: waits (bounded) for the post.
void ReportFatalException(EXCEPTION_RECORD* pRecord, CONTEXT* pContext);
// Body of the would-be pure virtual operations: logs "Error:_purecall [%s]".
int PureCallHandler();
// The executable's last-write time as "%02d%02d%02d-%02d%02d", looked up by its
// file name in the client folder. FALSE when it cannot be read.
BOOL GetExeFileTime(char* pszBuf, int nSize);

// Waits until every report started so far has been posted (or has failed).
void WaitForCrashReports();
// Tests only: a fresh run's report counters.
void ResetCrashReportCounters();
