// The creature totem of the hero's syndicate: its registered creatures by
// key, the contribution ranking, the totem words and the queue of
// registration offers checked one at a time against the hero's creatures.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"

// A creature registered to a totem.
struct CTotemPetInfo {
    DWORD idType = 0;
    DWORD dwValue[2] = {};
    BYTE ucValue = 0;
    DWORD dwValue2[2] = {};
    char szName[32] = {};
};

// A row of the contribution ranking, kept in the server's order.
struct CTotemRankInfo {
    DWORD dwValue[2] = {};
    char szName[16] = {};
    DWORD dwContribution = 0;  // the server's value / 100
    char szSecondName[16] = {};
    DWORD dwValue3 = 0;
};

// A registration offer as the server sends it (28 bytes).
struct CTotemOffer {
    enum { SIZE = 28 };
    DWORD idItem = 0;
    DWORD dwValue = 0;
    DWORD dwPercent = 0;
    BYTE ucFlag[2] = {};
    DWORD dwLimit = 0;
    BYTE ucRest[10] = {};
    // Reads the 28 bytes of a record.
    static CTotemOffer FromBytes(const BYTE* pRecord);
};

class CPetTotemManager {
public:
    CPetTotemManager() { Reset(); }

    void Process();
    void AddChatLine(const std::string& strLine) { m_queueChat.push_back(strLine); }
    const CTotemOffer* GetTotemInfo() const { return &m_offerCurrent; }
    void SetCurrentOfferForTest(const CTotemOffer& offer) { m_offerCurrent = offer; }
    // Queued unless its item was offered already.
    void AddOffer(const CTotemOffer& offer);
    // Page, enabled flag, offers, chat lines, offered items and the notice.
    void Reset();
    int GetPage() const { return m_nPage; }
    void SetPage(int nPage) { m_nPage = nPage; }
    void SetEnabled(int bEnabled) { m_bEnabled = bEnabled; }
    int GetEnabled() const { return m_bEnabled; }
    // Shows the queued chat lines and takes the next offer (see .cpp).
    int ProcessQueues();

    void AddRank(const CTotemRankInfo& row) { m_setRank.push_back(row); }
    const CTotemRankInfo* GetRankByIndex(int nIndex) const {
        return nIndex >= 0 && nIndex < GetRankAmount() ? &m_setRank[static_cast<size_t>(nIndex)] : nullptr;
    }
    void ClearRank() { m_setRank.clear(); }
    int GetRankAmount() const { return static_cast<int>(m_setRank.size()); }

    void SendAction9840(int nData, DWORD dwValue);
    int GetTotemLevel() const { return m_nLevelPercent; }
    void SetTotemLevel(int nPercent) { m_nLevelPercent = nPercent; }
    void SendTotemQuery(DWORD id);
    // Keeps the three values and posts 1422 with the first.
    void SetTotemInfo(const DWORD* pValues);
    const DWORD* GetTotemInfoValues() const { return m_anTotemInfo; }
    // Answers whether the creature's changed mark was set (and clears it).
    int SendTotemRegister(DWORD idItem);
    void SendAction9842(int nData);
    void SendAction9846(DWORD dwKey, int nCount, BOOL bFlag);
    void SetExtraValue(int nValue) { m_nExtraValue = nValue; }
    void SetContribution(int nValue) { m_nContribution = nValue; }
    int GetExtraValue() const { return m_nExtraValue; }
    int GetContribution() const { return m_nContribution; }
    int GetTotemState() const { return m_nTotemGrade; }
    // The totem's fee and the battle power a syndicate rank needs, as the
    // totem messages report them (0 for a rank not told).
    int GetTotemFee() const { return m_nTotemFee; }
    void SetTotemFee(int nFee) { m_nTotemFee = nFee; }
    int m_nTotemFee = 0;
    int GetRankPower(int nRank) const {
        const auto it = m_mapRankPower.find(nRank);
        return it == m_mapRankPower.end() ? 0 : it->second;
    }
    void SetRankPower(int nRank, int nPower) { m_mapRankPower[nRank] = nPower; }
    std::map<int, int> m_mapRankPower;
    void SetTotemState(int nGrade) { m_nTotemGrade = nGrade; }
    // The money the next grade costs.
    int GetGradeCap() const;
    int CheckOffer();
    void SendAction9849(int nData, DWORD dwValue);
    void SendAction9850(int nData, DWORD dwFirst, DWORD dwValue);
    void SetPowerLevel(int nLevel) { m_nPowerLevel = nLevel; }
    int GetPowerLevel() const { return m_nPowerLevel; }
    void SendAction9839(int nData);
    void AddPet(int nKey, const CTotemPetInfo& info) { m_mapPet[nKey].push_back(info); }
    void ClearPets(int nKey) {
        auto it = m_mapPet.find(nKey);
        if (it != m_mapPet.end()) it->second.clear();
    }
    void RebuildList() { m_mapPet.clear(); }
    BOOL FindPet(int nKey) const { return m_mapPet.count(nKey) ? TRUE : FALSE; }
    const CTotemPetInfo* GetPetRecord(int nKey, DWORD idType) const;
    // The role data's value of the rank (id & 0xffff) scaled by the level percent.
    int ScaleValue(DWORD id) const;
    void Clear() { ClearRank(); }

    int GetOfferQueueAmount() const { return static_cast<int>(m_queueOffer.size()); }
    int GetChatQueueAmount() const { return static_cast<int>(m_queueChat.size()); }

private:
    std::map<int, std::vector<CTotemPetInfo>> m_mapPet;
    std::deque<std::string> m_queueChat;
    std::deque<CTotemOffer> m_queueOffer;
    std::vector<CTotemRankInfo> m_setRank;
    int m_nLevelPercent = 0;
    int m_nPowerLevel = 0;
    DWORD m_anTotemInfo[3] = {};
    int m_nExtraValue = 0;
    int m_nContribution = 0;
    int m_nTotemGrade = 0;
    CTotemOffer m_offerCurrent;
    std::vector<std::pair<DWORD, int>> m_setOffered;
    int m_nPage = 0;
    int m_bEnabled = 0;
    int m_bNoticeShown = 0;
};

inline CPetTotemManager* GetPetTotemManager() {
    static CPetTotemManager s_objMgr;
    return &s_objMgr;
}
