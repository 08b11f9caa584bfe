#include "social/NobilityManager.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"

namespace {
constexpr DWORD kCmdLandOwnerInfo = 1449;
}  // namespace

void CNobilityManager::SetLandOwnerInfo(const DWORD* pRecord) {
    if (!pRecord) return;
    std::memcpy(m_dwLandOwner, pRecord, sizeof m_dwLandOwner);
    PostCmd(kCmdLandOwnerInfo, 0);
}

void CNobilityManager::SetLandRecord(const char* pszName, int nValue, DWORD dwWord, const char* pszSecondName) {
    m_land = CLandRecord{};
    SafeStrCopy(m_land.szName, sizeof m_land.szName, pszName ? pszName : "");
    m_land.nValue = nValue;
    m_land.dwWord = dwWord;
    SafeStrCopy(m_land.szSecondName, sizeof m_land.szSecondName, pszSecondName ? pszSecondName : "");
    m_bLand = TRUE;
}

void CNobilityManager::SetLandRecord2(const DWORD* pValues, const char* pszName) {
    m_land2 = CLandRecord2{};
    if (pValues) std::memcpy(m_land2.dwValue, pValues, sizeof m_land2.dwValue);
    SafeStrCopy(m_land2.szName, sizeof m_land2.szName, pszName ? pszName : "");
    m_bLand2 = TRUE;
}
