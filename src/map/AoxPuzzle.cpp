/*
 * Loads a terrain description and draws it from a cache of rendered tiles. UpdateTiles works out
 * which tiles are in view, recycles the targets of those that left and has RenderTile paint the
 * new ones. Show calls UpdateTiles by itself just once, so after scrolling or zooming the caller
 * must call it again, or tiles that came into view stay undrawn. Load and Reset leave the cache
 * alone and a cached tile isn't painted again, so new terrain data needs ClearTileCache and then
 * UpdateTiles.
 */
#include "map/AoxPuzzle.h"

#include <cstdint>
#include <cstring>

#include "base/Assert.h"
#include "map/GameMap.h"
#include "map/MapFileRead.h"
#include "map/MapLayer.h"
#include "platform/core/Files.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Puzzle.h"
#include "platform/gfx/TargetBmp.h"

namespace {

constexpr int AOX_SUB = 64;             // a sub-cell's edge in pixels
constexpr int AOX_TEXT_MAX = 1023;      // group texts are cut to this
constexpr long long AOX_MAX_TILES = 1 << 20;
constexpr DWORD AOX_OPAQUE = 0xFFFFFFFF;
// White with zero alpha, not black, so a triangle that runs from opaque to clear changes in alpha
// alone and its texture doesn't darken.
constexpr DWORD AOX_CLEAR = 0x00FFFFFF;
constexpr int AOX_MARGIN = 200;

// Indexed by an edge's byKind, so the order is part of the file format. AoxIsEdgePiece keeps the
// index below 14.
const char* const AOX_EDGE_TITLES[14] = {
    "Up",         "Down",          "Left",          "Right",        "LeftUp2RightDown",
    "RightUp2LeftDown", "MinLeftDown", "MinRightDown", "MinLeftUp", "MinRightUp",
    "FullLeftDown", "FullRightDown", "FullLeftUp", "FullRightUp",
};

bool AoxReadText(FILE* pFile, std::string& strText) {
    WORD usLength = 0;
    if (!MapFileReadValue(pFile, &usLength) || !MapFileHolds(pFile, usLength, 1))
        return false;
    std::string strRead(usLength, '\0');
    if (usLength && !MapFileRead(pFile, &strRead[0], usLength))
        return false;
    // Cuts the text at its first null byte. The full stored length has been read by now, so the
    // file stands at the next field however short the text ends up.
    strRead.resize(strnlen(strRead.c_str(), usLength));
    if (strRead.size() > AOX_TEXT_MAX)
        strRead.resize(AOX_TEXT_MAX);
    strText = strRead;
    return true;
}

// Sub-cell column in the high 16 bits, row in the low ones: (5, 3) gives 0x00050003. A row of
// 65536 or more would carry into the column.
DWORD AoxEdgeKey(int X, int Y) { return (static_cast<DWORD>(X) << 16) + static_cast<DWORD>(Y); }

// An edge entry that hides the sub-cell's other layers (drawn as a piece or not).
bool AoxIsEdgePiece(const AoxPuzzleEdge* p) { return p && p->byGroup != 255 && p->byKind < 14 && p->byFlags == 1; }
// Takes kind 14 too, which has no title: such an entry draws no piece but still suppresses the
// layers.
bool AoxHidesLayers(const AoxPuzzleEdge* p) { return p && p->byGroup != 255 && p->byKind <= 14 && p->byFlags == 1; }
// With byFlags other than 1 the entry is a blended piece, and the flag bits select its opaque
// corners in DrawMiddle.
bool AoxIsMiddle(const AoxPuzzleEdge* p) { return p && p->byGroup != 255 && p->byKind < 14 && p->byFlags != 1; }

}  // namespace

CAoxPuzzle::CAoxPuzzle() {
    m_pPuzzleTriangle = PuzzelTriangleCreate();
    ASSERT(m_pPuzzleTriangle);
}

