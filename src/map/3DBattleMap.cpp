/*
 * Loads a battle stage from its text file, holds the grid of cells and the objects on it, and runs
 * and draws them. Create resets the map, parses the file through Load and ReadLine into plain
 * records, then makes the background models and the cells from those records. After that, Process
 * advances the camera, cells and objects, and Show draws backgrounds, cells and the show list in
 * that order. Cell coordinates count from the middle of the grid, so they run negative too.
 * Objects live in m_deqMapObj; m_deqShow names the ones to draw and is emptied by each Process.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DGAMEMAP\\3DBattleMap"
#include "map/3DBattleMap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <strings.h>

#include "base/Assert.h"
#include "base/CrashGuard.h"
#include "base/DebugLog.h"
#include "map/3DBattleCell.h"
#include "map/3DBattleMapEffect.h"
#include "platform/core/Files.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/Simple3DObj.h"

namespace {

enum BattleSection {
    SECTION_NONE,
    SECTION_MAP,
    SECTION_CELL,
    SECTION_BG,
    SECTION_EFFECT,
    SECTION_SURFACE,
    SECTION_CELLINFO,
    SECTION_CELLTX,
};

constexpr int kBattleCellSize = 80;
constexpr int kBattleLineLength = 1024;
// A stage holds a few hundred cells and a mesh of a few dozen vertices; files
// asking for more are refused, so a bad file cannot take the memory.
constexpr int kBattleMaxSide = 101;
constexpr size_t kBattleMaxVertices = 256;
constexpr size_t kBattleMaxEffects = 1024;

C3DBattleMap* g_pBattleMap = nullptr;

// Both coordinates are cut to 16 bits, so a negative x cannot spill into the half that holds y:
// (-1, 2) gives 0x0002FFFF.
DWORD CellKey(int x, int y) {
    return (static_cast<DWORD>(static_cast<WORD>(y)) << 16) | (static_cast<DWORD>(x) & 0xFFFF);
}

void ReleaseQuietly(CMapObj* pObj) {
    try {
        pObj->Release();
    } catch (...) {
    }
}

}  // namespace

// These statics are touched by neither Reset nor ClearFile, so a stage file without a CellTx
// section is built with the four floats read before it.
DWORD C3DBattleMap::s_idCellTex = 0;
float C3DBattleMap::s_fCellTxA = 0.0f;
float C3DBattleMap::s_fCellTxB = 0.0f;
float C3DBattleMap::s_fCellTxC = 0.0f;
float C3DBattleMap::s_fCellTxD = 0.0f;

// Made on first use, and null when memory for it runs out. The destructor clears the pointer, so
// the next call after a Release builds a fresh map.
C3DBattleMap* GetBattleMap() {
    if (!g_pBattleMap) g_pBattleMap = new (std::nothrow) C3DBattleMap;
    return g_pBattleMap;
}

BOOL IsBattleMapOn() {
    IRoleDataEx* pData = RoleDataQueryEx();
    return pData && pData->QueryInfo94() != 0;
}

C3DBattleMap::C3DBattleMap() { Reset(); }

C3DBattleMap::~C3DBattleMap() {
    Reset();
    if (g_pBattleMap == this) g_pBattleMap = nullptr;
}

int C3DBattleMap::Release() {
    delete this;
    return 0;
}

void C3DBattleMap::ReleaseBgObjs() {
    for (ISimple3DObj* pObj : m_vecBgObj)
        if (pObj) pObj->Release();
    m_vecBgObj.clear();
}

void C3DBattleMap::Reset() {
    ResetCamera();
    m_nCellWidth = m_nCellHeight = m_nHalfWidth = m_nHalfHeight = 0;
    // The list is emptied before the releases, so an object that calls back into the map while it
    // goes cannot disturb this loop.
    std::deque<CMapObj*> deqObj;
    deqObj.swap(m_deqMapObj);
    for (CMapObj* pObj : deqObj) {
        if (!pObj) {
            LogIfNot("pObj", MY_SOURCE_FILE, 206);
            continue;
        }
        const int nType = pObj->GetObjType();
        // Objects of type 0, the hero and players leave the list here but are not released.
        if (nType != 0 && nType != MAPOBJ_HERO && nType != MAPOBJ_PLAYER) ReleaseQuietly(pObj);
    }
    m_deqShow.clear();
    m_infoDefaultCell = BattleCellInfo{};
    for (C3DBattleCell* pCell : m_vecCell) delete pCell;
    m_vecCell.clear();
    ReleaseBgObjs();
    m_vecBgId.clear();
    m_nViewWidth = CMyBitmap::GetScreenWidth() * 2;
    m_nViewHeight = CMyBitmap::GetScreenHeight() * 2;
}

void C3DBattleMap::Destroy() { Reset(); }

BOOL C3DBattleMap::Create(OBJID idBattle) {
    // The reset has to come before Load, because Load already adds effects to the object list and
    // a later reset would release them.
    Destroy();
    LoadCameraRecord();
    char szPath[64];
    std::snprintf(szPath, sizeof szPath, "map\\battle\\%u.BMap", static_cast<unsigned>(idBattle));
    if (!Load(szPath)) {
        // When the battle's own file does not open or is refused, stage 0 takes its place; Create
        // fails only if that does not load either.
        std::snprintf(szPath, sizeof szPath, "map\\battle\\%d.BMap", 0);
        if (!Load(szPath)) return FALSE;
    }
    ReleaseBgObjs();
    for (DWORD idModel : m_vecBgId) m_vecBgObj.push_back(Simple3DObjCreate(idModel));
    BuildCells();
    return TRUE;
}

void C3DBattleMap::ClearFile() {
    m_infoDefaultCell = BattleCellInfo{};
    m_vecSurfaceInfo.clear();
    m_vecCellInfo.clear();
    m_mapCellInfo.clear();
    ReleaseBgObjs();
    m_vecBgId.clear();
}

BOOL C3DBattleMap::SetCellSize(int nWidth, int nHeight) {
    // Odd sides give the grid a middle cell: a width of 11 leaves 5 on either side, so x runs from
    // -5 to 5. The sign still needs its own test, since -3 % 2 is -1 and not 0.
    if (nWidth % 2 == 0 || nHeight % 2 == 0 || nWidth <= 0 || nHeight <= 0) return FALSE;
    m_nCellWidth = nWidth;
    m_nCellHeight = nHeight;
    m_nHalfWidth = nWidth / 2;
    m_nHalfHeight = nHeight / 2;
    return TRUE;
}

BOOL C3DBattleMap::Load(const char* pszPath) {
    ClearFile();
    if (!pszPath) return FALSE;
    FILE* pFile = platform::OpenConfigFile(pszPath, "rb");
    if (!pFile) return FALSE;
    static const struct {
        const char* pszName;
        int nSection;
    } kSections[] = {{"Map", SECTION_MAP},         {"Cell", SECTION_CELL},
                     {"Bg", SECTION_BG},           {"Effect", SECTION_EFFECT},
                     {"CellSurfaceInfo", SECTION_SURFACE}, {"CellInfo", SECTION_CELLINFO},
                     {"CellTx", SECTION_CELLTX}};
    int nSection = SECTION_NONE;
    char szLine[kBattleLineLength];
    BOOL bResult = TRUE;
    while (std::fgets(szLine, sizeof szLine, pFile)) {
        const char c = szLine[0];
        if (c == '\0' || c == '\n' || c == '\r' || c == '/' || c == ';') continue;
        if (c == '[') {
            char* pEnd = std::strchr(szLine, ']');
            if (!pEnd) continue;
            *pEnd = '\0';
            bool bKnown = false;
            // Names match without regard to case. An unknown name leaves the section as it was,
            // and its line goes on to ReadLine as data.
            for (const auto& s : kSections) {
                if (strcasecmp(szLine + 1, s.pszName) == 0) {
                    nSection = s.nSection;
                    bKnown = true;
                    break;
                }
            }
            if (bKnown) continue;
        }
        // Only a bad Map line makes ReadLine return false; in other sections a line it cannot use
        // is passed over and loading goes on.
        if (!ReadLine(nSection, szLine)) {
            bResult = FALSE;
            break;
        }
    }
    std::fclose(pFile);
    return bResult;
}

bool C3DBattleMap::ReadLine(int nSection, const char* pszLine) {
    switch (nSection) {
    case SECTION_MAP: {
        int nTex = 0, nWidth = 11, nHeight = 15, nUnused1 = 0, nUnused2 = 0;
        float fHeight = 0.0f;
        // All six values must be present, even though the last two are dropped. The Map section
        // has to precede Cell, whose lines are checked against the half sizes set here.
        if (std::sscanf(pszLine, "%d %f %d %d %d %d", &nTex, &fHeight, &nWidth, &nHeight, &nUnused1, &nUnused2) != 6) {
            LogAssert("false", 1362, MY_SOURCE_FILE);
            return false;
        }
        s_idCellTex = static_cast<DWORD>(nTex);
        m_infoDefaultCell.fHeight = fHeight;
        if (nWidth > kBattleMaxSide || nHeight > kBattleMaxSide || !SetCellSize(nWidth, nHeight)) {
            LogAssert("false", 1368, MY_SOURCE_FILE);
            return false;
        }
        return true;
    }
    case SECTION_CELL: {
        int x = 0, y = 0, nExtra = 0, nTerrain = 0;
        float fHeight = 0.0f;
        if (std::sscanf(pszLine, "%d %d %f %d %d", &x, &y, &fHeight, &nExtra, &nTerrain) != 5) return true;
        if (std::abs(x) > m_nHalfWidth || std::abs(y) > m_nHalfHeight) {
            LogAssert("false", 1381, MY_SOURCE_FILE);
            return true;
        }
        BattleCellInfo info;
        info.nExtra = static_cast<WORD>(nExtra);
        info.nTerrain = static_cast<WORD>(nTerrain);
        info.fHeight = fHeight;
        // A second line for the same cell replaces the first.
        m_mapCellInfo[CellKey(x, y)] = info;
        return true;
    }
    case SECTION_BG: {
        // Each Bg line replaces the ids of the one before. Doubled spaces and text without a
        // number come out as id 0 and are dropped, so "12  7" yields 12 and 7.
        m_vecBgId.clear();
        const char* p = pszLine;
        while (true) {
            const char* pSpace = std::strchr(p, ' ');
            const std::string strPiece(p, pSpace ? static_cast<size_t>(pSpace - p) : std::strlen(p));
            const unsigned long ulId = std::strtoul(strPiece.c_str(), nullptr, 10);
            if (ulId != 0 && m_vecBgId.size() < kBattleMaxEffects) m_vecBgId.push_back(static_cast<DWORD>(ulId));
            if (!pSpace) break;
            p = pSpace + 1;
        }
        return true;
    }
    case SECTION_EFFECT: {
        int x = 0, y = 0;
        char szName[64] = "";
        if (std::sscanf(pszLine, "%d %d %63s", &x, &y, szName) != 3) return true;
        // The limit counts all objects on the map, not just effects. The position is in world
        // units, unlike that of a Cell line.
        if (m_deqMapObj.size() >= kBattleMaxEffects) return true;
        AddEffect(CMyPos{x, y}, szName, TRUE, -1);
        return true;
    }
    case SECTION_SURFACE:
    case SECTION_CELLINFO: {
        BattleVertexInfo v{};
        if (std::sscanf(pszLine, "%f %f %f %f %f", &v.fX, &v.fY, &v.fZ, &v.fU, &v.fV) != 5) return true;
        // One limit covers both lists together, since BuildCells joins them into a single mesh.
        if (m_vecSurfaceInfo.size() + m_vecCellInfo.size() >= kBattleMaxVertices) return true;
        (nSection == SECTION_SURFACE ? m_vecSurfaceInfo : m_vecCellInfo).push_back(v);
        return true;
    }
    case SECTION_CELLTX: {
        unsigned int uTex = s_idCellTex;
        float a = s_fCellTxA, b = s_fCellTxB, c = s_fCellTxC, d = s_fCellTxD;
        // Fields missing at the end keep their former values: "5 0.25" changes the texture and the
        // first float only. The texture id also replaces the one from an earlier Map line.
        const int n = std::sscanf(pszLine, "%u %f %f %f %f", &uTex, &a, &b, &c, &d);
        if (n >= 1) s_idCellTex = uTex;
        if (n >= 2) s_fCellTxA = a;
        if (n >= 3) s_fCellTxB = b;
        if (n >= 4) s_fCellTxC = c;
        if (n >= 5) s_fCellTxD = d;
        return true;
    }
    default: return true;
    }
}

C3DBattleCell* C3DBattleMap::GetBattleCell(int nX, int nY) {
    if (m_vecCell.empty() || std::abs(nX) > m_nHalfWidth || std::abs(nY) > m_nHalfHeight) return nullptr;
    // Cells are stored row by row along y: in an 11 by 15 grid, cell (0, 0) is 7 * 11 + 5 = 82.
    // The test against the vector's size covers a grid size that has been set while the cells
    // still have the old one.
    const size_t nIndex = static_cast<size_t>((nY + m_nHalfHeight) * m_nCellWidth + (nX + m_nHalfWidth));
    return nIndex < m_vecCell.size() ? m_vecCell[nIndex] : nullptr;
}

// Cells without a line of their own share the default record, which carries the height from the
// Map line. The reference is for use at once, as ClearFile empties the table behind it.
const BattleCellInfo& C3DBattleMap::GetCellInfo(int nX, int nY) const {
    const auto it = m_mapCellInfo.find(CellKey(nX, nY));
    return it == m_mapCellInfo.end() ? m_infoDefaultCell : it->second;
}

void C3DBattleMap::BuildCells() {
    const int nAmount = m_nCellWidth * m_nCellHeight;
    if (nAmount <= 0) return;
    for (C3DBattleCell* pCell : m_vecCell) delete pCell;
    m_vecCell.assign(static_cast<size_t>(nAmount), nullptr);
    for (C3DBattleCell*& pCell : m_vecCell) pCell = new C3DBattleCell;
    const size_t nSurface = m_vecSurfaceInfo.size();
    const int N = static_cast<int>(nSurface + m_vecCellInfo.size());
    std::vector<float> vecVertex;
    // Surface vertices come first and CellInfo vertices after them; the texture array must keep
    // the same order, which is why the CellInfo part is written from nSurface on.
    for (const BattleVertexInfo& v : m_vecSurfaceInfo) vecVertex.insert(vecVertex.end(), {v.fX, v.fY, v.fZ});
    for (const BattleVertexInfo& v : m_vecCellInfo) vecVertex.insert(vecVertex.end(), {v.fX, v.fY, v.fZ});
    std::vector<float> vecTex(static_cast<size_t>(N) * 2, 0.0f);
    // This part is the same for all cells, so it is filled once, with the second coordinate
    // flipped to 1 - fV.
    for (size_t i = 0; i < m_vecCellInfo.size(); ++i) {
        vecTex[(nSurface + i) * 2] = m_vecCellInfo[i].fU;
        vecTex[(nSurface + i) * 2 + 1] = 1.0f - m_vecCellInfo[i].fV;
    }
    const double tA = s_fCellTxA, tB = s_fCellTxB, tC = s_fCellTxC, tD = s_fCellTxD;
    const double W = m_nCellWidth, H = m_nCellHeight;
    size_t nIndex = 0;
    for (int y = -m_nHalfHeight; y <= m_nHalfHeight; ++y) {
        for (int x = -m_nHalfWidth; x <= m_nHalfWidth; ++x, ++nIndex) {
            const BattleCellInfo& r = GetCellInfo(x, y);
            for (size_t i = 0; i < nSurface; ++i) {
                const BattleVertexInfo& v = m_vecSurfaceInfo[i];
                // For surface vertices fU and fV are offsets within the cell, and one picture is
                // stretched over the whole grid. With 15 rows, y = -7 and fU = 0 give tB, while y
                // = 7 and fU = 1 give 15 / 15 of the way, which is tA. Along x the other
                // coordinate runs from 1 - tD to 1 - tC in the same way. The array is overwritten
                // for each cell, which works because Init copies it.
                vecTex[i * 2] = static_cast<float>(tB + (tA - tB) / H * (m_nHalfHeight + v.fU + y));
                vecTex[i * 2 + 1] = static_cast<float>(1.0 - tD + (tD - tC) / W * (m_nHalfWidth + v.fV + x));
            }
            // A grid without a mesh builds cells without slabs.
            if (N > 0)
                m_vecCell[nIndex]->Init(s_idCellTex, N, vecVertex.data(), vecTex.data(), x, y, r.nExtra, r.nTerrain,
                                        r.fHeight);
        }
    }
}

void C3DBattleMap::GetMapSize(int* pWidth, int* pHeight) const {
    if (pWidth) *pWidth = m_nCellWidth;
    if (pHeight) *pHeight = m_nCellHeight;
}

// A cell off the grid reads as 0, just like a cell whose terrain is 0.
int C3DBattleMap::GetTerrainAt(CMyPos posCell) const {
    C3DBattleCell* pCell = const_cast<C3DBattleMap*>(this)->GetBattleCell(posCell.x, posCell.y);
    return pCell ? pCell->GetTerrain() : 0;
}

// Changes the built cell but not the file's record, so another BuildCells brings the file's
// terrain back.
void C3DBattleMap::SetTerrainAt(CMyPos posCell, int nTerrain) {
    if (C3DBattleCell* pCell = GetBattleCell(posCell.x, posCell.y)) pCell->SetTerrain(nTerrain);
}

void C3DBattleMap::World2Cell(int nWorldX, int nWorldY, int* pCellX, int* pCellY) const {
    // The factor is 1 / 80 and the cast cuts toward zero: 120 gives 1, -100 gives -1, and
    // everything from -79 to 79 gives 0.
    if (pCellX) *pCellX = static_cast<int>(nWorldX * 0.0125);
    if (pCellY) *pCellY = static_cast<int>(nWorldY * 0.0125);
}

void C3DBattleMap::Cell2World(int nCellX, int nCellY, int* pWorldX, int* pWorldY) const {
    if (pWorldX) *pWorldX = nCellX * kBattleCellSize;
    if (pWorldY) *pWorldY = nCellY * kBattleCellSize;
}

void C3DBattleMap::World2Screen(int nWorldX, int nWorldY, int* pScreenX, int* pScreenY) const {
    const CMyPos pos = CMyBitmap::WorldToScreen(static_cast<float>(nWorldX), static_cast<float>(nWorldY), 0.0f);
    if (pScreenX) *pScreenX = pos.x;
    if (pScreenY) *pScreenY = pos.y;
}

void C3DBattleMap::Cell2Screen(int nCellX, int nCellY, int* pScreenX, int* pScreenY) const {
    int wx = 0, wy = 0;
    Cell2World(nCellX, nCellY, &wx, &wy);
    World2Screen(wx, wy, pScreenX, pScreenY);
}

void C3DBattleMap::Screen2World(int nScreenX, int nScreenY, int* pWorldX, int* pWorldY) const {
    const D3DXVECTOR3 v = CMyBitmap::ScreenToWorld(nScreenX, nScreenY);
    if (pWorldX) *pWorldX = static_cast<int>(v.x);
    if (pWorldY) *pWorldY = static_cast<int>(v.y);
}

// The result is not held to the grid, so it can name a cell for which GetBattleCell returns null.
void C3DBattleMap::Screen2CellClamped(int nScreenX, int nScreenY, int* pCellX, int* pCellY) const {
    int wx = 0, wy = 0;
    Screen2World(nScreenX, nScreenY, &wx, &wy);
    World2Cell(wx, wy, pCellX, pCellY);
}

// Takes a world position, from which the map object also gets its cell. The lists hold the map
// object, while the caller receives the effect part inside it, or null when there is no name or
// the effect cannot be made.
I3DMapEffect* C3DBattleMap::AddEffect(CMyPos posWorld, const char* pszName, BOOL bDelWhenOver, int nDir) {
    if (!pszName) return nullptr;
    C3DBattleMapEffect* pEffect = C3DBattleMapEffect::CreateNew(this, posWorld, pszName, bDelWhenOver, FALSE, FALSE);
    if (!pEffect) return nullptr;
    AddInteractiveObj(pEffect);
    int cx = 0, cy = 0;
    World2Cell(posWorld.x, posWorld.y, &cx, &cy);
    pEffect->SetPos(cx, cy);
    pEffect->GetEffectPart()->SetDir(nDir);
    return pEffect->GetEffectPart();
}

void C3DBattleMap::AddInteractiveObj(CMapObj* pObj) {
    if (pObj) m_deqMapObj.push_back(pObj);
}

// An entry lasts until the next Process empties the list, so an object has to be added again for
// each frame it should be drawn in.
void C3DBattleMap::AddShowObj(CMapObj* pObj) { m_deqShow.push_back(pObj); }

// Unlinks the object without releasing it, so it stays alive for the caller; DelObj is the one
// that also releases.
void C3DBattleMap::DelInteractiveObj(CMapObj* pObj) {
    for (auto it = m_deqMapObj.begin(); it != m_deqMapObj.end(); ++it) {
        if (!*it) {
            LogIfNot("pObj", MY_SOURCE_FILE, 162);
            continue;
        }
        if (*it != pObj) continue;
        const auto itShow = std::find(m_deqShow.begin(), m_deqShow.end(), pObj);
        if (itShow != m_deqShow.end()) m_deqShow.erase(itShow);
        m_deqMapObj.erase(it);
        return;
    }
}

void C3DBattleMap::DelObj(CMapObj* pObj) {
    const auto it = std::find(m_deqMapObj.rbegin(), m_deqMapObj.rend(), pObj);
    if (it == m_deqMapObj.rend()) return;
    // The base of a reverse iterator points one past its element, so it is advanced by one before
    // the conversion to erase the object found.
    m_deqMapObj.erase(std::next(it).base());
    // The show list must lose the pointer before the release, or a following Show could draw an
    // object that is gone.
    m_deqShow.erase(std::remove(m_deqShow.begin(), m_deqShow.end(), pObj), m_deqShow.end());
    const int nType = pObj->GetObjType();
    if (nType != MAPOBJ_HERO && nType != MAPOBJ_PLAYER) ReleaseQuietly(pObj);
}

void C3DBattleMap::DelMapEffect(const char* pszName, const CMyPos* pPos) {
    // Walking from the back keeps the indices still to come valid when an entry is erased. Without
    // a position all effects of that name go; with one, only those whose part reports exactly that
    // position.
    for (size_t i = m_deqMapObj.size(); i-- > 0;) {
        CMapObj* pObj = m_deqMapObj[i];
        if (!pObj || pObj->GetObjType() != C3DBattleMapEffect::OBJ_TYPE) continue;
        auto* pEffect = dynamic_cast<C3DBattleMapEffect*>(pObj);
        if (!pEffect || !pEffect->IsName(pszName)) continue;
        if (pPos) {
            CMyPos posEffect{0, 0};
            pEffect->GetEffectPart()->GetPos(&posEffect);
            if (posEffect.x != pPos->x || posEffect.y != pPos->y) continue;
        }
        m_deqShow.erase(std::remove(m_deqShow.begin(), m_deqShow.end(), pObj), m_deqShow.end());
        ReleaseQuietly(pObj);
        m_deqMapObj.erase(m_deqMapObj.begin() + static_cast<long>(i));
    }
}

void C3DBattleMap::SetCellColor(int nX, int nY, DWORD dwARGB) {
    C3DBattleCell* pCell = GetBattleCell(nX, nY);
    if (!pCell) return;
    if (dwARGB == 0) {
        pCell->SetColor(0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    // The factor is 1 / 255, and the bytes run alpha, red, green, blue from the top: 0x80FF0000
    // gives about 0.5, 1, 0, 0.
    constexpr float k = 0.003921569f;
    pCell->SetColor((dwARGB >> 24) * k, ((dwARGB >> 16) & 0xFF) * k, ((dwARGB >> 8) & 0xFF) * k, (dwARGB & 0xFF) * k);
}

void C3DBattleMap::AddCellMark(const int* pCell, const int* pSize, const DWORD* pColor) {
    if (!pCell || !pSize || !pColor || pSize[0] <= 0) return;
    // The block is centred on the cell: a side of 3 covers offsets -1 to 1, and a side of 4 covers
    // -1 to 2, the extra cell lying on the positive side. Cells off the grid are ignored by
    // SetCellColor.
    for (int i = 0; i < pSize[0]; ++i)
        for (int j = 0; j < pSize[1]; ++j)
            SetCellColor(pCell[0] + i - (pSize[0] - 1) / 2, pCell[1] + j - (pSize[1] - 1) / 2, *pColor);
}

void C3DBattleMap::Process(int /*nParam*/) {
    DEBUG_TRY
    ++m_nFrame;
    UpdateCamera();
    BuildCamera();
    for (C3DBattleCell* pCell : m_vecCell) pCell->Process();
    // Emptied before the objects run, so anything AddShowObj adds during their Process is still
    // there for Show.
    m_deqShow.clear();
    for (size_t i = m_deqMapObj.size(); i-- > 0;) {
        // Running an object may remove several entries at once, so the index is tested again: if
        // the list shrinks from 6 to 3 while entry 5 runs, 4 and 3 are passed over.
        if (i >= m_deqMapObj.size()) continue;
        CMapObj* pObj = m_deqMapObj[i];
        if (!pObj) continue;
        const int nType = pObj->GetObjType();
        if (nType == 1) continue;
        // Objects of these types report through bOver that they have finished, and DelObj then
        // unlinks and releases them. The others get the plain Process and are not removed by this
        // loop.
        if (nType == 10 || nType == 17 || nType == 19) {
            BOOL bOver = FALSE;
            if (auto* p2D = dynamic_cast<C2DMapObj*>(pObj)) p2D->Process(&bOver);
            if (bOver) DelObj(pObj);
        } else {
            pObj->Process(0);
        }
    }
    DEBUG_CATCH("C3DBattleMap::Process")
}

