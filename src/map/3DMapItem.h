// A named item on the ground: only the item's name, shown on its cell while
// the mouse is on it or item names are switched on.
#pragma once

#include "map/2DMapObj.h"

class C3DMapItem : public C2DMapObj {
public:
    static constexpr int OBJ_TYPE = 18;

    C3DMapItem(OBJID idItem, DWORD idType, CMyPos posWorld);

    int GetObjType() override { return OBJ_TYPE; }
    OBJID GetID() override { return m_idItem; }
    DWORD GetTypeId() const { return m_idType; }
    // Also takes the background position and the cell from the world position.
    void SetLayer(MapLayer* pLayer) override;
    void GetCurPos(CMyPos* pPosWorld) override;
    using C2DMapObj::Process;
    void Process(BOOL* pbOver) override;
    void Show(int nParam) override;
    BOOL IsFocus() override;
    int GetFrame() const { return m_nFrame; }
    CMyPos GetBgPos() const { return m_posBg; }

private:
    DWORD m_idType;
    OBJID m_idItem;
    CMyPos m_posWorld;
    CMyPos m_posBg{0, 0};
    int m_nFrame = 0;
};
