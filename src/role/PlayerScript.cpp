// The client script a player runs: the trigger that chose it, the idle test
// for its next step and its end.
#include "base/SharedHelpers.h"
#include "role/Player.h"
#include "views/ScriptStreamMgr.h"

namespace {

// Runs scripts by name for a player through the stream manager. ExecTrigger picks a name from a
// trigger, ends the script of the previous trigger, then records the new name and trigger id and
// plays it. The recorded id ties later calls to that trigger: EndScript and IsTriggerBlocking look
// it up again, and OnScriptStepDone compares against it. Id 0 means no trigger, and the lookup
// answers it with null.
const ScriptTriggerInfo* FindPlayerTrigger(int idTrigger) {
    return idTrigger ? GetScriptStreamMgr()->GetTriggerTable().GetTrigger(static_cast<DWORD>(idTrigger)) : nullptr;
}

}  // namespace

// A positive index takes that entry, or nothing when past the end. Otherwise a sole script is
// taken directly, and among three a random draw of 1 or 2 plays that entry while 0 plays nothing.
int CPlayer::ExecTrigger(int idTrigger, int nIndex, int nExtra) {
    const ScriptTriggerInfo* pTrigger = FindPlayerTrigger(idTrigger);
    if (!pTrigger || pTrigger->vecScript.empty())
        return 0;
    const int nCount = static_cast<int>(pTrigger->vecScript.size());
    const std::string* pName = nullptr;
    if (nIndex > 0) {
        if (nIndex < nCount)
            pName = &pTrigger->vecScript[static_cast<size_t>(nIndex)];
    } else if (nCount == 1) {
        pName = &pTrigger->vecScript[0];
    } else {
        const int r = RandomInt(pTrigger->nAmount, TRUE);
        if (r > 0 && r < nCount)
            pName = &pTrigger->vecScript[static_cast<size_t>(r)];
    }
    if (!pName || *pName == m_strScript)
        return 0;
    const std::string strName = *pName;
    const int nBlock = pTrigger->sBlock;
    EndScript(1, 0);
    // Set after EndScript, whose ClearTrigger would wipe both members.
    m_strScript = strName;
    m_idTrigger = idTrigger;
    return PlayScript(strName.c_str(), nBlock, nExtra, 0);
}

void CPlayer::ClearTrigger() {
    m_idTrigger = 0;
    m_strScript.clear();
    m_posScriptTarget = CMyPos{0, 0};
    // The vector holds owning raw pointers, so each command is deleted before the clear.
    for (CommandInfo* pCmd : m_vecScriptCmd)
        delete pCmd;
    m_vecScriptCmd.clear();
}

int CPlayer::PlayScript(const char* pszName, int nMode, int nExtraA, int nExtraB) {
    if (!pszName)
        return 0;
    m_strScript = pszName;
    return GetScriptStreamMgr()->PlayScript(pszName, nMode, TRUE, m_Info.id, 0, 0, static_cast<WORD>(nExtraA), nExtraB);
}

BOOL CPlayer::IsScriptStepReady() {
    if (!m_deqCmd.empty())
        return FALSE;
    const CommandInfo& cmd = m_Info.cmdProc;
    if (cmd.iStatus != _CMDSTATUS_DONE && cmd.iType != _COMMAND_EMOTION)
        return FALSE;
    if (m_Info.posStepEnd.x != m_Info.posWorld.x || m_Info.posStepEnd.y != m_Info.posWorld.y)
        return FALSE;
    if (m_Info.bFading || m_Info.bPendingPair || m_Info.bTinting)
        return FALSE;
    // A target with either coordinate 0 counts as unset. Once reached it is reset, so later calls
    // skip this test.
    if (m_posScriptTarget.x != 0 && m_posScriptTarget.y != 0) {
        if (m_Info.posCell.x != m_posScriptTarget.x || m_Info.posCell.y != m_posScriptTarget.y)
            return FALSE;
        m_posScriptTarget = CMyPos{0, 0};
    }
    // A running command gets this far only if it is an emotion.
    if (cmd.iStatus == _CMDSTATUS_RUNNING || m_Info.nAction == GetRoleData(8) || m_Info.nAction == GetRoleData(9))
        return TRUE;
    return (m_Info.nActionState & 8) != 0;
}

BOOL CPlayer::IsTriggerBlocking() {
    const ScriptTriggerInfo* pTrigger = FindPlayerTrigger(m_idTrigger);
    return pTrigger && (pTrigger->sStopType == 0 || pTrigger->sStopType == 3);
}

void CPlayer::EndScript(int /*nIgnored*/, int nValue) {
    // A second call in a row stops here, because the first one zeroed the id.
    if (!FindPlayerTrigger(m_idTrigger))
        return;
    // Needs the script name, which ClearTrigger empties below.
    GetScriptStreamMgr()->EndScript(m_strScript.c_str(), m_Info.id);
    m_nScriptEnd = nValue;
    m_idTrigger = 0;
    ClearTrigger();
}

void CPlayer::OnScriptStepDone(int idTrigger, int nValue) {
    if (idTrigger != 0 && idTrigger == m_idTrigger)
        GetScriptStreamMgr()->SetStreamSkipped(m_Info.id, nValue);
}
