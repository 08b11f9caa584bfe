// The small tests that requests ask the hero before acting, the timed hold,
// the release wait and the action lock, and the hero's role notifications.
#include "base/DebugLog.h"
#include "chat/ChatMsgManager.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "views/WeddingMgr.h"

// Id 0 shows nothing, so the checks that take an idText can be called with 0 to refuse silently.
void CHero::ShowRefusal(DWORD idText) {
    if (idText != 0) g_objChatMsgManager.AddMsgById(idText, 2005, 0xff0000, 0, 0, 0);
}

// TRUE means that the hero may go on. CheckConfirmEvent, CheckActionLock, CheckEventMap and
// CheckScriptRunning answer the other way round, with TRUE for blocked.
BOOL CHero::CheckNotJumping() {
    if (m_Info.cmdProc.iType == 5) {
        ShowRefusal(121026);
        return FALSE;
    }
    return TRUE;
}

BOOL CHero::IsInConfirmEvent() {
    CWeddingMgr* pMgr = GetWeddingMgr();
    // An event between two other players does not hold the hero up.
    if (!pMgr || (!pMgr->IsHeroSender() && !pMgr->IsHeroTarget())) return FALSE;
    return pMgr->IsActive();
}

BOOL CHero::CheckConfirmEvent(DWORD idText) {
    const BOOL bIn = IsInConfirmEvent();
    if (bIn) ShowRefusal(idText);
    return bIn;
}

// A new lock replaces the running one, so a short lock can end a longer one early.
void CHero::SetActionLock(DWORD dwTime) {
    m_dwActionLockBegin = timeGetTime();
    m_dwActionLockTime = dwTime;
}

BOOL CHero::CheckActionLock(DWORD idText) {
    if (m_nSpecialMode != 0) return FALSE;
    // With a lock of 500 set at 1000, a request at 1499 is refused and one at 1500 passes.
    if (timeGetTime() - m_dwActionLockBegin >= m_dwActionLockTime) return FALSE;
    ShowRefusal(idText);
    return TRUE;
}

BOOL CHero::CheckEventMap(DWORD idText) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable70* pTable = pData ? pData->GetTable70() : nullptr;
    // Without the table no map counts as an event map.
    if (!pTable) return FALSE;
    const DWORD idDoc = GetGameMap()->GetDocID();
    if (pTable->Has(idDoc, 1) || pTable->Has(idDoc, 2)) {
        ShowRefusal(idText);
        return TRUE;
    }
    return FALSE;
}

BOOL CHero::CheckScriptRunning(DWORD idText) {
    if (!IsTriggerBlocking()) return FALSE;
    ShowRefusal(idText);
    return TRUE;
}

BOOL CHero::CheckActStatus() {
    if (TestStatusBit(39)) {
        ShowRefusal(230302);
        return FALSE;
    }
    return TRUE;
}

BOOL CHero::CanAct() {
    if (TestStatusBit(39)) {
        ShowRefusal(230302);
        return FALSE;
    }
    // These two cases refuse without a text, unlike status bit 39 above.
    if (TestStatusBit(97)) return FALSE;
    if (TestFlag(19)) return FALSE;
    return TRUE;
}

void CHero::Hold(DWORD dwTime) {
    m_dwHoldBegin = timeGetTime();
    m_dwHoldTime = dwTime;
    AddFlag(8);
}

// A hold that has run out is lifted here, when someone asks, and not by a timer. A begin time of 0
// means no timed hold, so flag 8 set by other means stays.
BOOL CHero::IsHeld() {
    if (m_dwHoldBegin != 0 && timeGetTime() - m_dwHoldBegin > m_dwHoldTime) {
        m_dwHoldBegin = 0;
        m_dwHoldTime = 0;
        DelFlag(8);
    }
    return TestFlag(8);
}

void CHero::BeginReleaseWait() {
    m_bReleaseWait = 1;
    m_dwReleaseWaitBegin = timeGetTime();
}

// Ends the wait as soon as the hero stands on m_posRelease, or after 1001 ms at the latest if
// calls keep coming. Either way flag 8 is cleared, the same flag that Hold sets.
void CHero::ProcessReleaseWait() {
    if (!m_bReleaseWait) return;
    auto endWait = [this] {
        m_bReleaseWait = 0;
        m_dwReleaseWaitBegin = 0;
        DelFlag(8);
    };
    if (m_Info.posCell.x == m_posRelease.x && m_Info.posCell.y == m_posRelease.y) {
        endWait();
        return;
    }
    if (timeGetTime() - m_dwReleaseWaitBegin >= 1001) endWait();
}

int CHero::OnFlagChange(int nFlag, BOOL bSet) {
    // Posted when flag 29 is cleared while flag 30 is still set.
    if (nFlag == 29 && !bSet && TestFlag(30)) PostCmd(4045, 0);
    return CPlayer::OnFlagChange(nFlag, bSet);
}

void CHero::OnPosChange(CMyPos posOld, CMyPos posNew) {
    OnCellObject(posNew.x, posNew.y);
    CPlayer::OnPosChange(posOld, posNew);
}

void CHero::UpdateCellObject(int nPosX, int nPosY) {
    // The map keeps no timed areas yet, so no object stands under a cell.
    CPlayer::UpdateCellObject(nPosX, nPosY);
}

void CHero::OnCellObjectChange(OBJID idOld, OBJID idNew) {
    // Id 0 stands for no object. Coming from none sets flag 10 and going to none clears it, while
    // a change between two different objects keeps the flag and shows no text.
    if (idOld == 0) {
        ShowRefusal(230289);
        AddFlag(10);
    } else if (idNew == 0) {
        ShowRefusal(230291);
        DelFlag(10);
    } else if (idOld == idNew) {
        LogMsg("★ASSERT(idOld != idNew) in %d line of %s★", __LINE__, __FILE__);
    }
}
