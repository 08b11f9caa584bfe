#include "social/NobilityManager.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgStringAction.h"
#include "role/GamePlayerSet.h"

namespace {
constexpr DWORD kCmdLandOwnerInfo = 1449;
constexpr DWORD kDonationColour = 0xff0000ffu;
}  // namespace

void CNobilityManager::ShowDonation(OBJID idRole, int nAmount) {
    CRole* pRole = idRole == g_objHero.GetID() ? static_cast<CRole*>(&g_objHero) : nullptr;
    if (!pRole) {
        CGameMap* pMap = GetGameMap();
        CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
        pRole = pSet ? pSet->GetPlayer(idRole, FALSE) : nullptr;
    }
    if (pRole) pRole->AddFloatingStr(nAmount, static_cast<int>(kDonationColour), 0, 30, 1, 0);
}

static BOOL SendNobilityQuery(int nAction) {
    CMsgStringAction msg;
    return msg.Create(nAction, "", 0) && msg.Send();
}

BOOL CNobilityManager::SendNobilityQuery165() { return SendNobilityQuery(165); }
BOOL CNobilityManager::SendNobilityQuery166() { return SendNobilityQuery(166); }
BOOL CNobilityManager::SendNobilityQuery178() { return SendNobilityQuery(178); }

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
