// One running client script: its queue of sequences played from the front,
// the roles it created and the roles of the scene it bound.
#pragma once

#include <deque>
#include <map>

#include "base/ZrString.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"
#include "scripts/ScriptSequence.h"

class CPlayer;

class CScriptStream {
public:
    CScriptStream() = default;
    virtual ~CScriptStream();
    CScriptStream(const CScriptStream&) = delete;
    CScriptStream& operator=(const CScriptStream&) = delete;

    void AddSequence(CScriptSequence* pSequence);
    // One frame; 1 when the script is over (the caller deletes the stream).
    int Process();
    void Stop();

    BOOL AddRole(int nIndex, int nLook, CellPos cell, int nRoleKind, int idRecord);
    BOOL BindPlayer(int nIndex, OBJID idRole);
    CPlayer* GetRole(int nIndex);
    // True when the index holds a role this script created (not a bound one).
    BOOL IsScriptRole(int nIndex) const { return m_mapRole.count(nIndex) != 0; }
    void DelRole(int nIndex);
    void DelAllRoles();
    CPlayer* FindRoleById(OBJID idRole);
    BOOL AreRolesIdle();
    BOOL SkipSteps();
    void ReportCmdsDone(int nCount);
    void SetPaused(BOOL bPaused) { m_bPaused = bPaused; }

    int GetSequenceAmount() const { return static_cast<int>(m_deqSequence.size()); }
    CScriptSequence* GetSequence(int nIndex) const {
        return nIndex >= 0 && nIndex < GetSequenceAmount() ? m_deqSequence[static_cast<size_t>(nIndex)] : nullptr;
    }
    int GetRoleAmount() const { return static_cast<int>(m_mapRole.size()); }
    // The owner looked up with the hero included (null when gone or 0).
    CPlayer* FindOwner(BOOL bWithHero) const;
    BOOL IsOwnerHero() const;

    CZrString m_strName;
    int m_nParam = 0;
    OBJID m_idOwner = 0;
    BOOL m_bUseHero = FALSE;
    BOOL m_bUseCamera = FALSE;
    BOOL m_bReportSteps = FALSE;
    BOOL m_bHold = FALSE;
    WORD m_usBlock = 0;
    WORD m_usSkipSteps = 0;
    BOOL m_bPaused = FALSE;

private:
    // Command 4027 with the owner's trigger and the owner.
    void PostScriptEnd(CPlayer* pOwner);
    void DeleteSequences();

    std::deque<CScriptSequence*> m_deqSequence;
    std::map<int, CPlayer*> m_mapRole;
    std::map<int, OBJID> m_mapBound;
};
