#include "creatures/PetTotemManager.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"

namespace {
constexpr DWORD kCmdTotemRegisterResult = 1422;
}  // namespace

void CPetTotemManager::ParseRecord(const char* pszText) {
    SafeStrCopy(m_szRecordText, sizeof m_szRecordText, pszText ? pszText : "");
}

void CPetTotemManager::SetRegisterResult(const DWORD* pRecord) {
    if (!pRecord) return;
    std::memcpy(m_dwRegisterResult, pRecord, sizeof m_dwRegisterResult);
    PostCmd(kCmdTotemRegisterResult, m_dwRegisterResult[0]);
}
