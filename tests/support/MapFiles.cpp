#include "tests/support/MapFiles.h"

namespace testkit {

MapBytes& MapBytes::U8(uint32_t v) {
    m_bytes.push_back(static_cast<char>(v & 0xFF));
    return *this;
}

MapBytes& MapBytes::U16(uint32_t v) { return U8(v).U8(v >> 8); }

MapBytes& MapBytes::U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }

MapBytes& MapBytes::Bytes(const std::string& bytes) {
    m_bytes += bytes;
    return *this;
}

MapBytes& MapBytes::Text(const std::string& text, size_t width) {
    std::string field = text.substr(0, width ? width - 1 : 0);
    field.resize(width, '\0');
    m_bytes += field;
    return *this;
}

MapObjRecord MapTerrainObjRecord(const std::string& partFile, int x, int y) {
    return {1, MapBytes().Text(partFile, 260).I32(x).I32(y).Str()};
}

MapObjRecord MapLotusRecord(const std::string& aniFile, const std::string& title, int x, int y, int baseW, int baseH,
                            int offsetX, int offsetY, int interval, int drawFlags, int state) {
    MapBytes b;
    b.Text(aniFile, 260).Text(title, 128).I32(x).I32(y).I32(baseW).I32(baseH).I32(offsetX).I32(offsetY).I32(interval);
    b.U32((static_cast<uint32_t>(state) << 16) | (static_cast<uint32_t>(drawFlags) & 0xFFFF));
    return {4, b.Str()};
}

MapObjRecord MapEffectRecord(const std::string& name, int x, int y) {
    return {10, MapBytes().Text(name, 64).I32(x).I32(y).Str()};
}

MapObjRecord MapSoundRecord(const std::string& file, int worldX, int worldY, int range, int volume, int interval,
                            uint32_t version) {
    MapBytes b;
    b.Text(file, 260).I32(worldX).I32(worldY).I32(range).I32(volume);
    if (version <= 1004)
        b.I32(interval);
    return {15, b.Str()};
}

MapObjRecord MapSceneAniRecord(const std::string& aniFile, const std::string& title, int x, int y, int offsetX,
                               int offsetY, int interval) {
    return {3, MapBytes().Text(aniFile, 260).Text(title, 128).I32(x).I32(y).I32(offsetX).I32(offsetY).I32(interval).Str()};
}

MapObjRecord MapPuzzleObjRecord(const std::string& file) { return {8, MapBytes().Text(file, 260).Str()}; }

DataMapWriter::DataMapWriter(int width, int height, uint32_t version)
    : m_nWidth(width), m_nHeight(height), m_uVersion(version),
      m_vecCells(static_cast<size_t>(width > 0 ? width : 0) * static_cast<size_t>(height > 0 ? height : 0),
                 MapCellValue{0, 0, 0}) {}

void DataMapWriter::SetCell(int x, int y, MapCellValue cell) {
    m_vecCells[static_cast<size_t>(y) * static_cast<size_t>(m_nWidth) + static_cast<size_t>(x)] = cell;
}

const MapCellValue& DataMapWriter::Cell(int x, int y) const {
    return m_vecCells[static_cast<size_t>(y) * static_cast<size_t>(m_nWidth) + static_cast<size_t>(x)];
}

uint32_t DataMapWriter::RowChecksum(int y) const {
    uint32_t sum = 0;
    for (int x = 0; x < m_nWidth; ++x) {
        const MapCellValue& c = Cell(x, y);
        sum += c.usMask * (c.usTerrain + static_cast<uint32_t>(y) + 1) +
               static_cast<uint32_t>(c.sAltitude + 2) * (c.usTerrain + static_cast<uint32_t>(x) + 1);
    }
    return sum;
}