CAoxPuzzle::~CAoxPuzzle() {
    Reset();
    if (m_pPuzzleTriangle)
        m_pPuzzleTriangle->Release();
    m_pPuzzleTriangle = nullptr;
    ClearTileCache();
}

CGameMap* CAoxPuzzle::GetMap() { return m_pOwner ? m_pOwner->GetMap() : nullptr; }

void CAoxPuzzle::Reset() {
    m_nTileSize = AOX_TILE_SIZE;
    m_nWidth = m_nHeight = 0;
    m_nVersion = AOX_VERSION;
    m_vSetPuzzleUnitData.clear();
    m_vTexGroup.clear();
    m_vEdgeGroup.clear();
    m_mapEdge.clear();
}

bool CAoxPuzzle::ReadGroups(FILE* pFile, std::vector<AoxPuzzleGroup>& vecGroups) {
    int32_t nUnused = 0;
    WORD usCount = 0;
    // 26 bytes is the least a group can take: three empty texts of 2 length bytes each and five
    // 4-byte values.
    if (!MapFileReadValue(pFile, &nUnused) || !MapFileReadValue(pFile, &usCount) ||
        !MapFileHolds(pFile, usCount, 3 * 2 + 5 * 4))
        return false;
    for (int i = 0; i < usCount; ++i) {
        AoxPuzzleGroup group;
        int32_t values[5];
        if (!AoxReadText(pFile, group.strName) || !AoxReadText(pFile, group.strAniFile) ||
            !AoxReadText(pFile, group.strAniTitle) || !MapFileRead(pFile, values, sizeof(values)))
            return false;
        group.nParam0 = values[0];
        group.nParam1 = values[1];
        group.nParam2 = values[2];
        group.nBase = values[3];
        group.nReserved = values[4];
        vecGroups.push_back(std::move(group));
    }
    return true;
}

BOOL CAoxPuzzle::Load(const char* pszFile) {
    Reset();
    if (!pszFile || !*pszFile)
        return FALSE;
    FILE* pFile = platform::OpenFile(pszFile, "rb");
    if (!pFile)
        return FALSE;
    // Every failure after the file is open goes through here, so the file is closed and no
    // half-read terrain stays behind.
    auto fail = [&]() {
        fclose(pFile);
        Reset();
        return FALSE;
    };
    // One byte longer than the 16 read, so the tag is terminated for strcmp even when the file
    // fills all 16.
    char szTag[17] = {};
    DWORD dwVersion = 0;
    int32_t size[2] = {0, 0};
    // The sizes are checked for negatives first and multiplied as long long, so a huge width and
    // height can't overflow past the limit of 1048576 tiles.
    if (!MapFileRead(pFile, szTag, 16) || strcmp(szTag, "ZrTerrain") != 0 || !MapFileReadValue(pFile, &dwVersion) ||
        dwVersion != AOX_VERSION || !MapFileRead(pFile, size, sizeof(size)) || size[0] < 0 || size[1] < 0 ||
        static_cast<long long>(size[0]) * size[1] > AOX_MAX_TILES)
        return fail();
    m_nWidth = size[0];
    m_nHeight = size[1];
    m_vSetPuzzleUnitData.assign(static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight), {});
    if (!ReadGroups(pFile, m_vTexGroup) || !ReadGroups(pFile, m_vEdgeGroup))
        return fail();
    uint32_t uSize = 0;
    if (!MapFileReadValue(pFile, &uSize))
        return fail();
    if (uSize > m_vSetPuzzleUnitData.size()) {
        ASSERT(uSize <= m_vSetPuzzleUnitData.size());
        uSize = static_cast<uint32_t>(m_vSetPuzzleUnitData.size());  // the rest has no tile to go to
    }
    // Tiles are stored row by row, the index being column + row * width. If the file holds fewer
    // records than tiles, the remaining tiles keep an empty layer list.
    for (uint32_t i = 0; i < uSize; ++i) {
        BYTE byLayers = 0;
        // A layer takes 6 bytes in the file, 2 of group and 4 of mask. They are read one by one
        // because the struct in memory may be padded.
        if (!MapFileReadValue(pFile, &byLayers) || !MapFileHolds(pFile, byLayers, 6))
            return fail();
        std::vector<AoxPuzzleLayer>& vecLayers = m_vSetPuzzleUnitData[i];
        for (int n = 0; n < byLayers; ++n) {
            AoxPuzzleLayer layer{0xFFFF, 0};
            if (!MapFileReadValue(pFile, &layer.usGroup) || !MapFileReadValue(pFile, &layer.dwMask))
                return fail();
            vecLayers.push_back(layer);
        }
    }
    uint32_t uEdges = 0;
    if (!MapFileReadValue(pFile, &uEdges) || !MapFileHolds(pFile, uEdges, 8))
        return fail();
    for (uint32_t i = 0; i < uEdges; ++i) {
        DWORD dwKey = 0;
        AoxPuzzleEdge edge{};
        if (!MapFileReadValue(pFile, &dwKey) || !MapFileRead(pFile, &edge, sizeof(edge)))
            return fail();
        // If a key occurs twice, the later entry replaces the earlier one.
        m_mapEdge[dwKey] = edge;
    }
    fclose(pFile);
    return TRUE;
}

