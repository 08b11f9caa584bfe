// Writers of the map's binary files for tests and for the sample client
// folder: map data files (".DMap"), puzzle pictures (".pul"), terrain puzzles
// and terrain object part files, all little-endian as the client reads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

// Little-endian fields appended to a byte string.
class MapBytes {
public:
    MapBytes& U8(uint32_t v);
    MapBytes& U16(uint32_t v);
    MapBytes& U32(uint32_t v);
    MapBytes& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    MapBytes& Bytes(const std::string& bytes);
    // The text, then zeros up to `width` (cut to width - 1).
    MapBytes& Text(const std::string& text, size_t width);
    const std::string& Str() const { return m_bytes; }

private:
    std::string m_bytes;
};

// One object of an object block: its kind and its record.
struct MapObjRecord {
    uint32_t uKind;
    std::string strRecord;
};

MapObjRecord MapTerrainObjRecord(const std::string& partFile, int x, int y);
// state: the high word of the packed value (1 makes a touchable lotus).
MapObjRecord MapLotusRecord(const std::string& aniFile, const std::string& title, int x, int y, int baseW, int baseH,
                            int offsetX, int offsetY, int interval, int drawFlags, int state);
MapObjRecord MapEffectRecord(const std::string& name, int x, int y);
// interval is written only for maps of version 1004 and below.
MapObjRecord MapSoundRecord(const std::string& file, int worldX, int worldY, int range, int volume, int interval,
                            uint32_t version);
MapObjRecord MapSceneAniRecord(const std::string& aniFile, const std::string& title, int x, int y, int offsetX,
                               int offsetY, int interval);
MapObjRecord MapPuzzleObjRecord(const std::string& file);

struct MapCellValue {
    uint16_t usMask;
    uint16_t usTerrain;
    int16_t sAltitude;
};

// An extra layer of the file: type 4 is a scene layer with its block.
struct MapExtraLayer {
    int nIndex = 0;
    int nType = 4;
    int nRateX = 100;
    int nRateY = 100;
    int nFrameInterval = 160;  // written for version 1005 and above
    int nSrcBlend = 5;
    int nDstBlend = 6;
    std::vector<MapObjRecord> vecObjects;
};

struct MapExitRecord {
    int nX;
    int nY;
    int nIndex;
};

class DataMapWriter {
public:
    DataMapWriter(int width, int height, uint32_t version = 1005);

    // Relative to the client folder, as the file names it.
    std::string strBackground = "map/puzzle/sample.pul";
    std::vector<MapExitRecord> vecExits;
    std::vector<MapObjRecord> vecObjects;
    std::vector<MapExtraLayer> vecLayers;

    void SetCell(int x, int y, MapCellValue cell);
    const MapCellValue& Cell(int x, int y) const;
    // The row checksum the client expects.
    uint32_t RowChecksum(int y) const;
    // The file; `badRow` >= 0 writes that row's checksum off by one.
    std::string Build(int badRow = -1) const;

private:
    int m_nWidth;
    int m_nHeight;
    uint32_t m_uVersion;
    std::vector<MapCellValue> m_vecCells;
};

// A "PUZZLE" (version 1) or "PUZZLE2" (version 2, with scroll rates) file.
std::string PuzzleFile(const std::string& tag, const std::string& aniFile, int width, int height,
                       const std::vector<uint16_t>& tiles, int scrollX = 0, int scrollY = 0);

struct TerrainGroup {
    std::string strName;
    std::string strAniFile;
    std::string strAniTitle;
    int nParam0 = 0;
    int nParam1 = 0;
    int nParam2 = 0;
    int nBase = 0;
};

struct TerrainLayerRecord {
    uint16_t usGroup;
    uint32_t uMask;
};

struct TerrainEdgeRecord {
    uint32_t uKey;  // (sub-cell x << 16) + sub-cell y
    uint8_t byGroup;
    uint8_t byKind;
    uint8_t byFrame;
    uint8_t byFlags;
};

struct TerrainPuzzleWriter {
    std::string strTag = "ZrTerrain";
    std::string strTagTail;  // bytes after the tag's zero
    uint32_t uVersion = 1000;
    int nWidth = 1;
    int nHeight = 1;
    std::vector<TerrainGroup> vecTexGroups;
    std::vector<TerrainGroup> vecEdgeGroups;
    // Tile records in order; the count written is their number unless set.
    std::vector<std::vector<TerrainLayerRecord>> vecTiles;
    int nTileCount = -1;
    std::vector<TerrainEdgeRecord> vecEdges;

    std::string Build() const;
};

struct TerrainPartCellValue {
    int nMask;
    int nTerrain;
    int nAltitude;
};

struct TerrainPartRecord {
    std::string strAniFile;
    std::string strAniTitle;
    int nOffsetX = 0;
    int nOffsetY = 0;
    int nFrameInterval = 200;
    int nBaseW = 1;
    int nBaseH = 1;
    int nKept1 = 40;
    int nCellOffsetX = 0;
    int nCellOffsetY = 0;
    int nKept2 = 0;
    std::vector<TerrainPartCellValue> vecCells;  // row by row; zeros when short
};

std::string TerrainPartFile(const std::vector<TerrainPartRecord>& parts);

}  // namespace testkit
