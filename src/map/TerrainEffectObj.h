// An interactive-layer object that plays three terrain effects one after the
// other: start, middle and end, named by a role data record. The layer
// deletes it after the end.
#pragma once

#include "map/2DMapObj.h"

class CTerrainEffectUnit;

constexpr int MAP_TERRAIN_EFFECT = 17;

class CTerrainEffectObj : public C2DMapObj {
public:
    CTerrainEffectObj() = default;
    ~CTerrainEffectObj() override;

    // Null without the effect's role data record.
    static CTerrainEffectObj* CreateNew(OBJID idEffect, OBJID idKey);
    BOOL Create(OBJID idEffect, OBJID idKey);

    int GetObjType() override { return MAP_TERRAIN_EFFECT; }
    using C2DMapObj::Process;
    void Process(BOOL* pbOver) override;
    // Registered for drawing while a unit runs; it draws nothing itself.
    void Show(int /*nParam*/) override {}
    void SetPos(int nPosX, int nPosY) override;
    OBJID GetID() override { return m_idKey; }
    // On to the middle phase.
    void SkipStart() { m_nPhase = 1; }
    // On to the end: the running unit is dropped and the key cleared.
    void Stop();

    int GetPhase() const { return m_nPhase; }
    const char* GetFile(int nPhase) const;
    CTerrainEffectUnit* GetUnit() { return m_pUnit; }

private:
    char m_szFile0[260] = {};
    char m_szFile1[260] = {};
    char m_szFile2[260] = {};
    int m_nPhase = 0;  // 0 start, 1 middle, 2 end, 3 over
    CTerrainEffectUnit* m_pUnit = nullptr;
    OBJID m_idKey = 0;
    int m_nBgX = 0;
    int m_nBgY = 0;
};
