// The nobility manager: the hero's nobility record and the donation ranking,
// the castle land records and requests, and the battle numbers drawn during
// a timed event.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"

class CNobilityManager {
public:
    // The automatic test switch.
    BOOL GetAutoTest() const { return m_bAutoTest; }
    BOOL m_bAutoTest = FALSE;
    // The hero's nobility record: donation total, ranking position (the
    // received one + 1) and rank (0 = none).
    struct CNobilityInfo {
        UI64 u64Donation;
        int nPosition;
        int nRank;
    };
    // A row of the donation ranking.
    struct CRankRecord {
        int nPosition = 0;  // the received position + 1
        char szName[21] = {};
        DWORD dwValue[2] = {};
        WORD usValue = 0;
    };
    struct CLandOwnerInfo {
        DWORD dwValue[4];
    };
    struct CLandText {
        std::string strText;
        DWORD dwValue = 0;
    };
    // The count and the remaining seconds of a timed event.
    struct CBattleNumbers {
        WORD usRaw = 0;
        int nCount = 0;
        DWORD dwStart = 0;     // ms
        DWORD dwDuration = 0;  // ms
        float fValue = 0.0f;   // raw / 10 with the last digit as tenths
    };
    // The castle land lot (message 1139): its name, second name and values.
    struct CLandRecordA {
        char szName[16] = {};
        char szSecondName[16] = {};
        DWORD dwValue = 0;
        int nValue = 0;
    };
    struct CLandRecordB {
        char szName[16] = {};
        OBJID idOwner = 0;
        DWORD dwValue[6] = {};
        DWORD dwFurther = 0;
    };
    enum { DONATION_ENTRIES = 6 };

    CNobilityInfo* GetNobilityInfo() { return &m_info; }
    int GetPreviousPosition() const { return m_nPreviousPosition; }
    // Keeps the old position as the previous one, then takes the record.
    void SetNobilityInfo(const CNobilityInfo& info) {
        m_nPreviousPosition = m_info.nPosition;
        m_info = info;
    }
    void Reset();
    BOOL SendDonation(DWORD dwAmount);
    void SetNobilityLevel(int nLevel) { m_nNobilityLevel = nLevel; }
    int GetNobilityLevel() const { return m_nNobilityLevel; }
    void AddRankRecord(const CRankRecord* pRecord) {
        if (pRecord) m_vecRank.push_back(*pRecord);
    }
    const CRankRecord* GetRankRecord(int nIndex) const {
        return nIndex >= 0 && nIndex < GetRankAmount() ? &m_vecRank[static_cast<size_t>(nIndex)] : nullptr;
    }
    int GetRankAmount() const { return static_cast<int>(m_vecRank.size()); }
    DWORD GetRankTotal() const { return m_dwRankTotal; }
    void SetRankTotal(DWORD dwTotal) { m_dwRankTotal = dwTotal; }
    // Asks for a ranking page (message 2060 action 2).
    BOOL QueryRankList(DWORD dwPage);
    void ClearRankList() { m_vecRank.clear(); }
    // The donation table, entries 0..5; other indexes are ignored.
    void SetDonationValue(int nIndex, DWORD dwLow, DWORD dwHigh) {
        if (nIndex >= 0 && nIndex < DONATION_ENTRIES) m_u64Donation[nIndex] = static_cast<UI64>(dwHigh) << 32 | dwLow;
    }
    UI64 GetDonationValue(int nIndex) const {
        return nIndex >= 0 && nIndex < DONATION_ENTRIES ? m_u64Donation[nIndex] : 0;
    }
    BOOL HasDonationTable() const { return m_u64Donation[0] != 0; }
    // String actions 165, 166 and 178 and data-array action 214.
    BOOL SendNobilityQuery165();
    BOOL SendDataArray214(DWORD dwValue);
    BOOL SendNobilityQuery166();
    // The value as a floating number over the role (the hero for its own
    // id): kind 5 for players, creatures and marked roles, else kind 2.
    void ShowFloatingNumber(OBJID idRole, int nValue);
    void ResetLand();
    const CMyPos& GetCell() const { return m_posCell; }
    void SetCell(const CMyPos* pCell) {
        if (pCell) m_posCell = *pCell;
    }
    // Bits 0x40000000 and 0x80000000 of the hero's fourth status word.
    BOOL HasStatusBit30() const;
    BOOL HasStatusBit31() const;
    // The count and the remaining seconds, drawn every frame while the event
    // runs.
    void ShowBattleNumbers();
    DWORD GetValue() const { return m_dwValue; }
    void SetValue(DWORD dwValue) { m_dwValue = dwValue; }
    void SetBattleNumbers(DWORD dwDuration, int nCount, DWORD dwStart, float fValue);
    // String action 140: the raw value, its count and its float.
    void SetBattleRaw(WORD usRaw);
    const CBattleNumbers& GetBattleNumbersRecord() const { return m_battle; }
    BOOL SendNobilityQuery178();
    BOOL SendCastleAction16();
    // Null until message 1139 gives one.
    const CLandRecordA* GetLandRecordA() const { return m_bLandA ? &m_landA : nullptr; }
    void SetLandRecordA(const CLandRecordA* pRecord);
    const CLandText& GetLandText() const { return m_landText; }
    BOOL SendCastleAction17();
    // Posts 1448.
    void SetLandText(const CLandText& record);
    BOOL SendCastleAction12();
    const CLandOwnerInfo& GetLandOwnerInfo() const { return m_landOwner; }
    // Posts 1449.
    void SetLandOwnerInfo(const CLandOwnerInfo* pRecord);
    BOOL SendCastleAction18();
    const CLandRecordB& GetLandRecordB() const { return m_landB; }
    // The plot's 64-bit land value (the words at 8 and 12 of the land
    // message) and its rent (the word at 24).
    UI64 GetLandValue() const { return m_landB.dwValue[0] | static_cast<UI64>(m_landB.dwValue[1]) << 32; }
    DWORD GetLandRent() const { return m_landB.dwValue[2]; }
    void SetLandRecordB(const CLandRecordB* pRecord);
    // Posts 1447.
    void OpenLandDialog();
    BOOL SendCastleAction6();
    BOOL SendCastleAction5(DWORD dwValue);
    BOOL IsLandOwner() const;
    BOOL SendCastleAction11(DWORD dwValue);
    BOOL SendCastleAction7();
    BOOL SendCastleAction9(DWORD dwValue);
    BOOL SendCastleAction8(DWORD dwValue, BYTE ucByte);
    BYTE GetLandFlag() const { return m_ucLandFlag; }
    void SetLandFlag(BYTE ucFlag) { m_ucLandFlag = ucFlag; }

