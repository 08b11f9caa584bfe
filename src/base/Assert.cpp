/*
 * Formats failed checks as single lines for the debug log, printing a null string as empty, and
 * returns to the caller.
 */
#include "base/Assert.h"

#include "base/DebugLog.h"

// The expression goes in as data, so a '%' in it is printed as it stands.
void LogAssert(const char* pszExpression, int nLine, const char* pszFile) {
    LogMsg("★ASSERT(%s) in %d line of %s★", pszExpression ? pszExpression : "", nLine, pszFile ? pszFile : "");
}

// Here the file comes before the line, the reverse of LogAssert.
void LogIfNot(const char* pszExpression, const char* pszFile, int nLine) {
    LogMsg("★IF_NOT(%s)★ in %s, %d", pszExpression ? pszExpression : "", pszFile ? pszFile : "", nLine);
}

void LogIfNotLimited(const char* pszExpression, const char* pszFile, int nLine) {
    // The expression and line are passed twice: first as the key for the limit, then as format
    // arguments.
    LogMsgLimited(pszExpression ? pszExpression : "", nLine, "★IF_NOT(%s)★ in %s, %d",
                  pszExpression ? pszExpression : "", pszFile ? pszFile : "", nLine);
}

void LogIfSuc(const char* pszCall, const char* pszFile, int nLine) {
    LogMsg("★IF_SUC(%s)★ failed in %s, %d", pszCall ? pszCall : "", pszFile ? pszFile : "", nLine);
}
