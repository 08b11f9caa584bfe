// The map's regions: type tests, region events, region objects of the
// terrain layer, the region weather that follows the hero's cell, the event
// regions of the map file and the explored area.
#include "base/Assert.h"
#include "base/DebugLog.h"
#include "hero/Hero.h"
#include "map/2DMapRegion.h"
#include "map/GameMap.h"
#include "map/TerrainLayer.h"
#include "platform/core/Clock.h"
#include "platform/scene3d/Game3DEffect.h"

void CGameMap::LoadRegionTables() {
    m_objRegions.LoadRegionEvents("ini/RegionEvent.ini");
    m_objRegions.LoadRegions("ini/Region.ini");
    m_objRegions.LoadRegionWeather("ini/RegionWeather.ini");
}

// Tells whether at least one asked bit is set, as 1 or 0 and not as the bits themselves: type 0x6
// with mask 0x3 gives 1. The region is looked up by m_idDoc, not by m_idMap.
DWORD CGameMap::TestRegionType(int nX, int nY, DWORD dwMask) const {
    const RegionInfo* pRegion = m_objRegions.ChooseRegion(static_cast<int>(m_idDoc), nX, nY);
    return pRegion && (pRegion->dwRegionType & dwMask) != 0 ? 1 : 0;
}

BOOL CGameMap::HeroRegion(DWORD dwMask) const {
    CMyPos pos{0, 0};
    g_objHero.GetPos(&pos);
    return TestRegionType(pos.x, pos.y, dwMask) != 0;
}

BOOL CGameMap::HasEventRegion() {
    for (const auto& pRegion : m_objRegions.m_dequeRegion)
        if (pRegion->pEvent) return TRUE;
    return FALSE;
}

// The first region with the id decides, even if it has no event; the result is then null.
RegionEventInfo* CGameMap::GetRegionEvent(int idRegion) {
    for (const auto& pRegion : m_objRegions.m_dequeRegion)
        if (pRegion->idRegion == idRegion) return pRegion->pEvent;
    return nullptr;
}

RegionEventInfo* CGameMap::GetEventAt(int nX, int nY) {
    const RegionInfo* pRegion = m_objRegions.ChooseRegionAnyMap(nX, nY);
    return pRegion ? pRegion->pEvent : nullptr;
}

int CGameMap::GetRegionIdAt(int idMap, int nX, int nY) {
    const RegionInfo* pRegion = FindRegion(idMap, nX, nY);
    return pRegion ? pRegion->idRegion : 0;
}

RegionInfo* CGameMap::FindRegion(int idMap, int nX, int nY) {
    for (const auto& pRegion : m_objRegions.m_dequeRegion)
        if (pRegion->idMap == idMap && pRegion->Covers(nX, nY)) return pRegion.get();
    return nullptr;
}

// Regions without an event are passed over, and an unknown id changes nothing. The event is stored
// by pointer, so GetActiveEvent shows later changes to its value.
void CGameMap::SetRegionEventValue(int idRegion, int nValue) {
    for (const auto& pRegion : m_objRegions.m_dequeRegion) {
        if (pRegion->idRegion != idRegion || !pRegion->pEvent) continue;
        pRegion->pEvent->nValue = nValue;
        m_mapActiveEvent[idRegion] = pRegion->pEvent;
        return;
    }
}

// The first region covering the cell decides, without a map check. A result of 0 can mean no
// region, no event or a value of 0.
int CGameMap::GetEventValueAt(int nX, int nY) {
    for (const auto& pRegion : m_objRegions.m_dequeRegion)
        if (pRegion->Covers(nX, nY)) return pRegion->pEvent ? pRegion->pEvent->nValue : 0;
    return 0;
}

RegionEventInfo* CGameMap::GetActiveEvent(int idRegion) {
    auto it = m_mapActiveEvent.find(idRegion);
    return it == m_mapActiveEvent.end() ? nullptr : it->second;
}

int CGameMap::GetRegionBounceAt(int nX, int nY) {
    auto it = m_objRegions.m_mapRegionByMap.find(static_cast<int>(m_idMap));
    if (it == m_objRegions.m_mapRegionByMap.end()) return 0;
    int idBounce = 0;
    // There is no early exit, so the last covering region wins: overlapping regions with types 3
    // and then 5 give 5. FindRegion, by contrast, takes the first.
    for (const auto& pRegion : it->second)
        if (pRegion->Covers(nX, nY)) idBounce = pRegion->idBounceType;
    return idBounce;
}

void CGameMap::RebuildRegionObjects() {
    CTerrainLayer* pLayer = GetTerrainLayer();
    ASSERT(pLayer);
    if (!pLayer) return;
    // Clearing first keeps a repeated call from adding the same regions twice.
    pLayer->ClearRegions();
    for (const auto& pRegion : m_objRegions.m_dequeRegion) {
        // A region belongs to this map if it names either the map's id or its document id.
        if (pRegion->idMap != static_cast<int>(m_idMap) && pRegion->idMap != static_cast<int>(m_idDoc)) continue;
        if (C2DMapRegion* pCopy = C2DMapRegion::CreateNew(*pRegion)) pLayer->AddRegion(pCopy);
    }
}

