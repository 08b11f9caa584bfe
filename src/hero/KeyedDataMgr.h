// The hero's keyed data table: the account's other characters (at most five
// active ones and five deleted ones that can still be restored), whether
// this process is a main client (started by the player) or a child client
// started by another instance, and the window position the clients share.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

// One active character of the account.
struct KEYED_ROLE_INFO {
    DWORD dwKind = 0;   // its text comes from client data table 61
    DWORD dwLevel = 0;
    DWORD idRole = 0;   // the key of the list
    DWORD dwState = 0;  // 0 not played, 1 played by a client, 2 start requested
    BYTE ucMark = 0;
    std::string strName;
};

// One deleted character that can still be restored.
struct KEYED_DELROLE_INFO {
    DWORD idRole = 0;  // the key of the list
    DWORD dwLevel = 0;
    DWORD dwProfession = 0;
    DWORD dwKind = 0;
    DWORD dwTime = 0;  // deletion time, decimal YYMMDDhhmm
    BYTE ucMark = 0;
    std::string strName;
};

class CKeyedDataMgr {
public:
    enum { MAX_ROLE_AMOUNT = 5 };

    CKeyedDataMgr() = default;
    virtual ~CKeyedDataMgr() = default;
    CKeyedDataMgr(const CKeyedDataMgr&) = delete;
    CKeyedDataMgr& operator=(const CKeyedDataMgr&) = delete;

    // Non-zero in a main client (the default), 0 in a child client.
    BOOL IsMainClient() const { return m_bMainClient; }
    void SetMainClient(DWORD bMainClient) { m_bMainClient = bMainClient ? TRUE : FALSE; }
    // The position of the frame window's title strip, shared by all clients
    // of the user.
    void SetStripPos(int x, int y) {
        m_nStripX = x;
        m_nStripY = y;
    }
    void GetStripPos(int& x, int& y) const {
        x = m_nStripX;
        y = m_nStripY;
    }
    // The main client's cell a child was last told (record 2014).
    void SetMainPoint(int x, int y) { m_ptMain = POINT{x, y}; }
    POINT GetMainPoint() const { return m_ptMain; }
    // The alternate-character (VIP) client mode; off at start-up.
    BOOL IsVipActive() const { return m_bVipActive; }
    // The character whose keyed data is shown (its creature items are viewed).
    OBJID GetViewedId() const { return m_idViewed; }
    void SetViewedId(OBJID id) { m_idViewed = id; }
    void SetVipActive(BOOL bActive) { m_bVipActive = bActive ? TRUE : FALSE; }
    // The id of the account's leading character.
    void SetLeadRoleId(OBJID id) { m_idLeadRole = id; }
    // The table value of keyed data message action 2.
    void SetTableValue(DWORD dwValue) { m_dwTableValue = dwValue; }
    DWORD GetTableValue() const { return m_dwTableValue; }
    OBJID GetLeadRoleId() const { return m_idLeadRole; }

    // The active characters. A sixth drops the oldest; the new count.
    int AddRole(const KEYED_ROLE_INFO& info);
    void DelRole(DWORD idRole);
    // Played characters (state 1) first, each group in its order.
    void SortRoles();
    // The characters the account may hold: by the hero's level, one more
    // with a VIP level.
    int GetMaxRoleAmount() const;
    int GetRoleAmount() const { return static_cast<int>(m_dqRole.size()); }
    const KEYED_ROLE_INFO* GetRoleByIndex(int nIndex) const;
    const KEYED_ROLE_INFO* FindRole(DWORD idRole) const;
    void ClearRoles() { m_dqRole.clear(); }
    // The state of the first character with the id, then SortRoles.
    void SetRoleState(DWORD idRole, DWORD dwState);
    // The level of the first character with the id; posts 3723.
    void SetRoleLevel(DWORD idRole, DWORD dwLevel);

