// The kind rules of creature eggs against a main creature, on item type ids:
// kinds, the two cross groups, matches, and the attack mode of a comparison.
#pragma once

#include "creatures/PetHandbook.h"
#include "platform/core/Types.h"

namespace hatch_rules {

inline DWORD KindOf(DWORD idType) { return idType % 10000 / 10 * 10; }
inline DWORD Code(DWORD idType) { return idType / 10 % 100; }
inline BOOL IsKindGroupA(DWORD idType) { return Code(idType) == 98 || Code(idType) == 99; }
inline BOOL IsKindGroupB(DWORD idType) {
    switch (Code(idType)) {
    case 46:
    case 56:
    case 70:
    case 71:
    case 72:
    case 73: return TRUE;
    default: return FALSE;
    }
}
inline BOOL IsCrossKind(DWORD a, DWORD b) {
    return (IsKindGroupB(a) && IsKindGroupA(b)) || (IsKindGroupA(a) && IsKindGroupB(b));
}
// An egg of type e matches a main creature of kind (or type) k.
inline BOOL EggMatches(DWORD k, DWORD e) { return e % 1000 == k % 1000 || IsCrossKind(k, e); }
// 0 normally; with a main of group B and an egg of group A, 1 for a main of
// code 46, 70 or 71 (no magic attack), else 2 (no physical growth).
inline int AttackMode(DWORD idMain, DWORD idEgg) {
    if (!IsKindGroupB(idMain) || !IsKindGroupA(idEgg)) return 0;
    const DWORD c = Code(idMain);
    return c == 46 || c == 70 || c == 71 ? 1 : 2;
}

// The first of the handbook's three creature classes that lists the kind
// (matched on the last four digits); -1 for none.
inline int HandbookClassOf(DWORD dwKind) {
    const CPetHandbook* pBook = GetPetHandbook();
    if (!pBook) return -1;
    for (int c = 0; c < 3; ++c) {
        const int nList = pBook->GetClassList(c);
        for (int k = 0; k < pBook->GetClassAmount(nList); ++k) {
            const DWORD dwEntry = pBook->GetClassEntry(nList, k);
            if (dwEntry != 0 && dwEntry % 10000 == dwKind % 10000) return c;
        }
    }
    return -1;
}

}  // namespace hatch_rules
