/*
 * Ties integer handles to map objects and keeps one of them as the current map. A background load
 * runs as a job on its own thread: it builds a map, enters it in the table and only then calls the
 * completion function. The current map is held twice, as a handle under m_lock and as an atomic
 * pointer that readers take without the lock, so switching and deleting must update both. Handles
 * start at 1, which leaves 0 to mean no map.
 */
#include "map/GameMapManager.h"

#include <atomic>

#include "base/Assert.h"
#include "base/DebugLog.h"
#include "map/GameMap.h"
#include "platform/core/Threads.h"
#include "role/GamePlayerSet.h"
#include "role/RoleBaseScale.h"

namespace {

std::atomic<CGameMapManager*> g_pFirstMapManager{nullptr};
// The current map; written on the GUI thread, read from any.
std::atomic<CGameMap*> g_pCurrentMap{nullptr};

unsigned MapLoadJobThread(MapLoadJob* pJob) {
    // The request lives inside the job, so the job may be deleted only after Run has returned.
    pJob->Run(pJob->GetRequest());
    try {
        delete pJob;
    } catch (...) {
    }
    return 1;
}

// A record scale of 1.0 gives a role scale of 0.75. Without a map or a record the previous scale
// stays.
void FollowCurrentMapScale(CGameMap* pMap) {
    if (const MapInfo* pInfo = pMap ? pMap->GetMapInfo(pMap->GetDocID()) : nullptr)
        g_fRoleBaseScale = pInfo->fRoleScale * 0.75f;
}

}  // namespace

void MapLoadJob::Run(MapLoadRequest* pRequest) {
    if (!pRequest) return;
    CGameMap* pMap = new CGameMap;
    int nHandle = 0;
    uintptr_t dwCaller = pRequest->dwCaller;
    if (pMap->Create(pRequest->idDoc)) {
        // The map is in the table before the completion function runs, so the function can already
        // use the handle.
        nHandle = GetGameMapManager()->AddMap(pMap);
    } else {
        try {
            // This map never got a handle, so DelMap could not reach it and it is released here.
            pMap->Release();
        } catch (...) {
        }
        pMap = nullptr;
        dwCaller = 0;
    }
    if (pRequest->callback) pRequest->callback(pMap, nHandle, dwCaller);
}

CGameMapManager::CGameMapManager() {
    CGameMapManager* pExpected = nullptr;
    if (!g_pFirstMapManager.compare_exchange_strong(pExpected, this))
        LogMsg("★ASSERT(pGameMapMgr == NULL) in %d line of %s★", __LINE__, MY_SOURCE_FILE);
}

CGameMapManager::~CGameMapManager() {
    // Running loaders still call AddMap, so they must end before the table and its lock are
    // destroyed.
    JoinLoaders();
    CGameMapManager* pExpected = this;
    g_pFirstMapManager.compare_exchange_strong(pExpected, nullptr);
}

int CGameMapManager::AddMap(CGameMap* pMap) {
    std::lock_guard<std::mutex> guard(m_lock);
    // Handles only count up: after 1, 2 and 3, deleting 3 still makes the next one 4, so an old
    // handle never names a newer map.
    const int nHandle = ++m_nLastHandle;
    m_mapMap[nHandle] = pMap;
    return nHandle;
}

CGameMap* CGameMapManager::GetMap(int nHandle) const {
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_mapMap.find(nHandle);
    return it == m_mapMap.end() ? nullptr : it->second;
}

// The entry is removed under the lock but the map is released outside it. The mutex is not
// recursive, so a release that called back into the manager would otherwise deadlock.
void CGameMapManager::DelMap(int nHandle) {
    CGameMap* pMap = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = m_mapMap.find(nHandle);
        if (it == m_mapMap.end()) return;
        pMap = it->second;
        m_mapMap.erase(it);
        if (m_hCurrent == nHandle) m_hCurrent = 0;
    }
    // A deleted current map is not handed out again: the next GetGameMap
    // makes a new one.
    CGameMap* pCurrent = pMap;
    // Clears the pointer only if it still names this map; another current map is left alone.
    g_pCurrentMap.compare_exchange_strong(pCurrent, nullptr);
    if (pMap) pMap->Release();
}

CGameMap* CGameMapManager::FindMapById(OBJID idMap) const {
    std::lock_guard<std::mutex> guard(m_lock);
    for (const auto& entry : m_mapMap)
        if (entry.second && entry.second->GetID() == idMap) return entry.second;
    return nullptr;
}

