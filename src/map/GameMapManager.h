// Keeps every map object of the process (the current map, preview maps,
// maps loaded in the background) under integer handles, runs the background
// loads and finds maps by id and roles across maps.
//
// The table is guarded: a loader thread inserts its map while the GUI thread
// looks maps up and iterates. A map enters the table only once it is loaded,
// and the loader touches it no more after that, except to hand it to the
// completion function.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CGameMap;
class CGamePlayerSet;
class CPlayer;

// A background load: the map's record number, a value handed back unchanged
// and the completion function, which runs on the loader thread with the
// map and its handle, or (null, 0, 0) when the map could not be built.
struct MapLoadRequest {
    OBJID idDoc = 0;
    uintptr_t dwCaller = 0;
    void (*callback)(CGameMap* pMap, int nHandle, uintptr_t dwCaller) = nullptr;
};

// The loader thread's job: a copy of the request.
class MapLoadJob {
public:
    explicit MapLoadJob(const MapLoadRequest& request) : m_request(request) {}
    virtual ~MapLoadJob() = default;
    // Builds the map of the request and calls its completion function.
    virtual void Run(MapLoadRequest* pRequest);
    virtual MapLoadRequest* GetRequest() { return &m_request; }
    virtual void Nothing() {}

private:
    MapLoadRequest m_request;
};

class CGameMapManager {
public:
    CGameMapManager();
    ~CGameMapManager();
    CGameMapManager(const CGameMapManager&) = delete;
    CGameMapManager& operator=(const CGameMapManager&) = delete;

    // Keeps the map under a new handle (the last one given out + 1).
    int AddMap(CGameMap* pMap);
    // The map of a handle, or null.
    CGameMap* GetMap(int nHandle) const;
    // Releases the map of a known handle and forgets the handle.
    void DelMap(int nHandle);
    // The first map, in handle order, with the id, or null.
    CGameMap* FindMapById(OBJID idMap) const;
    // The first map (null when none); the iterator remembers its handle.
    CGameMap* GetFirstMap(int& nIterator) const;
    // 1 and the map after the iterator's, or 0 at the end.
    int GetNextMap(int& nIterator, CGameMap*& pMap) const;
    // The role with the id in the player set of the first map (in handle
    // order) that has it, or null.
    CPlayer* FindRoleInAllMaps(OBJID id, BOOL bWithHero) const;
    // Starts a loader thread for the request.
    void LoadMapAsync(const MapLoadRequest& request);
    // Waits for every loader thread started and closes its handle.
    void JoinLoaders();
    int GetLoaderAmount() const;

    int GetCurrentHandle() const;
    void SetCurrentHandle(int nHandle);

private:
    mutable std::mutex m_lock;
    int m_nLastHandle = 0;
    int m_hCurrent = 0;
    std::map<int, CGameMap*> m_mapMap;
    std::vector<HANDLE> m_vecThread;
};

// The process's manager, created on first use and kept for the whole run.
CGameMapManager* GetGameMapManager();

// Finds a map's player set by the map's server id.
class CMapRoleFinder {
public:
    virtual ~CMapRoleFinder() = default;
    // The player set of FindMapById(idMap), or null.
    CGamePlayerSet* GetMapPlayerSet(OBJID idMap);
};
CMapRoleFinder* GetMapRoleFinder();

// The code that keeps a second map: the current handle, switching the
// current map (the old handle is returned; an unknown handle changes
// nothing), background loads and deleting a handle other than the current one.
int GetCurrentMapHandle();
int SelectCurrentMap(int nHandle);
void LoadMapInBackground(const MapLoadRequest& request);
void DeleteMapHandle(int nHandle);
// TRUE when the map is the current one; any thread, never creates a map.
BOOL IsCurrentGameMap(const CGameMap* pMap);
