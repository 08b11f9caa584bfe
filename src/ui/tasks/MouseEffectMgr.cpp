/*
 * Keeps one 3D effect set per type in a map and draws them at the pointer. AddEffect makes a set
 * and stores its raw pointer; this class owns it until DelEffect, Clear or a finished run releases
 * it. Process must run before Show in a frame, because Show draws at the position Process stored
 * last.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\MouseEffectMgr"
#include "ui/tasks/MouseEffectMgr.h"

#include "base/CrashGuard.h"
#include "map/GameMap.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/ui/Input.h"

namespace {

constexpr int kFirstType = 1;
constexpr int kLastType = 2;

CMouseEffectMgr* g_pMouseEffectMgr = nullptr;

// AddEffect and DelEffect silently ignore types outside 1 to 2, so no other key enters the map.
bool IsEffectType(int nType) { return nType >= kFirstType && nType <= kLastType; }

}  // namespace

CMouseEffectMgr* GetMouseEffectMgr() {
    if (!g_pMouseEffectMgr) g_pMouseEffectMgr = new CMouseEffectMgr;
    return g_pMouseEffectMgr;
}

void DestroyMouseEffectMgr() {
    delete g_pMouseEffectMgr;
    // The null lets a later GetMouseEffectMgr call make a fresh manager instead of returning the
    // deleted one.
    g_pMouseEffectMgr = nullptr;
}

CMouseEffectMgr::~CMouseEffectMgr() { Clear(); }

IGame3DEffect* CMouseEffectMgr::GetEffectSet(int nType) const {
    const auto it = m_mapEffect.find(nType);
    return it == m_mapEffect.end() ? nullptr : it->second;
}

void CMouseEffectMgr::AddEffect(int nType, const char* pszName, BOOL bUnique) {
    if (!IsEffectType(nType) || !pszName || !pszName[0]) return;
    IGame3DEffect* pSet = GetEffectSet(nType);
    if (!pSet) {
        pSet = Game3DEffectCreate();
        if (!pSet) return;
        m_mapEffect[nType] = pSet;
    } else if (bUnique && pSet->Test(pszName)) {
        return;
    }
    pSet->Add(pszName, 1);
}

void CMouseEffectMgr::DelEffect(int nType, const char* pszName) {
    if (!IsEffectType(nType)) return;
    const auto it = m_mapEffect.find(nType);
    if (it == m_mapEffect.end()) return;
    if (!pszName || !pszName[0]) {
        it->second->Release();
        m_mapEffect.erase(it);
        return;
    }
    // The set stays in the map even if this was its last name; ProcessSets drops it once its own
    // Process reports the end.
    it->second->Delete(pszName);
}

void CMouseEffectMgr::Process() {
    DEBUG_TRY
    ProcessSets();
    DEBUG_CATCH("CMouseEffectMgr::Process")
}

void CMouseEffectMgr::ProcessSets() {
    for (auto it = m_mapEffect.begin(); it != m_mapEffect.end();) {
        if (it->second->Process()) {
            // The map holds raw pointers, so the set is released before its entry goes; erase then
            // yields the next valid iterator.
            it->second->Release();
            it = m_mapEffect.erase(it);
        } else {
            ++it;
        }
    }
    if (m_mapEffect.empty()) return;
    POINT pt{0, 0};
    GetCursorPos(&pt);
    CGameMap* pMap = GetGameMap();
    // Without a map the last position stays in use.
    if (!pMap) return;
    int nWorldX = 0, nWorldY = 0;
    pMap->Screen2World(pt.x, pt.y, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &m_nPosX, &m_nPosY);
}

void CMouseEffectMgr::Show() {
    for (const auto& entry : m_mapEffect) entry.second->Show(m_nPosX, m_nPosY, -1);
}

void CMouseEffectMgr::Clear() {
    for (const auto& entry : m_mapEffect) entry.second->Release();
    m_mapEffect.clear();
}
