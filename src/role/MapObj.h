// The root of everything a map layer holds: ground items, map effects,
// puzzle pieces and roles.
#pragma once

#include "base/StatusSet.h"
#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"

class IRoleView;
class MapLayer;
class CGameMap;

enum {
    MAPOBJ_NONE = 0,
    MAPOBJ_HERO = 6,
    MAPOBJ_PLAYER = 7,
};

class CMapObj {
public:
    CMapObj();
    CMapObj(const CMapObj&) = delete;
    CMapObj& operator=(const CMapObj&) = delete;

    // The operations in the order of the table every map object shares.
    virtual void Release();                             // 0
    virtual void Show(int nParam);                      // 1
    virtual void Process(int nParam);                   // 2
    virtual BOOL IsFocus();                             // 3
    virtual int GetObjType();                           // 4
    virtual void GetCurPos(CMyPos* pPosWorld);          // 5
    virtual void GetPos(CMyPos* pPosCell);              // 6
    virtual void SetPos(int nPosX, int nPosY);          // 7
    virtual void GetBase(CMySize* pSizeBase);           // 8
    virtual void SetBase(int nWidth, int nHeight);      // 9, map objects only
    virtual void SetARGB(DWORD dwARGB);                 // 10
    virtual DWORD GetARGB();                            // 11
    virtual void SetLayer(MapLayer* pLayer);            // 12
    virtual MapLayer* GetLayer();                       // 13
    virtual int MapObjOp14();                           // 14, map objects only
    virtual OBJID GetID();                              // 15
    virtual void MapObjOp16();                          // 16, map objects only
    virtual void MapObjOp17();                          // 17, map objects only
    virtual void SetFlags(int nFlags);                  // 18, map objects only
    virtual int GetFlags();                             // 19, map objects only
    virtual void SetIntValue(int nValue) = 0;           // 20
    virtual int GetIntValue() = 0;                      // 21
    virtual ~CMapObj();                                 // 22
    virtual void Show();                                // 23
    virtual int MapObjOp24();                           // 24, map objects only

    // The map of the owning layer; null without a layer or before the layer
    // joins a map.
    CGameMap* GetLayerMap();

    int m_nObjType;
    DWORD m_dwARGB;
    MapLayer* m_pLayer;
    IRoleView* m_pIRoleView;
    int m_nJumpCount;  // the two jump words
    int m_nJumpBase;
    CStatusSet m_status;
};
