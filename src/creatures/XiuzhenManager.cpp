/*
 * Takes the hero to another map between a departure and an arrival effect. Start plays the first
 * effect and loads the map in the background; OnMapLoaded stores the map and holds the loader
 * until Step signals that the effect is over. State 2 then lets Step begin the arrival and request
 * the switch, which Process carries out in the same call. State 3 lasts until the arrival effect
 * ends, and 0 is idle. Process has to be called repeatedly for the states to advance.
 */
#include "creatures/XiuzhenManager.h"

#include <cstring>

#include "base/CrashGuard.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "effects/MagicFieldManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/MsgInvite.h"
#include "platform/core/Threads.h"
#include "role/GameUI.h"
#include "role/GamePlayerSet.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/FollowHelper.h"

namespace {

// The hand-over between the loader and the GUI thread: manual reset, unsignalled.
HANDLE DepartureEvent() {
    static HANDLE s_hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    return s_hEvent;
}
const HANDLE g_hDepartureEvent = DepartureEvent();

const char* EffectOf(DWORD idText) {
    const char* pszName = GameText(idText);
    // A missing, empty or literal "null" text means there is no effect. Step treats that as an
    // effect already over, so the trip goes on without it.
    return pszName && *pszName && std::strcmp(pszName, "null") != 0 ? pszName : nullptr;
}

// A loader that could not start calls back without its caller.
void OnXiuzhenMapLoaded(CGameMap* pMap, int hMap, uintptr_t dwCaller) {
    CXiuzhenManager* pMgr = dwCaller ? reinterpret_cast<CXiuzhenManager*>(dwCaller) : GetXiuzhenManager();
    pMgr->OnMapLoaded(pMap, hMap);
}

}  // namespace

// In milliseconds, so the loader is held for 30 seconds at most.
DWORD CXiuzhenManager::s_dwDepartureWait = 30000;

int CXiuzhenManager::Init() {
    m_pMap = nullptr;
    m_hMap = -1;
    m_posTarget = CMyPos{0, 0};
    m_nState = 0;
    m_bSwitchPending = 0;
    return 0;
}

// Only the low byte of the flag counts: 256 is taken as FALSE and posts 60.
void CXiuzhenManager::ShowNotice(BOOL bFlag) { PostCmd1126((bFlag & 0xFF) ? 63 : 60, 0); }
void CXiuzhenManager::ShowNotice61() { PostCmd1126(61, 0); }
void CXiuzhenManager::OpenDialog() { PostCmd1126(62, 0); }

void CXiuzhenManager::SendQuery() {
    CMsgInvite msg;
    if (msg.Create(108, 0, 0, 0, 0, nullptr)) msg.Send();
}

void CXiuzhenManager::SetMap(CGameMap* pMap, int hMap) {
    m_pMap = pMap;
    m_hMap = hMap;
}

void CXiuzhenManager::GetMap(CGameMap** ppMap, int* pHandle) const {
    if (ppMap) *ppMap = m_pMap.load();
    if (pHandle) *pHandle = m_hMap.load();
}

CMyPos* CXiuzhenManager::GetTargetCell(CMyPos* pOut) const {
    if (pOut) *pOut = m_posTarget;
    return pOut;
}

void CXiuzhenManager::SetState(int nState) {
    // State 3 is refused here; only Step enters it, together with the switch request.
    if (nState >= 0 && nState <= 2) m_nState = nState;
}

void CXiuzhenManager::Start(int /*nIgnored*/, int idMap) {
    CHero& hero = g_objHero;
    PostCmd(3219, 0);
    CommandInfo cmd = MakeCommand(7);
    cmd.nData = hero.GetRoleData(241);
    hero.SetCommand(&cmd, 0);
    // The event is manual reset and still signalled from an earlier trip. Without this the loader
    // would pass its wait at once and cut the departure effect short.
    ResetEvent(g_hDepartureEvent);
    if (const char* pszEffect = EffectOf(220069))
        if (!hero.GetBodyEffect().Test(pszEffect)) hero.GetBodyEffect().Add(pszEffect);
    // Set before the load is requested, so that it can't overwrite the state the callback sets.
    m_nState = 1;
    MapLoadRequest request;
    request.idDoc = static_cast<OBJID>(idMap);
    request.dwCaller = reinterpret_cast<uintptr_t>(this);
    request.callback = OnXiuzhenMapLoaded;
    LoadMapInBackground(request);
}

