// Formatting of game texts that carry printf conversions. The texts come from
// data files, so each conversion is checked against the argument given for
// it before anything is formatted: a text that asks for more arguments, or
// for another kind, cannot read memory that was never passed.
#pragma once

#include <initializer_list>

#include "platform/core/Types.h"

struct GameTextArg {
    enum Kind { NUMBER, TEXT, REAL };
    GameTextArg(int n) : kind(NUMBER), nValue(n) {}
    GameTextArg(unsigned n) : kind(NUMBER), nValue(n) {}
    GameTextArg(double d) : kind(REAL), dValue(d) {}
    GameTextArg(const char* psz) : kind(TEXT), pszValue(psz ? psz : "") {}

    Kind kind;
    long long nValue = 0;
    double dValue = 0.0;
    const char* pszValue = "";
};

// Formats into the buffer (cut to size - 1 bytes, never inside a GBK
// character). Allowed: "%%", and %d %i %u %x %X %o %c for numbers, %f %F %e
// %E %g %G for real numbers and %s for texts, with flags, width and precision
// digits (at most three each). A text with '*', a length
// modifier, %n, another conversion, a conversion whose argument has another
// kind, or more conversions than arguments gives FALSE and an empty buffer.
// Arguments that the text does not use are ignored.
BOOL FormatGameText(char* pszBuf, int nSize, const char* pszFormat, std::initializer_list<GameTextArg> args);

// The numbered game text of the data set (empty for a missing number).
const char* GameText(DWORD id);
// The numbered game text read as a decimal number (atoi: 0 when it is none).
int GameTextNumber(DWORD id);
// A text that holds a hexadecimal number (a colour); 0 when it holds none.
DWORD GameTextHex(DWORD id);
