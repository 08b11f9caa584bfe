#include "social/SocialManagers.h"

#include "messages/MsgCastle.h"

namespace {
IFamilyTerritoryManager* g_pFamilyTerritoryMgr = nullptr;
constexpr int kCastleActionInfo = 28;
// Esc closed a window.
constexpr int kCastleActionEsc = 29;
}  // namespace

IFamilyTerritoryManager* GetFamilyTerritoryManager() { return g_pFamilyTerritoryMgr; }
void SetFamilyTerritoryManager(IFamilyTerritoryManager* pMgr) { g_pFamilyTerritoryMgr = pMgr; }

BOOL CCastleManager::RequestCastleInfo() {
    CMsgCastle msg;
    if (!msg.Create(kCastleActionInfo, nullptr)) return FALSE;
    return msg.Send();
}

BOOL CCastleManager::SendCastleAction29() {
    CMsgCastle msg;
    if (!msg.Create(kCastleActionEsc, nullptr)) return FALSE;
    return msg.Send();
}

CCastleManager* GetCastleManager() {
    static CCastleManager s_objMgr;
    return &s_objMgr;
}

CFamilyRankManager* GetFamilyRankManager() {
    static CFamilyRankManager s_objMgr;
    return &s_objMgr;
}
