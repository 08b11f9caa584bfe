/*
 * Chooses between two background drawers by the extension of the file name given to Load, and
 * passes each later draw, prepare and size request to the chosen one. The choice is a single flag,
 * so until Load has run the still empty picture drawer answers. Both drawers are given the owning
 * layer, whichever of them is in use.
 */
#include "map/MapBackground.h"

#include <cstring>
#include <strings.h>

#include "base/BaseFunc.h"
#include "map/MapLayer.h"

namespace {

// ".pul" in any case, from the last dot of the file name on.
bool IsPuzzlePictureFile(const char* pszFile) {
    const char* pszName = pszFile;
    for (const char* p = pszFile; *p; ++p) {
        if (*p == '/' || *p == '\\')
            pszName = p + 1;
    }
    // Only the part after the last slash counts, so a dot in a folder name, as in "maps.pul/city",
    // is no extension.
    const char* pszDot = strrchr(pszName, '.');
    return pszDot && strcasecmp(pszDot, ".pul") == 0;
}

}  // namespace

void CMapBackground::SetOwner(MapLayer* pOwner) {
    m_pOwner = pOwner;
    m_objTerrain.SetOwner(pOwner);
    m_objPicture.SetOwner(pOwner);
}

CGameMap* CMapBackground::GetMap() { return m_pOwner ? m_pOwner->GetMap() : nullptr; }

void CMapBackground::Load(const char* pszFile) {
    if (!pszFile)
        return;
    SafeStrCopy(m_szFile, sizeof(m_szFile), pszFile);
    if (IsPuzzlePictureFile(pszFile)) {
        m_bTerrainPuzzle = FALSE;
        m_objPicture.Load(pszFile);
    } else {
        m_bTerrainPuzzle = TRUE;
        m_objTerrain.Load(pszFile);
    }
}

void CMapBackground::Show(int x, int y) {
    if (m_bTerrainPuzzle)
        m_objTerrain.Show(x, y);
    else
        m_objPicture.Show(x, y, FALSE);
}

void CMapBackground::Prepare(int x, int y) {
    if (m_bTerrainPuzzle)
        m_objTerrain.UpdateTiles(x, y);
    else
        m_objPicture.Prepare(x, y);
}

CMySize CMapBackground::GetSize() const {
    if (m_bTerrainPuzzle)
        return CMySize{m_objTerrain.GetPixelWidth(), m_objTerrain.GetPixelHeight()};
    return m_objPicture.GetSize();
}
