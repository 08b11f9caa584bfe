// The dungeon invitations of the login: the state word (0: none) and the inviting dungeon.
// The rest comes with its own windows and messages.
#pragma once

#include "platform/core/Types.h"

class CDungeonInviteMgr {
public:
    int GetState() const { return m_nState; }
    void SetState(int value) { m_nState = value; }
    DWORD GetDungeonId() const { return m_idDungeon; }
    void SetDungeonId(DWORD value) { m_idDungeon = value; }
    // Back to the state before login.
    void Reset() { *this = CDungeonInviteMgr{}; }

private:
    int m_nState = 0;
    DWORD m_idDungeon = 0;
};

inline CDungeonInviteMgr* GetDungeonInviteMgr() {
    static CDungeonInviteMgr s_objMgr;
    return &s_objMgr;
}
