// The client data's tables as the interface reads them. So far: the movie
// table, a list of named movie records that its loader (later) fills and
// tests set.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

struct CFlashRecord {
    std::string strName;
    std::string strMovie;
};

class CFlashTable {
public:
    // The record of a name (compared exactly); null when none.
    const CFlashRecord* Find(const char* pszName) const {
        if (!pszName) return nullptr;
        for (const CFlashRecord& rec : m_vecRecord)
            if (rec.strName == pszName) return &rec;
        return nullptr;
    }
    void Add(const char* pszName, const char* pszMovie) { m_vecRecord.push_back({pszName, pszMovie}); }
    void Clear() { m_vecRecord.clear(); }

private:
    std::vector<CFlashRecord> m_vecRecord;
};

class IClientDataMgr {
public:
    CFlashTable& GetFlashTable() { return m_objFlash; }

private:
    CFlashTable m_objFlash;
};

inline IClientDataMgr& GetClientDataMgr() {
    static IClientDataMgr s_mgr;
    return s_mgr;
}
