// The hero's script triggers: queueing by the trigger table's rules, the
// start of the queued script in the frame, the broadcast to other clients and
// the cool-down after a script ends.
#include <algorithm>
#include <cstdio>

#include "base/DebugLog.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "effects/LunarTime.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgRole2236.h"
#include "platform/core/Clock.h"
#include "views/ScriptStreamMgr.h"
#include "scripts/ScriptTriggerTable.h"
#include "views/WeddingMgr.h"

const ScriptTriggerInfo* CHero::FindTrigger(DWORD idTrigger) {
    return GetScriptStreamMgr()->GetTriggerTable().GetTrigger(idTrigger);
}

// An nTimeRegin of 1 admits night and 2 admits day; other values pass at both times. ExecTrigger
// checks this when queueing and ProcessTrigger again before the start, because the time of day can
// change while a trigger waits.
BOOL CHero::IsTriggerTime(const ScriptTriggerInfo& info) {
    const BOOL bNight = GetLunarTime()->IsNight() ? TRUE : FALSE;
    if (info.nTimeRegin == 1 && !bNight) return FALSE;
    if (info.nTimeRegin == 2 && bNight) return FALSE;
    return TRUE;
}

// The two values share one CMyData under numbered keys: "0_MY_DATA_INT_INDEX" holds the trigger id
// and "1_MY_DATA_INT_INDEX" the hero's id.
void CHero::PostTriggerEnd(DWORD idTrigger) {
    CMyData data;
    char szKey[64];
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", 0);
    data[szKey].SetInt(static_cast<int>(idTrigger));
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", 1);
    data[szKey].SetInt(static_cast<int>(GetID()));
    PostCmdData(4027, data);
}

// Without a wedding manager nothing is refused. With one, the wedding's target is refused
// outright, and its sender until the wedding is active.
BOOL CHero::CanExecTrigger() {
    const CWeddingMgr* pMgr = GetWeddingMgr();
    if (!pMgr) return TRUE;
    if (pMgr->IsHeroTarget()) return FALSE;
    const BOOL bSender = pMgr->IsHeroSender();
    const BOOL bStarted = pMgr->IsActive();
    if (bSender && !bStarted) return FALSE;
    // A hero linked to another role may trigger scripts just as the sender of an active wedding.
    if (m_Info.nLinkKind != _LINK_NONE && !(bSender && bStarted)) return FALSE;
    if (pMgr->IsCeremonyMap(GetGameMap()->GetID()) && !bStarted) return FALSE;
    return TRUE;
}

// Not a pure test: for 2211 or 2212, with m_nScriptEnd set, it also ends the running script by
// force with value 1.
BOOL CHero::IsEndRequestTrigger(DWORD idTrigger) {
    if (!m_nScriptEnd || (idTrigger != 2211 && idTrigger != 2212)) return FALSE;
    EndScript(TRUE, 1);
    return TRUE;
}

