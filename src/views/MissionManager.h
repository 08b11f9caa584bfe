// The mission manager: the running mission's id, its record holders and the
// numbers it gives roles.
#pragma once

#include <map>
#include <set>
#include <vector>
#include <string>

#include "platform/core/Types.h"

class CMissionManager {
public:
    // Back to the state before login.
    void Reset() { Clear(); }
    // The role carrying the mission's mark.
    // A chat sender or receiver of this name gets a mark before it.
    const char* GetMissionName() const { return m_strMissionName.c_str(); }
    void SetMissionName(const char* pszName) { m_strMissionName = pszName ? pszName : ""; }
    DWORD GetMarkRoleId() const { return m_idMission; }
    void SetMarkRoleId(DWORD id) { m_idMission = id; }
    // 1 starting, 2 running, 4 the mission is finished.
    void SetState(int nState) { m_nState = nState; }
    int GetState() const { return m_nState; }
    BOOL IsMissionStarting() const { return m_nState == 1; }
    BOOL IsMissionRunning() const { return m_nState == 2; }
    void AddRecordHolder(const char* pszName) { if (pszName) m_setRecord.insert(pszName); }
    // TRUE when the mission is finished and the name is in its record list.
    BOOL IsRecordHolder(const char* pszName) const;
    void SetRoleNumber(DWORD idRole, int nNumber);
    // The kill level kept for a role, 0 when the role has none.
    int GetKillLevel(DWORD idRole) const;
    // The role ids with a kill level in ascending order: 0 gives the first,
    // an id the next, 0 after the last (and for an id without a level).
    DWORD NextKillRole(DWORD idRole) const;
    void Clear();
    // The first counter; the press asks to leave the region while it is set.
    int GetValue1() const { return m_nValue1; }
    void SetValue1(int nValue) { m_nValue1 = nValue; }
    // TRUE when the running mission ends within 120 seconds and the hero
    // stands in a region of flag 1.
    BOOL IsEndingInRegion() const { return m_bEndingInRegion; }
    void SetEndingInRegion(BOOL bEnding) { m_bEndingInRegion = bEnding; }
    void AskLeaveRegion(int nCellX, int nCellY) {
        m_nLeaveX = nCellX;
        m_nLeaveY = nCellY;
        ++m_nLeaveAsks;
    }
    int GetLeaveAsks() const { return m_nLeaveAsks; }

    // The mission list: whether the records come as they are (mode 1), the
    // records and the keys collected from them.
    struct CMissionRecord {
        DWORD idRecord;
        DWORD dwKey;
        DWORD dwTime;  // absolute seconds unless the mode is 1
        WORD usValue;
        WORD usState;
        BYTE ucValues[8];
    };
    void SetListMode(BOOL bAsSent) { m_bListAsSent = bAsSent; }
    BOOL IsListAsSent() const { return m_bListAsSent; }
    void AddMissionRecord(const CMissionRecord& record, BOOL bAsSent) {
        (void)bAsSent;
        m_vecMissionRecord.push_back(record);
    }
    void SetMissionKeys(const std::vector<DWORD>& vecKey) { m_vecMissionKey = vecKey; }
    const std::vector<CMissionRecord>& GetMissionRecords() const { return m_vecMissionRecord; }
    const std::vector<DWORD>& GetMissionKeys() const { return m_vecMissionKey; }
    void ClearMissionList() {
        m_vecMissionRecord.clear();
        m_vecMissionKey.clear();
    }

private:
    BOOL m_bListAsSent = FALSE;
    std::vector<CMissionRecord> m_vecMissionRecord;
    std::vector<DWORD> m_vecMissionKey;
    DWORD m_idMission = 0;
    std::string m_strMissionName;
    int m_nState = 0;
    std::set<std::string> m_setRecord;
    std::map<DWORD, int> m_mapNumber;
    int m_nValue1 = 0;
    int m_nLeaveX = 0;
    int m_nLeaveY = 0;
    int m_nLeaveAsks = 0;
    BOOL m_bEndingInRegion = FALSE;
};

CMissionManager* GetMissionManager();
