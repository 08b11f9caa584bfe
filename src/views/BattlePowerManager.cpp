#include "views/BattlePowerManager.h"

#include <algorithm>

#include "messages/MsgDataArray.h"
#include "platform/core/Clock.h"

namespace {
// The list keeps at most this many thresholds.
constexpr size_t kMaxThresholds = 64;
}  // namespace

void CBattlePowerManager::AddThreshold(const CThreshold* pPair) {
    if (!pPair || m_vecThreshold.size() >= kMaxThresholds) return;
    auto it = std::upper_bound(m_vecThreshold.begin(), m_vecThreshold.end(), pPair->nRank,
                               [](int nRank, const CThreshold& entry) { return nRank < entry.nRank; });
    m_vecThreshold.insert(it, *pPair);
}

void CBattlePowerManager::SetThreshold(int nRank, int nPower) {
    for (CThreshold& entry : m_vecThreshold)
        if (entry.nRank == nRank) {
            entry.nPower = nPower;
            return;
        }
}

void CBattlePowerManager::UpdateRankBand() {
    if (m_nServerPower == 0) {
        m_nRankBand = 99999;
        return;
    }
    if (m_vecThreshold.size() < 3) return;
    if (m_nServerPower >= m_vecThreshold[0].nPower)
        m_nRankBand = 9;
    else if (m_nServerPower < m_vecThreshold[1].nPower)
        m_nRankBand = 99999;
    else
        m_nRankBand = 49;
}

void CBattlePowerManager::GetPowerRange(int* pRange) const {
    if (!pRange) return;
    pRange[0] = m_nRankBand;
    pRange[1] = m_nServerPower;
}

BOOL CBattlePowerManager::SendPowerQuery() {
    CMsgDataArray msg;
    return msg.Create(222) && msg.Send();
}

CBattlePowerManager* GetBattlePowerManager() {
    static CBattlePowerManager s_objManager;
    return &s_objManager;
}

void CBattlePowerManager::StartTimer(DWORD dwLength) {
    m_dwTimerStart = timeGetTime();
    m_dwTimerLength = dwLength;
}

BOOL CBattlePowerManager::IsTimerRunning() const {
    return m_dwTimerLength != 0 && timeGetTime() - m_dwTimerStart < m_dwTimerLength;
}
