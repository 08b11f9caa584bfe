/*
 * Owns the running script streams in one queue. PlayScript parses a script into a new stream and
 * appends it, Process advances the streams in queue order and deletes those that report their end,
 * while EndScript and Reset take streams out earlier. Searches by name also compare the owner,
 * where owner 0 matches any. Beside the queue, a set tracks the role ids handed out to scripts,
 * and a list holds roles added by hand, which this class looks up but never deletes.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "ScriptStreamMgr"
#include "views/ScriptStreamMgr.h"

#include <cstring>

#include "base/CrashGuard.h"
#include "hero/Hero.h"
#include "role/Player.h"
#include "scripts/ScriptParser.h"
#include "scripts/ScriptStream.h"

CScriptStreamMgr::~CScriptStreamMgr() {
    for (CScriptStream* pStream : m_deqStream) DeleteStream(pStream);
    m_deqStream.clear();
}

void CScriptStreamMgr::DeleteStream(CScriptStream* pStream) {
    try {
        delete pStream;
    } catch (...) {
    }
}

CScriptStream* CScriptStreamMgr::FindStream(const char* pszName, OBJID idOwner) const {
    for (CScriptStream* pStream : m_deqStream)
        if (std::strcmp(pStream->m_strName, pszName) == 0 && (idOwner == 0 || pStream->m_idOwner == idOwner))
            return pStream;
    return nullptr;
}

BOOL CScriptStreamMgr::PlayScript(const char* pszName, int nBlock, BOOL bUnload, OBJID idOwner, int nValue, int,
                                  WORD usSkipSteps, BOOL bReportSteps) {
    // A null name leaves the counters alone; a script that fails to parse still counts as a play
    // and becomes the last name.
    if (!pszName) return FALSE;
    ++m_nPlays;
    m_strLast = pszName;
    CScriptStream* pStream = new CScriptStream;
    pStream->m_nParam = nValue;
    pStream->m_strName = pszName;
    pStream->m_usBlock = static_cast<WORD>(nBlock);
    pStream->m_idOwner = idOwner;
    pStream->m_usSkipSteps = usSkipSteps;
    pStream->m_bReportSteps = bReportSteps;
    CScriptParser parser(pStream, bUnload);
    if (!parser.Parse(pszName, idOwner, nBlock)) {
        DeleteStream(pStream);
        return FALSE;
    }
    // Runs after the parse, so a failed parse leaves the older stream playing, and before the
    // push, since with no older stream EndScript would find and delete the new one. Owner 0 skips
    // this, so ownerless streams of one name can run side by side.
    if (idOwner != 0) EndScript(pszName, idOwner);
    m_deqStream.push_back(pStream);
    return TRUE;
}

void CScriptStreamMgr::EndScript(const char* pszName, OBJID idOwner) {
    if (!pszName || !pszName[0]) return;
    ++m_nStops;
    for (auto it = m_deqStream.begin(); it != m_deqStream.end(); ++it) {
        CScriptStream* pStream = *it;
        if (std::strcmp(pStream->m_strName, pszName) != 0 || (idOwner != 0 && pStream->m_idOwner != idOwner)) continue;
        m_deqStream.erase(it);
        pStream->Stop();
        DeleteStream(pStream);
        return;
    }
}

void CScriptStreamMgr::ResumeScript(const char* pszName, OBJID idOwner) {
    if (!pszName || !pszName[0]) return;
    m_vecResumed.emplace_back(pszName, idOwner);
    if (CScriptStream* pStream = FindStream(pszName, idOwner)) pStream->SetPaused(FALSE);
}

// The trigger table stays: it is read once, at start-up.
void CScriptStreamMgr::Reset() {
    ++m_nDrops;
    m_vecRole.clear();
    m_nPlays = m_nStops = 0;
    m_strLast.clear();
    m_setRoleId.clear();
    for (auto it = m_deqStream.begin(); it != m_deqStream.end();) {
        CScriptStream* pStream = *it;
        // The test for 0 keeps ownerless streams out of this branch while the hero's id is still
        // 0.
        if (pStream->m_idOwner != 0 && pStream->m_idOwner == g_objHero.GetID()) {
            pStream->Stop();
            ++it;
        } else {
            it = m_deqStream.erase(it);
            DeleteStream(pStream);
        }
    }
}

BOOL CScriptStreamMgr::Process() {
    if (m_deqStream.empty()) return TRUE;
    DEBUG_TRY
        for (size_t i = 0; i < m_deqStream.size();) {
            CScriptStream* pStream = m_deqStream[i];
            if (pStream->Process()) {
                // The index stays put after an erase because the next stream slides into the slot:
                // when the second of three ends at index 1, the third is processed at index 1
                // next.
                m_deqStream.erase(m_deqStream.begin() + static_cast<long>(i));
                DeleteStream(pStream);
            } else {
                ++i;
            }
        }
    DEBUG_CATCH("CScriptStreamMgr::Process")
    return FALSE;
}

OBJID CScriptStreamMgr::AllocScriptRoleId() {
    // The smallest id of the range that is not in use.
    OBJID idNext = kFirstScriptRoleId;
    // The set is sorted, so the first mismatch marks a gap: with 4200000000, 4200000001 and
    // 4200000003 in use, the loop stops at the third and 4200000002 is handed out.
    for (OBJID id : m_setRoleId) {
        if (id != idNext) break;
        ++idNext;
    }
    // With all 10000 ids taken the walk ends one past the range, and 0 tells the caller there is
    // none.
    if (idNext > kLastScriptRoleId) return 0;
    m_setRoleId.insert(idNext);
    return idNext;
}

void CScriptStreamMgr::FreeScriptRoleId(OBJID id) {
    if (id != 0) m_setRoleId.erase(id);
}

CPlayer* CScriptStreamMgr::FindScriptRole(OBJID idRole) {
    for (CScriptStream* pStream : m_deqStream)
        if (CPlayer* pRole = pStream->FindRoleById(idRole)) return pRole;
    for (CPlayer* pRole : m_vecRole)
        if (IsValidRolePtr(pRole) && pRole->GetRoleId() == idRole) return pRole;
    return nullptr;
}

// Changes just the first stream of the owner in queue order. Owner 0 is no wildcard here: it
// matches ownerless streams.
void CScriptStreamMgr::SetStreamSkipped(OBJID idOwner, int nValue) {
    for (CScriptStream* pStream : m_deqStream) {
        if (pStream->m_idOwner == idOwner) {
            pStream->m_bHold = nValue;
            return;
        }
    }
}

CScriptStreamMgr* GetScriptStreamMgr() {
    static CScriptStreamMgr* s_pMgr = new CScriptStreamMgr;
    return s_pMgr;
}
