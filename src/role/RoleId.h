// Classes of role ids and the id ranges that the role code tests.
#pragma once

#include "platform/core/Types.h"

typedef DWORD OBJID;

// 1, 2: monster ranges; 3, 4: low ranges; 5: creatures; 6: players;
// 7: special players; 8: companion spirits; 0: anything else.
int GetRoleIdType(OBJID id);

inline bool IsIdInRange(OBJID id, OBJID low, OBJID high) { return id >= low && id <= high; }
// Players in the narrow sense (1,000,000..1,999,999,999).
inline bool IsPlayerId(OBJID id) { return IsIdInRange(id, 1000000u, 1999999999u); }
// Ids that count as player-like (1,000,000..4,000,999,999).
inline bool IsPlayerLikeId(OBJID id) { return IsIdInRange(id, 1000000u, 4000999999u); }
// Monsters whose action table is the second table of the role data.
inline bool IsMonsterId(OBJID id) {
    return IsIdInRange(id, 400001u, 599999u) || IsIdInRange(id, 801001u, 829999u);
}
inline bool IsCreatureId(OBJID id) { return IsIdInRange(id, 2000000000u, 3999999999u); }
inline bool IsSpiritId(OBJID id) { return IsIdInRange(id, 4001010001u, 4001019999u); }
// Summoned roles that keep their garment type.
inline bool IsSummonedId(OBJID id) { return IsIdInRange(id, 4200010000u, 4200199999u); }
