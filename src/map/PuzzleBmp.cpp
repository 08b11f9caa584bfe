/*
 * Keeps a table of 16-bit tile numbers read from a puzzle file and draws it as animated tiles on a
 * 1024 x 768 screen. Load or Create fills the table. Show turns the clock into a scroll offset and
 * a frame count, walks the cells that can reach the screen and hands them to ShowTile, while
 * Prepare requests tiles just outside it. Both paths get a tile's animation through QueryTileAni,
 * which uses the animation file name stored by Load. Scale and colour come from the map behind the
 * owner layer; without one the picture is drawn unscaled.
 */
#include "map/PuzzleBmp.h"

#include <atomic>
#include <cstdint>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "map/GameMap.h"
#include "map/MapFileRead.h"
#include "map/MapLayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"

namespace {

constexpr DWORD PUZZLEBMP_GRID_COLOR = 0xFFFFFF00;
constexpr int PUZZLEBMP_SCREEN_W = 1024;
constexpr int PUZZLEBMP_SCREEN_H = 768;
// A tile table larger than this (2 bytes a tile) is refused.
constexpr long long PUZZLEBMP_MAX_TILES = 16LL * 1024 * 1024;

std::atomic<int> g_nPuzzleDefaultTileSize{256};  // set by map loads on any thread

void PuzzleBmpGridText(int x, int y, DWORD dwColor, const char* pszText) {
    CMyBitmap::ShowString(x, y, dwColor, pszText);
}

}  // namespace

// Scroll and animation both count their time from construction, not from Load, so loading another
// file does not restart them.
CPuzzleBmp::CPuzzleBmp()
    : m_nTileSize(g_nPuzzleDefaultTileSize), m_dwScrollBegin(timeGetTime()), m_dwAniBegin(timeGetTime()) {}

CPuzzleBmp::~CPuzzleBmp() { Destroy(); }

CGameMap* CPuzzleBmp::GetMap() { return m_pOwner ? m_pOwner->GetMap() : nullptr; }

// A size of zero or less is ignored, so neither this picture nor the shared default can take one.
void CPuzzleBmp::SetTileSize(int nSize) {
    if (nSize <= 0)
        return;
    m_nTileSize = nSize;
    g_nPuzzleDefaultTileSize = nSize;
}

int CPuzzleBmp::GetDefaultTileSize() { return g_nPuzzleDefaultTileSize; }

BOOL CPuzzleBmp::Create(int nWidth, int nHeight) {
    Destroy();
    // The product is formed in 64 bits so that two large sizes cannot overflow before the
    // comparison. A zero side is a valid empty picture: 0 x 5 returns TRUE, -1 x 5 returns FALSE,
    // and both leave no tiles.
    if (nWidth <= 0 || nHeight <= 0 || static_cast<long long>(nWidth) * nHeight > PUZZLEBMP_MAX_TILES)
        return nWidth == 0 || nHeight == 0;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_vecTiles.assign(static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight), PUZZLE_TILE_EMPTY);
    return TRUE;
}

void CPuzzleBmp::Destroy() {
    m_vecTiles.clear();
    m_vecTiles.shrink_to_fit();
    m_nWidth = m_nHeight = 0;
}

// Cells outside the picture read as empty, which lets Prepare ask for ring cells past the edges
// without checking them.
WORD CPuzzleBmp::GetTile(int nCol, int nRow) const {
    if (nCol < 0 || nRow < 0 || nCol >= m_nWidth || nRow >= m_nHeight)
        return PUZZLE_TILE_EMPTY;
    const size_t i = static_cast<size_t>(nCol) + static_cast<size_t>(nRow) * static_cast<size_t>(m_nWidth);
    return i < m_vecTiles.size() ? m_vecTiles[i] : PUZZLE_TILE_EMPTY;
}