// Returns TRUE when the trigger was queued. ProcessTrigger starts the script later, so TRUE does
// not mean that it plays.
int CHero::ExecTrigger(int nTrigger, int /*nIndex*/, int /*nExtra*/) {
    const DWORD idTrigger = static_cast<DWORD>(nTrigger);
    if (idTrigger == 0 || !CanExecTrigger()) return FALSE;
    // An end request is used up here: the end is posted and FALSE comes back, since nothing was
    // queued.
    if (IsEndRequestTrigger(idTrigger)) {
        PostTriggerEnd(idTrigger);
        return FALSE;
    }
    for (const TRIGGER_CD& cd : m_vecTriggerCD)
        if (cd.idTrigger == idTrigger) return FALSE;
    const ScriptTriggerInfo* pInfo = FindTrigger(idTrigger);
    if (!pInfo) {
        LogMsg("trigger.dat里没有配置%d对应的脚本文件", nTrigger);
        return FALSE;
    }
    if (!IsTriggerTime(*pInfo)) return FALSE;
    if (RandomInt(100, TRUE) > pInfo->sRandom) return FALSE;

    // The running trigger's sStopType decides. With 0 it keeps its place; with 2 or 3 it refuses a
    // repeat of itself. A different trigger ends it first, without force.
    if (m_idTrigger != 0) {
        const ScriptTriggerInfo* pRunning = FindTrigger(static_cast<DWORD>(m_idTrigger));
        if (!pRunning || pRunning->sStopType == 0) return FALSE;
        if (static_cast<DWORD>(m_idTrigger) == idTrigger) {
            if (pRunning->sStopType == 2 || pRunning->sStopType == 3) return FALSE;
        } else {
            EndScript(FALSE, 0);
        }
    } else if (m_idPendingTrigger != 0) {
        // Nothing runs yet, so the new trigger takes the place of the waiting one. With sStopType
        // 3 the replaced trigger's end is also posted, which has to happen before
        // m_idPendingTrigger is overwritten below.
        const ScriptTriggerInfo* pPending = FindTrigger(m_idPendingTrigger);
        if (!pPending) return FALSE;
        if (pPending->sStopType == 2) {
            EndScript(FALSE, 0);
        } else if (pPending->sStopType == 3) {
            EndScript(FALSE, 0);
            m_bTriggerReplaced = 1;
            PostTriggerEnd(m_idPendingTrigger);
        }
    }
    m_idPendingTrigger = idTrigger;
    m_dwPendingTriggerTime = timeGetTime();
    return TRUE;
}

void CHero::ProcessTrigger() {
    const DWORD dwNow = timeGetTime();
    for (auto it = m_vecTriggerCD.begin(); it != m_vecTriggerCD.end(); ++it) {
        // The comparison is strict: begun at 1000 with a cool-down of 500, an entry goes at 1501.
        // The erase invalidates the iterator, so the loop stops there and further expired entries
        // wait for later calls.
        if (it->dwBeginTime + it->dwCoolDown < dwNow) {
            m_vecTriggerCD.erase(it);
            break;
        }
    }
    if (m_idPendingTrigger == 0) return;
    const ScriptTriggerInfo* pInfo = FindTrigger(m_idPendingTrigger);
    if (!pInfo) {
        m_idPendingTrigger = 0;
        ResetScriptIndex();
        return;
    }
    if (!IsTriggerTime(*pInfo)) return;
    // While the hero's action differs from the required one, the wait restarts at each call. The
    // delay therefore counts from the last call that saw the wrong action, not from the queueing.
    if (pInfo->nRoleAction != 0 && pInfo->nRoleAction != m_Info.nAction) m_dwPendingTriggerTime = dwNow;
    if (dwNow - m_dwPendingTriggerTime <= static_cast<DWORD>(pInfo->nDelayTime)) return;
    if (pInfo->vecScript.empty()) return;

    m_usScriptIndex = 0;
    m_usScriptStep = 0;
    if (pInfo->vecScript.size() > 1) {
        // The roll's range comes from nAmount, not from the list's size, so the index is checked
        // before use. On a miss the trigger stays pending and a later call rolls again.
        m_usScriptIndex = static_cast<WORD>(RandomInt(pInfo->nAmount, TRUE));
        if (m_usScriptIndex >= pInfo->vecScript.size()) return;
    }
    // The message carries the chosen index, so that other clients need not roll their own and get
    // a different script.
    if (pInfo->bBroadcast) {
        CMsgRole2236 msg;
        if (msg.CreateTrigger(GetID(), m_idPendingTrigger, m_usScriptIndex)) msg.Send();
    }
    const std::string strName = pInfo->vecScript[m_usScriptIndex];
    // m_idTrigger takes the id only once the script plays. The pending id is cleared last because
    // command 4026 still needs it.
    if (PlayScript(strName.c_str(), pInfo->sBlock, 0, pInfo->bBroadcast)) {
        m_idTrigger = static_cast<int>(m_idPendingTrigger);
        m_strScript = strName;
        PostCmd(4026, m_idPendingTrigger);
        m_idPendingTrigger = 0;
    } else {
        LogMsg("脚本文件%s,block(%d)运行错误，可能是脚本文件不存在或脚本文件格式错误", strName.c_str(),
               static_cast<int>(pInfo->sBlock));
        m_idPendingTrigger = 0;
        m_strScript.clear();
    }
}

