// The layer the roles and most map objects live in. It owns its map objects
// (not the roles), runs their Process every frame and builds every frame the
// order they are drawn in, so that an object in front of another on the
// diamond grid is drawn after it.
#pragma once

#include <cstdio>
#include <deque>
#include <vector>

#include "map/MapLayer.h"
#include "map/ShowList.h"
#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"

class C2DMapTerrainPart;

struct StepMark {
    int nPosX;  // world pixels
    int nPosY;
    int bUsed;
    int nState;
};

constexpr int MAP_OBJ_TYPES = 22;

class CInteractiveLayer : public MapLayer {
public:
    CInteractiveLayer();
    ~CInteractiveLayer() override;

    void Show(int nViewX, int nViewY) override;
    void Process(int nParam) override;
    int GetType() override { return LAYER_INTERACTIVE; }
    void AddMapObj(CMapObj* pObj) override;
    void DelObj(CMapObj* pObj, BOOL bDelShow) override;
    // Takes a pointer that no longer names a live object out of every list
    // without reading through it.
    void ForgetObj(const CMapObj* pObj);

    // Puts an object into this frame's draw order.
    void AddShowObj(CMapObj* pObj);
    // The terrain part drawn last under the mouse, or null.
    C2DMapTerrainPart* GetFocusPart();
    int GetObjAmount() const { return static_cast<int>(m_deqMapObj.size()); }
    CMapObj* GetObjByIndex(int nIndex);
    // A hidden object stays in the layer but is left out of the draw order.
    void SetObjHidden(CMapObj* pObj, BOOL bHidden);
    BOOL IsObjHidden(const CMapObj* pObj) const;
    // The id of the first ground item at a cell; 0 when none.
    OBJID GetItemIdAt(int nPosX, int nPosY);
    CMapObj* FindObjAt(CMyPos posCell, int nType);
    CMapObj* FindObjById(OBJID id, int nType);
    // The first type-21 object (a timed area) whose own hit test takes the
    // cell, or null.
    CMapObj* FindObjHit(int nX, int nY);
    // Whether the pointer names an object of the layer; it is not read.
    BOOL HoldsObj(const CMapObj* pObj) const;
    void AddStepMark(CMyPos posWorld, int nState);
    // Type 0 with bShow set shows every type again.
    void SetTypeShown(int nType, BOOL bShow);
    BOOL IsTypeShown(int nType);
    void DelAllMapEffects();
    void StopMapEffect(CMapObj* pEffect);
    void DelMapEffect(const char* pszName, const CMyPos* pPos);
    void ClearObjects();
    // The map file's block of interactive objects: a count, then per object
    // its kind and its record. FALSE when the block ends early.
    BOOL LoadObjects(FILE* pFile);

    // This frame's draw lists, for the map's callers.
    const std::vector<CMapObj*>& GetShowList() const { return m_deqShow.Objs(); }
    const std::vector<CMapObj*>& GetShowTopList() const { return m_deqShowTop.Objs(); }
    const std::deque<CMapObj*>& GetShowFirstList() const { return m_deqShowFirst; }
    void ClearShowLists();
    const std::vector<StepMark>& GetStepMarks() const { return m_vecStepMark; }

private:
    void InsertSortedObj(CMapObj* pObj, CShowList& list);
    // Whether a terrain part of the list takes the object onto itself.
    bool AttachToTerrainPart(CMapObj* pObj, const CShowList& list);
    void StampTerrainObj(CMapObj* pObj, bool bStamp);
    void TouchLotuses();
    void RemoveAt(size_t nIndex);

    std::deque<CMapObj*> m_deqShowFirst;
    std::deque<CMapObj*> m_deqMapObj;
    std::vector<const CMapObj*> m_vecHidden;
    CShowList m_deqShow;
    CShowList m_deqShowTop;
    std::vector<StepMark> m_vecStepMark;
    int m_bShowType[MAP_OBJ_TYPES];
};
