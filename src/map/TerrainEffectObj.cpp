/*
 * Plays the effect files of one role data record in turn, one unit at a time. CreateNew turns the
 * record's names into paths, and each Process call then loads the unit of the current phase if
 * there is none, steps it and moves on when it ends. The over flag is raised at phase 3. The cell
 * has to be set before the first Process, because a unit takes its origin from it when it is made.
 */
#include "map/TerrainEffectObj.h"

#include <cstdio>
#include <new>

#include "base/Assert.h"
#include "base/DebugLog.h"
#include "map/GameMap.h"
#include "map/TerrainEffectUnit.h"
#include "map/TmeEffect.h"
#include "platform/data/RoleData.h"

namespace {

// The record's name fields hold 64 characters.
constexpr size_t kTerrainEffectObjNameSize = 64;

// A refused name leaves an empty path, which Process takes as a phase without a unit.
void MakeTmePath(char (&szPath)[260], const std::string& strName) {
    const std::string strField = strName.substr(0, kTerrainEffectObjNameSize - 1);
    if (!IsTmeFileName(strField.c_str())) {
        LogMsg("terrain effect name refused: %.63s", strField.c_str());
        szPath[0] = '\0';
        return;
    }
    std::snprintf(szPath, sizeof szPath, "%s%s", TME_FOLDER, strField.c_str());
}

}  // namespace

CTerrainEffectObj::~CTerrainEffectObj() { delete m_pUnit; }

CTerrainEffectObj* CTerrainEffectObj::CreateNew(OBJID idEffect, OBJID idKey) {
    auto* pObj = new (std::nothrow) CTerrainEffectObj;
    ASSERT(pObj);
    if (!pObj) return nullptr;
    if (!pObj->Create(idEffect, idKey)) {
        delete pObj;
        return nullptr;
    }
    return pObj;
}

BOOL CTerrainEffectObj::Create(OBJID idEffect, OBJID idKey) {
    IRoleData* pRoleData = RoleDataQuery();
    const platform::data::CMagicKindInfo* pInfo = pRoleData ? pRoleData->QueryInfo18(idEffect) : nullptr;
    if (!pInfo) return FALSE;
    MakeTmePath(m_szFile0, pInfo->strFile0);
    MakeTmePath(m_szFile1, pInfo->strFile1);
    MakeTmePath(m_szFile2, pInfo->strFile2);
    m_idKey = idKey;
    return TRUE;
}

const char* CTerrainEffectObj::GetFile(int nPhase) const {
    switch (nPhase) {
    case 0: return m_szFile0;
    case 1: return m_szFile1;
    case 2: return m_szFile2;
    default: return nullptr;
    }
}

void CTerrainEffectObj::SetPos(int nPosX, int nPosY) {
    C2DMapObj::SetPos(nPosX, nPosY);
    if (CGameMap* pMap = GetMap()) pMap->Cell2Bg(nPosX, nPosY, &m_nBgX, &m_nBgY);
}

void CTerrainEffectObj::Process(BOOL* pbOver) {
    BOOL bOverLocal = FALSE;
    // Without a caller's flag the result goes to a local one, so the code below can write it
    // freely.
    BOOL& bOver = pbOver ? *pbOver : bOverLocal;
    bOver = FALSE;
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    if (m_nPhase < 3 && !m_pUnit) {
        // A phase whose file gives no unit is passed over at once.
        while (m_nPhase < 3 && !m_pUnit) {
            const char* pszFile = GetFile(m_nPhase);
            m_pUnit = pszFile[0] ? CTerrainEffectUnit::CreateNew(pszFile, pMap) : nullptr;
            if (!m_pUnit) ++m_nPhase;
        }
        // The origin is set once for each unit: a later SetPos counts from the next phase on.
        if (m_pUnit) pMap->Cell2World(m_nPosX, m_nPosY, &m_pUnit->m_nOriginX, &m_pUnit->m_nOriginY);
    }
    // A unit made above gets its first step in the same call. When it ends, the next phase's unit
    // is made by the next call, so the object is not registered for drawing in between.
    if (m_pUnit && m_pUnit->Update()) {
        delete m_pUnit;
        m_pUnit = nullptr;
        ++m_nPhase;
    }
    if (m_nPhase >= 3) {
        bOver = TRUE;
        return;
    }
    if (m_pUnit && pMap->IsPosInView(CMyPos{m_nPosX, m_nPosY}, 2)) pMap->AddShowObj(this);
}

// Phase 2 rather than 3, so the next Process still loads and plays the end file. With the key
// cleared, GetID gives 0 and the former key no longer names this object.
void CTerrainEffectObj::Stop() {
    m_nPhase = 2;
    m_idKey = 0;
    delete m_pUnit;
    m_pUnit = nullptr;
}
