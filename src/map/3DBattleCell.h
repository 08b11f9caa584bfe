// One square of the battle map drawn as a column of 3D slabs of one mesh;
// cells of negative height sink below the ground in steps of 40 units.
#pragma once

#include <vector>

#include "platform/core/Types.h"

class ISimple3DObj;

struct BattleCellLayer {
    ISimple3DObj* m_pBG = nullptr;
    float fHeight = 0.0f;
    float fScale = 1.0f;
    BOOL bShow = 1;
};

class C3DBattleCell {
public:
    C3DBattleCell() = default;
    C3DBattleCell(const C3DBattleCell&) = delete;
    C3DBattleCell& operator=(const C3DBattleCell&) = delete;
    virtual ~C3DBattleCell();

    // The mesh (nVertexAmount x 3 floats, nVertexAmount x 2 texture floats)
    // is copied; nVertexAmount <= 0 is refused with a log line.
    void Init(DWORD idTex, int nVertexAmount, const float* pVertex, const float* pTexCoor, int nPosX, int nPosY,
              int nExtra, int nTerrain, float fHeight);
    // Places the deepest slab of a sunken cell once.
    void Process();
    void Show();
    void SetColor(float fA, float fR, float fG, float fB);

    int GetLayerAmount() const { return static_cast<int>(m_vecLayer.size()); }
    const BattleCellLayer* GetLayer(int nIndex) const {
        return nIndex >= 0 && nIndex < GetLayerAmount() ? &m_vecLayer[static_cast<size_t>(nIndex)] : nullptr;
    }
    int GetTerrain() const { return m_nTerrain; }
    void SetTerrain(int nTerrain) { m_nTerrain = static_cast<WORD>(nTerrain); }
    int GetExtra() const { return m_nExtra; }
    float GetHeight() const { return m_fHeight; }
    int GetPosX() const { return m_nPosX; }
    int GetPosY() const { return m_nPosY; }
    int GetWorldX() const { return m_nWorldX; }
    int GetWorldY() const { return m_nWorldY; }
    float GetColorA() const { return m_fA; }
    float GetColorR() const { return m_fR; }
    float GetColorG() const { return m_fG; }
    float GetColorB() const { return m_fB; }
    const std::vector<float>& GetTexCoor() const { return m_vecTexCoor; }

private:
    void BuildLayers(float fHeight);
    void ReleaseLayers();

    std::vector<BattleCellLayer> m_vecLayer;
    int m_nWorldX = 0;
    int m_nWorldY = 0;
    WORD m_nExtra = 0;
    WORD m_nTerrain = 0;
    float m_fHeight = 0.0f;
    int m_nPosX = 0;
    int m_nPosY = 0;
    float m_fA = 1.0f;
    float m_fR = 1.0f;
    float m_fG = 1.0f;
    float m_fB = 1.0f;
    std::vector<float> m_vecVertex;
    std::vector<float> m_vecTexCoor;
    int m_nVertexAmount = 0;
    DWORD m_idTex = 0;
    float m_fCurHeight = 0.0f;
};
