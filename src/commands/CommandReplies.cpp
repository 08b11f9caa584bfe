#include "commands/CommandReplies.h"

#include <cstdio>

#include "base/MyData.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"

namespace cmdreply {

void ShowTypedBox(int nType, const char* pszText, int nFirst) {
    GetDlgConfirm().ShowByType(nType, pszText, nFirst, 0, 0, 0);
}

void PostConfirmRequest(CMyData& data, const char* pszText, DWORD dwKind) {
    PostConfirmBox(data, pszText, dwKind, 0, 0, 0);
}

void ShowKindBox(const char* pszText, DWORD dwKind) { ShowConfirmBoxEx(pszText, dwKind, 0, 0, 0); }

const char* NumberAsData(DWORD dwValue) {
    static char s_szData[16];
    if (dwValue == 0) return nullptr;
    std::snprintf(s_szData, sizeof s_szData, "%u", static_cast<unsigned>(dwValue));
    return s_szData;
}

}  // namespace cmdreply