std::string DataMapWriter::Build(int badRow) const {
    MapBytes b;
    b.U32(m_uVersion).U32(0).Text(strBackground, 260).I32(m_nWidth).I32(m_nHeight);
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            const MapCellValue& c = Cell(x, y);
            b.U16(c.usMask).U16(c.usTerrain).U16(static_cast<uint16_t>(c.sAltitude));
        }
        b.U32(RowChecksum(y) + (y == badRow ? 1 : 0));
    }
    b.U32(static_cast<uint32_t>(vecExits.size()));
    for (const MapExitRecord& e : vecExits)
        b.I32(e.nX).I32(e.nY).I32(e.nIndex);
    b.U32(static_cast<uint32_t>(vecObjects.size()));
    for (const MapObjRecord& o : vecObjects)
        b.U32(o.uKind).Bytes(o.strRecord);
    b.I32(static_cast<int32_t>(vecLayers.size()));
    for (const MapExtraLayer& l : vecLayers) {
        b.I32(l.nIndex).I32(l.nType);
        if (l.nType != 4)
            continue;
        b.I32(l.nRateX).I32(l.nRateY);
        if (m_uVersion >= 1005)
            b.I32(l.nFrameInterval).I32(l.nSrcBlend).I32(l.nDstBlend);
        b.U32(static_cast<uint32_t>(l.vecObjects.size()));
        for (const MapObjRecord& o : l.vecObjects)
            b.U32(o.uKind).Bytes(o.strRecord);
    }
    return b.Str();
}

std::string PuzzleFile(const std::string& tag, const std::string& aniFile, int width, int height,
                       const std::vector<uint16_t>& tiles, int scrollX, int scrollY) {
    MapBytes b;
    b.Text(tag, 8).Text(aniFile, 256).I32(width).I32(height);
    for (uint16_t t : tiles)
        b.U16(t);
    if (tag == "PUZZLE2")
        b.I32(scrollX).I32(scrollY);
    return b.Str();
}

namespace {

void WriteTerrainGroups(MapBytes& b, const std::vector<TerrainGroup>& groups) {
    b.U32(0).U16(static_cast<uint32_t>(groups.size()));
    for (const TerrainGroup& g : groups) {
        for (const std::string* s : {&g.strName, &g.strAniFile, &g.strAniTitle})
            b.U16(static_cast<uint32_t>(s->size())).Bytes(*s);
        b.I32(g.nParam0).I32(g.nParam1).I32(g.nParam2).I32(g.nBase).I32(0);
    }
}

}  // namespace

std::string TerrainPuzzleWriter::Build() const {
    MapBytes b;
    std::string tag = strTag;
    tag.push_back('\0');
    tag += strTagTail;
    tag.resize(16, '\0');
    b.Bytes(tag).U32(uVersion).I32(nWidth).I32(nHeight);
    WriteTerrainGroups(b, vecTexGroups);
    WriteTerrainGroups(b, vecEdgeGroups);
    b.U32(nTileCount >= 0 ? static_cast<uint32_t>(nTileCount) : static_cast<uint32_t>(vecTiles.size()));
    for (const auto& tile : vecTiles) {
        b.U8(static_cast<uint32_t>(tile.size()));
        for (const TerrainLayerRecord& l : tile)
            b.U16(l.usGroup).U32(l.uMask);
    }
    b.U32(static_cast<uint32_t>(vecEdges.size()));
    for (const TerrainEdgeRecord& e : vecEdges)
        b.U32(e.uKey).U8(e.byGroup).U8(e.byKind).U8(e.byFrame).U8(e.byFlags);
    return b.Str();
}

std::string TerrainPartFile(const std::vector<TerrainPartRecord>& parts) {
    MapBytes b;
    b.U32(static_cast<uint32_t>(parts.size()));
    for (const TerrainPartRecord& p : parts) {
        b.Text(p.strAniFile, 256).Text(p.strAniTitle, 64).I32(p.nOffsetX).I32(p.nOffsetY).I32(p.nFrameInterval);
        b.I32(p.nBaseW).I32(p.nBaseH).I32(p.nKept1).I32(p.nCellOffsetX).I32(p.nCellOffsetY).I32(p.nKept2);
        const size_t n = static_cast<size_t>(p.nBaseW > 0 ? p.nBaseW : 0) * static_cast<size_t>(p.nBaseH > 0 ? p.nBaseH : 0);
        for (size_t i = 0; i < n; ++i) {
            const TerrainPartCellValue c = i < p.vecCells.size() ? p.vecCells[i] : TerrainPartCellValue{0, 0, 0};
            b.I32(c.nMask).I32(c.nTerrain).I32(c.nAltitude);
        }
    }
    return b.Str();
}

}  // namespace testkit