// Null means outside the map; a tile without layers gives an empty list instead. The pointer is
// good until the next Load or Reset.
const std::vector<AoxPuzzleLayer>* CAoxPuzzle::GetTileLayers(int nCol, int nRow) const {
    if (nCol < 0 || nRow < 0 || nCol >= m_nWidth || nRow >= m_nHeight)
        return nullptr;
    return &m_vSetPuzzleUnitData[static_cast<size_t>(nCol) + static_cast<size_t>(nRow) * m_nWidth];
}

const AoxPuzzleEdge* CAoxPuzzle::GetEdge(DWORD dwKey) const {
    auto it = m_mapEdge.find(dwKey);
    return it == m_mapEdge.end() ? nullptr : &it->second;
}

const AoxPuzzleGroup* CAoxPuzzle::TexGroup(WORD usGroup) const {
    return usGroup < m_vTexGroup.size() ? &m_vTexGroup[usGroup] : nullptr;
}

const AoxPuzzleGroup* CAoxPuzzle::EdgeGroup(BYTE byGroup) const {
    return byGroup < m_vEdgeGroup.size() ? &m_vEdgeGroup[byGroup] : nullptr;
}

ITargetBmp* CAoxPuzzle::CreateTarget() { return TargetBmpCreate(AOX_TILE_SIZE, AOX_TILE_SIZE); }

platform::data::IDataAni* CAoxPuzzle::QueryGroupAni(const std::string& strFile, const std::string& strTitle) {
    IGameDataSet* pDataSet = GameDataSetQuery();
    return pDataSet ? pDataSet->GetDataAni(strFile.c_str(), strTitle.c_str(), 1, 30000) : nullptr;
}

IMyBitmap* CAoxPuzzle::GroupFrame(const AoxPuzzleGroup* pGroup, const char* pszTitle, int nFrame) {
    if (!pGroup)
        return nullptr;
    platform::data::IDataAni* pAni = QueryGroupAni(pGroup->strAniFile, pszTitle ? pszTitle : pGroup->strAniTitle);
    if (!pAni || pAni->GetFrameAmount() <= 0)
        return nullptr;
    // Wraps the frame number around: frame 5 of a 3-frame animation is frame 2.
    return pAni->GetFrame(nFrame % pAni->GetFrameAmount());
}

int CAoxPuzzle::GetDrawSize() {
    CGameMap* pMap = GetMap();
    // A tile's edge on the screen. Scale 128 is full size and gives 256 pixels; scale 64 gives
    // 128.
    return 2 * (pMap ? pMap->GetScale() : 128);
}

