// Assertion, required-condition and must-succeed checks. Each logs its text to
// the debug log and the program goes on. A file that reports under its own
// source name redefines MY_SOURCE_FILE before its includes (#undef, #define)
// and sets it back to __FILE__ at its end, for the files after it in a unity batch.
#pragma once

// A source path from the repository's top folder, also when the compiler was
// handed it relative to the build folder ("../../src/...").
constexpr const char* RepoSourceName(const char* pszFile) {
    while (pszFile[0] == '.' && (pszFile[1] == '/' || (pszFile[1] == '.' && pszFile[2] == '/')))
        pszFile += pszFile[1] == '/' ? 2 : 3;
    return pszFile;
}

#ifndef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
#endif

// "★ASSERT(<expression>) in <line> line of <file>★"
void LogAssert(const char* pszExpression, int nLine, const char* pszFile);
// "★IF_NOT(<expression>)★ in <file>, <line>"
void LogIfNot(const char* pszExpression, const char* pszFile, int nLine);
// The same for a check that server messages can fail without end: under the
// flood rule of LogMsgLimited, per expression and line.
void LogIfNotLimited(const char* pszExpression, const char* pszFile, int nLine);
// "★IF_SUC(<call>)★ failed in <file>, <line>"
void LogIfSuc(const char* pszCall, const char* pszFile, int nLine);

// Logs when the expression is false and goes on.
#define ASSERT(x) ((x) ? (void)0 : LogAssert(#x, __LINE__, MY_SOURCE_FILE))
// IF_NOT(x) { failure branch }: logs, then runs the branch when x is false.
#define IF_NOT(x) if (!(x) ? (LogIfNot(#x, MY_SOURCE_FILE, __LINE__), true) : false)
// IF_SUC(x) { success branch }: runs the branch when x holds, logs when it fails.
#define IF_SUC(x) if ((x) ? true : (LogIfSuc(#x, MY_SOURCE_FILE, __LINE__), false))
