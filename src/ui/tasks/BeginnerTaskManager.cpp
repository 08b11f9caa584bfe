#include "ui/tasks/BeginnerTaskManager.h"

#include "chat/ChatMsgManager.h"

namespace {

constexpr int kTutorialAbortChannel = 2005;
constexpr unsigned kTutorialAbortColour = 0xFF0000;

}  // namespace

void CBeginnerTaskManager::Reset() {
    SetGuideLock(FALSE, FALSE, 0);
    m_objCursorLock.SetKeyLock(FALSE);
    m_objCursorLock.Lock(FALSE);
    m_bStarted = FALSE;
    m_setTask.clear();
    m_nOfferTaskFlag = 0;
    m_setDoneTask.clear();
    m_nWaitedUiCommand = 0;
}

BOOL CBeginnerTaskManager::OnUiCommand(int nCommand, int /*nValue*/) {
    if (m_nWaitedUiCommand == 0 || nCommand != m_nWaitedUiCommand) return FALSE;
    m_nWaitedUiCommand = 0;
    return TRUE;
}

BOOL CBeginnerTaskManager::AbortIfFlagged() {
    if (m_setTask.empty() || m_setTask.front().m_nTaskFlag == 0) return FALSE;
    const CBeginnerTask task = m_setTask.front();
    m_setTask.erase(m_setTask.begin());
    if (!task.m_strAbortText.empty())
        GetChatMsgManager().AddMsg(task.m_strAbortText.c_str(), kTutorialAbortChannel, kTutorialAbortColour, 0, 0, 0);
    m_setDoneTask.push_back(task.m_idTask);
    return TRUE;
}

CBeginnerTaskManager& GetBeginnerTaskManager() {
    static CBeginnerTaskManager manager;
    return manager;
}