int CHero::PlayScript(const char* pszName, int nBlock, int nExtraA, int nExtraB) {
    return CPlayer::PlayScript(pszName, nBlock, nExtraA, nExtraB);
}

// Reads m_idTrigger, so callers run it before handing over to CPlayer. Both EndScript and
// ClearTrigger call it for one ending; the bListed test keeps the second call from adding a
// duplicate entry, and the first begin time stands.
void CHero::RecordTriggerCoolDown() {
    if (m_idTrigger == 0) return;
    const DWORD idTrigger = static_cast<DWORD>(m_idTrigger);
    const ScriptTriggerInfo* pInfo = FindTrigger(idTrigger);
    const bool bListed = std::any_of(m_vecTriggerCD.begin(), m_vecTriggerCD.end(),
                                     [idTrigger](const TRIGGER_CD& cd) { return cd.idTrigger == idTrigger; });
    if (pInfo && !bListed && pInfo->nCoolDown > 0)
        m_vecTriggerCD.push_back(TRIGGER_CD{idTrigger, timeGetTime(), static_cast<DWORD>(pInfo->nCoolDown)});
}

void CHero::ClearTrigger() {
    SendScriptEnd();
    RecordTriggerCoolDown();
    ResetScriptIndex();
    CPlayer::ClearTrigger();
}

// A trigger with sStopType 0 ends only by force. One that the table does not know is not ended
// here even with bForce set.
void CHero::EndScript(int bForce, int nValue) {
    if (m_idTrigger == 0) return;
    const ScriptTriggerInfo* pInfo = FindTrigger(static_cast<DWORD>(m_idTrigger));
    if (!pInfo || (pInfo->sStopType == 0 && !bForce)) return;
    // The player's end stops the stream, keeps the value and ends through ClearTrigger.
    RecordTriggerCoolDown();
    CPlayer::EndScript(TRUE, nValue);
    SendScriptEnd();
}

// usStep is an increment, but the message carries the running total: at step 3 a call with 2 sends
// 5.
void CHero::SendScriptStep(WORD usStep) {
    if (m_idTrigger == 0) return;
    m_usScriptStep = static_cast<WORD>(m_usScriptStep + usStep);
    CMsgRole2236 msg;
    if (msg.CreateTotal(GetID(), m_usScriptStep)) msg.Send();
}

void CHero::SendScriptValue() {
    CMsgRole2236 msg;
    if (msg.CreateStep(GetID(), 0)) msg.Send();
}

void CHero::SendScriptEnd() {
    CMsgRole2236 msg;
    if (msg.CreateReset(GetID())) msg.Send();
}

void CHero::ResetScriptIndex() {
    m_usScriptIndex = 0;
    m_usScriptStep = 0;
    SendScriptEnd();
}

void CHero::ExecXiuzhenTrigger(CRole* pRole) {
    if (!pRole || pRole->GetRoleId() != GetID()) return;
    // With flag 29 set the start is put off: flag 30 is raised and no trigger is queued. Otherwise
    // flag 30 is dropped and flag 6 raised before queueing.
    if (TestFlag(29)) {
        AddFlag(30);
        return;
    }
    DelFlag(30);
    const int nLevel = GetXiuZhenLevel();
    AddFlag(6);
    int nSort = 0;
    if (GetProfession() == 10 || GetProfession() == 20) nSort = 1;
    else if (GetProfession() == 30 || GetProfession() == 40) nSort = 2;
    const int nSex = m_Info.nSex;
    // The units digit is the level within its block of ten, the tens digit the sex and the
    // hundreds digit the profession group. Level 13, profession 30 and sex 1 give 9000 + 2 + (1 +
    // 20) * 10 = 9212; level 10 still uses base 8000.
    ExecTrigger((nLevel <= 10 ? 8000 : 9000) + (nLevel - 1) % 10 + (nSex + nSort * 10) * 10, 0, 0);
}
