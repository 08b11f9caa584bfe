/*
 * Holds the longer helpers behind the command bodies' answers: opening confirm boxes, asking a
 * question whose answer returns as a command, and packing or unpacking values in CMyData trees.
 * The box helpers pass zeros for the arguments their callers do not choose. TakeCmdInts uses up
 * its handle, so a command can read its list only once.
 */
#include "commands/CommandReplies.h"

#include <cstdio>
#include <string>
#include <vector>

#include "base/MyData.h"
#include "base/SharedHelpers.h"
#include "items/MultiInfoManager.h"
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

BOOL TakeCmdInts(DWORD dwHandle, std::vector<int>& vecOut, int nMax) {
    vecOut.clear();
    CMultiInfoManager* pRegistry = GetMultiInfoManager();
    CMyData* pData = pRegistry->GetMyData(dwHandle);
    // An unknown handle still leaves vecOut empty, since it was cleared above.
    if (!pData) return FALSE;
    const CMyData::CHILD_MAP& mapChildren = pData->GetChildren();
    char szKey[32] = "";
    for (int i = 0; i < nMax; ++i) {
        std::snprintf(szKey, sizeof szKey, "%d%s", i, MY_DATA_INT_INDEX_SUFFIX);
        const auto it = mapChildren.find(CMyString(szKey));
        if (it == mapChildren.end() || !it->second || it->second->GetType() != CMyData::TYPE_INT) break;
        vecOut.push_back(it->second->GetInt());
    }
    // Freed even when the loop stopped early; mapChildren and its iterators are invalid from here
    // on.
    pRegistry->DelMyData(dwHandle);
    return TRUE;
}

BOOL AskMaterialQuestion(DWORD dwCmd, DWORD dwData) {
    static constexpr DWORD kQuestions[] = {140804, 140805, 160039};
    const int nCode = static_cast<int>(dwData);
    // Code 2 shows text 140805 with -2 as the answer, and this call returns FALSE. When -2 comes
    // back as dwData, the cast restores the sign, no box opens and the result is TRUE.
    if (nCode >= 1 && nCode <= 3) ShowConfirmBox(static_cast<int>(dwCmd), GameText(kQuestions[nCode - 1]), -nCode);
    return nCode >= -3 && nCode <= -1;
}

void AddHighlightedName(CMyData& data, const char* pszName, int nSplitBytes) {
    const std::string strName = pszName ? pszName : "";
    std::vector<std::string> vecPart{strName};
    if (nSplitBytes > 0 && strName.size() > static_cast<size_t>(nSplitBytes)) {
        std::vector<char> vecFirst(static_cast<size_t>(nSplitBytes) + 1, '\0');
        CopyDBCSString(vecFirst.data(), strName.c_str(), nSplitBytes);
        const std::string strFirst = vecFirst.data();
        // The rest starts where the copy really ended, not at nSplitBytes. With a limit of 5 and
        // three two-byte characters, the parts are 4 and 2 bytes, and no byte is lost.
        vecPart = {strFirst, strName.substr(strFirst.size())};
    }
    data["SSpecTextNumCFM"].SetInt(static_cast<int>(vecPart.size()));
    char szKey[32] = "";
    for (size_t i = 0; i < vecPart.size(); ++i) {
        std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", static_cast<int>(i));
        data["SSpecTextColorArrayCFM"][szKey].SetInt(static_cast<int>(kSystemColor));
        data["SSpecTextCFM"][szKey].SetString(vecPart[i].c_str());
    }
}

const char* NumberAsData(DWORD dwValue) {
    static char s_szData[16];
    if (dwValue == 0) return nullptr;
    // The largest value, 4294967295, needs 11 bytes with its terminator, so 16 are enough.
    std::snprintf(s_szData, sizeof s_szData, "%u", static_cast<unsigned>(dwValue));
    return s_szData;
}

}  // namespace cmdreply