void CAoxPuzzle::CollectVisible(int x, int y, std::vector<TileSpot>& vecSpots) {
    vecSpots.clear();
    CGameMap* pMap = GetMap();
    const int d = GetDrawSize();
    if (!pMap || d <= 0)
        return;
    const CMySize screen = CGameMap::GetScreenSize();
    // The tile at the screen's left edge before scaling. With x = -600 it is column 2, which
    // starts at -600 + 512 = -88; with x = 100 it is column -1, starting at -156.
    const int nFirstCol = -(x / AOX_TILE_SIZE) - (x > 0 ? 1 : 0);
    const int nFirstRow = -(y / AOX_TILE_SIZE) - (y > 0 ? 1 : 0);
    // A generous range to both sides, which the test on the scaled position narrows down. A
    // 1024-pixel width with d = 256 tries columns -7 to 6 around the first one.
    for (int j = -(screen.iHeight / d + 3); j <= screen.iHeight / d + 2; ++j) {
        for (int i = -(screen.iWidth / d + 3); i <= screen.iWidth / d + 2; ++i) {
            const int c = nFirstCol + i, r = nFirstRow + j;
            if (c < 0 || r < 0 || c >= m_nWidth || r >= m_nHeight)
                continue;
            int px = x + AOX_TILE_SIZE * c, py = y + AOX_TILE_SIZE * r;
            pMap->ScaleScreenPos(&px, &py);
            if (px + d >= -AOX_MARGIN && py + d >= -AOX_MARGIN && px < screen.iWidth + AOX_MARGIN &&
                py < screen.iHeight + AOX_MARGIN)
                vecSpots.push_back(TileSpot{c, r, px, py});
        }
    }
}

void CAoxPuzzle::UpdateTiles(int x, int y) {
    if (m_nWidth <= 0 || m_nHeight <= 0 || !GetMap() || CMyBitmap::IfDeviceLost())
        return;
    std::vector<TileSpot> vecSpots;
    CollectVisible(x, y, vecSpots);
    std::map<std::pair<int, int>, bool> mapVisible;
    for (const TileSpot& spot : vecSpots)
        mapVisible[{spot.nCol, spot.nRow}] = true;
    std::vector<ITargetBmp*>& vecFree = m_vecSpare;
    // Tiles that left the view give up their targets before new tiles ask for any, so a scroll
    // that swaps five tiles creates no target.
    for (auto it = m_mapTile.begin(); it != m_mapTile.end();) {
        if (mapVisible.count(it->first)) {
            ++it;
            continue;
        }
        vecFree.push_back(it->second);
        it = m_mapTile.erase(it);
    }
    for (const TileSpot& spot : vecSpots) {
        if (m_mapTile.count({spot.nCol, spot.nRow}))
            continue;
        ITargetBmp* pTarget = nullptr;
        if (!vecFree.empty()) {
            pTarget = vecFree.back();
            vecFree.pop_back();
        } else {
            pTarget = CreateTarget();
        }
        // The tile gets no cache entry, so the next UpdateTiles tries it again. This also keeps
        // null pointers out of the cache and the spare list.
        if (!pTarget)
            continue;
        RenderTile(spot.nCol, spot.nRow, pTarget);
        m_mapTile[{spot.nCol, spot.nRow}] = pTarget;
    }
    // With 12 tiles cached and 20 spares, 8 are released. When nothing is in view, all of them go.
    while (vecFree.size() > m_mapTile.size()) {
        vecFree.back()->Release();
        vecFree.pop_back();
    }
}

void CAoxPuzzle::Show(int x, int y) {
    if (!m_bBuilt) {
        UpdateTiles(x, y);
        m_bBuilt = TRUE;
    }
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    const int d = GetDrawSize();
    const DWORD dwARGB = pMap->GetARGB();
    std::vector<TileSpot> vecSpots;
    // Positions are worked out anew each frame, so cached tiles follow scrolling and zoom without
    // being rendered again.
    CollectVisible(x, y, vecSpots);
    for (const TileSpot& spot : vecSpots) {
        auto it = m_mapTile.find({spot.nCol, spot.nRow});
        if (it != m_mapTile.end() && it->second)
            it->second->Show(spot.x, spot.y, d, d, dwARGB);
    }
}

