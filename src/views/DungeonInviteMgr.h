// The dungeon invitations: the timed invitations the server sends, the team
// entries of an instance being formed and the countdowns before instances
// start; the player's invitations and answers go out from here. The login
// reads a state word and the inviting dungeon.
#pragma once

#include <map>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CDungeonInviteMgr {
public:
    int GetState() const { return m_nState; }
    void SetState(int value) { m_nState = value; }
    DWORD GetDungeonId() const { return m_idDungeon; }
    void SetDungeonId(DWORD value) { m_idDungeon = value; }
    // Back to the state before login.
    void Reset() { *this = CDungeonInviteMgr{}; }

    struct Invite {
        DWORD dwExpire;  // timeGetTime of the expiry
        DWORD dwValue[9];
    };
    struct Entry {
        DWORD dwValue;
        DWORD dwKey;
        DWORD dwType;
        OBJID idRole;
    };
    // Keyed by the fifth of the nine values; posts 4127 with the key.
    void AddInvite(DWORD dwSeconds, const DWORD (&dwValue)[9]);
    // An absent key gives an empty invitation; nothing is stored for it.
    Invite GetInvite(DWORD dwKey) const;
    int GetInviteAmount() const { return static_cast<int>(m_mapInvite.size()); }
    // With a count in the instance's record the first value becomes count - a
    // and 4128 is posted with the key; posts 4126 with the type when the role
    // is the hero.
    void AddEntry(DWORD dwValue, DWORD dwKey, DWORD dwType, OBJID idRole);
    Entry GetEntry(DWORD dwKey) const;
    int GetEntryAmount() const { return static_cast<int>(m_mapEntry.size()); }
    void PostRemove(DWORD dwKey);
    void PostShow(DWORD dwValue);
    BOOL IsForming() const { return m_bForming; }
    void StartForming();
    void EndForming();
    // The countdown of an instance type ends now + milliseconds.
    void SetTimer(DWORD dwType, DWORD dwMs);
    int GetTimerAmount() const { return static_cast<int>(m_mapTimer.size()); }
    // Each frame: the last seconds of every countdown (50, 30, 20, 10 to 1)
    // go to the chat with the instance's name.
    void Process();
    BOOL SendInvite(DWORD dwFlags);
    BOOL SendAnswer(DWORD dwKey);
    void Clear();
    enum { MAX_RECORD = 256 };

private:
    int m_nState = 0;
    DWORD m_idDungeon = 0;
    BOOL m_bForming = FALSE;
    std::map<DWORD, Invite> m_mapInvite;
    std::map<DWORD, DWORD> m_mapTimer;
    // The second last announced for each countdown.
    std::map<DWORD, int> m_mapAnnounced;
    std::map<DWORD, Entry> m_mapEntry;
};

CDungeonInviteMgr* GetDungeonInviteMgr();
