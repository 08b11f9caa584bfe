/*
 * Builds a data tree for one notice and posts it as a command. The overloads write the id and
 * parameter count first, then a number into child 0 and a text into child 1, and return the result
 * of the post.
 */
#include "hero/NoticePoster.h"

#include <cstdio>

#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "base/PostCmd.h"

namespace {

constexpr DWORD kCmdNotice = 4022;

CMyData& Child(CMyData& data, int nIndex) {
    char szKey[32];
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", nIndex);
    return data[szKey];
}

// The notice id in child 3, the parameter count in child 2.
void PutHead(CMyData& data, int idNotice, int nParams) {
    Child(data, 3).SetInt(idNotice);
    Child(data, 2).SetInt(nParams);
}

// The number travels as decimal text; 16 bytes hold the longest value, -2147483648, with its
// terminator.
void PutNumber(CMyData& data, int nValue) {
    char szValue[16];
    std::snprintf(szValue, sizeof szValue, "%d", nValue);
    Child(data, 0).SetString(szValue);
}

}  // namespace

BOOL CNoticePoster::Post(int idNotice) {
    CMyData data;
    PutHead(data, idNotice, 0);
    return PostCmdData(kCmdNotice, data);
}

BOOL CNoticePoster::Post(int idNotice, int nValue) {
    CMyData data;
    PutHead(data, idNotice, 1);
    PutNumber(data, nValue);
    return PostCmdData(kCmdNotice, data);
}

BOOL CNoticePoster::Post(int idNotice, int nValue, const char* pszText) {
    CMyData data;
    PutHead(data, idNotice, 2);
    PutNumber(data, nValue);
    char szText[MAX_TEXT + 1];
    // A null text still counts as the second parameter and goes out empty.
    SafeStrCopy(szText, sizeof szText, pszText ? pszText : "");
    Child(data, 1).SetString(szText);
    return PostCmdData(kCmdNotice, data);
}
