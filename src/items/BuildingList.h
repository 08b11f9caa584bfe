// The lists of castle buildings and objects: each entry takes its name,
// description and level from the client data table its type id's digits
// select.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

struct BuildingEntry {
    const char* pszName = "";  // owned by the client data or the game data set
    const char* pszDesc = "";
    DWORD idType = 0;
    OBJID idRole = 0;
    int nKey = 0;
    int nLevel = 0;
    int nParam1 = 0;
    int nParam2 = 0;
};

class CBuildingList {
public:
    ~CBuildingList();
    // Appends an entry. For digits 0 to 2 a missing record adds nothing and
    // answers 0; digits 3 to 5 always add; above 5 nothing is added and the
    // answer is idType / 100000. Nonzero otherwise.
    int Add(DWORD idType, OBJID idRole, int nKey, WORD usParam1, WORD usParam2);
    // Rewrites the entry of the role by the same rules; 0 when it is absent or
    // its record is missing.
    int Update(OBJID idRole, DWORD idType, int nKey, WORD usParam1, WORD usParam2);
    void Remove(OBJID idRole);
    // Also takes every entry's role off the scene.
    void Clear();
    BuildingEntry* FindByRole(OBJID idRole) const;
    BuildingEntry* FindByKey(int nKey) const;
    BuildingEntry* GetPtrAt(int nIndex) const;
    int GetPtrCount() const { return static_cast<int>(m_vecEntry.size()); }

private:
    std::vector<std::unique_ptr<BuildingEntry>> m_vecEntry;
    std::vector<OBJID> m_vecId;
    int m_nCounter = 0;
};

// The building name of a type id by the same table choice (the building-type
// table gives its name text); null for digits above 5 or a missing record.
const char* GetBuildingName(DWORD idType);

// The facility types a castle can hold: gathered once, on first use, from
// the castle item and landscape tables and the item catalogue's types of the
// families 23 and 24.
class CFacilityCatalogue {
public:
    int GetCount();
    DWORD GetAt(int nIndex);

private:
    void Load();

    std::vector<DWORD> m_vecId;
    std::vector<DWORD> m_vecSecond;
    BOOL m_bLoaded = FALSE;
};