BOOL CPuzzleBmp::Load(const char* pszFile) {
    if (!pszFile)
        return FALSE;
    FILE* pFile = platform::OpenFile(pszFile, "rb");
    if (!pFile) {
        LogMsg("CPuzzleBmp::Load(%s) Open Fail", pszFile);
        return FALSE;
    }
    // One byte more than is read, so the tag stays terminated for strcmp even when all 8 bytes are
    // used.
    char szTag[9] = {};
    // From here on a failed load leaves the version at 0, although the old tiles and animation
    // file name stay.
    m_nVersion = 0;
    if (MapFileRead(pFile, szTag, 8)) {
        if (strcmp(szTag, "PUZZLE") == 0)
            m_nVersion = 1;
        else if (strcmp(szTag, "PUZZLE2") == 0)
            m_nVersion = 2;
    }
    if (m_nVersion == 0) {
        fclose(pFile);
        LogMsg("CPuzzleBmp::Load(%s) Version Error", pszFile);
        return FALSE;
    }
    char szAniFile[256];
    int32_t size[2] = {0, 0};
    // The tiles must all be in the file before anything is replaced.
    if (!MapFileReadText(pFile, szAniFile, sizeof(szAniFile)) || !MapFileRead(pFile, size, sizeof(size)) ||
        size[0] < 0 || size[1] < 0 ||
        !MapFileHolds(pFile, static_cast<long long>(size[0]) * size[1], 2) ||
        static_cast<long long>(size[0]) * size[1] > PUZZLEBMP_MAX_TILES) {
        fclose(pFile);
        m_nVersion = 0;
        LogMsg("CPuzzleBmp::Load(%s) Version Error", pszFile);
        return FALSE;
    }
    SafeStrCopy(m_szAniFile, sizeof(m_szAniFile), szAniFile);
    // The result needs no check: the sizes have already passed the limits Create applies.
    Create(size[0], size[1]);
    if (!m_vecTiles.empty())
        MapFileRead(pFile, m_vecTiles.data(), m_vecTiles.size() * sizeof(WORD));
    // Only version 2 stores a scroll, so the one of an earlier file is cleared first. If the pair
    // cannot be read, the load still succeeds and the picture stands still.
    m_nScrollX = m_nScrollY = 0;
    if (m_nVersion == 2) {
        int32_t scroll[2] = {0, 0};
        if (MapFileRead(pFile, scroll, sizeof(scroll))) {
            m_nScrollX = scroll[0];
            m_nScrollY = scroll[1];
        }
    }
    fclose(pFile);
    return TRUE;
}

// ShowTile asks with exigence 1, PrepareTile with 0. Null, also the answer without a data set,
// means nothing to draw for the first and a missing tile for the second.
platform::data::IDataAni* CPuzzleBmp::QueryTileAni(const char* pszTitle, int nExigence) {
    IGameDataSet* pDataSet = GameDataSetQuery();
    return pDataSet ? pDataSet->GetDataAni(m_szAniFile, pszTitle, nExigence, 20000) : nullptr;
}

