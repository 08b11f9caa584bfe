#include "ui/tasks/AutoPathManager.h"

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"

void CAutoPathManager::Start(CMyPos posTarget) {
    m_posTarget = posTarget;
    m_bRunning = TRUE;
}

void CAutoPathManager::Restart(CMyPos posTarget, int /*nA*/, int /*nB*/, int /*nC*/, int /*nD*/) {
    ++m_nRestarts;
    Start(posTarget);
}

void CAutoPathManager::Reset() {
    m_bRunning = FALSE;
    m_posTarget = CMyPos{0, 0};
    m_nRestarts = 0;
    m_nPurpose = 0;
}

CAutoPathManager* GetAutoPathManager() {
    static CAutoPathManager* s_pMgr = new CAutoPathManager;
    return s_pMgr;
}

void CAutoPathManager::StopWithNotice() {
    if (!m_bRunning) return;
    m_bRunning = FALSE;
    g_objChatMsgManager.AddMsgById(142507, 2005, 0xff0000);
}

void CAutoPathManager::Continue() {
    if (m_bRunning) PostCmd(4031, 14);
}