void CXiuzhenManager::OnMapLoaded(CGameMap* pMap, int hMap) {
    if (!pMap || hMap < 0) {
        SetState(0);
        return;
    }
    // The map must be stored before state 2 is set, because Step may request the switch as soon as
    // it sees that state.
    SetMap(pMap, hMap);
    // A time-out goes on like the signal.
    WaitForSingleObject(g_hDepartureEvent, s_dwDepartureWait);
    SetState(2);
}

void CXiuzhenManager::Step() {
    CGameEffectSet& effects = g_objHero.GetBodyEffect();
    const char* pszArrival = EffectOf(220070);
    switch (m_nState.load()) {
    case 1: {
        const char* pszDeparture = EffectOf(220069);
        // Repeated on each call while state 1 lasts; setting a signalled event again changes
        // nothing.
        if (!pszDeparture || !effects.Test(pszDeparture)) SetEvent(g_hDepartureEvent);
        break;
    }
    case 2:
        // An arrival effect still playing from before delays the switch, since state 3 couldn't
        // tell it from the new one.
        if (!pszArrival || !effects.Test(pszArrival)) {
            if (pszArrival) effects.Add(pszArrival);
            SetSwitchPending(1);
            m_nState = 3;
        }
        break;
    case 3:
        if (!pszArrival || !effects.Test(pszArrival)) m_nState = 0;
        break;
    default: m_nState = 0; break;
    }
}

void CXiuzhenManager::Process() {
    DEBUG_TRY
    Step();
    if (!m_bSwitchPending) return;
    SwitchMap();
    // The request and the map are dropped after the switch, so the next call doesn't switch again
    // and the manager no longer holds a map that is now in use.
    m_bSwitchPending = 0;
    SetMap(nullptr, -1);
    DEBUG_CATCH("CXiuzhenManager::Process")
}

void CXiuzhenManager::SwitchMap() {
    CGameMap* pMap = m_pMap.load();
    const int hMap = m_hMap.load();
    if (!pMap || hMap == -1) return;
    // The new map keeps the colour of the map left.
    if (CGameMap* pOldMap = GetGameMap(); pOldMap && pOldMap != pMap) pMap->SetARGB(pOldMap->GetARGB());
    GetPlayerSet().DelAllPlayer(1);
    const int hOld = SelectCurrentMap(hMap);
    CHero& hero = g_objHero;
    pMap->AddInteractiveObj(&hero);
    hero.ResetViewList();
    // The old map is deleted only once it is neither the new map nor still the current one. This
    // has to come after the selection, and after its colour was copied above.
    if (hOld != hMap && hOld != GetCurrentMapHandle()) DeleteMapHandle(hOld);
    hero.SetPos(m_posTarget.x, m_posTarget.y);
    hero.JumpToCell(m_posTarget.x, m_posTarget.y, 0);
    hero.SyncPos(0);
    GetFollowHelper()->SetHeroCell(m_posTarget);
    // Arriving in water (region type 22 of the cell) plays the swimming motion.
    CommandInfo cmd = MakeCommand(2);
    // Tested on the new map at the target cell; on other terrain the hero gets command 2 instead.
    if (pMap->GetTerrain(m_posTarget.x, m_posTarget.y) == _TERRAIN_WATER) {
        cmd = MakeCommand(7);
        cmd.nData = hero.GetRoleData(193);
    }
    hero.SetCommand(&cmd, 0);
    if (hero.GetAttachedLook() != 0)
        hero.CreateFollower(static_cast<int>(hero.GetAttachedLook()));
    else
        hero.RemoveFollower();
    GetAutoPathManager()->Reset();
    if (CMagicFieldManager* pField = GetGameUI()->GetMagicFieldManager()) pField->Reset();
}

CXiuzhenManager* GetXiuzhenManager() {
    static CXiuzhenManager s_objMgr;
    return &s_objMgr;
}
