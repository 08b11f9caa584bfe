// The hero's contacts: players the hero has talked to that are not friends.
#pragma once

#include <cstring>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

struct CContactInfo {
    OBJID idRole;
    char szName[16];
    DWORD dwValue;
    DWORD dwValue2;
    // The value plus 10,000 times the second value.
    DWORD GetLocationCode() const { return dwValue + 10000 * dwValue2; }
};

class CContactList {
public:
    // Null when the list has no contact of that name.
    const CContactInfo* GetContactByName(const char* pszName) const {
        if (!pszName)
            return nullptr;
        for (const CContactInfo& info : m_vecContact)
            if (std::strncmp(info.szName, pszName, sizeof info.szName) == 0)
                return &info;
        return nullptr;
    }
    void Add(const CContactInfo& info) { m_vecContact.push_back(info); }
    void Clear() { m_vecContact.clear(); }

private:
    std::vector<CContactInfo> m_vecContact;
};

inline CContactList* GetContactList() {
    static CContactList s_objList;
    return &s_objList;
}
