// The battle map: a small 3D stage centred on the world origin, square cells
// 80 world units wide laid out from a battle map file, background models and
// battle map effects, seen through a free camera that the mouse turns and the
// wheel zooms. It answers the game map's operations, most of them with
// constants; it runs and draws while the role data's battle map flag is set.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "map/GameMap.h"
#include "platform/gfx/MyPos.h"

class C3DBattleCell;
class ISimple3DObj;

struct BattleCamera {
    float fEyeX, fEyeY, fEyeZ;
    float fLookX, fLookY, fLookZ;
    float fPitch, fYaw, fRoll;
    bool operator==(const BattleCamera& o) const;
};

struct BattleCellInfo {
    DWORD dwUnused[2] = {0, 0};
    WORD nExtra = 0;
    WORD nTerrain = 0;
    float fHeight = 0.0f;
};

struct BattleVertexInfo {
    float fX, fY, fZ, fU, fV;
};

class C3DBattleMap : public CGameMap {
public:
    C3DBattleMap();
    ~C3DBattleMap() override;

    // Deletes the battle map; the next GetBattleMap makes a new one.
    int Release() override;
    BOOL LoadDataMap(const char*) override { return TRUE; }
    // "map\battle\%d.BMap" of the id, else of battle 0; FALSE when neither loads.
    BOOL Create(OBJID idBattle) override;
    int Show(BOOL bShowItemName) override;
    void Process(int nParam) override;
    void Destroy() override;

    // The battle map file; FALSE for a null path, a missing file or a bad
    // [Map] line.
    BOOL Load(const char* pszPath);
    void BuildCells();
    // The battle cell at (x, y), not a cell record of the game map's grid;
    // null outside the grid or before the cells are built.
    C3DBattleCell* GetBattleCell(int nX, int nY);
    const BattleCellInfo& GetCellInfo(int nX, int nY) const;
    // A battle map effect at a world position; null for a null name or a
    // failed effect.
    I3DMapEffect* AddEffect(CMyPos posWorld, const char* pszName, BOOL bDelWhenOver, int nDir);
    // Colours of the cells under a mark; nothing is kept.
    void SetCellColor(int nX, int nY, DWORD dwARGB);

    // --- the operations the battle map answers its own way ----------------
    void ProcessTerrainLayer() override {}
    void ClearTerrainTileCache() override {}
    void Shake() override {}
    void ZoomPulse() override {}
    void FlashColor() override {}
    void GetLinePoints(int, int, int, int, std::vector<CMyPos>&) const override {}
    void SetOption1(BOOL) override {}
    void ResetScroll() override {}
    void UpdateView(CMyPos, BOOL, BOOL) override {}
    void ScaleScreenPos(int*, int*) override {}
    void UnscaleScreenPos(int*, int*) override {}
    void SetLightValue(int) override {}
    void ShowCell(BOOL, BOOL, BOOL, BOOL) override {}
    void SetShowCell(int) override {}
    void SetOption3(BOOL) override {}
    void ShowCellMarks() override {}
    void ClearCellMarks() override {}
    void SetExploreOn(BOOL) override {}
    void RevealExplored(int, int, int) override {}
    void GetBgSize(int*, int*) override {}
    CMySize GetWorldSize() override { return CMySize{0, 0}; }
    void GetViewPos(CMyPos*) const override {}
    void GetViewPosInBg(CMyPos*) override {}
    CMySize GetViewSize() override { return CMySize{0, 0}; }
    DWORD GetVersion() override { return 0; }
    int GetDistance(int, int, int, int, int) override { return 0; }
    int GetDirection(int, int, int, int) const override { return 0; }
    int GetAltitudeAt(CMyPos) const override { return 0; }
    int GetMask(int, int) const override { return 0; }
    int GetExitAt(CMyPos) override { return 0; }
    int GetLightValue() override { return 0; }
    MapLayer* GetLayer(int) override { return nullptr; }
    double GetDistanceF(int, int, int, int) override { return 0.0; }
    // No linked map: a pointer would be read by callers.
    void* GetLinked() override { return nullptr; }
    BOOL IsOutOfRange(CMyPos, CMyPos) override { return TRUE; }
    BOOL GetOption1() override { return TRUE; }
    BOOL IsPosInView(CMyPos, int) const override { return TRUE; }
    int GetPathLength(CMyPos, CMyPos, int) override { return 1; }
    int IsShowCell() override { return 1; }
    BOOL GetOption3() override { return TRUE; }
    int GetNormalScale() override { return 1600; }
    void SetID(OBJID idBattle) override { m_idBattle = idBattle; }
    OBJID GetID() override { return m_idBattle; }
    void SetDocID(OBJID idDoc) override { m_idBattleDoc = idDoc; }
    OBJID GetDocID() override { return m_idBattleDoc; }
    void SetFlag(DWORD dwLow, DWORD dwHigh) override {
        m_u64BattleFlag = (static_cast<unsigned long long>(dwHigh) << 32) | dwLow;
    }
    unsigned long long GetFlag() override { return m_u64BattleFlag; }
    void GetMapSize(int* pWidth, int* pHeight) const override;
    DWORD GetARGB() override { return m_dwARGB; }
    void SetARGB(DWORD dwARGB) override { m_dwARGB = dwARGB; }
    int GetTerrainAt(CMyPos posCell) const override;
    void SetTerrainAt(CMyPos posCell, int nTerrain) override;
    void FindHighestOnLine(CMyPos&, CMyPos, CMyPos, int) override {}
    void World2Cell(int nWorldX, int nWorldY, int* pCellX, int* pCellY) const override;
    void Cell2World(int nCellX, int nCellY, int* pWorldX, int* pWorldY) const override;
    void World2Screen(int nWorldX, int nWorldY, int* pScreenX, int* pScreenY) const override;
    void Cell2Screen(int nCellX, int nCellY, int* pScreenX, int* pScreenY) const override;
    void Screen2World(int nScreenX, int nScreenY, int* pWorldX, int* pWorldY) const override;
    void Screen2CellClamped(int nScreenX, int nScreenY, int* pCellX, int* pCellY) const override;
    void Screen2Bg(int nX, int nY, int* pX, int* pY) override { Copy(nX, nY, pX, pY); }
    void World2Bg(int nX, int nY, int* pX, int* pY) override { Copy(nX, nY, pX, pY); }
    void Bg2World(int nX, int nY, int* pX, int* pY) override { Copy(nX, nY, pX, pY); }
    void Screen2Cell(int nX, int nY, int* pX, int* pY) override { Copy(nX, nY, pX, pY); }
    void ScaledScreen2World(int nX, int nY, int* pX, int* pY) override { Copy(nX, nY, pX, pY); }
    void AddInteractiveObj(CMapObj* pObj) override;
    void DelInteractiveObj(CMapObj* pObj) override;
    void AddShowObj(CMapObj* pObj) override;
    void DelMapEffect(const char* pszName, const CMyPos* pPos) override;
    void AddCellMark(const int* pCell, const int* pSize, const DWORD* pColor) override;

