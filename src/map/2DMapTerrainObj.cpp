/*
 * Loads and draws terrain objects, each built from the parts listed in a file of its own. A part
 * has an animation and a footprint of cells with altitudes. Its Process empties the attached list
 * and queues the part, objects inserted after that are kept in drawing order, and Show draws the
 * part, then those objects, and empties the list. The terrain object owns its parts and hands
 * position, colour and layer down to them.
 */
#include "map/2DMapTerrainObj.h"

#include <cstdint>

#include "base/BaseFunc.h"
#include "base/SharedHelpers.h"
#include "map/GameMap.h"
#include "map/MapFileRead.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"

namespace {

constexpr int TERRAIN_PART_MAX_CELLS = 64 * 64;
// The least a part takes up in the file, without its cells: 356 bytes. LoadParts checks the part
// count against it before making any part.
constexpr int TERRAIN_PART_RECORD = 256 + 64 + 9 * 4;

// Types for which Show leaves the object's own colour instead of giving it the map's.
bool TerrainPartKeepsColour(int nType) { return nType == MAP_TERRAIN_PART || nType == 20 || nType == 7; }

}  // namespace

C2DMapTerrainPart::C2DMapTerrainPart() : m_dwAniBegin(timeGetTime()) {
    m_nObjType = MAP_TERRAIN_PART;
    m_dwARGB = 0xFFFFFFFF;  // the layer leaves a part's colour as it is
    SetBase(2, 2);
}

// Throws away the cells set so far, so the size must be fixed before SetCell, and pointers from
// GetCell do not survive the call.
void C2DMapTerrainPart::SetBase(int nWidth, int nHeight) {
    m_sizeBase = CMySize{nWidth > 0 ? nWidth : 1, nHeight > 0 ? nHeight : 1};
    const size_t n = static_cast<size_t>(m_sizeBase.iWidth) * static_cast<size_t>(m_sizeBase.iHeight);
    m_vecCell.assign(n, TerrainPartCell{0, 0, 0});
    m_vecHasCell.assign(n, false);
}

TerrainPartCell* C2DMapTerrainPart::GetCell(int nCol, int nRow) {
    if (nCol < 0 || nRow < 0 || nCol >= m_sizeBase.iWidth || nRow >= m_sizeBase.iHeight)
        return nullptr;
    // Cells lie row by row: with a width of 3, column 2 of row 1 is index 5. A cell that was never
    // set gives null, like one outside the footprint.
    const size_t i = static_cast<size_t>(nRow) * static_cast<size_t>(m_sizeBase.iWidth) + static_cast<size_t>(nCol);
    return i < m_vecHasCell.size() && m_vecHasCell[i] ? &m_vecCell[i] : nullptr;
}

void C2DMapTerrainPart::SetCell(int nCol, int nRow, const TerrainPartCell& cell) {
    if (nCol < 0 || nRow < 0 || nCol >= m_sizeBase.iWidth || nRow >= m_sizeBase.iHeight)
        return;
    const size_t i = static_cast<size_t>(nRow) * static_cast<size_t>(m_sizeBase.iWidth) + static_cast<size_t>(nCol);
    m_vecCell[i] = cell;
    m_vecHasCell[i] = true;
}

BOOL C2DMapTerrainPart::Load(FILE* pFile) {
    int32_t values[9];
    if (!MapFileReadText(pFile, m_szAniFile, sizeof(m_szAniFile)) ||
        !MapFileReadText(pFile, m_szAniTitle, sizeof(m_szAniTitle)) || !MapFileRead(pFile, values, sizeof(values)))
        return FALSE;
    m_nOffsetX = values[0];
    m_nOffsetY = values[1];
    m_dwFrameInterval = static_cast<DWORD>(values[2]);
    const int nWidth = values[3], nHeight = values[4];
    m_nKept1 = values[5];
    m_nCellOffsetX = values[6];
    m_nCellOffsetY = values[7];
    m_nKept2 = values[8];
    // Checked before SetBase allocates. The product is taken in 64 bits because two large ints
    // from the file could overflow; 12 is the size of one cell, three 4-byte integers.
    if (nWidth <= 0 || nHeight <= 0 || static_cast<long long>(nWidth) * nHeight > TERRAIN_PART_MAX_CELLS ||
        !MapFileHolds(pFile, static_cast<long long>(nWidth) * nHeight, 12))
        return FALSE;
    SetBase(nWidth, nHeight);
    for (int row = 0; row < nHeight; ++row) {
        for (int col = 0; col < nWidth; ++col) {
            int32_t cell[3];
            if (!MapFileRead(pFile, cell, sizeof(cell)))
                return FALSE;
            SetCell(col, row,
                    TerrainPartCell{static_cast<WORD>(cell[1]), static_cast<BYTE>(cell[0]), static_cast<SHORT>(cell[2])});
        }
    }
    return TRUE;
}

