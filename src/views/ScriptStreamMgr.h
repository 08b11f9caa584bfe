// The client's running scripts: the trigger table, the streams played every
// frame, and the ids of the roles that scripts create.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"
#include "scripts/ScriptTriggerTable.h"

class CPlayer;
class CScriptStream;

class CScriptStreamMgr {
public:
    // Script-role ids.
    static constexpr OBJID kFirstScriptRoleId = 4200000000u;
    static constexpr OBJID kLastScriptRoleId = 4200009999u;

    CScriptStreamMgr() = default;
    virtual ~CScriptStreamMgr();
    CScriptStreamMgr(const CScriptStreamMgr&) = delete;
    CScriptStreamMgr& operator=(const CScriptStreamMgr&) = delete;
    // A map change or the exit: drops the other streams at once and stops
    // the hero's (gone at the next Process); the script-role ids, the added
    // roles and the counts of plays and ends are forgotten. The trigger
    // table stays.
    virtual void Reset();
    int GetDropCount() const { return m_nDrops; }

    BOOL LoadTrigger() { return m_objTriggers.Load(); }
    CScriptTriggerTable& GetTriggerTable() { return m_objTriggers; }
    // Parses the block into a new stream and queues it (an older stream of
    // the name and owner ends first); FALSE when the parse fails.
    BOOL PlayScript(const char* pszName, int nBlock, BOOL bUnload, OBJID idOwner, int nValue, int nSpare,
                    WORD usSkipSteps, BOOL bReportSteps);
    // The first stream of the name and owner (any owner for 0).
    void EndScript(const char* pszName, OBJID idOwner);
    void ResumeScript(const char* pszName, OBJID idOwner);
    BOOL Process();
    OBJID AllocScriptRoleId();
    void FreeScriptRoleId(OBJID id);
    // The script role of that id in any stream, or one added by hand.
    CPlayer* FindScriptRole(OBJID idRole);
    void AddScriptRole(CPlayer* pRole) {
        if (pRole) m_vecRole.push_back(pRole);
    }
    void SetStreamSkipped(OBJID idOwner, int nValue);

    int GetStreamAmount() const { return static_cast<int>(m_deqStream.size()); }
    CScriptStream* GetStream(int nIndex) const {
        return nIndex >= 0 && nIndex < GetStreamAmount() ? m_deqStream[static_cast<size_t>(nIndex)] : nullptr;
    }
    int GetRoleIdAmount() const { return static_cast<int>(m_setRoleId.size()); }
    // Play requests and their last name, for the bookkeeping of views and tests.
    int GetPlayCount() const { return m_nPlays; }
    const std::string& GetLastPlayed() const { return m_strLast; }
    // End requests with a name.
    int GetStopCount() const { return m_nStops; }
    // The resume requests seen.
    std::vector<std::pair<std::string, OBJID>> m_vecResumed;

private:
    static void DeleteStream(CScriptStream* pStream);
    CScriptStream* FindStream(const char* pszName, OBJID idOwner) const;

    std::deque<CScriptStream*> m_deqStream;
    std::set<OBJID> m_setRoleId;  // ids in use
    CScriptTriggerTable m_objTriggers;
    std::vector<CPlayer*> m_vecRole;
    int m_nPlays = 0;
    int m_nStops = 0;
    int m_nDrops = 0;
    std::string m_strLast;
};

CScriptStreamMgr* GetScriptStreamMgr();
