#include "map/2DMapTerrainObj.h"

#include "map/GameMap.h"

void C2DMapTerrainPart::SetBase(int nWidth, int nHeight) {
    m_sizeBase = CMySize{nWidth > 0 ? nWidth : 1, nHeight > 0 ? nHeight : 1};
    const size_t n = static_cast<size_t>(m_sizeBase.iWidth) * static_cast<size_t>(m_sizeBase.iHeight);
    m_vecCell.assign(n, TerrainPartCell{0, 0, 0});
    m_vecHasCell.assign(n, false);
}

TerrainPartCell* C2DMapTerrainPart::GetCell(int nCol, int nRow) {
    if (nCol < 0 || nRow < 0 || nCol >= m_sizeBase.iWidth || nRow >= m_sizeBase.iHeight)
        return nullptr;
    const size_t i = static_cast<size_t>(nRow) * static_cast<size_t>(m_sizeBase.iWidth) + static_cast<size_t>(nCol);
    return i < m_vecHasCell.size() && m_vecHasCell[i] ? &m_vecCell[i] : nullptr;
}

void C2DMapTerrainPart::SetCell(int nCol, int nRow, const TerrainPartCell& cell) {
    if (nCol < 0 || nRow < 0 || nCol >= m_sizeBase.iWidth || nRow >= m_sizeBase.iHeight)
        return;
    if (m_vecCell.empty())
        SetBase(m_sizeBase.iWidth, m_sizeBase.iHeight);
    const size_t i = static_cast<size_t>(nRow) * static_cast<size_t>(m_sizeBase.iWidth) + static_cast<size_t>(nCol);
    m_vecCell[i] = cell;
    m_vecHasCell[i] = true;
}

BOOL C2DMapTerrainPart::IsInFootprint(CMyPos posCell) {
    return posCell.x <= m_nPosX && posCell.x > m_nPosX - m_sizeBase.iWidth && posCell.y <= m_nPosY &&
           posCell.y > m_nPosY - m_sizeBase.iHeight;
}

void C2DMapTerrainPart::InsertAttached(CMapObj* pObj) {
    if (pObj)
        m_deqAttached.push_back(pObj);
}

// The part itself, then what stands on it; the attached list is this frame's.
void C2DMapTerrainPart::Show(int nParam) {
    for (CMapObj* pObj : m_deqAttached)
        pObj->Show(nParam);
    m_deqAttached.clear();
}

C2DMapTerrainObj::~C2DMapTerrainObj() {
    for (C2DMapTerrainPart* pPart : m_vecPart)
        pPart->Release();
}

void C2DMapTerrainObj::Process(int /*nParam*/) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    for (C2DMapTerrainPart* pPart : m_vecPart) {
        CMyPos cell{0, 0};
        pPart->GetPos(&cell);
        if (pMap->IsPosInView(cell, 8))
            pMap->AddShowObj(pPart);
    }
}

void C2DMapTerrainObj::AddPart(C2DMapTerrainPart* pPart) {
    if (pPart) {
        pPart->SetLayer(GetLayer());
        m_vecPart.push_back(pPart);
    }
}

C2DMapTerrainPart* C2DMapTerrainObj::GetPart(int nIndex) {
    return nIndex >= 0 && nIndex < GetPartCount() ? m_vecPart[static_cast<size_t>(nIndex)] : nullptr;
}