// The part's own cell is the corner with the highest x and y: at (10, 10) a size of 2 by 3 covers
// x 9 to 10 and y 8 to 10.
BOOL C2DMapTerrainPart::IsInFootprint(CMyPos posCell) {
    return posCell.x <= m_nPosX && posCell.x > m_nPosX - m_sizeBase.iWidth && posCell.y <= m_nPosY &&
           posCell.y > m_nPosY - m_sizeBase.iHeight;
}

// Puts the object before the first entry that must be drawn after it; ties go behind. The list
// does not own its objects.
void C2DMapTerrainPart::InsertAttached(CMapObj* pObj) {
    if (!pObj)
        return;
    CMyPos o{0, 0};
    pObj->GetPos(&o);
    const CMySize os = CGameMap::GetFootprint(pObj);
    for (auto it = m_deqAttached.begin(); it != m_deqAttached.end(); ++it) {
        CMyPos e{0, 0};
        (*it)->GetPos(&e);
        const CMySize es = CGameMap::GetFootprint(*it);
        const bool bDisjointX = o.x - os.iWidth >= e.x || e.x - es.iWidth >= o.x;
        const bool bDisjointY = e.y <= o.y - os.iHeight || o.y <= e.y - es.iHeight;
        bool bBefore = false;
        // Footprints apart on both axes compare by x + y, those apart on x alone by x, the rest by
        // y. A 1 by 1 object at (5, 5) and a 2 by 2 entry at (8, 6) are apart on x alone, so 5 < 8
        // puts the object first.
        if (bDisjointX && bDisjointY)
            bBefore = o.x + o.y < e.x + e.y;
        else if (bDisjointX)
            bBefore = o.x < e.x;
        else
            bBefore = o.y < e.y;
        if (bBefore) {
            m_deqAttached.insert(it, pObj);
            return;
        }
    }
    m_deqAttached.push_back(pObj);
}

void C2DMapTerrainPart::Process(BOOL* /*pbOver*/) {
    CGameMap* pMap = GetMap();
    if (!pMap || !pMap->IsPosInView(CMyPos{m_nPosX, m_nPosY}, 8))
        return;
    // Has to happen before this frame's objects are inserted, or they would be lost.
    m_deqAttached.clear();
    pMap->AddShowObj(this);
}

// The part itself, then what stands on it; the attached list is this frame's.
void C2DMapTerrainPart::Show(int nParam) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    platform::data::IDataAni* pAni = QueryMapObjAni(m_szAniFile, m_szAniTitle, 0, 30000);
    if (pAni && pAni->GetFrameAmount() > 0) {
        const DWORD dwInterval = m_dwFrameInterval ? m_dwFrameInterval : 1;
        m_nFrame = static_cast<int>((timeGetTime() - m_dwAniBegin) / dwInterval %
                                    static_cast<DWORD>(pAni->GetFrameAmount()));
        if (IMyBitmap* pFrame = pAni->GetFrame(m_nFrame)) {
            int wx = 0, wy = 0, x = 0, y = 0;
            pMap->Cell2World(m_nPosX, m_nPosY, &wx, &wy);
            pMap->World2Screen(wx, wy, &x, &y);
            x += m_nOffsetX;
            y += m_nOffsetY;
            pMap->ScaleScreenPos(&x, &y);
            const int s = pMap->GetScale();
            int w = 0, h = 0;
            pFrame->GetSize(w, h);
            pFrame->SetColor(m_dwARGB >> 24, (m_dwARGB >> 16) & 0xFF, (m_dwARGB >> 8) & 0xFF, m_dwARGB & 0xFF);
            pFrame->ShowEx(x, y, nullptr, w * s / 128, h * s / 128, 0, 0, 0);
        }
    }
    for (CMapObj* pObj : m_deqAttached) {
        if (!TerrainPartKeepsColour(pObj->GetObjType()))
            pObj->SetARGB(pMap->GetARGB());
        pObj->Show(nParam);
    }
    m_deqAttached.clear();
}

BOOL C2DMapTerrainPart::IsFocus() {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return FALSE;
    platform::data::IDataAni* pAni = QueryMapObjAni(m_szAniFile, m_szAniTitle, 0, 30000);
    IMyBitmap* pFrame = pAni ? pAni->GetFrame(m_nFrame) : nullptr;
    if (!pFrame)
        return FALSE;
    int mx = 0, my = 0;
    GetMousePos(&mx, &my);
    pMap->UnscaleScreenPos(&mx, &my);
    int wx = 0, wy = 0, x = 0, y = 0;
    pMap->Cell2World(m_nPosX - m_nCellOffsetX, m_nPosY - m_nCellOffsetY, &wx, &wy);
    pMap->World2Screen(wx, wy, &x, &y);
    x += m_nOffsetX;
    y += m_nOffsetY;
    return !pFrame->IsTransparent(mx - x, my - y);
}