    // Read and set by the windows and other modules.
    // The refresh of a click on a nobility role (CMyShellDlg::ClickRoleByKind); nothing more is asked of it.
    void Refresh() {}
    // The type of the last sort-67 request.
    void SetMagicType(DWORD idType) { m_idMagicType = idType; }
    DWORD GetMagicType() const { return m_idMagicType; }
    // The nobility state the battle power counts.
    int GetState() const { return m_nState; }
    void SetState(int nState) { m_nState = nState; }
    // While set, the main window's scrolling title line is not drawn.
    BOOL IsTitleHidden() const { return m_bTitleHidden; }
    void SetTitleHidden(BOOL bHidden) { m_bTitleHidden = bHidden; }
    // While set, no chat line is drawn and the bulletin bar stops after its buttons.
    BYTE IsChatHidden() const { return m_ucChatHidden; }
    void SetChatHidden(BYTE ucHidden) { m_ucChatHidden = ucHidden; }

private:
    DWORD m_dwRankTotal = 0;
    int m_nNobilityLevel = 0;
    int m_nPreviousPosition = 0;
    CNobilityInfo m_info{};
    std::vector<CRankRecord> m_vecRank;
    CLandOwnerInfo m_landOwner{};
    CLandText m_landText;
    DWORD m_dwValue = 0;
    CBattleNumbers m_battle;
    CMyPos m_posCell{0, 0};
    CLandRecordA m_landA;
    BOOL m_bLandA = FALSE;
    CLandRecordB m_landB;
    BYTE m_ucLandFlag = 0;
    UI64 m_u64Donation[DONATION_ENTRIES] = {};
    BOOL m_bTitleHidden = FALSE;
    BYTE m_ucChatHidden = 0;
    DWORD m_idMagicType = 0;
    int m_nState = 0;
};

inline CNobilityManager* GetNobilityManager() {
    static CNobilityManager s_objMgr;
    return &s_objMgr;
}
