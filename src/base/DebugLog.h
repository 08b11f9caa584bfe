// The daily debug log "./debug/<year>_<month>_<day>.log" and the debugger output.
#pragma once

#include "platform/core/Types.h"

// printf-style; the message (at most 1,023 bytes) is appended to today's file as
// "%s -- %s" with the ctime text. The file stays open between entries and each
// entry is flushed. Returns the flush result, 0 when the file cannot be opened
// or the format is null. The first entry that cannot be written says once on
// stderr that the debug log is off.
int LogMsg(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
// The same; the formatted result is written as data.
void LogMsgText(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
// For lines that outside input can repeat without end (one per received
// packet, say): written like LogMsgText at most 3 times a minute (process
// clock) per kind and key, and 30 times a minute per kind over all its keys;
// the next line of a key written after some were left out ends with their
// count.
void LogMsgLimited(const char* pszKind, long nKey, const char* pszFormat, ...) __attribute__((format(printf, 3, 4)));
// printf-style text with a line feed to the debugger output only.
void DebugMsg(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

// The start of an outside text (a line of a file, a long formatted text) for
// a log line: at most LOG_EXCERPT_SIZE - 4 bytes, cut without splitting a GBK
// pair, then "..." when cut. Returns buf.
enum { LOG_EXCERPT_SIZE = 84 };
const char* LogExcerpt(const char* pszText, char (&buf)[LOG_EXCERPT_SIZE]);

// Makes the debug log the sink of platform::Log. Called once at start-up.
void InstallDebugLogSink();
// Makes the debug log the listener of the debugger output (DebugMsg), which
// then no longer reaches stderr: each text is an entry of its own, written
// under the flood rule of LogMsgLimited with the text as its key.
void ListenToDebuggerOutput();
// Name of today's log file, relative to the client folder.
void GetDebugLogName(char* pszName, int nSize);
// TRUE while entries are being lost (the last one could not be written).
BOOL IsDebugLogOff();