CGameMap* CGameMapManager::GetFirstMap(int& nIterator) const {
    std::lock_guard<std::mutex> guard(m_lock);
    nIterator = 0;
    if (m_mapMap.empty()) return nullptr;
    nIterator = m_mapMap.begin()->first;
    return m_mapMap.begin()->second;
}

// The search goes by handle value, so deleting the map just visited does not break the walk. With
// handles 1, 3 and 4, an iterator of 1 leads to 3, or to 4 if 3 has gone. At the end both
// arguments keep their values.
int CGameMapManager::GetNextMap(int& nIterator, CGameMap*& pMap) const {
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_mapMap.upper_bound(nIterator);
    if (it == m_mapMap.end()) return 0;
    nIterator = it->first;
    pMap = it->second;
    return 1;
}

// The lock is held during the player set lookups, so these must not call the manager.
CPlayer* CGameMapManager::FindRoleInAllMaps(OBJID id, BOOL bWithHero) const {
    std::lock_guard<std::mutex> guard(m_lock);
    for (const auto& entry : m_mapMap) {
        CGamePlayerSet* pSet = entry.second ? entry.second->GetPlayerSet() : nullptr;
        if (CPlayer* pRole = pSet ? pSet->GetPlayer(id, bWithHero) : nullptr) return pRole;
    }
    return nullptr;
}

void CGameMapManager::LoadMapAsync(const MapLoadRequest& request) {
    auto* pJob = new MapLoadJob(request);
    HANDLE hThread = BeginThread([pJob] { return MapLoadJobThread(pJob); });
    // No thread will own the job, so it is deleted here, and the completion function runs on the
    // calling thread.
    if (!hThread) {
        delete pJob;
        if (request.callback) request.callback(nullptr, 0, 0);
        return;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_vecThread.push_back(hThread);
}

// The list is swapped out first because loaders need m_lock in AddMap; waiting with it held would
// deadlock.
void CGameMapManager::JoinLoaders() {
    std::vector<HANDLE> vecThread;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        vecThread.swap(m_vecThread);
    }
    for (HANDLE hThread : vecThread) {
        WaitForSingleObject(hThread, INFINITE);
        CloseHandle(hThread);
    }
}

// Counts threads not yet joined, including those that have already finished.
int CGameMapManager::GetLoaderAmount() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_vecThread.size());
}

int CGameMapManager::GetCurrentHandle() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_hCurrent;
}

void CGameMapManager::SetCurrentHandle(int nHandle) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_hCurrent = nHandle;
}

CGameMapManager* GetGameMapManager() {
    static CGameMapManager* s_pManager = new CGameMapManager;
    return s_pManager;
}

CGamePlayerSet* CMapRoleFinder::GetMapPlayerSet(OBJID idMap) {
    CGameMap* pMap = GetGameMapManager()->FindMapById(idMap);
    return pMap ? pMap->GetPlayerSet() : nullptr;
}

CMapRoleFinder* GetMapRoleFinder() {
    static CMapRoleFinder s_objFinder;
    return &s_objFinder;
}

// Makes an empty map when there is none, so a caller never gets null. Use IsCurrentGameMap for a
// check that must not create one.
CGameMap* GetGameMap() {
    CGameMap* pMap = g_pCurrentMap.load();
    if (pMap) return pMap;
    pMap = new CGameMap;
    g_pCurrentMap = pMap;
    CGameMapManager* pManager = GetGameMapManager();
    pManager->SetCurrentHandle(pManager->AddMap(pMap));
    return pMap;
}

BOOL IsCurrentGameMap(const CGameMap* pMap) { return pMap && g_pCurrentMap.load() == pMap; }

int GetCurrentMapHandle() { return GetGameMapManager()->GetCurrentHandle(); }

int SelectCurrentMap(int nHandle) {
    CGameMapManager* pManager = GetGameMapManager();
    const int nOld = pManager->GetCurrentHandle();
    if (CGameMap* pMap = pManager->GetMap(nHandle)) {
        pManager->SetCurrentHandle(nHandle);
        g_pCurrentMap = pMap;
        FollowCurrentMapScale(pMap);
    }
    return nOld;
}

void LoadMapInBackground(const MapLoadRequest& request) { GetGameMapManager()->LoadMapAsync(request); }

void DeleteMapHandle(int nHandle) {
    CGameMapManager* pManager = GetGameMapManager();
    if (nHandle == pManager->GetCurrentHandle()) return;
    pManager->DelMap(nHandle);
}
