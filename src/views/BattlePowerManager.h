// The hero's battle power as the monster battle line reads it.
#pragma once

#include <vector>

#include "platform/core/Types.h"

class CBattlePowerManager {
public:
    // The KO event length in ms (0 when none).
    DWORD GetEventDuration() const { return m_dwEventDuration; }
    void SetEventDuration(DWORD dwDuration) { m_dwEventDuration = dwDuration; }
    // The power sum the attach order adds to the hero's level.
    int GetPowerSum() const { return m_nPowerSum; }
    void SetPowerSum(int nSum) { m_nPowerSum = nSum; }
    // Back to the state before login.
    void Reset() { *this = CBattlePowerManager{}; }
    int GetBattleValue() const { return m_nBattleValue; }
    void SetBattleValue(int nValue) { m_nBattleValue = nValue; }

    // The battle power of another player the hero asked about.
    void SetOtherBattleValue(DWORD dwValue) { m_nOtherBattleValue = static_cast<int>(dwValue); }
    int GetOtherBattleValue() const { return m_nOtherBattleValue; }
    void SetOtherPower(DWORD dwValue) { m_nOtherPower = static_cast<int>(dwValue); }
    int GetOtherPower() const { return m_nOtherPower; }
    void SetStatusPower(int nValue) { m_nStatusPower = nValue; }

    // The ranking: thresholds (rank bound, power) in rank order, the hero's
    // power as the ranking knows it and its rank, and the band they give.
    struct CThreshold {
        int nRank;
        int nPower;
    };
    void Enable() { m_bEnabled = TRUE; }
    BOOL IsEnabled() const { return m_bEnabled; }
    void ClearThresholds() { m_vecThreshold.clear(); }
    // Inserted after the entries whose rank bound is not greater.
    void AddThreshold(const CThreshold* pPair);
    // The first entry with the rank bound takes the power.
    void SetThreshold(int nRank, int nPower);
    const std::vector<CThreshold>& GetThresholds() const { return m_vecThreshold; }
    void SetRankInfo(int nServerPower, int nRank) {
        m_nServerPower = nServerPower;
        m_nRank = nRank;
    }
    int GetServerPower() const { return m_nServerPower; }
    int GetRank() const { return m_nRank; }
    // 99999 without a server power; with three thresholds or more 9 from the
    // first one's power, 99999 below the second one's, else 49.
    void UpdateRankBand();
    int GetRankBand() const { return m_nRankBand; }
    // The band, then the server power.
    void GetPowerRange(int* pRange) const;
    // The timer of the battle-power status: started now for a length in ms.
    void StartTimer(DWORD dwLength);
    BOOL IsTimerRunning() const;
    DWORD GetTimerLength() const { return m_dwTimerLength; }
    // Asks the server for the power parts (data-array action 222).
    BOOL SendPowerQuery();
    int GetTotalPower() const { return m_nTotalPower; }
    void SetTotalPower(int nPower) { m_nTotalPower = nPower; }
    // The power left of a total once the parts from other sources are taken off.
    int RatePower(int nTotal) const { return nTotal - m_nOtherSources; }
    void SetOtherSources(int nPower) { m_nOtherSources = nPower; }

private:
    DWORD m_dwEventDuration = 0;
    int m_nPowerSum = 0;
    int m_nBattleValue = 0;
    int m_nOtherBattleValue = 0;
    int m_nOtherPower = 0;
    int m_nStatusPower = 0;
    BOOL m_bEnabled = FALSE;
    std::vector<CThreshold> m_vecThreshold;
    int m_nServerPower = 0;
    int m_nRank = 0;
    int m_nRankBand = 0;
    DWORD m_dwTimerStart = 0;
    DWORD m_dwTimerLength = 0;
    int m_nTotalPower = 0;
    int m_nOtherSources = 0;
};

CBattlePowerManager* GetBattlePowerManager();
