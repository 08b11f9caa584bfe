/*
 * Builds and draws one square of the battle grid as a stack of slabs, each made from the same
 * vertices. Init copies the mesh and position, then BuildLayers makes the slabs for the held
 * height. Process later moves the slabs of a sunken cell to their final depth, and Show draws
 * those that have a mesh. SetColor only stores four factors for the next Show to pass on.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DGAMEMAP\\3DBattleCell"
#include "map/3DBattleCell.h"

#include <algorithm>
#include <cmath>

#include "base/Assert.h"
#include "platform/scene3d/Simple3DObj.h"

namespace {

constexpr float kBattleCellStep = 40.0f;
constexpr int kBattleCellStepInt = 40;
// The deepest a cell reaches: 32 slabs. A height from the file beyond it
// (or not a number) would make a slab count or an int of no meaning.
constexpr float kBattleCellMaxDepth = kBattleCellStep * 31;

float HeldHeight(float fHeight) {
    if (!std::isfinite(fHeight)) return 0.0f;
    return std::clamp(fHeight, -kBattleCellMaxDepth, kBattleCellMaxDepth);
}

}  // namespace

C3DBattleCell::~C3DBattleCell() { ReleaseLayers(); }

void C3DBattleCell::ReleaseLayers() {
    for (BattleCellLayer& layer : m_vecLayer) {
        if (!layer.m_pBG) continue;
        // An exception from one Release must neither leave the destructor nor keep the other slabs
        // from being released.
        try {
            layer.m_pBG->Release();
        } catch (...) {
        }
        layer.m_pBG = nullptr;
    }
    m_vecLayer.clear();
}

void C3DBattleCell::Init(DWORD idTex, int nVertexAmount, const float* pVertex, const float* pTexCoor, int nPosX,
                         int nPosY, int nExtra, int nTerrain, float fHeight) {
    if (nVertexAmount <= 0) {
        LogAssert("false", 52, MY_SOURCE_FILE);
        return;
    }
    // A refused call has returned by now, so it leaves the old slabs and fields as they were.
    ReleaseLayers();
    m_nPosX = nPosX;
    m_nPosY = nPosY;
    m_nWorldX = nPosX * 80;
    m_nWorldY = nPosY * 80;
    m_nExtra = static_cast<WORD>(nExtra);
    m_nTerrain = static_cast<WORD>(nTerrain);
    m_fHeight = HeldHeight(fHeight);
    m_nVertexAmount = nVertexAmount;
    m_idTex = idTex;
    const size_t n = static_cast<size_t>(nVertexAmount);
    // A null array leaves its vector empty; BuildLayers then makes slabs without a mesh, which
    // Show skips.
    m_vecVertex.assign(pVertex ? pVertex : nullptr, pVertex ? pVertex + n * 3 : nullptr);
    m_vecTexCoor.assign(pTexCoor ? pTexCoor : nullptr, pTexCoor ? pTexCoor + n * 2 : nullptr);
    BuildLayers(m_fHeight);
}

void C3DBattleCell::BuildLayers(float fHeight) {
    fHeight = HeldHeight(fHeight);
    m_fHeight = fHeight;
    m_fCurHeight = 0.0f;
    ReleaseLayers();
    const int d = static_cast<int>(std::fabs(fHeight));
    int nAmount = 0;
    // Heights from 40 up get no slab and those between 0 and 40 one shortened slab. At 0 or below
    // there is one slab for the surface plus one per started 40 units: -100 gives (100 + 39) / 40
    // + 1 = 4.
    if (fHeight >= kBattleCellStep)
        nAmount = 0;
    else if (fHeight > 0.0f)
        nAmount = 1;
    else
        nAmount = (d + kBattleCellStepInt - 1) / kBattleCellStepInt + 1;
    m_vecLayer.resize(static_cast<size_t>(nAmount));
    for (int i = 0; i < nAmount; ++i) {
        BattleCellLayer& layer = m_vecLayer[static_cast<size_t>(i)];
        if (m_idTex != 0 && m_nVertexAmount > 0 && !m_vecVertex.empty() && !m_vecTexCoor.empty()) {
            layer.m_pBG = Simple3DProcedureObjCreate(m_idTex, 0, 1, 5, 6);
            if (layer.m_pBG && !layer.m_pBG->AddProcPhy(m_nVertexAmount / 3, m_vecVertex.data(), m_vecTexCoor.data()))
                LogAssert("m_pCellLayer[i].m_pBG->AddProcPhy( m_nVertexAmount/3, m_pVertex, m_pTexCoor)", 219,
                          MY_SOURCE_FILE);
        }
        if (fHeight > 0.0f && fHeight < kBattleCellStep) {
            layer.fHeight = fHeight;
            layer.fScale = fHeight * 0.025f;
        } else {
            layer.fHeight = -kBattleCellStep * static_cast<float>(i);
            layer.fScale = 1.0f;
        }
        layer.bShow = 1;
    }
    // A raised cell starts at its final height, while a sunken one keeps 0, which lets Process
    // place its slabs once.
    if (fHeight > 0.0f) m_fCurHeight = fHeight;
}

void C3DBattleCell::Process() {
    if (GetLayerAmount() < 2 || !(m_fCurHeight > m_fHeight)) return;
    m_fCurHeight = m_fHeight;
    const int d = static_cast<int>(std::fabs(m_fHeight));
    // At -100, k is 100 / 40 + 2 = 4: slabs 1 and 2 sit at -40 and -80, slab 3 at -100 with scale
    // (100 - 80) * 0.025 = 0.5. At -80, k is again 4 but only three slabs exist, so the second
    // loop bound ends the walk and all keep full scale.
    const int k = d / kBattleCellStepInt + 2;
    for (int i = 1; i < k && i < GetLayerAmount(); ++i) {
        BattleCellLayer& layer = m_vecLayer[static_cast<size_t>(i)];
        layer.bShow = 1;
        if (i == k - 1) {
            layer.fHeight = m_fHeight;
            layer.fScale = static_cast<float>(d - kBattleCellStepInt * (i - 1)) * 0.025f;
        } else {
            layer.fHeight = -kBattleCellStep * static_cast<float>(i);
            layer.fScale = 1.0f;
        }
    }
}

void C3DBattleCell::Show() {
    for (const BattleCellLayer& layer : m_vecLayer) {
        if (!layer.bShow || !layer.m_pBG) continue;
        ISimple3DObj* p = layer.m_pBG;
        p->Slot14(0);
        p->Slot04(m_nWorldX, static_cast<int>(layer.fHeight + 2), 0, 0, 1.0f);
        p->Slot05(static_cast<float>(m_nWorldY));
        p->Slot09(0);
        p->Slot08(0, 300.0f, -300.0f, -1000.0f, 0.8f, 0.1f, 0.1f, 0.1f);
        p->Slot17(1.0f, 1.0f, layer.fScale);
        p->Slot12(m_fA, m_fR, m_fG, m_fB);
        p->Slot02(0, 0, 5, 6);
    }
}

void C3DBattleCell::SetColor(float fA, float fR, float fG, float fB) {
    m_fA = fA;
    m_fR = fR;
    m_fG = fG;
    m_fB = fB;
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
