/*
 * Runs a timed bundle of map effects through two lists: Load fills the pending records, and Update
 * moves each due record into the started list and forgets effects that have ended. The unit is
 * finished when both lists are empty. Time counts from the constructor. Origin, direction,
 * followed role and OrientOffsets act on a record only until it starts, so they are to be set
 * before the first Update.
 */
#include "map/TerrainEffectUnit.h"

#include <cstring>
#include <new>

#include "base/Assert.h"
#include "base/CrashGuard.h"
#include "base/SharedHelpers.h"
#include "map/3DMapEffect.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/MapMotion.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"

namespace {

constexpr size_t kTerrainEffectRecordSize = 144;
// Degrees to radians as the effects were made with.
constexpr float kTerrainEffectDegree = 0.017444444f;

// Built byte by byte, low byte first, so neither the buffer's alignment nor the machine's byte
// order matters: 10 27 00 00 in hex gives 10000.
DWORD TmeReadDword(const unsigned char* p) {
    return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
           static_cast<DWORD>(p[3]) << 24;
}

}  // namespace

CTerrainEffectUnit::CTerrainEffectUnit() : m_dwBeginTime(timeGetTime()) {}

CTerrainEffectUnit::~CTerrainEffectUnit() {
    for (TerrainEffectInfo* pInfo : m_vInfo) delete pInfo;
    // Effects still playing end with the unit: a map effect that is not
    // deleted when over would otherwise stay in the layer.
    for (const Started& started : m_vEffect) {
        if (IsHeld(started)) started.pEffect->Die();
    }
}

CTerrainEffectUnit* CTerrainEffectUnit::CreateNew(const char* pszPath, CGameMap* pMap) {
    auto* pUnit = new (std::nothrow) CTerrainEffectUnit;
    ASSERT(pUnit);
    if (!pUnit) return nullptr;
    if (!pUnit->Load(pszPath)) {
        delete pUnit;
        return nullptr;
    }
    pUnit->SetMap(pMap);
    return pUnit;
}

// Only a file that does not open is a failure. One too short for its count loads as no records and
// still gives TRUE, and its unit then finishes at the first Update with a map.
BOOL CTerrainEffectUnit::Load(const char* pszPath) {
    FILE* pFile = pszPath ? platform::OpenConfigFile(pszPath, "rb") : nullptr;
    if (!pFile) return FALSE;
    unsigned char count[4];
    DWORD dwCount = 0;
    if (std::fread(count, 1, sizeof count, pFile) == sizeof count) dwCount = TmeReadDword(count);
    // Records are taken while the file has them: a count larger than the
    // file ends with the file.
    for (DWORD i = 0; i < dwCount; ++i) {
        unsigned char record[kTerrainEffectRecordSize];
        if (std::fread(record, 1, sizeof record, pFile) != sizeof record) break;
        auto* pInfo = new (std::nothrow) TerrainEffectInfo;
        ASSERT(pInfo);
        if (!pInfo) break;
        std::memcpy(pInfo->szEffect, record, sizeof pInfo->szEffect);
        // A name that fills all 128 bytes loses its last one, so that it always ends as a C
        // string.
        pInfo->szEffect[sizeof pInfo->szEffect - 1] = '\0';
        pInfo->dwDelay = TmeReadDword(record + 128);
        pInfo->dwRandDelay = TmeReadDword(record + 132);
        // Negated in 64 bits: the lowest int stays itself instead of overflowing.
        pInfo->nOffsetX = static_cast<int>(-static_cast<long long>(static_cast<int>(TmeReadDword(record + 136))));
        pInfo->nOffsetY = static_cast<int>(TmeReadDword(record + 140));
        m_vInfo.push_back(pInfo);
    }
    std::fclose(pFile);
    return TRUE;
}

const TerrainEffectInfo* CTerrainEffectUnit::GetPending(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetPendingAmount()) return nullptr;
    return m_vInfo[static_cast<size_t>(nIndex)];
}

// Compares the object's address with what the layer holds and does not touch the effect, which may
// be gone already. Without a map or its layer nothing counts as held.
bool CTerrainEffectUnit::IsHeld(const Started& started) {
    CInteractiveLayer* pLayer = m_pMap ? m_pMap->GetInteractiveLayer() : nullptr;
    return pLayer && pLayer->HoldsObj(started.pObj);
}

BOOL CTerrainEffectUnit::Update() {
    if (!m_pMap) return TRUE;
    // Backwards, so that an erase moves only entries already checked.
    for (size_t i = m_vEffect.size(); i-- > 0;) {
        // A copy, not a reference, because the entry may be erased below.
        const Started started = m_vEffect[i];
        if (!IsHeld(started)) {
            m_vEffect.erase(m_vEffect.begin() + static_cast<long>(i));
        } else if (started.pEffect->IsOver()) {
            started.pEffect->Die();
            m_vEffect.erase(m_vEffect.begin() + static_cast<long>(i));
        }
    }
    // Tested before records are started, so a unit whose last record is used up in this call
    // reports its end in a later one, even if that effect could not be made.
    if (m_vInfo.empty() && m_vEffect.empty()) return TRUE;
    // Unsigned subtraction stays right when the timer wraps: a start at 0xFFFFFFF0 and a time of
    // 0x10 give 32 ms.
    const DWORD dwPassed = timeGetTime() - m_dwBeginTime;
    for (size_t i = m_vInfo.size(); i-- > 0;) {
        TerrainEffectInfo* pInfo = m_vInfo[i];
        // Drawn anew at each call, so the start is not fixed beforehand. With a delay of 500 and a
        // random part of 200 the record cannot start before 500 ms, may start at any call after
        // that, and is sure to start from 699 ms on.
        const DWORD dwRand = static_cast<DWORD>(RandomInt(static_cast<int>(pInfo->dwRandDelay), FALSE));
        if (dwPassed < pInfo->dwDelay + dwRand) continue;
        I3DMapEffect* pEffect = m_pMap->AddMapEffect(CMyPos{m_nOriginX + pInfo->nOffsetX, m_nOriginY + pInfo->nOffsetY},
                                                     pInfo->szEffect, 0, 0, 0);
        // The record leaves the list whether or not the effect was made, so a failed one is not
        // tried again. It is deleted only after AddMapEffect has used its name and offsets.
        m_vInfo.erase(m_vInfo.begin() + static_cast<long>(i));
        delete pInfo;
        IF_NOT(NULL != pEffect) continue;
        pEffect->SetFollowRole(m_idFollow);
        m_vEffect.push_back(Started{pEffect, pEffect->GetMapObj()});
        // Each direction step turns by -45 degrees from -135: direction 0 gives -135 degrees
        // (about -2.355 radians), direction 2 gives -225 (about -3.925). With -1 the effect keeps
        // the angle it was made with.
        if (m_nDir != -1) pEffect->SetAngle(static_cast<float>(-135 - 45 * m_nDir) * kTerrainEffectDegree, 0.0f);
    }
    return FALSE;
}

// Only the difference of the two points counts, not where they lie. Effects already started stay
// where they are, as their records are gone.
void CTerrainEffectUnit::OrientOffsets(int nFromX, int nFromY, int nToX, int nToY) {
    const int nDx = nToX - nFromX;
    const int nDy = nToY - nFromY;
    for (TerrainEffectInfo* pInfo : m_vInfo) {
        CMyPos posOffset{pInfo->nOffsetX, pInfo->nOffsetY};
        OrientOffset(nDx, nDy, &posOffset);
        pInfo->nOffsetX = posOffset.x;
        pInfo->nOffsetY = posOffset.y;
    }
}
