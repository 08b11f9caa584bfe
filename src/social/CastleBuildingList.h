// The descriptive side of the buildings in the hero's castle scene: one
// record per building role, joined to its building type's record.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

// The texts point into the client data (never null) and stay valid while it
// is loaded.
struct CastleBuildingInfo {
    const char* pszText1 = "";
    const char* pszText3 = "";
    const char* pszText2 = "";
    const char* pszText4 = "";
    int nPosX = 0;
    int nPosY = 0;
    DWORD idType = 0;
    OBJID idRole = 0;
    DWORD dwValue = 0;
    DWORD dwTypeValue1 = 0;
    BYTE ucTypeByte[5] = {};
    DWORD dwTypeValue[4] = {};  // type values 2 to 5

    // What the castle reads of the type bytes and values: the key byte, the
    // castle level the next level needs, the level the building shows from,
    // the three costs of the next level and the base building (0 none).
    int GetKeyByte() const { return ucTypeByte[1]; }
    int GetRequiredLevel() const { return ucTypeByte[3]; }
    int GetShownLevel() const { return ucTypeByte[4]; }
    DWORD GetCost(int nIndex) const { return nIndex >= 0 && nIndex < 3 ? dwTypeValue[nIndex] : 0; }
    DWORD GetBaseType() const { return dwTypeValue[3]; }
};

class CCastleBuildingList {
public:
    // Nothing for a type without a record. Kind 6 takes the type's position,
    // kind 2 the given one (x, y); other kinds leave it unset.
    void Add(DWORD idType, OBJID idRole, DWORD dwValue, const int* pPos = nullptr);
    // A type of a kind other than 6 and 2 gives its kind and changes nothing;
    // no record of the role (or no record of the type) gives 0; else the
    // record takes the new type and the kind is returned.
    int Update(OBJID idRole, DWORD idType, DWORD dwValue, int nPosX, int nPosY);
    // The record of the role and its index, or null.
    CastleBuildingInfo* Find(OBJID idRole, int* pIndex = nullptr) const;
    // Null outside the list.
    CastleBuildingInfo* GetAt(int nIndex) const {
        return nIndex >= 0 && nIndex < GetAmount() ? m_vecInfo[static_cast<size_t>(nIndex)].get() : nullptr;
    }
    void Remove(OBJID idRole);
    // Also removes the building roles from the scene's player set.
    void Clear();
    int GetAmount() const { return static_cast<int>(m_vecInfo.size()); }
    // Fills an entry from the type's record (role id and position kept);
    // false without a record.
    static bool FillFromType(CastleBuildingInfo& info, DWORD idType, DWORD dwValue);

private:
    std::vector<std::unique_ptr<CastleBuildingInfo>> m_vecInfo;
};
