#include "social/ChallengeRepresentManager.h"

#include "platform/core/Clock.h"

void CChallengeRepresentManager::Start(int nValue) {
    m_nValue = nValue;
    m_bRunning = TRUE;
    m_dwStart = timeGetTime();
}

void CChallengeRepresentManager::SetResult(int nValue) {
    m_bResult = TRUE;
    m_nResult = nValue;
}

CChallengeRepresentManager& GetChallengeRepresentManager() {
    static CChallengeRepresentManager s_objManager;
    return s_objManager;
}
