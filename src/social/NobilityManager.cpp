#include "social/NobilityManager.h"

#include <cstring>

#include "base/PostCmd.h"

namespace {
constexpr DWORD kCmdLandOwnerInfo = 1449;
}  // namespace

void CNobilityManager::SetLandOwnerInfo(const DWORD* pRecord) {
    if (!pRecord) return;
    std::memcpy(m_dwLandOwner, pRecord, sizeof m_dwLandOwner);
    PostCmd(kCmdLandOwnerInfo, 0);
}
