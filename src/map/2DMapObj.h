// The base of every map object that is not a role: its cell, colour, layer,
// flags and a small state value. It reaches its map through its layer.
#pragma once

#include "role/MapObj.h"

namespace platform::data {
class IDataAni;
}

// An animation of the game data set for a map object; null without one.
platform::data::IDataAni* QueryMapObjAni(const char* pszFile, const char* pszTitle, int nExigence, DWORD dwLife);

class C2DMapObj : public CMapObj {
public:
    C2DMapObj() = default;

    using CMapObj::Process;
    // The layer deletes the object when *pbOver comes back nonzero.
    virtual void Process(BOOL* pbOver);
    void Process(int /*nParam*/) override {
        BOOL bOver = FALSE;
        Process(&bOver);
    }
    void GetCurPos(CMyPos* pPosWorld) override;
    void GetPos(CMyPos* pPosCell) override;
    void SetPos(int nPosX, int nPosY) override;
    void SetARGB(DWORD dwARGB) override { m_dwARGB = dwARGB; }
    void SetFlags(int nFlags) override { m_dwFlags = static_cast<DWORD>(nFlags); }
    int GetFlags() override { return static_cast<int>(m_dwFlags); }
    void SetIntValue(int /*nValue*/) override {}
    int GetIntValue() override { return 0; }

    virtual int GetOffset(int* pX, int* pY);
    virtual void ApplyState();
    virtual BOOL IsStateApplied();
    virtual BOOL IsActive() { return FALSE; }
    virtual void SetState(int nState) { m_nState = nState; }
    virtual BOOL IsState(int nState) { return m_nState == nState; }
    virtual void SetUserData(DWORD dwData) { m_dwUserData = dwData; }
    virtual CGameMap* GetMap() { return GetLayerMap(); }

    // The world position of the object's cell in *pPosWorld and that
    // pointer back; null without a map.
    CMyPos* GetWorldPos(CMyPos* pPosWorld) { return GetCellWorldPos(pPosWorld) ? pPosWorld : nullptr; }
    // The cell position in *pPosCell and that pointer back.
    CMyPos* GetCellPos(CMyPos* pPosCell) {
        if (pPosCell) *pPosCell = CMyPos{m_nPosX, m_nPosY};
        return pPosCell;
    }

protected:
    bool GetCellWorldPos(CMyPos* pPosWorld);

    DWORD m_dwUserData = 0;
    int m_nState = 0;
    int m_nAppliedState = 0;
    DWORD m_dwFlags = 0;
    int m_nPosX = 0;
    int m_nPosY = 0;
};
