/*
 * Gives map objects their default behaviour: many operations do nothing or answer zero, and
 * derived classes replace the ones they need. The object keeps a plain pointer to its layer,
 * through which it finds its map, and gives up its role view when destroyed. Release deletes the
 * object, so it must come from new and must not be used afterwards.
 */
#include "role/MapObj.h"

#include "map/MapLayer.h"
#include "platform/scene3d/RoleView.h"

CMapObj::CMapObj()
    : m_nObjType(MAPOBJ_NONE),
      m_dwARGB(0),
      m_pLayer(nullptr),
      m_pIRoleView(nullptr),
      m_nJumpCount(0),
      m_nJumpBase(0),
      m_status{{0, 0, 0, 0}} {}

CMapObj::~CMapObj() {
    if (m_pIRoleView)
        m_pIRoleView->Release();
    m_pIRoleView = nullptr;
}

void CMapObj::Release() { delete this; }

void CMapObj::Show(int /*nParam*/) {}

void CMapObj::Process(int /*nParam*/) {}

BOOL CMapObj::IsFocus() { return FALSE; }

int CMapObj::GetObjType() { return m_nObjType; }

// Nothing is written, so the caller's position keeps whatever it held before the call.
void CMapObj::GetCurPos(CMyPos* /*pPosWorld*/) {}

void CMapObj::GetPos(CMyPos* /*pPosCell*/) {}

void CMapObj::SetPos(int /*nPosX*/, int /*nPosY*/) {}

void CMapObj::GetBase(CMySize* pSizeBase) {
    if (pSizeBase)
        *pSizeBase = CMySize{1, 1};
}

void CMapObj::SetBase(int /*nWidth*/, int /*nHeight*/) {}

void CMapObj::SetARGB(DWORD /*dwARGB*/) {}

DWORD CMapObj::GetARGB() { return m_dwARGB; }

void CMapObj::SetLayer(MapLayer* pLayer) { m_pLayer = pLayer; }

MapLayer* CMapObj::GetLayer() { return m_pLayer; }

int CMapObj::MapObjOp14() { return 0; }

OBJID CMapObj::GetID() { return 0; }

void CMapObj::MapObjOp16() {}

void CMapObj::MapObjOp17() {}

void CMapObj::SetFlags(int /*nFlags*/) {}

int CMapObj::GetFlags() { return 0; }

void CMapObj::Show() {}

int CMapObj::MapObjOp24() { return 0; }

CGameMap* CMapObj::GetLayerMap() { return m_pLayer ? m_pLayer->GetMap() : nullptr; }
