#include "social/SyndicateManager.h"

void CSyndicateManager::ClearSyndicate(BOOL bKeepAnnouncement) {
    if (!bKeepAnnouncement)
        m_strAnnounce.clear();
    m_strSecondName.clear();
    m_u64Value = 0;
    m_dwWord[0] = m_dwWord[1] = 0;
    m_nRank = 0;
    m_idSyn = 0;
}
