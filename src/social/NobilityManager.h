// The nobility manager: the hero's nobility record and a stored value word.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CNobilityManager {
public:
    // Back to the state before login.
    void Reset() { *this = CNobilityManager{}; }
    // The nobility window's refresh after a click on a nobility role.
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
    void StoreValue(DWORD dwValue) { m_dwValue = dwValue; }
    // The type of the last sort-67 request.
    void SetMagicType(DWORD idType) { m_idMagicType = idType; }
    DWORD GetMagicType() const { return m_idMagicType; }
    DWORD GetStoredValue() const { return m_dwValue; }
    // The nobility state the battle power counts.
    int GetState() const { return m_nState; }
    void SetState(int nState) { m_nState = nState; }
    // While set, the main window's scrolling title line is not drawn.
    BOOL IsTitleHidden() const { return m_bTitleHidden; }
    void SetTitleHidden(BOOL bHidden) { m_bTitleHidden = bHidden; }
    // While set, no chat line is drawn and the bulletin bar stops after its buttons.
    BYTE IsChatHidden() const { return m_ucChatHidden; }
    void SetChatHidden(BYTE ucHidden) { m_ucChatHidden = ucHidden; }
    // The hero's nobility record: donation total, ranking position and rank.
    struct CNobilityInfo {
        UI64 u64Donation;
        int nPosition;
        int nRank;
    };
    CNobilityInfo* GetNobilityInfo() { return &m_info; }
    // Keeps the old position as the previous one, then takes the record.
    void SetRankRecord(const CNobilityInfo& info) {
        m_nPreviousPosition = m_info.nPosition;
        m_info = info;
    }
    int GetPreviousPosition() const { return m_nPreviousPosition; }
    // The value of the hero's rank record in the role data (string action 113).
    void SetLevelValue(int nValue) { m_nLevelValue = nValue; }
    int GetLevelValue() const { return m_nLevelValue; }
    // The amount as a floating number over the role (the hero for its own id);
    // nothing for a role not in view.
    void ShowDonation(OBJID idRole, int nAmount);
    // String actions 165, 166 and 178: the nobility queries.
    BOOL SendNobilityQuery165();
    BOOL SendNobilityQuery166();
    BOOL SendNobilityQuery178();
    // The land owner record; posts 1449.
    void SetLandOwnerInfo(const DWORD* pRecord);
    const DWORD* GetLandOwnerInfo() const { return m_dwLandOwner; }
    // The donation table, entries 0..5; other indexes are ignored.
    enum { DONATION_ENTRIES = 6 };
    void SetDonationValue(int nIndex, DWORD dwLow, DWORD dwHigh) {
        if (nIndex >= 0 && nIndex < DONATION_ENTRIES) m_u64Donation[nIndex] = static_cast<UI64>(dwHigh) << 32 | dwLow;
    }
    UI64 GetDonationValue(int nIndex) const {
        return nIndex >= 0 && nIndex < DONATION_ENTRIES ? m_u64Donation[nIndex] : 0;
    }

    // The castle-land records of message 1139: the first with a name, a
    // value, a word and a second name; the second with eight words and the
    // name (castle action 12 reads its name).
    struct CLandRecord {
        char szName[16];
        int nValue;
        DWORD dwWord;
        char szSecondName[16];
        // String action 140: the land value, its level (value / 10) and the
        // shown level (level + (value mod 10) x 0.1).
        int nLandValue = 0;
        int nLandLevel = 0;
        float fLandLevel = 0.0f;
    };
    // FALSE without a land record.
    BOOL SetLandValue(int nValue) {
        if (!m_bLand) return FALSE;
        m_land.nLandValue = nValue;
        m_land.nLandLevel = nValue / 10;
        m_land.fLandLevel = static_cast<float>(nValue / 10) + static_cast<float>(nValue % 10) * 0.1f;
        return TRUE;
    }
    // String action 141: the land timer (ms), its level, when it was set and
    // the shown level.
    struct CLandTimer {
        DWORD dwMs = 0;
        int nLevel = 0;
        DWORD dwSetAt = 0;
        float fLevel = 0.0f;
    };
    void SetLandTimer(DWORD dwMs, int nLevel, DWORD dwSetAt, float fLevel) { m_landTimer = {dwMs, nLevel, dwSetAt, fLevel}; }
    const CLandTimer& GetLandTimer() const { return m_landTimer; }
    // The nobility notice text (string action 145, 100 bytes at most).
    void SetNoticeText(const char* pszText) { m_strNotice = pszText ? pszText : ""; }
    const char* GetNoticeText() const { return m_strNotice.c_str(); }
    struct CLandRecord2 {
        DWORD dwValue[8];
        char szName[16];
    };
    void SetLandRecord(const char* pszName, int nValue, DWORD dwWord, const char* pszSecondName);
    void SetLandRecord2(const DWORD* pValues, const char* pszName);
    const CLandRecord* GetLandInfo() const { return m_bLand ? &m_land : nullptr; }
    const CLandRecord2* GetLandInfo2() const { return m_bLand2 ? &m_land2 : nullptr; }
    // The nobility rank list (message 2060): its owner and rows.
    struct CRankRecord {
        char szName[21];
        DWORD dwValue[2];
        WORD usValue;
        DWORD dwValue3;
    };
    enum { MAX_RANK_RECORDS = 25 };
    void SetRankOwner(OBJID idOwner) { m_idRankOwner = idOwner; }
    OBJID GetRankOwner() const { return m_idRankOwner; }
    void ClearRankList() { m_nRankRecords = 0; }
    // At most MAX_RANK_RECORDS are kept.
    void AddRankRecord(const CRankRecord& record) {
        if (m_nRankRecords < MAX_RANK_RECORDS) m_rank[m_nRankRecords++] = record;
    }
    int GetRankAmount() const { return m_nRankRecords; }
    const CRankRecord* GetRankRecord(int nIndex) const {
        return nIndex >= 0 && nIndex < m_nRankRecords ? &m_rank[nIndex] : nullptr;
    }

private:
    CLandTimer m_landTimer;
    std::string m_strNotice;
    CLandRecord m_land{};
    CLandRecord2 m_land2{};
    BOOL m_bLand = FALSE;
    BOOL m_bLand2 = FALSE;
    OBJID m_idRankOwner = 0;
    CRankRecord m_rank[MAX_RANK_RECORDS] = {};
    int m_nRankRecords = 0;
    BOOL m_bTitleHidden = FALSE;
    BYTE m_ucChatHidden = 0;
    DWORD m_idMagicType = 0;
    int m_nState = 0;
    DWORD m_dwValue = 0;
    CNobilityInfo m_info{};
    int m_nPreviousPosition = 0;
    int m_nLevelValue = 0;
    DWORD m_dwLandOwner[4] = {};
    UI64 m_u64Donation[DONATION_ENTRIES] = {};
};

inline CNobilityManager* GetNobilityManager() {
    static CNobilityManager s_objMgr;
    return &s_objMgr;
}