void CPuzzleBmp::ShowTile(int nCol, int nRow, int x, int y, int nDrawSize, DWORD dwFrame, BOOL bShowGrid) {
    const WORD usTile = GetTile(nCol, nRow);
    char szText[64];
    if (usTile == PUZZLE_TILE_EMPTY) {
        if (bShowGrid) {
            CMyBitmap::ShowRect(x, y, x + nDrawSize, y + nDrawSize, PUZZLEBMP_GRID_COLOR);
            snprintf(szText, sizeof(szText), "【%d,%d】", nCol, nRow);
            PuzzleBmpGridText(x, y, 0xFFFFFFFF, szText);
        }
        return;
    }
    char szTitle[32];
    snprintf(szTitle, sizeof(szTitle), "Puzzle%d", usTile);
    platform::data::IDataAni* pAni = QueryTileAni(szTitle, 1);
    if (!pAni)
        return;
    const int nFrames = pAni->GetFrameAmount();
    if (nFrames <= 0)
        return;
    if (CGameMap* pMap = GetMap(); pMap && pAni->GetFrame(0)) {
        // The colour is unpacked from the top byte down: 0x80FF4020 is passed as 128, 255, 64, 32.
        const DWORD c = pMap->GetARGB();
        pAni->GetFrame(0)->SetColor(c >> 24, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
    }
    // The animation library answers null past the last frame: the running
    // count goes round the frames.
    if (IMyBitmap* pFrame = pAni->GetFrame(static_cast<int>(dwFrame % static_cast<DWORD>(nFrames))))
        pFrame->ShowBlend(x, y, nullptr, nDrawSize, nDrawSize, 0, 0, m_nSrcBlend, m_nDstBlend);
    if (bShowGrid) {
        CMyBitmap::ShowRect(x, y, x + nDrawSize, y + nDrawSize, PUZZLEBMP_GRID_COLOR);
        snprintf(szText, sizeof(szText), "【%d,%d,%d】", nCol, nRow, usTile);
        PuzzleBmpGridText(x, y, PUZZLEBMP_GRID_COLOR, szText);
    }
}

void CPuzzleBmp::Show(int x, int y, BOOL bShowGrid) {
    const int T = m_nTileSize;
    if (T <= 0 || m_nWidth <= 0 || m_nHeight <= 0)
        return;
    const DWORD dwNow = timeGetTime();
    // At the default interval of 160 ms, 800 ms give frame 5. An interval of 0 counts as 1 to
    // avoid dividing by zero, and the unsigned difference stays right when the timer wraps.
    const DWORD dwFrame = (dwNow - m_dwAniBegin) / (m_dwFrameInterval ? m_dwFrameInterval : 1);
    const bool bScroll = m_bScroll && (m_nScrollX != 0 || m_nScrollY != 0);
    if (bScroll) {
        const DWORD t = dwNow - m_dwScrollBegin;
        const CMySize size = GetSize();
        // At the default rate of 100, a scroll of 20 has moved the picture 20 pixels after 1000
        // ms: 1000 * 100 * 20 / 100000.
        x += static_cast<int>(t * static_cast<DWORD>(m_nScrollRateX) * static_cast<DWORD>(m_nScrollX) / 100000u);
        y += static_cast<int>(t * static_cast<DWORD>(m_nScrollRateY) * static_cast<DWORD>(m_nScrollY) / 100000u);
        // The offset is kept below one picture size because the loop below wraps a cell only once.
        if (size.iWidth > 0)
            x %= size.iWidth;
        if (size.iHeight > 0)
            y %= size.iHeight;
    }
    // With tiles of 256, x = -600 starts at column 2, drawn at -88. For x = 100 the extra step
    // starts at column -1, at -156, so that a scrolling picture fills the gap on the left.
    const int nFirstCol = -(x / T) - (x > 0 ? 1 : 0);
    const int nFirstRow = -(y / T) - (y > 0 ? 1 : 0);
    CGameMap* pMap = GetMap();
    // A scale of 128 is life size, so L is the drawn side of a tile: 256 at scale 64 gives 128.
    const int s = pMap ? pMap->GetScale() : 128;
    const int L = T * s / 128;
    if (L <= 0)
        return;
    int nColFrom = 0, nColTo = 0, nRowFrom = 0, nRowTo = 0;
    if (L > T) {
        nColTo = PUZZLEBMP_SCREEN_W / T + 2;
        nRowTo = PUZZLEBMP_SCREEN_H / T + 2;
    } else {
        // Shrunken tiles leave room for more cells on both sides. With T = 256 and L = 128,
        // columns run from 4 - 8 - 1 = -5 to 9 and rows from 3 - 6 - 1 = -4 to 7, relative to the
        // first cell.
        nColFrom = PUZZLEBMP_SCREEN_W / T - PUZZLEBMP_SCREEN_W / L;
        nColTo = PUZZLEBMP_SCREEN_W / L + 2;
        nRowFrom = PUZZLEBMP_SCREEN_H / T - PUZZLEBMP_SCREEN_H / L;
        nRowTo = PUZZLEBMP_SCREEN_H / L + 2;
        if (L < T) {
            --nColFrom;
            --nRowFrom;
        }
    }
    for (int j = nRowFrom; j < nRowTo; ++j) {
        for (int i = nColFrom; i < nColTo; ++i) {
            int c = nFirstCol + i;
            int r = nFirstRow + j;
            const bool bOutside = c < 0 || c >= m_nWidth || r < 0 || r >= m_nHeight;
            if (bOutside && !bScroll)
                continue;
            // The position is taken before the cell is wrapped: column -1 shows the last column's
            // tile but must stand left of column 0.
            int px = x + T * c;
            int py = y + T * r;
            if (c < 0)
                c += m_nWidth;
            else if (c >= m_nWidth)
                c -= m_nWidth;
            if (r < 0)
                r += m_nHeight;
            else if (r >= m_nHeight)
                r -= m_nHeight;
            // One wrap may not be enough for a picture smaller than the screen: with 2 columns,
            // column 5 becomes 3 and is skipped.
            if (c < 0 || c >= m_nWidth || r < 0 || r >= m_nHeight)
                continue;
            if (pMap)
                pMap->ScaleScreenPos(&px, &py);
            ShowTile(c, r, px, py, L, dwFrame, bShowGrid);
        }
    }
}

// Returns false once two tiles in the same Prepare call were not available, which ends the walk.
// Empty cells cost nothing.
bool CPuzzleBmp::PrepareTile(int nCol, int nRow, int* pnMissing) {
    const WORD usTile = GetTile(nCol, nRow);
    if (usTile == PUZZLE_TILE_EMPTY)
        return true;
    char szTitle[32];
    snprintf(szTitle, sizeof(szTitle), "Puzzle%d", usTile);
    if (!QueryTileAni(szTitle, 0))
        ++*pnMissing;
    return *pnMissing < 2;
}

int CPuzzleBmp::Prepare(int x, int y) {
    const int T = m_nTileSize;
    if (T <= 0 || m_nWidth <= 0 || m_nHeight <= 0)
        return 0;
    // With tiles of 256 and x = -600, X is 2 and w is 5, so the first ring takes columns 1 and 8
    // and the second 0 and 9.
    const int X = -(x / T);
    const int Y = -(y / T);
    const int w = PUZZLEBMP_SCREEN_W / T + 1;
    const int h = PUZZLEBMP_SCREEN_H / T + 1;
    int nMissing = 0;
    int nRequests = 0;
    // Counts before asking, so the tile that stops the walk is included in the result.
    auto ask = [&](int c, int r) {
        if (GetTile(c, r) != PUZZLE_TILE_EMPTY)
            ++nRequests;
        return PrepareTile(c, r, &nMissing);
    };
    // The nearer ring goes first, since its tiles come into view soonest. Ring corners belong to
    // both inner loops and are counted twice.
    for (int d = 1; d <= 2; ++d) {
        for (int r = Y - d; r <= Y + h + d; ++r) {
            if (!ask(X - d, r) || !ask(X + w + d, r))
                return nRequests;
        }
        for (int c = X - d; c <= X + w + d; ++c) {
            if (!ask(c, Y - d) || !ask(c, Y + h + d))
                return nRequests;
        }
    }
    return nRequests;
}