BOOL C2DMapTerrainPart::GetAltitudeAt(int nScreenX, int nScreenY, int* pAltitude) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return FALSE;
    for (int j = 0; j < m_sizeBase.iHeight; ++j) {
        for (int i = 0; i < m_sizeBase.iWidth; ++i) {
            const TerrainPartCell* pCell = GetCell(i, j);
            if (!pCell)
                continue;
            int cx = 0, cy = 0;
            // The point is moved down by the cell's altitude and must then land on that very cell:
            // with an altitude of 30, y = 200 is tested as 230. The first match wins, and
            // *pAltitude is left alone when there is none.
            pMap->Screen2CellClamped(nScreenX, nScreenY + pCell->sAltitude, &cx, &cy);
            if (cx == m_nPosX - i && cy == m_nPosY - j) {
                if (pAltitude)
                    *pAltitude = pCell->sAltitude;
                return TRUE;
            }
        }
    }
    return FALSE;
}

C2DMapTerrainObj::~C2DMapTerrainObj() { ReleaseParts(); }

void C2DMapTerrainObj::ReleaseParts() {
    for (C2DMapTerrainPart* pPart : m_vecPart)
        pPart->Release();
    m_vecPart.clear();
}

void C2DMapTerrainObj::Process(BOOL* /*pbOver*/) {
    for (C2DMapTerrainPart* pPart : m_vecPart)
        pPart->Process(0);
}

BOOL C2DMapTerrainObj::IsFocus() {
    for (C2DMapTerrainPart* pPart : m_vecPart) {
        if (pPart->IsFocus())
            return TRUE;
    }
    return FALSE;
}

void C2DMapTerrainObj::SetPos(int nPosX, int nPosY) {
    C2DMapObj::SetPos(nPosX, nPosY);
    for (C2DMapTerrainPart* pPart : m_vecPart) {
        // An object at (100, 50) puts a part with offset (-2, 1) at (98, 51).
        const CMyPos offset = pPart->GetCellOffset();
        pPart->SetPos(nPosX + offset.x, nPosY + offset.y);
    }
}

void C2DMapTerrainObj::SetARGB(DWORD dwARGB) {
    C2DMapObj::SetARGB(dwARGB);
    for (C2DMapTerrainPart* pPart : m_vecPart)
        pPart->SetARGB(dwARGB);
}

void C2DMapTerrainObj::SetLayer(MapLayer* pLayer) {
    C2DMapObj::SetLayer(pLayer);
    for (C2DMapTerrainPart* pPart : m_vecPart)
        pPart->SetLayer(pLayer);
}

BOOL C2DMapTerrainObj::Load(FILE* pFile) {
    char szFile[260];
    int32_t cell[2];
    if (!MapFileReadText(pFile, szFile, sizeof(szFile)) || !MapFileRead(pFile, cell, sizeof(cell)))
        return FALSE;
    C2DMapObj::SetPos(cell[0], cell[1]);
    // The result is not passed on: the map's own record was read in full, so Load succeeds even if
    // the part file fails.
    LoadParts(szFile);
    return TRUE;
}

BOOL C2DMapTerrainObj::LoadParts(const char* pszFile) {
    FILE* pFile = pszFile ? platform::OpenFile(pszFile, "rb") : nullptr;
    if (!pFile)
        return FALSE;
    // The old parts go only once the new file is open, so a name that cannot be opened leaves the
    // object as it was.
    ReleaseParts();
    uint32_t uCount = 0;
    BOOL bRead = MapFileReadValue(pFile, &uCount) && MapFileHolds(pFile, uCount, TERRAIN_PART_RECORD);
    SafeStrCopy(m_szPartFile, sizeof(m_szPartFile), pszFile);
    for (uint32_t i = 0; bRead && i < uCount; ++i) {
        auto* pPart = new C2DMapTerrainPart;
        pPart->SetLayer(GetLayer());
        if (!pPart->Load(pFile)) {
            pPart->Release();
            bRead = FALSE;
            break;
        }
        m_vecPart.push_back(pPart);
    }
    // Runs after a cut-short file too, because the parts read before the break are kept and still
    // need their cells.
    SetPos(m_nPosX, m_nPosY);
    fclose(pFile);
    return bRead;
}

// Takes over the part, which ReleaseParts will release. It gets the layer but no position, so
// SetPos has to follow for its offset to count.
void C2DMapTerrainObj::AddPart(C2DMapTerrainPart* pPart) {
    if (pPart) {
        pPart->SetLayer(GetLayer());
        m_vecPart.push_back(pPart);
    }
}

C2DMapTerrainPart* C2DMapTerrainObj::GetPart(int nIndex) {
    return nIndex >= 0 && nIndex < GetPartCount() ? m_vecPart[static_cast<size_t>(nIndex)] : nullptr;
}
