// Puzzle pieces of the map background: a triangle drawer for the terrain
// puzzle and a block picture for the explored-area mask.
#pragma once

#include "platform/core/Types.h"

class IMyBitmap;

class IPuzzleTriangle {
public:
    virtual void Release() = 0;
    // The texture group's three parameters; kept, they do not change the drawing.
    virtual void SetParam(int nParam0, int nParam1, int nParam2) = 0;
    // Vertex 0..2: position, ARGB and texture coordinates (0..1 over the picture).
    virtual void SetVertex(int nIndex, int x, int y, DWORD dwARGB, float u, float v) = 0;
    // The triangle of the last three vertices, textured (nearest texel) and
    // coloured by the vertices, into the current target. The texture is a
    // bitmap or a frame of the data set; null: the vertex colours alone.
    virtual void Show(const IMyBitmap* pTexture) = 0;

protected:
    virtual ~IPuzzleTriangle() = default;
};

// A block of width x height pixels cut into cols x rows cells whose
// (cols + 1) x (rows + 1) vertices each carry an alpha (255 when made).
class IPuzzleBlock {
public:
    virtual void Release() = 0;
    virtual void SetGridAlpha(int nVertex, int nAlpha) = 0;
    // The block filled with dwARGB, its alpha shaped by the grid, stretched
    // to width x height at (x, y).
    virtual void Show(int x, int y, int nWidth, int nHeight, DWORD dwARGB) = 0;

protected:
    virtual ~IPuzzleBlock() = default;
};

IPuzzleTriangle* PuzzelTriangleCreate();
// Null for sizes outside 1..4096 or grids outside 1..64 cells a side.
IPuzzleBlock* PuzzelBlockCreate(int nWidth, int nHeight, int nCols, int nRows);