void CAoxPuzzle::ClearTileCache() {
    for (auto& entry : m_mapTile) {
        if (entry.second)
            entry.second->Release();
    }
    m_mapTile.clear();
    for (ITargetBmp* pTarget : m_vecSpare)
        pTarget->Release();
    m_vecSpare.clear();
}

bool CAoxPuzzle::DrawLayer(const AoxPuzzleLayer& layer, int sx, int sy, int X, int Y, bool bAllOpaque) {
    const AoxPuzzleGroup* pGroup = TexGroup(layer.usGroup);
    // A group index out of range gives no frame either, so pGroup is valid once this check has
    // passed.
    IMyBitmap* pFrame = GroupFrame(pGroup, nullptr, 0);
    if (!pFrame || !m_pPuzzleTriangle)
        return false;
    int w = 0, h = 0;
    pFrame->GetSize(w, h);
    const int tw = w / AOX_SUB, th = h / AOX_SUB;
    if (tw <= 0 || th <= 0)
        return false;  // a texture smaller than a sub-cell has no piece to give
    m_pPuzzleTriangle->SetParam(pGroup->nParam0, pGroup->nParam1, pGroup->nParam2);
    // X and Y count sub-cells over the whole map, so the texture runs on across tile borders. A
    // 256-pixel texture has tw = 4; X = 5 then takes u from 0.25 to 0.5.
    const float u0 = static_cast<float>(X % tw) / tw, v0 = static_cast<float>(Y % th) / th;
    const float u1 = u0 + 1.0f / tw, v1 = v0 + 1.0f / th;
    const int px = AOX_SUB * sx, py = AOX_SUB * sy;
    // The upper left vertex in the 5 x 5 grid. Sub-cell (2, 1) has v = 7 and the corners 7, 8, 12
    // and 13.
    const int v = 5 * sy + sx;
    auto colour = [&](int nVertex) {
        return bAllOpaque || (layer.dwMask >> nVertex & 1) ? AOX_OPAQUE : AOX_CLEAR;
    };
    // The square is split from its upper right to its lower left corner. Both triangles use the
    // same colours at those two corners, so the blend has no seam.
    m_pPuzzleTriangle->SetVertex(0, px, py, colour(v), u0, v0);
    m_pPuzzleTriangle->SetVertex(1, px + AOX_SUB, py, colour(v + 1), u1, v0);
    m_pPuzzleTriangle->SetVertex(2, px, py + AOX_SUB, colour(v + 5), u0, v1);
    m_pPuzzleTriangle->Show(pFrame);
    m_pPuzzleTriangle->SetVertex(0, px + AOX_SUB, py, colour(v + 1), u1, v0);
    m_pPuzzleTriangle->SetVertex(1, px + AOX_SUB, py + AOX_SUB, colour(v + 6), u1, v1);
    m_pPuzzleTriangle->SetVertex(2, px, py + AOX_SUB, colour(v + 5), u0, v1);
    m_pPuzzleTriangle->Show(pFrame);
    return true;
}

void CAoxPuzzle::DrawMiddle(const AoxPuzzleEdge& edge, int sx, int sy) {
    IMyBitmap* pFrame = GroupFrame(EdgeGroup(edge.byGroup), "Middle", edge.byFrame);
    if (!pFrame || !m_pPuzzleTriangle)
        return;
    const int px = AOX_SUB * sx, py = AOX_SUB * sy;
    // Bits 2, 4, 8 and 16 stand for the upper left, upper right, lower left and lower right
    // corners. Flags of 6 make the piece opaque along its top and fade it out downwards.
    auto colour = [&](int nBit) { return (edge.byFlags & nBit) ? AOX_OPAQUE : AOX_CLEAR; };
    m_pPuzzleTriangle->SetVertex(0, px, py, colour(2), 0, 0);
    m_pPuzzleTriangle->SetVertex(1, px + AOX_SUB, py, colour(4), 1, 0);
    m_pPuzzleTriangle->SetVertex(2, px, py + AOX_SUB, colour(8), 0, 1);
    m_pPuzzleTriangle->Show(pFrame);
    m_pPuzzleTriangle->SetVertex(0, px + AOX_SUB, py, colour(4), 1, 0);
    m_pPuzzleTriangle->SetVertex(1, px + AOX_SUB, py + AOX_SUB, colour(16), 1, 1);
    m_pPuzzleTriangle->SetVertex(2, px, py + AOX_SUB, colour(8), 0, 1);
    m_pPuzzleTriangle->Show(pFrame);
}