    // --- camera -----------------------------------------------------------
    void SetCameraTarget(const BattleCamera& camera, DWORD dwMs);
    void UpdateCamera();
    void BuildCamera();
    void ZoomCamera(int nDelta);
    void RotateCamera(float fPitchStep, float fYawStep, float fRollStep);
    void LoadCameraRecord();
    void ResetCameraPath();
    void SyncCamera();
    const BattleCamera& GetCamera() const { return m_camCurrent; }
    const BattleCamera& GetCameraTarget() const { return m_camTarget; }
    void SetCamera(const BattleCamera& camera) { m_camCurrent = camera; }
    CMySize GetViewport() const { return CMySize{m_nViewWidth, m_nViewHeight}; }

    int GetCellWidth() const { return m_nCellWidth; }
    int GetCellHeight() const { return m_nCellHeight; }
    int GetFrame() const { return m_nFrame; }
    const std::vector<DWORD>& GetBgIds() const { return m_vecBgId; }
    const std::vector<ISimple3DObj*>& GetBgObjs() const { return m_vecBgObj; }
    const std::deque<CMapObj*>& GetMapObjs() const { return m_deqMapObj; }
    const std::deque<CMapObj*>& GetShowObjs() const { return m_deqShow; }
    const BattleCellInfo& GetDefaultCellInfo() const { return m_infoDefaultCell; }
    int GetSurfaceAmount() const { return static_cast<int>(m_vecSurfaceInfo.size()); }
    int GetCellInfoAmount() const { return static_cast<int>(m_vecCellInfo.size()); }

    static DWORD s_idCellTex;
    static float s_fCellTxA, s_fCellTxB, s_fCellTxC, s_fCellTxD;

private:
    static void Copy(int nX, int nY, int* pX, int* pY) {
        if (pX) *pX = nX;
        if (pY) *pY = nY;
    }
    void Reset() override;
    void ClearFile();
    void ReleaseBgObjs();
    void ResetCamera();
    BOOL SetCellSize(int nWidth, int nHeight);
    // Reads one line of the current section; false ends the load.
    bool ReadLine(int nSection, const char* pszLine);
    // Removes and releases one object of the list, from the back.
    void DelObj(CMapObj* pObj);

    OBJID m_idBattle = 0;
    OBJID m_idBattleDoc = 0;
    unsigned long long m_u64BattleFlag = 0;
    DWORD m_dwCameraBegin = 0;
    DWORD m_dwCameraDuration = 0;
    BattleCamera m_camCurrent{};
    BattleCamera m_camStart{};
    BattleCamera m_camTarget{};
    std::deque<CMapObj*> m_deqShow;
    std::deque<CMapObj*> m_deqMapObj;
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    int m_nHalfWidth = 0;
    int m_nHalfHeight = 0;
    std::vector<C3DBattleCell*> m_vecCell;
    DWORD m_dwARGB = 0xFFFFFFFF;
    BattleCellInfo m_infoDefaultCell;
    std::vector<DWORD> m_vecBgId;
    std::vector<ISimple3DObj*> m_vecBgObj;
    std::vector<BattleVertexInfo> m_vecSurfaceInfo;
    std::vector<BattleVertexInfo> m_vecCellInfo;
    std::map<DWORD, BattleCellInfo> m_mapCellInfo;
    int m_nFrame = 0;
    int m_nViewWidth = 0;
    int m_nViewHeight = 0;
};

// The one battle map, made on the first call.
C3DBattleMap* GetBattleMap();
// Whether the battle map runs and draws in place of the world.
BOOL IsBattleMapOn();
// The wheel and the right-button drag, when the camera's mouse record allows.
void ZoomBattleCamera(int nDelta);
void TurnBattleCamera(float fPitchStep, float fYawStep);
