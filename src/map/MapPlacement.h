// The castle placement grid of a map: placed buildings, landscape pieces,
// castle items and roles with their footprints of cells, the block masks they
// set, and the placement preview that follows the cursor with the cells where
// it may not stand.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CGameMap;
class CMapObj;
class CRole;

// The id of the placement preview.
constexpr OBJID ID_PLACE_PREVIEW = 4000000001u;

struct PlaceObjInfo {
    enum {
        KIND_BUILDING = 0,
        KIND_BUILDING1 = 1,
        KIND_LANDSCAPE = 2,
        KIND_CASTLE_ITEM = 3,
        KIND_ROLE = 4,
        KIND_ROLE_AREA = 5,
    };
    std::string strAniFile;
    std::string strAniTitle;
    int nDir = 0;
    int idType = 0;
    OBJID id = 0;
    int nPosX = 0;
    int nPosY = 0;
    int nHalfCx = 0;
    int nHalfCy = 0;
    int nAreaCx = 0;
    int nAreaCy = 0;
    int nPicWidth = 0;  // the castle item's picture, centred on the cell
    int nPicHeight = 0;
    std::vector<int> vecForbidKinds;
    int nKind = 0;
    CMapObj* pObj = nullptr;
};

// Cells from (left, top) to (right, bottom), right and bottom excluded.
struct PlaceRect {
    int left;
    int top;
    int right;
    int bottom;
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(const PlaceRect& o) const {
        return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom;
    }
    bool HoldsCell(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    PlaceRect Intersect(const PlaceRect& o) const;
    bool operator==(const PlaceRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

class CMapPlacement {
public:
    explicit CMapPlacement(CGameMap* pMap = nullptr) : m_pMap(pMap) {}
    ~CMapPlacement() { Clear(); }
    CMapPlacement(const CMapPlacement&) = delete;
    CMapPlacement& operator=(const CMapPlacement&) = delete;
    void SetMap(CGameMap* pMap) { m_pMap = pMap; }

    // Kinds 0 and 1 take the family as the type id, kinds 2 and 3 family x 10
    // + direction. FALSE (nothing kept) without a data record or above kind 3.
    BOOL AddObj(int nFamily, int nDir, OBJID id, int nPosX, int nPosY, int nKind);
    // A role of kind 4 (one cell) or 5 (a footprint).
    BOOL AddRoleObj(CRole* pRole, OBJID id, int idType, int nPosX, int nPosY, int nKind);
    BOOL DelObj(OBJID id);
    void MoveObj(OBJID id, int nPosX, int nPosY);
    // The resulting direction.
    int SetObjDir(OBJID id, int nDir);
    int GetObjDir(OBJID id);
    // Left unchanged when no record has the id.
    void GetObjPos(OBJID id, int* pCell);
    // The drawn object's focus answer, 0 without a record.
    int GetObjValue(OBJID id);
    void SetObjColor(OBJID id, DWORD dwARGB);
    // Frees the records; the drawn objects belong to the layer and the roles
    // to the player set.
    void Clear();

    // The preview's conflict rectangles, every frame.
    void UpdateConflicts();
    BOOL IsFree() const { return m_setConflict.empty(); }
    // Draws the preview's footprint, area and conflicts.
    void ShowOverlay();

    const std::vector<PlaceRect>& GetConflicts() const { return m_setConflict; }
    const PlaceObjInfo* GetPreview() const { return m_pPreview; }
    const PlaceObjInfo* Find(OBJID id) const;
    int GetAmount() const { return static_cast<int>(m_setObj.size()); }
    const std::vector<PlaceObjInfo*>& GetObjs() const { return m_setObj; }
    // The cells a record covers, and the area around a castle item.
    static PlaceRect Footprint(const PlaceObjInfo& info);
    static PlaceRect Area(const PlaceObjInfo& info);
    // One cell mark: a diamond of the map's zoom at the cell.
    void ShowCellMark(int nPosX, int nPosY, DWORD dwColor);

private:
    PlaceObjInfo* FindInfo(OBJID id);
    // Fills the data-record fields of kinds 0 to 3 for the type id; false
    // without a record.
    bool LoadRecord(PlaceObjInfo& info, int idType);
    // Replaces the drawn object of kinds 0 to 3 and puts it into the layer.
    void BuildDrawnObj(PlaceObjInfo& info);
    void RemoveDrawnObj(PlaceObjInfo& info);
    void MarkCells(const PlaceObjInfo& info);
    void UnmarkCells(const PlaceObjInfo& info);
    void AddConflict(const PlaceRect& rc) { m_setConflict.push_back(rc); }
    void AddIfNotEmpty(const PlaceRect& rc) {
        if (!rc.IsEmpty()) m_setConflict.push_back(rc);
    }

    std::vector<PlaceObjInfo*> m_setObj;
    PlaceObjInfo* m_pPreview = nullptr;
    std::vector<PlaceRect> m_setConflict;
    CGameMap* m_pMap;
};