void CGameMap::StopRegionWeather() {
    if (m_pSnow) m_pSnow->RemoveAll();
    m_nWeatherIndex = -1;
}

// Rows are tried in table order and the first match wins, so a kind 1 row, which covers the whole
// map, hides later rows of the same map. Kind 2 is a rectangle without its far edges: position 10
// and size 5 cover 10 to 14. The caller uses the returned nLine as an index, so it must equal the
// row's place in the table.
int CGameMap::FindWeatherRegion(int nX, int nY) {
    for (const RegionWeatherInfo& info : m_objRegions.m_vecRegionWeather) {
        if (info.idMap != GetID()) continue;
        if (info.dwKind == 1) return info.nLine;
        if (info.dwKind == 2 && nX >= info.nPosX && nX < info.nPosX + info.nCx && nY >= info.nPosY &&
            nY < info.nPosY + info.nCy)
            return info.nLine;
    }
    return -1;
}

// Here i is the weather wanted at the cell and c the one playing, with -1 for none. A change waits
// for a delay, so briefly crossing a border need not switch the weather. One call makes at most
// one step, so this must be called repeatedly.
void CGameMap::UpdateRegionWeather(int nX, int nY) {
    const std::vector<RegionWeatherInfo>& vecWeather = m_objRegions.m_vecRegionWeather;
    const int i = FindWeatherRegion(nX, nY);
    const int c = m_nWeatherIndex;
    if (i == c || vecWeather.empty()) return;
    // 0 means "not started": a clock of 0 is taken as 1.
    const DWORD dwNow = timeGetTime() != 0 ? timeGetTime() : 1;
    if (i == -1) {
        if (m_dwWeatherTimer == 0) m_dwWeatherTimer = dwNow;
        // On leaving, the delay comes from the weather still playing, since there is no new row to
        // ask.
        const DWORD dwDelay = c >= 0 && c < static_cast<int>(vecWeather.size()) ? vecWeather[static_cast<size_t>(c)].dwDelay : 0;
        // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32
        // ms.
        if (dwNow - m_dwWeatherTimer > dwDelay) {
            if (m_pSnow) m_pSnow->RemoveAll();
            m_nWeatherIndex = -1;
            m_dwWeatherTimer = 0;
        }
        return;
    }
    // The first call only starts the timer, so even a delay of 0 needs a second call.
    if (m_dwWeatherTimer == 0) {
        m_dwWeatherTimer = dwNow;
        return;
    }
    const RegionWeatherInfo& info = vecWeather[static_cast<size_t>(i)];
    if (dwNow - m_dwWeatherTimer < info.dwDelay) return;
    m_dwWeatherTimer = 0;
    // Going from one weather to another takes two waits. With a delay of 1000, the old one ends
    // after about 1000 ms and the new one starts about 1000 ms after that.
    if (c != -1) {
        // The old weather ends first; the new one starts after one more delay.
        if (m_pSnow) m_pSnow->RemoveAll();
        m_nWeatherIndex = -1;
        return;
    }
    m_nWeatherIndex = i;
    if (m_pSnow) {
        m_pSnow->Add(info.szEffect1, 1);
        m_pSnow->Add(info.szEffect2, 1);
    }
    PlaceQuad(m_quadWeather, 0, GetScreenSize().iWidth);
}

void CGameMap::ShowRegionWeather() {
    // The update comes first because it can end the weather or place the quad that is drawn below.
    UpdateRegionWeather(g_objHero.m_posHero.x, g_objHero.m_posHero.y);
    if (m_nWeatherIndex < 0 || !m_pSnow) return;
    FollowQuad(m_quadWeather);
    m_pSnow->Process();
    for (const CMyPos& pos : m_quadWeather) m_pSnow->Show(pos.x, pos.y, -1);
}

int CGameMap::UpdateEventRegions(int nX, int nY) { return m_objRegionSet.Update(nX, nY); }

void CGameMap::GetEventRegionInfo(int idRegion, int* pEvent, int* pLeaveEvent, char* pszBuf, int nLen) {
    m_objRegionSet.GetRegionInfo(idRegion, pEvent, pLeaveEvent, pszBuf, nLen);
}

int CGameMap::GetEventRegionUnderMouse() { return m_objRegionSet.GetRegionUnderMouse(this); }

// While exploring is off the call is dropped and nothing is kept for later.
void CGameMap::RevealExplored(int nX, int nY, int nRadius) {
    if (m_bExploreOn) m_objExplore.Reveal(nX, nY, nRadius);
}
