/*
 * Sorts an id into a numbered class by testing inclusive ranges that do not overlap; an id in a
 * gap, such as 0 or 500000, yields 0.
 */
#include "role/RoleId.h"

int GetRoleIdType(OBJID id) {
    if (IsIdInRange(id, 400001u, 499999u))
        return 1;
    if (IsIdInRange(id, 500001u, 599999u))
        return 2;
    if (IsIdInRange(id, 1u, 99999u))
        return 3;
    if (IsIdInRange(id, 100001u, 199999u))
        return 4;
    if (IsIdInRange(id, 1900000000u, 1999999999u))
        return 7;
    if (IsIdInRange(id, 1000000u, 1899999999u))
        return 6;
    if (IsIdInRange(id, 2000000000u, 3999999999u))
        return 5;
    if (IsIdInRange(id, 4001010001u, 4001019999u))
        return 8;
    return 0;
}
