/*
 * AddFollower never adds a second entry for a role: it overwrites the one already listed, in its
 * old place. That is why DelFollower can stop at the first match.
 */
#include "role/Player.h"

void CPlayer::AddFollower(OBJID idRole, int nMode, int nValue1, int nValue2) {
    for (FollowerEntry& entry : m_vecFollowerEntry) {
        if (entry.idRole == idRole) {
            entry = FollowerEntry{idRole, nMode, nValue1, nValue2};
            return;
        }
    }
    m_vecFollowerEntry.push_back(FollowerEntry{idRole, nMode, nValue1, nValue2});
}

void CPlayer::DelFollower(OBJID idRole) {
    for (auto it = m_vecFollowerEntry.begin(); it != m_vecFollowerEntry.end(); ++it) {
        if (it->idRole == idRole) {
            m_vecFollowerEntry.erase(it);
            return;
        }
    }
}