    // The deleted characters, oldest first. A sixth drops the oldest.
    int GetDelRoleAmount() const { return static_cast<int>(m_dqDelRole.size()); }
    const KEYED_DELROLE_INFO* GetDelRoleByIndex(int nIndex) const;
    void AddDelRole(const KEYED_DELROLE_INFO& info);
    void DelDeletedRole(DWORD idRole);
    void ClearDelRoles() { m_dqDelRole.clear(); }
    // The hero's reset: both character lists emptied.
    void Reset() {
        m_idLeadRole = 0;
        m_dqRole.clear();
        m_dqDelRole.clear();
        m_dqStartId.clear();
    }
    // Asks the server to restore a deleted character (1044, action 5).
    BOOL RestoreRole(DWORD idRole);

    // A child client's game-server login (1052: the version as decimal text),
    // then the connection counts as logging in. FALSE when it was not sent.
    BOOL SendConnect(DWORD idAccount, DWORD dwValue3, DWORD idRole, BYTE ucFlag, int nVersion, DWORD dwSession);

    // Asks for the account's characters (1044, action 1).
    BOOL QueryRoles();
    // Plays a character of the account (1046 with the stored account id);
    // the packet is sent at once and wiped.
    BOOL SelectRole(DWORD idRole);
    // The list-1 records with state 1.
    int GetPlayingAmount() const;
    // A main client while other characters of the account play: questions
    // are asked again before anything goes out.
    BOOL IsOtherClientPlaying() const { return IsMainClient() && GetPlayingAmount() > 0; }
    // The first list-1 record with state 0, or null.
    const KEYED_ROLE_INFO* FindIdleRole() const;
    // The start queue: the ids of the idle characters in list order, started
    // one by one as hidden children.
    void PrepareStartQueue();
    // The first queued id, removed; 0 when empty.
    DWORD PopStartId();
    void MarkIdleStarting();
    BOOL IsNoneIdle() const { return FindIdleRole() == nullptr; }
    BOOL SendDataArray234(DWORD dwValue);
    void GetPos2(int& x, int& y) const {
        x = m_nPosX2;
        y = m_nPosY2;
    }
    void SetPos2(int x, int y) {
        m_nPosX2 = x;
        m_nPosY2 = y;
    }
    // The keyed list the server sends (string action 257): key, name, value.
    struct KEYED_ENTRY {
        DWORD idKey = 0;
        std::string strText;
        int nValue = 0;
    };
    const KEYED_ENTRY* GetEntryByIndex(int nIndex) const {
        return nIndex >= 0 && nIndex < GetEntryAmount() ? &m_vecEntry[static_cast<size_t>(nIndex)] : nullptr;
    }
    int GetEntryAmount() const { return static_cast<int>(m_vecEntry.size()); }
    void AddEntry(DWORD idKey, const char* pszText, int nValue) {
        if (pszText) m_vecEntry.push_back(KEYED_ENTRY{idKey, pszText, nValue});
    }
    void ClearList() { m_vecEntry.clear(); }
    // String actions 259 (also sets the flag the later answer reads), 258,
    // 257 (asks for the keyed list), 286.
    BOOL SendChoice259(DWORD idChoice);
    BOOL SendChoice258(DWORD idChoice);
    BOOL SendListQuery(DWORD dwValue);
    BOOL SendChoice286();
    BOOL IsChoiceAnswerAwaited() const { return m_bChoiceAwaited; }
    void SetChoiceAnswerAwaited(BOOL bAwaited) { m_bChoiceAwaited = bAwaited; }
    void SetSharedValue(int nValue) { m_nSharedValue = nValue; }
    int GetSharedValue() const { return m_nSharedValue; }

private:
    DWORD m_dwTableValue = 0;
    OBJID m_idViewed = 0;
    BOOL m_bMainClient = TRUE;
    int m_nStripX = 0;
    int m_nStripY = 0;
    POINT m_ptMain{0, 0};
    BOOL m_bVipActive = FALSE;
    OBJID m_idLeadRole = 0;
    std::deque<KEYED_ROLE_INFO> m_dqRole;
    std::deque<KEYED_DELROLE_INFO> m_dqDelRole;
    std::deque<DWORD> m_dqStartId;
    int m_nPosX2 = 0;
    int m_nPosY2 = 0;
    std::vector<KEYED_ENTRY> m_vecEntry;
    BOOL m_bChoiceAwaited = FALSE;
    int m_nSharedValue = 0;
};

// The singleton, created on first use.
CKeyedDataMgr* GetKeyedDataMgr();