int C3DBattleMap::Show(BOOL /*bShowItemName*/) {
    if (!m_vecBgObj.empty()) {
        IRoleDataEx* pData = RoleDataQueryEx();
        const platform::data::CBattleInfo* pInfo = pData ? pData->QueryInfo80(m_idBattleDoc) : nullptr;
        // Without role data or a record for this battle the backgrounds stand at height 0.
        const int h = pInfo ? pInfo->nHeight : 0;
        for (ISimple3DObj* pBg : m_vecBgObj) {
            if (!pBg) continue;
            pBg->Slot14(m_nFrame);
            pBg->Slot04(0, h, 0, 0, 1.0f);
            pBg->Slot05(0.0f);
            pBg->Slot09(0);
            pBg->Slot08(0, 300.0f, -300.0f, -1000.0f, 0.8f, 0.1f, 0.1f, 0.1f);
            pBg->Slot02(0, 0, 5, 6);
        }
    }
    for (C3DBattleCell* pCell : m_vecCell) pCell->Show();
    for (CMapObj* pObj : m_deqShow) {
        if (!pObj) continue;
        try {
            pObj->SetARGB(GetARGB());
            pObj->Show(0);
        } catch (const platform::ExitCalled&) {
            throw;
        } catch (...) {
            CMyPos posWorld{0, 0}, posCell{0, 0};
            pObj->GetCurPos(&posWorld);
            pObj->GetPos(&posCell);
            LogMsg("CATCH(...): *** %s,%d,type=%u,map=%d,IsTop=%d,world=%d,%d,cell=%d,%d C3DBattleMap::Show crash!",
                   MY_SOURCE_FILE, 847, static_cast<unsigned>(pObj->GetObjType()), static_cast<int>(GetDocID()),
                   pObj->MapObjOp14(), posWorld.x, posWorld.y, posCell.x, posCell.y);
        }
    }
    // Counts the whole list, including null entries and objects whose drawing threw.
    return static_cast<int>(m_deqShow.size());
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
