// The creature attribute record of a creature item: the values the creature
// and pet tips show (F1 to F23), in the order of the record.
#pragma once

#include "platform/core/Types.h"

struct CItemBestionAttr {
    DWORD dwF1 = 0;
    DWORD dwF2 = 0;
    WORD usF23 = 0;
    DWORD dwF21 = 0;   // three packed numbers: / 1000000, % 1000000 / 10000, % 10000 / 100
    DWORD dwF3 = 0;
    DWORD dwF4 = 0;
    DWORD dwF5 = 0;    // the grade in thousandths
    BYTE ucF6 = 0;     // a trait id
    BYTE ucF22 = 0;    // a trait id
    DWORD dwF7 = 0;    // F7 to F9 each pack two two-digit numbers (units and hundreds)
    DWORD dwF8 = 0;
    DWORD dwF9 = 0;
    DWORD dwF10 = 0;
    DWORD dwF11 = 0;
    DWORD dwF12 = 0;
    DWORD dwF13 = 0;
    DWORD dwF14 = 0;
    DWORD dwF15 = 0;
    DWORD dwF16 = 0;
    DWORD dwF17 = 0;
    BYTE ucF18 = 0;    // flags: 2 and 8 are tested
    DWORD dwBinding = 0;  // not 0 while the creature is bound to an item
    WORD usF19 = 0;
    WORD usF20 = 0;
};