void CAoxPuzzle::RenderTile(int nCol, int nRow, ITargetBmp* pTarget) {
    const std::vector<AoxPuzzleLayer>* pLayers = GetTileLayers(nCol, nRow);
    if (!pTarget || !pLayers)
        return;
    // First pass: finds the grid vertices that something will cover, so that the target can be
    // made transparent at the others.
    bool bCovered[25] = {};
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            const int v = 5 * sy + sx;
            const int corners[4] = {v, v + 1, v + 5, v + 6};
            for (const AoxPuzzleLayer& layer : *pLayers) {
                // A layer whose texture can't be had draws nothing, so it mustn't count as cover.
                if (!GroupFrame(TexGroup(layer.usGroup), nullptr, 0))
                    continue;
                for (int c : corners) {
                    if (layer.dwMask >> c & 1)
                        bCovered[c] = true;
                }
            }
            if (AoxIsMiddle(GetEdge(AoxEdgeKey(4 * nCol + sx, 4 * nRow + sy)))) {
                for (int c : corners)
                    bCovered[c] = true;
            }
        }
    }
    // An uncovered vertex gets alpha 0, which leaves the tile see-through where no terrain is
    // painted.
    for (int v = 0; v < 25; ++v)
        pTarget->SetGridAlpha(v, bCovered[v] ? 255 : 0);
    if (!pTarget->BeginRender())
        return;
    CMyBitmap::ClearBuffer(0, 1, 0xFFFFFFFF);
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            const int X = 4 * nCol + sx, Y = 4 * nRow + sy;
            const AoxPuzzleEdge* pEdge = GetEdge(AoxEdgeKey(X, Y));
            // The first base layer that really draws ignores its mask and fills the sub-cell. If
            // one has no frame, the next base layer takes over that role.
            bool bFirst = true;
            for (const AoxPuzzleLayer& layer : *pLayers) {
                const AoxPuzzleGroup* pGroup = TexGroup(layer.usGroup);
                if (!pGroup || pGroup->nBase != 1)
                    continue;
                if (DrawLayer(layer, sx, sy, X, Y, bFirst))
                    bFirst = false;
            }
            if (AoxIsEdgePiece(pEdge)) {
                if (IMyBitmap* pFrame = GroupFrame(EdgeGroup(pEdge->byGroup), AOX_EDGE_TITLES[pEdge->byKind],
                                                   pEdge->byFrame))
                    pFrame->ShowEx(AOX_SUB * sx, AOX_SUB * sy, nullptr, AOX_SUB, AOX_SUB, 0, 0, 0);
            }
            // The remaining layers go over the edge piece, so they are left out where the entry
            // hides them.
            if (!AoxHidesLayers(pEdge)) {
                for (const AoxPuzzleLayer& layer : *pLayers) {
                    const AoxPuzzleGroup* pGroup = TexGroup(layer.usGroup);
                    if (pGroup && pGroup->nBase != 1)
                        DrawLayer(layer, sx, sy, X, Y, false);
                }
            }
            // Drawn last so that it blends over everything else in the sub-cell. An entry is never
            // both an edge piece and a middle, as they need different byFlags.
            if (AoxIsMiddle(pEdge))
                DrawMiddle(*pEdge, sx, sy);
        }
    }
    pTarget->EndRender();
}
