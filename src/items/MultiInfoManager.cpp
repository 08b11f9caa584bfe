/*
 * Keeps heap copies of parameter trees in a vector whose index is the id handed out. Deleting a
 * tree leaves a null hole and queues its index, and the next store fills the oldest hole before
 * the vector grows, so an id stays valid for as long as its tree lives.
 */
#include "items/MultiInfoManager.h"

#include <cstddef>

#include "base/Assert.h"
#include "base/MyData.h"

CMultiInfoManager::CMultiInfoManager() { m_vecPMyData.reserve(512); }

CMultiInfoManager::~CMultiInfoManager() {
    for (CMyData* pMyData : m_vecPMyData) delete pMyData;
}

DWORD CMultiInfoManager::AddMyData(const CMyData& data) {
    CMyData* pMyData = new CMyData;
    pMyData->CopyString(data);
    if (!m_deqRecoverId.empty()) {
        const DWORD dwRecoverId = m_deqRecoverId.front();
        m_deqRecoverId.pop_front();
        IF_NOT(dwRecoverId < m_vecPMyData.size()) {
            delete pMyData;
            return INVALID_ID;
        }
        m_vecPMyData[dwRecoverId] = pMyData;
        return dwRecoverId;
    }
    m_vecPMyData.push_back(pMyData);
    return static_cast<DWORD>(m_vecPMyData.size() - 1);
}

CMyData* CMultiInfoManager::GetMyData(DWORD dwMyDataId) const {
    IF_NOT(dwMyDataId < m_vecPMyData.size()) { return nullptr; }
    return m_vecPMyData[dwMyDataId];
}

int CMultiInfoManager::DelMyData(DWORD dwMyDataId) {
    IF_NOT(dwMyDataId < m_vecPMyData.size()) { return 0; }
    CMyData* pMyData = m_vecPMyData[dwMyDataId];
    IF_NOT(NULL != pMyData) { return 0; }
    delete pMyData;
    m_vecPMyData[dwMyDataId] = nullptr;
    // The id is queued only after the null check above, so deleting it twice cannot queue it twice
    // and give one slot to two trees.
    m_deqRecoverId.push_back(dwMyDataId);
    return 1;
}

CMultiInfoManager* GetMultiInfoManager() {
    static CMultiInfoManager s_objManager;
    return &s_objManager;
}
