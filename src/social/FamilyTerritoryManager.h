// The families that occupy maps, per region, for the map family dialogs.
#pragma once

#include <map>
#include <vector>

#include "platform/core/Types.h"

struct CFamilyOccupant {
    DWORD idFamily;
    char szName[16];
    int nValue;
};

class CFamilyTerritoryManager {
public:
    // A region keeps at most this many families; more would only be a flood.
    enum { MAX_OCCUPANTS = 512, MAX_REGIONS = 256 };
    // A new region starts with this record; otherwise the record of the same
    // family is dropped and this one goes to the end.
    virtual void AddOccupant(int nRegion, const CFamilyOccupant* pOccupant);
    // Null when the region is unknown.
    virtual std::vector<CFamilyOccupant>* GetOccupants(int nRegion);
    // Family actions 27, 30 and 32 with the id and 1.
    virtual BOOL SendFamilyAction27(DWORD id);
    virtual BOOL SendFamilyAction30(DWORD id);
    virtual BOOL SendFamilyAction32(DWORD id);
    virtual void Clear();
    virtual bool GetFlag() { return m_bFlag; }
    virtual void SetFlag(bool bFlag) { m_bFlag = bFlag; }
    virtual ~CFamilyTerritoryManager() = default;

private:
    std::map<int, std::vector<CFamilyOccupant>> m_mapRegion;
    bool m_bFlag = false;
};

CFamilyTerritoryManager* GetFamilyTerritoryManager();
