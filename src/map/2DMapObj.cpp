/*
 * Supplies the shared defaults of map objects: the position is kept as a cell and turned into a
 * world point through the map when asked for.
 */
#include "map/2DMapObj.h"

#include "map/GameMap.h"
#include "platform/data/GameDataSet.h"

platform::data::IDataAni* QueryMapObjAni(const char* pszFile, const char* pszTitle, int nExigence, DWORD dwLife) {
    IGameDataSet* pDataSet = GameDataSetQuery();
    return pDataSet && pszFile && pszTitle ? pDataSet->GetDataAni(pszFile, pszTitle, nExigence, dwLife) : nullptr;
}

void C2DMapObj::Process(BOOL* /*pbOver*/) {}

bool C2DMapObj::GetCellWorldPos(CMyPos* pPosWorld) {
    CGameMap* pMap = GetMap();
    if (!pMap || !pPosWorld)
        return false;
    pMap->Cell2World(m_nPosX, m_nPosY, &pPosWorld->x, &pPosWorld->y);
    return true;
}

// Without a map *pPosWorld stays as it was; GetWorldPos is the variant that reports this case.
void C2DMapObj::GetCurPos(CMyPos* pPosWorld) { GetCellWorldPos(pPosWorld); }

void C2DMapObj::GetPos(CMyPos* pPosCell) {
    if (pPosCell)
        *pPosCell = CMyPos{m_nPosX, m_nPosY};
}

void C2DMapObj::SetPos(int nPosX, int nPosY) {
    m_nPosX = nPosX;
    m_nPosY = nPosY;
}

int C2DMapObj::GetOffset(int* pX, int* pY) {
    if (pX)
        *pX = 0;
    if (pY)
        *pY = 0;
    return 0;
}

void C2DMapObj::ApplyState() {
    if (m_nAppliedState != m_nState)
        m_nAppliedState = m_nState;
}

// State 0 never counts as applied, even though both values start out equal at 0.
BOOL C2DMapObj::IsStateApplied() { return m_nState != 0 && m_nState == m_nAppliedState; }
