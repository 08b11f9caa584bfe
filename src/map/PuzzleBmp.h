// A puzzle picture: a large picture cut into square tiles, each tile a
// numbered title ("Puzzle%d") of one animation file. It draws the tiles that
// cover the screen, animates and scrolls them, and asks the data set ahead of
// time for the tiles just outside the screen.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CGameMap;
class MapLayer;

namespace platform::data {
class IDataAni;
}

constexpr WORD PUZZLE_TILE_EMPTY = 0xFFFF;

class CPuzzleBmp {
public:
    CPuzzleBmp();
    virtual ~CPuzzleBmp();
    CPuzzleBmp(const CPuzzleBmp&) = delete;
    CPuzzleBmp& operator=(const CPuzzleBmp&) = delete;

    virtual void SetOwner(MapLayer* pOwner) { m_pOwner = pOwner; }
    virtual CGameMap* GetMap();

    // A "PUZZLE" or "PUZZLE2" file; FALSE (the old tiles kept) when it does
    // not open, has another tag, or is shorter than its tiles.
    BOOL Load(const char* pszFile);
    // width x height empty tiles; FALSE (and no tiles) for sizes the tile
    // table cannot hold.
    BOOL Create(int nWidth, int nHeight);
    void Destroy();
    WORD GetTile(int nCol, int nRow) const;
    CMySize GetSize() const { return CMySize{m_nWidth * m_nTileSize, m_nHeight * m_nTileSize}; }
    int GetVersion() const { return m_nVersion; }
    const char* GetAniFile() const { return m_szAniFile; }
    CMySize GetTileCount() const { return CMySize{m_nWidth, m_nHeight}; }
    CMyPos GetScroll() const { return CMyPos{m_nScrollX, m_nScrollY}; }

    // The picture with its top-left corner at screen point (x, y).
    void Show(int x, int y, BOOL bShowGrid);
    // Asks for the tiles on the two rings around the visible block, stopping
    // after two that are not loaded yet; the number of requests made.
    int Prepare(int x, int y);

    void SetBlend(int nSrc, int nDst) {
        m_nSrcBlend = nSrc;
        m_nDstBlend = nDst;
    }
    void SetFrameInterval(DWORD dwMs) { m_dwFrameInterval = dwMs; }
    void SetScrollRate(int nRateX, int nRateY) {
        m_nScrollRateX = nRateX;
        m_nScrollRateY = nRateY;
    }
    void SetScroll(BOOL b) { m_bScroll = b; }
    DWORD GetFrameInterval() const { return m_dwFrameInterval; }
    int GetSrcBlend() const { return m_nSrcBlend; }
    int GetDstBlend() const { return m_nDstBlend; }
    int GetTileSize() const { return m_nTileSize; }
    // Sets this picture's tile size and the default of pictures made later.
    void SetTileSize(int nSize);
    static int GetDefaultTileSize();

protected:
    // The data set's animation of a tile title.
    virtual platform::data::IDataAni* QueryTileAni(const char* pszTitle, int nExigence);

private:
    void ShowTile(int nCol, int nRow, int x, int y, int nDrawSize, DWORD dwFrame, BOOL bShowGrid);
    bool PrepareTile(int nCol, int nRow, int* pnMissing);

    MapLayer* m_pOwner = nullptr;
    int m_nVersion = 0;
    char m_szAniFile[256] = {};
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<WORD> m_vecTiles;
    int m_nTileSize;
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    int m_nScrollRateX = 100;
    int m_nScrollRateY = 100;
    BOOL m_bScroll = TRUE;
    DWORD m_dwScrollBegin;
    DWORD m_dwAniBegin;
    DWORD m_dwFrameInterval = 160;
    int m_nSrcBlend = 5;
    int m_nDstBlend = 6;
};
